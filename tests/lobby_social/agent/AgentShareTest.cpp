// The invitation of an agent room (link, player text, title format, description) and the share
// panel (labels, picture, touches outside and inside).
#include "lobby_social/agent/AgentTestEnv.h"

#include "lobby/logic/QuamTextFormat.h"

namespace {

using namespace agenttest;

// Fixture for the invitation itself. Configure writes the title formats that ShareInvitation may
// pick from, Share makes the call and hands back what the recording device was given. Without
// Configure there is no entry for game 13, because the base SetUp clears the game configurations,
// so titles then come from lobby text 65.
class AgentShareTest : public AgentTest {
protected:
    void SetUp() override {
        AgentTest::SetUp();
        QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
        // Has to follow the base SetUp, which resets the lobby data. Both times get the same
        // second of the stepped clock, and Configure places its window around the server time that
        // results.
        user.iServerTime = static_cast<int>(engine::clock().timeOfDay().seconds);
        user.iLocalLoginTime = user.iServerTime;
    }
    // Game 13's configuration: a free-room-card window around now (or not) with its title, and
    // the share title.
    static void Configure(bool freeNow, const char* freeTitle, const char* shareTitle) {
        QuamGameConInfo game{};
        game.iGameID = 13;
        const int now = QuamLogicLayer::GetServerTime();
        // Only the start decides, since the end lies ahead either way: true gives now-10 to
        // now+100, false gives now+10 to now+100, which has not begun yet.
        game.iFreeBeginTime = freeNow ? now - 10 : now + 10;
        game.iFreeEndTime = now + 100;
        // The field names mislead: the free-time title travels in szShareTitle and the ordinary
        // share title in szShareExtraText.
        CopyBounded(game.szShareTitle, 92, freeTitle);
        CopyBounded(game.szShareExtraText, 90, shareTitle);
        QuamLogicLayer::m_GameConInfo[13] = game;
    }
    // The reference points into device.shares, so it holds only until the next share is recorded,
    // which may move the vector's elements.
    const ShareCall& Share(int code, int players, int games, int option) {
        YULKMJ_AgentOpenShare::ShareInvitation(code, players, games, option);
        EXPECT_FALSE(device.shares.empty());
        return device.shares.back();
    }
};

TEST_F(AgentShareTest, PlayerTextOfTheTitleFollowsThePlayerCount) {
    const struct {
        int players;
        // Number of the lobby text expected between the brackets; five players get the same text
        // 64 as four.
        int text;
    } cases[] = {{2, 62}, {3, 63}, {4, 64}, {5, 64}};
    for (const auto& c : cases) {
        EXPECT_EQ(Share(7, c.players, 8, 0).strTitle, "【" + Text(c.text) + "】房间号7，共8局，快来一起玩！") << c.players;
    }
}

TEST_F(AgentShareTest, LinkIsTheInvitationBaseWithBindTypeAndRoomCode) {
    EXPECT_EQ(Share(123456, 4, 8, 0).strUrl, "http://127.0.0.1:8080/invite?bindType=1&invite=123456")
        << "without \"http_yaoqing_url\": \"wx_invitation_url\" of server.conf";
    // This base already ends in "&", so the bind type and room code are expected straight after it
    // with no separator added.
    WriteActConf("http_yaoqing_url = https://yq.example/a?x=1&\n");
    EXPECT_EQ(Share(42, 4, 8, 0).strUrl, "https://yq.example/a?x=1&bindType=1&invite=42");
}

TEST_F(AgentShareTest, DescriptionFollowsTheOptionBit) {
    EXPECT_EQ(Share(1, 4, 8, 1).strText, Text(67));
    EXPECT_EQ(Share(1, 4, 8, 0).strText, Text(66));
}

// Which format makes the title: the free-time title inside its window, else the share title,
// else lobby text 65; a format is used only with exactly a text and two numbers.
struct TitleCase {
    // Becomes the test's name suffix through the generator below, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    bool freeNow;
    const char* freeTitle;
    const char* shareTitle;
    const char* title;  // "" for lobby text 65's
};

// Mixes in WithParamInterface rather than TestWithParam, because AgentShareTest already brings the
// gtest Test base and a second one would be ambiguous.
class TitleFormatTest : public AgentShareTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleFormatTest, TitleFormatIsChosenAndTrustedOnlyWithItsConversions) {
    const TitleCase& c = GetParam();
    Configure(c.freeNow, c.freeTitle, c.shareTitle);
    const std::string expected = c.title[0] ? c.title : "【三人场】房间号556677，共16局，快来一起玩！";
    EXPECT_EQ(Share(556677, 3, 16, 0).strTitle, expected);
}

