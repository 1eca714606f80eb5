// The table's widgets on a stage of their own: the seat panel's distance line, the top bar's
// clamps and counts, the hand result's factors, zero score and forgetting of the last hand,
// the totals' big winner, the hat glow's auto-play, and the skeleton effects' lengths.
#include "ddz/cards/CardTestEnv.h"

#include "FakeTableView.h"
#include "ddz/ui/ISanRenReplayResult.h"
#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/SanRenResultLayerAll.h"
#include "ddz/ui/SanRenReplayResultLayer.h"
#include "ddz/ui/SanRenResultPanel.h"
#include "ddz/ui/SanRenJieSanLayer.h"
#include "ddz/ui/SanRenTopUI.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/ui/kletddz_AniHeadIconLandlord.h"
#include "ddz/ui/kletddz_AniSingleSpine.h"
#include "ddz/view/DdzTableMsg.h"
#include "ddz/view/PlayerNodeDef.h"
#include "engine/DumpTree.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "support/TableDrawn.h"
#include "engine/UserDefault.h"
#include "engine/media/MediaTestSupport.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "widgets/LobbyThirdUserImg.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace ns_ddz_Zuqhimvelo;
using cardtest::CardTest;

using ddzui_test::FakeTableView;

class TableWidgetsTest : public CardTest {
protected:
    // The base is set up first, then the settings object is dropped and the writable path moved to
    // the scratch folder, so that settings made during the test do not come from an earlier one.
    void SetUp() override {
        CardTest::SetUp();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(dir / "writable");
        SR_GameText::ReadString();  // the shipped texts
        // A static count, which would otherwise carry over from one test to the next.
        GameViewBase::m_iLockMainMsgCount = 0;
    }
    void TearDown() override {
        LobbyThirdUserImg::shareLobbyThirdUserImg()->release();  // made by the head icons
        // The root goes back to the assets before the text is read; in the other order ReadString
        // would look in the folder the test had chosen.
        engine::FileUtils::getInstance()->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
        SR_GameText::ReadString();  // a test may have read a text of its own
        CardTest::TearDown();
        engine::UserDefault::destroyInstance();
    }

    // A member of the fixture, so it is still there when TearDown drops the settings object.
    mediatest::ScratchDir dir;
};

// The replay player behind the replay's result: counts its two calls.
class FakeReplayPlayer : public ISanRenReplayResult {
public:
    void OnBtnExit(engine::Ref*) override { ++exits; }
    void OnBtnRePlay(engine::Ref*) override { ++replays; }
    int exits = 0;
    int replays = 0;
};

// The name becomes the end of the test's name, so it may hold only letters, digits and underscores
// and must differ from the others in its list.
struct DistanceCase {
    const char* name;
    const char* location;
    int distance;
    std::string expected;
};

// Takes the parameter through WithParamInterface, as the fixture already is a gtest Test;
// TestWithParam would bring in a second Test base.
class DistanceTextTest : public TableWidgetsTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceTextTest, DistanceLineSaysMetresUpTo1000AndKilometresAbove) {
    const DistanceCase& c = GetParam();
    PlayerNodeDef player;
    std::snprintf(player.szLocation, sizeof player.szLocation, "%s", c.location);
    player.iDistance = c.distance;
    EXPECT_EQ(OtherPlayerInfo::DistanceText(player), c.expected);
}

