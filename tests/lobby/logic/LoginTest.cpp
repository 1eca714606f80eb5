// Login against the scripted web interface over real HTTP on 127.0.0.1: the two login steps
// (blocking and asynchronous), guest registration, the stored values, the login history, the
// invalid-token answer on each path, and answers that must act like transport failures.
#include "lobby/LobbyAnswers.h"
#include "lobby/LobbyTestEnv.h"

#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "lobby/logic/QuamWebMsg.h"
#include "support/ScriptedWebServer.h"

#include <cstring>
#include <ctime>
#include <functional>

namespace {

using lobbytest::LowerHex;
using lobbytest::SealedHex;
using lobbytest::LobbyTest;
using lobbytest::LogCapture;
using lobbytest::readFile;
using lobbytest::LoginAnswer;
using lobbytest::OkAnswer;
using lobbytest::UserInfoAnswer;

const char kToken[] = "tok-0123456789abcdef0123456789a";  // 31 characters
const char kOpenKey[] = "openkey-secret-0123456789";
const char kAuthCode[] = "authcode-secret-0123";

std::string FieldAt(const std::string& record, size_t offset) { return std::string(record.c_str() + offset); }

int I32At(const std::string& record, size_t offset) {
    int v = 0;
    std::memcpy(&v, record.data() + offset, 4);
    return v;
}

class Login : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        web.SetDefault(TXMSG_ACT_INFO, LobbyAnswer().I32(0).I32(11).I32(1).Bytes());
    }
    // The messaging-app authorisation has just delivered its code.
    void Authorised() {
        CopyBounded(QuamLogicLayer::m_UserInfo.szOpenID, 52, "oid-old");
        CopyBounded(QuamLogicLayer::m_UserInfo.szOpenKey, 128, "okey-old");
        CopyBounded(QuamLogicLayer::m_UserInfo.szAuthCode, 52, kAuthCode);
    }
    void AnswerBothSteps() {
        web.Answer(TXMSG_USER_LOGIN, LoginAnswer(10086, kToken, "oid-new", kOpenKey));
        web.Answer(TXMSG_USER_INFO, UserInfoAnswer());
    }
    static std::string Stored(const char* key) { return ZorvLocalData::sharedLocalData()->getStringForKey(key, ""); }
};

TEST_F(Login, BlockingLoginRunsBothStepsAndKeepsTheAnswersAndTheEncryptedOpenValues) {
    QuamLogicLayer* logic = Logic();
    Authorised();
    AnswerBothSteps();

    ASSERT_EQ(logic->UserLogin(false), 0);

    LobbyWebRequest first, second;
    ASSERT_TRUE(web.WaitRequest(TXMSG_USER_LOGIN, &first));
    ASSERT_TRUE(web.WaitRequest(TXMSG_USER_INFO, &second));
    for (const auto* r : {&first, &second}) {
        EXPECT_TRUE(r->bHexMode);
        EXPECT_TRUE(r->bBodySignOk);
        EXPECT_TRUE(r->bHeadSignOk);
    }
    ASSERT_EQ(first.strRecord.size(), 376u);
    EXPECT_EQ(FieldAt(first.strRecord, 144), "oid-old");
    EXPECT_EQ(FieldAt(first.strRecord, 196), "okey-old");
    EXPECT_EQ(FieldAt(first.strRecord, 324), kAuthCode);
    EXPECT_EQ(I32At(first.strRecord, 104), 0);
    ASSERT_EQ(second.strRecord.size(), 144u);
    EXPECT_EQ(I32At(second.strRecord, 104), 10086);
    EXPECT_EQ(FieldAt(second.strRecord, 108), kToken);

    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    EXPECT_EQ(user.iUserID, 10086);
    EXPECT_STREQ(user.szUserToken, kToken);
    EXPECT_STREQ(user.szOpenID, "oid-new");
    EXPECT_STREQ(user.szNickName, "Nick");
    EXPECT_EQ(user.iSex, 0);
    EXPECT_EQ(user.iRoomCode, 54321);  // invite type 1 names a room
    EXPECT_EQ(user.iRoomCardNum, 25);  // today's 5 month-card cards wait in the settings store
    EXPECT_TRUE(user.bSecondLoginDone);
    EXPECT_TRUE(QuamLogicLayer::m_LobbyInfo.bLoginNoticeDone);
    EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.iShareType, 1);
    EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.iLuckDrawShareType, 2);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"LoginOK", "GetRoomInfo", "LoginRt(1,1)"}));
    EXPECT_EQ(MJLB_LocalReplayManager::GetInstance()->GetLastUserID(), 10086);

    // Stored encrypted with the deployment's test key, in both stores.
    EXPECT_EQ(LowerHex(Stored("quam_user_open_id")), SealedHex("oid-new"));
    EXPECT_EQ(LowerHex(Stored("quam_user_open_key")), SealedHex(kOpenKey));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("quam_user_open_key"), Stored("quam_user_open_key"));
    EXPECT_EQ(Stored("quam_user_open_key").find("openkey"), std::string::npos);

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    EXPECT_EQ(settings->getIntegerForKey("day_get_month_card_10086"), 5);
    std::time_t serverTime = 1700001000;
    std::tm day{};
    localtime_r(&serverTime, &day);
    char dayText[16];
    std::strftime(dayText, sizeof dayText, "%Y-%m-%d", &day);
    EXPECT_EQ(settings->getStringForKey("day_time_month_card_10086"), dayText);

    // The activity values follow asynchronously.
    EXPECT_TRUE(PumpUntil([] { return QuamLogicLayer::m_UserInfo.bActInfoGot; }));
    EXPECT_EQ(user.iActValue, 11);
}

