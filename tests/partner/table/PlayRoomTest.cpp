// A room-card room of the partner table played end to end against the scripted table server
// over real sockets on 127.0.0.1.
#include "PartnerTableEnv.h"

namespace {

using namespace partnertable_test;

class PlayRoomTest : public PartnerTableTest {};

TEST_F(PlayRoomTest, EnteringACreatedRoomSeatsTheFourPlayersAroundTheOwnSeat) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    QuamLogicLayer::m_GPSInfo.iState = 1;
    QuamLogicLayer::m_GPSInfo.fLongitude = 116.5f;
    std::snprintf(QuamLogicLayer::m_GPSInfo.szCity, sizeof QuamLogicLayer::m_GPSInfo.szCity, "北京");
    QuamRoomListLayer::m_iIfCreateRoom = 3;
    QuamRoomListLayer::m_iCreatClubID = 6601;
    ASSERT_TRUE(partner.SendGameInfo(1));
    Settle();
    std::string gps;
    ASSERT_TRUE(partner.ExpectGPS(&gps));
    EXPECT_EQ(std::memcmp(gps.data(), reinterpret_cast<const char*>(&QuamLogicLayer::m_GPSInfo) + 8, 172), 0);
    int flag = 0, club = 0;
    ASSERT_TRUE(partner.ExpectCreate(&flag, &club));
    EXPECT_EQ(flag, 3);
    EXPECT_EQ(club, 6601);
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 0);
    ASSERT_TRUE(partner.SendSitDown(0, kOwnSeat, kRoomCode, kGames, 6601));
    Settle();
    ASSERT_TRUE(partner.ExpectReady());
    for (int seat : {kOwnSeat, 3, 0, 1}) ASSERT_TRUE(partner.SendPlayer(MakePlayer(seat, 0)));
    for (int seat : {3, 0, 1}) ASSERT_TRUE(partner.SendReady(seat));
    Settle();
    EXPECT_EQ(view->GetPlayerNode(1)->iUserID, kOwnUser);
    EXPECT_EQ(view->GetPlayerNode(2)->iUserID, kUserOfSeat[3]);
    EXPECT_EQ(view->GetPlayerNode(3)->iUserID, kUserOfSeat[0]);
    EXPECT_EQ(view->GetPlayerNode(0)->iUserID, kUserOfSeat[1]);
    for (int pos : {0, 2, 3}) EXPECT_TRUE(Marks(pos)->IsShown(PlayerGameInfo::MARK_READY)) << pos;
    EXPECT_FALSE(Marks(1)->IsShown(PlayerGameInfo::MARK_READY));
    EXPECT_EQ(view->m_TableItem.iGameState, TABLE_PHASE_WAITING);
    EXPECT_TRUE(view->m_pBtnInvite->isVisible());
}

}  // namespace

