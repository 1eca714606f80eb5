#pragma once
// GameViewBase: the base of every table view. It owns the table's two connections (the
// main socket for table messages, the second socket on the next port for broadcasts), walks
// the server list, connects with a time-out and falls back to the proxy, authenticates both
// sockets, sends the heartbeat, runs the network test, handles the framework's messages
// (GameViewMsg.h) and queues the table's messages, which it hands to the game one per frame
// while no animation holds the queue. It also keeps the process-wide table settings
// m_GlobalInfo with its settings file "setting.conf". Games derive from it and fill in the
// virtual callbacks.
//
// Frame (update; the room list calls it too while the view is not yet shown): poll the main
// socket, then the second one; every 20,000 ms the 12-byte heartbeat on both; every 100 ms
// the hold time goes down by 100; while the hold counter and the hold time are both below 1,
// the oldest queued message goes to the dispatcher (at most one a frame); CallBackUpdate.
//
// Sockets are never deleted inside their own calls into the view: a close or a reconnect
// asked for from inside a socket callback (a message, a lost connection) takes effect when
// the socket call has returned, and the messages still arriving meanwhile are dropped.
//
// Engine thread only. Connects block the frame loop (up to 12 s for the main socket, 5 s
// for the second one).
#include <deque>
#include <memory>
#include <vector>

#include "engine/RefPtr.h"
#include "framework/net/INetLogic.h"
#include "framework/net/TcpClientSock.h"
#include "framework/scene/GameGlobalInfo.h"
#include "framework/scene/GameViewMsg.h"
#include "framework/ui/ZorvGameLayer.h"

class AniManage;
class GameSceneBase;
class ZorvLoadingBase;
struct UserLoginData;

class GameViewBase : public ZorvGameLayer, public INetLogic {
public:
    // Socket indexes of the two connections.
    enum { MAIN_SOCKET = 0, ALL_SOCKET = 1 };

    // Runs the layer's construction with `loading`, remembers the scene, marks a view without
    // a user id as not logging in, seeds the random generator, enables the back key (which
    // does nothing), reads the settings file, empties the queue and marks the view as
    // existing. Nothing connects yet.
    GameViewBase(GameSceneBase* scene, ZorvLoadingBase* loading);
    // Marks the view as no longer existing and deletes both sockets (closed silently).
    ~GameViewBase() override;

    // --- process-wide -----------------------------------------------------------------------
    // Reads "setting.conf" of the writable folder into m_GlobalInfo and applies volumes and
    // switches to the sound manager. Eight decimal lines: music volume x 100, sound volume
    // x 100, music on, sound on, setting flag, card-counter mode, voice style, network-test
    // tag. Lines of just a line end are skipped; missing lines keep the defaults (volumes
    // 0.5, switches on, 1, 1, 0). Without the file each volume keeps its value in
    // m_GlobalInfo when strictly between 0.001 and 1, else 0.5.
    static void ReadLocalSetting();
    // Writes "setting.conf" from m_GlobalInfo: the eight lines above (volumes x 100
    // truncated, the setting flag always 1), no line end after the last. False when the
    // file could not be written.
    static bool WriteSettingInfo();
    // Zeroes m_GlobalInfo and takes over the launch record: game id, user id, login mode,
    // result value A, the sum of the two launch values (wrapping), the user string and the
    // user text (both cut to their fields); then the server section name of "agent.txt" and
    // the running win count of the local store.
    static void IniParaInfo(const UserLoginData* data);
    static void AddAllWinNum(int n);
    // The hold counter (+1 / -1; a negative counter counts as released) and the hold time.
    static void LockMainMsg();
    static void UnLockMainMsg();
    static void LockMainMsgTimer(unsigned ms);
    static bool IsViewExist();
    static void SetViewExist(bool exist);
    // The kick-out text for a table server no one reached (code 125): "authen_error_125" of
    // "base_txt.conf" [game authen error] behind "[server ip:port]", or
    // "[proxy ip:proxy port:server port]" when the proxy is in use; cut to `outSize`.
    static void NoServerKickText(char* out, int outSize);

    // --- stage ----------------------------------------------------------------------------
    // Resets the network test and m_iRoomShowDuiHuanBox, adds a new animation queue at z 1000
    // and schedules update.
    void onEnter() override;
    // Closes both sockets without notice (the layer's own leaving drops the animation queue).
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override {}

