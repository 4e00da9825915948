#include "base/Geometry.h"

namespace engine {

// Exact comparison: values come from the same parse or the same arithmetic, and
// a tolerance would make equality intransitive.
bool Vec2::operator==(const Vec2& other) const { return x == other.x && y == other.y; }

bool Size::operator==(const Size& other) const { return width == other.width && height == other.height; }

bool Rect::operator==(const Rect& other) const { return origin == other.origin && size == other.size; }

}  // namespace engine
