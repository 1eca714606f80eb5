#pragma once
// The two text tables of the mahjong table: g_szGameText from "mj_game_text.txt" and
// g_szNewGameText from "drebmj_new_game_text.txt". Entry 0 is empty and entry n is the n-th
// non-empty line of the file (framework/store/ZorvTextTable.h); the table and its widgets
// name their texts by these numbers. Engine thread only.
#include <string>
#include <vector>

namespace fourmj_Zuqhimvelo {

class MJ_GameText {
public:
    // Reads both files the first time it is called in the process; later calls do nothing.
    static void ReadGameText();
    // Replace one table with the lines of `path` (a package file); a missing file leaves only
    // entry 0.
    static void ReadString(const char* path = "mj_game_text.txt");
    static void ReadNewString(const char* path = "drebmj_new_game_text.txt");
    // Entry n of a table, or "" for a number the table does not hold.
    static const char* GetText(int n);
    static const char* GetNewText(int n);
    // A text of the tables used as a format: its conversions are filled in order, each "s"
    // of `conversions` with `text` and each "d" with `number` ("%%" shows "%"). The tables
    // can be replaced by a resource update, so a text whose conversions (any flags and width
    // ignored) are not exactly `conversions` is shown as it is, never handed to printf.
    static std::string Format(const char* format, const char* conversions, const char* text, int number);

    static std::vector<std::string> g_szGameText;
    static std::vector<std::string> g_szNewGameText;

private:
    static bool m_bRead;
};

}  // namespace fourmj_Zuqhimvelo
