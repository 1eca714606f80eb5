#include "framework/net/ZorvThread.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

void RealSleep(int milliseconds) {
    if (milliseconds <= 0) return;
    timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

std::atomic<ZorvThread::SleepFunction> g_sleepFunction{&RealSleep};

}  // namespace

ZorvThread::ZorvThread() : m_bAttrReady(false), m_bRunning(false) {
    if (pthread_attr_init(&m_attr) != 0) return;
    m_bAttrReady = true;
    pthread_attr_setdetachstate(&m_attr, PTHREAD_CREATE_DETACHED);
    pthread_attr_setscope(&m_attr, PTHREAD_SCOPE_SYSTEM);
}

ZorvThread::~ZorvThread() {
    if (m_bAttrReady) pthread_attr_destroy(&m_attr);
}

bool ZorvThread::Start() {
    pthread_t id;
    int rc = pthread_create(&id, m_bAttrReady ? &m_attr : nullptr, &ZorvThread::ThreadEntry, this);
    if (rc != 0) {
        engine::log("ZorvThread::Start: pthread_create failed [%d] %s", rc, std::strerror(rc));
        return false;
    }
    return true;
}

void* ZorvThread::ThreadEntry(void* self) {
    ZorvThread* thread = static_cast<ZorvThread*>(self);
    thread->m_bRunning = true;
    thread->Run();
    thread->m_bRunning = false;
    thread->OnThreadExit();
    return nullptr;
}

void ZorvThread::Sleep(int milliseconds) { g_sleepFunction.load()(milliseconds); }

ZorvThread::SleepFunction ZorvThread::SetSleepFunction(SleepFunction fn) {
    return g_sleepFunction.exchange(fn ? fn : &RealSleep);
}
