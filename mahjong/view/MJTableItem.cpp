/*
 * Clears the table record at two levels: the whole record, or only what one hand leaves behind, so
 * the room's settings outlast a hand.
 */
#include "mahjong/view/MJTableItem.h"

#include <cstring>

namespace fourmj_Zuqhimvelo {

void MJTableItem::Reset() {
    std::memset(this, 0, sizeof *this);
    iMaxPlayer = kMJSeatCount;
    // Must follow the memset, which leaves 0 where -1 means none.
    OneGameReset();
}

void MJTableItem::OneGameReset() {
    iLeftCardNum = 0;
    iLastSendCard = -1;
    iLastSendPos = -1;
    std::memset(iSeenCount, 0, sizeof iSeenCount);
    std::memset(szLastResult, 0, sizeof szLastResult);
    std::memset(szAllGameEnd, 0, sizeof szAllGameEnd);
    std::memset(szLastDeal, 0, sizeof szLastDeal);
    iBankerPos = -1;
    cBaoCard = 0;
    cShowCard = 0;
    iDiceShown = 0;
    std::memset(iDice, 0, sizeof iDice);
    iSecondThrowPos = -1;
}

}  // namespace fourmj_Zuqhimvelo
