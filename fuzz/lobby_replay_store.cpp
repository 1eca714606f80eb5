// The local replay store reading arbitrary files. Input: one byte choosing the file the rest
// becomes (0: a room file "0.dat"; 1: a round file beside a valid room file; 2: the club
// list "club_info.dat", with a valid club game), then its bytes. Reading never crashes and
// never lists a room game whose number is not positive.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/store/BaseGlobal.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const int kUser = 5;
std::string g_folder;

std::string ValidRoomFile(int roomGameNo) {
    std::string bytes(20, '\0');
    bytes[4] = 21;
    bytes[12] = static_cast<char>(roomGameNo);
    return bytes;
}

void Prepare() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    engine::setLogSink([](const std::string&) {});
    char folder[] = "/tmp/gc_fuzz_replay_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    g_folder = std::string(folder) + "/";
    engine::FileUtils::getInstance()->setWritablePath(g_folder);
    std::atexit([] { engine::FileUtils::getInstance()->removeDirectory(g_folder); });
}

void Write(const std::string& path, const std::string& bytes) {
    BaseGlobal::WriteBinaryFiles(path.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Prepare();
    BaseGlobal::removeDir("Replay", false);
    BaseGlobal::removeDir("Replay_Club", false);
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string personal = MJLB_LocalReplayManager::GetReplayPath(kUser);
    switch (data[0] % 3) {
        case 0:
            Write(personal + "/7/0.dat", bytes);
            break;
        case 1:
            Write(personal + "/7/0.dat", ValidRoomFile(7));
            Write(personal + "/7/1.dat", bytes);
            break;
        default:
            Write(MJLB_LocalReplayManager::GetClubReplayPath(kUser) + "/club_info.dat", bytes);
            Write(MJLB_LocalReplayManager::GetClubReplayPath(kUser, 3) + "/9/0.dat", ValidRoomFile(9));
            break;
    }
    MJLB_LocalReplayManager::DestroyInstance();
    MJLB_LocalReplayManager* store = MJLB_LocalReplayManager::GetInstance();
    store->ReadLocalData(kUser);
    for (int tag : {0, 3}) {
        MJLB_LocalReplayData* index = store->GetLocalReplayData(tag);
        for (int i = 0; i < index->GetGameNum(); ++i) {
            MJLB_LocalReplayGameData* game = index->ObjectAtIndex(i);
            if (game->getFriendGameNum() <= 0 || game->GetPlayerNum() > 8) std::abort();
        }
    }
    return 0;
}
