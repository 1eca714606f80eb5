#pragma once
// The game catalogue: one entry per table game the lobby shows, read from the configuration
// file "mjlb_text_game_info.conf" (section "gameid_<id>" per game). The first entry read for a
// game id stays for the process; later reads log the repeat and change nothing. Engine
// thread only.
#include <map>
#include <string>
#include <vector>

// One catalogue entry.
struct GameData {
    int iGameID = 0;
    std::string strGameName;                 // "game_name"
    std::vector<std::string> vcLocationMatch;  // "location_match" split at every ","
    std::string strShareTitle;               // "share_title"
    int iMaxPlayerNum = 4;                   // "max_player_num"
};

class MJLB_GameData {
public:
    // The singleton, created on first use; it lives for the process.
    static MJLB_GameData* GetInstance();
    // Deletes the singleton (tests); the next GetInstance creates it again, empty.
    static void DestroyInstance();
    // The file ReadGameData reads: the downloaded copy ("<writable folder>
    // mjlb_text_game_info.conf") when its version is above 0 and above the packaged copy's,
    // else the packaged copy found over the search paths ("" when there is none).
    static std::string GetGameDataFile();

    // Reads the catalogue from GetGameDataFile() (versions: "version_num" of section
    // "base info", 0 when missing).
    void ReadGameData();
    // Reads the entry of every game id the lobby shows (QuamLogicLayer::m_vcShowGamID), in
    // that order, from `path`.
    void ReadFileGameData(const char* path);
    // Reads one entry; a game id already in the catalogue keeps its entry (logged). A game
    // whose section is missing gets an entry of defaults.
    void ReadGamesData(int gameId, const char* path);
    // The entry of that game id, or null.
    GameData* GetGameData(int gameId);

    static const char* const kFileName;  // "mjlb_text_game_info.conf"

private:
    MJLB_GameData() = default;
    std::map<int, GameData> m_mapGameData;
};
