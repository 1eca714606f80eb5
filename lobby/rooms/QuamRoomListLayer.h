#pragma once
// The lobby's room list: the one object through which every lobby screen reaches a table. On
// the room-list base (which fetches the room information and enters a table) it
//   - merges the fetched rooms into one entry per room type (room kind and room-type id) and
//     decodes each game's packed rule words into the create-room rule sets
//     (QuamLogicLayer::m_mapCreateRoomDef) the create dialog shows;
//   - opens the create dialog (QuamCreaFdRoomLayer) and the join keypad (QuamJoinGameLayer)
//     and takes their results (ICallBackCreaFDRoom, ICallBackJionGame);
//   - leaves the room hand-over values in its statics, which the table view reads when its
//     game-info answer arrives;
//   - is the device's web-view delegate and acts on the texts a lobby web page returns;
//   - opens the club windows (through IUpperWindowFactory) and the club battle records, and
//     handles the invalid token, the room-card refresh (web type 49) and the return to the
//     foreground (time away on the engine's clock).
//
// Merged entries keep copies of their room, room type and server: they stay valid when the
// base fetches its lists again, and widening a merged entry's opening hours leaves the base's
// own rooms as they are, so a room is only ever entered while it is itself open.
//
// The lobby shell creates one and adds it to the scene; it stays there while a table is
// entered. Engine thread only.
#include <map>
#include <string>
#include <vector>

#include "framework/platform/OsApiBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/ui/GameMsgBoxBase.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/logic/QuamLobbyData.h"
#include "lobby/rooms/QuamCreaFdRoomLayer.h"
#include "lobby/rooms/QuamJoinGameLayer.h"

// One merged entry's own records (RoomItemInfo of m_vcMergedRoomItem points into one).
struct QuamMergedRoom {
    HttpRoomInfo stRoom;
    HttpRoomTypeInfo stType;
    HttpServerInfo stServer;
};

// What a web page's return text asks for (QuamRoomListLayer::ReadWebReturnParam).
struct QuamWebReturnParam {
    enum Kind {
        NONE = 0,          // null or empty
        ROOM_CARDS = 1,    // "update_secondMoney_<n>": iValue[0] the room cards (0 when missing)
        AUTO_GAME = 2,     // "auto_game_<n>": iValue[0] the game id (0 when missing)
        COPY_TEXT = 3,     // "copy_text_<text>": strText
        GAME_SHARE = 4,    // "wx_share_<a>_<b>_<c>": iValue[0..2] (-1 when missing)
        INVITE_SHARE = 5,  // any other text beginning with "wx_share"
        OTHER = 6,         // anything else: nothing is done
    };
    Kind eKind = NONE;
    int iValue[3] = {0, 0, 0};
    std::string strText;
};

