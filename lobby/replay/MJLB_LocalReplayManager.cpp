/*
 * Keeps one user's replay indexes in memory and mirrors them in small binary files, a folder per
 * room game. Reading a user clears the map, then scans the user's own folder into tag 0 and each
 * listed club's folder into the tag of its id. Writing first makes sure the right user is loaded,
 * changes the record in memory and then writes that one record out, first for the player and then
 * for the club, if any. A room's rounds and its game file are written by separate calls, and the
 * game file marks the room as finished. Failed writes are logged and leave the memory as changed.
 */
#include "lobby/replay/MJLB_LocalReplayManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/store/BaseGlobal.h"

MJLB_LocalReplayManager* g_pMJLB_LocalReplayManager = nullptr;

namespace {

const int kKeptRoomFolders = 20;
const long long kReloadAfterSeconds = 86400;
const int kStoredPlayers = 4;
const int kMaxPlayers = 8;  // more players than any table has: the file is damaged
const int kNickSize = 32;
// A game file is this head plus 36 bytes per player, 164 bytes for four players. A round file is a
// 16-byte head plus 4 bytes per player, 32 bytes for four.
const int kGameHead = 20;
const int kGamePlayer = 4 + kNickSize;
const int kRoundHead = 16;
const char kGameFile[] = "0.dat";
const char kClubListFile[] = "club_info.dat";

// Paths in this code are relative to the writable folder. FileUtils gets the full path from here,
// while the BaseGlobal calls get the relative one.
std::string WritablePath(const std::string& relative) {
    return engine::FileUtils::getInstance()->getWritablePath() + relative;
}

bool ReadWholeFile(const std::string& relative, std::string* out) {
    return engine::FileUtils::getInstance()->getContents(WritablePath(relative), out);
}

std::string RoomFolder(const std::string& owner, int roomGameNo) { return owner + "/" + std::to_string(roomGameNo); }

// The number a room folder is sorted by: the digits after the last "/", 0 when the name is
// empty or holds anything else.
long long FolderNumber(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    // Eighteen digits always fit a long long, so the conversion below cannot overflow; a longer
    // name sorts as 0.
    if (name.empty() || name.size() > 18) return 0;
    for (char c : name)
        if (c < '0' || c > '9') return 0;
    return std::atoll(name.c_str());
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A player count that a file of `length` bytes can hold after `head` bytes.
bool PlayerCountFits(int count, int head, int perPlayer, int length) {
    // The count is bounded before it is multiplied, so a wild number from a damaged file cannot
    // overflow the product and pass the length test.
    return count >= 0 && count <= kMaxPlayers && head + count * perPlayer <= length;
}

// Reads the layout WriteGameFile produces. On false `game` may be partly filled, so the caller
// must drop it.
bool ReadGameRecord(const std::string& bytes, MJLB_LocalReplayGameData* game) {
    ByteReader r(bytes.data(), static_cast<int>(bytes.size()));
    game->setTableID(r.ReadI32(0));
    game->setGameID(r.ReadI32(4));
    game->setTime(r.ReadI32(8));
    game->setFriendGameNum(r.ReadI32(12));
    int count = r.ReadI32(16);
    if (!r.Ok() || !PlayerCountFits(count, kGameHead, kGamePlayer, r.Length())) return false;
    for (int i = 0; i < count; ++i) {
        int at = kGameHead + i * kGamePlayer;
        // One byte more than the stored field, which leaves room for the terminator when a
        // nickname fills all 32 bytes.
        char name[kNickSize + 1];
        int account = r.ReadI32(at);
        r.ReadText(at + 4, kNickSize, name, sizeof name);
        game->AddPlayerInfo(account, name);
    }
    return r.Ok();
}

// Counterpart of WriteRoundFile. The round index comes from the file's content, not from its name.
bool ReadRoundRecord(const std::string& bytes, MJLB_LocalReplayOneGameData* round) {
    ByteReader r(bytes.data(), static_cast<int>(bytes.size()));
    round->setTime(r.ReadI32(0));
    round->setReplayID(r.ReadI32(4));
    round->setRoundIndex(r.ReadI32(8));
    int count = r.ReadI32(12);
    if (!r.Ok() || !PlayerCountFits(count, kRoundHead, 4, r.Length())) return false;
    for (int i = 0; i < count; ++i) round->AddPlayerAccount(r.ReadI32(kRoundHead + 4 * i));
    return r.Ok();
}

// Overwrites a room game that may already hold data. The players are cleared first, because adding
// four to an earlier four would leave eight.
void SetGameRecord(MJLB_LocalReplayGameData* game, int roomGameNo, const QuamZhanJiInfo& info) {
    game->setGameID(info.iGameID);
    game->setTableID(info.iTableID);
    game->setTime(info.iTime);
    game->setFriendGameNum(roomGameNo);
    game->RemoveAllPlayerInfo();
    for (int i = 0; i < kStoredPlayers; ++i) {
        // The nickname array may be full without a 0 byte, so the search for its end stops at 32.
        std::size_t n = strnlen(info.szNickName[i], kNickSize);
        game->AddPlayerInfo(info.iAccount[i], std::string(info.szNickName[i], n));
    }
}

// Updates the round with that index or creates it, so reporting a round twice leaves one record
// with the later values.
MJLB_LocalReplayOneGameData* SetRoundRecord(MJLB_LocalReplayGameData* game, const QuamZhanJiAccount& account) {
    MJLB_LocalReplayOneGameData* round = game->GetOneGameData(account.iRoundIndex);
    if (!round) {
        MJLB_LocalReplayOneGameData fresh;
        fresh.setRoundIndex(account.iRoundIndex);
        game->AddOneGameData(fresh);
        // AddOneGameData stored a copy, so the round is looked up again; changes to `fresh` would
        // be lost.
        round = game->GetOneGameData(account.iRoundIndex);
    }
    round->setTime(account.iTime);
    round->setReplayID(account.iReplayID);
    // A round written again replaces its scores.
    round->RemoveAllPlayerAccount();
    for (int i = 0; i < kStoredPlayers; ++i) round->AddPlayerAccount(account.iAccount[i]);
    return round;
}

}  // namespace

MJLB_LocalReplayManager* MJLB_LocalReplayManager::GetInstance() {
    if (!g_pMJLB_LocalReplayManager) g_pMJLB_LocalReplayManager = new MJLB_LocalReplayManager();
    return g_pMJLB_LocalReplayManager;
}

void MJLB_LocalReplayManager::DestroyInstance() {
    delete g_pMJLB_LocalReplayManager;
    g_pMJLB_LocalReplayManager = nullptr;
}

// User 9 has the folder "Replay/9", and round 3 of room game 57 lies in "Replay/9/57/3.dat". The
// club paths put the club id between the user and the room.
std::string MJLB_LocalReplayManager::GetReplayPath(int userId) { return "Replay/" + std::to_string(userId); }

std::string MJLB_LocalReplayManager::GetClubReplayPath(int userId) { return "Replay_Club/" + std::to_string(userId); }

std::string MJLB_LocalReplayManager::GetClubReplayPath(int userId, int clubId) {
    return GetClubReplayPath(userId) + "/" + std::to_string(clubId);
}

// Creates an empty index when the tag has none and otherwise returns the existing one unchanged.
// The pointer holds until RemoveAllDatas, which every load calls.
MJLB_LocalReplayData* MJLB_LocalReplayManager::GetLocalReplayData(int tag) {
    return &m_mapReplayData.try_emplace(tag, tag).first->second;
}

void MJLB_LocalReplayManager::RemoveAllDatas() { m_mapReplayData.clear(); }

// For the user already loaded, a map with any index in it is kept as it is; the age of the last
// load matters only when the map is empty.
void MJLB_LocalReplayManager::ReadLocalData(int userId) {
    if (userId == m_iLastUserID) {
        if (!m_mapReplayData.empty()) return;
        long long now = engine::clock().timeOfDay().seconds;
        if (now - m_iLastLoadTime <= kReloadAfterSeconds) return;
    }
    LoadIndexes(userId);
}

// Replaces everything in memory, so pointers to earlier indexes, games and rounds end here. Tag 0
// is created even when the user has no folder yet, so the map is not empty afterwards.
void MJLB_LocalReplayManager::LoadIndexes(int userId) {
    m_iLastLoadTime = engine::clock().timeOfDay().seconds;
    m_iLastUserID = userId;
    RemoveAllDatas();
    ReadOwnerFolder(GetReplayPath(userId), GetLocalReplayData(0));
    // ReadClubList yields only ids above 0, so a club cannot land in the player's own index at tag
    // 0.
    for (int clubId : ReadClubList(userId)) ReadOwnerFolder(GetClubReplayPath(userId, clubId), GetLocalReplayData(clubId));
}

// The first use of a club also records it in the club list file; without that line the next load
// would not look into the club's folder.
MJLB_LocalReplayData* MJLB_LocalReplayManager::ClubIndex(int userId, int clubId) {
    if (m_mapReplayData.find(clubId) == m_mapReplayData.end()) {
        GetLocalReplayData(clubId);
        AddClubList(userId, clubId);
    }
    return GetLocalReplayData(clubId);
}

// Must run before a writer takes a pointer into the map, since loading another user clears it.
void MJLB_LocalReplayManager::UseUser(int userId) {
    if (userId != m_iLastUserID) LoadIndexes(userId);
}

// Works in two passes: the first reads every room's game file to find the newest finished room,
// the second prunes, then reads the rounds of the rooms it keeps. Rooms are handled from the
// highest number down, and AppendGameData relies on that order.
void MJLB_LocalReplayManager::ReadOwnerFolder(const std::string& folder, MJLB_LocalReplayData* data) {
    std::vector<std::string> rooms;
    BaseGlobal::GetDirAllFolder(folder.c_str(), rooms, false);
    std::stable_sort(rooms.begin(), rooms.end(), [](const std::string& a, const std::string& b) {
        return FolderNumber(a) > FolderNumber(b);
    });

    // A room counts once its game file is written and sound; rounds alone are a room cut
    // short (by a kill, or a full disk). Only finished rooms are counted and pruned to the 20
    // newest, and an unfinished one goes only when a finished room is newer: an unfinished
    // room never pushes out a finished one, and a failed write deletes nothing.
    std::vector<std::unique_ptr<MJLB_LocalReplayGameData>> games(rooms.size());
    // Folder numbers are never negative, so while this stays -1 no unfinished room compares as
    // older, and nothing is removed.
    long long newestFinished = -1;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        games[i] = ReadRoomGame(folder, rooms[i]);
        if (games[i] && newestFinished < 0) newestFinished = FolderNumber(rooms[i]);
    }
    int kept = 0;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const std::string& room = rooms[i];
        // With rooms 12, 11 and 10 where only 11 is finished, 12 stays on disk but is not listed,
        // 11 is kept, and 10 is removed. Among finished rooms the 21st and later go.
        bool remove = games[i] ? ++kept > kKeptRoomFolders : FolderNumber(room) < newestFinished;
        if (remove) {
            BaseGlobal::removeDir(room.c_str(), false);
            continue;
        }
        if (!games[i]) continue;

