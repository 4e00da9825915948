#pragma once
// A running scene on a 640 x 960 GL view (one frame pixel per design point)
// with the manual clock, the test fixtures on the search path, and touches
// made at design points.

#include <gtest/gtest.h>

#include <string>

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "StageFixture.h"
#include "Touches.h"
#include "platform/FileUtils.h"
#include "ui/LayoutReader.h"
#include "ui/Widget.h"

class UiStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({KC_TEST_FIXTURES});
        stagefixture::open(stagefixture::Setup{"QWN", 640, 960, 0, 1000000}, view_, scene_);
    }
    void TearDown() override {
        touches_.release();
    }

    // A layout of fixtures/ui_helpers, on the stage.
    engine::Widget* load(const std::string& name) {
        engine::Widget* root = engine::LayoutReader::load("ui_helpers/" + name + ".csb");
        if (root != nullptr) scene_->addChild(root);
        return root;
    }

    // A touch at a design point (y up).
    engine::Touch* touchAt(float x, float y) { return touches_.at(engine::Vec2(x, y)); }

    void tap(float x, float y) { view_->tap(view_->framePointFromDesign(engine::Vec2(x, y))); }
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance().step(dt);
    }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    stagefixture::Touches touches_{960};
};
