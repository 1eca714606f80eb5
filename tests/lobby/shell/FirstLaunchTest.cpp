// A player's first launch end to end: the loading under the logo screen with the web types in
// their order, the login screen, the messaging-app login and the main lobby.
#include <chrono>
#include <thread>

#include "lobby/shell/ShellTestEnv.h"

#include "lobby/logic/QuamWebMsg.h"
#include "lobby/screens/QuamLobbyMainLayer.h"
#include "lobby/screens/QuamUserInfoLayer.h"
#include "widgets/QuamNumShow.h"

namespace {

using namespace shelltest;

// The types of `arrivals` that belong to the loading and login (reports and head pictures
// left out), in arrival order.
std::vector<int> Without(const std::vector<int>& arrivals, std::initializer_list<int> skip) {
    std::vector<int> out;
    for (int type : arrivals) {
        if (std::find(skip.begin(), skip.end(), type) == skip.end()) out.push_back(type);
    }
    return out;
}

// The version answer of a client at the latest version (1.06): no update.
std::string NoUpdateAnswer() {
    return LobbyAnswer().I32(0).Text("V1.06", 12).Text("V1.00", 12).I32(0).Text("", 300).Text("", 212).Bytes();
}

TEST_F(ShellTest, AnUnansweredVersionCheckHoldsTheBarAtNinetyUntilTheGuard) {
    web.Hold(TXMSG_APP_VERSION);
    StartLobby();
    ASSERT_NE(Logo(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return web.Count(TXMSG_APP_VERSION) > 0; }, 3.0f))
        << "the version check goes out while loading";
    // The resource update's version file is missing on this server: the failure comes back
    // in real time on the downloader's thread, and frames of next to no time hand it over,
    // so a busy machine cannot move it past the guard.
    for (int i = 0; i < 500 && !Lobby()->m_bEnterUpdateResOK; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::stepFrames(1, 0.0001f);
    }
    Step(2.0f);
    EXPECT_EQ(Logo()->m_iProNum, 90);
    LogCapture log;
    Step(12.5f);
    ASSERT_NE(Logo(), nullptr);
    EXPECT_EQ(Logo()->m_iProNum, 90) << "still waiting before 15 s";
    EXPECT_FALSE(log.contains("ScheduleFirstLoadTime"));
    ASSERT_TRUE(LoadToLogin());
    EXPECT_TRUE(log.contains("ScheduleFirstLoadTime m_bCheckUpdateAppResOK = false"));
    EXPECT_FALSE(log.contains("ScheduleFirstLoadTime m_bEnterUpdateResOK = false"))
        << "the resource update ended at once (its version file is missing on this server)";
}

