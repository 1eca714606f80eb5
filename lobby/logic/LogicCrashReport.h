#pragma once
// Set-up of the crash-report agent: started each time the application scene builds the
// lobby view, told the user id after each successful login or guest registration. Both do
// nothing unless the active server section ("use_section" of "agent.txt") is exactly
// "release". Engine thread only.

class LogicCrashReport {
public:
    // Sets the agent's channel to "agentid_<agent id>" and starts it with the crash-report
    // application id ("bugly_id" of "agent.txt").
    static void initCrashReport();
    // Sets the agent's user id to "bugly_<user id>".
    static void SetUserID(int userId);
};
