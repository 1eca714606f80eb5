/*
 * Turns one raw record into checked fields. The first byte picks the kind and the least length it
 * needs; once that test passes, the body is read at fixed offsets, with further tests where the
 * size depends on the data. The reader's state and the seat are tested at the end for all kinds
 * together. The caller's record is written only when everything has passed, so a refused record
 * leaves it as it was.
 */
#include "ddz/replay/SanRenReplayRecord.h"

#include <cstring>

#include "engine/Log.h"
#include "framework/net/ByteReader.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

// The smallest record of each kind.
const int kGameStartSize = 4;
const int kGameStartCapSize = 6;
// 3 + 3 * 17 = 54 bytes.
const int kDealSize = 3 + SanRenReplayRecord::kSeats * SanRenReplayRecord::kDealCards;
const int kBidSize = 3;
const int kLandOwnerSize = 3 + SanRenReplayRecord::kBaseCards;
const int kPlaySize = 4;  // a pass may end at byte 2; the cards start at 4
// One less than kPlaySize, so a pass that stops after its count gets through the first length
// test. A play with cards meets a stricter test in its case below.
const int kPlayHeadSize = 3;
const int kOfflineSize = 3;

const int kOffDealCards = 3;
const int kOffBaseCards = 3;
const int kOffPlayCards = 4;

SanRenReplayRead Bad(const char* what, char kind, int length, int value = 0) {
    engine::log("ReadSanRenReplayRecord: record '%c' of %d bytes refused: %s [%d]", kind, length, what, value);
    return SR_RECORD_BAD;
}

bool IsSeat(int seat) { return seat >= 0 && seat < SanRenReplayRecord::kSeats; }

}  // namespace

SanRenReplayRead ReadSanRenReplayRecord(const char* data, int length, SanRenReplayRecord* out) {
    if (!out || !data || length < 1) {
        engine::log("ReadSanRenReplayRecord: empty record refused");
        return SR_RECORD_BAD;
    }
    ByteReader reader(data, length);
    SanRenReplayRecord record;
    record.cKind = static_cast<char>(reader.ReadU8(0));
    const char kind = record.cKind;
    int need = 0;
    switch (kind) {
        case SR_REPLAY_GAME_START: need = kGameStartSize; break;
        case SR_REPLAY_DEAL: need = kDealSize; break;
        case SR_REPLAY_BID: need = kBidSize; break;
        case SR_REPLAY_LAND_OWNER: need = kLandOwnerSize; break;
        case SR_REPLAY_PLAY: need = kPlayHeadSize; break;
        case SR_REPLAY_RESULT: need = HFSanRenGameResult::kSize; break;
        case SR_REPLAY_OFFLINE: need = kOfflineSize; break;
        default: return SR_RECORD_UNKNOWN;
    }
    if (length < need) return Bad("shorter than its fields", kind, length, need);
    // Read for every kind, though byte 1 is not always a seat: game start replaces the value with
    // byte 3, and the result with 0.
    record.iSeat = reader.ReadU8(1);
    switch (kind) {
        case SR_REPLAY_GAME_START:
            record.iTotalGames = reader.ReadU8(1);
            record.iGamesLeft = reader.ReadU8(2);
            record.iSeat = reader.ReadU8(3);
            // A record of 4 or 5 bytes leaves the cap at its default 0.
            if (length >= kGameStartCapSize) record.iScoreCap = reader.ReadU16(4);
            break;
        case SR_REPLAY_DEAL:
            for (int seat = 0; seat < SanRenReplayRecord::kSeats; ++seat) {
                // Seat 2 starts at 3 + 17 * 2 = 37 and ends at byte 53, the last of the 54.
                reader.ReadBytes(kOffDealCards + SanRenReplayRecord::kDealCards * seat, record.cDealCards[seat],
                                 SanRenReplayRecord::kDealCards);
            }
            break;
        case SR_REPLAY_BID:
            record.iPoints = reader.ReadU8(2);
            break;
        case SR_REPLAY_LAND_OWNER:
            record.iPoints = reader.ReadU8(2);
            reader.ReadBytes(kOffBaseCards, record.cBaseCards, SanRenReplayRecord::kBaseCards);
            break;
        case SR_REPLAY_PLAY: {
            record.iCardCount = reader.ReadU8(2);
            // Must come before the copy, as cCards holds only 20 bytes.
            if (record.iCardCount > SanRenReplayRecord::kMaxPlayCards) {
                return Bad("card count above 20", kind, length, record.iCardCount);
            }
            if (record.iCardCount > 0) {
                // Five cards need 4 + 5 = 9 bytes.
                if (length < kPlaySize + record.iCardCount) {
                    return Bad("cards past its end", kind, length, record.iCardCount);
                }
                reader.ReadBytes(kOffPlayCards, record.cCards, record.iCardCount);
            }
            break;
        }
        case SR_REPLAY_RESULT:
            if (!HFSanRenGameResult::Read(data, length, &record.result)) return SR_RECORD_BAD;
            record.iSeat = 0;  // the result names no seat
            break;
        case SR_REPLAY_OFFLINE:
            record.bOffline = reader.ReadU8(2) != 0;
            break;
        default:
            break;
    }
    if (!reader.Ok()) return Bad("field past its end", kind, length);
    if (!IsSeat(record.iSeat)) return Bad("seat outside 0..2", kind, length, record.iSeat);
    *out = record;
    return SR_RECORD_OK;
}

}  // namespace ns_ddz_Zuqhimvelo
