#pragma once
// The application's factory of upper windows (services/IUpperWindowFactory.h): the club
// windows, the bulletins, pop-up activity, month card, share and agent windows, the
// downloadable activities and the lobby button effects of lobby_social, each by calling
// the class as it stands, and the replay players of the games (21: the Dou Di Zhu player,
// 30: the partner game's, 13: the mahjong game's). Engine thread only.
#include "lobby_social/activities/Ex_ActDynamicConf.h"
#include "services/IUpperWindowFactory.h"

class AppWindowFactory : public IUpperWindowFactory {
public:
    // The process's one factory.
    static AppWindowFactory& Instance();

    ZorvGameLayer* CreateClubLayer() override;
    ZorvGameLayer* CreateClubLogicLayer() override;
    IReplayPlayer* ShareReplayView(int gameId) override;
    ZorvGameLayer* ShareBullListLayer() override;
    bool IfShowPopBullListLayer() override;
    bool IfHaveNewBullClue() override;
    void CloseBullListLayer() override;
    ZorvGameLayer* SharePopActLayer() override;
    bool IfShowPopActLayer() override;
    ZorvGameLayer* ShareMonthVipLayer() override;
    bool IfShowMonthVipSignIn() override;
    int MonthVipSignIn() override;
    bool IfShowMonthVipLayer() override;
    void CloseMonthVipLayer() override;

    ZorvGameLayer* ShareShareLayer(int shareKind) override;
    void CloseShareLayer() override;
    ZorvGameLayer* CreateAgentCreateRoomLayer() override;

    void SetActivityListener(ILobbyActivityCallBack* listener) override;
    bool ReadActivityConf() override;
    engine::RefPtr<ZorvGameLayer> PopFrontActivity() override;
    int GetActivityState(ZorvGameLayer* activity) override;
    std::string GetActivityArg(ZorvGameLayer* activity, int n) override;
    int RunActivityAction(ZorvGameLayer* activity) override;
    void StartActivityDownload(ZorvGameLayer* activity) override;
    void ShowActivityButton(ZorvGameLayer* activity) override;
    void GetActivityRecords(std::vector<ActDynamicData>& out) override;
    void OpenActivityLink(const char* link, bool browser) override;

    bool HasActiveActivity(long long now) override;
    bool HasShareConf(int id) override;
    void RunConfiguredShare(int id, const std::string& url, int kind, const char* tag) override;
    void RunGameShare(int gameId, int confPos, int extra) override;

    engine::Node* CreateLobbyButtonEffect(LobbyButtonEffect kind) override;
    // The share configuration's game share (WxShareConf::WXShareTG).
    // Whether an active record of the activity manager's last read holds the wall-clock time.

private:
    // Hands the activity manager's events to the lobby's listener.
    class ActivityCallBack : public IActDynConfCallBack {
    public:
        void callBackActEvent(int code, Ex_ActDynConfState state, Ex_ActDynamicConf* conf) override;
        void callBackNeedDwonloadApp(Ex_ActDynamicConf* conf) override;
        ILobbyActivityCallBack* m_pListener = nullptr;
    };
    ActivityCallBack m_activityCallBack;
    bool ShowPictureShare(ZorvGameLayer* parent, int zOrder, int kind, const char* path, int width, int height) override;
};
