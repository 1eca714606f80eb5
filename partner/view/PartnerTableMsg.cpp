/*
 * Converts the partner table's message records to bytes and back. BuildTableMsg and ParseTableMsg
 * pass a record to the shared field code with PartnerFieldWriter or PartnerFieldReader, which add
 * the table's own field kinds: raw bytes, capped counts and card lists. Cards are numbers in the
 * records and single bytes in the messages, converted through SRJudgeCard and checked in both
 * directions. The writer reports a bad card as a failure, while the reader logs it and skips it.
 */
#include "partner/view/PartnerTableMsg.h"

#include <cstddef>
#include <cstring>

#include "engine/Log.h"
#include "framework/net/FieldVisitor.h"
#include "partner/rules/SRJudgeCard.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// The partner table's fields on top of the shared plain ones: raw byte arrays, capped counts
// and card lists (a count byte and its cards for the teammate's hand).
class PartnerFieldWriter : public FieldWriterBase<PartnerFieldWriter> {
public:
    using FieldWriterBase::FieldWriterBase;

    // N comes from the array's type, so the field's size in the message follows the declared size
    // of the record's array.
    template <std::size_t N> void Bytes(int offset, const unsigned char (&bytes)[N]) {
        m_Bytes.WriteBytes(offset, bytes, static_cast<int>(N));
    }
    // The cap is ignored when writing; the parameter matches PartnerFieldReader::Count, which does
    // apply it.
    void Count(int offset, int count, int) { m_Bytes.WriteU8(offset, count); }
    // A list over the capacity fails before any card is written, so it can't run into the field
    // behind it. For a shorter list the bytes after the last card are not touched here.
    void Cards(int offset, int capacity, const std::vector<int>& cards) {
        if (static_cast<int>(cards.size()) > capacity) {
            Fail("BuildTableMsg:%s %d cards at +%d, room for %d", static_cast<int>(cards.size()), offset, capacity);
            return;
        }
        for (std::size_t i = 0; i < cards.size(); ++i) WriteCard(offset + static_cast<int>(i), cards[i]);
    }
    void CountedCards(int countOffset, int offset, int capacity, const std::vector<int>& cards) {
        Cards(offset, capacity, cards);
        m_Bytes.WriteU8(countOffset, static_cast<int>(cards.size()));
    }

private:
    void WriteCard(int offset, int card) {
        if (!SRJudgeCard::IsCardInDecks(card)) {
            Fail("BuildTableMsg:%s card number[%d] at +%d names no card", card, offset);
            return;
        }
        // The cast to unsigned char keeps a card byte of 0x80 or more from being passed on as a
        // negative number.
        m_Bytes.WriteU8(offset, static_cast<unsigned char>(SRJudgeCard::MakeCardNumToChar(card)));
    }
};

// Reads what PartnerFieldWriter lays out, but takes counts and card bytes as unreliable: counts
// are cut to their limits and bytes that name no card are left out.
class PartnerFieldReader : public FieldReaderBase<PartnerFieldReader> {
public:
    static constexpr int kSeatCount = kPartnerSeatCount;
    using FieldReaderBase::FieldReaderBase;

    template <std::size_t N> void Bytes(int offset, unsigned char (&bytes)[N]) {
        m_Bytes.ReadBytes(offset, bytes, static_cast<int>(N));
    }
    // A count above the cap is lowered to it and does not fail the message: with a cap of 4, a
    // byte of 9 reads as 4.
    void Count(int offset, int& count, int cap) {
        count = m_Bytes.ReadU8(offset);
        if (count > cap) count = cap;
    }
    // The list has no count of its own, so the whole field of `capacity` bytes must be present,
    // and a zero or negative byte ends the cards. Clearing first keeps a reused record from
    // holding old cards when the read fails.
    void Cards(int offset, int capacity, std::vector<int>& cards) {
        cards.clear();
        if (!m_Bytes.Has(offset, capacity)) {
            Fail("ParseTableMsg:%s card list at +%d runs past the message", offset);
            return;
        }
        ReadCardBytes(offset, capacity, true, cards);
    }
    // Unlike Cards, this accepts a message that stops inside the list. The count is cut to the
    // capacity and then to the bytes received: with capacity 25, offset 10 and length 20, a count
    // byte of 30 becomes 25 and then 10. An offset beyond the end gives 0.
    void CountedCards(int countOffset, int offset, int capacity, std::vector<int>& cards) {
        cards.clear();
        int count = m_Bytes.ReadU8(countOffset);
        if (count > capacity) count = capacity;
        const int received = m_Bytes.Length() - offset;
        if (count > received) count = received > 0 ? received : 0;
        ReadCardBytes(offset, count, false, cards);
    }

private:
    // `count` bytes from `offset`; with `endAtZero` the list ends at the first byte of 0 or
    // less. Bytes naming no card are skipped.
    void ReadCardBytes(int offset, int count, bool endAtZero, std::vector<int>& cards) {
        for (int i = 0; i < count; ++i) {
            // Read as signed so that the end test also catches bytes from 0x80 up. In a counted
            // list, a zero byte does not end the reading but is skipped as no card, so the result
            // can be shorter than the count.
            const signed char byte = m_Bytes.ReadI8(offset + i);
            if (endAtZero && byte <= 0) break;
            if (!IsCardByte(static_cast<unsigned char>(byte))) {
                engine::log("ParseTableMsg:%s byte[0x%02X] at +%d names no card, skipped", m_szName, byte & 0xFF,
                            offset + i);
                continue;
            }
            cards.push_back(SRJudgeCard::MakeCharToCardNum(static_cast<char>(byte)));
        }
    }
};

}  // namespace

