#pragma once
// Moves the target by an offset from where it is at start.
// GL thread only, as every action.

#include "2d/IntervalAction.h"
#include "base/Geometry.h"

namespace engine {

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    MoveBy() = default;

    Vec2 start_;
    Vec2 delta_;
};

}  // namespace engine
