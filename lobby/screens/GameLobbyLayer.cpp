#include "lobby/screens/GameLobbyLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "framework/net/ZorvHttpClient.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLoadingBase.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/MJLB_GameData.h"
#include "lobby/logic/QuamLocationFix.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/logic/QuamWebRecord.h"
#include "lobby/replay/OpenReplayLayer.h"
#include "lobby/screens/ChgeLayer.h"
#include "lobby/replay/QuamZhanJiDetailLayer.h"
#include "lobby/replay/QuamZhanJiLayer.h"
#include "lobby/rooms/QuamCreaFdRoomLayer.h"
#include "lobby/rooms/QuamJoinGameLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby/screens/PlayerGuidanceLayer.h"
#include "lobby/screens/QuamBottomBtnLayer.h"
#include "lobby/screens/QuamKeFuLayer.h"
#include "lobby/screens/QuamLobbyMainLayer.h"
#include "lobby/screens/QuamLobbySound.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamLoginLayer.h"
#include "lobby/screens/QuamPT.h"
#include "lobby/screens/QuamRuleLayer.h"
#include "lobby/screens/QuamSuggestLayer.h"
#include "lobby/screens/QuamTopBtnLayer.h"
#include "lobby/screens/QuamUpdateLayer.h"
#include "lobby/screens/QuamUserInfoLayer.h"
#include "services/IReplayPlayer.h"
#include "services/RollBullLayer.h"
#include "services/WXAddFriendsLayer.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

using namespace quamui;

namespace {

GameLobbyLayer* g_pGameLobbyLayer = nullptr;

// Lobby text lines.
const int kTextNetError = 3;
const int kTextTokenInvalid = 4;
const int kTextQuitGame = 7;
const int kTextChangeAccount = 18;
const int kTextNoSpread = 52;
const int kTextNoRoomOfGame = 85;
const int kTextSpreadTitle = 112;
const int kTextDownloadOnMobile = 118;

const float kFirstLoadGuard = 15.0f;
const float kReturnToLoginDelay = 0.2f;
const int kLoadingCap = 90;
const int kLoadingDone = 100;
const int kGamePartner = 30;
const int kSpreadPageBody = 1001;
const int kStateLobbyEntry = 1;
const int kStateShare = 1001;

// Child tags and z-orders of the shell.
const int kTagShop = 5000;
const int kTagShopOther = 5001;
const int kTagAgentRoom = 11;
const int kTagAddFriends = 10;
const int kZOrderShop = 1000;
const int kZOrderPurchase = 8000;
const int kZOrderGuidance = 100;
const int kZOrderAgentRoom = 4;
const int kZOrderAddFriends = 3;
const int kZOrderWindow = 1;
const int kZOrderLogin = 10;
const int kZOrderRollBull = 5;
const int kZOrderBackground = -2;
const int kAddFriendsKindCard = 4;

// Web views: the referral page and the activity pages.
const WebEffectType kSpreadWebEffect = static_cast<WebEffectType>(17);
const WebEffectType kActivityWebEffect = static_cast<WebEffectType>(16);
const int kActEventBrowser = 99;
const int kActEventWebView = 100;
const int kNetWifi = 2;
const int kNetNone = 0;


const char kRoomCardChanged[] = "notice_room_card_change";
const char kShareSuccess[] = "share_success";

OsApiBase* DeviceBase() { return dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr)); }

GameMsgBox* Box() { return GameMsgBox::shareMessageBox(); }

IUpperWindowFactory* Factory() { return IUpperWindowFactory::Shared(); }

QuamRoomListLayer* RoomList() { return dynamic_cast<QuamRoomListLayer*>(GameSceneBase::m_pRoomList); }

bool Shown(const engine::Node* node) { return node && node->isRunning(); }

// The host of an http(s) address in lower case, "" when it is none.
std::string UrlHost(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t start;
    if (lower.compare(0, 7, "http://") == 0) {
        start = 7;
    } else if (lower.compare(0, 8, "https://") == 0) {
        start = 8;
    } else {
        return std::string();
    }
    std::size_t end = lower.find_first_of(":/?#", start);
    std::string host = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // user information before an "@" would name another host than it seems to.
    if (host.find('@') != std::string::npos) return std::string();
    return host;
}

}  // namespace

bool GameLobbyLayer::m_bFirstEnterLobby = true;
bool GameLobbyLayer::m_bServerConfFailShown = false;

// --- Construction -----------------------------------------------------------------------------

