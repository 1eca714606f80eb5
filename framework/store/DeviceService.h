#pragma once
// The device service the store's helpers ask: the registered one, or one with the
// interface's defaults while none is registered (start-up, tests).
#include "framework/platform/OsApiCommon.h"

inline OsApiCommon& DeviceService() {
    static OsApiCommon defaults;
    OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr);
    return device ? *device : defaults;
}