TEST_F(Login, ListenerResultDecidesTheLoginNoticeAndSkipLeavesItUntold) {
    struct Case {
        const char* name;
        bool skip;
        int roomInfo;
        int result;
        std::vector<std::string> calls;
        bool noticeDone;
    } cases[] = {
        {"room taken by the listener", false, 1, 1, {"LoginOK", "GetRoomInfo", "LoginRt(1,0)"}, false},
        {"notice skipped", true, 0, 0, {"LoginOK"}, false},
    };
    QuamLogicLayer* logic = Logic();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.calls.clear();
        listener.roomInfoResult = c.roomInfo;
        QuamLogicLayer::m_LobbyInfo.bLoginNoticeDone = false;
        QuamLogicLayer::m_UserInfo.bSkipLoginNotice = c.skip;
        web.Answer(TXMSG_USER_INFO, UserInfoAnswer());
        EXPECT_EQ(logic->UserLoginSecond(false), c.result);
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.bLoginNoticeDone, c.noticeDone);
        EXPECT_FALSE(QuamLogicLayer::m_UserInfo.bSkipLoginNotice);
    }
}

TEST_F(Login, AsynchronousLoginRunsBothStepsThroughTheAnswerDispatch) {
    QuamLogicLayer* logic = Logic();
    Authorised();
    AnswerBothSteps();

    EXPECT_EQ(logic->UserLogin(true), 0);
    EXPECT_TRUE(listener.calls.empty());
    ASSERT_TRUE(PumpUntil([&] { return !listener.calls.empty() && listener.calls.back() == "LoginRt(1,1)"; }));
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 10086);
    EXPECT_TRUE(QuamLogicLayer::m_UserInfo.bAsyncLogin);
    EXPECT_EQ(web.Count(TXMSG_USER_LOGIN), 1);
    EXPECT_EQ(web.Count(TXMSG_USER_INFO), 1);
}

TEST(StoredValueFormat, SealedFormMatchesBytesMadeWithoutTheLibrary) {
    // Made with the openssl command line (AES-128-ECB, no padding) under the same key.
    EXPECT_EQ(SealedHex("oid-new"), "dc54f22abe4767387390c034e093610f4370ee71df3efa");
    EXPECT_EQ(SealedHex("openkey-secret-0123456789"),
              "dc54f22abe4767f7d055e33bbc4fb22ccc3de5b050f3a5ac2bd6134c5214b1cb729c7f4a9e7391ddae");
}

TEST_F(Login, GuestRegistrationKeepsItsIdAndTokenEncryptedForTheNextStart) {
    QuamLogicLayer* logic = Logic(true);
    web.Answer(TXMSG_RAND_REG_USER, LobbyAnswer().I32(0).I32(777).Raw("guest-token-0123456789").Bytes());

    ASSERT_EQ(logic->RandRegUser(), 0);
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(TXMSG_RAND_REG_USER, &request));
    EXPECT_FALSE(request.bHexMode);
    EXPECT_TRUE(request.bBodySignOk);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 777);
    EXPECT_STREQ(QuamLogicLayer::m_UserInfo.szUserToken, "guest-token-0123456789");
    EXPECT_EQ(LowerHex(Stored("quam_rand_reg_id")), SealedHex("777"));
    EXPECT_EQ(LowerHex(Stored("quam_rand_reg_token")), SealedHex("guest-token-0123456789"));

    QuamLogicLayer::ClearUserLoginInfo();
    logic->LoadRandRegUserInfo();
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 777);
    EXPECT_STREQ(QuamLogicLayer::m_UserInfo.szUserToken, "guest-token-0123456789");
}

