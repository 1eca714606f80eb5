// The own hand: its layout at the spacing limits, selection by tap and slide with injected
// touches, the smart completion of a selection, the play button against the table, the bid
// and play requests as bytes, and the actions taken without a touch.
#include "ddz/cards/SanRenSelfHandCard.h"

#include <cstring>

#include "CardTestEnv.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/view/DdzTableMsg.h"
#include "framework/ui/GameMsgBox.h"
#include "engine/MenuItem.h"
#include "framework/ui/ZorvButton.h"

namespace {

using namespace cardtest;

// The tests build a hand on the stage, drive it by touches, by button presses or by the engine
// clock, and then read its cards, its buttons and what it asked of the view. The fake view keeps
// the request bytes and the names of the calls, so a test can check both the message and the order
// of events. A turn starts with ShowPointBtn for bidding or ShowSendPassBtn with the cards on the
// table, and the presses that follow are answers to that turn.
class SelfHandCardTest : public CardTest {
protected:
    // The cards are added with re-ordering, so the indexes used in the tests count from the
    // strongest card and not from the order of the list.
    SanRenSelfHandCard* Hand(const std::vector<int>& cards) {
        SanRenSelfHandCard* hand = Stage(new SanRenSelfHandCard(&m_View));
        for (int number : cards) hand->AddCard(number, false, false, true);
        hand->setTouchEnabled(true);
        return hand;
    }
    // A point on the part of card `index` that the next card leaves uncovered.
    static engine::Vec2 OnCard(const SanRenSelfHandCard* hand, int index) {
        const SpriteCard* card = hand->GetCard(index);
        // At scale 1 a card is 140 wide, so its left edge is at fX - 70. Ten pixels further in is
        // still free, because the next card starts at least 26 to the right. At a smaller scale
        // this point could miss the card.
        return engine::Vec2(card->fX - 70 + 10, card->fY);
    }
    // Both touches fall on the same point with no move between them, so the slide covers just one
    // card.
    static void Tap(const SanRenSelfHandCard* hand, int index) {
        TouchBegan(OnCard(hand, index));
        TouchEnded(OnCard(hand, index));
    }
    static std::vector<int> Selected(const SanRenSelfHandCard* hand) {
        std::vector<int> out;
        for (int i = 0; i < hand->GetCardCount(); ++i) {
            if (hand->GetCard(i)->bSelected) out.push_back(i);
        }
        return out;
    }
    // Sets the flags by card number without any touch. Cards missing from the list are deselected.
    // Nothing is laid out and no button is updated, so a test that reads the play button has to
    // call CheckSendBtnEnable afterwards.
    static void Select(SanRenSelfHandCard* hand, const std::vector<int>& numbers) {
        for (int i = 0; i < hand->GetCardCount(); ++i) {
            SpriteCard* card = hand->GetCard(i);
            card->bSelected = std::find(numbers.begin(), numbers.end(), card->iCardNum) != numbers.end();
        }
    }
    // Calls the button handler directly, past the hit test and past the button's enabled and
    // visible state. This lets a test press a hidden button and see whether the hand itself
    // refuses.
    static void Press(SanRenSelfHandCard* hand, int index) { hand->OnBtnGame(hand->GetButton(index)->m_pMenuItem); }
    bool Enabled(SanRenSelfHandCard* hand, int index) { return hand->GetButton(index)->IsButtonEnabled(); }
    bool Shown(SanRenSelfHandCard* hand, int index) { return hand->GetButton(index)->isVisible(); }
    // The last play request: its card numbers in order and its count field.
    void LastPlay(std::vector<int>* cards, int* count) const {
        // A fatal assertion can only be used in a function returning void, which is why the
        // results go out through pointers. It leaves just this helper; callers start their count
        // at -1, so a request that was never read cannot pass for a count of 0.
        ASSERT_FALSE(m_View.messages.empty());
        const std::string& message = m_View.messages.back();
        ASSERT_EQ(message.size(), 36u);
        EXPECT_EQ(m_View.ids.back(), CARD_MSG_SEND_CARDS_REQ);
        // The count is in bytes 32 to 35, after twenty card bytes at 12 to 31. It is copied out
        // because the text buffer need not be aligned for an int.
        std::memcpy(count, message.data() + 32, 4);
        cards->clear();
        // A zero byte ends the list before the twenty places are used up. A pass has it right at
        // byte 12 and gives an empty list.
        for (int i = 12; i < 32 && message[static_cast<std::size_t>(i)] != 0; ++i) {
            cards->push_back(SanRenJudgeCard::MakeCharToCardNum(message[static_cast<std::size_t>(i)]));
        }
    }

