/*
 * Builds and parses the framework's socket messages at fixed byte offsets, holding no state
 * between calls. A builder starts the zero-filled message with its head, writes its fields, and
 * lets Finish turn any failed write into length 0. A parser tests the length first, reads, and
 * then asks the reader whether all went well. The server list and the authentication result are
 * collected in locals and handed over only on success, while ParseKickOut fills the caller's
 * notice directly.
 */
#include "framework/scene/GameViewMsg.h"

#include <arpa/inet.h>
#include <cstdint>
#include <cstring>

#include "framework/net/GameMsgHead.h"
#include "framework/scene/GameGlobalInfo.h"

namespace {

// Field sizes of the authentication request.
const int kAuthenUserStringField = 32;
const int kAuthenUserStringMax = 19;
const int kAuthenVersionField = 13;

// A zero-filled message of `length` bytes with its head; false when `size` is too small.
bool StartMessage(ByteWriter& writer, unsigned short id, int length) {
    // The size test comes first, so a buffer too small for the whole message does not even receive
    // the head.
    return writer.Size() >= length && WriteGameMsgHead(writer, id);
}

// The builders do not test each write; Ok() answers for all of them here.
int Finish(const ByteWriter& writer, int length) { return writer.Ok() ? length : 0; }

}  // namespace

int BuildHeartBeat(char* out, int size) {
    ByteWriter w(out, size);
    if (!StartMessage(w, MSG_ID_HEART_BEAT, HEART_BEAT_LEN)) return 0;
    return Finish(w, HEART_BEAT_LEN);
}

int BuildNetTestReq(char* out, int size, int tag) {
    ByteWriter w(out, size);
    if (!StartMessage(w, MSG_ID_NET_TEST, NET_TEST_LEN)) return 0;
    // Byte 12 stays 0 from the zero fill, which is what tells a request from a report.
    w.WriteU8(15, tag);
    return Finish(w, NET_TEST_LEN);
}

int BuildNetTestReport(char* out, int size, int delayMs) {
    ByteWriter w(out, size);
    if (!StartMessage(w, MSG_ID_NET_TEST, NET_TEST_LEN)) return 0;
    w.WriteU8(12, NET_TEST_REPORT);
    w.WriteI32(16, delayMs);
    return Finish(w, NET_TEST_LEN);
}

int BuildAuthenReq(char* out, int size, const GameGlobalInfo& info, unsigned char viewVersion,
                   unsigned char verType) {
    ByteWriter w(out, size);
    if (!StartMessage(w, MSG_ID_AUTHEN_REQ, AUTHEN_REQ_LEN)) return 0;
    w.WriteI32(12, info.iUserID);
    w.WriteI32(16, info.iRoomKey);
    // The writer stops at the text's first 0, so the field may be unterminated.
    w.WriteText(20, kAuthenUserStringField, info.szUserString, kAuthenUserStringMax);
    w.WriteText(52, kAuthenVersionField, info.szAuthenVersion, static_cast<int>(sizeof info.szAuthenVersion));
    w.WriteU8(65, info.iVipType);
    // 255 is also the initial m_cVersion of a view; 0 is sent unchanged.
    w.WriteU8(66, viewVersion == 255 ? 1 : viewVersion);
    w.WriteU8(67, verType);
    return Finish(w, AUTHEN_REQ_LEN);
}

bool ParseKickOut(const char* message, int length, CommonClientRes* out) {
    if (!out || length < KICK_OUT_MIN_LEN) return false;
    ByteReader r(message, length);
    // A notice of exactly 16 bytes skips the text read below, and this clearing leaves its text
    // empty.
    std::memset(out, 0, sizeof *out);
    r.ReadBytes(0, out->szHead, static_cast<int>(sizeof out->szHead));
    out->iResType = r.ReadI16(12);
    out->iUrgency = r.ReadI16(14);
    if (length > KICK_OUT_MIN_LEN) {
        r.ReadText(KICK_OUT_MIN_LEN, length - KICK_OUT_MIN_LEN, out->szText, static_cast<int>(sizeof out->szText));
    }
    return r.Ok();
}

bool ParseNetTest(const char* message, int length, int* stage) {
    if (!stage || length != NET_TEST_LEN) return false;
    ByteReader r(message, length);
    *stage = r.ReadU8(12);
    return r.Ok();
}

bool ParseServerList(const char* message, int length, int* count, std::vector<ClientServerInfo>* servers) {
    if (!count || !servers || length < SERVER_LIST_HEAD_LEN) return false;
    ByteReader r(message, length);
    int n = r.ReadI32(12);
    // -1 passes: 0 and -1 carry no records, so the size test and the loop do nothing for them.
    if (!r.Ok() || n < SERVER_LIST_REFUSED) return false;
    // 64-bit arithmetic: a count from outside never overflows the size test.
    if (n > 0 && SERVER_LIST_HEAD_LEN + static_cast<int64_t>(SERVER_INFO_LEN) * n > length) return false;
    std::vector<ClientServerInfo> records;
    // The count has been held against the received length by now, so it cannot ask for more memory
    // than the message justifies: 3 records needed 16 + 48 = 64 bytes.
    records.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
    for (int i = 0; i < n; ++i) {
        int at = SERVER_LIST_HEAD_LEN + SERVER_INFO_LEN * i;
        ClientServerInfo info;
        // Copied as raw bytes to keep the network order that FormatServerIP passes on; the ports
        // are read as numbers.
        r.ReadBytes(at, &info.dwServerIP, 4);
        info.iServerPort = r.ReadI32(at + 4);
        r.ReadBytes(at + 8, &info.dwProxyServerIP, 4);
        info.iProxyServerPort = r.ReadI32(at + 12);
        records.push_back(info);
    }
    if (!r.Ok()) return false;
    *count = n;
    // With n 0 or -1 this leaves the caller an empty list.
    servers->swap(records);
    return true;
}

bool ParseAuthenRes(const char* message, int length, AuthenResInfo* out) {
    if (!out || length < AUTHEN_RES_MIN_LEN) return false;
    ByteReader r(message, length);
    AuthenResInfo res;
    // Read as signed, so the byte 0xFF gives -1.
    res.iResult = r.ReadI8(12);
    res.iUserID = r.ReadI32(16);
    res.iRoomValue20 = r.ReadI32(20);
    res.iRoomValue24 = r.ReadI32(24);
    res.iRoomValue28 = r.ReadI32(28);
    res.iResultValueA = r.ReadI32(52);
    res.iResultValueB = r.ReadI32(56);
    res.iResultValueC = r.ReadI32(60);
    if (!r.Ok()) return false;
    *out = res;
    return true;
}

void FormatServerIP(uint32_t networkOrderIP, char* out, int outSize) {
    if (!out || outSize <= 0) return;
    out[0] = '\0';
    // Dotted IPv4 text takes up to 15 characters and a terminator.
    if (outSize < INET_ADDRSTRLEN) return;
    in_addr address;
    address.s_addr = networkOrderIP;
    if (!inet_ntop(AF_INET, &address, out, static_cast<socklen_t>(outSize))) out[0] = '\0';
}
