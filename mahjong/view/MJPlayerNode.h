#pragma once
// The mahjong table's seat record, one per server seat in the table view, filled from the
// player message (0xA002) and read by the seat panels, results and replay. Engine thread only.
namespace fourmj_Zuqhimvelo {

struct MJPlayerNode {
    int iUserID;  // 0: empty seat
    char szText[32];  // kept from the player message, not shown
    char szNickName[32];
    int iValue80;
    int iValue84;
    signed char cSeat;  // -1: empty
    signed char cVoiceSex;
    signed char cReady;
    signed char cRoomOwner;  // 1: the room owner
    signed char cOffLine;
    char szIP[20];
    char szHeadUrl[200];
    int iScore;  // current total
    float fLongitude;  // degrees
    float fLatitude;
    int iLocationValue;
    char szAddress[64];  // empty: no location
    int iDistance;  // metres to the own player, -1 none

    // Zeroes the record; seat, voice sex and distance become -1.
    void Reset();
    bool IsSeated() const { return iUserID > 0; }
};

}  // namespace fourmj_Zuqhimvelo
