// The partner replay player played from a fixture replay: timing and speeds, pause and
// continue, the records' effects on the table, the viewer's seat, a version it refuses, the
// head pictures asked from the web interface and records a hostile web answer could hold.
#include "ReplayEnv.h"

#include "engine/LabelTTF.h"
#include "support/LobbyWebServer.h"
#include "support/TableDrawn.h"

namespace {

using namespace partnerreplay_test;

// Ten records are listed and eight are used: one on the first tick, one after 2 s, and two for
// each of the three speeds. The spare ones matter, since SecondsToNextRecord would run to its 10 s
// limit if the list ran out while it waited.
TEST_F(ReplayTest, RecordsPlayEveryTwoSecondsAndTheSpeedButtonCyclesOneTwoFourOne) {
    AddStartAndDeal();
    for (int seat : {2, 3, 0, 1, 2, 3, 0, 1}) Add(Rec::Pass(seat));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(player->m_iCursor, 0);
    EXPECT_EQ(player->SpeedText(), "速度：x1");
    // The first record plays on the first tick, the next 2 s later.
    EXPECT_NEAR(SecondsToNextRecord(), 0.05f, 0.02f);
    EXPECT_EQ(player->ProgressText(), "进度：1/10");
    EXPECT_NEAR(SecondsToNextRecord(), 2.0f, 0.05f);
    struct Step {
        int iSpeed;
        float fSeconds;
    };
    // The expected wait is 2 s divided by the speed: 2 gives 1 s, 4 gives 0.5 s, and the third
    // press wraps round to 1 and 2 s.
    for (const Step& step : {Step{2, 1.0f}, Step{4, 0.5f}, Step{1, 2.0f}}) {
        ASSERT_TRUE(Tap(player->m_pBtnSpeed));
        EXPECT_EQ(player->GetSpeedX(), step.iSpeed);
        EXPECT_EQ(player->SpeedText(), "速度：x" + std::to_string(step.iSpeed));
        // The number and label change with the press, but the interval already running was set at
        // the old speed. This wait uses it up unmeasured, so that the next one is a whole interval
        // at the new speed.
        SecondsToNextRecord();  // the change applies from the next tick
        EXPECT_NEAR(SecondsToNextRecord(), step.fSeconds, 0.05f) << "speed " << step.iSpeed;
    }
}

// PlayRecords counts from the current cursor, so the two calls before the end cover 1 + 2 = 3
// records: start, deal and pass. The cursor then stands behind the last record, but the player
// only counts as finished once a further tick finds nothing left.
TEST_F(ReplayTest, PauseHoldsTheRecordsAndContinueAfterTheEndRestartsAtSpeedOne) {
    AddStartAndDeal();
    Add(Rec::Pass(2));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    ASSERT_TRUE(Tap(player->m_pBtnPause));
    EXPECT_TRUE(player->IsPaused());
    EXPECT_FALSE(player->m_pBtnPause->isVisible());
    EXPECT_TRUE(player->m_pBtnContinue->isVisible());
    // Longer than two whole intervals at speed 1, so a timer that still ran would have moved the
    // cursor.
    engine::stepSeconds(5);
    EXPECT_EQ(player->m_iCursor, 1) << "nothing plays while paused";
    ASSERT_TRUE(Tap(player->m_pBtnContinue));
    EXPECT_FALSE(player->IsPaused());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(2));
    // The deal gave the viewer 27 cards and a pass takes none away.
    EXPECT_EQ(player->m_pOwnRow->GetCardCount(), 27);
    // The end: the timer stops and continue shows; continue starts again from the first.
    ASSERT_TRUE(Tap(player->m_pBtnSpeed));
    engine::stepSeconds(2);
    EXPECT_TRUE(player->IsFinished());
    EXPECT_TRUE(player->m_pBtnContinue->isVisible());
    EXPECT_FALSE(player->m_pBtnPause->isVisible());
    ASSERT_TRUE(Tap(player->m_pBtnContinue));
    EXPECT_EQ(player->GetSpeedX(), 1);
    EXPECT_EQ(player->m_pOwnRow->GetCardCount(), 0) << "the table is cleared for the new run";
    EXPECT_TRUE(player->m_pBtnPause->isVisible());
    // The new run reads the same records from the top: the start, then the deal that fills the row
    // again.
    ASSERT_NO_FATAL_FAILURE(PlayRecords(2));
    EXPECT_EQ(player->m_pOwnRow->GetCardCount(), 27);
}

