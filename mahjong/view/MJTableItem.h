#pragma once
// The mahjong table's table record, one in the table view: the room's settings from the table
// information (0xA013), the phase of the table, what belongs to the hand being played (tiles
// left, last discard, seen-tile counts, banker, bao tile, dice) and the copies of the last
// deal, hand result and room end. Engine thread only.
#include "mahjong/view/MJTableMsg.h"

namespace fourmj_Zuqhimvelo {

// The phase of the table.
enum MJTableState {
    MJ_TABLE_IDLE = 0,      // constructed
    MJ_TABLE_SEATED = 1,    // seated and waiting for the room to start or the next hand
    MJ_TABLE_PLAYING = 2,   // a hand is running
    MJ_TABLE_ROOM_END = 3,  // the room has ended
};

struct MJTableItem {
    static constexpr int kTileKinds = 34;

    int iRoomValue;  // 0xA013 +32, for the room result and the replay store
    int iTableState;  // MJTableState
    int iLeftCardNum;  // tiles left in the wall
    int iLastSendCard;  // tile index of the last discard, -1 none
    int iLastSendPos;  // screen position of its discarder, -1 none
    int iSeenCount[kTileKinds];  // tiles seen on the table, by tile index
    int iBankerPos;  // -1 none
    int iSeatedNum;  // seated players
    char szLastResult[MJGameResultServer::kMsgSize];
    char szAllGameEnd[MJClientAllGameEnd::kMsgSize];
    char szLastDeal[MJDealCardsServer::kMsgSize];
    int iGameNum;  // games of the room
    int iGamesPlayed;
    int iRoomNum;
    char cBaoCard;  // tile byte of the bao tile, 0 none
    char cShowCard;  // tile byte the bao display reveals, 0 none
    int iDiceShown;  // 1 when the dice of both throws were shown
    int iDice[4];  // banker throw (two), second throw (two)
    int iMJGameType;
    int iMaxPlayer;  // 4 until the table information says otherwise
    int iSecondThrowPos;  // screen position of the second thrower, -1 none
    int iOwnerUserID;
    char cStartNowAllowed;
    char cStartNowMinPlayer;
    char cFreeRoom;

    // Everything cleared: maximum players 4, no second thrower (-1) and a fresh hand.
    void Reset();
    // What belongs to one hand: tiles left 0, no last discard, no seen tiles, no message
    // copies, no banker, no bao or revealed tile, no dice, no second thrower.
    void OneGameReset();
};

}  // namespace fourmj_Zuqhimvelo
