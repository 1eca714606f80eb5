/*
 * Ties the table's discard flight to the replay: its hold and release go to the player's playback
 * lock, and its timings are replaced.
 */
#include "mahjong/replay/YULKMJ_ReplaySending.h"

#include "mahjong/replay/YULKMJ_ReplayView.h"

namespace fourmj_Zuqhimvelo {

YULKMJ_ReplaySending::YULKMJ_ReplaySending(YULKMJ_ReplayView* player) : MJ_SendingCard(player), m_pReplayView(player) {
    m_fToShowPoint = kReplayToShowPoint;
    m_fShowWait = kReplayShowWait;
    m_fToRow = kReplayToRow;
}

void YULKMJ_ReplaySending::onEnter() {
    MJ_SendingCard::onEnter();
    // Set after the base onEnter, so a value assigned there does not last.
    m_bNewAni = false;  // always by the show point, whatever the table's configuration says
}

void YULKMJ_ReplaySending::HoldFlight() {
    if (m_pReplayView) m_pReplayView->LockReplay();
}

void YULKMJ_ReplaySending::ReleaseFlight() {
    if (m_pReplayView) m_pReplayView->UnLockReplay();
}

}  // namespace fourmj_Zuqhimvelo
