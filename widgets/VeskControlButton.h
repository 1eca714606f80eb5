#pragma once
// VeskControlButton: a push button on the engine's control base (engine/Control.h) with a
// nine-slice background and a title per state, its own press and select scales, a base scale
// and a touch area that may be larger or smaller than the drawn button. It is a touch element
// (ZorvTouchElement), so modal layers switch its touches off.
//
// States are the control's: normal 1, highlighted 2 (pressed), disabled 4, selected 8; a
// state without its own title, colour, label or background shows the normal state's.
// Pressing runs a 0.05 s scale to the press scale times the base scale and back on release;
// selecting (by a finger sliding onto the button without pressing it) to the select scale.
// The zoom action has the tag kZoomActionTag, so a new one always replaces the old.
//
// Touches: a targeted, swallowing press (events touch down, drag inside/outside/enter/exit,
// up inside/outside, cancel, see engine::ControlEvent) and, for touches it did not take, the
// all-touches move that selects the button under a sliding finger. The touch area is a
// rectangle centred on the button's position in its parent: the preferred size (the drawn
// size while none is set) times the touch-area scale.
//
// Created autoreleased; the per-state labels and backgrounds are children. Engine thread only.
#include <map>
#include <string>

#include "engine/Control.h"
#include "engine/RefPtr.h"
#include "framework/ui/ZorvTouchElement.h"

namespace engine {
class Scale9Sprite;
class SpriteFrame;
}  // namespace engine

class VeskControlButton : public engine::Control, public ZorvTouchElement {
public:
    static const int kZoomActionTag;
    static constexpr float kZoomTime = 0.05f;
    static const engine::Color3B kDisabledTint;  // (104, 104, 104)

    // A nine-slice background of the sheet frame (preferred size: the frame's size) and, as
    // the disabled background, the same frame tinted grey. Null when the frame is missing.
    static VeskControlButton* createBtn(const char* frame, float pressScale, float selectScale);
    // That background and an empty title label ("Arial", 30). Null for a null background.
    static VeskControlButton* create(engine::Scale9Sprite* background, float pressScale, float selectScale);

    // Base scale and the node's scale; the touch-area scale follows while it is still 1.
    void SetBtnScale(float scale);
    void SetTouchAreaScale(float scale) { m_fTouchAreaScale = scale; }
    float GetBtnScale() const { return m_fBaseScale; }
    float GetTouchAreaScale() const { return m_fTouchAreaScale; }
    bool isTouchInside(engine::Touch* touch) override;

    void setHighlighted(bool highlighted) override;
    // Ignored while highlighted or disabled.
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;
    void needsLayout() override;

    // --- per-state content -----------------------------------------------------------------
    void setTitleForState(const std::string& title, engine::ControlState state);
    std::string getTitleForState(engine::ControlState state) const;
    void setTitleColorForState(const engine::Color3B& color, engine::ControlState state);
    engine::Color3B getTitleColorForState(engine::ControlState state) const;
    // A label node (a TTF or bitmap-font label); it becomes a child.
    void setTitleLabelForState(engine::Node* label, engine::ControlState state);
    engine::Node* getTitleLabelForState(engine::ControlState state) const;
    // The state's label becomes a TTF label of that font (or size), keeping the other.
    void setTitleTTFForState(const std::string& fontName, engine::ControlState state);
    std::string getTitleTTFForState(engine::ControlState state) const;
    void setTitleTTFSizeForState(float size, engine::ControlState state);
    float getTitleTTFSizeForState(engine::ControlState state) const;
    // The state's label becomes a bitmap-font label of the file.
    void setTitleBMFontForState(const std::string& fntFile, engine::ControlState state);
    std::string getTitleBMFontForState(engine::ControlState state) const;
    void setBackgroundSpriteForState(engine::Scale9Sprite* sprite, engine::ControlState state);
    engine::Scale9Sprite* getBackgroundSpriteForState(engine::ControlState state) const;
    void setBackgroundSpriteFrameForState(engine::SpriteFrame* frame, engine::ControlState state);

    // A non-zero size turns background adjusting off and sizes every background; zero on.
    void setPreferredSize(const engine::Size& size);
    const engine::Size& getPreferredSize() const { return m_sizePreferred; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_bAdjustBackground; }
    void setMargins(int marginH, int marginV);
    void setLabelAnchorPoint(const engine::Vec2& anchor);
    void setZoomOnTouchDown(bool zoom) { m_bZoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_bZoomOnTouchDown; }
    bool isPushed() const { return m_bPushed; }

    // Given to every background sprite.
    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // --- touches ---------------------------------------------------------------------------
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::Event* event) override;

    engine::Node* m_pCurrentTitleLabel = nullptr;               // entry of the current state
    engine::Scale9Sprite* m_pCurrentBackground = nullptr;       // entry of the current state
    std::string m_strCurrentTitle;
    engine::Color3B m_colorCurrentTitle;

private:
    VeskControlButton(float pressScale, float selectScale);
    bool InitWithLabelAndBackground(engine::Node* label, engine::Scale9Sprite* background);
    // The event of a move with the touch `inside` or not, while the look (highlighted or
    // selected, switched by `turn`) is `on`: entering turns it on, leaving off.
    engine::ControlEvent DragEvent(bool inside, bool on, void (VeskControlButton::*turn)(bool));
    // Runs the zoom to `scale` times the base scale (replacing a running one).
    void ZoomTo(float scale);

    bool m_bPushed = false;
    bool m_bAdjustBackground = true;
    bool m_bZoomOnTouchDown = true;
    bool m_bInitialised = false;
    engine::Size m_sizePreferred;
    int m_iMarginH = 8, m_iMarginV = 2;
    engine::Vec2 m_ptLabelAnchor{0.5f, 0.5f};
    float m_fBaseScale = 1;
    float m_fTouchAreaScale = 1;
    float m_fPressScale, m_fSelectScale;
    // The last all-touches move position this button saw (pixels in its space).
    engine::Vec2 m_ptLastMove;
    bool m_bMoveSeen = false;

    std::map<unsigned, std::string> m_mapTitle;
    std::map<unsigned, engine::Color3B> m_mapTitleColor;
    std::map<unsigned, engine::RefPtr<engine::Node>> m_mapTitleLabel;
    std::map<unsigned, engine::RefPtr<engine::Scale9Sprite>> m_mapBackground;
    std::map<unsigned, std::string> m_mapBMFontFile;
};

// Helpers of the room-card purchase screen.
class VeskTools {
public:
    // The sum of the pixel positions of `node` and its ancestors, at most 11 nodes (the node
    // and 10 ancestors); scale and anchor are not applied. Zero for null.
    static engine::Point GetGloblePosition(engine::Node* node);
};
