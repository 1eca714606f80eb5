/*
 * Polls two server connections once per frame and turns what arrives into hook calls that a
 * derived game view overrides. Main-socket bytes go from CallbackTCPReadData through
 * HandleMainSocketArrival into a queue, from which update hands out one message per frame unless a
 * lock holds it; second-socket messages go straight to their hooks. Closing or reconnecting asked
 * for inside a socket call is only noted, and runs when the outermost call has ended, because it
 * deletes the socket objects. Login, server address, proxy and sound settings live in the static
 * m_GlobalInfo, which must be filled before a view is constructed and outlives it.
 */
#include "framework/scene/GameViewBase.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "framework/net/GameMsgHead.h"
#include "framework/net/TcpClientSockEx.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/IGameViewAuthenResult.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/scene/UserLoginData.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"

GameGlobalInfo GameViewBase::m_GlobalInfo;
// Main messages wait while either this count or the time below is above zero. Both are static, so
// they are cleared for each new view in ClearDataBeforeEnter.
int GameViewBase::m_iLockMainMsgCount = 0;
int GameViewBase::m_iLockMainMsgTime = 0;
bool GameViewBase::s_bProxyOnceGet = false;
unsigned char GameViewBase::m_cNowVerType = 0;
int GameViewBase::m_iRoomShowDuiHuanBox = 0;

namespace {

bool g_bViewExist = false;

const int kSettingLineSize = 128;  // at most 127 characters a line
const int kSettingLines = 8;

const int kProxyConnectTimeout = 12;   // seconds
const int kDirectConnectTimeout = 8;   // seconds
const int kAllSocketTimeout = 5;       // seconds, both the direct and the proxy leg
const unsigned kHeartBeatInterval = 19999;  // ms: a heartbeat once more than this has passed
const unsigned kHoldTickInterval = 99;      // ms
const int kHoldTickStep = 100;              // ms
const float kKickOutCloseDelay = 0.1f;      // s
const float kNetTestMinInterval = 0.5f;     // s
const int kAniManageZOrder = 1000;
const int kKickOutKeepConnect = 2;
const int kKickOutUrgent = 1;
const int kForeTipBoxType = 3;
// ElapsedMs depends on this being the exact wrap point: with since 999,999,990 and now 20 it adds
// 20 to the 10 left before the wrap and gives 30.
const unsigned kClockWrapMs = 1000000u * 1000u;  // GetTime() wraps every 1,000,000 s

// Milliseconds from `since` to `now` on the wrapping clock of GetTime().
unsigned ElapsedMs(unsigned now, unsigned since) { return now >= since ? now - since : now + (kClockWrapMs - since); }

// Copies a text field (terminated or not) into a text field of m_GlobalInfo, cut to fit.
template <std::size_t N, std::size_t M>
void CopyField(char (&out)[N], const char (&field)[M]) {
    // strnlen stops at the field's own size, so a field that fills its array without a terminator
    // is not read past its end.
    CopyBounded(out, static_cast<int>(N), field, strnlen(field, M));
}

// A setting in hundredths, truncated; the small bias keeps a value read from the file (80
// read as 0.8f, which is 79.99999 hundredths) writing back as the same number.
int Hundredths(float value) { return static_cast<int>(value * 100.0f + 0.001f); }

// The shared modal box, shown over `layer` (nothing is shown while the layer is off the stage).
void ShowSharedMessageBox(const char* text, int type, ZorvGameLayer* layer) {
    GameMsgBox::shareMessageBox()->ShowMessage(text, static_cast<MessageBoxType>(type), layer);
}

void StopMusicAndSounds() {
    SoundManage::shareSoundManage()->StopBackgroundMusic();
    SoundManage::shareSoundManage()->StopAllSound();
}

// Callers must already have checked that a whole message head is present; CallbackTCPReadData does
// so before anything is queued or dispatched.
unsigned short MessageId(const char* message, int length) {
    ByteReader reader(message, length);
    return ReadGameMsgId(reader);
}

}  // namespace

// --- construction ------------------------------------------------------------------------

GameViewBase::GameViewBase(GameSceneBase* scene, ZorvLoadingBase* loading) : ZorvGameLayer(loading), m_pGameScene(scene) {
    std::memset(m_szMsgBuff, 0, sizeof m_szMsgBuff);
    std::memset(m_szSendBuff, 0, sizeof m_szSendBuff);
    m_cVersion = 255;
    // Depends on IniParaInfo having run first: a user id still at zero switches to no-login mode,
    // in which IniMainSocketAuthen makes the sockets but skips the connect step.
    if (m_GlobalInfo.iUserID == 0) m_GlobalInfo.iNoLoginMode = 1;
    std::srand(static_cast<unsigned>(engine::clock().timeOfDay().seconds));
    setKeypadEnabled(true);
    // IniParaInfo zeroes the settings together with the rest of the record, so they are loaded
    // again here and passed to the sound manager.
    ReadLocalSetting();
    // The locks are static, so a hold left by an earlier view would otherwise block this one's
    // messages.
    ClearDataBeforeEnter();
    m_bDisconnectInBackground = true;
    SetViewExist(true);
}

// Covers a view that was given sockets but did not pass through onExit; after a normal exit both
// pointers are already null and the deletes do nothing.
GameViewBase::~GameViewBase() {
    SetViewExist(false);
    delete m_pMainSocket;
    delete m_pAllSocket;
}

