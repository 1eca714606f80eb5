// The mahjong layers no screen creates: the tile-picking layer, the quick-phrase bubble and the
// game's own message box.
#include "mahjong/table/MJTableTestEnv.h"

#include "engine/UserDefault.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/ui/MJ_TestLayers.h"
#include "mahjong/view/MJ_GameText.h"

namespace mjtable_test {

// An index is row * 9 + column: 33 is row 3, column 6, and 43 is row 4, column 7. Row 3 ends at
// index 33, so 34 is refused although the formula would give it a cell, and row 4 starts at 36.
TEST(MJPeiPai, FaceCellsAndHexTextAreReadWithinTheirRanges) {
    const struct {
        int index, column, row;
        bool ok;
    } cells[] = {{0, 0, 0, true}, {8, 8, 0, true}, {9, 0, 1, true}, {33, 6, 3, true}, {36, 0, 4, true}, {43, 7, 4, true},
                 {34, 0, 0, false}, {44, 0, 0, false}, {-1, 0, 0, false}};
    for (const auto& c : cells) {
        int column = 0, row = 0;
        EXPECT_EQ(MJ_PeiPaiLayer::InitSelfHandSingleCardNum(c.index, &column, &row), c.ok) << c.index;
        if (c.ok) {
            // Column and row are folded into one number so that a single comparison covers both;
            // index 33 gives 63.
            EXPECT_EQ(column * 10 + row, c.column * 10 + c.row) << c.index;
        }
    }
    // HextoString reads two digits per byte and returns the number of bytes written. It ends at
    // the buffer's length, at a character that is no hex digit, or when only half a pair is left,
    // and what was read before that stays counted.
    unsigned char bytes[4] = {};
    EXPECT_EQ(MJ_PeiPaiLayer::HextoString("0a1f31ff", bytes, 4), 4);
    EXPECT_EQ(bytes[1], 0x1f);
    EXPECT_EQ(MJ_PeiPaiLayer::HextoString("0a1f31ff99", bytes, 4), 4) << "never beyond the buffer";
    EXPECT_EQ(MJ_PeiPaiLayer::HextoString("0aZZ", bytes, 4), 1) << "stops at a character that is no digit";
    EXPECT_EQ(MJ_PeiPaiLayer::HextoString("0a1", bytes, 4), 1) << "an odd character is left";
}

TEST_F(MJTableStateTest, ThePickedHandHoldsAtMostFourOfATileAndFourteenTilesAndBecomesTileBytes) {
    MJ_PeiPaiLayer* picker = new MJ_PeiPaiLayer(view);
    view->addChild(picker, 500);
    // The table holds its own reference after addChild, so the one from new is given up here.
    picker->release();
    Pump();
    for (int i = 0; i < 5; ++i) picker->PickTile(3);
    EXPECT_EQ(picker->m_vcPicked.size(), 4u) << "four of a tile";
    // Fifteen different tiles are offered on top of the four already picked. Tiles 10 to 19 fill
    // the hand up to fourteen, and 20 to 24 are refused without an error.
    for (int t = 10; t < 25; ++t) picker->PickTile(t);
    EXPECT_EQ(picker->m_vcPicked.size(), 14u) << "fourteen tiles";
    picker->OnBtnBack(nullptr);
    EXPECT_EQ(picker->m_vcPicked.size(), 13u);
    // Confirming takes the layer off the table, which drops the table's reference. This extra one
    // keeps the picker readable for the checks below and is given back at the end.
    picker->retain();
    picker->OnBtnOk(nullptr);
    EXPECT_EQ(picker->getParent(), nullptr) << "the layer leaves the table";
    ASSERT_EQ(picker->m_vcBytes.size(), 13u);
    EXPECT_EQ(picker->m_vcBytes[0], static_cast<unsigned char>(MJ_JudgeResult::MakeCardNumToChar(3)));
    // The bytes keep the order of picking: the four tiles of number 3 fill places 0 to 3, so the
    // first 10 is at place 4.
    EXPECT_EQ(picker->m_vcBytes[4], static_cast<unsigned char>(MJ_JudgeResult::MakeCardNumToChar(10)));
    picker->release();
}

TEST_F(MJTableStateTest, TheQuickPhraseBubbleTakesItsTextBySoundTypeAndGoesAfterThreeSeconds) {
    MJ_GameText::ReadString();
    engine::UserDefault::getInstance()->setIntegerForKey("key_sound_type", 1);
    EXPECT_EQ(MJ_TalkTip::PhraseText(1, 2), MJ_GameText::GetText(27));
    EXPECT_EQ(MJ_TalkTip::PhraseText(0, 2), MJ_GameText::GetText(19));
    engine::UserDefault::getInstance()->setIntegerForKey("key_sound_type", 0);
    EXPECT_EQ(MJ_TalkTip::PhraseText(1, 2), MJ_GameText::GetText(663));
    EXPECT_EQ(MJ_TalkTip::PhraseText(0, 2), MJ_GameText::GetText(654));
    engine::UserDefault::getInstance()->setIntegerForKey("key_sound_type", 1);
    MJ_TalkTip* tip = new MJ_TalkTip(2);
    view->addChild(tip, 500);
    tip->release();
    tip->Talk(1, 0);
    ASSERT_NE(tip->m_pTip, nullptr);
    EXPECT_FLOAT_EQ(tip->m_pTip->getAnchorPoint().x, 1.0f) << "position 2 stands right of its point";
    // This is about 186 frames, just past the three seconds the bubble stays.
    Pump(static_cast<int>(3.1f * 60));
    // The member is cleared together with the bubble, so no pointer to a removed node remains.
    EXPECT_EQ(tip->m_pTip, nullptr);
}

// The seventh argument is the time in seconds until the box closes by itself, the eighth how it
// then answers. The pumped time is 0.2 seconds longer, which leaves room for the answer that comes
// a frame after the closing.
TEST_F(MJTableStateTest, TheGamesOwnMessageBoxAnswersByItsAutoCloseKindOnTheNextFrame) {
    struct Owner : ZorvGameLayer {
        void OnYes(engine::Ref*) { ++yes; }
        void OnNo(engine::Ref*) { ++no; }
        int yes = 0, no = 0;
    };
    Owner* owner = new Owner();
    view->addChild(owner);
    owner->release();
    Pump();
    MJ_MsgBox* box = shareMJMessageBox();
    // The cast to a selector of the base class is valid only because the target handed to the box
    // really is an Owner.
    const engine::MenuSelector yes = static_cast<engine::MenuSelector>(&Owner::OnYes);
    const engine::MenuSelector no = static_cast<engine::MenuSelector>(&Owner::OnNo);
    box->ShowMessage(engine::Point(640, 360), nullptr, 0, owner, yes, no, 2, 1, false, nullptr);
    ASSERT_TRUE(box->isRunning());
    Pump(static_cast<int>(2.2f * 60));
    EXPECT_EQ(owner->no, 1) << "kind 1 with a cancel answers cancel";
    EXPECT_FALSE(box->isRunning());
    // The same shared box is shown again with no cancel selector. Kind 1 then has nothing to
    // cancel with and falls back to the confirm selector.
    box->ShowMessage(engine::Point(640, 360), nullptr, 1, owner, yes, nullptr, 1, 1, false, nullptr);
    Pump(static_cast<int>(1.2f * 60));
    EXPECT_EQ(owner->yes, 1) << "without a cancel it confirms";
    // No frame is pumped here, so a type the box does not handle has to close it within
    // ShowMessage itself.
    box->ShowMessage(engine::Point(640, 360), nullptr, 4, owner, yes, no, 0, 0, false, nullptr);
    EXPECT_FALSE(box->isRunning()) << "another type closes at once";
}

}  // namespace mjtable_test
