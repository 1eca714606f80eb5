/*
 * The server thread takes one connection at a time: it reads a request, picks the reply, records
 * the request, answers and closes before it accepts the next. Test threads script replies and
 * collect requests through queues and maps that both sides touch only under m_mutex while the
 * thread runs. A reply is looked for in a fixed order: queued answer, handler, default, then 404.
 * A parsed request is recorded before its reply is sent, so a client that has its answer is
 * already counted.
 */
#include "support/LobbyWebServer.h"

#include <algorithm>

#include "framework/store/BaseGlobal.h"

#include <chrono>
#include <cstdlib>
#include <strings.h>
#include <sys/socket.h>

namespace {

// Bounds how long AcceptLoop sleeps before it looks at m_bStop again, and so how long the
// destructor waits for an idle server.
const int kPollMs = 20;
const int kHeadOffset = 32;
const size_t kDigestSize = 32;
const size_t kMaxRequest = 1 << 20;  // a request beyond it is dropped unanswered

// Returns exactly 32 characters without a terminator, so the result can be compared directly with
// a slice of the request. That comparison is byte for byte, so the case of the hex digits counts.
std::string Md5Hex(const std::string& bytes) {
    char digest[33];
    MakeMD5(bytes.data(), static_cast<int>(bytes.size()), digest);
    return std::string(digest, kDigestSize);
}

// Little-endian: the bytes 39 30 00 00 give 0x3039, which is 12345. Going through unsigned char
// keeps a byte of 0x80 or more from being sign-extended over the higher bytes. A record too short
// for the field reads as 0.
int ReadI32(const std::string& bytes, size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<int>(value);
}

// The value of a head line "name:" (any case), or "" without one.
std::string HeadValue(const std::string& head, const char* name) {
    size_t at = 0;
    size_t length = std::char_traits<char>::length(name);
    // Names are compared only directly after a line break, so the request line is never matched,
    // nor is a name that appears inside another line's value.
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (strncasecmp(head.c_str() + at, name, length) == 0) {
            size_t end = head.find("\r\n", at);
            // The blank after the colon stays in the value; strtoul skips it when the length is
            // read.
            return head.substr(at + length, end == std::string::npos ? std::string::npos : end - at - length);
        }
    }
    return std::string();
}

// Two digits make one byte, so the buffer is half the text's size and is then cut to the length
// the decoder reports. Undecodable text gives an empty string, which ParseRequest rejects as
// shorter than a digest.
std::string HexDecode(const std::string& hex) {
    std::string bytes(hex.size() / 2, '\0');
    int length = 0;
    if (!HexStringToCharArray(hex.c_str(), &bytes[0], &length, static_cast<int>(hex.size()),
                              static_cast<int>(bytes.size()))) {
        return std::string();
    }
    bytes.resize(static_cast<size_t>(length));
    return bytes;
}

}  // namespace

LobbyAnswer& LobbyAnswer::I32(int value) {
    // Lowest byte first: 12345 is written as 39 30 00 00. Shifting the unsigned value gives
    // negative numbers their two's complement bytes, so -1 becomes four ff bytes.
    for (int i = 0; i < 4; ++i) m_strBytes.push_back(static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xff));
    return *this;
}

LobbyAnswer& LobbyAnswer::Text(const std::string& text, int size) {
    // Keeps the last byte of the field free for a zero: "abcdef" with size 4 becomes "abc" and a
    // zero. The cut counts bytes, so it can split a multi-byte character.
    std::string field = text.substr(0, static_cast<size_t>(size > 0 ? size - 1 : 0));
    field.resize(static_cast<size_t>(size), '\0');
    m_strBytes += field;
    return *this;
}

LobbyAnswer& LobbyAnswer::Raw(const std::string& bytes) {
    m_strBytes += bytes;
    return *this;
}

// The offset counts from the start of the record, not from the last field: after two I32 calls,
// PadTo(32) adds 24 zero bytes.
LobbyAnswer& LobbyAnswer::PadTo(int offset) {
    if (m_strBytes.size() < static_cast<size_t>(offset)) m_strBytes.resize(static_cast<size_t>(offset), '\0');
    return *this;
}

std::string LobbyAnswer::Fail(int code, const std::string& text) {
    // The text has no fixed field; it runs to a single closing zero, so Fail(7, "no") is 4 + 4 + 2
    // + 1 = 11 bytes long.
    return LobbyAnswer().I32(1).I32(code).Raw(text).Raw(std::string(1, '\0')).Bytes();
}

