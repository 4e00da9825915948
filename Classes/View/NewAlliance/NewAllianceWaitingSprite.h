#pragma once
// The turning sprite the alliance screens put over what waits for an answer:
// the frame "33567.png" in the middle of its parent, above everything else,
// turned 30 degrees a frame while the wait lasts. GL thread only.

#include <cstdint>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace alliance_waiting {

inline constexpr const char* kFrame = "33567.png";
inline constexpr int kZOrder = 2147473647;

// A new sprite centred on the parent with that scale; null without a parent or frame.
engine::Sprite* add(engine::Node* parent, float scaleX, float scaleY);
// Turns it by 30 degrees, kept within 360.
void turn(engine::Sprite* sprite);
// Removes it from its parent and forgets it.
void remove(engine::Sprite*& sprite);

// A new sprite centred on the parent with the parent's own scale, halved on
// a button; null without a parent or frame.
engine::Sprite* addOver(engine::Node* parent, bool halved);
// While waiting the sprite turns; once the wait is over it is removed and
// the slot cleared.
void follow(engine::Sprite*& sprite, bool waiting);
// The server's now in milliseconds, by which the waits time out.
int64_t serverNow();

}  // namespace alliance_waiting
