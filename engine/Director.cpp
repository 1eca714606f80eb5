/*
 * Runs the frame loop and owns the scene stack. Scene calls change the stack and leave the scene
 * to show in next_; mainLoop makes the switch between the scheduler update and drawing, so
 * callbacks of the running scene do not have it exited beneath them. stack_, next_ and running_
 * hold separate references to their scenes. Once endRequested_ is set, the next frame tears the
 * scenes down and later frames return at once.
 */
#include "engine/Director.h"

#include "engine/ContentScale.h"

#include "engine/ActionManager.h"
#include "engine/AppHooks.h"
#include "engine/EngineThread.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace engine {
namespace {
std::unique_ptr<Director>& holder() {
    static std::unique_ptr<Director> director;
    return director;
}
}  // namespace

Director& Director::instance() {
    auto& d = holder();
    if (!d) d.reset(new Director());
    return *d;
}

bool Director::exists() { return holder() != nullptr; }

void Director::reset() {
    if (holder()) {
        // Scenes go first, while the scheduler, action manager and dispatchers that their exit and
        // cleanup code may use still exist.
        holder()->tearDownScenes();
        holder()->scheduler_->unscheduleAll();
        holder()->actionManager_->removeAllActions();
        // Taken out of the holder before destruction, so exists() already returns false while the
        // destructor runs.
        std::unique_ptr<Director> old = std::move(holder());
        old.reset();  // releases what the scheduler and the action manager still held
    }
    // Runs even when there was no director, since the pool is separate from it.
    AutoreleasePool::instance().clear();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(new ActionManager()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()) {
    claimEngineThread();
    // Actions advance through the scheduler, so they stand still whenever mainLoop skips its
    // update during a pause.
    scheduler_->scheduleUpdate(actionManager_, scheduleSelector(&ActionManager::update), Scheduler::kPrioritySystem,
                               false);
}

Director::~Director() {
    // The scheduler has the action manager registered as an update target, so it is destroyed
    // before this reference is given up.
    scheduler_.reset();
    actionManager_->release();
}

GLView& Director::activeView() const { return view_ ? *view_ : GLView::instance(); }

Size Director::getWinSize() const { return activeView().getDesignResolutionSize(); }

Size Director::getWinSizeInPixels() const { return getWinSize() * engine::contentScaleFactor(); }

Size Director::getVisibleSize() const { return activeView().getVisibleSize(); }

Vec2 Director::getVisibleOrigin() const { return activeView().getVisibleOrigin(); }

float Director::getContentScaleFactor() const { return engine::contentScaleFactor(); }

void Director::setContentScaleFactor(float factor) {
    engine::setContentScaleFactor(factor);
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) animationInterval_ = seconds;
}

void Director::setGLDefaultValues() {
    setAlphaBlending(true);
    setDepthTest(false);
    setProjection(projection_);
}

void Director::setNextScene(Scene* scene, bool cleanupRunning) {
    // A later request before the switch replaces an earlier one together with its cleanup flag, so
    // only the last scene asked for is entered.
    assignRetained(next_, scene);
    cleanupOnSwitch_ = cleanupRunning;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the old top is released, so that replacing a scene with itself cannot
    // destroy it.
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    setNextScene(scene, true);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    stack_.push_back(scene);
    // No cleanup here: the covered scene stays on the stack and may be entered again after a pop.
    setNextScene(scene, false);
}

void Director::popScene() {
    if (stack_.empty()) return;
    // This gives up only the stack's reference. A scene on the stage is still held by running_
    // until switchScene has exited it.
    stack_.back()->release();
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return;
    }
    setNextScene(stack_.back(), true);
}

void Director::switchScene() {
    Scene* incoming = next_;
    // Cleared before the callbacks run, so a scene requested from onExit or onEnter waits in next_
    // for the next frame.
    next_ = nullptr;  // its reference moves to running_
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        if (cleanupOnSwitch_) running_->cleanup();
        running_->release();
    }
    running_ = incoming;
    if (running_) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::tearDownScenes() {
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    std::vector<Scene*> stack;
    // Swapped out so that a scene calling back into the director from cleanup() finds an empty
    // stack and cannot disturb this loop.
    stack.swap(stack_);
    for (Scene* s : stack) {
        s->cleanup();
        s->release();
    }
    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
}

void Director::mainLoop(float dt) {
    if (ended_) return;
    if (endRequested_) {
        tearDownScenes();
        ended_ = true;
        AutoreleasePool::instance().clear();
        return;
    }
    // A pause stops only the scheduler; scene switches, drawing and the hooks go on.
    if (!paused_) scheduler_->update(dt);
    // Coming after the update, a scene requested by a scheduled callback is entered and drawn in
    // the same frame.
    if (next_) switchScene();
    if (running_ && renderer_) {
        renderer_->beginFrame(activeView());
        running_->visit();
        renderer_->endFrame();
    }
    AppHooks* hooks = appHooks();
    if (hooks) hooks->afterDraw();
    // Objects autoreleased earlier in the frame live until here, so updates, the scene switch and
    // drawing can use them without a reference of their own.
    AutoreleasePool::instance().clear();
    hooks = appHooks();  // the first hook may have replaced itself
    if (hooks) hooks->afterAutorelease();
    ++totalFrames_;
}

}  // namespace engine
