// The agent's road end to end, over real sockets on 127.0.0.1: the dialog opens, the choices
// are touched, the create request goes to the server of the room list's open room, follows a
// server list, authenticates and creates; the share panel shows the room and shares its
// invitation; the room is dissolved after a confirmation, through the room lookup. Once
// directly, once with every direct address refused, through the scripted HTTP CONNECT proxy.
#include "lobby_social/agent/AgentTestEnv.h"

namespace {

using namespace agenttest;

class AgentEndToEndTest : public AgentTest {
protected:
    // The share panel on the dialog, or null.
    static YULKMJ_AgentOpenShare* SharePanel(YULKMJ_AgentCreateRoomLayer* dialog) {
        // The panel is looked up by type among the dialog's direct children. Null is a normal
        // answer, used both to wait for the panel and to see that it has gone.
        for (engine::Node* child : dialog->getChildren()) {
            if (YULKMJ_AgentOpenShare* share = dynamic_cast<YULKMJ_AgentOpenShare*>(child)) return share;
        }
        return nullptr;
    }
    static std::string Digits(const engine::Node* label) {
        // A null node or one of another type gives an empty string, so a wrong label shows up as a
        // failed comparison and not as a crash.
        const ZorvLableAscIIEx* digits = dynamic_cast<const ZorvLableAscIIEx*>(label);
        return digits ? digits->m_szPending : "";
    }

