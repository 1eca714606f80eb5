#pragma once
// A plain (non-recursive) mutex. Locking it twice on one thread deadlocks.
#include <pthread.h>

class ZorvMutexLock {
public:
    ZorvMutexLock();
    ~ZorvMutexLock();
    ZorvMutexLock(const ZorvMutexLock&) = delete;
    ZorvMutexLock& operator=(const ZorvMutexLock&) = delete;

    void Lock();
    void UnLock();

private:
    pthread_mutex_t m_mutex;
};