        std::vector<std::string> files;
        BaseGlobal::GetDirAllFiles(room.c_str(), files, false);
        for (const std::string& file : files) {
            // The slash in the comparison matters: without it "10.dat", the file of round 10,
            // would also end with "0.dat" and be skipped.
            if (!EndsWith(file, ".dat") || EndsWith(file, "/" + std::string(kGameFile))) continue;
            MJLB_LocalReplayOneGameData round;
            std::string bytes;
            if (!ReadWholeFile(file, &bytes) || !ReadRoundRecord(bytes, &round)) {
                engine::log("MJLB_LocalReplayManager: damaged round file [%s] skipped", file.c_str());
                continue;
            }
            // Files may come in any order, since the insertion sorts them by round index.
            games[i]->AddOneGameData(round);
        }
        data->AppendGameData(std::move(games[i]));
    }
}

// Returns null for every room that does not count as finished. Only a damaged or misplaced file is
// logged; a missing or empty one is the normal state of a room whose game has not been written.
std::unique_ptr<MJLB_LocalReplayGameData> MJLB_LocalReplayManager::ReadRoomGame(const std::string& folder,
                                                                               const std::string& room) {
    std::string bytes;
    std::string gamePath = room + "/" + kGameFile;
    if (!ReadWholeFile(gamePath, &bytes) || bytes.empty()) return nullptr;
    auto game = std::make_unique<MJLB_LocalReplayGameData>();
    if (!ReadGameRecord(bytes, game.get())) {
        engine::log("MJLB_LocalReplayManager: damaged room file [%s] skipped", gamePath.c_str());
        return nullptr;
    }
    if (game->getFriendGameNum() <= 0) return nullptr;
    // The writer names each room folder after its room game number; a file naming another
    // room would list that room twice and lend it the rounds of this folder or that one.
    if (room != RoomFolder(folder, game->getFriendGameNum())) {
        engine::log("MJLB_LocalReplayManager: room file [%s] names room game %d, skipped", gamePath.c_str(),
                    game->getFriendGameNum());
        return nullptr;
    }
    return game;
}

