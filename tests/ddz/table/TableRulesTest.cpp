// The table's own rules against the scripted table server: the play clock by cards left,
// the multiplier and its cap, the safety check's findings, the dissolve vote, reward notices,
// the room's records in the replay store, and the background of a room-card room.
#include "TableTestEnv.h"

#include "ddz/ui/AniSanRenResultEmpty.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/SanRenJieSanLayer.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/SanRenResultLayerAll.h"
#include "ddz/ui/SetLayer.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/view/DdzMsgTestUtil.h"
#include "engine/AudioEngine.h"
#include "framework/ui/SoundManage.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "services/GameActAni.h"

namespace {

using namespace ddztable_test;

// A reconnect snapshot puts the table straight into a running hand, so a test needs no deal or
// bidding to reach the rule it checks. Tests about a room still waiting to play use
// SeatRoomCardTable() instead.
class TableRulesTest : public TableTest {
protected:
    // A coin table (or a room-card room) reconnected in the middle of a hand: the landlord at
    // seat 1, `left` cards at seat 0, nobody's turn yet.
    void PlayingTable(int gameType, int left, int cap = 0, bool offline = false) {
        ASSERT_NO_FATAL_FAILURE(Connect());
        // The own player comes first, because the positions of the others depend on the own seat.
        for (int seat : {1, 2, 0}) {
            ClientPlayerInfo player = DdzServerScript::Player(seat == 1 ? kOwnUser : 70000 + 10 * seat, seat, "P");
            player.cOffLine = seat == 0 && offline ? 1 : 0;
            ASSERT_TRUE(ddz.SendPlayer(player));
        }
        GameAgainLoginRes s = RoomSnapshot(gameType, 4);
        s.iScoreCap = cap;
        s.cLandOwnerSeat = 1;
        // Nine cards, with card % 15 giving the rank: 7 and 22 are a pair, as are 8 and 23. The
        // count matters, since the own play clock is set from it: nine cards give 15 s.
        s.vcHandCards = {2, 3, 4, 5, 6, 7, 22, 8, 23};
        s.cLeftCardNum[0] = static_cast<signed char>(left);
        s.cLeftCardNum[2] = 17;
        ASSERT_TRUE(ddz.Send(s));
        Settle();
    }
    // A dissolve notice of `kind` from `seat`.
    bool SendVote(int kind, int seat, int seconds = 0) {
        // Kind 1 asks to dissolve and opens the vote with `seconds` to answer, 2 agrees and 3
        // refuses. The tests pass seconds with kind 1 and leave them at 0 for the answers.
        DissolveRoomNotice vote;
        vote.iKind = kind;
        vote.cSeatNum = static_cast<signed char>(seat);
        vote.iSeconds = seconds;
        return ddz.Send(vote);
    }
};

struct ClockCase {
    const char* name;
    int left;         // cards at seat 0
    bool offline;
    int seconds;
};

class PlayClockTest : public TableRulesTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PlayClockTest, PlayClockFollowsTheCardsLeft) {
    const ClockCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayingTable(0, c.left, 0, c.offline));
    ASSERT_TRUE(ddz.AskPlay(0));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 0);
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, c.seconds);
}

