#pragma once
// The battle-record list, in its least form: the singleton with its owner id (0 the player's
// own rooms, else a club id) that its openers set, its close button, and the question whether
// any record exists, which is built whole. The rows and the rounds window come with the
// battle records' own work. Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamZhanJiLayer : public LobbyWindow<QuamZhanJiLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamZhanJiLayer* sharedQuamZhanJiLayer() { return Share(); }

    // True when the replay store holds a list for `ownerId` with at least one room game.
    static bool HaveZhanJi(int ownerId);
    // The owner id returns to 0 when the window leaves the stage.
    void onExit() override;

    int m_iOwnerID = 0;

private:
    friend class LobbyWindowSingleton<QuamZhanJiLayer>;
    QuamZhanJiLayer() { m_bDisableOtherTouch = true; }
};
