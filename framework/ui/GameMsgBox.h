#pragma once
// GameMsgBox: the one modal message box shared by the whole system (lobby, table views,
// replay players, clubs), reached through shareMessageBox(). Its look (MessageBoxLook: picture
// names, text colour, font size) is initialised by the application scene at start-up; the
// layouts, buttons and timers are those of GameMsgBoxBase. The shared instance lives for the
// process; showing a new message replaces the one on screen. Engine thread only.
#include "framework/ui/GameMsgBoxBase.h"
#include "framework/ui/MessageBoxLook.h"

// The layout types of GameMsgBoxBase.
enum MessageBoxType {
    MSG_BOX_CONFIRM_CANCEL = 0,
    MSG_BOX_CONFIRM = 1,
    MSG_BOX_CONFIRM_COUNTDOWN = 2,
    MSG_BOX_TIP = 3,
    MSG_BOX_TIP_COUNTDOWN_LARGE = 4,
    MSG_BOX_TIMED_CONFIRM = 5,
    MSG_BOX_TIP_COUNTDOWN = 6,
};

class GameMsgBox : public GameMsgBoxBase, public MessageBoxLook<GameMsgBox> {
public:
    GameMsgBox();
    // The shared instance, created on the first call.
    static GameMsgBox* shareMessageBox();

    // Shows `text` with layout `type` on `parent` (the operate layer when null); callbacks on
    // `layer`. Nothing is shown when that layer is not on the stage.
    void ShowMessage(const char* text, MessageBoxType type, ZorvGameLayer* layer,
                     engine::MenuSelector confirm = nullptr, engine::MenuSelector cancel = nullptr, float delay = 0,
                     int autoCloseType = 1, bool modal = true, ZorvGameLayer* parent = nullptr) {
        ShowBox(text, type, layer, confirm, cancel, delay, autoCloseType, modal, parent);
    }
};

// The shared instance; null until shareMessageBox() is first called.
extern GameMsgBox* g_pMessageBox;