// The cases sit on both sides of each limit: 4 cards give 10 s, 5 to 9 give 15 s, 10 to 19 give 20
// s and 20 give 25 s. Offline repeats the four cards, so its 3 s come from the missing player and
// not from the count.
INSTANTIATE_TEST_SUITE_P(Cards, PlayClockTest,
                         ::testing::Values(ClockCase{"Four", 4, false, 10}, ClockCase{"Five", 5, false, 15},
                                           ClockCase{"Nine", 9, false, 15}, ClockCase{"Ten", 10, false, 20},
                                           ClockCase{"Nineteen", 19, false, 20}, ClockCase{"Twenty", 20, false, 25},
                                           ClockCase{"Offline", 4, true, 3}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// A coin table's own turn that runs out is played for the player: the lowest card on a lead;
// every later own turn of the hand is 5 s shorter; the third automatic play in a row shows
// line 4 and leaves the table 2 s later.
TEST_F(TableRulesTest, CoinTurnsThatRunOutArePlayedForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(0, 17));
    const std::vector<int> hand = HandCards();
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 15) << "9 cards";
    // Stops three frames short of the 900 that 15 s take at 60 frames a second; the four frames
    // pumped next cross the limit. Together they catch a play that comes early as well as one that
    // does not come.
    Pump(60 * 15 - 3);
    EXPECT_TRUE(NoRequest()) << "not before the clock runs out";
    Pump(4);
    std::string bytes;
    Request<SendCardsReq>(&bytes);
    // Behind the 12 header bytes come 20 bytes of cards and a count of 1. Card 2 of the hand
    // travels as 03: the request counts cards from 1, which leaves 0 for an unused place.
    EXPECT_EQ(bytes, ddzmsg_test::Hex("03 00 00 00 1B A0 00 00 00 00 00 00 | 03 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                      "00 00 00 00 00 00 | 01 00 00 00"))
        << "the lowest card, the three";
    EXPECT_FALSE(view->m_pGameClock->isVisible());
    EXPECT_EQ(HandCards().size(), hand.size() - 1);

    // The hand shrinks to 8 and then 7 cards, still in the 15 s range, so the drop to 10 s comes
    // from the earlier time-out and not from the card count.
    for (int timeOut = 2; timeOut <= 3; ++timeOut) {
        ASSERT_TRUE(ddz.AskPlay(1));
        Settle();
        EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 15 - 5) << "timed out before in this hand";
        Pump(60 * 10 + 1);
        Request<SendCardsReq>();
    }
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, SR_GameText::GetText(4));
    Pump(60 * 2 - 3);
    EXPECT_EQ(view->quits, 0);
    Pump(4);
    EXPECT_EQ(view->quits, 1) << "the table is left 2 s after the third";
}

// The clock ticks at 5, 4, 3, 2 and 1 seconds left, for the own turn only.
TEST_F(TableRulesTest, ClockTicksTheLastFiveSecondsOfTheOwnTurnOnly) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(0, 17));
    // A tick is counted in both places it can be: already handed to the audio engine, whose
    // journal has a line for it, or still waiting in the sound queue. The journal line is matched
    // by its beginning, so whatever follows the file name does not matter.
    auto ticks = [] {
        int n = 0;
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            n += line.find("playEffect(sound/eff/clok.mp3") == 0;
        }
        for (const std::string& queued : SoundManage::shareSoundManage()->m_vcSoundFile) n += queued == "sound/eff/clok.mp3";
        return n;
    };
    ASSERT_TRUE(ddz.AskPlay(0));
    Settle();
    // Seat 0 has 17 cards and so 20 s; after 16 s its clock is at about 4, where an own clock
    // would already have ticked.
    Pump(60 * 16);
    EXPECT_EQ(ticks(), 0) << "another seat's clock is silent";
    ASSERT_TRUE(ddz.NotifyPlay(0, {}));
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    // 590 frames are 9.83 s, which leaves 5.17 of 15; the shown seconds are rounded up, hence 6.
    // The 260 frames pumped next make 14.17 s, with 0.83 left shown as 1.
    Pump(60 * 9 + 50);
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 6);
    EXPECT_EQ(ticks(), 0) << "15 s: silent down to 6";
    Pump(60 * 4 + 20);
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 1);
    EXPECT_EQ(ticks(), 5) << "at 5, 4, 3, 2 and 1";
    Pump(60 * 2);
    EXPECT_EQ(ticks(), 5) << "none at 0";
    Request<SendCardsReq>();
}

// The time-out of one hand does not shorten the turns of the next.
TEST_F(TableRulesTest, NextHandStartsWithoutTheTimeOut) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(0, 17));
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    Pump(60 * 15 + 1);
    Request<SendCardsReq>();
    // A deal starts a new hand and has to clear the time-out noted in the old one. Kept, it would
    // turn the 20 s of 17 cards into 15.
    ASSERT_TRUE(ddz.SendDeal({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 23, 24, 25}, 1, 2));
    Settle();
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 20) << "17 cards, no time-out in this hand";
}

// At a coin table the turn after another seat's rocket gets one second.
TEST_F(TableRulesTest, CoinTurnAfterARocketGetsOneSecond) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(0, 17));
    // Cards 13 and 14 are the two jokers. Nothing beats them, so seat 2 has nothing to think
    // about; by its 17 cards alone it would get 20 s.
    ASSERT_TRUE(ddz.NotifyPlay(0, {13, 14}));
    ASSERT_TRUE(ddz.AskPlay(2));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 2);
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 1);
}

