/*
 * Drives the director frame by frame, moving an installed stepped clock first, and returns shared
 * engine state to its start.
 */
#include "engine/testing/FrameStepper.h"

#include <cmath>

#include "engine/AppHooks.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/LaunchData.h"
#include "engine/NotificationCenter.h"

namespace engine {
namespace {
double g_carryUs = 0;  // fraction of a microsecond not yet given to the clock
}  // namespace

void stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        if (SteppedClock* c = steppedClock()) {
            double us = static_cast<double>(dt) * 1e6 + g_carryUs;
            // The clock takes whole microseconds: at 1/60 s the first frame gives 16666 and
            // carries about 0.67, so the next gives 16667. The small tolerance keeps a sum just
            // under a whole number from losing a microsecond.
            double whole = std::floor(us + 1e-6);
            g_carryUs = us - whole;
            c->advanceUs(static_cast<int64_t>(whole));
        }
        Director::instance().mainLoop(dt);
    }
}

void stepSeconds(float seconds, float dt) {
    if (dt <= 0) return;
    stepFrames(static_cast<int>(std::lround(seconds / dt)), dt);
}

void resetEngine() {
    resetInput();
    Director::reset();
    NotificationCenter::reset();
    GLView::reset();
    setAppHooks(nullptr);
    setLaunchData(std::string());
    g_carryUs = 0;
}

}  // namespace engine
