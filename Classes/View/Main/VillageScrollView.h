#pragma once
// The scroll views with zoom of the city. Every offset that is set, at once or
// animated, is first kept within the container's bounds at the zoom in force
// (or at the target zoom of an animated zoom), so the city never moves or
// zooms past its edges.
//
// Made by create(); the city view owns its view as a child. GL thread only.

#include "ui/ZoomScrollView.h"

// The bounds and the kept offsets that both city views share.
class VillageBoundedScrollView : public engine::ZoomScrollView {
public:
    // The offset kept per axis within the bounds at the current zoom.
    virtual engine::Vec2 validOffset(const engine::Vec2& offset);
    // The offset kept per axis within the bounds at the given zoom.
    virtual engine::Vec2 validOffset(const engine::Vec2& offset, float scale);
    virtual engine::Vec2 minContainerOffsetWithScale(float scale);
    virtual engine::Vec2 maxContainerOffsetWithScale(float scale);

    void setContentOffset(const engine::Vec2& offset, bool animated = false) override;
    void setContentOffsetInDuration(const engine::Vec2& offset, float seconds) override;
    void setContentOffsetAndZoomScaleInDuration(const engine::Vec2& offset, float scale, float seconds,
                                                std::function<void()> completion) override;

protected:
    VillageBoundedScrollView() = default;
};

// The view that holds the whole city.
class VillageScrollView : public VillageBoundedScrollView {
public:
    static VillageScrollView* create();

    // True when the container rests on or past a bound at the current zoom.
    virtual bool isOutOfBoundary();

protected:
    VillageScrollView() = default;
};

// The same bounds for a background strip, with a softer fling. Nothing in the
// city creates it.
class VillageBackgroundScrollView : public VillageBoundedScrollView {
public:
    static constexpr float kDeaccelerateRate = 0.9f;
    static constexpr float kDeaccelerateDistance = 1.0f;

    static VillageBackgroundScrollView* create();

    float getScrollDeaccelerateRate() const override { return kDeaccelerateRate; }
    float getScrollDeaccelerateDistance() const override { return kDeaccelerateDistance; }

protected:
    VillageBackgroundScrollView() = default;
};