// Positions run 0 left, 1 bottom, 2 right, 3 top, and the seat at a position is (viewer's seat +
// position - 1) mod 4. With the viewer on seat 2, position 0 holds seat 1 and position 3 holds
// seat (2 + 3 - 1) mod 4 = 0.
TEST_F(ReplayTest, TheGameStartSeatsTheViewerAtTheBottomWithTheRecordsScoresAndTheDealOpensEveryHand) {
    AddStartAndDeal();
    Add(Rec::Offline(3, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(3));
    // The viewer (seat 2) at the bottom, seat 3 right, seat 0 top, seat 1 left.
    const int seatOfPosition[4] = {1, 2, 3, 0};
    for (int pos = 0; pos < 4; ++pos) {
        const PlayerNodeDef* node = player->GetPlayerNode(pos);
        EXPECT_EQ(node->cSeatNum, seatOfPosition[pos]) << pos;
        EXPECT_EQ(node->iUserID, kUserOfSeat[seatOfPosition[pos]]) << pos;
        EXPECT_STREQ(node->szNickName, kNameOfSeat[seatOfPosition[pos]]) << pos;
        // The start record carries 100, 90, 80 and 70 for seats 0 to 3, so a score put down by
        // position instead of by seat would show up here.
        EXPECT_EQ(node->iScore, 100 - 10 * seatOfPosition[pos]) << pos;
        EXPECT_EQ(node->cRoomOwner, seatOfPosition[pos] == 1 ? 1 : 0) << pos;
        EXPECT_TRUE(player->m_pPlayerInfo[pos]->isVisible()) << pos;
    }
    // Room, hand 3 and total 8 come from the start record; -1 stands for a call not made yet.
    EXPECT_EQ(player->m_pTopUI->describe(), "room=654321 hand=3/8 base=-1 call=-1");
    EXPECT_EQ(player->m_pBottomUI->describe(), "score=80 ts=0 icon=1");
    EXPECT_EQ(player->m_pOwnRow->GetCardCount(), 27);
    // Position 1 is left out because the viewer's cards lie in the own row, not in an open row.
    for (int pos : {0, 2, 3}) {
        EXPECT_TRUE(player->m_pOpenRow[pos]->isVisible()) << pos;
        EXPECT_EQ(player->m_pOpenRow[pos]->GetCardCount(), 27) << pos;
    }
    EXPECT_EQ(BankerMarks(), "-b--") << "the banker's seat (2) shows the mark";
    EXPECT_TRUE(player->m_pGameInfo[2]->IsShown(PlayerGameInfo::MARK_OFFLINE)) << "seat 3 went offline";
    EXPECT_EQ(player->GetPlayerNode(2)->cOffLine, 1);
}

// The user id is changed before the player opens, and it matches none of the replay's four ids.
// Seat 0 then takes the bottom, which puts seat 1 right and seat 3 left, and the bottom bar shows
// seat 0's 100 points.
TEST_F(ReplayTest, AReplayTheViewerDidNotPlayShowsSeatZeroAtTheBottom) {
    QuamLogicLayer::m_UserInfo.iUserID = 99999;
    AddStartAndDeal();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(2));
    EXPECT_EQ(player->GetPlayerNode(1)->cSeatNum, 0);
    EXPECT_EQ(player->GetPlayerNode(2)->cSeatNum, 1);
    EXPECT_EQ(player->GetPlayerNode(0)->cSeatNum, 3);
    EXPECT_EQ(player->m_pBottomUI->describe(), "score=100 ts=0 icon=1");
}

