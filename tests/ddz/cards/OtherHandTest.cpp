// The opponents' hands: the face-down stack with its count, and the warning frame with the
// police-car effect at three cards or fewer.
#include "ddz/cards/SanRenOtherHandCard.h"

#include <cstring>

#include "CardTestEnv.h"
#include "framework/ui/ZorvLableAscIIEx.h"

namespace {

using namespace cardtest;

class OtherHandTest : public CardTest {
protected:
    // Position is 0 or 2 here and also picks the entry of the layout arrays. The cards are face
    // down, so number 0 serves for all of them and only their count matters.
    SanRenOtherHandCard* Hand(int position, int cards) {
        SanRenOtherHandCard* hand = Stage(new SanRenOtherHandCard(position, &m_View));
        for (int i = 0; i < cards; ++i) hand->AddCard(0, true, false, true);
        return hand;
    }
    // Reads the label's text whether or not the label is visible.
    static std::string Count(const SanRenOtherHandCard* hand) { return hand->m_pCardNumLabel->m_szShown; }
    FakeCardView m_View;
};

TEST_F(OtherHandTest, StackShowsTwoBacksAndTheCount) {
    SanRenOtherHandCard* hand = Hand(0, 17);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(Count(hand), "17");
    EXPECT_TRUE(hand->m_pCardNumLabel->isVisible());
    EXPECT_EQ(hand->m_pCardNumLabel->getPositionInPixels(), PT::g_ptLeftCardNum[0]);
    // The third card is hidden but still gets its place in the stack. For i = 1 the place is (193,
    // 420 - 3 + 35 = 452) and the order 16, so earlier cards lie on top.
    for (int i = 0; i < 3; ++i) {
        const engine::Sprite* back = hand->GetCard(i)->pCardSprite;
        EXPECT_EQ(back->isVisible(), i < 2);
        EXPECT_EQ(FrameOf(back), "kletddz_sypai.png");
        // (190, 420) moved by (3, -3) a card, raised by half the card width x 0.5.
        EXPECT_EQ(back->getPositionInPixels(), engine::Point(190 + 3.0f * i, 420 - 3.0f * i + 35));
        EXPECT_EQ(back->getZOrder(), 17 - i);
    }
}

TEST_F(OtherHandTest, EmptyHandHidesUntilItHoldsCardsAndHidesTheCount) {
    SanRenOtherHandCard* hand = Hand(2, 0);
    EXPECT_FALSE(hand->isVisible());
    hand->AddCard(0, true, false, true);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(Count(hand), "1");
    hand->RemoveCard(0);
    // The text still follows the count down to 0; the label is just not shown.
    EXPECT_FALSE(hand->m_pCardNumLabel->isVisible());
    EXPECT_EQ(Count(hand), "0");
}

TEST_F(OtherHandTest, WarningShowsAtThreeCardsAndPlaysTheEffectOnce) {
    SanRenOtherHandCard* hand = Hand(0, 4);
    hand->ShowAlert(true);
    engine::stepSeconds(0.35f);
    EXPECT_FALSE(hand->m_pAlertSprite->isVisible()) << "four cards: no warning";
    EXPECT_EQ(m_View.Count("police"), 0);

    // Going from four cards to three is enough: the warning switched on earlier stays armed,
    // without another ShowAlert.
    hand->RemoveCard(0);
    engine::stepSeconds(0.35f);
    EXPECT_TRUE(hand->m_pAlertSprite->isVisible());
    EXPECT_EQ(m_View.Count("police"), 1);
    engine::stepSeconds(1.0f);
    EXPECT_EQ(m_View.Count("police"), 1) << "the effect plays once";

    // Switching off also re-arms the effect, which is why the count can reach 2 below with the
    // hand still at three cards.
    hand->ShowAlert(false);
    engine::stepSeconds(0.35f);
    EXPECT_FALSE(hand->m_pAlertSprite->isVisible());
    hand->ShowAlert(true);
    engine::stepSeconds(0.35f);
    EXPECT_EQ(m_View.Count("police"), 2) << "switched on again, it plays again";
}

TEST_F(OtherHandTest, WarningFrameBlinksAndCanBeRemoved) {
    SanRenOtherHandCard* hand = Hand(2, 3);
    ASSERT_EQ(hand->m_pAlertSprite->getChildrenCount(), 1u);
    EXPECT_EQ(hand->m_pAlertSprite->getPositionInPixels(), PT::g_ptHandCard[2] + engine::Point(0, -2));
    const engine::Node* blink = hand->m_pAlertSprite->getChildren()[0];
    // The starting state is read, not assumed, so the test depends only on the change within 0.3
    // s.
    const bool before = blink->isVisible();
    engine::stepSeconds(0.3f);
    EXPECT_NE(blink->isVisible(), before);
    // The blinking child belongs to the removed frame, so blink must not be read after this.
    hand->RemoveImg();
    EXPECT_EQ(hand->m_pAlertSprite, nullptr);
    hand->ShowAlert(true);
    hand->RemoveCard(0);         // two left: the label is gone too
    engine::stepSeconds(0.35f);  // no frame and no label left to touch
    // The effect depends on the switch and the card count, so it still plays without the frame.
    EXPECT_EQ(m_View.Count("police"), 1);
}

}  // namespace
