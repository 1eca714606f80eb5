#include "ddz/view/DdzTableMsg.h"

#include "ddz/rules/SanRenJudgeCard.h"
#include "engine/Log.h"
#include "framework/net/GameMsgHead.h"

#include <cstddef>
#include <cstring>

namespace ns_ddz_Zuqhimvelo {

namespace {

// What the field writer and reader share: the bytes, the message name for the log, the
// array forms in terms of the one-field forms (T is const for the writer), and failing.
template <class Self, class Bytes>
class FieldVisitor {
public:
    FieldVisitor(Bytes& bytes, const char* name) : m_Bytes(bytes), m_szName(name) {}

    template <class T, std::size_t N> void I8s(int offset, T (&values)[N]) {
        for (std::size_t i = 0; i < N; ++i) static_cast<Self*>(this)->I8(offset + static_cast<int>(i), values[i]);
    }
    template <class T, std::size_t N> void I32s(int offset, T (&values)[N]) {
        for (std::size_t i = 0; i < N; ++i) static_cast<Self*>(this)->I32(offset + 4 * static_cast<int>(i), values[i]);
    }

protected:
    // Logs the first failure of a message (the format's first value is the message name).
    template <class... Args> void Fail(const char* format, Args... args) {
        if (m_Bytes.Ok()) engine::log(format, m_szName, args...);
        m_Bytes.Fail();
    }

    Bytes& m_Bytes;
    const char* m_szName;
};

// Writes a record's fields; a failure is logged once and marks the writer.
class FieldWriter : public FieldVisitor<FieldWriter, ByteWriter> {
public:
    using FieldVisitor::FieldVisitor;

    template <class T> void I8(int offset, const T& value) { m_Bytes.WriteI8(offset, static_cast<int>(value)); }
    template <class T> void U8(int offset, const T& value) { m_Bytes.WriteU8(offset, static_cast<int>(value)); }
    template <class T> void I32(int offset, const T& value) { m_Bytes.WriteI32(offset, static_cast<int>(value)); }
    void F32(int offset, float value) { m_Bytes.WriteF32(offset, value); }
    template <std::size_t N> void Text(int offset, int fieldSize, const char (&text)[N]) {
        m_Bytes.WriteText(offset, fieldSize, text, static_cast<int>(N) - 1);  // the array's last byte is its terminator
    }
    void Seat(int offset, signed char seat, SeatRule) { m_Bytes.WriteI8(offset, seat); }
    void Card(int offset, int card) {
        if (card >= 0) m_Bytes.WriteI8(offset, EncodeCard(offset, card));
    }
    void Cards(int offset, int capacity, const std::vector<int>& cards) {
        if (static_cast<int>(cards.size()) > capacity) {
            Fail("BuildTableMsg:%s card list of %d at +%d longer than %d", static_cast<int>(cards.size()),
                 offset, capacity);
            return;
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            m_Bytes.WriteI8(offset + static_cast<int>(i), EncodeCard(offset + static_cast<int>(i), cards[i]));
        }
    }
    void Check(bool, const char*) {}

private:
    int EncodeCard(int offset, int card) {
        char byte = SanRenJudgeCard::MakeCardNumToChar(card);
        if (byte == 0) Fail("BuildTableMsg:%s card number[%d] at +%d names no card", card, offset);
        return byte;
    }
};

// Reads a record's fields and checks them; the first failure is logged and marks the reader.
class FieldReader : public FieldVisitor<FieldReader, ByteReader> {
public:
    using FieldVisitor::FieldVisitor;

