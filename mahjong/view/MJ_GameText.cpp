/*
 * Fills two static text tables once per process, hands out their entries by number, and puts
 * values into table texts without printf. ReadGameText has to run before the getters can find an
 * entry. Format keeps no state and takes its format as an argument, so it works on texts from
 * either table.
 */
#include "mahjong/view/MJ_GameText.h"

#include "framework/store/ZorvTextTable.h"

#include <cstring>

namespace fourmj_Zuqhimvelo {

std::vector<std::string> MJ_GameText::g_szGameText;
std::vector<std::string> MJ_GameText::g_szNewGameText;
bool MJ_GameText::m_bRead = false;

void MJ_GameText::ReadGameText() {
    if (m_bRead) return;
    // Set before the reading, so a file that fails to load is not tried again by later calls;
    // ReadString and ReadNewString ignore the flag and can still replace a table.
    m_bRead = true;
    ReadString();
    ReadNewString();
}

void MJ_GameText::ReadString(const char* path) { ReadTextTable(path, g_szGameText); }

void MJ_GameText::ReadNewString(const char* path) { ReadTextTable(path, g_szNewGameText); }

const char* MJ_GameText::GetText(int n) { return TextTableEntry(g_szGameText, n); }

const char* MJ_GameText::GetNewText(int n) { return TextTableEntry(g_szNewGameText, n); }

namespace {

// The conversion letter of the "%" at format[at] (flags and width skipped) and the index past
// it; 0 for a "%" that names no conversion.
char ConversionAt(const char* format, std::size_t at, std::size_t* end) {
    // The loop tests for the terminator first because strchr also finds the terminating zero,
    // which would carry it past the end of the text.
    std::size_t i = at + 1;
    while (format[i] && std::strchr("-+ #0123456789.", format[i])) ++i;
    *end = format[i] ? i + 1 : i;
    return format[i];
}

}  // namespace

// Works in two passes: the first collects the conversion letters and compares them with
// `conversions`, the second builds the result. Flags and width are dropped: "%s: %02d" with "sd",
// "Ann" and 5 gives "Ann: 5". A null format gives an empty string.
std::string MJ_GameText::Format(const char* format, const char* conversions, const char* text, int number) {
    if (!format) return "";
    const std::string wanted = conversions ? conversions : "";
    std::string found;
    for (std::size_t i = 0; format[i]; ++i) {
        if (format[i] != '%') continue;
        if (format[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t end = 0;
        // A lone "%" at the end adds a zero character here, which `wanted` cannot contain, so such
        // a text fails the comparison and is returned unchanged.
        found += ConversionAt(format, i, &end);
        // One short of the end, because the loop's own ++i takes the last step.
        i = end - 1;
    }
    if (found != wanted) return format;
    std::string out;
    for (std::size_t i = 0; format[i]; ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t end = 0;
        const char c = ConversionAt(format, i, &end);
        // The comparison above fixed the letters, so with "s" and "d" as the only ones asked for,
        // whatever is not "s" is the number.
        out += c == 's' ? std::string(text ? text : "") : std::to_string(number);
        i = end - 1;
    }
    return out;
}

}  // namespace fourmj_Zuqhimvelo
