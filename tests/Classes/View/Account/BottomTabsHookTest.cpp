// The account screens that the bottom bar's tabs lead to drop the bar's tab
// highlight when they leave the stage.

#include <functional>

#include "../Menu/MenuBottomStage.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/ModifyEmailLayer.h"

namespace bottom_test {
namespace {

// Builds on the bottom bar's own stage, so real taps light the tab before a screen is added and
// removed.
class BottomTabsHookTest : public BottomStage {
protected:
    bool itemTabLit() { return child("Image_81")->isVisible(); }
};

TEST_F(BottomTabsHookTest, EachAccountScreenLeavingTheStageDropsTheTabHighlightByDefault) {
    struct Case {
        const char* name;
        std::function<engine::Node*()> make;
    };
    // The casts give the three factories one return type, so one loop can treat the screens alike.
    const Case cases[] = {
        {"account centre", [] { return static_cast<engine::Node*>(JUXAccountLayer::create()); }},
        {"e-mail change", [] { return static_cast<engine::Node*>(ModifyEmailLayer::create()); }},
        {"pin code", [] { return static_cast<engine::Node*>(JUXAccountPinCodeLayer::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lights the tab again in each round, because the round before ended with it dark.
        tapOn(child("Panel_5", "Button_11"));
        step();
        ASSERT_TRUE(itemTabLit());
        engine::Node* screen = c.make();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        step();
        // Entering the stage must leave the highlight alone; only leaving drops it.
        EXPECT_TRUE(itemTabLit());
        screen->removeFromParent();
        // No step in between: the drop has to happen during the removal itself.
        EXPECT_FALSE(itemTabLit());
    }
}

}  // namespace
}  // namespace bottom_test
