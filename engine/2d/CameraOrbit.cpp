/*
 * Drives a node's orbit camera through a timed interval. update writes start plus change times t
 * for the three values, and it reads nothing back from the target, so a run begins at the given
 * numbers whatever orbit the node had before.
 */
#include "2d/CameraOrbit.h"

#include "2d/Node.h"

namespace engine {

CameraOrbit* CameraOrbit::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* orbit = new CameraOrbit();
    orbit->initWithDuration(duration);
    orbit->radius_ = radius;
    orbit->deltaRadius_ = deltaRadius;
    orbit->angleZ_ = angleZ;
    orbit->deltaAngleZ_ = deltaAngleZ;
    orbit->angleX_ = angleX;
    orbit->deltaAngleX_ = deltaAngleX;
    orbit->autorelease();
    return orbit;
}

void CameraOrbit::update(float t) {
    if (!target_) return;
    target_->setOrbitCamera(
        OrbitCamera{radius_ + deltaRadius_ * t, angleZ_ + deltaAngleZ_ * t, angleX_ + deltaAngleX_ * t});
}

CameraOrbit* CameraOrbit::clone() const {
    CameraOrbit* copy = create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
    copy->setTag(tag_);
    return copy;
}

// Radius 10 with change 5 becomes radius 15 with change -5, which ends at 10 again. The tag is not
// carried over, as it is in clone.
CameraOrbit* CameraOrbit::reverse() const {
    return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

}  // namespace engine