    template <class T> void I8(int offset, T& value) { value = static_cast<T>(m_Bytes.ReadI8(offset)); }
    template <class T> void U8(int offset, T& value) { value = static_cast<T>(m_Bytes.ReadU8(offset)); }
    template <class T> void I32(int offset, T& value) { value = static_cast<T>(m_Bytes.ReadI32(offset)); }
    void F32(int offset, float& value) { value = m_Bytes.ReadF32(offset); }
    template <std::size_t N> void Text(int offset, int fieldSize, char (&text)[N]) {
        m_Bytes.ReadText(offset, fieldSize, text, static_cast<int>(N));
    }
    void Seat(int offset, signed char& seat, SeatRule rule) {
        seat = m_Bytes.ReadI8(offset);
        bool ok = rule == SEAT_ANY || (seat >= 0 && seat < kDdzSeatCount) || (rule == SEAT_OR_NONE && seat == -1);
        if (!ok) Fail("ParseTableMsg:%s seat[%d] at +%d out of range", seat, offset);
    }
    void Card(int offset, int& card) {
        signed char byte = m_Bytes.ReadI8(offset);
        card = byte > 0 ? DecodeCard(offset, byte) : -1;
    }
    void Cards(int offset, int capacity, std::vector<int>& cards) {
        cards.clear();
        if (!m_Bytes.Has(offset, capacity)) {
            Fail("ParseTableMsg:%s card list at +%d runs past the message", offset);
            return;
        }
        for (int i = 0; i < capacity; ++i) {
            signed char byte = m_Bytes.ReadI8(offset + i);
            if (byte <= 0) break;
            int card = DecodeCard(offset + i, byte);
            if (card < 0) return;
            cards.push_back(card);
        }
    }
    void Check(bool condition, const char* what) {
        if (!condition) Fail("ParseTableMsg:%s rule[%s] broken", what);
    }

private:
    int DecodeCard(int offset, signed char byte) {
        int card = SanRenJudgeCard::MakeCharToCardNum(static_cast<char>(byte));
        if (card < 0) Fail("ParseTableMsg:%s card byte[0x%02X] at +%d names no card", byte & 0xFF, offset);
        return card;
    }
};

template <class Rec>
Rec RotatePerSeat(const Rec& log, int ownSeat, void (*copySeat)(Rec& to, int k, const Rec& from, int seat)) {
    Rec out = log;
    for (int k = 0; k < kDdzSeatCount; ++k) {
        if (ownSeat >= 0 && ownSeat < kDdzSeatCount) copySeat(out, k, log, (ownSeat + k) % kDdzSeatCount);
        else copySeat(out, k, Rec(), k);
    }
    return out;
}

}  // namespace

const char* TableMsgName(unsigned short id) {
    switch (id) {
#define DDZ_MSG_NAME(name) \
    case name: return #name;
    DDZ_MSG_NAME(TABLE_MSG_GAME_INFO_RES)
    DDZ_MSG_NAME(TABLE_MSG_CLIENT_PLAYER_INFO)
    DDZ_MSG_NAME(TABLE_MSG_LEAVE_TABLE_REQ)
    DDZ_MSG_NAME(TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE)
    DDZ_MSG_NAME(TABLE_MSG_READY_REQ)
    DDZ_MSG_NAME(TABLE_MSG_PLAYER_READY_NOTICE)
    DDZ_MSG_NAME(CARD_MSG_GAME_AGAIN_LOGIN_RES)
    DDZ_MSG_NAME(TABLE_MSG_SIT_REQ)
    DDZ_MSG_NAME(TABLE_MSG_GAME_SIT_DOWN_RES)
    DDZ_MSG_NAME(CARD_MSG_GPS_INFO_REQ)
    DDZ_MSG_NAME(CARD_MSG_DEAL_CARDS_SERVER)
    DDZ_MSG_NAME(CARD_MSG_LAND_OWNER_NOTICE)
    DDZ_MSG_NAME(CARD_MSG_POINT_DEMAND_SERVER)
    DDZ_MSG_NAME(CARD_MSG_POINT_DEMAND_REQ)
    DDZ_MSG_NAME(CARD_MSG_POINT_DEMAND_NOTICE)
    DDZ_MSG_NAME(CARD_MSG_SEND_CARDS_REQ)
    DDZ_MSG_NAME(CARD_MSG_SEND_CARDS_SERVER)
    DDZ_MSG_NAME(CARD_MSG_SEND_CARDS_NOTICE)
    DDZ_MSG_NAME(TABLE_MSG_GAME_RESULT_SERVER)
    DDZ_MSG_NAME(CARD_MSG_CREATE_ROOM_REQ)
    DDZ_MSG_NAME(TABLE_MSG_DISSOLVE_ROOM_REQ)
    DDZ_MSG_NAME(TABLE_MSG_DISSOLVE_ROOM_NOTICE)
    DDZ_MSG_NAME(TABLE_MSG_CLIENT_ALL_GAME_END)
    DDZ_MSG_NAME(CARD_MSG_CL_USED_ROOM_CARD)
    DDZ_MSG_NAME(CARD_MSG_GAME_INVITE_TEXT)
    DDZ_MSG_NAME(CARD_MSG_CL_FRIEND_GAME_LOG)
    DDZ_MSG_NAME(CARD_MSG_CL_FRIEND_ONE_GAME_LOG)
    DDZ_MSG_NAME(CARD_MSG_GAME_URGE_CARD)
    DDZ_MSG_NAME(CARD_MSG_GAME_USER_SOUND)
#undef DDZ_MSG_NAME
    }
    return "";
}

template <class Rec>
std::string BuildTableMsg(const Rec& rec) {
    std::string msg(static_cast<std::size_t>(Rec::kMsgSize), '\0');
    ByteWriter writer(&msg[0], Rec::kMsgSize);
    WriteGameMsgHead(writer, Rec::kMsgId);
    FieldWriter io(writer, TableMsgName(Rec::kMsgId));
    Rec::Fields(io, rec);
    return writer.Ok() ? msg : std::string();
}

template <class Rec>
bool ParseTableMsg(const char* msg, int length, Rec* out) {
    if (!out) return false;
    ByteReader reader(msg, length);
    if (reader.Length() < Rec::kMinSize) {
        engine::log("ParseTableMsg:%s length[%d] below minimum[%d]", TableMsgName(Rec::kMsgId), reader.Length(), Rec::kMinSize);
        return false;
    }
    unsigned short id = ReadGameMsgId(reader);
    if (id != Rec::kMsgId) {
        engine::log("ParseTableMsg:%s id[0x%04X] is not [0x%04X]", TableMsgName(Rec::kMsgId), id, Rec::kMsgId);
        return false;
    }
    Rec rec;
    FieldReader io(reader, TableMsgName(Rec::kMsgId));
    Rec::Fields(io, rec);
    if (!reader.Ok()) return false;
    *out = rec;
    return true;
}

#define DDZ_TABLE_MSG(Rec)                                  \
    template std::string BuildTableMsg<Rec>(const Rec& rec); \
    template bool ParseTableMsg<Rec>(const char* msg, int length, Rec* out);
DDZ_TABLE_MSG(LeaveTableReq)
DDZ_TABLE_MSG(ReadyReq)
DDZ_TABLE_MSG(SitReq)
DDZ_TABLE_MSG(GPSInfoReq)
DDZ_TABLE_MSG(PointDemandReq)
DDZ_TABLE_MSG(SendCardsReq)
DDZ_TABLE_MSG(CreateRoomReq)
DDZ_TABLE_MSG(DissolveRoomReq)
DDZ_TABLE_MSG(GameUrgeCardReq)
DDZ_TABLE_MSG(GameUserSoundReq)
DDZ_TABLE_MSG(GameInfoRes)
DDZ_TABLE_MSG(ClientPlayerInfo)
DDZ_TABLE_MSG(PlayerLeaveTableNotice)
DDZ_TABLE_MSG(PlayerReadyNotice)
DDZ_TABLE_MSG(GameAgainLoginRes)
DDZ_TABLE_MSG(GameSitDownRes)
DDZ_TABLE_MSG(DealCardsServer)
DDZ_TABLE_MSG(LandOwnerNotice)
DDZ_TABLE_MSG(PointDemandServer)
DDZ_TABLE_MSG(PointDemandNotice)
DDZ_TABLE_MSG(SendCardsServer)
DDZ_TABLE_MSG(SendCardsNotice)
DDZ_TABLE_MSG(SanRenGameResultServer)
DDZ_TABLE_MSG(DissolveRoomNotice)
DDZ_TABLE_MSG(SanRenClientAllGameEnd)
DDZ_TABLE_MSG(ClUsedRoomCard)
DDZ_TABLE_MSG(GameInviteText)
DDZ_TABLE_MSG(ClFriendGameLog)
DDZ_TABLE_MSG(ClFriendOneGameLog)
DDZ_TABLE_MSG(GameUrgeCardNotice)
DDZ_TABLE_MSG(GameUserSoundNotice)
#undef DDZ_TABLE_MSG

ClFriendGameLog RotateOwnSeatFirst(const ClFriendGameLog& log, int ownSeat) {
    return RotatePerSeat<ClFriendGameLog>(log, ownSeat, [](ClFriendGameLog& to, int k, const ClFriendGameLog& from, int seat) {
        std::memcpy(to.szNickName[k], from.szNickName[seat], sizeof to.szNickName[k]);
        to.iTotalScore[k] = from.iTotalScore[seat];
    });
}

ClFriendOneGameLog RotateOwnSeatFirst(const ClFriendOneGameLog& log, int ownSeat) {
    return RotatePerSeat<ClFriendOneGameLog>(
        log, ownSeat, [](ClFriendOneGameLog& to, int k, const ClFriendOneGameLog& from, int seat) { to.iScore[k] = from.iScore[seat]; });
}

int MakeReplayID(const ClFriendOneGameLog& log) {
    unsigned id = static_cast<unsigned>(log.iRoomGameNo) * 100u + static_cast<unsigned>(log.iGameNo);
    return static_cast<int>(id);
}

}  // namespace ns_ddz_Zuqhimvelo
