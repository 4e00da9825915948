#pragma once
// A running stage for scene-graph tests: manual clock, a fixed-width design
// view on the director, and a running scene. The engine is reset around
// every test by the test main.

#include <gtest/gtest.h>

#include <cstdint>

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"

namespace stagefixture {

struct Setup {
    const char* viewName = "stage";
    float width = 640;
    float height = 1136;
    // 0: the design height follows the frame.
    float designHeight = 1136;
    int64_t clockStart = 0;
};

// Starts the clock, puts a view of that setup on the director and runs a scene.
inline void open(const Setup& setup, engine::GlView*& view, engine::Scene*& scene) {
    engine::Clock::useManualClock(setup.clockStart);
    view = engine::GlView::create(setup.viewName, setup.width, setup.height);
    view->setDesignResolutionSize(setup.width, setup.designHeight, engine::ResolutionPolicy::FixedWidth);
    engine::Director::getInstance().setGlView(view);
    scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
}

// A window made by create, added to the scene; null when create fails.
template <typename Window>
Window* addCreated(engine::Scene* scene) {
    Window* window = Window::create();
    if (window != nullptr) scene->addChild(window);
    return window;
}

// Frames of dt seconds each.
inline void step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance().step(dt);
}

}  // namespace stagefixture

class StageTest : public ::testing::Test {
protected:
    void SetUp() override { stagefixture::open(stagefixture::Setup{}, view, scene); }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt, int frames = 1) { stagefixture::step(dt, frames); }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
};