GameLobbyLayer::GameLobbyLayer(GameSceneBase* scene, ZorvLoadingBase* loading)
    : ZorvGameLayer(loading), m_pGameScene(scene) {
    g_pGameLobbyLayer = this;
    IQuamLobbyActCallBack::Register(this);
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    logic->SetListener(this);

    // The web-interface host may be pinned by the device's special settings.
    std::string special = engine::FileUtils::getInstance()->getWritablePath() + "gameSpeSet.cf";
    char dns[64] = {0};
    if (engine::FileUtils::getInstance()->isFileExist(special))
        GetConfValue(dns, "DnsInfo", special.c_str(), "game_spe_set_info", "", sizeof dns);
    char host[128] = {0}, address[64] = {0};
    GetConfValue(host, "web_host_1", "server.conf", "dns_info", "", sizeof host);
    GetConfValue(address, "web_addr_1", "server.conf", "dns_info", "", sizeof address);
    ZorvLocalData::sharedLocalData()->setStringForKey("tusp_lobby_dns", dns);
    ZorvLocalData::sharedLocalData()->flush();
    if (host[0]) ZorvHttpClient::AddDNSInfo(host, dns[0] ? dns : address);
    GetConfValue(host, "web_host_2", "server.conf", "dns_info", "", sizeof host);
    GetConfValue(address, "web_addr_2", "server.conf", "dns_info", "", sizeof address);
    if (host[0]) ZorvHttpClient::AddDNSInfo(host, address);

    if (QuamLobbyText::g_szLobbyText.size() <= 1) QuamLobbyText::ReadLobbyText();
    BasePT::GetPositionInfo("pt_base_ip5.conf");
    QuamPT::GetPositionInfo("pt_quam_lobby_ip5.conf");

    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    int fullScreen = 0;
    GetConfValue(&fullScreen, "always_full_screen", "agent.txt", "agent_info", "0");
    engine::Director::instance().activeView().setDesignResolutionSize(
        WinWidth(), WinHeight(), fullScreen != 0 ? engine::ResolutionPolicy::ExactFit : engine::ResolutionPolicy::ShowAll);
    setContentSize(engine::Size(WinWidth(), WinHeight()));

    QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    CopyBounded(lobby.szDefaultNetErrText, static_cast<int>(sizeof lobby.szDefaultNetErrText),
                QuamLobbyText::GetText(kTextNetError));
    CopyBounded(lobby.szTokenInvalidText, static_cast<int>(sizeof lobby.szTokenInvalidText),
                QuamLobbyText::GetText(kTextTokenInvalid));
}

GameLobbyLayer::~GameLobbyLayer() {
    if (g_pGameLobbyLayer == this) g_pGameLobbyLayer = nullptr;
    if (IQuamLobbyActCallBack::Shared() == this) IQuamLobbyActCallBack::Register(nullptr);
    if (g_pLogicLayer && g_pLogicLayer->GetListener() == this) g_pLogicLayer->SetListener(nullptr);
}

GameLobbyLayer* GameLobbyLayer::shareGameLobbyLayer() { return g_pGameLobbyLayer; }

void GameLobbyLayer::onEnter() {
    ZorvGameLayer::onEnter();
    if (OsApiBase* device = DeviceBase()) device->SetGameShareDeleget(this);
    GameLogicLayer* stateLog = GameLogicLayer::shareGameLogicLayer();
    if (!stateLog->isRunning() && !stateLog->getParent()) addChild(stateLog);
    QuamLogicLayer::m_GPSInfo.bLocationInUse = 0;

    if (m_bFirstEnterLobby) {
        GameLogicLayer::shareGameLogicLayer()->RecordGameState(kStateLobbyEntry, 1, 0);
        RoomListLayer* old = GameSceneBase::m_pRoomList;
        if (old) {
            if (old->getParent()) old->removeFromParentAndCleanup(true);
            old->release();
        }
        QuamRoomListLayer* rooms = new QuamRoomListLayer();
        GameSceneBase::m_pRoomList = rooms;  // the scene takes the creation reference
        RoomListLayer::shareRoomListLayer(rooms);
    } else if (GameSceneBase::m_pRoomList && !GameSceneBase::m_pRoomList->getParent() && m_pGameScene) {
        m_pGameScene->addChild(GameSceneBase::m_pRoomList);
    }

    if (m_pLoadingLayer) {
        scheduleOnce(engine::scheduleSelector(&GameLobbyLayer::ScheduleFirstLoadTime), kFirstLoadGuard);
        return;
    }
    // Back from a table: the sheets at once, the user's record refreshed without the login
    // notice, and the lobby without a loading bar.
    for (const char* sheet : {"msg-box.plist", "quamCommon.plist", "quamLobby.plist", "wait_ani.plist",
                              "quamRes960.plist", "quamIosCheck.plist", "yulkqp_common.plist"}) {
        AddPlist(sheet);
    }
    m_bEnterUpdateResOK = m_bCheckUpdateAppResOK = m_bWaitAsyncLoginResOK = true;
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    user.bSecondLoginDone = false;
    user.bSkipLoginNotice = true;
    if (QuamLogicLayer::shareQuamLogicLayer()->UserLoginSecond(false) == 97) {
        std::memset(user.szUserToken, 0, sizeof user.szUserToken);
    }
    CallBackLoadingEnd();
}

void GameLobbyLayer::onExit() {
    unschedule(engine::scheduleSelector(&GameLobbyLayer::ScheduleFirstLoadTime));
    if (m_bObserving) {
        engine::NotificationCenter::instance().removeObserver(this, kRoomCardChanged);
        engine::NotificationCenter::instance().removeObserver(this, kShareSuccess);
        m_bObserving = false;
    }
    if (OsApiBase* device = DeviceBase()) {
        if (device->m_pGameShareDeleget == this) device->SetGameShareDeleget(nullptr);
    }
    StopLocation();
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) {
        if (device->m_pCallBackGPS == this) device->m_pCallBackGPS = nullptr;
    }
    if (IUpperWindowFactory* factory = Factory()) factory->SetActivityListener(nullptr);
    LobbyThirdUserImg::shareLobbyThirdUserImg()->RemoveInterface(this);
    m_pMainLayer = nullptr;
    m_pUserInfoLayer = nullptr;
    m_pTopBtnLayer = nullptr;
    m_pBottomBtnLayer = nullptr;
    m_pLobbyBg = nullptr;
    m_pActivity = nullptr;
    m_pDownloadActivity = nullptr;
    setKeypadEnabled(false);
    ZorvGameLayer::onExit();
    YULKMJ_CommonVac::Destory();
}

// --- Loading --------------------------------------------------------------------------------

