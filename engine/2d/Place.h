#pragma once
// Puts the target at a position at once.
// GL thread only, as every action.

#include "2d/InstantAction.h"
#include "base/Geometry.h"

namespace engine {

class Place : public InstantAction {
public:
    static Place* create(const Vec2& position);

    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override { return clone(); }

private:
    Place() = default;

    Vec2 position_;
};

}  // namespace engine
