/*
 * Checks how the notification center filters by object, copes with observers that change during a
 * post, and removes observers in bulk. Observer turns each delivery into a journal line made of
 * its name and payload, and may then run a hook that alters the registrations. The fixture creates
 * observers through make(), keeps them in holders and unregisters them when those are destroyed,
 * because the center is shared beyond a single test.
 */
#include <functional>
#include <memory>

#include "EngineFixture.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"

namespace {
using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;

struct Observer : Ref {
    Observer(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    // A null object and an object that is not an Integer both give ":-". The hook runs last, so
    // the delivery is on record before any registration changes.
    void onEvent(Ref* object) {
        auto* value = dynamic_cast<Integer*>(object);
        journal->add(name + (value ? ":" + std::to_string(value->getValue()) : ":-"));
        if (hook) hook();
    }
    Journal* journal;
    std::string name;
    std::function<void()> hook;
};

class NotificationCenterTest : public EngineFixture {
protected:
    Observer* make(const std::string& name) {
        observers_.push_back(std::make_unique<ObserverHolder>(&j, name));
        return observers_.back()->observer;
    }
    void observe(Observer* o, const std::string& event, Ref* filter = nullptr) {
        center().addObserver(o, notificationSelector(&Observer::onEvent), event, filter);
    }
    static NotificationCenter& center() { return NotificationCenter::instance(); }

    // Owns the reference that comes from new. Unregistering comes before the release, so the
    // center does not keep an entry for a freed observer. Held by unique_ptr, since a copied
    // holder would release twice.
    struct ObserverHolder {
        ObserverHolder(Journal* j, const std::string& n) : observer(new Observer(j, n)) {}
        ~ObserverHolder() {
            NotificationCenter::instance().removeAllObservers(observer);
            observer->release();
        }
        Observer* observer;
    };
    Journal j;
    // Declared after j and so destroyed before it, which keeps the observers' journal pointer
    // valid.
    std::vector<std::unique_ptr<ObserverHolder>> observers_;
};

TEST_F(NotificationCenterTest, ObjectFilterPassesMatchingOrNullObjectsOnly) {
    Integer* seven = Integer::create(7);
    Integer* eight = Integer::create(8);
    Observer* any = make("any");
    Observer* onlySeven = make("seven");
    observe(any, "select_hand_card");
    observe(onlySeven, "select_hand_card", seven);
    // Had this unfiltered add counted, "seven:8" would appear in the journal and the observer
    // count would be 3.
    observe(onlySeven, "select_hand_card");  // second add for the same name: ignored
    center().postNotification("select_hand_card", seven);
    center().postNotification("select_hand_card", eight);
    // A post without an object passes the filter too, hence the closing "seven:-".
    center().postNotification("select_hand_card");
    center().postNotification("other_event", seven);
    EXPECT_EQ(j.joined(), "any:7,seven:7,any:8,any:-,seven:-");
    EXPECT_EQ(center().observerCount("select_hand_card"), 2u);
}

TEST_F(NotificationCenterTest, ObserversChangedWhilePostingTakeEffectSafely) {
    Observer* a = make("a");
    Observer* b = make("b");
    Observer* c = make("c");
    observe(a, "ev");
    observe(b, "ev");
    a->hook = [&] {
        center().removeObserver(b, "ev");  // due later in this post
        center().removeObserver(a, "ev");  // itself
        observe(c, "ev");                  // joins for the next post
    };
    center().postNotification("ev");
    // b was registered when the post began, yet its removal holds at once, while c has to wait for
    // the next post.
    EXPECT_EQ(j.joined(), "a:-");
    j.lines.clear();
    center().postNotification("ev");
    EXPECT_EQ(j.joined(), "c:-");
}

TEST_F(NotificationCenterTest, RemoveAllObserversCountsAndStopsEveryName) {
    Observer* a = make("a");
    observe(a, "one");
    observe(a, "two");
    // The result is the number of registrations removed, one for each name here, and 0 when none
    // are left.
    EXPECT_EQ(center().removeAllObservers(a), 2);
    center().postNotification("one");
    center().postNotification("two");
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(center().removeAllObservers(a), 0);
}

}  // namespace
