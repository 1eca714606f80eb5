/*
 * Runs the engine's timed and instant actions on nodes with a stepped clock and checks where the
 * nodes end up, in which frame callbacks fire and when actions count as finished. The fixture puts
 * a recording node into a running scene; actions call back into that node, which writes frame
 * number and position into its journal, and the tests compare the journal with the expected text.
 * A default step is 1/60 s, so durations translate directly into frame counts: 0.5 s is 30 frames.
 * The last test needs no scene, since it samples the easing curves as plain functions.
 */
#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"

namespace {
using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;

// The call-func target: records the frame and the node's position at each call.
class Recorder : public Node {
public:
    static Recorder* create() { return createNode<Recorder>(); }
    void done() { note("done"); }
    // Logs before calling the hook, so the entry is in the journal even when the hook stops the
    // running actions or starts new ones.
    void doneN(Node* node) {
        note("N");
        if (onNode) onNode(node);
    }
    // The data pointer has to be a null-terminated string that is still alive when the action
    // fires, since it is read here and not when the action is built.
    void doneND(Node*, void* data) { note(std::string("ND:") + static_cast<const char*>(data)); }
    // Writes entries such as "done@31(100,0)". The director's total does not yet include the frame
    // in progress while actions run, hence the + 1. %g drops trailing zeros, so whole coordinates
    // print without a decimal point, and snprintf cuts text that would overflow the buffer.
    void note(const std::string& what) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s@%u(%g,%g)", what.c_str(), Director::instance().getTotalFrames() + 1,
                      getPositionX(), getPositionY());
        journal.add(buf);
    }

    Journal journal;
    // Optional reaction to doneN; while it is empty, doneN just logs.
    std::function<void(Node*)> onNode;
};

// Gives each test a running scene with one recorder at the origin. The base set-up comes first
// because runScene steps a frame and needs the stepped clock in place. That frame is over before
// firstFrame_ is read, so the first frame a test steps is frame(1).
class ActionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
        node_ = Recorder::create();
        scene_->addChild(node_);
        // Frame numbers in the journal count from here.
        firstFrame_ = Director::instance().getTotalFrames();
    }
    // Turns a frame counted from the start of the test into the director's running total: with
    // firstFrame_ at 1, frame(30) is 31.
    unsigned frame(unsigned n) const { return firstFrame_ + n; }

    Scene* scene_ = nullptr;
    Recorder* node_ = nullptr;
    unsigned firstFrame_ = 0;
};

// One row of the end-state table. make is a factory, so the action is created just before it runs
// on its own node, and check looks at that node after the action has finished.
struct EndStateCase {
    const char* name;
    std::function<Action*()> make;
    std::function<void(Node*)> check;
};

// The rows share one start state: position (10,10), scale 1.5, rotation 350, opacity 100 and
// colour (100,100,100). Relative actions are therefore checked against start plus delta: MoveBy
// (5,7) ends at (15,17), and TintBy (300,-300,5) gives 400, -200 and 105, which clamp to
// (255,0,105). Actions must last 0.5 s to fit the loop below, which is why Speed wraps a 0.25 s
// move at half speed.
TEST_F(ActionTest, EveryIntervalActionEndsExactlyAtItsTarget) {
    const EndStateCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(30, -20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(30, -20)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(5, 7)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 17)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(40, 0), 25, 3); },
         [](Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(50, 10))); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Vec2(0, 0), 25, 2); },
         [](Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(0, 0))); }},
        {"BezierBy", [] { return BezierBy::create(0.5f, BezierConfig{Vec2(0, 50), Vec2(50, 50), Vec2(50, 0)}); },
         [](Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(60, 10))); }},
        {"BezierTo", [] { return BezierTo::create(0.5f, BezierConfig{Vec2(0, 50), Vec2(50, 50), Vec2(-5, 3)}); },
         [](Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(-5, 3))); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2.0f, 0.5f); },
         [](Node* n) {
             // The two axes have separate targets, so both are checked: x grows from 1.5 to 2
             // while y shrinks to 0.5.
             EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 3.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 4.5f); }},  // start scale 1.5
        {"RotateTo shorter way", [] { return RotateTo::create(0.5f, 10); },
         [](Node* n) { EXPECT_FLOAT_EQ(std::fmod(n->getRotation(), 360.0f), 10.0f); }},  // from 350
        {"RotateBy", [] { return RotateBy::create(0.5f, -90); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 260.0f); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeIn from current", [] { return FadeIn::create(0.5f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"TintTo", [] { return TintTo::create(0.5f, 10, 20, 30); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
        {"TintBy clamps", [] { return TintBy::create(0.5f, 300, -300, 5); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 0, 105)); }},
        {"Blink restores visibility", [] { return Blink::create(0.5f, 3); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Speed", [] { return Speed::create(MoveBy::create(0.25f, Vec2(1, 0)), 0.5f); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(11, 10)); }},
        {"EaseBackOut", [] { return EaseBackOut::create(MoveBy::create(0.5f, Vec2(20, 0))); },
         [](Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(30, 10))); }},
        {"EaseElasticInOut", [] { return EaseElasticInOut::create(ScaleTo::create(0.5f, 3.0f)); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 3.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node per row keeps the result of one action from becoming the start state of the
        // next.
        Node* n = Node::create();
        scene_->addChild(n);
        n->setPosition(10, 10);
        n->setScale(1.5f);
        n->setRotation(350);
        n->setOpacity(100);
        n->setColor(Color3B(100, 100, 100));
        // Runs after the setters above, because relative actions and fades from the current value
        // depend on the state the node has when they start.
        n->runAction(c.make());
        // 29 frames make about 0.483 s; the single frame stepped below brings the total to 0.5 s,
        // so an action that ends a frame early or late fails one of the two counts.
        stepFrames(29);
        EXPECT_EQ(n->numberOfRunningActions(), 1u);  // still running just before 0.5 s
        stepFrames(1);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        c.check(n);
        n->removeFromParent();
    }
}