// Converts the byte to a card number and back and requires the same byte again. This refuses a
// byte that merely maps onto some valid card, which would otherwise change when the card is
// written out.
bool IsCardByte(int byte) {
    if (byte <= 0 || byte > 0xFF) return false;
    const int card = SRJudgeCard::MakeCharToCardNum(static_cast<char>(byte));
    return SRJudgeCard::IsCardInDecks(card) &&
           static_cast<unsigned char>(SRJudgeCard::MakeCardNumToChar(card)) == static_cast<unsigned char>(byte);
}

// Reads a little-endian 32-bit value: 2C 01 00 00 gives 300. A null body or a range outside it
// gives 0, which a caller can't tell from a stored 0. With size 8, offset 4 is the last that fits.
int LogBodyI32(const unsigned char* body, int size, int offset) {
    if (!body || offset < 0 || offset + 4 > size) return 0;
    // Each byte is widened to unsigned before the shift, since shifting a top byte of 0x80 or more
    // as an int would overflow into the sign.
    const unsigned value = static_cast<unsigned>(body[offset]) | static_cast<unsigned>(body[offset + 1]) << 8 |
                           static_cast<unsigned>(body[offset + 2]) << 16 | static_cast<unsigned>(body[offset + 3]) << 24;
    return static_cast<int>(value);
}

// Gives the message name used in the failure and log texts, "" for an id not listed. The macro
// makes both the case and the string from one identifier, so they can't drift apart; a new message
// needs a line here to be named.
const char* TableMsgName(unsigned short id) {
    switch (id) {
#define PARTNER_MSG_NAME(name) \
    case name: return #name;
        PARTNER_MSG_NAME(TABLE_MSG_GAME_INFO_RES)
        PARTNER_MSG_NAME(TABLE_MSG_CLIENT_PLAYER_INFO)
        PARTNER_MSG_NAME(TABLE_MSG_LEAVE_TABLE_REQ)
        PARTNER_MSG_NAME(TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE)
        PARTNER_MSG_NAME(TABLE_MSG_READY_REQ)
        PARTNER_MSG_NAME(TABLE_MSG_PLAYER_READY_NOTICE)
        PARTNER_MSG_NAME(CARD_MSG_GAME_AGAIN_LOGIN_RES)
        PARTNER_MSG_NAME(TABLE_MSG_SIT_REQ)
        PARTNER_MSG_NAME(TABLE_MSG_GAME_SIT_DOWN_RES)
        PARTNER_MSG_NAME(CARD_MSG_GPS_INFO_REQ)
        PARTNER_MSG_NAME(CARD_MSG_DEAL_CARDS_SERVER)
        PARTNER_MSG_NAME(CARD_MSG_LAND_OWNER_NOTICE)
        PARTNER_MSG_NAME(CARD_MSG_POINT_DEMAND_SERVER)
        PARTNER_MSG_NAME(CARD_MSG_POINT_DEMAND_REQ)
        PARTNER_MSG_NAME(CARD_MSG_POINT_DEMAND_NOTICE)
        PARTNER_MSG_NAME(CARD_MSG_REPORT_CARD_SERVER)
        PARTNER_MSG_NAME(CARD_MSG_REPORT_CARD_NOTICE)
        PARTNER_MSG_NAME(CARD_MSG_SHOW_CARD_SERVER)
        PARTNER_MSG_NAME(CARD_MSG_SHOW_CARD_NOTICE)
        PARTNER_MSG_NAME(CARD_MSG_SEND_CARDS_REQ)
        PARTNER_MSG_NAME(CARD_MSG_SEND_CARDS_SERVER)
        PARTNER_MSG_NAME(CARD_MSG_SEND_CARDS_NOTICE)
        PARTNER_MSG_NAME(CARD_MSG_PLAY_CARD_NOTICE)
        PARTNER_MSG_NAME(TABLE_MSG_GAME_RESULT_SERVER)
        PARTNER_MSG_NAME(CARD_MSG_TEAMMATE_CARDS)
        PARTNER_MSG_NAME(CARD_MSG_CREATE_ROOM_REQ)
        PARTNER_MSG_NAME(TABLE_MSG_DISSOLVE_ROOM_REQ)
        PARTNER_MSG_NAME(TABLE_MSG_DISSOLVE_ROOM_NOTICE)
        PARTNER_MSG_NAME(TABLE_MSG_CLIENT_ALL_GAME_END)
        PARTNER_MSG_NAME(CARD_MSG_CL_USED_ROOM_CARD)
        PARTNER_MSG_NAME(CARD_MSG_CL_FRIEND_GAME_LOG)
        PARTNER_MSG_NAME(CARD_MSG_CL_FRIEND_ONE_GAME_LOG)
        PARTNER_MSG_NAME(CARD_MSG_GAME_URGE_CARD)
        PARTNER_MSG_NAME(CARD_MSG_GAME_USER_SOUND)
        PARTNER_MSG_NAME(CARD_MSG_PLAYER_VOICE_DATE)
        PARTNER_MSG_NAME(GAME_MSG_ACTIVE_MONEY_NOTICE)
        PARTNER_MSG_NAME(GAME_MSG_YB_INFO_NOTICE)
#undef PARTNER_MSG_NAME
    }
    return "";
}

