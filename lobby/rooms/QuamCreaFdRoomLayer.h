#pragma once
// The room-creation dialog, in its least form: the singleton and its close button that the lobby's
// back key and guidance use. The game list and rule options come with the room creation's own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamCreaFdRoomLayer : public LobbyWindow<QuamCreaFdRoomLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamCreaFdRoomLayer* shareInstance() { return Share(); }

private:
    friend class LobbyWindowSingleton<QuamCreaFdRoomLayer>;
    QuamCreaFdRoomLayer() = default;
};
