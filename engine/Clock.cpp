/*
 * Supplies time from the installed clock, or from the machine when none is installed. The clock
 * pointers and the stepped counters are atomic, so workers can read them while the time is being
 * moved.
 */
#include "engine/Clock.h"

#include <chrono>
#include <sys/time.h>

namespace engine {
namespace {
// Never destroyed: worker threads still finishing while the process exits read the time
// after static destructors have run.
SystemClock& systemClock() {
    static SystemClock* c = new SystemClock();
    return *c;
}
std::atomic<Clock*> g_clock{nullptr};
std::atomic<SteppedClock*> g_stepped{nullptr};
}  // namespace

TimeOfDay SystemClock::timeOfDay() const {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return TimeOfDay{tv.tv_sec, tv.tv_usec};
}

int64_t SystemClock::monotonicMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SteppedClock::SteppedClock(int64_t startSeconds, int64_t startMicroseconds)
    : wallUs_(startSeconds * 1000000 + startMicroseconds) {}

TimeOfDay SteppedClock::timeOfDay() const {
    int64_t us = wallUs_.load();
    return TimeOfDay{us / 1000000, us % 1000000};
}

// Whole milliseconds only, rounded down: 1999 us reads as 1. The counter itself keeps
// microseconds, so small steps add up.
int64_t SteppedClock::monotonicMs() const { return monoUs_.load() / 1000; }

void SteppedClock::advanceUs(int64_t us) {
    // Refusing zero and negative steps keeps monotonicMs from going backwards.
    if (us <= 0) return;
    wallUs_ += us;
    monoUs_ += us;
}

void SteppedClock::setTimeOfDay(int64_t seconds, int64_t microseconds) {
    // Only the wall time jumps, in either direction; intervals measured with monotonicMs are
    // unaffected.
    wallUs_ = seconds * 1000000 + microseconds;
}

Clock& clock() {
    Clock* c = g_clock.load();
    return c ? *c : systemClock();
}

void setClock(Clock* c) {
    g_clock = c;
    g_stepped = dynamic_cast<SteppedClock*>(c);
}

SteppedClock* steppedClock() { return g_stepped.load(); }

}  // namespace engine
