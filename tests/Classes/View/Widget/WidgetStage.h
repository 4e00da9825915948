#pragma once
// A running 640 x 960 scene with the manual clock, this folder's layouts on
// the search path and touches made at design points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "StageFixture.h"
#include "Touches.h"
#include "platform/FileUtils.h"

class WidgetStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/f18d"});
        stagefixture::open(stagefixture::Setup{"QWN", 640, 960, 0, 1000000}, view_, scene_);
    }
    void TearDown() override {
        touches_.release();
    }

    engine::Touch* touchAt(float x, float y) { return touches_.at(engine::Vec2(x, y)); }
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance().step(dt);
    }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    stagefixture::Touches touches_{960};
};