    // --- connections ----------------------------------------------------------------------
    // Writes tag 3 and `id` into a copy of the message's 12-byte head and sends the copy
    // framed on the main / the second socket. Nothing when that socket does not exist or the
    // length is not 12..TCP_SOCK_BUFF_SIZE (logged).
    void SendMsgToMainSocket(void* message, unsigned short id, int length);
    void SendMsgToAllSocket(void* message, unsigned short id, int length);
    // Connects the main socket and sends its authentication request: the servers of the
    // list in turn (else the table server of m_GlobalInfo), directly with an 8 s time-out,
    // then all again through the proxy with 12 s; when every try failed, code 125 goes to
    // CallBackKickOutServerNotice (view running) or AuthenResultOtherError.
    void IniMainSocketAuthen();
    // The authentication request on socket 0 (main) or 1 (second); other values nothing.
    void SendAuthenReq(int socket);
    // Closes both sockets (reason 1, with or without notice) and deletes them.
    void CloseAllSocketConnect(bool notify);
    bool IsMainSocketConnect();
    // Empties the queue and sets both hold values to 0.
    void ClearDataBeforeEnter();
    // A 0xFF05 request every `interval` seconds; when `count` requests in a row went
    // unanswered for a whole interval, the test stops and CallBackNetDelayTime runs. Nothing
    // when count < 1 or the interval is not above 0.5 s.
    void StartNetTest(float interval, int count);
    void StopNetTest();

    // CallBackQuitGameLog, then the scene's QuitGameView(to the room list unless the view
    // was built without a login), then music and effects stop.
    void QuitGame(engine::Ref* sender);
    // The scene's QuitGameView(false), then music and effects stop.
    void QuitGameToLobby(engine::Ref* sender);
    // The on-screen debug text; shows nothing while bDebugBox is 0.
    void DebugMessageBox(const char* text);

    // --- callbacks, in slot order ---------------------------------------------------------
    virtual void ShowMaskLayer(bool show);
    // Reports `code` to the room list (GameViewAuthenResult(code, 0, 0, 0)).
    virtual void AuthenResultOtherError(int code);
    virtual void CallBackQuitGameLog();
    virtual void CallBackNoMoneyKick();
    // result 0: QuitGame; 1: m_iRoomShowDuiHuanBox = 3, then QuitGame; others nothing.
    virtual void CallBackFirstVacResult(int result, int value);
    // INetLogic. A lost or broken socket (reason 0) becomes CallBackKickOutServerNotice
    // 1001 (main) or 1002 (second); a close by the program (reason 1) nothing.
    void CallbackDelSocketNode(int socketIndex, int reason) override;
    // INetLogic. Main socket: the scene sees the message, urgent kick-outs and the network
    // test are handled at once, CallBackFirstHandleMainSocketNetMsg may take the rest, what
    // is left is queued. Second socket: broadcasts (0xFF30) to CallBackShowBullInfo unless
    // ignored, the rest to CallBackHandleAllSocketNetMsg. Messages shorter than 12 bytes, and
    // longer than a queue entry (TCP_SOCK_BUFF_SIZE), are dropped (logged); the connection
    // stays. Returns 1.
    int CallbackTCPReadData(int socketIndex, char* message, int length) override;
    // `count` network-test requests in a row stayed unanswered.
    virtual void CallBackNetDelayTime();
    // The authentication result (0xFFA1): reported to the room list; on success the second
    // socket is connected (blocking, 5 s) and authenticated, then CallBackAuthenResOK.
    // Errors close both sockets and stop there.
    virtual void HandleAuthenRes(char* message, int length);
    // Every dequeued message the base does not handle.
    virtual void CallBackHandleMainSocketNetMsg(char* message, int length);
    // Every main-socket message on arrival that the base does not handle at once; non-zero
    // means handled (not queued).
    virtual int CallBackFirstHandleMainSocketNetMsg(char* message, int length);
    // Second-socket messages other than broadcasts.
    virtual void CallBackHandleAllSocketNetMsg(char* message, int length);
    virtual void CallBackAuthenResOK();
    // code 0: a kick-out notice (`notice` set); 1001 / 1002 main / second socket lost;
    // 125 no server reachable (`notice` null for the codes).
    virtual void CallBackKickOutServerNotice(int code, CommonClientRes* notice);
    virtual void CallBackShowBullInfo(char* message, int length);
    // Every frame after the socket work; `now` is GetTime().
    virtual void CallBackUpdate(unsigned int now);
    // With the disconnect-in-background flag: both sockets closed (no notice) and the queue
    // emptied; then music and effects stop.
    virtual void CallBackGameEnterBackGround();
    // Shows "game_enter_fore_tip" of "base_txt.conf" [game coution info] (box type 3).
    virtual void CallBackGameEnterForeGround();
    virtual void CallBackHandleActiveMoney(char* message, int length);          // 0xFFA3
    virtual void CallBackHandleActGameBaseTaskInfo(char* message, int length);  // 0xFFA4
    virtual void CallBackHandleActGameBaseTaskTips(char* message, int length);  // 0xFFA5
    virtual void CallBackHandleActGameGetLiBao(char* message, int length);      // 0xFFA6
    virtual void CallBackHandleNetWorkTestNotice(char* message, int length);
    virtual void CallBackHandleYBInfoNotice(char* message, int length);         // 0xFFA7

