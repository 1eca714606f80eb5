/*
 * Runs the deal as a small state machine driven by update. StepLayOut adds one card per step,
 * StepGather slides the row together and then builds the pile and the fly sprites, and StepFly
 * sweeps those sprites and calls DealOneRound until FinishDeal closes the deal. IniDealInfo has to
 * come before each deal, since it converts the own cards, draws the random round and resets the
 * static counters that carry the progress from one frame to the next.
 */
#include "ddz/cards/SanRenDealCard.h"

#include "ddz/cards/BaseCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/ui/PT.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/ui/BasePT.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr int kRandRounds = 8;
constexpr int kGatherSteps = 10;
constexpr int kFlyMovesPerRound = 3;
constexpr int64_t kLayOutStepMs = 5;
constexpr int64_t kFlyStepMs = 40;
constexpr int kFlyZOrder = 1000;
constexpr int kMiddleFly = 1;  // the sprite flying to the own hand moves along y

// The deal's card sound, "deal_card" of the effect folder "eff".
void PlayDealSound() { GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "deal_card"); }

}  // namespace

int64_t SanRenDealCard::s_iLastStepTime = 0;
int SanRenDealCard::s_iRoundCount = 0;
int SanRenDealCard::s_iFlyStepCount = 0;

SanRenDealCard::SanRenDealCard(ISanRenCardView* view, SpriteCardManage* const seatRows[kSeatRows], BaseCard* baseCard)
    : m_pBaseCard(baseCard), m_pGameView(view) {
    for (int i = 0; i < kSeatRows; ++i) {
        m_pSeatRows[i] = seatRows ? seatRows[i] : nullptr;
        m_pFlySprite[i] = nullptr;
        m_fFlyStep[i] = 0;
    }
    for (int i = 0; i < kSelfCardCount; ++i) {
        m_iSelfCard[i] = -1;
        m_fGatherStep[i] = 0;
    }
}

// Seeded from the time of day on first use only. SetRandSeed passes through here first, so the
// flag is already set and the clock cannot replace its seed later.
ZorvRandKiss& SanRenDealCard::DealRand() {
    static ZorvRandKiss generator;
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        generator.c = static_cast<uint32_t>(engine::clock().timeOfDay().seconds) & 0x1FFFFFFFu;
    }
    return generator;
}

void SanRenDealCard::SetRandSeed(uint32_t seed) {
    ZorvRandKiss& generator = DealRand();
    // A fresh generator drops all earlier state, so equal seeds give equal rounds. The mask keeps
    // 29 bits: 0x20000001 and 1 are the same seed.
    generator = ZorvRandKiss();
    generator.c = seed & 0x1FFFFFFFu;
}

void SanRenDealCard::ResetCounters() {
    s_iLastStepTime = 0;
    s_iRoundCount = 0;
    s_iFlyStepCount = 0;
}

void SanRenDealCard::IniDealInfo(const char* cards, int, char markerCard, int markerSeat, int) {
    RemoveAllCard();
    RemoveFlySprites();
    if (m_pLandCardSprite) {
        removeChild(m_pLandCardSprite, true);
        m_pLandCardSprite = nullptr;
    }
    // A deal broken off before its end leaves the shared counters behind; every deal starts
    // from its first step.
    ResetCounters();
    m_iState = DEAL_STATE_LAY_OUT;
    for (int i = 0; i < kSelfCardCount; ++i) {
        m_iSelfCard[i] = cards ? SanRenJudgeCard::MakeCharToCardNum(cards[i]) : -1;
        if (m_iSelfCard[i] < 0) {
            engine::log("SanRenDealCard::IniDealInfo card byte[0x%02X] at %d names no card",
                        cards ? cards[i] & 0xFF : 0, i);
        }
    }
    // Drawn before the marker checks, so every deal uses up one number and a seeded series stays
    // in step even when a marker is refused.
    m_iRandRound = static_cast<int>(DealRand().Next() % kRandRounds);
    m_iLandCard = SanRenJudgeCard::MakeCharToCardNum(markerCard);
    m_iLandCardPos = markerSeat;
    if (m_iLandCard == -1) {
        engine::log("[Error] landCard error card = -1");
        return;
    }
    if (markerSeat < 0 || markerSeat >= 4) {
        engine::log("SanRenDealCard::IniDealInfo marker seat[%d] out of range", markerSeat);
        // With -1 here and no sprite, the rest of the deal runs as one without a marker.
        m_iLandCard = -1;
        return;
    }
    m_pLandCardSprite = CreateCardSprite(nullptr, m_iLandCard, false, false, false, false);
    m_pLandCardSprite->setPositionInPixels(PT::g_ptSRLanderCard[markerSeat]);
    m_pLandCardSprite->setScale(PT::g_fSendCardScale);
    m_pLandCardSprite->setVisible(false);
    // One above the fly sprites, which could otherwise sweep over the marker.
    addChild(m_pLandCardSprite, kFlyZOrder + 1);
}