namespace {

using namespace partnertable_test;

// The own 27 cards (card numbers: row x 15 + face index, 0 ace, 1 two, 2..12 three..king): the
// straight 3..7, the pair run 8..K (its king of row 3, card 57, held once), all eight aces and
// a pair of twos.
const std::vector<int> kStraight = {2, 3, 4, 5, 6};
const std::vector<int> kPairRun = {7, 22, 8, 23, 9, 24, 10, 25, 11, 26, 12, 57};
const std::vector<int> kAces = {0, 0, 15, 15, 30, 30, 45, 45};
const std::vector<int> kTwos = {1, 16};
constexpr int kCalled = 57;
constexpr int kCalledByte = 3 << 5 | 13;

std::vector<int> OwnDeal() {
    std::vector<int> cards = kStraight;
    cards.insert(cards.end(), kPairRun.begin(), kPairRun.end());
    cards.insert(cards.end(), kAces.begin(), kAces.end());
    cards.insert(cards.end(), kTwos.begin(), kTwos.end());
    return cards;
}

[[maybe_unused]] std::vector<int> Without(std::vector<int> cards, const std::vector<int>& gone) {
    for (int card : gone) {
        auto it = std::find(cards.begin(), cards.end(), card);
        if (it != cards.end()) cards.erase(it);
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

class PlayHandTest : public PartnerTableTest {
protected:
    // The deal of OwnDeal with the own seat as banker, until its animation ended.
    void DealAsBanker() {
        ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
        ASSERT_TRUE(partner.SendDeal(OwnDeal(), kOwnSeat, 0));
        Settle();
        ASSERT_EQ(OwnCards(), Sorted(OwnDeal()));
    }
    // A turn of `seat` and its play (empty: a pass).
    void OtherPlays(int seat, const std::vector<int>& cards, int ts = 0, int rank = 0) {
        ASSERT_TRUE(partner.AskPlay(seat, false));
        ASSERT_TRUE(partner.NotifyPlay(seat, cards, ts, rank));
        Settle();
    }
    // The own turn: the play request the view sent.
    std::vector<int> OwnRequest(std::string* bytes = nullptr) {
        std::vector<int> cards;
        EXPECT_TRUE(partner.ExpectPlay(&cards, bytes));
        return cards;
    }
};

TEST_F(PlayHandTest, TheDealHoldsTheQueueAndTheBankerCallsACardHeldOnce) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDeal(OwnDeal(), kOwnSeat, 0));
    ASSERT_TRUE(partner.AskDeclare(kOwnSeat));
    Pump(30);
    // The deal runs for seconds; the declaration turn waits behind it.
    EXPECT_TRUE(Held());
    EXPECT_EQ(view->QueueSize(), 1);
    EXPECT_FALSE(view->SelfHand()->IsBtnShown(SRSelfHandCard::BTN_CALL));
    EXPECT_LT(HandCount(1), 27);
    Settle();
    EXPECT_EQ(view->QueueSize(), 0);
    EXPECT_EQ(OwnCards(), Sorted(OwnDeal()));
    for (int pos : {0, 2, 3}) EXPECT_EQ(HandCount(pos), 27) << pos;
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 10);  // room-card declaration: 10 s whatever was asked
    EXPECT_EQ(view->m_pGameClock->m_iPosition, 1);
    SRSelfHandCard* hand = view->SelfHand();
    EXPECT_TRUE(hand->IsBtnShown(SRSelfHandCard::BTN_ALONE));
    EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_ALONE));
    EXPECT_TRUE(hand->IsBtnShown(SRSelfHandCard::BTN_CALL));
    EXPECT_FALSE(hand->IsBtnEnabled(SRSelfHandCard::BTN_CALL));

    // An ace is held twice (both decks' copies): it cannot be called; a disabled button refuses.
    TapCard(IndexOf(0));
    EXPECT_EQ(hand->GetSelectedNums(), std::vector<int>{0});
    EXPECT_FALSE(hand->IsBtnEnabled(SRSelfHandCard::BTN_CALL));
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_CALL)));
    EXPECT_TRUE(partner.NoRequest());
    // The touch went past the disabled button to the table, which drops the selection.
    EXPECT_TRUE(hand->GetSelectedNums().empty());
    // The king of row 3 is held once.
    TapCard(IndexOf(kCalled));
    EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_CALL));
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_CALL)));
    std::string bytes;
    ASSERT_TRUE(partner.Expect(0xA013, 16, &bytes));
    EXPECT_EQ(FrameworkServerScript::GetI32(bytes, 12), kCalledByte);
    EXPECT_FALSE(hand->IsBtnShown(SRSelfHandCard::BTN_CALL));
    EXPECT_FALSE(hand->IsBtnShown(SRSelfHandCard::BTN_ALONE));
    EXPECT_FALSE(view->m_pGameClock->isVisible());

    ASSERT_TRUE(partner.NotifyDeclare(kOwnSeat, kCalledByte));
    Settle();
    EXPECT_EQ(view->m_TableItem.iCalledCard, kCalled);
    EXPECT_EQ(view->m_pTopUI->m_iCallCard, kCalledByte);
    EXPECT_EQ(RowCards(1), std::vector<int>{kCalled});
    EXPECT_TRUE(hand->GetCard(IndexOf(kCalled))->bGoldMark);
    EXPECT_EQ(Marks(1)->PointValue(), kCalledByte);
    EXPECT_EQ(TableDump({"SRTopUI", "GameClock", "PlayerGameInfo"}),
              "SRTopUI visible=1 room=456789 hand=1/8 base=-1 call=109\n"
              "GameClock visible=0 position=1 seconds=0 kind=0\n"
              "PlayerGameInfo visible=1 marks: point109\n"
              "PlayerGameInfo visible=1 marks:\n"
              "PlayerGameInfo visible=1 marks:\n"
              "PlayerGameInfo visible=1 marks:\n")
        << "the deal cleared the ready marks; the own declaration shows";
}

}  // namespace