    // Scheduled steps.
    void OnNetTestTimer(float dt);
    void OnKickOutCloseSocket(float dt);

    // --- statics ----------------------------------------------------------------------------
    static GameGlobalInfo m_GlobalInfo;
    static int m_iLockMainMsgCount;  // hold counter
    static int m_iLockMainMsgTime;   // hold time, ms
    static bool s_bProxyOnceGet;     // the last successful connect went through the proxy
    static unsigned char m_cNowVerType;
    static int m_iRoomShowDuiHuanBox;

protected:
    // --- the table's widgets --------------------------------------------------------------
    // Takes the lobby and the room list (GameSceneBase's) off the stage: the table replaces them.
    static void RemoveLobbyAndRoomList();
    // Takes a widget off its parent (kept in its slot); nothing for null or a node without one.
    static void RemoveFromView(engine::Node* node);
    // Adds `node` to the view at `zOrder` unless it is already a child (off another parent first).
    void AddToView(engine::Node* node, int zOrder);
    // Drops a widget slot: off the view and released.
    template <class T>
    static void DropWidget(engine::RefPtr<T>& slot) {
        RemoveFromView(slot);
        slot = nullptr;
    }

    // One queued main-socket message.
    struct NetMsgItem {
        int iLength = 0;
        char szData[TCP_SOCK_BUFF_SIZE];
    };

    GameSceneBase* m_pGameScene;
    TcpClientSock* m_pMainSocket = nullptr;
    TcpClientSock* m_pAllSocket = nullptr;
    std::vector<ClientServerInfo> m_vcServerInfo;
    int m_iServerIndex = 0;  // server of the list being tried
    std::deque<std::unique_ptr<NetMsgItem>> m_vcMsgQueue;
    // The message being handled on arrival.
    char m_szMsgBuff[TCP_SOCK_BUFF_SIZE];
    int m_iMsgBuffLen = 0;
    AniManage* m_pAniManage = nullptr;  // child while on the stage
    // Network test: requests asked for in a row, unanswered so far, last send and receive
    // time (GetTime ms).
    int m_iNetTestCount = 0;
    int m_iNetTestNoAnswer = 0;
    double m_dNetTestSendTime = 0;
    double m_dNetTestRecvTime = 0;
    unsigned char m_cVersion = 255;
    bool m_bDisconnectInBackground = true;

private:
    // What a socket callback asked for, done once the socket call returns.
    enum SocketWork { SOCKET_WORK_NONE, SOCKET_WORK_CLOSE, SOCKET_WORK_CLOSE_NOTIFY, SOCKET_WORK_RECONNECT };

    void CreateMissingSockets();
    // Writes the server to try into szServerIP and wServerPort; returns the port to connect.
    int ChooseServer(bool viaProxy);
    bool ProxyKnown() const;
    bool ConnectAllSocket();
    void SendToSocket(TcpClientSock* sock, void* message, unsigned short id, int length);
    // Marks a socket call into the view in progress / over; pending work runs when the
    // outermost call is over.
    void EnterSocketCall() { ++m_iSocketCallDepth; }
    void LeaveSocketCall();
    void RunSocketWork();
    void HandleMainSocketArrival(char* message, int length);
    void DispatchMainSocketMsg(char* message, int length);
    void HandleKickOut(char* message, int length);
    void HandleNetTest(char* message, int length);
    void HandleServerList(char* message, int length);
    void ReportAuthenResult(int result, int value28, int value24, int gameId);
    void SendHeartBeat();
    void ResetNetTest();

    char m_szSendBuff[TCP_SOCK_BUFF_SIZE];  // kept apart from the arrival buffer
    int m_iSocketCallDepth = 0;
    SocketWork m_eSocketWork = SOCKET_WORK_NONE;
    bool m_bClockStarted = false;
    unsigned m_uLastHeartBeat = 0;
    unsigned m_uLastHoldTick = 0;
};
