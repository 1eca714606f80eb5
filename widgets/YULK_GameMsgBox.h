#pragma once
// YULK_GameMsgBox: the in-game message box. The layouts, buttons, timers and handlers of the
// shared box (GameMsgBoxBase) with a look of its own (MessageBoxLook<YULK_GameMsgBox>), so a
// game can give its boxes other pictures and colours without touching the shared box. There
// is no shared instance: each use creates a box (create(), autoreleased) and shows it once;
// its parent holds it, and it is released at the end of the frame in which it leaves the
// stage. Engine thread only.
#include "framework/ui/GameMsgBoxBase.h"

// The layout types, the values and meanings of MessageBoxType.
using YULKMessageBoxType = MessageBoxType;

class YULK_GameMsgBox : public GameMsgBoxOf<YULK_GameMsgBox> {
public:
    static YULK_GameMsgBox* create();
};
