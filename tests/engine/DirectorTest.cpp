/*
 * Checks the director's frame loop, its scene stack and the lifetime of the objects it drives, and
 * then how the view maps frame pixels to design space. Probe nodes and objects write to a journal
 * when they are ticked, drawn, hooked or destroyed, so the order inside a frame can be read as one
 * line of text. Scene changes are only requests until a frame is stepped, which is why the tests
 * step before they look at the result. The view tests build their own view and need neither a
 * clock nor a scene.
 */
#include "EngineFixture.h"
#include "engine/AppHooks.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace {
using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;

// Makes the emptying of the autorelease pool visible: its destructor writes "drain". The journal
// is not owned and has to outlive the object.
struct Dying : Ref {
    explicit Dying(Journal* j) : journal(j) {}
    ~Dying() override { journal->add("drain"); }
    Journal* journal;
};

// Serves both as a node in the scene and as the application hooks, so scheduler, drawing and hook
// calls land in one journal in the order they happen.
class FrameProbe : public Node, public AppHooks {
public:
    static FrameProbe* create() { return createNode<FrameProbe>(); }
    // Leaves an autoreleased object behind on each tick, so the pool has something to destroy at
    // the end of that frame.
    void tick(float) {
        journal.add("tick");
        (new Dying(&journal))->autorelease();
    }
    void draw() override { journal.add("draw"); }
    void afterDraw() override { journal.add("afterDraw"); }
    void afterAutorelease() override { journal.add("afterAutorelease"); }
    Journal journal;
};

class DirectorTest : public EngineFixture {};

TEST_F(DirectorTest, FrameRunsSchedulerDrawHooksAndDrainInThatOrder) {
    Scene* scene = runScene();
    FrameProbe* probe = FrameProbe::create();
    scene->addChild(probe);
    probe->schedule(scheduleSelector(&FrameProbe::tick), 0.0f);
    Renderer renderer;
    // Nodes are drawn only when a renderer is set; the paused test below sets none, and its
    // journal has no "draw" entries.
    Director::instance().setRenderer(&renderer);
    setAppHooks(probe);
    stepFrames(1);
    EXPECT_EQ(probe->journal.joined(), "tick,draw,afterDraw,drain,afterAutorelease");
    // The renderer is a local variable, so the director must let go of it before the test returns;
    // the engine reset comes later, in TearDown.
    Director::instance().setRenderer(nullptr);
}

// The two hook calls per frame show that the frame loop goes on while paused. Without ticks no
// Dying object is created, so "drain" is missing as well.
TEST_F(DirectorTest, PausedDirectorStillDrawsAndDrainsButGameTimeStandsStill) {
    Scene* scene = runScene();
    FrameProbe* probe = FrameProbe::create();
    scene->addChild(probe);
    probe->schedule(scheduleSelector(&FrameProbe::tick), 0.0f);
    setAppHooks(probe);
    Director::instance().pause();
    stepFrames(2);
    EXPECT_EQ(probe->journal.joined(), "afterDraw,afterAutorelease,afterDraw,afterAutorelease");
    Director::instance().resume();
    probe->journal.lines.clear();
    stepFrames(1);
    EXPECT_EQ(probe->journal.lines.front(), "tick");
}

