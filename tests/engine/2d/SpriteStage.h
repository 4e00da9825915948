#pragma once
// A running stage for the sprite, label and media tests: manual clock at 0,
// a 640 x 960 design view on the director, a running scene, and the 2d
// fixtures on the search path. The test main resets the engine around each test.

#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "platform/FileUtils.h"

class SpriteStage : public ::testing::Test {
protected:
    static inline const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/2d";

    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({kFixtures});
        stagefixture::open(stagefixture::Setup{"sprites", 640, 960, 960, 0}, view, scene);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt, int frames = 1) { stagefixture::step(dt, frames); }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
};
