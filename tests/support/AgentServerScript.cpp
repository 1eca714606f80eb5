/*
 * Plays the game server towards the agent connection by cutting requests out of raw bytes and
 * assembling answers at fixed offsets. Incoming messages are awaited through m_Framework by
 * message id, while answers leave through m_Server, the same server that m_Framework works on.
 * Building an answer is separate from sending it, so a test can alter the bytes before they go
 * out. No order of calls is enforced here; the test decides which request to await and when to
 * answer.
 */
#include "support/AgentServerScript.h"

namespace {

const unsigned short kAuthenReq = 0xFFA0;
const unsigned short kDissolveReq = 0xA037;
const unsigned short kDissolveRes = 0xA038;
const unsigned short kCreateReq = 0xA039;
const unsigned short kCreateRes = 0xA03A;
// Eight 4-byte values from offset 268 end exactly here: 268 + 8 * 4 = 300.
const int kCreateResLen = 300;
const int kDissolveResHead = 24;

}  // namespace

// m_Framework is built on m_Server, and members are constructed in declaration order, so m_Server
// has to stay declared first.
AgentServerScript::AgentServerScript() : m_Framework(m_Server) {}

bool AgentServerScript::ExpectAuthen(FrameworkServerScript::AuthenReq* out, std::string* bytes, int timeoutMs) {
    std::string msg;
    if (!m_Framework.Expect(kAuthenReq, &msg, timeoutMs)) return false;
    if (bytes) *bytes = msg;
    FrameworkServerScript::AuthenReq req;
    req.iLength = static_cast<int>(msg.size());
    // The last byte read is at 67, so 68 bytes are the least that can be decoded. A shorter
    // request still returns true, with iLength set and the other fields at their defaults, so a
    // test has to look at iLength.
    if (msg.size() >= 68) {
        req.iUserID = FrameworkServerScript::GetI32(msg, 12);
        req.iRoomKey = FrameworkServerScript::GetI32(msg, 16);
        std::string token = msg.substr(20, 32);
        // The token takes a fixed 32 bytes and is cut at its first NUL. Without one, find gives
        // npos and all 32 bytes are kept. The 13-byte version that follows at 52 is handled alike.
        req.strUserString = token.substr(0, token.find('\0'));
        std::string version = msg.substr(52, 13);
        req.strVersion = version.substr(0, version.find('\0'));
        // Going through unsigned char keeps byte values above 127 positive: 0xC8 reads as 200 and
        // not as -56.
        req.iVipType = static_cast<unsigned char>(msg[65]);
        req.iViewVersion = static_cast<unsigned char>(msg[66]);
        req.iVerType = static_cast<unsigned char>(msg[67]);
    }
    if (out) *out = req;
    return true;
}

bool AgentServerScript::ExpectRoomReq(unsigned short id, RoomReq* out, int timeoutMs) {
    std::string msg;
    if (!m_Framework.Expect(id, &msg, timeoutMs)) return false;
    RoomReq req;
    req.iLength = static_cast<int>(msg.size());
    req.iValue = FrameworkServerScript::GetI32(msg, 12);
    if (out) *out = req;
    return true;
}

bool AgentServerScript::ExpectCreateRoom(RoomReq* out, int timeoutMs) { return ExpectRoomReq(kCreateReq, out, timeoutMs); }

bool AgentServerScript::ExpectDissolveRoom(RoomReq* out, int timeoutMs) {
    return ExpectRoomReq(kDissolveReq, out, timeoutMs);
}

std::string AgentServerScript::CreateRoomResMsg(const CreateRoomRes& res) {
    if (res.iResult != 0) {
        // A failure is only as long as its text: 12 bytes of head, the result byte, the text and a
        // NUL. The text "no" gives 13 + 2 + 1 = 16 bytes.
        std::string msg = FrameworkServerScript::Msg(kCreateRes, 13);
        msg[12] = static_cast<char>(res.iResult);
        return msg + res.strError + std::string(1, '\0');
    }
    std::string msg = FrameworkServerScript::Msg(kCreateRes, kCreateResLen);
    // The order of this list is the wire order: entry 0 goes to 268, entry 4 to 284 and entry 7 to
    // 296. Moving an entry changes the message.
    const int values[8] = {res.iRoomCode,   res.iValue272,    res.iValue276, res.iValue280,
                           res.iOptionBits, res.iPlayerCount, res.iGameNum,  res.iRoomCards};
    for (int i = 0; i < 8; ++i) FrameworkServerScript::PutI32(msg, 268 + 4 * static_cast<size_t>(i), values[i]);
    return msg;
}

std::string AgentServerScript::DissolveRoomResMsg(int result, int roomCode, int refund, const std::string& text) {
    // The fixed part ends where the text begins, at 24. The NUL is appended even for an empty
    // text, so the shortest message has 25 bytes.
    std::string msg = FrameworkServerScript::Msg(kDissolveRes, kDissolveResHead);
    msg[12] = static_cast<char>(result);
    FrameworkServerScript::PutI32(msg, 16, roomCode);
    FrameworkServerScript::PutI32(msg, 20, refund);
    return msg + text + std::string(1, '\0');
}

bool AgentServerScript::SendCreateRoomRes(const CreateRoomRes& res) { return m_Server.SendFrame(CreateRoomResMsg(res)); }

bool AgentServerScript::SendDissolveRoomRes(int result, int roomCode, int refund, const std::string& text) {
    return m_Server.SendFrame(DissolveRoomResMsg(result, roomCode, refund, text));
}
