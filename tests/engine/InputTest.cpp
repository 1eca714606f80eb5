/*
 * Feeds touches, keys and pointer moves into the engine and checks which layers receive them, in
 * what order and at which coordinates. Logging layers are added to a running scene and share one
 * journal, so the path of an event reads as a single line. A touch goes first to the one-by-one
 * layers in order of priority; those that claim it get its later events, and a claimant that
 * swallows it ends the search. What nobody has swallowed goes on to the standard layers. Injected
 * positions are frame pixels, which the view converts to design space.
 */
#include <functional>

#include "EngineFixture.h"
#include "engine/AppHooks.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/TouchDispatcher.h"

namespace {
using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;

// A layer that logs every touch and key it gets, with an optional hook per began.
class Pad : public Layer {
public:
    Pad(Journal* j, std::string name, bool claims) : journal_(j), name_(std::move(name)), claims_(claims) {}
    static Pad* create(Journal* j, const std::string& name, bool claims = true) {
        return createNode<Pad>(j, name, claims);
    }
    // Logs first and then runs the hook, which may remove this very layer; the return value still
    // decides whether the touch is claimed.
    bool touchBegan(Touch*, Event*) override {
        journal_->add(name_ + ".began");
        if (onBegan) onBegan(this);
        return claims_;
    }
    void touchMoved(Touch*, Event*) override { journal_->add(name_ + ".moved"); }
    void touchEnded(Touch* t, Event*) override {
        journal_->add(name_ + ".ended");
        // Kept so that a test can check the converted position, as the journal holds no
        // coordinates.
        lastLocation = t->getLocation();
    }
    void touchCancelled(Touch*, Event*) override { journal_->add(name_ + ".cancelled"); }
    void touchesBegan(const TouchList& touches, Event*) override {
        journal_->add(name_ + ".touchesBegan" + std::to_string(touches.size()));
    }
    void touchesEnded(const TouchList&, Event*) override { journal_->add(name_ + ".touchesEnded"); }
    void keyBackClicked() override { journal_->add(name_ + ".back"); }
    void keyMenuClicked() override { journal_->add(name_ + ".menu"); }

    std::function<void(Pad*)> onBegan;
    Vec2 lastLocation;

private:
    Journal* journal_;
    std::string name_;
    bool claims_;
};

class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
    }
    // Mode, priority and swallowing are set before the layer enters the running scene, since that
    // is when an enabled layer is registered with the dispatcher.
    Pad* targeted(const std::string& name, int priority, bool swallows, bool claims = true) {
        Pad* p = Pad::create(&j, name, claims);
        p->setTouchMode(TouchMode::OneByOne);
        p->setTouchPriority(priority);
        p->setSwallowsTouches(swallows);
        p->setTouchEnabled(true);
        scene_->addChild(p);
        return p;
    }
    // Leaves the touch mode at its default, in which a layer gets its touches as lists through
    // touchesBegan and touchesEnded.
    Pad* standard(const std::string& name) {
        Pad* p = Pad::create(&j, name);
        p->setTouchEnabled(true);
        scene_->addChild(p);
        return p;
    }
    // Uses touch id 1 throughout, so a press has to be released before the next one counts as new.
    void press(float x = 10, float y = 10) { injectTouchBegan(1, x, y); }
    void release(float x = 10, float y = 10) { injectTouchEnded(1, x, y); }

    Journal j;
    Scene* scene_ = nullptr;
};

// The layers are added out of priority order to show that the number decides: -10 before 0 before
// 5. "menu" claims and swallows, so "late" and "std" hear nothing of the touch, neither its start
// nor its end.
TEST_F(InputTest, TargetedHandlersGoByPriorityAndASwallowingClaimantStopsTheRest) {
    standard("std");
    targeted("late", 5, true);
    targeted("watch", -10, false);  // claims without swallowing
    targeted("menu", 0, true);
    press();
    EXPECT_EQ(j.joined(), "watch.began,menu.began");
    j.lines.clear();
    injectTouchMoved(1, 12, 12);
    release(12, 12);
    EXPECT_EQ(j.joined(), "watch.moved,menu.moved,watch.ended,menu.ended");
}

// Both layers are set to swallow, but without a claim that has no effect, so the touch reaches
// "std". With equal priorities the one added first is asked first.
TEST_F(InputTest, UnclaimedTouchesReachStandardHandlersAndEqualPrioritiesKeepRegistrationOrder) {
    targeted("a", 0, true, false);  // looks, does not claim
    targeted("b", 0, true, false);
    standard("std");
    press();
    release();
    EXPECT_EQ(j.joined(), "a.began,b.began,std.touchesBegan1,std.touchesEnded");
}

TEST_F(InputTest, HandlerRemovedDuringDispatchGetsNothingMoreAndOneAddedWaitsForTheNextEvent) {
    Pad* first = targeted("first", -1, false);
    Pad* second = targeted("second", 0, false);
    Pad* added = nullptr;
    // Changes the set of handlers from inside a dispatch, in both directions: one due later is
    // switched off, and a new one is added whose priority of -5 would put it ahead of the running
    // one.
    first->onBegan = [&](Pad*) {
        second->setTouchEnabled(false);  // due later in this very dispatch
        if (!added) added = targeted("added", -5, false);
    };
    press();
    EXPECT_EQ(j.joined(), "first.began");
    j.lines.clear();
    release();
    EXPECT_EQ(j.joined(), "first.ended");  // "added" never claimed this touch
    j.lines.clear();
    // Without the hook the next press is a plain dispatch. It shows that "added" now takes part
    // and comes first, while "second" stays off.
    first->onBegan = nullptr;
    press();
    EXPECT_EQ(j.joined(), "added.began,first.began");
    release();
}

