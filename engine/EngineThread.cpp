#include "engine/EngineThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/Log.h"

namespace engine {

namespace {

// A default id names no thread.
std::atomic<std::thread::id> g_engineThread{std::thread::id()};

}  // namespace

void setEngineThread() { g_engineThread.store(std::this_thread::get_id()); }

void claimEngineThread() {
    std::thread::id none;
    g_engineThread.compare_exchange_strong(none, std::this_thread::get_id());
}

bool isEngineThread() {
    const std::thread::id named = g_engineThread.load();
    return named == std::thread::id() || named == std::this_thread::get_id();
}

void checkEngineThread(const char* where) {
    claimEngineThread();
    if (isEngineThread()) return;
    // Also straight to the error stream: a log sink may not outlive the abort.
    log("%s called off the engine thread", where);
    std::fprintf(stderr, "%s called off the engine thread\n", where);
    std::abort();
}

}  // namespace engine