namespace {

using namespace partnertable_test;

class HandFlowTest : public PlayHandTest {
protected:
    // Deal, declaration (the king held once is called) and the own first lead.
    void DealAndCall() {
        ASSERT_NO_FATAL_FAILURE(DealAsBanker());
        ASSERT_TRUE(partner.AskDeclare(kOwnSeat));
        Settle();
        TapCard(IndexOf(kCalled));
        ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_CALL)));
        int value = 0;
        ASSERT_TRUE(partner.ExpectDeclare(&value));
        ASSERT_EQ(value, kCalledByte);
        ASSERT_TRUE(partner.NotifyDeclare(kOwnSeat, kCalledByte));
        Settle();
    }
    void AskOwnTurn(bool newLead) {
        ASSERT_TRUE(partner.AskPlay(kOwnSeat, newLead));
        Settle();
    }
    // The own selection, sorted.
    std::vector<int> Selected() const { return Sorted(view->SelfHand()->GetSelectedNums()); }
    // Echoes the own play as the server does.
    void Echo(const std::vector<int>& cards, int ts = 0, int rank = 0) {
        ASSERT_TRUE(partner.NotifyPlay(kOwnSeat, cards, ts, rank));
        Settle();
    }
    void DragOver(const std::vector<int>& cards) {
        int low = 99, high = -1;
        SRSelfHandCard* hand = view->SelfHand();
        for (int i = 0; i < hand->GetCardCount(); ++i) {
            if (std::find(cards.begin(), cards.end(), hand->GetCard(i)->iCardNum) == cards.end()) continue;
            low = std::min(low, i);
            high = std::max(high, i);
        }
        ASSERT_GE(high, 0);
        DragCards(high, low);
    }
};

