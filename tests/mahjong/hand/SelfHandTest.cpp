// The own hand on a seated table view over real sockets: tiles are put into the hand, the
// player acts through touches of the engine's touch dispatcher, and the discard (0xA040) and
// claim (0xA041) requests are read back at the scripted server. Claim offers (0xA05D
// records), the claim bar's buttons, the gang choice and the chi chooser.
#include "mahjong/table/MJTableTestEnv.h"

#include "mahjong/hand/MJHandTestEnv.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"
#include "framework/ui/ZorvButton.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_SelectChiCard.h"
#include "mahjong/hand/YULKMJ_SpecialActLayer.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace mjtable_test {
namespace {

using mjhand_test::FrameOf;
using mjhand_test::Tiles;

// Tile index of a tile byte, and back.
int T(int byte) { return MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(byte)); }
// The cast to unsigned char makes the result comparable with plain literals such as 0x12, the byte
// of tile index 10.
int B(int tile) { return static_cast<unsigned char>(MJ_JudgeResult::MakeCardNumToChar(tile)); }

// Records what the hand and the chooser ask of the view beside the requests.
class HandView : public TestTableView {
public:
    using TestTableView::TestTableView;
    // Counts the call and does not forward it to the base, so the tests compare this counter
    // before and after an action.
    void CallBackResetGameClock(int) override { ++clockResets; }
    // Keeps the byte as an unsigned value, in call order, so that a vector compare also catches a
    // discard shown twice.
    void CallBackLocalSelfSendCards(char tile) override { localDiscards.push_back(static_cast<unsigned char>(tile)); }
    int clockResets = 0;
    std::vector<int> localDiscards;
};

// Hears "select_hand_card", the own hand's word to the winning-tiles panel.
class SelectListener : public engine::Ref {
public:
    // A notification with no object, or with one that is not an Integer, is kept as -99, so a
    // wrong payload fails the compare instead of being lost.
    void OnSelected(engine::Ref* object) {
        auto* tile = dynamic_cast<engine::Integer*>(object);
        selected.push_back(tile ? tile->getValue() : -99);
    }
    std::vector<int> selected;
};

// Fixture for the own hand. Seat() must run before the other helpers, because it sets `hand`, and
// `made` stays null until the base has asked MakeView() for the view. Hand() can then be called as
// often as a test needs.
class MJSelfHandTest : public MJTableTest {
protected:
    void SetUp() override {
        MJTableTest::SetUp();
        // The game data is a singleton and outlives a test. With this flag set the hand takes no
        // touches, so a value left over from elsewhere would make the taps here do nothing.
        YULKMJ_GameData::GetInstance()->m_bFlag = false;
        engine::NotificationCenter::instance().addObserver(&listener, engine::notificationSelector(&SelectListener::OnSelected),
                                                           "select_hand_card", nullptr);
    }
    void TearDown() override {
        // The centre was given the address of a member of this fixture, so the observer has to go
        // before the fixture is destroyed. Removing it ahead of the base teardown also keeps
        // notifications from that teardown out of the list.
        engine::NotificationCenter::instance().removeObserver(&listener, "select_hand_card");
        MJTableTest::TearDown();
    }
    // `made` points to the same object as the returned view but keeps the HandView type, which the
    // tests need to read the recorded calls.
    TestTableView* MakeView() override { return made = new HandView(quitScene); }
    // The seated room of the table tests, with the recording view.
    void Seat() {
        // A fatal assertion returns from this helper and not from the test that called it, which
        // is why the tests wrap Seat() in ASSERT_NO_FATAL_FAILURE as well.
        ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
        // The room's game runs: the start-now button over the hand is gone.
        DREBMJ_GameView::m_iGameStatue = 1;
        // Has to follow the status change above, so that the button is judged against a running
        // game.
        view->JudgeShowStartNowBtn();
        hand = view->SelfHand();
        ASSERT_NE(hand, nullptr);
    }
    // A dealt own hand of these tiles (indices); `ownTurn`: the player may discard.
    void Hand(const std::vector<int>& tiles, bool ownTurn) {
        // Clearing first lets a test deal several times on one table. The layout comes after the
        // last tile, since a tile's slot depends on how many tiles the hand holds.
        hand->RemoveAllCard();
        for (int tile : tiles) hand->AddCard(tile, false, false);
        hand->SetLayoutState(1);
        hand->SetCanPlay(ownTurn);
    }
    SpriteCard* Card(int i) const { return hand->m_vcCards[static_cast<std::size_t>(i)]; }
    // Needs a tile that has a background sprite. A tile laid out without a place has none, so this
    // must not be called for it.
    engine::Point Centre(int i) const { return Card(i)->pBackground->getPosition(); }
    // Indices come out in ascending hand order, and an empty vector means no tile is raised.
    std::vector<int> Raised() const {
        std::vector<int> out;
        for (int i = 0; i < hand->GetCount(); ++i) {
            if (Card(i)->bSelected) out.push_back(i);
        }
        return out;
    }
    // Own-turn offers of gangs: tile index and kind pairs.
    static SpecialCardsHuReq OwnGangs(const std::vector<std::pair<int, int>>& gangs) {
        SpecialCardsHuReq own;
        ClearSpecialCardsHuReq(own);
        for (const auto& gang : gangs) {
            // Tile and kind share one slot: the count is raised in the second assignment, after
            // both arrays have been indexed with the old value. The sum is taken last, once the
            // counts are final.
            own.m_iGangCard[own.m_iGangCount] = gang.first;
            own.m_iGangType[own.m_iGangCount++] = gang.second;
        }
        SumSpecialCardsHuReq(own);
        return own;
    }
    // Mind the order: gang comes before peng, so Offer(0, 0, 1, 0) is a peng and Offer(0, 1, 0, 0)
    // a gang. The buttons are numbered differently, with 0 chi, 1 peng, 2 gang, 4 hu and 5 pass.
    static MJSpecialCardsServer Offer(int chi, int gang, int peng, int hu) {
        MJSpecialCardsServer offer;
        offer.cSeat = 2;
        offer.cChi = static_cast<signed char>(chi);
        offer.cGang = static_cast<signed char>(gang);
        offer.cPeng = static_cast<signed char>(peng);
        offer.cHu = static_cast<signed char>(hu);
        return offer;
    }

