#pragma once
// The tap rule shared by the screen layers: a release is far from its press
// when a press was recorded (both coordinates above 0) and the two lie 25
// points or more apart. With no press recorded a release is never far.

#include "base/Geometry.h"

namespace touch_chain {

bool isFarRelease(const engine::Vec2& pressed, const engine::Vec2& released);

}  // namespace touch_chain
