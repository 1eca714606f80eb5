#pragma once
// MJ_OtherPlayerInfo: the head panel of one screen position (0 left, 1 self, 2 right, 3 top):
// the head frame, the player's picture, the nickname (cut to a display width of 6), the
// score ("%d" below 1, "+%d" otherwise), the room owner's mark and the head glow. It stands at
// PT::g_ptOtherPlayerInfoBg of its position.
//
// Head picture: the head-picture cache (LobbyThirdUserImg) is told the player's address; a
// cached file is shown at once (scaled to a width of 74), else the download is asked for with
// this panel as listener (an address shorter than 2 characters keeps the default picture);
// the arrival replaces the picture and tells the view (CallBackOtherHeadDownLoad), so the
// detail panel follows. The panel stops listening when it leaves the stage or is destroyed.
//
// Ownership: the view holds it for the table's life. Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/view/MJPlayerNode.h"
#include "widgets/IThirdImgInterface.h"

class ZorvLableText;
class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_OtherPlayerInfo : public ZorvGameLayer, public IThirdImgInterface {
public:
    static constexpr float kHeadWidth = 74;

    explicit MJ_OtherPlayerInfo(int seat, DREBMJ_GameView* view = nullptr) : m_iSeat(seat), m_pGameView(view) {}
    ~MJ_OtherPlayerInfo() override;

    void InitPlayerInfo(const MJPlayerNode& player);
    // "%d" for scores below 1, "+%d" otherwise.
    void SetJiFen(int score);
    // The head glow at (3, 17), or none.
    void ShowHeadLiuGuang(bool on);
    void SwitchViewMode();
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    void onEnter() override;
    void onExit() override;
    // "nickname score" and " owner" for the room owner, " glow" while the glow shows.
    std::string describe() const override;

    int m_iSeat;
    DREBMJ_GameView* m_pGameView;  // not owned; may be null
    int m_iUserID = 0;
    std::string m_strNickName;
    std::string m_strScore;
    bool m_bRoomOwner = false;
    bool m_bHeadFromFile = false;  // the player's own picture shows (not the default one)

private:
    void Build();
    void ShowOwnerMark();
    void ShowHead(engine::Sprite* head, bool fromFile);
    void StopListening();

    ZorvLableText* m_pNickName = nullptr;  // children while built
    ZorvLableText* m_pScore = nullptr;
    engine::RefPtr<engine::Sprite> m_pHead;
    engine::RefPtr<engine::Sprite> m_pOwnerMark;
    engine::RefPtr<engine::Node> m_pHeadGlow;
    bool m_bListening = false;
};

}  // namespace fourmj_Zuqhimvelo