// The address is looked at before the distance: without one, even a distance of 300 is not shown.
// With an address, -1 means the distance is not known and 0 is a real distance. The limit of 1000
// still counts as metres; 1001 / 1000 = 1.001 is shown with one decimal as 1.0.
INSTANTIATE_TEST_SUITE_P(
    Distances, DistanceTextTest,
    ::testing::Values(DistanceCase{"NoAddress", "", 300, "距离：未获取到位置信息"},
                      DistanceCase{"NotKnown", "Street 1", -1, "您未开启定位，无法计算距离"},
                      DistanceCase{"Exactly1000", "Street 1", 1000, "距离：1000米"},
                      DistanceCase{"Just1001", "Street 1", 1001, "距离：1.0公里"},
                      DistanceCase{"Zero", "Street 1", 0, "距离：0米"}),
    [](const ::testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

TEST_F(TableWidgetsTest, TopBarClampsTheCapAndMultiplierAndShowsGamesPlayed) {
    SanRenTopUI* bar = Stage(new SanRenTopUI());
    // The two lower limits differ: a cap below 0 becomes 0 and 0 itself is kept, while a
    // multiplier of 0 is raised to 1.
    bar->SetFendDing(-3);
    EXPECT_EQ(bar->m_iFendDing, 0);
    bar->SetFendDing(0);
    EXPECT_EQ(bar->m_iFendDing, 0);
    bar->SetBeiShu(0);
    EXPECT_EQ(bar->m_iBeiShu, 1);
    // The text "2x8" gives the games played first and then the total: 8 - 6 = 2 played out of 8.
    bar->SetPlayNum(8, 6);
    ASSERT_NE(bar->m_pDigits[SanRenTopUI::PAIR_PLAY_NUM], nullptr);
    EXPECT_STREQ(bar->m_pDigits[SanRenTopUI::PAIR_PLAY_NUM]->m_szPending, "2x8");
    EXPECT_STREQ(bar->m_pDigits[SanRenTopUI::PAIR_FENDING]->m_szPending, "0");
    EXPECT_STREQ(bar->m_pDigits[SanRenTopUI::PAIR_BEISHU]->m_szPending, "1");
    EXPECT_EQ(bar->m_pDigits[SanRenTopUI::PAIR_TABLE_ID], nullptr) << "a pair shows once its value was set";
}

// The factors are pairs of a factor's number and its text, in the order of the row. Number 2 is
// for bombs, 3 for a spring of either kind and 4 for the rocket.
struct FactorCase {
    const char* name;
    int bombs;
    bool rocket;
    int spring;
    std::vector<SanRenResultFactor> factors;
};

class FactorRowTest : public TableWidgetsTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(FactorRowTest, FactorRowCountsTheRocketApartFromTheBombs) {
    const FactorCase& c = GetParam();
    FakeTableView view;
    SanRenResultLayer* layer = new SanRenResultLayer(&view);
    SanRenGameResultServer result;
    // The count includes the rocket: 3 with the rocket gives "*2" for bombs and "*1" for the
    // rocket, and 1 with the rocket leaves no bomb factor at all.
    result.cBombCount = static_cast<signed char>(c.bombs);
    result.cRocket = c.rocket ? 1 : 0;
    result.cSpringKind = static_cast<signed char>(c.spring);
    layer->IniResultInfo(&result, 1, 0);
    EXPECT_EQ(SanRenResultPanel::Factors(layer->PanelInfo()), c.factors);
    // This layer was not put on the stage, so the test gives up the reference it got from new. The
    // tests that stage their layer do not release it.
    layer->release();
}

// Spring kinds 1 and 2 give the same factor; a kind outside them, such as 3, adds nothing to the
// row instead of being taken for a spring.
INSTANTIATE_TEST_SUITE_P(
    Factors, FactorRowTest,
    ::testing::Values(FactorCase{"RocketAlone", 1, true, 0, {{1, "*2"}, {4, "*1"}}},
                      FactorCase{"RocketAndTwoBombs", 3, true, 0, {{1, "*2"}, {2, "*2"}, {4, "*1"}}},
                      FactorCase{"Bombs", 2, false, 0, {{1, "*2"}, {2, "*2"}}},
                      FactorCase{"Spring", 0, false, 1, {{1, "*2"}, {3, "*1"}}},
                      FactorCase{"AntiSpring", 0, false, 2, {{1, "*2"}, {3, "*1"}}},
                      FactorCase{"SpringKindThree", 0, false, 3, {{1, "*2"}}}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

// A seat that has no position in this hand keeps nothing of the last one.
TEST_F(TableWidgetsTest, HandResultForgetsTheLastHandFirst) {
    FakeTableView view;
    SanRenResultLayer* layer = new SanRenResultLayer(&view);
    SanRenGameResultServer first;
    first.iScoreChange[2] = 9;
    first.vcLeftCards[2] = {3, 4};
    first.cBombCount = 2;
    first.cSpringKind = 1;
    layer->IniResultInfo(&first, 0, 0);
    // Makes sure the first hand did arrive at position 2; otherwise the zeros expected below would
    // prove nothing.
    ASSERT_EQ(layer->m_iScoreChange[2], 9);
    // With its position gone, number 2 is passed over when the second hand is filled in. Only a
    // clearing of all positions beforehand can remove the 9 and the two cards.
    view.posOfSeat.erase(2);
    const SanRenGameResultServer second;
    layer->IniResultInfo(&second, 0, 0);
    EXPECT_EQ(layer->m_iScoreChange[2], 0);
    EXPECT_TRUE(layer->m_vcLeftCards[2].empty());
    EXPECT_EQ(layer->m_iBombCount, 0);
    EXPECT_EQ(layer->m_iSpringKind, 0);
    layer->release();
}

// A change of 0 for the own seat is a loss on the screen, shown as "+0".
TEST_F(TableWidgetsTest, ZeroChangeShowsTheLosePanelWithPlusZero) {
    FakeTableView view;
    // The fake gives a null node for a position without a record, so all three get one, each
    // seated at the table number equal to its position.
    for (int pos = 0; pos < 3; ++pos) {
        PlayerNodeDef& player = view.players[pos];
        player.iUserID = 100 + pos;
        player.cSeatNum = static_cast<signed char>(pos);
        std::snprintf(player.szNickName, sizeof player.szNickName, "P%d", pos);
    }
    SanRenResultLayer* layer = new SanRenResultLayer(&view);
    SanRenGameResultServer result;
    // Number 1, the own seat, is left at its starting value of 0, which is the case under test.
    result.iScoreChange[0] = 3;
    result.iScoreChange[2] = -3;
    layer->IniResultInfo(&result, 0, 0);
    Stage(layer);
    engine::stepFrames(60);
    const std::string dump = engine::dumpTree(layer);
    // Both backgrounds are looked for, as finding the lose picture alone would not rule out that
    // the win picture is drawn as well.
    EXPECT_NE(dump.find("kletddz_result_bg_1.png"), std::string::npos) << "the lose background";
    EXPECT_EQ(dump.find("kletddz_result_bg_0.png"), std::string::npos);
    std::vector<std::string> scores;
    std::vector<ZorvLableAscIIEx*> labels;
    // A std::function rather than auto, so that the lambda can call itself through the captured
    // name. It visits a node before its children, and the children in their order.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (auto* label = dynamic_cast<ZorvLableAscIIEx*>(node)) {
            // A position of 0 means the image name begins with the prefix, which keeps the score
            // digits and leaves out labels drawn from other images.
            if (std::string(label->m_szImgFile).find("kletddz_result_") == 0) scores.push_back(label->m_szPending);
        }
        for (engine::Node* child : node->getChildren()) walk(child);
    };
    walk(layer);
    // The scores come in the order of positions 0, 1 and 2, and the zero carries a plus sign like
    // a gain.
    EXPECT_EQ(scores, (std::vector<std::string>{"+3", "+0", "-3"}));
}

// The totals are listed by table number, but the winner is a position on the screen, or -1 when no
// total is above 0.
struct WinnerCase {
    const char* name;
    int totals[3];
    int winner;
};

class BigWinnerTest : public TableWidgetsTest, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(BigWinnerTest, BigWinnerIsTheHighestTotalAboveZeroTheLowerTableNumberOnATie) {
    const WinnerCase& c = GetParam();
    FakeTableView view;
    // No table number maps to itself, so a mix-up of numbers and positions shows. In "Highest" the
    // 9 belongs to number 1, which sits at position 0.
    view.posOfSeat = {{0, 2}, {1, 0}, {2, 1}};  // table numbers map to other positions
    SanRenResultLayerAll* all = new SanRenResultLayerAll(&view);
    SanRenClientAllGameEnd end;
    for (int seat = 0; seat < 3; ++seat) end.iTotalScore[seat] = c.totals[seat];
    all->IniResultInfo(&end, 0, 345678);
    EXPECT_EQ(all->m_iBigWinnerPos, c.winner);
    all->release();
}

// The last case tells the two possible tie rules apart: numbers 0 and 2 both have 6 and sit at
// positions 2 and 1. The lower table number gives 2, whereas the lower position would give 1. In
// the tie before it both rules would give 0.
INSTANTIATE_TEST_SUITE_P(Totals, BigWinnerTest,
                         ::testing::Values(WinnerCase{"AllZeroOrBelow", {0, -5, 0}, -1},
                                           WinnerCase{"Highest", {3, 9, -12}, 0},
                                           WinnerCase{"TieGoesToTheLowerTableNumber", {-8, 4, 4}, 0},
                                           WinnerCase{"TieOfTableNumbersZeroAndTwo", {6, -12, 6}, 2}),
                         [](const ::testing::TestParamInfo<WinnerCase>& info) { return std::string(info.param.name); });

// The replay's result maps its table numbers by the players' seats and calls the replay
// player from its two buttons.
TEST_F(TableWidgetsTest, ReplayResultMapsTheSeatsAndItsButtonsCallThePlayer) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("kletddz_base_kuan_res.plist"));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("kletddz_result_res.plist"));
    char record[HFSanRenGameResult::kSize] = {0, 5, 2, 1};  // 5 bombs with the rocket, anti-spring
    const int changes[3] = {-8, 16, -8};  // table numbers 0, 1, 2
    // The three changes follow the first four bytes: at 4 bytes each they fill bytes 4 to 15, so
    // the next field starts at byte 16.
    std::memcpy(record + 4, changes, sizeof changes);
    record[16] = 1;
    HFSanRenGameResult result;
    ASSERT_TRUE(HFSanRenGameResult::Read(record, sizeof record, &result));
    // One byte less than the full size is refused. The same result object is passed, and the
    // checks below rely on it still holding the full record's values.
    EXPECT_FALSE(HFSanRenGameResult::Read(record, HFSanRenGameResult::kSize - 1, &result)) << "a short record";
    SanRenReplayTable table;
    const char* names[3] = {"Left", "Own", "Right"};
    for (int pos = 0; pos < 3; ++pos) {
        table.players[pos].iUserID = 500 + pos;
        // Positions 0, 1 and 2 get table numbers 2, 0 and 1. The change of 16 for table number 1
        // must therefore turn up at position 2.
        table.players[pos].cSeatNum = static_cast<signed char>((pos + 2) % 3);  // own seat is table number 0
        std::snprintf(table.players[pos].szNickName, 32, "%s", names[pos]);
    }
    table.players[1].iScore = 96;
    table.iMultiple = 8;
    FakeReplayPlayer player;
    SanRenReplayResultLayer* layer = new SanRenReplayResultLayer(&player);
    layer->IniResultInfo(&result, 1, table);
    EXPECT_EQ(layer->m_iScoreChange[1], -8) << "table number 0 is the own seat";
    EXPECT_EQ(layer->m_iScoreChange[2], 16);
    EXPECT_EQ(layer->m_iScoreChange[0], -8);
    // The record counts 5 with the rocket, so 5 - 1 = 4 bombs remain.
    EXPECT_EQ(layer->m_iBombCount, 4) << "the rocket is not a bomb here";
    engine::Sprite* background = engine::Sprite::create("kletddz_yx_bg.jpg");  // the replay's table below
    ASSERT_NE(background, nullptr);
    background->setPosition(640, 360);
    // Added to the scene before the layer is staged, so that it lies beneath the layer.
    scene_->addChild(background);
    Stage(layer);
    engine::stepFrames(60);
    ExpectTableDrawn(scene_, "ddz_replay_result");
    std::vector<ZorvButton*> buttons;
    // Collects the layer's direct children in their order: the first button is the exit, the
    // second the replay. The count is asserted because both are used by index below.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* button = dynamic_cast<ZorvButton*>(child)) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 2u);
    // The button's own origin is turned into a point of the scene, so the tap follows the button
    // wherever the layer places it.
    engine::tapAtDesignPoint(buttons[1]->convertToWorldSpace(engine::Vec2(0, 0)));
    EXPECT_EQ(player.replays, 1);
    engine::tapAtDesignPoint(buttons[0]->convertToWorldSpace(engine::Vec2(0, 0)));
    EXPECT_EQ(player.exits, 1);
}

