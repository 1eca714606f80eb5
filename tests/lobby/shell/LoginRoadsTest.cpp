// The other roads into the lobby: guest login, an invalid token, network failures, failed and
// unanswered login steps, and the return from a table; the secrets of the login stay out of
// the log and out of the stored files.
#include "lobby/shell/ShellTestEnv.h"

#include <filesystem>

#include "framework/scene/GameViewBase.h"
#include "framework/store/ZorvLocalData.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby/replay/QuamZhanJiLayer.h"
#include "lobby/screens/QuamUpdateLayer.h"

namespace {

using namespace shelltest;

// Answers queued with web.Answer are used up in order, one per request of that message; later
// requests get the default success. Tests therefore queue their failures first and count on the
// next try getting through.
class LoginRoadsTest : public ShellTest {
protected:
    // The first loading to the login screen, the agreement ticked.
    void ToTickedLogin() {
        // Stored values and queued answers must be in place before this call, because the loading
        // itself may already log in. A failed ASSERT leaves just this helper, not the test that
        // called it.
        StartLobby();
        ASSERT_TRUE(LoadToLogin());
        TickAgreement();
    }
    // Every file of the writable folder, read whole.
    std::string WritableFiles() {
        std::string all;
        // Subfolders are walked too, and the contents are joined without separators, which is
        // enough for searching the result for one string.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(writable())) {
            if (entry.is_regular_file()) all += readFile(entry.path().string());
        }
        return all;
    }
};

TEST_F(LoginRoadsTest, GuestLoginBeforeTheConfigurationIsReadReadsItRegistersAndReachesTheLobby) {
    StartLobby();
    ASSERT_TRUE(LoadToLogin());
    // The login screen as the end of a loading that has not read the configuration shows it.
    QuamLogicLayer::m_LobbyInfo.bServerConfGot = false;
    // The screen is taken down and the end of the loading called by hand, so that the login screen
    // is built anew with the flag now false.
    Login()->removeFromParentAndCleanup(true);
    Lobby()->CallBackLoadingEnd();
    ASSERT_NE(Login(), nullptr);
    EXPECT_EQ(FindButton(Login(), "quam_login_btn.png"), nullptr);
    TickAgreement();
    // Arrivals holds every request since the start, so the loading's own requests are counted here
    // and cut off below.
    const int before = static_cast<int>(web.Arrivals().size());
    TapButton(Login(), "quam_login_btn_check.png");
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    std::vector<int> after = web.Arrivals();
    after.erase(after.begin(), after.begin() + before);
    // Must be an ASSERT: the comparison reads three elements, which a shorter vector does not
    // have. Requests after the third are left open.
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 3),
              (std::vector<int>{TXMSG_SERVER_CONF, TXMSG_RAND_REG_USER, TXMSG_USER_INFO}));
    EXPECT_TRUE(device.vcAuthRequests.empty()) << "a guest needs no authorisation";
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 2002);
    EXPECT_TRUE(Shows(Lobby()->m_pUserInfoLayer.get(), "ID:2002"));
    // The guest token is kept, but never in the clear.
    EXPECT_FALSE(ZorvLocalData::sharedLocalData()->getStringForKey("quam_rand_reg_token", "").empty());
    // Both stores are written out before the search; a token still held in memory would not be in
    // the files and the check would prove nothing.
    ZorvLocalData::sharedLocalData()->flush();
    engine::UserDefault::getInstance()->flush();
    EXPECT_EQ(WritableFiles().find("guest-token-2002"), std::string::npos);
}

TEST_F(LoginRoadsTest, InvalidTokenOfStoredOpenValuesShowsItsTextAndItsConfirmLogsInAgain) {
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    CopyBounded(QuamLogicLayer::m_UserInfo.szOpenID, 52, "openid-1");
    CopyBounded(QuamLogicLayer::m_UserInfo.szOpenKey, 128, "openkey-1-secret");
    // Saving has to come before clearing: the loading must then find the open values in the store,
    // as memory no longer has them.
    logic->SaveUserLocalInfo();
    QuamLogicLayer::ClearUserLoginInfo();
    // Two refusals, for two second steps: the first meets the loading, the second the button
    // press. The third request, sent after the confirm, gets the default answer and reaches the
    // lobby.
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(97, "登录已过期，请重新登录"));
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(97, "登录已过期，请重新登录"));

    ToTickedLogin();
    EXPECT_EQ(web.Count(TXMSG_USER_LOGIN), 1) << "stored open values log in while loading";
    EXPECT_EQ(web.Count(TXMSG_USER_INFO), 1);
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([] { return BoxText() == "登录已过期，请重新登录"; }, 1.0f));
    // The press repeats the second step alone; the first step's count goes 1, 1, 2 over loading,
    // press and confirm, the second step's 1, 2, 3.
    EXPECT_EQ(web.Count(TXMSG_USER_INFO), 2);
    ConfirmBox();
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    EXPECT_EQ(web.Count(TXMSG_USER_LOGIN), 2) << "the confirm runs the first step again";
    EXPECT_EQ(web.Count(TXMSG_USER_INFO), 3) << "and with it the second";
}