bool GameLobbyLayer::AllLoadingGatesOpen() const {
    return m_bEnterUpdateResOK && m_bCheckUpdateAppResOK && m_bWaitAsyncLoginResOK;
}

void GameLobbyLayer::CheckAppVersionGate() {
    const QuamAppVersionInfo* version = QuamLogicLayer::m_LobbyInfo.pAppVersionInfo;
    if (version && version->iState > APP_VERSION_PENDING) m_bCheckUpdateAppResOK = true;
}

int GameLobbyLayer::CallBackLoadResource(int iStep) {
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    switch (iStep) {
        case 5:
            AddPlist("quamCommon.plist");
            break;
        case 10:
            AddPlist("quamLobby.plist");
            break;
        case 15:
            AddPlist("msg-box.plist");
            AddPlist("wait_ani.plist");
            break;
        case 20:
            if (StartUpOption(1) == 1) AddPlist("quamRes960.plist");
            AddPlist("quamIosCheck.plist");
            break;
        case 25:
            if (!LoadServerConf()) return iStep;
            break;
        case 30:
            logic->GetProxyInfoFromServer();
            break;
        case 35:
            logic->AsyncGetGameConfigInfo();
            logic->AsyncGetTopRollBull();
            break;
        case 40:
            WriteLoginDate();
            break;
        default:
            break;
    }
    int progress = iStep + 5;
    CheckAppVersionGate();
    if (AllLoadingGatesOpen()) {
        unschedule(engine::scheduleSelector(&GameLobbyLayer::ScheduleFirstLoadTime));
        MJLB_GameData::GetInstance()->ReadGameData();
        return std::min(progress, kLoadingDone);
    }
    return std::min(progress, kLoadingCap);
}

bool GameLobbyLayer::LoadServerConf() {
    if (m_bServerConfFailed) return false;
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    if (logic->GetServerConf() != 0) {
        // The loading stops here; the box's confirm quits.
        m_bServerConfFailed = true;
        engine::log("GameLobbyLayer: server configuration failed [%s]", QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText);
        if (!m_bServerConfFailShown) {
            m_bServerConfFailShown = true;
            Box()->ShowMessage(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM, this,
                               engine::menuSelector(&GameLobbyLayer::OnBtnConfirmQuitLobby));
        }
        return false;
    }
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    if (user.szOpenID[0] && user.szOpenKey[0]) {
        logic->UserLogin(false);
    } else {
        m_bWaitAsyncLoginResOK = true;
    }
    if (m_bFirstEnterLobby) {
        m_bEnterUpdateResOK = logic->JudgeUpdateGameRes() == 0;
        m_bCheckUpdateAppResOK = false;
        logic->AsyncCheckAppVersion();
        m_bFirstEnterLobby = false;
    } else {
        m_bEnterUpdateResOK = m_bCheckUpdateAppResOK = m_bWaitAsyncLoginResOK = true;
    }
    return true;
}