// The move ends at 0.5 s, which is frame 30, and the second one 0.25 s or 15 frames later, at
// frame 45. The journal also holds the positions, so it proves that each callback sees the
// finished move before it: (100,0), then (100,50).
TEST_F(ActionTest, SequenceCallFuncRunsInTheFrameItsTimeIsReached) {
    node_->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)),
                                      CallFunc::create(node_, callfuncSelector(&Recorder::done)),
                                      MoveBy::create(0.25f, Vec2(0, 50)),
                                      CallFuncN::create(node_, callfuncNSelector(&Recorder::doneN))));
    // Runs 15 frames past the end, so a callback fired twice would show up as an extra journal
    // entry.
    stepFrames(60);
    char expected[96];
    std::snprintf(expected, sizeof expected, "done@%u(100,0),N@%u(100,50)", frame(30), frame(45));
    EXPECT_EQ(node_->journal.joined(), expected);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// One step of 1 s passes both 0.1 s delays, so the two callbacks have to fire in list order within
// frame 1 instead of being skipped or put off. The whole sequence takes 5.2 s, which is why one
// action is still running afterwards.
TEST_F(ActionTest, OneLongFrameRunsEveryPassedCallFuncOfASequenceInOrder) {
    // A writable array, since the callback data travels as a non-const void pointer; being static,
    // it outlives the action.
    static char tag[] = "t";
    node_->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(node_, callfuncSelector(&Recorder::done)),
                                      DelayTime::create(0.1f),
                                      CallFuncND::create(node_, callfuncNDSelector(&Recorder::doneND), tag),
                                      DelayTime::create(5.0f)));
    stepFrames(1, 1.0f);
    char expected[64];
    std::snprintf(expected, sizeof expected, "done@%u(0,0),ND:t@%u(0,0)", frame(1), frame(1));
    EXPECT_EQ(node_->journal.joined(), expected);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

// Three rounds of 0.1 s take about 18 of the 60 frames. A fourth round would have time to run and
// would show as a fourth entry and x = 40.
TEST_F(ActionTest, RepeatsRunTheirInnerActionTheRightNumberOfTimes) {
    node_->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create(node_, callfuncSelector(&Recorder::done))),
        3));
    stepFrames(60);
    EXPECT_EQ(node_->journal.lines.size(), 3u);
    EXPECT_TRUE(node_->getPosition().fuzzyEquals(Vec2(30, 0)));

    Recorder* other = Recorder::create();
    scene_->addChild(other);
    other->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create(other, callfuncSelector(&Recorder::done)))));
    // The tenth round is due at frame 60 and the eleventh at frame 66. The extra frame keeps a
    // small rounding error in the summed time from pushing the tenth call out of the run.
    stepFrames(61);
    EXPECT_EQ(other->journal.lines.size(), 10u);  // every 6th frame; the overshoot carries over
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
}

// At frame 15 the 0.25 s move is complete, yet the spawn still counts as one running action
// because its fade needs all 30 frames.
TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestAction) {
    node_->runAction(Spawn::create(MoveBy::create(0.25f, Vec2(10, 0)), FadeTo::create(0.5f, 0)));
    stepFrames(15);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    stepFrames(15);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// The hook stops the node's actions while the sequence is in the middle of its own step. doneN has
// logged by then, so exactly one entry remains and the following done must not fire.
TEST_F(ActionTest, StoppingFromInsideACallFuncEndsTheRestOfTheSequence) {
    node_->onNode = [](Node* n) { n->stopAllActions(); };
    node_->runAction(Sequence::create(CallFuncN::create(node_, callfuncNSelector(&Recorder::doneN)),
                                      CallFunc::create(node_, callfuncSelector(&Recorder::done))));
    stepFrames(3);
    EXPECT_EQ(node_->journal.lines.size(), 1u);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOffAndStopsTheRestOfItsActions) {
    Recorder* popup = Recorder::create();
    scene_->addChild(popup);
    // The callback targets node_ and not the popup: node_ stays in the scene, so a call made after
    // the removal would still be found in its journal. The popup itself is not touched after the
    // frames, as it may be gone by then.
    popup->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                      CallFunc::create(node_, callfuncSelector(&Recorder::done))));
    stepFrames(10);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);  // node_ only
    EXPECT_TRUE(node_->journal.lines.empty());
}