// --- process-wide ------------------------------------------------------------------------

bool GameViewBase::IsViewExist() { return g_bViewExist; }

void GameViewBase::SetViewExist(bool exist) { g_bViewExist = exist; }

// Fills eight values by position, in the order WriteSettingInfo writes them. A short file keeps
// the defaults for the lines it lacks.
void GameViewBase::ReadLocalSetting() {
    GameGlobalInfo& g = m_GlobalInfo;
    int values[kSettingLines] = {50, 50, 1, 1, 1, 1, 1, 0};
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + "setting.conf";
    if (FILE* f = engine::FileUtils::openRegularFile(path)) {
        char line[kSettingLineSize];
        int n = 0;
        while (n < kSettingLines && std::fgets(line, sizeof line, f)) {
            if (std::strcmp(line, "\r\n") == 0 || std::strcmp(line, "\n") == 0) continue;
            values[n++] = std::atoi(line);
        }
        std::fclose(f);
        // Stored as hundredths, so 80 in the file becomes 0.8.
        g.fMusicVolume = static_cast<float>(values[0]) / 100.0f;
        g.fSoundVolume = static_cast<float>(values[1]) / 100.0f;
    } else {
        // With no file, a usable volume already in the record is kept; anything else, such as the
        // zero left by IniParaInfo, becomes one half. The negated test also catches a NaN.
        if (!(g.fMusicVolume > 0.001f && g.fMusicVolume < 1.0f)) g.fMusicVolume = 0.5f;
        if (!(g.fSoundVolume > 0.001f && g.fSoundVolume < 1.0f)) g.fSoundVolume = 0.5f;
    }
    // These come from the array in both cases, so without a file they take the defaults rather
    // than the record's old values.
    g.bMusicOpen = values[2] != 0;
    g.bSoundOpen = values[3] != 0;
    g.bSettingFlag = values[4] != 0;
    g.iCardCounterMode = values[5];
    g.iVoiceStyle = values[6];
    g.iNetTestTag = values[7];
    SoundManage::shareSoundManage()->SetAllAttribute(g.fMusicVolume, g.fSoundVolume, g.bMusicOpen != 0,
                                                     g.bSoundOpen != 0);
}

// Writes one number per line in the order ReadLocalSetting expects, so a new setting has to be
// added at the same position in both. The fifth line is always 1, which reads back as bSettingFlag
// set.
bool GameViewBase::WriteSettingInfo() {
    const GameGlobalInfo& g = m_GlobalInfo;
    // Sixteen bytes a line is enough: an int takes at most 11 characters plus its newline.
    char text[kSettingLines * 16];
    int length = std::snprintf(text, sizeof text, "%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d", Hundredths(g.fMusicVolume),
                               Hundredths(g.fSoundVolume), g.bMusicOpen, g.bSoundOpen, 1, g.iCardCounterMode,
                               g.iVoiceStyle, g.iNetTestTag);
    // A cut text is refused as a whole, so that the old file is not replaced by half a setting.
    if (length <= 0 || length >= static_cast<int>(sizeof text)) return false;
    if (!BaseGlobal::WriteBinaryFiles("setting.conf", text, length)) {
        engine::log("WriteSettingInfo: setting.conf not written");
        return false;
    }
    return true;
}

// Starts the shared record afresh, dropping settings, proxy and login alike. With null data the
// user id stays zero, which the constructor takes as no-login mode.
void GameViewBase::IniParaInfo(const UserLoginData* data) {
    GameGlobalInfo& g = m_GlobalInfo;
    std::memset(&g, 0, sizeof g);
    // Has to follow the memset, which would wipe the section name again.
    GetConfValue(g.szAgentSection, "use_section", "agent.txt", "agent_info", "release", sizeof g.szAgentSection);
    if (data) {
        g.iGameID = data->iGameID;
        g.iUserID = data->iUserID;
        g.iLoginMode = data->iLoginMode;
        g.iResultValueA = data->iResultValueA;
        // Values from outside: their sum wraps instead of overflowing.
        g.iLaunchSum = static_cast<int>(static_cast<uint32_t>(data->iLaunchValueA) +
                                        static_cast<uint32_t>(data->iLaunchValueB));
        CopyField(g.szUserString, data->szUserString);
        CopyField(g.szUserInfo, data->szUserInfo);
    }
    g.iAllWinNum = ZorvLocalData::sharedLocalData()->getIntegerForKey("key_lobby_game_win_num", 0);
}

void GameViewBase::AddAllWinNum(int n) { m_GlobalInfo.iAllWinNum += n; }

// Locks nest: two calls need two UnLockMainMsg calls before messages flow again.
void GameViewBase::LockMainMsg() { ++m_iLockMainMsgCount; }

// Gives the address tried and then the configured reason, as [server:port]reason, or [proxy:proxy
// port:server port]reason when the proxy is in use. Text that does not fit in outSize is cut.
void GameViewBase::NoServerKickText(char* out, int outSize) {
    if (!out || outSize <= 0) return;
    char reason[256];
    GetConfValue(reason, "authen_error_125", "base_txt.conf", "game authen error", "", static_cast<int>(sizeof reason));
    const GameGlobalInfo& g = m_GlobalInfo;
    const std::size_t size = static_cast<std::size_t>(outSize);
    if (g.bUseProxy) {
        std::snprintf(out, size, "[%s:%d:%d]%s", g.szProxyIP, g.iProxyPort, g.wServerPort, reason);
    } else {
        std::snprintf(out, size, "[%s:%d]%s", g.szServerIP, g.wServerPort, reason);
    }
}

