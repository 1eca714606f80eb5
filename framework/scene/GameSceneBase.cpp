#include "framework/scene/GameSceneBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"
#include "framework/net/ZorvHttpClient.h"
#include "framework/net/ZorvThread.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/GameFarmeBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ConfFile.h"
#include "framework/store/DeviceService.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLoadingBase.h"
#include "framework/ui/ZorvRemoveChildManage.h"

GameSceneBase* GameSceneBase::m_pGameScene = nullptr;
GameViewBase* GameSceneBase::m_pGameView = nullptr;
RoomListLayer* GameSceneBase::m_pRoomList = nullptr;
ZorvGameLayer* GameSceneBase::m_pLobbyView = nullptr;
GameFarmeBase* GameSceneBase::m_pGameFarmeBase = nullptr;
int GameSceneBase::m_iGameOrientation = 0;
bool GameSceneBase::m_bIfChangOrientationShowLobby = false;

namespace {

const float kLobbyStep = 0.1f;
const float kShowGameDelay = 0.2f;
const float kShowGameViewDelay = 0.3f;
const float kReCreateGameViewDelay = 0.1f;
const int kOrientationChecks = 5;
const int kOrientationSleepMs = 600;
const int kLaunchRecordSize = static_cast<int>(sizeof(UserLoginData));

// Takes `node` off its parent when it has one and drops the reference held in `slot`.
template <class T>
void ReleaseView(T*& slot) {
    if (!slot) return;
    T* view = slot;
    slot = nullptr;
    if (view->getParent()) view->removeFromParentAndCleanup(true);
    view->release();
}

// Queues the deferred removal of `node` when it is on the stage.
void QueueRemoval(engine::Node* node) {
    if (node && node->isRunning()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(node, nullptr);
}

// Whether the window's longer side divided by its shorter side (in pixels) exceeds `ratio`.
bool FrameRatioAbove(float ratio) {
    const engine::Size& frame = engine::Director::instance().activeView().getFrameSize();
    float longer = std::max(frame.width, frame.height), shorter = std::min(frame.width, frame.height);
    return shorter > 0 && longer / shorter > ratio;
}

// The window width and height of the layout swapped.
void SwapLayoutWindow() { std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight); }

}  // namespace

GameSceneBase::GameSceneBase()
    : m_bLobbyMode(false), m_bLobbyViewArg(false), m_bExpectWideFrame(false), m_bDebugMsgOn(false) {
    std::memset(&m_stUserLoginData, 0, sizeof m_stUserLoginData);
    m_pGameScene = this;
    int gameId = 0;
    GetConfValue(&gameId, "game_id", "agent.txt", "agent_info", "0");
    if (gameId > 0) ZorvWebClient::shareWebClient()->iGameID = gameId;
}

GameSceneBase::~GameSceneBase() {
    ReleaseView(m_pGameView);
    ReleaseView(m_pLobbyView);
    ReleaseView(m_pGameFarmeBase);
    ReleaseView(m_pRoomList);
    if (m_pGameScene == this) m_pGameScene = nullptr;
}

OsApiCommon* GameSceneBase::shareOsApiBase() { return &DeviceService(); }

// --- defaults of the application's part ------------------------------------------------

ZorvGameLayer* GameSceneBase::CreateInstanceLobbyView(bool) { return nullptr; }
int GameSceneBase::CallBackCheckNeedPortrait(GameOrientation, int) { return 0; }
int GameSceneBase::CallBackCheckNeedGameBag(int) { return 0; }
int GameSceneBase::CallBackGetExtraRoomInfoGameID(int) { return 0; }
int GameSceneBase::CallBackGetExtraRoomInfoGameID2(int) { return 0; }
int GameSceneBase::CallBackIntoGameHandle(int, int, bool) { return 1; }
void GameSceneBase::CallBackIntoGame(int, char*) {}
void GameSceneBase::CallBackQuitGameShowRoomList() { ShowRoomList(); }
int GameSceneBase::CallBackChangeScene(int) { return 0; }
void GameSceneBase::CallBackChangeGameID(int&) {}
void GameSceneBase::HandleMainSocketNetMsg(char*, int) {}
std::string GameSceneBase::ParseCommandLine(char*) { return std::string(); }
int GameSceneBase::CallBackQuitAllGame() { return 1; }

bool GameSceneBase::JudgeIP5Conf() { return FrameRatioAbove(1.65f); }

