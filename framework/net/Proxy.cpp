/*
 * Drives one CONNECT handshake through m_eStep: the first MakePacket call builds the request,
 * later calls gather the answer until its blank line, and the status code then decides the result.
 * Request and answer share m_szPacket, so the owner must send the request before it feeds in the
 * first piece of the answer. Once finished, MakePacket only fails until Initialize starts a new
 * round.
 */
#include "framework/net/Proxy.h"

#include "engine/Log.h"

#include <cstdio>
#include <cstring>

namespace {
const char kAnswerEnd[] = "\r\n\r\n";
const int kAnswerEndLen = 4;
}  // namespace

Proxy::Proxy() { Initialize(PROXY_TYPE_HTTP, true, nullptr, 0, nullptr, nullptr); }

void Proxy::Initialize(__ProxyType__ type, bool connect, const char* targetHost,
                       unsigned short targetPort, const char* /*user*/,
                       const char* /*password*/) {
    m_eType = type;
    m_bConnect = connect;
    std::snprintf(m_szTargetHost, sizeof m_szTargetHost, "%s", targetHost ? targetHost : "");
    m_wTargetPort = targetPort;
    m_eStep = STEP_REQUEST;
    m_szPacket[0] = '\0';
    m_iAnswerLen = 0;
    m_iTunnelLen = 0;
}

int Proxy::MakePacket(const char* data, long length) {
    switch (m_eStep) {
    case STEP_REQUEST:
        return BuildRequest();
    case STEP_ANSWER:
        return AddAnswer(data, length);
    case STEP_FINISHED:
        break;
    }
    engine::log("Proxy::MakePacket: handshake already finished");
    return PROXY_FAILED;
}

int Proxy::BuildRequest() {
    if (m_szTargetHost[0] == '\0') {
        engine::log("Proxy::MakePacket: no target host");
        return PROXY_NO_HOST;
    }
    if (m_eType != PROXY_TYPE_HTTP || !m_bConnect) {
        engine::log("Proxy::MakePacket: unsupported handshake type[%d] connect[%d]",
                    static_cast<int>(m_eType), m_bConnect ? 1 : 0);
        return PROXY_FAILED;
    }
    // Two hosts of at most 255 characters and two ports of at most 5 digits stay far below the
    // 2048-byte buffer, so n is the full request length.
    int n = std::snprintf(m_szPacket, sizeof m_szPacket, "CONNECT %s:%d HTTP/1.1\r\nHost: %s:%d\r\n\r\n",
                          m_szTargetHost, m_wTargetPort, m_szTargetHost, m_wTargetPort);
    m_eStep = STEP_ANSWER;
    m_iAnswerLen = 0;
    return n;
}

int Proxy::AddAnswer(const char* data, long length) {
    if (!data || length <= 0) return PROXY_NO_DATA;
    if (m_iAnswerLen == 0) m_szPacket[0] = '\0';

    // One byte of the buffer stays free for the terminating zero.
    long room = PROXY_PACKET_BUFF_SIZE - 1 - m_iAnswerLen;
    long take = length < room ? length : room;
    int before = m_iAnswerLen;
    std::memcpy(m_szPacket + m_iAnswerLen, data, static_cast<size_t>(take));
    m_iAnswerLen += static_cast<int>(take);
    m_szPacket[m_iAnswerLen] = '\0';

    // The blank line may straddle the previous piece: search from 3 bytes before it.
    int from = before > kAnswerEndLen - 1 ? before - (kAnswerEndLen - 1) : 0;
    const char* found = nullptr;
    for (int i = from; i + kAnswerEndLen <= m_iAnswerLen; ++i) {
        if (std::memcmp(m_szPacket + i, kAnswerEnd, kAnswerEndLen) == 0) {
            found = m_szPacket + i;
            break;
        }
    }
    if (!found) {
        // The buffer is full and still holds no blank line, so more input could never complete the
        // answer.
        if (take < length) {
            engine::log("Proxy::MakePacket: answer longer than %d bytes", PROXY_PACKET_BUFF_SIZE - 1);
            m_eStep = STEP_FINISHED;
            return PROXY_NO_DATA;
        }
        return PROXY_NEED_MORE;
    }

    int answerEnd = static_cast<int>(found - m_szPacket) + kAnswerEndLen;
    // Counts from length, not take, so tunnel bytes that did not fit the buffer are included: 30
    // bytes held, a piece of 20 and an answer ending at 39 leave 11.
    m_iTunnelLen = static_cast<int>(before + length - answerEnd);
    m_eStep = STEP_FINISHED;
    int result = JudgeStatus(answerEnd);
    if (result != PROXY_OPEN) {
        m_iTunnelLen = 0;
        engine::log("Proxy::MakePacket: proxy answered [%.*s] result[%d]",
                    answerEnd > 40 ? 40 : answerEnd - kAnswerEndLen, m_szPacket, result);
    }
    return result;
}

int Proxy::JudgeStatus(int answerEnd) const {
    const char* space = static_cast<const char*>(std::memchr(m_szPacket, ' ', static_cast<size_t>(answerEnd)));
    // In "HTTP/1.1 200 OK" the space is at index 8 and the status at 9 to 11; all three characters
    // must lie inside the answer.
    if (!space || space + 4 > m_szPacket + answerEnd) return PROXY_FAILED;
    if (std::memcmp(space + 1, "200", 3) == 0) return PROXY_OPEN;
    if (std::memcmp(space + 1, "407", 3) == 0) return PROXY_AUTH_REQUIRED;
    return PROXY_FAILED;
}
