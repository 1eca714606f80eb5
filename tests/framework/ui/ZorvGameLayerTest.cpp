/*
 * Checks the timers, next-frame tasks, loading sequence and focus records of ZorvGameLayer by
 * stepping engine frames by hand. ProbeLayer overrides the callbacks and notes what arrived and
 * when; the tests compare these notes with exact frame numbers, at 60 frames per second. Callbacks
 * can change the layer while its timers are being walked, so several tests kill, re-arm or remove
 * from inside OnTimer. The scene owns the layer, and a test that takes it off the stage has to
 * retain it first.
 */
#include "framework/ui/ZorvGameLayer.h"

#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLoadingBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace spinetest;

// A layer that records its timer firings and loading calls with the frame they came in.
class ProbeLayer : public ZorvGameLayer {
public:
    explicit ProbeLayer(ZorvLoadingBase* loading = nullptr) : ZorvGameLayer(loading) {}

    // The firing is recorded before the hook runs, so it is kept even if the hook kills timers or
    // moves the layer.
    void OnTimer(int id) override {
        fired.push_back({id, engine::Director::instance().getTotalFrames()});
        if (onTimer) onTimer(id);
    }
    int CallBackLoadResource(int step) override {
        steps.push_back(step);
        // The return value is the progress and becomes the next step: 0 gives 50, and 50 gives
        // 100, which ends the loading. The steps seen are therefore 0 and 50.
        return step + 50 > 100 ? 100 : step + 50;
    }
    // Stores the milliseconds since loading began, not a clock reading, so it can be compared
    // directly with the minimum show time.
    void CallBackLoadingEnd() override { loadingEnds.push_back(ZorvLoadingClockMs() - m_iLoadStartTime); }

    void Task(engine::Ref* arg) { tasks.push_back(arg == this ? "self" : "other"); }
    void TaskLeaving(engine::Ref*) {
        // The note comes first because removeFromParent may drop the last reference to the layer.
        tasks.push_back("leaving");
        removeFromParent();
    }

    struct Firing {
        int id;
        unsigned frame;
    };
    std::vector<Firing> fired;
    std::function<void(int)> onTimer;
    std::vector<int> steps;
    std::vector<unsigned> loadingEnds;
    std::vector<std::string> tasks;

    std::vector<unsigned> FramesOf(int id) const {
        std::vector<unsigned> frames;
        for (const Firing& f : fired)
            if (f.id == id) frames.push_back(f.frame);
        return frames;
    }
};

// Another object whose task receives itself.
class TaskTarget : public engine::Ref {
public:
    void Task(engine::Ref* arg) { calls.push_back(arg == this); }
    std::vector<bool> calls;
};

class ZorvGameLayerTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        scene = RunHookedScene();
        // Taken after the scene has started, so frames used up by the start do not count.
        // Frame(30) is then base + 29, since the counter does not yet include the frame in
        // progress.
        base = engine::Director::instance().getTotalFrames();
        layer = AddNew(scene, new ProbeLayer());
    }
    // What the frame counter reads during the f-th frame stepped by the test (it counts the
    // frames already finished).
    unsigned Frame(unsigned f) const { return base + f - 1; }

    ZorvGameScene* scene = nullptr;
    ProbeLayer* layer = nullptr;
    unsigned base = 0;
};

TEST_F(ZorvGameLayerTest, TimerFiresItsCountOnTheIntervalGridThenNeverAgain) {
    layer->SetTimer(5, 0.5f, 2);
    // 180 frames are three seconds, time enough for six firings at half a second; the count of 2
    // stops it after frame 60.
    engine::stepFrames(180);
    EXPECT_EQ(layer->FramesOf(5), (std::vector<unsigned>{Frame(30), Frame(60)}));
    EXPECT_TRUE(layer->m_vcTimer.empty()) << "the spent timer is removed";
}

TEST_F(ZorvGameLayerTest, TimerWithoutLimitFiresUntilKilled) {
    // Both 0 and -1 mean no limit. A quarter second is 15 frames, so 60 frames give four firings,
    // and the number must stand still after the kill.
    for (int count : {0, -1}) {
        layer->fired.clear();
        layer->SetTimer(7, 0.25f, count);
        engine::stepFrames(60);
        EXPECT_EQ(layer->FramesOf(7).size(), 4u) << "count " << count;
        layer->KillTimer(7);
        engine::stepFrames(60);
        EXPECT_EQ(layer->FramesOf(7).size(), 4u) << "count " << count;
    }
}

