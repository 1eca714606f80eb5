/*
 * Runs one blocking connect on its own thread and settles by a compare-and-swap on m_iState
 * whether the caller or the thread keeps the socket. m_iHolders separately governs the lifetime of
 * this object.
 */
#include "framework/net/ServerConnectThread.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/net/TcpClientSock.h"

#include <cstdio>

ServerConnectThread::ServerConnectThread(TcpClientSock* sock, const char* host, int port)
    : m_pSock(sock), m_iPort(port), m_iState(CONNECT_RUNNING), m_iResult(-1), m_iHolders(1) {
    std::snprintf(m_szHost, sizeof m_szHost, "%s", host ? host : "");
}

bool ServerConnectThread::StartConnect() {
    // The thread's hold is counted before it starts, because it may finish and release before
    // Start returns.
    ++m_iHolders;
    if (Start()) return true;
    --m_iHolders;
    return false;
}

bool ServerConnectThread::Abandon() {
    int expected = CONNECT_RUNNING;
    return m_iState.compare_exchange_strong(expected, CONNECT_ABANDONED);
}

void ServerConnectThread::Release() {
    if (--m_iHolders == 0) delete this;
}

void ServerConnectThread::Run() {
    int result = m_pSock->ConnectServer(m_szHost, static_cast<unsigned short>(m_iPort), 5, 5);
    // Stored before the state changes, so a caller that sees done also sees the result.
    m_iResult = result;
    int expected = CONNECT_RUNNING;
    if (m_iState.compare_exchange_strong(expected, CONNECT_DONE)) return;

    // Abandoned: nobody else knows this socket object any more.
    if (m_pSock->IsSocketConnectOK()) {
        WaitOnEngineClock(LATE_CLOSE_DELAY_MS);
        engine::log("ServerConnectThread: closing the late connection to [%s:%d]", m_szHost, m_iPort);
        m_pSock->DisconnectServer(1, false);
    }
    delete m_pSock;
    m_pSock = nullptr;
}

void ServerConnectThread::WaitOnEngineClock(int milliseconds) {
    int64_t start = engine::clock().monotonicMs();
    for (;;) {
        int64_t left = milliseconds - (engine::clock().monotonicMs() - start);
        if (left <= 0) return;
        // Naps of at most 100 ms re-read the engine clock each time: 250 ms left gives about 100,
        // 100 and 50.
        ZorvThread::Sleep(left < 100 ? static_cast<int>(left) : 100);
    }
}
