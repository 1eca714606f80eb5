#pragma once
// MJ_ChatUI: the chat window of the mahjong table, opened by the talk button (z 3001, tag 11).
// Three tabs (quick phrases, animated faces, the chat history) and a text field with a send
// button for a free message of at most 15 characters, which passes the sensitive-word filter
// before it goes. Every item sent becomes one MJTextChatMsg (0xA065, 280 bytes) on the table's
// main socket, handed to the table view first so it shows at once at the own seat and is
// filed in the history; any send closes the window (on the next frame). The last tab of each
// user is kept in the settings store ("key_int_yulkmj_chat_btn_type_%d"), the text typed but
// not sent in the game data.
//
// Ownership: the table view adds it and the window removes itself; the view is not retained
// (without one nothing is sent). Engine thread only.
#include <functional>
#include <string>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "widgets/LobbyNewSlideItem.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/LobbyTextInput.h"

class DREBMJ_GameView;
class ZorvButton;

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace fourmj_Zuqhimvelo {

struct MJTextChatMsg;
class MJ_ChatFaceUI;
class MJ_ChatHistoryUI;
class MJ_ChatQuickTextUI;

// One tab button: a size, its tab index, the selected flag and up to four pictures centred in
// it (background and icon, each unselected and selected); a touch inside selects it and calls
// the callback with it.
class MJ_ChatBtn : public ZorvGameLayer, public ZorvTouchElement {
public:
    using Callback = std::function<void(MJ_ChatBtn*)>;

    static MJ_ChatBtn* Create(const engine::Size& size, const char* picture1, const char* picture2, const char* icon1,
                              const char* icon2, Callback callback);
    void SetIsSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    bool IsButtonObject(const engine::Ref* sender) const { return sender == this; }
    // Does nothing (the history tab does not blink).
    void SetButtonBlink() {}

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Size m_size;
    int m_iIndex = 0;
    bool m_bSelected = false;

private:
    Callback m_callback;
    engine::Node* m_pContainer = nullptr;
    engine::Sprite* m_pPicture[4] = {};  // unselected, selected, icon unselected, icon selected
};

class MJ_ChatUI : public ZorvGameLayer, public ZorvTouchElement, public ILobbyTextInput {
public:
    static constexpr int kTextChars = 15;
    static constexpr int kTabs = 3;
    static constexpr int kTextBuffer = 256;

    // A new autoreleased window on `view` (not retained).
    static MJ_ChatUI* CreateView(DREBMJ_GameView* view);

    void onEnter() override;
    void onExit() override;
    // A touch outside the background closes the window, unless the keyboard is up.
    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;

    // Tab 0 quick phrases, 1 faces, 2 history; other values change nothing.
    void ShowCurView(int tab);
    void CallBackBtnSelected(MJ_ChatBtn* sender);
    void OnBtnSend(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);
    // index -1: free text (filtered); 0 or more: that quick phrase. Empty texts send nothing.
    void CallBackSendChatStr(const char* text, int index);
    // Negative numbers send nothing.
    void CallBackSendFace(int face);
    // Every chat item shown by the view while the window is open.
    void CallBackReceiveTextChatMsg(const MJTextChatMsg* msg, bool own);

    // The layer's own keyboard calls (of its text inputs) stay visible beside these.
    using ZorvGameLayer::CallBackKeyboardWillHide;
    using ZorvGameLayer::CallBackKeyboardWillShow;
    void CallBackKeyboardWillShow(LobbyTextInput* input) override;
    void CallBackKeyboardWillHide(LobbyTextInput* input) override;

    // The tab key of the own user.
    static std::string TabKey();
    int CurrentTab() const { return m_iTab; }

    DREBMJ_GameView* m_pGameView = nullptr;  // not owned
    LobbyTextInput* m_pTextInput = nullptr;  // children while on the stage
    ZorvButton* m_pBtnSend = nullptr;
    ZorvButton* m_pBtnClose = nullptr;
    MJ_ChatBtn* m_pTab[kTabs] = {};
    MJ_ChatQuickTextUI* m_pQuickText = nullptr;
    MJ_ChatFaceUI* m_pFace = nullptr;
    MJ_ChatHistoryUI* m_pHistory = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Scale9Sprite* m_pBackground = nullptr;
    bool m_bKeyboardShown = false;

private:
    void Send(MJTextChatMsg& msg);
    void Close();
    int m_iTab = -1;
    bool m_bClosing = false;
};

// The quick-phrase page: one row per phrase of the game data; a press sends it, then the page
// refuses presses for 3 s.
class MJ_ChatQuickTextUI : public ZorvGameLayer {
public:
    static constexpr float kLockSeconds = 3.0f;

    MJ_ChatQuickTextUI(MJ_ChatUI* chat, const engine::Size& size) : m_pChat(chat), m_size(size) {}
    void onEnter() override;
    void CallBackSliderItemSelected(LobbyNewSlideItem* item, int tag);
    void OnTimerQuickChat(float dt);

    MJ_ChatUI* m_pChat;  // not owned: the window holding the page
    engine::Size m_size;
    bool m_bCanSend = true;
    engine::RefPtr<LobbyNewSlideLayer> m_pList;
};

// One quick phrase row.
class MJ_ChatQuickTextSliderItem : public LobbyNewSlideItem {
public:
    explicit MJ_ChatQuickTextSliderItem(const std::string& text) : m_strText(text) {}
    void AddOtherItems() override;
    std::string m_strText;
};

// The face page: 8 faces in 3 columns of 156 x 156 cells; a touch ending on a face's box
// sends it.
class MJ_ChatFaceUI : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr float kCell = 156;
    static constexpr float kBoxWidth = 95;
    static constexpr float kBoxHeight = 80;
    static constexpr int kColumns = 3;
    static constexpr int kFaces = 8;

    explicit MJ_ChatFaceUI(MJ_ChatUI* chat) : m_pChat(chat) {}
    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    // The face under a point of the page (page coordinates), -1 none.
    static int FaceAt(const engine::Point& point);

    MJ_ChatUI* m_pChat;  // not owned
};

// One history row's record.
struct MJ_ChatItemInfo {
    char szHeadPath[256] = {};
    bool bOwn = false;
    int iKind = 0;
    int iIndex = 0;
    char szText[256] = {};
};

// One history row: a face or a bubble with the text, beside the sender's head picture.
class MJ_ChatSliderItem : public LobbyNewSlideItem {
public:
    static constexpr float kRowHeight = 84;
    static constexpr float kWrapWidth = 340;

    explicit MJ_ChatSliderItem(const MJ_ChatItemInfo& info, float width);
    void AddOtherItems() override;

    MJ_ChatItemInfo m_Info;
    float m_fWidth;
};

// The history page: one row per history line, oldest first, at most 64.
class MJ_ChatHistoryUI : public ZorvGameLayer {
public:
    static constexpr int kMaxRows = 64;

    explicit MJ_ChatHistoryUI(const engine::Size& size) : m_size(size) {}
    void onEnter() override;
    void AddChatItem(int userId, const char* text, int kind, int index);
    void OnReceiveNewMessage(int userId, const char* text, int kind, int index);
    void RemoveAllItem();
    int RowCount() const;

    engine::Size m_size;
    engine::RefPtr<LobbyNewSlideLayer> m_pList;
};

}  // namespace fourmj_Zuqhimvelo
