// The tile holders without a table view: the meld records and their read-out, the bao tile's
// sort, removal from the end, a view switch that redraws every tile with its order and flags,
// the other seats' hands, laid-down hands, backs and discard rows, and the result strip.
#include "mahjong/hand/MJHandTestEnv.h"

#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_OtherHandCard.h"
#include "mahjong/hand/MJ_ResultCard.h"
#include "mahjong/hand/MJ_SendCard.h"

namespace mjhand_test {
namespace {

// Three records are built through two calls: AddPengCard stores a peng or a gang depending on
// iGangType, and AddChiCard stores a run. A gang of a tile that already has a peng must find that
// record and change it, so the chi added between them keeps index 1 and the list stays at two.
TEST_F(MJHandTest, PengThenGangOfTheSameTileIsOneExposedGang) {
    MJ_OtherHandCard* hand = Stage(new MJ_OtherHandCard(2));
    PengType peng;
    peng.iFromDiscard = 1;
    peng.iCard = 5;
    peng.iFromSeat = 1;
    hand->AddPengCard(peng, false);
    ChiType chi;
    // The chi is stored as 11, 10, 12 and read out as 10, 11, 12, with -1 in the fourth place that
    // only a gang fills.
    chi.iCard[0] = 11;
    chi.iCard[1] = 10;
    chi.iCard[2] = 12;
    hand->AddChiCard(chi, false);
    peng.iGangType = MJ_CPG_EXPOSED_GANG;
    peng.iFromSeat = -1;
    hand->AddPengCard(peng, false);
    std::vector<CPGType> melds;
    hand->GetCPGType(melds);
    ASSERT_EQ(melds.size(), 2u) << "the gang rewrote the peng in place";
    EXPECT_EQ(melds[0].iType, MJ_CPGTYPE_GANG);
    EXPECT_EQ(std::vector<int>(melds[0].iCard, melds[0].iCard + 4), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(melds[1].iType, MJ_CPGTYPE_CHI);
    EXPECT_EQ(std::vector<int>(melds[1].iCard, melds[1].iCard + 4), (std::vector<int>{10, 11, 12, -1})) << "second, first, third";
    // Face frames are numbered one above the tile index, so tile 5 shows frame 6. The null test
    // turns a missing face into a failed comparison instead of a read through null.
    EXPECT_EQ(hand->m_vcCPG[0]->cards[3].pFace ? FrameOf(hand->m_vcCPG[0]->cards[3].pFace) : "", "mj_cardnum_mahjong_6.png")
        << "the fourth tile lies face up";
    // No peng of tile 7 exists, so this gang cannot rewrite a record and is appended as the third,
    // at index 2.
    peng.iCard = 7;
    peng.iGangType = 4;
    hand->AddPengCard(peng, false);
    melds.clear();
    hand->GetCPGType(melds);
    EXPECT_EQ(melds[2].iType, MJ_CPGTYPE_AN_GANG) << "other gang kinds read as concealed";
    // The three melds hold 4 + 3 + 4 = 11 tiles, but the array has one element, and the count
    // returned stays at 1.
    int out[1] = {0};
    EXPECT_EQ(hand->GetCPGCard(out), 1);
}

// The bao tile is a static shared by the holders, so it is set before the tiles are added; the
// fixture puts it back to -1 around each test. Added as 3, 20, 1, the row reorders to 20, 1, 3,
// because the bao tile goes ahead of the rising order.
TEST_F(MJHandTest, BaoTileSortsFirstAndIsTinted) {
    MJ_SpriteCardManage::m_iBaoCardNum = 20;
    MJ_HuCard* row = Stage(new MJ_HuCard(1));
    for (int tile : {3, 20, 1}) row->AddCard(tile, false, false);
    row->ReorderCard();
    EXPECT_EQ(Tiles(*row), (std::vector<int>{20, 1, 3}));
    EXPECT_EQ(row->m_vcCards[0]->pBackground->getColor(), engine::Color3B(255, 203, 203));
    EXPECT_EQ(row->m_vcCards[1]->pBackground->getColor(), engine::Color3B(255, 255, 255));
    // The read-out sorts its own result by index and gives the bao tile no priority, so 20 comes
    // last here although the row still shows it first.
    int sorted[14];
    EXPECT_EQ(row->GetCard(sorted, 14, true), 3);
    EXPECT_EQ(std::vector<int>(sorted, sorted + 3), (std::vector<int>{1, 3, 20})) << "read out in plain order";
    EXPECT_EQ(row->GetCard(sorted, 2, false), 2) << "never more than the array holds";
}

// Removal by index searches from the end: 7, 2, 7 becomes 7, 2, whereas taking the first copy
// would leave 2, 7. Keeping the pointer from the first AddCard tells the two equal tiles apart.
TEST_F(MJHandTest, RemoveCardTakesTheLastCopy) {
    MJ_ListenCard* row = Stage(new MJ_ListenCard(0));
    SpriteCard* first = row->AddCard(7, true, false);
    row->AddCard(2, false, false);
    row->AddCard(7, false, false);
    row->RemoveCard(7, false);
    EXPECT_EQ(Tiles(*row), (std::vector<int>{7, 2}));
    EXPECT_EQ(row->m_vcCards[0], first) << "the first 7 stays";
    row->RemoveCard(9, false);
    EXPECT_EQ(row->GetCount(), 2) << "an absent tile removes nothing";
    // The other overload takes a particular tile object, so one that was never added to the row
    // must leave the list alone.
    SpriteCard stranger;
    row->RemoveCard(&stranger, false);
    EXPECT_EQ(row->GetCount(), 2);
    row->RemoveAllCard();
    EXPECT_EQ(row->getChildrenCount(), 0u) << "every sprite goes with its tile";
}

TEST_F(MJHandTest, ViewSwitchRedrawsEveryTileWithItsOrderAndFlags) {
    MJ_OtherHandCard* hand = Stage(new MJ_OtherHandCard(3));
    for (int tile : {4, 1, 9}) hand->AddCard(tile, false, false);
    // The flags sit on two different tiles, so a redraw that loses them or attaches them to the
    // wrong position is noticed.
    hand->m_vcCards[1]->bMark = true;
    hand->m_vcCards[2]->bDisabled = true;
    PengType peng;
    peng.iCard = 30;
    hand->AddPengCard(peng, false);
    hand->SetLayoutState(1);
    // After the switch this pointer is only compared, never read, since the redraw drops the row's
    // hold on the old sprite.
    const engine::Sprite* old = hand->m_vcCards[0]->pBackground;
    EXPECT_EQ(FrameOf(old), "mj_stand_top.png");
    // The rows of model 1 are loaded before the hand switches, so that the redraw finds the 2D
    // frames and positions in place.
    Load(1);
    hand->SwitchViewModel(1);
    EXPECT_EQ(Tiles(*hand), (std::vector<int>{4, 1, 9}));
    EXPECT_TRUE(hand->m_vcCards[1]->bMark);
    EXPECT_TRUE(hand->m_vcCards[2]->bDisabled);
    EXPECT_NE(hand->m_vcCards[0]->pBackground.get(), old);
    EXPECT_EQ(FrameOf(hand->m_vcCards[0]->pBackground), "2dmj_stand_top.png");
    EXPECT_EQ(FrameOf(hand->m_vcCPG[0]->cards[0].pBackground), "2dmj_lie_top.png");
    EXPECT_EQ(hand->m_vcCards[0]->iSlot, 10) << "13 - 3 + 0: still right-aligned";
    EXPECT_EQ(hand->getChildrenCount(), 3u + 6u) << "three backs, three meld tiles with faces";
}

// In layout state 1 the first slot is 13 minus the tile count, or 14 minus it when the count
// leaves 2 on division by 3, as with a drawn tile. So 13 tiles start at slot 0, 10 at 13 - 10 = 3
// and 11 at 14 - 11 = 3.
TEST_F(MJHandTest, OtherHandsTurnConcealedGangsUpOnlyAtTheResult) {
    MJ_OtherHandCard* hand = Stage(new MJ_OtherHandCard(0));
    for (int i = 0; i < 13; ++i) hand->AddCard(0, false, false);
    hand->SetLayoutState(1);
    EXPECT_EQ(hand->m_vcCards[0]->iSlot, 0) << "13 tiles: slots 0 .. 12";
    const engine::Sprite* moved = hand->m_vcCards[0]->pBackground;
    // All the tiles have index 0 and removal takes the last copy, so entry 0 remains the same tile
    // while its slot goes from 0 to 3.
    hand->RemoveCard(0, false);
    hand->RemoveCard(0, false);
    PengType peng;
    peng.iCard = 3;
    hand->AddPengCard(peng, false);
    EXPECT_EQ(hand->m_vcCards[0]->iSlot, 3) << "after a peng: slots 3 .. 13";
    EXPECT_NE(hand->m_vcCards[0]->pBackground.get(), moved) << "a tile whose slot changes is drawn again";
    // The melds go along with the loose tiles, which is why the gang added next is found at index
    // 0 of the meld list.
    hand->RemoveAllCard();
    PengType gang;
    gang.iCard = 12;
    gang.iGangType = MJ_CPG_CONCEALED_GANG;
    hand->AddPengCard(gang, false);
    for (int i = 0; i < 10; ++i) hand->AddCard(0, false, false);
    hand->SetLayoutState(1);
    // The reference is read again after ResetAllCardPosition, so the redraw has to work on this
    // record and not replace it.
    const CPGSpriteInfo& meld = *hand->m_vcCPG[0];
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(FrameOf(meld.cards[j].pBackground), "mj_lie_side_back.png") << j;
        EXPECT_FALSE(meld.cards[j].pFace);
    }
    EXPECT_EQ(hand->m_vcCards[0]->iSlot, 3) << "ten tiles after a gang: slots 3 .. 12";
    EXPECT_EQ(hand->m_vcCards[9]->iSlot, 12);
    // Entry 9 sits at 3 + 9 = 12 both before and after the eleventh tile, so its sprite has no
    // reason to change.
    const engine::Sprite* kept = hand->m_vcCards[9]->pBackground;
    hand->AddCard(0, false, false);  // the gang's draw goes to slot 13
    EXPECT_EQ(hand->m_vcCards[10]->iSlot, 13);
    EXPECT_EQ(hand->m_vcCards[9]->pBackground.get(), kept) << "a tile whose slot stays is left alone";
    // Setting the static flag draws nothing by itself; the reposition after it brings the meld up
    // to date. Only the fourth tile gets a face, tile 12 as frame 13, and the first keeps its
    // back.
    MJ_GameView::m_bNeedShowAnGang = true;
    hand->ResetAllCardPosition();
    EXPECT_EQ(FrameOf(meld.cards[3].pFace), "mj_cardnum_mahjong_13.png") << "the hand result shows the gang's tile";
    EXPECT_EQ(FrameOf(meld.cards[0].pBackground), "mj_lie_side_back.png");
}

// Seat 1 is the own seat. Its row holds back the fourteenth tile's sprite, while another seat's
// row lays out all 14 at slots 0 to 13.
TEST_F(MJHandTest, OwnLyingBacksWaitWhileTheHandIsFull) {
    MJ_ListenCard* own = Stage(new MJ_ListenCard(1));
    MJ_ListenCard* other = Stage(new MJ_ListenCard(3));
    for (int i = 0; i < 14; ++i) {
        own->AddCard(0, false, false);
        other->AddCard(0, false, false);
    }
    EXPECT_FALSE(own->m_vcCards[13]->pBackground) << "14 own tiles are not laid out";
    EXPECT_EQ(own->m_vcCards[12]->iSlot, 12) << "the 13 before keep their places";
    EXPECT_EQ(other->getChildrenCount(), 14u);
    EXPECT_EQ(other->m_vcCards[0]->iSlot, 0);
    EXPECT_EQ(other->m_vcCards[13]->iSlot, 13);
    // Two removals bring the row from 14 to 12, so every remaining tile has one back sprite again
    // and the first slot is 13 - 12 = 1.
    own->RemoveCard(0, false);
    own->RemoveCard(0, false);
    EXPECT_EQ(own->getChildrenCount(), 12u);
    EXPECT_EQ(own->m_vcCards[0]->iSlot, 1) << "12 tiles: slots 1 .. 12";
}

// Tile 9 is in the row twice, at entry 8 in the run and at entry 13 as the tile added last. The
// position lookup must give slot 13, not slot 8. Each tile has a background and a face, hence 14 *
// 2 = 28 children.
TEST_F(MJHandTest, LaidDownHandSetsTheWinningTileApart) {
    MJ_HuCard* row = Stage(new MJ_HuCard(2));
    for (int tile : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 9}) row->AddCard(tile, false, false);
    EXPECT_EQ(row->getChildrenCount(), 28u);
    EXPECT_EQ(row->GetSendingCardPos(9), row->GetCardPosition(13)) << "the last 9 is the winning tile";
    EXPECT_EQ(row->GetSendingCardPos(30), row->GetCardPosition(13)) << "no such tile: slot 13";
    // The spacing of slots 11 and 12 is the yardstick; the gap before slot 13 must be over a tenth
    // larger, so rounding alone cannot pass.
    const float step = row->GetCardPosition(12).y - row->GetCardPosition(11).y;
    EXPECT_GT(row->GetCardPosition(13).y - row->GetCardPosition(12).y, step * 1.1f) << "set apart";
    EXPECT_EQ(FrameOf(row->m_vcCards[0]->pFace), "mj_cardnum_mahjong_2.png");
}

// A tile stays in the list even when it cannot be drawn: without a face frame it keeps its
// background, and in a seat without a layout row neither loose tiles nor melds get sprites.
TEST_F(MJHandTest, TileWithoutAFrameIsSkippedNotTouched) {
    MJ_SendCard* row = Stage(new MJ_SendCard(3, nullptr));
    row->AddCard(40, false, false);  // no face frame "mj_cardnum_mahjong_41.png"
    row->AddCard(2, false, false);
    EXPECT_TRUE(row->m_vcCards[0]->pBackground);
    EXPECT_FALSE(row->m_vcCards[0]->pFace);
    EXPECT_TRUE(row->m_vcCards[1]->pFace);
    MJ_OtherHandCard* hand = Stage(new MJ_OtherHandCard(5));  // a seat no row has
    for (int i = 0; i < 3; ++i) hand->AddCard(i, false, false);
    PengType peng;
    peng.iCard = 1;
    hand->AddPengCard(peng, false);
    EXPECT_EQ(hand->getChildrenCount(), 0u);
    EXPECT_EQ(hand->GetCPGPosition(0), engine::Point()) << "no row: (0, 0)";
}

// The indices run from 1 to 20, so each discard is distinct and the survivors are 2 to 20. They
// move up to slots 0 to 18, with two sprites each, and the next discard always aims at slot 19.
TEST_F(MJHandTest, DiscardRowKeepsNineteenAndLosesAClaimedTileOnlyWhenLast) {
    MJ_SendCard* row = Stage(new MJ_SendCard(1, nullptr));
    for (int i = 1; i <= 20; ++i) row->AddCard(i % 34, false, false);
    EXPECT_EQ(row->GetCount(), 19);
    EXPECT_EQ(Tiles(*row).front(), 2) << "the 20th discard dropped the first";
    EXPECT_EQ(row->m_vcCards.front()->iSlot, 0);
    EXPECT_EQ(row->getChildrenCount(), 38u);
    EXPECT_EQ(row->GetSendingPos(), row->GetCardPosition(19));
    // Tile 5 is in the row but not at its end; the index has to match the last discard before
    // anything is removed.
    row->RemoveLastCard(5);
    EXPECT_EQ(row->GetCount(), 19) << "a claimed tile that is not the last stays";
    row->RemoveLastCard(20);
    EXPECT_EQ(row->GetCount(), 18);
    EXPECT_EQ(Tiles(*row).back(), 19);
    // With 18 tiles left the last one is at slot 17, and the arrow is placed relative to that
    // tile.
    const engine::Point last = row->GetCardPosition(17);
    EXPECT_EQ(row->GetArrowPosition(), engine::Point(last.x - 12, last.y + 64));
}

// Each width is over its limit, so the second scaling applies throughout. For 14 tiles at 94 the
// strip is 1379 wide against 14 * 94 + 48 = 1364, giving 584 / 1379. With the gang it is 1371
// against 13 * 94 + 32 = 1254.
TEST_F(MJHandTest, ResultStripFitsAFullHand) {
    struct Case {
        int model;
        std::vector<int> cards;
        std::vector<CPGType> melds;
        float width;  // before scaling
    };
    CPGType gang;
    gang.iType = MJ_CPGTYPE_GANG;
    for (int& c : gang.iCard) c = 4;
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, 14 * 94 + 16 + 47},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, 14 * 85 + 16 + 42.5f},
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {gang}, 47 + 4 * 94 + 8 + 10 * 94},
    };
    for (const Case& c : cases) {
        // The view model's rows must be loaded before the strip is built, because the tile width
        // of 94 or 85 comes with the model.
        Load(c.model);
        MJ_ResultCard* strip = Stage(new MJ_ResultCard(c.cards, c.melds));
        const float w = c.model == 1 ? 85 : 94;
        EXPECT_FLOAT_EQ(strip->m_fStripWidth, c.width);
        float scale = 584 / (14 * w + 48);
        // A count that leaves 2 on division by 3 includes the winning tile and is allowed 14 tile
        // widths; 10 tiles beside a gang leave 1 and get only 13.
        const float allowed = c.cards.size() % 3 == 2 ? 14 * w + 48 : 13 * w + 32;
        if (c.width > allowed) scale *= allowed / c.width;
        EXPECT_FLOAT_EQ(strip->getScale(), scale);
        EXPECT_EQ(strip->getChildrenCount(), 2 * (c.cards.size() + 4 * c.melds.size()));
        strip->removeFromParent();
    }
}

}  // namespace
}  // namespace mjhand_test
