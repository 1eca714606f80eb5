/*
 * Runs one framed TCP connection, directly or through a proxy, driven wholly by its caller's
 * polls. ConnectServer makes the descriptor and sets the state; with a proxy the state stays at
 * the handshake until ReadHandshake sees the tunnel open. SendMsg frames messages into one output
 * buffer, which FlushOutput drains both from there and from each poll. Input goes from the poll
 * through ParseInput and the frame parser to OnFrameMessage, which calls the listener. The
 * listener may close, reconnect or delete the object inside that call, so the code after each
 * callback relies on a stack flag and a close counter.
 */
#include "framework/net/TcpClientSock.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/net/INetLogic.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Sends every byte (proxy handshake packets are small and go out at once).
bool SendAll(int descriptor, const char* data, int length) {
    // send may take only part of the data, so the loop goes on from where it stopped. The
    // descriptor is blocking here; a wait that ends at SO_SNDTIMEO comes back as an error and
    // counts as a failure.
    while (length > 0) {
        ssize_t sent = send(descriptor, data, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 1) return false;
        data += sent;
        length -= static_cast<int>(sent);
    }
    return true;
}

// After these errors recv has merely brought nothing, so the connection is kept and the next poll
// tries again.
bool IsTransient(int error) { return error == EINTR || error == EAGAIN || error == EWOULDBLOCK; }

int64_t NowMs() { return engine::clock().monotonicMs(); }

void CopyText(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

}  // namespace

// Members are initialised in the order the class declares them: m_iSendQueueSize needs
// m_iSendSize, and m_pSendBuff needs m_iSendQueueSize, so these fields must keep their order. With
// sendSize 4096 the doubled 8192 is below 65536 and the queue gets 65536 bytes; with 40000 it gets
// 80000.
TcpClientSock::TcpClientSock(int socketIndex, INetLogic* listener, int receiveSize, int sendSize)
    : m_iSocketIndex(socketIndex),
      m_pListener(listener),
      m_iSendSize(sendSize > 0 ? sendSize : 1),
      m_eState(SOCK_CLOSED),
      m_iSocket(-1),
      m_uConnectSerial(0),
      m_pbDestroyed(nullptr),
      m_Parser(receiveSize),
      m_iSendQueueSize(2 * m_iSendSize > SEND_QUEUE_SIZE ? 2 * m_iSendSize : static_cast<int>(SEND_QUEUE_SIZE)),
      m_pSendBuff(std::make_unique<char[]>(static_cast<size_t>(m_iSendQueueSize))),
      m_iPendingOutOff(0),
      m_iPendingOutLen(0),
      m_lLastDrainMs(0) {
    ClearProxyInfo();
}

TcpClientSock::~TcpClientSock() {
    // Tells a ParseInput still on the stack that its object is gone, so that it returns without
    // touching a member.
    if (m_pbDestroyed) *m_pbDestroyed = true;
    DisconnectServer(1, false);
}

void TcpClientSock::IniProxyInfo(const char* host, unsigned short port, __ProxyType__ type, const char* user,
                                 const char* password) {
    CopyText(m_szProxyHost, sizeof m_szProxyHost, host);
    m_wProxyPort = port;
    m_eProxyType = type;
    if (user) CopyText(m_szProxyUser, sizeof m_szProxyUser, user);
    if (password) CopyText(m_szProxyPassword, sizeof m_szProxyPassword, password);
}

void TcpClientSock::ClearProxyInfo() {
    std::memset(m_szProxyHost, 0, sizeof m_szProxyHost);
    m_wProxyPort = 0;
    m_eProxyType = PROXY_TYPE_HTTP;
    std::memset(m_szProxyUser, 0, sizeof m_szProxyUser);
    std::memset(m_szProxyPassword, 0, sizeof m_szProxyPassword);
}

