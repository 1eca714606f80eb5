#include "mahjong/view/MJ_GameText.h"

#include "framework/store/ZorvTextTable.h"

namespace fourmj_Zuqhimvelo {

std::vector<std::string> MJ_GameText::g_szGameText;
std::vector<std::string> MJ_GameText::g_szNewGameText;
bool MJ_GameText::m_bRead = false;

void MJ_GameText::ReadGameText() {
    if (m_bRead) return;
    m_bRead = true;
    ReadString();
    ReadNewString();
}

void MJ_GameText::ReadString(const char* path) { ReadTextTable(path, g_szGameText); }

void MJ_GameText::ReadNewString(const char* path) { ReadTextTable(path, g_szNewGameText); }

const char* MJ_GameText::GetText(int n) { return TextTableEntry(g_szGameText, n); }

const char* MJ_GameText::GetNewText(int n) { return TextTableEntry(g_szNewGameText, n); }

}  // namespace fourmj_Zuqhimvelo
