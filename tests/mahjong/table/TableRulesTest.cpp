// Rules of the mahjong table view: the seat mapping of four, three and two seats, the
// start-now button's rule and its delay, the 200 ms touch rule and the detail panels, the
// message holds with the first-pass ids and unknown ids, the back key and the view switch.
#include "mahjong/table/MJTableTestEnv.h"

#include "engine/KeypadDispatcher.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"
#include "framework/ui/ZorvButton.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/ui/MJ_TopUI.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "services/WXAddFriendsLayer.h"

#include <cmath>
#include <limits>

namespace mjtable_test {
namespace {

// With four seats the position works out as (seat - ownSeat + 1) modulo 4: own seat 2 and seat 0
// give (0 - 2 + 1) modulo 4 = 3, the top. With three seats the next seat in turn order goes to 2
// and the one after it to 0, so own seat 2 sees seat 0 on the right. With two seats any other seat
// goes to 3.
TEST(MJSeatMapping, PositionsOfFourThreeAndTwoSeats) {
    struct Case {
        // The fields stand in the order the cases are read, while MapSeatPosition takes seat,
        // ownSeat and maxPlayer. Keep the call below in step if either order changes.
        int maxPlayer, ownSeat, seat, pos;
    };
    const Case cases[] = {
        // Four seats: the own seat at the bottom, then right, top and left in seat order.
        {4, 0, 0, 1}, {4, 0, 1, 2}, {4, 0, 2, 3}, {4, 0, 3, 0},
        {4, 2, 2, 1}, {4, 2, 3, 2}, {4, 2, 0, 3}, {4, 2, 1, 0},
        // Three seats: nobody at the top.
        {3, 0, 1, 2}, {3, 0, 2, 0},
        {3, 1, 0, 0}, {3, 1, 2, 2},
        {3, 2, 0, 2}, {3, 2, 1, 0},
        // Two seats: the opponent sits at the top.
        {2, 0, 1, 3}, {2, 1, 0, 3}, {2, 1, 1, 1}, {2, 3, 2, 3},
        // No position.
        {4, 0, 4, -1}, {4, 0, -1, -1}, {4, -1, 1, -1}, {4, 4, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DREBMJ_GameView::MapSeatPosition(c.seat, c.ownSeat, c.maxPlayer), c.pos)
            << c.maxPlayer << " seats, own seat " << c.ownSeat << ", seat " << c.seat;
    }
}

// Coordinates are degrees, longitude before latitude in each pair. A pair of fixes with a value
// that is not finite has no distance and answers -1, which a caller can tell from the 0 of two
// equal fixes.
TEST(MJSeatDistance, MetresBetweenTwoFixes) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float lon1, lat1, lon2, lat2;
        int metres;
    };
    // One degree of latitude along a meridian is 6371000 * pi / 180, about 111195 metres on a
    // sphere of radius 6371 km. The swapped case shows that the direction does not change the
    // sign.
    const Case cases[] = {
        {116, 40, 116, 40, 0},
        {116, 0, 116, 1, 111195},
        {116, 1, 116, 0, 111195},
        {nan, 40, 116, 40, -1},
        {116, 40, 116, nan, -1},
        {inf, 40, 116, 40, -1},
        {116, -inf, 116, 40, -1},
    };
    for (const Case& c : cases) {
        const int metres = DREBMJ_GameView::DistanceMetres(c.lon1, c.lat1, c.lon2, c.lat2);
        // The error value is compared exactly, because the tolerance of 2 metres would also accept
        // 0 or 1 in place of -1. Real distances get the tolerance for rounding to whole metres.
        if (c.metres < 0) EXPECT_EQ(metres, -1) << c.lon1 << "," << c.lat1 << " " << c.lon2 << "," << c.lat2;
        else EXPECT_NEAR(metres, c.metres, 2) << c.lon1 << "," << c.lat1 << " " << c.lon2 << "," << c.lat2;
    }
}

