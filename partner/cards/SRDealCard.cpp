/*
 * Plays the deal as a small state machine: update lets at most one step through per time gate and
 * passes it to the step method of the current phase, and the last step of each phase prepares the
 * next one. The layer's own card list serves first as the row and then as the deck, while the
 * dealt cards go straight into the hands given to the constructor. IniDealInfo rewinds everything,
 * and FinishDeal ends the updates and reports to the view.
 */
#include "partner/cards/SRDealCard.h"

#include <algorithm>

#include "framework/ui/BasePT.h"
#include "partner/ui/PT.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int64_t kLayOutStepMs = 5;
constexpr int64_t kDealStepMs = 40;
constexpr int kFlyZOrder = 1000;
constexpr int kDeckCard = 0;  // any number: the deck is drawn face down

// The fly sprites of positions 1 and 3 lie turned and move along y.
bool MovesAlongY(int position) { return position == 1 || position == 3; }

}  // namespace

SRDealCard::SRDealCard(SRGameView* view, SpriteCardManage* const hands[kSeats], SpriteCardManage*)
    : m_pGameView(view) {
    for (int i = 0; i < kSeats; ++i) m_pHands[i] = hands ? hands[i] : nullptr;
}

// Sets the state but does not schedule updates; onEnter does that when the phase is not done.
// After a finished deal the layer must therefore enter the stage again for the steps to run.
void SRDealCard::IniDealInfo(const std::vector<int>& ownCards, int bankerPos) {
    RemoveFlySprites();
    RemoveAllCard();
    m_vcOwnCards.assign(ownCards.begin(), ownCards.begin() + std::min<std::size_t>(ownCards.size(), kOwnCards));
    m_iBankerPos = bankerPos;
    m_iPhase = DEAL_PHASE_LAY_OUT;
    m_iStep = 0;
    m_iRound = 0;
    // Set back by the longest gate, so the first update may step at once.
    m_iLastStepMs = NowMs() - kDealStepMs;
}

void SRDealCard::onEnter() {
    SpriteCardManage::onEnter();
    if (m_iPhase != DEAL_PHASE_DONE) scheduleUpdate();
}

void SRDealCard::onExit() {
    SpriteCardManage::onExit();
    // The sprites are children of this layer, so the pointers are dropped on leaving and StepDeal
    // skips the null entries.
    for (engine::Sprite*& fly : m_pFlySprite) fly = nullptr;
}

void SRDealCard::ResetAllCardPosition() {
    // After the lay-out phase the stored coordinates are kept. StepGather depends on this: it
    // changes fX and calls this method to show the result, which centring the row again would
    // undo.
    if (m_iPhase != DEAL_PHASE_LAY_OUT) {
        for (SpriteCard* card : m_vcCardList) PlaceCard(card, card->fX, card->fY, card->fScale);
        return;
    }
    const int gap = PT::g_iSRDealCardIniGap;
    const float scale = PT::g_fSRDealCardIniScale;
    const float w = PT::g_sizeSingleCard.width * scale;
    const int n = GetCardCount();
    const float left = (BasePT::g_iWindowWidth - ((n - 1) * gap + w)) / 2;
    for (int i = 0; i < n; ++i) {
        PlaceCard(m_vcCardList[static_cast<std::size_t>(i)], left + i * gap + w / 2, PT::g_ptSRDealCardIni.y, scale);
    }
}

void SRDealCard::update(float) {
    const int64_t now = NowMs();
    const int64_t gate = m_iPhase == DEAL_PHASE_DEAL ? kDealStepMs : kLayOutStepMs;
    if (now - m_iLastStepMs < gate) return;
    // Takes the current time instead of adding the gate, so lost time is not caught up: a frame
    // 100 ms late while dealing still makes one step, not two.
    m_iLastStepMs = now;
    if (m_iPhase == DEAL_PHASE_LAY_OUT) {
        StepLayOut();
    } else if (m_iPhase == DEAL_PHASE_GATHER) {
        StepGather();
    } else if (m_iPhase == DEAL_PHASE_DEAL) {
        StepDeal();
    }
}