TEST_F(LoginRoadsTest, TokenInvalidBoxReturnsToTheLoginScreenAFifthOfASecondAfterItsConfirm) {
    ToTickedLogin();
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f));
    device.AnswerAuth(0, "code-1");
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    Lobby()->setTag(77);  // marks this view (a new one may reuse its address)
    // The box takes its text from this field, so it is filled before the call.
    CopyBounded(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, 128, "账号在别处登录");
    Lobby()->CallBackTokenInvalidBoxClue(true);
    Step(0.1f);
    EXPECT_EQ(BoxText(), "账号在别处登录");
    // Queued before the confirm, since the rebuilt view logs in with the stored values while
    // loading; with the default answer it would end in the lobby instead of on the login screen.
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(97, "账号在别处登录"));
    ConfirmBox();  // the confirm, then 0.2 s
    Step(0.1f);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 0) << "logged out";
    ASSERT_TRUE(StepUntil([] { return Lobby() && Lobby()->getTag() != 77; }, 0.5f)) << "the lobby view is rebuilt";
    ASSERT_TRUE(LoadToLogin()) << "the stored open values log in again, and the token is still refused";
    EXPECT_FALSE(InLobby());
}

// Three ways for the configuration request to fail, all expected to end in the same box and the
// same halted loading.
class NetworkFailureTest : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NetworkFailureTest, RefusedOrBrokenConfigurationShowsTheNetworkTextAndStopsTheLoading) {
    // As a std::string, the comparisons below are by text and not by pointer.
    const std::string kind = GetParam();
    if (kind == "refused") {
        WriteServerConf("http://127.0.0.1:9/interface");
    } else if (kind == "status 500") {
        web.AnswerStatus(TXMSG_SERVER_CONF, "500 Internal Server Error");
    } else {
        // The length is given because a plain literal would end at its first zero byte and make an
        // empty string.
        web.Answer(TXMSG_SERVER_CONF, std::string("\0\0\0", 3));
    }
    StartLobby();
    ASSERT_TRUE(StepUntil([] { return ShownBox() != nullptr; }, 3.0f)) << kind;
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(3));
    // Long enough for a timed retry to show itself; the progress must still stand at 25
    // afterwards.
    Step(20.0f);
    ASSERT_NE(Logo(), nullptr) << "the loading stays";
    EXPECT_EQ(Logo()->m_iProNum, 25);
    // At most one, not exactly one: in the refused case the request goes to another address.
    EXPECT_LE(web.Count(TXMSG_SERVER_CONF), 1) << "and does not ask again";
    EXPECT_EQ(Login(), nullptr);
    ConfirmBox();
    EXPECT_EQ(device.iExitCount, 1) << "the confirm quits";
}

// A name without a branch of its own in the test falls into the last one and runs as a short
// answer.
INSTANTIATE_TEST_SUITE_P(Answers, NetworkFailureTest, ::testing::Values("refused", "status 500", "short answer"));

TEST_F(LoginRoadsTest, FailedLoginStepShowsItsTextAndARetryLogsIn) {
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(5, "服务器繁忙，请稍后再试"));
    ToTickedLogin();
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f));
    device.AnswerAuth(0, "code-2");
    ASSERT_TRUE(StepUntil([] { return BoxText() == "服务器繁忙，请稍后再试"; }, 1.0f));
    ConfirmBox();
    ASSERT_NE(Login(), nullptr) << "the screen stays for another try";
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    // The first step succeeded before the failure, so its result is kept and no new authorisation
    // is asked for.
    EXPECT_EQ(device.vcAuthRequests.size(), 1u) << "the retry continues with the second step";
    EXPECT_EQ(web.Count(TXMSG_USER_INFO), 2);
}

TEST_F(LoginRoadsTest, UnansweredAuthorisationIsResetAfterFiveSecondsAndASecondPressWhileItRunsIsIgnored) {
    ToTickedLogin();
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f));
    ASSERT_TRUE(Login()->bStartLogin);
    // Called directly, past the button, to show that bStartLogin itself holds back a second
    // request.
    Login()->NextFrameStartWXAuth(nullptr);
    EXPECT_EQ(device.vcAuthRequests.size(), 1u) << "one authorisation at a time";
    // The two steps bracket the limit: at 4.8 s the login still waits, at 5.1 s it has been reset.
    Step(4.8f);
    EXPECT_TRUE(Login()->bStartLogin);
    EXPECT_NE(ShownBox(), nullptr);
    Step(0.3f);
    EXPECT_FALSE(Login()->bStartLogin);
    EXPECT_EQ(ShownBox(), nullptr) << "the waiting box closes";
    // With the flag cleared, a press asks for authorisation again, which makes the second request.
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([&] { return device.vcAuthRequests.size() == 2; }, 0.5f));
}