void GameLobbyLayer::WriteLoginDate() {
    std::time_t now = static_cast<std::time_t>(engine::clock().timeOfDay().seconds);
    std::tm t{};
    localtime_r(&now, &t);
    char text[96];
    std::snprintf(text, sizeof text, "[login_info]\r\nlast_login_date = %d-%d-%d %d:%d:%d", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + "login_date.conf";
    if (!engine::FileUtils::writeFileAtomically(path, std::string(text)))
        engine::log("GameLobbyLayer: writing [%s] failed", path.c_str());
}

void GameLobbyLayer::ScheduleFirstLoadTime(float) {
    unschedule(engine::scheduleSelector(&GameLobbyLayer::ScheduleFirstLoadTime));
    if (!m_bEnterUpdateResOK) {
        engine::log("ScheduleFirstLoadTime m_bEnterUpdateResOK = false");
        m_bEnterUpdateResOK = true;
    }
    if (!m_bCheckUpdateAppResOK) {
        engine::log("ScheduleFirstLoadTime m_bCheckUpdateAppResOK = false");
        m_bCheckUpdateAppResOK = true;
    }
    if (!m_bWaitAsyncLoginResOK) {
        engine::log("ScheduleFirstLoadTime m_bWaitAsyncLoginResOK = false");
        m_bWaitAsyncLoginResOK = true;
    }
}

void GameLobbyLayer::CallBackLoadingEnd() {
    MJLB_Text::ReadGameText();
    const QuamAppVersionInfo* version = QuamLogicLayer::m_LobbyInfo.pAppVersionInfo;
    if (!QuamUpdateLayer::IsShown() && version && version->iState >= APP_VERSION_FORCED) {
        QuamUpdateLayer* update = QuamUpdateLayer::sharedQuamUpdateLayer();
        update->autorelease();
        addChild(update, kZOrderLogin);
    } else if (QuamLogicLayer::m_UserInfo.bSecondLoginDone && QuamLogicLayer::m_LobbyInfo.bLoginNoticeDone) {
        CallBackShowLobbyUI();
    } else {
        QuamLoginLayer* login = QuamLoginLayer::sharedQuamLoginLayer();
        if (!login->isRunning()) {
            if (login->getParent()) login->removeFromParentAndCleanup(true);
            addChild(login, kZOrderLogin);
        }
    }
    AddNextFrameToDo(&GameLobbyLayer::NextFrameEnableKeypad, nullptr);
}

void GameLobbyLayer::NextFrameEnableKeypad(engine::Ref*) {
    // A modal layer that switched the lobby off meanwhile gives back the state it saved, so
    // the keypad is switched on in that saved state too.
    if (m_iTouchDisableCount > 0) {
        m_bOldKeypadEnabled = true;
        return;
    }
    setKeypadEnabled(true);
}

// --- Listener of the lobby logic -------------------------------------------------------------

void GameLobbyLayer::CallBackVerAllDownRt(int, char*) { m_bEnterUpdateResOK = true; }

void GameLobbyLayer::CallBackUpdateInstallResult(int result, int error) {
    if (QuamUpdateLayer::IsShown()) QuamUpdateLayer::sharedQuamUpdateLayer()->CallBackLobbyLoadRt(result, error);
}

void GameLobbyLayer::CallBackUpdateInstallStatus(int, int done, int total) {
    if (QuamUpdateLayer::IsShown()) QuamUpdateLayer::sharedQuamUpdateLayer()->SetUpdateProcess(done, total);
}

void GameLobbyLayer::CallBackLoginOK() {
    if (!m_pGameScene) return;
    UserLoginData& launch = m_pGameScene->m_stUserLoginData;
    launch.iUserID = QuamLogicLayer::m_UserInfo.iUserID;
    CopyBounded(launch.szUserString, static_cast<int>(sizeof launch.szUserString), QuamLogicLayer::m_UserInfo.szUserToken);
    launch.iGameID = QuamLogicLayer::m_LobbyInfo.iGameID;
}

void GameLobbyLayer::CallBackUserLoginProcessRt(bool, bool) { m_bWaitAsyncLoginResOK = true; }

int GameLobbyLayer::CallBackGetRoomInfo(char* text) {
    RoomListLayer* rooms = GameSceneBase::m_pRoomList;
    if (!rooms) return 0;
    // The callers' buffers are the lobby's 128-byte texts.
    return rooms->GetHttpInfo(text, static_cast<int>(sizeof QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText));
}

void GameLobbyLayer::CallBackGetUserSpreadInfoOK() {
    if (m_pBottomBtnLayer) m_pBottomBtnLayer->CallBackGetUserSpreadInfoOK();
}

// --- The lobby ------------------------------------------------------------------------------

void GameLobbyLayer::CallBackShowLobbyUI() {
    QuamLoginLayer* login = QuamLoginLayer::sharedQuamLoginLayer();
    if (login->isRunning()) login->removeFromParentAndCleanup(true);
    RoomListLayer* rooms = GameSceneBase::m_pRoomList;
    if (rooms && !rooms->isRunning() && !rooms->getParent() && m_pGameScene) m_pGameScene->addChild(rooms);
    PlayLobbyMusic();

    if (!m_pLobbyBg) {
        m_pLobbyBg = ZorvImageSprite::spriteWithFile("quam_lobby_bg.jpg", this);
        if (m_pLobbyBg) {
            m_pLobbyBg->setPosition(engine::Point(WinWidth() / 2, WinHeight() / 2));
            addChild(m_pLobbyBg, kZOrderBackground);
        }
    }
    RollBullLayer* notices = RollBullLayer::shareInstance();
    if (!notices->isRunning() && !notices->getParent()) addChild(notices, kZOrderRollBull);

    for (engine::Node* old : {static_cast<engine::Node*>(m_pMainLayer.get()), static_cast<engine::Node*>(m_pUserInfoLayer.get())}) {
        if (old) old->removeFromParentAndCleanup(true);
    }
    m_pMainLayer = QuamLobbyMainLayer::CreateView(this);
    addChild(m_pMainLayer);
    m_pUserInfoLayer = QuamUserInfoLayer::CreateView(this);
    addChild(m_pUserInfoLayer);

    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    if (user.szHeadImgUrl[0]) {
        LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
        cache->CheckIfHeadImgUrlChanged(user.iUserID, user.szHeadImgUrl);
        std::string path = LobbyUserImgName::GetInstance()->GetUserImgName(user.iUserID);
        if (engine::FileUtils::getInstance()->isFileExist(path)) {
            m_pUserInfoLayer->RefreshUserHead(user.iUserID, 1, path.c_str());
        } else {
            if (!cache->isRunning() && !cache->getParent() && GameSceneBase::m_pGameScene)
                GameSceneBase::m_pGameScene->addChild(cache);
            if (std::strlen(user.szHeadImgUrl) >= 2)
                cache->GetThirdChannelImgInfo(user.iUserID, user.szHeadImgUrl, this, false);
        }
    }
    if (!m_bObserving) {
        engine::NotificationCenter& center = engine::NotificationCenter::instance();
        center.addObserver(this, engine::notificationSelector(&GameLobbyLayer::CallBackRoomCardChanged), kRoomCardChanged,
                           nullptr);
        center.addObserver(this, engine::notificationSelector(&GameLobbyLayer::CallBackShareSuccess), kShareSuccess,
                           nullptr);
        m_bObserving = true;
    }
    for (engine::Node* old : {static_cast<engine::Node*>(m_pTopBtnLayer.get()), static_cast<engine::Node*>(m_pBottomBtnLayer.get())}) {
        if (old) old->removeFromParentAndCleanup(true);
    }
    m_pTopBtnLayer = QuamTopBtnLayer::CreateView(this);
    addChild(m_pTopBtnLayer);
    m_pBottomBtnLayer = QuamBottomBtnLayer::CreateView(this);
    addChild(m_pBottomBtnLayer);

    AddNextFrameToDo(&GameLobbyLayer::NextFrameJudgePopLayer, nullptr);
    if (!QuamLogicLayer::IfIosCheckVer() && QuamLogicLayer::m_LobbyInfo.bServerConfGot) StartLocation();
}

void GameLobbyLayer::NextFrameJudgePopLayer(engine::Ref*) { JudgePopLayer(0); }

void GameLobbyLayer::JudgePopLayer(int kind) {
    if (kind != 1) {
        QuamRoomListLayer* rooms = RoomList();
        if (rooms && rooms->CallBackJudgePopBox() != 0) return;
    }
    if (QuamLogicLayer::IfIosCheckVer()) return;
    IUpperWindowFactory* factory = Factory();
    if (!factory) return;
    if (kind != 6 && factory->IfShowMonthVipSignIn()) {
        int cards = factory->MonthVipSignIn();
        if (cards >= 1) {
            char format[256] = {0};
            GetConfValue(format, "chge_txt_5", "YULKMJComVac.conf", "vac_txt_info", "", sizeof format);
            // The text comes from a replaceable file: it is a format only when it holds one
            // integer conversion.
            if (IsIntFormat(format, 1)) {
                std::string text = FormatTextInt(format, cards);
                Box()->ShowMessage(text.c_str(), MSG_BOX_CONFIRM, this,
                                   engine::menuSelector(&GameLobbyLayer::OnBtnConfirmMonthCard));
                return;
            }
            engine::log("GameLobbyLayer::JudgePopLayer chge_txt_5 [%s] is not a format of one number", format);
        }
    }
    // Each window answers yes once per issue or day; the first one shown waits for its close,
    // which resumes the order with its own kind.
    auto popUp = [this](ZorvGameLayer* window) {
        if (!window || window->isRunning() || window->getParent()) return false;
        addChild(window, kZOrderWindow);
        return true;
    };
    if (kind != 2 && factory->IfShowPopActLayer() && popUp(factory->SharePopActLayer())) return;
    if (kind != 3) {
        const bool showList = factory->IfShowPopBullListLayer();
        ShowBullListNewFlag(factory->IfHaveNewBullClue());
        if (showList && popUp(factory->ShareBullListLayer())) return;
    }
    if (kind == 5) return;
    if (factory->IfShowMonthVipLayer()) popUp(factory->ShareMonthVipLayer());
}

bool GameLobbyLayer::IsPlayerGuidanceRunning() { return PlayerGuidanceLayer::IsShown(); }

void GameLobbyLayer::ShowBullListNewFlag(bool show) {
    if (m_pTopBtnLayer) m_pTopBtnLayer->ShowBullListNewFlag(show);
}

void GameLobbyLayer::OnBtnConfirmMonthCard(engine::Ref*) { JudgePopLayer(6); }

engine::RefPtr<ZorvGameLayer> GameLobbyLayer::CheckShowGameActivity() {
    m_pActivity = nullptr;
    IUpperWindowFactory* factory = Factory();
    if (QuamLogicLayer::IfIosCheckVer() || !factory) return nullptr;
    factory->SetActivityListener(this);
    factory->ReadActivityConf();
    engine::RefPtr<ZorvGameLayer> activity = factory->PopFrontActivity();
    if (!activity || factory->GetActivityState(activity.get()) != 0) return nullptr;
    activity->setPosition(QuamPT::g_ptBtnSpreadAct);
    if (StartUpOption(2) == 1) activity->setScale(0.88f);
    factory->ShowActivityButton(activity.get());
    m_pActivity = activity;
    return activity;
}

// --- Actions of the main screens ----------------------------------------------------------------

void GameLobbyLayer::ShowText(const char* text) { Box()->ShowMessage(text, MSG_BOX_CONFIRM, this); }

void GameLobbyLayer::CallBackBtnCreateRoom() {
    QuamRoomListLayer::m_iCreatClubID = 0;
    if (QuamRoomListLayer* rooms = RoomList()) rooms->CallOnBtnCreateRoom(0);
}

void GameLobbyLayer::CallBackBtnJoinRoom() {
    if (QuamRoomListLayer* rooms = RoomList()) rooms->CallOnBtnJoinRoom();
}

void GameLobbyLayer::CallBackBtnTaoShang() {
    QuamRoomListLayer* rooms = RoomList();
    if (rooms && rooms->CheckRoomInfo(kGamePartner) == 1) {
        QuamRoomListLayer::m_iCreatClubID = 0;
        rooms->CallOnBtnCreateRoom(kGamePartner);
    } else {
        ShowText(QuamLobbyText::GetText(kTextNoRoomOfGame));
    }
}

void GameLobbyLayer::CallBackRoomCardVac() {
    if (getChildByTag(kTagShop)) return;
    addChild(ChgeLayer::create(), kZOrderShop, kTagShop);
}

void GameLobbyLayer::CallBackBtnZhanJi(int ownerId) {
    if (QuamZhanJiLayer::IsShown()) return;
    QuamZhanJiLayer* list = QuamZhanJiLayer::sharedQuamZhanJiLayer();
    list->autorelease();
    list->m_iOwnerID = ownerId;
    addChild(list, kZOrderWindow);
}

void GameLobbyLayer::CallBackBtnSpread() {
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    if (lobby.iSwitchBit2 != 1) {
        ShowText(QuamLobbyText::GetText(kTextNoSpread));
        return;
    }
    QuamWebRecord record(TXMSG_SPREAD_PAGE, {kSpreadPageBody});
    if (!record.Sign()) {
        engine::log("GameLobbyLayer::CallBackBtnSpread: the page request cannot be signed");
        return;
    }
    std::string url = std::string(lobby.szWebInterfaceUrl) + "?resultType=html&hex=" +
                      CharArrayToHexString(record.Data(), record.Length());
    if (OsApiBase* device = DeviceBase())
        device->OpenWebView(url.c_str(), kSpreadWebEffect, QuamLobbyText::GetText(kTextSpreadTitle), nullptr);
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kStateShare, 2, 0);
}

