/*
 * Runs the deal as a small state machine driven by the frame update. InitDealInfo rewinds the
 * counters, onEnter starts the update, and each elapsed interval runs one DealStep, where
 * m_iServed counts the seats of a round and m_iCycle picks the phase. A finished deal leaves
 * m_bDone set, so InitDealInfo has to run before the holder enters the stage again, or onEnter
 * schedules nothing.
 */
#include "mahjong/hand/MJ_DealCard.h"

#include "framework/store/BaseGlobal.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_OtherHandCard.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"

namespace fourmj_Zuqhimvelo {

unsigned MJ_DealCard::s_uLastStepTime = 0;
unsigned MJ_DealCard::s_uInterval = MJ_DealCard::kFirstInterval;

namespace {

const int kSelfSeat = 1;
const int kSoundDeal = 0;

}  // namespace

MJ_DealCard::MJ_DealCard(DREBMJ_GameView* view, MJ_SpriteCardManage* const* hands, MJ_ListenCard* const* waiting)
    : m_pGameView(view) {
    for (int seat = 0; seat < kSeats; ++seat) {
        m_pHands[seat] = hands ? hands[seat] : nullptr;
        m_pWaiting[seat] = waiting ? waiting[seat] : nullptr;
    }
}

void MJ_DealCard::InitDealInfo(const int* tiles, int count, int firstSeat) {
    RemoveAllCard();
    m_iTileCount = 0;
    // A null list leaves the count at 0 and a long one is cut at 13; GiveTiles and the last step
    // read no further than this count.
    for (int i = 0; tiles && i < count && i < kHandTiles; ++i) m_iTiles[m_iTileCount++] = tiles[i];
    m_iSeat = firstSeat >= 0 && firstSeat < kSeats ? firstSeat : 0;
    m_iCycle = 0;
    m_iServed = 0;
    m_bDone = false;
}

void MJ_DealCard::onEnter() {
    MJ_SpriteCardManage::onEnter();
    if (!m_bDone) scheduleUpdate();
}

void MJ_DealCard::update(float) {
    if (m_bDone) return;
    const unsigned now = GetTime();
    // Unsigned subtraction survives the wrap of the clock: with 32 bits, a last step at 4294967290
    // and a now of 80 give 86, which is past an interval of 80.
    if (now - s_uLastStepTime < s_uInterval) return;
    s_uLastStepTime = now;
    DealStep();
}

void MJ_DealCard::GiveTiles(int seat, int first, int count) {
    MJ_SpriteCardManage* hand = m_pHands[seat];
    if (!OnStage(hand)) return;
    for (int i = 0; i < count; ++i) {
        if (seat == kSelfSeat) {
            const int at = first + i;
            if (at < m_iTileCount) hand->AddCard(m_iTiles[at], false, false);
        } else {
            hand->AddCard(0, true, false);
        }
    }
}

void MJ_DealCard::DealStep() {
    MJ_GameSound* sound = MJ_GameSound::shareGameSound();
    if (m_iCycle <= 3) {
        const int count = m_iCycle < 3 ? 4 : 1;
        // Cycles 0, 1 and 2 start at tiles 0, 4 and 8, and cycle 3 gives the single tile 12, so a
        // seat ends with 13.
        GiveTiles(m_iSeat, m_iCycle < 3 ? 4 * m_iCycle : 12, count);
        sound->PlayGameSound(kSoundDeal);
        m_iSeat = (m_iSeat + 1) % kSeats;
        // A round ends after four seats served, whichever seat began: a first seat of 2 serves 2,
        // 3, 0, 1.
        if (++m_iServed >= kSeats) {
            m_iServed = 0;
            ++m_iCycle;
        }
        return;
    }
    if (m_iCycle == 4) {
        // Every hand lies down for a moment.
        m_iCycle = 5;
        s_uInterval = kPauseInterval;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (OnStage(m_pHands[seat])) m_pHands[seat]->RemoveAllCard();
            if (!OnStage(m_pWaiting[seat])) continue;
            for (int i = 0; i < kHandTiles; ++i) m_pWaiting[seat]->AddCard(0, true, false);
        }
        if (auto* own = dynamic_cast<MJ_SelfHandCardBase*>(m_pHands[kSelfSeat])) own->SetLayoutState(1);
        for (int seat = 0; seat < kSeats; ++seat) {
            if (auto* other = dynamic_cast<MJ_OtherHandCard*>(m_pHands[seat])) other->SetLayoutState(1);
        }
        sound->PlayGameSound(kSoundDeal);
        return;
    }
    // Cycle 5: the hands stand up again.
    s_uInterval = kLaterInterval;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (OnStage(m_pWaiting[seat])) m_pWaiting[seat]->RemoveAllCard();
        MJ_SpriteCardManage* hand = m_pHands[seat];
        if (!OnStage(hand)) continue;
        if (seat == kSelfSeat) {
            for (int i = 0; i < m_iTileCount; ++i) hand->AddCard(m_iTiles[i], false, false);
            hand->ReorderCard();
        } else {
            for (int i = 0; i < kHandTiles; ++i) hand->AddCard(0, true, false);
        }
    }
    sound->PlayGameSound(kSoundDeal);
    // The deal is closed before the view is told, so an InitDealInfo made from within the callback
    // keeps its fresh state.
    m_bDone = true;
    unscheduleUpdate();
    if (m_pGameView) m_pGameView->CallBackDealOK();
}

}  // namespace fourmj_Zuqhimvelo