    SelectListener listener;
    HandView* made = nullptr;
    // Left empty and passed along with the offers on a discard.
    ResultType melds{};
};

TEST_F(MJSelfHandTest, TapRaisesAndASecondTapSendsTheDiscard) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    Hand({0, 1, 2, 9, 10, 11, 18, 19, 20, 27, 27, 31, 32, 33}, true);
    Tap(Centre(4));
    EXPECT_EQ(Raised(), std::vector<int>{4});
    // GetCardBgPosition gives the resting place of the tile's slot, so the difference is the lift
    // alone.
    EXPECT_FLOAT_EQ(Centre(4).y - MJSpriteInterface::GetCardBgPosition(Card(4)->iSlot, 1, 0).y, 40) << "raised by 40";
    EXPECT_EQ(listener.selected, (std::vector<int>{10, 10})) << "the winning-tiles panel hears of the raised tile";
    EXPECT_TRUE(NoRequest()) << "one tap only raises";
    // Copied before the second tap, because that tap plays the tile. The copy is later compared
    // with m_ptLastPlay, which holds the tile's raised centre and not the point of the touch.
    const engine::Point raised = Centre(4);
    // The tile stands 40 above its rest, so 50 lower is 10 below the resting centre. A player who
    // taps the old place of a raised tile still plays it.
    Tap(engine::Point(raised.x, raised.y - 50));  // inside the widened place it came from
    std::string bytes;
    const MJSendCardReq discard = Request<MJSendCardReq>(&bytes);
    // The body starts at byte 12, as it does in the claim requests: the tile byte first, then the
    // ting flag. The wire carries 0x12, while the decoded request holds the index 10 again.
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[12]), 0x12) << "the tile byte of index 10";
    EXPECT_EQ(bytes[13], 0) << "ting flag";
    EXPECT_EQ(discard.iTile, 10);
    EXPECT_EQ(made->localDiscards, std::vector<int>{0x12}) << "the view shows the discard at once";
    EXPECT_EQ(hand->m_ptLastPlay, raised);
    EXPECT_FALSE(hand->m_bCanPlay);
    EXPECT_TRUE(Raised().empty());
    // Two taps on one tile would be a full discard if the turn were still open.
    Tap(Centre(5));
    Tap(Centre(5));
    EXPECT_TRUE(NoRequest()) << "after the discard the turn is over";
}

