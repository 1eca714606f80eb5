/*
 * Maps between frame pixels and design points. Both setters store their sizes and end in update(),
 * which derives the scales and the centred viewport; the conversions and the visible area depend
 * on those results, so a size changed without update() would leave them stale.
 */
#include "engine/GLView.h"

#include <algorithm>

namespace engine {

GLView& GLView::instance() {
    static GLView view;
    return view;
}

void GLView::reset() { instance() = GLView(); }

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    // Until a policy is chosen the design follows the frame, which keeps both scales at 1.
    if (policy_ == ResolutionPolicy::Unknown) designSize_ = frameSize_;
    update();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0 || policy == ResolutionPolicy::Unknown) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    update();
}

void GLView::update() {
    float sx = designSize_.width > 0 ? frameSize_.width / designSize_.width : 1;
    float sy = designSize_.height > 0 ? frameSize_.height / designSize_.height : 1;
    switch (policy_) {
        case ResolutionPolicy::ShowAll: sx = sy = std::min(sx, sy); break;
        // The larger scale overfills one axis: a 960 x 640 design in a 1280 x 720 frame gets 4/3,
        // about 853 pixels high, so the viewport's y origin is about -67. ShowAll would take 1.125
        // and leave bars 100 pixels wide.
        case ResolutionPolicy::NoBorder: sx = sy = std::max(sx, sy); break;
        default: break;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    float w = designSize_.width * sx, h = designSize_.height * sy;
    viewPort_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (policy_ != ResolutionPolicy::NoBorder) return designSize_;
    // In that NoBorder example 960 x 540 points are visible, starting at y = 50.
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
}

Vec2 GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

Vec2 GLView::frameToDesign(const Vec2& p) const {
    // Frame y runs down and design y runs up, so y is flipped before the viewport offset is
    // removed.
    float fromBottom = frameSize_.height - p.y;
    return Vec2((p.x - viewPort_.origin.x) / scaleX_, (fromBottom - viewPort_.origin.y) / scaleY_);
}

Vec2 GLView::designToFrame(const Vec2& p) const {
    float fromBottom = p.y * scaleY_ + viewPort_.origin.y;
    return Vec2(p.x * scaleX_ + viewPort_.origin.x, frameSize_.height - fromBottom);
}

}  // namespace engine
