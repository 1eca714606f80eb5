#pragma once
// A scripted HTTP CONNECT proxy on 127.0.0.1 for tests. It runs on threads of its own: each
// client's request head is recorded, answered as the mode says and, after a 200, the
// tunnel is relayed both ways to the target named in the request (a 127.0.0.1 address).
//
//   ScriptedHttpProxy proxy(ScriptedHttpProxy::ANSWER_200);
//   sock.IniProxyInfo("127.0.0.1", proxy.Port(), PROXY_TYPE_HTTP, nullptr, nullptr);
//   sock.ConnectServer("127.0.0.1", server.Port(), 1, 1);
//   proxy.WaitRequest(&head);     // "CONNECT 127.0.0.1:port HTTP/1.1\r\n..."
#include "support/Loopback.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedHttpProxy {
public:
    enum Answer {
        ANSWER_200,            // "HTTP/1.1 200 Connection established", then relay
        ANSWER_200_IN_PIECES,  // the same answer in four pieces 20 ms apart, cut inside its blank line
        ANSWER_407,            // "HTTP/1.0 407 Proxy Authentication Required"
        ANSWER_GARBAGE,        // bytes that are no HTTP status line
        ANSWER_NOTHING,        // reads the request and stays silent
    };

    // `afterAnswer`: bytes sent in the same write right behind a 200 answer, before relaying
    // (as if the server's first bytes came with the answer).
    explicit ScriptedHttpProxy(Answer answer, const std::string& afterAnswer = "");
    ~ScriptedHttpProxy();
    ScriptedHttpProxy(const ScriptedHttpProxy&) = delete;
    ScriptedHttpProxy& operator=(const ScriptedHttpProxy&) = delete;

    int Port() const { return m_iPort; }
    // The head of the next request that arrived (in arrival order), up to its blank line.
    bool WaitRequest(std::string* head, int timeoutMs = loopback::WAIT_MS);

private:
    void AcceptLoop();
    void Serve(int client);
    bool Answer200(int client);
    void Relay(int client, int target);
    void WaitClientGone(int client);

    Answer m_eAnswer;
    std::string m_szAfterAnswer;
    int m_iListen;
    int m_iPort;
    std::atomic<bool> m_bStop;
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::condition_variable m_requestArrived;
    std::deque<std::string> m_requests;
    std::vector<std::thread> m_clients;
};
