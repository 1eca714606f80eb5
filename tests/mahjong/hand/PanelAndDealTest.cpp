// The winning-tiles panel filled from a notice (widths after the own discard and after a
// selection, candidates cut at a count of 0, copies left, the two switches), the deal's order
// of receipt from each banker seat, and the seat panels' texts and the turn clock.
#include "mahjong/hand/MJHandTestEnv.h"

#include "engine/Input.h"
#include "engine/NotificationCenter.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/Values.h"
#include "framework/ui/ZorvButton.h"
#include "widgets/LobbyHSliderLayer.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJ_DealCard.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_OtherHandCard.h"
#include "mahjong/ui/MJ_GameClock.h"
#include "mahjong/ui/MJ_OtherDetailInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace mjhand_test {
namespace {

// A notice whose candidates are `tiles` with `counts` winners each (winners 0, 1, 2, ...).
MJHuFanNotice Notice(const std::vector<int>& tiles, const std::vector<int>& counts) {
    // Both vectors must be equally long, since counts is indexed by the position in tiles. A count
    // of 0 still adds its candidate, only without winners, which lets a test place a gap in the
    // middle of the list.
    MJHuFanNotice notice;
    notice.cSeat = 1;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        notice.stCandidate.Push(tiles[i]);
        notice.cWinnerCount[i] = static_cast<signed char>(counts[i]);
        for (int w = 0; w < counts[i]; ++w) notice.stWinner[i].Push(w);
    }
    return notice;
}

// Fixture with a staged panel and both switches off. The game data is a singleton that outlives a
// test, so its flags are cleared here along with the stored settings.
class MJPanelTest : public MJHandTest {
protected:
    void SetUp() override {
        MJHandTest::SetUp();
        // The user id is part of the settings keys, so it is set to match the 70001 used in them.
        // The settings are written before the panel is staged, because entering the stage reads
        // them.
        QuamLogicLayer::m_UserInfo.iUserID = 70001;
        YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
        data->m_bAutoHu = data->m_bOnlyZiMo = false;
        engine::UserDefault::getInstance()->setBoolForKey("key_bool_auto_hu_70001", false);
        engine::UserDefault::getInstance()->setBoolForKey("key_bool_only_zimo_70001", false);
        panel = Stage(new MJ_HuFanLayer());
        panel->setPosition(engine::Point(1011, 176));
    }
    MJ_HuFanLayer* panel = nullptr;
};

// Each winner adds 80: after the own discard the width is 217 + 80 * 2 = 377 for two, and seven
// would need 777 and are cut to 726. After a selection it is 20 + 80 * 2 = 180, and seven would
// need 580 and are cut to 540.
TEST_F(MJPanelTest, WidthsFollowTheWinnersUpToTheirCaps) {
    struct Case {
        int winners, seat;
        float width;
    };
    const Case cases[] = {
        {2, 1, 377}, {5, 1, 617}, {6, 1, 697}, {7, 1, 726}, {12, 1, 726},  // after the own discard, at most 726
        {2, 0, 180}, {6, 0, 500}, {7, 0, 540}, {12, 0, 540},               // after a selection, at most 540
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.winners) + " winners, seat " + std::to_string(c.seat));
        EXPECT_FLOAT_EQ(MJ_HuFanLayer::PanelWidth(c.winners, c.seat), c.width);
        panel->SetHuInfo(Notice({5}, {c.winners}), nullptr);
        panel->ShowHuCardsAfterSendCard(5, c.seat);
        EXPECT_FLOAT_EQ(panel->BackgroundWidth(), c.width);
        // Only the width is capped; with 12 winners all 12 remain in the list.
        EXPECT_EQ(panel->ShownCards().size(), static_cast<std::size_t>(c.winners));
        EXPECT_EQ(panel->IsShown(), c.seat != 1) << "a selection opens it; after the discard the view decides";
        // The strip's x makes up the difference to 726, so it is 349 at a width of 377 and 0 at
        // the full width.
        EXPECT_TRUE(panel->m_pSlider->getPosition().fuzzyEquals(engine::Point(726 - c.width, 0), 0.01f)) << "the strip follows the left edge";
        EXPECT_EQ(panel->m_pSwitch[0]->isVisible(), c.seat == 1);
        if (c.seat == 1) {
            EXPECT_TRUE(panel->m_pCheckHuBtn->isVisible()) << "a selection leaves the button as it was";
        }
        // Hiding the panel gives the next case a closed start, so its IsShown result cannot be
        // left over from this one.
        panel->ShowLayer(false);
    }
}

