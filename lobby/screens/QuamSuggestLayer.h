#pragma once
// The suggestion form, in its least form: the singleton and its close button that the lobby's back
// key uses. The form and its sending come with the service screens' own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamSuggestLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<QuamSuggestLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamSuggestLayer* sharedQuamSuggestLayer() { return Share(); }
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    friend class LobbyWindowSingleton<QuamSuggestLayer>;
    QuamSuggestLayer() = default;
};
