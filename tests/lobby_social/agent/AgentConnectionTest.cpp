// The agent connection's cases over real sockets: authentication answers, kick-outs, server
// lists, opening hours, room lookups, lost connections and answers the server gets wrong.
#include "lobby_social/agent/AgentTestEnv.h"

#include <climits>

namespace {

using namespace agenttest;

class AgentConnectionTest : public AgentTest {
protected:
    void SetUp() override {
        AgentTest::SetUp();
        WriteActConf("refresh_agent_open_state_data = 600\n");
    }
    // The dialog over a room list whose one open mahjong room is on `server`.
    void Open(AgentServerScript& server) {
        // The room list has to be in place first because the dialog fetches the open rooms as it
        // opens. The second port of 0 leaves the room without a second address pair.
        UseRooms(OneOpenRoom(server.Port(), 0));
        dialog = OpenDialog();
    }
    // The dialog's create request, as the create button posts it.
    static void PostCreate(int option = 25) {
        // The observer reads by position: the packed option first, then the game, 13. The default
        // 25 is rule 1, four players (4 << 1 = 8) and the first game choice (1 << 4 = 16).
        engine::Array* values = engine::Array::create();
        values->addObject(engine::Integer::create(option));
        values->addObject(engine::Integer::create(13));
        engine::NotificationCenter::instance().postNotification("notice_agent_req_create_room", values);
    }
    static void PostDissolve(int code) {
        // A dissolve carries just the room code; which server holds the room comes from the lookup
        // that follows.
        engine::NotificationCenter::instance().postNotification("notice_agent_req_room_dissolve",
                                                                engine::Integer::create(code));
    }
    // A create up to the server's reading of the authentication request.
    void StartCreate(AgentServerScript& server, int option = 25) {
        PostCreate(option);
        Settle();
        // A failed ASSERT leaves only this helper, not the test, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(server.ExpectAuthen(nullptr));
    }
    // The server accepts the authentication and the frames deliver it.
    static void Authenticate(AgentServerScript& server) {
        // Result 0 is the acceptance. The pending request goes out once the frames have delivered
        // it, so a caller can read that request next.
        ASSERT_TRUE(server.Framework().SendAuthenRes(0));
        Settle();
    }
    // A create up to the server's reading of the create request.
    void CreateUpToTheRequest(AgentServerScript& server) {
        ASSERT_NO_FATAL_FAILURE(StartCreate(server));
        ASSERT_NO_FATAL_FAILURE(Authenticate(server));
        ASSERT_TRUE(server.ExpectCreateRoom(nullptr));
    }
    YULKMJ_AgentOpenLogic* Conn() const { return dialog->GetLogic(); }
    // The room lookup's answer naming game 13, centre `pcid` and server `sid`.
    std::string Lookup(int code, int pcid, int sid) {
        // The leading 0 marks success. An `sid` of 0 names no server, which lets the dissolve use
        // a connection that is already authenticated.
        return LobbyAnswer().I32(0).I32(code).I32(13).I32(pcid).I32(sid).Bytes();
    }

    // Null until Open or the test itself opens the dialog; Conn() must not be called before that.
    YULKMJ_AgentCreateRoomLayer* dialog = nullptr;
};

// An answer of -1 or 1 refuses the create (lobby text 77) but keeps the connection; any other
// refusal closes it on the next frame.
struct AuthenCase {
    const char* name;
    int result;
    // True when the connection is expected to stay open after the refusal.
    bool keeps;
};

class AuthenAnswerTest : public AgentConnectionTest, public ::testing::WithParamInterface<AuthenCase> {};

TEST_P(AuthenAnswerTest, RefusedAuthenticationShowsTheCreateTextAndClosesOnlyForOtherCodes) {
    AgentServerScript server;
    Open(server);
    ASSERT_NO_FATAL_FAILURE(StartCreate(server));
    // The result comes from the parameter. Whatever its value, the pending create ends and the
    // connection doesn't count as authenticated; only the closing differs.
    ASSERT_TRUE(server.Framework().SendAuthenRes(GetParam().result));
    Settle();
    EXPECT_EQ(BoxText(), Text(77));
    EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM);
    EXPECT_EQ(Conn()->GetPendingCreate(), YULKMJ_AgentOpenLogic::NO_PENDING_CREATE);
    EXPECT_FALSE(Conn()->IsAuthenticated());
    // A kept connection needs both checks: that no create request slipped out after the refusal,
    // and that the client hasn't closed its end within a short wait.
    if (GetParam().keeps) {
        EXPECT_TRUE(server.NothingBut(100)) << "no request, and the connection stays";
        EXPECT_FALSE(server.Server().WaitPeerClosed(50));
    } else {
        EXPECT_TRUE(server.Server().WaitPeerClosed());
    }
}

