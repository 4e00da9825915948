#pragma once
// Plain 2D geometry: a point, a size and a rectangle (origin and size).
// Plain values, no shared state: any thread.

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2() = default;
    Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    bool operator==(const Vec2& other) const;
    bool operator!=(const Vec2& other) const { return !(*this == other); }
};

// The square of the distance between two points: enough to compare distances.
inline float distanceSquared(const Vec2& a, const Vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    Size() = default;
    Size(float w, float h) : width(w), height(h) {}

    bool operator==(const Size& other) const;
    bool operator!=(const Size& other) const { return !(*this == other); }
};

struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    bool operator==(const Rect& other) const;
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

}  // namespace engine
