/*
 * Turns table message records into wire bytes and back. BuildTableMsg and ParseTableMsg pass a
 * record to the shared field visitor code with FieldWriter or FieldReader, so a single Fields
 * function drives both directions and the two layouts cannot drift apart. The two classes add what
 * is particular to this table, above all the conversion between tile indices and tile bytes. A
 * field that cannot be converted marks its visitor as failed.
 */
#include "mahjong/view/MJTableMsg.h"

#include "engine/Log.h"
#include "framework/net/FieldVisitor.h"
#include "mahjong/tiles/MJ_JudgeResult.h"

#include <cstddef>

namespace fourmj_Zuqhimvelo {

namespace {

// Tile index of every byte (-1 for a byte that names no tile), made once from the tile codec so
// that a list of tiles decodes without a call per byte.
struct TileIndexTable {
    // Signed, so that -1 fits beside the indices 0..33.
    signed char iIndex[256];
    TileIndexTable() {
        for (int byte = 0; byte < 256; ++byte) iIndex[byte] = static_cast<signed char>(MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(byte)));
    }
};
const TileIndexTable& TileIndexOf() {
    // Built on the first call and only read afterwards; C++ initialises a local static once even
    // when several threads arrive together.
    static const TileIndexTable table;
    return table;
}

// Writes a record's fields; a failure is logged once and marks the writer.
class FieldWriter : public FieldWriterBase<FieldWriter> {
public:
    using FieldWriterBase::FieldWriterBase;

    // A -1 under TILE_REQUIRED goes on to EncodeTile and fails there when the codec answers 0.
    void Tile(int offset, int tile, TileRule rule) {
        if (tile == -1 && rule == TILE_OR_NONE) return;  // the byte stays 0
        m_Bytes.WriteU8(offset, EncodeTile(offset, tile));
    }
    template <int N>
    void Tiles(int offset, const MJTileList<N>& list) {
        for (int i = 0; i < list.iCount && i < N; ++i) m_Bytes.WriteU8(offset + i, EncodeTile(offset + i, list.iTile[i]));
    }
    int Room(int offset) const { return m_Bytes.Size() - offset; }
    // Needed so that a Fields function shared with the reader compiles; the list being written
    // already has its entries.
    template <class V>
    void Resize(const V&, int) {}
    template <class T>
    void Clamp(T&, int, int, const char*) {}

private:
    unsigned char EncodeTile(int offset, int tile) {
        const unsigned char byte = static_cast<unsigned char>(MJ_JudgeResult::MakeCardNumToChar(tile));
        // 0 is the wire's mark for no tile, so it can serve as the codec's error value. Fail
        // supplies the message name for the leading %s.
        if (byte == 0) Fail("BuildTableMsg:%s tile index[%d] at +%d names no tile", tile, offset);
        return byte;
    }
};

// Reads a record's fields and checks them; the first failure is logged and marks the reader.
class FieldReader : public FieldReaderBase<FieldReader> {
public:
    static constexpr int kSeatCount = kMJSeatCount;
    using FieldReaderBase::FieldReaderBase;