TEST_F(ZorvGameLayerTest, KillInsideOnTimerStopsALaterTimerDueInTheSameFrame) {
    layer->SetTimer(1, 0.5f, 0);
    layer->SetTimer(2, 0.5f, 0);
    // Both timers are due in frame 30, and timer 1, set first, is handled first. Its kill must
    // take effect within the same walk, before timer 2 is reached.
    layer->onTimer = [this](int id) {
        if (id == 1) layer->KillTimer(2);
    };
    engine::stepFrames(120);
    EXPECT_EQ(layer->FramesOf(1).size(), 4u);
    EXPECT_TRUE(layer->FramesOf(2).empty());
}

TEST_F(ZorvGameLayerTest, TimerReArmedInsideOnTimerNextFiresTwoIntervalsLater) {
    layer->SetTimer(3, 0.5f, 0);
    bool rearmed = false;
    layer->onTimer = [&](int id) {
        // The flag limits this to one re-arming; without it every firing would push the next one
        // back again.
        if (id == 3 && !rearmed) {
            rearmed = true;
            layer->SetTimer(3, 0.5f, 0);
        }
    };
    engine::stepFrames(100);
    // Frame 60 passes without a firing because of the re-arming in frame 30. The run ends at frame
    // 100, before the next one would be due.
    EXPECT_EQ(layer->FramesOf(3), (std::vector<unsigned>{Frame(30), Frame(90)}));
}

TEST_F(ZorvGameLayerTest, SettingAnIdAgainRestartsOrRevivesTheSameEntry) {
    layer->SetTimer(4, 0.5f, 0);
    engine::stepFrames(20);
    layer->SetTimer(4, 0.5f, 0);  // restarted at frame 20
    EXPECT_EQ(layer->m_vcTimer.size(), 1u);
    engine::stepFrames(40);
    layer->KillTimer(4);
    layer->SetTimer(4, 0.5f, 1);  // revived before the tick removes it
    engine::stepFrames(40);
    // The restart at frame 20 moves the firing from 30 to 50. The revival happens at frame 60 with
    // a count of 1, which gives frame 90 and nothing after it.
    EXPECT_EQ(layer->FramesOf(4), (std::vector<unsigned>{Frame(50), Frame(90)}));
}

TEST_F(ZorvGameLayerTest, LayerMovedInsideItsOnTimerKeepsOnlyTheTimersSetAfterwards) {
    layer->SetTimer(1, 0.5f, 0);
    layer->SetTimer(2, 0.5f, 0);
    layer->onTimer = [this](int id) {
        if (id != 1) return;
        // Removal drops the scene's reference, so the extra one keeps the layer alive until it has
        // been added again.
        layer->retain();
        layer->removeFromParent();  // drops every timer
        scene->addChild(layer);
        layer->release();
        layer->SetTimer(9, 0.5f, 1);
    };
    engine::stepFrames(31);
    EXPECT_EQ(layer->FramesOf(1).size(), 1u);
    EXPECT_TRUE(layer->FramesOf(2).empty()) << "the old walk stops at the dropped list";
    layer->onTimer = nullptr;
    engine::stepFrames(60);
    EXPECT_EQ(layer->FramesOf(9), (std::vector<unsigned>{Frame(60)})) << "the new timer is not advanced by the old walk";
    // One firing of timer 1 in frame 30 and one of timer 9 in frame 60; timer 2, due together with
    // timer 1, is lost with the old list.
    EXPECT_EQ(layer->fired.size(), 2u);
}

TEST_F(ZorvGameLayerTest, LayerThatEntersAgainHasNoTimersLeft) {
    layer->retain();
    layer->SetTimer(1, 0.5f, 0);
    engine::stepFrames(10);
    layer->removeFromParent();
    EXPECT_TRUE(layer->m_vcTimer.empty());
    scene->addChild(layer);
    layer->release();
    engine::stepFrames(60);
    EXPECT_TRUE(layer->fired.empty());
}

