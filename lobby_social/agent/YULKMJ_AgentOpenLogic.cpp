/*
 * Carries one agent request, opening or dissolving a room, from a notification to a posted result
 * over a socket kept just for it. A request handler stores the operation in a pending field and
 * defers the connect by a task tick; ConnectServer then fills m_stConnInfo and m_iChosenServer,
 * and IniTempSocketAuthen walks the addresses and authenticates. Arriving messages are queued by
 * the socket callback and taken off one per frame by update, which dispatches them by id.
 * HandleAuthenRes sends whatever is pending, and the answer handlers clear it, post the outcome
 * and ask for a deferred close. The pending fields outlive CloseTempSocket, which is what lets a
 * request survive a reconnect.
 */
#include "lobby_social/agent/YULKMJ_AgentOpenLogic.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/GameMsgHead.h"
#include "framework/net/TcpClientSockEx.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/agent/YULKMJ_AgentMsg.h"

namespace {

const char kNoticeReqCreate[] = "notice_agent_req_create_room";
const char kNoticeReqDissolve[] = "notice_agent_req_room_dissolve";
const char kNoticeCreated[] = "notice_agent_create_room";
const char kNoticeDissolved[] = "notice_agent_room_dissolve";
const char kNoticeRoomCard[] = "notice_room_card_change";

// Lobby texts of the connection.
const int kTextNoServer = 76;
const int kTextCreateAuthen = 77;
const int kTextDissolveAuthen = 78;
const int kTextDissolving = 79;
const int kTextCreating = 80;
const int kTextEmptyServerList = 130;

const int kProxyTimeout = 12;
const int kDirectTimeout = 8;
const int kProxyTextSize = 64;
const int kNameCopySize = 32;
const int kUserStringSize = 20;
const int kWebAnswerSize = 1024;
const int kDefaultVipType = 96;

// A port outside 1 to 65535 becomes 0 instead of wrapping: 70000 cast directly would turn into
// 4464.
uint16_t PortOf(int port) { return port > 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0; }

// The balance moved by a count from outside, kept inside the int range.
int MoveBalance(int balance, int64_t by) {
    // The sum is taken in 64 bits and clamped afterwards, so a balance of 2147483640 moved by 10
    // ends at INT_MAX rather than overflowing.
    const int64_t moved = static_cast<int64_t>(balance) + by;
    return static_cast<int>(moved > INT_MAX ? INT_MAX : (moved < INT_MIN ? INT_MIN : moved));
}

void Post(const char* name, engine::Ref* object) { engine::NotificationCenter::instance().postNotification(name, object); }

}  // namespace

// Each element is checked by dynamic_cast, and a null object fails the first one. Values are
// stored as the loop goes, so after a false return the first entries of `values` may already be
// overwritten; callers should use them only on true.
bool YULKMJ_AgentOpenLogic::ReadCreatedRoomNotice(engine::Ref* object, int (&values)[CREATED_ROOM_VALUES]) {
    engine::Array* array = dynamic_cast<engine::Array*>(object);
    if (!array || array->count() < static_cast<std::size_t>(CREATED_ROOM_VALUES)) return false;
    for (int i = 0; i < CREATED_ROOM_VALUES; ++i) {
        engine::Integer* value = dynamic_cast<engine::Integer*>(array->objectAtIndex(static_cast<std::size_t>(i)));
        if (!value) return false;
        values[i] = value->getValue();
    }
    return true;
}

YULKMJ_AgentOpenLogic* YULKMJ_AgentOpenLogic::Create(ZorvGameLayer* owner) {
    YULKMJ_AgentOpenLogic* logic = new YULKMJ_AgentOpenLogic(owner);
    logic->autorelease();
    return logic;
}

YULKMJ_AgentOpenLogic::YULKMJ_AgentOpenLogic(ZorvGameLayer* owner)
    : ZorvGameLayer(nullptr), m_iServerIndex(0), m_iMsgLen(0), m_eState(CONN_IDLE),
      m_iPendingDissolve(NO_PENDING_DISSOLVE), m_iPendingCreate(NO_PENDING_CREATE), m_iGid(0), m_iPcid(0), m_iSid(0),
      m_pOwner(owner) {
    // Zeroed fields leave the proxy text empty and its port 0, so ProxyKnown is false until
    // ConnectServer has filled the record.
    std::memset(&m_stConnInfo, 0, sizeof m_stConnInfo);
    std::memset(m_iChosenServer, 0, sizeof m_iChosenServer);
    std::memset(m_szMsgBuff, 0, sizeof m_szMsgBuff);
}

