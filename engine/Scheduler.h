#pragma once
// The scheduler: calls selectors of targets as game time passes. The director ticks it once
// per frame with the frame's dt (times the time scale); the action manager runs as one of
// its update targets, before all others.
//
// Two kinds of entries per target:
// - update selectors (scheduleUpdate): called every tick, in ascending priority order, equal
//   priorities in the order they were scheduled. A target has at most one.
// - timed selectors (schedule): called after `delay`, then every `interval` seconds,
//   `repeat + 1` times in all (kRepeatForever: until unscheduled). Targets are visited in the
//   order they first got an entry, a target's selectors in the order they were scheduled.
//   Timed selectors run after all update selectors.
//
// Timing rule (deterministic under fixed-dt stepping):
// - A timed selector fires at most once per tick: when the time it has seen since it was
//   scheduled (or last fired) reaches its delay (first firing) or interval (later firings),
//   within 10 microseconds. It receives that time as its dt.
// - Late intervals do not catch up. After a firing, the time beyond the interval carries over
//   into the next interval only while it is less than one interval; otherwise it is dropped.
//   So interval 0.1 stepped at 1/60 s fires every 6th tick exactly (0.1, 0.2, 0.3 s ...);
//   stepped at 0.03 s it fires at 0.12, 0.21, 0.30 s (the average stays at one per 0.1 s);
//   stepped at 0.35 s it fires once per tick (never three times in one tick).
// - Interval 0 means every tick.
// - A paused target's selectors neither run nor see time pass.
//
// Changes inside a callback are safe: a selector scheduled during a tick first runs on a
// later tick; an unscheduled selector (itself or any other) never runs again, also not later
// in the same tick; scheduling a live selector again replaces its interval, repeat and delay
// and restarts it from zero.
//
// Ownership: the scheduler holds one reference on each target while the target has any
// entry (released after the tick in which its last entry went). Not thread safe: engine
// thread only.
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Selectors.h"
#include "engine/TargetRegistry.h"

namespace engine {

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX;
    // Priority of the action manager's update: before every other update selector.
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One tick: dt (seconds, negative counts as 0) is multiplied by the time scale first.
    void update(float dt);

    // Timed selector; see the class comment. `paused` is the target's pause state when this
    // is its first entry; otherwise the target keeps its current state.
    void schedule(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    // Every `interval` seconds until unscheduled.
    void schedule(ScheduleSelector selector, Ref* target, float interval, bool paused) {
        schedule(selector, target, interval, kRepeatForever, 0.0f, paused);
    }
    void unschedule(ScheduleSelector selector, Ref* target);
    bool isScheduled(ScheduleSelector selector, Ref* target) const;

    // Update selector `selector` (normally the target's `update`) called every tick with the
    // given priority. A target that already has one keeps it (priority unchanged).
    void scheduleUpdate(Ref* target, ScheduleSelector selector, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    // Every entry of the target / of every target.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // Pausing a target without entries does nothing.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Multiplies every dt (1 = real speed; 2 = twice as fast; 0 freezes game time).
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float getTimeScale() const { return timeScale_; }

private:
    struct Timer {
        ScheduleSelector selector = nullptr;
        float interval = 0;
        float delay = 0;
        unsigned repeat = 0;
        unsigned fired = 0;
        double elapsed = 0;
        bool inDelay = false;
        bool dead = false;
        uint64_t bornTick = 0;
    };
    struct Entry {
        Ref* target = nullptr;
        bool paused = false;
        std::vector<Timer> timers;
        ScheduleSelector updateSelector = nullptr;  // null: no update entry
        int priority = 0;
        uint64_t updateBornTick = 0;
        bool inUpdateList = false;
    };

    Entry* find(Ref* target) const { return target ? entries_.find(target) : nullptr; }
    Entry* findOrCreate(Ref* target, bool paused);
    Timer* findTimer(Entry* entry, ScheduleSelector selector) const;
    void runTimers(Entry* entry, float dt);
    void insertIntoUpdateList(Entry* entry);
    // Drops dead timers and finished entries; releases their targets.
    void purge();

    TargetRegistry<Ref, Entry> entries_;
    std::vector<Entry*> updateList_;               // sorted by priority, then scheduling order
    std::vector<Entry*> pendingUpdates_;           // update entries added during a tick
    float timeScale_ = 1.0f;
    uint64_t tick_ = 0;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
