/*
 * Fills two shared string tables from files behind a run-once flag and serves lookups from them; a
 * lookup before the first read finds empty tables.
 */
#include "lobby/screens/MJLB_Text.h"

#include "framework/store/ZorvTextTable.h"
#include "lobby/screens/QuamLobbyText.h"

std::vector<std::string> MJLB_Text::g_szClubText;
std::vector<std::string> MJLB_Text::g_szClubRuler;

namespace {
bool g_bClubTextRead = false;
}  // namespace

void MJLB_Text::ReadGameText() {
    if (g_bClubTextRead) return;
    // Set before the files are read, so a failed read is not tried again until Reset.
    g_bClubTextRead = true;
    QuamLobbyText::ReadTextFile("mjlb_club_text.txt", g_szClubText);
    QuamLobbyText::ReadTextFile("mjlb_club_ruler_text.txt", g_szClubRuler);
}

const char* MJLB_Text::GetClubText(int n) { return TextTableEntry(g_szClubText, n); }

const char* MJLB_Text::GetClubRuler(int n) { return TextTableEntry(g_szClubRuler, n); }

void MJLB_Text::Reset() {
    g_bClubTextRead = false;
    g_szClubText.clear();
    g_szClubRuler.clear();
}