void GameLobbyLayer::OnBtnShare(engine::Ref*) {
    IUpperWindowFactory* factory = Factory();
    if (!factory) return;
    ZorvGameLayer* share = factory->ShareShareLayer(1);
    if (share && !share->isRunning() && !share->getParent()) addChild(share, kZOrderWindow);
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kStateShare, 1, 0);
}

void GameLobbyLayer::CallBackShareSuccess(engine::Ref* sender) { OnBtnShare(sender); }

void GameLobbyLayer::CallBackBtnBullList() {
    IUpperWindowFactory* factory = Factory();
    ZorvGameLayer* list = factory ? factory->ShareBullListLayer() : nullptr;
    if (list && !list->isRunning() && !list->getParent()) addChild(list, kZOrderWindow);
}

void GameLobbyLayer::CallBackBtnKeFu() {
    if (QuamKeFuLayer::IsShown()) return;
    QuamKeFuLayer* window = QuamKeFuLayer::sharedQuamKeFuLayer();
    window->autorelease();
    addChild(window, kZOrderWindow);
}

void GameLobbyLayer::CallBackBtnRule() {
    if (QuamRuleLayer::IsShown()) return;
    QuamRuleLayer* window = QuamRuleLayer::sharedQuamRuleLayer();
    window->autorelease();
    addChild(window, kZOrderWindow);
}