TEST_F(MJPanelTest, CandidatesEndAtTheFirstZeroCountAndCopiesLeftStayWithinZeroToFour) {
    // Copies left are 4 minus the number seen, held at 0 or above: 5 seen gives 0, 2 seen gives 2
    // and none seen gives 4.
    int seen[34] = {};
    seen[0] = 5;  // more than the set holds: none left
    seen[1] = 2;
    // Tile 6 has four winners, but the 0 for tile 5 ends the list before it is reached.
    panel->SetHuInfo(Notice({3, 4, 5, 6}, {3, 2, 0, 4}), seen);
    EXPECT_EQ(panel->CandidateOf(3), 0);
    EXPECT_EQ(panel->CandidateOf(4), 1);
    EXPECT_EQ(panel->CandidateOf(6), -1) << "after a count of 0 nothing is a candidate";
    // The selection arrives as a notification carrying the tile index, so the panel is driven
    // without a hand on the stage.
    engine::NotificationCenter::instance().postNotification("select_hand_card", engine::Integer::create(3));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->ShownCards(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(panel->ShownCopies(), (std::vector<int>{0, 2, 4}));
    // The changed array has to be handed over again; the shown tile 2 then goes from 4 copies to 4
    // - 1 = 3 without a new selection.
    seen[2] = 1;
    panel->SetAllSendCardsNum(seen);
    EXPECT_EQ(panel->ShownCopies(), (std::vector<int>{0, 2, 3})) << "new counts update the shown tiles";
    engine::NotificationCenter::instance().postNotification("select_hand_card", engine::Integer::create(6));
    EXPECT_FALSE(panel->IsShown()) << "no candidate: the panel hides";
    engine::NotificationCenter::instance().postNotification("select_hand_card", nullptr);
    EXPECT_FALSE(panel->IsShown());
}

// Each switch lives in three places that must agree: the game data flag, the user's stored setting
// and the check mark, where index 0 is only-zimo and index 1 is auto-hu.
TEST_F(MJPanelTest, SwitchesExcludeEachOtherPersistAndGoOffWithADiscardThatIsNoCandidate) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    panel->SetOnlyHuZiMo(true);
    EXPECT_TRUE(data->m_bOnlyZiMo);
    EXPECT_TRUE(settings->getBoolForKey("key_bool_only_zimo_70001", false));
    panel->SetAutoHu(true);
    EXPECT_TRUE(data->m_bAutoHu);
    EXPECT_FALSE(data->m_bOnlyZiMo) << "one on switches the other off";
    // The default passed is true, so a false result proves that the setting was really written and
    // not merely absent.
    EXPECT_FALSE(settings->getBoolForKey("key_bool_only_zimo_70001", true));
    EXPECT_TRUE(panel->m_pCheckMark[1]->isVisible());
    EXPECT_FALSE(panel->m_pCheckMark[0]->isVisible());
    panel->SetOnlyHuZiMo(true);
    EXPECT_FALSE(data->m_bAutoHu);

    // Entering again reads the settings.
    data->m_bOnlyZiMo = false;
    // Removing the panel drops the scene's reference, so an extra one keeps it alive until it is
    // added again. The flag was cleared but the stored setting is still on, so a true flag
    // afterwards can only come from entering.
    panel->retain();
    panel->removeFromParentAndCleanup(true);
    scene->addChild(panel);
    panel->release();
    EXPECT_TRUE(data->m_bOnlyZiMo);

    panel->SetHuInfo(Notice({5}, {2}), nullptr);
    panel->ShowHuCardsAfterSendCard(5, 1);
    EXPECT_TRUE(data->m_bOnlyZiMo) << "a candidate keeps the switches";
    // Tile 8 is not in the notice, whose only candidate is 5, so the switches and the button that
    // belong to a waiting hand go off together.
    panel->ShowHuCardsAfterSendCard(8, 1);
    EXPECT_FALSE(data->m_bOnlyZiMo) << "a discard that is no candidate turns them off";
    EXPECT_FALSE(data->m_bAutoHu);
    EXPECT_FALSE(panel->m_pCheckHuBtn->isVisible());
}