// Both messages are sent at once, and the number of frames Settle() needs shows how long the turn
// kept the play notice waiting. 3000 ms are 180 frames; the range 174 to 192 allows for the frames
// that delivery itself takes.
TEST_F(TableRulesTest, OffliningPlayerHoldsTheQueueAfterItsTurn) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17, 0, true));
    ASSERT_TRUE(ddz.AskPlay(0));
    ASSERT_TRUE(ddz.NotifyPlay(0, {}));
    const int frames = Settle();
    EXPECT_GE(frames, 180 - 6) << "3000 ms for an offline turn";
    EXPECT_LE(frames, 180 + 12);
}

struct CapCase {
    const char* name;
    int cap;
    std::vector<int> multiples;  // after each of three bombs
};

class CapTest : public TableRulesTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapTest, MultiplierNeverPassesTheCap) {
    const CapCase& c = GetParam();
    // Twenty cards at seat 0 are enough for the twelve that three bombs take.
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 20, c.cap));
    const std::vector<std::vector<int>> bombs = {{1, 16, 31, 46}, {2, 17, 32, 47}, {3, 18, 33, 48}};
    std::vector<int> multiples;
    for (const std::vector<int>& bomb : bombs) {
        ASSERT_TRUE(ddz.NotifyPlay(0, bomb));
        Settle();
        multiples.push_back(view->m_iMultiple);
    }
    // A bomb doubles the multiplier, which starts at 1, and the cap cuts the product: with cap 3
    // it goes to 2, then 4 is cut to 3, then 6 is cut to 3. Cap 0 means none. The bomb count
    // reaches 3 whatever the cap does.
    EXPECT_EQ(multiples, c.multiples);
    EXPECT_EQ(view->m_iBombCount, 3);
    Pump(120);
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, c.multiples.back());
}

INSTANTIATE_TEST_SUITE_P(Caps, CapTest,
                         ::testing::Values(CapCase{"NoCap", 0, {2, 4, 8}}, CapCase{"CapFour", 4, {2, 4, 4}},
                                           CapCase{"CapThree", 3, {2, 3, 3}}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

TEST_F(TableRulesTest, SpringDoublesBeforeTheResultShows) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17));
    SanRenGameResultServer result;
    result.iScoreChange[1] = 8;
    result.cSpringKind = 1;
    ASSERT_TRUE(ddz.EndHand(result));
    Pump(3);
    EXPECT_EQ(view->m_iMultiple, 2);
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 2);
    // 183 frames, or 3.05 s, lie inside the effect of about 3.8 s; 60 more make 4.05 s and pass
    // its end. A result shown sooner would cut into the spring.
    Pump(60 * 3);
    EXPECT_EQ(view->m_pResultLayer->getParent(), nullptr) << "the spring plays for about 3.8 s";
    Pump(60);
    EXPECT_EQ(view->m_pResultLayer->getParent(), view) << "right after the spring";
}

TEST_F(TableRulesTest, PendingRewardShowsBetweenTheEffectsAndTheResult) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17));
    std::string notice = FrameworkServerScript::Msg(0xFFA7, 20);
    FrameworkServerScript::PutI32(notice, 12, 1);
    FrameworkServerScript::PutI32(notice, 16, 50);
    ASSERT_TRUE(table.main->SendFrame(notice));
    Settle();
    EXPECT_TRUE(view->m_bYBInfoPending);
    ASSERT_TRUE(ddz.EndHand(SanRenGameResultServer()));
    // A little over a second after the hand's end the pending reward is taken up, which clears the
    // flag, and the result is kept back until the pop-up ends. Its 3 s are 180 frames, so the 185
    // pumped below pass the end.
    Pump(65);
    EXPECT_FALSE(view->m_bYBInfoPending);
    Pump(2);
    EXPECT_NE(view->m_pResultLayer->getParent(), view) << "the reward pop-up plays its 3 s first";
    Pump(185);
    EXPECT_EQ(view->m_pResultLayer->getParent(), view) << "the reward's end shows the kept result";
}

