#pragma once
// The player record of one seat of the partner table: the fields of the player message
// (0xA002, PartnerTableMsg.h) and what the table keeps beside them (TS count, finishing rank,
// the distance to the own player). The table view keeps four by seat number and reaches them
// by screen position; the replay player keeps one per position. Texts are always terminated.
// Engine thread only.

namespace ns_yulkts_Zuqhimvelo {

struct PlayerNodeDef {
    int iUserID;            // 0: empty seat
    char szAccount[32];
    char szNickName[32];
    int iScore;             // shown on the seat panel and the bottom bar
    int iValue84;           // kept from the player record
    signed char cSeatNum;   // server seat 0..3; -1 when reset
    signed char cValue89;   // kept from the player record
    signed char cReady;     // 1 ready
    signed char cRoomOwner;  // 1 the room's owner
    char szIP[20];
    char szHeadUrl[200];
    unsigned char cOffLine;  // non-zero: offline
    int iTSCount;
    int iRank;              // 0: none
    float fLongitude;
    float fLatitude;
    signed char cLocationFlag;  // kept from the player record
    char szLocation[64];    // empty: no location
    int iDistance;          // metres to the own player; -1 unknown

    PlayerNodeDef() { ResetNode(); }
    virtual ~PlayerNodeDef() = default;
    PlayerNodeDef(const PlayerNodeDef&) = default;
    PlayerNodeDef& operator=(const PlayerNodeDef&) = default;

    // The record itself (callers holding a record or a pointer read it alike).
    virtual PlayerNodeDef* operator->() { return this; }
    // Every field 0, the seat and the distance -1.
    void ResetNode();
    bool IsSeated() const { return cSeatNum >= 0 && iUserID != 0; }
};

}  // namespace ns_yulkts_Zuqhimvelo