// The called byte packs the row above five bits of face counted from 1: 3 << 5 | 13 = 109. The
// table's card number counts faces from 0 in rows of 15: 3 * 15 + 12 = 57. The value 999 is no
// card; it declares playing alone.
TEST_F(ReplayTest, DeclaringACardMarksItsHoldersAndPlayingAloneLeavesOneAloneMark) {
    AddStartAndDeal();
    Add(Rec::Declare(2, kCalledByte));
    Add(Rec::Declare(0, 999));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(3));
    EXPECT_EQ(player->m_pTopUI->m_iCallCard, kCalledByte);
    EXPECT_EQ(player->m_pSendCard[1]->GetCardNums(), std::vector<int>{kCalledCard}) << "the called card on the table";
    // The banker of the deal is the only holder of the called card, so no second seat gets a mark.
    // The fixture leaves card 57 out of seat 3's hand for this reason.
    EXPECT_EQ(BankerMarks(), "-b--") << "seat 2 alone holds the king of row 3";
    EXPECT_EQ(player->m_pGameInfo[1]->PointValue(), kCalledByte);
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    EXPECT_EQ(player->m_pTopUI->m_iCallCard, 999);
    // The mark moves as well as changing kind: seat 2, the banker of the deal, loses its own when
    // seat 0 declares.
    EXPECT_EQ(BankerMarks(), "---a") << "seat 0 (top) plays alone: one mark, of the alone kind";
    EXPECT_EQ(player->m_pGameInfo[3]->PointValue(), 999);
}

// Turns go by rising seat number, 2, 3, 0, 1, which is bottom, right, top, left on the table. A
// rank above 0 in a play record marks the seat as finished with that place, and a finished seat no
// longer gets the clock.
TEST_F(ReplayTest, PlaysAndPassesMoveTheClockToTheNextSeatThatHasNotFinished) {
    AddStartAndDeal();
    Add(Rec::Play(2, {30}, 0, true));        // the viewer leads
    Add(Rec::Play(3, {31}, 1));              // seat 3 (right) goes out first
    Add(Rec::Pass(0));                       // the clock skips seat 3 and goes to the viewer
    Add(Rec::Play(1, {}, 0));                // a play without cards is a pass
    Add(Rec::Play(0, {1}, 2, false, 3));     // seat 0 goes out second, TS 3
    Add(Rec::Play(1, {16}, 3));              // seat 1 third
    Add(Rec::Pass(2));                       // the others have all finished: no clock
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(3));
    EXPECT_EQ(player->m_pSendCard[1]->GetCardNums(), std::vector<int>{30});
    // The deal gave 27 cards and the lead played one of them.
    EXPECT_EQ(player->m_pOwnRow->GetCardCount(), 26) << "the played card left the hand";
    EXPECT_FALSE(player->m_pClock->isVisible()) << "a new trick resets the clock";
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    EXPECT_EQ(player->m_pGameInfo[2]->Rank(), 1);
    // Seat 3 sits at position 2 and the next seat, 0, at position 3; the clock's position is a
    // place on the table and not a seat number.
    EXPECT_EQ(player->m_pClock->m_iPosition, 3) << "after seat 3 comes seat 0 (top)";
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    EXPECT_TRUE(player->m_pGameInfo[3]->IsShown(PlayerGameInfo::MARK_PASS));
    EXPECT_TRUE(player->m_pClock->isVisible());
    EXPECT_EQ(player->m_pClock->m_iPosition, 0) << "seat 1 (left) is next";
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    EXPECT_TRUE(player->m_pGameInfo[0]->IsShown(PlayerGameInfo::MARK_PASS)) << "a play of no cards shows the pass";
    EXPECT_EQ(player->m_pClock->m_iPosition, 1) << "the viewer is next";
    // Seat 0 and then seat 1 go out here, so with seat 3 already ranked only the viewer is left
    // without a place.
    ASSERT_NO_FATAL_FAILURE(PlayRecords(2));
    EXPECT_EQ(player->m_pPlayerInfo[3]->m_iTS, 3);
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    EXPECT_TRUE(player->m_pGameInfo[1]->IsShown(PlayerGameInfo::MARK_PASS));
    EXPECT_FALSE(player->m_pClock->isVisible()) << "every other seat has finished";
}

// Unlike the other records that name a player, this one carries a table position, so 3 means the
// top row directly and is not turned through the viewer's seat.
TEST_F(ReplayTest, TheExtraRecordShowsTheCalledCardOnTheRowOfItsPosition) {
    AddStartAndDeal();
    Add(Rec::Extra(kCalledByte, 3));
    // The record is built from a list of characters, so its zero byte is kept and it has its full
    // three bytes. It is ignored for its card value and not for its length.
    Add(Rec::Extra(0, 2));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(4));
    EXPECT_EQ(player->m_pTopUI->m_iCallCard, kCalledByte);
    EXPECT_EQ(player->m_pSendCard[3]->GetCardNums(), std::vector<int>{kCalledCard});
    EXPECT_TRUE(player->m_pSendCard[2]->GetCardNums().empty()) << "a card byte of 0 is ignored";
}

