#pragma once
// A scripted web interface for the lobby tests on 127.0.0.1. It reads each HTTP/1.0 request
// of the web client (a POST with the record in its body, or the hex form "GET /path?v=HEX"),
// strips and checks the body signature (MD5 of the record and the 16-character body signing
// text, appended as 32 hex digits), checks the signed head (MD5 of bytes 32.. and the
// 18-character head signing text at bytes 0..31), and answers by the web message type at
// offset 32: with the next answer queued for that type, else the type's default answer. A
// plain GET without a record (the suggestion form's, say) is recorded as type
// LOBBY_PLAIN_GET with its query and answered like a type of its own. An
// answer goes back in the request's mode: raw bytes for a POST, hex text for a hex GET. A
// type with nothing to answer gets "404 Not Found". Every connection is closed after its
// answer ("Connection: close").
//
//   LobbyWebServer web(signText, headSignText);
//   web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer().I32(0).I32(12345).Bytes());
//   logic->JoinRoomReq(12345);                 // url: web.Url("interface")
//   web.WaitRequest(TXMSG_JOIN_ROOM, &request);
//
// The server runs on a thread of its own; the recorded requests are guarded by its mutex.
#include "support/Loopback.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The type under which plain GETs (no record) are recorded and answered.
enum { LOBBY_PLAIN_GET = -1 };

// One request as the server saw it.
struct LobbyWebRequest {
    int iType = 0;           // i32 at offset 32 of the record; LOBBY_PLAIN_GET without one
    std::string strRecord;   // the lobby's record, without the body signature
    std::string strPath;     // the request path, without its query
    std::string strQuery;    // the query of a plain GET (after "?"), as sent
    bool bHexMode = false;   // arrived as a hex GET
    bool bBodySignOk = false;
    bool bHeadSignOk = false;
};

// An answer record written field by field, little-endian, at the next offset.
class LobbyAnswer {
public:
    LobbyAnswer& I32(int value);
    // A text in a zero-padded field of `size` bytes (cut to size - 1).
    LobbyAnswer& Text(const std::string& text, int size);
    LobbyAnswer& Raw(const std::string& bytes);
    // Zero bytes up to `offset` (nothing when the record is already that long).
    LobbyAnswer& PadTo(int offset);
    const std::string& Bytes() const { return m_strBytes; }
    // A failure answer: result 1, the code at 4 and the text from 8.
    static std::string Fail(int code, const std::string& text);

private:
    std::string m_strBytes;
};

class LobbyWebServer {
public:
    // Answers a request that found nothing queued for its type: true with the answer bytes,
    // false to fall back to the type's default. Runs on the server's thread.
    using Handler = std::function<bool(const LobbyWebRequest& request, std::string* answer)>;

    // The signing texts the requests must carry (the body's 16 characters, the head's 18);
    // `port` 0 listens on an ephemeral port.
    LobbyWebServer(const std::string& bodySign, const std::string& headSign, int port = 0);
    ~LobbyWebServer();
    LobbyWebServer(const LobbyWebServer&) = delete;
    LobbyWebServer& operator=(const LobbyWebServer&) = delete;

    int Port() const { return m_iPort; }
    bool IsListening() const { return m_iListen >= 0; }
    // "http://127.0.0.1:<port>/<path>"
    std::string Url(const std::string& path) const;

    // Queues `bytes` as the next answer to a request of `type`.
    void Answer(int type, const std::string& bytes);
    // Queues an answer of HTTP status `status` (e.g. "500 Internal Server Error") without body.
    void AnswerStatus(int type, const std::string& status);
    // The answer of `type` while its queue is empty.
    void SetDefault(int type, const std::string& bytes);
    // Requests of `type` are recorded but never answered: their connections stay open until
    // the server ends (a web interface that does not answer in time).
    void Hold(int type);
    // The next request of `type` (in arrival order; other types are kept).
    bool WaitRequest(int type, LobbyWebRequest* request, int timeoutMs = loopback::WAIT_MS);
    // Requests of `type` that arrived so far.
    int Count(int type);
    // The types of every record request so far (plain GETs left out), in arrival order.
    std::vector<int> Arrivals();
    // The handler of requests without a queued answer (none at first).
    void SetHandler(Handler handler);
    // Whether arriving requests are kept for WaitRequest and Arrivals (they are at first); a
    // server that runs for long and is never asked turns it off.
    void KeepRequests(bool keep);

private:
    struct Reply {
        std::string status;  // "200 OK" with a body, else without
        std::string bytes;
    };
    void AcceptLoop();
    void Serve(int client);
    bool ParseRequest(const std::string& head, const std::string& body, LobbyWebRequest* request) const;
    // The next queued answer of `type`; an empty status when the handler is to answer.
    Reply NextReply(int type);
    Reply HandlerReply(const LobbyWebRequest& request);

    std::string m_strBodySign;
    std::string m_strHeadSign;
    int m_iListen;
    int m_iPort;
    std::atomic<bool> m_bStop;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::map<int, std::deque<Reply>> m_mapQueued;
    std::map<int, std::string> m_mapDefault;
    std::vector<int> m_vcHeldTypes;
    std::vector<int> m_vcHeldClients;  // sockets of held requests, closed at the end
    std::deque<LobbyWebRequest> m_requests;
    std::map<int, int> m_mapCount;
    std::vector<int> m_vcArrival;
    Handler m_Handler;
    bool m_bKeepRequests = true;
};
