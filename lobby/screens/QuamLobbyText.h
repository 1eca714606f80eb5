#pragma once
// The lobby's text table: the entries the lobby screens, the lobby logic and the tables show
// by number. Entry n is the n-th non-empty line of "QuamLobby.txt" with every "!@" turned
// into a line break, entry 0 empty (framework/store/ZorvTextTable.h). Engine thread only.
#include <string>
#include <vector>

class QuamLobbyText {
public:
    // Replaces the table with the lines of `file`.
    static void ReadLobbyText(const char* file = "QuamLobby.txt");
    // Entry n, or "" when the table has no such entry.
    static const char* GetText(int n);
    // Reads `file` into `table` by the lobby's line rules (the club text tables use them too).
    static void ReadTextFile(const char* file, std::vector<std::string>& table);

    static std::vector<std::string> g_szLobbyText;
};