TEST_F(TableRulesTest, DealDropsAPendingReward) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    std::string notice = FrameworkServerScript::Msg(0xFFA3, 20);
    FrameworkServerScript::PutI32(notice, 12, 1);
    ASSERT_TRUE(table.main->SendFrame(notice));
    Settle();
    // The flag has to be set before the deal; otherwise the last check would also pass for a
    // notice that was not taken in.
    ASSERT_TRUE(view->m_bActiveMoneyPending);
    ASSERT_TRUE(ddz.SendDeal({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 23, 24, 25}, 1, 2));
    Settle();
    EXPECT_FALSE(view->m_bActiveMoneyPending);
}

TEST_F(TableRulesTest, DissolveVoteOpensTheDialogAndAHandResultRefusesForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17));
    // The asking seat counts as agreeing: the notice names seat 2, and the dialog holds its vote
    // before anyone has answered.
    ASSERT_TRUE(SendVote(1, 2, 60));
    Settle();
    SanRenJieSanLayer* dialog = view->m_pJieSanLayer;
    ASSERT_TRUE(dialog->isRunning());
    EXPECT_EQ(dialog->m_iRequesterPos, 2);
    EXPECT_EQ(dialog->m_iVote[2], SanRenJieSanLayer::VOTE_AGREE);
    ASSERT_TRUE(SendVote(2, 0));
    // Seats 2 and 0 have agreed and the own player has not answered when the hand ends. The view
    // then answers for the player with kind 3, a refusal, and the dialog's buttons go off so that
    // no second answer can follow.
    ASSERT_TRUE(ddz.EndHand(SanRenGameResultServer()));
    Settle();
    EXPECT_EQ(dialog->m_iVote[0], SanRenJieSanLayer::VOTE_AGREE);
    std::string bytes;
    Request<DissolveRoomReq>(&bytes);
    EXPECT_EQ(bytes, ddzmsg_test::Hex("03 00 00 00 31 A0 00 00 00 00 00 00 | 03 00 00 00")) << "refused";
    EXPECT_FALSE(dialog->m_bBtnEnabled);
}

// The agree button taken by touch sends the vote once; after it neither the refuse button
// nor the view's refusal on a hand result sends anything; a refusal closes the dialog 2 s later.
TEST_F(TableRulesTest, AgreeByTouchIsSentOnceAndNothingAfterIt) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17));
    ASSERT_TRUE(SendVote(1, 2, 60));
    Settle();
    SanRenJieSanLayer* dialog = view->m_pJieSanLayer;
    ASSERT_TRUE(dialog->isRunning());
    ASSERT_TRUE(dialog->isVisible());
    Pump(15);
    ExpectTableDrawn("ddz_vote");
    ASSERT_NO_FATAL_FAILURE(TapButton(dialog->m_pBtnAgree));
    std::string bytes;
    Request<DissolveRoomReq>(&bytes);
    EXPECT_EQ(bytes, ddzmsg_test::Hex("03 00 00 00 31 A0 00 00 00 00 00 00 | 02 00 00 00"));
    EXPECT_FALSE(dialog->m_pBtnAgree->IsButtonEnabled());
    // A tap on the other button after the vote; NoRequest() further down proves that it sent
    // nothing.
    ASSERT_NO_FATAL_FAILURE(TapButton(dialog->m_pBtnNoAgree));
    ASSERT_TRUE(SendVote(2, 1));  // the server echoes the own vote
    ASSERT_TRUE(ddz.EndHand(SanRenGameResultServer()));
    Pump(60 * 2);
    ASSERT_EQ(view->m_pResultLayer->getParent(), view);
    EXPECT_TRUE(NoRequest()) << "the vote was given: no refusal follows";
    EXPECT_EQ(dialog->m_iVote[1], SanRenJieSanLayer::VOTE_AGREE);
    ASSERT_NO_FATAL_FAILURE(TapButton(view->m_pResultLayer->m_pBtnNext));  // the next hand: ready
    Request<ReadyReq>();
    ASSERT_TRUE(SendVote(3, 0));
    Settle();
    // 115 frames and then 10 more bracket the 120 of the 2 s delay, so the refusing vote can be
    // seen while the dialog is still open.
    Pump(60 * 2 - 5);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_EQ(dialog->m_iVote[0], SanRenJieSanLayer::VOTE_REFUSE);
    Pump(10);
    EXPECT_FALSE(dialog->isRunning()) << "closed 2 s after the refusal";
}

