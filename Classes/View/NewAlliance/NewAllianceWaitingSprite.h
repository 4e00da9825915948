#pragma once
// The turning sprite the alliance screens put over what waits for an answer:
// the frame "33567.png" in the middle of its parent, above everything else.
// GL thread only.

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

}  // namespace alliance_waiting