// The callback in frame 1 starts a move that lasts exactly one frame. If the new action were
// stepped in the frame that created it, the node would already stand at (6,0) after the first
// step.
TEST_F(ActionTest, ActionStartedDuringAStepFirstMovesInTheNextFrame) {
    node_->onNode = [](Node* n) { n->runAction(MoveBy::create(1.0f / 60, Vec2(6, 0))); };
    node_->runAction(CallFuncN::create(node_, callfuncNSelector(&Recorder::doneN)));
    stepFrames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
    stepFrames(1);
    EXPECT_TRUE(node_->getPosition().fuzzyEquals(Vec2(6, 0)));
}

// go takes 0.75 s and its reverse as long again, together 90 frames. Running them back to back has
// to bring position, scale and rotation back to 0, 1 and 0.
TEST_F(ActionTest, ReversesUndoTheirActionAndAbsoluteActionsHaveNone) {
    auto* go = Sequence::create(MoveBy::create(0.25f, Vec2(40, 0)), ScaleBy::create(0.25f, 2.0f),
                                Show::create(), RotateBy::create(0.25f, 45));
    auto* back = go->reverse();
    // An assert and not an expect, because a null reverse would otherwise go into the sequence
    // below.
    ASSERT_NE(back, nullptr);
    node_->runAction(Sequence::create(go, back));
    stepFrames(90);
    EXPECT_TRUE(node_->getPosition().fuzzyEquals(Vec2(0, 0)));
    EXPECT_FLOAT_EQ(node_->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(node_->getRotation(), 0.0f);
    EXPECT_FALSE(node_->isVisible());  // Show reversed is Hide

    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    // One part without a reverse is enough to leave the whole sequence without one; here the
    // MoveBy could be reversed but the FadeTo cannot.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2()), FadeTo::create(1, 0))->reverse(), nullptr);
    EXPECT_NE(EaseSineIn::create(MoveBy::create(1, Vec2()))->reverse(), nullptr);
}

// runAction hands back the action it was given, so the lookup can be compared by pointer. The
// untagged fade shows that stopping by tag leaves other actions running.
TEST_F(ActionTest, TaggedActionsAreFoundAndStoppedByTag) {
    Action* a = node_->runAction(MoveBy::create(1, Vec2(1, 0)));
    a->setTag(7);
    node_->runAction(FadeOut::create(1));
    EXPECT_EQ(node_->getActionByTag(7), a);
    EXPECT_EQ(node_->numberOfRunningActions(), 2u);
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

// The 12 frames off stage are twice the move's duration, so an action that kept time while waiting
// would be finished. After entering, the node needs the full 6 frames.
TEST_F(ActionTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    Node* n = Node::create();
    n->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    stepFrames(12);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    scene_->addChild(n);
    stepFrames(6);
    EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(10, 0)));
}

// Walks the enum by number, so it relies on the kinds from In to BounceInOut having consecutive
// values, with the elastic ones next to each other. Elastic kinds get 0.3 as their parameter, the
// others 2.0. At the midpoint a curve and its mirror should add up to about 1; In and Out have a
// much wider tolerance there than the rest.
TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int k = static_cast<int>(EaseKind::In); k <= static_cast<int>(EaseKind::BounceInOut); ++k) {
        auto kind = static_cast<EaseKind>(k);
        float param = (kind >= EaseKind::ElasticIn && kind <= EaseKind::ElasticInOut) ? 0.3f : 2.0f;
        EXPECT_NEAR(easeValue(kind, 0.0f, param), 0.0f, 1e-3f) << "kind " << k;
        EXPECT_NEAR(easeValue(kind, 1.0f, param), 1.0f, 1e-3f) << "kind " << k;
        EXPECT_NEAR(easeValue(kind, 0.5f, param) + easeValue(mirroredEase(kind), 0.5f, param), 1.0f,
                    kind == EaseKind::In || kind == EaseKind::Out ? 1.0f : 0.1f)
            << "kind " << k;
    }
    // The tolerance above hardly constrains In and Out, so their shape is checked here: In lags
    // behind the straight line at half time and Out runs ahead of it.
    EXPECT_LT(easeValue(EaseKind::In, 0.5f, 2.0f), 0.5f);
    EXPECT_GT(easeValue(EaseKind::Out, 0.5f, 2.0f), 0.5f);
    EXPECT_GT(easeValue(EaseKind::BackOut, 0.8f, 0), 1.0f);  // overshoots
    EXPECT_LT(easeValue(EaseKind::BackIn, 0.2f, 0), 0.0f);
}

}  // namespace
