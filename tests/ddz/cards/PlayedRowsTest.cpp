// The played, shown, replay and small rows: the position formulas per seat and count, the
// fly-in of the own played cards on the engine clock, the straight reorder, and card bytes
// from outside.
#include "ddz/cards/ReplayCards.h"
#include "ddz/cards/SRShowCard.h"
#include "ddz/cards/SendCard.h"
#include "ddz/cards/SmallShowCard.h"
#include "ddz/rules/SanRenJudgeCard.h"

#include "CardTestEnv.h"
#include "engine/media/MediaTestSupport.h"

namespace {

using namespace cardtest;

// The tests put a row of cards on the stage and compare where each picture stands, how large it is
// and which frames it uses with numbers worked out by hand. Row builds a played row from a seat,
// an anchor and a scale, and At reads one card's place back. The shown, replay and small rows are
// built inside their own tests and filled from card bytes instead of numbers.
class PlayedRowsTest : public CardTest {
protected:
    // The result flag is set before the first card goes in, so it is in force for whatever layout
    // the adding causes. No layout call follows, so the position tests also rely on AddCard to
    // place the cards.
    SendCard* Row(int position, engine::Point anchor, float scale, int count, bool result = false) {
        SendCard* row = Stage(new SendCard(position, anchor, scale));
        row->m_bResultMode = result;
        // The numbers run from 2 to 12 and then start again at 2, so a row of 12 holds one number
        // twice. The position tests depend on the count, not on which cards these are.
        for (int i = 0; i < count; ++i) row->AddCard(2 + i % 11, false);
        return row;
    }
    static engine::Point At(const SendCard* row, int i) {
        const SpriteCard* card = row->GetCard(i);
        // A card stores its place in fX and fY beside the picture's own position. Both must agree,
        // so each position read in these tests also checks that the picture was moved along with
        // the stored values.
        EXPECT_EQ(card->pCardSprite->getPositionInPixels(), engine::Point(card->fX, card->fY));
        return engine::Point(card->fX, card->fY);
    }
};

TEST_F(PlayedRowsTest, PlayedRowPositionsPerSeatAndCount) {
    // Card width 140 x 0.6 = 84, gap 35, ten cards a line for the opponents.
    struct Case {
        // Seat 0 grows to the right from its anchor and seat 2 ends at its anchor. Seats 1 and 3
        // are centred in the window in result mode, while seat 3 outside it starts at its anchor:
        // 640 + 42 = 682.
        int position;
        engine::Point anchor;
        float scale;
        int count;
        // Result mode adds an offset to the usual place: (340, 380) for seat 0, (640, 280) for
        // seat 1 and (640, 520) for seat 3.
        bool result;
        int index;
        // The middle of the card, which is the left edge of the line plus half a card width (42)
        // plus 35 for each card before it. Card 2 of seat 0 gives 340 + 42 + 70 = 452. For seat 2
        // a full line is 9 x 35 + 84 = 399 wide, so it starts at 940 - 399 = 541 and its first
        // card stands at 583. The short second line starts at that same x.
        engine::Point expected;
    } cases[] = {
        {0, {340, 430}, 0.6f, 3, false, 0, {382, 430}},
        {0, {340, 430}, 0.6f, 3, false, 2, {452, 430}},
        {0, {340, 430}, 0.6f, 12, false, 0, {382, 458}},   // two lines: the first raised by 28
        {0, {340, 430}, 0.6f, 12, false, 10, {382, 430}},
        {2, {940, 430}, 0.6f, 3, false, 2, {898, 430}},    // ends at the anchor
        {2, {940, 430}, 0.6f, 12, false, 0, {583, 458}},   // right-aligned by the first line
        {2, {940, 430}, 0.6f, 12, false, 9, {898, 458}},
        {2, {940, 430}, 0.6f, 12, false, 10, {583, 430}},
        {2, {940, 430}, 0.6f, 12, false, 11, {618, 430}},
        {2, {940, 430}, 0.62f, 3, false, 0, {827, 430}},   // widths truncated: 156.8 -> 156, 86.8 -> 86
        {3, {640, 560}, 0.6f, 3, false, 0, {682, 560}},
        {3, {640, 560}, 0.6f, 3, true, 0, {563 + 42 + 640, 560 + 520}},  // centred, moved by the offset
        {1, {640, 320}, 0.6f, 3, true, 0, {563 + 42 + 640, 320 + 280}},
        {0, {340, 430}, 0.6f, 3, true, 1, {417 + 340, 430 + 380}},
    };
    for (const Case& c : cases) {
        SendCard* row = Row(c.position, c.anchor, c.scale, c.count, c.result);
        EXPECT_EQ(At(row, c.index), c.expected)
            << "position " << c.position << " count " << c.count << " card " << c.index << " result " << c.result;
        EXPECT_FLOAT_EQ(row->GetCard(c.index)->pCardSprite->getScale(), c.scale);
        // The row leaves the stage before the next case, so the cases do not pile up in the scene.
        scene_->removeChild(row);
    }
}

TEST_F(PlayedRowsTest, OwnPlayedCardsFlyInEightStepsShrinkingToTheRowScale) {
    SendCard* row = Row(1, {640, 320}, 0.6f, 3);
    // One start point per card, in the order of the row. The cards leave from here at full size.
    const std::vector<engine::Point> starts = {{100, 110}, {200, 110}, {300, 110}};
    row->ShowCardFly(starts);
    // No frame has run yet, so ShowCardFly itself must put the cards at their start points;
    // otherwise they would flash up at the targets first.
    EXPECT_EQ(At(row, 0), starts[0]);
    EXPECT_FLOAT_EQ(row->GetCard(0)->pCardSprite->getScale(), 1.0f);
    // Targets: left edge (1280 - (70 + 84)) / 2 = 563.
    const engine::Point targets[3] = {{605, 320}, {640, 320}, {675, 320}};

    // Four frames of 15 ms make four of the eight steps. Card 1 is then halfway between (200, 110)
    // and (640, 320), at (420, 215), and its scale has gone down from 1.0 by 4 x 0.05 to 0.8.
    engine::stepFrames(4, 0.015f);
    const engine::Point half = (starts[1] + targets[1]) * 0.5f;
    EXPECT_TRUE(At(row, 1).fuzzyEquals(half, 1e-3f)) << At(row, 1).x << "," << At(row, 1).y;
    EXPECT_NEAR(row->GetCard(1)->pCardSprite->getScale(), 0.8f, 1e-5f);

    engine::stepFrames(4, 0.015f);
    // The halfway check allows a small error, but the end is compared exactly: after the eighth
    // step the cards must stand on their targets, with no rest left over from adding up steps.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(At(row, i), targets[i]);
        EXPECT_FLOAT_EQ(row->GetCard(i)->pCardSprite->getScale(), 0.6f);
    }
    // Further frames must not carry the cards past their targets.
    engine::stepFrames(3, 0.015f);
    EXPECT_EQ(At(row, 0), targets[0]) << "the fly-in is over";
}