TEST_F(Login, StoredOpenValuesLoadBackAndAMissingOneClearsTheWholeUserRecord) {
    QuamLogicLayer* logic = Logic();
    QuamLogicLayer::m_UserInfo.iUserID = 5;
    CopyBounded(QuamLogicLayer::m_UserInfo.szOpenID, 52, "oid");
    CopyBounded(QuamLogicLayer::m_UserInfo.szOpenKey, 128, "okey");
    logic->SaveUserLocalInfo();

    QuamLogicLayer::ClearUserLoginInfo();
    logic->LoadUserLocalInfo();
    EXPECT_STREQ(QuamLogicLayer::m_UserInfo.szOpenID, "oid");
    EXPECT_STREQ(QuamLogicLayer::m_UserInfo.szOpenKey, "okey");

    struct Case {
        const char* name;
        std::string keyValue;
    } cases[] = {{"empty open key", ""}, {"damaged open key", "ZZ01"}, {"too short to decrypt", "0011"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZorvLocalData::sharedLocalData()->setStringForKey("quam_user_open_key", c.keyValue);
        engine::UserDefault::getInstance()->setStringForKey("quam_user_open_key", c.keyValue);
        QuamLogicLayer::m_UserInfo.iUserID = 5;
        QuamLogicLayer::m_UserInfo.iRoomCardNum = 9;
        logic->LoadUserLocalInfo();
        QuamUserInfo zero{};
        EXPECT_EQ(std::memcmp(&QuamLogicLayer::m_UserInfo, &zero, sizeof zero), 0);
    }
}

TEST_F(Login, InvalidTokenAnswerReturns97WithTheServerTextOnEveryPath) {
    struct Case {
        const char* name;
        int type;
        std::function<int(QuamLogicLayer*)> call;
        int expected;
    } cases[] = {
        {"first login step", TXMSG_USER_LOGIN, [](QuamLogicLayer* l) { return l->UserLogin(false); }, 97},
        {"second login step", TXMSG_USER_INFO, [](QuamLogicLayer* l) { return l->UserLoginSecond(false); }, 97},
        {"guest registration", TXMSG_RAND_REG_USER, [](QuamLogicLayer* l) { return l->RandRegUser(); }, 97},
        {"room lookup", TXMSG_JOIN_ROOM, [](QuamLogicLayer* l) { return l->JoinRoomReq(12345); }, 97},
        {"current room", TXMSG_CHECK_ROOM_CODE, [](QuamLogicLayer* l) { return l->CheckRoomCode(); }, 97},
        {"server configuration", TXMSG_SERVER_CONF, [](QuamLogicLayer* l) { return l->GetServerConf(); }, 97},
        {"activity", TXMSG_ACT_INFO, [](QuamLogicLayer* l) { return l->GetActInfo(false); }, 97},
        {"player's clubs", TXMSG_LEAGUE_LIST, [](QuamLogicLayer* l) { return l->GetLeagueListReq(); }, 97},
        {"club rooms", TXMSG_LEAGUE_ROOM_LIST, [](QuamLogicLayer* l) { return l->GetLeagueRoomListReq(3); }, 97},
        {"club join", TXMSG_JOIN_CLUB, [](QuamLogicLayer* l) { return l->UserJoinClubReq(3, 1); }, 97},
        {"referral cards", TXMSG_DRAW_SPREAD_CARD, [](QuamLogicLayer* l) { return l->DrawRoomCardFromSpread(); }, 97},
        {"free room cards", TXMSG_FREE_ROOM_CARD, [](QuamLogicLayer* l) { return l->GetFreeRoomCard(); }, -2},
    };
    QuamLogicLayer* logic = Logic();
    QuamLogicLayer::m_UserInfo.iUserID = 42;
    CopyBounded(QuamLogicLayer::m_UserInfo.szUserToken, 32, "old-token");
    QuamLogicLayer::m_UserInfo.iRoomCardNum = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.calls.clear();
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, 128, "");
        QuamUserInfo before = QuamLogicLayer::m_UserInfo;
        web.Answer(c.type, LobbyAnswer::Fail(97, "token invalid"));
        EXPECT_EQ(c.call(logic), c.expected);
        EXPECT_STREQ(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, "token invalid");
        EXPECT_EQ(std::memcmp(&before, &QuamLogicLayer::m_UserInfo, sizeof before), 0);
    }

    // The asynchronous first step reports the failed login to the listener.
    listener.calls.clear();
    web.Answer(TXMSG_USER_LOGIN, LobbyAnswer::Fail(97, "token invalid async"));
    logic->UserLogin(true);
    ASSERT_TRUE(PumpUntil([&] { return !listener.calls.empty(); }));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"LoginRt(0,0)"}));
    EXPECT_STREQ(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, "token invalid async");
}

