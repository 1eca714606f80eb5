/*
 * Plays a table server for the tests by composing and decoding messages as raw bytes held in
 * std::string. Sends start from a zeroed message with its head, write values at fixed offsets and
 * hand the result to m_Server. Reads go through NextFrame, which counts and drops heartbeats;
 * Expect then selects by id, and the typed Expect calls decode what it returns. Reading consumes:
 * a message passed over while waiting for another cannot be expected afterwards, so tests must ask
 * in order of arrival. TableServers holds two such servers on neighbouring ports with a script for
 * each.
 */
#include "support/FrameworkServerScript.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>

namespace {

const unsigned short kHeartBeat = 0xFF01;
const unsigned short kKickOut = 0xFF04;
const unsigned short kNetTest = 0xFF05;
const unsigned short kServerList = 0xFF12;
const unsigned short kAuthenReq = 0xFFA0;
const unsigned short kAuthenRes = 0xFFA1;
// These lengths include the 12-byte head, so a 68-byte authentication request has 56 bytes of
// fields.
const int kHeadLen = 12;
const int kNetTestLen = 20;
const int kAuthenReqLen = 68;
const int kAuthenResLen = 64;
const int kServerInfoLen = 16;
const int kPairTries = 20;

// The text of a fixed field, up to its first zero.
std::string FieldText(const std::string& msg, size_t offset, size_t size) {
    // substr throws when the offset lies beyond the end, so a short message yields an empty text
    // here instead.
    if (offset >= msg.size()) return "";
    std::string field = msg.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

void PutIP(std::string& msg, size_t offset, const std::string& ip) {
    in_addr address{};
    inet_pton(AF_INET, ip.c_str(), &address);
    std::memcpy(&msg[offset], &address.s_addr, 4);
}

}  // namespace

std::string FrameworkServerScript::Msg(unsigned short id, int length) {
    // A length below 12 is raised to 12, which keeps the head writes below inside the string.
    std::string msg(static_cast<size_t>(length < kHeadLen ? kHeadLen : length), '\0');
    msg[0] = 3;
    msg[4] = static_cast<char>(id & 0xFF);
    msg[5] = static_cast<char>(id >> 8);
    return msg;
}

// Writes the low 16 bits, low byte first; the string must already reach offset + 2, since indexing
// does not grow it.
void FrameworkServerScript::PutI16(std::string& msg, size_t offset, int value) {
    for (int i = 0; i < 2; ++i) msg[offset + i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}

void FrameworkServerScript::PutI32(std::string& msg, size_t offset, int value) {
    for (int i = 0; i < 4; ++i) msg[offset + i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}

int FrameworkServerScript::GetI32(const std::string& msg, size_t offset) {
    if (offset + 4 > msg.size()) return 0;
    unsigned v = 0;
    // The cast through unsigned char comes first because a plain char of 0x80 or more may be
    // negative and would set all the higher bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<unsigned>(static_cast<unsigned char>(msg[offset + i])) << (8 * i);
    return static_cast<int>(v);
}

unsigned short FrameworkServerScript::GetId(const std::string& msg) {
    if (msg.size() < static_cast<size_t>(kHeadLen)) return 0;
    return static_cast<unsigned short>(static_cast<unsigned char>(msg[4]) | (static_cast<unsigned char>(msg[5]) << 8));
}

bool FrameworkServerScript::NextFrame(std::string* message, int timeoutMs) {
    // The deadline is fixed once, so a steady stream of heartbeats cannot prolong the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0 || !m_Server.ExpectFrame(message, static_cast<int>(left.count()))) return false;
        // Both id and size must match: a longer 0xFF01 message is returned to the caller as an
        // ordinary one.
        if (GetId(*message) == kHeartBeat && message->size() == static_cast<size_t>(kHeadLen)) {
            ++m_iHeartbeats;
            continue;
        }
        return true;
    }
}

bool FrameworkServerScript::Expect(unsigned short id, std::string* message, int timeoutMs) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0 || !NextFrame(&got, static_cast<int>(left.count()))) return false;
        // Other messages are discarded, and *message is written only once the wanted one has come.
        if (GetId(got) != id) continue;
        if (message) *message = got;
        return true;
    }
}

bool FrameworkServerScript::ExpectAuthen(AuthenReq* out, int timeoutMs) {
    std::string msg;
    return Expect(kAuthenReq, &msg, timeoutMs) && ReadAuthen(msg, out);
}

bool FrameworkServerScript::ReadAuthen(const std::string& msg, AuthenReq* out) {
    if (GetId(msg) != kAuthenReq) return false;
    AuthenReq req;
    req.iLength = static_cast<int>(msg.size());
    // The fields fill the request without gaps: 20 + 32 = 52, 52 + 13 = 65, then one byte each at
    // 65, 66 and 67.
    if (msg.size() >= static_cast<size_t>(kAuthenReqLen)) {
        req.iUserID = GetI32(msg, 12);
        req.iRoomKey = GetI32(msg, 16);
        req.strUserString = FieldText(msg, 20, 32);
        req.strVersion = FieldText(msg, 52, 13);
        req.iVipType = static_cast<unsigned char>(msg[65]);
        req.iViewVersion = static_cast<unsigned char>(msg[66]);
        req.iVerType = static_cast<unsigned char>(msg[67]);
    }
    if (out) *out = req;
    return true;
}

