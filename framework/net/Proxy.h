#pragma once
// The proxy handshake: a small state machine that builds the bytes to send to a proxy and
// judges its answer, so that a TCP or HTTP client can open a tunnel before its own traffic.
// It does no input or output itself: the owner sends what it builds and feeds it what
// arrives. Only the HTTP CONNECT handshake without authorisation is built.
//
// Request: "CONNECT host:port HTTP/1.1\r\nHost: host:port\r\n\r\n".
// Answer: collected until "\r\n\r\n"; the status is the three characters after the first
// space: "200" opens the tunnel, "407" asks for authentication, anything else fails.
// Bytes that follow the answer's blank line in the same piece belong to the tunnel; the
// owner takes them with GetTunnelDataLen().
//
// Not thread safe: one owner drives it.

// The kind of proxy in front of a connection.
enum __ProxyType__ {
    PROXY_TYPE_SOCKS4 = 0,
    PROXY_TYPE_SOCKS5 = 1,
    PROXY_TYPE_HTTP = 2,  // HTTP CONNECT
};

class Proxy {
public:
    // MakePacket results; a positive result is the count of bytes to send.
    enum Result {
        PROXY_OPEN = 0,            // the tunnel is open; the owner's traffic may start
        PROXY_FAILED = -1,         // malformed or refused answer (or an unsupported handshake)
        PROXY_NO_DATA = -2,        // data expected but none given, or the answer overflows
        PROXY_NEED_MORE = -3,      // the answer is not complete yet
        PROXY_AUTH_REQUIRED = -4,  // status 407
        PROXY_NO_HOST = -6,        // no target host
    };
    enum {
        PROXY_PACKET_BUFF_SIZE = 2048,
        PROXY_TARGET_HOST_MAX = 255,
    };

    Proxy();

    // Resets the machine for a new handshake. Null or empty texts are taken as empty; the
    // handshake sends no authorisation, so user and password are not kept.
    void Initialize(__ProxyType__ type, bool connect, const char* targetHost,
                    unsigned short targetPort, const char* user, const char* password);
    // First call (data ignored): builds the request and returns its length, or
    // PROXY_NO_HOST / PROXY_FAILED. Later calls add `length` answer bytes and return
    // PROXY_NEED_MORE until the answer is complete, then its verdict. After a verdict the
    // machine must be initialised again.
    int MakePacket(const char* data, long length);
    // The request after the first call; the answer collected so far after later calls.
    char* GetPacketBuff() { return m_szPacket; }
    // After PROXY_OPEN: how many bytes at the end of the last piece followed the answer.
    int GetTunnelDataLen() const { return m_iTunnelLen; }

private:
    enum Step { STEP_REQUEST, STEP_ANSWER, STEP_FINISHED };

    int BuildRequest();
    int AddAnswer(const char* data, long length);
    int JudgeStatus(int answerEnd) const;

    __ProxyType__ m_eType;
    bool m_bConnect;
    char m_szTargetHost[PROXY_TARGET_HOST_MAX + 1];
    unsigned short m_wTargetPort;
    Step m_eStep;
    char m_szPacket[PROXY_PACKET_BUFF_SIZE];
    int m_iAnswerLen;
    int m_iTunnelLen;
};
