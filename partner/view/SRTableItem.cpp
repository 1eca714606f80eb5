/*
 * Resets the table state at two depths, one hand or the whole room, and counts the marks of the
 * banker's side.
 */
#include "partner/view/SRTableItem.h"

namespace ns_yulkts_Zuqhimvelo {

void SRTableItem::Clear(bool keep) {
    for (int pos = 0; pos < kPositions; ++pos) {
        iDeclare[pos] = -1;
        cBankerSide[pos] = 0;
        iRank[pos] = 0;
    }
    iCalledCard = -1;
    vcTableCards.clear();
    iLastSendPos = -1;
    iShowCardPos = -1;
    bAlone = false;
    if (keep) return;
    iRoomCode = 0;
    iClubID = 0;
    iGamesLeft = 0;
    iGamesTotal = 0;
    bRoomStarted = false;
}

int SRTableItem::BankerSideCount() const {
    int count = 0;
    // Any non-zero mark, negative ones included, adds exactly 1.
    for (signed char mark : cBankerSide) count += mark != 0;
    return count;
}

}  // namespace ns_yulkts_Zuqhimvelo
