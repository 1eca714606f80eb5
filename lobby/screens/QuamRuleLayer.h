#pragma once
// The rule browser, in its least form: the singleton the lobby shell opens and its close button.
// The game list, the tabs and the rule pictures come with the rule browser's own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamRuleLayer : public LobbyWindow<QuamRuleLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamRuleLayer* sharedQuamRuleLayer() { return Share(); }

private:
    friend class LobbyWindowSingleton<QuamRuleLayer>;
    QuamRuleLayer() = default;
};
