#pragma once
// The waiting frame of the item shop screens whose wait shows a spinner that
// does not turn: put on with the wait's start and taken off by its end.
// GL thread only.

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace still_wait_spinner {

// The frame centred on the host at that share of the host's scale, above
// everything else of the host; null without a host or the frame. Held until
// remove, so a host freed first leaves it only to be forgotten.
engine::Sprite* add(engine::Node* host, float share);
// Out of its host and forgotten; nothing for none.
void remove(engine::Sprite*& sprite);

}  // namespace still_wait_spinner
