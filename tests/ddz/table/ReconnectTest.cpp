// Reconnecting to a table (the reconnect snapshot 0xA007 in each table state, and the way
// back after the main socket was lost) and the kick-out notices, against the scripted table
// server over real sockets.
#include "TableTestEnv.h"

#include "ddz/cards/BaseCard.h"
#include "ddz/cards/SendCard.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"

namespace {

using namespace ddztable_test;

const std::vector<int> kOwnCards = {2, 3, 4, 5, 6, 13, 14, 7, 22, 8, 23, 9, 24, 10, 25, 11, 12};

GameAgainLoginRes Snapshot(int state) {
    GameAgainLoginRes s = RoomSnapshot(1, state);
    // A value other than the top bar's usual starting 1, so a multiplier that was not taken from
    // the snapshot is noticed.
    s.iMultiple = 2;
    return s;
}

// One reconnect message and what the table must show after it. The builders below fill it by
// position, so a field added or moved here has to be changed in them too.
struct SnapshotCase {
    const char* name;
    GameAgainLoginRes snapshot;
    int phase;
    int ownCards;
    int leftCards;     // at position 0
    // Counts cards lying in the row, not cards known: Playing sends three bottom cards and still
    // expects 0 here.
    int baseCards;     // in the bottom-card row
    // With -1 the kind and seconds below are not compared.
    int clockSeat;     // -1: no clock
    int clockKind;
    int clockSeconds;  // a room-card turn has the seconds of its kind
    bool bidButtons;   // the own bid buttons show
    bool playButtons;  // the own play buttons show
    bool invite;
    bool sendsReady;
};

// A bid turn of the own seat, 1, after seat 0 has bid 1: all three hands hold 17 cards and the row
// has the three bottom cards.
SnapshotCase Bidding() {
    GameAgainLoginRes s = Snapshot(1);
    s.vcHandCards = kOwnCards;
    s.cLeftCardNum[0] = s.cLeftCardNum[2] = 17;
    s.cBidPoint[0] = 1;
    s.cTurnSeat = 1;
    return {"Bidding", s, SanRenGameView::TABLE_PHASE_PLAYING, 17, 17, 3, 1, CLOCK_TYPE_POINT, 10, true, false,
            false, false};
}

// A play turn of the own seat, the landlord, with 17 of 20 cards left. Seat 0 has played a pair,
// so 17 - 2 = 15 cards remain there, while seat 2 still has 17.
SnapshotCase Playing() {
    GameAgainLoginRes s = Snapshot(4);
    s.vcHandCards = kOwnCards;
    s.cLeftCardNum[0] = 15;
    s.cLeftCardNum[2] = 17;
    s.cLandOwnerSeat = 1;
    s.vcBaseCards = {0, 15, 30};
    s.vcTableCards = {17, 32};  // a pair of threes, played by seat 0
    // The last play belongs to another seat, so the own player may pass; the pass button check
    // further down relies on it.
    s.cLastSendSeat = 0;
    s.cTurnSeat = 1;
    s.iBombCount = 1;
    return {"Playing", s, SanRenGameView::TABLE_PHASE_PLAYING, 17, 15, 0, 1, CLOCK_TYPE_SEND_CARD, 25, false,
            true, false, false};
}

// State 5 here and state 0 below both end in the waiting phase with no cards. They differ in that
// this one shows the invite button and makes the table send ready by itself.
SnapshotCase WaitingForReady() {
    return {"WaitingForReady", Snapshot(5), SanRenGameView::TABLE_PHASE_WAITING, 0, 0, 0, -1, 0, 0, false, false,
            true, true};
}

SnapshotCase NoHand() {
    return {"NoHand", Snapshot(0), SanRenGameView::TABLE_PHASE_WAITING, 0, 0, 0, -1, 0, 0, false, false, false,
            false};
}

// A state the protocol does not know, with seats that would rebuild a hand: nothing of a
// hand appears and the table waits.
SnapshotCase UnknownState() {
    // Starting from Playing leaves the hand cards, landlord and turn seat in the message, so an
    // empty table can only come from the state value.
    SnapshotCase c = Playing();
    c.name = "UnknownState";
    c.snapshot.iTableState = -3;
    c.phase = SanRenGameView::TABLE_PHASE_WAITING;
    c.ownCards = c.leftCards = 0;
    c.clockSeat = -1;
    c.playButtons = false;
    return c;
}

class SnapshotTest : public TableTest, public ::testing::WithParamInterface<SnapshotCase> {};

TEST_P(SnapshotTest, SnapshotRebuildsTheTableState) {
    const SnapshotCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendPlayers();
    ASSERT_TRUE(ddz.Send(c.snapshot));
    Settle();
    EXPECT_EQ(view->m_iTablePhase, c.phase);
    // Game type, room number and games left are the same for every case, the unknown state
    // included: the room's values hold even when no hand is rebuilt.
    EXPECT_EQ(SRGameView::m_iGameType, 1);
    EXPECT_EQ(view->m_iRoomID, 345678);
    EXPECT_EQ(view->m_iGamesLeft, 5);
    EXPECT_EQ(Hand()->GetCardCount(), c.ownCards);
    EXPECT_EQ(view->m_pHandCard[0]->GetCardCount(), c.leftCards);
    EXPECT_EQ(view->m_pBaseCard->GetCardCount(), c.baseCards);
    EXPECT_EQ(view->m_pGameClock->isVisible(), c.clockSeat >= 0);
    if (c.clockSeat >= 0) {
        EXPECT_EQ(view->m_pGameClock->m_iSeat, c.clockSeat);
        EXPECT_EQ(view->m_pGameClock->m_eType, c.clockKind);
        EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, c.clockSeconds);
    }
    EXPECT_EQ(Hand()->GetButton(SanRenSelfHandCard::BTN_POINT_0)->isVisible(), c.bidButtons);
    EXPECT_EQ(Hand()->GetButton(SanRenSelfHandCard::BTN_SEND)->isVisible(), c.playButtons);
    EXPECT_EQ(view->m_pBtnInvite->isVisible(), c.invite);
    if (c.sendsReady) {
        Request<ReadyReq>();
    } else {
        EXPECT_TRUE(NoRequest());
    }
    EXPECT_FALSE(Held()) << "nothing holds the queue after a snapshot";
}

