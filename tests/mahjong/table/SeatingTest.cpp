// The mahjong table seated end to end over real sockets: authentication, the game-info answer
// with its location, create and sit requests, the table information, the players and their
// positions, the sit result with its ready request, the ready, leave and all-games-start
// notices, the start-now button pressed by a real touch, and the scene dump.
#include "mahjong/table/MJTableTestEnv.h"

#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/DREBMJ_WXInvitation.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/view/MJ_GameText.h"
#include "framework/ui/ZorvButton.h"

#include <cmath>

namespace mjtable_test {
namespace {

// Plays a scripted server against a live table view and checks both directions: the requests the
// client sends back and the state and widgets the view ends up with. Server messages go out
// through Deliver, and the expectations after it read the view's public members directly. Requests
// are taken with Request in the order they were sent, and NoRequest shows that nothing more is
// waiting. Some input comes from static members of the lobby layers, which must be filled in
// before the game-info answer is delivered, because the client reads them while handling it.
TEST_F(MJTableTest, RoomCardGameInfoSendsTheLocationThenTheCreateRequest) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    QuamGPSInfo& gps = QuamLogicLayer::m_GPSInfo;
    gps.iState = 1;
    gps.fLongitude = 121.5f;
    gps.fLatitude = 31.25f;
    gps.cReserved2[0] = 9;
    std::memset(gps.szCity, 'c', sizeof gps.szCity);  // a full field without a terminator
    std::snprintf(gps.szStreet, sizeof gps.szStreet, "南京路");
    QuamRoomListLayer::m_iIfCreateRoom = 2;
    QuamRoomListLayer::m_iCreatRuleType = 1;
    QuamRoomListLayer::m_iCreatPlayerType = 1;
    QuamRoomListLayer::m_iCreatClubID = 88;

    Deliver([&] { return mj.SendGameInfo(1); });
    EXPECT_EQ(DREBMJ_GameView::m_iGameType, 1);
    std::string bytes;
    const MJGPSInfoReq location = Request<MJGPSInfoReq>(&bytes);
    EXPECT_EQ(bytes.size(), 184u);
    EXPECT_EQ(location.fLongitude, 121.5f);
    EXPECT_EQ(location.fLatitude, 31.25f);
    EXPECT_EQ(location.iValue, 9);
    EXPECT_EQ(std::string(location.szCity), std::string(31, 'c')) << "31 characters, then the field's 0";
    EXPECT_STREQ(location.szStreet, "南京路");

    const MJCreateRoomReq create = Request<MJCreateRoomReq>(&bytes);
    // This has to be an assertion that stops the test: substr(17, 3) below throws when the message
    // is shorter than 17 bytes.
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(create.iCreateOption, 2);
    // Rule and player count travel as one number. The rule type 1 and player type 1 set above come
    // out together as 3.
    EXPECT_EQ(create.iRuleType, 3) << "rule 1 with three players";
    // The raw bytes are read here because the check concerns what goes over the wire: bytes 17 to
    // 19 must be zero and not whatever the memory held before.
    EXPECT_EQ(bytes.substr(17, 3), std::string(3, '\0'));
    EXPECT_EQ(create.iClubID, 88);
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 0) << "the hand-over's create option, rule and club are used up";
    EXPECT_EQ(QuamRoomListLayer::m_iCreatRuleType, 0);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatClubID, 0);
    EXPECT_TRUE(NoRequest());
}

// With a room code set and no create option set by the test, the same game-info answer must lead
// to a 20-byte sit request instead of a create request. The test also sets no location, so the sit
// request is the first thing to arrive.
TEST_F(MJTableTest, GameInfoSitsByRoomCodeWithoutALocationFix) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    QuamRoomListLayer::m_iRoomCode = 123456;
    Deliver([&] { return mj.SendGameInfo(1); });
    std::string bytes;
    EXPECT_EQ(Request<SitReq>(&bytes).iRoomCode, 123456) << "no location request comes first";
    EXPECT_EQ(bytes.size(), 20u);

    Deliver([&] { return mj.SendGameInfo(0); });
    EXPECT_EQ(Request<SitReq>().iRoomCode, 0) << "a table that is no room-card room sits with code 0";
}

