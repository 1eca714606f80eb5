/*
 * Presses, drags over and disables a button with injected touches, then checks the events it sends
 * and the scale, background and selection it ends with. The button tests build theirs through
 * Make, which hooks the fixture's one receiver to each button, so with two buttons the log
 * interleaves their events. Scale checks step a few frames first, because the scale changes over
 * time rather than at the touch itself. The last test leaves buttons aside and sums node
 * positions.
 */
#include "widgets/VeskControlButton.h"

#include "LobbyWidgetsTestSupport.h"
#include "engine/Scale9Sprite.h"

namespace {

using namespace lobbywidgetstest;
using engine::ControlEvent;
using engine::Vec2;

const Vec2 kAt(400, 300);  // the button's centre; btn_price.png is 120 x 50

// Records the events a button sends.
class Receiver : public engine::Ref {
public:
    // Events are logged as their bit values, so the expected lists read 1 down, 2 moved inside, 4
    // moved outside, 8 entered, 16 left, 32 up inside, 64 up outside, 128 cancelled.
    void OnEvent(engine::Ref*, ControlEvent event) { events.push_back(static_cast<unsigned>(event)); }
    std::vector<unsigned> events;
};

class VeskControlButtonTest : public LobbyWidgetsTest {
protected:
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        LoadSheet();
        receiver = engine::adoptRef(new Receiver());
    }
    VeskControlButton* Make(float press = 0.95f, float select = 1.0f, engine::Node* parent = nullptr) {
        VeskControlButton* button = VeskControlButton::createBtn("btn_price.png", press, select);
        button->setPosition(kAt);
        (parent ? parent : screen)->addChild(button);
        // Listening to the full event mask makes an unexpected event appear as an extra number,
        // which fails the exact comparison of the lists.
        button->addTargetWithActionForControlEvents(receiver, engine::controlSelector(&Receiver::OnEvent),
                                                    engine::kAllControlEvents);
        return button;
    }
    engine::RefPtr<Receiver> receiver;
};

TEST_F(VeskControlButtonTest, TouchesSendTheirEventsInOrder) {
    // The picture reaches 60 px to each side, x 340 to 460: 500 is 40 px past the edge, 410 is
    // inside it.
    const Vec2 out(kAt.x + 100, kAt.y);
    const Vec2 in(kAt.x + 10, kAt.y);
    struct Case {
        const char* name;
        std::function<void()> touch;
        std::vector<unsigned> events;
    };
    // Drag presses at its first argument, visits the listed points and lifts at the last. Third
    // case: the first point past the edge gives 16, the second 4, the lift 64. In the last case
    // the press misses the button, so reaching it gives 8, and the lift over it gives no 32.
    const std::vector<Case> cases = {
        {"down, leave, come back, up inside", [&] { Drag(kAt, {out, in}); }, {1, 16, 8, 32}},
        {"down, move inside, up", [&] { Drag(kAt, {in}); }, {1, 2, 32}},
        {"down, leave twice, up outside", [&] { Drag(kAt, {out, Vec2(out.x + 5, out.y)}); }, {1, 16, 4, 64}},
        {"down, cancelled",
         [&] {
             Down(kAt);
             engine::injectTouchCancelled(0, Frame(kAt).x, Frame(kAt).y);
         },
         {1, 128}},
        {"a finger beginning outside and sliding on only selects", [&] { Drag(out, {kAt}); }, {8}},
    };
    VeskControlButton* button = Make();
    for (const Case& c : cases) {
        receiver->events.clear();
        c.touch();
        EXPECT_EQ(receiver->events, c.events) << c.name;
        // One button serves the whole table, so a pushed or highlighted state left behind would
        // leak into the next case.
        EXPECT_FALSE(button->isPushed()) << c.name;
        EXPECT_FALSE(button->isHighlighted()) << c.name;
    }
}

