// The agent create-room dialog driven by touches: the choices and their packed option, the
// free-room-card notice, closing.
#include "lobby_social/agent/AgentTestEnv.h"

namespace {

using namespace agenttest;

class AgentDialogTest : public AgentTest {
protected:
    void SetUp() override {
        AgentTest::SetUp();
        WriteActConf("refresh_agent_open_state_data = 600\n");
    }
};

// The rule, player and game choices touched, and the option the create button posts.
struct OptionCase {
    const char* name;
    int rule;    // rule button touched (0: the first, rule value 1)
    int player;  // 0: 4 players, 1: 3, 2: 2
    int game;
    // Rule value | players << 1 | (game + 1) << 4. For the second rule button, two players and the
    // third game choice that is 0 | 4 | 48 = 52.
    int option;
    // The price depends on the game choice alone in these cases: X1, X2 and X3 for choices 0, 1
    // and 2.
    const char* price;
};

class PackedOptionTest : public AgentDialogTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(PackedOptionTest, CreateButtonPostsThePackedOptionOfTheTouchedChoices) {
    const OptionCase& c = GetParam();
    YULKMJ_AgentCreateRoomLayer* dialog = OpenDialog();
    AgentCreateYULKMJContent* content = dialog->GetContent();
    NoticeRecorder notices({"notice_agent_req_create_room"});
    // A choice of 0 touches a button that is selected already, so these taps also check that
    // touching it again doesn't clear it.
    Tap(content->GetRuleButton(c.rule));
    Tap(content->GetPlayerButton(c.player));
    Tap(content->GetRoundButton(c.game));
    for (int i = 0; i < 3; ++i) {
        // Each group must have exactly one selected button after the taps, so the two not chosen
        // are checked as well.
        EXPECT_EQ(content->GetPlayerButton(i)->GetIfSelected(), i == c.player) << "one player choice";
        EXPECT_EQ(content->GetRoundButton(i)->GetIfSelected(), i == c.game) << "one game choice";
    }
    EXPECT_EQ(content->GetRuleButton(0)->GetIfSelected(), c.rule == 0);
    EXPECT_EQ(content->GetRuleButton(1)->GetIfSelected(), c.rule == 1);
    EXPECT_STREQ(content->GetPriceLabel()->m_szText, c.price);
    Tap(dialog->GetCreateButton());
    // Comparing the whole list proves that the button posts once and that the choice buttons post
    // nothing under this name.
    EXPECT_EQ(notices.posts, std::vector<std::string>{"notice_agent_req_create_room:" + std::to_string(c.option) + ",13"});
}

// Between them the three cases touch both rules and every player and game choice once.
INSTANTIATE_TEST_SUITE_P(Choices, PackedOptionTest,
                         ::testing::Values(OptionCase{"RuleOneFourPlayersFirstGames", 0, 0, 0, 25, "X1"},
                                           OptionCase{"RuleZeroTwoPlayersThirdGames", 1, 2, 2, 52, "X3"},
                                           OptionCase{"RuleOneThreePlayersSecondGames", 0, 1, 1, 39, "X2"}),
                         [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST_F(AgentDialogTest, TouchingTheSelectedPlayerButtonKeepsItAndReappliesTheGameTexts) {
    YULKMJ_AgentCreateRoomLayer* dialog = OpenDialog();
    AgentCreateYULKMJContent* content = dialog->GetContent();
    Tap(content->GetPlayerButton(2));
    EXPECT_STREQ(content->GetRoundButton(2)->GetButtonText(), "12局");
    Tap(content->GetPlayerButton(2));
    EXPECT_TRUE(content->GetPlayerButton(2)->GetIfSelected()) << "the touch toggled it off; the group selects it again";
    EXPECT_FALSE(content->GetPlayerButton(0)->GetIfSelected());
    // A planted text makes the rewrite visible. Without it, an unchanged label and a label written
    // again with the same count would look alike.
    content->GetRoundButton(0)->SetButtonText("stale");
    Tap(content->GetPlayerButton(2));
    // Two players have their own game counts, 4 for the first choice and 12 for the third, so the
    // group's texts follow the player choice.
    EXPECT_STREQ(content->GetRoundButton(0)->GetButtonText(), "4局");
}

TEST_F(AgentDialogTest, WhileRoomCardsAreFreeTheCreateButtonOnlyShowsTheNotice) {
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // Server time and local login time are set to the same moment, so no offset arises between
    // them and the current server time is simply now.
    user.iServerTime = static_cast<int>(engine::clock().timeOfDay().seconds);
    user.iLocalLoginTime = user.iServerTime;
    QuamGameConInfo free{};
    free.iGameID = 13;
    // The free period runs from a minute ago to an hour ahead, so it surely covers the tap even if
    // the test runs slowly.
    free.iFreeBeginTime = user.iServerTime - 60;
    free.iFreeEndTime = user.iServerTime + 3600;
    // Stored under the game's id, 13, before the dialog opens and the button is touched.
    QuamLogicLayer::m_GameConInfo[13] = free;
    YULKMJ_AgentCreateRoomLayer* dialog = OpenDialog();
    NoticeRecorder notices({"notice_agent_req_create_room"});
    Tap(dialog->GetCreateButton());
    Settle();
    EXPECT_EQ(BoxText(), Text(61));
    EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM);
    EXPECT_TRUE(notices.posts.empty()) << "nothing is sent";
    EXPECT_EQ(web.Count(TXMSG_PROXY_LIST), 0) << "no connection is prepared";
}

TEST_F(AgentDialogTest, GameButtonsWithoutARuleSetShowNoCount) {
    // Without a rule set there is no count to print, and the buttons must stay blank instead of
    // showing a count of zero.
    QuamLogicLayer::m_mapCreateRoomDef.clear();
    YULKMJ_AgentCreateRoomLayer* dialog = OpenDialog();
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(dialog->GetContent()->GetRoundButton(i)->GetButtonText(), "");
}

TEST_F(AgentDialogTest, ClosingTheDialogEndsItsConnection) {
    AgentServerScript server;
    UseRooms(OneOpenRoom(server.Port(), 0));
    YULKMJ_AgentCreateRoomLayer* dialog = OpenDialog();
    Tap(dialog->GetCreateButton());
    Settle();
    // The connection is open and waiting for its authentication answer when the dialog goes, so
    // closing has live work to end.
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(server.ExpectAuthen(nullptr));
    Box()->CloseDialog(0);  // the waiting notice; the player reaches the close button
    Tap(dialog->GetCloseButton());
    Settle(2);
    EXPECT_EQ(scene->getChildByTag(11), nullptr);
    EXPECT_TRUE(server.Server().WaitPeerClosed());
    // The notification centre outlives the dialog. An observer left behind would be called by a
    // later post, after its layer is gone.
    EXPECT_EQ(engine::NotificationCenter::instance().observerCount("notice_agent_req_create_room"), 0u);
    EXPECT_EQ(engine::NotificationCenter::instance().observerCount("notice_agent_create_room"), 0u);
}

TEST_F(AgentDialogTest, DialogLooksRight) {
    OpenDialog();
    EXPECT_GT(Screenshot("agent_dialog"), 20u);
    // The dump names the frames in the node tree, so a missing picture is reported by its name,
    // which the screenshot alone can't do.
    const std::string dump = engine::dumpTree(scene->getChildByTag(11));
    for (const char* frame : {"yulkmj_agent_create_room_bg.png", "yulkmj_create_rule_0.png", "yulkmj_create_rule_1.png",
                              "yulkmj_create_select_common_btn.png", "yulkmj_create_point.png"}) {
        EXPECT_NE(dump.find(std::string("frame=\"") + frame + "\""), std::string::npos) << frame;
    }
}

}  // namespace
