/*
 * Turns host events into engine input, keeping a table of the touches now down. A began creates a
 * Touch and stores it under its id, a moved updates that same object, and an ended or cancelled
 * removes it. Each event is converted from frame to design coordinates and delivered before the
 * call returns, so handlers run inside the inject functions.
 */
#include "engine/Input.h"

#include <map>
#include <vector>

#include "engine/AppHooks.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"

namespace engine {
namespace {
// Active touches by id, each retained.
std::map<int, Touch*>& activeTouches() {
    static std::map<int, Touch*> touches;
    return touches;
}

Vec2 toDesign(float frameX, float frameY) {
    return Director::instance().activeView().frameToDesign(Vec2(frameX, frameY));
}

void deliver(TouchPhase phase, Touch* touch) { Director::instance().getTouchDispatcher().dispatch(phase, {touch}); }

// Updates the active touch `id` and delivers `phase`; ended and cancelled forget it.
void moveOrFinish(TouchPhase phase, int id, float frameX, float frameY) {
    auto it = activeTouches().find(id);
    if (it == activeTouches().end()) {
        log("injectTouch: touch %d is not active; ignored", id);
        return;
    }
    Touch* touch = it->second;
    touch->setTouchInfo(toDesign(frameX, frameY), Vec2(frameX, frameY), false);
    // Erased before delivery, so a handler already finds the id free and may begin it again. The
    // table's reference is released only after delivery, which keeps the touch valid for the
    // handlers.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) activeTouches().erase(it);
    deliver(phase, touch);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touch->release();
}
}  // namespace

void injectTouchBegan(int id, float frameX, float frameY) {
    if (activeTouches().count(id)) {
        log("injectTouchBegan: touch %d is already active; ignored", id);
        return;
    }
    auto* touch = new Touch(id);
    touch->setTouchInfo(toDesign(frameX, frameY), Vec2(frameX, frameY), true);
    // The table takes over the reference from new. It is stored before delivery, so a handler that
    // injects a move for this id finds it.
    activeTouches()[id] = touch;
    deliver(TouchPhase::Began, touch);
}

void injectTouchMoved(int id, float frameX, float frameY) { moveOrFinish(TouchPhase::Moved, id, frameX, frameY); }

void injectTouchEnded(int id, float frameX, float frameY) { moveOrFinish(TouchPhase::Ended, id, frameX, frameY); }

void injectTouchCancelled(int id, float frameX, float frameY) {
    moveOrFinish(TouchPhase::Cancelled, id, frameX, frameY);
}

void tapAtDesignPoint(const Vec2& point, int id) {
    Vec2 frame = Director::instance().activeView().designToFrame(point);
    // If the id is already active, this began is ignored and the ended below finishes the earlier
    // touch.
    injectTouchBegan(id, frame.x, frame.y);
    injectTouchEnded(id, frame.x, frame.y);
}

bool injectKey(KeyCode key) { return Director::instance().getKeypadDispatcher().dispatchKey(key); }

void injectPointerMoved(float frameX, float frameY) {
    if (AppHooks* hooks = appHooks()) hooks->pointerMoved(toDesign(frameX, frameY));
}

std::size_t activeTouchCount() { return activeTouches().size(); }

void resetInput() {
    // The table is emptied before any release, so code run by a release sees no stale entries.
    std::vector<Touch*> touches;
    for (auto& entry : activeTouches()) touches.push_back(entry.second);
    activeTouches().clear();
    for (Touch* t : touches) t->release();
}

}  // namespace engine