TEST_F(ZorvGameLayerTest, NextFrameTasksRunOnePerTickInCallOrder) {
    TaskTarget target;
    // A null target means the layer itself, which is also what the task receives as its argument.
    layer->AddNextFrameToDo(&ProbeLayer::Task, nullptr);
    layer->AddNextFrameToDo(&TaskTarget::Task, &target);
    layer->AddNextFrameToDo(&ProbeLayer::Task, layer);
    // A tick of 0.05 s is three frames, so the three tasks run in frames 3, 6 and 9. After the
    // last one the selector is no longer scheduled.
    engine::stepFrames(3);
    EXPECT_EQ(layer->tasks, (std::vector<std::string>{"self"})) << "the first tick comes 0.05 s later";
    engine::stepFrames(3);
    EXPECT_EQ(target.calls, (std::vector<bool>{true}));
    engine::stepFrames(3);
    EXPECT_EQ(layer->tasks, (std::vector<std::string>{"self", "self"}));
    EXPECT_FALSE(layer->isScheduled(engine::scheduleSelector(&ZorvGameLayer::OnDoNextFrameTimer)));
}

TEST_F(ZorvGameLayerTest, TasksQueuedWhenALayerLeavesAreDroppedAndAReturningLayerRunsNewOnes) {
    layer->retain();
    layer->AddNextFrameToDo(&ProbeLayer::TaskLeaving, nullptr);
    layer->AddNextFrameToDo(&ProbeLayer::Task, nullptr);
    layer->AddNextFrameToDo(&ProbeLayer::Task, nullptr);
    // Twelve frames are room for four ticks, so the two remaining tasks would have run if leaving
    // had not cleared the queue.
    engine::stepFrames(12);
    EXPECT_EQ(layer->tasks, (std::vector<std::string>{"leaving"}));
    EXPECT_TRUE(layer->m_vcNextFrameToDo.empty());

    layer->AddNextFrameToDo(&ProbeLayer::Task, nullptr);  // queued while off the stage
    engine::stepFrames(12);
    EXPECT_EQ(layer->tasks.size(), 1u) << "nothing runs off the stage";
    scene->addChild(layer);
    layer->release();
    layer->AddNextFrameToDo(&ProbeLayer::Task, nullptr);
    engine::stepFrames(12);
    // The task queued off the stage was kept and runs after the return, followed by the one added
    // later.
    EXPECT_EQ(layer->tasks, (std::vector<std::string>{"leaving", "self", "self"}));
}

TEST_F(ZorvGameLayerTest, LoadingLayerStaysForItsMinimumShowTime) {
    auto* loading = new ZorvLoadingBase();
    loading->m_iMinShowTime = 2000;
    ProbeLayer* loader = AddNew(scene, new ProbeLayer(loading));
    // The loader holds its own reference by now, so the one from `new` is given up; the pointer
    // stays valid while loading lasts.
    loading->release();
    ASSERT_EQ(loading->getParent(), loader);
    EXPECT_EQ(loading->getZOrder(), 1000000);
    engine::stepSeconds(0.3f);
    EXPECT_EQ(loader->steps, (std::vector<int>{0, 50}));
    EXPECT_EQ(loading->m_iProNum, 100);
    // Progress has been at 100 for a while, but only 1.9 of the 2 seconds have passed. The next
    // 0.2 seconds cross the limit, and the end is reported once.
    engine::stepSeconds(1.6f);
    EXPECT_TRUE(loader->loadingEnds.empty());
    EXPECT_EQ(loader->m_pLoadingLayer, loading);
    engine::stepSeconds(0.2f);
    ASSERT_EQ(loader->loadingEnds.size(), 1u);
    EXPECT_GE(loader->loadingEnds[0], 2000u);
    EXPECT_LT(loader->loadingEnds[0], 2100u);
    EXPECT_EQ(loader->m_pLoadingLayer, nullptr);
    EXPECT_TRUE(loader->getChildren().empty());
    engine::stepSeconds(1.0f);
    EXPECT_EQ(loader->loadingEnds.size(), 1u);
}

TEST_F(ZorvGameLayerTest, OnlyTheThreeArgumentAddOfAButtonMakesAFocusRecord) {
    layer->addChild(new ZorvButton(), 1);
    // The layer holds a reference of its own, so the one from `new` can go.
    layer->getChildren().back()->release();
    EXPECT_TRUE(layer->m_vcTVTouchInfo.empty());
    ZorvButton* button = new ZorvButton();
    layer->addChild(button, 1, 9);
    button->release();
    layer->addChild(engine::Layer::create(), 1, 10);
    ASSERT_EQ(layer->m_vcTVTouchInfo.size(), 1u);
    // The record's ID is 0, neither the z-order 1 nor the tag 9 of the call. The plain layer added
    // with three arguments makes no record.
    EXPECT_EQ(layer->m_vcTVTouchInfo[0].iID, 0);
    EXPECT_EQ(layer->m_vcTVTouchInfo[0].pNode, button);
}

}  // namespace
