#include "engine/SpriteFrame.h"

#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {
Rect scaled(const Rect& r, float s) { return Rect(r.origin * s, r.size * s); }
}  // namespace

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    const float f = contentScaleFactor();
    return createWithPixels(texture, scaled(rect, f), false, Vec2(), rect.size * f);
}

SpriteFrame* SpriteFrame::createWithPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                           const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    if (!texture) {
        log("SpriteFrame::create: no texture");
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->setTexture(texture);
    frame->setRectInPixels(rectInPixels);
    frame->rotated_ = rotated;
    frame->setOffsetInPixels(offsetInPixels);
    frame->setOriginalSizeInPixels(originalSizeInPixels);
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

void SpriteFrame::setTexture(Texture2D* texture) { assignRetained(texture_, texture); }

void SpriteFrame::setRect(const Rect& rect) {
    rect_ = rect;
    rectInPixels_ = scaled(rect, contentScaleFactor());
}

void SpriteFrame::setRectInPixels(const Rect& rectInPixels) {
    rectInPixels_ = rectInPixels;
    rect_ = scaled(rectInPixels, 1.0f / contentScaleFactor());
}

void SpriteFrame::setOffsetInPixels(const Vec2& offsetInPixels) {
    offsetInPixels_ = offsetInPixels;
    offset_ = offsetInPixels / contentScaleFactor();
}

void SpriteFrame::setOriginalSizeInPixels(const Size& sizeInPixels) {
    originalSizeInPixels_ = sizeInPixels;
    originalSize_ = sizeInPixels / contentScaleFactor();
}

}  // namespace engine
