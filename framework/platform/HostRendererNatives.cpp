// The JNI native of com/vendrasol/common/HostRenderer, the host's GL renderer. The host calls
// it on its renderer thread (the engine thread) when its surface is ready:
//   - the first time, while the director has no GL view yet: the GL view takes the reported
//     frame size, and the application (found through the engine's application hook, so the
//     framework never names it) is created and run;
//   - again after the host had to create its GL context anew: the textures are loaded again,
//     "event_come_to_foreground" is posted and the director's drawing defaults restored.
// The application object lives for the process from its first initialisation on.
#include <jni.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"

namespace {

std::unique_ptr<engine::Application>& HostApplication() {
    static std::unique_ptr<engine::Application> application;
    return application;
}

void FirstInit(int width, int height) {
    engine::GLView::instance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    std::unique_ptr<engine::Application>& application = HostApplication();
    application.reset(engine::createApplication());
    if (!application) {
        engine::log("HostRenderer::nativeInit: no application linked in");
        return;
    }
    if (!application->applicationDidFinishLaunching()) {
        engine::log("HostRenderer::nativeInit: the application did not finish launching");
    }
}

void ContextRecreated() {
    engine::TextureCache::getInstance()->reloadAllTextures();
    engine::NotificationCenter::instance().postNotification("event_come_to_foreground");
    engine::Director::instance().setGLDefaultValues();
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_vendrasol_common_HostRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                  jint height) {
    const bool first = engine::Director::instance().getOpenGLView() == nullptr;
    engine::log("HostRenderer::nativeInit width[%d] height[%d] first[%d]", width, height, first ? 1 : 0);
    if (first) {
        FirstInit(width, height);
    } else {
        ContextRecreated();
    }
}
