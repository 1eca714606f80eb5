/*
 * Checks reference counting in Array, comparison and casts of the boxed values, and selector calls
 * through a shifted base. These tests run without the engine fixture, so those that create
 * autoreleased values drain the pool themselves.
 */
#include <gtest/gtest.h>

#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/Selectors.h"
#include "engine/Values.h"

namespace {
using namespace engine;

// Reports its destruction through the caller's counter, which must outlive the object.
struct Counted : Ref {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};

TEST(ArrayTest, HoldsOneReferencePerEntryAndReleasesOnRemoval) {
    int deaths = 0;
    auto* a = new Array();
    auto* x = new Counted(&deaths);
    a->addObject(x);
    a->addObject(x);  // held twice
    a->insertObject(String::create("s"), 1);
    // The count goes from 1 at new to 3 after two adds and back to 2 here, so the array alone now
    // keeps x alive.
    x->release();
    EXPECT_EQ(x->getReferenceCount(), 2u);
    EXPECT_EQ(a->count(), 3u);
    EXPECT_EQ(a->indexOfObject(x), 0u);
    // Only the first match goes: x, s, x becomes s, x, which leaves x at index 1.
    EXPECT_TRUE(a->removeObject(x));
    EXPECT_EQ(a->indexOfObject(x), 1u);
    a->insertObject(x, 99);  // out of range: ignored
    a->removeObjectAtIndex(99);
    EXPECT_EQ(a->count(), 2u);
    EXPECT_EQ(deaths, 0);
    a->release();  // releases the remaining entry too
    EXPECT_EQ(deaths, 1);
    AutoreleasePool::instance().clear();
}

TEST(ValuesTest, StringsCompareByTextAndBoxesByKind) {
    String* a = String::create("a.plist");
    String* b = String::create(std::string("a.plist"));
    EXPECT_TRUE(a->isEqual(b));
    EXPECT_FALSE(a->isEqual(String::create("b.plist")));
    EXPECT_FALSE(a->isEqual(Integer::create(1)));
    EXPECT_FALSE(a->isEqual(nullptr));
    EXPECT_EQ(a->compare("a.plist"), 0);
    // Null text makes an empty string.
    EXPECT_EQ(String::create(nullptr)->length(), 0u);
    // Parsing stops at the first character that is not a digit.
    EXPECT_EQ(String::create("42abc")->intValue(), 42);

    Ref* payload = Integer::create(7);
    ASSERT_NE(dynamic_cast<Integer*>(payload), nullptr);
    EXPECT_EQ(dynamic_cast<Integer*>(payload)->getValue(), 7);
    // Boxes are told apart by their exact class; an Integer is not converted to a Float.
    EXPECT_EQ(dynamic_cast<Float*>(payload), nullptr);
    EXPECT_TRUE(Bool::create(true)->getValue());
    EXPECT_DOUBLE_EQ(Double::create(0.25)->getValue(), 0.25);
    AutoreleasePool::instance().clear();
}

struct Target : Ref {
    void a(Ref* sender) { last = sender; }
    void b(Ref*) {}
    Ref* last = nullptr;
};
// The virtual destructor and the data member give this base a size, so the Ref part of Shifted
// does not sit at the start of the object.
struct Other {
    virtual ~Other() = default;
    int pad = 0;
};
// Ref is not the first base: the member pointer must still reach the right object.
struct Shifted : Other, Target {};

TEST(SelectorsTest, SameMethodGivesEqualSelectorsAndHandlersCallTheRightObject) {
    EXPECT_EQ(menuSelector(&Target::a), menuSelector(&Target::a));
    EXPECT_NE(menuSelector(&Target::a), menuSelector(&Target::b));
    auto* t = new Shifted();
    // The handler keeps the target as a Ref and the method as a selector, so both must agree on
    // the shift between Shifted and its Ref base.
    Handler<MenuSelector> h(t, menuSelector(&Shifted::a));
    h(t);
    // A call on the wrong address would write somewhere other than t->last.
    EXPECT_EQ(t->last, static_cast<Ref*>(t));
    // A default handler tests as false and can still be called.
    Handler<MenuSelector> empty;
    EXPECT_FALSE(empty);
    empty(nullptr);  // does nothing
    t->release();
}

}  // namespace
