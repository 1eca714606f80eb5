#pragma once
// The records of a partner-game replay (game 30) and their check. A record is a byte string
// whose byte 0 is its kind; multi-byte values are little-endian; seats are server seats
// 0..3; card bytes are the table's (row << 5 | face, jokers 16 and 17).
//
//   16 game start (24 bytes): 1 hands in the room, 2 this hand's number, 3 the room owner's
//      seat, 4 record version (0..2 played, 3 or more refused), 5 result-mark flag, 8 i32 the
//      table number, 16 i16[4] the seats' scores at the start
//   17 player info, 19 player dissolve, 36 game end: no field is read
//   18 offline (3): 1 seat (above 3: ignored), 2 offline flag
//   32 deal (110): 1 the banker's seat, 2.. the four hands, 27 card bytes each, seat 0 first
//   33 declaration (8): 1 seat, 4 i32 the value: 0 none, 999 alone, else a card byte
//   34 play (6 + n): 1 seat, 2 rank reached, 3 new-trick flag, 4 "TS" count, 5 n cards
//      (at most 27; 0 a pass), 6.. the n card bytes
//   35 result (36): 1 u8[4] side flags, 5 u8[4] multipliers, 9 u8[4] ranks, 14 i16[4] hand
//      scores, 22 i16[4] running scores, 32 i32 the end time
//   37 pass (2): 1 seat
//   38 extra (3): 1 the called card's byte (0 or less: ignored), 2 a table position 0..3
//
// Replays are web data: CheckReplayRecord refuses a record shorter than its kind's layout, a
// seat or position outside 0..3 where one is named, a card byte of no card, and a kind
// without a layout; longer records are read up to their layout. Standard library only;
// reentrant.
#include <cstdint>
#include <string>

namespace ns_yulkts_Zuqhimvelo {

enum YulktsReplayKind {
    REPLAY_GAME_START = 16,
    REPLAY_PLAYER_INFO = 17,
    REPLAY_PLAYER_OFFLINE = 18,
    REPLAY_PLAYER_DISSOLVE = 19,
    REPLAY_DEAL_CARDS = 32,
    REPLAY_POINT_DEMAND = 33,
    REPLAY_SEND_CARDS = 34,
    REPLAY_GAME_RESULT = 35,
    REPLAY_GAME_END = 36,
    REPLAY_PASS_CARD = 37,
    REPLAY_GAME_EXTRA = 38,
};

constexpr int kReplayStartSize = 24;
constexpr int kReplayOfflineSize = 3;
constexpr int kReplayDealSize = 110;
constexpr int kReplayDeclareSize = 8;
constexpr int kReplayPlayHead = 6;
constexpr int kReplayResultSize = 36;  // RP_GameResult
constexpr int kReplayPassSize = 2;
constexpr int kReplayExtraSize = 3;
constexpr int kReplayHandCards = 27;
constexpr int kReplayAloneValue = 999;
constexpr int kReplayLastVersion = 2;  // versions above are refused

// The whole result record, as the result panel reads it.
struct RP_GameResult {
    unsigned char cBytes[kReplayResultSize] = {};
};

// Little-endian reads of a checked record.
int ReplayI16(const unsigned char* record, int offset);
int ReplayI32(const unsigned char* record, int offset);

// Whether the record is one the player may read: true, or false with the reason (a static
// text) in *why. Version 3 or more of a game start passes (the player refuses it itself).
bool CheckReplayRecord(const unsigned char* record, int length, const char** why);

}  // namespace ns_yulkts_Zuqhimvelo
