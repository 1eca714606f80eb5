#pragma once
// The engine's log call. Every line of the system goes through `engine::log` with a printf
// format. Lines go to standard error unless a sink is installed (tests capture them).
// Thread safe: workers may log.
#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Installs a sink for every following line; an empty function restores standard error.
// Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace engine
