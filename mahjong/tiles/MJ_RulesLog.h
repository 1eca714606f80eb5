#pragma once
// Optional log hook of the mahjong rules. The rules depend on nothing but the standard
// library, so they do not log through the engine themselves: every input they refuse (a byte
// that is no tile, a count above a record's size) produces one line, handed to the callback
// installed here. With no callback installed the line is dropped.
//
// The table installs a callback that forwards to the engine's log once at start-up. The
// callback may be called from any thread that calls the rules; it must not call back into them.

namespace fourmj_Zuqhimvelo {

using MJRulesLogCallBack = void (*)(const char* szLine);

// Installs the callback (nullptr removes it) and returns the previous one.
MJRulesLogCallBack SetMJRulesLogCallBack(MJRulesLogCallBack pfnCallBack);

// Formats one line (printf format naming the function and its values) for the callback.
void MJRulesLog(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

}  // namespace fourmj_Zuqhimvelo