// A refused format falls through to the next candidate. "%s %d %d %s" gives way to the share
// title, while "%d %s %d" with an empty share title ends at lobby text 65. In "100%% %s %d %d" the
// doubled percent takes no argument, so the kinds are still text, number, number.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleFormatTest,
    ::testing::Values(TitleCase{"FreeTitleInsideItsWindow", true, "free %s %d/%d", "share %s %d/%d", "free 三人场 556677/16"},
                      TitleCase{"OutsideTheWindowTheShareTitle", false, "free %s %d/%d", "share %s %d/%d",
                                "share 三人场 556677/16"},
                      TitleCase{"EmptyFreeTitleTheShareTitle", true, "", "share %s %d/%d", "share 三人场 556677/16"},
                      TitleCase{"BothEmptyTheLobbyText", true, "", "", ""},
                      TitleCase{"FreeTitleWithAnExtraTextIsSkipped", true, "%s %d %d %s", "share %s %d/%d",
                                "share 三人场 556677/16"},
                      TitleCase{"ConversionsInAnotherOrderAreSkipped", true, "%d %s %d", "", ""},
                      TitleCase{"AWritingConversionIsSkipped", false, "", "%s%n%d%d", ""},
                      TitleCase{"TooFewConversionsAreSkipped", false, "", "%s %d", ""},
                      TitleCase{"PercentSignsStayText", false, "", "100%% %s %d %d", "100% 三人场 556677 16"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST_F(AgentShareTest, LobbyTitleThatIsNoFormatOfItsConversionsIsUsedAsPlainText) {
    // Three conversions, but of the wrong kinds. Text 65 is the last candidate, so it is expected
    // unformatted.
    QuamLobbyText::g_szLobbyText[65] = "%s%s%s";
    EXPECT_EQ(Share(1, 4, 8, 0).strTitle, "%s%s%s");
}

TEST(AgentTitleFormat, FormatOfNamedConversionsInOrder) {
    const struct {
        const char* format;
        // One letter per expected conversion, in order: s for text, d for an integer. "%i" counts
        // as d and "%x" does not; widths such as "%-10s" and "%03d" pass but "%1234d" is refused.
        // "%%s" is a literal percent followed by an s, leaving just two conversions.
        const char* kinds;
        bool ok;
    } cases[] = {
        {"%s %d %d", "sdd", true},    {"%-10s|%03d|%i", "sdd", true}, {"%d %s %d", "sdd", false},
        {"%s %d", "sdd", false},      {"%s %d %d %d", "sdd", false},  {"%s %x %d", "sdd", false},
        {"%s %d %1234d", "sdd", false}, {"%%s %d %d", "dd", true},    {"plain", "", true},
        {"%d人 %d %d", "ddd", true},  {nullptr, "d", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsFormatOf(c.format, c.kinds), c.ok) << (c.format ? c.format : "(null)") << " as " << c.kinds;
    }
    EXPECT_TRUE(IsIntFormat("%d/%d", 2)) << "the integer check is unchanged";
    EXPECT_FALSE(IsIntFormat("%s/%d", 2));
}

class SharePanelTest : public AgentShareTest {
protected:
    YULKMJ_AgentOpenShare* Panel() {
        YULKMJ_AgentCreateRoomLayer* dialog = OpenDialog();
        YULKMJ_AgentOpenShare* share = YULKMJ_AgentOpenShare::CreateView();
        dialog->addChild(share, 10);
        return share;
    }
    // Collects label texts depth first, parents before children, so the room code is expected
    // before the number of games.
    static std::vector<std::string> Digits(YULKMJ_AgentOpenShare* share) {
        std::vector<std::string> digits;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (ZorvLableAscIIEx* label = dynamic_cast<ZorvLableAscIIEx*>(n)) digits.push_back(label->m_szPending);
            for (engine::Node* child : n->getChildren()) walk(child);
        };
        walk(share);
        return digits;
    }
    static engine::Array* Values(std::initializer_list<int> values) {
        engine::Array* array = engine::Array::create();
        for (int v : values) array->addObject(engine::Integer::create(v));
        return array;
    }
};

TEST_F(SharePanelTest, ArrayOfSixElementsLeavesThePanelAsItWasBuilt) {
    YULKMJ_AgentOpenShare* share = Panel();
    // Element 0 is the room code, 1 the option bit, 5 the players and 6 the games. Without element
    // 6 the whole array is ignored: the 3 players asked for here leave the count at 4.
    share->SetShareInfo(Values({123456, 1, 0, 0, 0, 3}));
    EXPECT_EQ(Digits(share), (std::vector<std::string>{"0", "0"})) << "as built";
    EXPECT_EQ(share->GetPlayerCount(), 4);
    EXPECT_NE(engine::dumpTree(share).find("frame=\"yulkmj_dk_player4.png\""), std::string::npos);
    share->SetShareInfo(Values({123456, 1, 0, 0, 0, 2, 8}));
    EXPECT_EQ(Digits(share), (std::vector<std::string>{"123456", "8"}));
    EXPECT_NE(engine::dumpTree(share).find("frame=\"yulkmj_dk_player2.png\""), std::string::npos);
    EXPECT_EQ(share->GetOptionBit(), 1);
}

TEST_F(SharePanelTest, TouchOutsideThePanelRemovesItAndTouchesInsideDoNothing) {
    YULKMJ_AgentOpenShare* share = Panel();
    share->SetShareInfo(Values({9, 0, 0, 0, 0, 4, 8}));
    // Kept before any tap, since the share pointer may dangle once the panel is removed; the later
    // checks go through the dialog.
    engine::Node* dialog = share->getParent();
    // The panel is centred on (568, 320) and reaches 300 across and 180 up or down, so offsets of
    // 200 and 120 stay inside.
    TapAt(engine::Vec2(568 + 200, 320 + 120));  // inside the 600 x 360 panel, off its button
    Settle(2);
    ASSERT_EQ(share->getParent(), dialog);
    EXPECT_TRUE(device.shares.empty());
    // The panel is modal: the dialog's create button under it does not answer.
    NoticeRecorder notices({"notice_agent_req_create_room"});
    Tap(static_cast<YULKMJ_AgentCreateRoomLayer*>(dialog)->GetCreateButton());
    Settle(2);
    EXPECT_TRUE(notices.posts.empty());
    // Outside the panel, which spans x 268 to 868 and y 140 to 500.
    TapAt(engine::Vec2(30, 30));
    Settle(2);
    for (engine::Node* child : dialog->getChildren()) EXPECT_EQ(dynamic_cast<YULKMJ_AgentOpenShare*>(child), nullptr);
    // The same tap now posts exactly one request, which proves that the earlier silence came from
    // the panel and not from a dead button.
    Tap(static_cast<YULKMJ_AgentCreateRoomLayer*>(dialog)->GetCreateButton());
    EXPECT_EQ(notices.posts.size(), 1u) << "the dialog answers again";
}

}  // namespace