TEST_F(HandFlowTest, AHandIsPlayedFromTheFirstLeadToTheResultAndContinued) {
    ASSERT_NO_FATAL_FAILURE(DealAndCall());
    SRSelfHandCard* hand = view->SelfHand();

    // The first lead: a straight dragged over, which the play button takes.
    ASSERT_NO_FATAL_FAILURE(AskOwnTurn(true));
    EXPECT_TRUE(RowCards(1).empty()) << "the turn clears the own row (the called card shown there)";
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 25);
    EXPECT_EQ(view->m_pGameClock->m_iPosition, 1);
    EXPECT_TRUE(hand->IsBtnShown(SRSelfHandCard::BTN_PASS));
    EXPECT_FALSE(hand->IsBtnEnabled(SRSelfHandCard::BTN_PASS)) << "a free lead cannot pass";
    EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_HINT));
    EXPECT_FALSE(hand->IsBtnEnabled(SRSelfHandCard::BTN_SEND));
    ASSERT_NO_FATAL_FAILURE(DragOver(kStraight));
    EXPECT_EQ(Selected(), Sorted(kStraight));
    EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_SEND));
    const float kingX = hand->GetCard(IndexOf(12))->fX;
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_SEND)));
    std::string bytes;
    EXPECT_EQ(Sorted(OwnRequest(&bytes)), Sorted(kStraight));
    EXPECT_EQ(bytes.substr(12, 6), std::string("\x07\x06\x05\x04\x03\0", 6)) << "hand order, zero after the play";
    EXPECT_EQ(bytes.substr(17), std::string(35, '\0'));
    EXPECT_EQ(RowCards(1), Sorted(kStraight));
    EXPECT_EQ(OwnCards(), Without(OwnDeal(), kStraight));
    ExpectTableDrawn("partner_first_lead");
    // The rest keep their places and slide together in 8 steps (one ran in the tap's frame).
    EXPECT_TRUE(hand->IsClosing());
    const float kingTarget = hand->m_vcMoveTargetX[static_cast<std::size_t>(IndexOf(12))];
    EXPECT_NEAR(hand->GetCard(IndexOf(12))->fX, kingX + (kingTarget - kingX) / 8, 0.01f)
        << "one eighth of the way from where the king lay before the play";
    Pump(12);
    EXPECT_FALSE(hand->IsClosing());
    const float w = PT::g_sizeSingleCard.width * PT::g_fSelfHandScale;
    const float gap = SRSelfHandCard::ComputeCardGap(22, BasePT::g_iWindowWidth - 8.0f, w);
    const float left = (BasePT::g_iWindowWidth - (21 * gap + w)) / 2;
    EXPECT_NEAR(hand->GetCard(21)->fX, left + 21 * gap + w / 2, 0.5f);
    ASSERT_NO_FATAL_FAILURE(Echo(kStraight));

    // A higher straight and two passes; the clock counts 25 s at the playing seat.
    ASSERT_TRUE(partner.AskPlay(3, false));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iPosition, 2);
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 25);
    ASSERT_TRUE(partner.NotifyPlay(3, {33, 34, 35, 36, 37}));
    Settle();
    EXPECT_EQ(RowCards(2), (std::vector<int>{33, 34, 35, 36, 37}));
    EXPECT_EQ(HandCount(2), 22);
    ASSERT_NO_FATAL_FAILURE(OtherPlays(0, {}));
    ASSERT_NO_FATAL_FAILURE(OtherPlays(1, {}));
    EXPECT_TRUE(Marks(3)->IsShown(PlayerGameInfo::MARK_PASS));
    EXPECT_TRUE(Marks(0)->IsShown(PlayerGameInfo::MARK_PASS));

    // The hint offers the next higher straights from the pair run's cards, one a press; a
    // touch beside the cards drops the choice; the eight aces dragged over are a bomb.
    ASSERT_NO_FATAL_FAILURE(AskOwnTurn(false));
    EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_PASS));
    EXPECT_FALSE(hand->IsCannotSendShown());
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_HINT)));
    EXPECT_EQ(Selected(), (std::vector<int>{7, 8, 9, 10, 11}));
    EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_SEND));
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_HINT)));
    EXPECT_EQ(Selected().size(), 5u);
    EXPECT_EQ(Selected()[0], 8) << "nine to king";
    engine::tapAtDesignPoint(engine::Vec2(640, 470));
    Pump();
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(hand->IsBtnEnabled(SRSelfHandCard::BTN_SEND));
    ASSERT_NO_FATAL_FAILURE(DragOver(kAces));
    EXPECT_EQ(Selected(), Sorted(kAces));
    EXPECT_TRUE(hand->IsBtnEnabled(SRSelfHandCard::BTN_SEND));
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_SEND)));
    EXPECT_EQ(Sorted(OwnRequest()), Sorted(kAces));
    Pump(2);
    EXPECT_GT(GameViewBase::m_iLockMainMsgCount, 0) << "the falling bomb holds the queue";
    ASSERT_NO_FATAL_FAILURE(Echo(kAces));
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
    for (int seat : {3, 0, 1}) ASSERT_NO_FATAL_FAILURE(OtherPlays(seat, {}));

    // A new lead: the pair run; then the other seat holding the called card reveals itself.
    ASSERT_NO_FATAL_FAILURE(AskOwnTurn(true));
    EXPECT_FALSE(hand->IsBtnEnabled(SRSelfHandCard::BTN_PASS));
    ASSERT_NO_FATAL_FAILURE(DragOver(kPairRun));
    EXPECT_EQ(Selected(), Sorted(kPairRun));
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_SEND)));
    EXPECT_EQ(Sorted(OwnRequest()), Sorted(kPairRun));
    ASSERT_NO_FATAL_FAILURE(Echo(kPairRun));
    ASSERT_NO_FATAL_FAILURE(OtherPlays(3, {}));
    EXPECT_EQ(view->m_TableItem.cBankerSide[3], 0);
    ASSERT_NO_FATAL_FAILURE(OtherPlays(0, {12, 27, 42, kCalled}));
    EXPECT_EQ(view->m_TableItem.cBankerSide[3], 1) << "the called card names the banker's partner";
    Pump(120);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[3]->m_bBanker) << "shown when the banner ends";
    EXPECT_FALSE(view->m_pOtherPlayerInfo[2]->m_bBanker);
    ASSERT_NO_FATAL_FAILURE(OtherPlays(1, {}));
    ExpectTableDrawn("partner_partner_revealed");

    // Nothing beats the bomb: the notice, a hint that refuses, and the pass.
    ASSERT_NO_FATAL_FAILURE(AskOwnTurn(false));
    EXPECT_TRUE(hand->IsCannotSendShown());
    EXPECT_FALSE(hand->IsBtnEnabled(SRSelfHandCard::BTN_HINT));
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_HINT)));
    EXPECT_TRUE(Selected().empty());
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_PASS)));
    EXPECT_TRUE(OwnRequest(&bytes).empty());
    EXPECT_EQ(bytes.substr(12), std::string(40, '\0')) << "a pass is an all-zero body";
    EXPECT_TRUE(Marks(1)->IsShown(PlayerGameInfo::MARK_PASS));
    ASSERT_NO_FATAL_FAILURE(Echo({}));
    ASSERT_NO_FATAL_FAILURE(OtherPlays(3, {}));

    // The partner leads a three; the hint answers with a two from the pair.
    ASSERT_TRUE(partner.AskPlay(0, true));
    ASSERT_TRUE(partner.NotifyPlay(0, {47}));
    Settle();
    ASSERT_NO_FATAL_FAILURE(OtherPlays(1, {}));
    ASSERT_NO_FATAL_FAILURE(AskOwnTurn(false));
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_HINT)));
    ASSERT_EQ(Selected().size(), 1u);
    const int two = Selected()[0];
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_SEND)));
    EXPECT_EQ(OwnRequest(), std::vector<int>{two});
    ASSERT_NO_FATAL_FAILURE(Echo({two}));
    for (int seat : {3, 0}) ASSERT_NO_FATAL_FAILURE(OtherPlays(seat, {}));
    // The seat before the own one passes while the own hand holds one card: a short hold.
    ASSERT_TRUE(partner.AskPlay(1, false));
    ASSERT_TRUE(partner.NotifyPlay(1, {}));
    Pump();
    for (int i = 0; i < 120 && !Marks(0)->IsShown(PlayerGameInfo::MARK_PASS); ++i) Pump();
    EXPECT_GT(GameViewBase::m_iLockMainMsgTime, 0);
    Settle();

    // The last card goes out by itself on the free lead; the server gives rank 1.
    const int last = OwnCards()[0];
    ASSERT_NO_FATAL_FAILURE(AskOwnTurn(true));
    EXPECT_EQ(OwnRequest(), std::vector<int>{last});
    EXPECT_EQ(HandCount(1), 0);
    ASSERT_NO_FATAL_FAILURE(Echo({last}, 3, 1));
    EXPECT_EQ(Marks(1)->Rank(), 1);
    EXPECT_EQ(view->m_pBottomUI->m_iTSNum, 3);

    // The teammate's cards are shown in the own place and shrink as the partner plays.
    ASSERT_TRUE(partner.SendTeammateCards(0, {37, 52, 38, 53, 39, 54}));
    Settle();
    ASSERT_TRUE(view->m_pTeammateCards->isVisible());
    EXPECT_EQ(view->m_pTeammateCards->GetCardCount(), 6);
    EXPECT_EQ(view->m_pTeammateCards->m_iPosition, 3);
    ASSERT_NO_FATAL_FAILURE(OtherPlays(3, {}));
    ASSERT_TRUE(partner.AskPlay(0, true));
    Settle();
    EXPECT_TRUE(RowCards(1).empty()) << "the next lead clears the finished seat's cards";
    ASSERT_TRUE(partner.NotifyPlay(0, {37, 52}));
    Settle();
    EXPECT_EQ(view->m_pTeammateCards->GetCardCount(), 4);

    // The hand result: scores, the cards left, the panel; continue sends ready.
    PartnerServerScript::Result result;
    result.iScoreChange[0] = 20;
    result.iScoreChange[1] = -20;
    result.iScoreChange[2] = 20;
    result.iScoreChange[3] = -20;
    result.vcLeftCards[1] = {48, 49};
    result.vcLeftCards[3] = {50};
    result.iBankerSide[2] = 1;
    result.iBankerSide[0] = 1;
    ASSERT_TRUE(partner.SendResult(result));
    Pump(30);
    EXPECT_FALSE(view->m_pResultLayer) << "the panel waits a second";
    Pump(40);
    ASSERT_TRUE(view->m_pResultLayer);
    EXPECT_FALSE(view->m_pResultLayer->IsRoomEnd());
    EXPECT_EQ(view->m_TableItem.iGameState, TABLE_PHASE_RESULT);
    EXPECT_EQ(view->GetPlayerNode(1)->iScore, 122);
    EXPECT_EQ(view->GetPlayerNode(0)->iScore, 81);
    EXPECT_EQ(RowCards(0), (std::vector<int>{48, 49}));
    EXPECT_TRUE(view->m_pSendCard[0]->m_bShowRest);
    EXPECT_TRUE(Held());
    ExpectTableDrawn("partner_hand_result");
    ASSERT_TRUE(Tap(view->m_pResultLayer->m_pBtnContinue));
    ASSERT_TRUE(partner.ExpectReady());
    Pump(2);
    EXPECT_FALSE(view->m_pResultLayer);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(RowCards(0).empty());
}

}  // namespace

