// A four-player room-card room of two hands played end to end over real sockets: the room's
// set-up; hand 1 with the deal under its hold (safety check, banker mark, both dice, bao
// reveal, deal animation), draws and discards with the own discard by touch, an own chi
// through the chooser, an own peng, another seat's gang on a discard, an own concealed gang
// and an own added gang from the gang-option finder, a bao discard, the winning-tiles hints,
// a win on the own discard and the hand result; the next hand with a self-drawn win ending the
// room, the room totals, the score record in the local replay store and the room end. Every
// request's bytes, the hand after each action, the seen counts and the hold at each pair are
// checked on the way.
#include "mahjong/table/MJFlowTestEnv.h"

#include "engine/FileUtils.h"
#include "mahjong/hand/MJ_DealCard.h"
#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/hand/MJ_SendingCard.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_LastResult.h"
#include "mahjong/ui/DREBMJ_Result.h"
#include "mahjong/ui/DREBMJ_ResultFrame.h"
#include "mahjong/ui/MJ_AniDice.h"
#include "mahjong/ui/MJ_AniFanBao.h"
#include "mahjong/ui/MJ_AniSpecialNew.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/ui/MJ_CheckLayer.h"
#include "mahjong/ui/MJ_GameClock.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "support/TableDrawn.h"

#include <fstream>
#include <iterator>

namespace mjtable_test {
namespace {

// The little-endian i32 at `at` of a file's bytes (0 past the end).
int I32At(const std::string& bytes, std::size_t at) {
    // The bound is checked on all four bytes, so a value cut off by the end of the file also reads
    // as 0. A caller can't tell that from a stored 0, which is why the file sizes are asserted
    // before the fields are read.
    if (at + 4 > bytes.size()) return 0;
    unsigned v = 0;
    // Goes from the highest byte down, so the bytes 4E 46 05 00 give 0x0005464E = 345678. The cast
    // to unsigned char keeps a byte of 0x80 or more from being sign-extended over the bytes
    // already gathered.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<int>(v);
}

// Binary mode keeps the bytes as stored, with no line-end translation. A file that can't be opened
// gives an empty string, which the size checks of the callers then catch.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits one long game into two helpers that share the room, the sockets and the view of the
// fixture. They must run in order: the second hand counts on the table reset, the room card count
// and the totals the first one leaves behind.
class MJRoomFlowTest : public MJFlowTest {
protected:
    std::vector<int> OwnTiles() const { return Tiles(*hand); }
    static std::vector<int> Tiles(const MJ_SpriteCardManage& holder) {
        std::vector<int> tiles;
        holder.GetCards(tiles);
        return tiles;
    }
    // Counts laid-down groups, not tiles, so a peng that grows into a gang leaves the number
    // unchanged.
    int Melds(int pos) const { return static_cast<int>(view->m_pHandCard[pos]->m_vcCPG.size()); }
    // An other seat's draw (shown as one more back) and its discard, flown into its row.
    void OtherTurn(int seat, int discard, int left) {
        // The tile of another seat's draw is passed as 0 and is not looked at; only the number of
        // backs and the tiles left in the wall matter here.
        Play([&] { return mj.SendDraw(seat, 0, left); });
        Play([&] { return mj.SendDiscard(seat, discard); });
    }

