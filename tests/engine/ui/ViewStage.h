#pragma once
// A running scene on a 640 x 1136 view (one frame pixel per design point) and
// a manual clock, for the scroll, table and edit-box tests.

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"

struct ViewStage {
    ViewStage() {
        engine::Clock::useManualClock(1000000);
        view = engine::GlView::create("views", 640, 1136);
        director().setGlView(view);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) director().step(dt);
    }
    // A design point as the host reports it (y down).
    engine::ViewPoint at(float x, float y) const { return view->framePointFromDesign(engine::Vec2(x, y)); }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
};
