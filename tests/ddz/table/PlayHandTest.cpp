// A room-card room played end to end against the scripted table server over real sockets:
// entering, seating, the safety check, the deal, bidding, the landlord, plays with a pass, a
// bomb and the rocket, and the hand result, with the sounds the engine's audio was asked for.
#include "TableTestEnv.h"

#include "engine/AudioEngine.h"
#include "framework/ui/SoundManage.h"
#include "widgets/PlayerShow.h"

#include "ddz/cards/BaseCard.h"
#include "ddz/cards/SendCard.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/kletddz_JianCeLayer.h"
#include "ddz/view/DdzMsgTestUtil.h"

namespace {

using namespace ddztable_test;
using ddzmsg_test::Hex;

// The own 17 cards: the straight 3..7, the rocket, pairs of 8, 9, 10 and jacks, a queen and
// a king (card numbers: row x 15 + index, index 0 ace, 1 two, 2..12 three to king).
const std::vector<int> kOwnCards = {2, 3, 4, 5, 6, 13, 14, 7, 22, 8, 23, 9, 24, 10, 25, 11, 12};
const std::vector<int> kBaseCards = {0, 15, 30};  // three aces
const std::vector<int> kStraight = {2, 3, 4, 5, 6};
const std::vector<int> kBombOfTwos = {1, 16, 31, 46};
const std::vector<int> kRocket = {13, 14};
const std::vector<int> kPairOfEights = {7, 22};

std::vector<int> Without(std::vector<int> cards, const std::vector<int>& gone) {
    for (int card : gone) cards.erase(std::remove(cards.begin(), cards.end(), card), cards.end());
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The table's widgets in the scene dumps.
const std::vector<std::string> kDumpTypes = {"SanRenTopUI", "GameClock", "PlayerGameInfo", "ZorvButton",
                                             "SanRenResultLayer"};

class PlayHandTest : public TableTest {
protected:
    // The effects the engine's audio played, then those still queued, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        const std::string call = "playEffect(";
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            if (line.compare(0, call.size(), call) == 0) out.push_back(line.substr(call.size(), line.find(',') - call.size()));
        }
        for (const std::string& queued : SoundManage::shareSoundManage()->m_vcSoundFile) out.push_back(queued);
        return out;
    }
    // A seat's voice in the normal style: "sound/0_<figure>_<name>.mp3".
    std::string Voice(int pos, const std::string& name) const {
        return "sound/0_" + std::to_string(view->m_pPlayerShow[pos]->GetPlayerID()) + "_" + name + ".mp3";
    }
    // Whether `wanted` occur in `sounds` in this order (other sounds between them).
    static ::testing::AssertionResult InOrder(const std::vector<std::string>& sounds, const std::vector<std::string>& wanted) {
        std::size_t next = 0;
        for (const std::string& s : sounds)
            if (next < wanted.size() && s == wanted[next]) ++next;
        if (next == wanted.size()) return ::testing::AssertionSuccess();
        std::string all;
        for (const std::string& s : sounds) all += "\n  " + s;
        return ::testing::AssertionFailure() << "missing " << wanted[next] << " in:" << all;
    }
};