    void Tile(int offset, int& tile, TileRule rule) {
        const unsigned char byte = m_Bytes.ReadU8(offset);
        if (byte == 0) {
            tile = -1;
            // The Ok() test keeps an earlier read failure from being reported as a missing tile
            // too.
            if (rule == TILE_REQUIRED && m_Bytes.Ok()) Fail("ParseTableMsg:%s no tile at +%d", offset);
            return;
        }
        tile = DecodeTile(offset, byte);
    }
    template <int N>
    void Tiles(int offset, MJTileList<N>& list) {
        list.Clear();
        // The whole field must be present, even when the list would end at an early 0.
        if (!m_Bytes.Has(offset, N)) {
            Fail("ParseTableMsg:%s tile list at +%d runs past the message", offset);
            return;
        }
        unsigned char bytes[N];
        m_Bytes.ReadBytes(offset, bytes, N);
        // With N = 14 and the bytes 0x01 0x11 0x00 0x21, two tiles are taken and 0x21 is ignored.
        for (int i = 0; i < N && bytes[i] != 0; ++i) {
            const int tile = DecodeTile(offset + i, bytes[i]);
            // DecodeTile has already marked the reader as failed, so the partial list is refused
            // with its message.
            if (tile < 0) return;
            list.iTile[list.iCount++] = tile;
        }
    }
    // For a score record of 100 bytes, Room(40) is 60, which bounds the entries to 60 / 24 = 2.
    int Room(int offset) const { return m_Bytes.Length() - offset; }
    template <class V>
    void Resize(V& list, int n) {
        // n must not be negative, as the cast would make it huge; MJZhanJi clamps its count first.
        list.resize(static_cast<std::size_t>(n));
    }
    // A received count outside lo..hi is taken as the nearer bound (logged).
    template <class T>
    void Clamp(T& value, int lo, int hi, const char* what) {
        const int v = static_cast<int>(value);
        if (v >= lo && v <= hi) return;
        // With bounds 0..34, a count of 40 becomes 34 and a signed byte 0xFF, which is -1, becomes
        // 0. The reader is not marked as failed, so parsing goes on.
        const int clamped = v < lo ? lo : hi;
        engine::log("ParseTableMsg:%s %s[%d] outside %d..%d, taken as %d", m_szName, what, v, lo, hi, clamped);
        value = static_cast<T>(clamped);
    }

private:
    int DecodeTile(int offset, unsigned char byte) {
        // The unsigned byte keeps the index within 0..255. Both callers deal with 0 before they
        // come here.
        const int tile = TileIndexOf().iIndex[byte];
        if (tile < 0) Fail("ParseTableMsg:%s tile byte[0x%02X] at +%d names no tile", byte, offset);
        return tile;
    }
};

template <class Rec>
int MsgSizeOf(const Rec&) {
    return Rec::kMsgSize;
}
// Overload resolution prefers this plain function to the template for MJZhanJi, whose size grows
// with its entries: three give 40 + 24 * 3 = 112 bytes.
int MsgSizeOf(const MJZhanJi& rec) {
    return MJZhanJi::kMsgSize + MJZhanJi::kEntrySize * static_cast<int>(rec.vcEntry.size());
}

}  // namespace

const char* TableMsgName(unsigned short id) {
    switch (id) {
// Two constants with the same id would not compile here, since a switch refuses duplicate cases.
// An id used both ways therefore has one name for request and notice.
#define MJ_MSG_NAME(name) \
    case name: return #name;
        MJ_MSG_NAME(TABLE_MSG_LEAVE_TABLE_REQ)
        MJ_MSG_NAME(TABLE_MSG_READY_REQ)
        MJ_MSG_NAME(TABLE_MSG_SIT_REQ)
        MJ_MSG_NAME(TABLE_MSG_DISSOLVE_ROOM_REQ)
        MJ_MSG_NAME(MJ_MSG_CREATE_ROOM_REQ)
        MJ_MSG_NAME(MJ_MSG_SEND_CARD_REQ)
        MJ_MSG_NAME(MJ_MSG_SPECIAL_CARDS_REQ)
        MJ_MSG_NAME(MJ_MSG_GPS_INFO_REQ)
        MJ_MSG_NAME(MJ_MSG_URGE_CARD_REQ)
        MJ_MSG_NAME(MJ_MSG_VOICE_DATE_REQ)
        MJ_MSG_NAME(MJ_MSG_TEXT_CHAT_REQ)
        MJ_MSG_NAME(TABLE_MSG_GAME_INFO_RES)
        MJ_MSG_NAME(TABLE_MSG_CLIENT_PLAYER_INFO)
        MJ_MSG_NAME(TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE)
        MJ_MSG_NAME(TABLE_MSG_PLAYER_READY_NOTICE)
        MJ_MSG_NAME(TABLE_MSG_GAME_SIT_DOWN_RES)
        MJ_MSG_NAME(MJ_MSG_TABLE_INFO)
        MJ_MSG_NAME(TABLE_MSG_GAME_RESULT_SERVER)
        MJ_MSG_NAME(TABLE_MSG_DISSOLVE_ROOM_NOTICE)
        MJ_MSG_NAME(TABLE_MSG_CLIENT_ALL_GAME_END)
        MJ_MSG_NAME(MJ_MSG_ZHANJI)
        MJ_MSG_NAME(MJ_MSG_SEND_CARDS_NOTICE)
        MJ_MSG_NAME(MJ_MSG_SPECIAL_CARDS_NOTICE)
        MJ_MSG_NAME(MJ_MSG_ALL_GAME_START)
        MJ_MSG_NAME(MJ_MSG_HU_FAN_NOTICE)
        MJ_MSG_NAME(MJ_MSG_DEAL_CARD_SERVER)
        MJ_MSG_NAME(MJ_MSG_SEND_CARD_SERVER)
        MJ_MSG_NAME(MJ_MSG_SPECIAL_CARDS_SERVER)
        MJ_MSG_NAME(MJ_MSG_AGAIN_LOGIN)
        MJ_MSG_NAME(MJ_MSG_URGE_CARD_NOTICE)
        MJ_MSG_NAME(MJ_MSG_VOICE_DATE_NOTICE)
        MJ_MSG_NAME(MJ_MSG_TEXT_CHAT_NOTICE)
        MJ_MSG_NAME(MJ_MSG_START_NOW)
        MJ_MSG_NAME(MJ_MSG_FACE_CHAT)
#undef MJ_MSG_NAME
    }
    return "";
}

