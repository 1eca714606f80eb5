// Rules of the hand flow over real sockets: the automatic modes of the winning-tiles panel,
// another seat's concealed gang unseen, the hold of another player's dissolution refusal
// (released with its box, also when another message replaces the box), the own refusal, the
// start-now vote notices, the free room's room cards and the winning seats of a hand result
// checked before they are used.
#include "mahjong/table/MJFlowTestEnv.h"

#include "framework/ui/GameMsgBox.h"
#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/ui/DREBMJ_DissolutionLayer.h"
#include "mahjong/ui/DREBMJ_Result.h"
#include "mahjong/ui/MJ_GameClock.h"
#include "mahjong/ui/MJ_StartNowLayer.h"
#include "mahjong/view/MJ_GameText.h"

namespace mjtable_test {
namespace {

class MJFlowRulesTest : public MJFlowTest {
protected:
    // The own hand of 13 tiles, dealt; the own turn not yet come.
    void OwnHand(const std::vector<int>& tiles) {
        // Emptied first, as the tiles of the previous case are still there and the counts below
        // start from 13.
        hand->RemoveAllCard();
        for (int tile : tiles) hand->AddCard(tile, false, false);
        hand->SetLayoutState(1);
        hand->SetCanPlay(false);
    }
    // An empty text also stands for no box on the stage, so the tests use it to see that a box has
    // gone.
    std::string BoxText() const { return g_pMessageBox && g_pMessageBox->isRunning() ? g_pMessageBox->m_strMsg : ""; }
};

TEST_F(MJFlowRulesTest, AutomaticModesDeclareHuDiscardOrPassOnTheirOwn) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    MJ_HuFanLayer* panel = view->m_pHuFanLayer;
    ASSERT_NE(panel, nullptr);
    enum Message { DRAW_WIN, DRAW, OFFER_HU, OFFER_PENG };
    // One row is a mode, a message from the server and the answer expected from the client without
    // a touch. For a discard the answer stays empty, since the tile is checked instead.
    struct Case {
        const char* what;
        bool autoHu, onlyZiMo;
        Message message;
        int frames;          // when the answer comes (0 at once)
        std::string answer;  // the request's body from +12 ("" none)
        bool discard;        // the answer is a discard (0xA040) of the drawn tile
    };
    // Four triplets and a single 32, so only a second 32 completes the hand. A drawn 5 is of no
    // use to it, and a discarded 27 matches the triplet for a peng offer.
    const std::vector<int> tiles = {0, 0, 0, 9, 9, 9, 18, 18, 18, 27, 27, 27, 32};
    const Case cases[] = {
        {"auto hu, a winning draw: hu after 0.2 s", true, false, DRAW_WIN, 12, ClaimBytes(4, 0, 0, 0, 0), false},
        {"auto hu, a plain draw: the drawn tile after 1.0 s", true, false, DRAW, 60, "", true},
        {"self-drawn only, a plain draw: the drawn tile after 1.0 s", false, true, DRAW, 60, "", true},
        {"self-drawn only, a hu offer on a discard: a pass at once", false, true, OFFER_HU, 0, ClaimBytes(0, 0, 0, 0, 0), false},
        {"auto hu, a hu offer on a discard: hu at once", true, false, OFFER_HU, 0, ClaimBytes(4, 0, 0, 0, 0), false},
        {"auto hu, a peng offer: a pass at once", true, false, OFFER_PENG, 0, ClaimBytes(0, 0, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnHand(tiles);
        // The clock turning to seat 1 is the sign that a case's message has arrived, so the seat
        // left by the previous case has to go first.
        view->m_pGameClock->ClearClock();
        // Both modes are set before the message goes out, because the client decides on its answer
        // when the message arrives.
        panel->SetAutoHu(c.autoHu);
        panel->SetOnlyHuZiMo(c.onlyZiMo);
        switch (c.message) {
            case DRAW_WIN: ASSERT_TRUE(mj.SendDraw(1, 32, 60, true)); break;
            case DRAW: ASSERT_TRUE(mj.SendDraw(1, 5, 60)); break;
            case OFFER_HU:
                // The discard is played out before the offer follows, as the offer refers to the
                // tile on the table.
                Play([&] { return mj.SendDiscard(0, 32); });
                ASSERT_TRUE(mj.SendClaimOptions(1, false, false, false, true));
                break;
            case OFFER_PENG:
                Play([&] { return mj.SendDiscard(0, 27); });
                ASSERT_TRUE(mj.SendClaimOptions(1, false, false, true, false));
                break;
        }
        if (c.message == DRAW || c.message == DRAW_WIN) {
            ASSERT_TRUE(RunUntil([&] { return hand->GetCount() == 14; }, 1));
            EXPECT_EQ(view->m_pGameClock->m_iSeat, 1);
            EXPECT_FALSE(hand->IsClaimBarShown()) << "no buttons in an automatic mode";
            // Stops three frames short of the answer, then goes two beyond it: for 1.0 s that is
            // 57 frames without a request and 62 with one, for 0.2 s it is 9 and 14.
            Pump(c.frames - 3);
            EXPECT_TRUE(NoRequest()) << "not before its time";
            Pump(5);
        } else {
            // The answer sets the own clock.
            ASSERT_TRUE(RunUntil([&] { return view->m_pGameClock->m_iSeat == 1; }, 1));
        }
        if (c.discard) {
            EXPECT_EQ(DiscardByte(), c.message == DRAW ? B(5) : B(32)) << "the drawn tile";
            // The server's echo completes the discard, which would otherwise still be open when
            // the next case deals its hand.
            Play([&] { return mj.SendDiscard(1, 5); });
        } else {
            EXPECT_EQ(ClaimBody(), c.answer);
            EXPECT_FALSE(hand->IsClaimBarShown());
        }
        RunSeconds(0.3f);
    }
    // Neither mode: the offer shows its buttons and waits.
    panel->SetAutoHu(false);
    panel->SetOnlyHuZiMo(false);
    OwnHand(tiles);
    Play([&] { return mj.SendDiscard(0, 32); });
    Play([&] { return mj.SendClaimOptions(1, false, false, false, true); });
    // The same offer that was answered at once above now only shows buttons, and no request may
    // leave until one is pressed.
    EXPECT_EQ(BarButtons(), (std::vector<int>{4, 5}));
    EXPECT_TRUE(NoRequest());
}

TEST_F(MJFlowRulesTest, AnotherSeatsConcealedGangIsNotSeenButAnExposedOneIs) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    for (int seat : {2, 3}) {
        // The other seats hold 13 hidden tiles, so the counts below show what a gang takes out of
        // the hand.
        for (int i = 0; i < 13; ++i) view->OtherHand(seat)->AddCard(0, true, false);
    }
    // With -1 as the giving seat the gang is concealed. All four tiles leave the hand, 13 to 9,
    // yet the count of seen tiles must stay 0, since this player never saw them.
    Play([&] { return mj.SendGang(2, -1, 30); });
    EXPECT_EQ(Seen(30), 0) << "a concealed gang of another seat";
    EXPECT_EQ(view->m_pHandCard[2]->GetCount(), 9);
    Play([&] { return mj.SendDiscard(2, 31); });
    Play([&] { return mj.SendGang(3, 2, 31); });
    // One discard plus three from the claimer's hand make 4, and the hand goes from 13 to 10.
    // Counting the claimed tile again would give 5.
    EXPECT_EQ(Seen(31), 4) << "the discard and three tiles laid down";
    EXPECT_EQ(view->m_pHandCard[3]->GetCount(), 10);
}

TEST_F(MJFlowRulesTest, AnotherSeatsChiAndPengHoldTheQueueUntilTheirBannersEnd) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    for (int seat : {2, 3}) {
        for (int i = 0; i < 13; ++i) view->OtherHand(seat)->AddCard(0, true, false);
    }
    Play([&] { return mj.SendDiscard(0, 5); });
    ASSERT_TRUE(mj.SendChi(2, 0, 3, 4, 5));
    // Sent right behind the chi as a probe: as long as it stays in the queue, the banner holds the
    // table.
    ASSERT_TRUE(mj.SendReady(0));
    ASSERT_TRUE(RunUntil([&] { return view->m_pHandCard[2]->m_vcCPG.size() == 1; }, 1));
    EXPECT_EQ(Lock(), 1) << "another seat's chi banner holds";
    EXPECT_EQ(Seen(3), 1) << "the claimer's two tiles are seen";
    EXPECT_EQ(Seen(4), 1);
    EXPECT_EQ(Seen(5), 1) << "the discard was seen already";
    // Two tiles leave the hand for the chi, 13 to 11; the third is the discard.
    EXPECT_EQ(view->m_pHandCard[2]->GetCount(), 11);
    // 0.5 s is still inside the banner's 12 ticks of 0.05 s, which make 0.6 s, so the ready notice
    // must not have moved.
    RunSeconds(0.5f);
    EXPECT_EQ(Lock(), 1);
    EXPECT_EQ(view->QueueSize(), 1);
    ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 1)) << "12 ticks of 0.05 s";
    Play([&] { return mj.SendDiscard(2, 7); });
    ASSERT_TRUE(mj.SendPeng(3, 2, 7));
    ASSERT_TRUE(RunUntil([&] { return view->m_pHandCard[3]->m_vcCPG.size() == 1; }, 1));
    EXPECT_EQ(Lock(), 1) << "another seat's peng banner holds";
    // The discard counted once, and the two tiles laid down with it make 3.
    EXPECT_EQ(Seen(7), 3);
    ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 1));
}

