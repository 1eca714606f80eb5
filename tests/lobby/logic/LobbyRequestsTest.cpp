// The lobby's other requests against the scripted web interface (room lookup, proxies,
// clubs, referral) and its asynchronous answers, plus the lobby-data rules they feed.
#include "lobby/LobbyAnswers.h"
#include "lobby/LobbyTestEnv.h"

#include "engine/Scene.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamWebMsg.h"
#include "services/RollBullLayer.h"

#include <cstring>
#include <set>

namespace {

using lobbytest::LobbyTest;
using lobbytest::LogCapture;
using lobbytest::OkAnswer;
using lobbytest::writeFile;

// Runs the lobby's requests against scripted web answers and checks the bytes sent, the static
// lobby data filled from the answer, and the messages or listener calls that follow. A test queues
// an answer for a message type, calls the logic object that Logic() hands out, then inspects the
// recorded request or QuamLogicLayer's static members. Request records start with a 144-byte head,
// so body fields are read from offset 144 on. Tests of asynchronous answers run engine frames
// through PumpUntil until the effect shows. The helpers for head addresses are also tested as
// plain functions, without a server.
int I32At(const std::string& record, size_t offset) {
    int v = 0;
    std::memcpy(&v, record.data() + offset, 4);
    return v;
}

// Builds a proxy list answer: result 0, the number of entries, then 24 bytes of address text and a
// 4-byte port for each. Three proxies take 8 + 3 * 28 = 92 bytes.
std::string ProxyList(const std::vector<std::pair<std::string, int>>& proxies) {
    LobbyAnswer a;
    a.I32(0).I32(static_cast<int>(proxies.size()));
    for (const auto& p : proxies) a.Text(p.first, 24).I32(p.second);
    return a.Bytes();
}

class LobbyRequests : public LobbyTest {};

TEST_F(LobbyRequests, RoomLookupSendsTheCodeAndStoresTheRoomInBothWireModes) {
    // Plain first: a pooled client once in hex mode stays in it.
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain" : "hex");
        QuamLogicLayer* logic = Logic(plain);
        // After the result come room code, game, centre and server. The numbers all differ, so
        // swapped fields would show in the checks below.
        web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer().I32(0).I32(12345).I32(13).I32(4).I32(5).Bytes());
        ASSERT_EQ(logic->JoinRoomReq(12345), 0);
        LobbyWebRequest request;
        ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, &request));
        EXPECT_EQ(request.bHexMode, !plain);
        EXPECT_TRUE(request.bHeadSignOk);
        // The record is the same in both wire modes: 144 bytes of head and the 4-byte room code.
        ASSERT_EQ(request.strRecord.size(), 148u);
        EXPECT_EQ(I32At(request.strRecord, 144), 12345);
        const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
        EXPECT_EQ(user.iRoomCode, 12345);
        EXPECT_EQ(user.iGameID, 13);
        EXPECT_EQ(user.iCenterID, 4);
        EXPECT_EQ(user.iServerID, 5);
    }
}

TEST_F(LobbyRequests, CurrentRoomCheckStoresAPendingRoomAndReportsNoneWithOne) {
    QuamLogicLayer* logic = Logic();
    // Here the room code travels as text and the server precedes the centre, the reverse of the
    // join answer: 9 is the server, 10 the centre.
    web.Answer(TXMSG_CHECK_ROOM_CODE, LobbyAnswer().I32(0).I32(1).Text("67890", 32).I32(21).I32(9).I32(10).Bytes());
    EXPECT_EQ(logic->CheckRoomCode(), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCode, 67890);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iServerID, 9);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iCenterID, 10);

    // The second number is 0 when no room is pending. The call then returns 1 and leaves the
    // stored code 67890 alone.
    web.Answer(TXMSG_CHECK_ROOM_CODE, LobbyAnswer().I32(0).I32(0).Text("", 32).I32(0).I32(0).I32(0).Bytes());
    EXPECT_EQ(logic->CheckRoomCode(), 1);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCode, 67890);
}