namespace {

using namespace partnertable_test;

TEST_F(HandFlowTest, PlayingAloneIsConfirmedInTheBoxAndShownAsTheAloneBanker) {
    ASSERT_NO_FATAL_FAILURE(DealAsBanker());
    ASSERT_TRUE(partner.AskDeclare(kOwnSeat));
    Settle();
    ASSERT_TRUE(Tap(HandButton(SRSelfHandCard::BTN_ALONE)));
    EXPECT_TRUE(partner.NoRequest()) << "the box asks first";
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, YULKTS_GameText::GetText(154));
    ASSERT_TRUE(TapBoxConfirm());
    Pump(6);  // the box answers on its next task tick
    int value = 0;
    ASSERT_TRUE(partner.ExpectDeclare(&value));
    EXPECT_EQ(value, 999);
    EXPECT_FALSE(view->SelfHand()->IsBtnShown(SRSelfHandCard::BTN_ALONE));

    ASSERT_TRUE(partner.NotifyDeclare(kOwnSeat, 999));
    Settle();
    Pump(120);  // the banner in its alone form
    EXPECT_TRUE(view->m_TableItem.bAlone);
    EXPECT_EQ(view->m_TableItem.iCalledCard, -1);
    EXPECT_EQ(view->m_pTopUI->m_iCallCard, 999);
    EXPECT_EQ(Marks(1)->PointValue(), 999);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[1]->m_bBanker);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[1]->m_bAlone);
    EXPECT_EQ(view->m_TableItem.BankerSideCount(), 1);
}

