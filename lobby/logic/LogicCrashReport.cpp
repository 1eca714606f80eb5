/*
 * Turns an agent id or a user id into a prefixed text for the crash-report agent, after both entry
 * points pass the same section test.
 */
#include "lobby/logic/LogicCrashReport.h"

#include <cstdio>
#include <cstring>

#include "lobby/logic/QuamLogicLayer.h"
#include "platform/CrashReport.h"

namespace {

bool IsReleaseSection() { return std::strcmp(QuamLogicLayer::m_LobbyInfo.szUseSection, "release") == 0; }

}  // namespace

void LogicCrashReport::initCrashReport() {
    if (!IsReleaseSection()) return;
    // The prefix takes 8 characters and an int at most 11, so with the terminator 20 bytes are
    // enough.
    char channel[32];
    std::snprintf(channel, sizeof channel, "agentid_%d", QuamLogicLayer::m_LobbyInfo.iAgentID);
    CrashReport::setAppChannel(channel);
    CrashReport::initCrashReport(QuamLogicLayer::m_LobbyInfo.szCrashReportID, false);
}

void LogicCrashReport::SetUserID(int userId) {
    if (!IsReleaseSection()) return;
    char id[32];
    std::snprintf(id, sizeof id, "bugly_%d", userId);
    CrashReport::setUserId(id);
}