TEST_F(LobbyRequests, ProxiesRotateThroughTheListAndAreFetchedAgainWhenAllWereTried) {
    QuamLogicLayer* logic = Logic();
    web.Answer(TXMSG_PROXY_LIST, ProxyList({{"10.0.0.1", 1001}, {"10.0.0.2", 1002}, {"10.0.0.3", 1003}}));
    // The two lists are served one per fetch, so the second is seen only after the first has been
    // used up.
    web.Answer(TXMSG_PROXY_LIST, ProxyList({{"10.0.9.9", 9009}}));
    char address[64];
    int port = 0;

    // An empty list is fetched first: that entry is a random one of the new list.
    EXPECT_EQ(logic->GetProxyInfo(address, sizeof address, port, false), 0);
    // The starting entry is random, so the ports are gathered in a set and compared as a whole,
    // not in order.
    std::set<int> ports{port};
    // Passing true repeats the current proxy without moving on. The result 1 marks an entry from
    // the list already held, 0 a call that had to fetch.
    EXPECT_EQ(logic->GetProxyInfo(address, sizeof address, port, true), 1);
    EXPECT_TRUE(ports.count(port));  // the same again
    // The fetching call already used one of the three entries, so two more calls complete the
    // round.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(logic->GetProxyInfo(address, sizeof address, port, false), 1);
        ports.insert(port);
    }
    EXPECT_EQ(ports, (std::set<int>{1001, 1002, 1003}));
    EXPECT_EQ(web.Count(TXMSG_PROXY_LIST), 1);

    EXPECT_EQ(logic->GetProxyInfo(address, sizeof address, port, false), 0);
    EXPECT_STREQ(address, "10.0.9.9");
    EXPECT_EQ(port, 9009);
    EXPECT_EQ(web.Count(TXMSG_PROXY_LIST), 2);

    // The list can no longer be fetched: no proxy.
    EXPECT_EQ(logic->GetProxyInfo(address, sizeof address, port, false), 0);
    // The outputs are cleared rather than left at the previous proxy. The return value is 0 for a
    // successful fetch as well, so a caller has to look at the address or port to notice the
    // failure.
    EXPECT_STREQ(address, "");
    EXPECT_EQ(port, 0);
}

TEST_F(LobbyRequests, ThreeProxiesGiveThreeEntriesBeforeTheFourthCallFetchesTheListAgain) {
    QuamLogicLayer* logic = Logic();
    // Filling the list directly uses up no entry, so three calls return 1 before a fetch. A
    // fetched list of three gives one entry with the fetch itself and only two after it.
    logic->m_vcProxyInfo = {{"a", 1}, {"b", 2}, {"c", 3}};
    web.Answer(TXMSG_PROXY_LIST, ProxyList({{"d", 4}}));
    char address[64];
    int port = 0;
    std::set<int> ports;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(logic->GetProxyInfo(address, sizeof address, port, false), 1);
        ports.insert(port);
    }
    EXPECT_EQ(ports.size(), 3u);
    EXPECT_EQ(logic->GetProxyInfo(address, sizeof address, port, false), 0);
    EXPECT_EQ(port, 4);
}

