/*
 * Accepts clients on one thread and serves each on a thread of its own. Serve hands the request
 * head to the test through m_requests, under m_mutex, and only then plays the answer; WaitRequest
 * takes heads out at the other end. The waiting loops come back about every kTickMs to look at
 * m_bStop, which is how the destructor gets the threads to end so that it can join them.
 */
#include "support/ScriptedHttpProxy.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>

namespace {
const int kTickMs = 20;
const char kAnswer200[] = "HTTP/1.1 200 Connection established\r\n\r\n";

// The port of "CONNECT 127.0.0.1:port ..."; 0 when the request names no loopback target.
int TargetPort(const std::string& head) {
    char host[64] = {0};
    int port = 0;
    // Both fields must convert, and the width 63 leaves room for the terminator in host[64].
    if (std::sscanf(head.c_str(), "CONNECT %63[^:]:%d ", host, &port) != 2) return 0;
    in_addr address{};
    // inet_aton reads numeric addresses only, so a name such as localhost is turned down too.
    if (inet_aton(host, &address) == 0 || address.s_addr != htonl(INADDR_LOOPBACK)) return 0;
    return port;
}
}  // namespace

ScriptedHttpProxy::ScriptedHttpProxy(Answer answer, const std::string& afterAnswer)
    : m_eAnswer(answer), m_szAfterAnswer(afterAnswer), m_iListen(-1), m_iPort(0), m_bStop(false) {
    m_iListen = loopback::Listen(0, 16, &m_iPort);
    if (m_iListen >= 0) m_acceptThread = std::thread([this]() { AcceptLoop(); });
}

ScriptedHttpProxy::~ScriptedHttpProxy() {
    m_bStop = true;
    // The accept thread goes first: once it is joined nothing adds to m_clients, so the loop below
    // can walk it without the lock, and the listening socket is no longer in use when it is
    // closed.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    loopback::Close(m_iListen);
    for (std::thread& t : m_clients) t.join();
}

bool ScriptedHttpProxy::WaitRequest(std::string* head, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_requestArrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this]() { return !m_requests.empty(); })) {
        return false;
    }
    if (head) *head = m_requests.front();
    m_requests.pop_front();
    return true;
}

void ScriptedHttpProxy::AcceptLoop() {
    while (!m_bStop) {
        if (!loopback::WaitReadable(m_iListen, kTickMs)) continue;
        int client = accept(m_iListen, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clients.emplace_back([this, client]() { Serve(client); });
    }
}

void ScriptedHttpProxy::Serve(int client) {
    std::string input;
    size_t end = std::string::npos;
    // With m_bStop set the search is skipped and `end` stays npos, which the check after the loop
    // takes as a stop.
    while (!m_bStop && (end = input.find("\r\n\r\n")) == std::string::npos) {
        int got = loopback::ReadSome(client, &input, kTickMs);
        if (got == 0 || got == -1 || input.size() > 8192) {
            loopback::Close(client);
            return;
        }
    }
    if (end == std::string::npos) {
        loopback::Close(client);
        return;
    }
    std::string head = input.substr(0, end + 4);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(head);
    }
    m_requestArrived.notify_all();

    int target = -1;
    switch (m_eAnswer) {
    case ANSWER_200:
    case ANSWER_200_IN_PIECES: {
        int port = TargetPort(head);
        // Connecting comes before answering, so a target that can't be reached gives 502 rather
        // than a 200 with no tunnel behind it.
        target = port > 0 ? loopback::Connect(port) : -1;
        if (target < 0) {
            loopback::SendAll(client, "HTTP/1.1 502 Bad Gateway\r\n\r\n");
            break;
        }
        // Bytes the client sent behind its request head belong to the target.
        if (Answer200(client) && loopback::SendAll(target, input.substr(end + 4))) Relay(client, target);
        break;
    }
    case ANSWER_407:
        loopback::SendAll(client, "HTTP/1.0 407 Proxy Authentication Required\r\n\r\n");
        WaitClientGone(client);
        break;
    case ANSWER_GARBAGE:
        loopback::SendAll(client, std::string("\x16\x03\x01garbage-no-status\r\n\r\n"));
        WaitClientGone(client);
        break;
    case ANSWER_NOTHING:
        WaitClientGone(client);
        break;
    }
    loopback::Close(target);
    loopback::Close(client);
}

bool ScriptedHttpProxy::Answer200(int client) {
    // The extra bytes are part of the one string, so in pieces mode they travel with the last
    // piece, from offset 38 on.
    std::string answer = kAnswer200 + m_szAfterAnswer;
    if (m_eAnswer == ANSWER_200) return loopback::SendAll(client, answer);
    // "HTTP/1.1 2" | "00 Connection established\r" | "\n\r" | "\n" and the bytes behind it
    const size_t cuts[] = {10, 36, 38};
    size_t from = 0;
    for (size_t cut : cuts) {
        if (!loopback::SendAll(client, answer.substr(from, cut - from))) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
        from = cut;
    }
    return loopback::SendAll(client, answer.substr(from));
}

void ScriptedHttpProxy::Relay(int client, int target) {
    pollfd ends[2] = {{client, POLLIN, 0}, {target, POLLIN, 0}};
    while (!m_bStop) {
        if (poll(ends, 2, kTickMs) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (!(ends[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            std::string bytes;
            // poll has already reported this end, so the read needn't wait. Either end closing or
            // failing stops the relay in both directions, and Serve then closes both sockets.
            if (loopback::ReadSome(ends[i].fd, &bytes, 0) <= 0) return;
            if (!loopback::SendAll(ends[1 - i].fd, bytes)) return;
        }
    }
}

// Keeps the connection open, dropping what arrives, so that the client is the one to close it,
// unless the proxy stops first.
void ScriptedHttpProxy::WaitClientGone(int client) {
    while (!m_bStop) {
        std::string dropped;
        int got = loopback::ReadSome(client, &dropped, kTickMs);
        if (got == 0 || got == -1) return;
    }
}
