#include "framework/net/ZorvMutexLock.h"

ZorvMutexLock::ZorvMutexLock() { pthread_mutex_init(&m_mutex, nullptr); }

ZorvMutexLock::~ZorvMutexLock() { pthread_mutex_destroy(&m_mutex); }

void ZorvMutexLock::Lock() { pthread_mutex_lock(&m_mutex); }

void ZorvMutexLock::UnLock() { pthread_mutex_unlock(&m_mutex); }
