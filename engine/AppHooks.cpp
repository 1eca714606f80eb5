/*
 * Holds one process-wide hooks pointer, null until set and not owned.
 */
#include "engine/AppHooks.h"

namespace engine {
namespace {
AppHooks* g_hooks = nullptr;
}
void setAppHooks(AppHooks* hooks) { g_hooks = hooks; }
AppHooks* appHooks() { return g_hooks; }
}  // namespace engine
