/*
 * Supplies the scene framework with this application's choices: the lobby, and the table view and
 * version string for a game id. The constructor registers the window factory and prepares settings
 * and message boxes before any view is asked for. GameViewBase::m_GlobalInfo links the methods:
 * CreateInstanceGameView stores the game id there, CreateInstanceLobbyView reads it to decide on
 * the logo, and the version and proxy hooks fill other fields.
 */
#include "app/GameScene.h"

#include "app/AppWindowFactory.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/LogicCrashReport.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/GameLobbyLogoLayer.h"
#include "widgets/YULK_GameMsgBox.h"

#include "ddz/view/SanRenGameView.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "partner/view/SRGameView.h"

unsigned char GameScene::m_stQuamGlobalSet[188];

namespace {

const int kLogoMinShowTimeMs = 2000;
const engine::Color3B kMsgBoxColor(222, 241, 255);

}  // namespace

GameScene::GameScene() {
    m_bIfChangOrientationShowLobby = false;
    // The lobby and the tables open the club windows and the replay players through it.
    IUpperWindowFactory::Register(&AppWindowFactory::Instance());
    // This build's device service: the Android one when the host's Java VM loaded the
    // library, else the desktop one (the host's launch data, no JNI).
    OsApiCommon* device = OsApiCommon::shareOsApiCommon(OsApiBase::shareOsApi());
    device->GetDevicePower();
    device->m_pCallBackGPS = nullptr;
    GameViewBase::ReadLocalSetting();
    // Dividing by the scale factor keeps the text the same size on screen: a factor of 2 gives 16,
    // a factor of 1 gives 32.
    float wordSize = 32.0f / engine::Director::instance().getContentScaleFactor();
    GameMsgBox::InitMessageBox(nullptr, kMsgBoxColor, wordSize);
    YULK_GameMsgBox::InitMessageBox(nullptr, kMsgBoxColor, wordSize);
}

GameScene* GameScene::create() { return engine::createNode<GameScene>(); }

// Returns the lobby with its creation reference, which the caller takes over. The flag is ignored.
ZorvGameLayer* GameScene::CreateInstanceLobbyView(bool) {
    engine::log("CreateInstanceLobbyView");
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    // The lobby view can be built again while the logic layer is still attached. Without this test
    // a second pass would autorelease and add it twice, giving up a reference the scene relies on.
    if (!logic->isRunning() && !logic->getParent()) {
        // The scene takes the singleton over for the rest of the process.
        logic->autorelease();
        addChild(logic);
    }
    LogicCrashReport::initCrashReport();
    m_stUserLoginData.iGameID = QuamLogicLayer::m_LobbyInfo.iGameID;
    GameLobbyLogoLayer* logo = nullptr;
    // The logo is for a start without a game. Coming back from table 13, the id is still 13 unless
    // it was reset, and the lobby opens without the logo.
    if (GameViewBase::m_GlobalInfo.iGameID == 0) {
        logo = new GameLobbyLogoLayer();
        logo->m_iMinShowTime = kLogoMinShowTimeMs;
    }
    GameLobbyLayer* lobby = new GameLobbyLayer(this, logo);
    if (logo) logo->release();  // the lobby view holds its own reference
    return lobby;
}

ZorvLoadingBase* GameScene::CreateInstanceLoading() { return nullptr; }

RoomListLayer* GameScene::CreateInstanceRoomListLayer(int) { return nullptr; }

// The id is stored before the view is built, so the view's constructor can already read it. An id
// without a view is stored too, and null is returned.
GameViewBase* GameScene::CreateInstanceGameView(ZorvLoadingBase* loading, int gameId) {
    GameViewBase::m_GlobalInfo.iGameID = gameId;
    engine::log("----> CreateInstanceGameView GameID[%d]", gameId);
    switch (gameId) {
        case 30:
            return new ns_yulkts_Zuqhimvelo::SRGameView(this, loading);
        case 13:
            return new DREBMJ_GameView(this, loading);
        case 21:
            return new ns_ddz_Zuqhimvelo::SanRenGameView(this, loading, 0);
        default:
            return nullptr;
    }
}

int GameScene::CallBackLoadResource(ZorvGameLayer*, int, int step) { return step; }

int GameScene::CallBackCheckNeedPortrait(GameOrientation, int) { return 0; }

int GameScene::CallBackCheckNeedGameBag(int) { return 0; }

int GameScene::CallBackGetExtraRoomInfoGameID(int) { return 0; }

void GameScene::CallBackResetGameAuthenVersion(int gameId, int) {
    char* version = GameViewBase::m_GlobalInfo.szAuthenVersion;
    const int size = static_cast<int>(sizeof GameViewBase::m_GlobalInfo.szAuthenVersion);
    if (gameId == 13 || gameId == 30) {
        CopyBounded(version, size, "V1.02");
    } else if (gameId == 21) {
        CopyBounded(version, size, "V1.01");
    }
}

// The game id and room key play no part: the logic layer is asked for a proxy in the same way for
// each game.
int GameScene::CallBackIntoGameHandle(int, int, bool next) {
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    QuamLogicLayer::shareQuamLogicLayer()->GetProxyInfo(g.szProxyIP, static_cast<int>(sizeof g.szProxyIP), g.iProxyPort,
                                                        next);
    return 1;
}

void GameScene::CallBackIntoGame(int, char*) {}

int GameScene::CallBackChangeScene(int) { return 0; }

void GameScene::QuitGameView(bool showRoomList) { GameSceneBase::QuitGameView(showRoomList); }

int GameScene::CallBackQuitAllGame() {
    shareOsApiBase()->GameExit();
    return 1;
}

void GameScene::ReturnToLoginLayer(float) {
    // Scheduled selectors repeat, so this one is removed first to make the step run once.
    unschedule(engine::scheduleSelector(&GameScene::ReturnToLoginLayer));
    QuamLogicLayer::ReturnToLoginNow();
}