// May take the count below zero; update sets it back to zero before it hands out the next message.
void GameViewBase::UnLockMainMsg() { --m_iLockMainMsgCount; }

// Holds add up: 300 ms asked for while 200 ms remain gives 500 ms.
void GameViewBase::LockMainMsgTimer(unsigned ms) {
    // Summed in 64 bits, since an unsigned ms alone can exceed an int; the result is capped at
    // INT_MAX.
    long long held = static_cast<long long>(m_iLockMainMsgTime) + ms;
    m_iLockMainMsgTime = held > INT_MAX ? INT_MAX : static_cast<int>(held);
}

// --- stage and frame ----------------------------------------------------------------------

void GameViewBase::onEnter() {
    ZorvGameLayer::onEnter();
    ResetNetTest();
    // Clears the mark CallBackFirstVacResult may have left when an earlier table was quit.
    m_iRoomShowDuiHuanBox = 0;
    m_pAniManage = new AniManage();
    addChild(m_pAniManage, kAniManageZOrder);
    // addChild holds its own reference, so giving up the one from new leaves the node tree as
    // owner and m_pAniManage as a plain pointer.
    m_pAniManage->release();
    scheduleUpdate();
}

void GameViewBase::onExit() {
    ZorvGameLayer::onExit();  // drops the children, the animation queue among them
    // The pointer owns nothing and its node has just been dropped, so it must not outlive this
    // step.
    m_pAniManage = nullptr;
    CloseAllSocketConnect(false);
}

// One frame: poll both sockets, send a due heartbeat, run down the timed hold, hand out at most
// one queued message, then call the derived view's update.
void GameViewBase::update(float) {
    // A callback may release the last outside reference to the view (the room list pumps
    // a view that is not on the stage yet).
    retain();
    if (m_pMainSocket) {
        // While the depth is above zero, a handler that closes or reconnects only leaves a note;
        // otherwise it would delete the socket whose read is still on the stack.
        EnterSocketCall();
        m_pMainSocket->ReadSocketNodeData();
        LeaveSocketCall();
    }
    // Tested only now because LeaveSocketCall above may have deleted or replaced both sockets.
    if (m_pAllSocket) {
        EnterSocketCall();
        m_pAllSocket->ReadSocketNodeData();
        LeaveSocketCall();
    }

    unsigned now = GetTime();
    // The first frame starts both timers, so the first heartbeat comes a full interval later
    // instead of at once.
    if (!m_bClockStarted) {
        m_bClockStarted = true;
        m_uLastHeartBeat = now;
        m_uLastHoldTick = now;
    }
    if (ElapsedMs(now, m_uLastHeartBeat) > kHeartBeatInterval) {
        m_uLastHeartBeat = now;
        SendHeartBeat();
    }
    if (ElapsedMs(now, m_uLastHoldTick) > kHoldTickInterval) {
        m_uLastHoldTick = now;
        // Takes off a fixed step per tick, however long the frame took: 250 goes to 150, 50 and
        // then 0, and slow frames stretch the hold.
        if (m_iLockMainMsgTime > 0) m_iLockMainMsgTime = m_iLockMainMsgTime > kHoldTickStep ? m_iLockMainMsgTime - kHoldTickStep : 0;
    }
    if (m_iLockMainMsgCount < 1 && m_iLockMainMsgTime < 1) {
        // Brings a count below zero back to zero. Left at -1, the next LockMainMsg would only
        // reach 0 and hold nothing.
        m_iLockMainMsgCount = 0;
        m_iLockMainMsgTime = 0;
        // One message per frame, so a lock taken by its handler already applies to the next one.
        if (!m_vcMsgQueue.empty()) {
            // Off the queue before it is handled: the handler may empty or refill the queue.
            std::unique_ptr<NetMsgItem> item = std::move(m_vcMsgQueue.front());
            m_vcMsgQueue.pop_front();
            DispatchMainSocketMsg(item->szData, item->iLength);
        }
    }
    // Runs on every frame, also while messages are held.
    CallBackUpdate(now);
    release();
}

void GameViewBase::ClearDataBeforeEnter() {
    m_vcMsgQueue.clear();
    m_iLockMainMsgCount = 0;
    m_iLockMainMsgTime = 0;
}

// --- sockets ----------------------------------------------------------------------------

bool GameViewBase::ProxyKnown() const {
    const GameGlobalInfo& g = m_GlobalInfo;
    // The port range also makes the narrowing to unsigned short in CreateMissingSockets lossless.
    return g.szProxyIP[0] != '\0' && g.iProxyPort > 0 && g.iProxyPort <= 0xFFFF;
}

