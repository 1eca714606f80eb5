#pragma once
// YULKMJ_CheckBtn: the choice button of the agent create-room dialog: a frame picture anchored
// at its left middle (at the button's position), a mark picture inside it that shows the
// choice, and an optional text on the frame. The button is selected exactly when its mark is
// visible. A touch that ends inside the frame's box, while the button is on the stage, visible
// (with every parent) and has a callback, toggles the mark and then calls the callback with
// the button itself; the callback of a group decides the final state, so the group behaves as
// one choice. Frame and mark are sprite-frame names of a loaded sheet. Engine thread only.
#include <functional>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class ZorvLableText;

class YULKMJ_CheckBtn : public ZorvGameLayer, public ZorvTouchElement {
public:
    using Callback = std::function<void(engine::Ref* touched)>;

    // Auto-released; `text` may be null (no label).
    static YULKMJ_CheckBtn* Create(const char* frame, const char* mark, const char* text, Callback callback);

    void SetIfSelected(bool selected);
    bool GetIfSelected() const;
    // Changes the label's text when the button has one.
    void SetButtonText(const char* text);
    // Moves the mark inside the frame.
    void SetPointPos(const engine::Point& point);
    bool IsButtonObject(const engine::Ref* object) const { return object == this; }
    // The label's text ("" without one).
    const char* GetButtonText() const;

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    YULKMJ_CheckBtn(const char* frame, const char* mark, const char* text, Callback callback);
    bool Touchable() const;
    bool InsideFrame(engine::Touch* touch) const;

    engine::RefPtr<engine::Sprite> m_pFrame;
    engine::RefPtr<engine::Sprite> m_pMark;
    engine::RefPtr<ZorvLableText> m_pLabel;
    Callback m_fnCallback;
};
