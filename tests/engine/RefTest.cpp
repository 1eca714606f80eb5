#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

namespace {

struct Counted : engine::Ref {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int deaths = 0;
    auto* a = new Counted(&deaths);
    auto* b = new Counted(&deaths);
    a->autorelease();
    b->autorelease();
    b->retain();
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(a));
    engine::AutoreleasePool::instance().clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    b->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Clock, SteppedClockMovesOnlyWhenTold) {
    engine::SteppedClock c(1000, 999999);
    engine::setClock(&c);
    EXPECT_EQ(engine::clock().timeOfDay().seconds, 1000);
    c.advanceUs(1);
    EXPECT_EQ(engine::clock().timeOfDay().seconds, 1001);
    EXPECT_EQ(engine::clock().timeOfDay().microseconds, 0);
    EXPECT_EQ(engine::clock().monotonicMs(), 0);
    c.advanceMs(250);
    EXPECT_EQ(engine::clock().monotonicMs(), 250);
    EXPECT_EQ(engine::steppedClock(), &c);
    engine::setClock(nullptr);
    EXPECT_EQ(engine::steppedClock(), nullptr);
}

TEST(Log, SinkCapturesFormattedLinesLongerThanTheStackBuffer) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
    std::string big(3000, 'x');
    engine::log("Handle:rt[%d],text[%s]", 7, big.c_str());
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), std::string("Handle:rt[7],text[]").size() + 3000);
}

}  // namespace