// A slide is told from a lift by the direction of the move. The cases bracket the limit: 42 / 90
// is a slope of about 25 degrees and raises the tile, 63 / 90 is about 35 degrees and does not.
// The vertical case has dx = 0, where a slope of dy / dx cannot be computed.
TEST_F(MJSelfHandTest, HorizontalSlideRaisesTheTileUnderTheFinger) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    struct Case {
        const char* name;
        float fromDx, fromDy;  // the start, from the last tile's centre
        int raised;            // index raised after moving onto the last tile, -1 none
    };
    const Case cases[] = {
        {"from the right, level: a slide", 90, 0, 13},
        {"from the right, 25 degrees: a slide", 90, 42, 13},
        {"from the right, 35 degrees: no slide", 90, 63, -1},
        {"from straight above (dx = 0): no slide", 0, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dealt again for each case, so a tile raised by the case before does not count.
        Hand({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true);
        const engine::Point last = Centre(13);
        Began(engine::Point(last.x + c.fromDx, last.y + c.fromDy));
        EXPECT_TRUE(Raised().empty());
        Moved(last);
        EXPECT_EQ(Raised(), c.raised < 0 ? std::vector<int>{} : std::vector<int>{c.raised});
        Ended(last);
    }
    // Lifting the finger after a slide leaves the tile raised and does not count as the second tap
    // that would play it.
    EXPECT_TRUE(NoRequest());
}

TEST_F(MJSelfHandTest, LiftedTilePlaysAboveThePlayLineAndDropsBackBelowIt) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    Hand({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true);
    const engine::Point start = Centre(2);
    // The height that parts playing from dropping back. It is taken from tile 2 and used again for
    // tile 7 further down.
    const float line = hand->GetHandCardBgUpPT(Card(2));
    Began(start);
    Moved(engine::Point(start.x, line + 30));  // straight up, above the play line
    EXPECT_TRUE(hand->m_bLifting);
    EXPECT_TRUE(Centre(2).fuzzyEquals(engine::Point(start.x, line + 30 + 50), 0.01f)) << "the tile follows 50 above the finger";
    EXPECT_EQ(Card(2)->pBackground->getZOrder(), 380);
    Moved(engine::Point(start.x + 10, line - 5));
    // The tile's centre is now at line + 35, above the play line, while the finger is 5 below it.
    // The release that follows drops the tile back, so the finger's height decides and not the
    // tile's.
    EXPECT_TRUE(Centre(2).fuzzyEquals(engine::Point(start.x + 10, line - 5 + 40), 0.01f)) << "40 above once back below the line";
    Ended(engine::Point(start.x + 10, line - 5));
    EXPECT_FALSE(hand->m_bLifting);
    EXPECT_EQ(Raised(), std::vector<int>{2}) << "released below the line it drops back raised";
    EXPECT_EQ(Centre(2).y, MJSpriteInterface::GetCardBgPosition(Card(2)->iSlot, 1, 0).y + 40);
    EXPECT_TRUE(NoRequest());

    const engine::Point raised = Centre(2);
    Began(raised);  // a touch on the raised tile is the second tap
    Ended(raised);
    EXPECT_EQ(Request<MJSendCardReq>().iTile, 2);
    // The discard above ended the turn, so a fresh hand with the turn open is needed before
    // another tile can be played.
    Hand({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true);
    Began(Centre(7));
    Moved(engine::Point(Centre(7).x, line + 60));
    // Centre(7) now reads the lifted tile. Its x is unchanged because the move went straight up,
    // so the finger is released where it was.
    Ended(engine::Point(Centre(7).x, line + 60));
    EXPECT_EQ(Request<MJSendCardReq>().iTile, 7) << "released above the line it is played";
}

// A peng fills places 0 to 2. With 11 tiles the hand holds 3 + 11 = 14 and runs over slots 3 to
// 13; with 10 it ends at 12, and the last place stays free for a drawn tile.
TEST_F(MJSelfHandTest, ClaimedHandsStayRightAligned) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    PengType peng;
    peng.iCard = 20;
    for (int n : {11, 10}) {
        hand->RemoveAllCard();
        hand->AddPengCard(peng, false);
        for (int i = 0; i < n; ++i) hand->AddCard(i, false, false);
        hand->SetLayoutState(1);
        std::vector<int> slots;
        for (int i = 0; i < n; ++i) slots.push_back(Card(i)->iSlot);
        std::vector<int> expected;
        for (int s = 3; s <= (n == 11 ? 13 : 12); ++s) expected.push_back(s);
        EXPECT_EQ(slots, expected) << n << " tiles";
        EXPECT_EQ(hand->m_vcCPG[0]->iSlot, 0);
    }
    // A hand pushed past 14 tiles by the server: the tiles without a place are skipped.
    hand->RemoveAllCard();
    // 16 tiles end at slot 12, as 10 tiles do, so the first one falls on 12 - 15 = -3. Slots below
    // 0 get no sprite, and the touch test has to pass over such tiles to reach the last one.
    for (int i = 0; i < 16; ++i) hand->AddCard(i % 9, false, false);
    hand->SetLayoutState(1);
    EXPECT_FALSE(Card(0)->pBackground) << "slot -3 has no place";
    EXPECT_TRUE(Card(15)->pBackground);
    Tap(Centre(15));
    EXPECT_EQ(Raised(), std::vector<int>{15});
}

// The hand checks the server's offer against its own tiles and drops what it cannot form. If
// nothing is left and it is not the player's turn, it answers with a pass by itself, because the
// server is waiting for a reply.
TEST_F(MJSelfHandTest, ClaimOffersOnADiscard) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    struct Case {
        const char* name;
        std::vector<int> hand;  // tile bytes
        int claimed;            // tile byte
        MJSpecialCardsServer offer;
        // The claimed tile is left out, so a sequence takes two entries. The order of the pairs is
        // part of the expectation.
        std::vector<int> chi;   // pairs of tile bytes
        int peng;               // 1 when offered
        int gang;
        int hu;
        std::vector<int> buttons;  // empty: passed at once
    };
    // In the row's end case the bytes 0x18, 0x19 and 0x21 are the indices 16, 17 and 18. They are
    // neighbours as numbers but belong to different suits, so a check on indices alone would
    // wrongly find a sequence. Three copies of the discard give both a peng and a gang.
    const Case cases[] = {
        {"wind 0x33 with 0x31 and 0x34", {0x31, 0x34, 0x01, 0x02}, 0x33, Offer(1, 0, 0, 0), {0x31, 0x34}, 0, 0, 0, {0, 5}},
        {"all four winds", {0x31, 0x32, 0x34}, 0x33, Offer(1, 0, 0, 0), {0x31, 0x32, 0x32, 0x34, 0x31, 0x34}, 0, 0, 0, {0, 5}},
        {"dragons are a sequence", {0x41, 0x43}, 0x42, Offer(1, 0, 0, 0), {0x41, 0x43}, 0, 0, 0, {0, 5}},
        {"a dragon takes no wind", {0x34, 0x42}, 0x41, Offer(1, 0, 0, 0), {}, 0, 0, 0, {}},
        {"three sequences of a suit", {0x03, 0x04, 0x06, 0x07}, 0x05, Offer(1, 0, 0, 0),
         {0x03, 0x04, 0x04, 0x06, 0x06, 0x07}, 0, 0, 0, {0, 5}},
        {"no sequence over a row's end", {0x18, 0x19, 0x21}, 0x19 + 0, Offer(1, 0, 0, 0), {}, 0, 0, 0, {}},
        {"peng with two copies", {0x15, 0x15, 0x01}, 0x15, Offer(0, 0, 1, 0), {}, 1, 0, 0, {1, 5}},
        {"peng with one copy: pass at once", {0x15, 0x01}, 0x15, Offer(0, 0, 1, 0), {}, 0, 0, 0, {}},
        {"gang on the discard", {0x15, 0x15, 0x15}, 0x15, Offer(0, 1, 1, 0), {}, 1, 1, 0, {1, 2, 5}},
        {"hu", {0x01}, 0x01, Offer(0, 0, 0, 1), {}, 0, 0, 1, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> tiles;
        for (int b : c.hand) tiles.push_back(T(b));
        Hand(tiles, false);
        hand->ShowSpecialBtn(c.offer, T(c.claimed), 2, melds);
        const SpecialCardsHuReq& req = hand->m_SpecialReq;
        std::vector<int> chi;
        // m_iChiCount counts sequences, and m_iChiCard holds two tiles for each, hence the factor
        // of 2.
        for (int i = 0; i < 2 * req.m_iChiCount; ++i) chi.push_back(B(req.m_iChiCard[i]));
        EXPECT_EQ(chi, c.chi);
        EXPECT_EQ(req.m_iPengCount, c.peng);
        EXPECT_EQ(req.m_iGangCount, c.gang);
        if (c.gang) {
            EXPECT_EQ(req.m_iGangType[0], MJ_GANG_ON_DISCARD);
        }
        EXPECT_EQ(req.m_cHuFlag, c.hu);
        EXPECT_EQ(BarButtons(), c.buttons);
        EXPECT_EQ(hand->m_iClaimedCard, T(c.claimed));
        EXPECT_EQ(hand->m_iClaimSeat, 2);
        if (c.buttons.empty()) {
            EXPECT_EQ(Claim().substr(12), ClaimBytes(0, 0, 0, 0, 0)) << "no option left: the pass goes out at once";
        } else {
            EXPECT_TRUE(NoRequest());
            // The pass closes the offer and its request is read here, so the next case starts with
            // nothing waiting at the server.
            PressBar(5);
            EXPECT_EQ(Claim().substr(12), ClaimBytes(0, 0, 0, 0, 0));
        }
    }
    // The same peng that cannot be formed, but with the turn open. An automatic pass would be
    // wrong here, since the player still has a tile to discard.
    Hand({T(0x15), T(0x01)}, true);
    hand->ShowSpecialBtn(Offer(0, 0, 1, 0), T(0x15), 2, melds);
    EXPECT_TRUE(NoRequest()) << "on the own turn nothing is sent";
}

TEST_F(MJSelfHandTest, ClaimBarSlidesInFromTheRightEdge) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    Hand({T(0x15), T(0x15), T(0x01)}, false);
    hand->ShowSpecialBtn(Offer(0, 0, 1, 1), T(0x15), 2, melds);
    YULKMJ_SpecialActLayer* bar = hand->m_pSpecialActLayer;
    // The extra 1 in (3 + 1) x 130 = 520 puts the bar fully outside the 1280 wide design area
    // before it slides in.
    EXPECT_EQ(bar->getPosition(), engine::Point(1280 + 520, 230)) << "three buttons start (3 + 1) x 130 off the edge";
    engine::Node* peng = bar->getChildByTag(1);
    ASSERT_NE(peng, nullptr);
    // Buttons are placed leftwards from the bar's origin, 138 apart: peng at 19 - 414 = -395, hu
    // at -257 and pass at -119.
    EXPECT_EQ(peng->getPosition(), engine::Point(19 - 138 * 3, 0));
    EXPECT_EQ(bar->getChildByTag(5)->getPosition(), engine::Point(19 - 138 * 3 + 2 * 138, 0));
    // At 60 frames a second 7 frames are about 0.117 s, the first whole frame past the 0.11 s of
    // the slide.
    Pump(7);
    EXPECT_EQ(bar->getPosition(), engine::Point(1280 - 206, 230)) << "at rest after 0.11 s";
}