TEST_F(MJPanelTest, ATouchOnASwitchTogglesItAndOneOutsideHidesThePanelUnlessKeptOpen) {
    panel->SetHuInfo(Notice({5}, {2}), nullptr);
    panel->ShowHuCardsAfterSendCard(5, 1);
    // Showing the winners after the own discard does not open the panel, so it is opened
    // explicitly before it is tapped.
    panel->ShowLayer(true);
    ASSERT_TRUE(panel->IsShown());
    // The point is converted from the switch's own space, so the tap lands on it wherever the
    // panel has been placed.
    engine::tapAtDesignPoint(panel->m_pSwitch[1]->convertToWorldSpace(engine::Point(20, 20)));
    EXPECT_TRUE(YULKMJ_GameData::GetInstance()->m_bAutoHu);
    // The touch is made by hand because CheckTouchesInView is asked directly, without a tap being
    // dispatched; the release below gives back the reference from new.
    auto* inside = new engine::Touch(0);
    const engine::Point onSwitch = panel->m_pSwitch[1]->convertToWorldSpace(engine::Point(20, 20));
    inside->setTouchInfo(onSwitch, onSwitch, true);
    EXPECT_TRUE(panel->CheckTouchesInView({inside}, nullptr)) << "the own hand swallows touches on the panel";
    inside->release();
    // The same outside tap is made twice, so the keep-open setting is the only thing that differs
    // between staying and hiding.
    panel->SetKeepOpen(true);
    engine::tapAtDesignPoint(engine::Point(200, 600));
    EXPECT_TRUE(panel->IsShown()) << "kept open for the own turn";
    panel->SetKeepOpen(false);
    engine::tapAtDesignPoint(engine::Point(200, 600));
    EXPECT_FALSE(panel->IsShown());
}

// The deal: which seat receives at each step, from each banker seat; a seat whose holder is
// off the stage gets nothing; the own hand ends sorted and the waiting rows empty.
TEST_F(MJHandTest, DealServesTheSeatsInOrderFromTheBanker) {
    for (int banker = 0; banker < 4; ++banker) {
        SCOPED_TRACE("banker " + std::to_string(banker));
        // The test keeps its own reference to each holder beside the scene's, so they outlast the
        // deal and can be inspected and released at the end.
        MJ_SpriteCardManage* hands[4];
        MJ_ListenCard* waiting[4];
        for (int seat = 0; seat < 4; ++seat) {
            hands[seat] = seat == 1 ? static_cast<MJ_SpriteCardManage*>(new DREBMJ_SelfHandCard(nullptr))
                                    : static_cast<MJ_SpriteCardManage*>(new MJ_OtherHandCard(seat));
            waiting[seat] = new MJ_ListenCard(seat);
            if (seat != 3 || banker != 0) scene->addChild(hands[seat]);  // with banker 0 the top seat is off the stage
            scene->addChild(waiting[seat]);
        }
        auto* deal = new MJ_DealCard(nullptr, hands, waiting);
        const int tiles[13] = {30, 2, 9, 1, 33, 4, 18, 7, 27, 3, 12, 5, 22};
        deal->InitDealInfo(tiles, 13, banker);
        std::vector<int> order;
        int counts[4] = {};
        // Four rounds of four seats make 16 steps, and 13 tiles reach each staged seat in its four
        // visits. An off-stage seat still uses up its step; otherwise the lying-down step would
        // come early and disturb the recorded order.
        for (int step = 0; step < 16; ++step) {
            deal->DealStep();
            for (int seat = 0; seat < 4; ++seat) {
                // A seat is recorded when its count changes, so a step that serves nobody leaves
                // no entry.
                if (hands[seat]->GetCount() != counts[seat]) order.push_back(seat);
                counts[seat] = hands[seat]->GetCount();
            }
        }
        std::vector<int> expected;
        for (int cycle = 0; cycle < 4; ++cycle) {
            for (int i = 0; i < 4; ++i) {
                // The order wraps around from the banker: banker 2 gives 2, 3, 0, 1 in each round.
                const int seat = (banker + i) % 4;
                if (seat != 3 || banker != 0) expected.push_back(seat);
            }
        }
        EXPECT_EQ(order, expected);
        EXPECT_EQ(hands[1]->GetCount(), 13);
        EXPECT_EQ(Tiles(*hands[1]).front(), 30) << "tiles arrive in deal order";
        deal->DealStep();  // all lie down
        EXPECT_EQ(hands[1]->GetCount(), 0);
        EXPECT_EQ(waiting[2]->GetCount(), 13);
        // The interval is static and the previous banker's deal left it at 100, so from the second
        // pass on 500 shows that the lying-down step sets it anew.
        EXPECT_EQ(MJ_DealCard::s_uInterval, 500u);
        deal->DealStep();  // and stand up again
        EXPECT_EQ(waiting[2]->GetCount(), 0);
        EXPECT_EQ(Tiles(*hands[1]), (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 12, 18, 22, 27, 30, 33})) << "sorted";
        EXPECT_EQ(hands[0]->GetCount(), 13);
        EXPECT_EQ(hands[3]->GetCount(), banker == 0 ? 0 : 13);
        EXPECT_TRUE(deal->m_bDone);
        EXPECT_EQ(MJ_DealCard::s_uInterval, 100u) << "later deals step every 100 ms";
        deal->release();
        for (int seat = 0; seat < 4; ++seat) {
            // A holder that was never staged has no parent to be removed from, only the test's
            // reference to give back.
            if (hands[seat]->getParent()) hands[seat]->removeFromParentAndCleanup(true);
            hands[seat]->release();
            waiting[seat]->removeFromParentAndCleanup(true);
            waiting[seat]->release();
        }
    }
}

