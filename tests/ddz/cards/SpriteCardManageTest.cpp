// The card row base: the picture made for each card number, the mark overlays, the widget
// order with its z orders, the marked card turning into 28, and numbers or indexes that name
// no card.
#include "ddz/cards/SpriteCardManage.h"

#include "CardTestEnv.h"
#include "engine/media/MediaTestSupport.h"

namespace {

using namespace cardtest;

// A row that counts its layouts.
class CountingRow : public SpriteCardManage {
public:
    // Places nothing, so coordinates that a test writes into a card stay as they are and can be
    // checked later.
    void ResetAllCardPosition() override { ++m_iLayouts; }
    int m_iLayouts = 0;
};

using SpriteCardManageTest = CardTest;

TEST_F(SpriteCardManageTest, EachCardNumberGetsItsFrames) {
    struct Case {
        int number;
        bool back, marked, showStyle;
        // The frames in drawing order, the picture's own frame first. A number splits into row and
        // rank by 15: 25 is row 1, rank 10, and 46 is row 3, rank 1. The first digit of the number
        // frame is 0 for rows 0 and 2 and 1 for rows 1 and 3, and the small sign follows the row.
        // The large picture follows the rank for 10 and 12 here, but the row for ranks 3 and 1.
        const char* frames;
    } cases[] = {
        {3, false, false, false, "new_card_bg.png,new_card_num_0_3.png,new_card_type_s_0.png,new_card_type_0.png"},
        {25, false, false, false, "new_card_bg.png,new_card_num_1_10.png,new_card_type_s_1.png,new_card_type_10.png"},
        {42, false, false, false, "new_card_bg.png,new_card_num_0_12.png,new_card_type_s_2.png,new_card_type_12.png"},
        {46, false, false, false, "new_card_bg.png,new_card_num_1_1.png,new_card_type_s_3.png,new_card_type_3.png"},
        {13, false, false, false, "card13.png"},
        {14, false, false, false, "card14.png"},
        {28, false, false, false, "card28.png"},
        {5, false, true, false, "card28.png"},
        {3, true, false, false, "cardback.png"},
        {14, false, false, true, "show_card_bg.png,show_cards_14.png,show_card_bg.png"},
        {46, false, false, true, "show_card_bg.png,new_card_num_1_1.png,new_card_type_s_3.png,show_card_bg.png"},
        {3, true, false, true, "cardback.png,show_card_bg.png"},
        {28, false, false, true, "card28.png,show_card_bg.png"},
    };
    for (const Case& c : cases) {
        SpriteCardManage* row = Stage(new SpriteCardManage);
        // The flags after the number are back, selected, re-order, marked, gold and show style. A
        // marked five gets the face of card 28, and a card lying on its back shows nothing of its
        // number, even in the show style.
        SpriteCard* card = row->AddCard(c.number, c.back, false, false, c.marked, false, c.showStyle);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(FramesOf(card->pCardSprite), c.frames) << "card " << c.number;
        scene_->removeChild(row);
    }
}

TEST_F(SpriteCardManageTest, PartsSitAtTheLayoutPointsAndCanBeLeftOut) {
    engine::Sprite* face = SpriteCardManage::CreateCardSprite(nullptr, 3, false, false, false, false);
    // A fatal check, because the lines below index into the children and would read past the end
    // if a part were missing.
    ASSERT_EQ(face->getChildrenCount(), 3u);
    EXPECT_EQ(face->getChildren()[0]->getPositionInPixels(), PT::g_ptCardNum);
    EXPECT_EQ(face->getChildren()[2]->getPositionInPixels(), PT::g_ptCardTypeBig);
    // The two flags in the middle leave out the small and the large sign, so background and number
    // remain.
    engine::Sprite* bare = SpriteCardManage::CreateCardSprite(nullptr, 3, false, true, true, false);
    EXPECT_EQ(FramesOf(bare), "new_card_bg.png,new_card_num_0_3.png");
    engine::Sprite* shown = SpriteCardManage::CreateCardSprite(nullptr, 46, false, false, false, true);
    // The show style puts the number at another layout point and halves its size.
    EXPECT_EQ(shown->getChildren()[0]->getPositionInPixels(), PT::g_ptCardNum2);
    EXPECT_FLOAT_EQ(shown->getChildren()[0]->getScale(), 0.5f);
    // The cover is the last child and so is drawn over the other parts, as a faint dark film of
    // opacity 20.
    const engine::Node* cover = shown->getChildren().back();
    EXPECT_EQ(cover->getColor(), engine::Color3B(20, 20, 20));
    EXPECT_EQ(cover->getOpacity(), 20);
}

TEST_F(SpriteCardManageTest, MarkedCardsCarryTheirOverlay) {
    struct Case {
        int number;
        bool marked;
        // Named after the rank: 20 = 15 + 5 shares the overlay of card 5.
        const char* overlay;
    } cases[] = {{28, false, "CJCard28.png"}, {5, true, "CJCard5.png"}, {20, true, "CJCard5.png"}, {3, false, ""}};
    SpriteCardManage* row = Stage(new SpriteCardManage);
    for (const Case& c : cases) {
        SpriteCard* card = row->AddCard(c.number, false, false, false, c.marked);
        EXPECT_EQ(FrameOf(card->pCJSprite), c.overlay) << "card " << c.number;
        // Card 28 counts as marked although the flag passed in is false. The mark follows from the
        // number or from the flag.
        EXPECT_EQ(card->bMarked, c.overlay[0] != '\0');
    }
    SpriteCard* gold = row->AddCard(7, false, false, false, false, true);
    EXPECT_EQ(FrameOf(gold->pGoldSprite), "gold_card_focus.png");
    EXPECT_EQ(gold->pShadowSprite, nullptr) << "shadows are off by default";
}

TEST_F(SpriteCardManageTest, ReorderPutsTheMarkedCardAboveTheJokersAndRenumbersZ) {
    SpriteCardManage* row = Stage(new SpriteCardManage);
    // Has to be set before the cards are added, since shadows are off by default and the loop
    // below reads the shadow sprite of every card.
    row->m_bHaveShadow = true;
    for (int number : {3, 14, 28}) row->AddCard(number, false, false, true);
    EXPECT_EQ(row->GetCardNums(), (std::vector<int>{28, 14, 3}));
    // The four cards join one at a time, so each is sorted into a row that is already in order,
    // not just placed at its end.
    for (int number : {0, 1, 13, 15}) row->AddCard(number, false, false, true);
    // 28 counts 18, then big and small joker, two, the aces (0 and 15 keep their pass order), three.
    EXPECT_EQ(row->GetCardNums(), (std::vector<int>{28, 14, 13, 1, 0, 15, 3}));
    // The stored order, the picture and its shadow must agree. If one of them kept an old value, a
    // shadow could end up over a neighbouring card.
    for (int i = 0; i < row->GetCardCount(); ++i) {
        const SpriteCard* card = row->GetCard(i);
        EXPECT_EQ(card->fZOrder, i + 100);
        EXPECT_EQ(card->pCardSprite->getZOrder(), i + 100);
        EXPECT_EQ(card->pShadowSprite->getZOrder(), i + 100);
    }
    // The children are drawn in the new order too.
    EXPECT_EQ(row->getChildren()[0], row->GetCard(0)->pCardSprite);
}

TEST_F(SpriteCardManageTest, SelectedMarkedCardBecomesCardTwentyEightWhenDeselected) {
    SpriteCardManage* row = Stage(new SpriteCardManage);
    // Card 20 is a marked card added as selected; card 21 is selected without a mark and serves as
    // the comparison.
    SpriteCard* card = row->AddCard(20, false, true, false, true);
    SpriteCard* plain = row->AddCard(21, false, true);
    row->ResetAllSelectCard();
    EXPECT_EQ(card->iCardNum, 28);
    EXPECT_FALSE(card->bSelected);
    // The card object stays the same, but its number, face and overlay now belong to 28. The
    // pictures are read through the card again here, as pointers taken before the change might no
    // longer be the ones in use.
    EXPECT_EQ(FrameOf(card->pCardSprite), "card28.png");
    EXPECT_EQ(FrameOf(card->pCJSprite), "CJCard28.png");
    EXPECT_TRUE(card->pCJSprite->isVisible());
    // The change must leave the card in its place at the front of the row, so it keeps the first z
    // order.
    EXPECT_EQ(card->pCardSprite->getZOrder(), 100);
    EXPECT_EQ(plain->iCardNum, 21);
    EXPECT_FALSE(plain->bSelected);
}

TEST_F(SpriteCardManageTest, RemovingACardNotInTheRowStillRelaysIt) {
    CountingRow* row = Stage(new CountingRow);
    row->AddCard(3, false);
    row->AddCard(4, false);
    const std::size_t children = row->getChildrenCount();
    // Taken after the adding, so the check below counts just the layouts caused by the removal.
    const int layouts = row->m_iLayouts;
    // A number that is not in the row gives back the zero point and removes nothing, yet the
    // layout still runs once.
    EXPECT_EQ(row->RemoveCard(7), engine::Point());
    EXPECT_EQ(row->GetCardCount(), 2);
    EXPECT_EQ(row->getChildrenCount(), children);
    EXPECT_EQ(row->m_iLayouts, layouts + 1);

    row->GetCard(1)->fX = 12;
    row->GetCard(1)->fY = 34;
    // The return value is the place the card had, which the caller could not read any more after
    // the removal.
    EXPECT_EQ(row->RemoveCard(4), engine::Point(12, 34));
    EXPECT_EQ(row->GetCardNums(), std::vector<int>{3});
    // A plain card has one picture among the children of the row, with no shadow or overlay, so
    // the count drops by one.
    EXPECT_EQ(row->getChildrenCount(), children - 1);
}

TEST_F(SpriteCardManageTest, NumbersOutsideTheDeckAreRefused) {
    mediatest::LogCapture log;
    SpriteCardManage* row = Stage(new SpriteCardManage);
    EXPECT_EQ(row->AddCard(60, false), nullptr);
    // The back of a card shows no number, but a bad number is refused there as well.
    EXPECT_EQ(row->AddCard(-1, true), nullptr);
    EXPECT_EQ(row->GetCardCount(), 0);
    EXPECT_EQ(row->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("card number[60] names no card"));
    EXPECT_EQ(SpriteCardManage::CheckCardValue(60), 0);
    // These are the strengths used for sorting: 28 ranks above the big joker with 17, which puts
    // it first in a re-ordered row. A number that names no card counts 0.
    EXPECT_EQ(SpriteCardManage::CheckCardValue(28), 18);
    EXPECT_EQ(SpriteCardManage::CheckCardValue(14), 17);
}

TEST_F(SpriteCardManageTest, MarkOperationsIgnoreIndexesOutsideTheRow) {
    SpriteCardManage* row = Stage(new SpriteCardManage);
    row->AddCard(20, false, true, false, true);
    const std::size_t children = row->getChildrenCount();
    // The row holds one card, so 1 is the first index past the end, and -1 checks the lower side.
    for (int index : {-1, 1, 99}) {
        row->AddCardShadowOrCJSprite(index, true, true);
        row->ShowLandFarmerSign(index, 2, true);
        row->JudgeIfChangeToCJCard(index);
    }
    EXPECT_EQ(row->getChildrenCount(), children);
    // Card 20 is marked and selected and would be ready to turn into 28, so an index wrongly taken
    // as 0 would show up here.
    EXPECT_EQ(row->GetCard(0)->iCardNum, 20);

    row->ShowLandFarmerSign(0, 1, true);
    EXPECT_EQ(row->GetCard(0)->pLandSprite, nullptr) << "a farmer gets no sign";
    // The second argument names the role, 2 for the landlord and 1 for a farmer, and the third
    // turns the sign on or off. Turning it off also clears the pointer, so a removed sprite cannot
    // be reached through the card.
    row->ShowLandFarmerSign(0, 2, true);
    EXPECT_EQ(FrameOf(row->GetCard(0)->pLandSprite), "srddz_landower.png");
    row->ShowLandFarmerSign(0, 2, false);
    EXPECT_EQ(row->GetCard(0)->pLandSprite, nullptr);
    // Asking for a shadow on one card makes the sprite even though the row has shadows switched
    // off.
    row->AddCardShadowOrCJSprite(0, true, false);
    ASSERT_NE(row->GetCard(0)->pShadowSprite, nullptr);
    EXPECT_TRUE(row->GetCard(0)->pShadowSprite->isVisible());
}

TEST_F(SpriteCardManageTest, HiddenRowAddsHiddenPicturesAndLeavingTheStageEmptiesIt) {
    // Added by hand so that the test keeps its own reference. The row has to outlive its removal
    // from the scene, because it is still read afterwards; the release at the end gives the
    // reference back.
    SpriteCardManage* row = new SpriteCardManage;
    scene_->addChild(row);
    // Set before the card is added, since the new pictures take their visibility from it. Card 28
    // with the gold flag brings face, overlay and gold frame at once, so all three are covered.
    row->m_bIsVisible = false;
    SpriteCard* card = row->AddCard(28, false, false, false, false, true);
    EXPECT_FALSE(card->pCardSprite->isVisible());
    EXPECT_FALSE(card->pCJSprite->isVisible());
    EXPECT_FALSE(card->pGoldSprite->isVisible());
    // Leaving the stage drops both the card list and the child pictures. If one stayed behind, the
    // row would enter the stage again with cards and pictures out of step.
    scene_->removeChild(row);
    EXPECT_EQ(row->GetCardCount(), 0);
    EXPECT_EQ(row->getChildrenCount(), 0u);
    row->release();
}

}  // namespace
