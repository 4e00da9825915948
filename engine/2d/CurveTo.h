#pragma once
// Moves the target along a cubic Bezier curve from where it is at start, with
// two control points, to an end point (all in the parent's space), at even
// speed in the curve parameter.
// GL thread only, as every action.

#include "2d/IntervalAction.h"
#include "base/Geometry.h"

namespace engine {

struct CurveConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class CurveTo : public IntervalAction {
public:
    static CurveTo* create(float duration, const CurveConfig& curve);

    const CurveConfig& getCurve() const { return curve_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    CurveTo* clone() const override;
    Action* reverse() const override;

private:
    CurveTo() = default;

    CurveConfig curve_;
    Vec2 start_;
};

}  // namespace engine