TEST_F(LobbyRequests, UserFlagBitsCountFromOneWithBit31ForThirtyTwo) {
    // 0x52 is 0101 0010 in binary, which sets bits 1, 4 and 6 counted from zero, and the leading 8
    // sets bit 31. From 1 to 31, n is that zero-based bit number: n 4 reads bit 4 and gives 1, n 5
    // gives 0. Values outside the range, such as 33 and -1, give 0 instead of shifting by an
    // invalid amount.
    QuamLogicLayer::m_UserInfo.iUserFlags = static_cast<int>(0x80000052u);  // bits 1, 4, 6, 31
    struct Case {
        int n, bit;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {4, 1}, {5, 0}, {6, 1}, {7, 0}, {31, 1}, {32, 1}, {33, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(QuamLogicLayer::GetUserInfoFlagOnerBit(c.n), c.bit) << "n " << c.n;
    QuamLogicLayer::m_UserInfo.iUserFlags = 0x40000000;
    EXPECT_EQ(QuamLogicLayer::GetUserInfoFlagOnerBit(30), 1);
    // Only bit 30 is set now, so the 0 shows that n 32 reads bit 31 and not bit 30.
    EXPECT_EQ(QuamLogicLayer::GetUserInfoFlagOnerBit(32), 0);
}

TEST_F(LobbyRequests, RoomCardsAreFreeOnlyStrictlyInsideTheWindowOfServerTime) {
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    user.iServerTime = 1000;
    // Server time is the login's server time plus the local seconds since iLocalLoginTime, so the
    // login moment is tied to the stepped clock's present.
    user.iLocalLoginTime = static_cast<int>(time.Clock().timeOfDay().seconds);
    QuamGameConInfo game{};
    game.iGameID = 21;
    game.iFreeBeginTime = 1000;
    game.iFreeEndTime = 1010;
    QuamLogicLayer::m_GameConInfo[21] = game;
    // Both ends are excluded: for the window 1000 to 1010, seconds 1000 and 1010 still cost cards,
    // while 1001 and 1009 are free.
    struct Case {
        int elapsed;
        bool free;
    } cases[] = {{0, false}, {1, true}, {9, true}, {10, false}, {11, false}};
    int stepped = 0;
    for (const Case& c : cases) {
        // The cases count from login, so only the difference to the previous case is stepped:
        // going from 1 to 9 advances 8000 ms.
        time.Clock().advanceMs((c.elapsed - stepped) * 1000LL);
        stepped = c.elapsed;
        EXPECT_EQ(QuamLogicLayer::GetServerTime(), 1000 + c.elapsed);
        EXPECT_EQ(QuamLogicLayer::IfRoomCardFree(21), c.free) << "at " << 1000 + c.elapsed;
    }
    // Game 13 has no configuration entry here, and a game without one is not free.
    EXPECT_FALSE(QuamLogicLayer::IfRoomCardFree(13));
    // A local clock set back never gives a server time before the login's.
    user.iLocalLoginTime += 3600;
    // The login now lies ahead of the clock, so the elapsed time is 11 - 3600 = -3589 seconds and
    // counts as 0.
    EXPECT_EQ(QuamLogicLayer::GetServerTime(), 1000);
}

TEST_F(LobbyRequests, LogoutZeroesTheUserRecordAndTheNextHeadCarriesNoUser) {
    Logic();
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    user.iUserID = 55;
    CopyBounded(user.szUserToken, 32, "token55");
    user.iRoomCardNum = 3;
    QuamLogicLayer::m_vcUserSpreadLog.resize(2);
    QuamLogicLayer::m_vcSpreadNextUsers.push_back(std::make_unique<QuamSpreadNextUser>());

    QuamLogicLayer::ClearUserLoginInfo();
    QuamUserInfo zero{};
    // Comparing the whole record as bytes also catches a field that is added later but forgotten
    // in the reset.
    EXPECT_EQ(std::memcmp(&user, &zero, sizeof zero), 0);
    EXPECT_TRUE(QuamLogicLayer::m_vcUserSpreadLog.empty());
    EXPECT_TRUE(QuamLogicLayer::m_vcSpreadNextUsers.empty());
    // A record of head size only. The user id sits at offset 104 and the token text starts at 108.
    std::vector<char> record(144, 0);
    ASSERT_TRUE(QuamLogicLayer::FillTXWebMsgHead(TXMSG_USER_INFO, 1, record.data(), 144));
    EXPECT_EQ(I32At(std::string(record.begin(), record.end()), 104), 0);
    EXPECT_EQ(std::string(record.data() + 108), "");
}

TEST_F(LobbyRequests, AsynchronousAnswersReachTheLobbyDataByMessageType) {
    QuamLogicLayer* logic = Logic();
    // Texts are looked up by index, so the table needs enough entries to reach number 97, the one
    // used for the share reward.
    QuamLobbyText::g_szLobbyText.assign(120, "");
    QuamLobbyText::g_szLobbyText[97] = "You won %d room cards";
    QuamLogicLayer::m_UserInfo.iRoomCardNum = 10;
    QuamLogicLayer::m_UserInfo.bShareRewardOpen = 1;
    web.Answer(TXMSG_TOP_ROLL_BULL,
               LobbyAnswer().I32(0).I32(2).I32(2).Text("first notice", 90).Text("second notice", 90).Bytes());
    // After the result and a count of 1 come five numbers for one game; the fourth of them, 6,
    // ends the free window.
    web.Answer(TXMSG_GAME_CONFIG, LobbyAnswer().I32(0).I32(1).I32(13).I32(0).I32(5).I32(6).I32(0).Bytes());
    // The answer carries the cards won, 2, for the message, and the resulting balance, 12, which
    // agrees with the 10 cards held before.
    web.Answer(TXMSG_WX_SHARE_RESULT, LobbyAnswer().I32(0).I32(2).I32(12).Bytes());

    LogCapture log;
    logic->AsyncGetTopRollBull();
    logic->AsyncGetGameConfigInfo();
    logic->AsyncSendWXShareRt();
    // The wait watches only the effect of the last request. The checks on notices and game
    // configuration below rely on those two answers having been handled by then, so the sending
    // order matters.
    ASSERT_TRUE(PumpUntil([] { return QuamLogicLayer::m_UserInfo.iShareCount == 1; }));
    ASSERT_EQ(RollBullLayer::m_vcNoticeCache.size(), 2u);
    EXPECT_STREQ(RollBullLayer::m_vcNoticeCache[1].szText, "second notice");
    EXPECT_EQ(RollBullLayer::shareInstance()->m_iPause, 2);  // the pause between notices, seconds
    ASSERT_EQ(QuamLogicLayer::m_GameConInfo.count(13), 1u);
    EXPECT_EQ(QuamLogicLayer::m_GameConInfo[13].iFreeEndTime, 6);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 12);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.bShareRewardOpen, 0);
    EXPECT_TRUE(log.contains("QuamLogicLayer message [You won 2 room cards]"));
}