// Here the seat mapping runs on the view's own player records, in both directions. The lookups
// answer -1 when the seat asked for has no player, when nobody sits at the position, or when the
// record that marks the own seat is missing.
TEST_F(MJTableStateTest, TheViewMapsSeatsFromItsRecords) {
    view->m_TableItem.iMaxPlayer = 3;
    Seat(0, kOwnUser);
    Seat(2, 70002);
    EXPECT_EQ(view->GetTablePosByTableNumExtra(2), 0) << "three seats, own seat 0: seat 2 sits left";
    EXPECT_EQ(view->GetTablePosByTableNumExtra(1), -1) << "an empty record";
    EXPECT_EQ(view->GetTableExtraByTablePos(0), 2);
    // Position 3 is never filled at a table of three, so the reverse lookup finds no seat for it.
    EXPECT_EQ(view->GetTableExtraByTablePos(3), -1);
    // Seat 2 is still occupied at this point. Only the reference seat is gone, and without it the
    // offset between the seats cannot be worked out.
    view->m_PlayerNode[0].Reset();
    EXPECT_EQ(view->GetTablePosByTableNumExtra(2), -1) << "without the own record no seat has a position";
}

// The button needs all conditions at once: at least two players but not a full table, the minimum
// reached, start-now allowed, no game running and the delay over. Its overlay picture follows the
// number of players seated, not the size of the table.
TEST_F(MJTableStateTest, StartNowButtonRule) {
    struct Case {
        const char* what;
        int seated, maxPlayer, minPlayer, allowed, gameStatue;
        bool delayPassed;
        const char* overlay;  // null: no visible button
    };
    // The hidden cases each lack one condition. "One of four" sets the minimum to 1, so the
    // minimum is met and the button stays away for the single player alone; "below the minimum"
    // has 2 seated against 3 required.
    const Case cases[] = {
        {"three of four", 3, 4, 2, 1, 0, true, "yulkmj_zb_dh3.png"},
        {"two of four", 2, 4, 2, 1, 0, true, "yulkmj_zb_dh2.png"},
        {"two of three", 2, 3, 2, 1, 0, true, "yulkmj_zb_dh2.png"},
        {"one of four", 1, 4, 1, 1, 0, true, nullptr},
        {"the room is full", 4, 4, 2, 1, 0, true, nullptr},
        {"below the minimum", 2, 4, 3, 1, 0, true, nullptr},
        {"start-now not allowed", 3, 4, 2, 0, 0, true, nullptr},
        {"a game has started", 3, 4, 2, 1, 1, true, nullptr},
        {"the delay runs", 3, 4, 2, 1, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        // The same view serves every case, so all four records are emptied first; otherwise
        // players of the case before would be counted too.
        for (int seat = 0; seat < 4; ++seat) view->m_PlayerNode[seat].Reset();
        Seat(1, kOwnUser);
        // The count starts at 1 because the own player already sits in seat 1, which the loop
        // skips. For three seated players it fills seats 0 and 2; for one it adds nobody.
        for (int seat = 0, n = 1; n < c.seated; ++seat) {
            if (seat == 1) continue;
            Seat(seat, 70100 + seat);
            ++n;
        }
        view->m_TableItem.iMaxPlayer = c.maxPlayer;
        view->m_TableItem.cStartNowMinPlayer = static_cast<char>(c.minPlayer);
        view->m_TableItem.cStartNowAllowed = static_cast<char>(c.allowed);
        DREBMJ_GameView::m_iGameStatue = c.gameStatue;
        view->m_bStartNowTimePassed = c.delayPassed;
        view->JudgeShowStartNowBtn();
        ZorvButton* button = view->m_pBtnStartNow;
        // The button may not exist yet or may remain hidden from an earlier case. Both count as no
        // button, so the pointer is tested before it is used.
        if (!c.overlay) {
            EXPECT_TRUE(!button || !button->isVisible()) << c.what;
            continue;
        }
        ASSERT_NE(button, nullptr) << c.what;
        EXPECT_TRUE(button->isVisible()) << c.what;
        EXPECT_STREQ(button->m_szAboveImg, c.overlay) << c.what;
        EXPECT_EQ(button->getPosition(), engine::Point(640, 80)) << c.what << ": the window's centre, y 80 on the 3D table";
    }
    // The game state is a static member and outlives this view, so it goes back to 0 for the tests
    // that follow.
    DREBMJ_GameView::m_iGameStatue = 0;
}

// The delay set in the table info holds the button back even though two players are already
// enough, as the next test shows with the same room and no delay.
TEST_F(MJTableTest, ADelayedStartNowJudgementWaitsThirtySeconds) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    MJTableInfo info = MJServerScript::Room(345678, 8, 4);
    info.cStartNowDelay = 1;
    Deliver([&] { return mj.SendTableInfo(info); });
    Deliver([&] { return mj.SendPlayer(MJServerScript::Player(kOwnUser, 0, "自己")); });
    Deliver([&] { return mj.SendPlayer(MJServerScript::Player(70002, 1, "南风")); });
    EXPECT_FALSE(view->m_pBtnStartNow && view->m_pBtnStartNow->isVisible());
    // The two steps add up to 30.5 seconds, so the button has to appear between 29 and 30.5
    // seconds after the players came in.
    engine::stepSeconds(29);
    EXPECT_FALSE(view->m_pBtnStartNow && view->m_pBtnStartNow->isVisible());
    engine::stepSeconds(1.5f);
    ASSERT_NE(view->m_pBtnStartNow, nullptr);
    EXPECT_TRUE(view->m_pBtnStartNow->isVisible());
}