TEST_F(PlayedRowsTest, AFlyStepNeedsMoreThanFourteenMilliseconds) {
    SendCard* row = Row(1, {640, 320}, 0.6f, 1);
    row->ShowCardFly({{100, 110}});
    // The first frame steps (the last step was long ago), then every second frame: 14 ms
    // after a step is not enough.
    engine::stepFrames(14, 0.014f);
    // Frames 1, 3, 5 and so on up to 13 have made seven steps, and frame 14 came too soon after
    // the last one. The fifteenth frame makes the eighth step and lands the card.
    EXPECT_NE(At(row, 0), engine::Point(640, 320));
    engine::stepFrames(1, 0.014f);
    EXPECT_EQ(At(row, 0), engine::Point(640, 320));
}

TEST_F(PlayedRowsTest, ReconnectPutsTheOwnPlayedCardsStraightInPlace) {
    SendCard* row = Row(1, {640, 320}, 0.6f, 2);
    // No frame is stepped after this call, so the cards must get their final place and scale at
    // once, without the fly-in.
    row->ShowSelfTableCardLoginAgain();
    // The division is in whole numbers: (1280 - 119) / 2 is 580, not 580.5, so the card stands at
    // 622.
    EXPECT_EQ(At(row, 0), engine::Point((1280 - (35 + 84)) / 2 + 42, 320));
    EXPECT_FLOAT_EQ(row->GetCard(1)->pCardSprite->getScale(), 0.6f);
}

