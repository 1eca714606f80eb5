/*
 * Plays queued answers to HTTP requests, with one thread accepting and one serving each
 * connection. The Answer methods only record steps and flags; Serve later reads a request, takes
 * the next answer under m_mutex and has Play run its steps, going round again only if the answer
 * keeps the connection open. A false from Play or one of its helpers ends the connection.
 * m_changed is shared by new requests, closed connections, the gate and the stop, so its waiters
 * each test a condition of their own. An answer has to be pushed before the request it is for is
 * read.
 */
#include "support/ScriptedWebServer.h"

#include "engine/Clock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/socket.h>

namespace {
const int kTickMs = 20;
const size_t kMaxRequest = 1 << 20;

// The value of the header `name` (e.g. "Range:") of a request head, spaces after the colon
// skipped; false when the head has none.
bool HeaderValue(const std::string& head, const char* name, std::string* value) {
    const size_t nameLength = std::strlen(name);
    size_t at = 0;
    // The search begins at the first line break, so the request line is never compared, and names
    // match only at a line's start: "Range:" doesn't find "If-Range:".
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (strncasecmp(head.c_str() + at, name, nameLength) != 0) continue;
        size_t from = head.find_first_not_of(' ', at + nameLength);
        size_t end = head.find("\r\n", at);
        *value = from == std::string::npos || from >= end ? std::string() : head.substr(from, end - from);
        return true;
    }
    return false;
}

// The Content-Length of a request head (the client writes "Content-Length:%d"); 0 without.
size_t RequestBodyLength(const std::string& head) {
    std::string value;
    return HeaderValue(head, "Content-Length:", &value) ? static_cast<size_t>(std::strtoul(value.c_str(), nullptr, 10))
                                                        : 0;
}

// The peer has closed its end (looked at without waiting).
bool PeerClosed(int client) {
    char byte;
    // MSG_PEEK leaves waiting bytes for the next real read. Only 0 means closed; -1, which an idle
    // connection gives, counts as open.
    return recv(client, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}
}  // namespace