TEST_F(Login, MalformedOversizedOrRefusedAnswersActLikeTransportFailuresAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::function<int(QuamLogicLayer*)> call;
        const char* logged;
    } cases[] = {
        {"second login answer cut short", [this] { web.Answer(TXMSG_USER_INFO, UserInfoAnswer(200)); },
         [](QuamLogicLayer* l) { return l->UserLoginSecond(false); }, "HandleUserLoginSecondRes: malformed answer"},
        {"room lookup beyond its buffer",
         [this] { web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer().I32(0).I32(1).I32(21).I32(2).I32(3).PadTo(1500).Bytes()); },
         [](QuamLogicLayer* l) { return l->JoinRoomReq(1); }, "JoinRoomReq: web request failed [13]"},
        {"first login step refused by HTTP status",
         [this] { web.AnswerStatus(TXMSG_USER_LOGIN, "500 Internal Server Error"); },
         [](QuamLogicLayer* l) { return l->UserLogin(false); }, "UserLogin: web request failed [6]"},
        {"guest answer without token", [this] { web.Answer(TXMSG_RAND_REG_USER, LobbyAnswer().I32(0).I32(9).Bytes()); },
         [](QuamLogicLayer* l) { return l->RandRegUser(); }, "RandRegUser: malformed answer"},
        {"failure answer without its code", [this] { web.Answer(TXMSG_CHECK_ROOM_CODE, LobbyAnswer().I32(3).Bytes()); },
         [](QuamLogicLayer* l) { return l->CheckRoomCode(); }, "CheckRoomCode: malformed answer"},
    };
    QuamLogicLayer* logic = Logic();
    QuamLogicLayer::m_UserInfo.iUserID = 42;
    QuamLogicLayer::m_UserInfo.iRoomCardNum = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        QuamUserInfo before = QuamLogicLayer::m_UserInfo;
        c.answer();
        EXPECT_EQ(c.call(logic), 1);
        EXPECT_STREQ(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, "network error");
        EXPECT_EQ(std::memcmp(&before, &QuamLogicLayer::m_UserInfo, sizeof before), 0);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(Login, TokenOpenKeyAndAuthorisationCodeNeverReachTheLogInFull) {
    LogCapture log;
    QuamLogicLayer* logic = Logic();
    Authorised();
    AnswerBothSteps();
    ASSERT_EQ(logic->UserLogin(false), 0);
    web.Answer(TXMSG_RAND_REG_USER, LobbyAnswer().I32(0).I32(778).Raw(kToken).Bytes());
    ASSERT_EQ(logic->RandRegUser(), 0);

    EXPECT_TRUE(log.contains("RandRegUser,userId[778],userToken["));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find(kOpenKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kAuthCode), std::string::npos) << line;
    }
}

