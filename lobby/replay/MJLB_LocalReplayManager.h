#pragma once
// The local replay store: per logged-in user, the index of finished room games and their
// rounds, in memory and as small binary files under the engine's writable folder. The table
// views write a room game when it ends and each round as it is recorded; the battle-record
// screens read the indexes. Games played in a club are kept twice, in the personal index
// (tag 0) and in the club's index (tag = club id).
//
// Files (little-endian i32; paths relative to the writable folder):
//   Replay/<user>/<room game number>/0.dat             table id, game id, time, room game
//                                                      number, n, n x (i32 account, char[32]
// nickname)
//   Replay/<user>/<room game number>/<round index>.dat time, replay id, round index, n, n x i32
// account
//   Replay_Club/<user>/<club id>/<room game number>/... the same two records for a club's games
//   Replay_Club/<user>/club_info.dat                   one club id per line ("%d\n")
// Every owner folder (Replay/<user> and each Replay_Club/<user>/<club id>) is read by the same
// code, so each club's index holds that club's games only. Files are written to a temporary
// name and renamed into place; a missing, truncated or damaged file (a room file naming
// another room game than its folder's) is skipped with a log.
// The writers store four players. Round index 0 would name the game file, so rounds need an
// index of 1 or more.
//
// The store lives for the process; pointers it hands out stay valid until the next reload or
// RemoveAllDatas. Engine thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lobby/replay/MJLB_LocalReplayData.h"

class MJLB_LocalReplayManager {
public:
    // The singleton, created on first use.
    static MJLB_LocalReplayManager* GetInstance();
    // Deletes the singleton (tests); the next GetInstance creates it again.
    static void DestroyInstance();

    // Records a room game of `userId`: in the personal index the game with this room game
    // number (created at the front when new) takes the record's game id, table id, time and
    // four players, and its "0.dat" is written; with clubId > 0 the same happens in the
    // club's index and folder, and a club seen for the first time is added to
    // "club_info.dat". When another user's index is loaded, `userId`'s is loaded first.
    void WriteLocalReplayData(int userId, int roomGameNo, const QuamZhanJiInfo& info, int clubId);
    // Records one round: in the game (found or created) the round with the record's round
    // index (found or inserted in order) takes the time, replay id and the four accounts in
    // place of any it had, and "<round index>.dat" is written; the same in the club's index
    // and folder when clubId > 0.
    void WriteLocalReplayOneGameData(int userId, int roomGameNo, const QuamZhanJiAccount& account, int clubId);

    // The index of `tag` (0 personal, else a club id), created empty when absent.
    MJLB_LocalReplayData* GetLocalReplayData(int tag);
    // Loads the indexes of `userId`: nothing when that user's indexes are loaded; another
    // user's are replaced at once; with nothing loaded for the same user, they are read again
    // only after more than 86,400 s.
    void ReadLocalData(int userId);
    // The club ids of "club_info.dat" in file order (blank lines, non-positive numbers and
    // repeats skipped).
    std::vector<int> ReadClubList(int userId);
    // Rewrites "club_info.dat": `clubId` first, then the ids already in the file and the
    // clubs of the loaded indexes, each once.
    void AddClubList(int userId, int clubId);
    // Drops every index.
    void RemoveAllDatas();

    static std::string GetReplayPath(int userId);      // "Replay/<user>"
    static std::string GetClubReplayPath(int userId);  // "Replay_Club/<user>"
    static std::string GetClubReplayPath(int userId, int clubId);  // "Replay_Club/<user>/<club>"

    int GetLastUserID() const { return m_iLastUserID; }

private:
    MJLB_LocalReplayManager() = default;

    void LoadIndexes(int userId);
    // Reads one owner folder into `data`. Keeps the 20 newest rooms whose game file is sound
    // (finished rooms) and deletes older finished ones; a room without one (unfinished) is
    // deleted only when it is older than the newest finished room.
    void ReadOwnerFolder(const std::string& folder, MJLB_LocalReplayData* data);
    // The game record of a room folder of `folder`; null when missing, damaged or naming
    // another room.
    static std::unique_ptr<MJLB_LocalReplayGameData> ReadRoomGame(const std::string& folder, const std::string& room);
    // The user's index is the loaded one (loading it first when another user's is).
    void UseUser(int userId);
    // The club's index, created (and added to the club list file) when new.
    MJLB_LocalReplayData* ClubIndex(int userId, int clubId);
    static void WriteGameFile(const std::string& folder, const MJLB_LocalReplayGameData& game);
    static void WriteRoundFile(const std::string& folder, int roomGameNo, const MJLB_LocalReplayOneGameData& round);

    std::map<int, MJLB_LocalReplayData> m_mapReplayData;
    int m_iLastUserID = 0;
    long long m_iLastLoadTime = 0;
};

extern MJLB_LocalReplayManager* g_pMJLB_LocalReplayManager;
