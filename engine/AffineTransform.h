#pragma once
// A 2-D affine transform:  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
// `A * B` is the transform that applies B first, then A (so node-to-world is
// parent-to-world * node-to-parent).
#include "engine/Types.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return AffineTransform{}; }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a; t.b = b; t.c = c; t.d = d; t.tx = tx; t.ty = ty;
        return t;
    }

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed corners of `r`.
    Rect apply(const Rect& r) const;
    // The inverse; the identity when the transform is singular (a zero scale).
    AffineTransform inverse() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    AffineTransform operator*(const AffineTransform& first) const;
};

}  // namespace engine