    void PlayFirstHand();
    void PlaySecondHand();
};

// Plays hand 1 from the deal to the reset table. Play is used where only the outcome of a message
// counts; where the state in between is checked, the message is sent directly and RunUntil waits
// for the moment of interest. The own seat is 1. Each step starts from the tiles the step before
// left, so a changed tile shifts the later hands, seen counts and bytes.
void MJRoomFlowTest::PlayFirstHand() {
    // --- the deal under the hold --------------------------------------------------------------
    ASSERT_TRUE(mj.SendDeal(FirstDeal()));
    // Sent at once behind the deal, so that the queue has something to hold back: the queue size
    // of 1 checked below is this draw.
    ASSERT_TRUE(mj.SendDraw(0, 0, 83));  // the banker's first draw waits for the whole deal
    ASSERT_TRUE(RunUntil([&] { return view->m_pCheckLayer != nullptr; }, 2));
    EXPECT_EQ(Lock(), 1) << "the deal holds the queue";
    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_PLAYING);
    EXPECT_EQ(DREBMJ_GameView::m_iGameStatue, 1);
    // The pointer is good only while the layer is open. It is not read again after the wait for
    // m_pCheckLayer to become null.
    MJ_CheckLayer* check = view->m_pCheckLayer;
    EXPECT_EQ(check->m_strStatus[0], MJ_GameText::GetNewText(65)) << "the room's first hand runs the safety check";
    ASSERT_TRUE(RunUntil([&] { return check->m_iNextStage == SafetyCheckLayer::STAGE_CLOSE_AFTER_ALL_CLEAR; }, 6));
    EXPECT_EQ(check->ShownText(), MJ_GameText::GetNewText(68)) << "nobody is too close or on the same IP";
    EXPECT_EQ(view->QueueSize(), 1);
    EXPECT_TRUE(view->m_pBankerUI == nullptr) << "the deal goes on only when the check closes";
    ASSERT_TRUE(RunUntil([&] { return view->m_pCheckLayer == nullptr; }, 3));
    ASSERT_NE(view->m_pBankerUI, nullptr);
    EXPECT_TRUE(view->m_pBankerUI->isVisible());
    EXPECT_EQ(view->m_pBankerUI->getPosition(), PT::g_ptOtherPlayerInfoBg[0] + PT::g_ptBanker[0]) << "the banker sits left";
    EXPECT_EQ(view->m_TableItem.iBankerPos, 0);
    EXPECT_EQ(view->m_TableItem.iSecondThrowPos, 2);
    // The running animation is looked up anew in each poll, because the queue replaces it as it
    // moves on. A dynamic_cast of a null pointer gives null, so a gap between two animations just
    // means another round of waiting.
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<MJ_AniDice*>(BaseQueue()->m_pNowAni) != nullptr; }, 1)) << "the banker's throw";
    EXPECT_EQ(static_cast<MJ_AniDice*>(BaseQueue()->m_pNowAni)->m_iDirection, 0);
    // Both throws are of the same class, so only the direction tells the second from the first: 0
    // for the banker's seat, then 2 for iSecondThrowPos.
    ASSERT_TRUE(RunUntil([&] {
        auto* dice = dynamic_cast<MJ_AniDice*>(BaseQueue()->m_pNowAni);
        return dice && dice->m_iDirection == 2;
    }, 3)) << "the second throw from the right";
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<MJ_AniFanBao*>(BaseQueue()->m_pNowAni) != nullptr; }, 3));
    EXPECT_TRUE(view->m_pBaoPai->isVisible());
    EXPECT_EQ(view->m_pBaoPai->m_iTile, -1) << "the bao display waits for the reveal";
    EXPECT_EQ(view->m_pGameInfo->m_iBanker, 0);
    ASSERT_TRUE(RunUntil([&] { return view->m_pDealCard && view->m_pDealCard->isRunning(); }, 3));
    // The display gets the tile turned up, 5, while the bao tile that counts in play is 22,
    // checked further down. The two travel as separate values in the deal.
    EXPECT_EQ(view->m_pBaoPai->m_iTile, 5);
    EXPECT_EQ(view->QueueSize(), 1) << "still nothing but the deal";
    EXPECT_EQ(Lock(), 1);
    ASSERT_TRUE(RunUntil([&] { return view->QueueSize() == 0; }, 5)) << "the deal animation ends, the draw comes";
    EXPECT_EQ(Lock(), 0);
    // Without a bao tile in the hand the order is plainly ascending; once 22 is drawn it moves to
    // the front.
    EXPECT_EQ(OwnTiles(), (std::vector<int>{1, 2, 4, 9, 9, 18, 18, 18, 27, 27, 30, 31, 33}));
    EXPECT_EQ(hand->m_iLayoutState, 1);
    // The banker's draw was released only after the deal, so a count of 14 also proves that the
    // draw was not lost while it waited.
    EXPECT_EQ(view->m_pHandCard[0]->GetCount(), 14) << "13 backs and the banker's draw";
    for (int pos : {2, 3}) EXPECT_EQ(view->m_pHandCard[pos]->GetCount(), 13);
    EXPECT_EQ(MJ_SpriteCardManage::m_iBaoCardNum, 22);
    EXPECT_EQ(Seen(18), 3) << "the own 13 tiles are seen";
    EXPECT_EQ(Seen(22), 0);
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 0);
    EXPECT_EQ(view->m_pGameInfo->m_iDirect, 0);

    // --- a discard and an own chi through the chooser ------------------------------------------
    Play([&] { return mj.SendDiscard(0, 3); });
    EXPECT_EQ(Tiles(*view->m_pSendCard[0]), std::vector<int>{3});
    EXPECT_EQ(view->m_pHandCard[0]->GetCount(), 13);
    EXPECT_EQ(Seen(3), 1);
    // The server tells only which claims are allowed; the first flag here is the chi and the third
    // the peng. The tiles for them are worked out from the own hand.
    Play([&] { return mj.SendClaimOptions(1, true, false, false, false); });
    EXPECT_EQ(BarButtons(), (std::vector<int>{0, 5}));
    PressBar(0);
    MJ_SelectChiCard* chooser = hand->m_pSelectChiCard;
    ASSERT_TRUE(chooser->IsOpen()) << "two sequences: the chooser asks";
    // The hand holds 1, 2 and 4 and the discard is 3, so 1-2-3 and 2-3-4 are possible. The chooser
    // lists them one after the other, three tiles each.
    EXPECT_EQ(Tiles(*chooser), (std::vector<int>{1, 2, 3, 2, 3, 4}));
    // The press on the bar alone must not answer the server, as the sequence is still open; the
    // request goes out with the tap on a panel.
    EXPECT_TRUE(NoRequest());
    Tap(chooser->m_pPanel[0]->convertToWorldSpace(engine::Point(20, 20)));
    // The first byte is the kind of claim: 1 chi, 2 peng, 3 gang, 4 win. For a chi the two own
    // tiles follow; the claimed 3 is left out.
    EXPECT_EQ(ClaimBody(), ClaimBytes(1, B(1), B(2), 0, 0));
    Play([&] { return mj.SendChi(1, 0, 1, 2, 3); });
    EXPECT_EQ(OwnTiles(), (std::vector<int>{4, 9, 9, 18, 18, 18, 27, 27, 30, 31, 33}));
    EXPECT_EQ(Melds(1), 1);
    EXPECT_EQ(view->m_pSendCard[0]->GetCount(), 0) << "the claimed tile left the row";
    EXPECT_EQ(view->m_SelfResult.m_iChiCount, 1);
    // Recorded values are one above the tile numbers and the claimed tile goes in the middle:
    // tiles 1, 3 and 2 are kept as 2, 4 and 3.
    EXPECT_EQ(view->m_SelfResult.m_ChiRecord[0].m_iValue[0], 2);
    EXPECT_EQ(view->m_SelfResult.m_ChiRecord[0].m_iValue[1], 4) << "the claimed discard second";
    EXPECT_EQ(view->m_SelfResult.m_ChiRecord[0].m_iValue[2], 3);
    EXPECT_EQ(Seen(1), 1) << "the own tiles were seen at the deal";
    // The 3 was counted when it was discarded, so laying it down in the chi must not count it a
    // second time.
    EXPECT_EQ(Seen(3), 1);

    // --- the own discard by touch, then the echo ---------------------------------------------
    Play([&] { return mj.SendDraw(1, -1, 82); });  // the turn after a claim: no tile
    // A draw with tile -1 only passes the turn: the hand stays at 11 tiles but may now discard.
    EXPECT_TRUE(hand->m_bCanPlay);
    EXPECT_EQ(hand->GetCount(), 11);
    ASSERT_NO_FATAL_FAILURE(PlayOwnTile(33));
    EXPECT_EQ(DiscardByte(), 0x43) << "ting flag 0";
    // The tile leaves the hand before the server has answered. The echo that follows must
    // therefore be recognised as the own discard, or a second tile would go and the row would show
    // 33 twice.
    EXPECT_EQ(OwnTiles(), (std::vector<int>{4, 9, 9, 18, 18, 18, 27, 27, 30, 31})) << "shown at once";
    EXPECT_EQ(Lock(), 1) << "the flight holds the queue";
    Pump(10);
    EXPECT_EQ(Lock(), 0);
    EXPECT_EQ(Tiles(*view->m_pSendCard[1]), std::vector<int>{33});
    Play([&] { return mj.SendDiscard(1, 33); });
    EXPECT_EQ(hand->GetCount(), 10) << "the echo takes no second tile";
    EXPECT_EQ(Tiles(*view->m_pSendCard[1]), std::vector<int>{33});

    // --- an own peng ---------------------------------------------------------------------------
    OtherTurn(2, 9, 81);
    // The hand has two 9s and seat 2 has just discarded the third, so the peng is offered without
    // a chooser.
    Play([&] { return mj.SendClaimOptions(1, false, false, true, false); });
    EXPECT_EQ(BarButtons(), (std::vector<int>{1, 5}));
    PressBar(1);
    EXPECT_EQ(ClaimBody(), ClaimBytes(2, B(9), B(9), 0, 0));
    ASSERT_TRUE(mj.SendPeng(1, 2, 9));
    // Two tiles leave the hand, 10 - 2 = 8. The direct send with a short wait lets the next line
    // see the lock right after the meld, before a banner could have ended.
    ASSERT_TRUE(RunUntil([&] { return hand->GetCount() == 8; }, 1));
    EXPECT_EQ(Lock(), 0) << "the own peng's banner holds nothing";
    EXPECT_EQ(OwnTiles(), (std::vector<int>{4, 18, 18, 18, 27, 27, 30, 31}));
    EXPECT_EQ(view->m_pSendCard[2]->GetCount(), 0);
    EXPECT_EQ(Seen(9), 3) << "two at the deal, the discard";
    Play([&] { return mj.SendDraw(1, -1, 80); });
    ASSERT_NO_FATAL_FAILURE(PlayOwnTile(31));
    // Tile 31 is sent as 0x41, two below the 0x43 of tile 33: the byte is a code of its own and
    // not the tile number.
    EXPECT_EQ(DiscardByte(), 0x41);
    Play([&] { return mj.SendDiscard(1, 31); });
    EXPECT_EQ(OwnTiles(), (std::vector<int>{4, 18, 18, 18, 27, 27, 30}));

    // --- another seat's gang on a discard -------------------------------------------------------
    OtherTurn(3, 20, 79);
    // The arguments are the seat that melds, the seat whose discard it takes and the tile. A gang
    // from the own hand passes -1 as the second.
    ASSERT_TRUE(mj.SendGang(0, 3, 20));
    ASSERT_TRUE(RunUntil([&] { return Melds(0) == 1; }, 1));
    EXPECT_EQ(Lock(), 1) << "the gang banner holds the queue";
    // One copy was seen as the discard of seat 3 and three more come from the melding hand. Adding
    // all four here would give 5.
    EXPECT_EQ(Seen(20), 4) << "the discard and the three tiles laid down";
    EXPECT_EQ(Melds(0), 1);
    // Only three tiles leave the standing hand, 13 - 3 = 10, since the fourth came from the row of
    // seat 3.
    EXPECT_EQ(view->m_pHandCard[0]->GetCount(), 10);
    EXPECT_EQ(view->m_pSendCard[3]->GetCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 3)) << "released when the gang draw ends";
    OtherTurn(0, 13, 78);

    // --- an own concealed gang from the finder --------------------------------------------------
    Play([&] { return mj.SendDraw(1, 18, 77); });
    // No claim options are sent here: the offer comes from the client's own search after the draw,
    // which finds the drawn 18 beside the three in the hand.
    EXPECT_EQ(view->m_SelfOptions.m_iGangCount, 1);
    EXPECT_EQ(view->m_SelfOptions.m_iGangCard[0], 18);
    EXPECT_EQ(view->m_SelfOptions.m_iGangType[0], MJ_GANG_CONCEALED);
    EXPECT_EQ(BarButtons(), (std::vector<int>{2, 5}));
    PressBar(2);
    // One tile is enough for a gang, as all four are equal; the last value is 0 because this one
    // does not build on a peng.
    EXPECT_EQ(ClaimBody(), ClaimBytes(3, B(18), 0, 0, 0));
    ASSERT_TRUE(mj.SendGang(1, -1, 18));
    // 7 tiles and the draw make 8, and the four 18s leave 4.
    ASSERT_TRUE(RunUntil([&] { return hand->GetCount() == 4; }, 1));
    EXPECT_EQ(Lock(), 1);
    EXPECT_EQ(OwnTiles(), (std::vector<int>{4, 27, 27, 30}));
    EXPECT_EQ(Melds(1), 3);
    // Three 18s were counted at the deal and the fourth when it was drawn, so the meld itself adds
    // nothing.
    EXPECT_EQ(Seen(18), 4) << "the own drawn tile, not the gang again";
    ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 3));

    // --- an own added gang on the peng ------------------------------------------------------------
    Play([&] { return mj.SendDraw(1, 9, 76); });
    // The drawn 9 matches the peng on the table, not a set in the hand, hence the other type. The
    // flag checked next goes into the last value of the request.
    EXPECT_EQ(view->m_SelfOptions.m_iGangType[0], MJ_GANG_ADDED);
    EXPECT_EQ(view->m_SelfOptions.m_iHaveAddGang, 1);
    PressBar(2);
    EXPECT_EQ(ClaimBody(), ClaimBytes(3, B(9), 0, 0, 1)) << "+17 = 1";
    Play([&] { return mj.SendGang(1, -1, 9, 1); });
    EXPECT_EQ(OwnTiles(), (std::vector<int>{4, 27, 27, 30}));
    EXPECT_EQ(Melds(1), 3) << "the peng became a gang in place";
    // The peng record is changed where it stands. Once filled up it has the same type as a gang
    // made from another seat's discard.
    EXPECT_EQ(view->m_SelfResult.m_PengRecord[0].m_iGangType, MJ_PENG_EXPOSED_GANG);
    EXPECT_EQ(Seen(9), 4);

    // --- the winning-tiles hints and the own discard of a candidate -----------------------------
    Play([&] { return mj.SendDraw(1, 22, 75); });
    // Candidates and winning tiles run in parallel: entry 0 says that after discarding 30 the hand
    // wins on 3 or 6, and entry 1 that after discarding 4 it wins on 27.
    MJHuFanNotice hints;
    hints.cSeat = 1;
    hints.cMode = 1;
    hints.stCandidate.Push(30);
    hints.stCandidate.Push(4);
    hints.cWinnerCount[0] = 2;
    hints.stWinner[0].Push(3);
    hints.stWinner[0].Push(6);
    hints.cWinnerCount[1] = 1;
    hints.stWinner[1].Push(27);
    Play([&] { return mj.SendHuFan(hints); });
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iTingCard[0], 30);
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iTingCard[1], 4);
    // The list ends with -1, so it must not be read by a fixed length.
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iTingCard[2], -1);
    // The arrows appear with a delay after the draw, so they can't be checked right after the
    // notice arrives.
    RunSeconds(0.5f);
    EXPECT_TRUE(OwnTile(30)->bTingArrow) << "0.5 s after the draw the ting arrows show";
    EXPECT_TRUE(OwnTile(4)->bTingArrow);
    EXPECT_FALSE(OwnTile(27)->bTingArrow);
    MJ_HuFanLayer* panel = view->m_pHuFanLayer;
    ASSERT_NE(panel, nullptr);
    // The first tap only raises the tile and the second tap on the same tile discards it. The
    // position is read anew for the second tap, as the tile has moved by then.
    Tap(OwnTile(30)->pBackground->getPosition());
    EXPECT_TRUE(panel->IsShown()) << "raising a candidate opens the panel";
    EXPECT_EQ(panel->ShownCards(), (std::vector<int>{3, 6}));
    // Copies left are four less the seen ones: one 3 was discarded by seat 0, which leaves 3, and
    // no 6 has been seen, which leaves 4.
    EXPECT_EQ(panel->ShownCopies(), (std::vector<int>{3, 4}));
    EXPECT_FLOAT_EQ(panel->BackgroundWidth(), 180);
    ExpectTableDrawn(scene, "mj_table_in_play", 20);
    Tap(OwnTile(30)->pBackground->getPosition());
    EXPECT_EQ(DiscardByte(), B(30));
    EXPECT_FALSE(panel->IsShown()) << "after the own discard, hidden without an automatic mode";
    EXPECT_FLOAT_EQ(panel->BackgroundWidth(), 377) << "80 x 2 + 217";
    EXPECT_FALSE(OwnTile(4)->bTingArrow) << "the arrows go with the discard";
    Play([&] { return mj.SendDiscard(1, 30); });

    // --- a bao discard --------------------------------------------------------------------------
    Play([&] { return mj.SendDraw(2, 0, 74); });
    ASSERT_TRUE(mj.SendDiscard(2, 22));
    // Sent without waiting for the discard, so that the banner has a message to hold back.
    ASSERT_TRUE(mj.SendDraw(3, 0, 73));
    // All three conditions are needed: the flight of the discard also holds the queue, so the lock
    // alone would not show that the banner has taken over.
    ASSERT_TRUE(RunUntil([&] { return view->QueueSize() == 1 && Lock() == 1 && !view->m_pSendingCard->IsFlying(); }, 1));
    EXPECT_TRUE(dynamic_cast<MJ_AniSpecialNew*>(view->m_pViewAniManage->m_pNowAni) != nullptr) << "the bao banner plays";
    EXPECT_EQ(view->QueueSize(), 1) << "and holds the next draw";
    ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 2));
    EXPECT_EQ(view->m_pOtherPlayerInfo[2]->describe(), "南风 0 glow") << "the banner lights the discarder's head";
    Play([&] { return mj.SendDiscard(3, 5); });
    OtherTurn(0, 7, 72);

    // --- a win on the own discard -----------------------------------------------------------------
    Play([&] { return mj.SendDraw(1, 3, 71); });
    // The drawn 3 stays apart at the end instead of being sorted in before the 4, while the bao
    // tile 22 drawn earlier stands in front.
    EXPECT_EQ(OwnTiles(), (std::vector<int>{22, 4, 27, 27, 3})) << "the bao tile first, the draw last";
    ASSERT_NO_FATAL_FAILURE(PlayOwnTile(4));
    EXPECT_EQ(DiscardByte(), B(4));
    Play([&] { return mj.SendDiscard(1, 4); });
    // Seat 3 wins on the 4 that seat 1 discarded. As the win names a discarder, two banners play
    // one after the other.
    ASSERT_TRUE(mj.SendHu(3, 1, 4));
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<MJ_AniSpecialNew*>(view->m_pViewAniManage->m_pNowAni) != nullptr; }, 1));
    EXPECT_EQ(Lock(), 1);
    auto* banner = dynamic_cast<MJ_AniSpecialNew*>(view->m_pViewAniManage->m_pNowAni);
    EXPECT_EQ(banner->m_iKind, MJ_BANNER_FANGPAO) << "first the discarder's banner";
    EXPECT_EQ(banner->m_iPosition, 1);
    ASSERT_EQ(view->m_pViewAniManage->m_vcAniQueue.size(), 1u);
    EXPECT_EQ(static_cast<MJ_AniSpecialNew*>(view->m_pViewAniManage->m_vcAniQueue[0])->m_iKind, MJ_BANNER_HU);
    // The own row held 33, 31, 30 and 4; the 4 goes over to the winner.
    EXPECT_EQ(view->m_pSendCard[1]->GetCount(), 3) << "the winning tile left the own row";
    // Long enough for the first banner to end but not the second, so the check below shows that
    // the hold spans both and is not dropped between them.
    RunSeconds(0.9f);
    EXPECT_EQ(Lock(), 1) << "the discarder's banner ends, the winner's plays";
    ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 2));

    // --- the hand result ------------------------------------------------------------------------
    MJGameResultServer result;
    // In the first hand the room totals equal the hand scores; only the second hand tells the two
    // apart.
    const int totals[4] = {-3, -6, -3, 12};
    for (int seat = 0; seat < 4; ++seat) {
        result.iTotalScore[seat] = totals[seat];
        result.iHandScore[seat] = totals[seat];
    }
    // The standing tiles fit the melds played before: 10 for seat 0 after its gang and 4 for the
    // own seat after three melds, while seats 2 and 3 have laid nothing down and keep 13.
    for (int tile : {0, 0, 6, 7, 8, 10, 11, 12, 14, 14}) result.stHandCards[0].Push(tile);
    for (int tile : {22, 27, 27, 3}) result.stHandCards[1].Push(tile);
    for (int tile : {15, 15, 15, 16, 16, 16, 23, 23, 24, 24, 25, 25, 26}) result.stHandCards[2].Push(tile);
    for (int tile : {5, 5, 6, 7, 8, 10, 11, 12, 19, 19, 19, 21, 21}) result.stHandCards[3].Push(tile);
    // The winning tile is not part of the 13 standing tiles but travels separately with this flag.
    // It is appended at the end, so the winner shows 14 tiles with the 4 last and not sorted in.
    result.cHuCardGiven[3] = 1;
    result.iHuCard[3] = 4;
    result.cWinSeat[0] = 3;
    result.cWinner = 3;
    result.iResultKind[3] = MJ_RESULT_HU;
    result.iResultKind[1] = MJ_RESULT_FANGPAO;
    result.stFanInfo[3].iBaseFan = 1;
    // One extra point is worth ten, so the winner's 12 is shown as base +2 and extra +10.
    result.stFanInfo[3].iExtraPoints = 1;
    // Taken before the result arrives: seat 2 lays open three 15s and the check below looks for a
    // rise of exactly 3.
    const int seenBefore = Seen(15);
    ASSERT_TRUE(mj.SendHandResult(result));
    // Queued behind the result, so it shows that other messages wait until the player closes the
    // dialog.
    ASSERT_TRUE(mj.SendReady(0));
    ASSERT_TRUE(RunUntil([&] { return view->m_bResultShowing; }, 1));
    EXPECT_EQ(Lock(), 1) << "the result holds the queue";
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 4) << "the owner's room card after the first hand";
    EXPECT_EQ(view->m_TableItem.iGamesPlayed, 1);
    EXPECT_EQ(Seen(15), seenBefore + 3) << "the other seats' standing tiles are seen";
    EXPECT_EQ(Tiles(*view->m_pHuCard[3]), (std::vector<int>{5, 5, 6, 7, 8, 10, 11, 12, 19, 19, 19, 21, 21, 4})) << "the winning tile apart";
    EXPECT_EQ(Tiles(*view->m_pHuCard[1]), (std::vector<int>{22, 27, 27, 3}));
    EXPECT_EQ(view->m_pHandCard[2]->GetCount(), 0);
    EXPECT_TRUE(MJ_GameView::m_bNeedShowAnGang);
    EXPECT_EQ(view->m_PlayerNode[3].iScore, 12);
    // The records are updated at once but the dialog opens 1 s later; 1.1 s steps just past that
    // delay.
    RunSeconds(1.1f);
    DREBMJ_Result* dialog = view->m_pResult;
    ASSERT_TRUE(dialog->isRunning()) << "1 s after the result";
    ASSERT_EQ(dialog->Rows().size(), 4u);
    EXPECT_EQ(dialog->describe(), "rows=4 second=continue share=share");
    // Rows run from the own seat on, seats 1, 2, 3 and 0, so row 2 is the winner at seat 3 and row
    // 3 the banker at seat 0. The discarder's row has a score but no scoring text.
    EXPECT_EQ(dialog->Rows()[0]->describe(), "自己 ID:70001 kind=3 text= base=-6 extra=0 score=-6 owner");
    EXPECT_EQ(dialog->Rows()[2]->describe(),
              std::string("西风 ID:70003 kind=1 text=") + MJ_GameText::GetText(34) + "+" + MJ_GameText::GetText(38) +
                  " base=+2 extra=+10 score=+12");
    EXPECT_EQ(dialog->Rows()[3]->describe(), "东风 ID:70004 kind=0 text= base=-3 extra=0 score=-3 banker");
    EXPECT_EQ(view->m_pOtherPlayerInfo[3]->describe(), "西风 +12");
    // In draw order: the clock, the laid-open hands (the top winner's 14 with the winning
    // tile), the head panels with the new totals, the bao display and the result over all.
    EXPECT_EQ(TableDump({"MJ_HuCard", "MJ_OtherPlayerInfo", "MJ_GameClock", "DREBMJ_Result", "DREBMJ_BaoPai"}),
              "MJ_GameClock visible=1 seat=-1 seconds=0\n"
              "MJ_HuCard visible=1 seat=2 tiles=13 melds=0\n"
              "MJ_HuCard visible=1 seat=0 tiles=10 melds=0\n"
              "MJ_HuCard visible=1 seat=3 tiles=14 melds=0\n"
              "MJ_OtherPlayerInfo visible=1 自己 -6 owner\n"
              "MJ_OtherPlayerInfo visible=1 东风 -3\n"
              "MJ_OtherPlayerInfo visible=1 南风 -3 glow\n"
              "MJ_OtherPlayerInfo visible=1 西风 +12\n"
              "MJ_HuCard visible=1 seat=1 tiles=4 melds=0\n"
              "DREBMJ_BaoPai visible=1 tile=5\n"
              "DREBMJ_Result visible=1 rows=4 second=continue share=share\n")
        << engine::dumpTree(view);
    ExpectTableDrawn(scene, "mj_hand_result");
    EXPECT_EQ(view->QueueSize(), 1) << "the ready notice waits for the player";
    // One press does two things: it sends the ready request and lets the queue go on, which then
    // takes the waiting ready notice.
    PressButton(dialog->SecondButton());
    Request<ReadyReq>();
    Pump(5);
    EXPECT_EQ(Lock(), 0);
    EXPECT_FALSE(view->m_bResultShowing);
    EXPECT_EQ(view->QueueSize(), 0);
    EXPECT_EQ(hand->GetCount(), 0) << "the table is reset for the next hand";
    EXPECT_EQ(view->m_pHuCard[3]->GetCount(), 0);
    // The seen counts must start from zero for each hand, or the copies left in the winning-tiles
    // panel would be too low in the next one.
    EXPECT_EQ(Seen(15), 0);
    EXPECT_FALSE(view->m_pResult->isRunning());
}

