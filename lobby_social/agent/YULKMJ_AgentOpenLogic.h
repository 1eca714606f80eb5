#pragma once
// YULKMJ_AgentOpenLogic: the agent's short-lived connection to a game server, through which an
// agent opens mahjong rooms for other players and dissolves them without taking a seat. An
// invisible layer that the create-room dialog adds as its child, so it lives exactly as long as
// the dialog. It is driven by notifications and answers by notifications:
//   observed "notice_agent_req_create_room"  (array: packed room option, game id)
//            "notice_agent_req_room_dissolve" (integer: room code)
//   posted   "notice_agent_create_room"  (array of seven integers of the create answer:
//                                         room code, +284, +272, +276, +280, +288, +292)
//            "notice_agent_room_dissolve" (integer: the dissolved room code)
//            "notice_room_card_change"    (after the room-card balance changed)
//
// One request at a time: it chooses the server (an open room of the lobby's room list for a
// new room, the server the room lookup names for a dissolve), connects with
// TcpClientSockEx::ConnectServerWithTimeOut (one pass over the addresses directly, then one
// through the lobby's proxy), authenticates (0xFFA0), follows a server list (0xFF12), sends the
// one request and closes the connection on the next task tick after the answer. The messages
// are those of YULKMJ_AgentMsg.h. Every notice goes through the shared message box on the
// owner (the dialog).
//
// A pending operation ends with a notice: the server's answer, a refused authentication, a
// failed room lookup, no server to reach or a lost connection; a later request never sends a
// stale one. Everything runs on the engine thread: the socket is polled from update and one
// received message is handled per frame; room lookups are blocking web requests.
#include <memory>
#include <vector>

#include "framework/net/INetLogic.h"
#include "framework/net/TcpClientSock.h"
#include "framework/scene/GameGlobalInfo.h"
#include "framework/scene/GameViewMsg.h"
#include "framework/ui/ZorvGameLayer.h"

struct RoomItemInfo;

class YULKMJ_AgentOpenLogic : public ZorvGameLayer, public INetLogic {
public:
    // Where the connection stands.
    enum ConnState {
        CONN_IDLE,           // no connection (construction, CloseTempSocket, every address failed)
        CONN_CONNECTING,     // IniTempSocketAuthen walks the addresses
        CONN_AUTHENTICATING, // 0xFFA0 sent, waiting for 0xFFA1 or a server list
        CONN_AUTHENTICATED,  // 0xFFA1 accepted; until the answer, a kick-out or a lost connection
    };
    // One received message not yet handled.
    struct DelayMsg {
        char szData[TCP_SOCK_BUFF_SIZE];
        int iLength;
    };
    enum { NO_PENDING_DISSOLVE = 0, NO_PENDING_CREATE = -1, CREATED_ROOM_VALUES = 7 };

    // The seven integers of a "notice_agent_create_room" object (room code, option bits, the
    // three values passed on, player count, number of games); false for anything else, such
    // as an array of fewer than seven integers.
    static bool ReadCreatedRoomNotice(engine::Ref* object, int (&values)[CREATED_ROOM_VALUES]);

    // Auto-released; every message box is shown on `owner` (not retained; it is the parent).
    static YULKMJ_AgentOpenLogic* Create(ZorvGameLayer* owner);
    ~YULKMJ_AgentOpenLogic() override;

    // Schedules the per-frame update and observes both request notifications.
    void onEnter() override;
    // CloseTempSocket, then both observers are removed.
    void onExit() override;
    // Polls the connection once and handles at most one queued message.
    void update(float dt) override;

    // "notice_agent_req_create_room": pending create and game id from the array (ignored with
    // fewer than two integers), the waiting notice (lobby text 80), and a connect to an open
    // room's server on the next task tick.
    void CallBackAgentCreateRoom(engine::Ref* object);
    // "notice_agent_req_room_dissolve": SendAgentDissolveRoom(code, true).
    void CallBackAgentDissolveRoom(engine::Ref* object);
    // Pending dissolve = code; with `lookup` or without authentication the room lookup names
    // the server (a failed one ends the dissolve with the lookup's text); a lookup naming a
    // server, or no authentication, connects on the next task tick behind lobby text 79;
    // otherwise the request goes out at once on the authenticated connection.
    void SendAgentDissolveRoom(int roomCode, bool lookup);
    // The room lookup (web type 11, blocking): 0 with the room's game, centre and server ids;
    // 1 on a transport failure (the last web text becomes the default network error text);
    // else the server's code (its text becomes the last web text).
    int GetHttpDissolveRoomInfo(int roomCode, int& gid, int& pcid, int& sid);

