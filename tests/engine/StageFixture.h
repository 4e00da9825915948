#pragma once
// A running stage for scene-graph tests: manual clock at 0, a 640 x 1136
// design view (fixed width) on the director, and a running scene. The
// engine is reset around every test by the test main.

#include <gtest/gtest.h>

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(0);
        view = engine::GlView::create("stage", 640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // Frames of dt seconds each.
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
};