    // Records the message bytes, their ids, the names of the calls and the cards handed over for
    // the own row. The name of that last call holds their number, as in local2.
    FakeCardView m_View;
    // Eight singles 3 7 8 9 10 J Q K (row 0), highest first once added.
    const std::vector<int> m_vcSingles = {2, 6, 7, 8, 9, 10, 11, 12};
};

TEST_F(SelfHandCardTest, LayoutKeepsTheSpacingBetweenTheLimits) {
    struct Case {
        int window;
        float scale;
        int count;
        // The window less 8 and one card width, divided by the count less one, then held between
        // 26 and 90. For 17 cards 1132 / 16 = 70.75 lies between the limits and is used as it is.
        float gap;
        // The middle of the first card. Two cards take up 90 + 140 = 230, so the left edge is
        // (1280 - 230) / 2 = 525. At the lower limit 20 cards need 19 x 26 + 140 = 634 in a window
        // of 600, so the hand sticks out by 17 on both sides instead of being squeezed further.
        float firstX;
    } cases[] = {
        {1280, 1.0f, 1, 90, 640},                        // one card: the upper limit, centred
        {1280, 1.0f, 2, 90, 525 + 70},                   // (1280 - 8 - 140) / 1 is above 90
        {1280, 1.0f, 17, 70.75f, 4 + 70},                // (1280 - 8 - 140) / 16
        {1280, 1.0f, 20, 1132.0f / 19, 4 + 70},
        {600, 1.0f, 20, 26, -17 + 70},                   // 452 / 19 is below 26: the lower limit
        {1280, 0.5f, 20, 1202.0f / 19, 4 + 35},         // half-size cards: (1280 - 8 - 70) / 19
    };
    for (const Case& c : cases) {
        // Window width and scale are globals read by the layout, so both must be set before Hand
        // adds the cards.
        BasePT::g_iWindowWidth = c.window;
        PT::g_fSelfHandScale = c.scale;
        std::vector<int> cards;
        for (int i = 0; i < c.count; ++i) cards.push_back(i % 54);
        SanRenSelfHandCard* hand = Hand(cards);
        EXPECT_FLOAT_EQ(hand->m_fCardGap, c.gap) << c.count << " cards in " << c.window;
        const SpriteCard* first = hand->GetCard(0);
        EXPECT_FLOAT_EQ(first->pCardSprite->getPositionInPixels().x, c.firstX) << c.count << " cards";
        EXPECT_FLOAT_EQ(first->pCardSprite->getPositionInPixels().y, 110);
        EXPECT_FLOAT_EQ(first->pCardSprite->getScale(), c.scale);
        const SpriteCard* last = hand->GetCard(c.count - 1);
        // Up to 19 gaps are added up in floats, hence the small tolerance here.
        EXPECT_NEAR(last->fX - first->fX, (c.count - 1) * c.gap, 1e-3f);
        scene_->removeChild(hand);
    }
}

TEST_F(SelfHandCardTest, SelectedCardsAreRaised) {
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    hand->GetCard(2)->bSelected = true;
    // Setting the flag does not move the picture. The raise of 25 appears when the row is laid out
    // again.
    hand->ResetAllCardPosition();
    EXPECT_FLOAT_EQ(hand->GetCard(2)->pCardSprite->getPositionInPixels().y, 110 + 25);
    EXPECT_FLOAT_EQ(hand->GetCard(3)->pCardSprite->getPositionInPixels().y, 110);
}

TEST_F(SelfHandCardTest, SlideMarksTheCardsBetweenAndTogglesThemAtTheEnd) {
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    // Collects the marked cards and checks on the way that a card's shadow is visible exactly
    // while it is marked. Every look at the slide therefore covers marks and picture together.
    auto inSlide = [hand] {
        std::vector<int> out;
        for (int i = 0; i < hand->GetCardCount(); ++i) {
            const SpriteCard* card = hand->GetCard(i);
            EXPECT_EQ(card->pShadowSprite->isVisible(), card->bInSlide);
            if (card->bInSlide) out.push_back(i);
        }
        return out;
    };
    TouchBegan(OnCard(hand, 4));
    EXPECT_EQ(inSlide(), std::vector<int>{4});
    TouchMoved(OnCard(hand, 1));
    EXPECT_EQ(inSlide(), (std::vector<int>{1, 2, 3, 4}));
    // The marks are worked out anew from the card where the slide began to the one under the
    // finger. Going back from card 1 to card 2 must therefore unmark card 1.
    TouchMoved(OnCard(hand, 2));
    EXPECT_EQ(inSlide(), (std::vector<int>{2, 3, 4}));
    TouchMoved(engine::Vec2(640, 400));  // off the cards: the marks stay
    EXPECT_EQ(inSlide(), (std::vector<int>{2, 3, 4}));
    // Lifting the finger flips the selection of the marked cards and clears the marks. None were
    // selected before, so all three are now.
    TouchEnded(OnCard(hand, 2));
    EXPECT_EQ(Selected(hand), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(inSlide().empty());

    TouchBegan(OnCard(hand, 3));
    TouchEnded(OnCard(hand, 3));
    EXPECT_EQ(Selected(hand), (std::vector<int>{2, 4})) << "a tap toggles one card";
    // The touch has to begin and end beside the cards. Earlier the finger only passed this same
    // point during a slide, and the marks were kept.
    TouchBegan(engine::Vec2(640, 400));
    TouchEnded(engine::Vec2(640, 400));
    EXPECT_TRUE(Selected(hand).empty()) << "a touch beside the cards drops the selection";
}

TEST_F(SelfHandCardTest, TappingASecondCardCompletesTheStraightBetween) {
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    Tap(hand, 0);  // the king
    EXPECT_EQ(Selected(hand), std::vector<int>{0});
    // One card was selected before this tap, which is the condition for the completion. King and
    // eight are the ends, and the four cards between them are picked up to make a straight of six.
    Tap(hand, 5);  // the eight: K Q J 10 9 8 between
    EXPECT_EQ(Selected(hand), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Six cards are selected now, so the tap on the three just adds that card.
    Tap(hand, 7);  // several selected before: no completion
    EXPECT_EQ(Selected(hand), (std::vector<int>{0, 1, 2, 3, 4, 5, 7}));
}

TEST_F(SelfHandCardTest, SingleTapResetClearsTheJoinedBottomCards) {
    for (bool reset : {false, true}) {
        SanRenSelfHandCard* hand = Hand(m_vcSingles);
        // Three selected cards that form no neighbouring run stand for the state before the tap.
        for (int i : {1, 4, 6}) hand->GetCard(i)->bSelected = true;
        hand->m_bSingleTapReset = reset;
        Tap(hand, 4);
        // Card 4 is one of the selected ones. A normal tap drops it and keeps 1 and 6, while the
        // reset drops all three.
        EXPECT_EQ(Selected(hand), reset ? std::vector<int>{} : (std::vector<int>{1, 6})) << "reset " << reset;
        // The flag works for one tap: the tap that uses it clears it, so the next one toggles a
        // single card again.
        EXPECT_FALSE(hand->m_bSingleTapReset);
        scene_->removeChild(hand);
    }
}

TEST_F(SelfHandCardTest, PlayButtonFollowsTheRulesAndTheTable) {
    // 3 3, 5 6 7 8 9, K, 2 and a bomb of nines.
    const std::vector<int> cards = {2, 17, 4, 5, 6, 7, 12, 1, 8, 23, 38, 53};
    struct Case {
        // Numbers that are a multiple of 15 apart have the same rank. So 34 = 2 x 15 + 4 and 19 =
        // 15 + 4 are fives like card 4, and 35 is a six like card 5.
        std::vector<int> table;
        std::vector<int> selection;
        bool enabled;
    } cases[] = {
        {{}, {2, 17}, true},                 // a pair leads
        {{}, {2, 4}, false},                 // not a play
        {{}, {}, false},
        {{}, {2, 4, 5, 6, 7}, false},        // 3 5 6 7 8: no straight
        {{34}, {5}, true},                   // 6 over 5
        {{35}, {4}, false},                  // 5 under 6
        {{19, 34}, {2, 17}, false},          // 3 3 under 5 5
        {{19, 34}, {8, 23, 38, 53}, true},   // a bomb over a pair
        {{19, 34}, {1}, false},              // a single against a pair
    };
    SanRenSelfHandCard* hand = Hand(cards);
    for (const Case& c : cases) {
        // One hand serves all the cases, so each one starts a new turn here with its own table
        // before the selection is replaced.
        hand->ShowSendPassBtn(c.table);
        Select(hand, c.selection);
        // Needed because Select changes the flags behind the hand's back. A touch is not involved,
        // so the button would still show the answer for the earlier selection.
        hand->CheckSendBtnEnable();
        EXPECT_EQ(Enabled(hand, SanRenSelfHandCard::BTN_SEND), c.enabled)
            << "selection of " << c.selection.size() << " against " << c.table.size();
        // With an empty table the player leads and cannot pass, so the pass button is disabled
        // whatever is selected.
        EXPECT_EQ(Enabled(hand, SanRenSelfHandCard::BTN_PASS), !c.table.empty());
    }
    // The pair of threes was accepted in the first case with the same empty table, so the flag
    // alone must be what disables the button now.
    hand->setShowBaseCard(true);
    hand->ShowSendPassBtn({});
    Select(hand, {2, 17});
    hand->CheckSendBtnEnable();
    EXPECT_FALSE(Enabled(hand, SanRenSelfHandCard::BTN_SEND)) << "disabled while the bottom cards show";
}

TEST_F(SelfHandCardTest, ButtonsStartHiddenAtTheirPlaces) {
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    // The button points are read when the buttons are made, so changing them here has no effect
    // until the hand enters the stage again.
    PT::g_ptShowCardsBtn[0] = engine::Point(500, 300);  // apart from the game buttons' points
    PT::g_ptShowCardsBtn[1] = engine::Point(700, 300);
    // The extra reference keeps the hand alive between the removal and the second adding. The
    // release after it gives the reference back once the scene holds the hand again.
    hand->retain();
    scene_->removeChild(hand);
    scene_->addChild(hand);  // the buttons are made on entering the stage
    hand->release();
    // The buttons from index 7 on share two places between them, so several have the same point.
    // That works as long as those at one point are not shown together.
    const engine::Point choice[6] = {{700, 300}, {500, 300}, {500, 300}, {700, 300}, {700, 300}, {500, 300}};
    for (int i = 0; i < SanRenSelfHandCard::BTN_COUNT; ++i) {
        ZorvButton* button = hand->GetButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->getPositionInPixels(), i < 7 ? PT::g_ptBtnGame[i] : choice[i - 7]) << "button " << i;
    }
    EXPECT_FALSE(hand->m_pTipsSprite->isVisible());
    EXPECT_EQ(hand->m_pTipsSprite->getPositionInPixels(), PT::g_ptSelfCannotSend);
}

TEST_F(SelfHandCardTest, BidButtonsSendTheBidAndGoInactive) {
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    // The bid so far is 1, so a bid of 1 is no longer enough. Index 0, the refusal, stays open
    // along with 2 and 3.
    hand->ShowPointBtn(1);
    const bool enabled[4] = {true, false, true, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(hand, i));
        EXPECT_EQ(Enabled(hand, i), enabled[i]) << "bid " << i;
    }
    // This goes through the real touch path, unlike Press, so it also proves that the button can
    // be hit at its layout point.
    engine::tapAtDesignPoint(PT::g_ptBtnGame[2]);
    engine::stepFrames(1);
    ASSERT_EQ(m_View.messages.size(), 1u);
    const std::string& message = m_View.messages[0];
    ASSERT_EQ(message.size(), 16u);
    EXPECT_EQ(m_View.ids[0], CARD_MSG_POINT_DEMAND_REQ);
    EXPECT_EQ(std::string(message.data() + 4, 2), std::string("\x13\xA0", 2));
    // The bid is four bytes with the low byte first. The length is given because the text holds
    // zeros, at which a plain string literal would end.
    EXPECT_EQ(std::string(message.data() + 12, 4), std::string("\x02\0\0\0", 4));
    // The order matters: the request goes out first and the clock call follows it.
    EXPECT_EQ(m_View.calls, (std::vector<std::string>{"send", "clock"}));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(hand, i));
    // The bid buttons are hidden by now, but Press reaches the handler all the same. The hand has
    // to ignore it, or one turn would be answered twice.
    Press(hand, 3);
    EXPECT_EQ(m_View.messages.size(), 1u) << "no second answer to one turn";
}

