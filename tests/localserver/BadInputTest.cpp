// What a table server of the local server does with input a client should not send: it
// answers with the table protocol's error answer (the kick-out notice 0xFF04 with a text),
// keeps the connection for a request it only refuses and closes it after a broken frame or
// a request before the authentication; it never stops serving.
#include "LocalServerTestEnv.h"

#include "ddz/view/DdzTableMsg.h"
#include "support/FrameworkServerScript.h"
#include "support/Loopback.h"
#include "support/localserver/LocalGames.h"

namespace {

using namespace localservertest;

// A client of raw frames on the test's thread, which serves the server while it waits.
class RawClient {
public:
    RawClient(LocalServer& server, int port) : m_Server(server), m_iSocket(loopback::Connect(port)) {}
    ~RawClient() { loopback::Close(m_iSocket); }

    bool SendBytes(const std::string& bytes) { return loopback::SendAll(m_iSocket, bytes); }
    bool SendMsg(const std::string& msg) { return SendBytes(loopback::Frame(msg)); }
    bool Authenticate(const LocalAccount& account) {
        std::string auth = FrameworkServerScript::Msg(0xFFA0, 68);
        FrameworkServerScript::PutI32(auth, 12, account.iUserID);
        account.strToken.copy(&auth[20], account.strToken.size());
        std::string answer;
        return SendMsg(auth) && Next(&answer) && FrameworkServerScript::GetId(answer) == 0xFFA1 && answer[12] == 0;
    }
    // The next message, serving the server between reads; false when none came or the
    // connection ended.
    bool Next(std::string* msg) {
        for (int i = 0; i < 200; ++i) {
            if (m_strInput.size() >= 4) {
                size_t length = (static_cast<unsigned char>(m_strInput[2]) << 8) | static_cast<unsigned char>(m_strInput[3]);
                if (m_strInput.size() >= length) {
                    *msg = m_strInput.substr(4, length - 4);
                    m_strInput.erase(0, length);
                    return true;
                }
            }
            m_Server.Poll();
            if (loopback::ReadSome(m_iSocket, &m_strInput, 1) == 0) return false;
        }
        return false;
    }
    // The next message that is not the game-info answer of the entry.
    bool NextAnswer(std::string* msg) {
        while (Next(msg)) {
            if (FrameworkServerScript::GetId(*msg) != ns_ddz_Zuqhimvelo::TABLE_MSG_GAME_INFO_RES) return true;
        }
        return false;
    }
    // Whether the server closed the connection (serving it meanwhile).
    bool Closed() {
        for (int i = 0; i < 200; ++i) {
            m_Server.Poll();
            std::string dropped;
            int got = loopback::ReadSome(m_iSocket, &dropped, 1);
            if (got == 0 || got == -1) return true;
        }
        return false;
    }

private:
    LocalServer& m_Server;
    int m_iSocket;
    std::string m_strInput;
};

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

}  // namespace