// The case name becomes part of the test name, where googletest takes only letters, digits and
// underscores and no duplicates.
INSTANTIATE_TEST_SUITE_P(States, SnapshotTest,
                         ::testing::Values(Bidding(), Playing(), WaitingForReady(), NoHand(), UnknownState()),
                         [](const ::testing::TestParamInfo<SnapshotCase>& info) { return std::string(info.param.name); });

class ReconnectTest : public TableTest {};

TEST_F(ReconnectTest, BiddingSnapshotShowsEveryBidAndThreeFaceDownBaseCards) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendPlayers();
    ASSERT_TRUE(ddz.Send(Bidding().snapshot));
    Settle();
    EXPECT_TRUE(view->m_pPlayerGameInfo[0]->IsShown(PlayerGameInfo::MARK_POINT));
    EXPECT_EQ(view->m_pPlayerGameInfo[0]->m_iPoints, 1);
    EXPECT_EQ(view->m_iHighestPoint, 1);
    EXPECT_FALSE(Hand()->GetButton(1)->IsButtonEnabled()) << "a bid of 1 is no longer above the highest";
    EXPECT_TRUE(Hand()->GetButton(2)->IsButtonEnabled());
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 2);
}

TEST_F(ReconnectTest, PlayingSnapshotPutsTheLastPlayOnItsRowAndTheHatOnTheLandlord) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendPlayers();
    ASSERT_TRUE(ddz.Send(Playing().snapshot));
    Settle();
    EXPECT_EQ(view->m_iLandOwnerPos, 1);
    EXPECT_TRUE(view->m_pPlayerGameInfo[1]->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    EXPECT_EQ(view->m_iLastSendPos, 0);
    EXPECT_EQ(Sorted(view->m_pSendCard[0]->GetCardNums()), Sorted({17, 32}));
    EXPECT_EQ(view->m_vcBaseCards, (std::vector<int>{0, 15, 30}));
    EXPECT_EQ(view->m_iBombCount, 1);
    EXPECT_TRUE(Hand()->GetButton(SanRenSelfHandCard::BTN_PASS)->IsButtonEnabled()) << "a play to beat";
}

