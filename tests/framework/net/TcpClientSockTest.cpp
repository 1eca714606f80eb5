// TcpClientSock against the scripted game server on real loopback sockets.
#include "framework/net/TcpClientSock.h"
#include "NetTestListener.h"
#include "engine/Log.h"
#include "support/ScriptedGameServer.h"
#include "support/SteppedTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using loopback::Frame;

// A connected client (socket index 0) and the server's end of it.
class ConnectedSock : public ::testing::Test {
protected:
    // The ASSERT macros leave only this helper when they fail, not the test that called it. The
    // client is built here and not in the fixture, so that each test can choose its buffer sizes.
    void Connect(int receiveSize = TCP_SOCK_BUFF_SIZE, int sendSize = TCP_SOCK_BUFF_SIZE) {
        sock.reset(new TcpClientSock(0, &listener, receiveSize, sendSize));
        ASSERT_TRUE(server.IsListening());
        ASSERT_GE(sock->ConnectServer("127.0.0.1", static_cast<unsigned short>(server.Port()), 1, 1), 0);
        ASSERT_TRUE(server.Accept());
    }
    // Waits for at least `count` messages; the tests compare the whole list afterwards, so surplus
    // messages still show up.
    bool PollUntilMessages(size_t count) {
        return PollUntil(sock.get(), [&]() { return listener.messages.size() >= count; });
    }
    bool PollUntilDropped() {
        return PollUntil(sock.get(), [&]() { return !listener.drops.empty(); });
    }

    // The client keeps a pointer to the listener, so the listener is declared first and outlives
    // it.
    ScriptedGameServer server;
    RecordingListener listener;
    std::unique_ptr<TcpClientSock> sock;
};

const std::vector<std::pair<int, int>> kLost = {{0, 0}};

// Builds a bare 4-byte head: the tag, a zero, then the length with its high byte first. The length
// counts the head too, so a 5-byte message has length 9. Head(3, 129) gives the bytes 3, 0, 0,
// 129. The braces make a string of four characters, so zero bytes do not end it.
std::string Head(int tag, int length) {
    return std::string{static_cast<char>(tag), 0, static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
}

// Receive sizes are 64 here so that the longest-message cases stay small.
const int kSmall = 64;

// One row of the delivery table. A row can expect both messages and a lost connection, because
// frames ahead of a broken head are still delivered.
struct DeliveryCase {
    const char* name;
    std::vector<std::string> pieces;    // each is sent alone and taken in before the next
    std::vector<std::string> messages;  // delivered, in order
    bool lost;                          // the connection ends closed with reason 0
};

class FrameDeliveryTest : public ConnectedSock, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(FrameDeliveryTest, ReceivesAreCutIntoMessages) {
    const DeliveryCase& c = GetParam();
    Connect(kSmall, kSmall);
    for (const std::string& piece : c.pieces) {
        ASSERT_TRUE(server.SendRaw(piece));
        // Taking in each piece before the next is sent keeps the cut where the case wants it;
        // otherwise TCP could join two pieces into one receive.
        PollBriefly(sock.get());
    }
    // A lost case waits for the drop, since its message list may be empty and a wait for messages
    // would then end at once.
    if (c.lost) {
        EXPECT_TRUE(PollUntilDropped());
        EXPECT_EQ(listener.drops, kLost);
        EXPECT_FALSE(sock->IsSocketConnectOK());
    } else {
        EXPECT_TRUE(PollUntilMessages(c.messages.size()));
        EXPECT_TRUE(listener.drops.empty());
    }
    EXPECT_EQ(listener.messages, c.messages);
}

// With its head this makes a frame of 64 bytes, just one receive at kSmall.
const std::string kSixty(60, 's');
// 124 bytes and the head make 128, the longest frame accepted with 64-byte receives.
const std::string kLongest(2 * kSmall - 4, 'L');  // a frame of twice the receive size

// In the late-start case a 63-byte frame is followed by one of 128. The first 64-byte receive ends
// with a single byte of the second head, and the other 127 bytes need two more receives. The
// too-long case announces 129 and sends just 3 bytes of body, so the head alone must close the
// connection. A head announcing 4, which leaves no message, closes it as well.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDeliveryTest,
    ::testing::Values(
        DeliveryCase{"TwoFramesInOneReceive", {Frame("first") + Frame("second")}, {"first", "second"}, false},
        DeliveryCase{"FrameOverThreeReceives",
                     {Frame(kSixty).substr(0, 1), Frame(kSixty).substr(1, 30), Frame(kSixty).substr(31)},
                     {kSixty},
                     false},
        DeliveryCase{"ThreeBytesKeptUntilTheRestComes", {Frame("abcdef").substr(0, 3), Frame("abcdef").substr(3)},
                     {"abcdef"}, false},
        DeliveryCase{"HeadCutInsideItsLengthStaysPending",
                     {Frame("one") + Frame("two").substr(0, 3), Frame("two").substr(3)},
                     {"one", "two"},
                     false},
        DeliveryCase{"LongestMessageOverTwoReceives", {Frame(kLongest)}, {kLongest}, false},
        DeliveryCase{"LongestMessageStartingLateInAReceiveIsHeld",
                     {Frame(kSixty.substr(1)) + Frame(kLongest)},
                     {kSixty.substr(1), kLongest},
                     false},
        DeliveryCase{"FirstByteTwoCloses", {Head(2, 8) + "abcd"}, {}, true},
        DeliveryCase{"LengthFourCloses", {Head(3, 4) + "abc"}, {}, true},
        DeliveryCase{"FrameBeforeABrokenHeadIsStillDelivered", {Frame("ok") + Head(7, 9) + "abcde"}, {"ok"}, true},
        DeliveryCase{"FrameLongerThanTwiceTheReceiveSizeClosesBeforeItsBody", {Head(3, 2 * kSmall + 1) + "abc"}, {},
                     true}),
    [](const ::testing::TestParamInfo<DeliveryCase>& info) { return info.param.name; });