// The reference points into m_steps and holds only until the next Add, so callers fill in further
// fields at once.
ScriptedWebServer::Answer::Step& ScriptedWebServer::Answer::Add(Kind kind, const std::string& bytes, int ms) {
    Step step;
    step.kind = kind;
    step.bytes = bytes;
    step.ms = ms;
    m_steps.push_back(step);
    return m_steps.back();
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::Send(const std::string& bytes) {
    Add(SEND, bytes, 0);
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::SendInPieces(const std::string& bytes,
                                                                   const std::vector<size_t>& cuts, int pauseMs) {
    size_t from = 0;
    for (size_t cut : cuts) {
        // Skips cuts that would make an empty piece: for 10 bytes and cuts {4, 4, 12} the pieces
        // are bytes 0-3 and 4-9, with one pause between.
        if (cut <= from || cut >= bytes.size()) continue;
        Send(bytes.substr(from, cut - from));
        Pause(pauseMs);
        from = cut;
    }
    return Send(bytes.substr(from));
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::Pause(int ms) {
    Add(PAUSE, std::string(), ms);
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::StallUntilClosed(int stepMs) {
    Add(STALL, std::string(), stepMs);
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::Drip(const std::string& bytes, int stepMs, int pauseMs) {
    Add(DRIP, bytes, stepMs).pauseMs = pauseMs;
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::ServeFile(const std::string& body, const std::string& validator,
                                                                size_t cutAfter) {
    Step& step = Add(FILE, body, 0);
    step.header = validator;
    step.cut = cutAfter;
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::WaitGate() {
    Add(GATE, std::string(), 0);
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::KeepOpen() {
    // A flag, not a step, so its place in the chain of calls doesn't matter.
    m_bKeepOpen = true;
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::Reset() {
    m_bReset = true;
    return *this;
}

std::string ScriptedWebServer::Head(const std::string& status, const std::vector<std::string>& headers) {
    std::string head = "HTTP/1.0 " + status + "\r\n";
    for (const std::string& line : headers) head += line + "\r\n";
    return head + "\r\n";
}

std::string ScriptedWebServer::OkText(const std::string& body) {
    return Head("200 OK", {"Content-Length: " + std::to_string(body.size())}) + body;
}

ScriptedWebServer::ScriptedWebServer()
    : m_iListen(-1), m_iPort(0), m_bStop(false), m_iConnections(0), m_iRequests(0), m_iClosed(0), m_bGateOpen(false) {
    m_iListen = loopback::Listen(0, 16, &m_iPort);
    if (m_iListen >= 0) m_acceptThread = std::thread([this]() { AcceptLoop(); });
}

ScriptedWebServer::~ScriptedWebServer() {
    {
        // The lock keeps the stop from falling between a gate waiter's check of m_bStop and its
        // going to sleep, where the notification would be lost and the join below would hang.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_changed.notify_all();
    if (m_acceptThread.joinable()) m_acceptThread.join();
    loopback::Close(m_iListen);
    for (std::thread& t : m_clients) t.join();
}

std::string ScriptedWebServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_iPort) + "/" + path;
}

void ScriptedWebServer::Push(const Answer& answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.push_back(answer);
}

bool ScriptedWebServer::WaitRequest(std::string* request, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this]() { return !m_requests.empty(); })) {
        return false;
    }
    if (request) *request = m_requests.front();
    m_requests.pop_front();
    return true;
}

bool ScriptedWebServer::WaitClosed(int count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&]() { return m_iClosed >= count; });
}

void ScriptedWebServer::OpenGate() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bGateOpen = true;
    }
    m_changed.notify_all();
}

void ScriptedWebServer::AcceptLoop() {
    while (!m_bStop) {
        if (!loopback::WaitReadable(m_iListen, kTickMs)) continue;
        int client = accept(m_iListen, nullptr, nullptr);
        if (client < 0) continue;
        ++m_iConnections;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clients.emplace_back([this, client]() { Serve(client); });
    }
}

void ScriptedWebServer::Serve(int client) {
    std::string input;
    Answer answer;  // the last one played
    for (;;) {
        std::string request;
        if (!ReadRequest(client, &input, &request)) break;
        bool answered = false;
        {
            // Recording the request and taking its answer under one lock keeps the two in the same
            // order when several connections are served at once.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
            ++m_iRequests;
            // Clears the flags of the previous answer on this connection, so a request with no
            // answer left isn't closed with an earlier Reset.
            answer = Answer();
            if (!m_answers.empty()) {
                answer = m_answers.front();
                m_answers.pop_front();
                answered = true;
            }
        }
        m_changed.notify_all();
        if (!answered || !Play(client, answer, request) || !answer.m_bKeepOpen) break;
    }
    if (answer.m_bReset) {
        // Lingering switched on with a time of zero makes closing a TCP socket send a reset, so it
        // has to be set before Close.
        linger abort{1, 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    loopback::Close(client);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_iClosed;
    }
    m_changed.notify_all();
}

// Reads one whole request, body included, and takes just those bytes out of `input`; what came
// behind them stays there for the next call on a kept-open connection.
bool ScriptedWebServer::ReadRequest(int client, std::string* input, std::string* request) {
    size_t headEnd;
    while ((headEnd = input->find("\r\n\r\n")) == std::string::npos) {
        if (m_bStop || input->size() > kMaxRequest) return false;
        int got = loopback::ReadSome(client, input, kTickMs);
        if (got == 0 || got == -1) return false;
    }
    // With the blank line found at offset 40 and a Content-Length of 5 the request is 40 + 4 + 5 =
    // 49 bytes.
    size_t total = headEnd + 4 + RequestBodyLength(input->substr(0, headEnd + 4));
    while (input->size() < total) {
        if (m_bStop || total > kMaxRequest) return false;
        int got = loopback::ReadSome(client, input, kTickMs);
        if (got == 0 || got == -1) return false;
    }
    *request = input->substr(0, total);
    input->erase(0, total);
    return true;
}

bool ScriptedWebServer::Play(int client, const Answer& answer, const std::string& request) {
    for (const Answer::Step& step : answer.m_steps) {
        switch (step.kind) {
        case Answer::SEND:
            if (!loopback::SendAll(client, step.bytes)) return false;
            break;
        case Answer::PAUSE:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.ms));
            break;
        case Answer::STALL:
            Stall(client, step.ms);
            // Steps behind a stall are never played, and KeepOpen has no effect after it.
            return false;
        case Answer::DRIP:
            if (!Drip(client, step)) return false;
            break;
        case Answer::FILE:
            if (!ServeFile(client, step, request)) return false;
            break;
        case Answer::GATE: {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Waiting releases m_mutex, so other connections go on; an open gate is passed at
            // once.
            m_changed.wait(lock, [this]() { return m_bGateOpen || m_bStop; });
            if (m_bStop) return false;
            break;
        }
        }
    }
    return true;
}