// Version 2 is the highest that plays here. Both rounds use the same replay object, so its records
// and their lengths are cleared together before the new start and deal are added.
TEST_F(ReplayTest, AVersionTwoStartPlaysAndAVersionThreeStartIsRefusedAndItsOkEndsThePlayer) {
    for (int version : {2, 3}) {
        SCOPED_TRACE(version);
        replay.m_vcReplayMsg.clear();
        replay.m_vcMsgLen.clear();
        AddStartAndDeal(version);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
        GameMsgBox* box = GameMsgBox::shareMessageBox();
        if (version == 2) {
            EXPECT_FALSE(player->IsRefused());
            EXPECT_FALSE(box->isRunning());
            ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
            // The room list holds the only reference, so this destroys the player. The pointer is
            // stale from here until Open sets it again in the next round.
            player->removeFromParentAndCleanup(true);
            engine::stepFrames(1);
            continue;
        }
        EXPECT_TRUE(player->IsRefused());
        EXPECT_TRUE(player->IsPaused());
        ASSERT_TRUE(box->isRunning());
        EXPECT_EQ(box->m_strMsg, "回放版本过新，请升级");
        engine::stepSeconds(3);
        // The refused start record still counts as played, so the cursor stays at 1 and the deal
        // is never reached.
        EXPECT_EQ(player->m_iCursor, 1) << "nothing more plays under the box";
        ASSERT_TRUE(partnertaps::TapBoxConfirm());
        engine::stepFrames(6);  // the box answers on its next task tick; the player goes a frame later
        EXPECT_FALSE(PlayerOnStage());
        // The confirmed box has destroyed the player, so the fixture must not keep a pointer to
        // it.
        player = nullptr;
        // The player was destroyed: the factory makes a new one.
        IReplayPlayer* next = AppWindowFactory::Instance().ShareReplayView(30);
        EXPECT_FALSE(next->GetReplayLayer()->isRunning());
        // This player is never added to the room list, so nobody else takes over its creation
        // reference; it has to be released here.
        next->GetReplayLayer()->release();
    }
}

