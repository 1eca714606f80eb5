/*
 * Drives the scheduler frame by frame and checks when selectors fire, in what order, and when the
 * scheduler lets go of its targets. Ticker records the frame number of each tick, and its onTick
 * hook lets a test change the schedule from inside a callback. SchedulerTest puts a scene on stage
 * and notes the frame count, so relative() can turn recorded frames into numbers starting at 1.
 * Unless a test passes its own step, a frame lasts 1/60 s.
 */
#include <functional>

#include "EngineFixture.h"
#include "engine/ActionManager.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace {
using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;

// A node that records the frames in which its selectors run.
class Ticker : public Node {
public:
    static Ticker* create() { return createNode<Ticker>(); }
    void tick(float dt) {
        // The director raises its counter only after the selectors have run, hence the + 1. The
        // fire is recorded before onTick, so a hook sees the current one in fires.
        fires.push_back(Director::instance().getTotalFrames() + 1);  // 1-based frame number
        lastDt = dt;
        if (onTick) onTick(this);
    }
    void other(float) { otherCalls++; }
    void once(float) { onceCalls++; }
    void update(float) override {
        if (journal) journal->add(name);
    }

    std::vector<unsigned> fires;
    float lastDt = 0;
    int otherCalls = 0;
    int onceCalls = 0;
    std::function<void(Ticker*)> onTick;
    // While this is null, update() writes nothing.
    Journal* journal = nullptr;
    std::string name;
};

class SchedulerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
        // Read last, so that frames spent starting the scene do not count.
        base_ = Director::instance().getTotalFrames();
    }
    // The scene is already running, so the ticker enters at once and selectors scheduled on it are
    // not paused.
    Ticker* addTicker() {
        Ticker* t = Ticker::create();
        scene_->addChild(t);
        return t;
    }
    // Frame numbers counted from the end of SetUp.
    std::vector<unsigned> relative(const std::vector<unsigned>& frames) const {
        std::vector<unsigned> r;
        for (unsigned f : frames) r.push_back(f - base_);
        return r;
    }

    Scene* scene_ = nullptr;
    unsigned base_ = 0;
};

struct IntervalCase {
    float interval;
    float dt;
    int frames;
    std::vector<unsigned> expectedFrames;
};

