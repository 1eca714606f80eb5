#pragma once
// Helpers of the message-box tests of both box classes: the box's background, buttons and
// text lines, and the box class's look reset to what the application scene gives it.
#include "ButtonsTestSupport.h"
#include "engine/Layer.h"
#include "engine/testing/FrameStepper.h"
#include "framework/ui/GameMsgBoxBase.h"
#include "framework/ui/ZorvLableText.h"

namespace buttonstest {

// The background: the box's last child (after the dimming layer of a large box).
inline engine::Node* BackgroundOf(const GameMsgBoxBase* box) {
    return box->getChildren().empty() ? nullptr : box->getChildren().back();
}

inline std::vector<ZorvButton*> ButtonsOf(GameMsgBoxBase* box) { return FindAll<ZorvButton>(box); }

// The text lines of a large box (every ZorvLableText but the countdown).
inline std::vector<ZorvLableText*> LinesOf(GameMsgBoxBase* box) {
    std::vector<ZorvLableText*> lines;
    for (ZorvLableText* l : FindAll<ZorvLableText>(box)) {
        if (l != box->m_pCountDownLabel) lines.push_back(l);
    }
    return lines;
}

inline bool Dims(const GameMsgBoxBase* box) {
    return !box->getChildren().empty() && dynamic_cast<engine::LayerColor*>(box->getChildren().front());
}

}  // namespace buttonstest
