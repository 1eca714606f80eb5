/*
 * Calls scheduled selectors from update() in two passes, first the sorted update list, then the
 * timers of each entry. Unscheduling only marks a timer dead or clears an update selector; purge()
 * removes the remains, at once when idle or at the end of a running tick, so that the loops keep
 * valid indexes and entries. New selectors are stamped with tick_, which makes the current tick
 * pass over them.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/EngineThread.h"
#include "engine/Log.h"

namespace engine {
namespace {
// Tolerance of the "time reached" tests, so sums of float frame times hit their marks.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    // Lets unscheduleAll() purge immediately, which releases the references held on the targets.
    updating_ = false;
    unscheduleAll();
}

Scheduler::Entry* Scheduler::findOrCreate(Ref* target, bool paused) {
    bool created = false;
    Entry* e = entries_.findOrCreate(target, &created);
    if (created) e->paused = paused;
    return e;
}

// Dead timers are found as well: schedule() revives one in place, and isScheduled() has to test
// the flag itself. The pointer is into a vector, so adding a timer to the entry can invalidate it.
Scheduler::Timer* Scheduler::findTimer(Entry* entry, ScheduleSelector selector) const {
    for (Timer& t : entry->timers) {
        if (t.selector == selector) return &t;
    }
    return nullptr;
}

void Scheduler::schedule(ScheduleSelector selector, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::schedule");
    if (!selector || !target) return;
    Entry* e = findOrCreate(target, paused);
    Timer* t = findTimer(e, selector);
    if (!t) {
        e->timers.emplace_back();
        t = &e->timers.back();
        t->selector = selector;
    }
    t->interval = interval > 0 ? interval : 0;
    t->delay = delay > 0 ? delay : 0;
    t->repeat = repeat;
    t->fired = 0;
    t->elapsed = 0;
    t->inDelay = t->delay > 0;
    t->dead = false;
    // During a tick this equals the running tick, so runTimers() skips the timer until the next
    // one. Between ticks it holds the last finished tick, say 7, and the timer is live in tick 8.
    t->bornTick = tick_;
}

void Scheduler::unschedule(ScheduleSelector selector, Ref* target) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::unschedule");
    Entry* e = find(target);
    if (!e) return;
    if (Timer* t = findTimer(e, selector)) {
        t->dead = true;
        dirty_ = true;
    }
    if (!updating_) purge();
}

bool Scheduler::isScheduled(ScheduleSelector selector, Ref* target) const {
    Entry* e = find(target);
    if (!e) return false;
    Timer* t = findTimer(e, selector);
    return t && !t->dead;
}

void Scheduler::scheduleUpdate(Ref* target, ScheduleSelector selector, int priority, bool paused) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::scheduleUpdate");
    if (!selector || !target) return;
    Entry* e = findOrCreate(target, paused);
    if (e->updateSelector) return;
    e->updateSelector = selector;
    e->priority = priority;
    e->updateBornTick = tick_;
    if (e->inUpdateList) return;  // unscheduled and scheduled again within one tick
    if (updating_) {
        pendingUpdates_.push_back(e);
    } else {
        insertIntoUpdateList(e);
    }
}

void Scheduler::insertIntoUpdateList(Entry* entry) {
    // upper_bound finds the place after equal priorities, which keeps them in scheduling order:
    // adding 0 to 0, 0, 5 inserts at index 2.
    auto pos = std::upper_bound(updateList_.begin(), updateList_.end(), entry->priority,
                                [](int p, const Entry* e) { return p < e->priority; });
    updateList_.insert(pos, entry);
    entry->inUpdateList = true;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::unscheduleUpdate");
    Entry* e = find(target);
    if (!e || !e->updateSelector) return;
    e->updateSelector = nullptr;
    dirty_ = true;
    if (!updating_) purge();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::unscheduleAllForTarget");
    Entry* e = find(target);
    if (!e) return;
    for (Timer& t : e->timers) t.dead = true;
    e->updateSelector = nullptr;
    dirty_ = true;
    if (!updating_) purge();
}

void Scheduler::unscheduleAll() {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::unscheduleAll");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_.at(i);
        for (Timer& t : e->timers) t.dead = true;
        e->updateSelector = nullptr;
    }
    dirty_ = true;
    if (!updating_) purge();
}

void Scheduler::pauseTarget(Ref* target) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::pauseTarget");
    if (Entry* e = find(target)) e->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::resumeTarget");
    if (Entry* e = find(target)) e->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    Entry* e = find(target);
    return e && e->paused;
}

void Scheduler::update(float dt) {
    ENGINE_ASSERT_ENGINE_THREAD("Scheduler::update");
    if (updating_) {
        log("Scheduler::update: called from inside a scheduled callback; ignored");
        return;
    }
    if (dt < 0) dt = 0;
    dt *= timeScale_;
    // Advanced before any callback runs, so a stamp equal to tick_ means "scheduled during this
    // tick".
    ++tick_;
    updating_ = true;

    // Update selectors. Entries added during the tick wait in pendingUpdates_, so indexes
    // into the sorted list stay valid.
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Entry* e = updateList_[i];
        if (!e->updateSelector || e->paused || e->updateBornTick == tick_) continue;
        ScheduleSelector sel = e->updateSelector;
        (e->target->*sel)(dt);
    }

    // Timed selectors. Entries appended during the tick are visited but their timers are
    // younger than this tick and wait for the next one.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_.at(i);
        if (!e->paused) runTimers(e, dt);
    }

    updating_ = false;
    for (Entry* e : pendingUpdates_) {
        // A target can be queued, unscheduled and queued again within one tick. The selector test
        // drops cancelled entries and the list flag stops a second insertion.
        if (e->updateSelector && !e->inUpdateList) insertIntoUpdateList(e);
    }
    // Emptied before purge(), which may remove entries these pointers refer to.
    pendingUpdates_.clear();
    purge();
}

void Scheduler::runTimers(Entry* e, float dt) {
    // By index: a callback may append timers to this entry (reallocating the vector).
    for (std::size_t j = 0; j < e->timers.size(); ++j) {
        Timer& t = e->timers[j];
        if (t.dead || t.bornTick == tick_) continue;
        t.elapsed += dt;
        double due = t.inDelay ? t.delay : t.interval;
        if (t.elapsed + kTimeEpsilon < due) continue;

        float sinceLast = static_cast<float>(t.elapsed);
        // The tolerance lets a timer fire slightly early, which would make the rest negative
        // without the max.
        double rest = std::max(0.0, t.elapsed - due);
        // With delay 0.5, interval 0.2 and steps of 0.3, the first firing comes at 0.6 and 0.1
        // carries over. With interval 0.1 and 0.25 elapsed, the rest of 0.15 is dropped. Interval
        // 0 always resets to 0.
        t.elapsed = rest < t.interval ? rest : 0.0;
        t.inDelay = false;
        ++t.fired;
        // With repeat 2 the third firing makes fired 3, which exceeds 2 and retires the timer.
        if (t.repeat != kRepeatForever && t.fired > t.repeat) {
            t.dead = true;
            dirty_ = true;
        }
        // The timer's bookkeeping is finished before the call. The callback may reschedule this
        // selector, and its reset must not be overwritten, or add timers, after which `t` may
        // dangle.
        ScheduleSelector sel = t.selector;
        (e->target->*sel)(sinceLast);
        if (e->paused) return;  // the callback paused its own target
    }
}

void Scheduler::purge() {
    if (!dirty_) return;
    // Cleared before the releases below, because a destructor that unschedules something sets it
    // again and may enter purge() itself.
    dirty_ = false;
    std::vector<Ref*> released = entries_.sweep([this](Entry& e) {
        e.timers.erase(std::remove_if(e.timers.begin(), e.timers.end(), [](const Timer& t) { return t.dead; }),
                       e.timers.end());
        if (!e.updateSelector && e.inUpdateList) {
            // The update list holds plain pointers, so an entry has to leave it before the sweep
            // can drop that entry.
            updateList_.erase(std::find(updateList_.begin(), updateList_.end(), &e));
            e.inUpdateList = false;
        }
        return e.timers.empty() && !e.updateSelector;
    });
    // Last: a target's destructor may schedule or unschedule other targets.
    for (Ref* target : released) target->release();
}

}  // namespace engine
