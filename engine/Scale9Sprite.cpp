/*
 * Cuts a picture into nine source rects and computes the nine destination rects that cover the
 * content size. The factories end in initWithSpriteFrame(), which must record the picture size
 * before setCapInsets() clamps the insets against it. layout() rebuilds both rect arrays after a
 * change of insets or content size, so draw() only has to hand the node to the renderer.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/LabelText.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/SpriteResources.h"

namespace engine {
namespace {
float clampTo(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }

// Splits `total` into [first, middle, last] with the caps kept unless they do not fit.
std::array<float, 3> spans(float first, float last, float total) {
    // Caps 20 and 30 in a total of 100 give 20, 50, 30; in a total of 40 they shrink to 16, 0, 24.
    // Requiring caps > 0 avoids a division by zero when both caps are 0 and the total is negative.
    const float caps = first + last;
    if (caps > total && caps > 0) return {first * total / caps, 0, last * total / caps};
    return {first, total - caps, last};
}
}  // namespace

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    // Loaded here for its size alone; the rect overload loads the texture by file name again.
    Texture2D* texture = loadTextureOrLog(file, "Scale9Sprite");
    return texture ? create(file, Rect(Vec2(), texture->getContentSize()), capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = loadTextureOrLog(file, "Scale9Sprite");
    return texture ? createWithSpriteFrame(SpriteFrame::create(texture, rect), capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("Scale9Sprite: no frame [%s]", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("Scale9Sprite: no frame");
        return false;
    }
    assignRetained(frame_, frame);
    originalSize_ = frame->getOriginalSize();
    // The base version is named explicitly to bypass the override, which would run layout() with
    // insets not yet set for this frame. setCapInsets() then does the layout once.
    Node::setContentSize(originalSize_);
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const float w = originalSize_.width, h = originalSize_.height;
    // The origin must be zero too: a zero-size rect at (10, 10) takes the clamping branch. For a
    // 90 x 60 picture the default centre is (30, 20, 30, 20).
    if (capInsets.size.width == 0 && capInsets.size.height == 0 && capInsets.origin == Vec2()) {
        capInsets_ = Rect(w / 3, h / 3, w / 3, h / 3);
    } else {
        // The origin is clamped first so that w - x and h - y cannot go negative. With w = 100, x
        // = 80 and width 50, the width becomes 20 and the right cap 0.
        const float x = clampTo(capInsets.origin.x, 0, w), y = clampTo(capInsets.origin.y, 0, h);
        capInsets_ = Rect(x, y, clampTo(capInsets.size.width, 0, w - x), clampTo(capInsets.size.height, 0, h - y));
    }
    layout();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layout();
}

void Scale9Sprite::layout() {
    const float left = capInsets_.origin.x, top = capInsets_.origin.y;
    const float right = originalSize_.width - capInsets_.getMaxX();
    const float bottom = originalSize_.height - capInsets_.getMaxY();
    const std::array<float, 3> srcW{left, capInsets_.size.width, right};
    const std::array<float, 3> srcH{top, capInsets_.size.height, bottom};
    const std::array<float, 3> dstW = spans(left, right, getContentSize().width);
    const std::array<float, 3> dstH = spans(top, bottom, getContentSize().height);
    // Rows top to bottom, columns left to right; destination y grows upwards.
    float srcY = 0, dstTop = getContentSize().height;
    for (int row = 0; row < 3; ++row) {
        float srcX = 0, dstX = 0;
        for (int col = 0; col < 3; ++col) {
            // The index follows the order of the Slice enum, which the rect getters use as an
            // array index.
            source_[row * 3 + col] = Rect(srcX, srcY, srcW[col], srcH[row]);
            // dstTop is the upper edge of the row, so its height is subtracted to get the rect's
            // origin. With content height 100 and caps 20 and 30, the rows start at y = 80, 30 and
            // 0.
            dest_[row * 3 + col] = Rect(dstX, dstTop - dstH[row], dstW[col], dstH[row]);
            srcX += srcW[col];
            dstX += dstW[col];
        }
        srcY += srcH[row];
        dstTop -= dstH[row];
    }
}

void Scale9Sprite::draw() {
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawScale9Sprite(this);
}

std::string Scale9Sprite::describe() const {
    if (!frame_ || frame_->getName().empty()) return {};
    return describeText("frame", frame_->getName());
}

}  // namespace engine
