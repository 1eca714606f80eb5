#pragma once
// The framework's side of one local game server: a table's two sockets (the main port and
// the next one, a TableServers pair), authentication against the lobby's accounts, the
// heartbeats, the network-test echo, the frame limit and the table protocol's error answer
// (the kick-out notice 0xFF04). Table messages of the authenticated player go to the game
// behind it.
//
// One player connection at a time: a new connection on the main port takes over from the one
// before (the game hears that its player went), as a reconnecting table does. Input from the
// client never stops the server: a frame longer than kMaxFrameBytes or with a broken head is
// answered with a kick-out that closes the connection; a table message before the
// authentication closes it too; what the game refuses it answers with a kick-out that keeps
// the connection (SendError).
//
// Polled: Poll() takes what has arrived without waiting and lets the game act on the clock.
// One thread (the server's loop) calls everything here.
#include "support/FrameworkServerScript.h"
#include "support/localserver/LocalLobby.h"

#include <cstdint>
#include <string>

class LocalTableServer {
public:
    // Frames (head included) the server reads: the client's own receive buffer size.
    static constexpr size_t kMaxFrameBytes = 4096;
    // How long a connection closed by an error answer is kept, so the client reads the answer
    // before the end of the connection.
    static constexpr int kCloseDelayMs = 1000;

    // What a game does with the player of the table server.
    class Game {
    public:
        virtual ~Game() = default;
        // The player authenticated on the main socket.
        virtual void OnPlayerEntered(int userId) = 0;
        // The player's connection ended.
        virtual void OnPlayerGone(int userId) = 0;
        // A table message (head included, at least 12 bytes) of the authenticated player.
        virtual void OnTableMsg(int userId, const std::string& msg) = 0;
        // Time passed (the engine clock's milliseconds): seat-mates act.
        virtual void Tick(int64_t nowMs) = 0;
    };

    // `mainPort` 0 takes a free pair of ports.
    LocalTableServer(LocalLobby& lobby, int mainPort, const char* name);

    void SetGame(Game* game) { m_pGame = game; }
    bool IsListening() const { return m_Servers.IsListening(); }
    int MainPort() const { return m_Servers.MainPort(); }
    const char* Name() const { return m_szName; }

    // Serves both sockets once and lets the game act.
    void Poll(int64_t nowMs);

    // The main socket's server, for a game's message script (sends go to the current
    // connection; without one they fail harmlessly).
    ScriptedGameServer& MainServer() { return *m_Servers.main; }
    bool Send(const std::string& msg);
    // The error answer: a kick-out notice with `text`; `keep` keeps the connection (kind 2),
    // otherwise the connection is closed a moment later (kind 1, handled on arrival).
    void SendError(const char* text, bool keep);
    // The authenticated user of the current connection (0 without one).
    int ConnectedUser() const { return m_eState == STATE_PLAYING ? m_iUserID : 0; }

private:
    enum State { STATE_NONE, STATE_AWAIT_AUTH, STATE_PLAYING, STATE_CLOSING };

    void PollMain(int64_t nowMs);
    void PollSecond();
    void HandleMain(const std::string& msg);
    void Drop();

    LocalLobby& m_Lobby;
    TableServers m_Servers;
    const char* m_szName;
    Game* m_pGame = nullptr;
    State m_eState = STATE_NONE;
    int m_iUserID = 0;
    int64_t m_iNowMs = 0;
    int64_t m_iCloseAtMs = 0;
};