// The cases sit on both sides of each change of form: 999 is still in whole metres, 1000 is the
// first value divided by 1000 with one decimal, 0 counts as a real distance, and -1 gives a text
// without a number.
TEST_F(MJHandTest, SeatPanelTextsOfDistancesAndScores) {
    MJ_GameText::ReadNewString();  // the shipped table
    // The expected texts come from the same table, so with an empty table the label would go
    // unchecked; a missing label stops the test here.
    ASSERT_FALSE(std::string(MJ_GameText::GetNewText(80)).empty());
    const std::string label = MJ_GameText::GetNewText(80);
    struct Case {
        int metres;
        std::string text;
    };
    const Case distances[] = {
        {1500, label + ":1.5" + MJ_GameText::GetNewText(84)},
        {999, label + ":999" + MJ_GameText::GetNewText(83)},
        {1000, label + ":1.0" + MJ_GameText::GetNewText(84)},
        {0, label + ":0" + MJ_GameText::GetNewText(83)},
        {-1, label + ":" + MJ_GameText::GetNewText(81)},
    };
    for (const Case& c : distances) EXPECT_EQ(MJ_OtherDetailInfo::DistanceText(c.metres), c.text) << c.metres;
    // Only positive scores get a sign added; 0 stays bare and negative ones bring their own.
    const std::pair<int, const char*> scores[] = {{0, "0"}, {3, "+3"}, {-2, "-2"}, {1, "+1"}};
    MJ_OtherPlayerInfo info(2);
    for (const auto& s : scores) {
        info.SetJiFen(s.first);
        EXPECT_EQ(info.m_strScore, s.second) << s.first;
    }
}

TEST_F(MJHandTest, TurnClockKeepsItsCountdownForTheSameSeatAndCountsDown) {
    auto* clock = Stage(new MJ_GameClock(nullptr));
    clock->SetClock(10, 1, false);
    // A second is 60 stepped frames, so 61 carry the clock just past its first tick.
    engine::stepFrames(61);
    EXPECT_EQ(clock->m_iSeconds, 9);
    clock->SetClock(10, 1, false);
    EXPECT_EQ(clock->m_iSeconds, 9) << "the same seat without force keeps the countdown";
    clock->SetClock(10, 1, true);
    EXPECT_EQ(clock->m_iSeconds, 10);
    // A change of seat restarts the countdown even without force. Four seconds then outlast the 2
    // that were set, while a countdown kept from 10 would still stand at 6.
    clock->SetClock(2, 3, false);
    engine::stepFrames(60 * 4);
    EXPECT_EQ(clock->m_iSeconds, 0) << "never below 0";
    clock->ClearClock();
    EXPECT_EQ(clock->describe(), "seat=-1 seconds=0");
}

}  // namespace
}  // namespace mjhand_test
