#pragma once
// Tints the target from its colour at start to a colour.
// GL thread only, as every action.

#include "2d/IntervalAction.h"
#include "core/Color.h"

namespace engine {

class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return create(duration, Color3B(r, g, b));
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    Action* reverse() const override;

private:
    TintTo() = default;

    Color3B from_;
    Color3B to_;
};

}  // namespace engine