void SanRenDealCard::onEnter() {
    SpriteCardManage::onEnter();
    scheduleUpdate();
}

void SanRenDealCard::onExit() {
    SpriteCardManage::onExit();
    // Dropped with the other children.
    for (engine::Sprite*& fly : m_pFlySprite) fly = nullptr;
    m_pLandCardSprite = nullptr;
}

void SanRenDealCard::ResetAllCardPosition() {
    // Outside the lay-out state the stored positions rule: working the row out again would undo
    // the gathering.
    if (m_iState != DEAL_STATE_LAY_OUT) {
        for (SpriteCard* card : m_vcCardList) {
            if (card->pCardSprite) card->pCardSprite->setPositionInPixels(engine::Vec2(card->fX, card->fY));
        }
        return;
    }
    const int gap = PT::g_iSRDealCardIniGap;
    const float scale = PT::g_fSRDealCardIniScale;
    const float w = PT::g_sizeSingleCard.width;
    // Measured for the full 17 cards, so the row grows from the left without shifting. With a
    // window of 1280, a gap of 40 and a scaled width of 100, left is (1280 - 740) / 2 = 270 and
    // the centres run from 320 to 960.
    const int left = (BasePT::g_iWindowWidth - static_cast<int>(gap * 16 + w * scale)) / 2;
    for (int i = 0; i < GetCardCount(); ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        card->fX = left + i * gap + w * 0.5f * scale;
        card->fY = PT::g_ptSRDealCardIni.y;
        card->fScale = scale;
        PlaceSprite(card->pCardSprite, card->fX, card->fY, scale);
    }
}

void SanRenDealCard::update(float) {
    const int64_t now = NowMs();
    const int64_t gate = m_iState == DEAL_STATE_FLY ? kFlyStepMs : kLayOutStepMs;
    // At most one step per frame, and lost time is not made up: with 16 ms frames the 40 ms gate
    // opens on every third frame, at 48 ms.
    if (now - s_iLastStepTime < gate) return;
    // Stored before the step, because the last step clears it again and may end with this layer
    // removed; nothing may touch members after the switch.
    s_iLastStepTime = now;
    switch (m_iState) {
    case DEAL_STATE_LAY_OUT: StepLayOut(); break;
    case DEAL_STATE_GATHER: StepGather(); break;
    default: StepFly(); break;
    }
}

void SanRenDealCard::StepLayOut() {
    AddCard(0, true, false, true);
    if (GetCardCount() < kSelfCardCount) return;
    const float middle = BasePT::g_iWindowWidth / 2.0f;
    for (int i = 0; i < kSelfCardCount; ++i) {
        // A tenth of the way to the middle: from 960 towards 640 it is 32, so ten steps land on
        // 640.
        m_fGatherStep[i] = (m_vcCardList[static_cast<std::size_t>(i)]->fX - middle) / kGatherSteps;
    }
    s_iFlyStepCount = 0;
    m_iState = DEAL_STATE_GATHER;
}

