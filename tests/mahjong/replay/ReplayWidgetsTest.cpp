// The replay's table widgets on their own: the face-up hand's slots, the claim buttons' press,
// the clock set again for its position, and the result panel's rows for three and two players.
#include "framework/ui/ZorvButton.h"
#include "mahjong/hand/MJHandTestEnv.h"
#include "mahjong/replay/YULKMJ_ReplayActLayer.h"
#include "mahjong/replay/YULKMJ_ReplayCard.h"
#include "mahjong/replay/YULKMJ_ReplayClock.h"
#include "mahjong/replay/YULKMJ_ReplayResult.h"
#include "mahjong/replay/YULKMJ_ReplayView.h"
#include "mahjong/ui/DREBMJ_ResultFrame.h"
#include "mahjong/view/MJ_GameText.h"

namespace {

using namespace mjhand_test;

class ReplayWidgetsTest : public MJHandTest {
protected:
    // The view is released before the base class takes the test environment down. It is null in
    // tests that never asked for it.
    void TearDown() override {
        if (view) view->release();
        view = nullptr;
        MJHandTest::TearDown();
    }
    // The replay player the widgets call back, off the stage.
    YULKMJ_ReplayView* View() {
        // Made on first use and kept, so a widget and its test work on the same lock count and
        // seats.
        if (!view) view = YULKMJ_ReplayView::shareReplayView();
        return view;
    }
    YULKMJ_ReplayView* view = nullptr;
};

// Both slots are inclusive: 3 to 13 holds 11 tiles.
struct SlotCase {
    const char* szName;
    int iTiles;
    bool bPeng;
    int iFirstSlot;
    int iLastSlot;
};

// A peng fills slots 0 to 2 and the hand begins at 3. Ten tiles then end at slot 12 and eleven at
// 13, the same ends as 13 and 14 tiles without a meld.
TEST_F(ReplayWidgetsTest, TheFaceUpHandTakesTheLastSlotsOfThirteenOrFourteen) {
    const SlotCase cases[] = {
        {"13 tiles", 13, false, 0, 12},
        {"14 tiles", 14, false, 0, 13},
        {"11 tiles and a peng", 11, true, 3, 13},
        {"10 tiles and a peng", 10, true, 3, 12},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.szName);
        auto* hand = Stage(new YULKMJ_ReplayCard(1));
        if (c.bPeng) {
            PengType peng;
            // Tile 20 lies outside the 0 to 8 used for the hand, so the meld cannot be mistaken
            // for hand tiles.
            peng.iCard = 20;
            peng.iFromDiscard = 1;
            hand->AddPengCard(peng, false);
        }
        for (int i = 0; i < c.iTiles; ++i) hand->AddCard(i % 9, false, false);
        std::vector<SpriteCard*> tiles;
        hand->GetCards(tiles);
        // Stops the test on a wrong count, because front() and back() below need a tile to be
        // there.
        ASSERT_EQ(static_cast<int>(tiles.size()), c.iTiles);
        EXPECT_EQ(tiles.front()->iSlot, c.iFirstSlot);
        EXPECT_EQ(tiles.back()->iSlot, c.iLastSlot);
        for (const SpriteCard* tile : tiles) {
            EXPECT_TRUE(tile->pBackground && tile->pFace) << "face up, slot " << tile->iSlot;
            // The expectation above does not stop the test, and the next line reads the face.
            if (!tile->pFace) continue;
            // The expected picture is built for the same slot and position. Hand tiles count from
            // 0 and CreateCardNum from 1, hence the + 1.
            EXPECT_EQ(FrameOf(tile->pFace.get()), FrameOf(MJSpriteInterface::CreateCardNum(tile->iCard + 1, tile->iSlot, 1, MJ_TILE_HU).get()));
        }
        if (c.bPeng) {
            EXPECT_EQ(hand->m_vcCPG[0]->cards[0].iSlot, 0);
            EXPECT_TRUE(hand->m_vcCPG[0]->cards[0].pFace) << "meld tiles face up";
        }
        hand->removeFromParentAndCleanup(true);
    }
}

TEST_F(ReplayWidgetsTest, AConcealedGangShowsItsTileOnTopOfThreeBacks) {
    auto* hand = Stage(new YULKMJ_ReplayCard(2));
    PengType gang;
    gang.iCard = 5;
    gang.iGangType = MJ_CPG_CONCEALED_GANG;
    hand->AddPengCard(gang, false);
    const CPGSpriteInfo* meld = hand->m_vcCPG[0];
    // A tile without a face sprite shows its back. The face-up one is the last of the four, index
    // 3.
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(meld->cards[j].pFace) << "back " << j;
    EXPECT_TRUE(meld->cards[3].pFace) << "the fourth tile face up";
}

