#pragma once
// One record of a recorded three-seat Dou Di Zhu hand, as the lobby fetched it (OneReplay):
// byte 0 names the kind as an ASCII digit, the rest is its body. Offsets count from the
// record's first byte; seat numbers are the server's 0..2; cards are wire bytes (card
// encoding of ddz/rules).
//
//   '7' game start   1 total games, 2 games still to play, 3 seat of the room owner,
//                    4-5 (u16, only when the record holds 6 bytes or more) the score cap
//   '1' deal         1 seat of the first bidder, 3 + 17 i .. 19 + 17 i the 17 cards of seat i
//   '3' bid          1 seat, 2 points
//   '2' land owner   1 landlord seat, 2 base point, 3-5 the three base cards
//   '4' play         1 seat, 2 number of cards n (0: a pass, at most 20), 4 .. 3 + n the cards
//   '5' result       HFSanRenGameResult (17 bytes)
//   '6' offline      1 seat, 2 offline flag
//
// The reader takes the bytes the record really holds and checks every field against them:
// a record shorter than its fields, a card count above 20 or past the record's end, or a
// seat outside 0..2 is refused with a log line. Reentrant.
#include "ddz/ui/SanRenReplayResultLayer.h"

namespace ns_ddz_Zuqhimvelo {

enum SanRenReplayKind : char {
    SR_REPLAY_GAME_START = '7',
    SR_REPLAY_DEAL = '1',
    SR_REPLAY_BID = '3',
    SR_REPLAY_LAND_OWNER = '2',
    SR_REPLAY_PLAY = '4',
    SR_REPLAY_RESULT = '5',
    SR_REPLAY_OFFLINE = '6',
};

// The fields of one record; only those of its kind are filled.
struct SanRenReplayRecord {
    static constexpr int kSeats = 3;
    static constexpr int kDealCards = 17;
    static constexpr int kBaseCards = 3;
    static constexpr int kMaxPlayCards = 20;

    char cKind = 0;
    int iSeat = -1;  // the seat the record is about (the owner for '7', the first bidder for '1')
    // '7'
    int iTotalGames = 0;
    int iGamesLeft = 0;
    int iScoreCap = 0;  // 0: none, or not in the record
    // '3' points, '2' base point
    int iPoints = 0;
    // '1'
    char cDealCards[kSeats][kDealCards] = {};
    // '2'
    char cBaseCards[kBaseCards] = {};
    // '4'
    int iCardCount = 0;
    char cCards[kMaxPlayCards] = {};
    // '5'
    HFSanRenGameResult result;
    // '6'
    bool bOffline = false;
};

enum SanRenReplayRead {
    SR_RECORD_OK = 0,
    SR_RECORD_UNKNOWN = 1,  // a kind the player does not play: skipped quietly
    SR_RECORD_BAD = 2,      // refused (logged)
};

// Reads the record of `length` bytes at `data` into `out`.
SanRenReplayRead ReadSanRenReplayRecord(const char* data, int length, SanRenReplayRecord* out);

}  // namespace ns_ddz_Zuqhimvelo