bool GameSceneBase::JudgeIPXConf() { return FrameRatioAbove(2.0f); }

void GameSceneBase::GameResLoadingEnd() {
    if (m_pLobbyView && m_pLobbyView->isRunning()) {
        m_pLobbyView->setVisible(false);
        m_pLobbyView->removeFromParentAndCleanup(true);
    }
    if (m_stUserLoginData.iUserID != 0) {
        ShowRoomList();
    } else {
        ShowGameView();
    }
}

// --- stage and launch data --------------------------------------------------------------

void GameSceneBase::onEnter() {
    ZorvGameScene::onEnter();
    shareOsApiBase()->StartCocosScheduler();
    std::string stored = ZorvLocalData::sharedLocalData()->getStringForKey("tusp_lobby_dns", "");
    char host[128], address[64];
    GetConfValue(host, "web_host_1", "server.conf", "dns_info", "", sizeof host);
    GetConfValue(address, "web_addr_1", "server.conf", "dns_info", "", sizeof address);
    ZorvHttpClient::AddDNSInfo(host, stored.empty() ? address : stored.c_str());
    GetConfValue(host, "web_host_2", "server.conf", "dns_info", "", sizeof host);
    GetConfValue(address, "web_addr_2", "server.conf", "dns_info", "", sizeof address);
    ZorvHttpClient::AddDNSInfo(host, address);
    scheduleUpdate();
}

void GameSceneBase::onExit() {
    ZorvGameScene::onExit();
    removeAllChildrenWithCleanup(true);
}

void GameSceneBase::update(float) {
    const std::string data = shareOsApiBase()->m_strUserData;
    if (data.empty()) return;
    if (data == "1") {
        m_bLobbyMode = true;
        ShowLobbyView(true);
    } else {
        InitGameOrientation();
        ShowGameFarmeBase(data.c_str());
    }
    unscheduleUpdate();
}

void GameSceneBase::ShowGameFarmeBase(const char* hex) {
    char bytes[kLaunchRecordSize];
    int length = 0;
    // Decoded into the record's size only: a longer text is cut, never overruns.
    HexStringToCharArray(hex, bytes, &length, 0, kLaunchRecordSize);
    if (length >= kLaunchRecordSize) {
        std::memcpy(&m_stUserLoginData, bytes, sizeof m_stUserLoginData);
        GameViewBase::IniParaInfo(&m_stUserLoginData);
        engine::log("ShowGameFarmeBase GameID[%d] UserID[%d]", m_stUserLoginData.iGameID, m_stUserLoginData.iUserID);
    } else {
        engine::log("ShowGameFarmeBase: launch record too short [%d bytes], kept as it was", length);
    }
    if (CallBackChangeScene(m_stUserLoginData.iGameID) != 0) return;
    int gameId = m_stUserLoginData.iGameID;
    CallBackChangeGameID(gameId);
    m_stUserLoginData.iGameID = gameId;

    m_iGameOrientation = shareOsApiBase()->GetScreenOrientation();
    char key[64];
    std::snprintf(key, sizeof key, "key_int_device_orientation_%d", gameId);
    int stored = engine::UserDefault::getInstance()->getIntegerForKey(key, -1);
    int wanted = CallBackCheckNeedPortrait(static_cast<GameOrientation>(stored), gameId);
    if (wanted != -1 && wanted != m_iGameOrientation) ChangeDeviceOrientation(false);
    scheduleOnce(engine::scheduleSelector(&GameSceneBase::ShowGameNextFrame), kShowGameDelay);
}

void GameSceneBase::ShowGameNextFrame(float) {
    unschedule(engine::scheduleSelector(&GameSceneBase::ShowGameNextFrame));
    engine::Director::instance().setProjection(engine::Projection::TwoD);
    ZorvLoadingBase* loading = CreateInstanceLoading();
    if (!loading) return;
    int gameId = m_stUserLoginData.iGameID;
    if (!m_pRoomList && gameId > 0) {
        m_pRoomList = CreateInstanceRoomListLayer(gameId);
        if (m_pRoomList) RoomListLayer::shareRoomListLayer(m_pRoomList);
    }
    ReleaseView(m_pGameFarmeBase);
    m_pGameFarmeBase = new GameFarmeBase(loading, m_pRoomList);
    loading->release();  // the frame holds its own reference
    addChild(m_pGameFarmeBase);
}

