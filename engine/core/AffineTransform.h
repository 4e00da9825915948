#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Node,
// world and draw transforms of the headless scene graph.
// Plain values: any thread.

#include "base/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return AffineTransform(); }
    static AffineTransform translation(float x, float y);

    Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
    // The inverse; identity when the transform is singular (a zero scale).
    AffineTransform inverse() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

// lhs * rhs applies rhs first, then lhs (parent * child gives the child's
// transform in the parent's parent space).
AffineTransform operator*(const AffineTransform& lhs, const AffineTransform& rhs);

}  // namespace engine