int TcpClientSock::ConnectServer(const char* host, unsigned short port, int directTimeout, int proxyTimeout) {
    // Closing an open connection also moves m_uConnectSerial, which is how a running parse notices
    // a reconnect made from its own callback.
    DisconnectServer(1, false);
    if (!host) host = "";
    bool viaProxy = m_wProxyPort != 0;
    int descriptor;
    if (!viaProxy) {
        descriptor = ConnectServerInner(host, port, directTimeout);
    } else {
        descriptor = ConnectServerInner(m_szProxyHost, m_wProxyPort, proxyTimeout);
        // StartProxyHandshake closes the descriptor itself when it fails, so -1 can be returned
        // from here without a leak.
        if (descriptor >= 0) descriptor = StartProxyHandshake(descriptor, host, port);
    }
    if (descriptor < 0) return -1;
    // The members change only after everything has succeeded. Until then the object counts as
    // closed, and SendMsg refuses messages.
    m_iSocket = descriptor;
    m_eState = viaProxy ? SOCK_HANDSHAKE : SOCK_CONNECTED;
    return descriptor;
}

int TcpClientSock::ConnectServerInner(const char* host, unsigned short port, int timeoutSeconds) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // A dotted IPv4 address needs no resolver. A name goes through getaddrinfo, which blocks and
    // is not covered by timeoutSeconds; the first IPv4 address found is used.
    if (inet_aton(host, &address.sin_addr) == 0) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        int rc = getaddrinfo(host, nullptr, &hints, &found);
        if (rc != 0 || !found) {
            engine::log("[ConnectServerInner] cannot resolve [%s] [%d] %s", host, rc, gai_strerror(rc));
            if (found) freeaddrinfo(found);
            return -1;
        }
        address.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
        freeaddrinfo(found);
    }

    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0) {
        engine::log("[ConnectServerInner] Socket create error! [%d] %s", descriptor, std::strerror(errno));
        return -1;
    }
    // Callers log errno before calling this, because close may change it.
    auto fail = [descriptor]() {
        close(descriptor);
        return -1;
    };
    // Non-blocking only for the connect, so that poll can bound the wait. The old flags are kept
    // for switching back afterwards.
    int flags = fcntl(descriptor, F_GETFL, 0);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) < 0) {
        engine::log("error: set socket MS 1");
        return fail();
    }
    int on = 1;
    if (setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
        engine::log("[ConnectServerInner] setsockopt error [%s]", std::strerror(errno));
        return fail();
    }
    timeval ioTimeout{10, 0};
    // These limit the blocking calls made later, such as SendAll in the proxy handshake, to 10
    // seconds without progress.
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &ioTimeout, sizeof ioTimeout);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &ioTimeout, sizeof ioTimeout);

    if (connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS) {
            engine::log("[ConnectServerInner] connect [%s:%d] error [%d] %s", host, port, errno, std::strerror(errno));
            return fail();
        }
        pollfd writable{descriptor, POLLOUT, 0};
        // 5 seconds become 5000 ms. Zero or less makes poll return at once, so only a connect that
        // is already complete succeeds.
        int waitMs = timeoutSeconds > 0 ? timeoutSeconds * 1000 : 0;
        int ready;
        do {
            ready = poll(&writable, 1, waitMs);
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            engine::log("error: set socket select -1  1");
            engine::log("error: set socket select -1  2");
            return fail();
        }
        // A failed connect makes the socket writable too; only SO_ERROR tells a refused connection
        // from an established one.
        int pendingError = 0;
        socklen_t size = sizeof pendingError;
        if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &pendingError, &size) != 0 || pendingError != 0) {
            engine::log("error: set socket select -1  2");
            return fail();
        }
    }
    // Blocking again, because SendAll needs send to wait for room. FlushOutput asks for
    // non-blocking behaviour by itself with MSG_DONTWAIT.
    if (fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        engine::log("error: set socket MS 0");
        return fail();
    }
    return descriptor;
}