// --- lobby ----------------------------------------------------------------------------------

void GameSceneBase::DestroyLobbyView() {
    if (!m_pLobbyView) return;
    ZorvGameLayer* view = m_pLobbyView;
    m_pLobbyView = nullptr;
    if (view->isRunning()) view->removeFromParentAndCleanup(true);
    view->release();
}

void GameSceneBase::ShowLobbyView(bool flag) {
    m_bLobbyViewArg = flag;
    DestroyLobbyView();
    if (m_iGameOrientation != 0) {
        ShowLobbyViewNextFrame(0);
    } else {
        scheduleOnce(engine::scheduleSelector(&GameSceneBase::ChangeOrientationBeforeShowLobby), kLobbyStep);
    }
}

void GameSceneBase::ChangeOrientationBeforeShowLobby(float) {
    unschedule(engine::scheduleSelector(&GameSceneBase::ChangeOrientationBeforeShowLobby));
    if (m_bIfChangOrientationShowLobby && m_iGameOrientation == 0) ChangeDeviceOrientation(true);
    scheduleOnce(engine::scheduleSelector(&GameSceneBase::ShowLobbyViewNextFrame), kLobbyStep);
}

void GameSceneBase::ShowLobbyViewNextFrame(float) {
    unschedule(engine::scheduleSelector(&GameSceneBase::ShowLobbyViewNextFrame));
    DestroyLobbyView();
    m_pLobbyView = CreateInstanceLobbyView(m_bLobbyViewArg);
    if (m_pLobbyView) addChild(m_pLobbyView);
}

// --- table view and room list ----------------------------------------------------------------

void GameSceneBase::DestroyGameView() { ReleaseView(m_pGameView); }

GameViewBase* GameSceneBase::CreateGameView(int gameId) {
    if (gameId > 0) m_stUserLoginData.iGameID = gameId;
    if (GameViewBase::IsViewExist()) DestroyGameView();
    m_pGameView = CreateInstanceGameView(nullptr, m_stUserLoginData.iGameID);
    return m_pGameView;
}

void GameSceneBase::ShowGameView() {
    if (!m_pGameView) CreateGameView(m_stUserLoginData.iGameID);
    if (m_pGameView && GameViewBase::IsViewExist() && !m_pGameView->isRunning()) addChild(m_pGameView);
}

void GameSceneBase::NextFrameShowGameView() {
    scheduleOnce(engine::scheduleSelector(&GameSceneBase::OnShowGameViewTimer), kShowGameViewDelay);
}

void GameSceneBase::OnShowGameViewTimer(float) {
    unschedule(engine::scheduleSelector(&GameSceneBase::OnShowGameViewTimer));
    ShowGameView();
}

void GameSceneBase::ReCreateGameView() {
    scheduleOnce(engine::scheduleSelector(&GameSceneBase::OnReCreateGameViewTimer), kReCreateGameViewDelay);
}

void GameSceneBase::OnReCreateGameViewTimer(float) {
    unschedule(engine::scheduleSelector(&GameSceneBase::OnReCreateGameViewTimer));
    DestroyGameView();
    CreateGameView(m_stUserLoginData.iGameID);
    ShowGameView();
}

void GameSceneBase::ShowRoomList() {
    if (!m_pRoomList) {
        engine::log("ShowRoomList %d", m_stUserLoginData.iGameID);
        m_pRoomList = CreateInstanceRoomListLayer(m_stUserLoginData.iGameID);
        if (m_pRoomList) RoomListLayer::shareRoomListLayer(m_pRoomList);
    }
    if (m_pRoomList && !m_pRoomList->isRunning()) addChild(m_pRoomList);
}

void GameSceneBase::QuitGameView(bool showRoomList) {
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    store->setIntegerForKey("key_lobby_last_enter_game", GameViewBase::m_GlobalInfo.iGameID);
    store->flush();
    if (showRoomList) {
        if (m_pGameView && GameViewBase::IsViewExist()) QueueRemoval(m_pGameView);
        CallBackQuitGameShowRoomList();
    } else if (m_bLobbyMode) {
        QueueRemoval(m_pGameView);
        QueueRemoval(m_pRoomList);
        QueueRemoval(m_pGameFarmeBase);
        ShowLobbyView(false);
    } else if (CallBackQuitAllGame() != 0) {
        shareOsApiBase()->GameExit();
    }
}