TEST_F(Login, LoginHistoryIsWrittenInTheWritableFolderNotOnExternalStorage) {
    storetest::ScratchDir external;
    device.sdPath = external.path();
    QuamLogicLayer* logic = Logic();
    ASSERT_STREQ(QuamLogicLayer::m_LobbyInfo.szSDResPath, external.path().c_str());
    ASSERT_TRUE(QuamLogicLayer::m_LobbyInfo.bSDResPathUsed);

    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    user.iUserID = 31;
    user.iMoney = 250;
    CopyBounded(user.szUserName, 20, "player31");
    CopyBounded(user.szUserPwd, 32, "pass-word-31");
    logic->WriteUserLoginInfo();

    std::string history = writable() + "mylogin.cf";
    EXPECT_FALSE(fu->isFileExist(external.path() + "mylogin.cf"));
    ASSERT_TRUE(fu->isFileExist(history));
    const char* section = "my_login_info";
    char value[256];
    GetConfValue(value, "his_username", history.c_str(), section, "", sizeof value);
    EXPECT_STREQ(value, "player31");
    GetConfValue(value, "his_userpwd", history.c_str(), section, "", sizeof value);
    EXPECT_EQ(LowerHex(value), SealedHex("pass-word-31"));
    EXPECT_EQ(readFile(history).find("pass-word-31"), std::string::npos);
    GetConfValue(value, "his_logintime", history.c_str(), section, "", sizeof value);
    EXPECT_EQ(std::string(value), std::to_string(time.Clock().timeOfDay().seconds));

    // With nobody logged in only the time of the named user is refreshed.
    QuamLogicLayer::ClearUserLoginInfo();
    time.Clock().advanceMs(60000);
    logic->WriteUserLoginInfo();
    ClearConfInfo(history.c_str());
    GetConfValue(value, "his_logintime", history.c_str(), section, "", sizeof value);
    EXPECT_EQ(std::string(value), std::to_string(time.Clock().timeOfDay().seconds));
    GetConfValue(value, "his_userid", history.c_str(), section, "", sizeof value);
    EXPECT_STREQ(value, "31");
}

TEST_F(Login, EnteringTheStageLoadsTheStoredValuesAndReportsTheClientStart) {
    QuamLogicLayer* logic = Logic();
    CopyBounded(QuamLogicLayer::m_UserInfo.szOpenID, 52, "oid-stage");
    CopyBounded(QuamLogicLayer::m_UserInfo.szOpenKey, 128, "okey-stage");
    logic->SaveUserLocalInfo();
    QuamLogicLayer::ClearUserLoginInfo();
    web.SetDefault(TXMSG_CLIENT_START, OkAnswer());

    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(engine::kDefaultFrameTime);
    scene->addChild(logic);
    EXPECT_STREQ(QuamLogicLayer::m_UserInfo.szOpenID, "oid-stage");
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(TXMSG_CLIENT_START, &request));
    ASSERT_EQ(request.strRecord.size(), 148u);
    EXPECT_EQ(I32At(request.strRecord, 144), 6);
    logic->removeFromParent();
}

TEST_F(Login, DownloadsOfTheLobbyThatLeftTheStageReachNobody) {
    // The lobby starts two downloads; it leaves while the first is under way. The first is
    // stopped (its partial file stays for a later resume), the second is never asked for.
    QuamLogicLayer* logic = Logic();
    web.SetDefault(TXMSG_CLIENT_START, OkAnswer());
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(engine::kDefaultFrameTime);
    scene->addChild(logic);

    ScriptedWebServer files;
    const std::string body(3000, 'd');
    files.Push(ScriptedWebServer::Answer().Send(ScriptedWebServer::OkText(body).substr(0, 1000)).WaitGate());
    files.Push(ScriptedWebServer::Ok("witness"));
    const std::string dest = writable() + "res/";
    ZorvFileDowndloader* downloader = ZorvFileDowndloader::shareFileDownloader();
    auto download = [&](const char* name, IDownloadListener* layer) {
        return downloader->SingleFileDownload(files.Url(name).c_str(), dest.c_str(), layer, false, false, nullptr,
                                              nullptr);
    };
    ASSERT_EQ(download("first.bin", logic), 1);
    ASSERT_EQ(download("second.bin", logic), 1);
    ASSERT_TRUE(files.WaitRequest(nullptr));
    logic->removeFromParent();
    // Downloads run in order: once a later one of another layer is done, the lobby's are over.
    ZorvGameLayer* witness = new ZorvGameLayer(nullptr);
    ASSERT_EQ(download("witness.bin", witness), 1);
    files.OpenGate();
    EXPECT_TRUE(PumpUntil([&] { return fu->isFileExist(dest + "witness.bin"); }));
    witness->release();
    EXPECT_FALSE(fu->isFileExist(dest + "first.bin"));
    EXPECT_FALSE(fu->isFileExist(dest + "second.bin"));
    EXPECT_EQ(readFile(dest + "witness.bin"), "witness");
    EXPECT_EQ(files.Requests(), 2) << "the second download of the lobby is never asked for";
}

}  // namespace
