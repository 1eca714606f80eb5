/*
 * Stores each room or hand record as one raw file and loads such files back into
 * m_mapFriendGameAll, which is keyed by room log id. The writers take the room and hand numbers
 * from the message bytes, so the file path always agrees with the record inside it. Reading goes
 * in two steps: ReadFriendGameInfo prunes old folders and fills in the rooms, then
 * ReadFriendOneGameInfo adds the hands of one room. The second step does nothing for a room that
 * neither the first step nor WriteFriendGameInfo has put in the map.
 */
#include "partner/replay/KletZJData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/store/BaseGlobal.h"

namespace ns_yulkts_Zuqhimvelo {

std::map<int, FriendGameAll> KletZJData::m_mapFriendGameAll;

namespace {

// The first `size` bytes of a file of the writable folder; false when it is shorter or missing.
bool ReadRecord(const std::string& relative, unsigned char* out, std::size_t size) {
    std::string bytes;
    if (!engine::FileUtils::readFile(engine::FileUtils::getInstance()->getWritablePath() + relative, &bytes)) return false;
    // A longer file is accepted and its tail ignored. On either failure `out` stays untouched.
    if (bytes.size() < size) return false;
    std::memcpy(out, bytes.data(), size);
    return true;
}

// The room log id a folder "<user>/<id>" is named after; false for a name that is no number.
bool RoomIdOfFolder(const std::string& path, long long* id) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Eleven characters fit "-2147483648", the longest text "%d" gives for a 32-bit id, and keep
    // std::stoll below from overflowing. A path ending in a slash gives an empty name and is
    // refused here.
    if (name.empty() || name.size() > 11) return false;
    std::size_t i = name[0] == '-' ? 1 : 0;
    if (i == name.size()) return false;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    *id = std::stoll(name);
    return true;
}

bool EndsWith(const std::string& text, const char* ending) {
    const std::size_t n = std::strlen(ending);
    // The size test must come first: for a shorter text the subtraction would wrap and compare
    // would throw.
    return text.size() >= n && text.compare(text.size() - n, n, ending) == 0;
}

}  // namespace

void KletZJData::WriteFriendGameInfo(int user, const ClFriendGameLog* message) {
    if (!message) return;
    const int room = LogBodyI32(message->szBody, sizeof message->szBody, 0);
    char path[64];
    std::snprintf(path, sizeof path, "%d/%d/0.dat", user, room);
    BaseGlobal::WriteBinaryFiles(path, message->szBody, sizeof message->szBody);
    // The file is written for any id, but only ids above 0 become map keys.
    if (room <= 0) return;
    FriendGameAll& entry = m_mapFriendGameAll[room];
    std::memcpy(entry.szBody, message->szBody, sizeof entry.szBody);
    // An empty list is what lets ReadFriendOneGameInfo load this room's hands from the files
    // again.
    entry.vcGames.clear();
}

// Writes the file only; the hand list held in the map is left as it is.
void KletZJData::WriteFriendOneGameInfo(int user, const ClFriendOneGameLog* message) {
    if (!message) return;
    const int room = LogBodyI32(message->szBody, sizeof message->szBody, 0);
    const int hand = LogBodyI32(message->szBody, sizeof message->szBody, 4);
    char path[80];
    std::snprintf(path, sizeof path, "%d/%d/%d.dat", user, room, hand);
    BaseGlobal::WriteBinaryFiles(path, message->szBody, sizeof message->szBody);
}

void KletZJData::ReadFriendGameInfo(int user) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "%d", user);
    std::vector<std::string> listed;
    BaseGlobal::GetDirAllFolder(folder, listed, false);
    // The room folders by room log id, lowest first; other folders are no room's.
    std::vector<std::pair<long long, std::string>> rooms;
    for (const std::string& path : listed) {
        long long id = 0;
        if (RoomIdOfFolder(path, &id)) rooms.emplace_back(id, path);
    }
    // Pairs compare by number first, so room 9 sorts before room 10, which a sort by path text
    // would reverse.
    std::sort(rooms.begin(), rooms.end());
    if (static_cast<int>(rooms.size()) > kKeptRooms) {
        // With 23 folders, drop is 3 and the folders at indexes 0 to 2, the lowest ids, are
        // deleted.
        const std::size_t drop = rooms.size() - kKeptRooms;
        for (std::size_t i = 0; i < drop; ++i) BaseGlobal::removeDir(rooms[i].second.c_str(), false);
        rooms.erase(rooms.begin(), rooms.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    for (const auto& room : rooms) {
        engine::log("ReadFriendGameInfo vcAllFolder[%s]", room.second.c_str());
        std::vector<std::string> files;
        BaseGlobal::GetDirAllFiles(room.second.c_str(), files, false);
        for (const std::string& file : files) {
            if (!EndsWith(file, "/0.dat")) continue;
            engine::log("ReadFriendGameInfo vcAllFiles[%s]", file.c_str());
            FriendGameAll entry;
            if (!ReadRecord(file, entry.szBody, sizeof entry.szBody)) continue;
            // The map key comes from the record's own first four bytes, not from the folder name.
            // The assignment replaces the whole entry, so hands loaded earlier for that room are
            // dropped.
            const int id = LogBodyI32(entry.szBody, sizeof entry.szBody, 0);
            if (id > 0) m_mapFriendGameAll[id] = entry;
        }
    }
}

void KletZJData::ReadFriendOneGameInfo(int user, int room) {
    auto found = m_mapFriendGameAll.find(room);
    // Stopping when hands are present keeps a second call from appending the same files again.
    if (found == m_mapFriendGameAll.end() || !found->second.vcGames.empty()) return;
    char folder[48];
    std::snprintf(folder, sizeof folder, "%d/%d", user, room);
    std::vector<std::string> files;
    BaseGlobal::GetDirAllFiles(folder, files, false);
    for (const std::string& file : files) {
        // The slash in the ending matters: "10.dat" also ends in "0.dat", but it is a hand record
        // and must be read.
        if (EndsWith(file, "/0.dat")) continue;
        engine::log("ReadFriendOneGameInfo vcAllFiles[%s]", file.c_str());
        FriendOneGameInfo game;
        if (ReadRecord(file, game.szBody, sizeof game.szBody)) found->second.vcGames.push_back(game);
    }
}

}  // namespace ns_yulkts_Zuqhimvelo
