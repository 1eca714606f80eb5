#pragma once
// MJ_OtherDetailInfo: the detail popup of one screen position: "ID:%d", "IP:%s", the location
// text (new game text line 82 when the player has none) and, for the other positions, the
// distance to the own player (line 80 as its label: line 81 for an unknown distance, one
// decimal and line 84 above 999 metres, whole metres and line 83 otherwise), the player's
// picture and the row of thrown-item buttons. The location items hide while the store-review
// switch is on. It stands at PT::g_ptOtherPlayerInfoBg1 of its position, hidden until a touch
// of the view shows it. The safety check's two warnings (too close, same IP) make it show
// itself for 3 s (JudgeWorningShow); while such a forced show runs, hiding is ignored.
//
// Ownership: the view holds it for the table's life. Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/view/MJPlayerNode.h"

class ZorvLableText;

namespace fourmj_Zuqhimvelo {

class IMJ_FaceCallBack;
class MJ_GameFaceUI;

class MJ_OtherDetailInfo : public ZorvGameLayer {
public:
    static constexpr float kHeadWidth = 80;
    static constexpr float kWarningSeconds = 3;

    explicit MJ_OtherDetailInfo(int seat, IMJ_FaceCallBack* faceCallBack = nullptr) : m_iSeat(seat), m_pFaceCallBack(faceCallBack) {}

    void onEnter() override;
    void onExit() override;
    void SetPlayerInfo(const MJPlayerNode& player);
    // The downloaded picture of the player (ok 1), else the default picture (other seats).
    void CallGetThirdImg(int ok, const char* path);
    // Showing always works; hiding is ignored while a forced show runs.
    void ShowInfo(bool show);
    // Shows the popup and hides it again after `seconds`.
    void ForceShow(float seconds);
    void OnForceShowOver(float dt);
    // A forced show of 3 s when either warning is set.
    void JudgeWorningShow();
    void SwitchViewMode();
    // The picture shown, or null (the safety check copies it).
    engine::Sprite* GetHeadSprite() const { return m_pHead; }

    // The distance text of `metres` (-1 unknown), as the popup shows it.
    static std::string DistanceText(int metres);

    // "ID:N distance=M".
    std::string describe() const override;

    int m_iSeat;
    IMJ_FaceCallBack* m_pFaceCallBack;  // not owned: the view
    int m_iUserID = 0;
    int m_iDistance = -1;
    std::string m_strIP;
    std::string m_strLocation;
    std::string m_strDistance;
    bool m_bTooClose = false;   // set by the safety check
    bool m_bSameIP = false;
    bool m_bForceShow = false;

private:
    void Build();
    void Refresh();
    ZorvLableText* Label(const engine::Point& at);
    bool Own() const { return m_iSeat == 1; }

    ZorvLableText* m_pIDLabel = nullptr;  // children while built
    ZorvLableText* m_pIPLabel = nullptr;
    ZorvLableText* m_pLocationLabel = nullptr;
    ZorvLableText* m_pDistanceLabel = nullptr;
    engine::Sprite* m_pLocationIcon = nullptr;
    MJ_GameFaceUI* m_pFaceUI = nullptr;
    engine::RefPtr<engine::Sprite> m_pHead;
};

}  // namespace fourmj_Zuqhimvelo