TEST_F(ReplayTest, TheResultPanelShowsTheSeatsRowsAndItsAgainButtonRestarts) {
    // SetUp clears the game's text table, so it is read in before the panel builds its labels.
    YULKTS_GameText::ReadGameText();
    AddStartAndDeal();
    // The arrays are indexed by seat. The running scores follow from the start record's: seat 0
    // has 100 - 20 = 80, seat 1 90 - 20 = 70, the viewer on seat 2 80 + 60 = 140, and seat 3 70 -
    // 20 = 50.
    const int side[4] = {0, 0, 1, 0}, multiple[4] = {2, 2, 6, 2}, rank[4] = {2, 3, 1, 4};
    const int score[4] = {-20, -20, 60, -20}, running[4] = {80, 70, 140, 50};
    Add(Rec::Result(side, multiple, rank, score, running, 1700000000));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(3));
    YULKTS_ReplayResultLayer* result = player->m_pResultLayer;
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isRunning());
    EXPECT_EQ(result->describe(), "replay result rows=4");
    EXPECT_EQ(result->m_iTableID, kTable);
    EXPECT_EQ(result->m_iHandNumber, 3);
    ExpectTableDrawn(scene, "partner_replay_result");
    // The labels of the viewer's row (seat 2): multiplier, hand score, running score.
    std::string texts;
    // The label texts are joined in child order with a bar after each. The searches below
    // therefore also check that the values stand next to each other and in this order, not just
    // that they occur somewhere.
    for (engine::Node* child : result->m_pPanel->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts += label->getString() + "|";
    }
    EXPECT_NE(texts.find("x6|60|140|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("654321号房间|3/8|"), std::string::npos) << texts;
    ASSERT_TRUE(Tap(result->m_pBtnAgain));
    // Tap has already run one frame; the panel is removed on the one after it.
    engine::stepFrames(1);
    EXPECT_EQ(player->m_pResultLayer, nullptr);
    EXPECT_EQ(player->m_iCursor, 0);
    // The player's pointer being null does not show that the node left the tree, so the children
    // are searched too.
    for (engine::Node* child : player->getChildren()) {
        EXPECT_EQ(dynamic_cast<YULKTS_ReplayResultLayer*>(child), nullptr) << "the panel went on the frame after the press";
    }
}

// The player changes the global window size while it is open, and the lobby depends on getting its
// own size and resolution policy back when the player is removed.
TEST_F(ReplayTest, TheExitButtonAsksFirstAndOkRemovesThePlayerGivingTheLobbyItsLayoutBack) {
    AddStartAndDeal();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(BasePT::g_iWindowWidth, 1280) << "the replay's table is laid across";
    EXPECT_EQ(BasePT::g_iWindowHeight, 720);
    ASSERT_NO_FATAL_FAILURE(PlayRecords(2));
    ASSERT_TRUE(Tap(player->m_pBtnExit));
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_strMsg, "确定退出回放吗？");
    // The press only opens the question; the player stays on the stage until the box is confirmed.
    EXPECT_TRUE(player->isRunning());
    ASSERT_TRUE(partnertaps::TapBoxConfirm());
    engine::stepFrames(6);
    EXPECT_FALSE(PlayerOnStage());
    player = nullptr;
    EXPECT_EQ(BasePT::g_iWindowWidth, 1136);
    EXPECT_EQ(BasePT::g_iWindowHeight, 640);
    EXPECT_EQ(engine::Director::instance().activeView().getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
}

TEST_F(ReplayTest, AReplayWithoutRecordsEndsAtOnceAndShowsContinue) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Three frames are enough for the first tick, which finds no record and ends the replay at
    // once.
    engine::stepFrames(3);
    EXPECT_TRUE(player->IsFinished());
    EXPECT_TRUE(player->m_pBtnContinue->isVisible());
    EXPECT_EQ(player->ProgressText(), "进度：0/0");
    // Continue restarts the empty replay, and its first tick ends it again, so the button must be
    // back after three more frames.
    ASSERT_TRUE(Tap(player->m_pBtnContinue));
    engine::stepFrames(3);
    EXPECT_TRUE(player->m_pBtnContinue->isVisible());
}

// A text is used as a format only when its placeholders match the arguments. Progress passes two
// numbers, so a %s would read one as a pointer; speed passes one, so a second %d would read an
// argument that is not there. Such texts are shown unchanged, with %% still doubled.
TEST_F(ReplayTest, TheLobbyTextsAreFormatsOnlyWithExactlyTheNumbersTheyAreGiven) {
    QuamLobbyText::g_szLobbyText[103] = "%s of %d";
    QuamLobbyText::g_szLobbyText[104] = "speed %d%%x%d";
    AddStartAndDeal();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    EXPECT_EQ(player->ProgressText(), "%s of %d");
    EXPECT_EQ(player->SpeedText(), "speed %d%%x%d");
    QuamLobbyText::g_szLobbyText[104] = "speed %d%%";
    // The text table was changed without a press of the speed button, so the label is rebuilt by
    // hand. One %d now matches the one number, and %% comes out as a single percent sign.
    player->UpdateSpeedLabel();
    EXPECT_EQ(player->SpeedText(), "speed 1%");
}

TEST_F(ReplayTest, TheHeadPicturesAreAskedOnceAtTheGameStartAndOnlyWholeEntriesAreUsed) {
    LobbyWebServer web("TestSignString16", "TestHeadSign0Dev12");
    // The address has to be in place before the start record plays, because that is when the
    // pictures are asked for.
    std::snprintf(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, sizeof QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl,
                  "%s", web.Url("interface").c_str());
    // Two whole entries and a third cut short by the transport.
    LobbyAnswer answer;
    answer.I32(0).I32(0).I32(kUserOfSeat[0]).Text("http://h/70000.png", 200).I32(kViewer).Text("http://h/me.png", 200);
    // An entry is a 4-byte user id and a 200-byte text, 204 bytes in all. Keeping 100 leaves the
    // id and the beginning of the address readable, so only a check of the entry's whole length
    // keeps it out.
    std::string bytes = answer.Bytes() + LobbyAnswer().I32(kUserOfSeat[3]).Text("http://h/cut.png", 200).Bytes().substr(0, 100);
    web.Answer(46, bytes);
    AddStartAndDeal();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(1));
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(46, &request));
    EXPECT_TRUE(request.bHeadSignOk);
    // Position order starts at the left, so the ids are those of seats 1, 2, 3 and 0.
    EXPECT_STREQ(request.strRecord.data() + 144, "70001,70002,70003,70000") << "ids in position order";
    EXPECT_STREQ(player->GetPlayerNode(3)->szHeadUrl, "http://h/70000.png");
    EXPECT_STREQ(player->GetPlayerNode(1)->szHeadUrl, "http://h/me.png");
    EXPECT_STREQ(player->GetPlayerNode(2)->szHeadUrl, "") << "the entry that did not arrive whole";
    EXPECT_EQ(web.Count(46), 1);
}

