/*
 * Puts a seat record back to its empty state, which the constructor also uses, so a new record
 * equals a cleared one.
 */
#include "partner/ui/PlayerNodeDef.h"

#include <cstring>

namespace ns_yulkts_Zuqhimvelo {

void PlayerNodeDef::ResetNode() {
    iUserID = 0;
    // Fields are cleared singly because a memset over the object would overwrite its vtable
    // pointer.
    std::memset(szAccount, 0, sizeof szAccount);
    std::memset(szNickName, 0, sizeof szNickName);
    iScore = 0;
    iValue84 = 0;
    cSeatNum = -1;
    cValue89 = 0;
    cReady = 0;
    cRoomOwner = 0;
    std::memset(szIP, 0, sizeof szIP);
    std::memset(szHeadUrl, 0, sizeof szHeadUrl);
    cOffLine = 0;
    iTSCount = 0;
    iRank = 0;
    fLongitude = 0;
    fLatitude = 0;
    cLocationFlag = 0;
    std::memset(szLocation, 0, sizeof szLocation);
    iDistance = -1;
}

}  // namespace ns_yulkts_Zuqhimvelo