// 1,000 frames of random sizes through a real socket, in the cuts the server makes.
class FrameStreamOverSocket : public ConnectedSock {
protected:
    // Builds the frames but does not send them: they are appended to `stream`, and the messages
    // are returned for comparison. The letter moves on with each message, so a lost or swapped
    // neighbour shows even when the sizes agree.
    std::vector<std::string> SendThousandFrames(int maxMessage, std::mt19937& random) {
        std::uniform_int_distribution<int> size(1, maxMessage);
        std::vector<std::string> sent;
        for (int i = 0; i < 1000; ++i) {
            sent.emplace_back(static_cast<size_t>(size(random)), static_cast<char>('a' + i % 26));
            stream += Frame(sent.back());
        }
        return sent;
    }
    // Grows with each call and is not cleared, so a test fills it once.
    std::string stream;
};

TEST_F(FrameStreamOverSocket, OneBytePerReceiveGivesEveryMessageInOrder) {
    Connect();
    std::mt19937 random(7);
    // Messages of at most 60 bytes keep the stream below 64,000 bytes or equal to it, which
    // matters when each byte is a send of its own.
    std::vector<std::string> sent = SendThousandFrames(60, random);
    ASSERT_TRUE(server.SendByteByByte(stream, [&]() { sock->ReadSocketNodeData(); }));
    EXPECT_TRUE(PollUntilMessages(sent.size()));
    EXPECT_EQ(listener.messages, sent);
    EXPECT_TRUE(listener.drops.empty());
}

TEST_F(FrameStreamOverSocket, RandomPiecesGiveEveryMessageInOrder) {
    Connect();
    std::mt19937 random(11);
    std::vector<std::string> sent = SendThousandFrames(TCP_SOCK_BUFF_SIZE, random);
    std::uniform_int_distribution<size_t> piece(1, TCP_SOCK_BUFF_SIZE);
    std::vector<size_t> cuts;
    // Each step is at least 1, so the cuts rise strictly, and the loop ends before the end of the
    // stream is reached.
    for (size_t at = piece(random); at < stream.size(); at += piece(random)) cuts.push_back(at);
    ASSERT_TRUE(server.SendSplit(stream, cuts, [&]() { PollBriefly(sock.get()); }));
    EXPECT_TRUE(PollUntilMessages(sent.size()));
    EXPECT_EQ(listener.messages, sent);
    EXPECT_TRUE(listener.drops.empty());
}

