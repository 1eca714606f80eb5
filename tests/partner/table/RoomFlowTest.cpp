// The second script of the partner table: the reconnect snapshot in each state and with a
// running vote, the server removing the player or closing the room, a coin table that changes
// table for a player left alone, and the coin clock running out three times.
#include "PartnerTableEnv.h"

namespace {

using namespace partnertable_test;
using Snapshot = PartnerServerScript::Snapshot;

// OwnCards() is compared with Sorted(kHand), so the order written here does not matter. Seven
// cards are also fewer than the count RoomSnapshot() gives the own seat, which tells the two
// sources of a hand size apart.
const std::vector<int> kHand = {2, 3, 4, 5, 6, 17, 32};  // 3..7, a 4 of row 1, a 3 of row 2

// The cases differ in iState alone, so whatever the table shows differently comes from the state.
// The own seat is 2, which puts seats 0, 1, 2 and 3 at positions 3, 0, 1 and 2; the snapshot is
// filled by seat while the checks read by position.
Snapshot RoomSnapshot(int state) {
    Snapshot s;
    s.iGameType = 1;
    s.iState = state;
    s.iRoomCode = kRoomCode;
    s.iGamesLeft = 5;
    s.iGamesTotal = kGames;
    s.vcHand = kHand;
    s.vcTable = {48, 49};  // a pair of fives, played by seat 3 (position 2)
    s.iLastSendSeat = 3;
    s.iTurnSeat = kOwnSeat;
    // The called card travels as a byte with the row above bit 5 and the value below it: 3 * 32 +
    // 13 = 109. The table record holds a card number instead, row * 15 + value - 1, here 3 * 15 +
    // 12 = 57.
    s.iCalledCard = 3 << 5 | 13;
    // Four different counts (20, 19, 18, 17) expose a hand drawn at the wrong position. The 18 of
    // the own seat is not what its hand shows: that comes from the seven cards of vcHand.
    for (int seat = 0; seat < 4; ++seat) s.iCardCount[seat] = 20 - seat;
    s.iBankerSide[kOwnSeat] = 1;
    s.iTSCount[3] = 4;
    s.iRank[1] = 2;
    return s;
}

// Adds a dealt coin table to the partner fixture. DealCoinTable() stops before the first turn, so
// a test starts the play itself with AskPlay().
class RoomFlowTest : public PartnerTableTest {
protected:
    // A coin table of four with the own hand dealt (seat 3 the banker, base point 50).
    void DealCoinTable() {
        // An ASSERT inside a helper returns from that helper alone, so the call is wrapped to stop
        // the caller as well. The steps below answer the client in its own order: game info, sit
        // request, seat, players, ready request, deal.
        ASSERT_NO_FATAL_FAILURE(Connect());
        ASSERT_TRUE(partner.SendGameInfo(0));
        Settle();
        ASSERT_TRUE(partner.ExpectSit(nullptr));
        ASSERT_TRUE(partner.SendSitDown(0, kOwnSeat, 0, 0));
        for (int seat : {kOwnSeat, 3, 0, 1}) ASSERT_TRUE(partner.SendPlayer(MakePlayer(seat)));
        Settle();
        ASSERT_TRUE(partner.ExpectReady());
        std::vector<int> cards;
        // Deals 27 cards below offset 13 of their rows: i = 0..12 gives 30..42, i = 13..25 gives
        // 15..27, and i = 26 wraps round to 15, which is therefore held twice. A hand of this size
        // gets the longest clock, 25 s.
        for (int i = 0; i < 27; ++i) cards.push_back(i < 13 ? i + 2 * 15 : (i - 13) % 13 + 15);
        ASSERT_TRUE(partner.SendDeal(cards, 3, 0, 50));
        Settle();
    }
};

// A snapshot per state: what the table shows and who acts.
struct SnapshotCase {
    // Sent as the snapshot's state: 1 has the own player confirm, 2 and 3 run a report clock, 4 is
    // a turn to play, and 5 restores no hand.
    int iState;
    bool bPlaying;     // states 1..4 restore a running hand
    // Read only for a running hand, like the two fields after it: the test returns before these
    // checks in state 5.
    int iClockKind;    // the clock's kind at the turn position (-1 none)
    int iClockSeconds; // room-card lengths by kind
    int iOwnButton;    // the own hand's button shown (-1 none)
};

class SnapshotStates : public RoomFlowTest, public ::testing::WithParamInterface<SnapshotCase> {};

// The checks up to the two buttons hold in both kinds of state. After them the test splits: state
// 5 must leave the table waiting, the others must rebuild the hand, the marks and the clock.
TEST_P(SnapshotStates, TheSnapshotRestoresTheTableOfItsState) {
    const SnapshotCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    if (!c.bPlaying) {
        // The 0 marks the own player as not ready. That is why the snapshot of state 5 must be
        // answered with the ready request expected further down.
        ASSERT_TRUE(partner.SendPlayer(MakePlayer(kOwnSeat, 0)));  // back, not ready
    }
    ASSERT_TRUE(partner.SendSnapshot(RoomSnapshot(c.iState)));
    Settle();
    EXPECT_EQ(view->m_TableItem.iRoomCode, kRoomCode);
    EXPECT_EQ(view->m_TableItem.iGamesLeft, 5);
    // The hand number is derived: 8 games in total less 5 left gives 3. The called card shows as
    // its raw byte 109 during a hand and as -1 outside one.
    EXPECT_EQ(view->m_pTopUI->describe(), "room=456789 hand=3/8 base=-1 call=" + std::string(c.bPlaying ? "109" : "-1"));
    EXPECT_EQ(view->m_pBtnInvite->isVisible(), c.iState == 5);
    EXPECT_EQ(view->m_pBtnUrge->isVisible(), c.bPlaying);
    if (!c.bPlaying) {
        // The snapshot carried seven own cards in this state too, yet they must not be laid out.
        EXPECT_EQ(HandCount(1), 0);
        EXPECT_TRUE(partner.ExpectReady()) << "the own player was not ready";
        EXPECT_TRUE(Marks(2)->IsShown(PlayerGameInfo::MARK_READY));
        EXPECT_FALSE(view->m_pGameClock->isVisible());
        return;
    }
    EXPECT_EQ(view->m_TableItem.iGameState, TABLE_PHASE_PLAYING);
    EXPECT_TRUE(view->m_TableItem.bRoomStarted);
    EXPECT_EQ(OwnCards(), Sorted(kHand));
    EXPECT_EQ(HandCount(2), 17);  // seat 3
    EXPECT_EQ(HandCount(3), 20);  // seat 0
    EXPECT_EQ(HandCount(0), 19);  // seat 1
    EXPECT_EQ(view->m_TableItem.iCalledCard, 57);
    // Banker side, rank and iTSCount were set for one seat apiece, so the three checks follow the
    // turn from seat to position: seat 2 is read at 1, seat 1 at 0 and seat 3 at 2.
    EXPECT_EQ(view->m_TableItem.cBankerSide[1], 1);
    EXPECT_EQ(Marks(0)->Rank(), 2);
    EXPECT_EQ(view->m_pOtherPlayerInfo[2]->m_iTS, 4);
    EXPECT_EQ(view->m_TableItem.iLastSendPos, 2);
    EXPECT_EQ(view->m_pGameClock->m_iPosition, 1);
    EXPECT_EQ(static_cast<int>(view->m_pGameClock->m_eType), c.iClockKind);
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, c.iClockSeconds);
    SRSelfHandCard* hand = view->SelfHand();
    // One named button stands for its group: BTN_SEND brings BTN_PASS and BTN_HINT, BTN_CONFIRM
    // brings BTN_ALONE. The -1 of states 2 and 3 matches no index, so there a single visible
    // button fails the test.
    for (int button = 0; button < SRSelfHandCard::BTN_COUNT; ++button) {
        const bool expected = button == c.iOwnButton || (c.iOwnButton == SRSelfHandCard::BTN_SEND &&
                                                          (button == SRSelfHandCard::BTN_PASS || button == SRSelfHandCard::BTN_HINT)) ||
                              (c.iOwnButton == SRSelfHandCard::BTN_CONFIRM && button == SRSelfHandCard::BTN_ALONE);
        EXPECT_EQ(hand->IsBtnShown(button), expected) << "button " << button;
    }
    // In state 4 the cards on the table decide what the own player may do: seat 3 played last, so
    // passing is allowed, which it would not be on a free lead.
    if (c.iState == 4) {
        EXPECT_EQ(RowCards(2), (std::vector<int>{48, 49}));
        EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_PASS)) << "the table holds seat 3's pair";
    }
    EXPECT_TRUE(hand->isTouchEnabled());
}

