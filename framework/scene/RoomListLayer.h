#pragma once
// RoomListLayer: the base of the room list through which a table is entered (the lobby's
// room list derives from it). It fetches the game servers, room types and rooms from the web
// interface, builds one room item per known room, picks an open room for a button press,
// creates, connects and authenticates the table view through the application scene, pumps
// the new view's sockets while it is not yet shown, and shows the view, or the error, when
// the view reports its authentication result (IGameViewAuthenResult). A process-wide current
// room list is kept by shareRoomListLayer.
//
// Room-information answer (at most 10,240 bytes; little-endian i32 fields):
//   +0  result; 0: success, any other value: an error text from +4
//   +4  server count a, +8 room-type count b, +12 room count c (each at least 1)
//   +16 a HttpServerInfo (20 bytes), then b HttpRoomTypeInfo (40), then c HttpRoomInfo (24)
// The counts are checked against the bytes received before any record is read.
//
// Requests are signed web heads (FillTXWebMsgHead) sent blocking, as hex-coded GET, to
// "http_url" of "server.conf" (section "use_section" of "agent.txt", default "release"):
//   newer form, web type 40961: the 144-byte head and four zero bytes (148 bytes);
//   older form, web type 4: the head, +144 i32 game id, +148 i32 m_iRoomListValue (152
//   bytes), one request per extra game id and one for the scene's; answers of at most 2,048
//   bytes whose room-type ids gain game id x 10000.
//
// Engine thread only; a fetch blocks it for up to the web client's blocking time-out.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/scene/IGameViewAuthenResult.h"
#include "framework/store/ZorvRand.h"
#include "framework/ui/ZorvGameLayer.h"

// A table server (20 bytes on the wire).
struct HttpServerInfo {
    int32_t iServerID;
    uint32_t dwServerIP;   // IPv4, network order (the wire's bytes as they came)
    int32_t iServerPort;
    uint32_t dwProxyIP;    // second address, for use through a proxy
    int32_t iProxyPort;
};

// A room type (40 bytes on the wire): words 0 to 3 named, words 4 to 9 in iValue[0..5] (words
// 5 to 8, iValue[1..4], are the lobby's packed rule words).
struct HttpRoomTypeInfo {
    int32_t iRoomTypeID;  // game id x 10000 + n
    int32_t iMinMoney;
    int32_t iMaxMoney;
    int32_t iRoomKind;    // 1: room-card room
    int32_t iValue[6];
};

// A room (24 bytes on the wire).
struct HttpRoomInfo {
    int32_t iServerID;
    int32_t iRoomTypeID;
    int32_t iOpenHour;  // 0-23
    int32_t iOpenSpan;  // hours
    int32_t iReserved[2];
};

// One room of the list with its type and server. The pointers point into the layer's lists
// and are valid until the lists are fetched again (the items are rebuilt then).
struct RoomItemInfo {
    int iGameID;  // room-type id / 10000
    int iReserved;
    HttpRoomInfo* pRoomInfo;
    HttpRoomTypeInfo* pRoomTypeInfo;
    HttpServerInfo* pServerInfo;
};

// The three lists of a room-information answer.
struct RoomInfoLists {
    std::vector<HttpServerInfo> vcServer;
    std::vector<HttpRoomTypeInfo> vcRoomType;
    std::vector<HttpRoomInfo> vcRoom;
};

// The room chosen for entering a table.
struct RoomChooseInfo {
    char szServerIP[20];
    uint16_t wServerPort;
    char szRoomServerIP[20];
    uint16_t wRoomServerPort;
    int iRoomKey;
    int iRoomTypeValue[10];  // the chosen room type's ten words
};

class RoomListLayer : public ZorvGameLayer, public IGameViewAuthenResult {
public:
    enum {
        WEB_MSG_ROOM_INFO = 40961,  // 0xA001, the newer request
        WEB_MSG_ROOM_LIST = 4,      // the older request
        ROOM_INFO_REQ_SIZE = 148,
        ROOM_LIST_REQ_SIZE = 152,
        ROOM_INFO_ANSWER_SIZE = 10240,
        ROOM_LIST_ANSWER_SIZE = 2048,
        FETCH_INTERVAL_SECONDS = 10,     // at most one fetch in this time
        REFRESH_AFTER_SECONDS = 3599,    // RefreshRoomInfo fetches again after more than this
    };
    // Results of GetHttpInfo.
    enum {
        HTTP_INFO_OK = 0,            // fetched, or nothing to do
        HTTP_INFO_NO_NETWORK = 1,
        HTTP_INFO_TRANSPORT = 4,
        HTTP_INFO_SERVER_ERROR = 5,  // the server's text in errorText
        HTTP_INFO_MALFORMED = 6,
        HTTP_INFO_TOO_LONG = 99,
    };
    // Results of onBtnEnterGame.
    enum {
        ENTER_OK = 0,
        ENTER_TOO_MUCH_MONEY = 1,  // iResultValueA at or above the room type's maximum
        ENTER_NO_OPEN_ROOM = 2,
        ENTER_TOO_LITTLE_MONEY = -1,  // below the minimum (the byte 255 read as signed)
    };

