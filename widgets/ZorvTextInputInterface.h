#pragma once
// ZorvTextInputInterface: what a screen asks of a text box without knowing its kind: the text,
// the keyboard kind, and whether the box owns the soft keyboard. LobbyTextInput implements it.
// Engine thread only.
#include <string>

#include "engine/Types.h"

// The soft keyboard's kinds, as the host's keyboard knows them.
enum ZorvKeyBoardType : int {
    ZorvKeyBoard_Text = 3,    // what a new box shows
    ZorvKeyBoard_Number = 4,  // digits (phone numbers, replay codes)
};

class ZorvTextInputInterface {
public:
    virtual ~ZorvTextInputInterface() = default;
    // Replaces the text; the cursor goes to its end.
    virtual void SetInputString(const char* text) = 0;
    virtual std::string GetInputString() const = 0;
    virtual void SetKeyboardType(ZorvKeyBoardType type) = 0;
    // Gives the box the keyboard, with the cursor where `touchPoint` (in the box's parent)
    // falls, or takes it away.
    virtual void SetInputSelected(bool select, const engine::Point& touchPoint) = 0;
};