// The lengths follow the clock's kind and not the cards held: the own hand has seven cards, for
// which PlayTurnSeconds() asks 15 s, but the play clock of a room-card table still shows 25.
INSTANTIATE_TEST_SUITE_P(States, SnapshotStates,
                         ::testing::Values(SnapshotCase{1, true, CLOCK_TYPE_POINT, 10, SRSelfHandCard::BTN_CONFIRM},
                                           SnapshotCase{2, true, CLOCK_TYPE_REPORT, 15, -1},
                                           SnapshotCase{3, true, CLOCK_TYPE_REPORT, 15, -1},
                                           SnapshotCase{4, true, CLOCK_TYPE_SEND_CARD, 25, SRSelfHandCard::BTN_SEND},
                                           SnapshotCase{5, false, -1, 0, -1}));

TEST_F(RoomFlowTest, ARunningVoteReopensWithTheAskerAndTheAgreements) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    Snapshot s = RoomSnapshot(4);
    s.iVoteSeconds = 60;
    // State 2 marks the asker and 1 an agreement. In the dialog's states both read 1, so positions
    // 0 and 3 give 1001, and the asker is told apart by asker=3 alone.
    s.iVoteState[0] = 2;  // seat 0 (position 3) asked
    s.iVoteState[1] = 1;  // seat 1 (position 0) agreed
    ASSERT_TRUE(partner.SendSnapshot(s));
    Settle();
    ASSERT_TRUE(view->m_pJieSanLayer->IsShown());
    EXPECT_EQ(view->m_pJieSanLayer->describe(), "vote asker=3 seconds=60 states=1001");
    // The own seat has not voted in this snapshot, so its buttons must work. After the tap they
    // are disabled, which keeps a second answer from going out.
    EXPECT_TRUE(view->m_pJieSanLayer->ButtonsEnabled());
    // The own refusal goes out; the server's refusal notice closes the dialog 2 s later.
    ASSERT_TRUE(Tap(view->m_pJieSanLayer->m_pBtnRefuse));
    int kind = 0;
    ASSERT_TRUE(partner.ExpectDissolve(&kind));
    EXPECT_EQ(kind, 3);
    EXPECT_FALSE(view->m_pJieSanLayer->ButtonsEnabled());
    // The notice repeats kind 3 of the request and adds the seat that refused. The step of 2.1 s
    // then just passes the closing delay.
    ASSERT_TRUE(partner.SendDissolve(3, kOwnSeat));
    Settle();
    engine::stepSeconds(2.1f);
    EXPECT_FALSE(view->m_pJieSanLayer->IsShown());
}

