#pragma once
// Code-page conversion (GB2312, UCS-2, BIG5 and UTF-8) through the device service.

class ZorvCodeConvert {
public:
    // Converts `inLength` bytes of `in` from `from` to `to` into `out`, at most `outLength`
    // bytes; the device service's result (0 without a device that converts).
    static int code_convert(const char* from, const char* to, const char* in, int inLength, char* out,
                            int outLength);
    // "gb2312" to "utf-8".
    static int g2u(const char* in, int inLength, char* out, int outLength);
};
