/*
 * Fills and reads the lobby's shared text table through the general text-table functions; the
 * table starts empty, so ReadLobbyText must run before lookups.
 */
#include "lobby/screens/QuamLobbyText.h"

#include "framework/store/ZorvTextTable.h"

std::vector<std::string> QuamLobbyText::g_szLobbyText;

void QuamLobbyText::ReadTextFile(const char* file, std::vector<std::string>& table) {
    ReadTextTable(file, table, kTextTableLineBreak);
}

void QuamLobbyText::ReadLobbyText(const char* file) { ReadTextFile(file, g_szLobbyText); }

const char* QuamLobbyText::GetText(int n) { return TextTableEntry(g_szLobbyText, n); }
