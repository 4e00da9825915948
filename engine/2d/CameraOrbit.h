#pragma once
// Moves a camera around the target on a sphere: radius, angle about the z
// axis and angle about the x axis (degrees) each go from a start by a change.
// Headless: the target keeps the orbit (Node::getOrbitCamera).
// GL thread only, as every action.

#include "2d/IntervalAction.h"

namespace engine {

class CameraOrbit : public IntervalAction {
public:
    static CameraOrbit* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);

    void update(float t) override;
    CameraOrbit* clone() const override;
    // From the end back to the start.
    CameraOrbit* reverse() const override;

private:
    CameraOrbit() = default;

    float radius_ = 0, deltaRadius_ = 0;
    float angleZ_ = 0, deltaAngleZ_ = 0;
    float angleX_ = 0, deltaAngleX_ = 0;
};

}  // namespace engine