TEST_F(SelfHandCardTest, PlaySendsTheSelectedCardsInHandOrderAndPassSendsNone) {
    SanRenSelfHandCard* hand = Hand({2, 17, 4, 5, 6});
    hand->ShowSendPassBtn({});
    // The press does not use up the turn: the buttons stay, and the same turn is played further
    // down.
    Press(hand, SanRenSelfHandCard::BTN_SEND);
    EXPECT_TRUE(m_View.messages.empty()) << "nothing selected: nothing sent";
    EXPECT_TRUE(Shown(hand, SanRenSelfHandCard::BTN_SEND));

    Select(hand, {17, 2});
    Press(hand, SanRenSelfHandCard::BTN_SEND);
    std::vector<int> played;
    int count = -1;
    LastPlay(&played, &count);
    // The expected order is read from the hand, since 2 and 17 are both threes and the test should
    // not fix which of them comes first.
    std::vector<int> handOrder;
    for (int number : hand->GetCardNums()) {
        if (number == 2 || number == 17) handOrder.push_back(number);
    }
    EXPECT_EQ(played, handOrder);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(m_View.calls, (std::vector<std::string>{"send", "local2", "clock"}));
    // The view gets the very bytes that stand in the request from byte 12 on, so the own row shows
    // the same cards in the same order as were sent.
    EXPECT_EQ(m_View.localCards, std::vector<char>(m_View.messages.back().begin() + 12,
                                                   m_View.messages.back().begin() + 14));
    EXPECT_TRUE(Selected(hand).empty());
    EXPECT_FALSE(Shown(hand, SanRenSelfHandCard::BTN_SEND));

    hand->ShowSendPassBtn({34});
    Press(hand, SanRenSelfHandCard::BTN_PASS);
    LastPlay(&played, &count);
    // A pass is a play request with no cards and a count of 0. The view is still told to show a
    // row of none, which is the call local0.
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(m_View.calls.back(), "clock");
    EXPECT_EQ(m_View.Count("local0"), 1);
}

