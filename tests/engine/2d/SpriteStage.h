#pragma once
// A running stage for the sprite, label and media tests: manual clock at 0,
// a 640 x 960 design view on the director, a running scene, and the 2d
// fixtures on the search path. The test main resets the engine around each test.

#include <gtest/gtest.h>

#include <string>

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

class SpriteStage : public ::testing::Test {
protected:
    static inline const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/2d";

    void SetUp() override {
        engine::Clock::useManualClock(0);
        engine::FileUtils::getInstance().setSearchPaths({kFixtures});
        view = engine::GlView::create("sprites", 640, 960);
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
};
