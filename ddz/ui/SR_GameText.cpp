#include "ddz/ui/SR_GameText.h"

#include "framework/store/ZorvFileTools.h"

#include <cstring>
#include <string>

namespace ns_ddz_Zuqhimvelo {

std::vector<const char*> SR_GameText::g_szGameText;
std::vector<std::unique_ptr<char[]>> SR_GameText::m_vcTextStore;
bool SR_GameText::m_bRead = false;

void SR_GameText::ReadGameText() {
    if (m_bRead) return;
    m_bRead = true;
    ReadString();
}

void SR_GameText::ReadString(const char* file) {
    g_szGameText.clear();
    m_vcTextStore.clear();
    g_szGameText.push_back("");
    ZorvFileTools reader(file, false);
    std::string line;
    while (reader.GetLine(line)) {
        if (line.empty()) continue;
        std::unique_ptr<char[]> text(new char[line.size() + 1]);
        std::memcpy(text.get(), line.c_str(), line.size() + 1);
        g_szGameText.push_back(text.get());
        m_vcTextStore.push_back(std::move(text));
    }
}

const char* SR_GameText::GetText(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= g_szGameText.size()) return "";
    return g_szGameText[static_cast<std::size_t>(n)];
}

}  // namespace ns_ddz_Zuqhimvelo