TEST_F(MJTableTest, PlayersTakeTheirPositionsAndTheSitResultSendsReady) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_SEATED);
    EXPECT_EQ(view->m_TableItem.iSeatedNum, 3);
    // The own player has seat 1 here and is shown at position 1, so seat and position numbers
    // happen to be equal at this table. Don't take that as the rule: a test below puts the own
    // player on seat 2, where the numbers differ.
    EXPECT_EQ(view->GetTablePosByTableNumExtra(1), 1);
    EXPECT_EQ(view->GetTablePosByTableNumExtra(2), 2);
    EXPECT_EQ(view->GetTablePosByTableNumExtra(3), 3);
    EXPECT_EQ(view->GetTablePosByTableNumExtra(0), -1) << "an empty seat has no position";
    EXPECT_EQ(view->GetTableExtraByTablePos(3), 3);
    EXPECT_EQ(view->GetTableExtraByUserID(70002), 2);
    for (int pos : {1, 2, 3}) EXPECT_TRUE(OnView(view->m_pOtherPlayerInfo[pos])) << pos;
    EXPECT_FALSE(OnView(view->m_pOtherPlayerInfo[0]));
    EXPECT_FALSE(OnView(view->m_pHandCard[0]));
    EXPECT_TRUE(OnView(view->m_pHandCard[2]));
    // The invitation is one shared object, so whether it shows at this table is told by its parent
    // and not by a null check.
    EXPECT_TRUE(ShareDREBMJ_WXInvitation()->getParent() == view) << "three of four seated: the invitation shows";
    // The text is the name and the score with its sign. A gain gets a plus, while a score of zero
    // has no sign, as "西风 0" in the scene dump shows.
    EXPECT_EQ(view->m_pOtherPlayerInfo[2]->describe(), "南风 -5");
    EXPECT_EQ(view->m_pOtherPlayerInfo[1]->describe(), "自己 +10");
    EXPECT_TRUE(view->m_pVoiceTalkLayer && OnView(view->m_pVoiceTalkLayer)) << "the own record made the voice layer";

    Deliver([&] { return mj.SendReady(2); });
    EXPECT_TRUE(view->m_pPlayerGameInfo[2]->IsReadyShown());
    EXPECT_EQ(view->m_PlayerNode[2].cReady, 1);
    Deliver([&] { return mj.SendReady(1); });
    EXPECT_FALSE(view->m_pPlayerGameInfo[1]->IsReadyShown()) << "the own position shows no ready mark";
}

TEST_F(MJTableTest, PlayersBeforeTheOwnRecordArePlacedWhenItArrives) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ClientPlayerInfo other = MJServerScript::Player(70002, 0, "东风");
    std::snprintf(other.szAddress, sizeof other.szAddress, "北京");
    other.fLongitude = 116.0f;
    other.fLatitude = 40.0f;
    Deliver([&] { return mj.SendPlayer(other); });
    EXPECT_EQ(view->GetTablePosByTableNumExtra(0), -1) << "the own seat is not known yet";
    EXPECT_FALSE(OnView(view->m_pOtherPlayerInfo[3]));

    ClientPlayerInfo own = MJServerScript::Player(kOwnUser, 2, "自己");
    std::snprintf(own.szAddress, sizeof own.szAddress, "北京");
    own.fLongitude = 116.0f;
    own.fLatitude = 40.01f;
    Deliver([&] { return mj.SendPlayer(own); });
    const int pos = view->GetTablePosByTableNumExtra(0);
    // The position depends on the own seat, which is why it was -1 before. The own seat 2 is drawn
    // at position 1 and the others count on from there, so seat 0 gets (0 - 2 + 1 + 4) % 4 = 3.
    // The assertion stops the test on any other value, since -1 would index in front of the widget
    // arrays.
    ASSERT_EQ(pos, 3);
    EXPECT_TRUE(OnView(view->m_pOtherPlayerInfo[pos]));
    EXPECT_TRUE(OnView(view->m_pHandCard[pos]));
    // A degree of latitude is about 111,195 m, so 0.01 degree gives about 1112 m. The tolerance of
    // 2 is needed because a float near 40 can only step by about 0.4 m.
    EXPECT_NEAR(view->m_PlayerNode[0].iDistance, 1112, 2) << "0.01 degree of latitude";
    EXPECT_EQ(view->m_pOtherDetailInfo[pos]->m_iDistance, view->m_PlayerNode[0].iDistance);
}