// Reads one id per line. A missing file gives an empty list, and lines without a positive number
// and repeats are dropped: "12", "x", "7", "12" gives 12 and 7.
std::vector<int> MJLB_LocalReplayManager::ReadClubList(int userId) {
    std::vector<int> ids;
    std::string text;
    if (!ReadWholeFile(GetClubReplayPath(userId) + "/" + kClubListFile, &text)) return ids;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line feed; the end of the text closes it, and `start` then
        // passes the size and ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, std::min<std::size_t>(end - start, 63));
        start = end + 1;
        int id = std::atoi(line.c_str());
        if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// Builds the whole list anew: the given club first, then the ids in the file, then the clubs in
// memory, each once. With 5 and 8 in the file and 9 added, the result is 9, 5, 8.
void MJLB_LocalReplayManager::AddClubList(int userId, int clubId) {
    std::vector<int> ids{clubId};
    auto add = [&ids](int id) {
        // The test for ids above 0 also keeps tag 0, the player's own index, out of the club list.
        if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    for (int id : ReadClubList(userId)) add(id);
    // The map belongs to the last loaded user; for another user its clubs would end up in the
    // wrong list.
    if (userId == m_iLastUserID)
        for (const auto& entry : m_mapReplayData) add(entry.first);
    std::string text;
    for (int id : ids) text += std::to_string(id) + "\n";
    std::string path = GetClubReplayPath(userId) + "/" + kClubListFile;
    if (!BaseGlobal::WriteBinaryFiles(path.c_str(), text.data(), static_cast<int>(text.size())))
        engine::log("MJLB_LocalReplayManager::AddClubList write [%s] failed", path.c_str());
}

void MJLB_LocalReplayManager::WriteGameFile(const std::string& folder, const MJLB_LocalReplayGameData& game) {
    int count = game.GetPlayerNum();
    // The vector starts as zeros, so bytes of a nickname field that are not written stay 0.
    std::vector<char> bytes(static_cast<std::size_t>(kGameHead + count * kGamePlayer));
    ByteWriter w(bytes.data(), static_cast<int>(bytes.size()));
    w.WriteI32(0, game.getTableID());
    w.WriteI32(4, game.getGameID());
    w.WriteI32(8, game.getTime());
    w.WriteI32(12, game.getFriendGameNum());
    w.WriteI32(16, count);
    for (int i = 0; i < count; ++i) {
        w.WriteI32(kGameHead + i * kGamePlayer, game.GetPlayAccount(i));
        w.WriteText(kGameHead + i * kGamePlayer + 4, kNickSize, game.GetPlayerNickName(i).c_str());
    }
    // The folder is named after the number stored in the record; ReadRoomGame rejects a file where
    // the two differ.
    std::string path = RoomFolder(folder, game.getFriendGameNum()) + "/" + kGameFile;
    if (!BaseGlobal::WriteBinaryFiles(path.c_str(), bytes.data(), static_cast<int>(bytes.size())))
        engine::log("MJLB_LocalReplayManager: write [%s] failed", path.c_str());
}

// The file is named after the round index, so writing the same round again goes to the same file.
void MJLB_LocalReplayManager::WriteRoundFile(const std::string& folder, int roomGameNo,
                                             const MJLB_LocalReplayOneGameData& round) {
    int count = round.GetPlayerNum();
    std::vector<char> bytes(static_cast<std::size_t>(kRoundHead + 4 * count));
    ByteWriter w(bytes.data(), static_cast<int>(bytes.size()));
    w.WriteI32(0, round.getTime());
    w.WriteI32(4, round.getReplayID());
    w.WriteI32(8, round.getRoundIndex());
    w.WriteI32(12, count);
    for (int i = 0; i < count; ++i) w.WriteI32(kRoundHead + 4 * i, round.GetPlayAccount(i));
    std::string path = RoomFolder(folder, roomGameNo) + "/" + std::to_string(round.getRoundIndex()) + ".dat";
    if (!BaseGlobal::WriteBinaryFiles(path.c_str(), bytes.data(), static_cast<int>(bytes.size())))
        engine::log("MJLB_LocalReplayManager: write [%s] failed", path.c_str());
}

// Stores the result of a room game, which turns its folder into a finished room for the next load.
// Rounds already recorded under that number stay, since GetOrAddGameData returns the existing
// game.
void MJLB_LocalReplayManager::WriteLocalReplayData(int userId, int roomGameNo, const QuamZhanJiInfo& info,
                                                   int clubId) {
    if (userId <= 0 || roomGameNo <= 0) {
        engine::log("MJLB_LocalReplayManager::WriteLocalReplayData user[%d] room game[%d] refused", userId, roomGameNo);
        return;
    }
    UseUser(userId);
    MJLB_LocalReplayGameData* game = GetLocalReplayData(0)->GetOrAddGameData(roomGameNo);
    SetGameRecord(game, roomGameNo, info);
    WriteGameFile(GetReplayPath(userId), *game);
    if (clubId <= 0) return;

    // The club index gets its own copy of the record, so the two trees share no objects and each
    // has its own folder.
    MJLB_LocalReplayGameData* clubGame = ClubIndex(userId, clubId)->GetOrAddGameData(roomGameNo);
    SetGameRecord(clubGame, roomGameNo, info);
    WriteGameFile(GetClubReplayPath(userId, clubId), *clubGame);
}

void MJLB_LocalReplayManager::WriteLocalReplayOneGameData(int userId, int roomGameNo,
                                                          const QuamZhanJiAccount& account, int clubId) {
    // Round 0 is refused because its file would be "0.dat", the name of the room's game file.
    if (userId <= 0 || roomGameNo <= 0 || account.iRoundIndex < 1) {
        engine::log("MJLB_LocalReplayManager::WriteLocalReplayOneGameData user[%d] room game[%d] round[%d] refused",
                    userId, roomGameNo, account.iRoundIndex);
        return;
    }
    UseUser(userId);
    // A round may arrive before its room game is reported. The game created here then holds only
    // its number and rounds, and no game file is written for it yet.
    MJLB_LocalReplayGameData* game = GetLocalReplayData(0)->GetOrAddGameData(roomGameNo);
    WriteRoundFile(GetReplayPath(userId), roomGameNo, *SetRoundRecord(game, account));
    if (clubId <= 0) return;

    MJLB_LocalReplayGameData* clubGame = ClubIndex(userId, clubId)->GetOrAddGameData(roomGameNo);
    WriteRoundFile(GetClubReplayPath(userId, clubId), roomGameNo, *SetRoundRecord(clubGame, account));
}
