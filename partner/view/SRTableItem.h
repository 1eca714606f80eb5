#pragma once
// SRTableItem: the table state of the partner table, kept by the table view apart from its
// widgets. The handlers of the server's messages change it and then ask the widgets to show
// it; the room fields live for the room, the others for one hand. Per-position arrays are
// indexed by screen position (0 left, 1 the own seat, 2 right, 3 top). Engine thread only.
#include <vector>

namespace ns_yulkts_Zuqhimvelo {

// The phase of the table (iGameState).
enum TablePhase {
    TABLE_PHASE_NONE = 0,
    TABLE_PHASE_PLAYING = 1,   // a hand is running
    TABLE_PHASE_WAITING = 2,   // seated and waiting in a room-card room, or the invitation sent
    TABLE_PHASE_RESULT = 3,    // the hand result is shown
    TABLE_PHASE_ROOM_END = 99,
};

struct SRTableItem {
    static constexpr int kPositions = 4;

    int iDeclare[kPositions];             // the declaration of each position, -1 none
    signed char cBankerSide[kPositions];  // non-zero: on the banker's side (as known so far)
    int iRank[kPositions];                // finishing rank, 0 still playing
    int iCalledCard;                      // card number of the called card, -1 none
    std::vector<int> vcTableCards;        // the last play (card numbers)
    int iLastSendPos;                     // -1 none
    int iShowCardPos;                     // whose cards the show-card area holds, -1 none
    int iRoomCode;
    int iClubID;
    int iGamesLeft;
    int iGamesTotal;
    bool bRoomStarted;  // a hand of the room-card room has been dealt
    TablePhase iGameState;
    bool bAlone;  // the banker plays without a partner

    SRTableItem() : iGameState(TABLE_PHASE_NONE) { Clear(false); }

    // Declarations, the last-play position and the called card -1; marks, ranks and the alone
    // flag 0; no table cards; unless `keep`, the room fields (room code, club, games, the
    // room-started flag) cleared too. The phase is left as it is.
    void Clear(bool keep);
    // The number of positions on the banker's side.
    int BankerSideCount() const;
};

}  // namespace ns_yulkts_Zuqhimvelo
