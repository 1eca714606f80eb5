// The tile groups on a seated four-player table view: the flying discard holding the message
// queue, a full table of hands, melds and discard rows as a scene dump of the four seats and
// as screenshots of the 2D and 3D tables, and a view switch that rebuilds every sprite.
#include "mahjong/table/MJTableTestEnv.h"

#include "mahjong/hand/MJHandTestEnv.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_SendingCard.h"
#include "mahjong/ui/MJ_AniArrow.h"
#include "mahjong/view/PT.h"
#include "support/TableDrawn.h"

namespace mjtable_test {
namespace {

using mjhand_test::FrameOf;
using mjhand_test::Tiles;

// Fixture for four seats. The view's arrays of rows and hands are indexed by position, and
// position 1 is the own seat.
class MJTableTilesTest : public MJTableTest {
protected:
    // Four players: the own seat 1, seats 2, 3 and 0 at positions 2, 3 and 0; the game runs.
    void SeatFour() {
        ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
        Deliver([&] { return mj.SendPlayer(MJServerScript::Player(70004, 0, "东风", 3)); });
        DREBMJ_GameView::m_iGameStatue = 1;
        view->JudgeShowStartNowBtn();
    }
    // Every seat mid-game: discards, melds and standing tiles; the own hand on its turn.
    void FillTable() {
        for (int pos = 0; pos < 4; ++pos) {
            MJ_SendCard* row = view->m_pSendCard[pos];
            // 7 shares no factor with 34, so a row of 12 to 15 discards repeats no tile and stays
            // within 0 to 33. Position 2, for example, starts with 10, 17, 24, 31, 4.
            for (int i = 0; i < 12 + pos; ++i) row->AddCard((i * 7 + pos * 5) % 34, false, false);
            MJ_SpriteCardManage* hand = view->m_pHandCard[pos];
            PengType peng;
            peng.iFromDiscard = 1;
            // Gives 4, 13, 22 and 4 for positions 0 to 3, the fifth tile of a suit.
            peng.iCard = 9 * (pos % 3) + 4;
            peng.iFromSeat = (pos + 1) % 4;
            hand->AddPengCard(peng, false);
            ChiType chi;
            chi.iSuitType = 1;
            chi.iCard[0] = 10;
            chi.iCard[1] = 11;
            chi.iCard[2] = 12;
            hand->AddChiCard(chi, false);
            PengType gang;
            gang.iCard = 27 + pos;
            // The own seat gets the concealed kind and the others the exposed one, so both ways of
            // drawing a gang are on the table.
            gang.iGangType = pos == 1 ? MJ_CPG_CONCEALED_GANG : MJ_CPG_EXPOSED_GANG;
            hand->AddPengCard(gang, false);
            // Three melds count as 9 tiles, so the own hand comes to 14 and may discard, while the
            // others hold 13.
            const int standing = pos == 1 ? 5 : 4;
            // The other seats show backs, so their tile index 0 is not seen. The own tiles are 18,
            // 20, 22, 24 and 26.
            for (int i = 0; i < standing; ++i) hand->AddCard(pos == 1 ? 18 + 2 * i : 0, false, false);
            if (pos == 1) {
                view->SelfHand()->SetLayoutState(1);
                view->SelfHand()->ReorderCard();
            } else {
                // The cast relies on the hands at positions 0, 2 and 3 being MJ_OtherHandCard;
                // position 1 is the own hand and takes the branch above.
                static_cast<MJ_OtherHandCard*>(hand)->SetLayoutState(1);
            }
        }
    }
    // Sprites of a widget.
    static int Sprites(const engine::Node* widget) {
        // Counts direct children that are sprites. Sprites nested deeper are not included.
        int n = 0;
        for (const engine::Node* child : widget->getChildren()) n += dynamic_cast<const engine::Sprite*>(child) ? 1 : 0;
        return n;
    }
};

TEST_F(MJTableTilesTest, SlowFlightHoldsTheQueueForItsWholeFlight) {
    // Written before the table is seated, since the flight object already has its mode when
    // SeatFour() returns.
    spinetest::writeFile(writable() + "actDynConf.conf", "[GAME_CONFIG]\nif_new_send_card_ani = 0\n");
    ASSERT_NO_FATAL_FAILURE(SeatFour());
    MJ_SendingCard* flying = view->m_pSendingCard;
    EXPECT_FALSE(flying->m_bNewAni);
    MJ_SendCard* row = view->m_pSendCard[2];
    flying->ShowSendingCard(2, 7, engine::Point(1100, 400), row->GetSendingPos());
    // While a tile is in the air the count is 1 and the view handles no further server messages.
    // Otherwise a later message could act on a table where the discard has not arrived yet.
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    // Sent during the flight, this notice shows whether the queue is really held: cReady stays 0
    // until the tile has landed.
    ASSERT_TRUE(mj.SendReady(3));
    Pump(6);  // 0.1 s: at the show point
    EXPECT_TRUE(flying->m_pBackground->getPosition().fuzzyEquals(PT::g_ptSendingCard[2], 0.01f));
    EXPECT_FLOAT_EQ(flying->m_pBackground->getScale(), 1);
    Pump(18);  // 0.4 s
    EXPECT_TRUE(flying->IsFlying());
    EXPECT_EQ(view->m_PlayerNode[3].cReady, 0) << "the ready notice waits for the tile to land";
    EXPECT_EQ(row->GetCount(), 0);
    Pump(3);  // 0.45 s
    EXPECT_FALSE(flying->IsFlying());
    EXPECT_EQ(Tiles(*row), std::vector<int>{7});
    EXPECT_TRUE(view->m_pAniArrow->m_bShown);
    EXPECT_EQ(view->m_pAniArrow->m_ptArrow, row->GetArrowPosition());
    // Lets the held messages through. The ready notice was delayed and not lost.
    Settle();
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
    EXPECT_EQ(view->m_PlayerNode[3].cReady, 1);
}

TEST_F(MJTableTilesTest, FlightsLandOneAtATimeAndAResetLowersTheHold) {
    ASSERT_NO_FATAL_FAILURE(SeatFour());
    MJ_SendingCard* flying = view->m_pSendingCard;
    EXPECT_TRUE(flying->m_bNewAni) << "the new flight by default";
    flying->ShowSendingCard(0, 3, engine::Point(100, 400), view->m_pSendCard[0]->GetSendingPos());
    // 8 frames are 0.133 s and 10 are 0.167 s, which brackets the 0.15 s of the new flight.
    Pump(8);
    EXPECT_TRUE(flying->IsFlying());
    Pump(2);
    EXPECT_FALSE(flying->IsFlying()) << "0.15 s";
    EXPECT_EQ(Tiles(*view->m_pSendCard[0]), std::vector<int>{3});
    flying->ShowSendingCard(2, 4, engine::Point(1100, 400), view->m_pSendCard[2]->GetSendingPos());
    // Started while the tile for seat 2 is still flying. That tile is put into its row at once,
    // and its hold is given back, so the count reads 1 and not 2.
    flying->ShowSendingCard(3, 5, engine::Point(600, 650), view->m_pSendCard[3]->GetSendingPos());
    EXPECT_EQ(Tiles(*view->m_pSendCard[2]), std::vector<int>{4}) << "a new flight lands the one in the air";
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    flying->ResetSendingCard();
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
    EXPECT_EQ(view->m_pSendCard[3]->GetCount(), 0) << "a reset flight does not land";
    // 0.2 s is longer than the stopped flight would have taken. If its end still ran, the count
    // would drop to -1 and the tile would land after all.
    Pump(12);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(MJTableTilesTest, FullTableShowsTheFourSeatsAndSwitchesItsView) {
    ASSERT_NO_FATAL_FAILURE(SeatFour());
    FillTable();
    const std::vector<std::string> types = {"DREBMJ_SelfHandCard", "MJ_OtherHandCard", "MJ_SendCard", "MJ_ListenCard", "MJ_HuCard"};
    // Kept as the reference for both view models below, as a switch may change sprites but not the
    // groups or their counts.
    const std::string dump = TableDump(types);
    EXPECT_EQ(dump,
              // In draw order, then in order of arrival.
              "MJ_HuCard visible=1 seat=2 tiles=0 melds=0\n"
              "MJ_SendCard visible=1 seat=1 tiles=13 melds=0\n"
              "MJ_OtherHandCard visible=1 seat=2 tiles=4 melds=3\n"
              "MJ_SendCard visible=1 seat=2 tiles=14 melds=0\n"
              "MJ_ListenCard visible=1 seat=2 tiles=0 melds=0\n"
              "MJ_OtherHandCard visible=1 seat=3 tiles=4 melds=3\n"
              "MJ_SendCard visible=1 seat=3 tiles=15 melds=0\n"
              "MJ_ListenCard visible=1 seat=3 tiles=0 melds=0\n"
              "MJ_OtherHandCard visible=1 seat=0 tiles=4 melds=3\n"
              "MJ_SendCard visible=1 seat=0 tiles=12 melds=0\n"
              "MJ_ListenCard visible=1 seat=0 tiles=0 melds=0\n"
              "MJ_HuCard visible=1 seat=3 tiles=0 melds=0\n"
              "MJ_HuCard visible=1 seat=0 tiles=0 melds=0\n"
              "DREBMJ_SelfHandCard visible=1 seat=1 tiles=5 melds=3\n"
              "MJ_ListenCard visible=1 seat=1 tiles=0 melds=0\n"
              "MJ_HuCard visible=1 seat=1 tiles=0 melds=0\n");
    // Sprites: discards with faces; standing backs; melds 3 + 3 + 4 face up, the own
    // concealed gang three backs and its tile face up.
    for (int pos = 0; pos < 4; ++pos) {
        SCOPED_TRACE(pos);
        // A discard is a background and a face, so 12 to 15 tiles give 24 to 30 sprites.
        EXPECT_EQ(Sprites(view->m_pSendCard[pos]), 2 * (12 + pos));
        if (pos != 1) {
            EXPECT_EQ(Sprites(view->m_pHandCard[pos]), 4 + 2 * (3 + 3 + 4));
        }
    }
    // 10 for the standing tiles, 12 for peng and chi, 3 backs and 2 for the open tile of the
    // concealed gang: 27 in all.
    EXPECT_EQ(Sprites(view->SelfHand()), 2 * 5 + 2 * (3 + 3) + 3 + 2);
    for (int model : {0, 1}) {
        view->CallBackChangeViewModel(model, 0);
        EXPECT_EQ(MJSpriteInterface::GetViewModel(), model);
        EXPECT_EQ(TableDump(types), dump) << "a switch keeps every group";
        const SpriteCard* tile = view->m_pSendCard[2]->m_vcCards[0];
        EXPECT_EQ(FrameOf(tile->pBackground), model == 1 ? "2dmj_out_side.png" : "mj_out_side.png") << "rebuilt for the model";
        // The position is asked for again after the switch, because it depends on the model as
        // well as on slot and seat.
        EXPECT_EQ(tile->pBackground->getPosition(), MJSpriteInterface::GetCardBgPosition(0, 2, MJ_TILE_SEND));
        EXPECT_EQ(FrameOf(view->SelfHand()->m_vcCards[0]->pBackground), model == 1 ? "2dmj_card_me_stand_1.png" : "mj_cardbg_me.png");
        // The own drawn tile raised, a claim bar open and a discard in the air, for the picture.
        view->SelfHand()->SetCanPlay(true);
        view->SelfHand()->m_vcCards[4]->bSelected = true;
        view->SelfHand()->m_vcCards[2]->bTingArrow = true;
        // The two flags above are plain fields; this call brings the sprites in line with them.
        view->SelfHand()->ResetAllCardPosition();
        SpecialCardsHuReq offers;
        ClearSpecialCardsHuReq(offers);
        offers.m_cHuFlag = 1;
        offers.m_iGangCount = 1;
        offers.m_iGangCard[0] = 27;
        offers.m_iGangType[0] = MJ_GANG_ADDED;
        SumSpecialCardsHuReq(offers);
        view->SelfHand()->ShowSpecialBtn(offers, nullptr);
        view->m_pSendingCard->m_bNewAni = false;  // shown enlarged at the seat's show point
        view->m_pSendingCard->ShowSendingCard(3, 21, engine::Point(640, 640), view->m_pSendCard[3]->GetSendingPos());
        // 12 frames are 0.2 s. The slow flight reaches its show point at 0.1 s and lands at 0.45
        // s, so the picture catches the enlarged tile, and the bar has finished its slide.
        Pump(12);
        ExpectTableDrawn(scene, model == 1 ? "mj_table_2d" : "mj_table_3d", 20);
        view->SelfHand()->CallBackBtnQi();
        EXPECT_FALSE(view->SelfHand()->IsClaimBarShown());
        EXPECT_TRUE(NoRequest()) << "a pass on the own turn sends nothing";
        // Together with the wait above this makes 0.4 s, short of the landing, so seat 3 still has
        // 15 discards when the next model's dump is compared.
        Pump(12);
    }
}

}  // namespace
}  // namespace mjtable_test