TEST_F(MJTableTest, CoordinatesThatAreNoNumberGiveNoDistance) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ClientPlayerInfo own = MJServerScript::Player(kOwnUser, 1, "自己");
    std::snprintf(own.szAddress, sizeof own.szAddress, "北京");
    own.fLongitude = 116.0f;
    own.fLatitude = 40.0f;
    Deliver([&] { return mj.SendPlayer(own); });
    ClientPlayerInfo other = MJServerScript::Player(70002, 2, "南风");
    std::snprintf(other.szAddress, sizeof other.szAddress, "北京");
    // NaN compares false with every number, so a range test that merely rejects values too small
    // or too large would let it through. The own record before it has valid coordinates, which
    // leaves this value as the one reason for the -1, the mark for no distance.
    other.fLongitude = std::nanf("");
    other.fLatitude = 40.0f;
    Deliver([&] { return mj.SendPlayer(other); });
    EXPECT_EQ(view->m_PlayerNode[2].iDistance, -1);
    EXPECT_EQ(view->m_pOtherDetailInfo[2]->m_iDistance, -1);
}

TEST_F(MJTableTest, APlayerWithoutASeatOrAFailedSitChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // Seat -1 cannot index the player records, so this player must leave the count of seated
    // players at 0.
    Deliver([&] { return mj.SendPlayer(MJServerScript::Player(70002, -1, "无座")); });
    EXPECT_EQ(view->CountSeatedPlayers(), 0);
    Deliver([&] { return mj.SendSitDown(1, 9); });
    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_IDLE);
    EXPECT_TRUE(NoRequest()) << "no ready request after a failed sit";
}

TEST_F(MJTableTest, LeaveNoticesOfEachKind) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_OFFLINE, 2); });
    EXPECT_TRUE(view->m_pPlayerGameInfo[2]->IsOffLineShown());
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_BACK_ONLINE, 2); });
    EXPECT_FALSE(view->m_pPlayerGameInfo[2]->IsOffLineShown());

    Deliver([&] { return mj.SendLeave(MJ_LEAVE_LEFT, 3); });
    EXPECT_FALSE(view->m_PlayerNode[3].IsSeated());
    // These pointers have different classes, so the vector's element type has to be spelled out as
    // their common base. Index 3 is right for the seat that left because seat and position are
    // equal at this table.
    for (engine::Node* widget : std::vector<engine::Node*>{view->m_pPlayerGameInfo[3], view->m_pHandCard[3], view->m_pSendCard[3],
                                                           view->m_pListenCard[3], view->m_pHuCard[3], view->m_pOtherDetailInfo[3],
                                                           view->m_pOtherPlayerInfo[3]}) {
        EXPECT_FALSE(OnView(widget));
    }
    EXPECT_EQ(view->m_TableItem.iSeatedNum, 2);
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_LEFT, 1); });
    EXPECT_TRUE(view->m_PlayerNode[1].IsSeated()) << "the own seat does not leave by this notice";

    // Both removal notices carry seat 9, which no player at this table has, and differ only in the
    // user ID. The ID alone therefore decides whether the notice concerns the own player.
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_REMOVED, 9, 70002); });
    EXPECT_TRUE(quitScene->quits.empty()) << "another player's removal";
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_REMOVED, 9, kOwnUser); });
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_strMsg, MJ_GameText::GetNewText(7));
    EXPECT_TRUE(quitScene->quits.empty()) << "a player who is not the owner reads why first";
    // No touch is made: the box has to close by itself within these 11 seconds, and its closing
    // must cause exactly one quit, recorded with false.
    engine::stepSeconds(11);
    EXPECT_EQ(quitScene->quits, std::vector<bool>{false}) << "the box's closing returns to the lobby";
}

