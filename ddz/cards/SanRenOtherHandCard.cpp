/*
 * Keeps an opponent's face-down cards, count label and warning frame in step with the card list.
 * Entering the stage builds the label and the frame and starts a repeating timer; a layout pass
 * then places the pictures and rewrites the count, while the timer shows or hides the frame.
 * ShowAlert only sets flags, so a change shows at the next tick.
 */
#include "ddz/cards/SanRenOtherHandCard.h"

#include "ddz/ui/PT.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "widgets/OtherHandMarks.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr int kMaxWarnCards = 3;
constexpr float kAlertTick = 0.3f;

}  // namespace

SanRenOtherHandCard::SanRenOtherHandCard(int position, ISanRenCardView* view)
    : m_iPosition(position), m_pGameView(view) {}

void SanRenOtherHandCard::onEnter() {
    SpriteCardManage::onEnter();
    if (HasStack()) m_szStackFrame = "kletddz_sypai.png";
    // The layout points are indexed by position, so a position outside 0 to 3 gets default points
    // instead of an out-of-range read.
    const bool indexed = m_iPosition >= 0 && m_iPosition < 4;
    const engine::Point numAt = indexed ? PT::g_ptLeftCardNum[m_iPosition] : engine::Point();
    const engine::Point handAt = indexed ? PT::g_ptHandCard[m_iPosition] : engine::Point();

    m_pCardNumLabel = AddOtherHandCountLabel(this, numAt);
    if (GetCardCount() == 0) setVisible(false);  // shown once it holds cards

    m_pAlertSprite = AddOtherHandAlert(this, handAt, kAlertTick, 0.5f);
    schedule(engine::scheduleSelector(&SanRenOtherHandCard::OnAlertSpriteTimer), kAlertTick);
}

void SanRenOtherHandCard::onExit() {
    SpriteCardManage::onExit();
    // Dropped with the other children.
    m_pCardNumLabel = nullptr;
    m_pAlertSprite = nullptr;
}

void SanRenOtherHandCard::ResetAllCardPosition() {
    const int n = GetCardCount();
    if (HasStack()) {
        const engine::Point at = PT::g_ptHandCard[m_iPosition];
        const float lift = PT::g_sizeSingleCard.width * 0.5f * PT::g_fOtherHandScale;
        for (int i = 0; i < n; ++i) {
            SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
            card->fX = at.x + i * PT::g_fOtherHandCardGapX;
            card->fY = at.y + i * PT::g_fOtherHandCardGapY + lift;
            engine::Sprite* picture = card->pCardSprite;
            if (!picture) continue;
            // All cards get a position but just indexes 0 and 1 are drawn, so a hand of 17 looks
            // like two cards.
            picture->setVisible(i < 2);
            if (m_szStackFrame) picture->setDisplayFrameWithName(m_szStackFrame);
            picture->setPositionInPixels(engine::Vec2(card->fX, card->fY));
            // Earlier cards lie on top: with 5 cards the first gets order 5 and the last order 1.
            if (picture->getParent() == this) reorderChild(picture, n - i);
        }
    }
    // Without a label, as before onEnter or after RemoveImg, the pictures are placed but the count
    // is skipped.
    if (!m_pCardNumLabel) return;
    if (n >= 1) {
        setVisible(true);
        m_pCardNumLabel->setVisible(true);
        m_pCardNumLabel->SetNum(n, nullptr, false);
    } else {
        m_pCardNumLabel->SetNum(0, nullptr, false);
        m_pCardNumLabel->setVisible(false);
    }
}

void SanRenOtherHandCard::ShowAlert(bool on) {
    m_bShowAlert = on;
    m_bAlertSound = on;
}

void SanRenOtherHandCard::RemoveImg() {
    if (m_pAlertSprite) removeChild(m_pAlertSprite, true);
    if (m_pCardNumLabel) removeChild(m_pCardNumLabel, true);
    m_pAlertSprite = nullptr;
    m_pCardNumLabel = nullptr;
}

void SanRenOtherHandCard::OnAlertSpriteTimer(float) {
    // Read afresh at each tick, so a hand falling from 4 cards to 3 starts the warning without
    // another ShowAlert call.
    const int n = GetCardCount();
    if (m_bShowAlert && n >= 1 && n <= kMaxWarnCards) {
        if (m_pAlertSprite) m_pAlertSprite->setVisible(true);
        if (m_bAlertSound) {
            // Cleared at the first showing, so later ticks keep the frame up without replaying the
            // effect.
            m_bAlertSound = false;
            if (m_pGameView) m_pGameView->PlayAniPoliceCar();
        }
    } else if (m_pAlertSprite && m_pAlertSprite->isRunning()) {
        m_pAlertSprite->setVisible(false);
    }
}

}  // namespace ns_ddz_Zuqhimvelo