TEST_F(ConnectedSock, ServerClosingMidFrameIsALostConnection) {
    Connect();
    // 10 of the frame's 18 bytes: the head and 6 bytes of the message. An unfinished message is
    // not delivered when the connection ends.
    ASSERT_TRUE(server.SendRaw(Frame("never complete").substr(0, 10)));
    PollBriefly(sock.get());
    server.Close();
    EXPECT_TRUE(PollUntilDropped());
    EXPECT_EQ(listener.drops, kLost);
    EXPECT_TRUE(listener.messages.empty());
}

TEST_F(ConnectedSock, SendingAfterThePeerClosedFailsOnceWithNotification) {
    Connect();
    server.Close();
    int result = 0;
    // The first sends after the peer has closed can still succeed, because TCP learns of it only
    // when the peer's reset comes back. The loop therefore tries up to 200 times.
    for (int i = 0; i < 200 && result >= 0; ++i) result = sock->SendMsg("ping", 4);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(listener.drops, kLost);
    EXPECT_FALSE(sock->IsSocketConnectOK());
    // A further send on the closed socket fails again but must not notify again.
    EXPECT_EQ(sock->SendMsg("ping", 4), -1);
    EXPECT_EQ(listener.drops.size(), 1u);
}

TEST_F(ConnectedSock, ListenerRefusalClosesAndStopsDelivery) {
    Connect();
    // An answer of 0 makes the client close. "second" was sent together with "first" and is still
    // not delivered.
    listener.answer = 0;
    ASSERT_TRUE(server.SendRaw(Frame("first") + Frame("second")));
    EXPECT_TRUE(PollUntilDropped());
    EXPECT_EQ(listener.messages, std::vector<std::string>{"first"});
    EXPECT_EQ(listener.drops, kLost);
}

TEST_F(ConnectedSock, ListenerMayDeleteTheSocketInsideAMessage) {
    Connect();
    // Destroys the client while its own ReadSocketNodeData is on the stack. After the callback the
    // client must not touch its members, nor go on to the second frame.
    listener.onMessage = [&]() { sock.reset(); };
    ASSERT_TRUE(server.SendRaw(Frame("first") + Frame("second")));
    // `sock` becomes null in the middle of a call, so the call goes through a plain pointer. The
    // loop checks `sock` before each use, so the pointer is not used after the deletion.
    TcpClientSock* raw = sock.get();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (sock && std::chrono::steady_clock::now() < deadline) raw->ReadSocketNodeData();
    EXPECT_FALSE(sock);
    EXPECT_EQ(listener.messages, std::vector<std::string>{"first"});
    // Deleting the client closes the connection without a drop notice.
    EXPECT_TRUE(listener.drops.empty());
}

TEST_F(ConnectedSock, ListenerMayDeleteTheSocketInsideADropNotice) {
    Connect();
    listener.onDrop = [&]() { sock.reset(); };
    // The good frame is delivered first, then the broken head triggers the drop notice, in which
    // the client is deleted.
    ASSERT_TRUE(server.SendRaw(Frame("ok") + Head(2, 8)));
    TcpClientSock* raw = sock.get();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (sock && std::chrono::steady_clock::now() < deadline) raw->ReadSocketNodeData();
    EXPECT_FALSE(sock);
    EXPECT_EQ(listener.drops, kLost);
}

TEST_F(ConnectedSock, SentMessagesArriveFramedInOrder) {
    Connect(kSmall, kSmall);
    const std::string longest(2 * kSmall - 4, 'x');
    // The result counts the head as well: 5 + 4 = 9. The longest message gives 124 + 4 = 128, and
    // an empty one is sent as a bare head of 4 bytes.
    EXPECT_EQ(sock->SendMsg("hello", 5), 9);
    EXPECT_EQ(sock->SendMsg(longest.data(), static_cast<int>(longest.size())), 2 * kSmall);
    EXPECT_EQ(sock->SendMsg(nullptr, 0), 4);
    std::string got;
    ASSERT_TRUE(server.ExpectFrame(&got));
    EXPECT_EQ(got, "hello");
    ASSERT_TRUE(server.ExpectFrame(&got));
    EXPECT_EQ(got, longest);
    ASSERT_TRUE(server.ExpectFrame(&got));
    EXPECT_EQ(got, "");
}

