#pragma once
// The agent-room side of the scripted game server: what a game server says to the agent
// connection (YULKMJ_AgentOpenLogic) and reads from it. The framework's part (0xFFA0, 0xFFA1,
// 0xFF12, 0xFF04) is FrameworkServerScript's; the agent messages are written and read here at
// their byte offsets, independently of the product's codec:
//   0xA039 create request, 16 bytes: +12 i32 packed room option
//   0xA037 dissolve request, 16 bytes: +12 i32 room code
//   0xA03A create answer: +12 i8 result; failure: +13 text; success, 300 bytes: +268 room code,
//          +272 +276 +280 three values, +284 option bits, +288 players, +292 games, +296 cards
//   0xA038 dissolve answer: +12 i8 result, +16 room code, +20 refund, +24 text
//
// Owns its scripted server (listening on an ephemeral port); acts at once on the calling
// thread. Sends return false when nothing could be sent; Expect calls read frames until the
// wanted message (heartbeats skipped) and return false when it did not come in time.
#include "support/FrameworkServerScript.h"
#include "support/ScriptedGameServer.h"

#include <string>

class AgentServerScript {
public:
    struct CreateRoomRes {
        int iResult = 0;
        std::string strError;
        int iRoomCode = 0;
        int iValue272 = 0, iValue276 = 0, iValue280 = 0;
        int iOptionBits = 0;
        int iPlayerCount = 0;
        int iGameNum = 0;
        int iRoomCards = 0;
    };
    // A request of the agent: its one field at +12 and its length.
    struct RoomReq {
        int iValue = 0;
        int iLength = 0;
    };

    AgentServerScript();
    AgentServerScript(const AgentServerScript&) = delete;
    AgentServerScript& operator=(const AgentServerScript&) = delete;

    int Port() const { return m_Server.Port(); }
    ScriptedGameServer& Server() { return m_Server; }
    FrameworkServerScript& Framework() { return m_Framework; }
    bool Accept(int timeoutMs = loopback::WAIT_MS) { return m_Server.Accept(timeoutMs); }

    // The next authentication request, as its fields and as its bytes.
    bool ExpectAuthen(FrameworkServerScript::AuthenReq* out, std::string* bytes = nullptr,
                      int timeoutMs = loopback::WAIT_MS);
    bool ExpectCreateRoom(RoomReq* out, int timeoutMs = loopback::WAIT_MS);
    bool ExpectDissolveRoom(RoomReq* out, int timeoutMs = loopback::WAIT_MS);
    bool SendCreateRoomRes(const CreateRoomRes& res);
    bool SendDissolveRoomRes(int result, int roomCode, int refund, const std::string& text = "");
    // Whether nothing but heartbeats came within `timeoutMs`.
    bool NothingBut(int timeoutMs) { return m_Framework.OnlyHeartbeats(timeoutMs); }

    // The create answer's bytes (tests send them whole, cut or padded).
    static std::string CreateRoomResMsg(const CreateRoomRes& res);
    static std::string DissolveRoomResMsg(int result, int roomCode, int refund, const std::string& text);

private:
    bool ExpectRoomReq(unsigned short id, RoomReq* out, int timeoutMs);

    ScriptedGameServer m_Server;
    FrameworkServerScript m_Framework;
};
