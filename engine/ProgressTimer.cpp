/*
 * Holds the state of a progress display and works out the rectangle a bar timer shows. The setters
 * clamp percentage, midpoint and change rate, so getBarRect() relies on their ranges without
 * testing them again. draw() passes the timer itself to the renderer, and does nothing when the
 * director has none.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cstdio>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
namespace {
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
Vec2 clamp01(const Vec2& v) { return Vec2(clamp01(v.x), clamp01(v.y)); }

// The shown span [lo, hi] of one axis: `fraction` of it, centred on `mid`, kept inside 0..1.
void span(float mid, float fraction, float* lo, float* hi) {
    *lo = mid - fraction / 2;
    *hi = mid + fraction / 2;
    // An overhang is moved to the other side so the length stays the same: mid 0.25 with fraction
    // 0.8 gives -0.15 to 0.65, then 0 to 0.8.
    if (*lo < 0) {
        *hi -= *lo;
        *lo = 0;
    }
    if (*hi > 1) {
        *lo -= *hi - 1;
        *hi = 1;
    }
    *lo = std::max(0.0f, *lo);
}
}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    return autoreleaseIfInitialised(timer, timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer::create: no sprite");
        return false;
    }
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) return;
    assignRetained(sprite_, sprite);
    // The size is taken at this call only.
    setContentSize(sprite->getContentSize());
}

// With 0 as the first argument of max, a NaN ends up as 0.
void ProgressTimer::setPercentage(float percentage) { percentage_ = std::min(100.0f, std::max(0.0f, percentage)); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clamp01(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clamp01(rate); }

Rect ProgressTimer::getBarRect() const {
    const float alpha = percentage_ / 100.0f;
    float x0, x1, y0, y1;
    // The fraction runs from 1 - rate at 0% to 1 at 100%. At 25% a rate of 1 shows 0.25 of the
    // axis, 0.5 shows 0.625 and 0 shows it all.
    span(midpoint_.x, 1 - barChangeRate_.x + alpha * barChangeRate_.x, &x0, &x1);
    span(midpoint_.y, 1 - barChangeRate_.y + alpha * barChangeRate_.y, &y0, &y1);
    const Size& size = getContentSize();
    return Rect(x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height);
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    // A timer built by the constructor alone has no sprite until setSprite() is called.
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::draw() {
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawProgressTimer(this);
}

std::string ProgressTimer::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "type=%s percentage=%g", type_ == ProgressTimerType::Bar ? "bar" : "radial",
                  static_cast<double>(percentage_));
    return buf;
}

}  // namespace engine