template <class Rec>
std::string BuildTableMsg(const Rec& rec) {
    // Rec::kMsgId selects the name, so a record type must declare that constant to be built or
    // parsed.
    return WriteFieldMsg<PartnerFieldWriter>(rec, TableMsgName(Rec::kMsgId));
}

template <class Rec>
bool ParseTableMsg(const char* msg, int length, Rec* out) {
    return ReadFieldMsg<PartnerFieldReader>(msg, length, out, TableMsgName(Rec::kMsgId));
}

// The template bodies are in this source file, so other sources can link only against the
// instantiations made below. A new record type needs its own line in the list, which creates both
// its build and its parse function; without it, callers elsewhere fail at link time.
#define PARTNER_TABLE_MSG(Rec)                                \
    template std::string BuildTableMsg<Rec>(const Rec& rec); \
    template bool ParseTableMsg<Rec>(const char* msg, int length, Rec* out);
PARTNER_TABLE_MSG(LeaveTableReq)
PARTNER_TABLE_MSG(ReadyReq)
PARTNER_TABLE_MSG(SitReq)
PARTNER_TABLE_MSG(GPSInfoReq)
PARTNER_TABLE_MSG(PointDemandReq)
PARTNER_TABLE_MSG(SendCardsReq)
PARTNER_TABLE_MSG(CreateRoomReq)
PARTNER_TABLE_MSG(DissolveRoomReq)
PARTNER_TABLE_MSG(GameUrgeCardReq)
PARTNER_TABLE_MSG(GameUserSoundReq)
PARTNER_TABLE_MSG(GameInfoRes)
PARTNER_TABLE_MSG(ClientPlayerInfo)
PARTNER_TABLE_MSG(PlayerLeaveTableNotice)
PARTNER_TABLE_MSG(PlayerReadyNotice)
PARTNER_TABLE_MSG(GameAgainLoginRes)
PARTNER_TABLE_MSG(GameSitDownRes)
PARTNER_TABLE_MSG(DealCardsServer)
PARTNER_TABLE_MSG(PointDemandServer)
PARTNER_TABLE_MSG(PointDemandNotice)
PARTNER_TABLE_MSG(ReportCardServer)
PARTNER_TABLE_MSG(ReportCardNotice)
PARTNER_TABLE_MSG(ShowCardServer)
PARTNER_TABLE_MSG(ShowCardNotice)
PARTNER_TABLE_MSG(SendCardsServer)
PARTNER_TABLE_MSG(SendCardsNotice)
PARTNER_TABLE_MSG(PlayCardNotice)
PARTNER_TABLE_MSG(GameResultServer)
PARTNER_TABLE_MSG(TeammateCards)
PARTNER_TABLE_MSG(DissolveRoomNotice)
PARTNER_TABLE_MSG(ClientAllGameEnd)
PARTNER_TABLE_MSG(ClUsedRoomCard)
PARTNER_TABLE_MSG(ClFriendGameLog)
PARTNER_TABLE_MSG(ClFriendOneGameLog)
PARTNER_TABLE_MSG(GameUrgeCardNotice)
PARTNER_TABLE_MSG(PlayerVoiceDate)
PARTNER_TABLE_MSG(ActiveMoneyNotice)
PARTNER_TABLE_MSG(YBInfoNotice)
#undef PARTNER_TABLE_MSG

}  // namespace ns_yulkts_Zuqhimvelo
