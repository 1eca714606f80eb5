/*
 * Writes the arguments of each crash-report call to the log and does nothing else with them.
 */
#include "platform/CrashReport.h"

#include "engine/Log.h"

namespace {
// Passing null for %s is undefined, so null is logged as empty text.
const char* OrEmpty(const char* text) { return text ? text : ""; }
}  // namespace

void CrashReport::setAppChannel(const char* channel) {
    engine::log("CrashReport::setAppChannel channel[%s]", OrEmpty(channel));
}

void CrashReport::initCrashReport(const char* appId, bool debug) {
    engine::log("CrashReport::initCrashReport appId[%s] debug[%d]", OrEmpty(appId), debug ? 1 : 0);
}

void CrashReport::setUserId(const char* userId) { engine::log("CrashReport::setUserId userId[%s]", OrEmpty(userId)); }