bool FrameworkServerScript::ExpectNetTest(int* tag, int timeoutMs) {
    std::string msg;
    for (;;) {
        if (!Expect(kNetTest, &msg, timeoutMs)) return false;
        if (msg.size() == static_cast<size_t>(kNetTestLen) && msg[12] == 0) break;  // a request, not a report
    }
    if (tag) *tag = static_cast<unsigned char>(msg[15]);
    return true;
}

bool FrameworkServerScript::ExpectNetTestReport(int* delayMs, int timeoutMs) {
    std::string msg;
    for (;;) {
        if (!Expect(kNetTest, &msg, timeoutMs)) return false;
        // The byte at +12 tells the two uses of this id apart: 0 is a request, 2 a report.
        // Requests met here are dropped.
        if (msg.size() == static_cast<size_t>(kNetTestLen) && msg[12] == 2) break;
    }
    if (delayMs) *delayMs = GetI32(msg, 16);
    return true;
}

bool FrameworkServerScript::OnlyHeartbeats(int timeoutMs) {
    std::string msg;
    // Any other message ends the wait with false and is consumed, so a later Expect will not see
    // it.
    return !NextFrame(&msg, timeoutMs);
}

bool FrameworkServerScript::SendAuthenRes(const AuthenRes& res) {
    std::string msg = Msg(kAuthenRes, kAuthenResLen);
    // The result takes a single byte, and the bytes not written here, such as 32 to 51, stay zero.
    msg[12] = static_cast<char>(res.iResult);
    PutI32(msg, 16, res.iUserID);
    PutI32(msg, 20, res.iValue20);
    PutI32(msg, 24, res.iValue24);
    PutI32(msg, 28, res.iValue28);
    PutI32(msg, 52, res.iValueA);
    PutI32(msg, 56, res.iValueB);
    PutI32(msg, 60, res.iValueC);
    return m_Server.SendFrame(msg);
}

bool FrameworkServerScript::SendAuthenRes(int result, int userId) {
    AuthenRes res;
    res.iResult = result;
    res.iUserID = userId;
    return SendAuthenRes(res);
}

bool FrameworkServerScript::SendServerList(const std::vector<ServerEntry>& servers) {
    return SendServerList(static_cast<int>(servers.size()), servers);
}

bool FrameworkServerScript::SendServerList(int count, const std::vector<ServerEntry>& servers) {
    // The size follows the records, not `count`: two records give 16 + 2 * 16 = 48 bytes, starting
    // at 16 and 32, whatever number is announced.
    std::string msg = Msg(kServerList, 16 + kServerInfoLen * static_cast<int>(servers.size()));
    PutI32(msg, 12, count);
    size_t at = 16;
    for (const ServerEntry& s : servers) {
        PutIP(msg, at, s.strIP);
        PutI32(msg, at + 4, s.iPort);
        PutIP(msg, at + 8, s.strProxyIP);
        PutI32(msg, at + 12, s.iProxyPort);
        at += kServerInfoLen;
    }
    return m_Server.SendFrame(msg);
}

bool FrameworkServerScript::EchoNetTest(int stage) {
    std::string msg = Msg(kNetTest, kNetTestLen);
    msg[12] = static_cast<char>(stage);
    return m_Server.SendFrame(msg);
}

bool FrameworkServerScript::SendKickOut(int kind, int urgency, const std::string& text) {
    std::string msg = Msg(kKickOut, 16);
    PutI16(msg, 12, kind);
    PutI16(msg, 14, urgency);
    msg += text;
    msg += '\0';
    return m_Server.SendFrame(msg);
}

bool FrameworkServerScript::SendMsg(unsigned short id, const std::string& body) {
    return m_Server.SendFrame(Msg(id, kHeadLen) + body);
}

TableServers::TableServers() : TableServers(0) {}

TableServers::TableServers(int mainPort) {
    // The port must leave room for its neighbour, so 65534 is the highest accepted; with 65535 no
    // server is created and IsListening() is false.
    if (mainPort > 0 && mainPort < 0xFFFF) {
        main.reset(new ScriptedGameServer(mainPort));
        all.reset(new ScriptedGameServer(mainPort + 1));
    }
    // A free port may have a taken neighbour, so a new main port is tried until both listen, at
    // most 20 times. After the last failure IsListening() stays false.
    for (int i = 0; i < kPairTries && mainPort <= 0 && !IsListening(); ++i) {
        all.reset();
        main.reset(new ScriptedGameServer());
        if (main->IsListening() && main->Port() < 0xFFFF) all.reset(new ScriptedGameServer(main->Port() + 1));
    }
    // The scripts keep references to the servers, so they are made after the search has settled on
    // its pair; replacing `main` or `all` later would leave them dangling.
    if (main) mainScript.reset(new FrameworkServerScript(*main));
    if (all) allScript.reset(new FrameworkServerScript(*all));
}

bool TableServers::AcceptBoth() { return main && all && main->Accept() && all->Accept(); }