void SanRenDealCard::StepGather() {
    for (int i = 0; i < kSelfCardCount && i < GetCardCount(); ++i) {
        m_vcCardList[static_cast<std::size_t>(i)]->fX -= m_fGatherStep[i];
    }
    ResetAllCardPosition();
    if (++s_iFlyStepCount < kGatherSteps) return;

    // Fills the pile to 54: 17 rounds of three use 51 and leave three, as many as FinishDeal adds
    // to the bottom row.
    for (int i = kSelfCardCount; i < m_iCardTotal; ++i) AddCard(0, true, false, false);
    for (SpriteCard* card : m_vcCardList) {
        card->fX = PT::g_ptSRDealCardIni.x;
        card->fY = PT::g_ptSRDealCardIni.y;
        card->fScale = PT::g_fSRDealCardIniScale;
        PlaceSprite(card->pCardSprite, card->fX, card->fY, card->fScale);
    }
    for (int i = 0; i < kSeatRows; ++i) {
        engine::Sprite* fly = CreateFrameSprite("flycard.png");
        fly->setPositionInPixels(PT::g_ptSRDealCardFlyCard[i]);
        if (i == kMiddleFly) fly->setRotation(90);
        addChild(fly, kFlyZOrder);
        m_pFlySprite[i] = fly;
        const engine::Point distance = PT::g_ptSRDealCardFlyCardStop[i] - PT::g_ptSRDealCardFlyCard[i];
        m_fFlyStep[i] = (i == kMiddleFly ? distance.y : distance.x) / kFlyMovesPerRound;
    }
    s_iFlyStepCount = 0;
    m_iState = DEAL_STATE_FLY;
}

void SanRenDealCard::StepFly() {
    for (int i = 0; i < kSeatRows; ++i) {
        engine::Sprite* fly = m_pFlySprite[i];
        if (!fly) continue;
        engine::Vec2 at = fly->getPositionInPixels();
        if (i == kMiddleFly) {
            at.y += m_fFlyStep[i];
        } else {
            at.x += m_fFlyStep[i];
        }
        fly->setPositionInPixels(at);
    }
    // Every third move ends a round, so a round takes at least 3 * 40 = 120 ms. The sprites jump
    // back in the same step, before the cards are dealt.
    if (++s_iFlyStepCount % kFlyMovesPerRound != 0) return;
    for (int i = 0; i < kSeatRows; ++i) {
        if (m_pFlySprite[i]) m_pFlySprite[i]->setPositionInPixels(PT::g_ptSRDealCardFlyCard[i]);
    }
    DealOneRound();
}

void SanRenDealCard::ShowLandCard() {
    if (!m_pLandCardSprite) return;  // no marker in this deal
    m_pLandCardSprite->setVisible(true);
    if (m_pGameView) m_pGameView->ShowLandownerCard(m_iLandCard);
}

void SanRenDealCard::DealOneRound() {
    const int round = s_iRoundCount;
    for (int position = 0; position < kSeatRows; ++position) {
        SpriteCardManage* row = m_pSeatRows[position];
        if (position == 1) {
            const int number = round < kSelfCardCount ? m_iSelfCard[round] : -1;
            if (row && number >= 0) row->AddCard(number, false, false, true);
            // The check on the number keeps a refused own card, -1, from matching a missing
            // marker, also -1.
            if (number >= 0 && number == m_iLandCard) ShowLandCard();
        } else {
            if (row) row->AddCard(0, true, false, true);
            if (round == m_iRandRound) ShowLandCard();
        }
        // The pile shrinks for each position, even if its row is null or its card was refused.
        RemoveCard(0);
    }
    ++s_iRoundCount;
    PlayDealSound();
    if (s_iRoundCount >= kSelfCardCount) FinishDeal();
}

void SanRenDealCard::RemoveFlySprites() {
    for (engine::Sprite*& fly : m_pFlySprite) {
        if (fly) removeChild(fly, true);
        fly = nullptr;
    }
}

void SanRenDealCard::FinishDeal() {
    if (m_pSeatRows[1]) m_pSeatRows[1]->setTouchEnabled(true);
    RemoveFlySprites();
    if (m_pBaseCard) {
        for (int i = 0; i < 3; ++i) m_pBaseCard->AddCard(0, true, true);
    }
    ResetCounters();
    m_iState = DEAL_STATE_LAY_OUT;
    RemoveAllCard();
    // Within this class only onEnter starts the updates again, so a further deal here needs the
    // layer to enter the stage anew.
    unscheduleUpdate();
    if (m_pGameView) m_pGameView->OnDealOK();  // the view may remove this layer here
}

}  // namespace ns_ddz_Zuqhimvelo