TEST_F(LobbyRequests, ReplaceableTextsThatAreNotANumberFormatAreNotUsedAsFormats) {
    QuamLogicLayer* logic = Logic();
    QuamLobbyText::g_szLobbyText.assign(120, "");
    // A text qualifies when it holds exactly one integer conversion: %% is plain text and a small
    // width as in %3d is accepted. Given a single int, a printf-style call with "%d and %d" would
    // read an argument that was not passed, %s would treat the number as a pointer, and %n would
    // write through it. A text without a conversion and a five-digit width are turned down too.
    struct Case {
        const char* text;
        bool shown;
    } cases[] = {
        {"Free cards: %d", true}, {"100%% sure: %3d", true}, {"Free cards: %s", false},
        {"%d and %d", false},     {"%n", false},              {"no number", false},
        {"%99999d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QuamLobbyText::g_szLobbyText[114] = c.text;
        web.Answer(TXMSG_FREE_ROOM_CARD, LobbyAnswer().I32(0).I32(3).I32(40).Bytes());
        LogCapture log;
        // Zeroed for each case, because the cards have to be credited whether or not the message
        // can be shown.
        QuamLogicLayer::m_UserInfo.iRoomCardNum = 0;
        EXPECT_EQ(logic->GetFreeRoomCard(), 0);
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 40);
        EXPECT_EQ(log.contains("QuamLogicLayer message ["), c.shown);
        EXPECT_EQ(log.contains("lobby text 114 is not a format of one number"), !c.shown);
    }
}

