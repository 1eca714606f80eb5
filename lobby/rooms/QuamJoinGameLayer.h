#pragma once
// The join keypad: a modal keypad on which the player types a five-digit room code. 0.3 s
// after the fifth digit it looks the room up on the web interface (web type 11, blocking,
// behind the entering tip) and hands the code to its listener, the room list, which enters the
// table: CallBackJoinGame when the lookup named a locked server and room, CallBackJoinGame2
// otherwise; then it closes. A failed lookup shows the server's text and clears the keys; an
// invalid token (97) leads back to the login screen.
//
// A process-wide singleton (see LobbyWindowSingleton): the room list hands it to the engine's
// pool, adds it with z-order 100 only when it is not running and then sets its listener; it
// closes through the deferred child removal. Pictures come from "quamJoinRoom.plist" and the
// digits of "quamCommon.png". Engine thread only.
#include <string>

#include "lobby/screens/LobbyWindowSingleton.h"

namespace engine {
class Sprite;
}
class QuamNumShow;
class ZorvButton;

// The keypad's listener (the room list); the defaults do nothing.
class ICallBackJionGame {
public:
    virtual ~ICallBackJionGame() = default;
    virtual void CallBackJoinGame(int roomCode) { (void)roomCode; }
    virtual void CallBackJoinGame2(int roomCode) { (void)roomCode; }
};

class QuamJoinGameLayer : public LobbyWindow<QuamJoinGameLayer> {
public:
    enum {
        KEY_DELETE = 10,
        KEY_CLEAR = 11,
        KEY_COUNT = 12,
        CODE_DIGITS = 5,
    };
    static constexpr float kLookupDelay = 0.3f;

    // The singleton, made on first use.
    static QuamJoinGameLayer* shareInstance() { return Share(); }

    // Clears the listener and builds the keypad (the cover, the background scaling in, the
    // close button, the hidden display, the twelve keys); no digits typed; touch on.
    void onEnter() override;
    void onExit() override;

    // Every key: a digit (ignored once five are typed; the fifth shows the entering tip and
    // starts the lookup 0.3 s later), delete (the last digit) and clear (all).
    void OnBtnUI(engine::Ref* sender);
    // The scheduled lookup (runs once).
    void SendJionRoomNextFrameToDo(float dt);
    // Confirm of the invalid-token box: the lobby returns to the login screen.
    void CallBackTokenInvalidBoxClue(engine::Ref* sender);

    ZorvButton* GetKey(int index) const { return index >= 0 && index < KEY_COUNT ? m_pKeys[index] : nullptr; }
    QuamNumShow* GetDisplay() const { return m_pNumShow; }

    ICallBackJionGame* m_pListener = nullptr;  // not owned
    engine::Sprite* m_pBackground = nullptr;   // a child while on the stage; parent of the rest
    ZorvButton* m_pKeys[KEY_COUNT] = {};       // children of the background
    QuamNumShow* m_pNumShow = nullptr;         // a child of the background
    int m_iNumCount = 0;                       // digits typed, 0-5
    int m_iRoomCode = 0;                       // the typed digits' value
    std::string m_strCode;                     // the typed digits, at most five

private:
    friend class LobbyWindowSingleton<QuamJoinGameLayer>;
    QuamJoinGameLayer() { m_bDisableOtherTouch = true; }
    void ClearCode();
    void ShowCode();
};