YULKMJ_AgentOpenLogic::~YULKMJ_AgentOpenLogic() { CloseTempSocket(); }

void YULKMJ_AgentOpenLogic::onEnter() {
    ZorvGameLayer::onEnter();
    scheduleUpdate();
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    // The observers are added here and removed in onExit, so requests posted while the layer is
    // off the stage are not received.
    centre.addObserver(this, engine::notificationSelector(&YULKMJ_AgentOpenLogic::CallBackAgentCreateRoom),
                       kNoticeReqCreate, nullptr);
    centre.addObserver(this, engine::notificationSelector(&YULKMJ_AgentOpenLogic::CallBackAgentDissolveRoom),
                       kNoticeReqDissolve, nullptr);
}

void YULKMJ_AgentOpenLogic::onExit() {
    ZorvGameLayer::onExit();
    // Closing also empties the message queue, so an answer still waiting there is not handled
    // after the layer has left.
    CloseTempSocket();
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.removeObserver(this, kNoticeReqCreate);
    centre.removeObserver(this, kNoticeReqDissolve);
}

// The socket is read before the queue is looked at. Three messages queued together are handled
// over three frames, in the order they arrived.
void YULKMJ_AgentOpenLogic::update(float) {
    if (m_pSocket && m_pSocket->IsSocketConnectOK()) {
        const bool quiet = isRunning();
        if (!quiet) engine::log("main read start  IP:%s Port:%d ", m_stConnInfo.szServerIP, m_stConnInfo.wServerPort);
        m_pSocket->ReadSocketNodeData();
        if (!quiet) engine::log("main read end IP:%s Port:%d ", m_stConnInfo.szServerIP, m_stConnInfo.wServerPort);
    }
    // This part does not depend on the connection: CallbackDelSocketNode leaves the queue alone,
    // so messages that arrived before a loss are still handled. CloseTempSocket is what discards
    // them.
    if (m_vcDelayMsg.empty()) return;
    // Taken off the queue first: a handler may empty it (a reconnect closes the socket).
    DelayMsg msg = m_vcDelayMsg.front();
    m_vcDelayMsg.erase(m_vcDelayMsg.begin());
    HandleTempSocketNetMsg(msg.szData, msg.iLength);
}

// --- requests ------------------------------------------------------------------------------

void YULKMJ_AgentOpenLogic::CallBackAgentCreateRoom(engine::Ref* object) {
    engine::Array* values = dynamic_cast<engine::Array*>(object);
    if (!values || values->count() < 2) return;
    engine::Integer* option = dynamic_cast<engine::Integer*>(values->objectAtIndex(0));
    engine::Integer* gameId = dynamic_cast<engine::Integer*>(values->objectAtIndex(1));
    // Nothing has been changed up to here, so a malformed notice leaves an operation already under
    // way as it was.
    if (!option || !gameId) return;
    m_iPendingCreate = option->getValue();
    m_iGid = gameId->getValue();
    // ChooseAddress prefers a non-empty server list to the chosen server, so entries left from an
    // earlier request would send this one to the wrong place.
    m_vcServerInfo.clear();
    ShowWaiting(QuamLobbyText::GetText(kTextCreating));
    // With both ids 0, ConnectServer takes its new-room branch and looks for an open room of
    // m_iGid instead of a named server.
    m_iPcid = 0;
    m_iSid = 0;
    // The deferred call takes no arguments and reads m_iGid, m_iPcid and m_iSid when it runs, so
    // they have to be set by now.
    AddNextFrameToDo(&YULKMJ_AgentOpenLogic::NextFrameConnectServer, nullptr);
}

void YULKMJ_AgentOpenLogic::CallBackAgentDissolveRoom(engine::Ref* object) {
    engine::Integer* code = dynamic_cast<engine::Integer*>(object);
    if (!code) return;
    // As for a create, an old server list would take precedence over the server the lookup is
    // about to name.
    m_vcServerInfo.clear();
    SendAgentDissolveRoom(code->getValue(), true);
}

