#pragma once
// The lobby view, in its least form: built by the application scene with the scene and the
// lobby's loading screen (null when coming back from a table), the current-view accessor and
// the background and foreground callbacks of the host hooks. Its loading steps and screens
// come with the lobby shell's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class GameSceneBase;
class ZorvLoadingBase;

class GameLobbyLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    GameLobbyLayer(GameSceneBase* scene, ZorvLoadingBase* loading);
    ~GameLobbyLayer() override;

    // The current lobby view, null when there is none.
    static GameLobbyLayer* shareGameLobbyLayer();

    // The application went to the background / is about to come back.
    void CallBackEnterBackGround();
    void CallBackEnterForeGround();

    // Set until the first lobby of the process has loaded.
    static bool m_bFirstEnterLobby;

private:
    [[maybe_unused]] GameSceneBase* m_pGameScene;
};
