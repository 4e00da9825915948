#include "View/Menu/RateWindowWidget.h"

#include <string>

#include "../CommonPopup/HostedStage.h"

namespace {

class RateWindowWidgetTest : public HostedStage {
protected:
    static int lit(RateWindowWidget* window) {
        int count = 0;
        for (int i = 1; i <= 5; ++i) {
            engine::Widget* panel = ui_get_child_widget(window->getRootWidget(), "Panel_" + std::to_string(i));
            if (ui_get_child_widget(panel, "Image_b")->isVisible()) ++count;
        }
        return count;
    }
};

TEST_F(RateWindowWidgetTest, StartsWithNoStarAndAHarmlessCallback) {
    auto* window = add<RateWindowWidget>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getStarsChosen(), 0);
    EXPECT_EQ(lit(window), 0);
    window->onOkClicked();
}

TEST_F(RateWindowWidgetTest, AStarLightsThatManyAndSendRunsTheCallback) {
    auto* window = add<RateWindowWidget>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    for (int star : {4, 2, 5}) {
        EXPECT_TRUE(window->onClick(tapOn(root, "Panel_" + std::to_string(star))));
        EXPECT_EQ(window->getStarsChosen(), star);
        EXPECT_EQ(lit(window), star);
    }
    window->lightStars(6);
    EXPECT_EQ(lit(window), 5);
    int done = 0;
    window->onOkClicked = [&done] { ++done; };
    EXPECT_FALSE(window->canBeClosed(tapOn(root, "Button_bt")));
    EXPECT_TRUE(window->onClick(tapOn(root, "Button_bt")));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(window->canBeClosed(tapOn(root, "Button_close")));
    EXPECT_FALSE(window->onClick(tapNowhere()));
}

}  // namespace
