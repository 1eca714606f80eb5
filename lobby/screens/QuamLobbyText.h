#pragma once
// The lobby's text table, in its least form: the entries the lobby screens and the lobby
// logic show by number. Entry n is the n-th non-empty line of "QuamLobby.txt" (entry 0
// empty); the lobby shell fills the table with its own work. Engine thread only.
#include <string>
#include <vector>

class QuamLobbyText {
public:
    // Entry n, or "" when the table has no such entry.
    static const char* GetText(int n);

    static std::vector<std::string> g_szLobbyText;
};
