#pragma once
// The update screen: the lobby shell adds it (autoreleased) at the end of its first loading
// when the version check asks for an update (QuamAppVersionInfo state 3 forced, 4 optional).
// Over the loading background it shows the server's message in a prompt box with the download
// button, and for an optional update a cancel button beside it. Downloading swaps the prompt
// for a progress bar with its percentage; the finished package goes to the device's installer
// (QuamLogicLayer::UpdateAndInstallGame) and the screen stays while the device installs it.
// A failed download shows lobby text 42 with the downloader's error code; its confirm brings
// the prompt back. Declining an optional update frees the version record and lets the shell
// show the login or lobby screen. The screen is modal (every other touch is off while it is
// shown); the shell's back key does nothing while it runs. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

namespace engine {
class LayerColor;
class Node;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class ZorvLableText;

class QuamUpdateLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<QuamUpdateLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamUpdateLayer* sharedQuamUpdateLayer() { return Share(); }

    // The sheet "quamUpdate.plist", the background, then the prompt.
    void onEnter() override;

    // Builds the prompt (the progress goes); also the confirm of the failure box.
    void ShowUpdateClue(engine::Ref* sender);
    // The download button: the progress at 0 % and the package download.
    void OnBtnLoad(engine::Ref* sender);
    // The cancel button (optional updates): the screen goes, the version record is freed
    // and the shell shows the login or lobby screen.
    void OnBtnCancle(engine::Ref* sender);

    // Download progress: `done` of `total` bytes as "%.1f%%"; an unknown total (0 or less)
    // shows 0 %, and the value is kept within 0..100. Only while the progress is shown.
    void SetUpdateProcess(int done, int total);
    // End of the package download: 0 shows lobby text 43 in place of the bar; any other
    // result lobby text 42 with `code` (when it is a format of one number) in a box whose
    // confirm brings the prompt back.
    void CallBackLobbyLoadRt(int result, int code);

    // --- fields, each null when absent ----------------------------------------------------
    engine::LayerColor* m_pColorLayer = nullptr;
    engine::Scale9Sprite* m_pClueBox = nullptr;  // the prompt box
    engine::Node* m_pProcessNode = nullptr;
    engine::Sprite* m_pProcessBg = nullptr;
    engine::ProgressTimer* m_pProcessTimer = nullptr;
    ZorvLableText* m_pProcessLabel = nullptr;

    void onExit() override;

private:
    friend class LobbyWindowSingleton<QuamUpdateLayer>;
    QuamUpdateLayer() { m_bDisableOtherTouch = true; }
};