TEST_F(PlayHandTest, CreatedRoomIsPlayedFromDealToResult) {
    ASSERT_NO_FATAL_FAILURE(Connect());

    // Entering: the game type asks for the handed-over room, then the three players and the
    // sit result, which the view answers with ready.
    QuamRoomListLayer::m_iIfCreateRoom = 2;
    QuamRoomListLayer::m_iCreatRuleType = 0;
    QuamRoomListLayer::m_iCreatClubID = 8801;
    ASSERT_TRUE(ddz.SendGameInfo(1));
    Settle();
    std::string bytes;
    Request<CreateRoomReq>(&bytes);
    EXPECT_EQ(bytes, Hex("03 00 00 00 30 A0 00 00 00 00 00 00 | 02 00 00 00 | 01 00 00 00 | 61 22 00 00"));
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 0) << "the hand-over is used once";
    EXPECT_EQ(QuamRoomListLayer::m_iCreatClubID, 0);
    SendPlayers();
    ASSERT_TRUE(ddz.SendSitDown(1, 345678, 8));
    Settle();
    Request<ReadyReq>(&bytes);
    EXPECT_EQ(bytes, Hex("03 00 00 00 05 A0 00 00 00 00 00 00"));
    EXPECT_EQ(view->m_iTablePhase, SanRenGameView::TABLE_PHASE_WAITING);
    EXPECT_EQ(view->GetPlayerNode(1)->iUserID, kOwnUser);
    EXPECT_EQ(view->GetPlayerNode(0)->iUserID, 70003);
    EXPECT_EQ(view->GetPlayerNode(2)->iUserID, 70002);
    EXPECT_EQ(view->m_pTopUI->m_iTableID, 345678);
    // Waiting for players: the invite button shows (then settings and the hidden quick talk).
    EXPECT_EQ(TableDump(kDumpTypes),
              "SanRenTopUI visible=1 room=345678 games=0x8 base=0 cap=0 multiple=1\n"
              "PlayerGameInfo visible=1 marks:\n"
              "PlayerGameInfo visible=1 marks:\n"
              "GameClock visible=0 seat=-1 seconds=0 kind=0\n"
              "PlayerGameInfo visible=1 marks:\n"
              "ZorvButton visible=1\n"
              "ZorvButton visible=1\n"
              "ZorvButton visible=0\n");

    // All three ready: the safety check holds the queue; the two opponents share an IP.
    for (int seat : {0, 1, 2}) ASSERT_TRUE(ddz.SendReady(seat));
    ASSERT_TRUE(ddz.SendDeal(kOwnCards, 2, 40));
    Pump(6);
    ASSERT_NE(view->m_pJianCeLayer, nullptr);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    EXPECT_EQ(view->QueueSize(), 1) << "the deal waits for the check";
    Pump(60 * 6);
    EXPECT_EQ(view->QueueSize(), 1);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[0]->m_bPopupShown) << "same IP: the popups open";
    EXPECT_TRUE(view->m_pOtherPlayerInfo[2]->m_bPopupShown);

    // The check closes; the deal plays under its own hold and removes the check.
    Settle();
    EXPECT_EQ(view->m_pJianCeLayer, nullptr);
    EXPECT_EQ(HandCards(), Sorted(kOwnCards));
    EXPECT_EQ(view->m_pHandCard[0]->GetCardCount(), 17);
    EXPECT_EQ(view->m_pHandCard[2]->GetCardCount(), 17);
    EXPECT_EQ(view->m_pBaseCard->GetCardCount(), 3);
    EXPECT_EQ(view->m_iGamesLeft, 7);
    EXPECT_EQ(view->m_iTablePhase, SanRenGameView::TABLE_PHASE_PLAYING);
    const std::vector<std::string> dealt = Sounds();
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), "sound/eff/deal_card.mp3"), 17) << "one deal sound a round";

    // Bidding: seat 2 passes, the own player bids 3 with its button, and becomes landlord.
    ASSERT_TRUE(ddz.AskBid(2));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 2);
    EXPECT_EQ(view->m_pGameClock->m_eType, CLOCK_TYPE_POINT);
    ASSERT_TRUE(ddz.NotifyBid(2, 0));
    ASSERT_TRUE(ddz.AskBid(1));
    Settle();
    EXPECT_TRUE(view->m_pPlayerGameInfo[2]->IsShown(PlayerGameInfo::MARK_POINT));
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 1);
    EXPECT_FALSE(Hand()->GetButton(1)->isVisible() && !Hand()->GetButton(1)->IsButtonEnabled());
    Press(3);
    Request<PointDemandReq>(&bytes);
    EXPECT_EQ(bytes, Hex("03 00 00 00 13 A0 00 00 00 00 00 00 | 03 00 00 00"));
    EXPECT_FALSE(view->m_pGameClock->isVisible()) << "the own bid resets the clock";
    ASSERT_TRUE(ddz.NotifyBid(1, 3));
    ASSERT_TRUE(ddz.NotifyLandOwner(1, 3, kBaseCards));
    Settle();
    EXPECT_EQ(view->m_iLandOwnerPos, 1);
    EXPECT_EQ(view->m_pTopUI->m_iBasePoint, 3);
    EXPECT_EQ(HandCards(), Sorted({2, 3, 4, 5, 6, 13, 14, 7, 22, 8, 23, 9, 24, 10, 25, 11, 12, 0, 15, 30}));
    Pump(60 * 3);  // the bottom cards go down after 2 s
    EXPECT_TRUE(view->m_pPlayerGameInfo[1]->IsShown(PlayerGameInfo::MARK_LANDOWNER)) << "the reveal ended";
    // Marks of positions 2, 0 and 1 (the own seat): no bid, nothing, 3 points and the hat;
    // the invite button is gone, the quick talk shows.
    EXPECT_EQ(TableDump(kDumpTypes),
              "SanRenTopUI visible=1 room=345678 games=1x8 base=3 cap=0 multiple=1\n"
              "PlayerGameInfo visible=1 marks: point0\n"
              "PlayerGameInfo visible=1 marks:\n"
              "GameClock visible=0 seat=1 seconds=0 kind=0\n"
              "PlayerGameInfo visible=1 marks: point3 landowner\n"
              "ZorvButton visible=0\n"
              "ZorvButton visible=1\n"
              "ZorvButton visible=1\n");

    // Plays: the own straight, a pass, a bomb, the own rocket.
    std::vector<int> own = HandCards();
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 1);
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 25) << "a play turn";
    Select(kStraight);
    Press(SanRenSelfHandCard::BTN_SEND);
    Request<SendCardsReq>(&bytes);
    EXPECT_EQ(bytes, Hex("03 00 00 00 1B A0 00 00 00 00 00 00 | 07 06 05 04 03 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                         "00 00 | 05 00 00 00"));
    own = Without(own, kStraight);
    EXPECT_EQ(HandCards(), own);
    EXPECT_EQ(Sorted(view->m_pSendCard[1]->GetCardNums()), Sorted(kStraight));
    ASSERT_TRUE(ddz.NotifyPlay(1, kStraight));  // the server's echo changes nothing
    ASSERT_TRUE(ddz.AskPlay(2));
    const int straightFrames = Settle();
    EXPECT_GE(straightFrames, 60 * 19 / 10 - 6) << "the straight's effect holds the queue 1.9 s";
    EXPECT_EQ(HandCards(), own);
    ExpectTableDrawn("ddz_table_in_play");
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 2);
    ASSERT_TRUE(ddz.NotifyPlay(2, {}));
    ASSERT_TRUE(ddz.AskPlay(0));
    Settle();
    EXPECT_TRUE(view->m_pPlayerGameInfo[2]->IsShown(PlayerGameInfo::MARK_PASS));
    ASSERT_TRUE(ddz.NotifyPlay(0, kBombOfTwos));
    Pump(2);
    EXPECT_EQ(view->m_iMultiple, 2);
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 1) << "the top bar changes when the badge arrives";
    EXPECT_EQ(view->m_pHandCard[0]->GetCardCount(), 13);
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 1) << "the turn comes once the bomb has fallen";
    Pump(80);  // the doubling badge flies to the top bar
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 2);
    EXPECT_EQ(view->m_iBombCount, 1);
    // Every seat's figure speaks with its own voice: the bids, the pass, the bomb.
    for (int pos : {0, 1, 2}) ASSERT_GE(view->m_pPlayerShow[pos]->GetPlayerID(), 0);
    EXPECT_TRUE(InOrder(Sounds(), {"sound/eff/deal_card.mp3", Voice(2, "0"), Voice(1, "3"), "sound/eff/send_card.mp3",
                                   Voice(2, "pass"), "sound/eff/send_card.mp3", Voice(0, "zhadan")}));
    Select(kRocket);
    Press(SanRenSelfHandCard::BTN_SEND);
    Request<SendCardsReq>(&bytes);
    EXPECT_EQ(bytes.substr(12, 3), Hex("11 10 00")) << "the big joker first, in hand order";
    own = Without(own, kRocket);
    EXPECT_EQ(HandCards(), own);
    EXPECT_EQ(view->m_iMultiple, 4);
    EXPECT_TRUE(view->m_bRocketPlayed);

    // After the rocket the next turn of a room-card room still has the play turn's 25 s.
    ASSERT_TRUE(ddz.AskPlay(2));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iSeat, 2);
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 25);
    Pump(80);
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 4);
    ASSERT_TRUE(ddz.NotifyPlay(2, {}));
    ASSERT_TRUE(ddz.AskPlay(0));
    ASSERT_TRUE(ddz.NotifyPlay(0, {}));
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    Select(kPairOfEights);
    Press(SanRenSelfHandCard::BTN_SEND);
    Request<SendCardsReq>();
    own = Without(own, kPairOfEights);
    EXPECT_EQ(HandCards(), own);

    // The hand ends: the result shows 1 s after the effects and holds the queue until the
    // player continues, which sends ready.
    SanRenGameResultServer result;
    result.iScoreChange[1] = 24;
    result.iScoreChange[0] = result.iScoreChange[2] = -12;
    result.cBombCount = 2;
    result.cRocket = 1;
    ASSERT_TRUE(ddz.EndHand(result));
    Pump(30);
    EXPECT_EQ(view->m_iTablePhase, SanRenGameView::TABLE_PHASE_RESULT);
    EXPECT_EQ(view->m_pResultLayer->getParent(), nullptr) << "the result waits 1 s";
    Pump(60);
    ASSERT_EQ(view->m_pResultLayer->getParent(), view);
    EXPECT_EQ(view->m_pResultLayer->m_iScoreChange[1], 24);
    EXPECT_EQ(view->m_pResultLayer->m_iBombCount, 1) << "the rocket is not counted as a bomb";
    EXPECT_EQ(view->GetPlayerNode(1)->iScore, 90 + 24);
    EXPECT_EQ(Hand()->GetCardCount(), 0);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    EXPECT_EQ(TableDump(kDumpTypes),
              "SanRenTopUI visible=1 room=345678 games=1x8 base=3 cap=0 multiple=4\n"
              "PlayerGameInfo visible=1 marks:\n"
              "PlayerGameInfo visible=1 marks:\n"
              "GameClock visible=0 seat=1 seconds=0 kind=2\n"
              "PlayerGameInfo visible=1 marks: landowner\n"
              "ZorvButton visible=0\n"
              "ZorvButton visible=1\n"
              "ZorvButton visible=1\n"
              "SanRenResultLayer visible=1 scores=-12,24,-12 landlord=1 last=0\n");
    Pump(30);
    ASSERT_NO_FATAL_FAILURE(TapButton(view->m_pResultLayer->m_pBtnNext));
    Request<ReadyReq>();
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
    EXPECT_EQ(view->m_pResultLayer->getParent(), nullptr);
}

}  // namespace
