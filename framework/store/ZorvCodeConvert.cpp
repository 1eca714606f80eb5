#include "framework/store/ZorvCodeConvert.h"

#include "framework/store/DeviceService.h"

int ZorvCodeConvert::code_convert(const char* from, const char* to, const char* in, int inLength, char* out,
                                  int outLength) {
    return DeviceService().ConvertToPointedCode(from, to, in, inLength, out, outLength);
}

int ZorvCodeConvert::g2u(const char* in, int inLength, char* out, int outLength) {
    return code_convert("gb2312", "utf-8", in, inLength, out, outLength);
}
