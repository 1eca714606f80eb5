#pragma once
// The windows of upper modules that the lobby and the tables open: the club windows (the room
// list adds them), each game's replay player (the battle records and the replay-code window
// add it), the share window (the tables' result screens add it), and the lobby_social windows and services the lobby shell uses (bulletins, the
// pop-up activity, the month card, the share window, the agent room-creation window, the
// downloadable activities and the effects of the lobby's two large buttons). The caller asks
// this factory instead of naming the module the window lives in; the application (app/)
// registers the one implementation when its scene is built. Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "services/ActDynamicData.h"

namespace engine {
class Node;
}
class IReplayPlayer;
class ZorvGameLayer;

// The listener of the downloadable activities (the lobby shell): what a pressed activity
// asks for. `activity` is the activity's layer as the factory handed it out.
class ILobbyActivityCallBack {
public:
    virtual ~ILobbyActivityCallBack() = default;
    // The activity was pressed: its action code (99 browser, 100 web view, 101 another app)
    // and its state (0 ready, 1 picture missing, 2 outside its time, 3 not active).
    virtual void callBackActEvent(int code, int state, ZorvGameLayer* activity) = 0;
    // The activity's app must be downloaded before it can be opened.
    virtual void callBackNeedDwonloadApp(ZorvGameLayer* activity) = 0;
};

// The effects of the lobby's create-room and join-room buttons.
enum LobbyButtonEffect {
    LOBBY_EFFECT_CREATE_ROOM = 0,  // particles behind the create button
    LOBBY_EFFECT_JOIN_ROOM = 1,    // light behind the join button
};

class IUpperWindowFactory {
public:
    virtual ~IUpperWindowFactory() = default;

    // A new, auto-released club main window (MJLB_ClubLayer).
    virtual ZorvGameLayer* CreateClubLayer() = 0;
    // A new, auto-released club entry window (MJLB_ClubLogicLayer).
    virtual ZorvGameLayer* CreateClubLogicLayer() = 0;
    // The replay player singleton of game `gameId` (13, 21, 30; created on first use), or
    // null for a game without one. Whether it is running is its layer's isRunning().
    virtual IReplayPlayer* ShareReplayView(int gameId) = 0;
    // --- Bulletins, pop-up activity, month card (singletons living for the process) ------------
    // The bulletin-list window (QuamBullListLayer).
    virtual ZorvGameLayer* ShareBullListLayer() = 0;
    // Whether the bulletin list pops up by itself in the lobby's pop-up order.
    virtual bool IfShowPopBullListLayer() = 0;
    // Whether the lobby's top bar marks a new bulletin.
    virtual bool IfHaveNewBullClue() = 0;
    // Closes the bulletin list (its close button with a null sender).
    virtual void CloseBullListLayer() = 0;
    // The pop-up activity picture window (QuamPopActLayer) and its decision.
    virtual ZorvGameLayer* SharePopActLayer() = 0;
    virtual bool IfShowPopActLayer() = 0;
    // The month-card window (QuamMonthVipLayer).
    virtual ZorvGameLayer* ShareMonthVipLayer() = 0;
    // A month-card holder has cards to collect today.
    virtual bool IfShowMonthVipSignIn() = 0;
    // Collects today's month-card room cards into the user record; the number collected,
    // below 1 when there were none.
    virtual int MonthVipSignIn() = 0;
    // Whether the month-card offer shows now.
    virtual bool IfShowMonthVipLayer() = 0;
    virtual void CloseMonthVipLayer() = 0;

    // --- Sharing and agent rooms -----------------------------------------------------------
    // The share window (QuamShareLayer); a kind above 0 becomes its share kind (1 the lobby's
    // invitation, 3 a table's result picture), set before the window enters the stage.
    virtual ZorvGameLayer* ShareShareLayer(int shareKind) = 0;
    virtual void CloseShareLayer() = 0;
    // A new, auto-released agent room-creation window (YULKMJ_AgentCreateRoomLayer).
    virtual ZorvGameLayer* CreateAgentCreateRoomLayer() = 0;

    // --- Downloadable activities (Ex_ActDynamicConfManage) ---------------------------------
    // The manager's listener (null: none); kept until replaced.
    virtual void SetActivityListener(ILobbyActivityCallBack* listener) = 0;
    // Reads the activity configuration; true when an activity is queued.
    virtual bool ReadActivityConf() = 0;
    // The first queued activity, taken out of the queue (the reference is the caller's);
    // null when none is queued.
    virtual engine::RefPtr<ZorvGameLayer> PopFrontActivity() = 0;
    // Of an activity handed out above: its state (0 ready, 1 picture missing, 2 outside its
    // time, 3 not active), its n-th argument, its button action (1 when its app must be
    // downloaded first), the download of its app, and showing its picture button and
    // download progress.
    virtual int GetActivityState(ZorvGameLayer* activity) = 0;
    virtual std::string GetActivityArg(ZorvGameLayer* activity, int n) = 0;
    virtual int RunActivityAction(ZorvGameLayer* activity) = 0;
    virtual void StartActivityDownload(ZorvGameLayer* activity) = 0;
    virtual void ShowActivityButton(ZorvGameLayer* activity) = 0;
    // The records of the last read of the activity configuration, in file order (the tables'
    // activity buttons choose from them); none by default.
    virtual void GetActivityRecords(std::vector<ActDynamicData>& out) { out.clear(); }
    // Opens an activity's `link` with the user's query, in the system browser (`browser`) or
    // the in-app web view, as the lobby's activities do; nothing by default.
    virtual void OpenActivityLink(const char* link, bool browser) { (void)link, (void)browser; }

    // --- Shares asked for by the lobby's web pages (share configuration, activities) -------------
    // Whether the activity configuration has an active activity (state 1) whose window (seconds
    // of wall-clock time, both ends inclusive) holds `now`.
    virtual bool HasActiveActivity(long long now) {
        (void)now;
        return false;
    }
    // Whether the share configuration holds share `id`.
    virtual bool HasShareConf(int id) {
        (void)id;
        return false;
    }
    // Runs the configured share `id` with the link `url` as share kind `kind`, logged as `tag`.
    virtual void RunConfiguredShare(int id, const std::string& url, int kind, const char* tag) {
        (void)id, (void)url, (void)kind, (void)tag;
    }
    // Runs the game share configured for `gameId` at position `confPos`; nothing when none is.
    virtual void RunGameShare(int gameId, int confPos, int extra) { (void)gameId, (void)confPos, (void)extra; }

    // --- Lobby effects -----------------------------------------------------------------------
    // A new, auto-released effect node of the lobby's large buttons; it animates by itself
    // while on the stage.
    virtual engine::Node* CreateLobbyButtonEffect(LobbyButtonEffect kind) = 0;
    // Adds the share window (QuamShareLayer) to `parent` at `zOrder`, centred on the window,
    // sharing the picture at `path` (thumbnail `width` x `height`) as share kind `kind`;
    // nothing when it is open already. False when there is no share window to open.
    virtual bool ShowPictureShare(ZorvGameLayer* parent, int zOrder, int kind, const char* path, int width, int height) {
        (void)parent, (void)zOrder, (void)kind, (void)path, (void)width, (void)height;
        return false;
    }

    // The registered factory, or null before the application registered one.
    static IUpperWindowFactory* Shared();
    // Registers `factory` (not owned; it outlives its use), replacing any earlier one.
    static void Register(IUpperWindowFactory* factory);
};