class QuamRoomListLayer : public RoomListLayer,
                          public ZorvTouchElement,
                          public ILobbyView,
                          public ICallBackJionGame,
                          public ICallBackCreaFDRoom {
public:
    // Child tags and z-orders of the windows the room list adds.
    enum {
        TAG_CLUB_LAYER = 1235,
        TAG_CLUB_LOGIC_LAYER = 1236,
        Z_CLUB = 99,
        Z_DIALOG = 100,
        Z_ZHANJI = 103,
    };
    // Seconds away after which the foreground handling logs in again, or returns to login.
    enum { AWAY_RELOGIN_SECONDS = 600, AWAY_LOGOUT_SECONDS = 3600 };

    // The base with its extra game id from the lobby record, the newer room-information
    // request (web type 40961) and the table settings read.
    QuamRoomListLayer();

    // The web-view delegate; the table-side record's login mode becomes 1; the create values
    // are cleared; the base's entering (room items built and merged); no automatic re-fetch
    // on returning to the foreground.
    void onEnter() override;
    // The base's leaving; the web-view delegate is cleared.
    void onExit() override;

    // --- Entry points of the lobby screens ------------------------------------------------------
    // Opens the create dialog, preselecting `gameId` (0: the first game). A locked room in the
    // player record is entered again instead (lobby text 9).
    void CallOnBtnCreateRoom(int gameId);
    // m_iCreatClubID becomes the current club's, then CallOnBtnCreateRoom(0).
    void OnBtnClubCreateRoom(engine::Ref* sender = nullptr);
    // Opens the join keypad (or enters the locked room, as the create dialog does).
    void CallOnBtnJoinRoom();
    // Acts on a pending invitation (invite kinds 3 and 4) or a locked room of the player
    // record; 1 when something was shown or entered. The invite kind returns to 0.
    int CallBackJudgePopBox();
    // 1 when the merged list holds a room of `gameId`.
    int CheckRoomInfo(int gameId);
    // Opens the clubs: the entering tip, then on the next task tick the club lists.
    void OnBtnClub(engine::Ref* sender);
    // The battle records of club `clubId` (z-order 103) unless they are shown.
    void CallBackBtnZhanJi(int clubId);
    // The same with the club id carried by `sender` (an engine Integer).
    void OnBtnClubZhanJi(engine::Ref* sender);
    // The club main window (tag 1235) or the club entry window (tag 1236), z-order 99,
    // unless a child with that tag exists.
    void ShowClubLayer();
    void ShowClubLogicLayer();
    // The back key for the club windows: removes the child tagged 1236 when there is one,
    // else the one tagged 1235; 1 when one was removed.
    int CallBackClubKeyBackClicked();
    // Invalid token: with `showBox` the last web text whose confirm leaves, else the leaving
    // on the next task tick.
    void CallBackTokenInvalidBoxClue(bool showBox);
    // Copies the player into the table-side record (user id, nickname, token; no-user mode
    // off). Every road into a table runs it first.
    void InitUserBaseInfo();

    // --- Base operations ------------------------------------------------------------------------
    // Web type 49 answers: the room-card count at +8 is taken over (not while the shop is
    // open); a failed or short answer changes nothing.
    void CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) override;
    // The time of day of going to the background.
    void CallBackGameEnterBackGround() override;
    // The time away decides: at most 600 s the room cards and the pending room are checked
    // (web types 49, 36); up to 3600 s the second login step runs again quietly (web type 7);
    // longer, the lobby returns to the login screen. Nothing while the login screen or the
    // shop is up.
    void CallBackGameEnterForeGround() override;
    // Sets the scene's game id to the game of the server's first room, then the base's entry.
    bool EnterLockServer(int serverId, int roomId) override;
    // Merges the base's items (see the header comment) and rebuilds the rule sets.
    void CallBackReorderRoomItem(std::vector<RoomItemInfo>& items, bool flag) override;
    // Always lets the base's leaving close the table view.
    int CallBackQuitRoomList() override { return 1; }

    // --- Results of the dialogs and the web view --------------------------------------------------
    // A text a lobby web page returned (see ReadWebReturnParam for what each asks).
    virtual void CallbackWebReturnParam(const char* param) override;
    // The keypad's lookup named a locked server and room: they are entered with `roomCode`.
    virtual void CallBackJoinGame(int roomCode) override;
    // The keypad's lookup without a lock: a room-card room of the looked-up game is entered
    // to sit at `roomCode`.
    virtual void CallBackJoinGame2(int roomCode) override;
    // The create dialog's choice: the hand-over values are set and a room-card room of
    // `gameId` is entered; a refused entry shows why and resets them.
    virtual void CallBackCreaFdRoom(int createValue, int gameId, int ruleType, int playerType) override;
    void CallbackCloseWebView(WebEffectType) override {}
    void CallbackGameEnterForeground() override {}
    void CallbackGameEnterBackground() override {}
    void CallBackListenInstallGame(const char*, int, int) override {}

    // --- Message-box and next-frame callbacks ------------------------------------------------
    void OnBtnCallBackNext(engine::Ref* sender);
    void OnBtnAutoGame(engine::Ref* sender);
    void OnQuitRoomList(engine::Ref* sender);
    void CallBackReturnToLoginLayer(engine::Ref* sender);
    void NextFrameCheckInviteInfo(engine::Ref* sender);
    void NextFrameUserLoginSecond(engine::Ref* sender);
    void NextFrameGetUserClubInfo(engine::Ref* sender);

    // --- Rules, readable alone ---------------------------------------------------------------
    // Widens `kept` by `other`: opening at the earlier opening hour, ending at the later end;
    // a span of 24 hours or more is open all day (0, 24).
    static void MergeOpenHours(HttpRoomInfo* kept, const HttpRoomInfo& other);
    // `items` merged to one entry per room kind and room-type id, in first-seen order.
    static std::vector<QuamMergedRoom> MergeRoomItems(const std::vector<RoomItemInfo>& items);
    // The rule set of `gameId` from a room type's packed rule words W5..W8 (words 5 to 8):
    // base-100 digits, least significant first; W5 and W6 in pairs at 1.. and 26.. while
    // both have digits left, W7 at 6.., W8 at 11.. (at least one digit each, at most five). A
    // negative word has no digits.
    static CreateRoomDef DecodeCreateRoomDef(int gameId, const HttpRoomTypeInfo& type);
    // The rule sets of the merged entries: the first room type of a game wins; game 21 only
    // when `showDdz`.
    static std::map<int, CreateRoomDef> AnalysisCreateRoomData(const std::vector<RoomItemInfo>& merged, bool showDdz);
    // What a web page's return text asks for; numbers are read with range checks (a number
    // that is missing or does not fit an int counts as missing).
    static QuamWebReturnParam ReadWebReturnParam(const char* param);

    // --- Room hand-over values ---------------------------------------------------------------
    // 0: the next table view sits down by room code; above 0: it creates a room, the value
    // being the 1-based index of the chosen round-count option.
    static int m_iIfCreateRoom;
    // Rule index (0 or 1) chosen in the create dialog.
    static int m_iCreatRuleType;
    // Player-count index chosen in the create dialog (0-4).
    static int m_iCreatPlayerType;
    // Room code to sit at.
    static int m_iRoomCode;
    // Club under which the room is created; 0: a personal room.
    static int m_iCreatClubID;
    // Non-zero while the room-card shop is open.
    static int m_iIfIntoChge;

    // --- Fields --------------------------------------------------------------------------------
    std::vector<QuamMergedRoom> m_vcMergedRoom;     // the merged entries' own records
    std::vector<RoomItemInfo> m_vcMergedRoomItem;   // one per room type, pointing into m_vcMergedRoom
    std::vector<RoomItemInfo*> m_vcFdRoomItem;      // the room-card entries (room kind 1)
    int m_iEnterBackTime = 0;  // time of day (s) when the application went to the background; 0 never

private:
    // Steps 1 and 2 of both entry points: the merged list is made when missing (lobby text 8
    // and a fetch when there is nothing to merge); a locked room is entered again (true).
    bool PrepareRoomsOrEnterLocked();
    void RebuildFdRoomItems();
    RoomItemInfo* FdRoomOfGame(int gameId);
    // The base's entry with the entry refusals shown (lobby texts 10 and 12,
    // "authen_error_127"); the result.
    int EnterRoomOf(RoomItemInfo* item);
    // The invitation share of the web view (text beginning with "wx_share").
    void InviteShare();
    // The re-login box of the foreground checks (results 91, 92, 97).
    void ShowReloginBox(int result);
    void ShowRoomBox(const char* text, MessageBoxType type, engine::MenuSelector confirm = nullptr,
                 engine::MenuSelector cancel = nullptr, float delay = 0);
    static void SetSceneGameID(int gameId);
};
