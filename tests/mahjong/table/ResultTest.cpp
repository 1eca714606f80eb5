// The hand result dialog on a table view whose records are set directly: the score figures
// and scoring texts of a row, a drawn hand, the two-player layout and the share table.
#include "mahjong/table/MJTableTestEnv.h"

#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "mahjong/ui/DREBMJ_Result.h"
#include "mahjong/ui/DREBMJ_ResultFrame.h"
#include "mahjong/view/MJ_GameText.h"

namespace mjtable_test {
namespace {

// Pins how a row splits its score. The extra part is ten per extra point with the sign of the
// score, and the base is what is left. 50 with 3 points gives 20 + 30. -2 with 1 point gives an
// extra of -10, so the base is +8: the two parts may differ in sign. A score of 0 stays 0 in both
// parts whatever the points.
TEST(MJResultFigures, BaseAndExtraOfAScore) {
    struct Case {
        int score, extraPoints;
        const char *base, *extra, *shown;
    };
    const Case cases[] = {
        {50, 3, "+20", "+30", "+50"}, {-50, 3, "-20", "-30", "-50"}, {0, 3, "0", "0", "0"},
        {12, 1, "+2", "+10", "+12"},  {7, 0, "+7", "0", "+7"},        {-2, 1, "+8", "-10", "-2"},
    };
    for (const Case& c : cases) {
        YULKCardFanInfo fan;
        fan.iExtraPoints = c.extraPoints;
        int base = 0, extra = 0;
        DREBMJ_ResultFrame::ScoreFigures(c.score, fan, &base, &extra);
        EXPECT_EQ(DREBMJ_ResultFrame::Signed(base), c.base) << c.score;
        EXPECT_EQ(DREBMJ_ResultFrame::Signed(extra), c.extra) << c.score;
        EXPECT_EQ(DREBMJ_ResultFrame::Signed(c.score), c.shown) << c.score;
    }
}

// The shipped assets around a test without a table.
class MJResultTextTest : public spinetest::SpineTest {};

TEST_F(MJResultTextTest, ScoringTextsByKindAndDetails) {
    // Must run before `cases` is built, because its initialisers already call GetText for the
    // expected strings.
    MJ_GameText::ReadString();  // the shipped table
    // Stops the test if the table was not loaded: with empty lines on both sides many comparisons
    // would pass without proving a thing.
    ASSERT_FALSE(std::string(MJ_GameText::GetText(34)).empty());
    auto text = [](int line) { return std::string(MJ_GameText::GetText(line)); };
    struct Case {
        YULKCardFanInfo fan;
        int kind;
        std::string shown;
    };
    const Case cases[] = {
        {{0, 1, 0, 0, 0}, MJ_RESULT_HU, text(34) + "+" + text(38)},
        {{2, 5, 3, 4, 0}, MJ_RESULT_ZIMO, text(36) + "+" + text(42) + "+" + text(46) + "+" + text(51)},
        {{1, 0, 1, 0, 0}, MJ_RESULT_HU, text(44)},  // bao kind 1 has no text
        {{0, 6, 4, 5, 0}, MJ_RESULT_ZIMO, text(34)},  // values past the tables show nothing
        {{0, 1, 0, 0, 0}, MJ_RESULT_FANGPAO, ""},
        {{0, 1, 0, 0, 0}, MJ_RESULT_DRAWN, text(56)},
        {{0, 1, 0, 0, 0}, MJ_RESULT_NO_HU, text(57)},
        {{0, 1, 0, 0, 0}, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DREBMJ_ResultFrame::FanText(c.fan, c.kind), c.shown) << c.kind;
}

// Entries are tried in order and the first match decides. {2, 3, 0, 0, 0} fits entry 0 as well as
// the wider entry 1 and gets the picture of entry 0, so changing the order in the fixture changes
// the result.
TEST(MJResultShareTable, TheFirstMatchingEntryNamesThePicture) {
    const std::string path = std::string(GC_SOURCE_DIR) + "/tests/mahjong/view/fixtures/share_result_fixture.conf";
    struct Case {
        YULKCardFanInfo fan;
        bool found;
        const char* picture;
    };
    const Case cases[] = {
        {{2, 3, 0, 0, 0}, true, "bzb_qidui.png"},   // entry 0: bao kind 2 and base fan 3
        {{2, 1, 0, 0, 0}, true, "bzb_any.png"},     // entry 1: bao kind 2, any other
        {{0, 1, 2, 0, 0}, false, ""},               // entry 2: colour 2, but an empty name
        {{0, 1, 3, 4, 0}, true, "tianhu.png"},      // entry 3: special 4
        {{0, 1, 0, 0, 0}, false, ""},               // nothing matches
    };
    for (const Case& c : cases) {
        std::string picture;
        EXPECT_EQ(DREBMJ_Result::MatchShareTable(path.c_str(), c.fan, &picture), c.found) << c.picture;
        // Only a hit promises a name; a matching entry with an empty name counts as no hit, as the
        // third case shows.
        if (c.found) {
            EXPECT_EQ(picture, c.picture);
        }
    }
    EXPECT_FALSE(DREBMJ_Result::MatchShareTable("no_such_share_table.conf", cases[0].fan, nullptr)) << "a missing table has no entry";
    ClearConfInfo(path.c_str());
}

// The dialog of a view whose records are set directly.
class MJResultTest : public MJTableStateTest {
protected:
    void SetUp() override {
        MJTableStateTest::SetUp();
        MJ_GameText::ReadString();  // the shipped table
    }
    // Shows `result` in the dialog with empty hands.
    DREBMJ_Result* Show(const MJGameResultServer& result) {
        // SetShow is handed the table item rather than the result, so the message has to lie in
        // szLastResult before the call. It goes through BuildTableMsg to have the form of a server
        // message.
        const std::string bytes = BuildTableMsg(result);
        std::memcpy(view->m_TableItem.szLastResult, bytes.data(), bytes.size());
        std::vector<int> hands[4];
        std::vector<CPGType> melds[4];
        DREBMJ_Result* dialog = view->m_pResult;
        scene->addChild(dialog);
        dialog->SetShow(view->m_TableItem, hands, melds);
        return dialog;
    }
};

// A drawn hand overrides the kind of each seat: the kinds 0 to 3 set below would give different
// rows, yet all four must read kind 4.
TEST_F(MJResultTest, ADrawnHandShowsTheDrawnTextInEveryRow) {
    for (int seat = 0; seat < 4; ++seat) Seat(seat, seat == 1 ? kOwnUser : 70010 + seat, "p");
    MJGameResultServer result;
    result.cDrawnHand = 1;
    for (int seat = 0; seat < 4; ++seat) result.iResultKind[seat] = seat;  // ignored in a drawn hand
    DREBMJ_Result* dialog = Show(result);
    ASSERT_EQ(dialog->Rows().size(), 4u);
    for (const DREBMJ_ResultFrame* row : dialog->Rows()) {
        // The space at the end of the pattern makes sure that nothing, such as "+" and a scoring
        // text, follows the drawn text.
        EXPECT_NE(row->describe().find(std::string("kind=4 text=") + MJ_GameText::GetText(56) + " "), std::string::npos) << row->describe();
    }
    // Four rows stand 100 apart: 134, 34, -66 and -166.
    for (int m = 0; m < 4; ++m) EXPECT_FLOAT_EQ(dialog->Rows()[static_cast<std::size_t>(m)]->getPositionY(), 134 - 100.0f * m) << m;
    EXPECT_FLOAT_EQ(dialog->SecondButton()->getPositionY(), -270);
    // Show put the dialog into the scene, so the test takes it out again before the fixture ends.
    dialog->removeFromParentAndCleanup(true);
}

TEST_F(MJResultTest, TwoPlayerRowsStand164ApartWithTheButtonsHigher) {
    // The layout follows this player count: with 2 the rows start at 112 instead of 134 and the
    // buttons stand at -230 instead of -270.
    view->m_TableItem.iMaxPlayer = 2;
    Seat(1, kOwnUser, "自己");
    Seat(0, 70002, "对家");
    MJGameResultServer result;
    result.iHandScore[1] = 8;
    result.iHandScore[0] = -8;
    result.iResultKind[1] = MJ_RESULT_ZIMO;
    result.stFanInfo[1].iBaseFan = 1;
    DREBMJ_Result* dialog = Show(result);
    ASSERT_EQ(dialog->Rows().size(), 2u) << "only seated positions";
    EXPECT_FLOAT_EQ(dialog->Rows()[0]->getPositionY(), 112);
    EXPECT_FLOAT_EQ(dialog->Rows()[1]->getPositionY(), 112 - 164);
    // Rows start from the own seat, not from seat 0: the own player sits at 1 and still comes
    // before the player at 0.
    EXPECT_NE(dialog->Rows()[0]->describe().find("自己"), std::string::npos) << "the own row first";
    EXPECT_FLOAT_EQ(dialog->SecondButton()->getPositionY(), -230);
    EXPECT_FLOAT_EQ(dialog->ShareButton()->getPositionY(), -230);
    EXPECT_TRUE(dialog->m_bShowOff) << "the own hand scored";
    EXPECT_EQ(dialog->describe(), "rows=2 second=continue share=share") << "no share table ships, so no show-off";
    dialog->removeFromParentAndCleanup(true);
}

}  // namespace
}  // namespace mjtable_test