TEST_F(MJTableTest, ImmediateStartNowJudgementMarksTheDelayPassed) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    Deliver([&] { return mj.SendTableInfo(MJServerScript::Room(345678, 8, 4)); });
    // The flag is set by the table info itself, before any player has arrived. The judgement made
    // for each later player can then show the button straight away.
    EXPECT_TRUE(view->m_bStartNowTimePassed);
    Deliver([&] { return mj.SendPlayer(MJServerScript::Player(kOwnUser, 0, "自己")); });
    Deliver([&] { return mj.SendPlayer(MJServerScript::Player(70002, 1, "南风")); });
    ASSERT_NE(view->m_pBtnStartNow, nullptr) << "judged at once: the button comes with the second player";
    EXPECT_TRUE(view->m_pBtnStartNow->isVisible());
}

// A touch is matched against boxes centred on the layout points, 50 to either side and 65 up and
// down. The offset (40, 50) is therefore inside and (60, 0) is 10 outside. An accepted touch shows
// the panel it hits and hides the others.
TEST_F(MJTableStateTest, TouchesShowTheTouchedSeatsDetailPanelAndIgnoreTouchesWithin200Ms) {
    const engine::Point right = PT::g_ptOtherPlayerInfoBg[2];
    const engine::Point left = PT::g_ptOtherPlayerInfoBg[0];
    // If the two points were equal, a touch could not tell the right seat from the left one and
    // the checks below would mean nothing.
    ASSERT_NE(right, left);
    // Collecting every visible position lets one comparison check both that the expected panel is
    // shown and that no other is.
    auto shown = [&] {
        std::vector<int> positions;
        for (int pos = 0; pos < 4; ++pos) {
            if (view->m_pOtherDetailInfo[pos]->isVisible()) positions.push_back(pos);
        }
        return positions;
    };
    engine::tapAtDesignPoint(right + engine::Point(40, 50));
    EXPECT_EQ(shown(), std::vector<int>{2}) << "inside the 100 x 130 box of the right seat";
    Pump(6);  // 100 ms
    engine::tapAtDesignPoint(left);
    EXPECT_EQ(shown(), std::vector<int>{2}) << "a second touch within 200 ms is ignored";
    // Twelve more frames at 60 per second put the next touch 300 ms after the last accepted one,
    // and 200 ms after the ignored one.
    Pump(12);
    engine::tapAtDesignPoint(left);
    EXPECT_EQ(shown(), std::vector<int>{0});
    Pump(13);
    engine::tapAtDesignPoint(right + engine::Point(60, 0));
    EXPECT_EQ(shown(), std::vector<int>{}) << "just right of the box hides every panel";
}

