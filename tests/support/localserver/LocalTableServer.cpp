/*
 * Runs one player's connection as a small state machine: a new connection waits for
 * authentication, a valid token makes it playing, and a closing error answer or a refused token
 * leaves it closing until the client hangs up or a deadline passes. PollMain() takes frames and
 * HandleMain() sorts them, passing on to the game what the framework does not answer itself.
 * OnPlayerGone() is due when the playing state ends, so the paths that end it test that state
 * first.
 */
#include "support/localserver/LocalTableServer.h"

#include "engine/Log.h"

namespace {

const unsigned short kHeartBeat = 0xFF01;
const unsigned short kNetTest = 0xFF05;
const unsigned short kAuthenReq = 0xFFA0;
const size_t kHeadLen = 12;
const size_t kNetTestLen = 20;
const int kAuthenReqLen = 68;

// Authentication results the table view knows (0xFFA1 +12).
const int kAuthenOK = 0;
const int kAuthenAgain = -1;
const int kAuthenBadToken = 2;

// Kick-out kinds: 2 keeps the connection, any other closes it; urgency 1 is handled on arrival.
const int kKickKeep = 2;
const int kKickClose = 1;

const char kTextTooLong[] = "消息过长，连接已断开";
const char kTextBadHead[] = "消息格式错误，连接已断开";
const char kTextNoLogin[] = "请先登录";
const char kTextUnknown[] = "无法识别的请求";

}  // namespace

// The name is kept as a pointer, so its text has to outlive the server; string literals do.
LocalTableServer::LocalTableServer(LocalLobby& lobby, int mainPort, const char* name)
    : m_Lobby(lobby), m_Servers(mainPort), m_szName(name ? name : "") {}

bool LocalTableServer::Send(const std::string& msg) { return m_Servers.main && m_Servers.main->SendFrame(msg); }

void LocalTableServer::SendError(const char* text, bool keep) {
    if (!m_Servers.mainScript || !m_Servers.main->Connected()) return;
    engine::log("LocalTableServer[%s]: error answer to user %d: %s%s", m_szName, m_iUserID, text,
                keep ? "" : " (closing)");
    m_Servers.mainScript->SendKickOut(keep ? kKickKeep : kKickClose, keep ? 0 : 1, text);
    if (keep) return;
    // The game is told while the state is still playing and the user id is set. Moving to closing
    // afterwards keeps the next Accept from reporting the same player a second time.
    if (m_eState == STATE_PLAYING && m_pGame) m_pGame->OnPlayerGone(m_iUserID);
    m_eState = STATE_CLOSING;
    // With the clock at 5000 the connection is closed at 6000, or sooner if the client hangs up.
    m_iCloseAtMs = m_iNowMs + kCloseDelayMs;
}

void LocalTableServer::Poll(int64_t nowMs) {
    // Stored before anything is read, because closing deadlines set while handling messages count
    // from it.
    m_iNowMs = nowMs;
    if (!IsListening()) return;
    PollMain(nowMs);
    PollSecond();
    if (m_pGame) m_pGame->Tick(nowMs);
}

void LocalTableServer::Drop() {
    if (m_eState == STATE_PLAYING && m_pGame) m_pGame->OnPlayerGone(m_iUserID);
    m_Servers.main->Close();
    m_eState = STATE_NONE;
    m_iUserID = 0;
}

void LocalTableServer::PollMain(int64_t nowMs) {
    ScriptedGameServer& main = *m_Servers.main;
    if (main.Accept(0)) {
        // A new connection takes over: the one before (if any) is closed by Accept.
        if (m_eState == STATE_PLAYING && m_pGame) m_pGame->OnPlayerGone(m_iUserID);
        // Replaces a closing state too, so the old connection's deadline cannot cut off the new
        // one.
        m_eState = STATE_AWAIT_AUTH;
        m_iUserID = 0;
    }
    if (m_eState == STATE_CLOSING) {
        std::string ignored;
        // Frames are taken here just to notice the client's hang-up; what they contain is dropped.
        ScriptedGameServer::FrameStatus status = main.TakeFrame(&ignored, 0, kMaxFrameBytes);
        if (status == ScriptedGameServer::FRAME_CLOSED || nowMs >= m_iCloseAtMs) {
            main.Close();
            m_eState = STATE_NONE;
            m_iUserID = 0;
        }
        return;
    }
    // The state is tested again after each message, since a refused login or a closing error
    // answer ends the conversation and the frames behind it must not be handled.
    while (m_eState == STATE_AWAIT_AUTH || m_eState == STATE_PLAYING) {
        std::string msg;
        switch (main.TakeFrame(&msg, 0, kMaxFrameBytes)) {
        case ScriptedGameServer::FRAME_TAKEN:
            HandleMain(msg);
            continue;
        case ScriptedGameServer::FRAME_NONE:
            return;
        case ScriptedGameServer::FRAME_CLOSED:
            engine::log("LocalTableServer[%s]: user %d closed the connection", m_szName, m_iUserID);
            Drop();
            return;
        case ScriptedGameServer::FRAME_TOO_LONG:
            SendError(kTextTooLong, false);
            return;
        case ScriptedGameServer::FRAME_BAD_HEAD:
            SendError(kTextBadHead, false);
            return;
        }
    }
}

