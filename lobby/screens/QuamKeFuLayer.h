#pragma once
// The customer-service chooser, in its least form: the singleton the lobby shell opens and its
// close button. The service page and the suggestion button come with the service screens' own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamKeFuLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<QuamKeFuLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamKeFuLayer* sharedQuamKeFuLayer() { return Share(); }
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    friend class LobbyWindowSingleton<QuamKeFuLayer>;
    QuamKeFuLayer() = default;
};