// The queue is followed by its size. While the hold is up it grows to ready of seat 2, the unknown
// id, the room end and ready of seat 3. Once the hold drops, the messages are taken in that order
// until one raises a hold again.
TEST_F(MJTableTest, ARaisedHoldKeepsMessagesQueuedWhileFirstPassIdsGoAtOnce) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    GameViewBase::LockMainMsg();
    ASSERT_TRUE(mj.SendReady(2));
    Pump(5);
    EXPECT_EQ(view->QueueSize(), 1);
    EXPECT_EQ(view->m_PlayerNode[2].cReady, 0) << "held";

    // These three are handled when they arrive, past the hold, and never enter the queue. A hold
    // therefore does not delay them, and they may overtake messages sent earlier.
    ASSERT_TRUE(mj.SendUrge(2, 2));
    ASSERT_TRUE(mj.SendVoice(2, "id", "path"));
    ASSERT_TRUE(mj.SendFaceChat(2, 1, MJ_FACE_EGG));
    Pump(5);
    EXPECT_EQ(view->QueueSize(), 1) << "urge, voice and thrown item are taken on arrival";

    // An id the table does not know is not taken on arrival. It waits its turn like any other
    // message and is thrown away only when the queue reaches it.
    ASSERT_TRUE(table.mainScript->SendMsg(0xA0FF, std::string(8, '\x07')));
    Pump(5);
    EXPECT_EQ(view->QueueSize(), 2);

    // The room end acts twice: on arrival it changes the table state, and its full handling waits
    // in the queue. Code that reads the state can see the end before the messages queued ahead of
    // it are applied.
    ASSERT_TRUE(mj.SendAllGameEnd(MJClientAllGameEnd()));
    Pump(5);
    EXPECT_EQ(view->QueueSize(), 3) << "the room end stays queued";
    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_ROOM_END) << "but marks the room ended at once";
    ASSERT_TRUE(mj.SendReady(3));
    Pump(5);
    // Four messages wait here. Ready of seat 2 is applied, the unknown id is dropped, and the room
    // end raises its own hold. Ready of seat 3 is left, which gives the queue size of 1 and the
    // hold count of 1 below.
    GameViewBase::UnLockMainMsg();
    Pump(10);
    EXPECT_EQ(view->QueueSize(), 1) << "the unknown id was taken and dropped; the room end holds what follows for good";
    EXPECT_EQ(view->m_PlayerNode[2].cReady, 1);
    EXPECT_EQ(view->m_PlayerNode[3].cReady, 0);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
}

TEST_F(MJTableStateTest, BackKeyOpensTheTopBarsSettings) {
    ASSERT_NE(g_pMJ_TopUI, nullptr);
    EXPECT_FALSE(g_pMJ_TopUI->IsSetLayerShown());
    // No frame is pumped before the check, so the key has to open the settings within the call
    // that injects it.
    engine::injectKey(engine::KeyCode::Back);
    EXPECT_TRUE(g_pMJ_TopUI->IsSetLayerShown());
}

// A switch reaches several places that must agree: the game data, the stored setting, the sprite
// interface and the layout points. The view then moves its existing buttons to the new points.
TEST_F(MJTableStateTest, ViewSwitchStoresTheModelAndReloadsTheLayout) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    ASSERT_EQ(data->m_iViewModel, 0);
    // The switch overwrites the layout points in place, so the 3D value is copied before the call.
    const engine::Point clock3D = PT::g_ptClock5;
    view->CallBackChangeViewModel(1, 0);
    EXPECT_EQ(data->m_iViewModel, 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("view_model", 0), 1);
    EXPECT_EQ(MJSpriteInterface::GetViewModel(), 1);
    EXPECT_NE(PT::g_ptClock5, clock3D) << "the 2D layout values";
    ASSERT_NE(view->m_pBtnTalk, nullptr);
    EXPECT_EQ(view->m_pBtnTalk->getPosition(), engine::Point(1228, 290));

    // The view is called again after leaving its parent, so this relies on a reference other than
    // the parent's keeping it alive.
    view->removeFromParentAndCleanup(true);
    view->CallBackChangeViewModel(0, 0);
    EXPECT_EQ(data->m_iViewModel, 1) << "ignored while the view is off the stage";
    // The game data is a shared instance, so its model returns to the 0 that this test requires at
    // its start.
    data->m_iViewModel = 0;
}

TEST_F(MJTableStateTest, FollowAccountNoticeOpensOneGuide) {
    engine::NotificationCenter& notices = engine::NotificationCenter::instance();
    notices.postNotification("CALL_BACK_WX_JIAWO_BTN");
    EXPECT_EQ(view->getChildByTag(DREBMJ_GameView::TAG_ADD_FRIENDS), nullptr) << "no text: no guide";
    notices.postNotification("CALL_BACK_WX_JIAWO_BTN", engine::String::create("mj_account"));
    auto* guide = dynamic_cast<WXAddFriendsLayer*>(view->getChildByTag(DREBMJ_GameView::TAG_ADD_FRIENDS));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_iKind, 1);
    EXPECT_EQ(guide->m_strText, "mj_account");
    EXPECT_EQ(guide->getZOrder(), 300);
    notices.postNotification("CALL_BACK_WX_JIAWO_BTN", engine::String::create("other"));
    // Comparing the pointer shows that the first guide is still the one there, not a new one put
    // under the same tag.
    EXPECT_EQ(view->getChildByTag(DREBMJ_GameView::TAG_ADD_FRIENDS), guide) << "one guide at a time";
}

}  // namespace
}  // namespace mjtable_test
