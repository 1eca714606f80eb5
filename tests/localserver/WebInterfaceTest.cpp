// The local server's web interface as the lobby logic object meets it: the client's server
// configuration pointed at it (a copy in the writable folder), guest registration, the
// messaging-app login with the accepted code and again with the open id and key it handed
// out, the user record, the room lookup by code, the room list, the booking check and a
// replay; and what it refuses: unknown codes and open keys, requests without a valid token,
// requests with a broken signature.
#include "LocalServerTestEnv.h"

#include "engine/FileUtils.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/platform/OsApiDesktop.h"
#include "framework/store/ConfFile.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BaseGlobal.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/logic/QuamWebRecord.h"
#include "support/Loopback.h"
#include "support/localserver/LocalClientConf.h"
#include "support/localserver/LocalGames.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <vector>

namespace {

using namespace localservertest;

int I32At(const std::vector<char>& bytes, size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<int>(value);
}

class WebInterfaceTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        ASSERT_TRUE(localserver::WriteClientServerConf(
            spinetest::assetsDir() + "/server.conf", writable() + "server.conf",
            "http://127.0.0.1:" + std::to_string(server->WebPort())));
        QuamLogicLayer::ClearUserLoginInfo();
        logic = QuamLogicLayer::shareQuamLogicLayer();
        std::snprintf(QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText,
                      sizeof QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText, "network error");
    }
    void TearDown() override {
        if (g_pLogicLayer) g_pLogicLayer->release();
        QuamLogicLayer::ClearUserLoginInfo();
        LocalServerTest::TearDown();
    }

    // A signed request of the logged-in user (the lobby's own record and signing) and its
    // answer, through the lobby's web client.
    std::vector<char> Ask(int type, std::initializer_list<int> body = {}) {
        QuamWebRecord record(type, body);
        EXPECT_TRUE(record.Sign());
        std::vector<char> answer(10240);
        int length = 0;
        int rt = ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(
            QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, answer.data(), length, record.Data(), record.Length(),
            static_cast<int>(answer.size()));
        EXPECT_EQ(rt, 0) << "type " << type;
        answer.resize(static_cast<size_t>(rt == 0 ? length : 0));
        return answer;
    }

    QuamLogicLayer* logic = nullptr;
};

TEST_F(WebInterfaceTest, GuestAndMessagingAppLoginsGiveAccountsWithTheirRecords) {
    EXPECT_EQ(std::string(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl), server->WebUrl())
        << "the lobby reads the writable copy of the server configuration";
    ASSERT_EQ(logic->GetServerConf(), 0);
    EXPECT_EQ(std::string(QuamLogicLayer::m_LobbyInfo.szVacText3), "6-60,12-130,30-330");

    // A guest.
    ASSERT_EQ(logic->RandRegUser(), 0);
    const int guest = QuamLogicLayer::m_UserInfo.iUserID;
    EXPECT_GT(guest, 0);
    ASSERT_EQ(logic->UserLoginSecond(false), 0) << QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 5);
    EXPECT_EQ(std::string(QuamLogicLayer::m_UserInfo.szNickName), "游客" + std::to_string(guest));

    // A first-time messaging-app login with the accepted code: a new account with an open id.
    QuamLogicLayer::ClearUserLoginInfo();
    std::snprintf(QuamLogicLayer::m_UserInfo.szAuthCode, sizeof QuamLogicLayer::m_UserInfo.szAuthCode, "%s",
                  ShippedAuthCode().c_str());
    ASSERT_EQ(logic->UserLogin(false), 0) << QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    const int player = QuamLogicLayer::m_UserInfo.iUserID;
    EXPECT_NE(player, guest);
    EXPECT_TRUE(QuamLogicLayer::m_UserInfo.bSecondLoginDone) << "the second step follows the first";
    const std::string openId = QuamLogicLayer::m_UserInfo.szOpenID;
    const std::string openKey = QuamLogicLayer::m_UserInfo.szOpenKey;
    EXPECT_FALSE(openId.empty());

    // Later logins: by the stored open id and key, and by the code again, reach the same account.
    QuamLogicLayer::ClearUserLoginInfo();
    std::snprintf(QuamLogicLayer::m_UserInfo.szOpenID, sizeof QuamLogicLayer::m_UserInfo.szOpenID, "%s", openId.c_str());
    std::snprintf(QuamLogicLayer::m_UserInfo.szOpenKey, sizeof QuamLogicLayer::m_UserInfo.szOpenKey, "%s", openKey.c_str());
    ASSERT_EQ(logic->UserLogin(false), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, player);
    QuamLogicLayer::ClearUserLoginInfo();
    std::snprintf(QuamLogicLayer::m_UserInfo.szAuthCode, sizeof QuamLogicLayer::m_UserInfo.szAuthCode, "%s",
                  ShippedAuthCode().c_str());
    ASSERT_EQ(logic->UserLogin(false), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, player);

    // Refused: another code, or the open id with another key; the login screen then asks the
    // messaging app again (90).
    struct Case {
        const char* name;
        const char* code;
        std::string openKey;
    } refused[] = {{"unknown code", "another-code", ""}, {"wrong open key", "", openKey + "0"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        QuamLogicLayer::ClearUserLoginInfo();
        std::snprintf(QuamLogicLayer::m_UserInfo.szAuthCode, sizeof QuamLogicLayer::m_UserInfo.szAuthCode, "%s", c.code);
        std::snprintf(QuamLogicLayer::m_UserInfo.szOpenID, sizeof QuamLogicLayer::m_UserInfo.szOpenID, "%s", openId.c_str());
        std::snprintf(QuamLogicLayer::m_UserInfo.szOpenKey, sizeof QuamLogicLayer::m_UserInfo.szOpenKey, "%s",
                      c.openKey.c_str());
        EXPECT_EQ(logic->UserLogin(false), 90);
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 0);
    }
}

