#pragma once
// Moves the target in a straight line from where it is at start to a point.
// GL thread only, as every action.

#include "2d/IntervalAction.h"
#include "base/Geometry.h"

namespace engine {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    Action* reverse() const override;

private:
    MoveTo() = default;

    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