// Replays are web data. Each hostile record stands between the deal and a pass of seat 2;
// it is skipped, and what the table shows afterwards is what the pass alone shows.
struct HostileCase {
    // Also becomes the test's name, with other characters than letters and digits turned into
    // underscores, so two cases must still differ after that.
    const char* szName;
    std::string strRecord;
    // Counted as the replay's length list counts, two for each byte of the record: 2 * 7 lists
    // seven bytes.
    int iListedLength;  // -1: the record's own length
};

// Drops the tail and leaves the header as it was, so a cut play still claims its full number of
// cards.
std::string Cut(const std::string& record, std::size_t bytes) { return record.substr(0, bytes); }

// Works on its own copy, so one well-formed deal can serve several cases. The index must lie
// inside the record.
std::string WithByte(std::string record, std::size_t at, int value) {
    record[at] = static_cast<char>(value);
    return record;
}

std::vector<HostileCase> HostileCases() {
    std::vector<int> hands[4];
    FixtureHands(hands);
    // Banker seat 1 differs from seat 2 in the fixture's deal, so a bad deal that was applied
    // would move the banker mark and change the table's state.
    const std::string deal = Rec::Deal(1, hands);
    // Most cases break one thing in a record that is otherwise well formed. Byte 40 of a deal is 2
    // + 27 * 1 + 11, the twelfth card of seat 1. The declaration 0x100 | 109 = 365 has a valid
    // card in its low byte, so it would pass if it were narrowed to a byte before the check. Two
    // cards need 6 + 2 = 8 bytes, so seven are one short.
    return {
        {"start of 23 bytes", Cut(Rec::Start(), 23), -1},
        {"offline of 2 bytes", Cut(Rec::Offline(3, 1), 2), -1},
        {"offline of seat 4", Rec::Offline(4, 1), -1},
        {"deal of 109 bytes", Cut(deal, 109), -1},
        {"deal with banker seat 4", WithByte(deal, 1, 4), -1},
        {"deal with banker seat -1", WithByte(deal, 1, 0xFF), -1},
        {"deal with a card byte of no card", WithByte(deal, 40, 0x0E), -1},
        {"declaration of 7 bytes", Cut(Rec::Declare(2, 999), 7), -1},
        {"declaration of seat 0x80", Rec::Declare(0x80, 999), -1},
        {"declaration of no card", Rec::Declare(2, 0x2F), -1},
        {"declaration of a value beyond a byte", Rec::Declare(2, 0x100 | kCalledByte), -1},
        {"play shorter than its cards", Cut(Rec::Play(2, {30, 31}), 7), -1},
        {"play of seat 5", Rec::Play(5, {30}), -1},
        {"play of 28 cards", WithByte(Rec::Play(2, std::vector<int>(28, 30)), 5, 28), -1},
        {"play of a card byte of no card", WithByte(Rec::Play(2, {30}), 6, 0x1F), -1},
        {"play listed shorter than it is", Rec::Play(2, {30, 31}), 2 * 7},
        {"result of 35 bytes", std::string(35, '\x23'), -1},
        {"pass of 1 byte", std::string(1, '\x25'), -1},
        {"pass of seat 7", Rec::Pass(7), -1},
        {"extra of 2 bytes", Cut(Rec::Extra(kCalledByte, 1), 2), -1},
        {"extra at position 4", Rec::Extra(kCalledByte, 4), -1},
        {"extra of no card", Rec::Extra(0x2F, 1), -1},
        {"kind without a layout", std::string{99, 1, 2, 3}, -1},
        {"empty record", std::string(), -1},
        {"listed as longer than it is", Rec::Pass(2), 100},
    };
}

