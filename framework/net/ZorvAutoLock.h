#pragma once
// Holds a ZorvMutexLock for the lifetime of a scope.
#include "framework/net/ZorvMutexLock.h"

class ZorvAutoLock {
public:
    explicit ZorvAutoLock(ZorvMutexLock& lock) : m_lock(lock) { m_lock.Lock(); }
    ~ZorvAutoLock() { m_lock.UnLock(); }
    ZorvAutoLock(const ZorvAutoLock&) = delete;
    ZorvAutoLock& operator=(const ZorvAutoLock&) = delete;

private:
    ZorvMutexLock& m_lock;
};