INSTANTIATE_TEST_SUITE_P(Results, AuthenAnswerTest,
                         ::testing::Values(AuthenCase{"MinusOne", -1, true}, AuthenCase{"One", 1, true},
                                           AuthenCase{"Two", 2, false}, AuthenCase{"Five", 5, false}),
                         [](const ::testing::TestParamInfo<AuthenCase>& info) { return info.param.name; });

TEST_F(AgentConnectionTest, KickOutWithAnEmptyTextChangesNothing) {
    AgentServerScript server;
    Open(server);
    ASSERT_NO_FATAL_FAILURE(StartCreate(server));
    // The kick-out arrives while the create is still waiting for its authentication, so there is a
    // pending request it could wrongly end.
    ASSERT_TRUE(server.Framework().SendKickOut(0, 0, ""));
    Settle();
    EXPECT_EQ(BoxText(), Text(80)) << "the waiting notice stays";
    EXPECT_EQ(Conn()->GetPendingCreate(), 25);
    // Accepting now proves that the same connection survived and that the pending option was kept,
    // since the create request follows.
    ASSERT_NO_FATAL_FAILURE(Authenticate(server));
    AgentServerScript::RoomReq create;
    EXPECT_TRUE(server.ExpectCreateRoom(&create)) << "the create goes on";
}

TEST_F(AgentConnectionTest, KickOutTextEndsTheCreateAndClosesTheConnection) {
    AgentServerScript server;
    Open(server);
    ASSERT_NO_FATAL_FAILURE(StartCreate(server));
    const std::string text(3000, 'k');  // far beyond what a box keeps: copied bounded
    ASSERT_TRUE(server.Framework().SendKickOut(0, 0, text));
    Settle();
    // The box shows the server's own text instead of a lobby text, cut to the box's limit; 3000
    // letters make the cut certain.
    EXPECT_EQ(BoxText(), text.substr(0, GameMsgBoxBase::kMaxText));
    EXPECT_EQ(Conn()->GetPendingCreate(), YULKMJ_AgentOpenLogic::NO_PENDING_CREATE);
    EXPECT_TRUE(server.Server().WaitPeerClosed());
}

TEST_F(AgentConnectionTest, DissolveLookupWithoutServerOnAnAuthenticatedConnectionSendsAtOnce) {
    AgentServerScript server;
    Open(server);
    // The create is left unanswered on purpose: an answer would close the connection, and this
    // test needs it open and authenticated.
    ASSERT_NO_FATAL_FAILURE(CreateUpToTheRequest(server));
    ASSERT_TRUE(Conn()->IsAuthenticated());
    // Centre and server are both 0, so the lookup gives no address and the dissolve has to go out
    // on the present connection.
    web.Answer(TXMSG_JOIN_ROOM, Lookup(24680, 0, 0));
    PostDissolve(24680);
    AgentServerScript::RoomReq dissolve;
    ASSERT_TRUE(server.ExpectDissolveRoom(&dissolve)) << "sent on the connection already there";
    EXPECT_EQ(dissolve.iValue, 24680);
    EXPECT_EQ(web.Count(TXMSG_JOIN_ROOM), 1);
    // A negative check can only wait a bounded time, here 100, for a connection that must not
    // come.
    EXPECT_FALSE(server.Accept(100)) << "no second connection";
}