// The own request opens the dialog with the own vote given: nothing is left to send.
TEST_F(TableRulesTest, OwnRequestOpensTheVoteWithNothingToSend) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17));
    // The request comes from the own seat 1 with a 5 s countdown. The six seconds pumped below run
    // past its end, where an unanswered vote would be sent as an agreement.
    ASSERT_TRUE(SendVote(1, 1, 5));
    Settle();
    SanRenJieSanLayer* dialog = view->m_pJieSanLayer;
    ASSERT_TRUE(dialog->isRunning());
    EXPECT_EQ(dialog->m_iVote[1], SanRenJieSanLayer::VOTE_AGREE);
    EXPECT_FALSE(dialog->m_pBtnAgree->IsButtonEnabled());
    EXPECT_FALSE(dialog->m_pBtnNoAgree->IsButtonEnabled());
    Pump(60 * 6);
    EXPECT_TRUE(NoRequest()) << "the countdown agrees for nobody";
}

TEST_F(TableRulesTest, UnansweredVoteAgreesOnceWhenTheCountdownEnds) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17));
    // Seat 0 asks and the own player does nothing for 3 s. The end of the countdown answers with
    // 2, agree, the opposite of what a hand result sends for a player who has not voted.
    ASSERT_TRUE(SendVote(1, 0, 3));
    Settle();
    Pump(60 * 3 + 5);
    EXPECT_EQ(Request<DissolveRoomReq>().iKind, 2);
    Pump(60 * 2);
    EXPECT_TRUE(NoRequest());
    ASSERT_TRUE(SendVote(3, 2));
    Settle();
    Pump(60 * 2 + 5);
    EXPECT_FALSE(view->m_pJieSanLayer->isRunning()) << "closed 2 s after a refusal";
}

TEST_F(TableRulesTest, SettingsAndQuickTalkPanelsOpenOnce) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    view->OnBtnSet(nullptr);
    view->OnBtnSet(nullptr);
    view->OnBtnTalk(nullptr);
    view->OnBtnTalk(nullptr);
    int sets = 0;
    int talks = 0;
    // Children are counted by tag, because a lookup by tag gives one node and would hide a second
    // panel.
    for (engine::Node* child : view->getChildren()) {
        sets += child->getTag() == SRGameView::TAG_SET_LAYER ? 1 : 0;
        talks += child->getTag() == SRGameView::TAG_TALK_LAYER ? 1 : 0;
    }
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(talks, 1);
}

struct LocationCase {
    const char* name;
    const char* leftLocation;
    float rightLongitude;  // the left player stands at (120, 30)
    bool tooClose;
};

class SafetyCheckTest : public TableRulesTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(SafetyCheckTest, CloseByNeedsBothLocationsAndUnderFiftyMetres) {
    const LocationCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_TRUE(ddz.SendGameInfo(1));
    for (int seat : {1, 2, 0}) {
        ClientPlayerInfo player = DdzServerScript::Player(seat == 1 ? kOwnUser : 70000 + seat, seat, "P");
        player.cReady = 0;
        // Different addresses keep the same-IP finding out of the way, so what is found here comes
        // from the distance.
        std::snprintf(player.szIP, sizeof player.szIP, "10.0.0.%d", seat);
        // The own player and the left one stand at (120, 30); the case moves seat 2. In FarApart
        // the own and the left player share the place and the street, and still nothing is found:
        // the check compares the two others with each other, not with the own player.
        player.fLongitude = seat == 2 ? c.rightLongitude : 120.0f;
        player.fLatitude = 30.0f;
        std::snprintf(player.szLocation, sizeof player.szLocation, "%s", seat == 0 ? c.leftLocation : "Street 1");
        ASSERT_TRUE(ddz.SendPlayer(player));
    }
    ASSERT_TRUE(ddz.SendSitDown(1, 345678, 8));
    for (int seat : {0, 1, 2}) ASSERT_TRUE(ddz.SendReady(seat));
    Settle(15);
    EXPECT_EQ(view->m_pOtherPlayerInfo[0]->m_bTooClose, c.tooClose);
    EXPECT_EQ(view->m_pOtherPlayerInfo[2]->m_bTooClose, c.tooClose);
    EXPECT_EQ(view->m_pOtherPlayerInfo[0]->m_bPopupShown, c.tooClose);
    EXPECT_FALSE(view->m_pOtherPlayerInfo[0]->m_bSameIP);
    EXPECT_FALSE(Held()) << "the check released the queue";
}

