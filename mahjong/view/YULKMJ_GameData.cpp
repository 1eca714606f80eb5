/*
 * Keeps the table's per-process state and fills its word lists from package text files. The
 * constructor runs InitData, which ends in OnGameStart, so the first GetInstance already returns a
 * usable object. The word lists stay empty until their load methods are called.
 */
#include "mahjong/view/YULKMJ_GameData.h"

#include "engine/Log.h"
#include "framework/store/ZorvFileTools.h"
#include "lobby/logic/QuamLogicLayer.h"

namespace fourmj_Zuqhimvelo {

namespace {

// Appends every non-empty line of a package text file; `logLines` logs each one.
void ReadLines(const char* file, std::vector<std::string>& lines, bool logLines) {
    ZorvFileTools reader(file, false);
    std::string line;
    while (reader.GetLine(line)) {
        if (line.empty()) continue;
        if (logLines) engine::log("man: %s", line.c_str());
        lines.push_back(line);
    }
}

}  // namespace

YULKMJ_GameData* YULKMJ_GameData::GetInstance() {
    static YULKMJ_GameData* s_pData = new YULKMJ_GameData();
    return s_pData;
}

YULKMJ_GameData::YULKMJ_GameData() { InitData(); }

void YULKMJ_GameData::InitData() {
    m_iUserID = 0;
    m_bChatOn = false;
    m_bHuTipsOn = false;
    m_bAutoHu = false;
    m_bOnlyZiMo = false;
    m_iViewModel = 0;
    m_bFlag = false;
    m_vcHistoryChat.clear();
    m_vcHistoryChat.reserve(kHistoryReserve);
    m_vcQuickText.clear();
    m_vcQuickText.reserve(kQuickReserve);
    // m_iTingCard has no initial value in the class, so this call is what first sets its 14
    // entries to -1.
    OnGameStart();
}

void YULKMJ_GameData::OnGameStart() {
    for (int& tile : m_iTingCard) tile = -1;
}

void YULKMJ_GameData::LoadLocalQuickText() {
    // ReadLines only appends, so without the clearing a second load would double the list.
    m_vcQuickText.clear();
    // The sex is read at the time of the call; a later change shows only after another load.
    const char* file = QuamLogicLayer::m_UserInfo.iSex != 0 ? "yulkmj_quick_chat_text_woman.txt" : "yulkmj_quick_chat_text_man.txt";
    ReadLines(file, m_vcQuickText, true);
}

void YULKMJ_GameData::LoadLocalSensitiveText() {
    m_vcSensitiveText.clear();
    ReadLines("sensitive.txt", m_vcSensitiveText, false);
}

}  // namespace fourmj_Zuqhimvelo