TEST_F(AgentConnectionTest, FailedLookupEndsTheDissolveSoTheNextCreateSendsTheCreate) {
    AgentServerScript server;
    Open(server);
    web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer::Fail(33, "no such room"));
    PostDissolve(11111);
    // The box is read right after the post with no frames stepped between: the lookup's failure is
    // handled before the post returns.
    EXPECT_EQ(BoxText(), "no such room");
    EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM);
    EXPECT_STREQ(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, "no such room");
    // A code left pending here would be sent by the next connection that authenticates, in place
    // of that connection's create.
    EXPECT_EQ(Conn()->GetPendingDissolve(), YULKMJ_AgentOpenLogic::NO_PENDING_DISSOLVE);
    Settle();
    EXPECT_FALSE(server.Accept(50)) << "no connection for a failed lookup";

    ASSERT_NO_FATAL_FAILURE(StartCreate(server, 52));
    ASSERT_NO_FATAL_FAILURE(Authenticate(server));
    std::string next;
    // The frame is read raw by its id, so a dissolve sent in its place can't pass. The option
    // follows the 12-byte head, hence offset 12.
    ASSERT_TRUE(server.Framework().Expect(0xA039, &next)) << "the create, not a stale dissolve";
    EXPECT_EQ(FrameworkServerScript::GetI32(next, 12), 52);
}

TEST_F(AgentConnectionTest, LookupTransportFailureShowsTheDefaultNetworkText) {
    AgentServerScript server;
    Open(server);
    web.AnswerStatus(TXMSG_JOIN_ROOM, "500 Internal Server Error");
    PostDissolve(11111);
    // An HTTP error carries no lobby message to show, unlike the refused lookup with its own text,
    // so the default text appears.
    EXPECT_EQ(BoxText(), "network error");
    EXPECT_EQ(Conn()->GetPendingDissolve(), YULKMJ_AgentOpenLogic::NO_PENDING_DISSOLVE);
}

TEST_F(AgentConnectionTest, LostConnectionEndsTheDissolveAndClearsTheAuthentication) {
    AgentServerScript server;
    Open(server);
    // A dissolve authenticated on the room's server, the server gone before it answers.
    web.Answer(TXMSG_JOIN_ROOM, Lookup(11111, 0, 0));
    PostDissolve(11111);
    // Text 79 is the waiting notice of a dissolve, as text 80 is that of a create. The lost
    // connection has to replace it with one the player can close.
    EXPECT_EQ(BoxText(), Text(79));
    Settle();
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(server.ExpectAuthen(nullptr));
    ASSERT_NO_FATAL_FAILURE(Authenticate(server));
    ASSERT_TRUE(server.ExpectDissolveRoom(nullptr));
    ASSERT_TRUE(Conn()->IsAuthenticated());
    // The server closes after reading the dissolve but before answering, so the client has both a
    // pending code and an authenticated state to clear.
    server.Server().Close();
    Settle(2);
    EXPECT_EQ(BoxText(), Text(76));
    EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM);
    EXPECT_EQ(Conn()->GetPendingDissolve(), YULKMJ_AgentOpenLogic::NO_PENDING_DISSOLVE);
    EXPECT_FALSE(Conn()->IsAuthenticated()) << "a dead connection is no authenticated one";

    // A dissolve whose lookup names no server connects again instead of sending into nothing.
    web.Answer(TXMSG_JOIN_ROOM, Lookup(22222, 0, 0));
    // This depends on the cleared authentication. Were the dead connection still counted as
    // authenticated, the code would be written to it and the server would never see a second
    // connection.
    PostDissolve(22222);
    Settle();
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(server.ExpectAuthen(nullptr));
    ASSERT_NO_FATAL_FAILURE(Authenticate(server));
    AgentServerScript::RoomReq dissolve;
    ASSERT_TRUE(server.ExpectDissolveRoom(&dissolve));
    EXPECT_EQ(dissolve.iValue, 22222);

    // And a create after a lost connection sends the create.
    server.Server().Close();
    // The connection is lost a second time with a dissolve outstanding, so 22222 has to be dropped
    // before the create of 39 can be the request that is sent.
    Settle(2);
    ASSERT_NO_FATAL_FAILURE(StartCreate(server, 39));
    ASSERT_NO_FATAL_FAILURE(Authenticate(server));
    AgentServerScript::RoomReq create;
    ASSERT_TRUE(server.ExpectCreateRoom(&create));
    EXPECT_EQ(create.iValue, 39);
}