TEST_F(SelfHandCardTest, HintSelectsAPlayOrPassesWhenNothingBeatsTheTable) {
    SanRenSelfHandCard* hand = Hand({2, 17, 4, 5});
    hand->ShowSendPassBtn({34});  // a single five
    // The hand is 3 3 5 6 against a five, so the six is the one single that wins. The hint selects
    // it and enables the play button but sends nothing; the player still has to press.
    Press(hand, SanRenSelfHandCard::BTN_CLUE);
    ASSERT_EQ(Selected(hand).size(), 1u);
    EXPECT_EQ(hand->GetCard(Selected(hand)[0])->iCardNum, 5) << "the weakest single above the five";
    EXPECT_TRUE(Enabled(hand, SanRenSelfHandCard::BTN_SEND));
    EXPECT_TRUE(m_View.messages.empty());

    // Nothing in this hand beats the joker. The tip appears as soon as the turn starts, and the
    // hint button then passes in place of selecting and hides the tip again.
    hand->ShowSendPassBtn({14});  // the big joker
    EXPECT_TRUE(hand->m_pTipsSprite->isVisible());
    Press(hand, SanRenSelfHandCard::BTN_CLUE);
    std::vector<int> played;
    int count = -1;
    LastPlay(&played, &count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(hand->m_pTipsSprite->isVisible());
}

TEST_F(SelfHandCardTest, RocketOnTheTableIsPassedAfterOneSecond) {
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    // Both jokers are on the table, which nothing can beat. The checks at 0.9 and 1.1 seconds
    // enclose the one-second wait.
    hand->ShowSendPassBtn({13, 14});
    engine::stepSeconds(0.9f);
    EXPECT_TRUE(m_View.messages.empty());
    engine::stepSeconds(0.2f);
    std::vector<int> played;
    int count = -1;
    LastPlay(&played, &count);
    EXPECT_EQ(count, 0);
    // The wait must run out once. Two more seconds may not send a second pass for the same turn.
    engine::stepSeconds(2.0f);
    EXPECT_EQ(m_View.messages.size(), 1u);
}

TEST_F(SelfHandCardTest, LastCardIsPlayedWithoutATouchWhenItBeatsTheTable) {
    struct Case {
        std::vector<int> table;
        // The king goes out when leading or against a five. Against the big joker or a pair it
        // cannot be played, so a pass with count 0 is sent instead.
        int count;
    } cases[] = {{{}, 1}, {{34}, 1}, {{14}, 0}, {{19, 34}, 0}};
    for (const Case& c : cases) {
        SanRenSelfHandCard* hand = Hand({12});  // a king
        // Cleared so that the request read below must come from this case. No press and no frame
        // follows the start of the turn, so the hand has to answer within that call.
        m_View.messages.clear();
        hand->ShowSendPassBtn(c.table);
        std::vector<int> played;
        int count = -1;
        LastPlay(&played, &count);
        EXPECT_EQ(count, c.count) << "table of " << c.table.size();
        scene_->removeChild(hand);
    }
}

TEST_F(SelfHandCardTest, ThreeTurnsEndedByTheClockLeaveTheTable) {
    // Loads the texts, which must be there before the message box text is compared further down.
    SR_GameText::ReadString();
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    for (int turn = 0; turn < 2; ++turn) {
        hand->ShowSendPassBtn({34});
        hand->AutoPressBtn();
    }
    hand->ShowSendPassBtn({34});
    Press(hand, SanRenSelfHandCard::BTN_PASS);  // a press by hand starts the count again
    // Without this restart the next turn ended by the clock would already be the third, and the
    // player would be sent away after having played by hand.
    EXPECT_EQ(hand->m_iAutoSendCount, 0);
    for (int turn = 0; turn < 2; ++turn) {
        hand->ShowSendPassBtn({34});
        hand->AutoPressBtn();
    }
    // Two turns in a row ended by the clock are still allowed.
    EXPECT_FALSE(GameMsgBox::shareMessageBox()->isRunning());
    hand->ShowSendPassBtn({});  // leading: the clock plays the lowest card
    hand->AutoPressBtn();
    std::vector<int> played;
    int count = -1;
    LastPlay(&played, &count);
    // The leader cannot pass, so the clock has to send a card: the three, the weakest of the
    // eight.
    EXPECT_EQ(played, std::vector<int>{2});
    EXPECT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, SR_GameText::GetText(4));
    // The box stands for two seconds before the view is asked to quit: not yet at 1.9, done at
    // 2.1, and just once.
    engine::stepSeconds(1.9f);
    EXPECT_EQ(m_View.Count("quit"), 0);
    engine::stepSeconds(0.2f);
    EXPECT_EQ(m_View.Count("quit"), 1);
}

