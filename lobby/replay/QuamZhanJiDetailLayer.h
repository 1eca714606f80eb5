#pragma once
// The rounds of one battle record, in its least form: the singleton and its close button that the
// lobby's back key uses. The rounds and their replay and share buttons come with the battle
// records' own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamZhanJiDetailLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<QuamZhanJiDetailLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamZhanJiDetailLayer* sharedQuamZhanJiDetailLayer() { return Share(); }
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    friend class LobbyWindowSingleton<QuamZhanJiDetailLayer>;
    QuamZhanJiDetailLayer() = default;
};
