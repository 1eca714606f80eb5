// What a table server of the local server does with input a client should not send: it
// answers with the table protocol's error answer (the kick-out notice 0xFF04 with a text),
// keeps the connection for a request it only refuses and closes it after a broken frame or
// a request before the authentication; it never stops serving.
#include "LocalServerTestEnv.h"

#include "ddz/view/DdzTableMsg.h"
#include "mahjong/view/MJTableMsg.h"
#include "partner/view/PartnerTableMsg.h"
#include "support/FrameworkServerScript.h"
#include "support/localserver/LocalGames.h"

namespace {

using namespace localservertest;

struct KickOut {
    int kind = -1;
    std::string text;
};

KickOut ReadKickOut(const std::string& msg) {
    KickOut k;
    if (FrameworkServerScript::GetId(msg) != 0xFF04 || msg.size() < 16) return k;
    k.kind = static_cast<unsigned char>(msg[12]) | (static_cast<unsigned char>(msg[13]) << 8);
    k.text = msg.substr(16, msg.find('\0', 16) - 16);
    return k;
}

class BadInputTest : public LocalServerTest {
protected:
    int Port() const { return server->GamePort(localserver::kDdzGameID); }
};

TEST_F(BadInputTest, RefusedRequestsGetTheErrorAnswerAndKeepTheConnection) {
    const LocalAccount account = server->Lobby().NewAccount(true);
    RawClient client(*server, Port());
    ASSERT_TRUE(client.Authenticate(account));
    struct Case {
        const char* name;
        std::string msg;
        const char* text;
    } cases[] = {
        {"an unknown message", FrameworkServerScript::Msg(0xA0EE, 16), "无法识别的请求"},
        {"a message shorter than its head", std::string("\x03\0\0\0", 4), "无法识别的请求"},
        {"a play out of turn", ns_ddz_Zuqhimvelo::BuildTableMsg(ns_ddz_Zuqhimvelo::SendCardsReq()), "还没轮到你出牌"},
        {"a bid out of turn", ns_ddz_Zuqhimvelo::BuildTableMsg(ns_ddz_Zuqhimvelo::PointDemandReq()), "还没轮到你叫分"},
        {"a request of the wrong size", FrameworkServerScript::Msg(ns_ddz_Zuqhimvelo::CARD_MSG_SEND_CARDS_REQ, 14),
         "无法识别的请求"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client.SendMsg(c.msg));
        std::string answer;
        ASSERT_TRUE(client.NextAnswer(&answer));
        KickOut kick = ReadKickOut(answer);
        EXPECT_EQ(kick.kind, 2) << "the connection stays";
        EXPECT_EQ(kick.text, c.text);
    }
    // Still served: a room is created.
    ns_ddz_Zuqhimvelo::CreateRoomReq create;
    create.iCreateValue = 1;
    ASSERT_TRUE(client.SendMsg(ns_ddz_Zuqhimvelo::BuildTableMsg(create)));
    std::string answer;
    ASSERT_TRUE(client.NextAnswer(&answer));
    EXPECT_EQ(FrameworkServerScript::GetId(answer), ns_ddz_Zuqhimvelo::TABLE_MSG_CLIENT_PLAYER_INFO);
}

TEST_F(BadInputTest, BrokenFramesAndRequestsBeforeTheLoginCloseTheConnectionAfterTheErrorAnswer) {
    const LocalAccount account = server->Lobby().NewAccount(true);
    struct Case {
        const char* name;
        bool authenticate;
        std::string bytes;
        const char* text;
    } cases[] = {
        {"a frame longer than allowed", true, std::string("\x03\0\x20\0", 4) + std::string(100, 'x'), "消息过长，连接已断开"},
        {"a frame head without the tag", true, std::string("\x05\0\0\x10", 4) + std::string(12, '\0'),
         "消息格式错误，连接已断开"},
        {"a table request before the login", false, loopback::Frame(FrameworkServerScript::Msg(0xA030, 24)),
         "请先登录"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(*server, Port());
        if (c.authenticate) {
            ASSERT_TRUE(client.Authenticate(account));
        }
        ASSERT_TRUE(client.SendBytes(c.bytes));
        std::string answer;
        ASSERT_TRUE(client.NextAnswer(&answer));
        KickOut kick = ReadKickOut(answer);
        EXPECT_EQ(kick.kind, 1) << "the client closes";
        EXPECT_EQ(kick.text, c.text);
        time->Clock().advanceMs(LocalTableServer::kCloseDelayMs);
        EXPECT_TRUE(client.Closed());
    }
    // A wrong token: authentication result 2 (invalid token), then the end of the connection.
    RawClient intruder(*server, Port());
    LocalAccount forged = account;
    forged.strToken[0] ^= 1;
    EXPECT_FALSE(intruder.Authenticate(forged));
    time->Clock().advanceMs(LocalTableServer::kCloseDelayMs);
    EXPECT_TRUE(intruder.Closed());
    // And the server still serves the next player.
    RawClient next(*server, Port());
    EXPECT_TRUE(next.Authenticate(account));
}

// Each game's table, not only Dou Di Zhu's, answers an unknown message and a play out of turn
// with the error answer and keeps serving, and closes after a frame longer than allowed.
TEST_F(BadInputTest, EveryGamesTableRefusesUnknownAndOutOfTurnRequestsAndOverLongFrames) {
    const LocalAccount account = server->Lobby().NewAccount(true);
    fourmj_Zuqhimvelo::MJSendCardReq discard;
    discard.iTile = 0;
    ns_yulkts_Zuqhimvelo::SendCardsReq play;
    play.vcCards = {3};
    struct Case {
        int game;
        std::string outOfTurn;
    } cases[] = {
        {localserver::kDdzGameID, ns_ddz_Zuqhimvelo::BuildTableMsg(ns_ddz_Zuqhimvelo::SendCardsReq())},
        {localserver::kMJGameID, fourmj_Zuqhimvelo::BuildTableMsg(discard)},
        {localserver::kPartnerGameID, ns_yulkts_Zuqhimvelo::BuildTableMsg(play)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        RawClient client(*server, server->GamePort(c.game));
        ASSERT_TRUE(client.Authenticate(account));
        std::string answer;
        ASSERT_TRUE(client.SendMsg(FrameworkServerScript::Msg(0xA0EE, 16)));
        ASSERT_TRUE(client.NextAnswer(&answer));
        EXPECT_EQ(ReadKickOut(answer).kind, 2);
        EXPECT_EQ(ReadKickOut(answer).text, "无法识别的请求");
        ASSERT_FALSE(c.outOfTurn.empty());
        ASSERT_TRUE(client.SendMsg(c.outOfTurn));
        ASSERT_TRUE(client.NextAnswer(&answer));
        EXPECT_EQ(ReadKickOut(answer).kind, 2);
        EXPECT_EQ(ReadKickOut(answer).text, "还没轮到你出牌");
        ASSERT_TRUE(client.SendBytes(std::string("\x03\0\x20\0", 4) + std::string(100, 'x')));
        ASSERT_TRUE(client.NextAnswer(&answer));
        EXPECT_EQ(ReadKickOut(answer).kind, 1) << "the client closes";
        EXPECT_EQ(ReadKickOut(answer).text, "消息过长，连接已断开");
        time->Clock().advanceMs(LocalTableServer::kCloseDelayMs);
        EXPECT_TRUE(client.Closed());
    }
    RawClient next(*server, server->GamePort(localserver::kPartnerGameID));
    EXPECT_TRUE(next.Authenticate(account)) << "still serving";
}

}  // namespace