int TcpClientSock::StartProxyHandshake(int descriptor, const char* host, unsigned short port) {
    m_Proxy.Initialize(m_eProxyType, true, host, port, m_szProxyUser, m_szProxyPassword);
    // No input yet: this first call produces the opening request, and its result is the packet's
    // length. The proxy's answers go to the same method in ReadHandshake.
    int length = m_Proxy.MakePacket(nullptr, 0);
    if (length <= 0 || !SendAll(descriptor, m_Proxy.GetPacketBuff(), length)) {
        engine::log("ConnectServer: proxy request to [%s:%d] failed [%d] socket[%d]", m_szProxyHost, m_wProxyPort,
                    length, m_iSocketIndex);
        close(descriptor);
        return -1;
    }
    return descriptor;
}

void TcpClientSock::DisconnectServer(int reason, bool notify) {
    // The state is set to closed before the listener is called, so a nested call from the callback
    // ends here and one close gives one notice.
    if (m_eState == SOCK_CLOSED) return;
    close(m_iSocket);
    m_iSocket = -1;
    m_eState = SOCK_CLOSED;
    m_iPendingOutOff = 0;
    m_iPendingOutLen = 0;
    m_Parser.Reset();
    ++m_uConnectSerial;
    // Last act: the listener may delete this object.
    if (notify && m_pListener) m_pListener->CallbackDelSocketNode(m_iSocketIndex, reason);
}

int TcpClientSock::SendMsg(const char* message, int length) {
    if (m_eState == SOCK_CLOSED) return -1;
    int frameLength = length + TCP_FRAME_HEAD_LEN;
    // With a send size of 4096, a message of 8188 bytes makes a frame of 8192 and just fits. The
    // 0xFFFF limit comes from the 16-bit length field in the head.
    if (length < 0 || (length > 0 && !message) || frameLength > 2 * m_iSendSize || frameLength > 0xFFFF) {
        engine::log("SendMsg: message of %d bytes does not fit the send buffer socket[%d]", length, m_iSocketIndex);
        return -1;
    }
    // During a proxy handshake nothing goes out, so the queue is held to S bytes.
    bool handshaking = m_eState == SOCK_HANDSHAKE;
    int limit = handshaking ? m_iSendSize : m_iSendQueueSize;
    if (m_iPendingOutLen + frameLength > limit) {
        engine::log("SendMsg: output queue full [%d + %d > %d], the peer takes nothing socket[%d]", m_iPendingOutLen,
                    frameLength, limit, m_iSocketIndex);
        // The listener may delete this object in here, so nothing but the return may follow. The
        // same holds wherever DisconnectServer is called with notification.
        DisconnectServer(0, true);
        return -1;
    }
    // Waiting bytes move to the front only when the frame does not fit behind them. With offset
    // 60000, 3000 bytes waiting and a frame of 4000, the end would be 67000 in a queue of 65536,
    // so the 3000 bytes move and the frame starts at 3000. The limit check above guarantees that
    // it then fits.
    if (m_iPendingOutOff + m_iPendingOutLen + frameLength > m_iSendQueueSize) {
        std::memmove(m_pSendBuff.get(), m_pSendBuff.get() + m_iPendingOutOff, static_cast<size_t>(m_iPendingOutLen));
        m_iPendingOutOff = 0;
    }
    // The drain clock starts only when the queue was empty. Restarting it for every message would
    // let a caller that keeps sending hide a peer that takes nothing.
    if (m_iPendingOutLen == 0) m_lLastDrainMs = NowMs();
    char* frame = m_pSendBuff.get() + m_iPendingOutOff + m_iPendingOutLen;
    TcpFrameParser::WriteHead(frame, length);
    if (length > 0) std::memcpy(frame + TCP_FRAME_HEAD_LEN, message, static_cast<size_t>(length));
    m_iPendingOutLen += frameLength;
    // Sent now, the frame would land in the middle of the proxy negotiation; ReadHandshake flushes
    // it once the tunnel is open.
    if (handshaking) return 0;
    return FlushOutput();
}