LobbyWebServer::LobbyWebServer(const std::string& bodySign, const std::string& headSign, int port)
    : m_strBodySign(bodySign), m_strHeadSign(headSign), m_iListen(-1), m_iPort(0), m_bStop(false) {
    m_iListen = loopback::Listen(port, 16, &m_iPort);
    // Started in the body rather than the initializer list because m_mutex and the queues are
    // declared after m_thread and must exist before the loop uses them. Without a listening socket
    // no thread starts, and IsListening tells the test.
    if (m_iListen >= 0) m_thread = std::thread([this]() { AcceptLoop(); });
}

LobbyWebServer::~LobbyWebServer() {
    // The order matters: stop, join, then close. After the join nothing else touches
    // m_vcHeldClients, so it needs no lock, and the listening socket is not closed while the loop
    // still polls it. A request in progress is finished first, which can delay the join.
    m_bStop = true;
    if (m_thread.joinable()) m_thread.join();
    for (int client : m_vcHeldClients) loopback::Close(client);
    loopback::Close(m_iListen);
}

void LobbyWebServer::Hold(int type) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Serve picks the reply before it checks this list, so a held request still uses up a queued
    // answer or runs the handler.
    m_vcHeldTypes.push_back(type);
}

std::string LobbyWebServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_iPort) + "/" + path;
}

void LobbyWebServer::Answer(int type, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Answers of one type are used first in, first out, one per request; a status queued by
    // AnswerStatus takes its turn in the same queue.
    m_mapQueued[type].push_back({"200 OK", bytes});
}

void LobbyWebServer::AnswerStatus(int type, const std::string& status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapQueued[type].push_back({status, std::string()});
}

void LobbyWebServer::SetDefault(int type, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDefault[type] = bytes;
}

bool LobbyWebServer::WaitRequest(int type, LobbyWebRequest* request, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto find = [this, type]() {
        for (auto it = m_requests.begin(); it != m_requests.end(); ++it)
            if (it->iType == type) return it;
        return m_requests.end();
    };
    // The wait releases the mutex while it sleeps, so the server thread can record, and holds it
    // again whenever the predicate runs. A request that arrived before the call satisfies it at
    // once.
    if (!m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&]() { return find() != m_requests.end(); }))
        return false;
    auto it = find();
    if (request) *request = *it;
    // Taking the request out lets the next call return the following one of the same type. Count
    // and Arrivals keep their own records and do not change.
    m_requests.erase(it);
    return true;
}

void LobbyWebServer::SetHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_Handler = std::move(handler);
}

void LobbyWebServer::KeepRequests(bool keep) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bKeepRequests = keep;
}

int LobbyWebServer::Count(int type) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Includes requests already taken by WaitRequest and those that arrived while KeepRequests was
    // off. Asking for an unseen type inserts a 0.
    return m_mapCount[type];
}

std::vector<int> LobbyWebServer::Arrivals() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vcArrival;
}

LobbyWebServer::Reply LobbyWebServer::NextReply(int type) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::deque<Reply>& queued = m_mapQueued[type];
    // A queued answer goes before the handler and the default, and is spent once it is handed out.
    if (!queued.empty()) {
        Reply reply = queued.front();
        queued.pop_front();
        return reply;
    }
    if (m_Handler) return {"", std::string()};  // the handler answers (outside the lock)
    auto fallback = m_mapDefault.find(type);
    if (fallback != m_mapDefault.end()) return {"200 OK", fallback->second};
    return {"404 Not Found", std::string()};
}

LobbyWebServer::Reply LobbyWebServer::HandlerReply(const LobbyWebRequest& request) {
    // The handler is copied under the lock but called without it, so it may itself call Answer or
    // Count without deadlock, and a SetHandler meanwhile cannot destroy the function being run.
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_Handler;
    }
    Reply reply{"200 OK", std::string()};
    if (handler && handler(request, &reply.bytes)) return reply;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reached when the handler declines or was removed since NextReply looked; bytes a declining
    // handler wrote are dropped.
    auto fallback = m_mapDefault.find(request.iType);
    if (fallback != m_mapDefault.end()) return {"200 OK", fallback->second};
    return {"404 Not Found", std::string()};
}

void LobbyWebServer::AcceptLoop() {
    while (!m_bStop) {
        if (!loopback::WaitReadable(m_iListen, kPollMs)) continue;
        int client = accept(m_iListen, nullptr, nullptr);
        // Served on this same thread, so a slow client holds up later ones, which wait in the
        // listen backlog.
        if (client >= 0) Serve(client);
    }
}