void GameLobbyLayer::CallBackShowMonthVip() {
    IUpperWindowFactory* factory = Factory();
    ZorvGameLayer* window = factory ? factory->ShareMonthVipLayer() : nullptr;
    if (window && !window->isRunning() && !window->getParent()) addChild(window, kZOrderWindow);
}

void GameLobbyLayer::CallBackShowPlayerGuidanceLayer() {
    if (!PlayerGuidanceLayer::IsShown()) {
        PlayerGuidanceLayer* guidance = PlayerGuidanceLayer::shareInstance();
        guidance->autorelease();
        addChild(guidance, kZOrderGuidance);
    }
    IUpperWindowFactory* factory = Factory();
    if (factory && Shown(factory->ShareBullListLayer())) factory->CloseBullListLayer();
    if (QuamCreaFdRoomLayer::IsShown()) QuamCreaFdRoomLayer::shareInstance()->OnBtnClose(nullptr);
    if (QuamJoinGameLayer::IsShown()) QuamJoinGameLayer::shareInstance()->OnBtnClose(nullptr);
}

void GameLobbyLayer::CallBtnJiaWo() {
    if (getChildByTag(kTagAddFriends)) return;
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    if (WXAddFriendsLayer* guide = WXAddFriendsLayer::CreateView(lobby.iAddWXTipsType, lobby.szAddWXTips1))
        addChild(guide, kZOrderAddFriends, kTagAddFriends);
}

void GameLobbyLayer::CallBackDianKa() {
    if (getChildByTag(kTagAddFriends)) return;
    if (WXAddFriendsLayer* guide = WXAddFriendsLayer::CreateView(kAddFriendsKindCard, ""))
        addChild(guide, kZOrderAddFriends, kTagAddFriends);
}

void GameLobbyLayer::CallBackBtnAgentOpen() {
    if (getChildByTag(kTagAgentRoom)) return;
    IUpperWindowFactory* factory = Factory();
    if (ZorvGameLayer* window = factory ? factory->CreateAgentCreateRoomLayer() : nullptr)
        addChild(window, kZOrderAgentRoom, kTagAgentRoom);
}

void GameLobbyLayer::CallBackBtnActivity() {
    IUpperWindowFactory* factory = Factory();
    if (m_pActivity && factory) {
        factory->RunActivityAction(m_pActivity.get());
        return;
    }
    CallBackBtnNewPlayerAct();
}

void GameLobbyLayer::CallBackBtnNewPlayerAct() { ShowText(QuamLogicLayer::m_LobbyInfo.szActivityText); }

void GameLobbyLayer::CallBackGetMonthVip() {
    YULKMJ_CommonVac* vac = YULKMJ_CommonVac::GetInstance();
    if (!vac->isRunning() && !vac->getParent()) {
        vac->autorelease();
        addChild(vac, kZOrderPurchase);
    }
    LobbyComVacInfo request{};
    request.iUserID = QuamLogicLayer::m_UserInfo.iUserID;
    request.iGameID = QuamLogicLayer::m_LobbyInfo.iGameID;
    request.iAgentID = QuamLogicLayer::m_LobbyInfo.iAgentID;
    request.iVacID = 21;
    request.iVacType = 1;
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) {
        device->GetSelfVersion(request.szVersion, static_cast<int>(sizeof request.szVersion));
        CopyBounded(request.szMacAddr, static_cast<int>(sizeof request.szMacAddr), device->GetMacAddr());
    }
    vac->StartCommonPay(&request, this, engine::menuSelector(&GameLobbyLayer::OnBtnCallBackVacTips),
                        engine::menuSelector(&GameLobbyLayer::OnBtnCallBackVacRt), this);
}

void GameLobbyLayer::OnBtnCallBackVacTips(engine::Ref* object) {
    auto* tips = dynamic_cast<LobbyComVacTips*>(object);
    if (!tips || !tips->szTips[0]) {
        if (Box()->isRunning()) Box()->CloseDialog(0);
        return;
    }
    Box()->ShowMessage(tips->szTips, tips->iTipsType == 0 ? MSG_BOX_TIP : MSG_BOX_CONFIRM, this);
}

void GameLobbyLayer::OnBtnCallBackVacRt(engine::Ref* object) {
    auto* rt = dynamic_cast<LobbyComVacRt*>(object);
    if (rt && rt->szRtInfo[0]) ShowText(rt->szRtInfo);
}

