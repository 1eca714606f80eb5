#pragma once
// One TCP connection to a game server: fixed receive and send buffers, an optional HTTP
// CONNECT proxy in front, the 4-byte frame around every message (TcpFrameParser.h) and a
// non-blocking poll that the engine thread runs every frame. There is no socket thread:
// received messages and drop notices reach the INetLogic listener from inside
// ReadSocketNodeData, SendMsg and DisconnectServer.
//
// Threads: everything runs on the engine thread, except that ConnectServer may run on a
// connect thread (TcpClientSockEx) while nothing else touches the object; ConnectServer
// never calls the listener.
//
// States: closed -> (ConnectServer) connected, or handshaking through the proxy ->
// connected -> closed. A closed object can connect again; every close forgets the bytes
// still pending in either direction.
//
// Sends never block the engine thread: what the socket does not take at once waits in a
// queue of SEND_QUEUE_SIZE bytes that every poll flushes. A peer that stops reading closes
// the connection (reason 0) when the queue would overflow, or when nothing of it drains for
// SEND_TIMEOUT_MS of the engine clock.
//
// Failures of the transport close with DisconnectServer(0, true); the listener learns of
// them through CallbackDelSocketNode(socketIndex, 0). Nothing is retried here.
#include <cstdint>
#include <memory>

#include "framework/net/Proxy.h"
#include "framework/net/TcpFrameParser.h"

class INetLogic;

// Receive and send size of every game-server connection. Table views size their message
// buffers and queue entries with it and refuse longer messages themselves.
enum { TCP_SOCK_BUFF_SIZE = 4096 };

class TcpClientSock {
public:
    enum {
        SEND_QUEUE_SIZE = 64 * 1024,  // bytes that may wait for a slow peer
        SEND_TIMEOUT_MS = 10000,      // waiting output that drains nothing this long closes
    };

    // receiveSize R: bytes per receive; frames of up to 2R bytes are delivered (a longer one
    // closes the connection). sendSize S: one message may carry up to 2S - 4 bytes; at most
    // SEND_QUEUE_SIZE bytes (or 2S when larger) wait for the peer, S during a proxy
    // handshake. No connection is made.
    TcpClientSock(int socketIndex, INetLogic* listener, int receiveSize, int sendSize);
    // Closes without notification.
    ~TcpClientSock();
    TcpClientSock(const TcpClientSock&) = delete;
    TcpClientSock& operator=(const TcpClientSock&) = delete;

    // Stores the proxy for the next connect (port 0: no proxy). User and password are
    // replaced only when not null. Texts longer than 63 bytes are cut.
    void IniProxyInfo(const char* host, unsigned short port, __ProxyType__ type, const char* user,
                      const char* password);
    // Back to no proxy: empty host, port 0, HTTP CONNECT, empty user and password.
    void ClearProxyInfo();

    // Connects (closing an earlier connection silently first). Without a proxy: directly,
    // waiting up to `directTimeout` seconds (0: only what completes at once). With one: to
    // the proxy within `proxyTimeout` seconds, then sends the CONNECT request for host:port
    // and returns; the handshake goes on in ReadSocketNodeData, and messages sent meanwhile
    // wait (at most S bytes). Returns the descriptor, or -1.
    int ConnectServer(const char* host, unsigned short port, int directTimeout, int proxyTimeout);
    // Closes the connection (nothing when not connected) and, with `notify` and a listener,
    // calls CallbackDelSocketNode(socketIndex, reason) as its last act.
    void DisconnectServer(int reason, bool notify);
    // Connected or handshaking.
    bool IsSocketConnectOK() const { return m_eState != SOCK_CLOSED; }

    // Frames `message`, queues it behind whatever output still waits and sends what the
    // socket takes at once, without waiting. Returns the bytes sent now (0 when all of it
    // waits, behind a proxy handshake or a slow peer), or -1: not connected, a message too
    // long for the send buffer (the connection stays), or a failed send or overfull queue
    // (closed with notification).
    int SendMsg(const char* message, int length);
    // The per-frame poll: flushes waiting output without waiting (and closes a connection
    // whose output has not drained for SEND_TIMEOUT_MS), waits at most 100 us for input and
    // hands it to the proxy handshake or the frame parser. Always returns 0.
    int ReadSocketNodeData();
    // Bytes accepted by SendMsg that the socket has not taken yet.
    int GetPendingOutLen() const { return m_iPendingOutLen; }

    int GetSocketIndex() const { return m_iSocketIndex; }
    INetLogic* GetListener() const { return m_pListener; }

private:
    enum SockState { SOCK_CLOSED, SOCK_HANDSHAKE, SOCK_CONNECTED };
    enum { PROXY_TEXT_LEN = 64, HANDSHAKE_RECV_LEN = 1024 };

    int ConnectServerInner(const char* host, unsigned short port, int timeoutSeconds);
    int StartProxyHandshake(int descriptor, const char* host, unsigned short port);
    void ReadHandshake();
    void ParseInput(const char* copyFrom, int length);
    // Sends what the socket takes of the waiting output; the count, or -1 (closed).
    int FlushOutput();
    static bool OnFrameMessage(void* self, char* message, int length);

    int m_iSocketIndex;
    INetLogic* m_pListener;
    int m_iSendSize;
    SockState m_eState;
    int m_iSocket;          // -1 when closed
    unsigned m_uConnectSerial;  // moves on every close, so a parse notices one made in a callback
    bool* m_pbDestroyed;     // set while a parse runs; the destructor raises it

    TcpFrameParser m_Parser;
    int m_iSendQueueSize;
    std::unique_ptr<char[]> m_pSendBuff;  // the waiting output, at m_iPendingOutOff
    int m_iPendingOutOff;
    int m_iPendingOutLen;
    int64_t m_lLastDrainMs;  // engine clock: output last drained (or started waiting)

    char m_szProxyHost[PROXY_TEXT_LEN];
    unsigned short m_wProxyPort;
    __ProxyType__ m_eProxyType;
    char m_szProxyUser[PROXY_TEXT_LEN];
    char m_szProxyPassword[PROXY_TEXT_LEN];
    Proxy m_Proxy;
};
