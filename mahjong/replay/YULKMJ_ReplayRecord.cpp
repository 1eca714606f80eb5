/*
 * Checks raw replay records and decodes the result record. CheckReplayRecord first compares the
 * length with the kind's layout and only then looks at seats and tiles, so its fixed offsets stay
 * inside the record; a claim notice goes on to NoticeOk, whose fields depend on the claim. Nothing
 * here keeps state.
 */
#include "mahjong/replay/YULKMJ_ReplayRecord.h"

#include "mahjong/tiles/MJ_JudgeResult.h"

namespace fourmj_Zuqhimvelo {

namespace {

// Sign-extends the byte: 0xFF reads as -1, which SeatOk refuses and a claim notice uses for the
// claimer's own tile.
int I8(const unsigned char* record, int at) { return static_cast<signed char>(record[at]); }

bool SeatOk(int seat) { return seat >= 0 && seat < 4; }

// The bytes are widened to unsigned before shifting, so a top byte of 0x80 or more does not shift
// into an int's sign bit; FE FF FF FF gives -2.
int I32(const unsigned char* record, int at) {
    const unsigned value = static_cast<unsigned>(record[at]) | static_cast<unsigned>(record[at + 1]) << 8 |
                           static_cast<unsigned>(record[at + 2]) << 16 | static_cast<unsigned>(record[at + 3]) << 24;
    return static_cast<int>(value);
}

// The claim notice's fields for its claim.
bool NoticeOk(const unsigned char* record, const char** why) {
    const int claim = I8(record, 2);
    if (claim < YULKMJ_CLAIM_CHI || claim > YULKMJ_CLAIM_HU) return true;  // nothing more is read
    const int from = I8(record, 3);
    if (from != kReplaySelfTile && !SeatOk(from)) {
        *why = "claim from no seat";
        return false;
    }
    // Chi needs all three tiles, peng and gang one, and hu may carry 0 for no tile.
    const bool tilesOk = claim == YULKMJ_CLAIM_CHI ? ReplayTileOk(I8(record, 4), false) && ReplayTileOk(I8(record, 5), false) &&
                                                         ReplayTileOk(I8(record, 6), false)
                         : claim == YULKMJ_CLAIM_HU ? ReplayTileOk(I8(record, 4), true)
                                                    : ReplayTileOk(I8(record, 4), false);
    if (!tilesOk) *why = "claim of no tile";
    return tilesOk;
}

}  // namespace

int ReplayRecordSize(int kind) {
    switch (kind) {
        case YULKMJ_REPLAY_VERSION: return kReplayVersionSize;
        case YULKMJ_REPLAY_DEAL: return kReplayDealSize;
        case YULKMJ_REPLAY_DRAW: return kReplayDrawSize;
        case YULKMJ_REPLAY_DISCARD: return kReplayDiscardSize;
        case YULKMJ_REPLAY_CLAIM_OPTIONS: return kReplayOptionsSize;
        case YULKMJ_REPLAY_CLAIM_REQUEST: return kReplayRequestSize;
        case YULKMJ_REPLAY_CLAIM_NOTICE: return kReplayNoticeSize;
        case YULKMJ_REPLAY_RESULT: return kReplayResultSize;
        // Size 0 lets a kind without a layout pass the length test with its single byte.
        default: return 0;
    }
}

bool ReplayTileOk(int tile, bool noneAllowed) {
    // Zero is settled before the conversion, so the caller's flag alone decides it.
    if (tile == 0) return noneAllowed;
    return MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(tile)) >= 0;
}

bool CheckReplayRecord(const unsigned char* record, int length, const char** why) {
    const char* unused = "";
    // Gives the reason somewhere to go, so the branches below can write *why without testing it.
    if (!why) why = &unused;
    if (!record || length < 1) {
        *why = "empty record";
        return false;
    }
    const int kind = I8(record, 0);
    const int size = ReplayRecordSize(kind);
    if (length < size) {
        *why = "record shorter than its layout";
        return false;
    }
    switch (kind) {
        case YULKMJ_REPLAY_DEAL:
            if (!SeatOk(I8(record, 2))) {
                *why = "banker of no seat";
                return false;
            }
            for (int at : {3, 4}) {
                if (!ReplayTileOk(I8(record, at), true)) {
                    *why = "bao byte of no tile";
                    return false;
                }
            }
            // Four hands of 13 bytes from offset 8 end at byte 59, the last of the 60-byte layout.
            for (int i = 0; i < 4 * kReplayDealTiles; ++i) {
                if (!ReplayTileOk(I8(record, kReplayDealHands + i), true)) {
                    *why = "dealt byte of no tile";
                    return false;
                }
            }
            return true;
        case YULKMJ_REPLAY_DRAW:
        case YULKMJ_REPLAY_DISCARD:
        case YULKMJ_REPLAY_CLAIM_OPTIONS:
        case YULKMJ_REPLAY_CLAIM_REQUEST:
        case YULKMJ_REPLAY_CLAIM_NOTICE:
            if (!SeatOk(I8(record, 1))) {
                *why = "record of no seat";
                return false;
            }
            if (kind == YULKMJ_REPLAY_DRAW && !ReplayTileOk(I8(record, 2), true)) {
                *why = "drawn byte of no tile";
                return false;
            }
            if (kind == YULKMJ_REPLAY_DISCARD && !ReplayTileOk(I8(record, 2), false)) {
                *why = "discarded byte of no tile";
                return false;
            }
            return kind != YULKMJ_REPLAY_CLAIM_NOTICE || NoticeOk(record, why);
        default: return true;
    }
}

bool ReadReplayResult(const unsigned char* record, int length, MJHFGameResult* out) {
    // A refused record leaves *out untouched; the reset comes after this test.
    if (!out || !record || length < kReplayResultSize || I8(record, 0) != YULKMJ_REPLAY_RESULT) return false;
    *out = MJHFGameResult();
    for (int seat = 0; seat < 4; ++seat) {
        // Read unsigned, unlike the fan values: 0xFF becomes 255 here and -1 there.
        out->iResultKind[seat] = record[7 + seat];
        YULKCardFanInfo& fan = out->stFan[seat];
        fan.iBaoKind = I8(record, 11 + seat);
        // Each value is stored for four seats in a row, so seat 2's base fan is byte 17.
        fan.iBaseFan = I8(record, 15 + seat);
        fan.iColourType = I8(record, 19 + seat);
        fan.iSpecialType = I8(record, 23 + seat);
        fan.iExtraPoints = I8(record, 27 + seat);
        // Seat 3's score takes bytes 44..47, just before the cap marks.
        out->iScore[seat] = I32(record, 32 + 4 * seat);
        out->cCapMark[seat] = static_cast<char>(record[48 + seat]);
    }
    return true;
}

}  // namespace fourmj_Zuqhimvelo
