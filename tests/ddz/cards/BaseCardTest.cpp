// The bottom-card row: its layout, and the flips that hold the table's server messages until
// the last card is open, also when the row is emptied or starts face up.
#include "ddz/cards/BaseCard.h"

#include "CardTestEnv.h"

namespace {

using namespace cardtest;

// The hold on server messages is the static GameViewBase::m_iLockMainMsgCount. CardTest sets it to
// 0 around each test, so the counts expected here are absolute.
class BaseCardTest : public CardTest {
protected:
    BaseCard* Row(int backs) {
        BaseCard* row = Stage(new BaseCard);
        for (int i = 0; i < backs; ++i) row->AddCard(0, true, true);
        return row;
    }
    // A card without a face sprite and one whose face is hidden both count as closed; i must lie
    // inside the row.
    static bool FaceShown(const BaseCard* row, int i) {
        const engine::Sprite* face = row->m_vcBaseCard[static_cast<std::size_t>(i)]->pCardSprite;
        return face && face->isVisible();
    }
    const int m_iNumbers[3] = {3, 14, 28};
};

TEST_F(BaseCardTest, RowIsCentredOnItsOrigin) {
    BaseCard* row = Row(3);
    // Gap 60, card 140 x 0.5: total 190, left edge -95.
    const float xs[3] = {-60, 0, 60};
    // Half a scaled card is 35, so the first centre lies at -95 + 35 = -60.
    for (int i = 0; i < 3; ++i) {
        const engine::Sprite* back = row->m_vcBaseCard[static_cast<std::size_t>(i)]->pBackSprite;
        EXPECT_EQ(FrameOf(back), "cardback.png");
        EXPECT_EQ(back->getPositionInPixels(), engine::Point(xs[i], 0));
        EXPECT_FLOAT_EQ(back->getScale(), 0.5f);
    }
}

TEST_F(BaseCardTest, FlipWithoutCardsHoldsNothing) {
    BaseCard* row = Row(0);
    row->ShowBaseCard(m_iNumbers, 0.2f, false);
    // With no card there is no last flip to lower the count, so a hold taken here would never end.
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(BaseCardTest, CardsOpenOneByOneAndMessagesWaitForTheLast) {
    BaseCard* row = Row(3);
    row->ShowBaseCard(m_iNumbers, 0.2f, false);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    EXPECT_FALSE(FaceShown(row, 0));
    // First card: the two flip frames (0.08 s); every next one 0.2 s later and its flip.
    engine::stepSeconds(0.1f);
    EXPECT_TRUE(FaceShown(row, 0));
    EXPECT_FALSE(row->m_vcBaseCard[0]->pBackSprite->isVisible());
    EXPECT_FALSE(FaceShown(row, 1));
    engine::stepSeconds(0.3f);
    EXPECT_TRUE(FaceShown(row, 1));
    EXPECT_FALSE(FaceShown(row, 2));
    // After 0.4 s the third card is still closed, so the hold must stand.
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    engine::stepSeconds(0.3f);
    EXPECT_TRUE(FaceShown(row, 2));
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
    EXPECT_EQ(FrameOf(row->m_vcBaseCard[1]->pCardSprite), "card14.png");
    std::vector<int> numbers;
    row->GetBaseCard(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{3, 14, 28}));
}

TEST_F(BaseCardTest, EmptyingTheRowDuringTheFlipsReleasesTheHold) {
    BaseCard* row = Row(3);
    row->ShowBaseCard(m_iNumbers, 0.2f, false);
    engine::stepSeconds(0.1f);
    row->RemoveAllCard();  // the landlord played before the flips ended
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
    // Stepping past the time of the remaining flips shows that none of them lowers the count
    // again, below 0.
    engine::stepSeconds(1.0f);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);

    BaseCard* leaving = Row(3);
    leaving->ShowBaseCard(m_iNumbers, 0.2f, false);
    // The scene holds the only reference, so the pointer must not be used after this; the static
    // count can still be read.
    scene_->removeChild(leaving);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(BaseCardTest, FaceUpCardsStillEndTheHold) {
    BaseCard* row = Stage(new BaseCard);
    for (int number : m_iNumbers) row->AddCard(number, false, false);
    // The cards already have their numbers, so null is passed; the hold must end although no back
    // has to turn.
    row->ShowBaseCard(nullptr, 0.2f, false);
    engine::stepSeconds(0.5f);
    EXPECT_TRUE(FaceShown(row, 2));
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(BaseCardTest, ASecondFlipDoesNotLeaveTheFirstOnesHold) {
    BaseCard* row = Row(3);
    row->ShowBaseCard(m_iNumbers, 0.2f, false);
    engine::stepSeconds(0.1f);
    row->ShowBaseCard(m_iNumbers, 0.2f, false);
    // Two cards were still closed at the second call; the count must be 1, not 2, or one hold
    // would outlast the flips.
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    engine::stepSeconds(1.0f);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

}  // namespace
