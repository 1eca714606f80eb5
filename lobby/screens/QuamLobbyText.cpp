#include "lobby/screens/QuamLobbyText.h"

std::vector<std::string> QuamLobbyText::g_szLobbyText;

const char* QuamLobbyText::GetText(int n) {
    if (n < 0 || n >= static_cast<int>(g_szLobbyText.size())) return "";
    return g_szLobbyText[static_cast<std::size_t>(n)].c_str();
}
