#pragma once
// A running 640 x 960 scene with the manual clock, the hosted windows' test
// layouts on the search path, and taps made on named widgets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Constants/ui/ui.h"
#include "StageFixture.h"
#include "Touches.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"

class HostedStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/hosted"});
        stagefixture::open(stagefixture::Setup{"hosted", 640, 960, 0, 1000000}, view_, scene_);
    }
    void TearDown() override {
        touches_.release();
    }

    // A window made by create, added to the scene.
    template <typename T>
    T* add() { return stagefixture::addCreated<T>(scene_); }

    engine::Touch* touchAt(const engine::Vec2& point) { return touches_.at(point); }
    // A tap on the middle of the named widget below root; a far corner of the
    // screen when there is none.
    engine::Touch* tapOn(engine::Widget* root, const std::string& name) { return touches_.on(root, name); }
    // A tap on no widget of a window at the origin.
    engine::Touch* tapNowhere() { return touches_.nowhere(); }

    static void frames(int count, float dt = 1.0f / 60) { stagefixture::step(dt, count); }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    stagefixture::Touches touches_{960};
};
