#pragma once
// A running 640 x 960 scene with the manual clock, the window layouts of
// these tests on the search path, touches made at design points and a few
// language texts loaded from a properties text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Config/LanguageConfig.h"
#include "StageFixture.h"
#include "Touches.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"

class WinmoreWindowStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({fixtures()});
        stagefixture::open(stagefixture::Setup{"winmore", 640, 960, 0, 1000000}, view_, scene_);
    }
    void TearDown() override {
        touches_.release();
    }

    static std::string fixtures() { return std::string(KC_TEST_FIXTURES) + "/winmore"; }
    static std::string shippedAssets() { return std::string(KC_TEST_FIXTURES) + "/../../../assets"; }

    engine::Touch* touchAt(float x, float y) { return touches_.at(engine::Vec2(x, y)); }
    static void frames(int count, float dt = 1.0f / 60) { stagefixture::step(dt, count); }

    static void loadTexts(const std::string& properties) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "winmore_window_texts.properties";
        ASSERT_TRUE(files.writeStringToFile(properties, path));
        LanguageConfig::getInstance()->loadPath(path);
    }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    stagefixture::Touches touches_{960};
};
