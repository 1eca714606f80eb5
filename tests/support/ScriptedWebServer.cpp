#include "support/ScriptedWebServer.h"

#include "engine/Clock.h"

#include <chrono>
#include <cstdlib>
#include <strings.h>
#include <sys/socket.h>

namespace {
const int kTickMs = 20;
const size_t kMaxRequest = 1 << 20;

// The Content-Length of a request head (the client writes "Content-Length:%d"); 0 without.
size_t RequestBodyLength(const std::string& head) {
    size_t at = 0;
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (strncasecmp(head.c_str() + at, "Content-Length:", 15) == 0) {
            return static_cast<size_t>(std::strtoul(head.c_str() + at + 15, nullptr, 10));
        }
    }
    return 0;
}
}  // namespace

ScriptedWebServer::Answer& ScriptedWebServer::Answer::Send(const std::string& bytes) {
    m_steps.push_back({SEND, bytes, 0});
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::SendInPieces(const std::string& bytes,
                                                                   const std::vector<size_t>& cuts, int pauseMs) {
    size_t from = 0;
    for (size_t cut : cuts) {
        if (cut <= from || cut >= bytes.size()) continue;
        Send(bytes.substr(from, cut - from));
        Pause(pauseMs);
        from = cut;
    }
    return Send(bytes.substr(from));
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::Pause(int ms) {
    m_steps.push_back({PAUSE, std::string(), ms});
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::StallUntilClosed(int stepMs) {
    m_steps.push_back({STALL, std::string(), stepMs});
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::WaitGate() {
    m_steps.push_back({GATE, std::string(), 0});
    return *this;
}

ScriptedWebServer::Answer& ScriptedWebServer::Answer::KeepOpen() {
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
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
            ++m_iRequests;
            answer = Answer();
            if (!m_answers.empty()) {
                answer = m_answers.front();
                m_answers.pop_front();
                answered = true;
            }
        }
        m_changed.notify_all();
        if (!answered || !Play(client, answer) || !answer.m_bKeepOpen) break;
    }
    if (answer.m_bReset) {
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

bool ScriptedWebServer::ReadRequest(int client, std::string* input, std::string* request) {
    size_t headEnd;
    while ((headEnd = input->find("\r\n\r\n")) == std::string::npos) {
        if (m_bStop || input->size() > kMaxRequest) return false;
        int got = loopback::ReadSome(client, input, kTickMs);
        if (got == 0 || got == -1) return false;
    }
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

bool ScriptedWebServer::Play(int client, const Answer& answer) {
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
            return false;
        case Answer::GATE: {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this]() { return m_bGateOpen || m_bStop; });
            if (m_bStop) return false;
            break;
        }
        }
    }
    return true;
}

void ScriptedWebServer::Stall(int client, int stepMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(loopback::WAIT_MS);
    while (!m_bStop && std::chrono::steady_clock::now() < deadline) {
        std::string dropped;
        int got = loopback::ReadSome(client, &dropped, 2);
        if (got == 0 || got == -1) return;
        if (engine::SteppedClock* clock = engine::steppedClock()) clock->advanceMs(stepMs);
    }
}
