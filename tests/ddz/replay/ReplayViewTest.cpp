// The Dou Di Zhu replay player: a replay fetched from the scripted web interface and opened
// through the window factory, played on the stepped clock at every speed with pause, the
// hands face up after the deal, the landlord's twenty and each play, the multiplier after
// the bomb and the rocket, the scores and the result panel, replay and exit by touch; the
// start record's cap, the clock that presses nothing, a replay of another game, hostile
// records and a head-picture answer cut short. Screenshots of the player are left in
// GC_SCREENSHOT_DIR for a look.
#include "ReplayTestEnv.h"

#include "ddz/cards/BaseCard.h"
#include "ddz/cards/ReplayCards.h"
#include "ddz/cards/SendCard.h"
#include "ddz/cards/SmallShowCard.h"
#include "ddz/ui/GameClock.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenBottomUI.h"
#include "ddz/ui/SanRenReplayResultLayer.h"
#include "ddz/ui/SanRenTopUI.h"
#include "framework/ui/ZorvLableText.h"

#include <ctime>

namespace {

using namespace replaytest;

std::string LabelText(const ZorvLableText* label) { return label ? label->getString() : std::string(); }

// The whole hand, end to end: fetched (type 43), opened, head pictures asked (type 46), played
// on 0.05 s ticks, every speed, pause, the result, the replay button, exit.
TEST_F(ReplayTest, AFetchedHandPlaysAtEverySpeedToItsResultAndTheViewLeavesByTouch) {
    web.Answer(replayanswers::kReplayData,
               replayanswers::ReplayDataAnswer(Head(), replayanswers::RecordText(HandRecords())));
    GameMsgBox::shareMessageBox()->ShowMessage("waiting", MSG_BOX_TIP, roomList);
    ASSERT_EQ(LobbyReplayData::shareReplayData()->OpenReplay(kReplayCode, roomList), LobbyReplayData::REPLAY_OPENED);
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(replayanswers::kReplayData, &request));
    ASSERT_EQ(request.strRecord.size(), 148u);
    EXPECT_EQ(replayanswers::RequestI32(request.strRecord, 144), kReplayCode);
    SanRen_ReplayView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), roomList);
    EXPECT_EQ(view->getZOrder(), 105);
    EXPECT_EQ(ShownBox(), nullptr) << "the waiting box is closed";
    EXPECT_EQ(BasePT::g_iWindowWidth, 1280);
    EXPECT_EQ(engine::Director::instance().activeView().getDesignResolutionSize().width, 1280);
    EXPECT_EQ(LabelText(view->ProgressLabel()), "进度：0/11");
    EXPECT_EQ(LabelText(view->SpeedLabel()), "1倍速");

    // The start: the first tick plays it, asks the head pictures once and seats the players.
    ASSERT_EQ(FramesToNextRecord(), 1);
    ASSERT_TRUE(web.WaitRequest(replayanswers::kHeadUrls, &request));
    EXPECT_STREQ(request.strRecord.data() + 144, "70003,70001,70002");
    EXPECT_EQ(view->TopBar()->m_iTableID, 345678);
    EXPECT_EQ(view->TopBar()->m_iPlayedNum, 3);
    EXPECT_EQ(view->TopBar()->m_iFendDing, 32);
    EXPECT_EQ(view->PlayerAt(0).iUserID, kLeftUser);
    EXPECT_EQ(view->PlayerAt(2).iUserID, kRightUser);
    EXPECT_STREQ(view->PlayerAt(1).szNickName, "Own");
    EXPECT_STREQ(view->PlayerAt(2).szHeadUrl, "http://127.0.0.1:9/right.png");
    EXPECT_EQ(view->PlayerAt(1).cRoomOwner, 1);
    EXPECT_TRUE(view->PanelAt(0)->isVisible());
    EXPECT_EQ(view->BottomBar()->m_iScore, 90);
    std::tm local{};
    const std::time_t start = 1700000000;
    localtime_r(&start, &local);
    char when[64];
    std::snprintf(when, sizeof when, "开局时间：%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    EXPECT_EQ(LabelText(view->InfoLabel()), when);
    EXPECT_EQ(LabelText(view->ProgressLabel()), "进度：1/11");

    // A record every 1.6 s at speed 1: the deal shows every hand face up.
    EXPECT_EQ(FramesToNextRecord(), 32);
    EXPECT_EQ(Cards(view->HandAt(1)), Sorted(HandOfSeat(1)));
    EXPECT_EQ(Cards(view->HandAt(0)), Sorted(HandOfSeat(0)));
    EXPECT_EQ(Cards(view->HandAt(2)), Sorted(HandOfSeat(2)));
    EXPECT_TRUE(view->HandAt(0)->isVisible());
    EXPECT_EQ(view->Clock()->m_iSeat, 0) << "the first bidder's clock";
    EXPECT_EQ(view->Clock()->m_iSeconds, 5);

    // Faster: 0.8 s, then 0.4 s, then back to 1.6 s.
    TapButton(view->GetButton(SanRen_ReplayView::BTN_SPEED_UP));
    EXPECT_EQ(LabelText(view->SpeedLabel()), "2倍速");
    FramesToNextRecord();  // the first bid, on the next tick that divides by 16
    EXPECT_EQ(view->MarksAt(0)->m_iPoints, 1);
    EXPECT_EQ(FramesToNextRecord(), 16);
    TapButton(view->GetButton(SanRen_ReplayView::BTN_SPEED_UP));
    EXPECT_EQ(view->GetSpeedX(), 4);
    FramesToNextRecord();
    EXPECT_EQ(view->m_iPlayedNum, 5) << "three bids";
    EXPECT_EQ(view->TopBar()->m_iBasePoint, 2) << "the highest bid";
    EXPECT_EQ(FramesToNextRecord(), 8);
    // The landlord: the own seat holds 20 with the base cards, face up on the row too.
    EXPECT_EQ(Cards(view->HandAt(1)), Sorted(Join({HandOfSeat(1), BaseCards()})));
    std::vector<int> base;
    view->BaseCardRow()->GetBaseCard(base);
    EXPECT_EQ(Sorted(base), BaseCards());
    EXPECT_TRUE(view->MarksAt(1)->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    EXPECT_FALSE(view->MarksAt(0)->IsShown(PlayerGameInfo::MARK_POINT)) << "the bids are gone";
    TapButton(view->GetButton(SanRen_ReplayView::BTN_SPEED_UP));
    EXPECT_EQ(LabelText(view->SpeedLabel()), "1倍速") << "faster at speed 4 returns to speed 1";

    // Pause holds the progress; continue plays on.
    TapButton(view->GetButton(SanRen_ReplayView::BTN_PAUSE));
    EXPECT_TRUE(view->m_bPaused);
    EXPECT_FALSE(view->GetButton(SanRen_ReplayView::BTN_PAUSE)->isVisible());
    EXPECT_TRUE(view->GetButton(SanRen_ReplayView::BTN_CONTINUE)->isVisible());
    engine::stepFrames(100, SanRen_ReplayView::kTick);
    EXPECT_EQ(view->m_iPlayedNum, 6);
    EXPECT_EQ(LabelText(view->ProgressLabel()), "进度：6/11");
    TapButton(view->GetButton(SanRen_ReplayView::BTN_CONTINUE));
    EXPECT_FALSE(view->m_bPaused);

    // The bomb, the pass and the rocket: the multiplier doubles twice. Back at speed 1 the
    // records come every 1.6 s again.
    PlayUntil(7);
    EXPECT_EQ(Cards(view->SendCardAt(1)), Sorted(Four(2)));
    EXPECT_EQ(view->HandAt(1)->GetCardCount(), 16);
    EXPECT_EQ(view->TopBar()->m_iBeiShu, 2);
    EXPECT_EQ(FramesToNextRecord(), 32);
    EXPECT_TRUE(view->MarksAt(2)->IsShown(PlayerGameInfo::MARK_PASS));
    EXPECT_EQ(view->SendCardAt(2)->GetCardCount(), 0);
    PlayUntil(9);
    EXPECT_EQ(Cards(view->SendCardAt(0)), (std::vector<int>{13, 14}));
    EXPECT_EQ(view->HandAt(0)->GetCardCount(), 15);
    EXPECT_EQ(view->TopBar()->m_iBeiShu, 4);
    EXPECT_EQ(view->Clock()->m_iSeat, 1) << "the next seat's turn";
    ExpectTableDrawn(scene, "ddz_replay_play");
    PlayUntil(10);
    EXPECT_TRUE(view->MarksAt(2)->IsShown(PlayerGameInfo::MARK_OFFLINE));
    EXPECT_TRUE(view->PlayerAt(2).bOffLine);
    TapButton(view->GetButton(SanRen_ReplayView::BTN_SPEED_UP));
    EXPECT_EQ(view->GetSpeedX(), 2);

    // The result: scores, the panel, and the end of the records.
    PlayUntil(11);
    EXPECT_EQ(view->PlayerAt(0).iScore, 108);
    EXPECT_EQ(view->PlayerAt(1).iScore, 74);
    EXPECT_EQ(view->PlayerAt(2).iScore, 88);
    EXPECT_EQ(view->BottomBar()->m_iScore, 74);
    SanRenReplayResultLayer* result = view->ResultPanel();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_iScoreChange[1], -16);
    EXPECT_EQ(result->m_iLandlordPos, 1);
    EXPECT_EQ(result->m_Table.iMultiple, 4);
    EXPECT_TRUE(result->m_bRocket);
    EXPECT_EQ(result->m_iBombCount, 1);
    engine::stepFrames(20, SanRen_ReplayView::kTick);
    EXPECT_FALSE(view->GetButton(SanRen_ReplayView::BTN_PAUSE)->isVisible()) << "every record played";
    ExpectTableDrawn(scene, "ddz_replay_end");

    // The result's replay button (its second) starts over at speed 1.
    TapButton(view->GetButton(SanRen_ReplayView::BTN_SPEED_UP));
    EXPECT_EQ(view->GetSpeedX(), 2) << "the bar takes no touch under the result";
    std::vector<ZorvButton*> buttons;
    for (engine::Node* child : result->getChildren()) {
        if (auto* button = dynamic_cast<ZorvButton*>(child)) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 2u);
    TapNow(buttons[1]);
    EXPECT_EQ(view->ResultPanel(), nullptr);
    EXPECT_EQ(view->GetSpeedX(), 1);
    EXPECT_EQ(view->HandAt(1)->GetCardCount(), 0);
    EXPECT_FALSE(view->PanelAt(0)->isVisible());
    ASSERT_EQ(FramesToNextRecord(), 1);
    EXPECT_EQ(view->m_iPlayedNum, 1);
    EXPECT_EQ(view->PlayerAt(1).iScore, 90) << "the scores start from the header again";
    EXPECT_EQ(web.Count(replayanswers::kHeadUrls), 1) << "the head pictures are asked once";

    // Exit asks; OK removes the view and gives the lobby its layout back.
    TapButton(view->GetButton(SanRen_ReplayView::BTN_EXIT));
    EXPECT_EQ(BoxText(), SR_GameText::GetText(189));
    ConfirmBox();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(BasePT::g_iWindowWidth, 1136);
    EXPECT_EQ(BasePT::g_iWindowHeight, 640);
    EXPECT_EQ(engine::Director::instance().activeView().getDesignResolutionSize().width, 1136);

    // The same code again is served from the cache.
    ASSERT_EQ(LobbyReplayData::shareReplayData()->OpenReplay(kReplayCode, roomList), LobbyReplayData::REPLAY_OPENED);
    EXPECT_EQ(web.Count(replayanswers::kReplayData), 1);
    ASSERT_NE(View(), nullptr);
}

}  // namespace
