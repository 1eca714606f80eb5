#pragma once
// The window that opens a replay by its code, in its least form: the singleton and its close button
// that the lobby's back key uses. The code input and the fetch come with the replays' own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class OpenReplayLayer : public LobbyWindow<OpenReplayLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static OpenReplayLayer* shareInstance() { return Share(); }

private:
    friend class LobbyWindowSingleton<OpenReplayLayer>;
    OpenReplayLayer() = default;
};