TEST_F(ShellTest, FirstLaunchLoadsInOrderAndLogsInToTheLobby) {
    web.SetDefault(TXMSG_APP_VERSION, NoUpdateAnswer());
    StartLobby();
    ASSERT_NE(Logo(), nullptr) << "no table visited: the lobby loads under its logo screen";
    ASSERT_TRUE(web.WaitRequest(TXMSG_CLIENT_START, nullptr)) << "the logic object reports the start";

    // The server configuration goes out while the loading is at step 25.
    int before = 0;
    LogCapture log;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (web.Count(TXMSG_SERVER_CONF) > 0) return true;
            before = Logo()->m_iProNum;
            return false;
        },
        2.0f));
    EXPECT_EQ(before, 25);
    EXPECT_EQ(Logo()->m_iProNum, 30);

    ASSERT_TRUE(StepUntil([&] { return web.Count(TXMSG_TOP_ROLL_BULL) > 0; }, 2.0f));
    // The version check is asynchronous: it may arrive before or after the proxy list.
    EXPECT_EQ(Without(web.Arrivals(), {TXMSG_RECORD_GAME_STATE, TXMSG_APP_VERSION}),
              (std::vector<int>{TXMSG_CLIENT_START, TXMSG_SERVER_CONF, TXMSG_PROXY_LIST, TXMSG_GAME_CONFIG,
                                TXMSG_TOP_ROLL_BULL}));
    EXPECT_EQ(web.Count(TXMSG_APP_VERSION), 1);
    EXPECT_EQ(web.Count(TXMSG_USER_LOGIN), 0) << "no stored open id: no login request while loading";

    // The version check answered (no update) and no resource update was due: the loading
    // ends without waiting for its 15 s guard.
    ASSERT_TRUE(LoadToLogin());
    EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.pAppVersionInfo->iState, APP_VERSION_NO_UPDATE);
    EXPECT_FALSE(log.contains("ScheduleFirstLoadTime"));
    const std::string date = readFile(writable() + "login_date.conf");
    EXPECT_EQ(date.compare(0, 34, "[login_info]\r\nlast_login_date = 20"), 0) << date;
    EXPECT_NE(FindButton(Login(), "quam_login_btn.png"), nullptr) << "the configuration was read: the messaging-app button";
    EXPECT_EQ(FindButton(Login(), "quam_login_btn_check.png"), nullptr);
    EXPECT_GT(Screenshot("lobby_login"), 20) << "the login screen is drawn";

    // Without the tick: lobby text 17 and nothing sent.
    TapButton(Login(), "quam_login_btn.png");
    Step(0.3f);
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(17));
    EXPECT_TRUE(device.vcAuthRequests.empty());
    ConfirmBox();
    EXPECT_EQ(ShownBox(), nullptr);

    // With it: the authorisation with the messaging-app id; its code logs in.
    TickAgreement();
    TapButton(Login(), "quam_login_btn.png");
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(8)) << "the waiting box";
    ASSERT_TRUE(StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f));
    EXPECT_EQ(device.vcAuthRequests, (std::vector<std::string>{"wx0000000000000000"}));
    const int beforeLogin = static_cast<int>(web.Arrivals().size());
    LobbyUserInfoRecord user;
    user.strNick = "小明";
    user.iRoomCards = 7;
    user.strHeadUrl = web.Url("head.png");
    web.Answer(TXMSG_USER_INFO, user.Bytes());
    device.AnswerAuth(0, "auth-code-77");

    LobbyWebRequest login;
    ASSERT_TRUE(web.WaitRequest(TXMSG_USER_LOGIN, &login));
    EXPECT_EQ(std::string(login.strRecord.c_str() + 324), "auth-code-77") << "the code goes with the first step";
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    std::vector<int> after = web.Arrivals();
    after.erase(after.begin(), after.begin() + beforeLogin);
    after = Without(after, {TXMSG_RECORD_GAME_STATE, TXMSG_SEND_GPS});
    ASSERT_GE(after.size(), 4u);
    EXPECT_EQ(after[0], TXMSG_USER_LOGIN);
    EXPECT_EQ(after[1], TXMSG_USER_INFO);
    // The activity values go out asynchronously while the room information is fetched.
    std::vector<int> rest(after.begin() + 2, after.begin() + 4);
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<int>{TXMSG_ACT_INFO, RoomListLayer::WEB_MSG_ROOM_INFO}));

    EXPECT_EQ(Login(), nullptr);
    QuamUserInfoLayer* corner = Lobby()->m_pUserInfoLayer;
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(Shows(corner, "小明"));
    EXPECT_TRUE(Shows(corner, "ID:1001"));
    ASSERT_NE(corner->m_pRoomCardNum, nullptr);
    EXPECT_EQ(corner->m_pRoomCardNum->m_iNum, 7);
    EXPECT_EQ(Music().back(), "lobby_01.mp3, loop=1");
    EXPECT_GT(Screenshot("lobby_main"), 40) << "the main lobby is drawn";

    // Location updates run while the lobby shows; a fix with an address is reported once.
    EXPECT_EQ(device.vcLocationSwitch, (std::vector<int>{1}));
    device.AnswerLocation(0, R"({"Lon":116.5,"Lat":39.75,"City":"北京市","District":"朝阳区","Street":"建国路","StreetNum":"88号"})");
    LobbyWebRequest gps;
    ASSERT_TRUE(web.WaitRequest(TXMSG_SEND_GPS, &gps));
    EXPECT_STREQ(gps.strRecord.c_str() + 144, "116.500000,39.750000");
    EXPECT_STREQ(gps.strRecord.c_str() + 176, "北京市朝阳区建国路88号");
    EXPECT_EQ(QuamLogicLayer::m_GPSInfo.iState, 1);
    device.AnswerLocation(0, R"({"Lon":1,"Lat":2,"City":"上海市"})");
    Step(0.2f);
    EXPECT_EQ(web.Count(TXMSG_SEND_GPS), 1) << "reported once";
}

}  // namespace
