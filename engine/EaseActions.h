#pragma once
// Eases: run an interval action with its progress reshaped by a curve. Every kind is one
// instantiation of `Ease`, named below; create() returns an autoreleased action (null for a
// null inner action). The parameter is the rate for EaseIn/EaseOut/EaseInOut and the period
// for the elastic curves (default 0.3); the others ignore it.
// Reverse: the inner action's reverse under the mirrored curve (in <-> out, in-out stays;
// EaseIn and EaseOut keep their kind with the inverse rate); null when the inner action has
// no reverse.
#include "engine/Action.h"

namespace engine {

enum class EaseKind {
    In, Out, InOut,                                // t^rate and friends
    SineIn, SineOut, SineInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    BackIn, BackOut, BackInOut,                    // overshoot 1.70158
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

// The curve value at progress t (0..1) for `kind` with parameter `param`.
float easeValue(EaseKind kind, float t, float param);

// The curve of the reversed action: in and out swap, in-out stays, the rate curves stay.
constexpr EaseKind mirroredEase(EaseKind kind) {
    switch (kind) {
        case EaseKind::SineIn: return EaseKind::SineOut;
        case EaseKind::SineOut: return EaseKind::SineIn;
        case EaseKind::ExponentialIn: return EaseKind::ExponentialOut;
        case EaseKind::ExponentialOut: return EaseKind::ExponentialIn;
        case EaseKind::BackIn: return EaseKind::BackOut;
        case EaseKind::BackOut: return EaseKind::BackIn;
        case EaseKind::ElasticIn: return EaseKind::ElasticOut;
        case EaseKind::ElasticOut: return EaseKind::ElasticIn;
        case EaseKind::BounceIn: return EaseKind::BounceOut;
        case EaseKind::BounceOut: return EaseKind::BounceIn;
        default: return kind;
    }
}

// Shared part of every ease: drives the inner action.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(ActionInterval* inner);
    ActionInterval* inner_;
};

template <EaseKind Kind>
class Ease final : public ActionEase {
public:
    Ease(ActionInterval* inner, float param) : ActionEase(inner), param_(param) {}
    static Ease* create(ActionInterval* inner, float param = defaultParam()) {
        return inner ? autoreleased(new Ease(inner, param)) : nullptr;
    }
    float ease(float t) const override { return easeValue(Kind, t, param_); }
    ActionInterval* reverse() const override {
        ActionInterval* r = inner_->reverse();
        if (!r) return nullptr;
        bool inverseRate = (Kind == EaseKind::In || Kind == EaseKind::Out) && param_ != 0;
        return Ease<mirroredEase(Kind)>::create(r, inverseRate ? 1 / param_ : param_);
    }
    float getParam() const { return param_; }

private:
    static constexpr float defaultParam() {
        return Kind == EaseKind::ElasticIn || Kind == EaseKind::ElasticOut || Kind == EaseKind::ElasticInOut ? 0.3f
                                                                                                          : 2.0f;
    }
    float param_;
};

using EaseIn = Ease<EaseKind::In>;
using EaseOut = Ease<EaseKind::Out>;
using EaseInOut = Ease<EaseKind::InOut>;
using EaseSineIn = Ease<EaseKind::SineIn>;
using EaseSineOut = Ease<EaseKind::SineOut>;
using EaseSineInOut = Ease<EaseKind::SineInOut>;
using EaseExponentialIn = Ease<EaseKind::ExponentialIn>;
using EaseExponentialOut = Ease<EaseKind::ExponentialOut>;
using EaseExponentialInOut = Ease<EaseKind::ExponentialInOut>;
using EaseBackIn = Ease<EaseKind::BackIn>;
using EaseBackOut = Ease<EaseKind::BackOut>;
using EaseBackInOut = Ease<EaseKind::BackInOut>;
using EaseElasticIn = Ease<EaseKind::ElasticIn>;
using EaseElasticOut = Ease<EaseKind::ElasticOut>;
using EaseElasticInOut = Ease<EaseKind::ElasticInOut>;
using EaseBounceIn = Ease<EaseKind::BounceIn>;
using EaseBounceOut = Ease<EaseKind::BounceOut>;
using EaseBounceInOut = Ease<EaseKind::BounceInOut>;

}  // namespace engine
