/*
 * Maps linear progress to curve values and feeds them to a wrapped interval action. The curves are
 * pure functions picked by easeValue. ActionEase holds a reference on the inner action and passes
 * start, stop and each update on to it, with only the progress value changed.
 */
#include "engine/EaseActions.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kOvershoot = 1.70158f;

// Four parabolas with one steepness, shifted so that neighbours meet at 1. At t = 2/2.75 the
// second piece gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1. The added constants are the
// low points of the bounces, so a change to one breaks the joins.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    // The ends are returned exactly; at t = 0 the formula can leave a remainder of up to 2^-10.
    if (t <= 0 || t >= 1) return t;
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) return t;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// Dips below zero before rising: t = 0.5 with s = 1.70158 gives 0.25 * (1.35079 - 1.70158), about
// -0.088.
float backIn(float t, float s) { return t * t * ((s + 1) * t - s); }

float backOut(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

// The in-out form of a curve: its "in" half on [0, 0.5] and its "out" half on [0.5, 1].
template <class In, class Out>
float inOut(float t, In in, Out out) {
    return t < 0.5f ? in(t * 2) / 2 : 0.5f + out(t * 2 - 1) / 2;
}

}  // namespace

float easeValue(EaseKind kind, float t, float p) {
    switch (kind) {
        case EaseKind::In: return std::pow(t, p);
        case EaseKind::Out: return p != 0 ? std::pow(t, 1 / p) : 1.0f;
        case EaseKind::InOut:
            // The second half mirrors the first, unlike the Out kind, which takes a root. With p =
            // 2 and x = 0.5 it gives 0.75, where Out gives about 0.707.
            return inOut(t, [p](float x) { return std::pow(x, p); },
                         [p](float x) { return 1 - std::pow(1 - x, p); });
        case EaseKind::SineIn: return 1 - std::cos(t * kPi / 2);
        case EaseKind::SineOut: return std::sin(t * kPi / 2);
        case EaseKind::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
        case EaseKind::ExponentialIn: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case EaseKind::ExponentialOut: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case EaseKind::ExponentialInOut:
            if (t <= 0 || t >= 1) return t;
            return inOut(t, [](float x) { return std::pow(2.0f, 10 * (x - 1)); },
                         [](float x) { return 1 - std::pow(2.0f, -10 * x); });
        case EaseKind::BackIn: return backIn(t, kOvershoot);
        case EaseKind::BackOut: return backOut(t, kOvershoot);
        case EaseKind::BackInOut: {
            float s = kOvershoot * 1.525f;
            return inOut(t, [s](float x) { return backIn(x, s); }, [s](float x) { return backOut(x, s); });
        }
        case EaseKind::ElasticIn: return elasticIn(t, p);
        case EaseKind::ElasticOut: return elasticOut(t, p);
        case EaseKind::ElasticInOut:
            return inOut(t, [p](float x) { return elasticIn(x, p); }, [p](float x) { return elasticOut(x, p); });
        case EaseKind::BounceIn: return 1 - bounceOut(1 - t);
        case EaseKind::BounceOut: return bounceOut(t);
        case EaseKind::BounceInOut:
            return inOut(t, [](float x) { return 1 - bounceOut(1 - x); }, bounceOut);
    }
    return t;
}

// The inner action must not be null, since its duration is read before the body runs; Ease::create
// filters null out.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    inner_->retain();
}

ActionEase::~ActionEase() { inner_->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Back and elastic curves pass values below 0 or above 1 here, so the inner action must cope with
// them.
void ActionEase::update(float t) { inner_->update(ease(t)); }

}  // namespace engine
