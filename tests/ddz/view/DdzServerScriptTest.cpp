// The Dou Di Zhu script of the scripted game server against the table's parsers, over a real
// loopback connection with the framework's TCP client.
#include "support/DdzServerScript.h"

#include "framework/net/NetTestListener.h"
#include "framework/net/TcpClientSock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ns_ddz_Zuqhimvelo;

// Runs both directions of the table protocol over one loopback socket: the script sends notices
// that the client records and the table parsers decode, and the client sends built requests that
// the script reads back. SetUp connects before each test, so a test can call the script at once.
// Script calls return before the client has read anything; Received then polls the client until
// the wanted message is in the listener. Messages are addressed by arrival order, counted from 0
// across the whole test, so an added or dropped notice shifts the index of those behind it.
class DdzServerScriptTest : public ::testing::Test {
protected:
    // Order matters: the port is usable once the server listens, the client connects to it, and
    // Accept then picks up that pending connection. ASSERT stops at the first step that fails, so
    // the body does not run on a half-open pair.
    void SetUp() override {
        ASSERT_TRUE(server.IsListening());
        sock.reset(new TcpClientSock(0, &listener, TCP_SOCK_BUFF_SIZE, TCP_SOCK_BUFF_SIZE));
        ASSERT_GE(sock->ConnectServer("127.0.0.1", static_cast<unsigned short>(server.Port()), 1, 1), 0);
        ASSERT_TRUE(server.Accept());
    }
    // The client sends a request the way the table view does.
    template <class Rec>
    void ClientSends(const Rec& rec) {
        std::string msg = BuildTableMsg(rec);
        ASSERT_FALSE(msg.empty());
        // SendMsg reports 4 bytes more than the message it was handed, so a 20-byte sit request
        // must return 24.
        ASSERT_EQ(sock->SendMsg(msg.data(), static_cast<int>(msg.size())), static_cast<int>(msg.size()) + 4);
    }
    // The n-th message the client received, parsed as Rec.
    template <class Rec>
    Rec Received(size_t n) {
        // gtest's fatal assertions need a void function, so this one uses EXPECT and returns a
        // default record if the message never came. The size check before the indexing keeps a
        // timeout from reading past the vector.
        Rec rec;
        EXPECT_TRUE(PollUntil(sock.get(), [&]() { return listener.messages.size() > n; }));
        if (listener.messages.size() <= n) return rec;
        const std::string& msg = listener.messages[n];
        EXPECT_TRUE(ParseTableMsg(msg.data(), static_cast<int>(msg.size()), &rec)) << "message " << n;
        return rec;
    }

    // Declaration order is needed: table is constructed from server, and sock holds a pointer to
    // listener. Members are destroyed in reverse, so the socket goes before the listener it
    // reports to.
    ScriptedGameServer server;
    DdzServerScript table{server};
    RecordingListener listener;
    std::unique_ptr<TcpClientSock> sock;
};

TEST_F(DdzServerScriptTest, SeatsThePlayersAndReadsTheSitRequest) {
    ASSERT_TRUE(table.SendGameInfo(1));
    EXPECT_EQ(Received<GameInfoRes>(0).iGameType, 1);

    SitReq sit;
    sit.iRoomCode = 345678;
    ClientSends(sit);
    SitReq got;
    ASSERT_TRUE(table.Expect(&got));
    EXPECT_EQ(got.iRoomCode, 345678);

    ASSERT_TRUE(table.SendPlayer(DdzServerScript::Player(70001, 1, "东风", 100)));
    ASSERT_TRUE(table.SendSitDown(1, 123456, 8, 64, 8801));
    ASSERT_TRUE(table.SendReady(1));
    const ClientPlayerInfo player = Received<ClientPlayerInfo>(1);
    EXPECT_EQ(player.iUserID, 70001);
    EXPECT_STREQ(player.szNickName, "东风");
    EXPECT_EQ(player.iScore, 100);
    EXPECT_EQ(player.cSeatNum, 1);
    const GameSitDownRes seated = Received<GameSitDownRes>(2);
    EXPECT_EQ(seated.cResult, 0);
    EXPECT_EQ(seated.cSeatNum, 1);
    EXPECT_EQ(seated.iRoomID, 123456);
    EXPECT_EQ(seated.iGameNum, 8);
    EXPECT_EQ(seated.iScoreCap, 64);
    EXPECT_EQ(seated.iClubID, 8801);
    EXPECT_EQ(Received<PlayerReadyNotice>(3).cSeatNum, 1);
}

