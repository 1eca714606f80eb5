#pragma once
// YULKMJ_ReplaySending: the replay's flying discard: the table's flight (MJ_SendingCard) by
// the seat's show point, slower (0.11 s out growing to scale 1, 0.27 s shown, 0.13 s into the
// row shrinking to 0.8), holding the replay's playback instead of the table's message queue;
// on landing the replay player's CallSendingCard puts the tile into the row.
//
// Ownership: the replay player holds it. Engine thread only.
#include "mahjong/hand/MJ_SendingCard.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_ReplayView;

class YULKMJ_ReplaySending : public MJ_SendingCard {
public:
    static constexpr float kReplayToShowPoint = 0.11f;
    static constexpr float kReplayShowWait = 0.27f;
    static constexpr float kReplayToRow = 0.13f;

    explicit YULKMJ_ReplaySending(YULKMJ_ReplayView* player);

    void onEnter() override;

    YULKMJ_ReplayView* m_pReplayView;  // not owned

protected:
    void HoldFlight() override;
    void ReleaseFlight() override;
};

}  // namespace fourmj_Zuqhimvelo
