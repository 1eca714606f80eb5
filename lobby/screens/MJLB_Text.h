#pragma once
// The club text tables: "mjlb_club_text.txt" and "mjlb_club_ruler_text.txt", read once per
// process at the end of the lobby's loading by the lobby text table's line rules (entry n is
// the n-th non-empty line, "!@" a line break, entry 0 empty). The club screens show their
// entries by number. Engine thread only.
#include <string>
#include <vector>

class MJLB_Text {
public:
    // Reads both tables the first time; later calls do nothing.
    static void ReadGameText();
    // Entry n of a table, or "" when the table has no such entry.
    static const char* GetClubText(int n);
    static const char* GetClubRuler(int n);
    // Forgets both tables (the next ReadGameText reads them again).
    static void Reset();

    static std::vector<std::string> g_szClubText;
    static std::vector<std::string> g_szClubRuler;
};
