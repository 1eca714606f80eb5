#pragma once
// The short-lived thread that makes one TcpClientSock connect for
// TcpClientSockEx::ConnectServerWithTimeOut, so that a connect that hangs can be given up.
//
// Hand-over: one atomic state decides who owns the socket object once the connect is over.
// The thread moves it from running to done when the connect returns; the waiting caller
// moves it from running to abandoned when it gives up. Only one of the two can win:
// - done: the caller takes the result and the socket object; the thread touches neither
//   again.
// - abandoned: the socket object belongs to the thread. A connection that still comes up
//   is closed 2 s (engine clock) after it succeeded, without notification, and the object
//   is deleted; its listener is never called.
// The object itself is shared by the caller and the thread and deleted by the last Release.
#include "framework/net/ZorvThread.h"

#include <atomic>

class TcpClientSock;

class ServerConnectThread : public ZorvThread {
public:
    // How long a connection that came up after its caller gave up stays open.
    enum { LATE_CLOSE_DELAY_MS = 2000 };

    // Connects `sock` to host:port (ConnectServer with 5-second time-outs) once started.
    // Host texts longer than 255 bytes are cut.
    ServerConnectThread(TcpClientSock* sock, const char* host, int port);

    // Starts the thread; false when it could not be created. Call once.
    bool StartConnect();
    // The connect returned and the caller may take the result.
    bool IsDone() const { return m_iState.load() == CONNECT_DONE; }
    // The descriptor or -1; meaningful once IsDone().
    int GetResult() const { return m_iResult.load(); }
    // The caller gives up. True: the connect was still running and the socket object now
    // belongs to the thread. False: it finished just now; take the result instead.
    bool Abandon();
    // Drops the caller's hold; the caller must not use the object afterwards.
    void Release();

protected:
    void Run() override;
    void OnThreadExit() override { Release(); }

private:
    enum ConnectState { CONNECT_RUNNING, CONNECT_DONE, CONNECT_ABANDONED };

    ~ServerConnectThread() override = default;
    static void WaitOnEngineClock(int milliseconds);

    TcpClientSock* m_pSock;         // used only by the thread until the state is decided
    char m_szHost[256];
    int m_iPort;
    std::atomic<int> m_iState;      // ConnectState; each side moves it once, from running
    std::atomic<int> m_iResult;     // written by the thread before it moves the state to done
    std::atomic<int> m_iHolders;    // caller and thread; the last Release deletes
};
