#pragma once
// The rule browser, in its least form: the singleton the lobby shell opens and its close button.
// The game list, the tabs and the rule pictures come with the rule browser's own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamRuleLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<QuamRuleLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamRuleLayer* sharedQuamRuleLayer() { return Share(); }
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    friend class LobbyWindowSingleton<QuamRuleLayer>;
    QuamRuleLayer() = default;
};