// Kind 1 opens the vote and kind 2 agrees. The own player taps nothing, so the kind 2 received at
// the end has to come from the dialog's timer.
TEST_F(RoomFlowTest, AVoteNobodyAnswersAgreesOnThePlayersBehalfWhenItsTimeRunsOut) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDissolve(1, 3));  // seat 3 (position 2) asks
    Settle();
    ASSERT_TRUE(view->m_pJieSanLayer->IsShown());
    EXPECT_EQ(view->m_pJieSanLayer->m_iAsker, 2);
    ASSERT_TRUE(partner.SendDissolve(2, 0));
    Settle();
    EXPECT_EQ(view->m_pJieSanLayer->m_iState[3], KletJieSanLayer::VOTE_AGREED);
    // The two steps bracket the time limit: nothing after 99 s, the agreement by 100.1 s. Whoever
    // changes the limit in the dialog has to move both.
    engine::stepSeconds(99);
    EXPECT_TRUE(partner.NoRequest());
    engine::stepSeconds(1.1f);
    int kind = 0;
    ASSERT_TRUE(partner.ExpectDissolve(&kind));
    EXPECT_EQ(kind, 2);
}

// Runs the same removal for a plain player and for the room owner. The plain player gets a box and
// leaves by its button; the owner gets no box and leaves directly.
TEST_F(RoomFlowTest, TheServerRemovingTheOwnPlayerClosesTheSocketsAndSaysSoUnlessTheOwnerIsRemoved) {
    for (int owner : {0, 1}) {
        SCOPED_TRACE(owner);
        // Takes down what an earlier pass left: the view, both connections at the server's end and
        // a message box still open. Otherwise the isRunning() check below could see the box of the
        // pass before.
        if (view) {
            view->removeFromParentAndCleanup(true);
            view->release();
            view = nullptr;
            table.main->Close();
            table.all->Close();
            GameMsgBox::shareMessageBox()->CloseDialog(0);
            Pump(2);
        }
        ASSERT_NO_FATAL_FAILURE(Connect());
        ASSERT_TRUE(partner.SendGameInfo(0));
        Settle();
        ASSERT_TRUE(partner.ExpectSit(nullptr));
        ASSERT_TRUE(partner.SendSitDown(0, kOwnSeat, 0, 0));
        // Ownership is a field of the player message, so it has to be set before the own player is
        // sent; the later removal is judged by it.
        Player own = MakePlayer(kOwnSeat);
        own.iRoomOwner = owner;
        ASSERT_TRUE(partner.SendPlayer(own));
        ASSERT_TRUE(partner.SendPlayer(MakePlayer(3)));
        Settle();
        // Another player removed: that seat empties.
        ASSERT_TRUE(partner.SendLeave(10, kUserOfSeat[3]));
        Settle();
        EXPECT_EQ(view->GetPlayerNode(2), nullptr);
        ASSERT_TRUE(partner.SendLeave(10, kOwnUser));
        Settle();
        EXPECT_FALSE(view->IsMainSocketConnect());
        EXPECT_EQ(GameMsgBox::shareMessageBox()->isRunning(), owner == 0);
        if (owner == 0) {
            EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, YULKTS_GameText::GetText(148));
            EXPECT_TRUE(scene->quits.empty()) << "the box's button leaves";
            ASSERT_TRUE(TapBoxConfirm());
            Pump(6);
        }
        // The scene notes one entry for a departure, false for the lobby and true for the room
        // list. Clearing the list afterwards lets the next pass expect exactly one again.
        ASSERT_EQ(scene->quits.size(), 1u);
        EXPECT_FALSE(scene->quits[0]) << "to the lobby";
        scene->quits.clear();
    }
}