int MakeMJRuleType(int ruleType, int playerType) {
    if ((ruleType != 0 && ruleType != 1) || playerType < 0 || playerType > 2) return 0;
    // Rule 1 with player choice 1 (three players) gives 2 * 1 + 1 = 3. The pair 0, 0 also gives 0,
    // so a caller cannot tell it from a rejected pair.
    return 2 * playerType + ruleType;
}

void GetCreateRuleAndMaxPlayer(int mjRuleType, int* rule, int* maxPlayer) {
    int r = 0;
    int seats = 4;
    // The range is tested before the arithmetic, because 6 would otherwise give one seat. Byte 3
    // gives rule 3 % 2 = 1 and 4 - 3 / 2 = 3 seats.
    if (mjRuleType >= 0 && mjRuleType <= 5) {
        r = mjRuleType % 2;
        seats = 4 - mjRuleType / 2;
    }
    // Either output may be null when the caller wants just the other.
    if (rule) *rule = r;
    if (maxPlayer) *maxPlayer = seats;
}

template <class Rec>
std::string BuildTableMsg(const Rec& rec) {
    return WriteFieldMsg<FieldWriter>(rec, TableMsgName(Rec::kMsgId), MsgSizeOf(rec));
}

template <class Rec>
bool ParseTableMsg(const char* msg, int length, Rec* out) {
    return ReadFieldMsg<FieldReader>(msg, length, out, TableMsgName(Rec::kMsgId));
}

// Both templates are defined only in this file, so a record left off this list would compile
// elsewhere but fail to link.
#define MJ_TABLE_MSG(Rec)                                    \
    template std::string BuildTableMsg<Rec>(const Rec& rec); \
    template bool ParseTableMsg<Rec>(const char* msg, int length, Rec* out);
MJ_TABLE_MSG(LeaveTableReq)
MJ_TABLE_MSG(ReadyReq)
MJ_TABLE_MSG(SitReq)
MJ_TABLE_MSG(DissolveRoomReq)
MJ_TABLE_MSG(MJCreateRoomReq)
MJ_TABLE_MSG(MJStartNowReq)
MJ_TABLE_MSG(MJSendCardReq)
MJ_TABLE_MSG(MJSpecialCardsReq)
MJ_TABLE_MSG(MJGPSInfoReq)
MJ_TABLE_MSG(MJFaceChatReq)
MJ_TABLE_MSG(MJUrgeCardReq)
MJ_TABLE_MSG(MJVoiceDateReq)
MJ_TABLE_MSG(MJTextChatReq)
MJ_TABLE_MSG(GameInfoRes)
MJ_TABLE_MSG(ClientPlayerInfo)
MJ_TABLE_MSG(PlayerLeaveTableNotice)
MJ_TABLE_MSG(PlayerReadyNotice)
MJ_TABLE_MSG(GameSitDownRes)
MJ_TABLE_MSG(MJTableInfo)
MJ_TABLE_MSG(MJGameResultServer)
MJ_TABLE_MSG(DissolveRoomNotice)
MJ_TABLE_MSG(MJClientAllGameEnd)
MJ_TABLE_MSG(MJStartNowNotice)
MJ_TABLE_MSG(MJZhanJi)
MJ_TABLE_MSG(MJFaceChatNotice)
MJ_TABLE_MSG(MJSendCardsNotice)
MJ_TABLE_MSG(MJSpecialCardsNotice)
MJ_TABLE_MSG(MJAllGameStart)
MJ_TABLE_MSG(MJHuFanNotice)
MJ_TABLE_MSG(MJDealCardsServer)
MJ_TABLE_MSG(MJSendCardServer)
MJ_TABLE_MSG(MJSpecialCardsServer)
MJ_TABLE_MSG(MJAgainLogin)
MJ_TABLE_MSG(MJUrgeCardNotice)
MJ_TABLE_MSG(MJVoiceDateNotice)
MJ_TABLE_MSG(MJTextChatNotice)
#undef MJ_TABLE_MSG

}  // namespace fourmj_Zuqhimvelo
