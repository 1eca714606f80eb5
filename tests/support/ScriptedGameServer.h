#pragma once
// A scripted game server on 127.0.0.1 for tests. The test drives it step by step: every call
// acts at once on the calling thread (waits have real-time deadlines that only guard
// against hangs). One connection is current at a time.
//
// Loopback delivers a send into the peer's receive queue before send() returns, so a test
// that sends a piece and then polls its client sees exactly that piece in one receive.
// RunAsync runs a script on a thread of the server's own, for steps that must happen while
// the test thread is blocked; the test must not call the server meanwhile.
//
//   ScriptedGameServer server;
//   sock.ConnectServer("127.0.0.1", server.Port(), 1, 1);
//   server.Accept();
//   server.SendFrame(message);        // or SendRaw, SendSplit, SendByteByByte
//   server.ExpectFrame(&reply);
#include "support/Loopback.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

class ScriptedGameServer {
public:
    // Listens on `port` (0: an ephemeral port). IsListening() tells whether it could.
    explicit ScriptedGameServer(int port = 0);
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    int Port() const { return m_iPort; }
    bool IsListening() const { return m_iListen >= 0; }

    // Takes the next connection, which becomes the current one (a previous one is closed).
    bool Accept(int timeoutMs = loopback::WAIT_MS);
    // Reads one frame from the current connection and returns its message. False on a
    // time-out, a close or a head that is not (3, 0, length of 4 or more).
    bool ExpectFrame(std::string* message, int timeoutMs = loopback::WAIT_MS);
    bool SendFrame(const std::string& message);
    bool SendRaw(const std::string& bytes);
    // Sends `bytes` in pieces cut at the given ascending offsets; `between` runs after every
    // piece but the last (a client poll, or Delay in an async script).
    bool SendSplit(const std::string& bytes, const std::vector<size_t>& offsets,
                   const std::function<void()>& between = nullptr);
    bool SendByteByByte(const std::string& bytes, const std::function<void()>& between = nullptr);
    // True once the peer has closed the current connection (input is read and dropped).
    bool WaitPeerClosed(int timeoutMs = loopback::WAIT_MS);
    // Closes the current connection.
    void Close();
    // Whether a connection is current.
    bool Connected() const { return m_iConn >= 0; }

    // What TakeFrame found.
    enum FrameStatus { FRAME_TAKEN, FRAME_NONE, FRAME_CLOSED, FRAME_TOO_LONG, FRAME_BAD_HEAD };
    // ExpectFrame for a server that polls: waits at most `timeoutMs` (0: takes only what has
    // arrived), tells a time-out (NONE) from a peer that closed or failed (CLOSED), and refuses
    // a head whose length is beyond `maxLength` (TOO_LONG) or that is not (3, 0, length above
    // 4) (BAD_HEAD) without reading further; after those two the connection is of no more use.
    FrameStatus TakeFrame(std::string* message, int timeoutMs, size_t maxLength);

    // Closes the listener: connects to the port are refused from now on.
    void Refuse();
    // Connects hang unanswered (the accept queue is kept full) until Unstall; a connect
    // made meanwhile completes about a second after Unstall, when its SYN is sent again.
    // Do not Accept while stalled.
    bool Stall();
    void Unstall();

    void RunAsync(std::function<void(ScriptedGameServer&)> script);
    void Join();
    static void Delay(int milliseconds);

private:
    int m_iListen;
    int m_iPort;
    int m_iConn;
    int m_iFiller;
    std::string m_szInput;  // bytes read from the current connection but not yet used
    std::thread m_script;
};
