/*
 * Turns a file, texture, rect or sprite frame into the texture, rects, rotation flag, trim offset
 * and content size of one sprite. The create functions allocate a sprite, run the matching init
 * and pass both to autoreleaseIfInitialised; a successful init ends in setTextureRect or
 * setDisplayFrame, the two places that write the geometry. Both finish with updateOffsetPosition,
 * which reads the content size, rect, trim offset and flips and so has to run after they are
 * stored.
 */
#include "engine/Sprite.h"

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/LabelText.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/SpriteResources.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {
// Origin and size are both multiplied: at scale 2, origin (10, 5) and size 20x30 become (20, 10)
// and 40x60.
Rect scaled(const Rect& r, float s) { return Rect(r.origin * s, r.size * s); }
Rect wholeTexture(const Texture2D* texture) { return Rect(Vec2(), texture->getContentSize()); }
}  // namespace

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite::~Sprite() {
    // Both pointers are still null in a new sprite whose init was refused.
    if (frame_) frame_->release();
    if (texture_) texture_->release();
}

Sprite* Sprite::create() { return createNode<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    return autoreleaseIfInitialised(s, s->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    auto* s = new Sprite();
    return autoreleaseIfInitialised(s, s->initWithFile(file, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    return autoreleaseIfInitialised(s, s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* s = new Sprite();
    return autoreleaseIfInitialised(s, s->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    return autoreleaseIfInitialised(s, s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* s = new Sprite();
    return autoreleaseIfInitialised(s, s->initWithSpriteFrameName(name));
}

bool Sprite::init() {
    setTexture(nullptr);
    setTextureRect(Rect());
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = loadTextureOrLog(file, "Sprite::initWithFile");
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = loadTextureOrLog(file, "Sprite::initWithFile");
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // wholeTexture dereferences its argument, so a null texture gets an empty rect here and is
    // logged and refused by the overload called.
    return initWithTexture(texture, texture ? wholeTexture(texture) : Rect(), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("Sprite::initWithTexture: no texture");
        return false;
    }
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // setDisplayFrame reports no result, so a frame without a texture has to be caught here for
    // the caller to get false.
    if (!frame || !frame->getTexture()) {
        log("Sprite::initWithSpriteFrame: no frame");
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("Sprite::initWithSpriteFrameName: no frame [%s]", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    // The batch's own texture passes, which lets setDisplayFrame call this for a batched sprite.
    if (batchNode_ && texture != batchNode_->getTexture()) {
        log("Sprite::setTexture: a sprite in a batch keeps the batch's texture");
        return;
    }
    assignRetained(texture_, texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectInPixels_ = scaled(rect, contentScaleFactor());
    rotated_ = rotated;
    // A plain rect has no trim; an offset left from an earlier frame would shift the picture.
    unflippedOffset_ = Vec2();
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

// The trim offset is measured between the centres of the content box and the rect, while the
// result is the rect's corner. With content 100x80, rect 60x40 and trim (5, -3) it is (5 + 20, -3
// + 20) = (25, 17); flipped in x, the trim becomes -5 and the corner (15, 17).
void Sprite::updateOffsetPosition() {
    const Size& size = getContentSize();
    const Vec2 offset(flipX_ ? -unflippedOffset_.x : unflippedOffset_.x,
                      flipY_ ? -unflippedOffset_.y : unflippedOffset_.y);
    offsetPosition_ = Vec2(offset.x + (size.width - rect_.size.width) / 2,
                           offset.y + (size.height - rect_.size.height) / 2);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Tested before anything is written: if only setTexture refused, the sprite would keep the
    // batch's texture with another texture's rect.
    if (batchNode_ && frame->getTexture() != batchNode_->getTexture()) {
        log("Sprite::setDisplayFrame: a sprite in a batch keeps the batch's texture");
        return;
    }
    assignRetained(frame_, frame);
    setTexture(frame->getTexture());
    rect_ = frame->getRect();
    rectInPixels_ = frame->getRectInPixels();
    rotated_ = frame->isRotated();
    unflippedOffset_ = frame->getOffset();
    // Must come before updateOffsetPosition, which reads the content size back.
    setContentSize(frame->getOriginalSize());
    updateOffsetPosition();
}

bool Sprite::setDisplayFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("Sprite::setDisplayFrameWithName: no frame [%s]", name.c_str());
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

// Trim offset and original size are not compared, so a frame differing only in those also counts
// as displayed. A null frame gives false.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && texture_ && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
           frame->isRotated() == rotated_;
}

SpriteFrame* Sprite::displayFrame() const {
    if (isFrameDisplayed(frame_)) return frame_;
    if (!texture_) return nullptr;
    // The frame is built from pixel values, so the offset and size, kept in points, are scaled up;
    // rectInPixels_ already is. The new frame is not stored in frame_, so a later call builds
    // another.
    return SpriteFrame::createWithPixels(texture_, rectInPixels_, rotated_, unflippedOffset_ * contentScaleFactor(),
                                         getContentSize() * contentScaleFactor());
}

void Sprite::setFlipX(bool flip) {
    // Only the derived offset changes; unflippedOffset_ stays as given, so flipping twice restores
    // the first position.
    flipX_ = flip;
    updateOffsetPosition();
}

void Sprite::setFlipY(bool flip) {
    flipY_ = flip;
    updateOffsetPosition();
}

void Sprite::draw() {
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawSprite(this);
}

std::string Sprite::describe() const {
    // A null frame_ fails the first test, so getName is reached only with a frame. The name
    // disappears once another rect or texture is set.
    if (isFrameDisplayed(frame_) && !frame_->getName().empty()) return describeText("frame", frame_->getName());
    return {};
}

}  // namespace engine