// A room open from 22 for 4 hours: open at 22, 23, 0 and 1, closed at 2. A create outside
// every open room's hours connects nowhere: lobby text 76 as a notice the player can close.
struct HourCase {
    int hour;
    bool open;
};

class OpeningHoursTest : public AgentConnectionTest, public ::testing::WithParamInterface<HourCase> {};

TEST_P(OpeningHoursTest, CreateConnectsOnlyWhileTheRoomIsOpen) {
    AgentServerScript server;
    // The hour is set before the dialog opens and before the create is posted, so both see the
    // same time of day.
    SetLocalHour(GetParam().hour);
    // The span crosses midnight: 22 + 4 = 26, so hour 1 counts as 25 and is open, while hour 2
    // counts as 26 and is the first closed one.
    UseRooms(OneOpenRoom(server.Port(), 0, 22, 4));
    dialog = OpenDialog();
    PostCreate();
    Settle();
    if (GetParam().open) {
        ASSERT_TRUE(server.Accept());
        EXPECT_TRUE(server.ExpectAuthen(nullptr));
        EXPECT_EQ(BoxText(), Text(80));
    } else {
        // The server is listening all the while, so a missing connection can only come from the
        // opening hours and not from a refused port.
        EXPECT_FALSE(server.Accept(50));
        EXPECT_EQ(BoxText(), Text(76));
        EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM) << "the player can close it";
        EXPECT_EQ(Conn()->GetPendingCreate(), YULKMJ_AgentOpenLogic::NO_PENDING_CREATE) << "the create is dropped";
        EXPECT_EQ(Conn()->GetConnState(), YULKMJ_AgentOpenLogic::CONN_IDLE);
    }
}

// The hours sit at the edges of the span: the last closed and first open hour, both sides of
// midnight, the last open hour and the first closed one.
INSTANTIATE_TEST_SUITE_P(Hours, OpeningHoursTest,
                         ::testing::Values(HourCase{21, false}, HourCase{22, true}, HourCase{23, true}, HourCase{0, true},
                                           HourCase{1, true}, HourCase{2, false}),
                         [](const ::testing::TestParamInfo<HourCase>& info) {
                             // A test name suffix may hold only letters, digits and underscores,
                             // so the hour is given a word in front, as in "At0".
                             return "At" + std::to_string(info.param.hour);
                         });

TEST_F(AgentConnectionTest, LookupNamingAServerTheRoomListDoesNotKnowConnectsNowhere) {
    AgentServerScript server;
    Open(server);
    // Server 99 isn't in the room list, unlike a server of 0, which would let the dissolve reuse a
    // connection or pick an open room.
    web.Answer(TXMSG_JOIN_ROOM, Lookup(11111, 5, 99));
    PostDissolve(11111);
    Settle();
    EXPECT_FALSE(server.Accept(50));
    EXPECT_EQ(BoxText(), Text(76));
    EXPECT_EQ(Conn()->GetPendingDissolve(), YULKMJ_AgentOpenLogic::NO_PENDING_DISSOLVE);
    // A server that can't be resolved must not leave the empty address behind as the one to
    // connect to.
    EXPECT_STRNE(Conn()->GetConnInfo().szServerIP, "0.0.0.0");
}