TEST_F(LobbyRequests, FreeRoomCardsTellTransportFailureFromRefusal) {
    QuamLogicLayer* logic = Logic();
    web.AnswerStatus(TXMSG_FREE_ROOM_CARD, "503 Service Unavailable");
    EXPECT_EQ(logic->GetFreeRoomCard(), -1);
    // An answer that ends before its last field counts as a transport failure, although its result
    // number says success.
    web.Answer(TXMSG_FREE_ROOM_CARD, LobbyAnswer().I32(0).I32(3).Bytes());  // the count is missing
    EXPECT_EQ(logic->GetFreeRoomCard(), -1);
    web.Answer(TXMSG_FREE_ROOM_CARD, LobbyAnswer::Fail(5, "not today"));
    // A refusal is a complete answer with a non-zero result. It gets its own code, and the
    // server's text is kept so that the reason can be shown.
    EXPECT_EQ(logic->GetFreeRoomCard(), -2);
    EXPECT_STREQ(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, "not today");
}

TEST_F(LobbyRequests, FreeRoomCardFailureIsShownInTheSharedBoxOverTheLobbyView) {
    QuamLogicLayer* logic = Logic();
    engine::Scene* scene = engine::createNode<engine::Scene>();
    engine::Director::instance().runWithScene(scene);
    engine::stepFrames(1);
    // The box is expected as a child of the node in m_pLobbyView, so the lobby layer has to be in
    // the running scene before the request fails.
    ZorvGameLayer* lobby = new ZorvGameLayer(nullptr);
    scene->addChild(lobby);
    GameSceneBase::m_pLobbyView = lobby;

    web.AnswerStatus(TXMSG_FREE_ROOM_CARD, "503 Service Unavailable");
    EXPECT_EQ(logic->GetFreeRoomCard(), -1);
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    EXPECT_TRUE(box->isRunning());
    EXPECT_EQ(box->getParent(), lobby);
    // This is the default text that Logic() put into szDefaultNetErrText; a 503 brings no refusal
    // text of its own.
    EXPECT_EQ(box->m_strMsg, "network error");

    // The pointer is static and would outlive this test's lobby, so it is cleared before the test
    // gives up its reference from new.
    GameSceneBase::m_pLobbyView = nullptr;
    lobby->release();
}