// Equal coordinates are 0 m apart; 0.01 degrees of longitude at latitude 30 is about 960 m, far
// over the 50 m limit. EmptyLocation has equal coordinates too, so the missing text alone prevents
// the finding.
INSTANTIATE_TEST_SUITE_P(Locations, SafetyCheckTest,
                         ::testing::Values(LocationCase{"SamePlace", "Street 1", 120.0f, true},
                                           LocationCase{"EmptyLocation", "", 120.0f, false},
                                           LocationCase{"FarApart", "Street 1", 120.01f, false}),
                         [](const ::testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

TEST_F(TableRulesTest, RoomRecordsGoToTheReplayStoreOwnSeatFirst) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ClFriendGameLog log;
    log.iRoomGameNo = 9001;
    log.iTableID = 345678;
    log.iTime = 1700000000;
    const char* names[3] = {"Left", "Own", "Right"};
    for (int seat = 0; seat < 3; ++seat) {
        std::snprintf(log.szNickName[seat], sizeof log.szNickName[seat], "%s", names[seat]);
        // Totals 10, 20 and 30 differ by seat, so a wrong order shows. Stored from the own seat 1
        // on, seats 1, 2, 0 become players 0, 1, 2: player 0 is Own with 20, player 1 is Right.
        log.iTotalScore[seat] = 10 * (seat + 1);
    }
    ClFriendOneGameLog round;
    round.iRoomGameNo = 9001;
    round.iGameNo = 2;
    round.iTime = 1700000100;
    round.iScore[0] = -4;
    round.iScore[1] = 8;
    round.iScore[2] = -4;
    ASSERT_TRUE(ddz.Send(log));
    ASSERT_TRUE(ddz.Send(round));
    Settle();
    MJLB_LocalReplayGameData* game = MJLB_LocalReplayManager::GetInstance()->GetLocalReplayData(0)->GetGameData(9001);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getTableID(), 345678);
    EXPECT_EQ(game->getGameID(), 21);
    EXPECT_EQ(game->GetPlayerNickName(0), "Own");
    EXPECT_EQ(game->GetPlayerNickName(1), "Right");
    EXPECT_EQ(game->GetPlayAccount(0), 20);
    MJLB_LocalReplayOneGameData* one = game->GetOneGameData(2);
    ASSERT_NE(one, nullptr);
    // The replay ID is the room game number times 100 plus the round: 9001 * 100 + 2 = 900102.
    EXPECT_EQ(one->getReplayID(), 900102);
    EXPECT_EQ(one->GetPlayAccount(0), 8);
    EXPECT_EQ(one->GetPlayAccount(1), -4);
    // The store is a singleton, so records left in it would still be there for tests that run
    // later in the process.
    MJLB_LocalReplayManager::DestroyInstance();
}

TEST_F(TableRulesTest, RoomEndShowsTheTotalsAndTheTableDoesNotConnectAgain) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    SanRenClientAllGameEnd end;
    end.iTotalScore[1] = 30;
    ASSERT_TRUE(ddz.Send(end));
    Settle(1);
    ASSERT_NE(view->m_pResultLayerAll, nullptr);
    EXPECT_EQ(view->m_pResultLayerAll->getParent(), view);
    EXPECT_EQ(view->m_pResultLayerAll->m_iRoomCode, 345678);
    EXPECT_TRUE(view->m_bRoomEnded);
    EXPECT_TRUE(table.main->WaitPeerClosed());
    view->CallBackGameEnterBackGround();
    view->CallBackGameEnterForeGround();
    Pump(3);
    EXPECT_FALSE(table.main->Accept(100)) << "no new connection after the room ended";
}

TEST_F(TableRulesTest, WaitingRoomKeepsItsConnectionInTheBackground) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The phase decides what the background does: a waiting room keeps its socket and players,
    // while in a running hand the same two calls clear the table and connect again.
    ASSERT_EQ(view->m_iTablePhase, SanRenGameView::TABLE_PHASE_WAITING);
    view->CallBackGameEnterBackGround();
    view->CallBackGameEnterForeGround();
    Pump(3);
    EXPECT_TRUE(view->IsMainSocketConnect());
    EXPECT_EQ(view->m_mapPlayerNode.size(), 3u) << "nothing was rebuilt";
    EXPECT_FALSE(table.main->Accept(100));
}