TEST_F(AgentConnectionTest, ServerListWithoutServersShowsTheEmptyListText) {
    // Zero and a negative count must end the same way, without the count being used as a size.
    for (int count : {0, -1}) {
        AgentServerScript server;
        UseRooms(OneOpenRoom(server.Port(), 0));
        // The dialog is opened once and reused, so the second round also shows that the first
        // empty list left it able to start another create, now on a new server and port.
        if (!dialog) dialog = OpenDialog();
        ASSERT_NO_FATAL_FAILURE(StartCreate(server));
        ASSERT_TRUE(server.Framework().SendServerList(count));
        Settle();
        EXPECT_EQ(BoxText(), Text(130)) << count;
        EXPECT_EQ(Conn()->GetPendingCreate(), YULKMJ_AgentOpenLogic::NO_PENDING_CREATE) << count;
    }
}

TEST_F(AgentConnectionTest, ServerListCountLargerThanItsRecordsTakesOnlyTheWholeRecords) {
    AgentServerScript server;
    AgentServerScript listed;
    Open(server);
    ASSERT_NO_FATAL_FAILURE(StartCreate(server));
    // Three announced, one whole record and half of another.
    std::string list = FrameworkServerScript::Msg(0xFF12, 16 + 16 + 8);
    // The count is at offset 12 and the 16-byte records start at 16. The message has 40 bytes, so
    // (40 - 16) / 16 leaves one whole record although 3 are announced.
    FrameworkServerScript::PutI32(list, 12, 3);
    list[16] = 127, list[19] = 1;
    FrameworkServerScript::PutI32(list, 20, listed.Port());
    list[32] = 127, list[35] = 1;
    // The half record ends after its first address and port. Its port is closed, so following it
    // could not lead to a working connection.
    FrameworkServerScript::PutI32(list, 36, ClosedPort());
    ASSERT_TRUE(server.Server().SendFrame(list));
    Settle();
    // The list moves the pending create to the listed server, where the client has to authenticate
    // afresh before it sends the request.
    ASSERT_TRUE(listed.Accept());
    ASSERT_TRUE(listed.ExpectAuthen(nullptr));
    ASSERT_NO_FATAL_FAILURE(Authenticate(listed));
    EXPECT_TRUE(listed.ExpectCreateRoom(nullptr));
}

TEST_F(AgentConnectionTest, ListedEntryWithoutSecondPortIsReachedOnItsFirstAddressThroughTheProxy) {
    AgentServerScript server;
    AgentServerScript listed;
    UseRooms(OneOpenRoom(ClosedPort(), server.Port()));  // directly refused: the proxy pass
    dialog = OpenDialog();
    PostCreate();
    // Each try waits only briefly, since frames have to run in between for the client to get from
    // the refused address to the proxy.
    ASSERT_TRUE(Stepping([&] { return server.Accept(5); })) << "through the proxy to the room's second pair";
    ASSERT_TRUE(ExpectAuthenStepping(server));
    ASSERT_TRUE(server.Framework().SendServerList({{"127.0.0.1", listed.Port(), "0.0.0.0", 0}}));
    ASSERT_TRUE(Stepping([&] { return listed.Accept(5); }));
    EXPECT_TRUE(ExpectAuthenStepping(listed));
    std::string first, second;
    // The proxy's requests are read in order: the first is for the room's server, and only the
    // second names the listed one.
    ASSERT_TRUE(proxy.WaitRequest(&first));
    ASSERT_TRUE(proxy.WaitRequest(&second));
    EXPECT_EQ(second.substr(0, second.find("\r\n")), "CONNECT 127.0.0.1:" + std::to_string(listed.Port()) + " HTTP/1.1");
}

TEST_F(AgentConnectionTest, CreateRefusedByTheServerShowsItsTextAndChargesNothing) {
    AgentServerScript server;
    Open(server);
    // The recorder watches just the two notices a successful create would post, so an empty list
    // proves that neither was sent.
    NoticeRecorder notices({"notice_room_card_change", "notice_agent_create_room"});
    ASSERT_NO_FATAL_FAILURE(CreateUpToTheRequest(server));
    AgentServerScript::CreateRoomRes refused;
    refused.iResult = 3;
    refused.strError = std::string(2000, 'e');  // longer than the field before +268: copied bounded
    ASSERT_TRUE(server.SendCreateRoomRes(refused));
    Settle();
    // 255 of the 2000 letters are kept, a shorter limit than the one the box itself sets for a
    // kick-out text.
    EXPECT_EQ(BoxText(), std::string(255, 'e'));
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kStartCards);
    EXPECT_TRUE(notices.posts.empty());
    EXPECT_TRUE(Record(dialog)->GetStateRecords().empty());
    EXPECT_TRUE(server.Server().WaitPeerClosed());
}

