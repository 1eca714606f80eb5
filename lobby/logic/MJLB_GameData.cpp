/*
 * Picks one of two copies of the catalogue file by version and turns its sections into map entries
 * keyed by game id. ReadGameData chooses the file and passes its path to ReadFileGameData, which
 * calls ReadGamesData once per shown game; GetGameData then looks the entries up. The list of
 * shown games must be filled before a read, since an empty list adds nothing.
 */
#include "lobby/logic/MJLB_GameData.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ConfFile.h"
#include "lobby/logic/QuamLogicLayer.h"

const char* const MJLB_GameData::kFileName = "mjlb_text_game_info.conf";

namespace {

const int kTextSize = 1024;

// "version_num" of section "base info", 0 when missing; read afresh from disk.
float CatalogueVersion(const std::string& path) {
    if (path.empty()) return 0;
    ClearConfInfo(path.c_str());
    float version = 0;
    GetConfValue(&version, "version_num", path.c_str(), "base info", "0");
    return version;
}

std::string ReadText(const char* key, const char* path, const char* section) {
    char text[kTextSize];
    GetConfValue(text, key, path, section, "", kTextSize);
    return text;
}

}  // namespace

namespace {
MJLB_GameData* g_pGameData = nullptr;
}  // namespace

MJLB_GameData* MJLB_GameData::GetInstance() {
    if (!g_pGameData) g_pGameData = new MJLB_GameData();
    return g_pGameData;
}

void MJLB_GameData::DestroyInstance() {
    delete g_pGameData;
    g_pGameData = nullptr;
}

std::string MJLB_GameData::GetGameDataFile() {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string downloaded = fu->getWritablePath() + kFileName;
    // The packaged copy over the search paths only, so the downloaded copy does not shadow it.
    std::string packaged = fu->fullPathForFilename(kFileName);
    // A result that is not an absolute path counts as not found; it is emptied so that
    // CatalogueVersion gives 0 for it.
    if (!engine::FileUtils::isAbsolutePath(packaged)) packaged.clear();

    float downloadedVersion = fu->isFileExist(downloaded) ? CatalogueVersion(downloaded) : 0;
    float packagedVersion = CatalogueVersion(packaged);
    // Equal versions keep the packaged copy: 1.2 against 1.2 gives packaged, 1.3 against 1.2 gives
    // downloaded.
    return downloadedVersion > 0 && downloadedVersion > packagedVersion ? downloaded : packaged;
}

void MJLB_GameData::ReadGameData() { ReadFileGameData(GetGameDataFile().c_str()); }

void MJLB_GameData::ReadFileGameData(const char* path) {
    for (int gameId : QuamLogicLayer::m_vcShowGamID) ReadGamesData(gameId, path);
}

void MJLB_GameData::ReadGamesData(int gameId, const char* path) {
    if (!path) path = "";
    char section[32];
    std::snprintf(section, sizeof section, "gameid_%d", gameId);
    GameData data;
    data.iGameID = gameId;
    data.strGameName = ReadText("game_name", path, section);
    std::string locations = ReadText("location_match", path, section);
    if (!locations.empty()) CutString(data.vcLocationMatch, locations, ",");
    data.strShareTitle = ReadText("share_title", path, section);
    GetConfValue(&data.iMaxPlayerNum, "max_player_num", path, section, "4");

    if (!m_mapGameData.emplace(gameId, data).second)
        engine::log("MJLB_GameData::ReadGamesData Read GameID[%d] File[%s] Repeat!", gameId, path);
}

// The pointer leads into the map, whose entries keep their address while others are added; it is
// valid until DestroyInstance.
GameData* MJLB_GameData::GetGameData(int gameId) {
    auto it = m_mapGameData.find(gameId);
    return it == m_mapGameData.end() ? nullptr : &it->second;
}
