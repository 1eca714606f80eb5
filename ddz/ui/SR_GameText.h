#pragma once
// The game text table of the Dou Di Zhu table: entry n (n >= 1) is the n-th non-empty line of
// "srddz_game_text.txt"; entry 0 is an empty placeholder (framework/store/ZorvTextTable.h).
// Widgets and the view name their texts by line number. Engine thread only.
#include <string>
#include <vector>

namespace ns_ddz_Zuqhimvelo {

class SR_GameText {
public:
    // Reads "srddz_game_text.txt" the first time it is called in the process; later calls do
    // nothing.
    static void ReadGameText();
    // Replaces the table with the placeholder and the non-empty lines of `file` (a package
    // file, read with the framework's file reader; lines end at CR or LF, nothing is trimmed).
    // A missing file leaves only the placeholder. Texts handed out before stay valid only
    // until this is called again.
    static void ReadString(const char* file = "srddz_game_text.txt");
    // Entry n, or "" for a number the table does not hold (a missing or short file).
    static const char* GetText(int n);

    // The texts. Read entries through GetText unless the number is known to be held.
    static std::vector<std::string> g_szGameText;

private:
    static bool m_bRead;
};

}  // namespace ns_ddz_Zuqhimvelo
