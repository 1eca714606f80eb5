/*
 * Runs the log-in as a chain of steps, each chosen by how far the shared user and lobby records
 * have got: server configuration, authorisation, first step, second step, room information, lobby.
 * A button press checks the agreement tick, shows the waiting box and queues the choice for the
 * next frame. A step that succeeds starts a short poll, which closes the box and hands over to the
 * shell; one that fails shows a message, and a new press chooses again from the records.
 * bStartLogin and a timer guard the wait for the authorisation's answer.
 */
#include "lobby/screens/QuamLoginLayer.h"

#include "engine/Log.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvImageSprite.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbySound.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"

using namespace quamui;

namespace {

// Holds the reference made by new, so the layer outlives its removal from the stage until
// DestroyInstance releases it.
QuamLoginLayer* g_pLoginLayer = nullptr;

// These text numbers count the non-empty lines of the lobby text file, so a line inserted there
// shifts the entries after it.
const int kTextQuitGame = 7;
const int kTextWaiting = 8;
const int kTextTickAgreement = 17;
const int kTextForcedUpdate = 44;
const int kTextNotice = 119;
const int kLoginStepResultReAuth = 90;     // the first step asks for a new authorisation
const int kLoginStepResultUpdate = 92;     // the second step asks for the app update
const int kLoginStepResultBadToken = 97;   // the token is no longer valid
const int kShowLobbyAfterTicks = 19;       // 0.1 s ticks: the lobby after 2 s at the latest
const float kShowLobbyTick = 0.1f;
// The web view kind of the agreement page.
const WebEffectType kAgreementWebEffect = static_cast<WebEffectType>(1);

// Null when the shared device object is not an OsApiBase, which is why callers test the result.
OsApiBase* DeviceBase() { return dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr)); }

GameMsgBox* Box() { return GameMsgBox::shareMessageBox(); }

}  // namespace

QuamLoginLayer* QuamLoginLayer::sharedQuamLoginLayer() {
    if (!g_pLoginLayer) g_pLoginLayer = new QuamLoginLayer();
    return g_pLoginLayer;
}

void QuamLoginLayer::DestroyInstance() {
    QuamLoginLayer* layer = g_pLoginLayer;
    // Cleared before the teardown, so a call to sharedQuamLoginLayer during it makes a new layer
    // instead of returning the one being destroyed.
    g_pLoginLayer = nullptr;
    if (!layer) return;
    if (layer->getParent()) layer->removeFromParentAndCleanup(true);
    layer->release();
}

void QuamLoginLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("quamLoading.plist");
    // Makes this layer the receiver of the authorisation's answer, CallBackWeXinAuthRt.
    if (OsApiBase* device = DeviceBase()) device->m_pWeXinAuthListen = this;
    const float w = WinWidth(), h = WinHeight();
    if (ZorvImageSprite* bg = ZorvImageSprite::spriteWithFile("yulkmj_loading_di.jpg", this)) {
        bg->setPosition(engine::Point(w / 2, h / 2));
        addChild(bg, -1);
    }
    AddFrame(this, "quam_loading_title.png", engine::Point(w / 2, h / 2 + 90));
    // Chosen once on entering: without a server configuration the button is the guest one, and
    // reading the configuration later does not swap it.
    const bool guest = !QuamLogicLayer::m_LobbyInfo.bServerConfGot;
    if (ZorvButton* login = ZorvButton::create(
            guest ? "quam_login_btn_check.png" : "quam_login_btn.png", nullptr, nullptr, nullptr, this,
            guest ? engine::menuSelector(&QuamLoginLayer::OnBtnYouKeLogin)
                  : engine::menuSelector(&QuamLoginLayer::OnBtnWeiXinLogin))) {
        login->setPosition(engine::Point(w / 2, 158));
        addChild(login);
    }
    if (ZorvButton* agreement = ZorvButton::create("quam_loading_yhxy.png", nullptr, nullptr, nullptr, this,
                                                   engine::menuSelector(&QuamLoginLayer::OnBtnAgreement))) {
        agreement->setPosition(engine::Point(w / 2 + 22, 80));
        addChild(agreement);
    }
    // The check box stands left of the agreement link, the tick on it.
    const engine::Point boxAt(w / 2 - 124, 80);
    m_pAgreementBox = ZorvButton::create("quam_loading_kuang.png", nullptr, nullptr, nullptr, this,
                                         engine::menuSelector(&QuamLoginLayer::OnSelBtnAgreement));
    if (m_pAgreementBox) {
        m_pAgreementBox->setPosition(boxAt);
        addChild(m_pAgreementBox);
    }
    m_pAgreementTick = AddFrame(this, "quam_loading_gou.png", boxAt, 1);
    // The choice lives in m_bAgreement, not in the sprite, so it survives leaving the stage and is
    // shown again here.
    if (m_pAgreementTick) m_pAgreementTick->setVisible(m_bAgreement);
    AddLabel(this, QuamLobbyText::GetText(kTextNotice), 20, engine::Point(w / 2, 24));
    PlayLobbyMusic();
    bStartLogin = false;
}

