// The reconnect snapshot (0xA060) over real sockets in its three phases: waiting for players
// (the ready request, the invitation, a start-now vote rebuilt), between two hands (the ready
// request) and in a hand (discard rows up to 22 tiles, each kind of meld, another seat's
// concealed gang not counted, the last discard shown by the flying tile, an open dissolution
// vote reopened and no start-now vote in a hand).
#include "mahjong/table/MJFlowTestEnv.h"

#include "mahjong/hand/MJ_SendingCard.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_DissolutionLayer.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/DREBMJ_WXInvitation.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/ui/MJ_StartNowLayer.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"

namespace mjtable_test {
namespace {

class MJReconnectTest : public MJFlowTest {
protected:
    static std::vector<int> Tiles(const MJ_SpriteCardManage& holder) {
        std::vector<int> tiles;
        holder.GetCards(tiles);
        return tiles;
    }
};

TEST_F(MJReconnectTest, WaitingPhaseSendsReadyAndRebuildsTheInvitationAndTheStartNowVote) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());  // three of four seated, the own player not ready
    MJAgainLogin snapshot;
    snapshot.iGameType = 1;
    snapshot.iPhase = MJ_AGAIN_WAITING;
    snapshot.iOwnSeat = 1;
    snapshot.cStartNowSeated = 3;
    snapshot.cStartNowSeat = 2;
    snapshot.cStartNowAgree[2] = 1;
    snapshot.cStartNowAgree[1] = 1;
    Play([&] { return mj.SendAgainLogin(snapshot); });
    std::string bytes;
    Request<ReadyReq>(&bytes);
    EXPECT_EQ(bytes.size(), 12u);
    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_SEATED);
    EXPECT_TRUE(ShareDREBMJ_WXInvitation()->getParent() == view) << "a seat is free: the invitation shows";
    ASSERT_NE(view->m_pStartNowLayer, nullptr);
    EXPECT_EQ(view->m_pStartNowLayer->describe(), "proposer=2 seated=3 votes=0,1,1,0 buttons=0") << "the own agreement hides the buttons";
    EXPECT_EQ(DREBMJ_GameView::m_iGameStatue, 0);
    EXPECT_EQ(GetDissolutionLayer(), nullptr);

    // Ready already: nothing is sent.
    Deliver([&] { return mj.SendReady(1); });
    snapshot.cStartNowSeated = 0;
    Play([&] { return mj.SendAgainLogin(snapshot); });
    EXPECT_TRUE(NoRequest());
}

TEST_F(MJReconnectTest, BetweenHandsSendsReadyAndShowsTheGamesPlayed) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom(8));
    MJTableInfo info = MJServerScript::Room(345678, 8, 4);
    info.cGamesPlayed = 3;
    Deliver([&] { return mj.SendTableInfo(info); });
    DREBMJ_GameView::m_iGameStatue = 0;
    MJAgainLogin snapshot;
    snapshot.iPhase = MJ_AGAIN_BETWEEN_HANDS;
    snapshot.iOwnSeat = 1;
    Play([&] { return mj.SendAgainLogin(snapshot); });
    Request<ReadyReq>();
    EXPECT_EQ(DREBMJ_GameView::m_iGameStatue, 1);
    EXPECT_EQ(g_pDREBMJ_NowGameInfo->m_strGameNum, "3/8") << "the games played over the games";
    EXPECT_TRUE(ShareDREBMJ_WXInvitation()->getParent() != view) << "a full table shows no invitation";
}