TEST_F(MJTableTest, TheRoomOwnerRemovedReturnsToTheLobbyAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ClientPlayerInfo own = MJServerScript::Player(kOwnUser, 0, "房主");
    // This flag is what differs from the removal in the test above. With it set, the quit is
    // recorded right after the notice, with no box to wait for.
    own.cRoomOwner = 1;
    Deliver([&] { return mj.SendPlayer(own); });
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_REMOVED, 0, kOwnUser); });
    EXPECT_EQ(quitScene->quits, std::vector<bool>{false});
}

TEST_F(MJTableTest, StartNowButtonSendsTheProposalOnATouch) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ZorvButton* button = view->m_pBtnStartNow;
    ASSERT_NE(button, nullptr) << "table information judged at once, three of four seated";
    EXPECT_TRUE(button->isVisible());
    EXPECT_STREQ(button->m_szAboveImg, "yulkmj_zb_dh3.png");
    // The button's own origin is converted to world coordinates, so the tap still hits when the
    // layout moves the button.
    engine::tapAtDesignPoint(button->convertToWorldSpace(engine::Point(0, 0)));
    std::string bytes;
    EXPECT_EQ(Request<MJStartNowReq>(&bytes).iKind, 1);
    EXPECT_EQ(bytes.size(), 16u);

    // Each departure judges the button again: three seated show the picture ending in 3, two the
    // one ending in 2, and with one player left the button is hidden.
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_LEFT, 3); });
    EXPECT_STREQ(view->m_pBtnStartNow->m_szAboveImg, "yulkmj_zb_dh2.png") << "two seated";
    Deliver([&] { return mj.SendLeave(MJ_LEAVE_LEFT, 2); });
    EXPECT_FALSE(view->m_pBtnStartNow->isVisible()) << "one player alone";
}

TEST_F(MJTableTest, AllGamesStartRebuildsTheSeatsInTheirNewOrder) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The index in the list is the new seat and 0 marks an empty one. Player 70003 thus moves from
    // seat 3 to seat 0, and the whole record, nickname included, has to move along, since the call
    // names players by ID alone.
    Deliver([&] { return mj.SendAllGameStart({70003, kOwnUser, 70002, 0}, 3, 8); });
    EXPECT_EQ(DREBMJ_GameView::m_iGameStatue, 1);
    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_PLAYING);
    EXPECT_EQ(view->m_TableItem.iMaxPlayer, 3);
    EXPECT_EQ(view->m_PlayerNode[0].iUserID, 70003);
    EXPECT_STREQ(view->m_PlayerNode[0].szNickName, "西风") << "the record moved with its player";
    EXPECT_EQ(view->m_PlayerNode[0].cSeat, 0);
    EXPECT_EQ(view->m_PlayerNode[3].cSeat, -1);
    EXPECT_FALSE(view->m_PlayerNode[3].IsSeated());
    // Counting from the own position 1, seat 0 falls on position 0 and seat 2 on position 2, so
    // position 3 stays free in a game of three.
    EXPECT_EQ(view->GetTablePosByTableNumExtra(0), 0) << "three seats, own seat 1: seat 0 sits left";
    EXPECT_EQ(view->GetTablePosByTableNumExtra(2), 2);
    EXPECT_TRUE(OnView(view->m_pOtherPlayerInfo[0]));
    EXPECT_FALSE(OnView(view->m_pOtherPlayerInfo[3]));
    EXPECT_FALSE(view->m_pBtnStartNow->isVisible());
    EXPECT_EQ(ShareDREBMJ_WXInvitation()->getParent(), nullptr) << "the invitation closed";
    ASSERT_NE(g_pDREBMJ_NowGameInfo, nullptr);
    EXPECT_EQ(g_pDREBMJ_NowGameInfo->m_iPlayerNum, 3);
    EXPECT_EQ(g_pDREBMJ_NowGameInfo->m_strGameNum, "1/8");
}

