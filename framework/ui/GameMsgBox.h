#pragma once
// GameMsgBox: the one modal message box shared by the whole system (lobby, table views,
// replay players, clubs), reached through shareMessageBox(). Its look (MessageBoxLook: picture
// names, text colour, font size) is initialised by the application scene at start-up; the
// layouts (MessageBoxType), buttons and timers are those of GameMsgBoxBase. The shared
// instance lives for the process; showing a new message replaces the one on screen.
// Engine thread only.
#include "framework/ui/GameMsgBoxBase.h"

class GameMsgBox : public GameMsgBoxOf<GameMsgBox> {
public:
    // The shared instance, created on the first call.
    static GameMsgBox* shareMessageBox();
};

// The shared instance; null until shareMessageBox() is first called.
extern GameMsgBox* g_pMessageBox;