// Fills in whichever socket is absent and leaves the others alone. A live socket therefore keeps
// the proxy setup it was made with, and a change of bUseProxy takes effect only after the sockets
// have been closed.
void GameViewBase::CreateMissingSockets() {
    const GameGlobalInfo& g = m_GlobalInfo;
    const bool withProxy = g.bUseProxy && ProxyKnown();
    TcpClientSock** slots[2] = {&m_pMainSocket, &m_pAllSocket};
    // The index picks the slot, so the two constants must be 0 and 1; it also comes back as
    // socketIndex in the callbacks.
    for (int index = MAIN_SOCKET; index <= ALL_SOCKET; ++index) {
        TcpClientSock*& sock = *slots[index];
        if (sock) continue;
        sock = new TcpClientSock(index, this, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE);
        if (withProxy) {
            sock->IniProxyInfo(g.szProxyIP, static_cast<unsigned short>(g.iProxyPort), PROXY_TYPE_HTTP, nullptr, nullptr);
        }
    }
}

// Writes the chosen address into the shared record and returns the port as it was given. A listed
// port of 70000 is returned as 70000 while the record gets 0.
int GameViewBase::ChooseServer(bool viaProxy) {
    GameGlobalInfo& g = m_GlobalInfo;
    if (!m_vcServerInfo.empty()) {
        if (m_iServerIndex < 0 || m_iServerIndex >= static_cast<int>(m_vcServerInfo.size())) m_iServerIndex = 0;
        const ClientServerInfo& server = m_vcServerInfo[static_cast<std::size_t>(m_iServerIndex)];
        // A listed server without a proxy port is addressed by its ordinary address even when the
        // proxy is used.
        const bool proxyPair = viaProxy && server.iProxyServerPort >= 1;
        int port = proxyPair ? server.iProxyServerPort : server.iServerPort;
        FormatServerIP(proxyPair ? server.dwProxyServerIP : server.dwServerIP, g.szServerIP,
                       static_cast<int>(sizeof g.szServerIP));
        // A port from outside that is no port is kept out of the record (and fails the connect).
        g.wServerPort = port > 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0;
        return port;
    }
    // With no server list, a proxied connect goes to the room server if one is known; otherwise
    // the address already in the record stands.
    if (viaProxy && g.wRoomServerPort != 0) {
        CopyField(g.szServerIP, g.szRoomServerIP);
        g.wServerPort = g.wRoomServerPort;
    }
    return g.wServerPort;
}

// Walks the server list until a connect succeeds. With two servers and no proxy it tries 0 and 1,
// switches the proxy on, tries 0 and 1 again, and then reports error 125. The connect waits inside
// this call, up to the timeout for each attempt.
void GameViewBase::IniMainSocketAuthen() {
    // The loop below deletes the sockets, so inside a socket call the request is kept for
    // RunSocketWork.
    if (m_iSocketCallDepth > 0) {
        m_eSocketWork = SOCKET_WORK_RECONNECT;
        return;
    }
    GameGlobalInfo& g = m_GlobalInfo;
    const bool noLogin = g.iNoLoginMode == 1;
    for (;;) {
        // Each attempt starts with new sockets, which also lets them pick up the current proxy
        // setting.
        if (!noLogin) CloseAllSocketConnect(false);
        CreateMissingSockets();
        if (noLogin) break;
        const bool viaProxy = g.bUseProxy && ProxyKnown();
        const int port = ChooseServer(viaProxy);
        engine::log("Connect room socket. IP:%s Port:%d UserProxy[%d] LastProxy[%d] ProxyIp[%s]ProxyPort[%d]",
                    g.szServerIP, port, g.bUseProxy, s_bProxyOnceGet ? 1 : 0, g.szProxyIP, g.iProxyPort);
        const int timeout = viaProxy ? kProxyConnectTimeout : kDirectConnectTimeout;
        if (TcpClientSockEx::ConnectServerWithTimeOut(m_pMainSocket, g.szServerIP, port, timeout) >= 0) {
            if (viaProxy) s_bProxyOnceGet = true;
            break;
        }
        s_bProxyOnceGet = false;
        if (m_iServerIndex + 1 < static_cast<int>(m_vcServerInfo.size())) {
            ++m_iServerIndex;
            continue;
        }
        // The proxy round was the last resort. A view on the stage gets its own notice; one not
        // yet there reports to the room list.
        if (g.bUseProxy) {
            if (isRunning()) {
                CallBackKickOutServerNotice(125, nullptr);
            } else {
                AuthenResultOtherError(125);
            }
            return;
        }
        engine::log("Connect fail, use proxy reconnect!!");
        // Stays set in the shared record, so later reconnects start with the proxy round.
        g.bUseProxy = 1;
        CloseAllSocketConnect(false);
        m_iServerIndex = 0;
    }
    SendAuthenReq(MAIN_SOCKET);
    // The next reconnect begins at the head of the list again.
    m_iServerIndex = 0;
}

// The second connection goes to the main server's address at the next port up, so ChooseServer
// must have filled the record first.
bool GameViewBase::ConnectAllSocket() {
    const GameGlobalInfo& g = m_GlobalInfo;
    CreateMissingSockets();
    const int port = g.wServerPort + 1;
    // Checked before narrowing: a main port of 65535 gives 65536, which as an unsigned short would
    // become 0.
    if (port > 0xFFFF || m_pAllSocket->ConnectServer(g.szServerIP, static_cast<unsigned short>(port), kAllSocketTimeout,
                                                     kAllSocketTimeout) < 0) {
        engine::log("HandleAuthenRes: second socket to [%s:%d] failed", g.szServerIP, port);
        return false;
    }
    return true;
}