// The first body byte is the action, which differs from the button number: 0 pass, 1 chi, 2 peng,
// 3 gang, 4 hu. A gang on the discard names the three tiles from the hand, while an own-turn gang
// names its tile once, and the last byte is 1 for an added gang.
TEST_F(MJSelfHandTest, EachClaimButtonSendsItsRequest) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    struct Case {
        const char* name;
        std::vector<int> hand;  // tile bytes
        bool ownTurn;
        MJSpecialCardsServer offer;  // on a discard of 0x15 ...
        std::vector<int> gangs;      // ... or own-turn gangs: tile byte, type
        int button;
        std::string body;
    };
    const Case cases[] = {
        {"chi", {0x13, 0x14, 0x01}, false, Offer(1, 0, 0, 0), {}, 0, ClaimBytes(1, 0x13, 0x14, 0, 0)},
        {"peng", {0x15, 0x15, 0x01}, false, Offer(0, 0, 1, 0), {}, 1, ClaimBytes(2, 0x15, 0x15, 0, 0)},
        {"gang on the discard", {0x15, 0x15, 0x15}, false, Offer(0, 1, 0, 0), {}, 2, ClaimBytes(3, 0x15, 0x15, 0x15, 0)},
        {"hu", {0x01}, false, Offer(0, 0, 0, 1), {}, 4, ClaimBytes(4, 0, 0, 0, 0)},
        {"pass", {0x01}, false, Offer(0, 0, 0, 1), {}, 5, ClaimBytes(0, 0, 0, 0, 0)},
        {"concealed gang", {0x07, 0x07, 0x07, 0x07, 0x01}, true, {}, {0x07, MJ_GANG_CONCEALED}, 2, ClaimBytes(3, 0x07, 0, 0, 0)},
        {"added gang", {0x07, 0x01}, true, {}, {0x07, MJ_GANG_ADDED}, 2, ClaimBytes(3, 0x07, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> tiles;
        for (int b : c.hand) tiles.push_back(T(b));
        Hand(tiles, c.ownTurn);
        if (c.gangs.empty()) {
            hand->ShowSpecialBtn(c.offer, T(0x15), 0, melds);
        } else {
            // Own-turn gangs take the other overload, which receives a filled request and no
            // claimed tile. The list holds a single gang, so the button sends it without asking
            // which one.
            hand->ShowSpecialBtn(OwnGangs({{T(c.gangs[0]), c.gangs[1]}}), nullptr);
        }
        // The view is shared by the cases and its counter keeps growing, so the difference is
        // checked.
        const int resets = made->clockResets;
        PressBar(c.button);
        EXPECT_EQ(Claim().substr(12), c.body);
        EXPECT_FALSE(hand->IsClaimBarShown());
        EXPECT_EQ(made->clockResets, resets + 1) << "a claim button resets the turn clock";
    }
}

// With more than one gang on offer the button sends nothing and turns the hand into a chooser. The
// first tap raises the four copies of a candidate, and a tap on any raised copy confirms it.
TEST_F(MJSelfHandTest, TwoGangsAreChosenAmongTheGreyedHand) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    Hand({0, 0, 0, 0, 5, 5, 5, 5, 9, 10, 11, 12, 13, 14}, true);
    hand->ShowSpecialBtn(OwnGangs({{0, MJ_GANG_CONCEALED}, {5, MJ_GANG_CONCEALED}}), nullptr);
    PressBar(2);
    EXPECT_TRUE(hand->m_bGangChoice);
    EXPECT_TRUE(NoRequest());
    // Indices 0 to 3 and 4 to 7 are the two candidates; from 8 on the tiles belong to neither gang
    // and are disabled.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Card(i)->bDisabled, i >= 8) << i;
    EXPECT_EQ(Card(9)->pBackground->getDisplayedColor(), engine::Color3B(175, 175, 175)) << "greyed";
    Tap(Centre(10));
    EXPECT_TRUE(Raised().empty()) << "a grey tile is not taken";
    Tap(Centre(5));
    EXPECT_EQ(Raised(), (std::vector<int>{4, 5, 6, 7})) << "every copy of the candidate rises";
    Tap(Centre(6));
    // Tile index 5 is byte 0x06. The tap went to a different copy than the first one, which makes
    // no difference.
    EXPECT_EQ(Claim().substr(12), ClaimBytes(3, 0x06, 0, 0, 0));
    EXPECT_FALSE(hand->m_bGangChoice);
    EXPECT_FALSE(Card(9)->bDisabled);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(MJSelfHandTest, ChiChooserShowsEverySequenceAndSendsTheChosenOne) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "choose");
        Hand({3, 4, 6, 20}, false);
        // With 3, 4 and 6 in hand the claimed 5 completes 3-4-5 and 4-5-6, so the chooser is
        // needed. Tile 20 fits neither.
        hand->ShowSpecialBtn(Offer(1, 0, 0, 0), 5, 0, melds);
        PressBar(0);
        MJ_SelectChiCard* chooser = hand->m_pSelectChiCard;
        ASSERT_TRUE(chooser->isVisible());
        EXPECT_TRUE(NoRequest()) << "two sequences: the chooser asks";
        EXPECT_EQ(Tiles(*chooser), (std::vector<int>{3, 4, 5, 4, 5, 6}));
        // The claimed tile is third in the first sequence and second in the other, which gives
        // positions 2 and 3 + 1 = 4.
        for (int i : {2, 4}) {
            EXPECT_TRUE(chooser->m_vcCards[static_cast<std::size_t>(i)]->bMark);
            EXPECT_EQ(chooser->m_vcCards[static_cast<std::size_t>(i)]->pBackground->getDisplayedColor(), engine::Color3B(175, 175, 175));
        }
        EXPECT_FLOAT_EQ(chooser->m_vcCards[1]->pBackground->getPositionX() - chooser->m_vcCards[0]->pBackground->getPositionX(), 92)
            << "3D tile width";
        // Read after PressBar(0), because the bar's button resets the clock too. The single reset
        // expected below comes from the chooser.
        const int resets = made->clockResets;
        if (cancel) {
            engine::Node* button = chooser->getChildByTag(100);
            ASSERT_NE(button, nullptr);
            engine::tapAtDesignPoint(button->convertToWorldSpace(engine::Point(0, 0)));
            EXPECT_EQ(Claim().substr(12), ClaimBytes(0, 0, 0, 0, 0));
        } else {
            Tap(engine::Point(400, 400));  // outside the panels: nothing
            EXPECT_TRUE(chooser->isVisible());
            EXPECT_TRUE(Raised().empty()) << "the open chooser keeps touches from the hand";
            // Panel 1 is the second sequence. The request names the two tiles from the hand, 4 and
            // 6, and leaves out the claimed 5.
            Tap(chooser->m_pPanel[1]->convertToWorldSpace(engine::Point(20, 20)));
            EXPECT_EQ(Claim().substr(12), ClaimBytes(1, B(4), B(6), 0, 0));
        }
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(made->clockResets, resets + 1);
    }
}

