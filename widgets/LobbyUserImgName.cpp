/*
 * Builds picture paths afresh on each call from the folder, the id and, for users, the counter
 * held in the settings store. Advancing the counter therefore changes the next user path, while a
 * club's path does not depend on it.
 */
#include "widgets/LobbyUserImgName.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "framework/platform/OsApiCommon.h"

namespace {

constexpr int kFolderSize = 256;  // 255 characters and the terminator

std::string CountKey(int id) {
    char key[48];
    std::snprintf(key, sizeof key, "%d_reference_count", id);
    return key;
}

}  // namespace

LobbyUserImgName* LobbyUserImgName::GetInstance() {
    static LobbyUserImgName* instance = new LobbyUserImgName();
    return instance;
}

std::string LobbyUserImgName::GetHeadImgFolder() {
    char folder[kFolderSize] = {0};
    OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr);
    if (!device || !device->GetSDResPath(folder, sizeof folder)) {
        std::snprintf(folder, sizeof folder, "%s", engine::FileUtils::getInstance()->getWritablePath().c_str());
    }
    return folder;
}

std::string LobbyUserImgName::GetUserImgName(int id) {
    const int count = engine::UserDefault::getInstance()->getIntegerForKey(CountKey(id).c_str(), 0);
    // Room for the folder's 255 characters and at most 34 more: two ints of up to 11 characters,
    // "_3d_img_" and ".dat".
    char name[kFolderSize + 48];
    std::snprintf(name, sizeof name, "%s%d_3d_img_%d.dat", GetHeadImgFolder().c_str(), id, count);
    return name;
}

std::string LobbyUserImgName::GetClubHeadImgName(int id) {
    char name[kFolderSize + 48];
    std::snprintf(name, sizeof name, "%s%d_3d_img_club.dat", GetHeadImgFolder().c_str(), id);
    return name;
}

void LobbyUserImgName::AddUserImgNameCount(int id) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string key = CountKey(id);
    const int count = store->getIntegerForKey(key.c_str(), 0);
    // A stored 2 becomes 3 and a stored 3 becomes 0. A user with no entry reads as 0, so the first
    // advance stores 1.
    store->setIntegerForKey(key.c_str(), count > 2 ? 0 : count + 1);
    store->flush();
}