TEST_F(PlayedRowsTest, StraightHoldingATwoShowsTheAceAndTheTwoLow) {
    struct Case {
        int shape;
        std::vector<int> cards;  // added with re-ordering
        std::vector<int> shown;
    } cases[] = {
        {21, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}},        // A 2 3 4 5: 5 4 3 2 A
        {21, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},        // 2 3 4 5 6: the two goes below the three
        {21, {9, 10, 11, 12, 0}, {0, 12, 11, 10, 9}},  // 10 J Q K A: no two, unchanged
        {36, {0, 15, 1, 16, 2, 17, 3, 18}, {3, 18, 2, 17, 1, 16, 0, 15}},
        {32, {0, 1}, {1, 0}},                          // not a straight
    };
    for (const Case& c : cases) {
        SendCard* row = Stage(new SendCard(0, {340, 430}, 0.6f));
        // Adding with re-ordering sorts by strength, where the two and the ace stand above the
        // king. The first case therefore starts as 1 0 4 3 2, and ShunZiReorderCard has to bring
        // the two and the ace to the low end. In the case of pairs, cards of one rank stay side by
        // side in the order they were added.
        for (int number : c.cards) row->AddCard(number, false, false, true);
        row->ShunZiReorderCard(c.shape);
        EXPECT_EQ(row->GetCardNums(), c.shown) << "shape " << c.shape;
        // The z orders must be dealt out again after the move, or the cards would overlap in their
        // old order.
        for (int i = 0; i < row->GetCardCount(); ++i) EXPECT_EQ(row->GetCard(i)->pCardSprite->getZOrder(), 100 + i);
        scene_->removeChild(row);
    }
}

TEST_F(PlayedRowsTest, LandlordSignOnTheLastCardOfTheLandlordsRowOnly) {
    SendCard* farmer = Row(0, {340, 430}, 0.6f, 3);
    // The flag is set before the sign is asked for. With it cleared, ShowLandOwnerSign leaves the
    // last card of the row, index 2 of three, without a sign sprite.
    farmer->SetLandFarmerIndex(false);
    farmer->ShowLandOwnerSign();
    EXPECT_EQ(farmer->GetCard(2)->pLandSprite, nullptr);
    SendCard* landlord = Row(2, {940, 430}, 0.6f, 3);
    landlord->SetLandFarmerIndex(true);
    landlord->ShowLandOwnerSign();
    EXPECT_EQ(FrameOf(landlord->GetCard(2)->pLandSprite), "srddz_landower.png");
    // The sign is a sprite of its own placed at the card's position, so it has to be put where the
    // card is.
    EXPECT_EQ(landlord->GetCard(2)->pLandSprite->getPositionInPixels(), At(landlord, 2));
}