TEST_F(LobbyRequests, ClubRequestsFillTheClubListsAndTheJoinActionUpdatesThem) {
    QuamLogicLayer* logic = Logic();
    web.Answer(TXMSG_LEAGUE_LIST, LobbyAnswer()
                                      .I32(0)
                                      .I32(2)
                                      .I32(7).Text("Club Seven", 32).Text("http://img/7", 200)
                                      .I32(8).Text("Club Eight", 32).Text("http://img/8", 200)
                                      .Bytes());
    // The club's own record comes first, with 90 room cards and owner flag 1, then a count of 1
    // and a single room that begins with its code.
    web.Answer(TXMSG_LEAGUE_ROOM_LIST, LobbyAnswer()
                                           .I32(0)
                                           .I32(7).Text("Club Seven", 32).I32(90).Text("Owner", 32).I32(12)
                                           .Text("notice", 400).I32(1).Text("C7", 20)
                                           .I32(1)
                                           .I32(11111).I32(8).Text("1,2", 64).Text("a^&*b", 128).I32(3)
                                           .Text("room", 20).I32(21)
                                           .Bytes());
    // One call sends two requests: after the league list, the rooms of its first club are asked
    // for. Both answers therefore have to be queued beforehand.
    ASSERT_EQ(logic->GetLeagueListReq(), 0);
    LobbyWebRequest rooms;
    ASSERT_TRUE(web.WaitRequest(TXMSG_LEAGUE_ROOM_LIST, &rooms));
    EXPECT_EQ(I32At(rooms.strRecord, 144), 7);  // the first club's rooms
    ASSERT_EQ(QuamLogicLayer::m_vcLeagueInfo.size(), 2u);
    EXPECT_STREQ(QuamLogicLayer::m_vcLeagueInfo[1].szClubName, "Club Eight");
    EXPECT_EQ(QuamLogicLayer::m_ClubInfo.iRoomCardNum, 90);
    EXPECT_EQ(QuamLogicLayer::m_ClubInfo.iOwnerFlag, 1);
    ASSERT_EQ(QuamLogicLayer::m_vcClubRoomInfo.size(), 1u);
    EXPECT_EQ(QuamLogicLayer::m_vcClubRoomInfo[0].iRoomCode, 11111);
    // The names are stored as received, with the characters between a and b untouched.
    EXPECT_STREQ(QuamLogicLayer::m_vcClubRoomInfo[0].szNickNames, "a^&*b");

    web.Answer(TXMSG_CLUB_INVITES, LobbyAnswer()
                                       .I32(0)
                                       .I32(0)
                                       .I32(1)
                                       .I32(9).Text("Club Nine", 32).Text("Inviter", 32).Text("http://img/9", 200)
                                       .I32(0).Text("2023-11-14", 20)
                                       .Bytes());
    ASSERT_EQ(logic->GetUserClubInviteReq(), 0);
    ASSERT_EQ(QuamLogicLayer::m_vcUserClubInviteInfo.size(), 1u);

    web.Answer(TXMSG_JOIN_CLUB, OkAnswer());
    ASSERT_EQ(logic->UserJoinClubReq(9, 3), 0);  // accept the invitation
    LobbyWebRequest join;
    ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_CLUB, &join));
    // The action follows a 4-byte field at the start of the body, hence 144 + 4.
    EXPECT_EQ(I32At(join.strRecord, 148), 3);
    // The join answer holds nothing but the result, so the new club's name can come only from the
    // stored invitation. Accepting takes the entry out of the invitations and appends the club to
    // the league list.
    EXPECT_TRUE(QuamLogicLayer::m_vcUserClubInviteInfo.empty());
    ASSERT_EQ(QuamLogicLayer::m_vcLeagueInfo.size(), 3u);
    EXPECT_STREQ(QuamLogicLayer::m_vcLeagueInfo[2].szClubName, "Club Nine");

    web.Answer(TXMSG_QUIT_CLUB, OkAnswer());
    ASSERT_EQ(logic->UserQuitClubReq(8), 0);
    ASSERT_EQ(QuamLogicLayer::m_vcLeagueInfo.size(), 2u);
    // Club 8 leaves the middle of 7, 8, 9, so 9 moves up to index 1.
    EXPECT_EQ(QuamLogicLayer::m_vcLeagueInfo[1].iClubID, 9);

    // A lost connection shows the club screens' own text.
    web.AnswerStatus(TXMSG_CLUB_INFO, "500 Internal Server Error");
    // A transport failure gives 1 here but -1 from GetFreeRoomCard, so the two results cannot be
    // checked alike.
    EXPECT_EQ(logic->GetClubInfoReq(4), 1);
    EXPECT_STREQ(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, "club network error");
}

TEST_F(LobbyRequests, ReferredPlayersAreCachedPerUserAndACacheOfTheWrongSizeIsDeleted) {
    QuamLogicLayer* logic = Logic();
    QuamLogicLayer::m_UserInfo.iUserID = 64;
    // Two raw records of 240 bytes, each filled with its own letter so that their order can be
    // recognised after the trip through the file.
    std::string page = LobbyAnswer().I32(0).I32(2).Raw(std::string(240, 'a')).Raw(std::string(240, 'b')).Bytes();
    web.Answer(TXMSG_SPREAD_NEXT_USERS, page);
    logic->AsyncGetSpreadNextUsers(3, 2);
    ASSERT_TRUE(PumpUntil([&] { return !listener.calls.empty(); }));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"SpreadNextUsers(2)"}));
    std::string cache = writable() + "quam_spread_next_64.dat";
    std::string bytes = lobbytest::readFile(cache);
    // The file is an 8-byte head, holding 3 and 2, and the two records: 8 + 2 * 240 = 488 bytes.
    ASSERT_EQ(bytes.size(), 8u + 480u);
    EXPECT_EQ(I32At(bytes, 0), 3);
    EXPECT_EQ(I32At(bytes, 4), 2);

    // The first login step loads the cache of its user.
    web.Answer(TXMSG_USER_LOGIN, lobbytest::LoginAnswer(64, "t", "o", "k"));
    // The second login step is made to fail, which shows that the cache is loaded without waiting
    // for the user information.
    web.AnswerStatus(TXMSG_USER_INFO, "500 Internal Server Error");
    QuamLogicLayer::ClearUserLoginInfo();
    // The clearing above emptied the list in memory, so the two players found next come from the
    // file.
    logic->UserLogin(false);
    ASSERT_EQ(QuamLogicLayer::m_vcSpreadNextUsers.size(), 2u);
    EXPECT_EQ(QuamLogicLayer::m_vcSpreadNextUsers[1]->cData[0], 'b');
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iSpreadNextPage, 3);

    writeFile(cache, bytes.substr(0, bytes.size() - 1));
    web.Answer(TXMSG_USER_LOGIN, lobbytest::LoginAnswer(64, "t", "o", "k"));
    web.AnswerStatus(TXMSG_USER_INFO, "500 Internal Server Error");
    // The list still holds both players from the earlier login, so this one has to empty it as
    // well as reject the file. At 487 bytes the last record is one byte short, and the whole cache
    // is dropped, not just that record.
    logic->UserLogin(false);
    EXPECT_TRUE(QuamLogicLayer::m_vcSpreadNextUsers.empty());
    EXPECT_FALSE(fu->isFileExist(cache));
}

