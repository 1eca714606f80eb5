#pragma once
// The rounds of one battle record, in its least form: the singleton and its close button that the
// lobby's back key uses. The rounds and their replay and share buttons come with the battle
// records' own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamZhanJiDetailLayer : public LobbyWindow<QuamZhanJiDetailLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamZhanJiDetailLayer* sharedQuamZhanJiDetailLayer() { return Share(); }

private:
    friend class LobbyWindowSingleton<QuamZhanJiDetailLayer>;
    QuamZhanJiDetailLayer() = default;
};
