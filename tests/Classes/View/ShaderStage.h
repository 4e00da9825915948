/*
 * Supplies the fixture that the shader tests share: SetUp prepares clock, view, running scene and
 * one named sprite frame, and static helpers then advance frames, announce a recreated renderer
 * and read uniforms. The helpers go through the engine's singletons, so they act on whatever scene
 * the director is running.
 */
#pragma once
// A running scene on a 960 x 640 window with the shader files of the asset
// bundle on the search path, a manual clock, and a texture to make sprites of.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/ProgramState.h"
#include "platform/FileUtils.h"

namespace shader_test {

inline std::string assetsFolder() {
    // Three steps up from the fixture path lead to the folder that holds the assets: /p/tests/a/b
    // gives /p/assets/. A trailing slash in the macro would use up one of the steps.
    return (std::filesystem::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path() / "assets").string() +
           "/";
}

class ShaderStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(0);
        view = engine::GlView::create("shaders", 960, 640);
        // The design size equals the window size, so positions in the tests are window coordinates
        // without scaling.
        view->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ExactFit);
        director().setGlView(view);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        engine::FileUtils::getInstance().addSearchPath(assetsFolder(), true);
        texture = engine::Texture::createWithSize("building", 64, 32);
        frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 32));
        // Registered under this name, the frame is found by createWithSpriteFrameName() without a
        // picture file.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, "building.png");
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }
    static void recreateRenderer() {
        // Only the event is sent; the renderer object stays the same.
        director().getEventDispatcher().dispatchCustomEvent(engine::Renderer::kEventRendererRecreated);
    }
    static float uniform(engine::Node* node, const std::string& name) {
        engine::ProgramState* state = node->getProgramState();
        // The -1 lies outside the values the tests set, so a missing state or uniform cannot pass
        // for a 0.
        return state != nullptr ? state->getUniformFloat(name, -1) : -1;
    }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    engine::Texture* texture = nullptr;
    engine::SpriteFrame* frame = nullptr;
};

}  // namespace shader_test
