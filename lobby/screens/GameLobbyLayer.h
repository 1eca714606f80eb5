#pragma once
// The lobby view (the lobby shell). The application scene creates it with the scene and the
// lobby's loading screen (null when coming back from a table). It is the lobby logic object's
// listener; under the loading screen it loads the lobby step by step (sprite sheets, server
// configuration and the first login step, proxy list, per-game configuration and rolling
// notices, the login date) while the resource update, the version check and the login run,
// and then shows the update screen, the login screen (QuamLoginLayer) or the main lobby: the
// main layer, the user-info corner and the top and bottom bars (QuamLobbyMainLayer,
// QuamUserInfoLayer, QuamTopBtnLayer, QuamBottomBtnLayer). It owns the lobby's back key, its
// pop-up order, the location report, the lobby music and the background and foreground
// handling, and carries out the actions of the main screens' buttons.
//
// Loading waits at 90 % until three gates are open: the resource update finished, the app
// version checked (its record's state above 0) and the login step finished; a 15 s guard
// opens the gates still closed. A failing server configuration stops the loading at its step
// with the error text, whose confirm quits.
//
// The windows of lobby_social (bulletins, pop-up activity, month card, share, agent rooms,
// activities) are reached through IUpperWindowFactory; they call back through
// IQuamLobbyActCallBack, which the view registers for as long as it exists. Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "framework/platform/OsApiBase.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/logic/IQuamLogicLayerInterface.h"
#include "lobby/screens/YULKMJ_CommonVac.h"
#include "services/IQuamLobbyActCallBack.h"
#include "services/IUpperWindowFactory.h"
#include "widgets/IThirdImgInterface.h"

namespace engine {
class Sprite;
}
class GameSceneBase;
class ZorvLoadingBase;
class QuamLobbyMainLayer;
class QuamUserInfoLayer;
class QuamTopBtnLayer;
class QuamBottomBtnLayer;

