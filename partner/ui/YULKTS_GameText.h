#pragma once
// The game text table of the partner table: entry n (n >= 1) is the n-th non-empty line of
// "ddz_game_text.txt"; entry 0 is an empty placeholder. The table view, its widgets and the
// replay player name their texts by line number. Read once per process; engine thread only.
#include <string>
#include <vector>

namespace ns_yulkts_Zuqhimvelo {

class YULKTS_GameText {
public:
    // Reads "ddz_game_text.txt" the first time it is called in the process; later calls do
    // nothing.
    static void ReadGameText();
    // Appends the placeholder and then every non-empty line of `file` (a package file, read
    // with the framework's file reader; lines end at CR or LF, nothing is trimmed). A missing
    // file adds only the placeholder.
    static void ReadString(const char* file);
    // Entry n, or "" for a number the table does not hold (a missing or short file).
    static const char* GetText(int n);
    // Empties the table and clears the read flag (a test's fresh start).
    static void Clear();

    // The texts, each a copy owned by the table. Read entries through GetText unless the
    // number is known to be held.
    static std::vector<std::string> g_szGameText;

private:
    static bool m_bRead;
};

}  // namespace ns_yulkts_Zuqhimvelo
