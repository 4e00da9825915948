#pragma once
// A running scene with the layouts of fixtures/f18a on the search path and a
// manual clock; frames are stepped by the test.

#include <gtest/gtest.h>

#include <string>

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

class PoolStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/f18a/"});
        view_ = engine::GlView::create("pool", 640, 960);
        view_->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ExactFit);
        director().setGlView(view_);
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    // Frames of dt seconds; each ends by draining the release pool.
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) director().step(dt);
    }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
};
