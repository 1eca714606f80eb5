/*
 * Converts table records to message bytes and back. BuildTableMsg and ParseTableMsg pass a record
 * to the shared field code together with FieldWriter or FieldReader, which add the step between
 * card numbers and card bytes. The end of the file instantiates both templates for the records in
 * use. Apart from that, two helpers turn the per-seat values of game logs so that the own seat
 * comes first, and one makes a replay number.
 */
#include "ddz/view/DdzTableMsg.h"

#include "ddz/rules/SanRenJudgeCard.h"
#include "engine/Log.h"
#include "framework/net/FieldVisitor.h"

#include <cstddef>
#include <cstring>

namespace ns_ddz_Zuqhimvelo {

namespace {

// Writes a record's fields; a failure is logged once and marks the writer.
class FieldWriter : public FieldWriterBase<FieldWriter> {
public:
    using FieldWriterBase::FieldWriterBase;

    // A negative number means no card: nothing is written and the byte stays as it was. The
    // reader's counterpart turns bytes of 0 or less into -1.
    void Card(int offset, int card) {
        if (card >= 0) m_Bytes.WriteI8(offset, EncodeCard(offset, card));
    }
    // A list that is too long is refused whole and not cut off. A shorter one leaves its remaining
    // bytes untouched: 17 cards in a field of 20 write 17 bytes, and the reader stops at the first
    // byte that is not above 0.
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

private:
    int EncodeCard(int offset, int card) {
        // A byte of 0 would read back as no card, so a number that converts to 0 marks the record
        // as failed.
        char byte = SanRenJudgeCard::MakeCardNumToChar(card);
        if (byte == 0) Fail("BuildTableMsg:%s card number[%d] at +%d names no card", card, offset);
        return byte;
    }
};

// Reads a record's fields and checks them; the first failure is logged and marks the reader.
class FieldReader : public FieldReaderBase<FieldReader> {
public:
    static constexpr int kSeatCount = kDdzSeatCount;
    using FieldReaderBase::FieldReaderBase;

    void Card(int offset, int& card) {
        signed char byte = m_Bytes.ReadI8(offset);
        card = byte > 0 ? DecodeCard(offset, byte) : -1;
    }
    // The whole field must lie within the message, even when few cards are set, so the loop can
    // read up to the capacity without further checks. The list is cleared first and stays empty
    // when that test fails.
    void Cards(int offset, int capacity, std::vector<int>& cards) {
        cards.clear();
        if (!m_Bytes.Has(offset, capacity)) {
            Fail("ParseTableMsg:%s card list at +%d runs past the message", offset);
            return;
        }
        for (int i = 0; i < capacity; ++i) {
            signed char byte = m_Bytes.ReadI8(offset + i);
            // The byte is signed, so values from 0x80 up are negative and end the list just as 0
            // does.
            if (byte <= 0) break;
            int card = DecodeCard(offset + i, byte);
            // DecodeCard has already marked the failure; the cards read before the bad byte stay
            // in the list.
            if (card < 0) return;
            cards.push_back(card);
        }
    }

private:
    int DecodeCard(int offset, signed char byte) {
        int card = SanRenJudgeCard::MakeCharToCardNum(static_cast<char>(byte));
        if (card < 0) Fail("ParseTableMsg:%s card byte[0x%02X] at +%d names no card", byte & 0xFF, offset);
        return card;
    }
};

// Slot k receives the values of seat (ownSeat + k) modulo the seat count: with three seats and own
// seat 2, the slots take seats 2, 0 and 1. The callback copies just the per-seat fields; the
// others come from the full copy made first. Reading from the untouched log keeps a slot already
// written from being used as a source.
template <class Rec>
Rec RotatePerSeat(const Rec& log, int ownSeat, void (*copySeat)(Rec& to, int k, const Rec& from, int seat)) {
    Rec out = log;
    for (int k = 0; k < kDdzSeatCount; ++k) {
        // An own seat outside the range has no valid order, so the per-seat fields are reset to
        // those of a default record.
        if (ownSeat >= 0 && ownSeat < kDdzSeatCount) copySeat(out, k, log, (ownSeat + k) % kDdzSeatCount);
        else copySeat(out, k, Rec(), k);
    }
    return out;
}

}  // namespace

// Returns string literals, so the pointer stays valid; an id not in the list gives an empty text,
// not null.
const char* TableMsgName(unsigned short id) {
    switch (id) {
// Case label and text come from the same token, so a renamed id cannot keep its old name here.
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
    return WriteFieldMsg<FieldWriter>(rec, TableMsgName(Rec::kMsgId));
}

template <class Rec>
bool ParseTableMsg(const char* msg, int length, Rec* out) {
    return ReadFieldMsg<FieldReader>(msg, length, out, TableMsgName(Rec::kMsgId));
}

// The template bodies are visible in this file only, so other files link against these
// instantiations. A new record needs its line in the list, or its callers compile but fail to
// link.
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
    // The name is copied as a whole array; both sides are the same record type, so the size taken
    // from the target also fits the source.
    return RotatePerSeat<ClFriendGameLog>(log, ownSeat, [](ClFriendGameLog& to, int k, const ClFriendGameLog& from, int seat) {
        std::memcpy(to.szNickName[k], from.szNickName[seat], sizeof to.szNickName[k]);
        to.iTotalScore[k] = from.iTotalScore[seat];
    });
}

ClFriendOneGameLog RotateOwnSeatFirst(const ClFriendOneGameLog& log, int ownSeat) {
    return RotatePerSeat<ClFriendOneGameLog>(
        log, ownSeat, [](ClFriendOneGameLog& to, int k, const ClFriendOneGameLog& from, int seat) { to.iScore[k] = from.iScore[seat]; });
}

// Game 5 of room game 1234 becomes 123405. The last two digits hold iGameNo, so numbers stay
// distinct while it lies between 0 and 99. The unsigned arithmetic wraps on large values, where
// signed overflow would be undefined.
int MakeReplayID(const ClFriendOneGameLog& log) {
    unsigned id = static_cast<unsigned>(log.iRoomGameNo) * 100u + static_cast<unsigned>(log.iGameNo);
    return static_cast<int>(id);
}

}  // namespace ns_ddz_Zuqhimvelo