TEST_F(InputTest, ClaimantThatLeavesTheStageGetsNoEndedAndRemovingItselfInBeganIsSafe) {
    Pad* popup = targeted("popup", 0, true);
    popup->onBegan = [](Pad* self) { self->removeFromParent(); };
    targeted("below", 1, true);
    press();
    release();
    EXPECT_EQ(j.joined(), "popup.began");  // it swallowed the touch as it left
    // Still alive: its creation reference waits in the autorelease pool.
    EXPECT_FALSE(Director::instance().getTouchDispatcher().isRegistered(static_cast<TargetedTouchDelegate*>(popup)));
    j.lines.clear();
    // With the popup gone, the next touch reaches the layer below it, so the swallowed touch has
    // left nothing behind that blocks new ones.
    press();
    release();
    EXPECT_EQ(j.joined(), "below.began,below.ended");
}

// Registration needs both conditions, enabled and on stage, and is dropped as soon as touch is
// switched off. The cast picks the one-by-one interface of the layer, the one its touch mode
// registers.
TEST_F(InputTest, TouchRegistrationFollowsTheStageAndTheSwitch) {
    Pad* p = Pad::create(&j, "p");
    p->setTouchMode(TouchMode::OneByOne);
    p->setTouchEnabled(true);
    auto& dispatcher = Director::instance().getTouchDispatcher();
    EXPECT_FALSE(dispatcher.isRegistered(static_cast<TargetedTouchDelegate*>(p)));  // not running yet
    scene_->addChild(p);
    EXPECT_TRUE(dispatcher.isRegistered(static_cast<TargetedTouchDelegate*>(p)));
    p->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher.isRegistered(static_cast<TargetedTouchDelegate*>(p)));
    press();
    release();
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(InputTest, FramePixelsAreConvertedToDesignSpaceThroughTheView) {
    GLView& view = GLView::instance();
    view.setFrameSize(1280, 720);
    view.setDesignResolutionSize(960, 640, ResolutionPolicy::ShowAll);  // scale 1.125, bars of 100 px
    Pad* p = targeted("p", 0, true);
    // The pixel is (640, 607.5). Taking off the bar gives (640 - 100) / 1.125 = 480, and counting
    // y from the bottom gives (720 - 607.5) / 1.125 = 100.
    injectTouchBegan(3, 100 + 1.125f * 480, 720 - 1.125f * 100);
    injectTouchEnded(3, 100 + 1.125f * 480, 720 - 1.125f * 100);
    EXPECT_TRUE(p->lastLocation.fuzzyEquals(Vec2(480, 100), 1e-3f));
    j.lines.clear();
    // Takes design coordinates, so it must undo the conversion that injected touches go through.
    // No touch is left active afterwards, so it sends both press and release.
    tapAtDesignPoint(Vec2(20, 30));
    EXPECT_TRUE(p->lastLocation.fuzzyEquals(Vec2(20, 30), 1e-3f));
    EXPECT_EQ(activeTouchCount(), 0u);
}

// Id 9 was never pressed, so its move and end reach nobody. The second press with id 1 neither
// logs a second began nor raises the count of active touches.
TEST_F(InputTest, UnknownOrDuplicateTouchIdsAreIgnored) {
    targeted("p", 0, true);
    injectTouchMoved(9, 1, 1);
    injectTouchEnded(9, 1, 1);
    press();
    press();  // same id again while down
    EXPECT_EQ(j.joined(), "p.began");
    EXPECT_EQ(activeTouchCount(), 1u);
    injectTouchCancelled(1, 1, 1);
    EXPECT_EQ(j.joined(), "p.began,p.cancelled");
    EXPECT_EQ(activeTouchCount(), 0u);
}

// The first layer is enabled before it enters the stage and the second one after, and both orders
// have to work. injectKey returns false when no layer is there to take the key.
TEST_F(InputTest, KeysReachEveryKeypadLayerOnStageUntilSwitchedOff) {
    Pad* a = Pad::create(&j, "a");
    a->setKeypadEnabled(true);
    EXPECT_FALSE(injectKey(KeyCode::Back));  // not on stage
    scene_->addChild(a);
    Pad* b = Pad::create(&j, "b");
    scene_->addChild(b);
    b->setKeypadEnabled(true);
    EXPECT_TRUE(injectKey(KeyCode::Back));
    injectKey(KeyCode::Menu);
    a->setKeypadEnabled(false);
    injectKey(KeyCode::Back);
    EXPECT_EQ(j.joined(), "a.back,b.back,a.menu,b.menu,b.back");
}

struct PointerHooks : AppHooks {
    void pointerMoved(const Vec2& p) override { points.push_back(p); }
    std::vector<Vec2> points;
};

TEST_F(InputTest, PointerMovesGoToTheApplicationHookInDesignSpace) {
    PointerHooks hooks;
    injectPointerMoved(5, 5);  // no hooks installed: nothing happens
    setAppHooks(&hooks);
    // This is the centre of a 1280 x 720 frame, so at scale 1 it keeps its value even though y is
    // flipped: 720 - 360 = 360.
    injectPointerMoved(640, 360);
    ASSERT_EQ(hooks.points.size(), 1u);
    EXPECT_TRUE(hooks.points[0].fuzzyEquals(Vec2(640, 360)));
    // hooks is a local variable, so the engine has to drop its pointer before the test returns.
    setAppHooks(nullptr);
}

}  // namespace
