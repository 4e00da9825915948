#pragma once
// Touches for the scene-graph tests, at design points (y up) on a screen of
// a given height: the held ones are handed straight to a node's click and
// touch calls, the view taps go through the view as a player's finger does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "2d/Node.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "ui/Widget.h"

namespace stagefixture {

// Made touches, kept until release() or the holder goes.
class Touches {
public:
    explicit Touches(float screenHeight) : height_(screenHeight) {}
    ~Touches() { release(); }
    Touches(const Touches&) = delete;
    Touches& operator=(const Touches&) = delete;

    engine::Touch* at(const engine::Vec2& point) {
        auto* touch = new engine::Touch();
        touch->setTouchInfo(0, point, engine::Vec2(point.x, height_ - point.y));
        touches_.push_back(touch);
        return touch;
    }
    // At the world centre of the node.
    engine::Touch* onNode(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return at(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // On the middle of the named widget below root; a failure and the far
    // corner of the screen when there is none.
    engine::Touch* on(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        EXPECT_NE(widget, nullptr) << name;
        if (widget == nullptr) return nowhere();
        return onNode(widget);
    }
    // The far top-right corner of a 640-point-wide screen: on no widget of a
    // window at the origin.
    engine::Touch* nowhere() { return at(engine::Vec2(639, height_ - 1)); }

    void release() {
        for (engine::Touch* touch : touches_) touch->release();
        touches_.clear();
    }

private:
    float height_;
    std::vector<engine::Touch*> touches_;
};

// A tap through the view at a design point of a screen of that height.
inline void tapThroughView(engine::GlView* view, float screenHeight, float x, float y) {
    view->tap(engine::ViewPoint{x, screenHeight - y});
}

// A tap through the view on the middle of the node.
inline void tapThroughView(engine::GlView* view, float screenHeight, engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tapThroughView(view, screenHeight, p.x, p.y);
}

}  // namespace stagefixture
