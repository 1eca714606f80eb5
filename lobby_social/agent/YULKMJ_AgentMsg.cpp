/*
 * Converts between the agent's messages and plain structs. The request builders write a head and
 * one integer and return the length, or 0 on failure. The parsers check length and id first, read
 * fields at fixed offsets through a ByteReader and test its Ok() at the end, so a failed read
 * rejects the whole message. Apart from ParseAgentAuthenResult, they fill a local copy and hand it
 * over only on success. The two Read functions do the same for web answers, where they check no id
 * and find the records from offset 8.
 */
#include "lobby_social/agent/YULKMJ_AgentMsg.h"

#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/GameMsgHead.h"

namespace {

const int kAuthenResultOffset = 12;
const int kCreateErrorOffset = 13;
// The error text may run up to the room code at offset 268, so its field is 255 bytes.
const int kCreateErrorField = 268 - kCreateErrorOffset;
const int kDissolveTextOffset = 24;
const int kServerListHead = 16;
const int kServerRecord = 16;
const int kWebRecordsOffset = 8;

int BuildRoomReq(char* out, int size, unsigned short id, int value) {
    ByteWriter w(out, size);
    // The size is tested before anything is written, and 0 tells the caller that no request was
    // built.
    if (w.Size() < AGENT_ROOM_REQ_LEN || !WriteGameMsgHead(w, id)) return 0;
    w.WriteI32(12, value);
    return w.Ok() ? AGENT_ROOM_REQ_LEN : 0;
}

// A message of at least `minimum` bytes with id `id`; logs why one is refused.
bool CheckMsg(ByteReader& r, unsigned short id, int minimum, const char* name) {
    if (r.Length() < minimum) {
        engine::log("%s: length[%d] below minimum[%d]", name, r.Length(), minimum);
        return false;
    }
    const unsigned short got = ReadGameMsgId(r);
    if (got != id) {
        engine::log("%s: id[0x%04X] is not [0x%04X]", name, got, id);
        return false;
    }
    return true;
}

// The text from `offset` up to the end of the field, of the message or of `out`.
template <std::size_t N>
void ReadTailText(ByteReader& r, int offset, int field, char (&out)[N]) {
    // Set first, so a message that ends before `offset` yields an empty text.
    out[0] = '\0';
    if (!r.Has(offset, 1)) return;
    // A 20-byte message with offset 13 and field 255 leaves 7 bytes to read.
    const int left = r.Length() - offset;
    r.ReadText(offset, field < left ? field : left, out, static_cast<int>(N));
}

// How many whole records of `size` bytes from `offset` the answer carries for a `count`
// announced, within a buffer of `capacity` bytes.
int WholeRecords(const char* name, int count, int length, int offset, int size, int capacity) {
    // Bounds the announced count by the bytes present: 5 announced records of 16 bytes from offset
    // 16 in a 56-byte message have 40 bytes, so 2 are taken and the partial third is dropped. A
    // negative count gives 0.
    const int room = (length < capacity ? length : capacity) - offset;
    const int whole = room > 0 ? room / size : 0;
    const int taken = count < 0 ? 0 : (count < whole ? count : whole);
    if (taken != count) engine::log("%s: count[%d], %d whole records arrived, %d taken", name, count, whole, taken);
    return taken;
}

}  // namespace

int PackAgentRoomOption(int rule, int playerChoice, int gameChoice) {
    // Bit 0 holds the rule, bits 1 to 3 hold 4 - playerChoice, and bit 4 upwards gameChoice + 1.
    // Rule 1, playerChoice 2 and gameChoice 0 give 1 | 4 | 16 = 21. playerChoice must not exceed
    // 4, or the difference turns negative and its sign bits overrun the games.
    return (rule & 1) | ((4 - playerChoice) << 1) | ((gameChoice + 1) << 4);
}

int BuildAgentCreateRoomReq(char* out, int size, int roomOption) {
    return BuildRoomReq(out, size, AGENT_MSG_CREATE_ROOM_REQ, roomOption);
}

int BuildAgentDissolveRoomReq(char* out, int size, int roomCode) {
    return BuildRoomReq(out, size, AGENT_MSG_DISSOLVE_ROOM_REQ, roomCode);
}

bool ParseAgentCreateRoomRes(const char* msg, int length, AgentCreateRoomRes* out) {
    ByteReader r(msg, length);
    if (!out || !CheckMsg(r, AGENT_MSG_CREATE_ROOM_RES, AGENT_CREATE_RES_MIN_LEN, "ParseAgentCreateRoomRes")) {
        return false;
    }
    AgentCreateRoomRes res;
    std::memset(&res, 0, sizeof res);
    res.iResult = r.ReadI8(12);
    // A nonzero result is a refusal with a text, and the room fields stay 0 from the memset.
    if (res.iResult != 0) {
        ReadTailText(r, kCreateErrorOffset, kCreateErrorField, res.szError);
    } else {
        // CheckMsg asked just for the minimum shared with refusals; a created room needs the
        // longer form, which holds the fields from 268 on.
        if (length < AGENT_CREATE_RES_OK_LEN) {
            engine::log("ParseAgentCreateRoomRes: a created room in %d bytes, %d needed", length,
                        static_cast<int>(AGENT_CREATE_RES_OK_LEN));
            return false;
        }
        res.iRoomCode = r.ReadI32(268);
        res.iValue272 = r.ReadI32(272);
        res.iValue276 = r.ReadI32(276);
        res.iValue280 = r.ReadI32(280);
        res.iOptionBits = r.ReadI32(284);
        res.iPlayerCount = r.ReadI32(288);
        res.iGameNum = r.ReadI32(292);
        res.iRoomCards = r.ReadI32(296);
    }
    if (!r.Ok()) return false;
    *out = res;
    return true;
}