TEST_F(PlayedRowsTest, ShownBlockSortsBytesSkipsEmptyOnesAndRefusesOthers) {
    mediatest::LogCapture log;
    SRShowCard* shown = new SRShowCard;
    shown->InitPos(2, {100, 500}, 0.5f);
    Stage(shown);
    // The cast is needed because 0xE5 does not fit a signed char and a braced list refuses the
    // narrowing. Where char is signed the byte arrives as a negative value.
    const char bytes[] = {0x23, 0x01, 0x11, 0x00, static_cast<char>(0xE5), 0x7F};
    // Six bytes go in and three cards come out, strongest first: the joker, the ace, then the
    // three. A byte that yields no card does not stop the ones around it from being added.
    shown->AddCards(bytes, sizeof bytes);
    // 0x11 the big joker, 0x01 the ace, 0x23 the three of row 1; 0x7F names no card.
    EXPECT_EQ(shown->GetCardNums(), (std::vector<int>{14, 0, 17}));
    EXPECT_TRUE(log.contains("card byte[0x7F] names no card"));
    EXPECT_EQ(FramesOf(shown->GetCard(0)->pCardSprite), "show_card_bg.png,show_cards_14.png,show_card_bg.png");
    EXPECT_FLOAT_EQ(shown->GetCard(0)->pCardSprite->getScale(), 1.0f) << "jokers keep their size";
    EXPECT_FLOAT_EQ(shown->GetCard(1)->pCardSprite->getScale(), 0.5f);
    // The third card stands two gaps of 30 to the right of the anchor: 100 + 2 x 30 = 160.
    EXPECT_EQ(shown->GetCard(2)->pCardSprite->getPositionInPixels(), engine::Point(160, 500));
    ASSERT_NE(shown->m_pFrameSprite, nullptr);
    EXPECT_EQ(shown->m_pFrameSprite->getContentSize(), engine::Size(238, 142));
    EXPECT_EQ(shown->m_pFrameSprite->getPositionInPixels(), engine::Point(82, 526));

    char many[21];
    for (int i = 0; i < 21; ++i) many[i] = static_cast<char>(SanRenJudgeCard::MakeCardNumToChar(i % 13));
    // A count of 21 is turned down as a whole: not even the first 20 bytes are added, and the
    // three cards already there stay.
    shown->AddCards(many, 21);
    EXPECT_EQ(shown->GetCardCount(), 3) << "a count above 20 is refused";
    shown->AddCards(many, 12);
    // The 12 new cards are appended to the three present, which makes 15. A line holds 11, so
    // index 14 is the fourth card of the second line, three gaps in and 40 below the first.
    EXPECT_EQ(shown->GetCard(11 + 3)->pCardSprite->getPositionInPixels(), engine::Point(100 + 3 * 30, 460));

    // Hiding the block also empties it, so showing it again starts without the old cards.
    shown->Show(false);
    EXPECT_EQ(shown->GetCardCount(), 0);
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(PlayedRowsTest, ReplayHandIsCentredAndShadedUnlessCleared) {
    ReplayCards* shaded = Stage(new ReplayCards(0.5f));
    const char bytes[] = {0x03, 0x04, 0x05};
    shaded->AddCards(1, bytes, 3);
    EXPECT_EQ(shaded->m_iSeat, 1);
    // Gap 55 x 0.5 = 27.5; left edge -(2 x 27.5) / 2 truncated to -27.
    EXPECT_EQ(shaded->GetCard(0)->pCardSprite->getPositionInPixels(), engine::Point(-27, 0));
    // The gap keeps its fraction although the left edge was truncated: -27 + 2 x 27.5 = 28. The
    // centring leaves the card width out, as these points are card middles.
    EXPECT_EQ(shaded->GetCard(2)->pCardSprite->getPositionInPixels(), engine::Point(28, 0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shaded->GetCard(i)->bSelected);
        ASSERT_NE(shaded->GetCard(i)->pShadowSprite, nullptr);
        EXPECT_TRUE(shaded->GetCard(i)->pShadowSprite->isVisible());
    }
    ReplayCards* bottom = Stage(new ReplayCards(1.0f));
    // The flag is cleared before the cards are added. The shadow sprite is still made, only
    // hidden, so it can be read through the pointer.
    bottom->m_bShaded = false;
    bottom->AddCards(0, bytes, 3);
    EXPECT_FALSE(bottom->GetCard(0)->pShadowSprite->isVisible());
}

TEST_F(PlayedRowsTest, SmallBlockWrapsAfterElevenCards) {
    SmallShowCard* small = Stage(new SmallShowCard(300, 120, 20, 30, 0.4f));
    char bytes[12];
    for (int i = 0; i < 12; ++i) bytes[i] = static_cast<char>(SanRenJudgeCard::MakeCardNumToChar(i));
    small->AddCards(bytes, 12);
    // The third and fourth constructor arguments are the steps between cards and between lines.
    // Card 10 stands at 16 + 10 x 20 = 216, and card 11 goes back to x 16, one step of 30 further
    // down.
    EXPECT_EQ(small->GetCard(0)->pCardSprite->getPositionInPixels(), engine::Point(16, -30));
    EXPECT_EQ(small->GetCard(10)->pCardSprite->getPositionInPixels(), engine::Point(216, -30));
    EXPECT_EQ(small->GetCard(11)->pCardSprite->getPositionInPixels(), engine::Point(16, -60));
    EXPECT_FLOAT_EQ(small->GetCard(11)->pCardSprite->getScale(), 0.4f);
    // The frame takes its size from the first two constructor arguments, whatever the number of
    // cards.
    EXPECT_EQ(small->m_pFrameSprite->getContentSize(), engine::Size(300, 120));
    small->Show(false);
    EXPECT_EQ(small->GetCardCount(), 0);
}

}  // namespace