void ScriptedWebServer::Stall(int client, int stepMs) {
    // Measured on the real clock, since the stepped one is being pushed forward here; it bounds a
    // stall whose client never closes.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(loopback::WAIT_MS);
    while (!m_bStop && std::chrono::steady_clock::now() < deadline) {
        std::string dropped;
        int got = loopback::ReadSome(client, &dropped, 2);
        if (got == 0 || got == -1) return;
        if (engine::SteppedClock* clock = engine::steppedClock()) clock->advanceMs(stepMs);
    }
}

bool ScriptedWebServer::Drip(int client, const Answer::Step& step) {
    for (char byte : step.bytes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseMs));
        // Looked at before the clock moves, so a client that has given up doesn't cause more
        // virtual time to pass.
        if (m_bStop || PeerClosed(client)) return false;
        if (engine::SteppedClock* clock = engine::steppedClock()) clock->advanceMs(step.ms);
        if (!loopback::SendAll(client, std::string(1, byte))) return false;
    }
    return true;
}

bool ScriptedWebServer::ServeFile(int client, const Answer::Step& step, const std::string& request) {
    const std::string& body = step.bytes;
    // The validator's value: the header line after its colon.
    std::string current;
    size_t colon = step.header.find(':');
    // No colon, or nothing but spaces behind it, leaves `current` empty, and then an If-Range
    // never matches.
    size_t from = colon == std::string::npos ? colon : step.header.find_first_not_of(' ', colon + 1);
    if (from != std::string::npos) current = step.header.substr(from);
    std::string range, ifRange;
    size_t first = 0;
    bool partial = false;
    if (HeaderValue(request, "Range:", &range) && range.compare(0, 6, "bytes=") == 0) {
        first = static_cast<size_t>(std::strtoul(range.c_str() + 6, nullptr, 10));
        // Without an If-Range the file counts as unchanged; with one, its text has to equal the
        // validator exactly.
        bool sameFile = !HeaderValue(request, "If-Range:", &ifRange) || (!current.empty() && ifRange == current);
        // For a body of 10 bytes "bytes=4-" gives first = 4 and a 206 with "4-9/10" and length 6;
        // "bytes=10-" starts past the last byte and gets a 200 with everything.
        partial = sameFile && first < body.size();
    }
    if (!partial) first = 0;
    std::vector<std::string> headers{"Content-Length: " + std::to_string(body.size() - first)};
    if (!step.header.empty()) headers.push_back(step.header);
    if (partial) {
        headers.push_back("Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(body.size() - 1) + "/" +
                          std::to_string(body.size()));
    }
    std::string rest = body.substr(first);
    // The cut counts bytes of the part sent, not of the file, while Content-Length above keeps the
    // full figure: with 6 due and a cut at 2 the client gets 2 bytes. The false returned then
    // closes the connection even after KeepOpen.
    bool cut = step.cut < rest.size();
    if (cut) rest.resize(step.cut);
    if (!loopback::SendAll(client, Head(partial ? "206 Partial Content" : "200 OK", headers) + rest)) return false;
    return !cut;
}