    void RunEndToEnd(bool viaProxy);
};

void AgentEndToEndTest::RunEndToEnd(bool viaProxy) {
    AgentServerScript roomServer;    // the server of the open room
    AgentServerScript listedServer;  // the second entry of its server list
    ScriptedGameServer refusingListed;
    // Refusing has to be set up before the port is put in a server list, so that the client's
    // first attempt there fails.
    refusingListed.Refuse();
    // An arbitrary value that must come back in the version type of the authentication request.
    GameViewBase::m_cNowVerType = 7;

    // At 23 o'clock only server 7's room (22 for 4 hours) is open; server 8's (2 for 4) is not.
    SetLocalHour(23);
    RoomsAnswer rooms;
    // An entry is the server id and the ports of its first and second pair. In the proxy run
    // server 7's first port is closed, so it can be reached only on the second, through the proxy.
    rooms.servers = {{9, ClosedPort(), 0},
                     {7, viaProxy ? ClosedPort() : roomServer.Port(), roomServer.Port()},
                     {8, ClosedPort(), ClosedPort()}};
    // Type 130002 carries 0 where 130001 carries 1. Server 9's room is open all day (0 for 24), so
    // only this mark keeps it from being chosen.
    rooms.types = {{130002, 0}, {130001, 1}};
    rooms.rooms = {{9, 130002, 0, 24}, {8, 130001, 2, 4}, {7, 130001, 22, 4}};
    UseRooms(rooms);
    NoticeRecorder notices({"notice_room_card_change", "notice_agent_create_room", "notice_agent_room_dissolve",
                            "notice_agent_req_create_room", "notice_agent_req_room_dissolve"});
    WriteActConf("refresh_agent_open_state_data = 600\n");

    YULKMJ_AgentCreateRoomLayer* dialog = OpenDialog();
    ASSERT_EQ(web.Count(86), 1) << "the open rooms were fetched on opening";
    AgentCreateYULKMJContent* content = dialog->GetContent();
    // Four players are selected at the start, with 8 games as the first choice; the next touch has
    // to replace the counts.
    EXPECT_STREQ(content->GetRoundButton(0)->GetButtonText(), "8局");

    // Three players, the second game choice, rule 1 (the first rule button, selected already).
    Tap(content->GetPlayerButton(1));
    EXPECT_STREQ(content->GetRoundButton(1)->GetButtonText(), "12局") << "game counts of three players";
    Tap(content->GetRoundButton(1));
    EXPECT_STREQ(content->GetPriceLabel()->m_szText, "X2");
    EXPECT_TRUE(content->GetRuleButton(0)->GetIfSelected());
    Tap(dialog->GetCreateButton());
    ASSERT_EQ(notices.posts, std::vector<std::string>{"notice_agent_req_create_room:39,13"});
    // While the request runs the box is a plain tip, in contrast to the confirm box that reports a
    // failure.
    EXPECT_EQ(BoxText(), Text(80));
    EXPECT_EQ(BoxType(), MSG_BOX_TIP);

    // Frames run between the short waits, as the client has to advance for the connection to
    // arrive, in the proxy run past the refused direct address first.
    ASSERT_TRUE(Stepping([&] { return roomServer.Accept(5); })) << "connected to the open room's server";
    if (viaProxy) {
        std::string head;
        ASSERT_TRUE(proxy.WaitRequest(&head));
        EXPECT_EQ(head.substr(0, head.find("\r\n")), "CONNECT 127.0.0.1:" + std::to_string(roomServer.Port()) + " HTTP/1.1");
    }
    FrameworkServerScript::AuthenReq authen;
    std::string bytes;
    ASSERT_TRUE(ExpectAuthenStepping(roomServer, &authen, &bytes));
    ASSERT_EQ(bytes.size(), 68u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(FrameworkServerScript::GetId(bytes), 0xFFA0);
    EXPECT_EQ(authen.iUserID, kUserID);
    EXPECT_EQ(authen.iRoomKey, 0) << "+16 pcid: 0 when creating";
    EXPECT_EQ(authen.strUserString, kToken);
    EXPECT_EQ(authen.strVersion, "V1.02");
    EXPECT_EQ(authen.iVipType, 96);
    EXPECT_EQ(authen.iViewVersion, 1);
    EXPECT_EQ(authen.iVerType, 7);
    // Bytes 0, 4 and 5 are left out since the two checks above cover them; the rest of the 12-byte
    // head must be zero.
    for (size_t i : {1, 2, 3, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(bytes[i], 0) << "head byte " << i;
    // The token field spans bytes 20 to 51, so everything after the token's last letter has to be
    // cleared rather than hold leftover memory.
    for (size_t i = 20 + sizeof kToken - 1; i < 52; ++i) EXPECT_EQ(bytes[i], 0) << "after the token, byte " << i;
    // "V1.02" takes bytes 52 to 56 and its padding ends at 64. Bytes 65 to 67 remain for the three
    // one-byte values, making 68 in all.
    for (size_t i = 57; i < 65; ++i) EXPECT_EQ(bytes[i], 0) << "after the version, byte " << i;

    // A server list of two: through the proxy the first is reached on its second pair; directly,
    // the first refuses and the second is tried.
    if (viaProxy) {
        ASSERT_TRUE(roomServer.Framework().SendServerList(
            {{"127.0.0.1", refusingListed.Port(), "127.0.0.1", listedServer.Port()},
             {"127.0.0.1", refusingListed.Port(), "0.0.0.0", 0}}));
    } else {
        ASSERT_TRUE(roomServer.Framework().SendServerList(
            {{"127.0.0.1", refusingListed.Port(), "0.0.0.0", 0}, {"127.0.0.1", listedServer.Port(), "0.0.0.0", 0}}));
    }
    // The pending create survives the change of server: the client leaves the room's server,
    // authenticates again here and only then sends its request.
    ASSERT_TRUE(Stepping([&] { return listedServer.Accept(5); }));
    ASSERT_TRUE(ExpectAuthenStepping(listedServer, &authen));
    EXPECT_EQ(authen.iUserID, kUserID);
    ASSERT_TRUE(listedServer.Framework().SendAuthenRes(0));
    AgentServerScript::RoomReq create;
    ASSERT_TRUE(Stepping([&] { return listedServer.ExpectCreateRoom(&create, 5); }));
    EXPECT_EQ(create.iLength, 16);
    EXPECT_EQ(create.iValue, 39) << "rule 1 | three players << 1 | (second choice + 1) << 4";

    AgentServerScript::CreateRoomRes created;
    created.iRoomCode = 123456;
    // 11, 12 and 13 have to reappear in this order in the create notice, between the option bits
    // and the player count, which shows that no field is shifted.
    created.iValue272 = 11;
    created.iValue276 = 12;
    created.iValue280 = 13;
    created.iOptionBits = 1;
    created.iPlayerCount = 3;
    created.iGameNum = 12;
    // The price actually charged comes from the server's answer, and the same 2 cards are given
    // back after the dissolve.
    created.iRoomCards = 2;
    ASSERT_TRUE(listedServer.SendCreateRoomRes(created));
    // The panel appears once the answer has been handled, so waiting for it lets the checks below
    // read the balance, the notices and the records.
    ASSERT_TRUE(StepUntil([&] { return SharePanel(dialog) != nullptr; }));
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kStartCards - 2);
    // The order counts: the balance is announced before the room, so an observer of the new room
    // finds the cards already charged.
    EXPECT_EQ(notices.posts, (std::vector<std::string>{"notice_agent_req_create_room:39,13", "notice_room_card_change:",
                                                       "notice_agent_create_room:123456,1,11,12,13,3,12"}));
    EXPECT_FALSE(BoxShown()) << "the waiting notice is closed";
    YULKMJ_AgentOpenShare* share = SharePanel(dialog);
    ASSERT_NE(share, nullptr);
    std::string dump = engine::dumpTree(share);
    EXPECT_NE(dump.find("frame=\"yulkmj_dk_player3.png\""), std::string::npos) << dump;
    ASSERT_TRUE(Stepping([&] { return listedServer.Server().WaitPeerClosed(5); }))
        << "the connection closes after the answer";
    AgentRecordStateItem* item = Record(dialog)->GetRecordStateItem(123456);
    ASSERT_NE(item, nullptr) << "the new room is in the records";
    EXPECT_EQ(item->GetRecord().iPlayerCount, 3);
    EXPECT_EQ(item->GetRecord().iGameNum, 12);
    EXPECT_EQ(item->GetRecord().iOptionBit, 1);
    EXPECT_GT(Screenshot(viaProxy ? "agent_room_created_proxy" : "agent_room_created"), 20u);
    std::vector<std::string> digits;
    // The digit labels sit one level down, under the panel's first child, and are collected in
    // child order: the room code, then the number of games.
    for (engine::Node* n : share->getChildren().front()->getChildren()) {
        if (dynamic_cast<ZorvLableAscIIEx*>(n)) digits.push_back(Digits(n));
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"123456", "12"}));

    // The invitation.
    Tap(share->GetShareButton());
    Settle();
    ASSERT_EQ(device.shares.size(), 1u);
    const ShareCall& call = device.shares.front();
    EXPECT_EQ(call.iPlatform, 2);
    EXPECT_EQ(call.strImage, "");
    // The title is built from the server's answer: three players, room 123456 and 12 games. The
    // link below carries the same code as its invite value.
    EXPECT_EQ(call.strTitle, "【三人场】房间号123456，共12局，快来一起玩！");
    EXPECT_EQ(call.strText, Text(67));
    EXPECT_EQ(call.strUrl, "http://127.0.0.1:8080/invite?bindType=1&invite=123456");
    EXPECT_EQ(call.strAppId, "wxAgentApp");
    EXPECT_EQ(call.strKeyUrl, "");
    EXPECT_EQ(call.strExtra, "");
    EXPECT_EQ(call.iKind, 0);
    EXPECT_EQ(call.strTag, "AgentOpen");
    // The panel is gone from here on, so the local `share` pointer must not be used again.
    EXPECT_EQ(SharePanel(dialog), nullptr) << "sharing removes the panel";

    // Dissolving: the confirmation, the room lookup naming server 7, a new connection.
    web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer().I32(0).I32(123456).I32(13).I32(5).I32(7).Bytes());
    Tap(item->GetDissolveButton());
    EXPECT_EQ(BoxText(), Text(129));
    EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM_CANCEL);
    // The lookup is sent only after this confirmation; until then the dissolve button has done
    // nothing but ask.
    AnswerBox(true);
    LobbyWebRequest lookup;
    ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, &lookup));
    EXPECT_TRUE(lookup.bHeadSignOk);
    EXPECT_EQ(lookup.strRecord.size(), 148u);
    // The room code is the last four bytes of the 148-byte record, hence offset 144.
    EXPECT_EQ(FrameworkServerScript::GetI32(lookup.strRecord, 144), 123456);
    EXPECT_EQ(BoxText(), Text(79));
    // The create's connection was closed after its answer, so this is a new one, to server 7 as
    // the lookup says. In the proxy run its direct port is still refused and the proxy is used
    // again.
    ASSERT_TRUE(Stepping([&] { return roomServer.Accept(5); }));
    ASSERT_TRUE(ExpectAuthenStepping(roomServer, &authen));
    EXPECT_EQ(authen.iRoomKey, 5) << "+16 the pcid of the room lookup";
    ASSERT_TRUE(roomServer.Framework().SendAuthenRes(0));
    AgentServerScript::RoomReq dissolve;
    ASSERT_TRUE(Stepping([&] { return roomServer.ExpectDissolveRoom(&dissolve, 5); }));
    EXPECT_EQ(dissolve.iLength, 16);
    EXPECT_EQ(dissolve.iValue, 123456);
    // Result 0, the room code and the number of cards to return.
    ASSERT_TRUE(roomServer.SendDissolveRoomRes(0, 123456, 2));
    ASSERT_TRUE(StepUntil([&] { return Record(dialog)->GetRecordStateItem(123456) == nullptr; }));
    EXPECT_EQ(Record(dialog)->GetRecordStateItem(123456), nullptr) << "the dissolved room's item is gone";
    EXPECT_TRUE(Record(dialog)->GetStateRecords().empty());
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kStartCards) << "the room cards are refunded";
    EXPECT_EQ(notices.posts.back(), "notice_room_card_change:");
    // Here the room's notice comes first and the balance's last, the reverse of the order after a
    // create.
    EXPECT_EQ(notices.posts[notices.posts.size() - 2], "notice_agent_room_dissolve:123456");
    EXPECT_FALSE(BoxShown());
    ASSERT_TRUE(Stepping([&] { return roomServer.Server().WaitPeerClosed(5); }));
    // Back at idle with nothing pending, the dialog could start another request.
    EXPECT_EQ(Logic(dialog)->GetConnState(), YULKMJ_AgentOpenLogic::CONN_IDLE);
}

// The direct run: the room's server takes the first connection itself, and the refused first entry
// of its list leads on to the second.
TEST_F(AgentEndToEndTest, CreateShareAndDissolveDirectly) { RunEndToEnd(false); }

// The proxy run: the same steps and expectations, with the servers reachable only on second pairs
// through the proxy.
TEST_F(AgentEndToEndTest, CreateShareAndDissolveThroughTheProxyWhenEveryDirectAddressIsRefused) { RunEndToEnd(true); }

}  // namespace
