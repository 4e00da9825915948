/*
 * Builds, combines and inverts transforms by writing out the 2x3 matrix arithmetic, with a, b as
 * the first column, c, d as the second and tx, ty as the offset.
 */
#include "core/AffineTransform.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme. A quarter
    // turn (a 0, b 1, c -1, d 0) takes the box 0, 0, 2, 1 to -1, 0, 1, 2.
    const Vec2 corners[4] = {
        apply(r.origin),
        apply(Vec2(r.origin.x + r.size.width, r.origin.y)),
        apply(Vec2(r.origin.x, r.origin.y + r.size.height)),
        apply(Vec2(r.origin.x + r.size.width, r.origin.y + r.size.height)),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return AffineTransform();
    AffineTransform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset goes back through the inverted matrix: scale 2 with tx 10 gives scale 0.5 with tx
    // -5.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

AffineTransform operator*(const AffineTransform& l, const AffineTransform& r) {
    AffineTransform t;
    t.a = l.a * r.a + l.c * r.b;
    t.b = l.b * r.a + l.d * r.b;
    t.c = l.a * r.c + l.c * r.d;
    t.d = l.b * r.c + l.d * r.d;
    t.tx = l.a * r.tx + l.c * r.ty + l.tx;
    t.ty = l.b * r.tx + l.d * r.ty + l.ty;
    return t;
}

}  // namespace engine
