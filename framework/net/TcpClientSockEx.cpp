/*
 * Runs a connect on its own thread and waits for it in naps, and on a time-out leaves the old
 * socket object to that thread and gives the caller a new one.
 */
#include "framework/net/TcpClientSockEx.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/net/ServerConnectThread.h"
#include "framework/net/TcpClientSock.h"

int TcpClientSockEx::ConnectServerWithTimeOut(TcpClientSock*& sock, const char* host, int port, int timeoutSeconds) {
    if (!sock || !host || port <= 0 || port > 0xFFFF) {
        engine::log("ConnectServerWithTimeOut: bad arguments host[%s] port[%d]", host ? host : "(null)", port);
        return -1;
    }
    // Read before the thread starts, because on a time-out the old object is no longer the
    // caller's to ask.
    int socketIndex = sock->GetSocketIndex();
    INetLogic* listener = sock->GetListener();

    ServerConnectThread* thread = new ServerConnectThread(sock, host, port);
    if (!thread->StartConnect()) {
        engine::log("ConnectServerWithTimeOut: no connect thread for [%s:%d]", host, port);
        thread->Release();
        return -1;
    }

    const int64_t limitMs = static_cast<int64_t>(timeoutSeconds > 0 ? timeoutSeconds : 0) * 1000;
    const int64_t start = engine::clock().monotonicMs();
    while (!thread->IsDone() && engine::clock().monotonicMs() - start <= limitMs) {
        ZorvThread::Sleep(100);
    }

    // Abandon() decides the race at the deadline: if it returns false, the connect's result is
    // used as though it had come in time.
    if (!thread->IsDone() && thread->Abandon()) {
        engine::log("ConnectServerWithTimeOut: no answer from [%s:%d] within %d s", host, port, timeoutSeconds);
        thread->Release();
        sock = new TcpClientSock(socketIndex, listener, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE);
        return -1;
    }
    int result = thread->GetResult();
    thread->Release();
    return result;
}