// Runs twice for a typical dissolve. The first call, with lookup true, finds the server and
// schedules the connect; the second comes from HandleAuthenRes with lookup false on the
// authenticated connection and goes straight to sending. The room code waits in m_iPendingDissolve
// in between.
void YULKMJ_AgentOpenLogic::SendAgentDissolveRoom(int roomCode, bool lookup) {
    m_iPendingDissolve = roomCode;
    if (lookup || !IsAuthenticated()) {
        // The lookup writes directly into the members that NextFrameConnectServer reads later, and
        // it zeroes them even when it fails.
        if (GetHttpDissolveRoomInfo(roomCode, m_iGid, m_iPcid, m_iSid) != 0) {
            // The dissolve ends here; it must not wait for a later connection.
            m_iPendingDissolve = NO_PENDING_DISSOLVE;
            ShowNotice(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText);
            return;
        }
        // Centre and server both 0 on an authenticated connection means there is nowhere else to
        // go, and the request is sent below. The same zeros without authentication still connect,
        // and ConnectServer then picks an open room of the looked-up game.
        if (m_iPcid != 0 || m_iSid != 0 || !IsAuthenticated()) {
            ShowWaiting(QuamLobbyText::GetText(kTextDissolving));
            AddNextFrameToDo(&YULKMJ_AgentOpenLogic::NextFrameConnectServer, nullptr);
            return;
        }
    }
    char msg[AGENT_ROOM_REQ_LEN];
    // The builder returns 0 if the message does not fit; SendMsgToSocket rejects that length
    // because it is shorter than the game head.
    const int length = BuildAgentDissolveRoomReq(msg, sizeof msg, roomCode);
    SendMsgToSocket(msg, AGENT_MSG_DISSOLVE_ROOM_REQ, length);
}

int YULKMJ_AgentOpenLogic::GetHttpDissolveRoomInfo(int roomCode, int& gid, int& pcid, int& sid) {
    // The ids are cleared first, so every failing return leaves them 0 and no server of an earlier
    // lookup remains.
    gid = pcid = sid = 0;
    QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    // The caller shows szLastHttpMsgText after a failure, so each failing path fills it before
    // returning. Here the detailed code goes to the log alone, and the caller gets 1 whether it
    // was -1, -2 or the web client's own value.
    auto transportFailure = [](int rt) {
        engine::log("GetHttpDissolveRoomInfo: transport failure [%d]", rt);
        QuamLobbyInfo& info = QuamLogicLayer::m_LobbyInfo;
        CopyBounded(info.szLastHttpMsgText, static_cast<int>(sizeof info.szLastHttpMsgText), info.szDefaultNetErrText);
        return 1;
    };
    char record[AGENT_ROOM_LOOKUP_REQ_SIZE];
    ByteWriter body(record, AGENT_ROOM_LOOKUP_REQ_SIZE);
    // The room code follows the 144-byte head, and 144 + 4 gives the 148 bytes of the request. It
    // is in place before FillTXWebMsgHead receives the whole record.
    body.WriteI32(AGENT_WEB_HEAD_SIZE, roomCode);
    const int now = static_cast<int>(engine::clock().timeOfDay().seconds);
    if (!RoomListLayer::FillTXWebMsgHead(TXMSG_JOIN_ROOM, now, record, AGENT_ROOM_LOOKUP_REQ_SIZE)) {
        return transportFailure(-1);
    }
    char answer[kWebAnswerSize];
    int length = 0;
    // The engine thread waits here for the web answer, so no frame is drawn and no socket message
    // is handled meanwhile.
    const int rt = ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(lobby.szWebInterfaceUrl, answer, length,
                                                                           record, AGENT_ROOM_LOOKUP_REQ_SIZE);
    if (rt != 0) return transportFailure(rt);
    WebAnswerHead head;
    if (!ReadWebAnswerHead(answer, length, &head)) return transportFailure(-2);
    if (head.iRt != 0) {
        engine::log("rt[%d],szLastHttpMsgText[%s]", head.iCode, head.szText);
        CopyBounded(lobby.szLastHttpMsgText, static_cast<int>(sizeof lobby.szLastHttpMsgText), head.szText);
        // A failure must never read as success, whatever code the server gave.
        return head.iCode != 0 ? head.iCode : 1;
    }
    JoinRoomRes room;
    // The same answer is read a second time, now for the room's fields. A good head with a body
    // too short for them counts as a transport failure, and the ids stay 0.
    if (!ReadJoinRoomRes(answer, length, &room)) return transportFailure(-2);
    gid = room.iGameID;
    pcid = room.iCenterID;
    sid = room.iServerID;
    return 0;
}

// --- choosing the server and connecting ------------------------------------------------------