TEST_F(AgentConnectionTest, DissolveRefusedByTheServerShowsItsTextAndKeepsTheRoom) {
    AgentServerScript server;
    Open(server);
    web.Answer(TXMSG_JOIN_ROOM, Lookup(11111, 5, 7));
    NoticeRecorder notices({"notice_room_card_change", "notice_agent_room_dissolve"});
    PostDissolve(11111);
    Settle();
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(server.ExpectAuthen(nullptr));
    ASSERT_NO_FATAL_FAILURE(Authenticate(server));
    ASSERT_TRUE(server.ExpectDissolveRoom(nullptr));
    // The refusal also carries a card count of 9. The balance check below shows that a count is
    // credited only when the result is 0.
    ASSERT_TRUE(server.Server().SendFrame(AgentServerScript::DissolveRoomResMsg(4, 11111, 9, "room is playing")));
    Settle();
    EXPECT_EQ(BoxText(), "room is playing");
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kStartCards);
    EXPECT_TRUE(notices.posts.empty());
    EXPECT_TRUE(server.Server().WaitPeerClosed());
}

TEST_F(AgentConnectionTest, MessageLongerThanAQueueEntryIsDroppedAndTheConnectionGoesOn) {
    AgentServerScript server;
    Open(server);
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(StartCreate(server));
    std::string huge = FrameworkServerScript::Msg(0xFFA1, 6000);  // an acceptance, were it read
    ASSERT_TRUE(server.Server().SendFrame(huge));
    Settle();
    EXPECT_FALSE(Conn()->IsAuthenticated());
    EXPECT_TRUE(log.contains("message of 6000 bytes dropped"));
    // The normal acceptance is understood on the same connection, which requires that all 6000
    // bytes were taken off the stream; leftover bytes would be read as the next message's head.
    ASSERT_NO_FATAL_FAILURE(Authenticate(server));
    EXPECT_TRUE(server.ExpectCreateRoom(nullptr));
}

TEST_F(AgentConnectionTest, ShortOrBrokenAnswersAreRefusedAndEndTheCreate) {
    AgentServerScript server;
    Open(server);
    ASSERT_NO_FATAL_FAILURE(CreateUpToTheRequest(server));
    AgentServerScript::CreateRoomRes created;
    created.iRoomCode = 5;
    created.iRoomCards = 2000000000;
    std::string cut = AgentServerScript::CreateRoomResMsg(created).substr(0, 290);  // success without its last fields
    ASSERT_TRUE(server.Server().SendFrame(cut));
    Settle();
    // An answer too short for its fields ends like a lost connection, with text 76. None of it is
    // applied, so the balance stays as it was.
    EXPECT_EQ(BoxText(), Text(76));
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kStartCards);
    EXPECT_EQ(Conn()->GetPendingCreate(), YULKMJ_AgentOpenLogic::NO_PENDING_CREATE);
}

TEST_F(AgentConnectionTest, RoomCardCountsFromTheServerNeverOverflowTheBalance) {
    AgentServerScript server;
    Open(server);
    // Charging 2000000000 cards from here would give -4000000000, below the int minimum of
    // -2147483648, so the balance has to stop at INT_MIN instead of wrapping to a positive number.
    QuamLogicLayer::m_UserInfo.iRoomCardNum = -2000000000;
    ASSERT_NO_FATAL_FAILURE(CreateUpToTheRequest(server));
    AgentServerScript::CreateRoomRes created;
    created.iRoomCode = 5;
    created.iRoomCards = 2000000000;
    ASSERT_TRUE(server.SendCreateRoomRes(created));
    Settle();
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, INT_MIN);
}

}  // namespace