TEST_F(MJFlowRulesTest, AnotherPlayersRefusalHoldsTheQueueUntilItsBoxGoesEvenWhenReplaced) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // Both ways out of the box have to end the hold. Confirming runs the refusal's own callbacks,
    // while a replaced box never calls them.
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "the box replaced" : "the box confirmed");
        Play([&] { return mj.SendDissolve(1, 2, 60); });
        DREBMJ_DissolutionLayer* dialog = GetDissolutionLayer();
        ASSERT_NE(dialog, nullptr);
        // The applicant, seat 2, counts as having agreed already, hence the 1 in the third place.
        EXPECT_EQ(dialog->describe(), "applicant=" + MJ_GameText::Format(MJ_GameText::GetText(9), "s", "南风", 0) +
                                          " votes=0,0,1,0 seconds=60 buttons=1");
        Play([&] { return mj.SendDissolve(2, 0); });
        EXPECT_EQ(dialog->m_iState[0], 1);
        // Seat 3 refuses, with the ready notice right behind it to show whether the queue is held.
        ASSERT_TRUE(mj.SendDissolve(3, 3));
        ASSERT_TRUE(mj.SendReady(0));
        ASSERT_TRUE(RunUntil([&] { return !BoxText().empty(); }, 1));
        EXPECT_EQ(BoxText(), MJ_GameText::Format(MJ_GameText::GetNewText(8), "s", "西风", 0));
        // The dialog marks agreement with 1 and refusal with 2.
        EXPECT_EQ(dialog->m_iState[3], 2);
        RunSeconds(0.5f);
        EXPECT_EQ(Lock(), 1) << "held while the box shows";
        EXPECT_EQ(view->QueueSize(), 1);
        if (replaced) {
            // Another part of the table puts its own message into the shared box: the refusal's
            // callbacks are gone with it, the hold must not stay.
            GameMsgBox::shareMessageBox()->ShowMessage("other", MSG_BOX_CONFIRM, view);
        } else {
            engine::Node* box = g_pMessageBox;
            ASSERT_NE(box, nullptr);
            engine::Node* confirm = nullptr;
            // The layout's one button: its menu is the box's only touch child.
            std::function<void(engine::Node*)> find = [&](engine::Node* node) {
                for (engine::Node* child : node->getChildren()) {
                    if (!confirm && dynamic_cast<ZorvButton*>(child)) confirm = child;
                    find(child);
                }
            };
            find(box);
            ASSERT_NE(confirm, nullptr);
            engine::tapAtDesignPoint(confirm->convertToWorldSpace(engine::Point(0, 0)));
        }
        ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 2));
        RunSeconds(0.2f);
        EXPECT_EQ(view->QueueSize(), 0) << "the ready notice goes on";
        EXPECT_EQ(GetDissolutionLayer(), nullptr) << "the vote closes with the box";
        EXPECT_FALSE(view->m_bDissolveRefuseHold);
        // Closes the box that replaced the refusal; otherwise its text would still be there at the
        // final check.
        GameMsgBox::shareMessageBox()->CloseDialog(0);
        RunSeconds(0.2f);
    }
    // The own refusal closes the vote and leaves the hold alone.
    Play([&] { return mj.SendDissolve(1, 2, 60); });
    ASSERT_NE(GetDissolutionLayer(), nullptr);
    // Seat 1 is the own one. Its refusal needs neither a box nor a hold, because the player knows
    // of it already.
    Play([&] { return mj.SendDissolve(3, 1); });
    EXPECT_EQ(Lock(), 0);
    EXPECT_EQ(GetDissolutionLayer(), nullptr);
    EXPECT_TRUE(BoxText().empty());
}

