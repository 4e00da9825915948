#pragma once
// Turns the target by an angle (degrees, clockwise) from its rotation at start.
// GL thread only, as every action.

#include "2d/IntervalAction.h"

namespace engine {

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    RotateBy() = default;

    float start_ = 0;
    float delta_ = 0;
};

}  // namespace engine
