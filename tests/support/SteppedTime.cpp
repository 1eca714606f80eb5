/*
 * Makes the framework's naps drive one shared virtual clock while a SteppedTime object is alive.
 */
#include "support/SteppedTime.h"

#include "framework/net/ZorvThread.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

engine::SteppedClock& SharedClock() {
    // Never deleted, so threads that outlive the test, or run during static destruction, still
    // find it.
    static engine::SteppedClock* clock = new engine::SteppedClock();
    return *clock;
}

std::atomic<bool> g_installed{false};

void SteppedNap(int milliseconds) {
    // After removal a late nap leaves the clock alone but still sleeps for a millisecond.
    if (g_installed && milliseconds > 0) SharedClock().advanceMs(milliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

SteppedTime::SteppedTime() {
    engine::setClock(&SharedClock());
    g_installed = true;
    ZorvThread::SetSleepFunction(&SteppedNap);
}

SteppedTime::~SteppedTime() {
    ZorvThread::SetSleepFunction(nullptr);
    g_installed = false;
    engine::setClock(nullptr);
}

engine::SteppedClock& SteppedTime::Clock() { return SharedClock(); }

int64_t SteppedTime::NowMs() const { return SharedClock().monotonicMs(); }
