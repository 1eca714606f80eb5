#pragma once
// The crash-report agent of this build: the three static operations the lobby calls. On the
// desktop there is no agent to hand reports to, so each call only logs what it was given.
// Engine thread only.

class CrashReport {
public:
    // The distribution channel the reports are filed under.
    static void setAppChannel(const char* channel);
    // Starts the agent for the application id `appId`; `debug` asks for the agent's own logs.
    static void initCrashReport(const char* appId, bool debug);
    // The user the following reports belong to.
    static void setUserId(const char* userId);
};