void YULKMJ_AgentOpenLogic::NextFrameConnectServer(engine::Ref*) {
    // Drops the previous connection together with its queued messages, so an answer meant for an
    // earlier request cannot be taken for this one. The pending operation is kept for
    // HandleAuthenRes.
    CloseTempSocket();
    ConnectServer(m_iGid, m_iPcid, m_iSid);
}

// Only the first item of kind 1 for this game is considered: it is handed to ChooseOpenRoomItem,
// and that result is final even if later items would match too. The caller has to check for null
// as well as for a missing pServerInfo.
RoomItemInfo* YULKMJ_AgentOpenLogic::ChooseNewRoomServer(int gid) {
    RoomListLayer* list = RoomListLayer::shareRoomListLayer(nullptr);
    for (RoomItemInfo& item : list->m_vcRoomItem) {
        if (item.pRoomTypeInfo && item.pRoomTypeInfo->iRoomKind == 1 && item.iGameID == gid) {
            return list->ChooseOpenRoomItem(&item);
        }
    }
    return nullptr;
}

void YULKMJ_AgentOpenLogic::ConnectServer(int gid, int pcid, int sid) {
    char proxy[kProxyTextSize] = "";
    int proxyPort = 0;
    QuamLogicLayer::shareQuamLogicLayer()->GetProxyInfo(proxy, sizeof proxy, proxyPort, GameViewBase::s_bProxyOnceGet);
    GameGlobalInfo& info = m_stConnInfo;
    CopyBounded(info.szProxyIP, static_cast<int>(sizeof info.szProxyIP), proxy);
    info.iProxyPort = proxyPort;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    info.iUserID = user.iUserID;
    // strnlen limits the read to the source array, so a token filling it without a terminator is
    // not read past its end. The nickname below is treated the same way.
    CopyBounded(info.szUserString, kUserStringSize, user.szUserToken, strnlen(user.szUserToken, sizeof user.szUserToken));
    info.iVipType = ZorvLocalData::sharedLocalData()->getIntegerForKey("lobby_vip_type", kDefaultVipType);
    CopyBounded(info.szUserInfo, kNameCopySize, user.szNickName, strnlen(user.szNickName, sizeof user.szNickName));
    // Each new request starts with direct attempts, even if the last one ended in proxy mode. A
    // server list followed later does not pass through here and keeps the mode reached so far.
    info.bUseProxy = 0;
    if (gid == 13 || gid == 30) CopyBounded(info.szAuthenVersion, static_cast<int>(sizeof info.szAuthenVersion), "V1.02");
    info.iRoomKey = pcid;

    // Both ids must be set to count as a named server; if either is 0, a room is chosen from the
    // list by game.
    if (sid != 0 && pcid != 0) {
        const HttpServerInfo* server = nullptr;
        for (const HttpServerInfo& s : RoomListLayer::shareRoomListLayer(nullptr)->m_vcServerInfo) {
            if (s.iServerID == sid) {
                server = &s;
                break;
            }
        }
        if (!server) {
            // Neither the previous choice nor 0.0.0.0 stands in for a server the list does not know.
            engine::log("ConnectServer: no server [%d] in the room list", sid);
            EndPending(QuamLobbyText::GetText(kTextNoServer));
            return;
        }
        // The address values are copied rather than the list entry kept, so later attempts do not
        // depend on the room list staying unchanged. The casts to int are undone when the
        // addresses are formatted below.
        m_iChosenServer[0] = static_cast<int>(server->dwServerIP);
        m_iChosenServer[1] = server->iServerPort;
        m_iChosenServer[2] = static_cast<int>(server->dwProxyIP);
        m_iChosenServer[3] = server->iProxyPort;
    } else {
        RoomItemInfo* item = ChooseNewRoomServer(gid);
        if (!item || !item->pServerInfo) {
            // The waiting notice gives way to a notice the player can close.
            engine::log("ConnectServer: no open room of game [%d]", gid);
            EndPending(QuamLobbyText::GetText(kTextNoServer));
            return;
        }
        m_iChosenServer[0] = static_cast<int>(item->pServerInfo->dwServerIP);
        m_iChosenServer[1] = item->pServerInfo->iServerPort;
        m_iChosenServer[2] = static_cast<int>(item->pServerInfo->dwProxyIP);
        m_iChosenServer[3] = item->pServerInfo->iProxyPort;
    }
    FormatServerIP(static_cast<uint32_t>(m_iChosenServer[0]), info.szServerIP, static_cast<int>(sizeof info.szServerIP));
    info.wServerPort = PortOf(m_iChosenServer[1]);
    FormatServerIP(static_cast<uint32_t>(m_iChosenServer[2]), info.szRoomServerIP,
                   static_cast<int>(sizeof info.szRoomServerIP));
    // A second port that is missing or out of range becomes 0, which makes ChooseAddress stay with
    // the main address even in proxy mode.
    info.wRoomServerPort = PortOf(m_iChosenServer[3]);
    IniTempSocketAuthen();
}

