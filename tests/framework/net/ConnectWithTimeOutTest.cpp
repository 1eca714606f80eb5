// TcpClientSockEx::ConnectServerWithTimeOut in virtual time against the scripted server.
#include "framework/net/TcpClientSockEx.h"
#include "framework/net/ServerConnectThread.h"
#include "framework/net/TcpClientSock.h"
#include "NetTestListener.h"
#include "support/ScriptedGameServer.h"
#include "support/SteppedTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ConnectWithTimeOut : public ::testing::Test {
protected:
    SteppedTime time;
    ScriptedGameServer server;
    RecordingListener listener;
    TcpClientSock* sock = new TcpClientSock(7, &listener, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE);
    ~ConnectWithTimeOut() override { delete sock; }
};

TEST_F(ConnectWithTimeOut, AnsweredConnectKeepsTheSocketObject) {
    TcpClientSock* before = sock;
    EXPECT_GE(TcpClientSockEx::ConnectServerWithTimeOut(sock, "127.0.0.1", server.Port(), 8), 0);
    EXPECT_EQ(sock, before);
    EXPECT_TRUE(sock->IsSocketConnectOK());
    EXPECT_TRUE(server.Accept());
}

TEST_F(ConnectWithTimeOut, RefusedConnectReturnsItsFailureAndKeepsTheSocketObject) {
    server.Refuse();
    TcpClientSock* before = sock;
    EXPECT_EQ(TcpClientSockEx::ConnectServerWithTimeOut(sock, "127.0.0.1", server.Port(), 8), -1);
    EXPECT_EQ(sock, before);
    EXPECT_FALSE(sock->IsSocketConnectOK());
    EXPECT_TRUE(listener.drops.empty());
}

TEST_F(ConnectWithTimeOut, UnansweredConnectTimesOutAndItsLateConnectionIsClosedSilently) {
    ASSERT_TRUE(server.Stall());
    TcpClientSock* before = sock;
    int64_t start = time.NowMs();
    EXPECT_EQ(TcpClientSockEx::ConnectServerWithTimeOut(sock, "127.0.0.1", server.Port(), 1), -1);
    int64_t waited = time.NowMs() - start;
    EXPECT_GT(waited, 1000);
    EXPECT_LE(waited, 1200);

    // A fresh object took the old one's place; the old one now belongs to the connect thread.
    ASSERT_NE(sock, before);
    EXPECT_FALSE(sock->IsSocketConnectOK());
    EXPECT_EQ(sock->GetSocketIndex(), 7);
    EXPECT_EQ(sock->GetListener(), &listener);

    // The server answers late: the connection comes up, then is closed 2 s later. Nobody
    // naps until the connect returns, so the clock still shows the moment it succeeded.
    int64_t connected = time.NowMs();
    server.Unstall();
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(server.WaitPeerClosed());
    EXPECT_EQ(time.NowMs() - connected, ServerConnectThread::LATE_CLOSE_DELAY_MS);
    EXPECT_TRUE(listener.drops.empty());
    EXPECT_TRUE(listener.messages.empty());
}

}  // namespace
