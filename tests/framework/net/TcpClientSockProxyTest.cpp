// TcpClientSock through the scripted HTTP CONNECT proxy to the scripted game server.
#include "framework/net/TcpClientSock.h"
#include "NetTestListener.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedHttpProxy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Socket index 3, which ThroughProxy gives its client, with reason 0.
const std::vector<std::pair<int, int>> kLost = {{3, 0}};

// A client set up to reach the game server through the scripted proxy. The proxy is given to the
// client before Connect, and Connect names the game server as the target, not the proxy.
class ThroughProxy {
public:
    explicit ThroughProxy(ScriptedHttpProxy::Answer answer, const std::string& afterAnswer = "",
                          int sendSize = TCP_SOCK_BUFF_SIZE)
        : proxy(answer, afterAnswer), sock(new TcpClientSock(3, &listener, TCP_SOCK_BUFF_SIZE, sendSize)) {
        sock->IniProxyInfo("127.0.0.1", static_cast<unsigned short>(proxy.Port()), PROXY_TYPE_HTTP, nullptr, nullptr);
    }
    int Connect() { return sock->ConnectServer("127.0.0.1", static_cast<unsigned short>(server.Port()), 1, 1); }
    // Polls the client until the server has a frame from it.
    bool ServerGetsFrame(std::string* message) {
        // The client sends its waiting output from its own poll, so polling and looking at the
        // server have to take turns on this thread.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < deadline) {
            sock->ReadSocketNodeData();
            if (server.ExpectFrame(message, 5)) return true;
        }
        return false;
    }

    // The client holds a pointer to the listener. Declared in this order, the listener is built
    // before the client and destroyed after it.
    ScriptedGameServer server;
    ScriptedHttpProxy proxy;
    RecordingListener listener;
    std::unique_ptr<TcpClientSock> sock;
};

class ProxyTunnelTest : public ::testing::TestWithParam<ScriptedHttpProxy::Answer> {};

TEST_P(ProxyTunnelTest, TunnelCarriesFramesBothWaysAndReleasesQueuedOutput) {
    ThroughProxy t(GetParam());
    ASSERT_GE(t.Connect(), 0);
    // 0 means accepted but queued. Once the tunnel is open, the same call returns a positive
    // count, as for "later" below.
    EXPECT_EQ(t.sock->SendMsg("early", 5), 0);  // waits for the handshake

    std::string request;
    ASSERT_TRUE(t.proxy.WaitRequest(&request));
    const std::string target = "127.0.0.1:" + std::to_string(t.server.Port());
    EXPECT_EQ(request, "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");

    ASSERT_TRUE(t.server.Accept());
    std::string got;
    ASSERT_TRUE(t.ServerGetsFrame(&got));
    EXPECT_EQ(got, "early");
    EXPECT_GT(t.sock->SendMsg("later", 5), 0);
    ASSERT_TRUE(t.server.ExpectFrame(&got));
    EXPECT_EQ(got, "later");

    ASSERT_TRUE(t.server.SendFrame("welcome"));
    EXPECT_TRUE(PollUntil(t.sock.get(), [&]() { return !t.listener.messages.empty(); }));
    EXPECT_EQ(t.listener.messages, std::vector<std::string>{"welcome"});
    EXPECT_EQ(t.listener.messageSockets, std::vector<int>{3});
    EXPECT_TRUE(t.listener.drops.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ProxyTunnelTest,
                         ::testing::Values(ScriptedHttpProxy::ANSWER_200, ScriptedHttpProxy::ANSWER_200_IN_PIECES));

class ProxyRefusalTest : public ::testing::TestWithParam<ScriptedHttpProxy::Answer> {};

TEST_P(ProxyRefusalTest, RefusedHandshakeIsALostConnection) {
    ThroughProxy t(GetParam());
    // The connect itself succeeds even though the proxy will refuse: the refusal is found by
    // polling and reported through the listener.
    ASSERT_GE(t.Connect(), 0);
    EXPECT_TRUE(PollUntil(t.sock.get(), [&]() { return !t.listener.drops.empty(); }));
    EXPECT_EQ(t.listener.drops, kLost);
    EXPECT_FALSE(t.sock->IsSocketConnectOK());
    EXPECT_TRUE(t.listener.messages.empty());
    EXPECT_FALSE(t.server.Accept(50));
}

INSTANTIATE_TEST_SUITE_P(Answers, ProxyRefusalTest,
                         ::testing::Values(ScriptedHttpProxy::ANSWER_407, ScriptedHttpProxy::ANSWER_GARBAGE));

// The frame comes from the proxy, directly behind its answer. The client has to pass the bytes
// after the blank line on to its frame parser, or this message would be lost.
TEST(TcpClientSockProxy, ServerBytesInTheSamePieceAsTheAnswerAreDelivered) {
    ThroughProxy t(ScriptedHttpProxy::ANSWER_200, loopback::Frame("hello from the server"));
    ASSERT_GE(t.Connect(), 0);
    EXPECT_TRUE(PollUntil(t.sock.get(), [&]() { return !t.listener.messages.empty(); }));
    EXPECT_EQ(t.listener.messages, std::vector<std::string>{"hello from the server"});
}

TEST(TcpClientSockProxy, OutputQueuedDuringTheHandshakeIsBoundedBySendSize) {
    const int sendSize = 64;
    ThroughProxy t(ScriptedHttpProxy::ANSWER_NOTHING, "", sendSize);
    ASSERT_GE(t.Connect(), 0);
    // The request arrives without a poll, so ConnectServer has already sent it. The proxy then
    // stays silent and the handshake remains open.
    ASSERT_TRUE(t.proxy.WaitRequest(nullptr));
    PollBriefly(t.sock.get());
    // 60 bytes and the 4-byte head make 64, which fills the queue exactly. The 1-byte message
    // after it needs 5 more, so it returns -1 and closes the connection.
    const std::string fills(sendSize - 4, 'q');
    EXPECT_EQ(t.sock->SendMsg(fills.data(), static_cast<int>(fills.size())), 0);
    EXPECT_TRUE(t.sock->IsSocketConnectOK());
    EXPECT_TRUE(t.listener.drops.empty());

    EXPECT_EQ(t.sock->SendMsg("x", 1), -1);
    EXPECT_EQ(t.listener.drops, kLost);
    EXPECT_FALSE(t.sock->IsSocketConnectOK());
}

TEST(TcpClientSockProxy, NoTargetHostFailsTheConnect) {
    ThroughProxy t(ScriptedHttpProxy::ANSWER_200);
    EXPECT_EQ(t.sock->ConnectServer("", 9000, 1, 1), -1);
    EXPECT_FALSE(t.sock->IsSocketConnectOK());
    // A connect that fails is told by its return value alone; the listener hears nothing.
    EXPECT_TRUE(t.listener.drops.empty());
}

}  // namespace