class GameLobbyLayer : public ZorvGameLayer,
                       public ZorvTouchElement,
                       public IQuamLogicLayerInterface,
                       public IThirdImgInterface,
                       public IGameShare,
                       public ICallBackCommonVac,
                       public ICallBackGPS,
                       public ILobbyActivityCallBack,
                       public IQuamLobbyActCallBack {
public:
    // Becomes the logic object's listener, sets the DNS override of the web-interface host,
    // reads the lobby texts and layouts, turns the design resolution to landscape and takes
    // the network and token texts (lobby texts 3 and 4).
    GameLobbyLayer(GameSceneBase* scene, ZorvLoadingBase* loading);
    ~GameLobbyLayer() override;

    // The current lobby view, null when there is none.
    static GameLobbyLayer* shareGameLobbyLayer();
    // Set until the first lobby of the process has loaded.
    static bool m_bFirstEnterLobby;
    // The server configuration's failure box was shown (once per process).
    static bool m_bServerConfFailShown;

    void onEnter() override;
    void onExit() override;
    // The loading steps 5 to 40 (see the header comment); returns the progress.
    int CallBackLoadResource(int iStep) override;
    // The update screen, the lobby or the login screen; the keypad on the next frame.
    void CallBackLoadingEnd() override;
    void keyBackClicked() override;

    // The 15 s guard of the first loading.
    void ScheduleFirstLoadTime(float dt);

    // --- Listener of the lobby logic ------------------------------------------------------------
    void CallBackVerAllDownRt(int error, char* file) override;
    void CallBackUpdateInstallResult(int result, int error) override;
    void CallBackUpdateInstallStatus(int kind, int done, int total) override;
    void CallBackLoginOK() override;
    void CallBackUserLoginProcessRt(bool ok, bool noticeDone) override;
    int CallBackGetRoomInfo(char* text) override;
    void CallBackGetUserSpreadInfoOK() override;

    // --- The lobby ---------------------------------------------------------------------------
    // Shows the main lobby (the login screen goes, the music plays, the screens are rebuilt,
    // the head picture is asked for, the pop-ups follow on the next frame, location starts).
    void CallBackShowLobbyUI();
    // The pop-up order: the room list's own first (unless kind 1); then month-card collection
    // (unless kind 6), the pop-up activity (unless kind 2, the activity just closed), the
    // bulletin list with the new-bulletin mark (unless kind 3, the list just closed) and, unless
    // kind 5 (the month-card window just closed), the month-card offer. The first window shown
    // ends the call; the window resumes the order when it closes.
    void JudgePopLayer(int kind) override;
    // The downloadable activity to show on the main layer, placed at g_ptBtnSpreadAct; null
    // when none is ready (or in store-review mode).
    engine::RefPtr<ZorvGameLayer> CheckShowGameActivity();

    // --- Actions of the main screens' buttons -------------------------------------------------
    void CallBackBtnCreateRoom() override;
    void CallBackBtnJoinRoom() override;
    void CallBackBtnTaoShang();
    void CallBackRoomCardVac();
    void CallBackBtnZhanJi(int ownerId);
    void CallBackBtnSpread() override;
    void OnBtnShare(engine::Ref* sender);
    void CallBackBtnBullList();
    void CallBackBtnKeFu();
    void CallBackBtnRule();
    void CallBackShowMonthVip();
    void CallBackShowPlayerGuidanceLayer();
    void CallBtnJiaWo();
    void CallBackDianKa();
    void CallBackBtnAgentOpen();
    void CallBackBtnActivity() override;
    void CallBackBtnNewPlayerAct() override;
    void CallBackGetMonthVip() override;
    void CallBackBtnQuitLogin();
    void QuitGame();
    // With `show`, the last web text whose confirm returns to the login screen 0.2 s later;
    // without, the return follows on the next frame.
    void CallBackTokenInvalidBoxClue(bool show) override;
    // Refreshes the room cards of the user-info corner ("notice_room_card_change").
    void CallBackRoomCardChanged(engine::Ref* sender = nullptr);
    // The share window in lobby mode ("share_success").
    void CallBackShareSuccess(engine::Ref* sender);

    // --- Background, location, head picture, share, purchase, activities ----------------------
    void CallBackEnterBackGround();
    void CallBackEnterForeGround();
    // A location result: "Lon", "Lat", "City", "District", "Street" and "StreetNum" of the JSON
    // text go into the location record (texts cut to their fields); a fix with an address is
    // reported once (web type 39). An error, malformed JSON or wrong types change nothing.
    void CallBackGPSResult(int err, const char* text) override;
    void CallBackGetThirdImg(int id, int ok, const char* path) override;
    void SendShareLogReq(int platform, int result, const char* tag) override;
    void CallBackCommonVacRt(int failed, int value) override;
    void callBackActEvent(int code, int state, ZorvGameLayer* activity) override;
    void callBackNeedDwonloadApp(ZorvGameLayer* activity) override;

    // --- What the lobby_social windows ask (IQuamLobbyActCallBack) ---------------------------
    bool IsLobbyRunning() override { return isRunning(); }
    bool IsPlayerGuidanceRunning() override;
    // The new-bulletin mark of the top bar (while the bar is on the stage).
    void ShowBullListNewFlag(bool show) override;
    // Nothing to refresh: the lobby shows no activity mark of its own.
    void CallBackJudgeActNewFlag() override {}

    // --- Message-box and next-frame callbacks ---------------------------------------------------
    void OnBtnConfirmQuitLobby(engine::Ref* sender);
    void OnBtnConfirmMonthCard(engine::Ref* sender);
    void OnBtnConfirmQuitLogin(engine::Ref* sender);
    void OnBtnConfirmQuitGame(engine::Ref* sender);
    void OnBtnConfirmTokenInvalid(engine::Ref* sender);
    void OnBtnConfirmDownloadApp(engine::Ref* sender);
    void OnBtnCallBackVacTips(engine::Ref* tips);
    void OnBtnCallBackVacRt(engine::Ref* rt);
    void NextFrameEnableKeypad(engine::Ref* sender);
    void NextFrameJudgePopLayer(engine::Ref* sender);
    void NextFrameTokenInvalid(engine::Ref* sender);

    // --- Loading gates, in the order the guard logs them ----------------------------------------
    bool m_bEnterUpdateResOK = false;     // the resource update finished
    bool m_bCheckUpdateAppResOK = false;  // the app version was checked
    bool m_bWaitAsyncLoginResOK = false;  // the login step finished

    engine::RefPtr<QuamLobbyMainLayer> m_pMainLayer;
    engine::RefPtr<QuamUserInfoLayer> m_pUserInfoLayer;
    engine::RefPtr<QuamTopBtnLayer> m_pTopBtnLayer;
    engine::RefPtr<QuamBottomBtnLayer> m_pBottomBtnLayer;
    engine::RefPtr<engine::Sprite> m_pLobbyBg;
    // The downloadable activity shown on the main layer.
    engine::RefPtr<ZorvGameLayer> m_pActivity;

private:
    bool AllLoadingGatesOpen() const;
    void CheckAppVersionGate();
    // Step 25: the server configuration and the first login step; false keeps the step.
    bool LoadServerConf();
    void WriteLoginDate();
    void StartLocation();
    void StopLocation();
    // The activity's first argument with the user's query, only towards the web interface's
    // own host; another address is opened bare (logged).
    std::string ActivityAddress(ZorvGameLayer* activity);
    void ShowText(const char* text);
    void StartActivityDownload(ZorvGameLayer* activity);

    GameSceneBase* m_pGameScene;
    bool m_bServerConfFailed = false;  // step 25 failed: the loading stays there
    bool m_bObserving = false;         // the two notifications are observed
    engine::RefPtr<ZorvGameLayer> m_pDownloadActivity;  // waiting for the download question
};