int TcpClientSock::FlushOutput() {
    if (m_iPendingOutLen <= 0) return 0;
    ssize_t sent;
    do {
        // The socket itself is blocking, so MSG_DONTWAIT is what keeps the engine thread from
        // waiting; MSG_NOSIGNAL turns a broken pipe into an error instead of SIGPIPE.
        sent = send(m_iSocket, m_pSendBuff.get() + m_iPendingOutOff, static_cast<size_t>(m_iPendingOutLen),
                    MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;  // the socket's buffers are full
    if (sent < 1) {
        engine::log("SendMsg: send failed socket[%d] [%d] %s", m_iSocketIndex, errno, std::strerror(errno));
        DisconnectServer(0, true);
        return -1;
    }
    m_iPendingOutLen -= static_cast<int>(sent);
    // With 1000 bytes at offset 0 and 300 sent, 700 remain at offset 300. An emptied queue goes
    // back to offset 0, which spares a later move.
    m_iPendingOutOff = m_iPendingOutLen > 0 ? m_iPendingOutOff + static_cast<int>(sent) : 0;
    // Any progress, however small, restarts the SEND_TIMEOUT_MS limit.
    m_lLastDrainMs = NowMs();
    return static_cast<int>(sent);
}

int TcpClientSock::ReadSocketNodeData() {
    if (m_eState == SOCK_CLOSED) return 0;
    // Output held back by a handshake is neither flushed nor timed here.
    if (m_eState == SOCK_CONNECTED && m_iPendingOutLen > 0) {
        // A negative result means closed and perhaps deleted, so no member may be read after it.
        if (FlushOutput() < 0) return 0;
        if (m_iPendingOutLen > 0 && NowMs() - m_lLastDrainMs >= SEND_TIMEOUT_MS) {
            engine::log("ReadSocketNodeData: %d bytes have not drained for %d ms, the peer takes nothing socket[%d]",
                        m_iPendingOutLen, static_cast<int>(SEND_TIMEOUT_MS), m_iSocketIndex);
            DisconnectServer(0, true);
            return 0;
        }
    }

    pollfd readable{m_iSocket, POLLIN, 0};
    // ppoll takes nanoseconds, where poll could wait no less than a whole millisecond. A hang-up
    // or socket error also ends the wait and then shows in the result of recv.
    timespec wait{0, 100 * 1000};
    if (ppoll(&readable, 1, &wait, nullptr) <= 0) return 0;

    if (m_eState == SOCK_HANDSHAKE) {
        ReadHandshake();
        return 0;
    }
    // Reads straight in behind the incomplete frame, so nothing is copied. One call makes a single
    // recv; what exceeds ReceiveSize() stays in the socket for the next poll.
    ssize_t received = recv(m_iSocket, m_Parser.ReceiveArea(), static_cast<size_t>(m_Parser.ReceiveSize()), 0);
    if (received <= 0) {
        if (received < 0 && IsTransient(errno)) return 0;
        engine::log("ReadSocketNodeData: connection lost socket[%d] recv[%d] %s", m_iSocketIndex,
                    static_cast<int>(received), received < 0 ? std::strerror(errno) : "closed by peer");
        DisconnectServer(0, true);
        return 0;
    }
    // A null source means that the bytes already lie in the parser's receive area.
    ParseInput(nullptr, static_cast<int>(received));
    return 0;
}

void TcpClientSock::ReadHandshake() {
    char answer[HANDSHAKE_RECV_LEN];
    ssize_t received = recv(m_iSocket, answer, sizeof answer, 0);
    if (received <= 0) {
        if (received < 0 && IsTransient(errno)) return;
        engine::log("ReadSocketNodeData: proxy closed during the handshake socket[%d]", m_iSocketIndex);
        DisconnectServer(0, true);
        return;
    }
    int result = m_Proxy.MakePacket(answer, received);
    // The piece was no complete answer; the state stays as it is and the next poll reads on.
    if (result == Proxy::PROXY_NEED_MORE) return;
    // A positive result is the length of a further packet for the proxy, whose answer comes in a
    // later poll.
    if (result > 0) {
        if (!SendAll(m_iSocket, m_Proxy.GetPacketBuff(), result)) {
            engine::log("ReadSocketNodeData: proxy packet send failed socket[%d]", m_iSocketIndex);
            DisconnectServer(0, true);
        }
        return;
    }
    if (result != Proxy::PROXY_OPEN) {
        engine::log("ReadSocketNodeData: proxy handshake failed [%d] socket[%d]", result, m_iSocketIndex);
        DisconnectServer(0, true);
        return;
    }
    // Must come before the flush and the parse: a listener replying to the first message would
    // otherwise only have its reply queued.
    m_eState = SOCK_CONNECTED;
    // With 120 bytes received and 20 of them tunnel data, the server's stream starts at answer +
    // 100.
    int tunnelBytes = m_Proxy.GetTunnelDataLen();
    m_lLastDrainMs = NowMs();  // output held by the handshake starts waiting now
    if (m_iPendingOutLen > 0 && FlushOutput() < 0) return;
    // The server's first bytes may have come in the same piece as the proxy's answer.
    if (tunnelBytes > 0) ParseInput(answer + received - tunnelBytes, tunnelBytes);
}

void TcpClientSock::ParseInput(const char* copyFrom, int length) {
    // The flag lives on this stack frame and so outlives the object. The pointer it replaces
    // belongs to a parse further up the stack, which must hear of a deletion as well.
    bool destroyed = false;
    bool* outer = m_pbDestroyed;
    m_pbDestroyed = &destroyed;
    TcpFrameParser::ParseResult result = copyFrom ? m_Parser.Feed(copyFrom, length, &OnFrameMessage, this)
                                                  : m_Parser.Parse(length, &OnFrameMessage, this);
    // After a deletion even restoring m_pbDestroyed would write to freed memory, so only locals
    // are used.
    if (destroyed) {
        if (outer) *outer = true;
        return;
    }
    m_pbDestroyed = outer;
    // PARSE_STOPPED needs nothing here, since the callback has already closed, replaced or deleted
    // the connection. After a broken head the next frame's start is unknown, so the stream cannot
    // go on.
    if (result == TcpFrameParser::PARSE_BAD_HEAD || result == TcpFrameParser::PARSE_TOO_LONG) {
        engine::log("ReadSocketNodeData: %s frame head tag[%d] length[%d] socket[%d]",
                    result == TcpFrameParser::PARSE_BAD_HEAD ? "broken" : "too long", m_Parser.BadTag(),
                    m_Parser.BadLength(), m_iSocketIndex);
        DisconnectServer(0, true);
    }
}

bool TcpClientSock::OnFrameMessage(void* self, char* message, int length) {
    TcpClientSock* sock = static_cast<TcpClientSock*>(self);
    INetLogic* listener = sock->m_pListener;
    // Without a listener the message is discarded and the parse continues.
    if (!listener) return true;
    // Both are copied before the call because the object may not exist after it. The flag has to
    // be tested first, as reading the serial touches the object.
    bool* destroyed = sock->m_pbDestroyed;
    unsigned serial = sock->m_uConnectSerial;
    int keep = listener->CallbackTCPReadData(sock->m_iSocketIndex, message, length);
    // Deleted, closed or reconnected by the listener: stop without touching the old stream.
    if (*destroyed || sock->m_uConnectSerial != serial) return false;
    if (keep == 0) {
        engine::log("ReadSocketNodeData: listener dropped the connection socket[%d]", sock->m_iSocketIndex);
        sock->DisconnectServer(0, true);
        return false;
    }
    return true;
}