TEST_F(LobbyRequests, ReferralCardsAddToBothBalancesAndTellTheLobby) {
    QuamLogicLayer* logic = Logic();
    QuamLogicLayer::m_UserInfo.iRoomCardNum = 5;
    QuamLogicLayer::m_UserInfo.iSpreadRoomCards = 1;
    // The 4 is an increment, added to both balances: 5 + 4 = 9 and 1 + 4 = 5. The free-card answer
    // carries a new total instead, so the two must not be handled alike.
    web.Answer(TXMSG_DRAW_SPREAD_CARD, LobbyAnswer().I32(0).I32(2).I32(4).Bytes());
    ASSERT_EQ(logic->DrawRoomCardFromSpread(), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 9);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iSpreadRoomCards, 5);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iSpreadCardState, 2);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"SpreadInfoOK"}));
}

TEST_F(LobbyRequests, LocationIsReportedOnlyWithANetwork) {
    QuamLogicLayer* logic = Logic();
    web.SetDefault(TXMSG_SEND_GPS, OkAnswer());
    device.netStatus = 0;
    logic->TXSendGPS("1.000000,2.000000", "city");
    device.netStatus = 1;
    logic->TXSendGPS("116.400002,39.900002", std::string(100, 's').c_str());
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(TXMSG_SEND_GPS, &request));
    // The body is two fixed text fields, 32 bytes of coordinates at 144 and 80 bytes of place name
    // at 176, so 144 + 32 + 80 = 256. One byte of each is kept for the terminator, which cuts the
    // 100 characters to 79.
    ASSERT_EQ(request.strRecord.size(), 256u);
    EXPECT_EQ(std::string(request.strRecord.c_str() + 144), "116.400002,39.900002");
    EXPECT_EQ(std::string(request.strRecord.c_str() + 176), std::string(79, 's'));
    // The one request counted is the call made with status 1; the call with status 0 sent nothing.
    EXPECT_EQ(web.Count(TXMSG_SEND_GPS), 1);
}

TEST_F(LobbyRequests, ShowDdzFollowsTheDownloadedActivityConfiguration) {
    // With no downloaded file the answer is true. The file is consulted again on the next call, so
    // a new download takes effect without a restart.
    EXPECT_TRUE(QuamLogicLayer::IfShowDDZ());
    writeFile(writable() + "actDynConf.conf", "[GAME_CONFIG]\nif_show_ddz = 0\n");
    EXPECT_FALSE(QuamLogicLayer::IfShowDDZ());
}


// Builds an answer of two zero numbers, 8 bytes, followed by 204 bytes per entry: a 4-byte user id
// and 200 bytes of address. No count is sent, so a reader has to work out the number of entries
// from the length.
std::string HeadUrlEntries(const std::vector<std::pair<int, std::string>>& entries) {
    LobbyAnswer a;
    a.I32(0).I32(0);
    for (const auto& e : entries) a.I32(e.first).Text(e.second, 200);
    return a.Bytes();
}