class HostileReplayTest : public ReplayTest, public ::testing::WithParamInterface<HostileCase> {};

// What the table shows: rows, marks, panels and bars.
std::string TableState(YULKTS_ReplayView* player) {
    // The state is gathered into a string of its own, which stays valid after the player is
    // destroyed and lets two runs be compared in one step.
    std::string out = player->m_pTopUI->describe() + " " + player->m_pBottomUI->describe();
    for (int pos = 0; pos < 4; ++pos) {
        out += "|" + player->m_pGameInfo[pos]->describe() + " " + player->m_pPlayerInfo[pos]->describe() + " rows ";
        out += std::to_string(player->m_pSendCard[pos]->GetCardCount());
        // The viewer's position has no open row to ask; its cards are counted through the own row
        // at the end.
        if (pos != 1) out += "/" + std::to_string(player->m_pOpenRow[pos]->GetCardCount());
    }
    return out + " own " + std::to_string(player->m_pOwnRow->GetCardCount()) + " clock " + player->m_pClock->describe();
}

TEST_P(HostileReplayTest, AHostileRecordIsSkippedAndChangesNothing) {
    const HostileCase& c = GetParam();
    // The reference run: start, deal, pass.
    AddStartAndDeal();
    Add(Rec::Pass(2));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(3));
    const std::string expected = TableState(player);
    // The first player has to go before the second run, since the factory hands out a shared one
    // and Open expects it not to be on the stage.
    player->removeFromParentAndCleanup(true);
    engine::stepFrames(1);

    replay.m_vcReplayMsg.clear();
    replay.m_vcMsgLen.clear();
    // This copy keeps its true length; a false listed length is given only to the copy behind the
    // deal.
    Add(c.strRecord);  // before the game start: no seat has a position yet
    AddStartAndDeal();
    Add(c.strRecord);
    // Must come before the pass is added, because back() is the length of the record added last.
    if (c.iListedLength >= 0) replay.m_vcMsgLen.back() = c.iListedLength;
    Add(Rec::Pass(2));
    ASSERT_NO_FATAL_FAILURE(Open());
    // Skipped records still move the cursor: the bad record, start, deal, the bad record again and
    // the pass make five.
    ASSERT_NO_FATAL_FAILURE(PlayRecords(5));
    EXPECT_EQ(TableState(player), expected);
    // The refusal flag is not part of the compared state, so it is checked apart: a bad record
    // must be passed over without stopping the replay.
    EXPECT_FALSE(player->IsRefused());
}

INSTANTIATE_TEST_SUITE_P(Records, HostileReplayTest, ::testing::ValuesIn(HostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores. The cast
                             // is needed because isalnum is undefined for negative character
                             // values.
                             for (const char* c = info.param.szName; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// These records are well formed; what they lack is the start record that gives seats their
// positions. They are still counted as played, so PlayRecords reaches three while the hand, the
// call and the marks stay as in a new player.
TEST_F(ReplayTest, ARecordBeforeTheGameStartFindsNoSeatAndIsIgnored) {
    Add(Rec::Pass(2));
    Add(Rec::Declare(2, 999));
    std::vector<int> hands[4];
    FixtureHands(hands);
    Add(Rec::Deal(2, hands));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(3));
    EXPECT_EQ(player->m_pOwnRow->GetCardCount(), 0);
    EXPECT_EQ(player->m_pTopUI->m_iCallCard, -1);
    EXPECT_EQ(BankerMarks(), "----");
}

TEST_F(ReplayTest, ScreenshotOfAReplayInPlay) {
    AddStartAndDeal();
    Add(Rec::Declare(2, kCalledByte));
    // Five cards in a row from the viewer's own hand, as the lead of a new trick, which hides the
    // clock; the pass of seat 3 after it moves play on so that the clock is in the picture.
    Add(Rec::Play(2, {30, 31, 32, 33, 34}, 0, true));
    Add(Rec::Pass(3));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayRecords(5));
    ExpectTableDrawn(scene, "partner_replay_in_play");
}

}  // namespace