void GameLobbyLayer::CallBackBtnQuitLogin() {
    Box()->ShowMessage(QuamLobbyText::GetText(kTextChangeAccount), MSG_BOX_CONFIRM_CANCEL, this,
                       engine::menuSelector(&GameLobbyLayer::OnBtnConfirmQuitLogin));
}

void GameLobbyLayer::OnBtnConfirmQuitLogin(engine::Ref*) {
    QuamLogicLayer::ClearUserLoginInfo();
    if (m_pUserInfoLayer) m_pUserInfoLayer->ResetUserDefaultHead();
    QuamLoginLayer* login = QuamLoginLayer::sharedQuamLoginLayer();
    if (!login->isRunning() && !login->getParent()) addChild(login, kZOrderLogin);
}

void GameLobbyLayer::QuitGame() {
    Box()->ShowMessage(QuamLobbyText::GetText(kTextQuitGame), MSG_BOX_CONFIRM_CANCEL, this,
                       engine::menuSelector(&GameLobbyLayer::OnBtnConfirmQuitGame));
}

void GameLobbyLayer::OnBtnConfirmQuitGame(engine::Ref*) {
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) device->GameExit();
}

void GameLobbyLayer::OnBtnConfirmQuitLobby(engine::Ref* sender) { OnBtnConfirmQuitGame(sender); }

void GameLobbyLayer::CallBackTokenInvalidBoxClue(bool show) {
    if (show) {
        Box()->ShowMessage(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM, this,
                           engine::menuSelector(&GameLobbyLayer::OnBtnConfirmTokenInvalid));
    } else {
        AddNextFrameToDo(&GameLobbyLayer::NextFrameTokenInvalid, nullptr);
    }
}

void GameLobbyLayer::OnBtnConfirmTokenInvalid(engine::Ref*) {
    QuamLogicLayer::shareQuamLogicLayer()->ScheduleReturnToLoginLayer(kReturnToLoginDelay);
}

void GameLobbyLayer::NextFrameTokenInvalid(engine::Ref*) {
    // This view is replaced by the return, so it runs as a step of the lobby logic object.
    QuamLogicLayer::shareQuamLogicLayer()->ScheduleReturnToLoginLayer(0);
}

void GameLobbyLayer::CallBackRoomCardChanged(engine::Ref*) {
    if (m_pUserInfoLayer) m_pUserInfoLayer->RefreshRoomCardNum(QuamLogicLayer::m_UserInfo.iRoomCardNum);
}

void GameLobbyLayer::CallBackCommonVacRt(int failed, int value) {
    engine::log("GameLobbyLayer::CallBackCommonVacRt failed[%d] value[%d]", failed, value);
    if (failed == 0) CallBackRoomCardChanged();
}

// --- Back key --------------------------------------------------------------------------------

void GameLobbyLayer::keyBackClicked() {
    if (Box()->isRunning() || !isKeypadEnabled() || m_pLoadingLayer) return;
    if (QuamUpdateLayer::IsShown()) return;
    if (QuamCreaFdRoomLayer::IsShown()) return QuamCreaFdRoomLayer::shareInstance()->OnBtnClose(nullptr);
    if (QuamJoinGameLayer::IsShown()) return QuamJoinGameLayer::shareInstance()->OnBtnClose(nullptr);
    for (int tag : {kTagShopOther, kTagShop, kTagAgentRoom, kTagAddFriends}) {
        if (engine::Node* child = getChildByTag(tag)) {
            ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(child, this);
            return;
        }
    }
    IUpperWindowFactory* factory = Factory();
    if (factory && Shown(factory->ShareMonthVipLayer())) return factory->CloseMonthVipLayer();
    if (factory && Shown(factory->ShareBullListLayer())) return factory->CloseBullListLayer();
    if (QuamKeFuLayer::IsShown()) return QuamKeFuLayer::sharedQuamKeFuLayer()->OnBtnClose(nullptr);
    if (QuamSuggestLayer::IsShown()) return QuamSuggestLayer::sharedQuamSuggestLayer()->OnBtnClose(nullptr);
    if (factory && Shown(factory->ShareShareLayer(0))) return factory->CloseShareLayer();
    // The partner and mahjong replay players, where the factory has one: the exit asks first.
    for (int gameId : {30, 13}) {
        IReplayPlayer* player = factory ? factory->ShareReplayView(gameId) : nullptr;
        if (player && Shown(player->GetReplayLayer())) return player->OnBtnExit(nullptr);
    }
    if (OpenReplayLayer::IsShown()) return OpenReplayLayer::shareInstance()->OnBtnClose(nullptr);
    if (QuamZhanJiDetailLayer::IsShown()) return QuamZhanJiDetailLayer::sharedQuamZhanJiDetailLayer()->OnBtnClose(nullptr);
    if (QuamZhanJiLayer::IsShown()) return QuamZhanJiLayer::sharedQuamZhanJiLayer()->OnBtnClose(nullptr);
    if (QuamRoomListLayer* rooms = RoomList()) {
        if (rooms->CallBackClubKeyBackClicked() == 1) return;
    }
    if (QuamRuleLayer::IsShown()) return QuamRuleLayer::sharedQuamRuleLayer()->OnBtnClose(nullptr);
    QuamLoginLayer* login = QuamLoginLayer::sharedQuamLoginLayer();
    if (login->isRunning()) return login->CallBackQuitGame();
    CallBackBtnQuitLogin();
}

// --- Background and location -----------------------------------------------------------------

