#pragma once
// Set-up of the crash-report agent, in its least form: the two operations the application
// scene and the login call. The agent itself is not connected yet. Engine thread only.

class LogicCrashReport {
public:
    // Starts the agent (release builds only).
    static void initCrashReport();
    // Tells the agent the user id (release builds only).
    static void SetUserID(int userId);
};
