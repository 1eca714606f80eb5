#pragma once
// The framework's thread wrapper: Start() runs the virtual Run() on a new detached thread
// (system scope, default scheduling). Nobody joins it; an object that must outlive its
// creator reclaims itself in OnThreadExit().
//
// Sleeping: framework code that waits does so in naps through ZorvThread::Sleep, which
// calls a replaceable function (a real sleep by default). Tests install one that moves the
// engine's stepped clock instead, so waits measured on engine::clock() pass in virtual time.
#include <atomic>
#include <pthread.h>

class ZorvThread {
public:
    typedef void (*SleepFunction)(int milliseconds);

    ZorvThread();
    // Only releases the thread attributes; it does not stop or wait for the thread.
    virtual ~ZorvThread();
    ZorvThread(const ZorvThread&) = delete;
    ZorvThread& operator=(const ZorvThread&) = delete;

    // Creates the thread. False (and a log line) when it could not be created.
    bool Start();
    // Does nothing: Run() decides when it ends.
    void Stop() {}
    // True while Run() executes.
    bool IsRunning() const { return m_bRunning.load(); }

    // Sleeps `milliseconds` through the installed sleep function. Thread safe.
    static void Sleep(int milliseconds);
    // Installs `fn` (null restores the real sleep) and returns the previous function.
    static SleepFunction SetSleepFunction(SleepFunction fn);

protected:
    virtual void Run() = 0;
    // Called on the thread after Run() returned and the running flag was cleared. It is the
    // last use the thread makes of the object, so an override may delete it.
    virtual void OnThreadExit() {}

private:
    static void* ThreadEntry(void* self);

    pthread_attr_t m_attr;
    bool m_bAttrReady;
    std::atomic<bool> m_bRunning;
};
