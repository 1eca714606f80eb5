/*
 * Holds the callback in one atomic pointer, so it can be swapped on one thread while another
 * formats a line.
 */
#include "mahjong/tiles/MJ_RulesLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace fourmj_Zuqhimvelo {

namespace {
std::atomic<MJRulesLogCallBack> g_pfnRulesLog{nullptr};
}

MJRulesLogCallBack SetMJRulesLogCallBack(MJRulesLogCallBack pfnCallBack) {
    return g_pfnRulesLog.exchange(pfnCallBack);
}

void MJRulesLog(const char* szFormat, ...) {
    // Loaded once, so a removal between the test and the call cannot leave a null pointer.
    MJRulesLogCallBack pfn = g_pfnRulesLog.load();
    if (pfn == nullptr) return;
    char szLine[256];
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szLine, sizeof(szLine), szFormat, args);
    va_end(args);
    pfn(szLine);
}

}  // namespace fourmj_Zuqhimvelo
