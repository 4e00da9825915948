#pragma once
// One kind of request a management screen waits for: pending from begin()
// until end(), with the waiting sprite "33567.png" on the control that sent
// it. The server's refusal comes as an "_error" notification the screen ends
// the wait on; endIfExpired() ends a wait that has had no answer for 30 s on
// the client clock, so the control works again. Owned by its screen as a
// member; GL thread only.

#include <cstdint>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class AllianceManageWait {
public:
    static constexpr int64_t kTimeoutMs = 30 * 1000;

    // Pending from now, the sprite centred on the control with its scale (no
    // sprite without a control or the frame).
    void begin(engine::Node* control);
    // Not pending, the sprite gone. Nothing when not pending.
    void end();
    // Ends a wait begun 30 s ago or earlier; true when it ended one.
    bool endIfExpired();
    // Turns the sprite by 30 degrees, for the screens whose sprite turns.
    void turn();

    bool isPending() const { return pending; }
    engine::Sprite* getSprite() const { return sprite; }

private:
    bool pending = false;
    int64_t sentAt = 0;
    engine::Sprite* sprite = nullptr;
};
