#pragma once
// The turning waiting sprite of the help screen and its list: put over a
// widget while a request is out, turned 30 degrees a frame, removed when the
// wait is over. GL thread only.

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

#include <cstdint>

namespace help_waiting {

// The server's now in milliseconds, by which the waits time out.
int64_t now();

// A sprite centred on the widget with the widget's scale (halved on a
// button), added to it; null when the frame cannot be made.
engine::Sprite* addOver(engine::Widget* widget, bool halved);
// While waiting the sprite turns; once the wait is over it is removed and
// the slot cleared.
void turn(engine::Sprite*& sprite, bool waiting);

}  // namespace help_waiting
