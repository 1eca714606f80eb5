#pragma once
// A scripted HTTP/1.0 web server on 127.0.0.1 for tests. It runs on threads of its own: every
// request that arrives (head and Content-Length body) is recorded, and answered with the next
// scripted answer in arrival order. An answer is a list of steps: bytes to send (whole or in
// pieces), real pauses, a stall that moves the installed stepped clock (engine::steppedClock(),
// so a client's time-outs pass without sleeping), waits for a gate the test opens. After its
// steps the connection is closed (or reset), unless the answer keeps it open for the next
// request. A request with no answer left is closed unanswered. A served file answers the
// request's "Range: bytes=N-" with 206 and its rest, unless an "If-Range" names another
// validator than the file's current one: then it answers 200 with the whole file.
//
//   ScriptedWebServer server;
//   server.Push(ScriptedWebServer::Ok("hello"));
//   client.GetWebsiteContent(url, out, len, nullptr, 0);   // url: server.Url("path")
//   server.WaitRequest(&request);                           // "GET /path HTTP/1.0\r\n..."
#include "support/Loopback.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedWebServer {
public:
    class Answer {
    public:
        Answer& Send(const std::string& bytes);
        // `bytes` cut at the ascending offsets, `pauseMs` of real time between the pieces.
        Answer& SendInPieces(const std::string& bytes, const std::vector<size_t>& cuts, int pauseMs = 20);
        Answer& Pause(int ms);
        // Sends nothing more and moves the stepped clock forward by `stepMs` every couple of
        // real milliseconds until the client closes the connection (a stalled server, seen
        // by a client that times out in virtual time).
        Answer& StallUntilClosed(int stepMs = 250);
        // Sends `bytes` one at a time: before each, waits `pauseMs` of real time and moves
        // the stepped clock forward by `stepMs` (a server that drips its answer, seen by a
        // client that times out in virtual time). Stops once the client has closed.
        Answer& Drip(const std::string& bytes, int stepMs, int pauseMs = 5);
        // Serves `body` as a file whose validator header is `validator` ("ETag: \"v2\"",
        // "Last-Modified: ...", or "" for none): 200, or 206 for a range as described above.
        // `cutAfter`: the connection closes after that many body bytes (a transfer cut
        // short).
        Answer& ServeFile(const std::string& body, const std::string& validator,
                          size_t cutAfter = std::string::npos);
        // Waits until the test calls OpenGate (or the server ends).
        Answer& WaitGate();
        // After the steps, waits for the next request on the same connection.
        Answer& KeepOpen();
        // After the steps, aborts the connection with a reset instead of closing it.
        Answer& Reset();

    private:
        friend class ScriptedWebServer;
        enum Kind { SEND, PAUSE, STALL, GATE, DRIP, FILE };
        struct Step {
            Kind kind = SEND;
            std::string bytes;
            int ms = 0;
            int pauseMs = 0;            // DRIP
            std::string header;         // FILE: the validator header line
            size_t cut = std::string::npos;  // FILE
        };
        Step& Add(Kind kind, const std::string& bytes, int ms);
        std::vector<Step> m_steps;
        bool m_bKeepOpen = false;
        bool m_bReset = false;
    };

    // Texts of answers.
    // "HTTP/1.0 <status>\r\n" then every header line and a blank line.
    static std::string Head(const std::string& status, const std::vector<std::string>& headers = {});
    // A 200 answer with "Content-Length: <size>" and `body`.
    static std::string OkText(const std::string& body);
    // Answers that send one text.
    static Answer Ok(const std::string& body) { return Answer().Send(OkText(body)); }
    static Answer Raw(const std::string& bytes) { return Answer().Send(bytes); }

    ScriptedWebServer();
    ~ScriptedWebServer();
    ScriptedWebServer(const ScriptedWebServer&) = delete;
    ScriptedWebServer& operator=(const ScriptedWebServer&) = delete;

    int Port() const { return m_iPort; }
    // "http://127.0.0.1:<port>/<path>"
    std::string Url(const std::string& path) const;

    void Push(const Answer& answer);
    // The next request that arrived (head and body), in arrival order.
    bool WaitRequest(std::string* request, int timeoutMs = loopback::WAIT_MS);
    // Connections accepted and requests read so far.
    int Connections() const { return m_iConnections.load(); }
    int Requests() const { return m_iRequests.load(); }
    // Waits until `count` connections have been closed by the server or the client.
    bool WaitClosed(int count, int timeoutMs = loopback::WAIT_MS);
    // Releases every WaitGate step, now and later.
    void OpenGate();

private:
    void AcceptLoop();
    void Serve(int client);
    bool ReadRequest(int client, std::string* input, std::string* request);
    bool Play(int client, const Answer& answer, const std::string& request);
    void Stall(int client, int stepMs);
    bool Drip(int client, const Answer::Step& step);
    static bool ServeFile(int client, const Answer::Step& step, const std::string& request);

    int m_iListen;
    int m_iPort;
    std::atomic<bool> m_bStop;
    std::atomic<int> m_iConnections;
    std::atomic<int> m_iRequests;
    int m_iClosed;  // guarded by m_mutex
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Answer> m_answers;
    std::deque<std::string> m_requests;
    bool m_bGateOpen;
    std::vector<std::thread> m_clients;
};