// Code 11 is also judged by its user: seat 0's merely frees position 3, the own one leaves for the
// lobby. Unlike the removal of a plain player, no button has to be tapped first.
TEST_F(RoomFlowTest, TheRoomClosedLeavesForTheLobbyUnlessTheResultIsShown) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendLeave(11, kUserOfSeat[0]));
    Settle();
    EXPECT_EQ(view->GetPlayerNode(3), nullptr) << "another player leaves";
    EXPECT_TRUE(scene->quits.empty());
    ASSERT_TRUE(partner.SendLeave(11, kOwnUser));
    Settle();
    ASSERT_EQ(scene->quits.size(), 1u);
    EXPECT_FALSE(scene->quits[0]);
}

// The change takes a round trip: the client asks to leave with reason 2, the server's leave
// message repeats that code, and then the client asks for a seat again without leaving the scene.
TEST_F(RoomFlowTest, ALoneCoinPlayerChangesTableAfterThirtySeconds) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_TRUE(partner.SendGameInfo(0));
    Settle();
    // Starts at -1 so that the 0 expected below must have come from the request.
    int room = -1;
    ASSERT_TRUE(partner.ExpectSit(&room));
    EXPECT_EQ(room, 0) << "a coin room sits at any table";
    ASSERT_TRUE(partner.SendSitDown(0, kOwnSeat, 0, 0));
    Settle();
    ASSERT_TRUE(partner.ExpectReady());
    EXPECT_EQ(view->m_pTopUI->m_iBasePoint, 0);
    ASSERT_TRUE(partner.SendPlayer(MakePlayer(kOwnSeat, 0)));
    ASSERT_TRUE(partner.SendReady(kOwnSeat));
    Settle();
    // Brackets the 30 s wait: no request after 29.5 s, the leave request by 30.5 s.
    engine::stepSeconds(29.5f);
    EXPECT_TRUE(partner.NoRequest());
    engine::stepSeconds(1);
    int reason = 0;
    ASSERT_TRUE(partner.ExpectLeave(&reason));
    EXPECT_EQ(reason, 2);
    // Changing table: the server says so; every seat empties and any table is asked for.
    ASSERT_TRUE(partner.SendLeave(2, kOwnUser));
    Settle();
    ASSERT_TRUE(partner.ExpectSit(&room));
    EXPECT_EQ(room, 0);
    EXPECT_EQ(view->GetPlayerNode(1), nullptr);
}