TEST_F(SchedulerTest, IntervalsFireOnTheirGridAndNeverBurstAfterALongFrame) {
    const IntervalCase cases[] = {
        {0.1f, 1.0f / 60, 24, {6, 12, 18, 24}},  // float sums of 1/60 still hit every 6th frame
        {0.1f, 0.03f, 10, {4, 7, 10}},           // remainder carried: 0.12, 0.21, 0.30
        {0.1f, 0.35f, 3, {1, 2, 3}},             // a long frame fires once, not three times
        {0.0f, 0.05f, 3, {1, 2, 3}},             // interval 0: every frame
        {0.7f, 0.1f, 14, {7, 14}},               // 0.7 is below its decimal value as a float
    };
    for (const auto& c : cases) {
        Ticker* t = addTicker();
        // In the 0.03 row the fourth frame reaches 0.12 and fires, and the spare 0.02 counts
        // towards the next interval, so three more frames are enough. In the 0.35 row the surplus
        // intervals are dropped instead of being fired together.
        t->schedule(scheduleSelector(&Ticker::tick), c.interval);
        // Frames keep counting across rows, so each row needs its own starting point.
        unsigned start = Director::instance().getTotalFrames();
        stepFrames(c.frames, c.dt);
        std::vector<unsigned> got;
        for (unsigned f : t->fires) got.push_back(f - start);
        EXPECT_EQ(got, c.expectedFrames) << "interval " << c.interval << " dt " << c.dt;
        // Removal cleans up the selector too, so this ticker stays silent during the later rows.
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, RepeatAndDelayFireExactlyRepeatPlusOneTimesThenReleaseTheTarget) {
    Ticker* t = addTicker();
    t->retain();
    // Drains the creation reference now; otherwise it could disappear during the frames below and
    // upset the count comparison.
    AutoreleasePool::instance().clear();
    unsigned refsBefore = t->getReferenceCount();
    // Interval 0.5, repeat 2, delay 1.0: the first call follows the delay and two repeats follow
    // that. At 0.25 s a frame, 1.0 s is frame 4 and each interval takes two more. The last four of
    // the 12 frames show that no fourth call comes.
    t->schedule(scheduleSelector(&Ticker::tick), 0.5f, 2, 1.0f);
    EXPECT_EQ(t->getReferenceCount(), refsBefore + 1);  // the scheduler holds the target
    stepFrames(12, 0.25f);
    EXPECT_EQ(relative(t->fires), (std::vector<unsigned>{4, 6, 8}));  // 1.0 s, 1.5 s, 2.0 s
    // The callback receives the time since its previous call, not the 0.25 s of the frame.
    EXPECT_FLOAT_EQ(t->lastDt, 0.5f);
    EXPECT_FALSE(t->isScheduled(scheduleSelector(&Ticker::tick)));
    EXPECT_EQ(t->getReferenceCount(), refsBefore);
    t->release();
}

TEST_F(SchedulerTest, ScheduleOnceRunsOnceAfterItsDelay) {
    Ticker* t = addTicker();
    t->scheduleOnce(scheduleSelector(&Ticker::tick), 0.2f);
    // 0.2 s is 12 frames; the other 18 would reveal a second call.
    stepFrames(30);
    EXPECT_EQ(relative(t->fires), (std::vector<unsigned>{12}));
}

TEST_F(SchedulerTest, PausedTargetSeesNoTimePassAndResumesWhereItStopped) {
    Ticker* t = addTicker();
    t->schedule(scheduleSelector(&Ticker::tick), 0.1f);
    stepFrames(3);
    t->pauseSchedulerAndActions();
    stepFrames(60);
    EXPECT_TRUE(t->fires.empty());
    t->resumeSchedulerAndActions();
    stepFrames(3);
    // Three frames before the pause and three after it make up 0.1 s; the 60 in between add to the
    // frame number only.
    EXPECT_EQ(relative(t->fires), (std::vector<unsigned>{66}));
}

TEST_F(SchedulerTest, NodeOffStageKeepsItsSelectorsPausedUntilItEnters) {
    Ticker* t = Ticker::create();
    // Without a parent, nothing but this reference is certain to hold the node while frames run.
    t->retain();
    t->schedule(scheduleSelector(&Ticker::tick), 0.0f);
    stepFrames(5);
    EXPECT_TRUE(t->fires.empty());
    // Entering the stage resumes the selector, with no new schedule call.
    scene_->addChild(t);
    stepFrames(2);
    EXPECT_EQ(t->fires.size(), 2u);
    t->removeFromParentAndCleanup(false);  // onExit pauses, no cleanup
    stepFrames(2);
    EXPECT_EQ(t->fires.size(), 2u);
    EXPECT_TRUE(t->isScheduled(scheduleSelector(&Ticker::tick)));
    t->release();
}

TEST_F(SchedulerTest, TimeScaleSpeedsUpSelectorsAndActionsAlike) {
    Ticker* t = addTicker();
    t->schedule(scheduleSelector(&Ticker::tick), 0.1f);
    t->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    Director::instance().getScheduler().setTimeScale(2.0f);
    stepFrames(15);  // 0.25 s of frames = 0.5 s of game time
    // At double speed a frame is worth 1/30 s, so 0.1 s passes every 3 frames.
    EXPECT_EQ(relative(t->fires), (std::vector<unsigned>{3, 6, 9, 12, 15}));
    EXPECT_FLOAT_EQ(t->getPositionX(), 100.0f);
    EXPECT_EQ(t->numberOfRunningActions(), 0u);
}

TEST_F(SchedulerTest, SelectorScheduledInsideACallbackFirstRunsOnTheNextTick) {
    Ticker* t = addTicker();
    t->onTick = [](Ticker* self) {
        // The size test limits this to the first call; a later one would schedule the selector
        // again.
        if (self->fires.size() == 1) self->schedule(scheduleSelector(&Ticker::other), 0.0f);
    };
    t->schedule(scheduleSelector(&Ticker::tick), 0.0f);
    stepFrames(1);
    EXPECT_EQ(t->otherCalls, 0);
    stepFrames(1);
    EXPECT_EQ(t->otherCalls, 1);
}

TEST_F(SchedulerTest, UnschedulingInsideACallbackStopsItselfAndLaterSelectorsAtOnce) {
    Ticker* a = addTicker();
    Ticker* b = addTicker();
    a->onTick = [b](Ticker* self) {
        self->unschedule(scheduleSelector(&Ticker::tick));
        // Selectors run in the order in which their targets were scheduled, so b's turn has not
        // come yet and is skipped.
        b->unscheduleAllSelectors();  // b is due later in this same tick
    };
    a->schedule(scheduleSelector(&Ticker::tick), 0.0f);
    b->schedule(scheduleSelector(&Ticker::tick), 0.0f);
    stepFrames(3);
    EXPECT_EQ(a->fires.size(), 1u);
    EXPECT_TRUE(b->fires.empty());
}

TEST_F(SchedulerTest, ReschedulingALiveSelectorRestartsItWithTheNewInterval) {
    Ticker* t = addTicker();
    t->schedule(scheduleSelector(&Ticker::tick), 0.1f);
    stepFrames(5);
    t->schedule(scheduleSelector(&Ticker::tick), 0.2f);  // found by selector, not added twice
    stepFrames(12);
    // The new interval starts from zero at the second call: 5 + 12 = 17. Had the first 5 frames
    // been carried over, it would have fired at frame 12.
    EXPECT_EQ(relative(t->fires), (std::vector<unsigned>{17}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAfterActionsAndBeforeTimedSelectors) {
    Journal journal;
    const std::pair<const char*, int> order[] = {{"p1", 1}, {"m1", -1}, {"z1", 0}, {"z2", 0}};
    for (const auto& [name, priority] : order) {
        Ticker* t = addTicker();
        t->journal = &journal;
        t->name = name;
        t->scheduleUpdateWithPriority(priority);
    }
    Ticker* timed = addTicker();
    timed->onTick = [&journal](Ticker*) { journal.add("timed"); };
    timed->schedule(scheduleSelector(&Ticker::tick), 0.0f);
    stepFrames(1);
    // Negative priorities run first, then 0 in order of registration, then positive ones. The
    // registration order p1, m1, z1, z2 differs from this on purpose, so the sort is visible.
    EXPECT_EQ(journal.joined(), "m1,z1,z2,p1,timed");
}

// A target that is not a node: scheduled through the scheduler itself.
struct Poller : Ref {
    void poll(float) { ++polls; }
    int polls = 0;
};

TEST_F(SchedulerTest, NonNodeTargetsAreScheduledAndPausedLikeNodes) {
    auto* p = new Poller();
    Scheduler& s = Director::instance().getScheduler();
    // The last argument is the paused state. A node derives it from being on stage, but a plain
    // target has to state it.
    s.schedule(scheduleSelector(&Poller::poll), p, 0.05f, false);
    stepFrames(6);
    // 0.05 s is 3 frames, so 6 frames give 2 calls.
    EXPECT_EQ(p->polls, 2);
    s.pauseTarget(p);
    EXPECT_TRUE(s.isTargetPaused(p));
    stepFrames(6);
    EXPECT_EQ(p->polls, 2);
    s.resumeTarget(p);
    s.unschedule(scheduleSelector(&Poller::poll), p);
    stepFrames(6);
    EXPECT_EQ(p->polls, 2);
    // Unscheduling gives back the scheduler's reference, leaving the one from new.
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
}

TEST_F(SchedulerTest, CleanupStopsSelectorsAndActionsOfTheWholeSubtree) {
    Ticker* parent = addTicker();
    parent->retain();  // the checks below run after the scene let go of it
    Ticker* child = Ticker::create();
    // The parent's child list keeps the child alive for the checks, so retaining the parent covers
    // both.
    parent->addChild(child);
    child->schedule(scheduleSelector(&Ticker::tick), 0.0f);
    child->scheduleUpdate();
    child->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    parent->removeFromParent();  // with cleanup
    // Only the parent was removed, so this holds because cleanup passes down to its children.
    EXPECT_FALSE(child->isScheduled(scheduleSelector(&Ticker::tick)));
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    parent->release();
}

}  // namespace
