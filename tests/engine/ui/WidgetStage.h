#pragma once
// A running scene on a 640 x 960 GL view (one frame pixel per design point)
// with the manual clock, for widget tests: taps and drags enter through the
// GL view in design points and frames are stepped by hand.

#include <gtest/gtest.h>

#include "StageFixture.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"

class WidgetStage : public ::testing::Test {
protected:
    static constexpr float kFrameWidth = 640;
    static constexpr float kFrameHeight = 960;

    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({KC_TEST_FIXTURES});
        stagefixture::open(stagefixture::Setup{"QWN", kFrameWidth, kFrameHeight, 0, 1000000}, view_, scene_);
    }

    // A frame of the given name and size in the sprite-frame cache.
    static void addFrame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, width, height)), name);
    }

    engine::ViewPoint frame(const engine::Vec2& design) const { return view_->framePointFromDesign(design); }
    void tap(const engine::Vec2& at) { view_->tap(frame(at)); }
    void press(const engine::Vec2& at, intptr_t id = 0) {
        const engine::ViewPoint p = frame(at);
        view_->handleTouchesBegin(1, &id, &p.x, &p.y);
    }
    void moveTo(const engine::Vec2& at, intptr_t id = 0) {
        const engine::ViewPoint p = frame(at);
        view_->handleTouchesMove(1, &id, &p.x, &p.y);
    }
    void release(const engine::Vec2& at, intptr_t id = 0) {
        const engine::ViewPoint p = frame(at);
        view_->handleTouchesEnd(1, &id, &p.x, &p.y);
    }
    // A drag in design points: moves steps, the director stepping between them.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int moves, float secondsPerMove) {
        view_->drag(frame(from), frame(to), moves, secondsPerMove);
    }
    static void frames(int count, float dt = 1.0f / 60) { stagefixture::step(dt, count); }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
};
