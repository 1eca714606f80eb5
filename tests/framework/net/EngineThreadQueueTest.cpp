// The engine-thread hand-off: order, the per-call limit, weak targets and posting from many
// threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineThread.h"
#include "framework/net/EngineThreadQueue.h"

namespace {

// Checks the queue that carries items from any thread to the engine thread, first with plain items
// and then with items addressed to a target that may die before delivery. Post may be called
// anywhere, while DeliverSome runs on the engine thread and hands over at most the given number of
// items. Targets are held through weak references, so an item whose target is gone is dropped at
// delivery.
struct Listener : EngineTarget {
    std::vector<int> got;
};

class EngineThreadQueueTest : public ::testing::Test {
protected:
    // Makes the test's own thread the engine thread; without it the DeliverSome calls below would
    // stop a debug build.
    void SetUp() override { engine::setEngineThread(); }
};

TEST_F(EngineThreadQueueTest, ItemsComeInPostOrderAtMostTheLimitPerCall) {
    struct Case {
        int limit;
        std::vector<int> perCall;  // items delivered by successive calls, 7 posted
    };
    // Seven items at a limit of 2 come as 2, 2, 2 and 1. The closing 0 in each row is a call on an
    // empty queue, which must return at once with nothing taken.
    const Case cases[] = {{1, {1, 1, 1, 1, 1, 1, 1, 0}}, {2, {2, 2, 2, 1, 0}}, {7, {7, 0}}, {100, {7, 0}}};
    for (const Case& c : cases) {
        EngineThreadQueue<int> queue;
        for (int i = 0; i < 7; ++i) queue.Post(i);
        std::vector<int> order, perCall;
        for (std::size_t call = 0; call < c.perCall.size(); ++call) {
            const std::size_t before = order.size();
            const int taken = queue.DeliverSome(c.limit, [&](int& item) { order.push_back(item); });
            EXPECT_EQ(taken, static_cast<int>(order.size() - before));
            perCall.push_back(taken);
        }
        EXPECT_EQ(perCall, c.perCall) << "limit " << c.limit;
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "limit " << c.limit;
        EXPECT_TRUE(queue.IsEmpty());
    }
}

TEST_F(EngineThreadQueueTest, AnItemPostedDuringADeliveryWaitsBehindTheOthers) {
    EngineThreadQueue<int> queue;
    queue.Post(1);
    queue.Post(2);
    std::vector<int> order;
    // The first call takes only item 1, and its callback posts 11 while 2 is still waiting. The
    // second call therefore yields 2 before 11. Posting from inside a callback must also not
    // deadlock.
    queue.DeliverSome(1, [&](int& item) {
        order.push_back(item);
        queue.Post(10 + item);
    });
    queue.DeliverSome(10, [&](int& item) { order.push_back(item); });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 11}));
}

TEST_F(EngineThreadQueueTest, ATargetDestroyedWhileItemsWaitGetsNone) {
    EngineTargetQueue<Listener, int> queue;
    auto kept = std::make_unique<Listener>();
    auto gone = std::make_unique<Listener>();
    queue.Post(EngineTargetRef<Listener>(gone.get()), 1);
    queue.Post(EngineTargetRef<Listener>(kept.get()), 2);
    queue.Post(EngineTargetRef<Listener>(gone.get()), 3);
    queue.Post(EngineTargetRef<Listener>(nullptr), 4);
    // Kept only to compare addresses later; it is never followed after the reset.
    Listener* address = gone.get();
    gone.reset();
    std::vector<Listener*> reached;
    // Items of a gone target are taken (and count against the limit) but reach nobody.
    EXPECT_EQ(queue.DeliverSome(1, [&](Listener& l, int&) { reached.push_back(&l); }), 1);
    EXPECT_TRUE(reached.empty());
    // Three items are left and all count as taken: 2 for the living target, 3 for the destroyed
    // one and 4 for a null target. Only item 2 reaches the callback.
    EXPECT_EQ(queue.DeliverSome(10, [&](Listener& l, int& item) {
        reached.push_back(&l);
        l.got.push_back(item);
    }),
              3);
    EXPECT_EQ(reached, (std::vector<Listener*>{kept.get()}));
    EXPECT_NE(reached.front(), address);
    EXPECT_EQ(kept->got, (std::vector<int>{2}));
}

TEST_F(EngineThreadQueueTest, AForgottenTargetGetsOnlyWhatIsPostedAfterwards) {
    EngineTargetQueue<Listener, int> queue;
    Listener listener;
    EngineTargetRef<Listener> before(&listener);
    queue.Post(before, 1);
    // The listener stays alive, but references made before this call expire as if it had been
    // destroyed. A new reference is needed to reach it again, so item 1 is lost and item 2
    // arrives.
    listener.ForgetQueuedItems();
    EXPECT_TRUE(before.Expired());
    queue.Post(EngineTargetRef<Listener>(&listener), 2);
    queue.DeliverSome(10, [](Listener& l, int& item) { l.got.push_back(item); });
    EXPECT_EQ(listener.got, (std::vector<int>{2}));
}

TEST_F(EngineThreadQueueTest, PostsFromManyThreadsAtOnceArriveWholeAndInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kEach = 2000;
    // Each item names its posting thread and its number there. Order is only promised within one
    // thread, so that is all the check can use.
    EngineTargetQueue<Listener, std::pair<int, int>> queue;
    Listener listener;
    const EngineTargetRef<Listener> target(&listener);
    // Holds the posters back until all eight exist, so that they really compete.
    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t]() {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) queue.Post(target, {t, i});
        });
    }
    go = true;
    // The engine thread delivers while the posters run.
    std::vector<int> next(kThreads, 0);
    int delivered = 0;
    bool ordered = true;
    // Runs only on this thread, inside DeliverSome, so its counters need no lock. next holds the
    // number expected from each poster; a lost, repeated or swapped item clears ordered for good.
    auto take = [&](Listener&, std::pair<int, int>& item) {
        ordered = ordered && item.second == next[item.first];
        next[item.first] = item.second + 1;
        ++delivered;
    };
    while (delivered < kThreads * kEach / 2) queue.DeliverSome(16, take);
    // Joining comes before the final drain. Once no poster is left, a DeliverSome that returns 0
    // means the queue is empty; earlier it could just be a short gap.
    for (std::thread& poster : posters) poster.join();
    while (queue.DeliverSome(64, take) > 0) {
    }
    EXPECT_TRUE(ordered);
    EXPECT_EQ(delivered, kThreads * kEach);
    EXPECT_EQ(next, std::vector<int>(kThreads, kEach));
}

#ifndef NDEBUG
TEST_F(EngineThreadQueueTest, DeliveringOffTheEngineThreadStopsDebugBuilds) {
    // The threadsafe style runs the test binary anew for the child process instead of continuing
    // from a plain fork, which is unreliable once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EngineThreadQueue<int> queue;
    queue.Post(1);
    // The second thread is started inside the statement, so it exists only in the child process
    // that is expected to die.
    EXPECT_DEATH(
        {
            std::thread other([&]() { queue.DeliverSome(1, [](int&) {}); });
            other.join();
        },
        "EngineThreadQueue::DeliverSome called off the engine thread");
}
#endif

}  // namespace