bool ParseAgentDissolveRoomRes(const char* msg, int length, AgentDissolveRoomRes* out) {
    ByteReader r(msg, length);
    if (!out || !CheckMsg(r, AGENT_MSG_DISSOLVE_ROOM_RES, AGENT_DISSOLVE_RES_MIN_LEN, "ParseAgentDissolveRoomRes")) {
        return false;
    }
    AgentDissolveRoomRes res;
    std::memset(&res, 0, sizeof res);
    res.iResult = r.ReadI8(12);
    res.iRoomCode = r.ReadI32(16);
    res.iRefund = r.ReadI32(20);
    // The text has no fixed field: it takes the rest of the message, cut to what szText holds.
    ReadTailText(r, kDissolveTextOffset, length - kDissolveTextOffset, res.szText);
    if (!r.Ok()) return false;
    *out = res;
    return true;
}

bool ParseAgentAuthenResult(const char* msg, int length, int* result) {
    ByteReader r(msg, length);
    if (!result || !CheckMsg(r, MSG_ID_AUTHEN_RES, kAuthenResultOffset + 1, "ParseAgentAuthenResult")) return false;
    *result = r.ReadI8(kAuthenResultOffset);
    return r.Ok();
}

bool ParseAgentServerList(const char* msg, int length, std::vector<ClientServerInfo>* out) {
    ByteReader r(msg, length);
    if (!out || !CheckMsg(r, MSG_ID_SERVER_LIST, kServerListHead, "ParseAgentServerList")) return false;
    const int count = r.ReadI32(12);
    const int taken = count > 0 ? WholeRecords("ParseAgentServerList", count, length, kServerListHead, kServerRecord, length)
                                : 0;
    std::vector<ClientServerInfo> servers(static_cast<std::size_t>(taken));
    for (int i = 0; i < taken; ++i) {
        const int at = kServerListHead + kServerRecord * i;
        ClientServerInfo& s = servers[static_cast<std::size_t>(i)];
        // Addresses are copied byte for byte, keeping the order they have in the message, while
        // the ports are read as integers.
        r.ReadBytes(at, &s.dwServerIP, 4);
        s.iServerPort = r.ReadI32(at + 4);
        r.ReadBytes(at + 8, &s.dwProxyServerIP, 4);
        s.iProxyServerPort = r.ReadI32(at + 12);
    }
    if (!r.Ok()) return false;
    // The swap replaces the caller's list as a whole; a count of 0 is a success that empties it.
    out->swap(servers);
    return true;
}

bool ReadAgentRoomStateRes(const char* data, int length, std::vector<AgentRecordState>* out) {
    ByteReader r(data, length);
    const int count = r.ReadI32(4);
    if (!out || !r.Ok()) return false;
    const int taken = WholeRecords("ReadAgentRoomStateRes", count, length, kWebRecordsOffset, AGENT_STATE_RECORD_SIZE,
                                   AGENT_STATE_ANSWER_SIZE);
    std::vector<AgentRecordState> records(static_cast<std::size_t>(taken));
    for (int i = 0; i < taken; ++i) {
        const int at = kWebRecordsOffset + AGENT_STATE_RECORD_SIZE * i;
        AgentRecordState& s = records[static_cast<std::size_t>(i)];
        std::memset(&s, 0, sizeof s);
        s.iRoomCode = r.ReadI32(at);
        const int packed = r.ReadI32(at + 4);
        // The low byte is the progress and the rest the number of games: 0x0803 gives 8 games and
        // progress 3, and a nonzero progress marks the room as started below.
        s.iGameNum = packed >> 8;
        s.iProgress = packed & 0xFF;
        s.iPlayerCount = r.ReadI32(at + 8);
        r.ReadText(at + 12, static_cast<int>(sizeof s.szNames), s.szNames, static_cast<int>(sizeof s.szNames));
        s.iOptionBit = r.ReadI32(at + 140) & 1;
        r.ReadText(at + 144, static_cast<int>(sizeof s.szUserIds), s.szUserIds, static_cast<int>(sizeof s.szUserIds));
        s.bStarted = s.iProgress != 0;
    }
    if (!r.Ok()) return false;
    out->swap(records);
    return true;
}

bool ReadAgentRoomResultRes(const char* data, int length, std::vector<AgentRoomResultData>* out) {
    ByteReader r(data, length);
    const int count = r.ReadI32(4);
    if (!out || !r.Ok()) return false;
    const int taken = WholeRecords("ReadAgentRoomResultRes", count, length, kWebRecordsOffset,
                                   AGENT_RESULT_RECORD_SIZE, AGENT_RESULT_ANSWER_SIZE);
    std::vector<AgentRoomResultData> records(static_cast<std::size_t>(taken));
    for (int i = 0; i < taken; ++i) {
        const int at = kWebRecordsOffset + AGENT_RESULT_RECORD_SIZE * i;
        AgentRoomResultData& d = records[static_cast<std::size_t>(i)];
        // Offsets are relative to the record, whose last text ends at 416. The seat lists stay
        // joined here; AgentRecordResultItem splits them.
        r.ReadText(at, 20, d.szText, static_cast<int>(sizeof d.szText));
        d.iRoomCode = r.ReadI32(at + 20);
        d.iReserved = r.ReadI32(at + 24);
        r.ReadText(at + 28, 260, d.szNickNames, static_cast<int>(sizeof d.szNickNames));
        r.ReadText(at + 288, 64, d.szScores, static_cast<int>(sizeof d.szScores));
        r.ReadText(at + 352, 64, d.szUserIds, static_cast<int>(sizeof d.szUserIds));
    }
    if (!r.Ok()) return false;
    out->swap(records);
    return true;
}
