#pragma once
// YULKTS_ReplayResultLayer: the result panel of the partner replay: the hand's rows from the
// replay's result record (side marks, multipliers, ranks, hand and running scores, end time)
// with the players of the replay's seats, a back button (the player's exit confirmation) and
// an again button (the player's restart). While it is up the player's controls take no touch
// (they lie beneath its buttons). It also holds a screenshot share that no button
// reaches; it shares only a picture that was saved. The player outlives the panel. Engine
// thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "partner/replay/YULKTS_ReplayRecord.h"

class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class YULKTS_ReplayView;

class YULKTS_ReplayResultLayer : public ZorvGameLayer {
public:
    static constexpr int kSeats = 4;
    static const char* const kShareTag;  // "yulkts_replay_wx_share"

    YULKTS_ReplayResultLayer(int tableID, int handCount, int handNumber, YULKTS_ReplayView* player);

    void IniResultInfo(const RP_GameResult& result);
    void onEnter() override;
    void onExit() override;
    void OnBtnExit(engine::Ref* sender);
    void OnBtnContinue(engine::Ref* sender);
    // The screenshot share (no button reaches it): true when a saved picture was handed on.
    bool OnBtnFX(engine::Ref* sender);
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    // "replay result rows=<seats with a row>"
    std::string describe() const override;

    int m_iTableID;
    int m_iHandCount;
    int m_iHandNumber;
    YULKTS_ReplayView* m_pPlayer;
    RP_GameResult m_Result;
    bool m_bRoomEnd = false;  // always clear in a replay
    int m_iRows = 0;
    engine::Sprite* m_pPanel = nullptr;  // children while on the stage
    ZorvButton* m_pBtnExit = nullptr;
    ZorvButton* m_pBtnAgain = nullptr;

private:
    void DisplayResult();
};

}  // namespace ns_yulkts_Zuqhimvelo
