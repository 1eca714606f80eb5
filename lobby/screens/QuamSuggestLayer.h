#pragma once
// The suggestion form, in its least form: the singleton and its close button that the lobby's back
// key uses. The form and its sending come with the service screens' own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamSuggestLayer : public LobbyWindow<QuamSuggestLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamSuggestLayer* sharedQuamSuggestLayer() { return Share(); }

private:
    friend class LobbyWindowSingleton<QuamSuggestLayer>;
    QuamSuggestLayer() = default;
};