TEST_F(LoginRoadsTest, ReturnFromATableShowsTheLobbyWithoutLoadingAfterOneSecondStep) {
    ToTickedLogin();
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f));
    device.AnswerAuth(0, "code-3");
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    // The login has already raised both counts, so the return is measured against these values.
    const int secondSteps = web.Count(TXMSG_USER_INFO);
    const int firstSteps = web.Count(TXMSG_USER_LOGIN);
    Lobby()->setTag(77);  // marks this view (a new one may reuse its address)

    GameViewBase::m_GlobalInfo.iGameID = 21;  // a table was visited
    scene->QuitGameView(false);
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->getTag() != 77 && Lobby()->isRunning(); }, 1.0f));
    EXPECT_EQ(Logo(), nullptr) << "no loading bar";
    EXPECT_TRUE(InLobby()) << "the lobby at once";
    EXPECT_EQ(Login(), nullptr);
    EXPECT_EQ(web.Count(TXMSG_USER_INFO), secondSteps + 1) << "the user record is refreshed";
    EXPECT_EQ(web.Count(TXMSG_USER_LOGIN), firstSteps);
    EXPECT_FALSE(QuamLogicLayer::m_UserInfo.bSkipLoginNotice);
}

TEST_F(LoginRoadsTest, TokenOpenKeyAndAuthorisationCodeNeverReachTheLog) {
    // Created before the lobby starts, so that the lines of the loading are searched too.
    LogCapture log;
    // The failure is what makes a second press possible, with the token already stored.
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(5, "服务器繁忙，请稍后再试"));
    ToTickedLogin();
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f));
    device.AnswerAuth(0, "auth-code-secret-9");
    ASSERT_TRUE(StepUntil([] { return ShownBox() != nullptr; }, 1.0f));
    ConfirmBox();
    // The second press logs the user's values the first step stored.
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    // These two lines show that the values were logged in masked form, first three characters and
    // then stars. Without them the loop below would also pass on an empty log.
    EXPECT_TRUE(log.contains("OnBtnWeiXinLogin iUserID = 1001 szUserToken = tok***"));
    EXPECT_TRUE(log.contains("CallBacWeXinAuthRt:iErrorCode[0],cCode[aut***]"));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("tok-1001-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("openkey-1-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("auth-code-secret-9"), std::string::npos) << line;
    }
}

TEST_F(LoginRoadsTest, ForcedUpdateAnswerOfTheSecondStepEndsTheLoadingOnTheUpdateScreen) {
    // The order matters: code 5 leaves the player on the login screen with the first step done,
    // and code 92 then meets the second press.
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(5, "服务器繁忙，请稍后再试"));
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(92, "http://127.0.0.1/app.apk"));
    ToTickedLogin();
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_TRUE(StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f));
    device.AnswerAuth(0, "code-4");
    // A box with text 8 may be up while the step runs; the wait passes over it and ends at the
    // failure's box.
    ASSERT_TRUE(StepUntil([] { return ShownBox() != nullptr && BoxText() != QuamLobbyText::GetText(8); }, 1.0f));
    ConfirmBox();
    TapButton(Login(), "quam_login_btn.png");  // the second step again: the app must be updated
    ASSERT_TRUE(StepUntil([] { return QuamUpdateLayer::IsShown(); }, 1.0f));
    EXPECT_EQ(Login(), nullptr);
    const QuamAppVersionInfo* version = QuamLogicLayer::m_LobbyInfo.pAppVersionInfo;
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->iState, APP_VERSION_FORCED);
    // The answer's own text arrives as szUrl, while the message comes from the lobby's text table.
    EXPECT_STREQ(version->szMessage, QuamLobbyText::GetText(44));
    EXPECT_STREQ(version->szUrl, "http://127.0.0.1/app.apk");
    engine::injectKey(engine::KeyCode::Back);
    engine::stepFrames(2);
    EXPECT_TRUE(QuamUpdateLayer::IsShown()) << "the back key does nothing on the update screen";
    EXPECT_EQ(ShownBox(), nullptr);
}

TEST_F(LoginRoadsTest, BattleRecordsExistOnlyForAnOwnerWithARoomGame) {
    QuamZhanJiInfo info{};
    info.iGameID = 21;
    info.iTableID = 12345;
    MJLB_LocalReplayManager::GetInstance()->WriteLocalReplayData(1001, 7, info, 0);
    EXPECT_TRUE(QuamZhanJiLayer::HaveZhanJi(0));
    EXPECT_FALSE(QuamZhanJiLayer::HaveZhanJi(88)) << "a club without records";
    // Dropping the instance lets the next one start without the records of user 1001 in memory, so
    // the result rests on what is read for 1002.
    MJLB_LocalReplayManager::DestroyInstance();
    MJLB_LocalReplayManager::GetInstance()->ReadLocalData(1002);
    EXPECT_FALSE(QuamZhanJiLayer::HaveZhanJi(0)) << "another user's store";
}

}  // namespace