TEST_F(HandFlowTest, AnotherSeatPlayingAloneTakesTheBankerMarkFromTheDealer) {
    ASSERT_NO_FATAL_FAILURE(DealAsBanker());
    EXPECT_EQ(view->m_TableItem.cBankerSide[1], 1);
    ASSERT_TRUE(partner.NotifyDeclare(3, 999));  // seat 3 at position 2
    Settle();
    Pump(120);
    EXPECT_EQ(view->m_TableItem.cBankerSide[1], 0);
    EXPECT_EQ(view->m_TableItem.cBankerSide[2], 1);
    EXPECT_EQ(view->m_TableItem.iLastSendPos, 2);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[2]->m_bAlone);
    EXPECT_FALSE(view->m_pOtherPlayerInfo[1]->m_bBanker);
}

TEST_F(HandFlowTest, TheRoomEndIsWrittenIntoTheReplayStoreAndTheLocalLogs) {
    ASSERT_NO_FATAL_FAILURE(DealAsBanker());
    // The room log: record id 77 at the body's start; the one-game log of hand 1.
    std::string body(160, '\0');
    FrameworkServerScript::PutI32(body, 0, 77);
    FrameworkServerScript::PutI32(body, 12, 5);
    std::string one(28, '\0');
    FrameworkServerScript::PutI32(one, 0, 77);
    FrameworkServerScript::PutI32(one, 4, 1);
    FrameworkServerScript::PutI32(one, 8, -30);
    ASSERT_TRUE(partner.SendFriendLog(body));
    ASSERT_TRUE(partner.SendFriendOneLog(one));
    PartnerServerScript::RoomEnd end;
    end.iValue16 = 1700000000;
    for (int seat = 0; seat < 4; ++seat) end.iTotal[seat] = 10 * (seat + 1);
    end.iSlot[0] = 1700000100;
    end.iSlot[1] = 1700000200;
    for (int seat = 0; seat < 4; ++seat) {
        end.iScore[seat][0] = seat + 1;
        end.iScore[seat][1] = -(seat + 1);
    }
    end.iRecordID = 77;
    ASSERT_TRUE(partner.SendRoomEnd(end));
    Drain();
    Pump(3);
    EXPECT_EQ(view->m_TableItem.iGameState, TABLE_PHASE_ROOM_END);
    EXPECT_FALSE(view->IsMainSocketConnect());
    // Only one game of the room was dealt: no totals, a box that returns to the lobby.
    EXPECT_FALSE(view->m_pResultLayer);
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, YULKTS_GameText::GetText(148));

    // The local logs as received (one game left in the room: the body kept as it came).
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    std::string bytes;
    ASSERT_TRUE(engine::FileUtils::readFile(writable + "80002/77/0.dat", &bytes));
    EXPECT_EQ(bytes, body);
    ASSERT_TRUE(engine::FileUtils::readFile(writable + "80002/77/1.dat", &bytes));
    EXPECT_EQ(bytes, one);

    // The replay store read back from its files: the own seat (2) first, then seats 3, 0, 1;
    // the games from slot 23 down, numbered 1, 2.
    MJLB_LocalReplayManager::DestroyInstance();
    MJLB_LocalReplayManager* store = MJLB_LocalReplayManager::GetInstance();
    store->ReadLocalData(kOwnUser);
    MJLB_LocalReplayGameData* game = store->GetLocalReplayData(0)->GetGameData(77);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getTableID(), kRoomCode);
    EXPECT_EQ(game->getGameID(), 30);
    EXPECT_EQ(game->getTime(), 1700000000);
    ASSERT_EQ(game->GetPlayerNum(), 4);
    EXPECT_EQ(game->GetPlayerNickName(0), kNameOfSeat[2]);
    EXPECT_EQ(game->GetPlayerNickName(1), kNameOfSeat[3]);
    EXPECT_EQ(game->GetPlayAccount(0), 30);
    EXPECT_EQ(game->GetPlayAccount(1), 40);
    EXPECT_EQ(game->GetPlayAccount(2), 10);
    ASSERT_EQ(game->GetOneGameNum(), 2);
    MJLB_LocalReplayOneGameData* first = game->GetOneGameData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTime(), 1700000200) << "slot 1 comes first";
    EXPECT_EQ(first->getReplayID(), 7701);
    EXPECT_EQ(first->GetPlayAccount(0), -3);
    EXPECT_EQ(game->GetOneGameData(2)->getReplayID(), 7702);
    EXPECT_EQ(game->GetOneGameData(2)->GetPlayAccount(3), 2);
}

TEST_F(HandFlowTest, AfterTwoGamesTheRoomEndOpensTheTotalsWhoseBackButtonLeaves) {
    ASSERT_NO_FATAL_FAILURE(DealAsBanker());
    ASSERT_TRUE(partner.SendDeal(OwnDeal(), kOwnSeat, 0));
    Settle();
    EXPECT_EQ(view->m_TableItem.iGamesLeft, kGames - 2);
    EXPECT_EQ(view->m_pTopUI->describe(), "room=456789 hand=2/8 base=-1 call=-1");
    PartnerServerScript::RoomEnd end;
    end.iRecordID = 78;
    ASSERT_TRUE(partner.SendRoomEnd(end));
    Drain();
    Pump(3);
    ASSERT_TRUE(view->m_pResultLayer);
    EXPECT_TRUE(view->m_pResultLayer->IsRoomEnd());
    EXPECT_TRUE(Held()) << "the room end holds the queue";
    ASSERT_TRUE(Tap(view->m_pResultLayer->m_pBtnExit));
    EXPECT_FALSE(Held());
}

}  // namespace
