/*
 * Formats each line into a 256-byte stack buffer, cutting longer text, and passes it to the
 * current handler. The buffer ends with the call, so a handler that keeps the text must copy it.
 */
#include "ddz/rules/RulesLog.h"

#include <cstdarg>
#include <cstdio>

namespace ns_ddz_Zuqhimvelo {

namespace {

void WriteToStdout(const char* line) {
    std::fputs(line, stdout);
}

RulesLogHandler g_pRulesLogHandler = &WriteToStdout;

}  // namespace

RulesLogHandler SetRulesLogHandler(RulesLogHandler handler) {
    RulesLogHandler previous = g_pRulesLogHandler;
    g_pRulesLogHandler = handler;
    return previous;
}

void RulesLog(const char* format, ...) {
    if (!g_pRulesLogHandler) return;
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_pRulesLogHandler(line);
}

}  // namespace ns_ddz_Zuqhimvelo
