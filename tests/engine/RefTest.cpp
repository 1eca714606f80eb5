/*
 * Checks the lifetime rules of Ref, the autorelease pool and RefPtr, then the replaceable clock
 * and log sink. Counted makes destruction visible through a counter. The clock and sink are
 * global, so each test that installs one takes it out again before its local objects go away.
 */
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"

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
    // Both start at one reference, which autorelease hands to the pool. The extra retain takes b
    // to 2, so the drain leaves it at 1 and destroys a.
    b->retain();
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(a));
    engine::AutoreleasePool::instance().clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    b->release();
    EXPECT_EQ(deaths, 2);
}

// Gives the slot test a derived type, to show that a RefPtr to it converts to a RefPtr to the
// base.
struct CountedChild : Counted {
    using Counted::Counted;
};

// A slot keeps exactly one reference: taken on assignment (or adopted from new), given back on
// reset, reassignment and destruction; a move hands it over, and assigning the held object
// again never frees it in between.
TEST(RefPtr, ASlotHoldsExactlyOneReferenceUntilItLetsGo) {
    int deaths = 0;
    auto* shared = new Counted(&deaths);
    {
        engine::RefPtr<Counted> slot = shared;
        EXPECT_EQ(shared->getReferenceCount(), 2u);
        slot = slot.get();
        EXPECT_EQ(shared->getReferenceCount(), 2u);
        engine::RefPtr<Counted> moved = std::move(slot);
        EXPECT_EQ(slot.get(), nullptr);
        EXPECT_EQ(shared->getReferenceCount(), 2u);
        // adoptRef takes over the reference from new without adding one, so the new object stays
        // at 1, and shared falls from 2 to 1.
        moved = engine::adoptRef(new Counted(&deaths));
        EXPECT_EQ(shared->getReferenceCount(), 1u);
        EXPECT_EQ(moved->getReferenceCount(), 1u);
        engine::RefPtr<Counted> base = engine::adoptRef(new CountedChild(&deaths));
        EXPECT_EQ(base->getReferenceCount(), 1u);
        moved.reset();
        EXPECT_EQ(deaths, 1);
    }
    // Leaving the block frees the derived object held by base; shared lives on through the
    // reference from its own new.
    EXPECT_EQ(deaths, 2) << "the slots gave their references back";
    shared->release();
    EXPECT_EQ(deaths, 3);
}

TEST(Clock, SteppedClockMovesOnlyWhenTold) {
    engine::SteppedClock c(1000, 999999);
    engine::setClock(&c);
    EXPECT_EQ(engine::clock().timeOfDay().seconds, 1000);
    // One microsecond carries 999999 over into the next second. The monotonic clock starts from 0
    // on its own and still reads 0 ms, as 1 us is less than a millisecond.
    c.advanceUs(1);
    EXPECT_EQ(engine::clock().timeOfDay().seconds, 1001);
    EXPECT_EQ(engine::clock().timeOfDay().microseconds, 0);
    EXPECT_EQ(engine::clock().monotonicMs(), 0);
    c.advanceMs(250);
    EXPECT_EQ(engine::clock().monotonicMs(), 250);
    EXPECT_EQ(engine::steppedClock(), &c);
    // The clock is a local object and only its address is installed, so it has to be withdrawn
    // before the test returns.
    engine::setClock(nullptr);
    EXPECT_EQ(engine::steppedClock(), nullptr);
}

TEST(Log, SinkCapturesFormattedLinesLongerThanTheStackBuffer) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
    std::string big(3000, 'x');
    engine::log("Handle:rt[%d],text[%s]", 7, big.c_str());
    // The sink captures lines by reference and must be gone before that vector is.
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    // The fixed text with the 7 filled in has 19 characters, so the line must be exactly 3019
    // long: nothing cut off and no newline added.
    EXPECT_EQ(lines[0].size(), std::string("Handle:rt[7],text[]").size() + 3000);
}

}  // namespace
