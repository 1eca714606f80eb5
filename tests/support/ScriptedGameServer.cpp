/*
 * Plays a game server on a loopback socket, with one listener and one current connection. Accept
 * makes a connection current, and the frame readers collect its bytes in m_szInput until a whole
 * frame is there, keeping any surplus for the next call. Sends go straight to the socket, whole or
 * in pieces. Stall and Unstall work on the listener's queue and must be paired. The members have
 * no lock, so while a RunAsync script runs only its thread may use them, until Join.
 */
#include "support/ScriptedGameServer.h"

#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {
// Used at start and again by Unstall to bring the queue back to its normal length.
const int kBacklog = 16;
}

ScriptedGameServer::ScriptedGameServer(int port) : m_iListen(-1), m_iPort(0), m_iConn(-1), m_iFiller(-1) {
    m_iListen = loopback::Listen(port, kBacklog, &m_iPort);
}

// Join comes first because a running script still uses the sockets closed below; destruction
// therefore waits until the script ends.
ScriptedGameServer::~ScriptedGameServer() {
    Join();
    loopback::Close(m_iConn);
    loopback::Close(m_iFiller);
    loopback::Close(m_iListen);
}

bool ScriptedGameServer::Accept(int timeoutMs) {
    // Waiting for readability first gives accept a deadline, which a plain blocking accept would
    // not have.
    if (m_iListen < 0 || !loopback::WaitReadable(m_iListen, timeoutMs)) return false;
    int connection = accept(m_iListen, nullptr, nullptr);
    if (connection < 0) return false;
    // Small pieces sent one after another must not wait for the peer's acknowledgement.
    int on = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Done only once a new connection is in hand, so a time-out keeps the old one. It also empties
    // m_szInput, or leftover bytes would be read as the start of the new stream.
    Close();
    m_iConn = connection;
    return true;
}

// The length is big-endian and counts the four head bytes: 3, 0, 0, 10 means a message of 6 bytes.
// The buffer is checked before the clock, so a frame already received is returned even with a
// timeout of 0.
bool ScriptedGameServer::ExpectFrame(std::string* message, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (m_szInput.size() >= 4) {
            const unsigned char* head = reinterpret_cast<const unsigned char*>(m_szInput.data());
            size_t length = (static_cast<size_t>(head[2]) << 8) | head[3];
            // A bad head is left in the buffer, so later calls fail on it too until Close or a new
            // Accept.
            if (head[0] != 3 || head[1] != 0 || length < 4) return false;
            if (m_szInput.size() >= length) {
                if (message) *message = m_szInput.substr(4, length - 4);
                m_szInput.erase(0, length);
                return true;
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || loopback::ReadSome(m_iConn, &m_szInput, static_cast<int>(left.count())) <= 0) {
            return false;
        }
    }
}

ScriptedGameServer::FrameStatus ScriptedGameServer::TakeFrame(std::string* message, int timeoutMs, size_t maxLength) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (m_szInput.size() >= 4) {
            const unsigned char* head = reinterpret_cast<const unsigned char*>(m_szInput.data());
            size_t length = (static_cast<size_t>(head[2]) << 8) | head[3];
            // Stricter than ExpectFrame: a length of exactly 4, an empty message, is refused here.
            if (head[0] != 3 || head[1] != 0 || length <= 4) return FRAME_BAD_HEAD;
            // Judged from the head alone, before the body has arrived, so an oversized frame is
            // not collected.
            if (length > maxLength) return FRAME_TOO_LONG;
            if (m_szInput.size() >= length) {
                if (message) *message = m_szInput.substr(4, length - 4);
                m_szInput.erase(0, length);
                return FRAME_TAKEN;
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Past the deadline it still reads with a wait of 0, so bytes that have already arrived
        // are used before FRAME_NONE is returned.
        int got = loopback::ReadSome(m_iConn, &m_szInput, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (got == -2) return FRAME_NONE;
        if (got <= 0) return FRAME_CLOSED;
    }
}

bool ScriptedGameServer::SendFrame(const std::string& message) { return SendRaw(loopback::Frame(message)); }

bool ScriptedGameServer::SendRaw(const std::string& bytes) {
    return m_iConn >= 0 && loopback::SendAll(m_iConn, bytes);
}

bool ScriptedGameServer::SendSplit(const std::string& bytes, const std::vector<size_t>& offsets,
                                   const std::function<void()>& between) {
    size_t from = 0;
    for (size_t cut : offsets) {
        // Skips cuts that would make an empty piece. For 10 bytes, offsets 0, 3, 3, 7 send 3, 4
        // and 3 bytes, and between runs twice.
        if (cut <= from || cut >= bytes.size()) continue;
        if (!SendRaw(bytes.substr(from, cut - from))) return false;
        if (between) between();
        from = cut;
    }
    return SendRaw(bytes.substr(from));
}

bool ScriptedGameServer::SendByteByByte(const std::string& bytes, const std::function<void()>& between) {
    std::vector<size_t> offsets;
    for (size_t i = 1; i < bytes.size(); ++i) offsets.push_back(i);
    return SendSplit(bytes, offsets, between);
}

// Input goes into a local string, so m_szInput is untouched. A failed read (-1) counts as closed,
// just like an orderly end (0).
bool ScriptedGameServer::WaitPeerClosed(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        std::string dropped;
        int got = loopback::ReadSome(m_iConn, &dropped, static_cast<int>(left.count()));
        if (got == 0 || got == -1) return true;
        if (got == -2) return false;
    }
}

void ScriptedGameServer::Close() {
    loopback::Close(m_iConn);
    m_szInput.clear();
}

void ScriptedGameServer::Refuse() { loopback::Close(m_iListen); }

bool ScriptedGameServer::Stall() {
    // With a backlog of 0 one queued connection fills the accept queue, and the kernel
    // drops further SYNs.
    if (m_iListen < 0 || listen(m_iListen, 0) != 0) return false;
    m_iFiller = loopback::Connect(m_iPort);
    // The filler becoming readable on the listener proves that it sits in the queue, so the stall
    // is in force on return.
    return m_iFiller >= 0 && loopback::WaitReadable(m_iListen, loopback::WAIT_MS);
}

void ScriptedGameServer::Unstall() {
    // Without a filler there is nothing queued, and the accept below could block.
    if (m_iFiller < 0) return;
    int queued = accept(m_iListen, nullptr, nullptr);
    loopback::Close(queued);
    loopback::Close(m_iFiller);
    listen(m_iListen, kBacklog);
}

void ScriptedGameServer::RunAsync(std::function<void(ScriptedGameServer&)> script) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier script is
    // waited for. A script must not call this or Join on its own server, as a thread cannot join
    // itself.
    Join();
    m_script = std::thread([this, script]() { script(*this); });
}

void ScriptedGameServer::Join() {
    if (m_script.joinable()) m_script.join();
}

void ScriptedGameServer::Delay(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