void QuamLoginLayer::onExit() {
    if (OsApiBase* device = DeviceBase()) {
        // Another listener may have registered since; only this layer's own entry is taken back.
        if (device->m_pWeXinAuthListen == this) device->m_pWeXinAuthListen = nullptr;
    }
    // A poll still running must not call the shell once this layer has left the stage.
    unschedule(engine::scheduleSelector(&QuamLoginLayer::JudgeShowLobbyTimer));
    m_pAgreementBox = nullptr;
    m_pAgreementTick = nullptr;
    bStartLogin = false;
    ZorvGameLayer::onExit();
}

// Ends an authorisation that gave no answer within kAuthResetSeconds: with bStartLogin cleared and
// the waiting box closed, the next press can ask again.
void QuamLoginLayer::OnTimer(int iTimerID) {
    if (iTimerID != kAuthResetTimer) return;
    KillTimer(kAuthResetTimer);
    engine::log("QuamLoginLayer: the authorisation did not answer");
    bStartLogin = false;
    CloseWaitingBox();
}

void QuamLoginLayer::CloseWaitingBox() {
    GameMsgBox* box = Box();
    if (box->isRunning()) box->CloseDialog(0);
}

void QuamLoginLayer::ShowLastHttpText(engine::MenuSelector confirm) {
    Box()->ShowMessage(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM, this, confirm);
}

// Common start of both log-in buttons; false stops the press before a step is queued. A null
// `sender` marks a handler called again by a step of this layer, so the waiting box is not put up
// a second time, though the agreement is still checked.
bool QuamLoginLayer::BeginLogin(engine::Ref* sender) {
    if (!m_bAgreement) {
        Box()->ShowMessage(QuamLobbyText::GetText(kTextTickAgreement), MSG_BOX_CONFIRM, this);
        return false;
    }
    if (sender) Box()->ShowMessage(QuamLobbyText::GetText(kTextWaiting), MSG_BOX_TIP, this);
    // The start-up options (launch values of desktop builds) are never set in this build.
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    engine::log("OnBtnWeiXinLogin bFinalLoginOk = %d bGetRoomInfoOK = %d bGetServerConfOK=%d", user.bSecondLoginDone,
                lobby.bLoginNoticeDone, lobby.bServerConfGot);
    engine::log("OnBtnWeiXinLogin iUserID = %d szUserToken = %s", user.iUserID, MaskSecret(user.szUserToken).c_str());
    engine::log("OnBtnWeiXinLogin cOpenID = %s cOpenKey = %s", user.szOpenID, MaskSecret(user.szOpenKey).c_str());
    return true;
}

void QuamLoginLayer::OnBtnWeiXinLogin(engine::Ref* sender) {
    if (!BeginLogin(sender)) return;
    // Queued instead of called, which leaves the waiting box a frame to appear before the step
    // runs.
    AddNextFrameToDo(&QuamLoginLayer::NextFrameWeiXinLogin, nullptr);
}

void QuamLoginLayer::OnBtnYouKeLogin(engine::Ref* sender) {
    if (!BeginLogin(sender)) return;
    AddNextFrameToDo(&QuamLoginLayer::NextFrameYouKeLogin, nullptr);
}

// On success the button handler `press` runs again and queues a new choice for the next frame.
// This relies on GetServerConf setting bServerConfGot when it returns 0; otherwise the
// configuration would be read again frame after frame.
void QuamLoginLayer::ReadServerConfThen(void (QuamLoginLayer::*press)(engine::Ref*)) {
    if (QuamLogicLayer::shareQuamLogicLayer()->GetServerConf() == 0) {
        (this->*press)(nullptr);
    } else {
        ShowLastHttpText();
    }
}

