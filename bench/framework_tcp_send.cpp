// The engine thread's side of a connection whose peer has stopped reading: the socket's own
// buffers are full and output waits in the connection's queue. A send (which queues and tries
// the socket) and a per-frame poll (which tries to flush, then waits its 100 us for input) must
// each stay far below a millisecond; before, both blocked for the socket's 10 s send time-out.
#include "framework/net/INetLogic.h"
#include "framework/net/TcpClientSock.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

struct Quiet : INetLogic {
    void CallbackDelSocketNode(int, int) override {}
    int CallbackTCPReadData(int, char*, int) override { return 1; }
};

// A loopback peer that accepts one connection and never reads from it.
class SilentPeer {
public:
    SilentPeer() {
        m_iListen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(m_iListen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_iListen, 4);
        getsockname(m_iListen, reinterpret_cast<sockaddr*>(&address), &size);
        m_iPort = ntohs(address.sin_port);
    }
    ~SilentPeer() {
        Drop();
        close(m_iListen);
    }
    // Connects `sock` and fills the socket's buffers (which grow for a while) until 16 KiB
    // wait in its queue.
    bool ConnectAndFill(TcpClientSock& sock) {
        Drop();
        if (sock.ConnectServer("127.0.0.1", static_cast<unsigned short>(m_iPort), 1, 1) < 0) return false;
        m_iConn = accept(m_iListen, nullptr, nullptr);
        const std::string message(TCP_SOCK_BUFF_SIZE, 'f');
        for (int i = 0; i < 100000 && sock.GetPendingOutLen() < kQueued; ++i) {
            if (sock.SendMsg(message.data(), static_cast<int>(message.size())) < 0) return false;
            if (sock.GetPendingOutLen() > 0) sock.ReadSocketNodeData();
        }
        return sock.GetPendingOutLen() >= kQueued;
    }
    static const int kQueued = 16 * 1024;

private:
    void Drop() {
        if (m_iConn >= 0) close(m_iConn);
        m_iConn = -1;
    }
    int m_iListen = -1;
    int m_iConn = -1;
    int m_iPort = 0;
};

// Outside the timing: a fresh connection filled again. False (the benchmark ends) on failure.
bool Refill(benchmark::State& state, SilentPeer& peer, TcpClientSock& sock) {
    state.PauseTiming();
    bool ok = peer.ConnectAndFill(sock);
    state.ResumeTiming();
    if (!ok) state.SkipWithError("could not fill the connection");
    return ok;
}

void BM_SendToAPeerThatStoppedReading(benchmark::State& state) {
    Quiet listener;
    SilentPeer peer;
    TcpClientSock sock(0, &listener, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE);
    const std::string message(64, 'm');
    if (!peer.ConnectAndFill(sock)) {
        state.SkipWithError("could not fill the connection");
        return;
    }
    for (auto _ : state) {
        if (sock.GetPendingOutLen() + 68 > TcpClientSock::SEND_QUEUE_SIZE && !Refill(state, peer, sock)) break;
        benchmark::DoNotOptimize(sock.SendMsg(message.data(), static_cast<int>(message.size())));
    }
}
BENCHMARK(BM_SendToAPeerThatStoppedReading);

void BM_PollWithOutputWaiting(benchmark::State& state) {
    Quiet listener;
    SilentPeer peer;
    TcpClientSock sock(0, &listener, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE);
    if (!peer.ConnectAndFill(sock)) {
        state.SkipWithError("could not fill the connection");
        return;
    }
    for (auto _ : state) {
        sock.ReadSocketNodeData();
        if ((!sock.IsSocketConnectOK() || sock.GetPendingOutLen() == 0) && !Refill(state, peer, sock)) break;
    }
}
BENCHMARK(BM_PollWithOutputWaiting)->Unit(benchmark::kMicrosecond);

}  // namespace
