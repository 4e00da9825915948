/*
 * Checks what widgets hear when touches enter through the GL view: the order of events between
 * overlapping widgets, cancelled touches, blocked ancestors, the button's pressed look and removal
 * during a click. The panels made by target() write each event as "name:event" into heard_, and
 * the tests compare that log as a whole, so both order and absence count. Tests that run several
 * rounds clear the log before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetStage.h"
#include "ui/Button.h"
#include "ui/Layout.h"

using engine::Button;
using engine::Layout;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

class WidgetTouchTest : public WidgetStage {
protected:
    // A touch-enabled panel of 100 x 100 at (x, y) that writes what it hears.
    Layout* target(const std::string& name, float x, float y) {
        Layout* layout = Layout::create();
        layout->setName(name);
        layout->setContentSize(Size(100, 100));
        layout->setPosition(Vec2(x, y));
        layout->setTouchEnabled(true);
        layout->addTouchEventListener([this](Widget* sender, Widget::TouchEventType type) {
            // Indexed by the event's numeric value, so the strings must keep the order of
            // TouchEventType.
            static const char* names[] = {"began", "moved", "ended", "cancelled"};
            heard_.push_back(sender->getName() + ":" + names[static_cast<int>(type)]);
        });
        // The click is a separate callback; in the logs it comes right after the same widget's
        // "ended".
        layout->addClickEventListener([this](Widget* sender) { heard_.push_back(sender->getName() + ":click"); });
        return layout;
    }

    std::vector<std::string> heard_;
};

using Heard = std::vector<std::string>;

TEST_F(WidgetTouchTest, TapReachesTheFrontWidgetAndSwallowingDecidesTheBackOne) {
    for (bool swallow : {true, false}) {
        heard_.clear();
        Layout* back = target("back", 0, 0);
        Layout* front = target("front", 50, 50);
        // Both panels contain (75, 75) and the front one was added last. Without swallowing, each
        // phase goes to the front panel and then to the back one, and the front panel's click
        // comes before the back one hears the end.
        front->setSwallowTouches(swallow);
        scene_->addChild(back);
        scene_->addChild(front);
        tap(Vec2(75, 75));
        const Heard expected = swallow ? Heard{"front:began", "front:ended", "front:click"}
                                       : Heard{"front:began", "back:began", "front:ended", "front:click",
                                               "back:ended", "back:click"};
        EXPECT_EQ(heard_, expected) << "swallow " << swallow;
        // Both panels leave the scene before the next round; otherwise they would lie under the
        // new pair and could write into its log.
        back->removeFromParent();
        front->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, ReleaseOutsideEndsCancelledWithoutClick) {
    scene_->addChild(target("panel", 0, 0));
    press(Vec2(50, 50));
    // The point is outside the panel's 0..100, yet the panel still hears the move because the
    // touch began on it. Where the finger is at the release decides between cancelled and ended
    // with a click.
    moveTo(Vec2(150, 50));
    release(Vec2(150, 50));
    EXPECT_EQ(heard_, (Heard{"panel:began", "panel:moved", "panel:cancelled"}));

    heard_.clear();
    press(Vec2(50, 50));
    moveTo(Vec2(150, 50));
    moveTo(Vec2(90, 50));  // back inside before the release
    release(Vec2(90, 50));
    EXPECT_EQ(heard_, (Heard{"panel:began", "panel:moved", "panel:moved", "panel:ended", "panel:click"}));
}

TEST_F(WidgetTouchTest, HiddenOrDisabledAncestorsKeepTouchesAway) {
    struct Case {
        const char* label;
        bool parentVisible;
        bool parentEnabled;
        bool selfEnabled;
        bool hears;
    };
    // One switch is off in each blocked case, so every one of them must be enough by itself to
    // keep the child silent.
    const Case cases[] = {
        {"all on", true, true, true, true},
        {"parent hidden", false, true, true, false},
        {"parent disabled", true, false, true, false},
        {"self disabled", true, true, false, false},
    };
    for (const Case& c : cases) {
        heard_.clear();
        // The parent has no listener and writes nothing, so an entry in the log can come only from
        // the child.
        Layout* parent = Layout::create();
        parent->setContentSize(Size(200, 200));
        parent->setVisible(c.parentVisible);
        parent->setEnabled(c.parentEnabled);
        Layout* child = target("child", 0, 0);
        child->setEnabled(c.selfEnabled);
        parent->addChild(child);
        scene_->addChild(parent);
        tap(Vec2(50, 50));
        EXPECT_EQ(!heard_.empty(), c.hears) << c.label;
        parent->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, ButtonLooksPressedWhileTheTouchIsInside) {
    Button* button = Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(100, 50));
    button->setPosition(Vec2(100, 100));
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.2f);
    scene_->addChild(button);
    press(Vec2(100, 100));
    EXPECT_EQ(button->getState(), Button::State::Pressed);
    // The zoom scale is added to the normal size: 1 + 0.2 = 1.2. The button spans 50 to 150
    // across, so the move to 300 leaves it and brings back both the look and the scale.
    EXPECT_FLOAT_EQ(button->getPressedScale(), 1.2f);
    moveTo(Vec2(300, 100));
    EXPECT_EQ(button->getState(), Button::State::Normal);
    EXPECT_FLOAT_EQ(button->getPressedScale(), 1.0f);
    release(Vec2(300, 100));
    button->setBright(false);
    EXPECT_EQ(button->getState(), Button::State::Disabled);
}

TEST_F(WidgetTouchTest, AWidgetRemovedByItsOwnClickIsHeldUntilTheTouchIsDone) {
    Layout* panel = target("panel", 0, 0);
    // This takes the place of the click listener set by target(), which is why the expected log
    // has no "panel:click".
    panel->addClickEventListener([](Widget* sender) { sender->removeFromParent(); });
    scene_->addChild(panel);
    const std::size_t nodes = engine::Node::liveNodeCount();
    tap(Vec2(50, 50));
    // The pointer may be used here only because the release pool has not drained yet; after the
    // next frame the panel no longer exists.
    EXPECT_EQ(panel->getParent(), nullptr);
    frames(1);  // the release pool drains: the panel is gone
    EXPECT_EQ(engine::Node::liveNodeCount(), nodes - 1);
    tap(Vec2(50, 50));  // nothing hears it, nothing breaks
    EXPECT_EQ(heard_, (Heard{"panel:began", "panel:ended"}));
}

}  // namespace