bool YULKMJ_AgentOpenLogic::ProxyKnown() const {
    return m_stConnInfo.szProxyIP[0] != '\0' && m_stConnInfo.iProxyPort > 0;
}

// Writes the address into `ip` and returns its port. In proxy mode a list entry needs just its own
// proxy port to switch to the second address, while the chosen server also needs ProxyKnown. An
// entry with proxy port 0 is thus tried at its main address in both passes.
int YULKMJ_AgentOpenLogic::ChooseAddress(bool proxyMode, char* ip, int ipSize) {
    if (!m_vcServerInfo.empty()) {
        if (m_iServerIndex < 0 || m_iServerIndex >= static_cast<int>(m_vcServerInfo.size())) m_iServerIndex = 0;
        const ClientServerInfo& entry = m_vcServerInfo[static_cast<std::size_t>(m_iServerIndex)];
        const bool second = proxyMode && entry.iProxyServerPort >= 1;
        FormatServerIP(second ? entry.dwProxyServerIP : entry.dwServerIP, ip, ipSize);
        return second ? entry.iProxyServerPort : entry.iServerPort;
    }
    const GameGlobalInfo& info = m_stConnInfo;
    const bool second = proxyMode && info.wRoomServerPort != 0 && ProxyKnown();
    CopyBounded(ip, ipSize, second ? info.szRoomServerIP : info.szServerIP);
    return second ? info.wRoomServerPort : info.wServerPort;
}

// Tries the addresses until one connects, first directly, then again in proxy mode. With a list of
// two servers the order is entry 0, entry 1, then 0 and 1 through the proxy, four tries at most;
// without a list it is one direct and one proxied try. Each try blocks the engine thread up to its
// timeout. Needs the record and the chosen server that ConnectServer filled.
void YULKMJ_AgentOpenLogic::IniTempSocketAuthen() {
    for (;;) {
        m_eState = CONN_CONNECTING;
        if (!m_pSocket) m_pSocket.reset(new TcpClientSock(0, this, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE));
        const bool proxyMode = m_stConnInfo.bUseProxy != 0;
        // Set on every try: a connect that timed out leaves a fresh socket without a proxy.
        if (proxyMode && ProxyKnown()) {
            m_pSocket->IniProxyInfo(m_stConnInfo.szProxyIP, PortOf(m_stConnInfo.iProxyPort), PROXY_TYPE_HTTP, nullptr,
                                    nullptr);
        } else {
            m_pSocket->ClearProxyInfo();
        }
        // The socket may still be connected, for instance to the server that has just sent a
        // server list, so the old connection is ended before the next one begins.
        m_pSocket->DisconnectServer(1, false);

        char ip[20];
        const int port = ChooseAddress(proxyMode, ip, sizeof ip);
        char line[96];
        std::snprintf(line, sizeof line, "try main port  IP:%s Port:%d ", ip, port);
        if (GameSceneBase::m_pGameScene) GameSceneBase::m_pGameScene->DebugMsg(line, true);
        engine::log("Connect room socket. IP:%s Port:%d", ip, port);
        // The connect may replace the socket by a fresh one, so the unique_ptr gives up ownership
        // first and afterwards takes whatever pointer came back. Leaving it the owner during the
        // call would risk deleting the same socket twice.
        TcpClientSock* sock = m_pSocket.release();
        const int rt = TcpClientSockEx::ConnectServerWithTimeOut(sock, ip, port, proxyMode ? kProxyTimeout : kDirectTimeout);
        m_pSocket.reset(sock);
        if (rt >= 0) {
            m_eState = CONN_AUTHENTICATING;
            // The index goes back to the start, so a later walk over the same list begins with its
            // first entry.
            m_iServerIndex = 0;
            SendAuthenReq();
            return;
        }
        // ConnectServer hands this flag to GetProxyInfo, so the failure also influences how the
        // next request obtains its proxy.
        GameViewBase::s_bProxyOnceGet = false;
        engine::log("Connect Server Failed! IP[%s]Port[%d]Proxy[%d]", ip, port, proxyMode ? 1 : 0);
        // Without a server list this reads 0 + 1 < 0 and falls through to the proxy decision. The
        // cast matters, as it keeps the comparison signed.
        if (m_iServerIndex + 1 < static_cast<int>(m_vcServerInfo.size())) {
            ++m_iServerIndex;
            continue;
        }
        // Failing in proxy mode means both passes are used up; this is the loop's exit on failure.
        if (proxyMode) {
            m_eState = CONN_IDLE;
            EndPending(QuamLobbyText::GetText(kTextNoServer));
            return;
        }
        engine::log("Connect fail, use proxy reconnect!!");
        // bUseProxy is what ends the loop on the next full failure, and CloseTempSocket does not
        // reset it. The close sets the state to idle and destroys the socket; the next round sets
        // CONN_CONNECTING and creates a new one.
        m_stConnInfo.bUseProxy = 1;
        CloseTempSocket();
        m_iServerIndex = 0;
    }
}