void GameLobbyLayer::StartLocation() {
    QuamGPSInfo& gps = QuamLogicLayer::m_GPSInfo;
    gps.bLocationInUse = 1;
    gps.bReported = 0;
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) device->m_pCallBackGPS = this;
    if (OsApiBase* device = DeviceBase()) device->SetJWDBase(1);
}

void GameLobbyLayer::StopLocation() {
    if (!QuamLogicLayer::m_GPSInfo.bLocationInUse) return;
    if (OsApiBase* device = DeviceBase()) device->SetJWDBase(0);
}

void GameLobbyLayer::CallBackEnterBackGround() { StopLocation(); }

void GameLobbyLayer::CallBackEnterForeGround() {
    if (QuamLogicLayer::m_GPSInfo.bLocationInUse) {
        if (OsApiBase* device = DeviceBase()) device->SetJWDBase(1);
    }
    PlayLobbyMusic();
}

void GameLobbyLayer::CallBackGPSResult(int err, const char* text) {
    if (err != 0) return;
    QuamLocationFix fix;
    if (!ReadLocationFix(text, &fix)) {
        engine::log("GameLobbyLayer::CallBackGPSResult: not a location");
        return;
    }
    QuamGPSInfo& gps = QuamLogicLayer::m_GPSInfo;
    gps.fLongitude = fix.fLongitude;
    gps.fLatitude = fix.fLatitude;
    CopyBounded(gps.szCity, static_cast<int>(sizeof gps.szCity), fix.szCity);
    CopyBounded(gps.szDistrict, static_cast<int>(sizeof gps.szDistrict), fix.szDistrict);
    CopyBounded(gps.szStreet, static_cast<int>(sizeof gps.szStreet), fix.szStreet);
    CopyBounded(gps.szStreetNum, static_cast<int>(sizeof gps.szStreetNum), fix.szStreetNum);
    if (!HasLocationAddress(fix)) return;
    gps.iState = 1;
    if (gps.bReported) return;
    gps.bReported = 1;
    char lonLat[32];
    std::snprintf(lonLat, sizeof lonLat, "%f,%f", fix.fLongitude, fix.fLatitude);
    QuamLogicLayer::shareQuamLogicLayer()->TXSendGPS(lonLat, LocationAddress(fix).c_str());
}

// --- Head picture, share, activities -------------------------------------------------------------

void GameLobbyLayer::CallBackGetThirdImg(int id, int ok, const char* path) {
    if (id != QuamLogicLayer::m_UserInfo.iUserID) return;
    if (m_pUserInfoLayer) m_pUserInfoLayer->RefreshUserHead(id, ok, path);
}

void GameLobbyLayer::SendShareLogReq(int platform, int result, const char* tag) {
    engine::log("GameLobbyLayer::SendShareLogReq platform[%d] result[%d] tag[%s]", platform, result, tag ? tag : "");
}

std::string GameLobbyLayer::ActivityAddress(ZorvGameLayer* activity) {
    IUpperWindowFactory* factory = Factory();
    std::string address = factory ? factory->GetActivityArg(activity, 1) : std::string();
    if (address.empty()) return address;
    const std::string ownHost = UrlHost(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl);
    if (ownHost.empty() || UrlHost(address) != ownHost) {
        // The user's id and token go only to the web interface itself.
        engine::log("GameLobbyLayer: activity page [%s] is not on the web interface's host, opened without the user",
                    address.c_str());
        return address;
    }
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    const char* mac = "";
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) mac = device->GetMacAddr();
    char head[96];
    std::snprintf(head, sizeof head, "?userId=%d&userToken=", user.iUserID);
    char tail[64];
    std::snprintf(tail, sizeof tail, "&platform=%d&version=V%.2f&mac=", QuamLogicLayer::GetPlatForm(),
                  QuamLogicLayer::m_LobbyInfo.fClientVersion);
    std::string token(user.szUserToken, strnlen(user.szUserToken, sizeof user.szUserToken));
    return address + head + token + tail + (mac ? mac : "");
}

void GameLobbyLayer::callBackActEvent(int code, int, ZorvGameLayer* activity) {
    if (code != kActEventBrowser && code != kActEventWebView) return;
    std::string address = ActivityAddress(activity);
    if (address.empty()) return;
    OsApiBase* device = DeviceBase();
    if (!device) return;
    if (code == kActEventBrowser) {
        device->OpenBrowser(address.c_str());
    } else {
        device->OpenWebView(address.c_str(), kActivityWebEffect, "", nullptr);
    }
}

void GameLobbyLayer::StartActivityDownload(ZorvGameLayer* activity) {
    if (IUpperWindowFactory* factory = Factory()) factory->StartActivityDownload(activity);
}

void GameLobbyLayer::callBackNeedDwonloadApp(ZorvGameLayer* activity) {
    OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr);
    int net = device ? device->GetNetStatusID() : kNetNone;
    if (net == kNetWifi) {
        StartActivityDownload(activity);
    } else if (net == kNetNone) {
        ShowText(QuamLobbyText::GetText(kTextNetError));
    } else {
        m_pDownloadActivity = activity;
        Box()->ShowMessage(QuamLobbyText::GetText(kTextDownloadOnMobile), MSG_BOX_CONFIRM_CANCEL, this,
                           engine::menuSelector(&GameLobbyLayer::OnBtnConfirmDownloadApp));
    }
}

void GameLobbyLayer::OnBtnConfirmDownloadApp(engine::Ref*) {
    engine::RefPtr<ZorvGameLayer> activity = m_pDownloadActivity;
    m_pDownloadActivity = nullptr;
    if (activity) StartActivityDownload(activity.get());
}