// Plays the hand that ends the room, on the table PlayFirstHand has reset. The result, the score
// record and the room end arrive in one go, and the test checks that the last two wait until the
// player has pressed the totals button.
void MJRoomFlowTest::PlaySecondHand() {
    MJDealCardsServer deal;
    deal.cBankerSeat = 1;
    deal.iShowTile = 8;
    deal.iBaoTile = 31;
    // Four triplets and a single 32: the draw of another 32 makes the pair and wins.
    for (int tile : {0, 0, 0, 10, 10, 10, 19, 19, 19, 28, 28, 28, 32}) deal.stHandCards.Push(tile);
    deal.cDice[0] = deal.cDice[1] = deal.cDice[2] = deal.cDice[3] = 1;
    deal.cSecondSeat = 1;
    ASSERT_TRUE(mj.SendDeal(deal));
    // The last argument is the win flag of the draw. It comes from the server and adds the win to
    // the options even though the client's own search offers nothing.
    ASSERT_TRUE(mj.SendDraw(1, 32, 83, true));
    ASSERT_TRUE(RunUntil([&] { return view->m_pBankerUI && view->m_pBankerUI->isRunning(); }, 1));
    EXPECT_EQ(view->m_pCheckLayer, nullptr) << "no safety check after the first hand";
    EXPECT_EQ(Lock(), 1);
    // Waits for the whole deal at once, since its stages were checked one by one in the first
    // hand.
    ASSERT_TRUE(RunUntil([&] { return view->QueueSize() == 0; }, 10));
    EXPECT_EQ(Lock(), 0);
    // The self-drawn win: the finder finds none, the draw's win flag adds it.
    EXPECT_EQ(view->m_SelfOptions.m_cHuFlag, 1);
    EXPECT_EQ(view->m_SelfOptions.m_iTotalCount, 1);
    EXPECT_EQ(BarButtons(), (std::vector<int>{4, 5}));
    PressBar(4);
    // A win needs no tiles in the request, so all other values are 0.
    EXPECT_EQ(ClaimBody(), ClaimBytes(4, 0, 0, 0, 0));
    // Read before the win is sent, because the counter is global and may not start at 0.
    const int wins = GameViewBase::m_GlobalInfo.iAllWinNum;
    // With -1 for the discarder the win is self-drawn, so the winner's banner comes first and no
    // discarder's banner precedes it.
    ASSERT_TRUE(mj.SendHu(1, -1, 32));
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<MJ_AniSpecialNew*>(view->m_pViewAniManage->m_pNowAni) != nullptr; }, 1));
    EXPECT_EQ(GameViewBase::m_GlobalInfo.iAllWinNum, wins + 1);
    EXPECT_EQ(static_cast<MJ_AniSpecialNew*>(view->m_pViewAniManage->m_pNowAni)->m_iKind, MJ_BANNER_ZIMO);
    EXPECT_EQ(Lock(), 1);
    ASSERT_TRUE(RunUntil([&] { return Lock() == 0; }, 3));

    // The result ends the room: the totals button, then the score record and the room end.
    MJGameResultServer result;
    // Totals are the sums of both hands: seat 1 has -6 + 18 = 12 and seat 3 has 12 - 6 = 6. Here
    // they differ from the hand scores, so a mix-up of the two fields would show.
    const int totals[4] = {-9, 12, -9, 6};
    const int scores[4] = {-6, 18, -6, -6};
    for (int seat = 0; seat < 4; ++seat) {
        result.iTotalScore[seat] = totals[seat];
        result.iHandScore[seat] = scores[seat];
    }
    for (int tile : {0, 0, 0, 10, 10, 10, 19, 19, 19, 28, 28, 28, 32}) result.stHandCards[1].Push(tile);
    result.cHuCardGiven[1] = 1;
    result.iHuCard[1] = 32;
    result.cWinSeat[0] = 1;
    result.cWinner = 1;
    result.cRoomEnd = 1;
    result.iResultKind[1] = MJ_RESULT_ZIMO;
    result.stFanInfo[1].iBaseFan = 2;
    result.stFanInfo[1].iExtraPoints = 1;
    ASSERT_TRUE(mj.SendHandResult(result));
    MJZhanJi record;
    record.iTime = 1700000000;
    for (int seat = 0; seat < 4; ++seat) record.iTotalScore[seat] = totals[seat];
    record.vcEntry.resize(3);
    // An entry holds the serial, a value and the scores by seat, one entry per hand played. The
    // third has a value of 0 and scores of 9 that must not turn up in a file.
    record.vcEntry[0] = MJZhanJiEntry{12300, 501, {-3, -6, -3, 12}};
    record.vcEntry[1] = MJZhanJiEntry{12301, 502, {-6, 18, -6, -6}};
    record.vcEntry[2] = MJZhanJiEntry{12302, 0, {9, 9, 9, 9}};  // ends the list
    ASSERT_TRUE(mj.SendZhanJi(record));
    MJClientAllGameEnd end;
    end.iEndTime = 1700000100;
    for (int seat = 0; seat < 4; ++seat) {
        // The rows get different patterns per seat so that the board's text shows which field
        // lands where: total, iRow36, iRow68, iRow52 and iRow564 in that order. For seat 3 this
        // reads 6|0|1|0|3.
        end.iTotalScore[seat] = totals[seat];
        end.iRow36[seat] = seat == 1 ? 1 : 0;
        end.iRow68[seat] = seat == 3 ? 1 : 0;
        end.iRow52[seat] = seat == 1 ? 1 : 0;
        end.iRow564[seat] = seat;
    }
    end.iOwnerSeat = 1;
    ASSERT_TRUE(mj.SendAllGameEnd(end));
    ASSERT_TRUE(RunUntil([&] { return view->m_pResult->isRunning(); }, 2));
    EXPECT_EQ(view->m_pResult->describe(), "rows=4 second=totals share=share");
    EXPECT_EQ(view->m_pResult->Rows()[0]->describe(), "自己 ID:70001 kind=2 text=" + std::string(MJ_GameText::GetText(34)) + "+" +
                                                          MJ_GameText::GetText(39) + " base=+8 extra=+10 score=+18 banker owner");
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 4) << "only the first hand costs a room card";
    EXPECT_EQ(view->QueueSize(), 2) << "the score record and the room end wait for the totals";
    EXPECT_EQ(Lock(), 1);
    // Closing the result frees the queue: the score record is stored, then the room end takes a
    // hold that is not released again.
    PressButton(view->m_pResult->SecondButton());
    ASSERT_TRUE(RunUntil([&] { return view->m_bRoomOver; }, 1));
    EXPECT_EQ(Lock(), 1) << "the room end holds for good";

    // The score record in the local replay store: the room file and two game files.
    const std::string folder = writable() + "Replay/70001/123/";
    const std::string room = ReadFile(folder + "0.dat");
    // A head of five i32 values, 20 bytes, and then 36 bytes per player: the total as an i32
    // followed by the name.
    ASSERT_EQ(room.size(), 20u + 4 * 36) << "four players";
    EXPECT_EQ(I32At(room, 0), 345678) << "the room number";
    EXPECT_EQ(I32At(room, 4), 13) << "the game id";
    EXPECT_EQ(I32At(room, 8), 1700000000);
    EXPECT_EQ(I32At(room, 12), 123) << "the room game number is the first serial / 100";
    EXPECT_EQ(I32At(room, 16), 4);
    // The files are written as seen from the own seat: player 0 of the file is seat 1 and the last
    // is seat 0. The totals therefore read 12, -9, 6, -9.
    const int order[4] = {1, 2, 3, 0};  // from the own seat on
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(I32At(room, 20 + 36 * static_cast<std::size_t>(i)), totals[order[i]]) << i;
    }
    // The name starts 4 bytes into the player's part, at 20 + 4 = 24. Going through c_str ends it
    // at the first zero byte, so the filling behind the name is not compared.
    EXPECT_EQ(std::string(room.c_str() + 24), "自己");
    EXPECT_EQ(std::string(room.c_str() + 24 + 36 * 3), "东风");
    for (int game = 1; game <= 2; ++game) {
        const std::string round = ReadFile(folder + std::to_string(game) + ".dat");
        // 16 bytes of head and one i32 score for each of the four players.
        ASSERT_EQ(round.size(), 16u + 16) << game;
        EXPECT_EQ(I32At(round, 0), 500 + game) << "the entry value";
        // Serials count on from 12300, so game 1 has 12300 and game 2 has 12301; divided by 100
        // both give the folder 123.
        EXPECT_EQ(I32At(round, 4), 12299 + game) << "the serial";
        EXPECT_EQ(I32At(round, 8), game);
        const MJZhanJiEntry& entry = record.vcEntry[static_cast<std::size_t>(game - 1)];
        for (int i = 0; i < 4; ++i) EXPECT_EQ(I32At(round, 16 + 4 * static_cast<std::size_t>(i)), entry.iScore[order[i]]);
    }
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(folder + "3.dat")) << "an entry of value 0 ends the list";

    // The room end: the totals board; the table cleared and the sockets closed.
    DREBMJ_LastResult* board = GetLastResult();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isRunning());
    EXPECT_EQ(board->SeatText(1), "12|1|0|1|1 big-winner gunner owner");
    EXPECT_EQ(board->SeatText(3), "6|0|1|0|3");
    EXPECT_EQ(DREBMJ_LastResult::PanelOffset(1, 4), -402);
    EXPECT_FALSE(view->IsMainSocketConnect());
    EXPECT_FALSE(OnView(view->m_pHandCard[2]));
    EXPECT_TRUE(view->m_bBlockTouch) << "the board keeps touches from the hand";
    ExpectTableDrawn(scene, "mj_room_totals");
    PressButton(board->BackButton());
    Pump(2);
    // Exactly one quit is recorded, so the back button does not leave the table twice.
    ASSERT_EQ(quitScene->quits.size(), 1u);
    EXPECT_FALSE(quitScene->quits[0]) << "back to the lobby";
}

// A failed ASSERT ends only the helper it stands in. The wrapper around each call passes the
// failure on, so the second hand is not played on a table the first one left half done.
TEST_F(MJRoomFlowTest, ARoomOfTwoHandsIsPlayedToItsTotals) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    EXPECT_EQ(view->m_TableItem.iTableState, MJ_TABLE_PLAYING) << "the room's start";
    ASSERT_NO_FATAL_FAILURE(PlayFirstHand());
    ASSERT_NO_FATAL_FAILURE(PlaySecondHand());
}

}  // namespace
}  // namespace mjtable_test
