#pragma once
// One finger on the screen. Locations are design points: the location with y
// up (the scene's space), the view location with y down (as the view reports
// it); each also as it was at the previous report and at the touch's start.
//
// GL thread only; the GL view creates touches and keeps them from began to
// ended or cancelled.

#include "base/Geometry.h"
#include "base/RefCounted.h"

namespace engine {

class Touch : public RefCounted {
public:
    Touch() = default;

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // location - previous location.
    Vec2 getDelta() const { return Vec2(location_.x - previous_.x, location_.y - previous_.y); }
    Vec2 getLocationInView() const { return locationInView_; }
    Vec2 getPreviousLocationInView() const { return previousInView_; }
    Vec2 getStartLocationInView() const { return startInView_; }

    // The first report sets all three locations; later ones move the current
    // one to previous.
    void setTouchInfo(int id, const Vec2& location, const Vec2& locationInView);

private:
    int id_ = 0;
    bool started_ = false;
    Vec2 location_, previous_, start_;
    Vec2 locationInView_, previousInView_, startInView_;
};

}  // namespace engine