TEST(HeadUrlIdLists, LongListsAreSplitSoEveryRequestFitsItsFiftyNineCharacters) {
    EXPECT_EQ(JoinHeadUrlIdLists({}), std::vector<std::string>{});
    // Ids of zero or below are dropped without leaving an empty place between the commas, and the
    // order of the others is kept.
    EXPECT_EQ(JoinHeadUrlIdLists({0, -3, 12, 0, 345}), (std::vector<std::string>{"12,345"}));
    // Seven 9-digit ids take 69 characters: six fit one request (59), the seventh its own.
    const std::vector<int> ids(7, 123456789);
    const std::vector<std::string> lists = JoinHeadUrlIdLists(ids);
    ASSERT_EQ(lists.size(), 2u);
    // Six ids of 9 digits and 5 commas make 54 + 5 = 59 characters. The split falls between ids,
    // never inside one.
    EXPECT_EQ(lists[0].size(), 59u);
    EXPECT_EQ(lists[1], "123456789");
}

TEST(HeadUrlAnswer, OnlyEntriesThatArrivedWholeAreReadAndAddressesAreCut) {
    std::string answer = HeadUrlEntries({{7, "http://h/7.png"}, {8, std::string(230, 'x')}});
    std::vector<UserHeadUrl> out;
    ASSERT_TRUE(ReadUserHeadUrlsRes(answer.data(), static_cast<int>(answer.size()), &out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].iUserID, 7);
    EXPECT_STREQ(out[0].szHeadUrl, "http://h/7.png");
    EXPECT_EQ(std::strlen(out[1].szHeadUrl), 199u);
    // The second entry cut short by the transport: only the first counts.
    ASSERT_TRUE(ReadUserHeadUrlsRes(answer.data(), 8 + 204 + 100, &out));
    // The 312 bytes hold the head, one whole entry and 100 bytes of the second. The vector held
    // two entries before, so it is refilled rather than appended to.
    EXPECT_EQ(out.size(), 1u);
    // A failure or an answer without its head reads nothing.
    std::string failed = LobbyAnswer().I32(1).I32(5).Text("no", 8).Bytes();
    EXPECT_FALSE(ReadUserHeadUrlsRes(failed.data(), static_cast<int>(failed.size()), &out));
    // Six bytes end inside the second of the two head numbers.
    EXPECT_FALSE(ReadUserHeadUrlsRes(answer.data(), 6, &out));
}

TEST_F(LobbyRequests, HeadUrlsAreAskedInSignedRequestsOfTwoHundredFourBytes) {
    QuamLogicLayer* logic = Logic();
    web.Answer(TXMSG_USER_HEAD_URLS, HeadUrlEntries({{101, "http://h/101"}}));
    std::vector<UserHeadUrl> out;
    ASSERT_EQ(logic->GetUserHeadUrls({101, 0, 102}, 1024, &out), 0);
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(TXMSG_USER_HEAD_URLS, &request));
    EXPECT_TRUE(request.bHeadSignOk);
    // The head's 144 bytes and a 60-byte text field, 59 characters and the terminator, make 204.
    // This field sets the limit at which id lists are split.
    ASSERT_EQ(request.strRecord.size(), 204u);
    EXPECT_STREQ(request.strRecord.data() + 144, "101,102");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_STREQ(out[0].szHeadUrl, "http://h/101");

    // A refused answer leaves no addresses.
    web.Answer(TXMSG_USER_HEAD_URLS, LobbyAnswer().I32(1).I32(3).Text("refused", 16).Bytes());
    EXPECT_NE(logic->GetUserHeadUrls({101}, 1024, &out), 0);
    // The vector still held the address from the first request, so the refusal has to clear it;
    // otherwise a caller that reuses it would take old addresses for new ones.
    EXPECT_TRUE(out.empty());
}

}  // namespace
