// The desktop host: starts the library as the engine's host would and runs it headless.
// See hostUsage() (gamecore-host --help) for the command line.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/LaunchData.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TtfFont.h"
#include "engine/testing/FrameStepper.h"
#include "host/HostOptions.h"
#include "host/HostPaths.h"
#include "host/TestScenes.h"

namespace {
using namespace host;

constexpr float kFrameTime = 1.0f / 60;
// How often --until looks at the running scene's tree (the walk is not free).
constexpr long kUntilFrames = 30;

// The first frame (0-based) that starts at or after `seconds`.
long frameAt(double seconds) { return static_cast<long>(std::ceil(seconds / kFrameTime - 1e-6)); }

// Injects the taps and keys due before frame `frame`.
void injectDue(const HostOptions& o, long frame) {
    for (std::size_t i = 0; i < o.touches.size(); ++i) {
        const TouchEvent& t = o.touches[i];
        long pressed = frameAt(t.seconds);
        int id = static_cast<int>(i);
        if (frame == pressed) engine::injectTouchBegan(id, t.x, t.y);
        if (frame == pressed + 1) engine::injectTouchEnded(id, t.x, t.y);
    }
    for (const KeyEvent& k : o.keys) {
        if (frame == frameAt(k.seconds)) {
            engine::injectKey(k.key == Key::Back ? engine::KeyCode::Back : engine::KeyCode::Menu);
        }
    }
}

// Saves the screenshots due at frame `frame` (the last frame takes the later ones too).
void saveDue(const HostOptions& o, const engine::Renderer& renderer, long frame, bool last, std::vector<bool>* saved) {
    for (std::size_t i = 0; i < o.screenshots.size(); ++i) {
        const ScreenshotRequest& shot = o.screenshots[i];
        if ((*saved)[i] || (frameAt(shot.seconds) > frame && !last)) continue;
        (*saved)[i] = true;
        if (renderer.saveFrame(shot.path)) {
            engine::log("gamecore-host: screenshot of frame %ld (%dx%d) saved to %s", frame, renderer.getFrameWidth(),
                        renderer.getFrameHeight(), shot.path.c_str());
        } else {
            engine::log("gamecore-host: screenshot %s not saved", shot.path.c_str());
        }
    }
}

int run(const HostOptions& o) {
    // Without --real-time the frames run faster than the wall clock, so the engine clock is
    // stepped with them (starting at the current time of day).
    std::unique_ptr<engine::SteppedClock> stepped;
    if (!o.realTime) {
        engine::TimeOfDay now = engine::SystemClock().timeOfDay();
        stepped = std::make_unique<engine::SteppedClock>(now.seconds, now.microseconds);
        engine::setClock(stepped.get());
    }
    engine::GLView::instance().setFrameSize(static_cast<float>(o.width), static_cast<float>(o.height));

    // Frames are drawn only when a screenshot is asked for; headless runs skip the tree walk.
    engine::Renderer renderer;
    std::vector<bool> saved(o.screenshots.size(), false);
    if (!o.screenshots.empty()) engine::Director::instance().setRenderer(&renderer);

    std::unique_ptr<engine::Application> app(engine::createApplication());
    int status = 0;
    if (app) {
        if (!app->applicationDidFinishLaunching()) {
            engine::log("gamecore-host: the application did not finish launching");
            status = 1;
        }
    } else {
        engine::log("gamecore-host: no application linked in; running an empty scene");
        engine::Director::instance().runWithScene(engine::Scene::create());
    }
    if (status == 0) {
        if (!o.launch.empty()) engine::setLaunchData(o.launch);
        auto start = std::chrono::steady_clock::now();
        long f = 0;
        bool reached = false;
        for (; f < o.frames && !reached && !engine::Director::instance().isEnded(); ++f) {
            injectDue(o, f);
            if (f == 1 && !o.scene.empty()) startTestScene(o.scene);
            engine::stepFrames(1, kFrameTime);
            if (!o.until.empty() && f % kUntilFrames == kUntilFrames - 1) {
                engine::Scene* scene = engine::Director::instance().getRunningScene();
                reached = scene && engine::dumpTree(scene).find(o.until) != std::string::npos;
                if (reached) engine::log("gamecore-host: [%s] shows at frame %ld", o.until.c_str(), f);
            }
            saveDue(o, renderer, f, f + 1 == o.frames, &saved);
            if (o.realTime) {
                std::this_thread::sleep_until(start + std::chrono::duration<double>((f + 1) * kFrameTime));
            }
        }
        saveDue(o, renderer, f, true, &saved);  // the director ended first
        if (o.dump) {
            engine::Scene* scene = engine::Director::instance().getRunningScene();
            std::fputs(scene ? engine::dumpTree(scene).c_str() : "(no running scene)\n", stdout);
        }
    }
    engine::resetInput();
    engine::Director::instance().setRenderer(nullptr);
    engine::Director::reset();
    app.reset();
    engine::setClock(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseHostOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "gamecore-host: %s\n\n%s", error.c_str(), hostUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(hostUsage().c_str(), stdout);
        return 0;
    }
    if (options.writable.empty()) options.writable = defaultWritablePath();
    // Labels measure with the one font: without it every layout would come out different.
    std::string fontError;
    if (!engine::TtfFont::ensureLoaded(&fontError)) {
        std::fprintf(stderr, "gamecore-host: %s\n", fontError.c_str());
        return 1;
    }
    if (!applyPaths(options, &error)) {
        std::fprintf(stderr, "gamecore-host: %s\n", error.c_str());
        return 2;
    }
    return run(options);
}
