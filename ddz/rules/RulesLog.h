#pragma once
// The rules library's one diagnostic channel. The rules need nothing but the standard library,
// so their few lines go through a replaceable handler instead of the engine's log. The default
// handler writes each line to standard output; the game may install its own handler (the
// engine's log, say) or nullptr to drop the lines. Install it once at start-up: the handler
// pointer itself is not guarded.

namespace ns_ddz_Zuqhimvelo {

using RulesLogHandler = void (*)(const char* line);

// Installs `handler` for every following line and returns the previous one.
RulesLogHandler SetRulesLogHandler(RulesLogHandler handler);

// Formats one line (printf style) and hands it to the handler.
void RulesLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ns_ddz_Zuqhimvelo
