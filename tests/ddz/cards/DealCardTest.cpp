// The deal: card by card on the engine clock, the marker card in its rounds, the end of the
// deal, a repeatable random round, and bytes from the deal message that name no card.
#include "ddz/cards/SanRenDealCard.h"

#include "CardTestEnv.h"
#include "ddz/cards/BaseCard.h"
#include "ddz/cards/SanRenOtherHandCard.h"
#include "ddz/cards/SanRenSelfHandCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "engine/media/MediaTestSupport.h"

namespace {

using namespace cardtest;

class DealCardTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        m_pLeft = Stage(new SanRenOtherHandCard(0, &m_View));
        m_pSelf = Stage(new SanRenSelfHandCard(&m_View));
        m_pRight = Stage(new SanRenOtherHandCard(2, &m_View));
        m_pBase = Stage(new BaseCard);
        SpriteCardManage* rows[3] = {m_pLeft, m_pSelf, m_pRight};
        m_pDeal = new SanRenDealCard(&m_View, rows, m_pBase);
        // The own cards: 3 to king of row 0, then the aces and twos of rows 0..1.
        for (int i = 0; i < 11; ++i) m_szCards[i] = SanRenJudgeCard::MakeCardNumToChar(2 + i);
        const int rest[6] = {0, 1, 15, 16, 30, 31};
        for (int i = 0; i < 6; ++i) m_szCards[11 + i] = SanRenJudgeCard::MakeCardNumToChar(rest[i]);
    }
    // Starts a deal whose marker is the own card dealt in round `markerRound`, shown for the
    // opponents in round `randRound`.
    void Start(int markerRound, int randRound) {
        m_pDeal->IniDealInfo(m_szCards, 0, m_szCards[markerRound], 1, -1);
        m_pDeal->m_iRandRound = randRound;
        if (!m_pDeal->getParent()) Stage(m_pDeal);
    }

    FakeCardView m_View;
    SanRenOtherHandCard* m_pLeft = nullptr;
    SanRenSelfHandCard* m_pSelf = nullptr;
    SanRenOtherHandCard* m_pRight = nullptr;
    BaseCard* m_pBase = nullptr;
    SanRenDealCard* m_pDeal = nullptr;
    char m_szCards[17] = {};
};

TEST_F(DealCardTest, RowGathersThenOneRoundEveryThreeFlySteps) {
    Start(16, 7);
    // Laying out: one card a frame (5 ms gate), seventeen in a row at gap 40 and scale 0.9.
    engine::stepFrames(17);
    EXPECT_EQ(m_pDeal->GetCardCount(), 17);
    EXPECT_EQ(m_pDeal->m_iState, SanRenDealCard::DEAL_STATE_GATHER);
    // (1280 - (16 x 40 + 126)) / 2 = 257: the first card at 257 + 63.
    EXPECT_EQ(m_pDeal->GetCard(0)->pCardSprite->getPositionInPixels(), engine::Point(320, 120));
    engine::stepFrames(9);
    EXPECT_NEAR(m_pDeal->GetCard(0)->fX, 640 + (320 - 640) / 10.0f, 1e-3f) << "one gather step left";
    engine::stepFrames(1);
    EXPECT_EQ(m_pDeal->m_iState, SanRenDealCard::DEAL_STATE_FLY);
    EXPECT_EQ(m_pDeal->GetCardCount(), 54);
    ASSERT_NE(m_pDeal->m_pFlySprite[1], nullptr);
    EXPECT_FLOAT_EQ(m_pDeal->m_pFlySprite[1]->getRotation(), 90);

    // Flying: a move every 40 ms (every third frame), a round every third move.
    engine::stepFrames(3);
    EXPECT_EQ(m_pDeal->m_pFlySprite[0]->getPositionInPixels(), engine::Point(600 + (190 - 600) / 3.0f, 430));
    EXPECT_EQ(m_pDeal->m_pFlySprite[1]->getPositionInPixels(), engine::Point(640, 400 + (110 - 400) / 3.0f));
    engine::stepFrames(5);
    EXPECT_EQ(m_pSelf->GetCardCount(), 0);
    engine::stepFrames(1);
    EXPECT_EQ(m_pSelf->GetCardCount(), 1);
    EXPECT_EQ(m_pLeft->GetCardCount(), 1);
    EXPECT_EQ(m_pRight->GetCardCount(), 1);
    EXPECT_EQ(m_pDeal->GetCardCount(), 51);
    EXPECT_EQ(m_pDeal->m_pFlySprite[0]->getPositionInPixels(), PT::g_ptSRDealCardFlyCard[0]);
    EXPECT_EQ(SoundManage::shareSoundManage()->m_vcSoundFile.size(), 1u);
    for (int round = 2; round <= 17; ++round) {
        engine::stepFrames(8);
        EXPECT_EQ(m_pSelf->GetCardCount(), round - 1);
        engine::stepFrames(1);
        EXPECT_EQ(m_pSelf->GetCardCount(), round);
    }
    EXPECT_EQ(m_pLeft->GetCardCount(), 17);
    // The own hand is face up, highest first.
    EXPECT_EQ(m_pSelf->GetCard(0)->iCardNum, 1);
    EXPECT_FALSE(m_pSelf->GetCard(0)->bBack);
}