TEST_F(MJTableTest, TableInformationFillsTheRoomBar) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // The arguments return in the bar's text as room number, number of games and number of
    // players. No player is seated, so the bar has to fill from this message alone.
    MJTableInfo info = MJServerScript::Room(246810, 16, 2);
    info.cMJGameType = 1;
    info.cFreeRoom = 1;
    info.iRoomValue = 42;
    info.iOwnerUserID = 70009;
    Deliver([&] { return mj.SendTableInfo(info); });
    EXPECT_EQ(view->m_TableItem.iRoomNum, 246810);
    EXPECT_EQ(view->m_TableItem.iRoomValue, 42);
    EXPECT_EQ(view->m_TableItem.iOwnerUserID, 70009);
    EXPECT_EQ(view->m_TableItem.iMaxPlayer, 2);
    ASSERT_NE(g_pDREBMJ_NowGameInfo, nullptr);
    EXPECT_TRUE(g_pDREBMJ_NowGameInfo->isVisible());
    EXPECT_EQ(g_pDREBMJ_NowGameInfo->describe(), "room=246810 games=0/16 type=1 players=2 free=1");
}

TEST_F(MJTableTest, SceneDumpOfASeatedTable) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // Naming the classes keeps other widgets out of the expected text. The lines follow draw
    // order, so a changed z-order breaks this test even if the widgets themselves are the same.
    const std::string dump = TableDump({"MJ_PlayerGameInfo", "MJ_OtherPlayerInfo", "DREBMJ_NowGameInfo", "MJ_TopUI",
                                        "DREBMJ_WXInvitation", "MJ_GameClock"});
    // Children in draw order: the clock (11), the head panels (20), the mark layers (27), the
    // room bar (69), the invitation (100), the top bar (102).
    EXPECT_EQ(dump,
              "MJ_GameClock visible=1 seat=-1 seconds=0\n"
              "MJ_OtherPlayerInfo visible=1 自己 +10\n"
              "MJ_OtherPlayerInfo visible=1 南风 -5\n"
              "MJ_OtherPlayerInfo visible=1 西风 0\n"
              "MJ_PlayerGameInfo visible=1 ready=0 offline=0\n"
              "MJ_PlayerGameInfo visible=1 ready=0 offline=0\n"
              "MJ_PlayerGameInfo visible=1 ready=0 offline=0\n"
              "DREBMJ_NowGameInfo visible=1 room=345678 games=0/8 type=0 players=4 free=0\n"
              "DREBMJ_WXInvitation visible=1\n"
              "MJ_TopUI visible=1 settings=0\n")
        << engine::dumpTree(view);
}

TEST_F(MJTableTest, LeavingTheStageClearsTheDelegatesTheViewSet) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    OsApiBase* device = OsApiBase::shareOsApi();
    EXPECT_EQ(device->m_pGameShareDeleget, static_cast<IGameShare*>(view));
    EXPECT_EQ(device->m_pWebViewDeleget, static_cast<ILobbyView*>(view));
    // The view may be freed by this call, so the checks after it read only the device object,
    // which is shared and outlives the view.
    view->removeFromParentAndCleanup(true);
    EXPECT_EQ(device->m_pGameShareDeleget, nullptr) << "a late share result must not reach a freed view";
    EXPECT_EQ(device->m_pWebViewDeleget, nullptr);
}

}  // namespace
}  // namespace mjtable_test