TEST_F(ConnectedSock, MessageTooLongForTheSendBufferIsRefusedAndTheConnectionKept) {
    Connect(kSmall, kSmall);
    // 125 bytes and the head make 129, one more than the limit of 128.
    const std::string tooLong(2 * kSmall - 3, 'x');
    // Here -1 refuses the message and leaves the connection open, while in other tests -1 comes
    // with a closed one. A caller has to ask IsSocketConnectOK to tell the two apart.
    EXPECT_EQ(sock->SendMsg(tooLong.data(), static_cast<int>(tooLong.size())), -1);
    EXPECT_EQ(sock->SendMsg("x", -1), -1);
    EXPECT_TRUE(sock->IsSocketConnectOK());
    EXPECT_TRUE(listener.drops.empty());
    EXPECT_EQ(sock->SendMsg("after", 5), 9);
    std::string got;
    ASSERT_TRUE(server.ExpectFrame(&got));
    EXPECT_EQ(got, "after");
}

TEST_F(ConnectedSock, ReconnectForgetsTheOldConnectionsPendingBytes) {
    Connect();
    // 7 of 16 bytes: the head and "hal". The frame "fresh" is 9 bytes long, just what is missing,
    // so pending bytes that survived the reconnect would be joined with it into one wrong message.
    ASSERT_TRUE(server.SendRaw(Frame("half of this").substr(0, 7)));
    PollBriefly(sock.get());
    // With false there is no drop notice, which is why the list of drops is still empty at the
    // end.
    sock->DisconnectServer(1, false);
    ASSERT_GE(sock->ConnectServer("127.0.0.1", static_cast<unsigned short>(server.Port()), 1, 1), 0);
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(server.SendFrame("fresh"));
    EXPECT_TRUE(PollUntilMessages(1));
    EXPECT_EQ(listener.messages, std::vector<std::string>{"fresh"});
    EXPECT_TRUE(listener.drops.empty());
}

// A peer that stops reading. Each message is numbered so that order can be checked.
class SlowPeer : public ConnectedSock {
protected:
    // Each message is TCP_SOCK_BUFF_SIZE bytes long whatever its number, since the padding shrinks
    // as the number grows. The colon marks where the number ends.
    std::string Message(int n) const {
        std::string text = std::to_string(n) + ":";
        return text + std::string(TCP_SOCK_BUFF_SIZE - text.size(), 'm');
    }
    // Sends until the socket's own buffers are full and output starts to wait in the queue.
    // Every send returns at once: none waits for the peer.
    void FillUntilQueued() {
        // How much the system's socket buffers hold varies, so the loop watches the pending
        // length. The count of 100,000 only stops a run in which nothing ever queues.
        while (sock->GetPendingOutLen() == 0 && sent < 100000) {
            std::string m = Message(sent++);
            ASSERT_GE(sock->SendMsg(m.data(), static_cast<int>(m.size())), 0);
        }
        ASSERT_GT(sock->GetPendingOutLen(), 0);
        ASSERT_TRUE(listener.drops.empty());
    }

    // The clock is moved by hand, so the send time-out can be tested to the millisecond without
    // waiting for it.
    SteppedTime time;
    // Number of the next message, and so also the count of messages handed to SendMsg.
    int sent = 0;
};

TEST_F(SlowPeer, SendsAndPollsQueueWithoutWaitingAndTheConnectionClosesAfterTheSendTimeOut) {
    Connect();
    const int64_t start = time.NowMs();
    FillUntilQueued();
    const int waiting = sock->GetPendingOutLen();
    EXPECT_LE(waiting, static_cast<int>(TcpClientSock::SEND_QUEUE_SIZE));
    sock->ReadSocketNodeData();
    EXPECT_TRUE(sock->IsSocketConnectOK());
    // The peer has read nothing, so a poll can move nothing and must also keep what is waiting.
    EXPECT_EQ(sock->GetPendingOutLen(), waiting);
    // The clock moves when something sleeps or steps it, so an unchanged time shows that neither
    // the sends nor the poll waited.
    EXPECT_EQ(time.NowMs(), start) << "nothing napped";

    // One millisecond before the limit the connection is still open; the next one reaches
    // SEND_TIMEOUT_MS and closes it.
    time.Clock().advanceMs(TcpClientSock::SEND_TIMEOUT_MS - 1);
    sock->ReadSocketNodeData();
    EXPECT_TRUE(sock->IsSocketConnectOK());
    EXPECT_TRUE(listener.drops.empty());
    time.Clock().advanceMs(1);
    sock->ReadSocketNodeData();
    EXPECT_FALSE(sock->IsSocketConnectOK());
    EXPECT_EQ(listener.drops, kLost);
    // Closing throws the queued output away.
    EXPECT_EQ(sock->GetPendingOutLen(), 0);
}

