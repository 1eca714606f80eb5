#pragma once
// The customer-service chooser the lobby shell opens: one button opens the service page
// ("http_kefu_url" of the server configuration, with the user's id, token and type) in the
// device's web view, the other the suggestion form (QuamSuggestLayer); without a service
// address the service button only closes the chooser. A modal singleton window; the
// suggestion form shares its panel (AddQuamKeFuPanel). Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

namespace engine {
class Sprite;
}

// The service windows' panel on `window`: the sheet "quamKeFu.plist", a dimming layer, the
// panel "drebmj_dt_bg02.png" at the window centre with its inner halves, title and close
// button (calling `close` on `window`), scaling in from 0.75 in 0.15 s. Null when the panel
// frame is missing.
engine::Sprite* AddQuamKeFuPanel(ZorvGameLayer* window, engine::MenuSelector close);

class QuamKeFuLayer : public LobbyWindow<QuamKeFuLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamKeFuLayer* sharedQuamKeFuLayer() { return Share(); }

    void onEnter() override;
    // The suggestion form (added to this window's parent unless it is shown), then closing.
    void OnBtnSuggest(engine::Ref* sender);
    // The service page in the web view when there is an address, then closing.
    void OnBtnKeFu(engine::Ref* sender);
    // Hides the window and hands it to the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    friend class LobbyWindowSingleton<QuamKeFuLayer>;
    QuamKeFuLayer() { m_bDisableOtherTouch = true; }
};
