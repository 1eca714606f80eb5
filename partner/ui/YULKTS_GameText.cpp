#include "partner/ui/YULKTS_GameText.h"

#include "framework/store/ZorvFileTools.h"

namespace ns_yulkts_Zuqhimvelo {

std::vector<std::string> YULKTS_GameText::g_szGameText;
bool YULKTS_GameText::m_bRead = false;

void YULKTS_GameText::ReadGameText() {
    if (m_bRead) return;
    m_bRead = true;
    ReadString("ddz_game_text.txt");
}

void YULKTS_GameText::ReadString(const char* file) {
    g_szGameText.emplace_back();
    ZorvFileTools reader(file, false);
    std::string line;
    while (reader.GetLine(line)) {
        if (!line.empty()) g_szGameText.push_back(line);
    }
}

const char* YULKTS_GameText::GetText(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= g_szGameText.size()) return "";
    return g_szGameText[static_cast<std::size_t>(n)].c_str();
}

void YULKTS_GameText::Clear() {
    g_szGameText.clear();
    m_bRead = false;
}

}  // namespace ns_yulkts_Zuqhimvelo