// --- background and foreground ---------------------------------------------------------------

void GameSceneBase::GameEnterBackGround() {
    shareOsApiBase()->CallBackEnterBackGround();
    if (m_pGameView && m_pGameView->isRunning()) {
        if (GameViewBase::m_GlobalInfo.iNoLoginMode == 0) m_pGameView->CallBackGameEnterBackGround();
        if (GameViewBase::m_GlobalInfo.bMusicOpen) engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    }
    if (m_pRoomList && m_pRoomList->isRunning()) m_pRoomList->CallBackGameEnterBackGround();
    SoundManage::shareSoundManage()->StopBackgroundMusic();
    SoundManage::shareSoundManage()->StopAllSound();
}

void GameSceneBase::GameEnterForeGround() {
    shareOsApiBase()->CallBackEnterForeground();
    if (m_pGameView && m_pGameView->isRunning()) {
        const GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
        if (g.iNoLoginMode == 0) m_pGameView->CallBackGameEnterForeGround();
        if (g.bMusicOpen && g.iNoLoginMode == 1) engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    }
    if (m_pRoomList && m_pRoomList->isRunning()) m_pRoomList->CallBackGameEnterForeGround();
}

// --- layout and orientation ------------------------------------------------------------------

void GameSceneBase::ApplyDesignResolution() {
    int fullScreen = 0;
    GetConfValue(&fullScreen, "always_full_screen", "agent.txt", "agent_info", "0");
    engine::Director::instance().activeView().setDesignResolutionSize(
        static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight),
        fullScreen != 0 ? engine::ResolutionPolicy::ExactFit : engine::ResolutionPolicy::ShowAll);
    engine::Director::instance().setContentScaleFactor(BasePT::g_fContentScaleFactor);
}

void GameSceneBase::InitGameOrientation() {
    OsApiCommon* device = shareOsApiBase();
    const char* file = "pt_base.conf";
    if (JudgeIP5Conf()) {
        file = "pt_base_ip5.conf";
    } else if (std::strcmp(device->GetOsTypeName(false), "ipad") == 0) {
        file = "pt_base_ipad.conf";
    }
    BasePT::GetPositionInfo(file);
    if (BasePT::g_iWindowWidth == 0 || BasePT::g_iWindowHeight == 0 || BasePT::g_fContentScaleFactor == 0.0f) {
        char text[128];
        std::snprintf(text, sizeof text, "get pt_base.conf error w[%d] h[%d] scale[%f]", BasePT::g_iWindowWidth,
                      BasePT::g_iWindowHeight, BasePT::g_fContentScaleFactor);
        engine::messageBox(text, "error");
        return;
    }
    if (device->GetScreenOrientation() != 1) SwapLayoutWindow();
    ApplyDesignResolution();
}

int GameSceneBase::ChangeDeviceOrientation(bool) {
    OsApiCommon* device = shareOsApiBase();
    int width = device->GetScreenWidth();
    int height = device->GetScreenHeight();
    m_iGameOrientation = m_iGameOrientation == 0 ? 1 : 0;
    m_bExpectWideFrame = false;
    if (device->GetScreenOrientation() != m_iGameOrientation) std::swap(width, height);
    if (height < width) m_bExpectWideFrame = true;
    device->SetScreenOrientation(m_iGameOrientation);
    for (int i = 0; i < kOrientationChecks; ++i) {
        if (WhileChangeFrameSize(width, height, true)) return 1;
        ZorvThread::Sleep(kOrientationSleepMs);
    }
    WhileChangeFrameSize(width, height, false);
    return 1;
}

int GameSceneBase::WhileChangeFrameSize(int width, int height, bool check) {
    if (check) {
        OsApiCommon* device = shareOsApiBase();
        width = device->GetScreenWidth();
        height = device->GetScreenHeight();
        if ((height < width) != m_bExpectWideFrame) {
            engine::log("ChangeDeviceOrientation_11:error out %d %d", width, height);
            return 0;
        }
    }
    engine::Director::instance().activeView().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    SwapLayoutWindow();
    ApplyDesignResolution();
    return 1;
}

void GameSceneBase::DebugMsg(const char* text, bool show) {
    if (!m_bDebugMsgOn || !show || !text) return;
    engine::log("DebugMsg: %s", text);
}
