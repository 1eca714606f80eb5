#pragma once
// QuamComMethod: static helpers of the lobby screens: local-time texts, marker characters,
// version numbers, width-limited names and cache writes.
//
// Every text output takes its capacity: a result that does not fit is cut at a whole UTF-8
// character and always terminated; an output of no capacity receives nothing.
// Thread safe (no shared state; local time through localtime_r).
#include <cstdio>
#include <string>

class QuamComMethod {
public:
    // Local time of `t` (seconds since the epoch) as "%d-%02d-%02d %02d:%02d:%02d".
    static void MakeTime(long t, char* out, int outSize);
    // As "%04d_%02d_%02d_%02d_%02d_%02d", usable in file names.
    static void MakeTime2(long t, char* out, int outSize);
    // The date "%04d-%02d-%02d".
    static void MakeTime3(long t, char* out, int outSize);
    // Parses "%d-%d-%d %d:%d:%d" as local time (daylight saving off); 0 for null, empty or
    // fewer than six numbers.
    static long ChangeTimeStr(const char* text);
    // Whether both times fall on the same local year, month and day.
    static bool IsSameDay(long a, long b);

    // Every "!@" becomes a line feed; returns the number of replacements.
    static int ConverPointedCharToEnter(std::string& text);
    // Every "#" becomes a blank; returns the number of replacements.
    static int ConverPointedCharToSpace(std::string& text);

    // The number after the first "v" (else after the first "V", else the whole text) times
    // 100, in single precision with 0.001 added before the cut: "v1.23" gives 123.
    static int ConvertVersionNum(const char* text);

    // The first `length` bytes of `text` (up to its terminator) cut to `maxWidth` columns: a
    // one-byte character counts 1, a longer one 2; copying stops once the count reaches
    // maxWidth, and ".." follows when characters remain.
    static void GetStrWithPointedNum(const char* text, int length, int maxWidth, char* out, int outSize);

    // Writes `count` items of `size` bytes, going on with the remainder after a short write;
    // a write that fails or writes nothing logs "write file error" and stops. True when all
    // was written.
    static bool WriteLocalCache(const char* data, int size, int count, FILE* file);
};
