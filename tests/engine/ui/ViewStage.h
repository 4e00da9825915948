#pragma once
// A running scene on a 640 x 1136 view (one frame pixel per design point) and
// a manual clock, for the scroll, table and edit-box tests.

#include "StageFixture.h"

struct ViewStage {
    ViewStage() { stagefixture::open(stagefixture::Setup{"views", 640, 1136, 1136, 1000000}, view, scene); }

    static engine::Director& director() { return engine::Director::getInstance(); }
    void frames(int count, float dt = 1.0f / 60) { stagefixture::step(dt, count); }
    // A design point as the host reports it (y down).
    engine::ViewPoint at(float x, float y) const { return view->framePointFromDesign(engine::Vec2(x, y)); }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
};