// Tests the furthest progress first, because the id and token can still be set after the second
// step and would lead back into it. For example, a user id of 5 with a token and no finished
// second step goes to the second step; an open id and key alone go to the first; with neither, the
// authorisation starts.
void QuamLoginLayer::NextFrameWeiXinLogin(engine::Ref*) {
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    if (!lobby.bServerConfGot) {
        ReadServerConfThen(&QuamLoginLayer::OnBtnWeiXinLogin);
    } else if (user.bSecondLoginDone && !lobby.bLoginNoticeDone) {
        NextFrameGetRoomInfo(nullptr);
    } else if (user.iUserID > 0 && user.szUserToken[0]) {
        NextFrameUserLoginSecond(nullptr);
    } else if (user.szOpenID[0] && user.szOpenKey[0]) {
        NextFrameUserLoginFirst(nullptr);
    } else {
        NextFrameStartWXAuth(nullptr);
    }
}

// Like the other button's choice, but a player without a user id is registered through RandRegUser
// instead of being sent to the authorisation.
void QuamLoginLayer::NextFrameYouKeLogin(engine::Ref*) {
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    if (!lobby.bServerConfGot) {
        ReadServerConfThen(&QuamLoginLayer::OnBtnYouKeLogin);
    } else if (user.iUserID <= 0) {
        // A registered guest continues as the messaging-app button does: the second step.
        if (QuamLogicLayer::shareQuamLogicLayer()->RandRegUser() == 0) {
            OnBtnWeiXinLogin(nullptr);
        } else {
            ShowLastHttpText();
        }
    } else if (user.bSecondLoginDone && !lobby.bLoginNoticeDone) {
        NextFrameGetRoomInfo(nullptr);
    } else if (user.szUserToken[0]) {
        NextFrameUserLoginSecond(nullptr);
    }
}

void QuamLoginLayer::NextFrameStartWXAuth(engine::Ref*) {
    engine::log("NextFrameStartWXAuth m_bStartLogin=%d", bStartLogin);
    // One authorisation at a time: a press during the wait neither sends a second request nor
    // restarts the timer.
    if (bStartLogin) return;
    bStartLogin = true;
    if (OsApiBase* device = DeviceBase()) device->WeiXinAuthRequest(QuamLogicLayer::m_LobbyInfo.szWxAppID);
    // Started even when there is no device object, so bStartLogin and the waiting box are still
    // reset in that case.
    SetTimer(kAuthResetTimer, kAuthResetSeconds, 1);
}

void QuamLoginLayer::CallBackWeXinAuthRt(int err, const char* code) {
    engine::log("CallBacWeXinAuthRt:iErrorCode[%d],cCode[%s]", err, MaskSecret(code).c_str());
    // Stopped first, so the timer cannot close the waiting box while the following step is using
    // it.
    KillTimer(kAuthResetTimer);
    bStartLogin = false;
    if (err != 0) {
        CloseWaitingBox();
        return;
    }
    // The earlier log-in data is cleared before the new code is stored, so the clearing cannot
    // touch the code that the first step is about to use.
    QuamLogicLayer::ClearUserLoginInfo();
    CopyBounded(QuamLogicLayer::m_UserInfo.szAuthCode, static_cast<int>(sizeof QuamLogicLayer::m_UserInfo.szAuthCode),
                code ? code : "");
    NextFrameUserLoginFirst(nullptr);
}

void QuamLoginLayer::NextFrameUserLoginFirst(engine::Ref*) {
    engine::log("NextFrameUserLoginFirst begin");
    int rt = QuamLogicLayer::shareQuamLogicLayer()->UserLogin(false);
    engine::log("NextFrameUserLoginFirst iRt =%d", rt);
    // Must be cleared before the branch below: NextFrameStartWXAuth returns at once while it is
    // set, and the new authorisation would never start.
    bStartLogin = false;
    if (rt == kLoginStepResultReAuth) {
        NextFrameStartWXAuth(nullptr);
    } else if (rt < 1) {
        StartShowLobbyPoll();
    } else {
        ShowLastHttpText();
    }
}