TEST_F(MJSelfHandTest, ChooserSwitchesItsTileWidthWithTheView) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    Hand({3, 4, 6, 7}, false);
    // The sequences 3-4-5, 4-5-6 and 5-6-7 make 3 x 3 = 9 tiles. The chooser is open during the
    // switch, so it has to rebuild them with the new width and frames.
    hand->ShowSpecialBtn(Offer(1, 0, 0, 0), 5, 0, melds);
    PressBar(0);
    MJ_SelectChiCard* chooser = hand->m_pSelectChiCard;
    ASSERT_EQ(chooser->GetCount(), 9);
    view->CallBackChangeViewModel(1, 0);
    EXPECT_EQ(chooser->GetCount(), 9);
    EXPECT_FLOAT_EQ(chooser->m_vcCards[1]->pBackground->getPositionX() - chooser->m_vcCards[0]->pBackground->getPositionX(), 84)
        << "2D tile width";
    EXPECT_EQ(FrameOf(chooser->m_vcCards[0]->pBackground), "2dmj_card_me_stand_1.png");
}

TEST_F(MJSelfHandTest, TapOnTheRaisedTileClosesOwnTurnOffersAndDiscards) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    Hand({0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true);
    hand->ShowSpecialBtn(OwnGangs({{0, MJ_GANG_CONCEALED}}), nullptr);
    Pump(12);
    ASSERT_TRUE(hand->IsClaimBarShown());
    Tap(Centre(13));
    Tap(Centre(13));
    EXPECT_FALSE(hand->IsClaimBarShown());
    std::string msg;
    // Takes the next message whatever its id, so a pass sent ahead of the discard would be seen
    // here.
    ASSERT_TRUE(mj.Next(&msg));
    EXPECT_EQ(MJServerScript::IdOf(msg), MJ_MSG_SEND_CARD_REQ) << "no pass before the discard";
    EXPECT_EQ(static_cast<unsigned char>(msg[12]), 0x12);
}

TEST_F(MJSelfHandTest, OpenChatWindowOrBlockedTableTakesNoTouches) {
    ASSERT_NO_FATAL_FAILURE(Seat());
    Hand({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true);
    YULKMJ_GameData::GetInstance()->m_bFlag = true;
    Tap(Centre(3));
    EXPECT_TRUE(Raised().empty());
    YULKMJ_GameData::GetInstance()->m_bFlag = false;
    view->m_bBlockTouch = true;
    Tap(Centre(3));
    EXPECT_TRUE(Raised().empty());
    view->m_bBlockTouch = false;
    // The same tap now works, which proves that the two flags held back the earlier ones and not a
    // wrong touch point.
    Tap(Centre(3));
    EXPECT_EQ(Raised(), std::vector<int>{3});
}

}  // namespace
}  // namespace mjtable_test
