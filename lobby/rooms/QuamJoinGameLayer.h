#pragma once
// The join-by-code keypad, in its least form: the singleton and its close button that the lobby's
// back key and guidance use. The keys and the room lookup come with the join keypad's own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamJoinGameLayer : public LobbyWindow<QuamJoinGameLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamJoinGameLayer* shareInstance() { return Share(); }

private:
    friend class LobbyWindowSingleton<QuamJoinGameLayer>;
    QuamJoinGameLayer() = default;
};
