// The resource overview screen on a 1136-point screen, built from the
// layouts the game ships: the header over the scroll area, the four columns
// and their taps, the way back through a title widget, and the opening
// through the main scene's screen stack.
#include <gtest/gtest.h>

#include <string>

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "LogCapture.h"
#include "../MainScene/MainSceneStage.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Main/ResourceDetailLayer.h"
#include "View/Main/ResourceInfoLayer.h"
#include "View/UIManager.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Given to the touch helper below, and the height expected of the background panel.
constexpr float kHeight = 1136;

class ResourceDetailTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Replaces the search paths with the shipped assets. It comes before create, so the screen
        // finds its layouts there.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
        screen = ResourceDetailLayer::create();
        ASSERT_NE(screen, nullptr);
        // The screen goes straight onto the stage's plain scene and not through open, so it has no
        // main scene above it; the last test of this fixture relies on that.
        scene->addChild(screen);
    }

    ResourceDetailLayer* screen = nullptr;
    stagefixture::Touches touches{kHeight};
};

TEST_F(ResourceDetailTest, TheHeaderSitsUnderTheTopBandAndTheScrollAreaSpansBetweenItsBorders) {
    engine::Widget* header = screen->getHeaderPanel();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getPosition().y, 910);
    EXPECT_EQ(header->getLocalZOrder(), ResourceDetailLayer::kHeaderZOrder);
    EXPECT_FALSE(header->isEnabled());
    engine::Widget* background = screen->getBackgroundPanel();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize().height, kHeight);
    EXPECT_EQ(background->getLocalZOrder(), 1);

    ResourceInfoLayer* area = screen->getResourceInfoLayer();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getParent(), screen);
    EXPECT_EQ(area->getDetailLayer(), screen);
    EXPECT_EQ(area->getTouchChainPriority(), 510);
    EXPECT_EQ(area->getLocalZOrder(), 510);
    EXPECT_TRUE(area->isTouchChainEnabled());
    EXPECT_EQ(screen->getChainNodes().size(), 1u);
    // The two borders leave the scroll view its height: 1136 - 226 - 150 = 760. It starts at y
    // 150, so its top edge is at 910, the y expected of the header above.
    EXPECT_EQ(area->getTopBorder(), 226);
    EXPECT_EQ(area->getBottomBorder(), 150);
    ASSERT_NE(area->getScrollView(), nullptr);
    EXPECT_EQ(area->getScrollView()->getContentSize().height, 760);
    EXPECT_EQ(area->getScrollView()->getPosition().y, 150);
    EXPECT_EQ(area->getContentSize().width, 640);
    // The layer's own content size is measured differently from the scroll view's: the screen
    // height less the resource menu, with the borders left in.
    EXPECT_EQ(area->getContentSize().height, kHeight - getUIResourceMenuHeight());
    EXPECT_FALSE(area->onClick(touches.at(engine::Vec2(320, 500))));
}

TEST_F(ResourceDetailTest, FourColumnsShowTheirLabelsAndTheFifthIsHidden) {
    engine::Widget* header = screen->getHeaderPanel();
    ASSERT_NE(header, nullptr);
    // Widget names count from 1 and the icon array from 0, hence column - 1. The expected strings
    // run from 100370 for column 1 to 100373 for column 4.
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        auto* text = engine::seekWidgetByName<engine::Text>(header, "text_" + std::to_string(column));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        EXPECT_EQ(text->getString(), "10037" + std::to_string(column - 1));
        EXPECT_EQ(screen->getResourceIcons()[column - 1], ui_get_child_widget(header, "icon_bottom_" + std::to_string(column)));
    }
    EXPECT_FALSE(ui_get_child_widget(header, "icon_bottom_5")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(header, "text_5")->isVisible());
}

TEST_F(ResourceDetailTest, AnIconTapIsTakenAndTheRestOfTheHeaderIsNot) {
    engine::Widget* header = screen->getHeaderPanel();
    // The icon itself takes the tap; the label of a visible column and a point off the widgets are
    // both refused. Icon 5 is refused although its widget exists in the layout, because it is
    // hidden.
    EXPECT_TRUE(screen->onClick(touches.on(header, "icon_bottom_3")));
    EXPECT_FALSE(screen->onClick(touches.on(header, "text_2")));
    EXPECT_FALSE(screen->onClick(touches.on(header, "icon_bottom_5"))) << "hidden";
    EXPECT_FALSE(screen->onClick(touches.nowhere()));
}

TEST_F(ResourceDetailTest, WithoutAMainSceneItsSceneIsNoneAndLogged) {
    // Capture starts before the call, so the message that getMainScene logs is caught.
    LogCapture log;
    EXPECT_EQ(screen->getMainScene(), nullptr);
    EXPECT_TRUE(log.contains("getMainScene"));
}

// Unlike the fixture above, this one runs a main scene, which open needs as the parent of the
// screen.
class ResourceDetailOpenTest : public scene_test::SceneStage {};

TEST_F(ResourceDetailOpenTest, OpenPutsTheScreenOnTheMainScenesStackUnderTheScene) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
    step();
    ResourceDetailLayer* opened = ResourceDetailLayer::open();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getParent(), scene);
    // The test fixes a range, both ends included, and not one value, so the screen stack stays
    // free to choose the priority within it.
    EXPECT_GE(opened->getTouchChainPriority(), 2000);
    EXPECT_LE(opened->getTouchChainPriority(), 7998);
    EXPECT_TRUE(shown(opened));
    // Started after the opening, so the check below concerns this one lookup and not what open may
    // have logged.
    LogCapture log;
    EXPECT_EQ(opened->getMainScene(), scene);
    EXPECT_FALSE(log.contains("getMainScene"));
}

}  // namespace
