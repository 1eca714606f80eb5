#pragma once
// The in-game message box, in its least form: its own look (MessageBoxLook: picture names,
// text colour, font size), apart from the shared box's. The box itself comes with the
// message-box widgets. Engine thread only.
#include "framework/ui/MessageBoxLook.h"
#include "framework/ui/ZorvGameLayer.h"

class YULK_GameMsgBox : public ZorvGameLayer, public MessageBoxLook<YULK_GameMsgBox> {
public:
    YULK_GameMsgBox() : ZorvGameLayer(nullptr) {}
};
