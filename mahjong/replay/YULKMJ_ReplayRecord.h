#pragma once
// The records of a mahjong replay (game 13) and their check. A record is a byte string whose
// byte 0 is its kind (read as a signed byte); seats are server seats 0..3 (signed bytes);
// tile bytes are the table's tile code (row << 4 | value, winds 0x31..0x34, dragons
// 0x41..0x43), 0 meaning no tile where a field allows none; multi-byte values little-endian.
//
//   8 version (11): 1 record version (0 and 1 played, 2 and more refused), 2 game type,
//     3 this hand's number, 4 hands of the room, 5..8 voice sex of seats 0..3 (0xFF: 0),
//     9 player count (read for version 1 only), 10 free-room flag
//   1 deal (60): 1 the room owner's seat (outside 0..3: none), 2 banker seat, 3 the tile the
//     bao panel shows, 4 the bao tile (either 0: none), 8.. 13 tile bytes per seat, seat 0
//     first (0: no tile)
//   2 draw (6): 1 seat, 2 tile (0: none), 3 tiles left, 4 > 0 hu offered, 5 > 0 gang offered
//   3 discard (3): 1 seat, 2 tile
//   4 claim options (3): 1 seat, 2 the special-state flags (bit 0 chi, 1 peng, 2 gang, 3 hu)
//   5 claim request (3): 1 seat, 2 answer (0 pass, 1 chi, 2 peng, 3 gang, 4 hu)
//   6 claim notice (8): 1 seat, 2 claim (1 chi, 2 peng, 3 gang, 4 hu; 5 and up other endings;
//     0 or less nothing), 3 the seat the tile came from (-1: the claimer's own), 4 the
//     claim's tile (chi: the claimer's first; hu: the winning tile, 0 none), 5 chi: the
//     claimer's second, 6 chi: the claimed discard, 7 gang: 1 an added gang
//   7 hand result (52): 7..10 result kind of seats 0..3, 11.. 27.. the five fan values
//     (four seats each), 32 i32[4] score changes, 48..51 cap-mark flags
//
// Replays are web data: CheckReplayRecord refuses a record shorter than its kind's layout, a
// seat outside 0..3 where the record names one, and a tile byte that names no tile; longer
// records are read up to their layout, other kinds have no layout and pass. Reentrant.
#include "mahjong/view/MJTableMsg.h"

namespace fourmj_Zuqhimvelo {

enum YulkmjReplayKind {
    YULKMJ_REPLAY_DEAL = 1,
    YULKMJ_REPLAY_DRAW = 2,
    YULKMJ_REPLAY_DISCARD = 3,
    YULKMJ_REPLAY_CLAIM_OPTIONS = 4,
    YULKMJ_REPLAY_CLAIM_REQUEST = 5,
    YULKMJ_REPLAY_CLAIM_NOTICE = 6,
    YULKMJ_REPLAY_RESULT = 7,
    YULKMJ_REPLAY_VERSION = 8,
};

// Claims of a claim notice and answers of a claim request.
enum { YULKMJ_CLAIM_PASS = 0, YULKMJ_CLAIM_CHI = 1, YULKMJ_CLAIM_PENG = 2, YULKMJ_CLAIM_GANG = 3, YULKMJ_CLAIM_HU = 4 };

constexpr int kReplayVersionSize = 11;
constexpr int kReplayDealSize = 60;
constexpr int kReplayDrawSize = 6;
constexpr int kReplayDiscardSize = 3;
constexpr int kReplayOptionsSize = 3;
constexpr int kReplayRequestSize = 3;
constexpr int kReplayNoticeSize = 8;
constexpr int kReplayResultSize = 52;
constexpr int kReplayDealTiles = 13;
constexpr int kReplayDealHands = 8;     // offset of seat 0's dealt tiles
constexpr int kReplayLastVersion = 1;   // versions above are refused
constexpr int kReplaySelfTile = -1;     // byte 3 of a claim notice: the claimer's own tile

// The hand result as the result panel reads it (kind 7), by seat.
struct MJHFGameResult {
    int iResultKind[4] = {};
    YULKCardFanInfo stFan[4];
    int iScore[4] = {};
    char cCapMark[4] = {};
};

// The record's layout size, 0 for a kind without one.
int ReplayRecordSize(int kind);
// Whether `tile` (a record byte) names a tile; with `noneAllowed` 0 passes too.
bool ReplayTileOk(int tile, bool noneAllowed);
// Whether the record is one the player may read: true, or false with the reason (a static
// text) in *why. A version record of 2 or more passes (the player refuses it itself).
bool CheckReplayRecord(const unsigned char* record, int length, const char** why);
// The result record's fields; false for a record that is not a whole result.
bool ReadReplayResult(const unsigned char* record, int length, MJHFGameResult* out);

}  // namespace fourmj_Zuqhimvelo
