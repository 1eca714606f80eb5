#pragma once
// The update screen, in its least form: the singleton the lobby shell adds at the end of its
// first loading when the version check asks for an update, and the two progress reports the
// shell passes on. The prompt, the download and the installation come with the app update's
// own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamUpdateLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<QuamUpdateLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamUpdateLayer* sharedQuamUpdateLayer() { return Share(); }

    // Download progress of the application package. Least form: kept only.
    void SetUpdateProcess(int done, int total);
    // End of the package download (0 done, else failed with `code`). Least form: kept only.
    void CallBackLobbyLoadRt(int result, int code);

    int m_iDone = 0;
    int m_iTotal = 0;
    int m_iLoadResult = -1;

private:
    friend class LobbyWindowSingleton<QuamUpdateLayer>;
    QuamUpdateLayer() { m_bDisableOtherTouch = true; }
};