// Sorts the result of the second step: 97 shows the message and goes back to the first step on
// confirming, 92 leads to the forced update, 0 or less starts the poll, and another positive
// number such as 5 only shows the message.
void QuamLoginLayer::NextFrameUserLoginSecond(engine::Ref*) {
    int rt = QuamLogicLayer::shareQuamLogicLayer()->UserLoginSecond(false);
    engine::log("QuamLoginLayer::NextFrameUserLoginSecond Rt[%d]Msg[%s]", rt,
                QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText);
    if (rt == kLoginStepResultBadToken) {
        ShowLastHttpText(engine::menuSelector(&QuamLoginLayer::NextFrameUserLoginFirst));
    } else if (rt == kLoginStepResultUpdate) {
        QuamAppVersionInfo* version = QuamLogicLayer::MakeAppVersionInfo();
        CopyBounded(version->szMessage, static_cast<int>(sizeof version->szMessage), QuamLobbyText::GetText(kTextForcedUpdate));
        // For this result the last server message holds the update's address, while the text shown
        // to the player comes from the lobby's table.
        CopyBounded(version->szUrl, static_cast<int>(sizeof version->szUrl), QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText);
        version->iState = APP_VERSION_FORCED;
        CloseWaitingBox();
        GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer();
        // The version record is complete before the shell is told to go on. Removal drops the
        // parent's reference, but the one in g_pLoginLayer keeps this object alive while the
        // function finishes.
        removeFromParentAndCleanup(true);
        if (lobby) lobby->CallBackLoadingEnd();
    } else if (rt < 1) {
        StartShowLobbyPoll();
    } else {
        ShowLastHttpText();
    }
}

void QuamLoginLayer::NextFrameGetRoomInfo(engine::Ref*) {
    char text[128] = {0};
    GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer();
    // Without a shell the result counts as success; the poll tests for the shell again before
    // calling it.
    int rt = lobby ? lobby->CallBackGetRoomInfo(text) : 0;
    if (rt < 1) {
        StartShowLobbyPoll();
    } else {
        Box()->ShowMessage(text, MSG_BOX_CONFIRM, this);
    }
}

void QuamLoginLayer::StartShowLobbyPoll() {
    // Each poll starts from zero, so an earlier one does not shorten its waiting time.
    m_iShowLobbyCount = 0;
    schedule(engine::scheduleSelector(&QuamLoginLayer::JudgeShowLobbyTimer), kShowLobbyTick);
}

void QuamLoginLayer::JudgeShowLobbyTimer(float) {
    ++m_iShowLobbyCount;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // With both answers in, the first tick at about 0.1 s passes. Otherwise ticks 1 to 19 return
    // here and tick 20, at about 2 s, passes regardless, so a missing answer cannot hold the
    // player back.
    if (m_iShowLobbyCount <= kShowLobbyAfterTicks && !(user.bSpreadInfoAsked && user.bActInfoGot)) return;
    // Stopped before the handover, so one poll shows the lobby once.
    unschedule(engine::scheduleSelector(&QuamLoginLayer::JudgeShowLobbyTimer));
    CloseWaitingBox();
    if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer()) lobby->CallBackShowLobbyUI();
}

void QuamLoginLayer::OnSelBtnAgreement(engine::Ref*) {
    m_bAgreement = !m_bAgreement;
    if (m_pAgreementTick) m_pAgreementTick->setVisible(m_bAgreement);
}

void QuamLoginLayer::OnBtnAgreement(engine::Ref*) {
    char section[32] = {0};
    // The section name found here selects the part of server.conf read next; with no entry in
    // agent.txt the address comes from [release].
    GetConfValue(section, "use_section", "agent.txt", "agent_info", "release", sizeof section);
    char url[256] = {0};
    GetConfValue(url, "http_agreement", "server.conf", section, "", sizeof url);
    if (OsApiBase* device = DeviceBase()) device->OpenWebView(url, kAgreementWebEffect, "", nullptr);
}

// Only asks; the game exits in OnBtnConfirmQuitGame, once the player confirms.
void QuamLoginLayer::CallBackQuitGame() {
    Box()->ShowMessage(QuamLobbyText::GetText(kTextQuitGame), MSG_BOX_CONFIRM, this,
                       engine::menuSelector(&QuamLoginLayer::OnBtnConfirmQuitGame));
}

void QuamLoginLayer::OnBtnConfirmQuitGame(engine::Ref*) {
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) device->GameExit();
}
