#pragma once
// Reader object of layout and list values: one file and section at a time, with getters for
// comma-separated numbers, runs of points "ccp(x,y)" and runs of sizes "CCSize(w,h)". Its
// state is static and shared by every user. Engine thread only.
//
// Each getter takes the capacity of its output in items (1 by default: a single value) and
// fills at most that many; further items in the file are ignored. Returns the lookup's
// ConfErrorCode. A missing key leaves the output unchanged, except that the int and float
// forms write one 0.
#include "engine/Types.h"

class ZorvConf {
public:
    // The file and section the getters read (names cut to 255 bytes; the flag is not used).
    static void SetFileAndSection(const char* file, const char* section, bool flag = false);
    // Drops the current file from the configuration cache.
    static void SetFileClose();

    // "1,2,3": each item read like atoi into consecutive ints.
    static int GetZorvConfInfo(int* out, const char* key, int outCount = 1);
    // "1.5,2": each item read like strtod.
    static int GetZorvConfInfo(float* out, const char* key, int outCount = 1);
    // "ccp(10,20)ccp(30,40)": integer coordinates; reading stops at the first malformed item.
    static int GetZorvConfInfo(engine::Point* out, const char* key, int outCount = 1);
    // "CCSize(100,50)": integer width and height, each divided by the engine's content scale
    // factor at the time of reading; reading stops at the first malformed item.
    static int GetZorvConfInfo(engine::Size* out, const char* key, int outCount = 1);

    static char m_szFileName[256];
    static char m_szSection[256];
};
