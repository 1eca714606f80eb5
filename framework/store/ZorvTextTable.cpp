#include "framework/store/ZorvTextTable.h"

#include "framework/store/ZorvFileTools.h"

void ReadTextTable(const char* file, std::vector<std::string>& table) {
    table.clear();
    table.emplace_back();
    ZorvFileTools reader(file, false);
    std::string line;
    while (reader.GetLine(line)) {
        if (!line.empty()) table.push_back(line);
    }
}

const char* TextTableEntry(const std::vector<std::string>& table, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= table.size()) return "";
    return table[static_cast<std::size_t>(n)].c_str();
}