TEST_F(SelfHandCardTest, ClockBidsTheFirstEnabledBid) {
    SanRenSelfHandCard* hand = Hand(m_vcSingles);
    // After a bid of 2 the refusal at index 0 and the bid of 3 are left. The first of them is
    // taken, so the clock never bids points for a player who is away.
    hand->ShowPointBtn(2);
    hand->AutoPressBtn();
    ASSERT_EQ(m_View.messages.size(), 1u);
    EXPECT_EQ(m_View.messages[0][12], 0) << "no bid";
}

TEST_F(SelfHandCardTest, RemainingCardsSlideTogetherInEightSteps) {
    SanRenSelfHandCard* hand = Hand({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 13, 14, 15, 16, 17, 18, 19});
    const float before = hand->GetCard(0)->fX;
    // Set before the first removal, because it keeps RemoveCard from laying the row out again.
    // Without it the cards would jump to their new places and leave nothing to slide.
    hand->m_bIsMoving = true;
    // Played: the ten lowest cards, from the right end; the big joker stays first.
    for (int number : {2, 17, 3, 18, 4, 19, 5, 6, 7, 8}) hand->RemoveCard(number);
    ASSERT_EQ(hand->GetCard(0)->iCardNum, 14);
    EXPECT_FLOAT_EQ(hand->GetCard(0)->fX, before) << "while sliding the cards keep their places";
    hand->ShowRemoveCardMove();
    engine::stepFrames(4);
    // Halfway through the eight steps the first card has moved to the right, since a row of ten is
    // narrower and starts further in.
    const float midway = hand->GetCard(0)->fX;
    EXPECT_GT(midway, before);
    EXPECT_TRUE(hand->m_bIsMoving);
    engine::stepFrames(4);
    EXPECT_FALSE(hand->m_bIsMoving);
    // Back on the normal layout of ten cards.
    EXPECT_FLOAT_EQ(hand->m_fCardGap, 90);
    // Ten cards at the upper limit take 9 x 90 + 140 = 950. The left edge is then 165 and the
    // first card stands at 235, where an ordinary layout would put it.
    EXPECT_FLOAT_EQ(hand->GetCard(0)->fX, (1280 - (9 * 90 + 140)) / 2 + 70);
}

}  // namespace
