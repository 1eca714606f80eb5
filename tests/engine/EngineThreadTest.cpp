// The engine-thread check of debug builds: the scheduler and changes of the scene tree stop
// the program when they run on another thread, and a test that drives the engine from a
// thread of its own names it first.
#include <thread>

#include "EngineFixture.h"
#include "engine/EngineThread.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace {
using enginetest::EngineFixture;

class EngineThreadTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::setEngineThread();
    }
};

TEST_F(EngineThreadTest, ANamedThreadRunsTheEngineAndTheOthersAreNot) {
    EXPECT_TRUE(engine::isEngineThread());
    bool otherIs = true;
    std::thread([&]() { otherIs = engine::isEngineThread(); }).join();
    EXPECT_FALSE(otherIs);

    engine::Node* node = engine::Node::create();
    std::thread([&]() {
        engine::setEngineThread();
        node->addChild(engine::Node::create());  // legitimate: this thread is named
    }).join();
    engine::setEngineThread();
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

#ifndef NDEBUG
TEST_F(EngineThreadTest, SchedulingOrChangingTheTreeOffTheEngineThreadStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    engine::Node* node = engine::Node::create();
    EXPECT_DEATH(std::thread([&]() { node->addChild(engine::Node::create()); }).join(),
                 "Node::addChild called off the engine thread");
    EXPECT_DEATH(std::thread([&]() { node->removeAllChildrenWithCleanup(true); }).join(),
                 "Node::removeAllChildren called off the engine thread");
    EXPECT_DEATH(std::thread([&]() { scheduler.update(0.1f); }).join(), "Scheduler::update called off the engine thread");
    EXPECT_DEATH(std::thread([&]() { scheduler.unscheduleAll(); }).join(),
                 "Scheduler::unscheduleAll called off the engine thread");
}
#endif

}  // namespace