    RoomListLayer();
    // Forgets itself as the current room list.
    ~RoomListLayer() override;

    // A non-null `layer` becomes the current room list (not retained). With null, the
    // current one is returned; a plain RoomListLayer, kept for the process, is created when
    // there is none.
    static RoomListLayer* shareRoomListLayer(RoomListLayer* layer);

    // The signed head of a room-list request (144 bytes at `record`, `length` bytes in all,
    // zeroed by the caller with its body written): message type at 32, `time` at 36, the
    // device's MAC text at 40 (40 bytes), 1 at 80, the agent id at 84, the version text
    // "V%.2f" of the device's version at 88 (16 bytes), the launch record's user id at 104,
    // its user string at 108 (32 bytes) and its game id at 140; at 0 the MD5 (32 lower-case
    // hex digits, no terminator) of bytes 32 to the end followed by the 18-character signing
    // text of "deploy_keys.conf" [web_sign] "head_sign_text". False (nothing signed) when
    // `length` is below 144 or above 1024, or the signing text is missing.
    static bool FillTXWebMsgHead(int type, int time, char* record, int length);

    // Reads a room-information answer of `length` bytes into `out` (left alone unless the
    // answer is good). HTTP_INFO_OK; HTTP_INFO_SERVER_ERROR with the answer's text in
    // `errorText` (`errorSize` bytes, always terminated; untouched when the answer carries no
    // text); HTTP_INFO_MALFORMED for an answer
    // shorter than its counts say or with a list that is empty.
    static int ParseRoomInfo(const char* data, int length, RoomInfoLists* out, char* errorText, int errorSize);
    // Whether a room is open at the local hour `hour`: opening 0 with a span of 24 always;
    // opening + span <= 24: opening <= hour < opening + span; otherwise (across midnight)
    // hour < opening + span - 24 or hour >= opening.
    static bool IsRoomOpenAtHour(const HttpRoomInfo& room, int hour);

    // Fetches the room information (at most once in 10 s; see the header comment). Returns an
    // HTTP_INFO_ result; `errorText` first receives "http_error_txt" of "base_txt.conf"
    // [game coution info].
    int GetHttpInfo(char* errorText, int errorSize);
    template <std::size_t N>
    int GetHttpInfo(char (&errorText)[N]) {
        return GetHttpInfo(errorText, static_cast<int>(N));
    }
    // Forgets the fetched game id and fetches again: success closes the shared box and
    // rebuilds the room items; failure shows the error text (with " <code>" unless the
    // server sent it) in a box whose button leaves through QuitInner.
    void GetRoomInfoRefresh(engine::Ref* sender);
    // Rebuilds the room items (one per room whose type and server are known) and passes them
    // to CallBackReorderRoomItem.
    void SetRoomItemInfo(bool flag);
    // Whether the item's room is open at the local hour of the engine's clock.
    bool CheckRoomTime(RoomItemInfo* item);
    // Among the items of `item`'s room type that are open now, one chosen uniformly with
    // m_stRand; null when none is.
    RoomItemInfo* ChooseOpenRoomItem(const RoomItemInfo* item);
    // Enters the chosen room: the table settings get the chosen server and room key, the
    // scene prepares the entry (proxy, authentication version) and creates the table view,
    // which connects and authenticates; while its main socket is connected the room list
    // pumps it every frame.
    void EnterGame(engine::Ref* sender);
    // Leaves: when CallBackQuitRoomList returns non-zero, the scene leaves the table view
    // (QuitGameView(false)).
    void QuitInner(engine::Ref* sender);
    // Serves the current table view's sockets while the view is not on the stage.
    void update(float dt) override;
    // The layer's own entering; iVipType from the local store's "lobby_vip_type" (default
    // 96); the room items are rebuilt.
    void onEnter() override;