TEST_F(MJFlowRulesTest, ADissolutionNoticeBeforeTheFirstGameIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The same notice opens the dialog in the tests above, so the state 0 is what makes the table
    // ignore it.
    DREBMJ_GameView::m_iGameStatue = 0;
    Play([&] { return mj.SendDissolve(1, 2, 60); });
    EXPECT_EQ(GetDissolutionLayer(), nullptr);
}

TEST_F(MJFlowRulesTest, StartNowNoticesOpenMarkAndCloseTheVote) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The first number is the kind of notice, followed by the seat it is about and the number of
    // players seated.
    Play([&] { return mj.SendStartNow(1, 2, 3); });
    ASSERT_NE(view->m_pStartNowLayer, nullptr);
    // Unlike in the dissolution vote, the proposer is not marked: all four votes start at 0.
    EXPECT_EQ(view->m_pStartNowLayer->describe(), "proposer=2 seated=3 votes=0,0,0,0 buttons=1");
    Play([&] { return mj.SendStartNow(2, 1, 3); });
    EXPECT_EQ(view->m_pStartNowLayer->m_iState[1], 1);
    Play([&] { return mj.SendStartNow(3, 3, 3); });
    EXPECT_EQ(view->m_pStartNowLayer, nullptr) << "a refusal ends the vote";
    EXPECT_EQ(BoxText(), MJ_GameText::Format(MJ_GameText::GetNewText(92), "sd", "西风", 3));
    // The vote is opened again, so that kind 4 has one to close. It ends the vote as kind 3 does,
    // but with another text.
    Play([&] { return mj.SendStartNow(1, 2, 3); });
    Play([&] { return mj.SendStartNow(4, 2, 3); });
    EXPECT_EQ(view->m_pStartNowLayer, nullptr);
    EXPECT_EQ(BoxText(), MJ_GameText::Format(MJ_GameText::GetNewText(93), "sd", "南风", 3));
    // Kind 1 would normally open a vote; the added text takes its place, and no layer may appear.
    Play([&] { return mj.SendStartNow(1, 2, 3, "只有文字"); });
    EXPECT_EQ(view->m_pStartNowLayer, nullptr) << "a text notice shows its text only";
    EXPECT_EQ(BoxText(), "只有文字");
    RunSeconds(5.2f);
    EXPECT_TRUE(BoxText().empty()) << "the box closes after 5 s";
}