bool LobbyWebServer::ParseRequest(const std::string& head, const std::string& body, LobbyWebRequest* request) const {
    size_t space = head.find(' ');
    // Without a first space, npos + 1 wraps to 0 and this search is harmless; both results are
    // checked together below.
    size_t end = head.find(' ', space + 1);
    if (space == std::string::npos || end == std::string::npos) return false;
    std::string method = head.substr(0, space);
    std::string target = head.substr(space + 1, end - space - 1);
    // Only a GET with "?v=" carries a record. "GET /interface?v=3132 HTTP/1.0" gives the path
    // "/interface" and decodes "3132"; another query makes it a plain GET.
    size_t query = target.find("?v=");
    request->strPath = target.substr(0, target.find('?'));
    std::string signedBody;
    if (method == "GET" && query != std::string::npos) {
        request->bHexMode = true;
        signedBody = HexDecode(target.substr(query + 3));
    } else if (method == "POST") {
        signedBody = body;
    } else if (method == "GET") {
        size_t mark = target.find('?');
        request->iType = LOBBY_PLAIN_GET;
        request->strQuery = mark == std::string::npos ? std::string() : target.substr(mark + 1);
        return true;
    } else {
        return false;
    }
    if (signedBody.size() < kDigestSize) return false;
    std::string record = signedBody.substr(0, signedBody.size() - kDigestSize);
    // A wrong signature does not refuse the request; the flag is left for the test to check. Of a
    // 176-byte body, the first 144 bytes are the record and the last 32 the digest.
    request->bBodySignOk = Md5Hex(record + m_strBodySign) == signedBody.substr(record.size());
    request->strRecord = record;
    request->iType = ReadI32(record, kHeadOffset);
    request->bHeadSignOk =
        record.size() >= 144 && Md5Hex(record.substr(kHeadOffset) + m_strHeadSign) == record.substr(0, kDigestSize);
    return true;
}

void LobbyWebServer::Serve(int client) {
    std::string input;
    size_t headEnd = std::string::npos;
    while ((headEnd = input.find("\r\n\r\n")) == std::string::npos) {
        // A time-out, an error or a close before the blank line drops the connection, and nothing
        // is recorded.
        if (input.size() > kMaxRequest || loopback::ReadSome(client, &input, loopback::WAIT_MS) <= 0) {
            loopback::Close(client);
            return;
        }
    }
    // Keeps the line break of the last head line, so HeadValue finds that line's end too.
    std::string head = input.substr(0, headEnd + 2);
    size_t bodyLength = static_cast<size_t>(std::strtoul(HeadValue(head, "Content-Length:").c_str(), nullptr, 10));
    // Checked before the length enters a sum, so the loop condition below cannot overflow. A
    // missing Content-Length reads as 0, which means no body.
    if (bodyLength > kMaxRequest) {
        loopback::Close(client);
        return;
    }
    while (input.size() < headEnd + 4 + bodyLength) {
        // A body that stops early is still parsed with what arrived, unlike a head that stops
        // early.
        if (loopback::ReadSome(client, &input, loopback::WAIT_MS) <= 0) break;
    }
    LobbyWebRequest request;
    Reply reply{"400 Bad Request", std::string()};
    bool held = false;
    if (ParseRequest(head, input.substr(headEnd + 4, bodyLength), &request)) {
        reply = NextReply(request.iType);
        if (reply.status.empty()) reply = HandlerReply(request);
        // Locked only now because NextReply and HandlerReply take the same non-recursive mutex
        // themselves.
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_mapCount[request.iType];
        if (m_bKeepRequests) {
            if (request.iType != LOBBY_PLAIN_GET) m_vcArrival.push_back(request.iType);
            m_requests.push_back(request);
        }
        held = std::find(m_vcHeldTypes.begin(), m_vcHeldTypes.end(), request.iType) != m_vcHeldTypes.end();
        // The list now owns the socket, so Serve returns without closing it and the destructor
        // does so.
        if (held) m_vcHeldClients.push_back(client);
    }
    m_arrived.notify_all();
    if (held) return;

    std::string body;
    // Encoded before the head is built, so Content-Length counts the bytes really sent, hex text
    // included.
    if (reply.status == "200 OK")
        body = request.bHexMode ? CharArrayToHexString(reply.bytes.data(), static_cast<int>(reply.bytes.size()))
                                : reply.bytes;
    loopback::SendAll(client, "HTTP/1.0 " + reply.status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
    loopback::Close(client);
}