TEST_F(DealCardTest, EndOfTheDealLeavesThreeBottomCardsAndTellsTheView) {
    Start(0, 7);
    engine::stepFrames(27 + 17 * 9);
    EXPECT_EQ(m_View.Count("dealok"), 1);
    EXPECT_EQ(m_View.calls.back(), "dealok");
    EXPECT_EQ(m_pSelf->GetCardCount(), 17);
    EXPECT_TRUE(m_pSelf->isTouchEnabled());
    EXPECT_EQ(m_pBase->GetCardCount(), 3);
    EXPECT_NE(m_pBase->m_vcBaseCard[0]->pBackSprite, nullptr);
    EXPECT_EQ(m_pDeal->GetCardCount(), 0);
    for (const engine::Sprite* fly : m_pDeal->m_pFlySprite) EXPECT_EQ(fly, nullptr);
    EXPECT_EQ(SanRenDealCard::s_iRoundCount, 0);
    EXPECT_EQ(m_pDeal->m_iState, SanRenDealCard::DEAL_STATE_LAY_OUT);
    engine::stepFrames(30);
    EXPECT_EQ(m_View.Count("dealok"), 1) << "the update stopped";
}

TEST_F(DealCardTest, MarkerShowsInTheDrawnRoundAndWhenTheOwnHandGetsIt) {
    // The marker is the own card of round 5 (number 7); the drawn round is 2.
    Start(5, 2);
    ASSERT_NE(m_pDeal->m_pLandCardSprite, nullptr);
    EXPECT_EQ(FramesOf(m_pDeal->m_pLandCardSprite),
              "new_card_bg.png,new_card_num_0_7.png,new_card_type_s_0.png,new_card_type_0.png");
    EXPECT_EQ(m_pDeal->m_pLandCardSprite->getPositionInPixels(), PT::g_ptSRLanderCard[1]);
    EXPECT_FLOAT_EQ(m_pDeal->m_pLandCardSprite->getScale(), 0.6f);
    engine::stepFrames(27 + 2 * 9);
    EXPECT_FALSE(m_pDeal->m_pLandCardSprite->isVisible());
    EXPECT_EQ(m_View.Count("landowner7"), 0);
    engine::stepFrames(9);  // round 2: both opponents' cards
    EXPECT_TRUE(m_pDeal->m_pLandCardSprite->isVisible());
    EXPECT_EQ(m_View.Count("landowner7"), 2);
    engine::stepFrames(3 * 9);  // round 5: the own hand's card
    EXPECT_EQ(m_View.Count("landowner7"), 3);
    engine::stepFrames(12 * 9);
    EXPECT_EQ(m_View.Count("landowner7"), 3);
    EXPECT_EQ(m_View.Count("dealok"), 1);
}

TEST_F(DealCardTest, RoundZeroShowsTheMarkerFirstWhoeverHoldsIt) {
    Start(0, 0);
    engine::stepFrames(27 + 9);
    // Opponent 0, then the own card (the marker itself), then opponent 2.
    EXPECT_EQ(m_View.Count("landowner2"), 3);
}

TEST_F(DealCardTest, MarkerByteNamingNoCardDealsWithoutAMarker) {
    mediatest::LogCapture log;
    m_pDeal->IniDealInfo(m_szCards, 0, 0, 1, -1);
    m_pDeal->m_iRandRound = 0;
    Stage(m_pDeal);
    EXPECT_TRUE(log.contains("[Error] landCard error card = -1"));
    EXPECT_EQ(m_pDeal->m_pLandCardSprite, nullptr);
    engine::stepFrames(27 + 17 * 9);
    EXPECT_EQ(m_pSelf->GetCardCount(), 17);
    EXPECT_EQ(m_View.calls, std::vector<std::string>{"dealok"});

    // A marker seat outside the four places is refused the same way.
    m_pDeal->IniDealInfo(m_szCards, 0, m_szCards[0], 7, -1);
    EXPECT_TRUE(log.contains("marker seat[7] out of range"));
    EXPECT_EQ(m_pDeal->m_pLandCardSprite, nullptr);
}

TEST_F(DealCardTest, OwnBytesNamingNoCardAreNotDealt) {
    mediatest::LogCapture log;
    m_szCards[3] = 0;
    m_szCards[9] = 0x7F;
    Start(0, 7);
    EXPECT_TRUE(log.contains("card byte[0x7F] at 9 names no card"));
    engine::stepFrames(27 + 17 * 9);
    EXPECT_EQ(m_pSelf->GetCardCount(), 15);
    EXPECT_EQ(m_pLeft->GetCardCount(), 17);
}

TEST_F(DealCardTest, ADealBrokenOffDoesNotShortenTheNextOne) {
    Start(0, 7);
    engine::stepFrames(27 + 5 * 9);
    ASSERT_EQ(m_pSelf->GetCardCount(), 5);
    // A new deal message before the end (a reconnect): the table empties the hands first.
    for (SpriteCardManage* row : {static_cast<SpriteCardManage*>(m_pLeft), static_cast<SpriteCardManage*>(m_pSelf),
                                  static_cast<SpriteCardManage*>(m_pRight)}) {
        row->RemoveAllCard();
    }
    Start(0, 7);
    engine::stepFrames(27 + 17 * 9);
    EXPECT_EQ(m_pSelf->GetCardCount(), 17);
    EXPECT_EQ(m_pRight->GetCardCount(), 17);
    EXPECT_EQ(m_View.Count("dealok"), 1);
}

TEST_F(DealCardTest, SeededGeneratorRepeatsTheRandomRound) {
    std::vector<int> first;
    std::vector<int> again;
    for (std::vector<int>* rounds : {&first, &again}) {
        SanRenDealCard::SetRandSeed(12345);
        for (int i = 0; i < 16; ++i) {
            m_pDeal->IniDealInfo(m_szCards, 0, m_szCards[0], 1, -1);
            EXPECT_GE(m_pDeal->m_iRandRound, 0);
            EXPECT_LT(m_pDeal->m_iRandRound, 8);
            rounds->push_back(m_pDeal->m_iRandRound);
        }
    }
    EXPECT_EQ(first, again);
    m_pDeal->release();
}

}  // namespace