    // CloseTempSocket, then ConnectServer with the stored room lookup.
    void NextFrameConnectServer(engine::Ref* sender);
    // Chooses the server (see the header), fills the connection record and connects; with no
    // server to choose, the pending operation ends with lobby text 76.
    void ConnectServer(int gid, int pcid, int sid);
    // Connects to the server list's current entry or the chosen server, directly and then
    // through the proxy, and sends the authentication request (see the header).
    void IniTempSocketAuthen();
    void SendAuthenReq();
    // Empties the queue, leaves the authenticated state and closes and destroys the socket
    // (without notice).
    void CloseTempSocket();
    // CloseTempSocket on a task tick (message handlers ask for it; they never close inside).
    void DelayCloseSocketConnect(engine::Ref* sender);
    // Writes the head's tag and id and sends `length` bytes when the socket is connected;
    // otherwise the request is dropped (logged).
    void SendMsgToSocket(char* buffer, unsigned short id, int length);

    // INetLogic: the connection dropped (lobby text 76; the pending operation ends); one
    // message arrived (queued; one longer than a queue entry is logged and dropped).
    void CallbackDelSocketNode(int socketIndex, int reason) override;
    int CallbackTCPReadData(int socketIndex, char* data, int length) override;

    // Dispatches one queued message by its id (0xA038, 0xA03A, 0xFF04, 0xFF12, 0xFFA1; others
    // are ignored).
    void HandleTempSocketNetMsg(const char* data, int length);
    void HandleAuthenRes(const char* data, int length);
    void HandleGetCServerLIstMsg(const char* data, int length);
    void HandleKickOutServer(const char* data, int length);
    void HandleAgentCreateRoomRes(const char* data, int length);
    void HandleAgentDissolveRes(const char* data, int length);

    ConnState GetConnState() const { return m_eState; }
    bool IsAuthenticated() const { return m_eState == CONN_AUTHENTICATED; }
    int GetPendingDissolve() const { return m_iPendingDissolve; }
    int GetPendingCreate() const { return m_iPendingCreate; }
    const GameGlobalInfo& GetConnInfo() const { return m_stConnInfo; }

private:
    explicit YULKMJ_AgentOpenLogic(ZorvGameLayer* owner);

    // The shared box on the owner: kind 1 (a notice) or 3 (a waiting notice).
    void ShowNotice(const char* text);
    void ShowWaiting(const char* text);
    // Ends both pending operations with `text` as a notice.
    void EndPending(const char* text);
    // The new-room choice: an open room of `gid`'s room-card type, or null.
    RoomItemInfo* ChooseNewRoomServer(int gid);
    // The address of the current attempt (server list entry or chosen server) into the record.
    int ChooseAddress(bool viaProxy, char* ip, int ipSize);
    bool ProxyKnown() const;

    GameGlobalInfo m_stConnInfo;     // the fields the authentication request reads
    int m_iChosenServer[4];          // ip, port, second ip, second port (ips in network order)
    std::unique_ptr<TcpClientSock> m_pSocket;
    std::vector<ClientServerInfo> m_vcServerInfo;
    int m_iServerIndex;
    char m_szMsgBuff[TCP_SOCK_BUFF_SIZE];  // the last message sent or received
    int m_iMsgLen;
    std::vector<DelayMsg> m_vcDelayMsg;
    ConnState m_eState;
    int m_iPendingDissolve;  // room code, 0 none
    int m_iPendingCreate;    // packed room option, -1 none
    int m_iGid, m_iPcid, m_iSid;
    ZorvGameLayer* m_pOwner;
};