TEST_F(DdzServerScriptTest, PlaysAHandFromDealToResult) {
    const std::vector<int> hand = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(table.SendDeal(hand, 2, 27, 5));
    ASSERT_TRUE(table.AskBid(1));
    ASSERT_TRUE(table.NotifyBid(1, 3));
    ASSERT_TRUE(table.NotifyLandOwner(1, 3, {17, 18, 19}));
    ASSERT_TRUE(table.AskPlay(1));
    // An empty play is a pass; it still travels as a full notice and takes index 5.
    ASSERT_TRUE(table.NotifyPlay(2, {}));
    // Cards 20 and 35 are the same face in two rows, since each row spans 15 numbers: 20 = 15 + 5
    // and 35 = 30 + 5.
    ASSERT_TRUE(table.NotifyPlay(0, {20, 35}));
    SanRenGameResultServer result;
    result.iScoreChange[1] = 6;
    result.iScoreChange[0] = result.iScoreChange[2] = -3;
    result.vcLeftCards[0] = {44};
    result.cSpringKind = 1;
    ASSERT_TRUE(table.EndHand(result));

    const DealCardsServer deal = Received<DealCardsServer>(0);
    EXPECT_EQ(deal.vcCards, hand);
    EXPECT_EQ(deal.cMarkerSeat, 2);
    EXPECT_EQ(deal.iMarkerCard, 27);
    EXPECT_EQ(deal.iBasePoint, 5);
    EXPECT_EQ(Received<PointDemandServer>(1).cSeatNum, 1);
    const PointDemandNotice bid = Received<PointDemandNotice>(2);
    EXPECT_EQ(bid.iPoints, 3);
    EXPECT_EQ(bid.cSeatNum, 1);
    const LandOwnerNotice land = Received<LandOwnerNotice>(3);
    EXPECT_EQ(land.cLandOwnerSeat, 1);
    EXPECT_EQ(land.vcBaseCards, (std::vector<int>{17, 18, 19}));
    EXPECT_EQ(Received<SendCardsServer>(4).cSeatNum, 1);
    EXPECT_TRUE(Received<SendCardsNotice>(5).vcCards.empty());
    const SendCardsNotice play = Received<SendCardsNotice>(6);
    EXPECT_EQ(play.vcCards, (std::vector<int>{20, 35}));
    EXPECT_EQ(play.cSeatNum, 0);
    const SanRenGameResultServer end = Received<SanRenGameResultServer>(7);
    EXPECT_EQ(end.iScoreChange[1], 6);
    EXPECT_EQ(end.vcLeftCards[0], std::vector<int>{44});
    EXPECT_EQ(end.cSpringKind, 1);

    PointDemandReq bidReq;
    bidReq.iBtnIndex = 3;
    ClientSends(bidReq);
    SendCardsReq playReq;
    playReq.vcCards = {2, 17};
    ClientSends(playReq);
    // Requests are expected in the order the client sent them, the bid before the play.
    PointDemandReq gotBid;
    ASSERT_TRUE(table.Expect(&gotBid));
    EXPECT_EQ(gotBid.iBtnIndex, 3);
    SendCardsReq gotPlay;
    ASSERT_TRUE(table.Expect(&gotPlay));
    EXPECT_EQ(gotPlay.vcCards, (std::vector<int>{2, 17}));
}

TEST_F(DdzServerScriptTest, ARequestOfAnotherKindIsNotTheOneExpected) {
    ClientSends(ReadyReq());
    SitReq sit;
    EXPECT_FALSE(table.Expect(&sit));
    // Card numbers run from 0 to 59, so 60 is the first that has no byte.
    EXPECT_FALSE(table.NotifyPlay(0, {60})) << "a card that cannot be written sends nothing";
    ASSERT_TRUE(table.AskPlay(0));
    EXPECT_EQ(Received<SendCardsServer>(0).cSeatNum, 0);
    // A count of one, with the turn notice at index 0, shows that the refused play put nothing on
    // the connection ahead of it.
    EXPECT_EQ(listener.messages.size(), 1u);
}

}  // namespace