// Lines 21, 22, 27 and 28 are number formats in the shipped text; a replaced text file with
// any other conversions is shown as it stands, never used as a format.
TEST_F(TableWidgetsTest, GameTextLinesAreFormatsOnlyWithExactlyTheirIntegerConversions) {
    EXPECT_EQ(GameTextInt(21, 138), "总分：138");
    EXPECT_EQ(GameTextInt(22, 345678), "房间号：345678");
    EXPECT_EQ(GameTextInts(27, 3, 1), "3胜1负");
    EXPECT_EQ(GameTextInt(28, 60), "60秒后自动同意");
    // From here on the root points to the fixtures, which is why the sprite sheet below is named
    // by its full path.
    engine::FileUtils::getInstance()->setResourceRoot(std::string(GC_SOURCE_DIR) + "/tests/ddz/ui/fixtures");
    SR_GameText::ReadString("hostile_game_text.txt");
    EXPECT_EQ(GameTextInt(21, 138), "总分：%s%s%s%s");
    EXPECT_EQ(GameTextInt(22, 345678), "房间号：%d%d") << "two conversions where one is passed";
    EXPECT_EQ(GameTextInts(27, 3, 1), "%d胜") << "one conversion where two are passed";
    EXPECT_EQ(GameTextInt(28, 60), "%n秒后自动同意");

    // The vote's countdown shows such a line as it stands.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        std::string(GC_SOURCE_DIR) + "/assets/kletddz_js_res.plist"));
    SanRenJieSanLayer* dialog = Stage(new SanRenJieSanLayer(nullptr));
    dialog->SetJSReqPlayer(0, 5);
    ASSERT_NE(dialog->m_pCountDown, nullptr);
    EXPECT_STREQ(dialog->m_pCountDown->m_szText, "%n秒后自动同意");
    // 60 frames make one second and one more passes the edge, so the count goes from 5 to 4. The
    // label is written anew on such a tick, so its text is checked a second time.
    engine::stepFrames(61);
    EXPECT_EQ(dialog->m_iSeconds, 4);
    EXPECT_STREQ(dialog->m_pCountDown->m_szText, "%n秒后自动同意");
}