void LocalTableServer::HandleMain(const std::string& msg) {
    const unsigned short id = FrameworkServerScript::GetId(msg);
    if (msg.size() < kHeadLen) {
        if (m_eState == STATE_PLAYING) {
            SendError(kTextUnknown, true);
        } else {
            SendError(kTextNoLogin, false);
        }
        return;
    }
    // Heartbeats and network tests are dealt with before the login check, so they work on a
    // connection that has not authenticated yet.
    if (id == kHeartBeat) return;
    if (id == kNetTest) {
        if (msg.size() == kNetTestLen && msg[12] == 0) m_Servers.mainScript->EchoNetTest(0);
        return;
    }
    if (id == kAuthenReq) {
        FrameworkServerScript::AuthenReq req;
        FrameworkServerScript::ReadAuthen(msg, &req);
        if (m_eState == STATE_PLAYING) {
            // A repeated login changes nothing: the answer names the user already playing and the
            // game is not told again.
            m_Servers.mainScript->SendAuthenRes(kAuthenAgain, m_iUserID);
            return;
        }
        LocalAccount account;
        if (req.iLength < kAuthenReqLen || !m_Lobby.CheckToken(req.iUserID, req.strUserString, &account)) {
            engine::log("LocalTableServer[%s]: authentication of user %d refused", m_szName, req.iUserID);
            m_Servers.mainScript->SendAuthenRes(kAuthenBadToken, req.iUserID);
            m_eState = STATE_CLOSING;
            m_iCloseAtMs = m_iNowMs + kCloseDelayMs;
            return;
        }
        m_Servers.mainScript->SendAuthenRes(kAuthenOK, account.iUserID);
        // State and user are set before the game is called, so ConnectedUser() already gives this
        // player inside OnPlayerEntered().
        m_eState = STATE_PLAYING;
        m_iUserID = account.iUserID;
        engine::log("LocalTableServer[%s]: user %d entered", m_szName, m_iUserID);
        if (m_pGame) m_pGame->OnPlayerEntered(m_iUserID);
        return;
    }
    if (m_eState != STATE_PLAYING) {
        SendError(kTextNoLogin, false);
        return;
    }
    if (m_pGame) m_pGame->OnTableMsg(m_iUserID, msg);
}

// A refused or broken second socket closes alone; the main connection's state stays as it is and
// the game is not told.
void LocalTableServer::PollSecond() {
    ScriptedGameServer& all = *m_Servers.all;
    all.Accept(0);
    while (all.Connected()) {
        std::string msg;
        ScriptedGameServer::FrameStatus status = all.TakeFrame(&msg, 0, kMaxFrameBytes);
        if (status == ScriptedGameServer::FRAME_NONE) return;
        if (status != ScriptedGameServer::FRAME_TAKEN) {
            all.Close();
            return;
        }
        // The second socket carries broadcasts to the player; of the player's messages only
        // its authentication and the heartbeats mean something.
        if (FrameworkServerScript::GetId(msg) != kAuthenReq) continue;
        FrameworkServerScript::AuthenReq req;
        FrameworkServerScript::ReadAuthen(msg, &req);
        if (req.iLength < kAuthenReqLen || !m_Lobby.CheckToken(req.iUserID, req.strUserString, nullptr)) {
            engine::log("LocalTableServer[%s]: second socket of user %d refused", m_szName, req.iUserID);
            all.Close();
            return;
        }
    }
}