// Both sockets send the same request, built from the shared record at the time of the call.
void GameViewBase::SendAuthenReq(int socket) {
    if (socket != MAIN_SOCKET && socket != ALL_SOCKET) return;
    char message[AUTHEN_REQ_LEN];
    int length = BuildAuthenReq(message, sizeof message, m_GlobalInfo, m_cVersion, m_cNowVerType);
    if (socket == MAIN_SOCKET) {
        SendMsgToMainSocket(message, MSG_ID_AUTHEN_REQ, length);
    } else {
        SendMsgToAllSocket(message, MSG_ID_AUTHEN_REQ, length);
    }
}

// Inside a socket call only the wish is stored. There is one slot, so the latest request replaces
// an earlier close or reconnect.
void GameViewBase::CloseAllSocketConnect(bool notify) {
    if (m_iSocketCallDepth > 0) {
        m_eSocketWork = notify ? SOCKET_WORK_CLOSE_NOTIFY : SOCKET_WORK_CLOSE;
        return;
    }
    // The close notices are socket calls too: what they ask for waits until both are gone.
    ++m_iSocketCallDepth;
    if (m_pMainSocket) m_pMainSocket->DisconnectServer(1, notify);
    if (m_pAllSocket) m_pAllSocket->DisconnectServer(1, notify);
    --m_iSocketCallDepth;
    delete m_pMainSocket;
    delete m_pAllSocket;
    // Cleared before RunSocketWork, because a reconnect noted during the disconnects creates new
    // sockets only in empty slots. After this call the pointers may thus be set again.
    m_pMainSocket = nullptr;
    m_pAllSocket = nullptr;
    RunSocketWork();
}

bool GameViewBase::IsMainSocketConnect() { return m_pMainSocket && m_pMainSocket->IsSocketConnectOK(); }

// Only the outermost call runs the noted work; a send made from within a read handler leaves the
// depth above zero.
void GameViewBase::LeaveSocketCall() {
    if (--m_iSocketCallDepth == 0) RunSocketWork();
}

void GameViewBase::RunSocketWork() {
    if (m_iSocketCallDepth > 0) return;
    SocketWork work = m_eSocketWork;
    // Emptied before the work starts, since closing ends in this method again and would otherwise
    // repeat the same work without end.
    m_eSocketWork = SOCKET_WORK_NONE;
    switch (work) {
        case SOCKET_WORK_CLOSE:
            CloseAllSocketConnect(false);
            break;
        case SOCKET_WORK_CLOSE_NOTIFY:
            CloseAllSocketConnect(true);
            break;
        case SOCKET_WORK_RECONNECT:
            IniMainSocketAuthen();
            break;
        case SOCKET_WORK_NONE:
            break;
    }
}

void GameViewBase::SendMsgToMainSocket(void* message, unsigned short id, int length) {
    SendToSocket(m_pMainSocket, message, id, length);
}

void GameViewBase::SendMsgToAllSocket(void* message, unsigned short id, int length) {
    SendToSocket(m_pAllSocket, message, id, length);
}

// Stamps tag and id on a copy, leaving the caller's message as it was; the other head bytes are
// sent as the caller built them.
void GameViewBase::SendToSocket(TcpClientSock* sock, void* message, unsigned short id, int length) {
    // A socket that does not exist is skipped quietly, which lets SendHeartBeat address both
    // without asking.
    if (!sock) return;
    if (!message || length < GAME_MSG_HEAD_LEN || length > TCP_SOCK_BUFF_SIZE) {
        engine::log("SendMsg: message 0x%04X of %d bytes not sent", id, length);
        return;
    }
    std::memcpy(m_szSendBuff, message, static_cast<std::size_t>(length));
    m_szSendBuff[0] = GAME_MSG_HEAD_TAG;
    // Low byte first: id 0x1234 goes out as 0x34, 0x12.
    m_szSendBuff[GAME_MSG_ID_OFFSET] = static_cast<char>(id & 0xFF);
    m_szSendBuff[GAME_MSG_ID_OFFSET + 1] = static_cast<char>(id >> 8);
    EnterSocketCall();
    sock->SendMsg(m_szSendBuff, length);
    // Noted work may delete the socket here, so sock must not be used after this line.
    LeaveSocketCall();
}

void GameViewBase::SendHeartBeat() {
    char message[HEART_BEAT_LEN];
    int length = BuildHeartBeat(message, sizeof message);
    SendMsgToMainSocket(message, MSG_ID_HEART_BEAT, length);
    SendMsgToAllSocket(message, MSG_ID_HEART_BEAT, length);
}

// --- arrivals ---------------------------------------------------------------------------

void GameViewBase::CallbackDelSocketNode(int socketIndex, int reason) {
    // Only reason 0 is passed on, as 1001 for the main socket and 1002 for the other, with no
    // notice object.
    if (reason != 0) return;
    // The hook may ask for a reconnect; counting this as a socket call delays that until the
    // socket has returned.
    EnterSocketCall();
    CallBackKickOutServerNotice(socketIndex == MAIN_SOCKET ? 1001 : 1002, nullptr);
    LeaveSocketCall();
}

