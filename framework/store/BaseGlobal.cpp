#include "framework/store/BaseGlobal.h"

#include "engine/Clock.h"

unsigned GetTime() {
    engine::TimeOfDay now = engine::clock().timeOfDay();
    return static_cast<unsigned>((now.seconds % 1000000) * 1000 + now.microseconds / 1000);
}
