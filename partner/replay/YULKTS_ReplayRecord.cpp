/*
 * Decodes little-endian numbers and decides by kind whether a replay record may be read.
 * CheckReplayRecord tests the length first and only then the seats and cards, so no byte beyond
 * the record is touched. ReplayI16 and ReplayI32 test no bounds themselves and rely on that check
 * having passed.
 */
#include "partner/replay/YULKTS_ReplayRecord.h"

#include "partner/view/PartnerTableMsg.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int kSeats = 4;

bool IsSeat(int value) { return value >= 0 && value < kSeats; }

// The caller must have made sure that `count` bytes are there; a count of 0 is valid.
bool CardsValid(const unsigned char* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        if (!IsCardByte(bytes[i])) return false;
    }
    return true;
}

// Always returns false, so a check can be written as "condition || Refuse(...)" and the reason is
// set only on failure. `why` may be null.
bool Refuse(const char** why, const char* reason) {
    if (why) *why = reason;
    return false;
}

}  // namespace

int ReplayI16(const unsigned char* record, int offset) {
    // Going through 16 bits restores the sign: bytes 0x38 0xFF make 0xFF38, which is read as -200.
    return static_cast<int16_t>(static_cast<uint16_t>(record[offset] | record[offset + 1] << 8));
}

int ReplayI32(const unsigned char* record, int offset) {
    uint32_t value = 0;
    // The cast before the shift keeps the top byte from being shifted into the sign bit of an int.
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

bool CheckReplayRecord(const unsigned char* record, int length, const char** why) {
    if (!record || length < 1) return Refuse(why, "empty record");
    const auto need = [&](int size) { return length >= size; };
    switch (static_cast<signed char>(record[0])) {
        case REPLAY_GAME_START:
            return need(kReplayStartSize) || Refuse(why, "game start shorter than 24 bytes");
        case REPLAY_PLAYER_INFO:
        case REPLAY_PLAYER_DISSOLVE:
        case REPLAY_GAME_END:
            return true;
        case REPLAY_PLAYER_OFFLINE:
            return need(kReplayOfflineSize) || Refuse(why, "offline record shorter than 3 bytes");
        case REPLAY_DEAL_CARDS:
            if (!need(kReplayDealSize)) return Refuse(why, "deal shorter than 110 bytes");
            // Read as signed, a byte of 255 becomes -1 and is refused as a seat.
            if (!IsSeat(static_cast<signed char>(record[1]))) return Refuse(why, "deal banker seat outside 0..3");
            // Covers 108 bytes from offset 2, four hands of 27.
            return CardsValid(record + 2, kReplayDealSize - 2) || Refuse(why, "deal card byte of no card");
        case REPLAY_POINT_DEMAND: {
            if (!need(kReplayDeclareSize)) return Refuse(why, "declaration shorter than 8 bytes");
            if (!IsSeat(static_cast<signed char>(record[1]))) return Refuse(why, "declaration seat outside 0..3");
            const int value = ReplayI32(record, 4);
            // 0 and 999 are declarations without a card, so they pass before the card test.
            // Another value must fit in one byte first: 300 is refused without asking IsCardByte.
            if (value == 0 || value == kReplayAloneValue) return true;
            return (value > 0 && value < 256 && IsCardByte(value)) || Refuse(why, "declaration of no card");
        }
        case REPLAY_SEND_CARDS: {
            if (!need(kReplayPlayHead)) return Refuse(why, "play shorter than 6 bytes");
            if (!IsSeat(static_cast<signed char>(record[1]))) return Refuse(why, "play seat outside 0..3");
            // The count is read unsigned, so it can't be negative. It is capped at 27 and then
            // sets the length needed: 5 cards need 11 bytes. A pass, with count 0, needs only the
            // 6-byte head.
            const int count = record[5];
            if (count > kReplayHandCards) return Refuse(why, "play of more cards than a hand holds");
            if (!need(kReplayPlayHead + count)) return Refuse(why, "play shorter than its cards");
            return CardsValid(record + kReplayPlayHead, count) || Refuse(why, "play card byte of no card");
        }
        case REPLAY_GAME_RESULT:
            return need(kReplayResultSize) || Refuse(why, "result shorter than 36 bytes");
        case REPLAY_PASS_CARD:
            if (!need(kReplayPassSize)) return Refuse(why, "pass shorter than 2 bytes");
            return IsSeat(static_cast<signed char>(record[1])) || Refuse(why, "pass seat outside 0..3");
        case REPLAY_GAME_EXTRA: {
            if (!need(kReplayExtraSize)) return Refuse(why, "extra record shorter than 3 bytes");
            if (!IsSeat(static_cast<signed char>(record[2]))) return Refuse(why, "extra position outside 0..3");
            // Bytes from 128 up turn negative here and pass as "no called card", just like 0; only
            // positive values must name a card.
            const int card = static_cast<signed char>(record[1]);
            return card <= 0 || IsCardByte(card) || Refuse(why, "extra card byte of no card");
        }
        default:
            return Refuse(why, "kind without a layout");
    }
}

}  // namespace ns_yulkts_Zuqhimvelo
