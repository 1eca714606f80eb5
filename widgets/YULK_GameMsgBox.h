#pragma once
// YULK_GameMsgBox: the in-game message box. The layouts, buttons, timers and handlers of the
// shared box (GameMsgBoxBase) with a look of its own (MessageBoxLook<YULK_GameMsgBox>), so a
// game can give its boxes other pictures and colours without touching the shared box. There
// is no shared instance: each use creates a box (create(), autoreleased) and shows it once;
// its parent holds it, and it is released at the end of the frame in which it leaves the
// stage. Engine thread only.
#include "framework/ui/GameMsgBoxBase.h"
#include "framework/ui/MessageBoxLook.h"

// The layout types, with the values and meanings of MessageBoxType.
enum YULKMessageBoxType {
    YULK_MSG_BOX_CONFIRM_CANCEL = 0,
    YULK_MSG_BOX_CONFIRM = 1,
    YULK_MSG_BOX_CONFIRM_COUNTDOWN = 2,
    YULK_MSG_BOX_TIP = 3,
    YULK_MSG_BOX_TIP_COUNTDOWN_LARGE = 4,
    YULK_MSG_BOX_TIMED_CONFIRM = 5,
    YULK_MSG_BOX_TIP_COUNTDOWN = 6,
};

class YULK_GameMsgBox : public GameMsgBoxBase, public MessageBoxLook<YULK_GameMsgBox> {
public:
    YULK_GameMsgBox();
    static YULK_GameMsgBox* create();

    // As GameMsgBox::ShowMessage.
    void ShowMessage(const char* text, YULKMessageBoxType type, ZorvGameLayer* layer,
                     engine::MenuSelector confirm = nullptr, engine::MenuSelector cancel = nullptr, float delay = 0,
                     int autoCloseType = 1, bool modal = true, ZorvGameLayer* parent = nullptr) {
        ShowBox(text, type, layer, confirm, cancel, delay, autoCloseType, modal, parent);
    }
};
