#pragma once
// Virtual time for tests: while a SteppedTime lives, the engine runs on a stepped clock and
// the framework's naps (ZorvThread::Sleep) move that clock forward by the time slept,
// yielding the processor for a real millisecond. Code that waits in naps against
// engine::clock() (connect time-outs, the late close of an abandoned connect) then passes
// seconds of virtual time in milliseconds. Naps of several threads at once all move the
// clock, so virtual time then runs faster than any one of them.
//
// The clock is one process-wide object, so a thread still napping after the test ended
// never touches a dead clock; it is simply no longer installed.
#include "engine/Clock.h"

#include <cstdint>

class SteppedTime {
public:
    SteppedTime();
    ~SteppedTime();
    SteppedTime(const SteppedTime&) = delete;
    SteppedTime& operator=(const SteppedTime&) = delete;

    engine::SteppedClock& Clock();
    int64_t NowMs() const;
};