class TimedScene : public Scene {
public:
    static TimedScene* create() { return createNode<TimedScene>(); }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

TEST_F(DirectorTest, SceneSwitchesTakeEffectInTheNextFrame) {
    Director& d = Director::instance();
    TimedScene* first = TimedScene::create();
    // Keeps the scene alive after it is replaced, so its state can still be read; this is also the
    // one reference counted at the end.
    first->retain();
    d.runWithScene(first);
    EXPECT_EQ(d.getRunningScene(), nullptr);
    stepFrames(1);
    EXPECT_EQ(d.getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    first->schedule(scheduleSelector(&TimedScene::tick), 0.0f);

    // Push: the covered scene leaves the stage but keeps its selectors (paused).
    Scene* second = Scene::create();
    d.pushScene(second);
    // The push is still pending here: the old scene stays on stage until the next frame is
    // stepped.
    EXPECT_TRUE(first->isRunning());
    stepFrames(1);
    EXPECT_FALSE(first->isRunning());
    // Read after the frame that performs the switch, so a tick still made in that frame does not
    // count as one made while covered.
    int ticksWhileCovered = first->ticks;
    stepFrames(3);
    EXPECT_EQ(first->ticks, ticksWhileCovered);
    EXPECT_TRUE(first->isScheduled(scheduleSelector(&TimedScene::tick)));

    // Pop: the covered scene comes back and runs again.
    d.popScene();
    // Two frames, so that the scene has a full frame on stage to tick in besides the one that
    // performs the switch.
    stepFrames(2);
    EXPECT_EQ(d.getRunningScene(), first);
    EXPECT_GT(first->ticks, ticksWhileCovered);

    // Replace: the replaced scene is cleaned up.
    d.replaceScene(Scene::create());
    stepFrames(1);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(first->isScheduled(scheduleSelector(&TimedScene::tick)));
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only the test's reference is left
    EXPECT_EQ(d.getSceneStackSize(), 1u);
    first->release();
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheDirector) {
    Scene* scene = runScene();
    scene->retain();
    Director::instance().popScene();
    stepFrames(1);
    EXPECT_TRUE(Director::instance().isEnded());
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
    // Once the director has ended, further steps must not count as frames.
    unsigned frames = Director::instance().getTotalFrames();
    stepFrames(3);
    EXPECT_EQ(Director::instance().getTotalFrames(), frames);
    scene->release();
}

// kept has two references after the retain, and the drain takes one of them. The other object has
// just the pool's reference and dies in the drain, which gives the first entry; the release by
// hand gives the second.
TEST_F(DirectorTest, AutoreleasedObjectLivesUntilTheEndOfItsFrameUnlessRetained) {
    Journal j;
    Dying* kept = new Dying(&j);
    kept->autorelease();
    kept->retain();
    (new Dying(&j))->autorelease();
    EXPECT_TRUE(j.lines.empty());
    stepFrames(1);
    EXPECT_EQ(j.lines.size(), 1u);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(j.lines.size(), 2u);
}

// 60 default steps are 1000 ms on the clock. The 0.25 s in steps of 0.05 s add 250, so the total
// is 1250.
TEST_F(DirectorTest, FrameStepperMovesTheSteppedClockWithGameTime) {
    int64_t startMs = clock_.monotonicMs();
    TimeOfDay startDay = clock_.timeOfDay();
    stepFrames(60);
    EXPECT_EQ(clock_.monotonicMs() - startMs, 1000);
    EXPECT_EQ(clock_.timeOfDay().seconds - startDay.seconds, 1);
    stepSeconds(0.25f, 0.05f);
    EXPECT_EQ(clock_.monotonicMs() - startMs, 1250);
}

// Counts destructions in a variable of the caller, which has to outlive the node.
class CountedNode : public Node {
public:
    explicit CountedNode(int* deaths) : deaths_(deaths) {}
    ~CountedNode() override { ++*deaths_; }
    static CountedNode* create(int* deaths) { return createNode<CountedNode>(deaths); }
    void tick(float) {}

private:
    int* deaths_;
};

TEST_F(DirectorTest, ResetReleasesScenesAndEverythingTheSchedulerHeld) {
    int deaths = 0;
    Scene* scene = runScene();
    scene->addChild(CountedNode::create(&deaths));
    CountedNode* offStage = CountedNode::create(&deaths);
    offStage->schedule(scheduleSelector(&CountedNode::tick), 1.0f);  // only the scheduler holds it
    // This frame empties the autorelease pool, so from here the nodes live only through the scene
    // and the scheduler.
    stepFrames(1);
    EXPECT_EQ(deaths, 0);
    // Called inside the test, while deaths still exists. TearDown resets again, so a second reset
    // in a row has to work.
    resetEngine();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
}

struct PolicyCase {
    ResolutionPolicy policy;
    float scaleX, scaleY;
    Rect viewPort;
    Size visible;
    Vec2 visibleOrigin;
};

// ShowAll takes the smaller ratio, 720/640 = 1.125: the picture is 960 * 1.125 = 1080 wide and
// leaves bars of (1280 - 1080) / 2 = 100. NoBorder takes the larger, 1280/960 = 1.3333: the
// picture is 853.33 high and hangs over by 66.67 at top and bottom, so 720 / 1.3333 = 540 design
// units stay visible, starting at (640 - 540) / 2 = 50.
TEST(GLViewTest, DesignResolutionPoliciesScaleAndCentreTheDesignArea) {
    // Frame 1280 x 720 (16:9) showing a 960 x 640 (3:2) design.
    const PolicyCase cases[] = {
        {ResolutionPolicy::ExactFit, 1280.f / 960, 720.f / 640, {0, 0, 1280, 720}, {960, 640}, {0, 0}},
        {ResolutionPolicy::ShowAll, 1.125f, 1.125f, {100, 0, 1080, 720}, {960, 640}, {0, 0}},
        {ResolutionPolicy::NoBorder, 1280.f / 960, 1280.f / 960, {0, -66.6667f, 1280, 853.3333f}, {960, 540}, {0, 50}},
    };
    for (const auto& c : cases) {
        GLView view;
        view.setFrameSize(1280, 720);
        view.setDesignResolutionSize(960, 640, c.policy);
        SCOPED_TRACE(static_cast<int>(c.policy));
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view.getScaleY(), c.scaleY);
        EXPECT_NEAR(view.getViewPortRect().origin.x, c.viewPort.origin.x, 1e-3);
        EXPECT_NEAR(view.getViewPortRect().origin.y, c.viewPort.origin.y, 1e-3);
        EXPECT_NEAR(view.getViewPortRect().size.width, c.viewPort.size.width, 1e-3);
        EXPECT_NEAR(view.getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view.getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(view.getVisibleOrigin().y, c.visibleOrigin.y, 1e-3);
        // The frame's centre is the design's centre; the top-left pixel maps to y high.
        EXPECT_TRUE(view.frameToDesign(Vec2(640, 360)).fuzzyEquals(Vec2(480, 320), 1e-3f));
        // The two conversions have to be exact inverses under each policy, even for a pixel that
        // lies in a side bar.
        Vec2 roundTrip = view.designToFrame(view.frameToDesign(Vec2(1, 2)));
        EXPECT_TRUE(roundTrip.fuzzyEquals(Vec2(1, 2), 1e-3f));
    }
    GLView view;
    view.setFrameSize(1280, 720);
    view.setDesignResolutionSize(960, 640, ResolutionPolicy::ShowAll);
    EXPECT_TRUE(view.frameToDesign(Vec2(100, 0)).fuzzyEquals(Vec2(0, 640), 1e-3f));  // top-left of the picture
}

// At scale 1 the remaining difference is the direction of y: frame pixels count down from the top,
// design units up from the bottom, so pixel (0,0) becomes (0,600).
TEST(GLViewTest, WithoutADesignResolutionTheDesignFollowsTheFrame) {
    GLView view;
    view.setFrameSize(800, 600);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(800, 600));
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.0f);
    EXPECT_TRUE(view.frameToDesign(Vec2(0, 0)).fuzzyEquals(Vec2(0, 600)));
}

}  // namespace