void SRDealCard::StepLayOut() {
    AddCard(kDeckCard, true);
    if (GetCardCount() < kOwnCards) return;
    const float middle = BasePT::g_iWindowWidth / 2.0f;
    for (int i = 0; i < kOwnCards; ++i) {
        // Reads the x positions of the full row, so it has to wait for the last card. With a
        // middle of 640, a card at 240 moves 40 in each of the 10 steps.
        m_fGatherStep[i] = (middle - m_vcCardList[static_cast<std::size_t>(i)]->fX) / kGatherSteps;
    }
    m_iStep = 0;
    m_iPhase = DEAL_PHASE_GATHER;
}

void SRDealCard::StepGather() {
    for (int i = 0; i < kOwnCards && i < GetCardCount(); ++i) m_vcCardList[static_cast<std::size_t>(i)]->fX += m_fGatherStep[i];
    ResetAllCardPosition();
    if (++m_iStep < kGatherSteps) return;
    while (GetCardCount() < kDeckCards) AddCard(kDeckCard, true);
    // The filled-up deck is stacked on one spot; from here on it is there to shrink by one card a
    // round.
    for (SpriteCard* card : m_vcCardList) {
        PlaceCard(card, PT::g_ptSRDealCardIni.x, PT::g_ptSRDealCardIni.y, PT::g_fSRDealCardIniScale);
    }
    for (int i = 0; i < kSeats; ++i) {
        engine::Sprite* fly = CreateFrameSprite("flycard.png");
        fly->setPositionInPixels(PT::g_ptSRDealCardFlyCard[i]);
        if (MovesAlongY(i)) fly->setRotation(90);
        addChild(fly, kFlyZOrder);
        m_pFlySprite[i] = fly;
        const engine::Point distance = PT::g_ptSRDealCardFlyCardStop[i] - PT::g_ptSRDealCardFlyCard[i];
        // Each sprite covers its distance on one axis in 3 steps: 90 pixels give 30 a step.
        m_fFlyStep[i] = (MovesAlongY(i) ? distance.y : distance.x) / kFlyStepsPerRound;
    }
    m_iStep = 0;
    m_iPhase = DEAL_PHASE_DEAL;
}

void SRDealCard::StepDeal() {
    for (int i = 0; i < kSeats; ++i) {
        engine::Sprite* fly = m_pFlySprite[i];
        if (!fly) continue;
        engine::Vec2 at = fly->getPositionInPixels();
        (MovesAlongY(i) ? at.y : at.x) += m_fFlyStep[i];
        fly->setPositionInPixels(at);
    }
    // Steps 3, 6, 9 and so on deal a round. The 27 rounds take 81 steps, at 40 ms or more each at
    // least 3.24 s.
    if (++m_iStep % kFlyStepsPerRound != 0) return;
    for (int i = 0; i < kSeats; ++i) {
        if (m_pFlySprite[i]) m_pFlySprite[i]->setPositionInPixels(PT::g_ptSRDealCardFlyCard[i]);
    }
    DealOneRound();
}

void SRDealCard::DealOneRound() {
    for (int position = 0; position < kSeats; ++position) {
        SpriteCardManage* hand = m_pHands[position];
        if (!hand) continue;
        if (position == 1) {
            const std::size_t k = static_cast<std::size_t>(m_iRound);
            // With fewer own cards than rounds, the later rounds add nothing to the own hand but
            // still serve the other seats.
            if (k < m_vcOwnCards.size()) hand->AddCard(m_vcOwnCards[k], false, false, true);
        } else {
            hand->AddCard(kDeckCard, true);
        }
    }
    // Takes one card per round although up to four are dealt: 108 cards shrink to 81, and
    // FinishDeal removes the rest.
    if (!m_vcCardList.empty()) RemoveCard(m_vcCardList.back());
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "deal_card");
    if (++m_iRound >= kOwnCards) FinishDeal();
}

void SRDealCard::RemoveFlySprites() {
    for (engine::Sprite*& fly : m_pFlySprite) {
        if (fly && fly->getParent() == this) removeChild(fly, true);
        fly = nullptr;
    }
}

// Has to stay the last thing its callers do: DealOneRound, StepDeal and update touch no member
// after it, since the layer may be gone once OnDealOK returns.
void SRDealCard::FinishDeal() {
    m_iPhase = DEAL_PHASE_DONE;
    unscheduleUpdate();
    if (m_pHands[1]) m_pHands[1]->setTouchEnabled(true);
    RemoveFlySprites();
    RemoveAllCard();
    if (m_pGameView) m_pGameView->OnDealOK();  // the view may take this layer off here
}

}  // namespace ns_yulkts_Zuqhimvelo
