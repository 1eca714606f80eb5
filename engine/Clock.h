#pragma once
// The engine's one clock. Every time the system reads (time of day, the wrapping
// millisecond clock, frame times, time-outs) comes from here. The host runs the system
// clock; tests install a SteppedClock and move it forward explicitly, so nothing sleeps.
// Thread safe: workers read the clock too.
#include <atomic>
#include <cstdint>

namespace engine {

struct TimeOfDay {
    int64_t seconds = 0;       // seconds since the Unix epoch
    int64_t microseconds = 0;  // 0..999999
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay timeOfDay() const = 0;
    // Milliseconds from an arbitrary start; never goes backwards.
    virtual int64_t monotonicMs() const = 0;
};

// The wall clock and the steady clock of the machine.
class SystemClock : public Clock {
public:
    TimeOfDay timeOfDay() const override;
    int64_t monotonicMs() const override;
};

// A clock that only moves when told to. Time of day and monotonic time advance together.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(int64_t startSeconds = 1700000000, int64_t startMicroseconds = 0);
    TimeOfDay timeOfDay() const override;
    int64_t monotonicMs() const override;

    void advanceMs(int64_t ms) { advanceUs(ms * 1000); }
    void advanceUs(int64_t us);
    void setTimeOfDay(int64_t seconds, int64_t microseconds = 0);

private:
    std::atomic<int64_t> wallUs_;
    std::atomic<int64_t> monoUs_{0};
};

// The clock in use. Defaults to a SystemClock.
Clock& clock();
// Installs `c` (not owned; it must outlive its use). Null restores the system clock.
void setClock(Clock* c);
// The installed clock when it is a SteppedClock, otherwise null (frame stepping uses it to
// move time along with the frames).
SteppedClock* steppedClock();

}  // namespace engine
