/*
 * Carries the host's launch, background and foreground calls to the director, the current game
 * scene and the lobby view. Launch prepares the director before it creates the first scene,
 * because GameScene's constructor already reads the content scale factor from it. In the two later
 * hooks the director comes last: it is paused or resumed once the scene and the lobby have been
 * told.
 */
#include "app/AppDelegate.h"

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "app/GameScene.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/DeployKeys.h"
#include "lobby/screens/GameLobbyLayer.h"

extern "C" engine::Application* gamecore_create_application() { return new AppDelegate(); }

namespace {

// A lobby object can exist without being on stage, so "none" and "not running" both come back as
// null.
GameLobbyLayer* RunningLobbyLayer() {
    GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer();
    return lobby && lobby->isRunning() ? lobby : nullptr;
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    // A view that was set before launch is kept.
    if (!director.getOpenGLView()) director.setOpenGLView(&engine::GLView::instance());
    director.setAnimationInterval(1.0 / 60);
    engine::FileUtils::getInstance()->setSearchPaths({"./", "yulkts_res", "yulkts_res/sound", "mj_Res", "mj_Res/player",
                                                      "common_res", "common_res/common_sound"});
    DeployKeys::LoadVoiceAppInfo();  // the voice service's game id and key
    director.runWithScene(GameScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    if (GameSceneBase::m_pGameScene) GameSceneBase::m_pGameScene->GameEnterBackGround();
    if (GameLobbyLayer* lobby = RunningLobbyLayer()) lobby->CallBackEnterBackGround();
    engine::Director::instance().pause();
}

void AppDelegate::applicationWillEnterForeground() {
    if (GameSceneBase::m_pGameScene) {
        engine::AudioEngine::getInstance()->end();
        GameViewBase::ReadLocalSetting();
        GameSceneBase::m_pGameScene->GameEnterForeGround();
    }
    if (GameLobbyLayer* lobby = RunningLobbyLayer()) lobby->CallBackEnterForeGround();
    engine::Director::instance().resume();
}