// The login screen's authorisation listener.
struct AuthListener : ICallBackWeXinAuth {
    void CallBackWeXinAuthRt(int err, const char* code) override {
        answers.push_back({err, code ? code : ""});
    }
    std::vector<std::pair<int, std::string>> answers;
};

TEST_F(WebInterfaceTest, TheDesktopDeviceAnswersTheAuthorisationWithACodeTheServerAccepts) {
    OsApiDesktop* device = OsApiDesktop::shareOsApiDesktop();
    AuthListener listener;
    device->m_pWeXinAuthListen = &listener;
    mediatest::LogCapture log;
    device->WeiXinAuthRequest(QuamLogicLayer::m_LobbyInfo.szWxAppID);
    EXPECT_TRUE(listener.answers.empty()) << "the answer comes later, as the app's would";
    engine::stepFrames(1);
    ASSERT_EQ(listener.answers.size(), 1u);
    EXPECT_EQ(listener.answers[0].first, 0);
    EXPECT_EQ(listener.answers[0].second, ShippedAuthCode());
    EXPECT_FALSE(log.contains(ShippedAuthCode())) << "the code is not logged";

    // The login screen then runs the first login step with it: a first-time player.
    std::snprintf(QuamLogicLayer::m_UserInfo.szAuthCode, sizeof QuamLogicLayer::m_UserInfo.szAuthCode, "%s",
                  listener.answers[0].second.c_str());
    ASSERT_EQ(logic->UserLogin(false), 0);
    EXPECT_GT(QuamLogicLayer::m_UserInfo.iUserID, 0);

    // A configuration without a code answers with an error (and no code).
    spinetest::writeFile(writable() + "desktop_device.conf", "[wx_auth]\n");
    ClearConfInfo("desktop_device.conf");
    device->WeiXinAuthRequest(QuamLogicLayer::m_LobbyInfo.szWxAppID);
    engine::stepFrames(1);
    ASSERT_EQ(listener.answers.size(), 2u);
    EXPECT_NE(listener.answers[1].first, 0);
    EXPECT_EQ(listener.answers[1].second, "");
    ClearConfInfo("desktop_device.conf");
    device->m_pWeXinAuthListen = nullptr;
}