// Seat 3 joins after 10 s and 25 s more follow. At 35 s in total a wait that was not cancelled
// would have run out well before the check.
TEST_F(RoomFlowTest, AnotherPlayerJoiningCancelsTheTableChange) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_TRUE(partner.SendGameInfo(0));
    Settle();
    ASSERT_TRUE(partner.ExpectSit(nullptr));
    ASSERT_TRUE(partner.SendSitDown(0, kOwnSeat, 0, 0));
    ASSERT_TRUE(partner.SendPlayer(MakePlayer(kOwnSeat, 0)));
    ASSERT_TRUE(partner.SendReady(kOwnSeat));
    Settle();
    ASSERT_TRUE(partner.ExpectReady());
    engine::stepSeconds(10);
    ASSERT_TRUE(partner.SendPlayer(MakePlayer(3)));
    Settle();
    engine::stepSeconds(25);
    EXPECT_TRUE(partner.NoRequest());
}

// AutoSendCount() carries the test: the first time-out in a row passes, the second plays, the
// third plays and leaves the table. No card is sent by hand in between, since that would set the
// count back to 0.
TEST_F(RoomFlowTest, TheCoinClockRunningOutPassesThenPlaysTheLowestCardThenLeaves) {
    ASSERT_NO_FATAL_FAILURE(DealCoinTable());
    EXPECT_EQ(view->m_pTopUI->m_iBasePoint, 50);
    // The second argument tells a free lead (true) from a turn that may pass (false). Seat 3 has
    // to play first so that the own turn is of the second kind.
    ASSERT_TRUE(partner.AskPlay(3, true));
    ASSERT_TRUE(partner.NotifyPlay(3, {47}));
    ASSERT_TRUE(partner.AskPlay(kOwnSeat, false));
    Settle();
    // A coin table counts what the view asks: 25 s for a hand of 20 cards or more.
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 25);
    engine::stepSeconds(24.5f);
    EXPECT_TRUE(partner.NoRequest());
    engine::stepSeconds(1);
    // The 99 is a marker: an empty list afterwards proves that a pass was received, not that
    // nothing was written.
    std::vector<int> play = {99};
    ASSERT_TRUE(partner.ExpectPlay(&play));
    EXPECT_TRUE(play.empty()) << "the first time-out passes";
    EXPECT_EQ(view->SelfHand()->AutoSendCount(), 1);

    // A free lead cannot pass: the lowest card goes, after 5 s less of clock.
    const std::vector<int> before = view->SelfHand()->GetCardNums();
    ASSERT_TRUE(partner.AskPlay(kOwnSeat, true));
    Settle();
    // The hand still holds the 27 cards dealt, which ask for 25 s; the time-out before takes off
    // 5.
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 20);
    engine::stepSeconds(20.5f);
    ASSERT_TRUE(partner.ExpectPlay(&play));
    EXPECT_EQ(play, std::vector<int>{before.back()});
    EXPECT_EQ(view->SelfHand()->AutoSendCount(), 2);

    // The third time in a row: the notice, and the table is left 2 s later.
    ASSERT_TRUE(partner.AskPlay(kOwnSeat, true));
    Settle();
    engine::stepSeconds(20.5f);
    // Even the third time-out sends a play, so the server is not left waiting for this turn while
    // the notice is up.
    ASSERT_TRUE(partner.ExpectPlay(&play));
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, YULKTS_GameText::GetText(4));
    EXPECT_TRUE(scene->quits.empty());
    engine::stepSeconds(2.1f);
    ASSERT_EQ(scene->quits.size(), 1u);
    EXPECT_TRUE(scene->quits[0]) << "to the room list";
}

