/*
 * Gives an object its per-frame tick; the scheduled check keeps repeated calls from scheduling the
 * same selector on it twice.
 */
#include "framework/net/EngineThreadQueue.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

void ResumeEngineTick(engine::Ref* target, engine::ScheduleSelector selector) {
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    if (!scheduler.isScheduled(selector, target)) {
        scheduler.schedule(selector, target, 0.0f, false);
    } else {
        scheduler.resumeTarget(target);
    }
}