TEST_F(ReplayWidgetsTest, APressForAnotherPositionEndsAtOnceAndOneForTheShownPositionAfterTheHand) {
    // The button pictures come from this sheet, so it has to be loaded before any button is shown.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("yulkmj_replay_layer.plist"));
    YULKMJ_ReplayView* player = View();
    auto* act = Stage(new YULKMJ_ReplayActLayer(player));
    act->ShowActBtn(1, {YULKMJ_ACT_GANG, YULKMJ_ACT_PASS});
    EXPECT_EQ(act->describe(), "pos=1 pressed=-1 enabled=00101");
    EXPECT_EQ(act->getChildrenCount(), 5u) << "all five buttons drawn";

    // Set by hand in place of the hold that playback takes for a press; the layer is expected to
    // give it back.
    player->m_iLockCount = 1;
    act->TouchBtn(YULKMJ_ACT_HU, 2);
    EXPECT_EQ(player->m_iLockCount, 0) << "released at once";
    EXPECT_FALSE(act->isVisible());
    EXPECT_EQ(act->getChildrenCount(), 0u);

    // The press for the other position cleared the layer, so the buttons have to be shown again.
    act->ShowActBtn(1, {YULKMJ_ACT_GANG, YULKMJ_ACT_PASS});
    player->m_iLockCount = 1;
    act->TouchBtn(YULKMJ_ACT_PASS, 1);
    EXPECT_EQ(act->getChildrenCount(), 6u) << "the pointing hand";
    // The press takes 0.5 s in all: at 0.4 s the hold must still stand, and at 0.6 s it must be
    // gone.
    engine::stepSeconds(0.4f);
    EXPECT_EQ(player->m_iLockCount, 1);
    engine::stepSeconds(0.2f);
    EXPECT_EQ(player->m_iLockCount, 0) << "after 0.2 s and 0.3 s";
    EXPECT_FALSE(act->isVisible());
}

TEST_F(ReplayWidgetsTest, TheClockSetAgainForItsPositionWithoutRestartKeepsCounting) {
    auto* clock = Stage(new YULKMJ_ReplayClock());
    EXPECT_FALSE(clock->isVisible()) << "hidden on entering the stage";
    clock->SetClock(10, 1, false);
    // The extra 0.05 s puts the check just past the third tick, so 10 has dropped to 7 whatever
    // the rounding of the frames.
    engine::stepSeconds(3.05f);
    EXPECT_EQ(clock->m_iSeconds, 7);
    clock->SetClock(10, 1, false);
    EXPECT_EQ(clock->m_iSeconds, 7);
    // The second SetClock neither refilled the seconds nor stopped the countdown, so the next
    // second brings 6.
    engine::stepSeconds(1);
    EXPECT_EQ(clock->m_iSeconds, 6);
    clock->SetClock(10, 1, true);
    EXPECT_EQ(clock->m_iSeconds, 10) << "a restart";
    // A change of position starts the count anew even without asking for a restart.
    clock->SetClock(5, 2, false);
    EXPECT_EQ(clock->m_iSeconds, 5) << "another position";
}

// Row m stands at fFirstY - m * fRowGap: 134, 24 and -86 for three players, 112 and -52 for two.
struct ResultCase {
    int iPlayers;
    float fRowGap;
    float fFirstY;
    int iSeparators;
    float fButtonY;
};

// Four rows reach down to 134 - 3 * 100 = -166, and there the button sits at -270 instead of -230
// and no separators are drawn.
TEST_F(ReplayWidgetsTest, TheResultShowsARowPerSeatedPlayerSpacedByThePlayerCount) {
    MJ_GameText::ReadGameText();
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("drebmj_result.plist"));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("drebmj_lastresult.plist"));
    YULKMJ_ReplayView* player = View();
    for (const ResultCase& c : {ResultCase{3, 110, 134, 3, -230}, ResultCase{2, 164, 112, 2, -230}, ResultCase{4, 100, 134, 0, -270}}) {
        SCOPED_TRACE(c.iPlayers);
        // All four seats are rewritten for each case, since the same player serves 3, then 2, then
        // 4 seats.
        for (int seat = 0; seat < 4; ++seat) {
            player->m_PlayerNode[seat].Reset();
            player->m_PlayerNode[seat].iUserID = seat < c.iPlayers ? 90000 + seat : 0;
        }
        player->m_iOwnSeat = 0;
        player->m_TableItem.iMaxPlayer = c.iPlayers;
        // This is a table position, not a seat. The viewer's seat 0 maps to position 1 for two,
        // three and four players, so the first row must carry the banker mark each time.
        player->m_TableItem.iBankerPos = 1;
        MJHFGameResult record;
        record.iScore[0] = 12;
        record.iResultKind[0] = 2;
        // The item is copied only after the player count and banker are set, so the panel gets
        // this case's values.
        MJTableItem item = player->m_TableItem;
        auto* result = Stage(new YULKMJ_ReplayResult(player));
        result->SetShow(&record, item, nullptr, nullptr);
        ASSERT_EQ(static_cast<int>(result->Rows().size()), c.iPlayers);
        for (std::size_t m = 0; m < result->Rows().size(); ++m) {
            EXPECT_FLOAT_EQ(result->Rows()[m]->getPosition().y, c.fFirstY - c.fRowGap * static_cast<float>(m)) << m;
        }
        EXPECT_NE(result->Rows()[0]->describe().find("score=+12"), std::string::npos) << "the own seat's row first";
        EXPECT_NE(result->Rows()[0]->describe().find("banker"), std::string::npos);
        int separators = 0;
        // The comparison adds 1 for each child that shows the line picture and 0 for the rest.
        for (engine::Node* child : result->getChildren()) separators += FrameOf(child) == "yulkmj_js_line3.png";
        EXPECT_EQ(separators, c.iSeparators);
        ASSERT_NE(result->m_pBtnRePlay, nullptr);
        EXPECT_FLOAT_EQ(result->m_pBtnRePlay->getPosition().y, c.fButtonY);
        result->removeFromParentAndCleanup(true);
    }
}

}  // namespace