TEST_F(ReconnectTest, EmptySnapshotLeavesTheTableWaiting) {
    // The room's number and type come from this seating, since the message sent later carries no
    // values.
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    for (int seat : {0, 1, 2}) ASSERT_TRUE(ddz.SendReady(seat));
    Settle();
    // A hand result was showing when the snapshot came with nothing in it.
    view->m_iTablePhase = SanRenGameView::TABLE_PHASE_RESULT;
    ASSERT_TRUE(table.mainScript->SendMsg(CARD_MSG_GAME_AGAIN_LOGIN_RES));
    Settle();
    // This tells something only because the phase was set to the result beforehand; an ignored
    // message would leave it there.
    EXPECT_EQ(view->m_iTablePhase, SanRenGameView::TABLE_PHASE_WAITING);
    EXPECT_EQ(view->m_iRoomID, 345678) << "the room's values are kept";
    EXPECT_EQ(SRGameView::m_iGameType, 1);
    EXPECT_EQ(Hand()->GetCardCount(), 0);
    EXPECT_FALSE(view->m_pGameClock->isVisible());
    EXPECT_FALSE(Held());
}

// Once the main connection is lost the client closes its second socket too, then comes back with
// the main socket first and the second one after the main login. The server side has to accept and
// answer in that same order.
TEST_F(ReconnectTest, LostMainSocketReconnectsAndTheSnapshotRestoresTheHand) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The server drops the main connection: the table says so for 3 s, then connects again.
    table.main->Close();
    Pump(2);
    EXPECT_TRUE(view->m_bNetTestDone);
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, SR_GameText::GetText(182));
    table.all->WaitPeerClosed();
    // 190 frames at 60 a second: the 3 s of the notice and 10 frames to spare.
    Pump(60 * 3 + 10);
    ASSERT_TRUE(table.main->Accept());
    ASSERT_TRUE(table.mainScript->ExpectAuthen(nullptr));
    ASSERT_TRUE(table.mainScript->SendAuthenRes(0, kOwnUser));
    Pump();
    ASSERT_TRUE(table.all->Accept());
    ASSERT_TRUE(table.allScript->ExpectAuthen(nullptr));
    // Has to be checked before the players are sent again, as they refill the map.
    EXPECT_EQ(view->m_mapPlayerNode.size(), 0u) << "the seats are cleared for the snapshot";
    SendPlayers();
    ASSERT_TRUE(ddz.Send(Playing().snapshot));
    Settle();
    EXPECT_EQ(Hand()->GetCardCount(), 17);
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 1);
    EXPECT_EQ(view->m_pGameClock->getParent(), view) << "the clock is back on the table";
    EXPECT_FALSE(view->m_bNetTestDone);
}

TEST_F(ReconnectTest, KickOutShowsItsTextAndClosesBothSockets) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(table.mainScript->SendKickOut(1, 1, "account used elsewhere"));
    Pump(2);
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_strMsg, "account used elsewhere");
    EXPECT_EQ(box->m_pfnConfirm, engine::menuSelector(&GameViewBase::QuitGameToLobby)) << "OK returns to the lobby";
    Pump(10);
    EXPECT_TRUE(table.main->WaitPeerClosed());
    EXPECT_TRUE(table.all->WaitPeerClosed());
    Pump(60 * 21);
    EXPECT_FALSE(box->isRunning()) << "the box closes by itself after 20 s";
}

// Differs from the kick-out above in both numbers passed to SendKickOut: the box has no confirm
// handler and no time limit, and the main socket stays connected.
TEST_F(ReconnectTest, KickOutThatKeepsTheConnectionOffersNoWayOut) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(table.mainScript->SendKickOut(2, 0, "server restarts soon"));
    Settle();
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_strMsg, "server restarts soon");
    EXPECT_EQ(box->m_pfnConfirm, nullptr);
    // 1500 frames are 25 s, well past the 20 s after which the other notice closes.
    Pump(60 * 25);
    EXPECT_TRUE(box->isRunning()) << "no time-out";
    EXPECT_TRUE(view->IsMainSocketConnect());
}

// Unlike the main socket, whose loss brings up a box within two frames, the second one goes
// without a notice and without a hold on the message queue.
TEST_F(ReconnectTest, LostSecondSocketShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    table.all->Close();
    Pump(3);
    EXPECT_FALSE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

}  // namespace