TEST_F(MJReconnectTest, InAHandTheTableIsRebuiltFromTheSnapshot) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    MJAgainLogin snapshot;
    snapshot.iGameType = 1;
    snapshot.iPhase = MJ_AGAIN_IN_HAND;
    snapshot.iOwnSeat = 77;  // not read in a hand
    const std::vector<int> own = {3, 4, 5, 6, 10, 11, 12, 28};
    for (int tile : own) snapshot.stHandCards[1].Push(tile);
    snapshot.cHandCount[1] = static_cast<signed char>(own.size());
    snapshot.cHandCount[0] = 13;
    snapshot.cHandCount[2] = 12;
    snapshot.cHandCount[3] = 10;
    for (int i = 0; i < 22; ++i) snapshot.stDiscards[2].Push(20 + i % 5);  // a full row: no ending 0
    snapshot.stDiscards[0].Push(33);
    // The own melds: a chi from the left, a peng from the right, an exposed gang from the top
    // and a concealed gang.
    snapshot.iMeldCount[1] = 4;
    snapshot.stMeld[1][0] = MJMeldRecord{MJ_MELD_CHI, {0, 1, 2}, 0};
    snapshot.stMeld[1][1] = MJMeldRecord{MJ_MELD_PENG, {9, 9, 9}, 2};
    snapshot.stMeld[1][2] = MJMeldRecord{MJ_MELD_GANG, {18, 18, 18}, 3};
    snapshot.stMeld[1][3] = MJMeldRecord{MJ_MELD_GANG, {27, 27, 27}, -1};
    // The top seat's concealed gang: its tiles are not told.
    snapshot.iMeldCount[3] = 1;
    snapshot.stMeld[3][0] = MJMeldRecord{MJ_MELD_GANG, {-1, -1, -1}, -1};
    snapshot.cLastSendSeat = 2;
    snapshot.iLastSendTile = 21;  // the row's last tile (i = 21 gives 21)
    snapshot.cBankerSeat = 3;
    snapshot.iShowTile = 7;
    snapshot.iBaoTile = 12;
    snapshot.iHeadGlow[0] = 1;
    snapshot.iLeftCount = 44;
    snapshot.iDissolveAgree[2] = 1;
    snapshot.iDissolveSeat = 2;
    snapshot.iDissolveSeconds = 120;
    snapshot.cStartNowSeated = 3;  // a start-now vote has no place in a hand
    snapshot.cStartNowSeat = 2;
    ASSERT_TRUE(mj.SendAgainLogin(snapshot));
    ASSERT_TRUE(RunUntil([&] { return view->m_pSendingCard->IsFlying(); }, 1)) << "the last discard is the flying tile";
    EXPECT_EQ(view->m_pSendCard[2]->GetCount(), 18) << "the row keeps its last 19, of which the last flies";
    EXPECT_EQ(view->m_TableItem.iLastSendCard, 21);
    EXPECT_EQ(view->m_TableItem.iLastSendPos, 2);
    RunUntil([&] { return !view->m_pSendingCard->IsFlying(); }, 1);
    EXPECT_EQ(Tiles(*view->m_pSendCard[2]).back(), 21) << "and lands in the row";
    EXPECT_EQ(view->m_pSendCard[2]->GetCount(), 19);
    EXPECT_EQ(Lock(), 0);

    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_PLAYING);
    EXPECT_EQ(DREBMJ_GameView::m_iGameStatue, 1);
    EXPECT_EQ(Tiles(*hand), (std::vector<int>{12, 3, 4, 5, 6, 10, 11, 28})) << "sorted, the bao tile first";
    EXPECT_EQ(hand->m_iLayoutState, 1);
    EXPECT_EQ(view->m_pHandCard[1]->m_vcCPG.size(), 4u);
    EXPECT_EQ(view->m_pHandCard[3]->m_vcCPG.size(), 1u);
    EXPECT_EQ(view->m_pHandCard[0]->GetCount(), 13);
    EXPECT_EQ(view->m_pHandCard[2]->GetCount(), 12);
    EXPECT_EQ(view->m_pHandCard[3]->GetCount(), 10);
    EXPECT_EQ(view->m_SelfResult.m_iChiCount, 1);
    EXPECT_EQ(view->m_SelfResult.m_iPengCount, 3);
    EXPECT_EQ(view->m_SelfResult.m_PengRecord[1].m_iGangType, MJ_PENG_EXPOSED_GANG);
    EXPECT_EQ(view->m_SelfResult.m_PengRecord[2].m_iGangType, MJ_PENG_CONCEALED_GANG);
    // Seen: the own hand, every discard, the melds' tiles, but not another seat's concealed gang.
    EXPECT_EQ(Seen(12), 1);
    EXPECT_EQ(Seen(33), 1);
    for (int tile = 20; tile < 25; ++tile) EXPECT_EQ(Seen(tile), tile <= 21 ? 5 : 4) << tile;
    EXPECT_EQ(Seen(0), 1);
    EXPECT_EQ(Seen(9), 3);
    EXPECT_EQ(Seen(18), 4);
    EXPECT_EQ(Seen(27), 4);
    int seen = 0;
    for (int tile = 0; tile < 34; ++tile) seen += Seen(tile);
    EXPECT_EQ(seen, 8 + 22 + 1 + 3 + 3 + 4 + 4) << "nothing of the top seat's concealed gang";
    EXPECT_EQ(MJ_SpriteCardManage::m_iBaoCardNum, 12);
    EXPECT_EQ(view->m_pBaoPai->m_iTile, 7);
    EXPECT_EQ(view->m_TableItem.iBankerPos, 3);
    EXPECT_EQ(view->m_pGameInfo->m_iBanker, 3);
    EXPECT_EQ(view->m_pBankerUI->getPosition(), PT::g_ptOtherPlayerInfoBg[3] + PT::g_ptBanker[3]);
    EXPECT_EQ(view->m_pGameInfo->m_iCardCount, 44);
    EXPECT_EQ(view->m_pOtherPlayerInfo[0]->describe(), "东风 0 glow");
    EXPECT_EQ(view->m_pStartNowLayer, nullptr);
    DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer();
    ASSERT_NE(dissolution, nullptr) << "the open dissolution vote comes back";
    EXPECT_TRUE(dissolution->isRunning());
    EXPECT_EQ(dissolution->describe(),
              "applicant=" + MJ_GameText::Format(MJ_GameText::GetText(9), "s", "南风", 0) + " votes=0,0,1,0 seconds=120 buttons=1");
    EXPECT_TRUE(view->m_bBlockTouch) << "the vote keeps touches from the hand";
}

}  // namespace
}  // namespace mjtable_test