void YULKMJ_AgentOpenLogic::SendAuthenReq() {
    char msg[AUTHEN_REQ_LEN];
    const int length = BuildAuthenReq(msg, sizeof msg, m_stConnInfo, 1, GameViewBase::m_cNowVerType);
    SendMsgToSocket(msg, MSG_ID_AUTHEN_REQ, length);
}

// Can be called repeatedly, as from a deferred close, onExit and the destructor, because a missing
// socket ends it early. The pending operation and the server list are left alone:
// NextFrameConnectServer calls this right before it connects for them.
void YULKMJ_AgentOpenLogic::CloseTempSocket() {
    m_vcDelayMsg.clear();
    m_eState = CONN_IDLE;
    if (!m_pSocket) return;
    if (m_pSocket->IsSocketConnectOK()) m_pSocket->DisconnectServer(1, false);
    m_pSocket.reset();
}

void YULKMJ_AgentOpenLogic::DelayCloseSocketConnect(engine::Ref*) { CloseTempSocket(); }

void YULKMJ_AgentOpenLogic::SendMsgToSocket(char* buffer, unsigned short id, int length) {
    // The upper limit is the size of m_szMsgBuff, which the message is copied into below; the
    // lower one guarantees that the tag and id bytes lie inside the buffer.
    if (!buffer || length < GAME_MSG_HEAD_LEN || length > TCP_SOCK_BUFF_SIZE) {
        engine::log("SendMsgToSocket: message 0x%04X of %d bytes not sent", id, length);
        return;
    }
    buffer[0] = GAME_MSG_HEAD_TAG;
    // The id goes out low byte first: 0xA039 is written as 0x39, then 0xA0.
    buffer[GAME_MSG_ID_OFFSET] = static_cast<char>(id & 0xFF);
    buffer[GAME_MSG_ID_OFFSET + 1] = static_cast<char>(id >> 8);
    if (!m_pSocket || !m_pSocket->IsSocketConnectOK()) {
        engine::log("SendMsgToSocket: message 0x%04X dropped, not connected", id);
        return;
    }
    std::memcpy(m_szMsgBuff, buffer, static_cast<std::size_t>(length));
    m_iMsgLen = length;
    m_pSocket->SendMsg(m_szMsgBuff, length);
}

// --- the socket's listener ---------------------------------------------------------------------

void YULKMJ_AgentOpenLogic::CallbackDelSocketNode(int socketIndex, int reason) {
    engine::log("YULKMJ_AgentOpenLogic: connection [%d] lost, reason [%d]", socketIndex, reason);
    // A dead connection is no authenticated one: the next request connects again.
    m_eState = CONN_IDLE;
    EndPending(QuamLobbyText::GetText(kTextNoServer));
}

int YULKMJ_AgentOpenLogic::CallbackTCPReadData(int, char* data, int length) {
    // The length is checked against the size of a queue entry before either copy, so both memcpy
    // calls below stay within their buffers.
    if (!data || length < GAME_MSG_HEAD_LEN || length > TCP_SOCK_BUFF_SIZE) {
        engine::log("YULKMJ_AgentOpenLogic: message of %d bytes dropped (queue entries hold %d)", length,
                    static_cast<int>(TCP_SOCK_BUFF_SIZE));
        return 1;
    }
    std::memcpy(m_szMsgBuff, data, static_cast<std::size_t>(length));
    m_iMsgLen = length;
    // The entry is created in place and filled there, which avoids copying a whole socket buffer
    // for a short message. The bytes are the queue's own, so handling a frame later does not rely
    // on `data`.
    m_vcDelayMsg.emplace_back();
    DelayMsg& msg = m_vcDelayMsg.back();
    std::memcpy(msg.szData, data, static_cast<std::size_t>(length));
    msg.iLength = length;
    return 1;
}

