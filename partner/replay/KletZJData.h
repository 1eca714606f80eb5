#pragma once
// KletZJData: the local game logs of friend rooms that the game server sends during a room,
// kept as raw byte files under the writable folder: per user and room log id the 160-byte room
// record "%d/%d/0.dat" (user id, room log id) and one 28-byte record per hand "%d/%d/%d.dat"
// (the hand number from the record's second i32). Each write replaces an earlier file of that
// name (written to a temporary file and renamed into place, so a crash never leaves half a
// record); the room records also go into the process-wide map m_mapFriendGameAll. The readers
// are there for a screen of logs; no screen of the partner table calls them. Engine thread
// only.
#include <map>
#include <vector>

#include "partner/view/PartnerTableMsg.h"

namespace ns_yulkts_Zuqhimvelo {

// One hand record (the 28-byte body of 0xA041).
struct FriendOneGameInfo {
    unsigned char szBody[28] = {};
};

// One room: its 160-byte record and its hands.
struct FriendGameAll {
    unsigned char szBody[160] = {};
    std::vector<FriendOneGameInfo> vcGames;
};

class KletZJData {
public:
    static constexpr int kKeptRooms = 20;

    // Writes the room record file; a room log id above 0 also sets the map entry (record,
    // no hands). A file that cannot be written is skipped silently.
    static void WriteFriendGameInfo(int user, const ClFriendGameLog* message);
    static void WriteFriendOneGameInfo(int user, const ClFriendOneGameLog* message);
    // Lists the user's room folders (those named by a number); beyond 20, all but the 20 of
    // the highest room log ids are deleted (the newest rooms stay, whatever the listing's
    // order); the 160 bytes of each kept room's "0.dat" with a room log id above 0 set its map
    // entry. Files shorter than their record are skipped.
    static void ReadFriendGameInfo(int user);
    // When the map holds the room with no hands, reads the first 28 bytes of each of the
    // room's files but "0.dat", in listing order.
    static void ReadFriendOneGameInfo(int user, int room);

    static std::map<int, FriendGameAll> m_mapFriendGameAll;
};

}  // namespace ns_yulkts_Zuqhimvelo
