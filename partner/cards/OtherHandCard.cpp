/*
 * Lays out another seat's hand as a short fan of backs and keeps its count label and alert in step
 * with the number of cards. ResetAllCardPosition does the layout and the label, while a repeating
 * timer works out the alert from the current count, so adding or removing cards needs no call to
 * the alert code.
 */
#include "partner/cards/OtherHandCard.h"

#include "framework/ui/ZorvLableAscIIEx.h"
#include "widgets/OtherHandMarks.h"
#include "partner/ui/PT.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr float kAlertTick = 0.3f;
constexpr int kVisibleBacks = 2;

// Guards the four-entry PT tables; any other position falls back to the origin in onEnter and
// skips the layout.
bool IsPosition(int position) { return position >= 0 && position < 4; }

}  // namespace

OtherHandCard::OtherHandCard(int position, SRGameView* view) : m_iPosition(position), m_pGameView(view) {}

void OtherHandCard::onEnter() {
    SpriteCardManage::onEnter();
    const engine::Point numAt = IsPosition(m_iPosition) ? PT::g_ptLeftCardNum[m_iPosition] : engine::Point();
    const engine::Point handAt = IsPosition(m_iPosition) ? PT::g_ptHandCard[m_iPosition] : engine::Point();
    m_pCardNumLabel = AddOtherHandCountLabel(this, numAt);
    if (m_pCardNumLabel) m_pCardNumLabel->setVisible(false);
    m_pAlertSprite = AddOtherHandAlert(this, handAt, kAlertTick, 0);
    schedule(engine::scheduleSelector(&OtherHandCard::OnAlertTimer), kAlertTick);
    // Comes after the label is created, because the layout also writes the count into it.
    ResetAllCardPosition();
}

void OtherHandCard::onExit() {
    SpriteCardManage::onExit();
    m_pCardNumLabel = nullptr;
    m_pAlertSprite = nullptr;
}

void OtherHandCard::ResetAllCardPosition() {
    const int n = GetCardCount();
    if (IsPosition(m_iPosition)) {
        const engine::Point at = PT::g_ptHandCard[m_iPosition];
        const float lift = PT::g_sizeSingleCard.width * 0.5f * PT::g_fOtherHandScale;
        for (int i = 0; i < n; ++i) {
            SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
            PlaceCard(card, at.x + i * PT::g_fOtherHandCardGapX, at.y + i * PT::g_fOtherHandCardGapY + lift,
                      PT::g_fOtherHandScale);
            if (!card->pCardSprite) continue;
            card->pCardSprite->setDisplayFrameWithName("kletddz_sypai.png");
            card->pCardSprite->setVisible(i < kVisibleBacks);
            // Earlier cards lie on top: with 5 cards the first gets z-order 5 and the last 1.
            if (card->pCardSprite->getParent() == this) reorderChild(card->pCardSprite, n - i);
        }
    }
    if (!m_pCardNumLabel) return;
    m_pCardNumLabel->SetNum(n >= 1 ? n : 0, nullptr, false);
    m_pCardNumLabel->setVisible(n >= 1);
}

// Switching on again while the alert is already on re-arms the animation too.
void OtherHandCard::ShowAlert(bool on) {
    m_bShowAlert = on;
    m_bPoliceCarArmed = on;
}

bool OtherHandCard::IsAlertShown() const { return m_pAlertSprite && m_pAlertSprite->isVisible(); }

void OtherHandCard::OnAlertTimer(float) {
    const int n = GetCardCount();
    // Switched on at 15 cards, the alert stays hidden and armed until the hand falls to 10; an
    // empty hand hides it.
    const bool alert = m_bShowAlert && n >= 1 && n <= kAlertMaxCards;
    if (m_pAlertSprite) m_pAlertSprite->setVisible(alert);
    if (alert && m_bPoliceCarArmed) {
        // Cleared before the call, so later ticks do not start the animation again.
        m_bPoliceCarArmed = false;
        if (m_pGameView) m_pGameView->PlayAniPoliceCar();
    }
}

}  // namespace ns_yulkts_Zuqhimvelo