// --- handling ------------------------------------------------------------------------------------

void YULKMJ_AgentOpenLogic::HandleTempSocketNetMsg(const char* data, int length) {
    ByteReader reader(data, length);
    const unsigned short id = ReadGameMsgId(reader);
    engine::log("HandleTempSocketNetMsg %04X", id);
    switch (id) {
        case AGENT_MSG_DISSOLVE_ROOM_RES:
            HandleAgentDissolveRes(data, length);
            break;
        case AGENT_MSG_CREATE_ROOM_RES:
            HandleAgentCreateRoomRes(data, length);
            break;
        case MSG_ID_KICK_OUT_SERVER:
            HandleKickOutServer(data, length);
            break;
        case MSG_ID_SERVER_LIST:
            HandleGetCServerLIstMsg(data, length);
            break;
        case MSG_ID_AUTHEN_RES:
            HandleAuthenRes(data, length);
            break;
        default:
            break;
    }
}

void YULKMJ_AgentOpenLogic::HandleAuthenRes(const char* data, int length) {
    int result = 0;
    if (!ParseAgentAuthenResult(data, length, &result)) return;
    // A pending dissolve goes before a pending create, and at most one of the two flags is true.
    // They are taken now because a refusal clears both fields before the matching notice is
    // chosen.
    const bool dissolving = m_iPendingDissolve > 0;
    const bool creating = !dissolving && m_iPendingCreate != NO_PENDING_CREATE;
    if (result != 0) {
        engine::log("HandleAuthenRes: refused [%d]", result);
        m_iPendingDissolve = NO_PENDING_DISSOLVE;
        m_iPendingCreate = NO_PENDING_CREATE;
        if (creating) ShowNotice(QuamLobbyText::GetText(kTextCreateAuthen));
        if (dissolving) ShowNotice(QuamLobbyText::GetText(kTextDissolveAuthen));
        // Results 1 and -1 leave the socket open, still in CONN_AUTHENTICATING; other refusals
        // close it on the next task tick.
        if (result != 1 && result != -1) AddNextFrameToDo(&YULKMJ_AgentOpenLogic::DelayCloseSocketConnect, nullptr);
        return;
    }
    // Must come before SendAgentDissolveRoom, which would otherwise see no authentication, repeat
    // the web lookup and schedule another connect instead of sending.
    m_eState = CONN_AUTHENTICATED;
    if (dissolving) {
        SendAgentDissolveRoom(m_iPendingDissolve, false);
    } else if (creating) {
        char msg[AGENT_ROOM_REQ_LEN];
        const int size = BuildAgentCreateRoomReq(msg, sizeof msg, m_iPendingCreate);
        SendMsgToSocket(msg, AGENT_MSG_CREATE_ROOM_REQ, size);
    }
}

void YULKMJ_AgentOpenLogic::HandleGetCServerLIstMsg(const char* data, int length) {
    // The list is read into a local vector and swapped in on success, so an unreadable message
    // leaves the current list and connection as they are.
    std::vector<ClientServerInfo> servers;
    if (!ParseAgentServerList(data, length, &servers)) return;
    m_vcServerInfo.swap(servers);
    m_iServerIndex = 0;
    if (m_vcServerInfo.empty()) {
        EndPending(QuamLobbyText::GetText(kTextEmptyServerList));
        return;
    }
    // Reconnects from within the handler: the list is no longer empty, so ChooseAddress now uses
    // its entries instead of m_iChosenServer. The pending operation is untouched and is sent after
    // the new server accepts the authentication.
    IniTempSocketAuthen();
}

void YULKMJ_AgentOpenLogic::HandleKickOutServer(const char* data, int length) {
    std::unique_ptr<CommonClientRes> notice(new CommonClientRes);
    // A kick-out that cannot be read or carries no text is ignored, and both the connection and
    // the pending operation go on.
    if (!ParseKickOut(data, length, notice.get()) || notice->szText[0] == '\0') return;
    EndPending(notice->szText);
    AddNextFrameToDo(&YULKMJ_AgentOpenLogic::DelayCloseSocketConnect, nullptr);
}

