#pragma once
// The places where the application takes part in the engine's frame loop, image loading
// and pointer input. The application installs one hooks object; with none installed the
// engine uses its own behaviour. Engine thread only.
#include "engine/Types.h"

namespace engine {

class AppHooks {
public:
    virtual ~AppHooks() = default;
    // After the frame has been drawn, before the engine's autorelease pass.
    virtual void afterDraw() {}
    // After the autorelease pass (the application releases unused textures here).
    virtual void afterAutorelease() {}
    // The bytes of an image file the engine is about to decode, or null to let the engine
    // read the file itself. The buffer is allocated with new[]; the engine deletes it with
    // delete[] after decoding.
    virtual unsigned char* imageData(const char* fullPath, unsigned long* size) {
        (void)fullPath;
        *size = 0;
        return nullptr;
    }
    // The pointer moved without a press (desktop pointer), in design space.
    virtual void pointerMoved(const Vec2& point) { (void)point; }
};

// Installs the hooks object (not owned; null removes it).
void setAppHooks(AppHooks* hooks);
AppHooks* appHooks();

}  // namespace engine