TEST_F(TableWidgetsTest, HatGlowTurnedOnTwiceRunsOneCycle) {
    kletddz_AniHeadIconLandlord* glow = kletddz_AniHeadIconLandlord::create();
    scene_->addChild(glow);
    glow->setAutoPlay(true);
    glow->setAutoPlay(true);
    // The count goes up when a cycle starts, so a second cycle started by the repeated call would
    // show here as 2.
    EXPECT_EQ(glow->m_iPlayCount, 1);
    engine::stepFrames(60 * 3);
    EXPECT_EQ(glow->m_iPlayCount, 1) << "a cycle lasts about 3.5 s";
    // Five seconds have now passed: 3.5 s of glow and 1 s of pause put the second start at about
    // 4.5 s.
    engine::stepFrames(60 * 2);
    EXPECT_EQ(glow->m_iPlayCount, 2) << "then 1 s later the next";
    glow->setAutoPlay(false);
    // A third cycle would have started at about 9 s; these frames run to 11 s, well past it.
    engine::stepFrames(60 * 6);
    EXPECT_EQ(glow->m_iPlayCount, 2) << "no repeat once auto-play is off";
}

struct SpineCase {
    const char* name;
    const char* skeleton;
    const char* atlas;
    int frames;  // frames of its first animation (0: it ends at once)
};