// Sorts one complete message by socket. Handled and dropped messages alike return 1.
int GameViewBase::CallbackTCPReadData(int socketIndex, char* message, int length) {
    if (!message || length < GAME_MSG_HEAD_LEN || length > TCP_SOCK_BUFF_SIZE) {
        engine::log("CallbackTCPReadData: message of %d bytes dropped socket[%d]", length, socketIndex);
        return 1;
    }
    // A close or reconnect asked for during this poll: the rest of the old stream is dropped.
    if (m_eSocketWork != SOCKET_WORK_NONE) return 1;
    EnterSocketCall();
    std::memcpy(m_szMsgBuff, message, static_cast<std::size_t>(length));
    m_iMsgBuffLen = length;
    // Only main-socket messages can be queued, so LockMainMsg does not hold back anything from the
    // second socket.
    if (socketIndex == MAIN_SOCKET) {
        HandleMainSocketArrival(message, length);
    } else if (MessageId(m_szMsgBuff, length) == MSG_ID_BULL_INFO) {
        if (!m_GlobalInfo.bIgnoreBroadcast) CallBackShowBullInfo(m_szMsgBuff, length);
    } else {
        CallBackHandleAllSocketNetMsg(m_szMsgBuff, length);
    }
    LeaveSocketCall();
    return 1;
}

// Offers a message to the scene, then to the immediate handlers, and queues it if none of them
// took it.
void GameViewBase::HandleMainSocketArrival(char* message, int length) {
    if (m_pGameScene) m_pGameScene->HandleMainSocketNetMsg(m_szMsgBuff, length);
    const unsigned short id = MessageId(m_szMsgBuff, length);
    if (id == MSG_ID_KICK_OUT_SERVER) {
        // The length is checked before the field at offset 14 is read.
        if (length < KICK_OUT_MIN_LEN) {
            engine::log("HandleMainSocket: kick-out of %d bytes dropped", length);
            return;
        }
        ByteReader reader(m_szMsgBuff, length);
        // An urgent kick-out skips the queue and its locks. Any other falls through to the queue
        // without being offered to the first-handle hook.
        if (reader.ReadI16(14) == kKickOutUrgent) {
            HandleKickOut(m_szMsgBuff, length);
            return;
        }
    } else if (id == MSG_ID_NET_TEST) {
        HandleNetTest(m_szMsgBuff, length);
        return;
    } else if (CallBackFirstHandleMainSocketNetMsg(m_szMsgBuff, length) != 0) {
        // A non-zero answer means the hook has dealt with the message, so it is not queued and
        // handled twice.
        return;
    }
    // Queued from the socket's own copy: the handlers above may have used the view's buffer.
    std::unique_ptr<NetMsgItem> item(new NetMsgItem());
    // The length was limited to the socket buffer size in CallbackTCPReadData.
    std::memcpy(item->szData, message, static_cast<std::size_t>(length));
    item->iLength = length;
    m_vcMsgQueue.push_back(std::move(item));
}

// Runs from update after the polls have ended, so a handler here can close or reconnect at once
// rather than leave a note.
void GameViewBase::DispatchMainSocketMsg(char* message, int length) {
    switch (MessageId(message, length)) {
        case MSG_ID_KICK_OUT_SERVER:
            HandleKickOut(message, length);
            break;
        case MSG_ID_SERVER_LIST:
            HandleServerList(message, length);
            break;
        case MSG_ID_AUTHEN_RES:
            if (length < AUTHEN_RES_MIN_LEN) {
                engine::log("HandleAuthenRes: result of %d bytes dropped", length);
                break;
            }
            HandleAuthenRes(message, length);
            break;
        case MSG_ID_ACTIVE_MONEY:
            CallBackHandleActiveMoney(message, length);
            break;
        case MSG_ID_ACT_TASK_INFO:
            CallBackHandleActGameBaseTaskInfo(message, length);
            break;
        case MSG_ID_ACT_TASK_TIPS:
            CallBackHandleActGameBaseTaskTips(message, length);
            break;
        case MSG_ID_ACT_GET_LIBAO:
            CallBackHandleActGameGetLiBao(message, length);
            break;
        case MSG_ID_YB_INFO:
            CallBackHandleYBInfoNotice(message, length);
            break;
        default:
            CallBackHandleMainSocketNetMsg(message, length);
            break;
    }
}

// The notice belongs to this method: the hook gets a pointer that is valid only during the call.
void GameViewBase::HandleKickOut(char* message, int length) {
    std::unique_ptr<CommonClientRes> notice(new CommonClientRes());
    if (!ParseKickOut(message, length, notice.get())) {
        engine::log("HandleKickOut: kick-out of %d bytes dropped", length);
        return;
    }
    // The close comes once, a tenth of a second later, so the hook below runs while the connection
    // is still there. Type 2 leaves the connection open.
    if (notice->iResType != kKickOutKeepConnect) {
        // On the director's scheduler, so the close also comes for a view not yet on the stage.
        engine::Director::instance().getScheduler().schedule(engine::scheduleSelector(&GameViewBase::OnKickOutCloseSocket),
                                                             this, 0.0f, 0, kKickOutCloseDelay, false);
    }
    CallBackKickOutServerNotice(0, notice.get());
}

void GameViewBase::OnKickOutCloseSocket(float) {
    engine::Director::instance().getScheduler().unschedule(engine::scheduleSelector(&GameViewBase::OnKickOutCloseSocket),
                                                           this);
    CloseAllSocketConnect(true);
}

