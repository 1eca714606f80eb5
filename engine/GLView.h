#pragma once
// The GL view: the window the engine draws into, headless here. It maps the frame (the
// window in device pixels) onto the design resolution (the size in points the application
// lays out for) under a resolution policy:
//   ExactFit: stretched to fill; x and y scale differ.
//   ShowAll:  uniform scale so all of the design fits; bars on two sides (letter-box).
//   NoBorder: uniform scale so the frame is filled; part of the design is cut off.
// Until a design resolution is set it equals the frame size (scale 1).
//
// Frame points are in pixels with the origin at the top-left corner, y down (as a device
// reports touches); design points have the origin at the bottom-left, y up.
// Default frame: 1280 x 720. Engine thread only.
#include "engine/Types.h"

namespace engine {

enum class ResolutionPolicy { Unknown, ExactFit, NoBorder, ShowAll };

class GLView {
public:
    // The process's view (the director uses it unless another one is attached).
    static GLView& instance();
    // Restores instance() to its initial state (tests).
    static void reset();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // Frame pixels per design point.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels from the bottom-left.
    const Rect& getViewPortRect() const { return viewPort_; }
    // The part of the design area inside the frame (smaller than the design under NoBorder).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Vec2 frameToDesign(const Vec2& framePoint) const;
    Vec2 designToFrame(const Vec2& designPoint) const;

private:
    void update();

    Size frameSize_{1280, 720};
    Size designSize_{1280, 720};
    ResolutionPolicy policy_ = ResolutionPolicy::Unknown;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewPort_{0, 0, 1280, 720};
};

}  // namespace engine