TEST_F(MJFlowRulesTest, TheOwnerOfAFreeRoomKeepsTheRoomCard) {
    // The second argument makes this a free room. The hand is still counted as played, so only the
    // charge is left out.
    ASSERT_NO_FATAL_FAILURE(SeatRoom(2, 1));
    MJGameResultServer result;
    result.cDrawnHand = 1;
    Play([&] { return mj.SendHandResult(result); });
    ASSERT_TRUE(view->m_bResultShowing);
    EXPECT_EQ(view->m_TableItem.iGamesPlayed, 1);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 5) << "a free room costs no room card";
}

TEST_F(MJFlowRulesTest, WinningSeatsWithoutAPlayerAreSkipped) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());  // seat 0 is empty
    hand = view->SelfHand();
    // The counts go by position at the table, which matches the seat number here. A winner's row
    // holds 13 tiles and the winning one.
    struct Case {
        const char* what;
        std::vector<int> winSeats;
        int winner;
        std::vector<int> counts;  // winning-row tiles by position
    };
    const Case cases[] = {
        {"the first winning seat is empty: no winning tile", {0, 2}, 0, {0, 13, 13, 13}},
        {"an empty winning seat after a seated one is skipped", {2, 0}, 2, {0, 13, 14, 13}},
        {"no winner named", {2}, -1, {0, 13, 13, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MJGameResultServer result;
        for (int seat = 0; seat < 4; ++seat) {
            // Seat 0 gets tiles and a winning tile as well, so its expected 0 has to come from the
            // empty seat and not from missing data.
            for (int i = 0; i < 13; ++i) result.stHandCards[seat].Push(i);
            result.cHuCardGiven[seat] = 1;
            result.iHuCard[seat] = 20;
        }
        // Unused places hold -1, because 0 would name seat 0 as a winner.
        for (int i = 0; i < 4; ++i) result.cWinSeat[i] = -1;
        for (std::size_t i = 0; i < c.winSeats.size() && i < 4; ++i) result.cWinSeat[i] = static_cast<signed char>(c.winSeats[i]);
        result.cWinner = static_cast<signed char>(c.winner);
        Play([&] { return mj.SendHandResult(result); });
        ASSERT_TRUE(view->m_bResultShowing);
        for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(view->m_pHuCard[pos]->GetCount(), c.counts[static_cast<std::size_t>(pos)]) << pos;
        RunSeconds(1.1f);
        PressButton(view->m_pResult->SecondButton());
        // The ready request shows that the button has left the result, and the lock must be free
        // before the next case sends its own.
        Request<ReadyReq>();
        RunSeconds(0.2f);
        EXPECT_EQ(Lock(), 0);
    }
}

}  // namespace
}  // namespace mjtable_test
