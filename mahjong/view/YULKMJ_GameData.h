#pragma once
// The game data of the mahjong table, one per process (created on first use, never
// destroyed): the own user id, the chat and winning-tiles switches of the downloaded
// activity configuration, the view model, the ting list, the automatic modes, the chat
// history and the quick-chat and sensitive-word lists. Engine thread only.
#include <string>
#include <vector>

namespace fourmj_Zuqhimvelo {

// One line of the chat history: sender's user id, text, kind and phrase or face number.
struct HistoryChat {
    int iUserID = 0;
    char szText[256] = {};
    int iKind = 0;
    int iIndex = 0;
};

class YULKMJ_GameData {
public:
    static constexpr int kTingListSize = 14;
    static constexpr int kHistoryReserve = 64;
    static constexpr int kQuickReserve = 24;

    static YULKMJ_GameData* GetInstance();

    // Clears the user id, both switches, both modes, the view model and the flag, empties the
    // history and the quick-chat lines (keeping room for 64 and 24) and the ting list.
    void InitData();
    // A new hand: every ting-list entry becomes -1.
    void OnGameStart();
    // The quick-chat lines of the lobby user's sex: "yulkmj_quick_chat_text_woman.txt" when it
    // is not 0, else "yulkmj_quick_chat_text_man.txt"; every non-empty line is logged and kept.
    void LoadLocalQuickText();
    // Every non-empty line of "sensitive.txt".
    void LoadLocalSensitiveText();

    int m_iUserID = 0;
    bool m_bChatOn = false;
    bool m_bHuTipsOn = false;  // the winning-tiles panel
    int m_iViewModel = 0;      // 0 three-dimensional table, 1 two-dimensional
    int m_iTingCard[kTingListSize];  // tile indices of discards that keep a waiting hand, -1 empty
    bool m_bAutoHu = false;
    bool m_bOnlyZiMo = false;  // only self-drawn
    std::string m_strText;
    std::vector<HistoryChat> m_vcHistoryChat;
    std::vector<std::string> m_vcQuickText;
    bool m_bFlag = false;  // set while the chat window is open (the own hand takes no touches)
    std::vector<std::string> m_vcSensitiveText;

private:
    YULKMJ_GameData();
};

}  // namespace fourmj_Zuqhimvelo
