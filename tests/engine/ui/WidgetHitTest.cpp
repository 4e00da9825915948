/*
 * Checks which points a widget accepts, first by asking hitTest and isClippingParentContainsPoint
 * directly, then by tapping through the GL view. The direct checks use trees that are not added to
 * the scene; the tap test adds its tree to the fixture's scene so that touches can reach it. Two
 * of the tests load widgets/all_kinds, so their coordinates depend on the boxes laid out in that
 * file.
 */
#include <gtest/gtest.h>

#include "WidgetStage.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"

using engine::Button;
using engine::Layout;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

class WidgetHitTest : public WidgetStage {};

// The position is the panel's lower-left corner: panel(50, 0, 100, 100, ...) covers 50 to 150
// across in its parent's space.
Layout* panel(float x, float y, float w, float h, bool clipping) {
    Layout* layout = Layout::create();
    layout->setPosition(Vec2(x, y));
    layout->setContentSize(Size(w, h));
    layout->setClippingEnabled(clipping);
    return layout;
}

TEST_F(WidgetHitTest, NodeBoxWithItsEdges) {
    Widget* root = engine::LayoutReader::load("widgets/all_kinds");
    ASSERT_NE(root, nullptr);
    Widget* button = root->findByName("Button_inside");  // world box (120, 170) to (220, 230)
    // Points on the border count as inside, on the low and the high edge alike; a tenth of a point
    // beyond is a miss.
    const struct {
        Vec2 at;
        bool hit;
    } cases[] = {
        {Vec2(120, 170), true}, {Vec2(220, 230), true},    {Vec2(170, 200), true},
        {Vec2(220.1f, 200), false}, {Vec2(119.9f, 200), false}, {Vec2(170, 230.1f), false},
    };
    for (const auto& c : cases) EXPECT_EQ(button->hitTest(c.at), c.hit) << c.at.x << "," << c.at.y;
}

TEST_F(WidgetHitTest, EveryClippingPanelAboveMustContainThePoint) {
    // outer clips (0..100), inner clips (50..150) but sits in outer, the button spans 60..140.
    struct Case {
        const char* label;
        bool plainNodeBetween;  // a plain node between outer and inner ends the walk
        bool innerClips;
        Vec2 at;
        bool contained;
    };
    // At x = 120 the inner panel (50..150) accepts and the outer one (0..100) refuses, so the
    // answer shows whether the walk got as far as the outer panel.
    const Case cases[] = {
        {"inside both", false, true, Vec2(80, 50), true},
        {"inside inner only", false, true, Vec2(120, 50), false},
        {"inner not clipping, outside outer", false, false, Vec2(120, 50), false},
        {"walk ends at a plain node", true, true, Vec2(120, 50), true},
        {"outside the nearest clipping panel", true, true, Vec2(155, 50), false},
    };
    for (const Case& c : cases) {
        Layout* outer = panel(0, 0, 100, 100, true);
        Layout* inner = panel(50, 0, 100, 100, c.innerClips);
        if (c.plainNodeBetween) {
            engine::Node* plain = engine::Node::create();
            outer->addChild(plain);
            plain->addChild(inner);
        } else {
            outer->addChild(inner);
        }
        Button* button = Button::create();
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(Size(80, 20));
        button->setPosition(Vec2(50, 50));  // inner space: 10..90, world 60..140
        inner->addChild(button);
        EXPECT_EQ(button->isClippingParentContainsPoint(c.at), c.contained) << c.label;
    }
}

TEST_F(WidgetHitTest, TouchesHonourClippingAndDimButtons) {
    Widget* root = engine::LayoutReader::load("widgets/all_kinds");
    ASSERT_NE(root, nullptr);
    scene_->addChild(root);
    int edgeClicks = 0, dimClicks = 0;
    root->findByName("Button_edge")->addClickEventListener([&](Widget*) { ++edgeClicks; });
    root->findByName("Button_dim")->addClickEventListener([&](Widget*) { ++dimClicks; });

    tap(Vec2(330, 200));  // on the button, outside its clipping panel
    EXPECT_EQ(edgeClicks, 0);
    tap(Vec2(300, 200));  // on the button inside the panel
    EXPECT_EQ(edgeClicks, 1);

    // A dim button is never hit; lit again, it is.
    Widget* dim = root->findByName("Button_dim");
    // hitTest goes by the box and says yes even for the dim button; the tap that follows is what
    // must give no click.
    EXPECT_TRUE(dim->hitTest(Vec2(500, 100)));
    tap(Vec2(500, 100));
    EXPECT_EQ(dimClicks, 0);
    dim->setBright(true);
    tap(Vec2(500, 100));
    EXPECT_EQ(dimClicks, 1);
}

}  // namespace