    // --- virtual operations, in slot order --------------------------------------------------
    virtual void CallBackGameEnterBackGround() {}
    // RefreshRoomInfo(0).
    virtual void CallBackGameEnterForeGround();
    virtual void CallBackFirstVacResult(int result, int value) { (void)result, (void)value; }
    virtual void CallBackShowFirstBtn(bool show) { (void)show; }
    virtual void CallBackShowJiuJiBtn(bool show) { (void)show; }
    // The table view's report. 0: ShowGameView. 1 (already at a table): EnterLockServer with
    // the values at +28 (server id) and +24 (room key) when the game has rooms here, else
    // "authen_error_2" with a 6 s automatic close; 2 (invalid token): the local store's
    // "key_lobby_invalid_token" becomes 1 and "authen_error_14" is shown; other values
    // ShowAuthenErrorMsg. The boxes' buttons leave through QuitInner.
    void GameViewAuthenResult(int result, int value28, int value24, int gameId) override;
    // Shows "authen_error_<code>" of "base_txt.conf" [game authen error] ("error code:[%d]"
    // when there is none; 125 prefixed with the server, or the proxy, tried), closes the view's
    // sockets and stops pumping it.
    virtual void ShowAuthenErrorMsg(int code);
    // When marked for it (m_bAutoRefresh) or `force` > 0, and more than 3,599 s after the last
    // fetch: shows "http_enter_tip" and fetches again on the next task tick.
    virtual void RefreshRoomInfo(int force);
    virtual void CallBackVacProcess(int value) { (void)value; }
    virtual void CallBackRoomState(int state, int value) { (void)state, (void)value; }
    // Unless the view was made without a login: stops pumping, hands the room list to the
    // deferred removal when it is on the stage, and has the scene show the view (0.3 s later
    // with m_bNextFrameShow).
    virtual void ShowGameView();
    virtual void CallBackAutoGame(engine::Ref* sender) { (void)sender; }
    // Re-entry into a table the user is locked in: the server with `serverId`, its first room
    // and that room's type are chosen with `roomKey`, and EnterGame runs on the next task
    // tick. False when they are not in the lists.
    virtual bool EnterLockServer(int serverId, int roomKey);
    // Picks an open room of the item's type (ENTER_NO_OPEN_ROOM when none), stores its type's
    // values, checks iResultValueA against the type's money range (ENTER_TOO_LITTLE_MONEY,
    // ENTER_TOO_MUCH_MONEY), stores the server, shows "http_enter_tip" and enters on the next
    // task tick (ENTER_OK).
    virtual int onBtnEnterGame(RoomItemInfo* item);
    virtual void CallBackReorderRoomItem(std::vector<RoomItemInfo>& items, bool flag) { (void)items, (void)flag; }
    // Non-zero lets QuitInner leave the table view.
    virtual int CallBackQuitRoomList() { return 0; }
    virtual void CallBackAuthenResultOtherError(int code) { (void)code; }

    // --- fields ---------------------------------------------------------------------------
    std::vector<HttpServerInfo> m_vcServerInfo;
    std::vector<HttpRoomTypeInfo> m_vcRoomTypeInfo;
    std::vector<HttpRoomInfo> m_vcRoomInfo;
    std::vector<RoomItemInfo> m_vcRoomItem;
    char m_szHttpUrl[256];
    int64_t m_iLastFetchTime;  // engine clock seconds of the last successful fetch; 0: none
    int m_iFetchGameID;        // the scene's game id of that fetch
    RoomChooseInfo m_stChooseInfo;
    bool m_bUseNewHttpReq;     // the newer request (set by the lobby's room list)
    bool m_bNextFrameShow;     // show the view 0.3 s after its authentication
    bool m_bAutoRefresh;       // RefreshRoomInfo acts without being forced
    int m_iExtraGameID;        // older request: one more game's rooms
    int m_iRoomListValue;      // older request: the value at +148
    ZorvRandKiss m_stRand;     // the room choice; seeded from the clock

private:
    // One signed request of `type` and `length` bytes (the older form carries `gameId`),
    // its answer read into `out`. An HTTP_INFO_ result.
    int RequestRoomInfo(int type, int length, int gameId, int answerSize, RoomInfoLists* out, char* errorText,
                        int errorSize);
    int FetchOlderForm(int gameId, char* errorText, int errorSize);
    void TakeLists(RoomInfoLists& lists, int gameId);
    void ChooseServer(const HttpServerInfo& server, const HttpRoomTypeInfo& type, int roomKey);
    void ShowBox(const char* text, int type, engine::MenuSelector confirm, engine::MenuSelector cancel, float delay);
};