class SkeletonEffectTest : public TableWidgetsTest, public ::testing::WithParamInterface<SpineCase> {};

TEST_P(SkeletonEffectTest, SkeletonEffectLastsItsFirstAnimation) {
    const SpineCase& c = GetParam();
    // The fixtures by their full paths; the shipped files from the assets.
    const bool fixture = std::string(c.skeleton).find("kletddz_") != 0;
    const std::string folder = fixture ? std::string(GC_SOURCE_DIR) + "/tests/ddz/ui/fixtures/" : "";
    AniManage* queue = Stage(new AniManage());
    // One effect class plays all the skeletons, since it takes their names. The joined strings
    // live only until the end of this statement.
    queue->ShowAni(new kletddz_AniShunzi((folder + c.skeleton).c_str(), (folder + c.atlas).c_str()), false, true);
    if (c.frames > 0) {
        // Looks 3 frames before and 3 frames after the expected end: for 114 frames the effect
        // still plays at 111 and is gone at 117.
        engine::stepFrames(c.frames - 3);
        EXPECT_NE(queue->m_pNowAni, nullptr) << "still playing";
    }
    engine::stepFrames(c.frames > 0 ? 6 : 3);
    // The check asks the queue and not the effect, which the test does not own and which may no
    // longer exist once it has ended.
    EXPECT_EQ(queue->m_pNowAni, nullptr) << "ended";
}

// A skeleton without an animation, or without its files, must end at once too, or it would hold
// its place in the queue. The shipped ones last 114 / 60 = 1.9 s and 90 / 60 = 1.5 s.
INSTANTIATE_TEST_SUITE_P(Skeletons, SkeletonEffectTest,
                         ::testing::Values(SpineCase{"NoAnimation", "still_spine", "still_spine", 0},
                                           SpineCase{"MissingFiles", "no_such_spine", "no_such_atlas", 0},
                                           SpineCase{"Straight", "kletddz_px_sj", "kletddz_paixing_texiao", 114},
                                           SpineCase{"Plane", "kletddz_px_fj", "kletddz_paixing_texiao", 90}),
                         [](const ::testing::TestParamInfo<SpineCase>& info) { return std::string(info.param.name); });

}  // namespace