TEST_F(TableRulesTest, BackgroundDuringAHandReconnectsOnReturn) {
    ASSERT_NO_FATAL_FAILURE(PlayingTable(1, 17));
    // The hold is a counter shared through the class, not tied to a layer. Going to the background
    // removes what would have released it, so the view has to bring it to 0 itself; one more
    // release on the return would push it to -1.
    GameViewBase::LockMainMsg();  // a result that was showing
    view->CallBackGameEnterBackGround();
    EXPECT_TRUE(view->m_mapPlayerNode.empty());
    EXPECT_FALSE(Held()) << "what held the queue is gone";
    view->CallBackGameEnterForeGround();
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0) << "the return leaves the hold at 0, not below";
    EXPECT_EQ(view->m_pGameClock->getParent(), view) << "the clock is rebuilt";
    EXPECT_FALSE(view->m_pGameClock->isVisible());
    EXPECT_EQ(view->m_pHandCard[1]->getParent(), view);
    ASSERT_TRUE(table.main->Accept());
    EXPECT_TRUE(table.mainScript->ExpectAuthen(nullptr));
}

}  // namespace

namespace {

using namespace ddztable_test;

// A device service that keeps the last link share.
class ShareRecorder : public OsApiBase {
public:
    // The strings are copied, since the pointers belong to the caller and may not stay valid after
    // the call. Five of the ten arguments are kept, those the test compares.
    void GameShare(int platform, const char*, const char* title, const char* text, const char* url, const char*,
                   const char*, const char*, int, const char* tag) override {
        iPlatform = platform;
        strTitle = title;
        strText = text;
        strUrl = url;
        strTag = tag;
    }
    int iPlatform = 0;
    std::string strTitle, strText, strUrl, strTag;
};

struct InviteCase {
    const char* name;
    const char* serverTitle;  // the game configuration's share text ("" none)
    int cap;
    const char* title;
    const char* text;
};

class InviteTest : public TableRulesTest, public ::testing::WithParamInterface<InviteCase> {};

TEST_P(InviteTest, InvitationSharesTheRoomAndNeverFormatsWithATextFromOutside) {
    const InviteCase& c = GetParam();
    ShareRecorder device;
    // Installs the recorder, a local object, as the shared device service. It has to be taken out
    // again before the test returns, otherwise the shared pointer would outlive it.
    OsApiCommon::shareOsApiCommon(&device);
    QuamGameConInfo game = {};
    game.iGameID = 21;
    std::snprintf(game.szShareExtraText, sizeof game.szShareExtraText, "%s", c.serverTitle);
    QuamLogicLayer::m_GameConInfo[21] = game;
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable(345678, 8, c.cap));
    view->OnBtnYQFriend(nullptr);
    QuamLogicLayer::m_GameConInfo.clear();
    OsApiCommon::shareOsApiCommon(nullptr);
    OsApiCommon::m_pOsApiCommon = nullptr;
    EXPECT_EQ(device.iPlatform, 2);
    EXPECT_EQ(device.strTitle, c.title);
    EXPECT_EQ(device.strText, c.text);
    EXPECT_EQ(device.strUrl, "http://127.0.0.1:8080/invite?bindType=1&invite=345678");
    EXPECT_EQ(device.strTag, "yulkmj_game_invitation");
    EXPECT_FALSE(view->m_pInviteArrow->isVisible());
}

// Room code and number of games fill the server's title when it has the two %d. The third title
// has %s and %n instead: used as a format, they would ask for arguments that do not exist, so it
// is passed on unchanged. A cap of 16 reads 16分封顶, and 0 reads 不封顶, no cap.
INSTANTIATE_TEST_SUITE_P(
    Titles, InviteTest,
    ::testing::Values(InviteCase{"GameText", "", 0, "斗地主【房间号：345678】共8局",
                                 "三人斗地主，不封顶, 房间已开好，快来一起玩吧！"},
                      InviteCase{"ServerText", "Room %d of %d games", 16, "Room 345678 of 8 games",
                                 "三人斗地主，16分封顶, 房间已开好，快来一起玩吧！"},
                      InviteCase{"ServerTextWithOtherConversions", "Room %s%s%n", 0, "Room %s%s%n",
                                 "三人斗地主，不封顶, 房间已开好，快来一起玩吧！"}),
    [](const ::testing::TestParamInfo<InviteCase>& info) { return std::string(info.param.name); });

}  // namespace
