#pragma once
// The customer-service chooser, in its least form: the singleton the lobby shell opens and its
// close button. The service page and the suggestion button come with the service screens' own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamKeFuLayer : public LobbyWindow<QuamKeFuLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamKeFuLayer* sharedQuamKeFuLayer() { return Share(); }

private:
    friend class LobbyWindowSingleton<QuamKeFuLayer>;
    QuamKeFuLayer() = default;
};
