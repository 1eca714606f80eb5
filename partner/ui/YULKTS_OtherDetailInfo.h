#pragma once
// YULKTS_OtherDetailInfo: the detail pop-up of one screen position: ID, IP address, location
// and, for the other seats, the distance, the head picture and four item buttons (flower,
// egg, money, clap) whose press throws that item at the seat (SRGameView::SendExpression).
// After a press all four buttons cool down for 3 s together (their covers run from full to
// empty). Visible, hidden, or forced (hiding ignored for 4 s). The view (null: the buttons
// send nothing) outlives the pop-up. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;
struct PlayerNodeDef;

class YULKTS_OtherDetailInfo : public ZorvGameLayer {
public:
    static constexpr int kItems = 4;
    static constexpr float kCoolDown = 3.0f;
    static constexpr float kForcedShow = 4.0f;
    enum { TIMER_HIDE = 1 };

    YULKTS_OtherDetailInfo(int position, SRGameView* view)
        : ZorvGameLayer(nullptr), m_iPosition(position), m_pGameView(view) {}

    // Distance -1: "line 150:line 149"; above 999: "line 150:%.1f line 153" in kilometres;
    // else "line 150:%d line 152" in metres.
    static std::string DistanceText(int distance);

    void onEnter() override;
    void onExit() override;
    void SetPlayerInfo(const PlayerNodeDef* node);
    void OnBtnExpression(engine::Ref* sender);
    void CallFuncCoolDown(engine::Node* cover);
    // Shows; hides unless forced.
    void ShowInfo(bool show);
    // Shows and ignores hiding for 4 s.
    void ForceShow(float);
    void OnTimer(int id) override;
    std::string describe() const override;

    int m_iPosition;
    SRGameView* m_pGameView;
    std::string m_strID;
    std::string m_strIP;
    std::string m_strLocation;
    std::string m_strDistance;
    int m_iUserID = 0;
    bool m_bReady[kItems] = {true, true, true, true};
    bool m_bForced = false;

    // --- children while on the stage --------------------------------------------------------
    engine::LabelTTF* m_pID = nullptr;
    engine::LabelTTF* m_pIP = nullptr;
    engine::LabelTTF* m_pLocation = nullptr;
    engine::LabelTTF* m_pDistance = nullptr;
    engine::Sprite* m_pHead = nullptr;
    ZorvButton* m_pBtn[kItems] = {};
    engine::ProgressTimer* m_pCover[kItems] = {};

private:
    void ShowTexts();
    void ShowHead();
};

}  // namespace ns_yulkts_Zuqhimvelo
