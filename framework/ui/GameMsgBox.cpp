/*
 * Creates the one message box on demand and keeps it globally.
 */
#include "framework/ui/GameMsgBox.h"

GameMsgBox* g_pMessageBox = nullptr;

GameMsgBox* GameMsgBox::shareMessageBox() {
    if (!g_pMessageBox) g_pMessageBox = new GameMsgBox();
    return g_pMessageBox;
}
