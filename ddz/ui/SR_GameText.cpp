/*
 * Keeps the texts in one process-wide vector, which the shared text-table helpers fill and read.
 */
#include "ddz/ui/SR_GameText.h"

#include "framework/store/ZorvTextTable.h"

namespace ns_ddz_Zuqhimvelo {

std::vector<std::string> SR_GameText::g_szGameText;
bool SR_GameText::m_bRead = false;

void SR_GameText::ReadGameText() {
    if (m_bRead) return;
    // Set before the read, so a missing file is not tried again by later calls.
    m_bRead = true;
    ReadString();
}

void SR_GameText::ReadString(const char* file) { ReadTextTable(file, g_szGameText); }

const char* SR_GameText::GetText(int n) { return TextTableEntry(g_szGameText, n); }

}  // namespace ns_ddz_Zuqhimvelo
