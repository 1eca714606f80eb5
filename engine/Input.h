#pragma once
// Input injection: how the host's event loop and the tests feed touches, keys and pointer
// moves into the engine. Touch points are in frame pixels, origin at the top-left (as the
// platform reports them); they are converted to design space through the director's GL
// view and delivered through the director's touch dispatcher at once (not queued).
//
// A touch id is active from began to ended/cancelled. A began for an id that is already
// active, and moved/ended/cancelled for one that is not, are ignored (logged).
// Engine thread only.
#include <cstddef>

#include "engine/Touch.h"
#include "engine/Types.h"

namespace engine {

void injectTouchBegan(int id, float frameX, float frameY);
void injectTouchMoved(int id, float frameX, float frameY);
void injectTouchEnded(int id, float frameX, float frameY);
void injectTouchCancelled(int id, float frameX, float frameY);
// Began and ended at one design-space point (id `id`), for tests.
void tapAtDesignPoint(const Vec2& point, int id = 0);
// Delivers a hardware key to the keypad delegates; returns whether any received it.
bool injectKey(KeyCode key);
// A pointer move without a press: handed to AppHooks::pointerMoved in design space.
void injectPointerMoved(float frameX, float frameY);

std::size_t activeTouchCount();
// Forgets the active touches (without delivering anything).
void resetInput();

}  // namespace engine