// Parses into a local list, so a malformed message leaves the known servers untouched. A list that
// is empty or refused still clears them and reports 128 or 126.
void GameViewBase::HandleServerList(char* message, int length) {
    int count = 0;
    std::vector<ClientServerInfo> servers;
    if (!ParseServerList(message, length, &count, &servers)) {
        engine::log("HandleServerList: server list of %d bytes dropped", length);
        return;
    }
    m_vcServerInfo.clear();
    m_iServerIndex = 0;
    if (count == SERVER_LIST_EMPTY) {
        AuthenResultOtherError(128);
    } else if (count == SERVER_LIST_REFUSED) {
        AuthenResultOtherError(126);
    } else {
        m_vcServerInfo.swap(servers);
        // The new list and index 0 must be in place, as the connect starts from them.
        IniMainSocketAuthen();
    }
}

void GameViewBase::HandleAuthenRes(char* message, int length) {
    AuthenResInfo res;
    if (!ParseAuthenRes(message, length, &res)) {
        engine::log("HandleAuthenRes: result of %d bytes dropped", length);
        return;
    }
    GameGlobalInfo& g = m_GlobalInfo;
    const bool noLogin = g.iNoLoginMode == 1;
    // In no-login mode a positive result is at most logged, and the record stays unchanged.
    if (noLogin && res.iResult > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Authen err: %d", res.iResult);
        DebugMessageBox(text);
        return;
    }
    // -1 carries on as a success: off the stage the room list is told 0, on the stage nothing is
    // reported. Result 0 is reported with its room values, and other results are reported and end
    // the connection.
    if (res.iResult == -1) {
        if (!isRunning()) ReportAuthenResult(0, 0, 0, 0);
    } else {
        ReportAuthenResult(res.iResult, res.iRoomValue28, res.iRoomValue24, res.iRoomValue20);
        if (res.iResult != 0) {
            // An error ends the table here: nothing below may treat it as authenticated.
            if (isRunning()) QuitGame(nullptr);
            // update holds a reference to the view while messages are handled, so the view still
            // exists here even if quitting released it.
            CloseAllSocketConnect(true);
            return;
        }
    }
    if (!noLogin) {
        g.iUserID = res.iUserID;
        g.iResultValueA = res.iResultValueA;
        g.iResultValueB = res.iResultValueB;
    }
    g.iResultValueC = res.iResultValueC;
    g.bAuthenOK = 1;
    // The second socket is connected only after the main one has been accepted. If it is already
    // up, a repeated result does not connect or authenticate it again.
    if (!noLogin && !(m_pAllSocket && m_pAllSocket->IsSocketConnectOK())) {
        if (!ConnectAllSocket()) return;
        SendAuthenReq(ALL_SOCKET);
    }
    CallBackAuthenResOK();
    engine::UserDefault::getInstance()->setBoolForKey("IS_FROM_LOGIN", false);
    engine::UserDefault::getInstance()->flush();
}

void GameViewBase::ReportAuthenResult(int result, int value28, int value24, int gameId) {
    // The cast gives null both for a missing room list and for one that does not take results, so
    // one test covers the two.
    IGameViewAuthenResult* roomList = dynamic_cast<IGameViewAuthenResult*>(RoomListLayer::shareRoomListLayer(nullptr));
    if (!roomList) {
        engine::log("GameViewAuthenResult: no room list takes result [%d]", result);
        return;
    }
    roomList->GameViewAuthenResult(result, value28, value24, gameId);
}

// --- network test -----------------------------------------------------------------------

void GameViewBase::ResetNetTest() {
    // Resets the counters only; a running timer is stopped by StopNetTest.
    m_iNetTestCount = 0;
    m_iNetTestNoAnswer = 0;
    m_dNetTestSendTime = 0;
    m_dNetTestRecvTime = 0;
}

void GameViewBase::StartNetTest(float interval, int count) {
    // Written as a negated comparison so that a NaN interval is refused too; exactly 0.5 s is also
    // refused.
    if (count < 1 || !(interval > kNetTestMinInterval)) return;
    ResetNetTest();
    m_iNetTestCount = count;
    schedule(engine::scheduleSelector(&GameViewBase::OnNetTestTimer), interval);
}

void GameViewBase::StopNetTest() { unschedule(engine::scheduleSelector(&GameViewBase::OnNetTestTimer)); }

// With a count of 3 and no answers, ticks one to three send and the fourth stops the test and
// calls CallBackNetDelayTime. Any echo sets the tally back to zero, so only requests unanswered in
// a row count, and an answered test goes on until stopped.
void GameViewBase::OnNetTestTimer(float) {
    // Judged before the next request: each of the `count` requests had a whole interval.
    if (m_iNetTestNoAnswer >= m_iNetTestCount) {
        StopNetTest();
        CallBackNetDelayTime();
        return;
    }
    char message[NET_TEST_LEN];
    int length = BuildNetTestReq(message, sizeof message, m_GlobalInfo.iNetTestTag);
    // Overwritten by each request, so a delay is measured from the latest one sent.
    m_dNetTestSendTime = GetTime();
    ++m_iNetTestNoAnswer;
    SendMsgToMainSocket(message, MSG_ID_NET_TEST, length);
}

