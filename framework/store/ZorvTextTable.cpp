/*
 * Loads numbered texts from a file, optionally rewrites their line-break marks, and looks entries
 * up with an empty text for bad numbers.
 */
#include "framework/store/ZorvTextTable.h"

#include "framework/store/ZorvFileTools.h"

void ReadTextTable(const char* file, std::vector<std::string>& table) {
    table.clear();
    table.emplace_back();
    ZorvFileTools reader(file, false);
    std::string line;
    while (reader.GetLine(line)) {
        // Blank lines take no number, so adding one to the file does not shift later entries.
        if (!line.empty()) table.push_back(line);
    }
}

void ReadTextTable(const char* file, std::vector<std::string>& table, const char* lineBreak) {
    ReadTextTable(file, table);
    const std::string mark = lineBreak ? lineBreak : "";
    if (mark.empty()) return;
    for (std::string& line : table) {
        // at + 1 is the character after the inserted "\n".
        for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1))
            line.replace(at, mark.size(), "\n");
    }
}

const char* TextTableEntry(const std::vector<std::string>& table, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= table.size()) return "";
    return table[static_cast<std::size_t>(n)].c_str();
}
