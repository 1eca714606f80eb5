#pragma once
// Touches of the partner tests, through the engine's touch dispatcher: taps on buttons at
// their centre, drags between design points, and the shared message box's buttons.
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/testing/FrameStepper.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"

#include <vector>

namespace partnertaps {

// The world centre of a node in design space.
inline engine::Vec2 WorldCentre(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Taps a button at its centre and runs a frame; false when it is not on the stage.
inline bool Tap(ZorvButton* button) {
    if (!button || !button->isRunning()) return false;
    engine::tapAtDesignPoint(WorldCentre(button));
    engine::stepFrames(1);
    return true;
}

// Presses at `from`, moves through `path` and lifts at the last point (design space); a
// frame runs after each step.
inline void Drag(const engine::Vec2& from, const std::vector<engine::Vec2>& path, int id = 7) {
    engine::GLView& view = engine::Director::instance().activeView();
    const engine::Vec2 start = view.designToFrame(from);
    engine::injectTouchBegan(id, start.x, start.y);
    engine::stepFrames(1);
    engine::Vec2 last = start;
    for (const engine::Vec2& point : path) {
        last = view.designToFrame(point);
        engine::injectTouchMoved(id, last.x, last.y);
        engine::stepFrames(1);
    }
    engine::injectTouchEnded(id, last.x, last.y);
    engine::stepFrames(1);
}

// The first button below a node, depth first.
inline ZorvButton* FindButton(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (ZorvButton* button = dynamic_cast<ZorvButton*>(child)) return button;
        if (ZorvButton* deeper = FindButton(child)) return deeper;
    }
    return nullptr;
}

// Taps the shared message box's first (confirm) button.
inline bool TapBoxConfirm() {
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    return box->isRunning() && Tap(FindButton(box));
}

}  // namespace partnertaps