// Called on arrival and not through the queue, so a message lock does not add to the measured
// delay.
void GameViewBase::HandleNetTest(char* message, int length) {
    int stage = 0;
    if (!ParseNetTest(message, length, &stage)) {
        engine::log("HandleNetTest: network test of %d bytes dropped", length);
        return;
    }
    // Only an echo answering a request of ours is timed and reported.
    if (stage != NET_TEST_ECHO || m_iNetTestNoAnswer < 1) return;
    // Clearing the tally also makes a second echo to the same request drop out at the test above.
    m_iNetTestNoAnswer = 0;
    const unsigned now = GetTime();
    m_dNetTestRecvTime = now;
    char report[NET_TEST_LEN];
    int delay = static_cast<int>(ElapsedMs(now, static_cast<unsigned>(m_dNetTestSendTime)));
    int reportLength = BuildNetTestReport(report, sizeof report, delay);
    SendMsgToMainSocket(report, MSG_ID_NET_TEST, reportLength);
}

// --- leaving ------------------------------------------------------------------------------

void GameViewBase::QuitGame(engine::Ref*) {
    // QuitGameView may release the last outside reference, and the lines after it still need the
    // view.
    retain();
    CallBackQuitGameLog();
    // The scene gets true for a normal login and false in no-login mode; QuitGameToLobby always
    // passes false and leaves out the log hook.
    if (m_pGameScene) m_pGameScene->QuitGameView(m_GlobalInfo.iNoLoginMode != 1);
    StopMusicAndSounds();
    release();
}

void GameViewBase::QuitGameToLobby(engine::Ref*) {
    retain();
    if (m_pGameScene) m_pGameScene->QuitGameView(false);
    StopMusicAndSounds();
    release();
}

// --- the table's widgets ----------------------------------------------------------------

void GameViewBase::RemoveLobbyAndRoomList() {
    // Takes both layers off their parents but leaves the scene's static pointers as they are.
    if (ZorvGameLayer* lobby = GameSceneBase::m_pLobbyView) {
        if (lobby->getParent()) lobby->removeFromParentAndCleanup(true);
    }
    if (RoomListLayer* roomList = GameSceneBase::m_pRoomList) {
        if (roomList->getParent()) roomList->removeFromParentAndCleanup(true);
    }
}

void GameViewBase::RemoveFromView(engine::Node* node) {
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
}

void GameViewBase::AddToView(engine::Node* node, int zOrder) {
    // A node that is already a child here keeps its old z-order; the new one is ignored.
    if (!node || node->getParent() == this) return;
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    addChild(node, zOrder);
}

// Writes to the log only, and only when bDebugBox is set; no box appears.
void GameViewBase::DebugMessageBox(const char* text) {
    if (m_GlobalInfo.bDebugBox && text) engine::log("DebugMessageBox: %s", text);
}

// --- default callbacks ------------------------------------------------------------------

void GameViewBase::ShowMaskLayer(bool) {}

// Carries errors raised on this side, such as 125, 126 and 128, to the room list with the room
// values left at zero.
void GameViewBase::AuthenResultOtherError(int code) { ReportAuthenResult(code, 0, 0, 0); }

void GameViewBase::CallBackQuitGameLog() {}

void GameViewBase::CallBackNoMoneyKick() {}

void GameViewBase::CallBackFirstVacResult(int result, int) {
    // Set before quitting, since the mark is kept in a static and remains after the view has gone.
    // Results other than 0 and 1 change nothing.
    if (result == 1) m_iRoomShowDuiHuanBox = 3;
    if (result == 0 || result == 1) QuitGame(nullptr);
}

void GameViewBase::CallBackNetDelayTime() {}

void GameViewBase::CallBackHandleMainSocketNetMsg(char*, int) {}

// Zero lets the message go on to the queue, so without an override nothing is taken early.
int GameViewBase::CallBackFirstHandleMainSocketNetMsg(char*, int) { return 0; }

void GameViewBase::CallBackHandleAllSocketNetMsg(char*, int) {}

void GameViewBase::CallBackAuthenResOK() {}

// An override must accept a null notice: just the server's own kick-out, code 0, brings one, while
// 125, 1001 and 1002 do not.
void GameViewBase::CallBackKickOutServerNotice(int, CommonClientRes*) {}

void GameViewBase::CallBackShowBullInfo(char*, int) {}

void GameViewBase::CallBackUpdate(unsigned int) {}

void GameViewBase::CallBackGameEnterBackGround() {
    if (m_bDisconnectInBackground) {
        CloseAllSocketConnect(false);
        // Messages from the closed connection must not be handled after the return to the
        // foreground.
        m_vcMsgQueue.clear();
    }
    StopMusicAndSounds();
}

// Shows a configured tip and does not reconnect by itself.
void GameViewBase::CallBackGameEnterForeGround() {
    char text[256];
    GetConfValue(text, "game_enter_fore_tip", "base_txt.conf", "game coution info", "", sizeof text);
    ShowSharedMessageBox(text, kForeTipBoxType, this);
}

void GameViewBase::CallBackHandleActiveMoney(char*, int) {}

void GameViewBase::CallBackHandleActGameBaseTaskInfo(char*, int) {}

void GameViewBase::CallBackHandleActGameBaseTaskTips(char*, int) {}

void GameViewBase::CallBackHandleActGameGetLiBao(char*, int) {}

void GameViewBase::CallBackHandleNetWorkTestNotice(char*, int) {}

void GameViewBase::CallBackHandleYBInfoNotice(char*, int) {}