TEST_F(SlowPeer, QueueThatWouldOverflowClosesWithTheSendFailureReason) {
    Connect();
    FillUntilQueued();
    int result = 0;
    // Goes on sending until a message no longer fits. The queue must stay within its limit before
    // each send, and the send that would pass it fails and closes the connection.
    for (int i = 0; i < 100 && result >= 0; ++i) {
        ASSERT_LE(sock->GetPendingOutLen(), static_cast<int>(TcpClientSock::SEND_QUEUE_SIZE));
        std::string m = Message(sent++);
        result = sock->SendMsg(m.data(), static_cast<int>(m.size()));
    }
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(sock->IsSocketConnectOK());
    EXPECT_EQ(listener.drops, kLost);
}

TEST_F(SlowPeer, QueuedOutputIsFlushedByThePollInOrderOnceThePeerReads) {
    Connect();
    FillUntilQueued();
    const int total = sent;
    std::vector<std::string> got;
    // The peer reads on another thread while this one polls. `got` is written there, so it may be
    // read here only after Join.
    server.RunAsync([&](ScriptedGameServer& peer) {
        std::string m;
        for (int i = 0; i < total && peer.ExpectFrame(&m); ++i) got.push_back(m.substr(0, m.find(':')));
    });
    // Time passes while the peer drains: the send time-out counts from the last progress.
    EXPECT_TRUE(PollUntil(sock.get(), [&]() {
        // PollUntil measures its 3 s in real time, so moving this clock does not shorten the wait.
        time.Clock().advanceMs(100);
        return sock->GetPendingOutLen() == 0;
    }));
    server.Join();
    EXPECT_TRUE(listener.drops.empty());
    ASSERT_EQ(static_cast<int>(got.size()), total);
    for (int i = 0; i < total; ++i) ASSERT_EQ(got[static_cast<size_t>(i)], std::to_string(i));
}

TEST_F(ConnectedSock, CloseNotifiesOnlyWhenAskedAndOnlyOnce) {
    Connect();
    sock->DisconnectServer(1, true);
    sock->DisconnectServer(1, true);
    // The reason given to DisconnectServer reaches the listener unchanged, and the second call
    // adds no entry.
    EXPECT_EQ(listener.drops, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(sock->SendMsg("x", 1), -1);
    EXPECT_EQ(sock->ReadSocketNodeData(), 0);
    EXPECT_TRUE(server.WaitPeerClosed());
}

TEST(TcpClientSockConnect, FailedConnectsReturnMinusOneAndLog) {
    std::vector<std::string> lines;
    // Collects the log lines of the connect attempts. The sink refers to the local `lines`, so the
    // previous sink is put back once they have been compared.
    engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    RecordingListener listener;
    TcpClientSock sock(0, &listener, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE);

    ScriptedGameServer refused;
    refused.Refuse();
    EXPECT_EQ(sock.ConnectServer("127.0.0.1", static_cast<unsigned short>(refused.Port()), 1, 1), -1);

    // A server that never answers, and a time-out of 0 s: only what completes at once.
    ScriptedGameServer silent;
    ASSERT_TRUE(silent.Stall());
    // Drops what the refused connect logged, so that the comparison below sees the silent server's
    // lines alone.
    lines.clear();
    EXPECT_EQ(sock.ConnectServer("127.0.0.1", static_cast<unsigned short>(silent.Port()), 0, 0), -1);
    EXPECT_EQ(lines, (std::vector<std::string>{"error: set socket select -1  1", "error: set socket select -1  2"}));
    engine::setLogSink(previous);

    EXPECT_FALSE(sock.IsSocketConnectOK());
    // The client was never connected, so there is no connection whose loss could be reported.
    EXPECT_TRUE(listener.drops.empty());
}

}  // namespace