// Without this reset, time-outs scattered over a long game would add up to the three that leave
// the table.
TEST_F(RoomFlowTest, APlayByThePlayerResetsTheCountOfAutomaticPlays) {
    ASSERT_NO_FATAL_FAILURE(DealCoinTable());
    ASSERT_TRUE(partner.AskPlay(kOwnSeat, true));
    Settle();
    engine::stepSeconds(25.5f);
    ASSERT_TRUE(partner.ExpectPlay(nullptr));
    EXPECT_EQ(view->SelfHand()->AutoSendCount(), 1);
    ASSERT_TRUE(partner.AskPlay(kOwnSeat, true));
    Settle();
    // The tap selects a card first, so that the send button has something to play.
    TapCard(0);
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_SEND)));
    ASSERT_TRUE(partner.ExpectPlay(nullptr));
    EXPECT_EQ(view->SelfHand()->AutoSendCount(), 0);
}

}  // namespace

namespace {

using namespace partnertable_test;

// Uses a room-card table, unlike the coin tests above. DealAndLead() gives the own seat seven
// cards and leaves a 33 from seat 3 on the table, with nobody asked to follow yet.
class RoomEventsTest : public PartnerTableTest {
protected:
    void DealAndLead() {
        ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
        ASSERT_TRUE(partner.SendDeal({2, 3, 4, 5, 6, 7, 8}, kOwnSeat, 0));
        Settle();
        ASSERT_TRUE(partner.AskPlay(3, true));
        ASSERT_TRUE(partner.NotifyPlay(3, {33}));
        Settle();
    }
};

// Follows one show area as it is filled by seat 0, reduced by a play, moved to seat 1 and taken
// away. The steps build on each other, so their order matters.
TEST_F(RoomEventsTest, ReportedAndShownCardsLieInTheShowAreaOfTheirSeat) {
    ASSERT_NO_FATAL_FAILURE(DealAndLead());
    // Seat 0 (position 3) reports and shows three cards; the clock runs at its seat.
    ASSERT_TRUE(partner.SendReportNotice(1, 0, {1}, {17}, {47, 13, 48}));
    Settle();
    // The pointer is used until the end of the test, which thus relies on the view keeping one
    // area object for the notices that follow.
    SRShowCard* area = view->m_pShowCard;
    ASSERT_TRUE(area->isRunning() && area->isVisible());
    EXPECT_EQ(area->getPositionInPixels(), PT::g_ptSRShowCardBg[3]);
    EXPECT_EQ(Sorted(area->GetCardNums()), (std::vector<int>{13, 47, 48}));
    EXPECT_TRUE(area->GetCard(0)->bSmall);
    EXPECT_EQ(view->m_pGameClock->m_iPosition, 3);
    EXPECT_EQ(static_cast<int>(view->m_pGameClock->m_eType), CLOCK_TYPE_REPORT);
    EXPECT_EQ(view->m_TableItem.iShowCardPos, 3);
    // Playing a shown card takes it off the area.
    ASSERT_TRUE(partner.AskPlay(0, false));
    ASSERT_TRUE(partner.NotifyPlay(0, {48}));
    Settle();
    EXPECT_EQ(Sorted(area->GetCardNums()), (std::vector<int>{13, 47}));
    // Another seat shows two cards: the area moves there and the queue waits 1.2 s.
    ASSERT_TRUE(partner.SendShowNotice(1, {9, 24}));
    Pump();
    // The area need not have moved after one pump, so the loop allows up to 60 more and stops as
    // soon as it stands at position 0.
    for (int i = 0; i < 60 && area->getPositionInPixels() != PT::g_ptSRShowCardBg[0]; ++i) Pump();
    EXPECT_EQ(Sorted(area->GetCardNums()), (std::vector<int>{9, 24}));
    // Must be read before Settle(), while the queue is still held. Some pumps have already used up
    // part of the 1.2 s, hence more than 1000 ms and not the full 1200.
    EXPECT_GT(GameViewBase::m_iLockMainMsgTime, 1000);
    Settle();
    // The own report turn keeps the report values and runs the clock at the own seat; the
    // clock stops on the server's word.
    ASSERT_TRUE(partner.SendReportAsk(kOwnSeat, {2}, {3}));
    Settle();
    EXPECT_EQ(view->SelfHand()->m_iReportNum, 1);
    EXPECT_EQ(view->m_pGameClock->m_iPosition, 1);
    EXPECT_TRUE(view->m_pGameClock->isVisible());
    ASSERT_TRUE(partner.SendClockStop());
    Settle();
    EXPECT_FALSE(view->m_pGameClock->isVisible());
    // A show notice of no card, or of the own seat, leaves no area.
    ASSERT_TRUE(partner.SendShowNotice(kOwnSeat, {2}));
    Settle();
    EXPECT_FALSE(area->isRunning());
}

// Going to the background during a hand gives up the connection and the widgets. Coming back
// repeats the login, and the table is rebuilt from the server's snapshot, not from what the client
// remembers.
TEST_F(RoomEventsTest, TheBackgroundDropsTheTableAndTheForegroundReconnectsToItsSnapshot) {
    ASSERT_NO_FATAL_FAILURE(DealAndLead());
    view->CallBackGameEnterBackGround();
    Pump();
    EXPECT_FALSE(view->IsMainSocketConnect());
    EXPECT_TRUE(table.main->WaitPeerClosed());
    EXPECT_EQ(view->GetPlayerNode(1), nullptr);
    // The hand and the player's info still exist and have merely lost their parent, whereas the
    // clock's pointer is null. Code that can run in this phase has to test m_pGameClock before
    // using it.
    EXPECT_FALSE(view->m_pHandCard[1]->getParent());
    EXPECT_FALSE(view->m_pOtherPlayerInfo[2]->getParent());
    EXPECT_EQ(view->m_pGameClock, nullptr);

    view->CallBackGameEnterForeGround();
    ASSERT_TRUE(view->IsMainSocketConnect());
    // The order matters: the main connection is accepted and authenticated first, and the second
    // one is accepted after the client has had a pump to handle the answer.
    ASSERT_TRUE(table.main->Accept());
    ASSERT_TRUE(table.mainScript->ExpectAuthen(nullptr));
    ASSERT_TRUE(table.mainScript->SendAuthenRes(0, kOwnUser));
    Pump();
    ASSERT_TRUE(table.all->Accept());
    for (int seat : {kOwnSeat, 3, 0, 1}) ASSERT_TRUE(partner.SendPlayer(MakePlayer(seat)));
    // Describes the table as it was left, with the same seven cards and seat 3's 33, so the
    // rebuilt table can be compared with the dealt one. The turn is seat 0's, which puts the new
    // clock at position 3.
    PartnerServerScript::Snapshot s;
    s.iState = 4;
    s.iRoomCode = kRoomCode;
    s.iGamesLeft = 7;
    s.iGamesTotal = kGames;
    s.vcHand = {2, 3, 4, 5, 6, 7, 8};
    s.vcTable = {33};
    s.iLastSendSeat = 3;
    s.iTurnSeat = 0;
    for (int seat = 0; seat < 4; ++seat) s.iCardCount[seat] = seat == kOwnSeat ? 7 : 26;
    ASSERT_TRUE(partner.SendSnapshot(s));
    Settle();
    EXPECT_EQ(OwnCards(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(RowCards(2), std::vector<int>{33});
    EXPECT_EQ(HandCount(3), 26);
    ASSERT_NE(view->m_pGameClock, nullptr);
    EXPECT_EQ(view->m_pGameClock->m_iPosition, 3);
    EXPECT_EQ(view->SelfHand()->getParent(), view);
}

// The phase makes the difference to the test before: a table still waiting for players keeps its
// socket and its seats, so the return needs no login. The ASSERT on the phase makes sure that this
// branch is the one tested.
TEST_F(RoomEventsTest, ARoomCardTableWaitingForPlayersKeepsItsConnectionInTheBackground) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_EQ(view->m_TableItem.iGameState, TABLE_PHASE_WAITING);
    view->CallBackGameEnterBackGround();
    Pump();
    EXPECT_TRUE(view->IsMainSocketConnect());
    EXPECT_NE(view->GetPlayerNode(2), nullptr);
    view->CallBackGameEnterForeGround();
    EXPECT_TRUE(partner.NoRequest()) << "no second authentication";
}

// The first number of the message separates the two cases: 2 shows its text and stays, 1 leaves
// for the lobby.
TEST_F(RoomEventsTest, AKickOutShowsItsTextAndLeavesForTheLobbyUnlessItOnlyWarns) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(table.mainScript->SendKickOut(2, 1, "维护通知"));
    Pump(3);
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, "维护通知");
    // Longer than the 21 s after which the second message has left, so a warning that started the
    // same timer would be caught here.
    engine::stepSeconds(25);
    EXPECT_TRUE(scene->quits.empty()) << "a warning only stays";
    // The warning's box is closed first, so that the second text is not read from a box still
    // showing the first.
    GameMsgBox::shareMessageBox()->CloseDialog(0);
    Pump(2);
    ASSERT_TRUE(table.mainScript->SendKickOut(1, 1, "您已被踢出"));
    Pump(3);
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, "您已被踢出");
    EXPECT_TRUE(Held());
    engine::stepSeconds(21);
    ASSERT_EQ(scene->quits.size(), 1u);
    EXPECT_FALSE(scene->quits[0]);
}

TEST_F(RoomEventsTest, ALostConnectionSaysSoAndLeavesForTheLobbyTenSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    table.main->Close();
    Pump(3);
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    // Looks for text 17 inside the message and not for equality, so the box may add words around
    // it.
    EXPECT_NE(GameMsgBox::shareMessageBox()->m_strMsg.find(YULKTS_GameText::GetText(17)), std::string::npos);
    EXPECT_TRUE(Held());
    // The steps of 9 s and 2 s enclose the 10 s delay.
    engine::stepSeconds(9);
    EXPECT_TRUE(scene->quits.empty());
    engine::stepSeconds(2);
    ASSERT_EQ(scene->quits.size(), 1u);
    EXPECT_FALSE(scene->quits[0]);
}

}  // namespace
