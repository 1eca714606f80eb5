#pragma once
// One seated player of the Dou Di Zhu table, as the table view keeps it per server seat
// number: the fields of the player message (ClientPlayerInfo, DdzTableMsg.h) and the distance
// to the own player that the view works out. Texts are always terminated. Plain data; engine
// thread only.

namespace ns_ddz_Zuqhimvelo {

struct ClientPlayerInfo;

struct PlayerNodeDef {
    int iUserID;
    char szNickName[32];
    char szSecondName[32];
    int iScore;        // coins in coin mode, room score in room-card mode
    int iSecondMoney;  // kept, not shown
    signed char cSeatNum;  // -1: the record is empty
    signed char cAttribute;  // kept, not used
    signed char cReady;      // 1 ready
    signed char cRoomOwner;  // above 0: the room owner
    char szIP[20];
    char szHeadUrl[200];
    bool bOffLine;
    float fLongitude;
    float fLatitude;
    int iReserve;  // kept
    char szLocation[64];  // empty: no location
    int iDistance;        // metres to the own player, -1 when not known

    PlayerNodeDef() { ResetNode(); }
    // Empties the record: zeroes, no seat, no distance.
    void ResetNode();
    // Whether the record holds a seated player.
    bool IsSeated() const { return cSeatNum >= 0; }
};

}  // namespace ns_ddz_Zuqhimvelo
