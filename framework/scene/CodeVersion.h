#pragma once
// The client's own version text, shown by the table views in a corner of the table (it
// names this build of the library, not the host application's version). Any thread.
extern const char g_szCodeVersion[];
