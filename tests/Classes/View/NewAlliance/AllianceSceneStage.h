/*
 * Puts the engine, the texts and the player data into one known state before a test body runs, and
 * takes the shared parts down after it. SetUp goes from the clock and texts to the view and the
 * running scene, then the data, and last the transport. Much of this lives in process-wide
 * singletons, so the player and alliance data are reset at both ends and no test sees what another
 * one left. A derived stage that overrides SetUp or TearDown has to call the one here too.
 */
#pragma once
// The alliance screens' common stage: a running scene on a 640 x 1136 view
// with the shipped layouts and English texts, a manual clock, the player
// "lord-7", a recording transport for the requests sent and the waiting
// frame. Screen stages add their own records and answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Touches.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Plugin/SFSClient.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace alliance_stage {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;
inline constexpr const char* kPlayer = "lord-7";
inline constexpr int64_t kStartMs = 5000000;

class SceneStage : public ::testing::Test {
protected:
    // Keeps the bare pointer, so the name has to outlive the fixture, as a string literal does.
    explicit SceneStage(const char* viewName) : viewName_(viewName) {}

    void SetUp() override {
        engine::Clock::useManualClock(kStartMs);
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
        engine::FileUtils::getInstance().setSearchPaths({assets});
        LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
        view_ = engine::GlView::create(viewName_, kViewWidth, kViewHeight);
        view_->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::ExactFit);
        director().setGlView(view_);
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        GameUser::getInstance()->resetAllData();
        // Set after the reset, so that nothing the reset clears can take the id away again.
        GameUser::getInstance()->setId(kPlayer);
        AllianceDataManager::getInstance()->resetAllData();
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
    }
    void TearDown() override {
        transportStandIn_.end();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    // Each step is told that 1/60 s has passed, so frames(30) covers half a second.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) director().step(1.0f / 60);
    }
    std::vector<std::string> commands() const { return transport_.sentCommands(); }

    const char* viewName_;
    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    RecordingPlatformClient transport_;
    stagefixture::Touches touches_{kViewHeight};
    TransportStandIn transportStandIn_;
};

}  // namespace alliance_stage