TEST_F(VeskControlButtonTest, PressShrinksToThePressScaleAndBackInAFiftiethOfASecond) {
    VeskControlButton* button = Make(0.95f, 1.0f);
    Down(kAt);
    EXPECT_EQ(button->getState(), engine::ControlState::Highlighted);
    // 0.05 s is three frames, more than the 0.02 s the scaling takes.
    engine::stepSeconds(0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.95f);
    Up(kAt);
    engine::stepSeconds(0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    button->setSelected(true);
    engine::stepSeconds(0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f) << "a select scale of 1 never scales";
    EXPECT_EQ(button->numberOfRunningActions(), 0u);
}

// Reach is half of 120 px times the area scale: 60 x 0.8 = 48 and 60 x 1.5 = 90. The second reach
// stays 90 with the button itself at 0.8, so the area scale does not multiply with the button
// scale.
TEST_F(VeskControlButtonTest, BaseScaleScalesThePressAndTheTouchAreaUnlessTheAreaWasSetFirst) {
    struct Case {
        const char* name;
        bool areaFirst;
        float offset;  // touch this far right of the centre
        bool taken;
    };
    const std::vector<Case> cases = {
        {"0.8 of 120 px reaches 48 px", false, 47, true},
        {"but not 50 px", false, 50, false},
        {"an area of 1.5 set first reaches 89 px", true, 89, true},
        {"and not 91 px", true, 91, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeskControlButton* button = Make();
        // The order matters: an area set before SetBtnScale is kept, otherwise SetBtnScale sets
        // the area to its own value.
        if (c.areaFirst) button->SetTouchAreaScale(1.5f);
        button->SetBtnScale(0.8f);
        EXPECT_FLOAT_EQ(button->GetTouchAreaScale(), c.areaFirst ? 1.5f : 0.8f);
        receiver->events.clear();
        Down(Vec2(kAt.x + c.offset, kAt.y));
        engine::stepSeconds(0.05f);
        EXPECT_EQ(!receiver->events.empty(), c.taken);
        if (c.taken) {
            // The press scale multiplies the base scale: 0.8 x 0.95 = 0.76.
            EXPECT_FLOAT_EQ(button->getScale(), 0.76f);
        }
        Up(Vec2(kAt.x + c.offset, kAt.y));
        engine::stepSeconds(0.05f);
        EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
        // The next case puts its button on the same spot with the same receiver, so this one has
        // to go first.
        button->removeFromParent();
    }
}

TEST_F(VeskControlButtonTest, DisabledButtonIsGreyTakesNoTouchAndCannotBeSelected) {
    VeskControlButton* button = Make(0.95f, 1.2f);
    // Kept for comparison: disabling switches to another background sprite and hides this one, and
    // enabling must bring back this same object.
    engine::Scale9Sprite* normal = button->m_pCurrentBackground;
    button->setEnabled(false);
    ASSERT_NE(button->m_pCurrentBackground, nullptr);
    EXPECT_NE(button->m_pCurrentBackground, normal);
    EXPECT_EQ(button->m_pCurrentBackground->getColor(), VeskControlButton::kDisabledTint);
    EXPECT_TRUE(button->m_pCurrentBackground->isVisible());
    EXPECT_FALSE(normal->isVisible());
    Drag(kAt, {kAt});
    EXPECT_TRUE(receiver->events.empty());
    button->setSelected(true);
    EXPECT_FALSE(button->isSelected());
    button->setEnabled(true);
    EXPECT_EQ(button->m_pCurrentBackground, normal);

    // Under an invisible ancestor a button takes no touch either.
    button->removeFromParent();
    engine::Node* hidden = engine::Node::create();
    screen->addChild(hidden);
    VeskControlButton* other = Make(0.95f, 1.0f, hidden);
    other->setPosition(Vec2(kAt.x, kAt.y - 200));
    // Only the parent is hidden, the button's own visible flag stays set, so the button has to
    // look up its ancestors to refuse the touch.
    hidden->setVisible(false);
    Drag(other->getPosition(), {other->getPosition()});
    EXPECT_TRUE(receiver->events.empty());
}

// The buttons span x 340 to 460 and 490 to 610, which leaves 475 in the gap between them. The log
// does not tell which button sent an event, hence the separate isSelected checks.
TEST_F(VeskControlButtonTest, AFingerSlidingAcrossARowSelectsEachButtonInTurn) {
    VeskControlButton* left = Make(0.95f, 1.2f);
    VeskControlButton* right = Make(0.95f, 1.2f);
    right->setPosition(Vec2(kAt.x + 150, kAt.y));
    // The touch begins between the buttons, so neither presses; the slide selects.
    Down(Vec2(kAt.x + 75, kAt.y));
    MoveTo(kAt);
    EXPECT_TRUE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
    MoveTo(right->getPosition());
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    engine::stepSeconds(0.05f);
    EXPECT_FLOAT_EQ(right->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(left->getScale(), 1.0f);
    Up(right->getPosition());
    // Per move, left then right: left entered, right outside; left left, right entered.
    EXPECT_EQ(receiver->events, (std::vector<unsigned>{8, 4, 16, 8}));
}

// Twelve nested nodes at (1, 2) would add up to (12, 24); stopping after eleven, counted from the
// innermost, gives (11, 22).
TEST_F(VeskControlButtonTest, GlobalPositionSumsAtMostElevenNodes) {
    engine::Node* parent = screen;
    engine::Node* node = nullptr;
    for (int i = 0; i < 12; ++i) {
        node = engine::Node::create();
        node->setPosition(1, 2);
        parent->addChild(node);
        parent = node;
    }
    // A scale on the node itself must not change the sum of positions.
    node->setScale(3);
    EXPECT_EQ(VeskTools::GetGloblePosition(node), Vec2(11, 22));
    EXPECT_EQ(VeskTools::GetGloblePosition(nullptr), Vec2());
}

}  // namespace
