#pragma once
// Fades the target's opacity from what it is at start to a value.
// GL thread only, as every action.

#include <cstdint>

#include "2d/IntervalAction.h"

namespace engine {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    bool initWithDuration(float duration, uint8_t opacity);
    uint8_t getToOpacity() const { return to_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    // A fade to a fixed value cannot be undone: null.
    Action* reverse() const override;

protected:
    FadeTo() = default;

    uint8_t from_ = 0;
    uint8_t to_ = 0;
};

}  // namespace engine
