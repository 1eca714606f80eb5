#pragma once
// The shared modal message box, in its least form: its look (MessageBoxLook: picture names,
// text colour, font size), which the application scene initialises at start-up. The box
// itself (layouts, buttons, timers) comes with the message-box widgets. Engine thread only.
#include "framework/ui/MessageBoxLook.h"
#include "framework/ui/ZorvGameLayer.h"

class GameMsgBox : public ZorvGameLayer, public MessageBoxLook<GameMsgBox> {
public:
    GameMsgBox() : ZorvGameLayer(nullptr) {}
};
