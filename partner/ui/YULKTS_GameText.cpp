/*
 * Keeps the texts in one static list that ReadString extends and GetText reads by number.
 */
#include "partner/ui/YULKTS_GameText.h"

#include "framework/store/ZorvTextTable.h"

namespace ns_yulkts_Zuqhimvelo {

std::vector<std::string> YULKTS_GameText::g_szGameText;
bool YULKTS_GameText::m_bRead = false;

void YULKTS_GameText::ReadGameText() {
    if (m_bRead) return;
    // Set before reading, so a missing file is not tried again until Clear.
    m_bRead = true;
    ReadString("ddz_game_text.txt");
}

void YULKTS_GameText::ReadString(const char* file) {
    std::vector<std::string> read;
    ReadTextTable(file, read);  // the placeholder and the lines
    g_szGameText.insert(g_szGameText.end(), read.begin(), read.end());
}

const char* YULKTS_GameText::GetText(int n) { return TextTableEntry(g_szGameText, n); }

void YULKTS_GameText::Clear() {
    g_szGameText.clear();
    m_bRead = false;
}

}  // namespace ns_yulkts_Zuqhimvelo
