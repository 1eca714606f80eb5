#pragma once
// MJ_DealCard: the deal of a hand. It deals the own 13 tiles and the other seats' backs into
// the view's four hand holders in the rhythm of a real deal, starting with the banker's
// screen seat: four tiles per seat three times around the table, then one each (16 steps),
// then all hands lie down for 500 ms (the waiting rows take 13 backs each), then stand up
// again with the own hand sorted (bao tile first), and the view's CallBackDealOK follows.
// A step waits until the step interval has passed on the wrapping clock since the last one;
// the interval starts at 80 ms per process, the pause makes it 500 ms and the end 100 ms, and
// it is not reset, so later deals step every 100 ms. A holder that is not on the stage
// receives nothing. Every step plays game sound 0.
//
// A tile holder only by inheritance: it works on the view's holders (not owned; the view
// outlives it). The view makes it once, initialises it for every deal and adds it to itself;
// the deal stops its own update at the end. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_ListenCard;

class MJ_DealCard : public MJ_SpriteCardManage {
public:
    static constexpr int kSeats = 4;
    static constexpr int kHandTiles = 13;
    static constexpr unsigned kFirstInterval = 80;
    static constexpr unsigned kPauseInterval = 500;
    static constexpr unsigned kLaterInterval = 100;

    MJ_DealCard(DREBMJ_GameView* view, MJ_SpriteCardManage* const* hands, MJ_ListenCard* const* waiting);

    // Empties the holder, takes the 13 tile bytes as indices and the first seat.
    void InitDealInfo(const int* tiles, int count, int firstSeat);
    void onEnter() override;
    void update(float dt) override;
    // One step of the deal (the update runs it when the interval has passed).
    void DealStep();

    int m_iTiles[kHandTiles] = {};
    int m_iTileCount = 0;
    int m_iSeat = 0;
    int m_iCycle = 0;
    int m_iServed = 0;
    bool m_bDone = false;

    // Process-wide: the last step time (0 at start) and the step interval.
    static unsigned s_uLastStepTime;
    static unsigned s_uInterval;

private:
    void GiveTiles(int seat, int first, int count);
    static bool OnStage(const engine::Node* node) { return node && node->isRunning(); }

    DREBMJ_GameView* m_pGameView;  // not owned
    MJ_SpriteCardManage* m_pHands[kSeats];  // not owned
    MJ_ListenCard* m_pWaiting[kSeats];      // not owned
};

}  // namespace fourmj_Zuqhimvelo