void YULKMJ_AgentOpenLogic::HandleAgentCreateRoomRes(const char* data, int length) {
    // Cleared before parsing, so whatever the answer holds, a later authentication does not send
    // this create again.
    m_iPendingCreate = NO_PENDING_CREATE;
    std::unique_ptr<AgentCreateRoomRes> res(new AgentCreateRoomRes);
    if (!ParseAgentCreateRoomRes(data, length, res.get())) {
        // An answer that cannot be read still ends the create (the waiting notice gives way).
        ShowNotice(QuamLobbyText::GetText(kTextNoServer));
    } else if (res->iResult != 0) {
        ShowNotice(res->szError);
    } else {
        engine::log("HandleAgentCreateRoomRes: RoomCode[%d]", res->iRoomCode);
        GameMsgBox::shareMessageBox()->CloseDialog(0);
        QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
        // The charge is widened before it is negated, because negating INT_MIN as an int would
        // overflow. A balance of 10 with 4 cards charged becomes 6, and it is stored before the
        // card notice is posted, so observers read the new value.
        user.iRoomCardNum = MoveBalance(user.iRoomCardNum, -static_cast<int64_t>(res->iRoomCards));
        Post(kNoticeRoomCard, nullptr);
        engine::Array* values = engine::Array::create();
        // The order is a contract with ReadCreatedRoomNotice and its callers, and it differs from
        // the message: the option bits at +284 come second, ahead of the three values from +272.
        // The cards charged are not passed on.
        for (int v : {res->iRoomCode, res->iOptionBits, res->iValue272, res->iValue276, res->iValue280,
                      res->iPlayerCount, res->iGameNum}) {
            values->addObject(engine::Integer::create(v));
        }
        Post(kNoticeCreated, values);
    }
    // Reached by all three outcomes. The close waits for the next tick because this handler was
    // called for a message of that same connection.
    AddNextFrameToDo(&YULKMJ_AgentOpenLogic::DelayCloseSocketConnect, nullptr);
}

void YULKMJ_AgentOpenLogic::HandleAgentDissolveRes(const char* data, int length) {
    m_iPendingDissolve = NO_PENDING_DISSOLVE;
    std::unique_ptr<AgentDissolveRoomRes> res(new AgentDissolveRoomRes);
    if (!ParseAgentDissolveRoomRes(data, length, res.get())) {
        ShowNotice(QuamLobbyText::GetText(kTextNoServer));
    } else {
        engine::log("Result[%d]RoomCode[%d]", res->iResult, res->iRoomCode);
        engine::log("ErrorMsg[%s]", res->szText);
        if (res->iResult != 0) {
            ShowNotice(res->szText);
        } else {
            GameMsgBox::shareMessageBox()->CloseDialog(0);
            // Posted before the refund is added, so its observers still see the old balance; the
            // card notice below follows the change.
            Post(kNoticeDissolved, engine::Integer::create(res->iRoomCode));
            QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
            // A refund raises the balance: 10 with 3 cards refunded gives 13, limited to the int
            // range like the charge of a create.
            user.iRoomCardNum = MoveBalance(user.iRoomCardNum, res->iRefund);
            Post(kNoticeRoomCard, nullptr);
        }
    }
    AddNextFrameToDo(&YULKMJ_AgentOpenLogic::DelayCloseSocketConnect, nullptr);
}

// --- notices -------------------------------------------------------------------------------------

void YULKMJ_AgentOpenLogic::ShowNotice(const char* text) {
    // The box is shown on the owner; without one, this layer stands in. ShowWaiting does the same
    // with the other box kind.
    GameMsgBox::shareMessageBox()->ShowMessage(text, MSG_BOX_CONFIRM, m_pOwner ? m_pOwner : this, nullptr, nullptr, 0, 1,
                                               true, nullptr);
}

void YULKMJ_AgentOpenLogic::ShowWaiting(const char* text) {
    GameMsgBox::shareMessageBox()->ShowMessage(text, MSG_BOX_TIP, m_pOwner ? m_pOwner : this, nullptr, nullptr, 0, 1, true,
                                               nullptr);
}

void YULKMJ_AgentOpenLogic::EndPending(const char* text) {
    // Both fields are reset whichever was in use, so HandleAuthenRes finds nothing to send if an
    // acceptance still arrives afterwards.
    m_iPendingDissolve = NO_PENDING_DISSOLVE;
    m_iPendingCreate = NO_PENDING_CREATE;
    ShowNotice(text);
}