TEST_F(WebInterfaceTest, RoomListRoomLookupBookingCheckAndReplayAnswerALoggedInPlayer) {
    ASSERT_EQ(logic->RandRegUser(), 0);
    ASSERT_EQ(logic->UserLoginSecond(false), 0);

    // The room list: a table server and a room-card room type open all day for each game.
    std::vector<char> answer = Ask(40961, {0});
    RoomInfoLists lists;
    char error[128];
    ASSERT_EQ(RoomListLayer::ParseRoomInfo(answer.data(), static_cast<int>(answer.size()), &lists, error, sizeof error), 0);
    struct Game {
        int iGameID;
        int iRounds[3];  // words 5, 7 and 8: the round options per player count
        int iCosts;      // word 6
    } games[] = {{localserver::kDdzGameID, {160801, 0, 0}, 30201},
                 {localserver::kMJGameID, {80401, 80401, 80401}, 30201},
                 {localserver::kPartnerGameID, {80401, 0, 0}, 30201}};
    ASSERT_EQ(lists.vcServer.size(), 3u);
    ASSERT_EQ(lists.vcRoomType.size(), 3u);
    ASSERT_EQ(lists.vcRoom.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Game& game = games[i];
        SCOPED_TRACE(game.iGameID);
        EXPECT_EQ(lists.vcServer[i].iServerPort, server->GamePort(game.iGameID));
        EXPECT_EQ(lists.vcServer[i].dwServerIP, htonl(INADDR_LOOPBACK));
        const HttpRoomTypeInfo& type = lists.vcRoomType[i];
        EXPECT_EQ(type.iRoomTypeID / 10000, game.iGameID);
        EXPECT_EQ(type.iRoomKind, 1);
        EXPECT_EQ(type.iValue[1], game.iRounds[0]) << "rounds 1, 8 and 16 (the others 1, 4, 8), base-100 digits";
        EXPECT_EQ(type.iValue[2], game.iCosts) << "for 1, 2 and 3 room cards";
        EXPECT_EQ(type.iValue[3], game.iRounds[1]);
        EXPECT_EQ(type.iValue[4], game.iRounds[2]);
        EXPECT_EQ(lists.vcRoom[i].iServerID, lists.vcServer[i].iServerID);
        EXPECT_EQ(lists.vcRoom[i].iRoomTypeID, type.iRoomTypeID);
        EXPECT_TRUE(RoomListLayer::IsRoomOpenAtHour(lists.vcRoom[i], 3));
    }

    // The room lookup: the standing room by its code; an unknown code is refused.
    ASSERT_EQ(logic->JoinRoomReq(server->OpenRoomCode(localserver::kDdzGameID)), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iGameID, localserver::kDdzGameID);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCode, server->OpenRoomCode(localserver::kDdzGameID));
    EXPECT_NE(logic->JoinRoomReq(server->OpenRoomCode(localserver::kDdzGameID) == 99999 ? 10000 : 99999), 0);
    EXPECT_STRNE(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, "");

    // The booking check: money, room cards, purchases.
    answer = Ask(49);
    ASSERT_GE(answer.size(), 16u);
    EXPECT_EQ(I32At(answer, 0), 0);
    EXPECT_EQ(I32At(answer, 8), 5);

    // A replay: the header and the records as hexadecimal texts separated by commas.
    LocalReplay replay;
    replay.iReplayCode = 4242;
    replay.iTableID = 12345;
    replay.iGameID = 21;
    replay.iUserID[0] = 7;
    replay.strNickName[0] = "东风";
    replay.vcRecords = {std::string("7\x01\x00\x00", 4), std::string("5\xff", 2)};
    server->Lobby().AddReplay(replay);
    answer = Ask(43, {4242});
    ASSERT_GT(answer.size(), 180u);
    EXPECT_EQ(I32At(answer, 0), 0);
    EXPECT_EQ(I32At(answer, 4), 12345);
    EXPECT_EQ(I32At(answer, 16), 7);
    EXPECT_EQ(std::string(answer.data() + 48), "东风");
    EXPECT_STRCASEEQ(answer.data() + 180, "37010000,35FF");
    answer = Ask(47, {4242});
    EXPECT_EQ(I32At(answer, 4), 1) << "the replay exists";
    answer = Ask(43, {4343});
    EXPECT_NE(I32At(answer, 0), 0) << "no such replay";
}

TEST_F(WebInterfaceTest, RequestsWithoutAValidLoginOrSignatureAreRefused) {
    // Nobody logged in: the room lookup gets the invalid-token answer.
    EXPECT_EQ(logic->JoinRoomReq(server->OpenRoomCode(localserver::kDdzGameID)), 97);

    // A logged-in player whose token is changed.
    ASSERT_EQ(logic->RandRegUser(), 0);
    QuamLogicLayer::m_UserInfo.szUserToken[0] ^= 1;
    EXPECT_EQ(logic->UserLoginSecond(false), 97);

    // A record whose body signature is wrong, posted by hand: refused, not answered as if signed.
    std::string record(144, '\0');
    record[32] = 32;  // the server configuration, which needs no login
    std::string body = record + std::string(32, '0');
    int socket = loopback::Connect(server->WebPort());
    ASSERT_GE(socket, 0);
    ASSERT_TRUE(loopback::SendAll(socket, "POST /interface HTTP/1.0\r\nContent-Length: " + std::to_string(body.size()) +
                                              "\r\n\r\n" + body));
    std::string reply;
    while (loopback::ReadSome(socket, &reply, loopback::WAIT_MS) > 0) {
    }
    loopback::Close(socket);
    const size_t at = reply.find("\r\n\r\n");
    ASSERT_NE(at, std::string::npos) << reply;
    std::vector<char> answer(reply.begin() + static_cast<long>(at) + 4, reply.end());
    EXPECT_EQ(I32At(answer, 0), 1) << "a failure";
    EXPECT_LT(answer.size(), 100u) << "not the configuration";
}

}  // namespace
