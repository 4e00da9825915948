// The popup layer's layouts, in the tests' fixtures and as the game ships
// them, hold every widget the layer looks up, of the kind it uses it as, and
// the confirm and back windows built from them answer taps by their rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Constants/ui/ui.h"
#include "Data/LocalDataManager.h"
#include "PopupStage.h"
#include "View/Main/PopupLayer.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

enum class Kind { Any, Panel, Text, Image, Button, Bar };

// A missing widget fails for every kind: Any tests for null itself, and a dynamic_cast of a null
// pointer gives null again.
bool isKind(engine::Widget* widget, Kind kind) {
    switch (kind) {
        case Kind::Any: return widget != nullptr;
        case Kind::Panel: return dynamic_cast<engine::Layout*>(widget) != nullptr;
        case Kind::Text: return dynamic_cast<engine::Text*>(widget) != nullptr;
        case Kind::Image: return dynamic_cast<engine::ImageView*>(widget) != nullptr;
        case Kind::Button: return dynamic_cast<engine::Button*>(widget) != nullptr;
        case Kind::Bar: return dynamic_cast<engine::LoadingBar*>(widget) != nullptr;
    }
    return false;
}

// One widget the layer relies on. The parent is part of the row because panels of one layout reuse
// names, such as the confirm button found in both the one-button and the priced panel.
struct Expected {
    const char* layout;
    const char* parent;  // null: below the root
    const char* name;
    Kind kind;
};

// Where the layouts are read from: the tests' fixtures or the shipped assets.
class PopupLayerLayoutsTest : public popup_test::PopupStage, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PopupStage::SetUp();
        // Comes after the base set-up and replaces the whole list, so a layout loaded by a test is
        // found only in the directory under test and cannot be filled in from another.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + GetParam()});
        // Setting 2 asks at any price; without it the price of 20 used below would start at once
        // and open no window. The 1000 gems keep it from becoming a shortage.
        LocalDataManager::getInstance()->setDiamondCostAlert(2);
        setGems(1000);
    }
    void TearDown() override {
        // Puts the setting to 1 while the stage still stands, so the 2 used here is not what the
        // test leaves behind.
        LocalDataManager::getInstance()->setDiamondCostAlert(1);
        PopupStage::TearDown();
    }
    engine::Call* record(const std::string& name) {
        return engine::Call::create([this, name] { ran.push_back(name); });
    }
    // Taps, then lets the started actions run.
    void tapAndSettle(engine::Widget* widget) {
        // A failed assertion leaves only this helper, so a missing widget is reported without
        // being tapped and the calling test goes on to its own checks.
        ASSERT_NE(widget, nullptr);
        tapOn(widget);
        step(1.0f / 60, 2);
    }

    std::vector<std::string> ran;
};

TEST_P(PopupLayerLayoutsTest, EachLayoutHoldsTheWidgetsTheLayerLooksUp) {
    using P = PopupLayer;
    const Expected names[] = {
        {P::kMessageLayout, nullptr, P::kMessageIcon, Kind::Image},
        {P::kMessageLayout, nullptr, P::kMessageText, Kind::Text},
        {P::kDialogLayout, nullptr, P::kTitleText, Kind::Text},
        {P::kDialogLayout, nullptr, P::kBodyText, Kind::Text},
        {P::kDialogLayout, nullptr, P::kCloseButton, Kind::Any},
        {P::kDialogLayout, nullptr, P::kOneButtonPanel, Kind::Panel},
        {P::kDialogLayout, P::kOneButtonPanel, P::kConfirmButton, Kind::Button},
        {P::kDialogLayout, nullptr, P::kCostPanel, Kind::Panel},
        {P::kDialogLayout, P::kCostPanel, P::kCostGemsPanel, Kind::Panel},
        {P::kDialogLayout, P::kCostPanel, P::kCostItemPanel, Kind::Panel},
        {P::kDialogLayout, P::kCostPanel, P::kCostText, Kind::Text},
        {P::kDialogLayout, P::kCostPanel, P::kConfirmButton, Kind::Button},
        {P::kDialogLayout, nullptr, P::kTwoButtonPanel, Kind::Panel},
        {P::kDialogLayout, P::kTwoButtonPanel, P::kLeaveButton, Kind::Button},
        {P::kDialogLayout, P::kTwoButtonPanel, P::kStayButton, Kind::Button},
        {P::kAutoRetryLayout, nullptr, P::kAutoRetryText, Kind::Text},
        {P::kAutoRetryLayout, nullptr, P::kAutoRetryBar, Kind::Bar},
    };
    for (const Expected& e : names) {
        SCOPED_TRACE(std::string(e.layout) + " " + (e.parent ? e.parent : "") + "/" + e.name);
        engine::Widget* root = engine::LayoutReader::load(e.layout);
        // A layout or parent that is missing ends the test, since nothing below it could be looked
        // up. A widget that is missing or of the wrong kind fails its own row only, and the
        // remaining rows are still checked.
        ASSERT_NE(root, nullptr);
        engine::Widget* parent = e.parent ? ui_get_child_widget(root, e.parent) : root;
        ASSERT_NE(parent, nullptr);
        // Searched below the parent rather than the root, so a widget of the same name in another
        // panel cannot satisfy the row.
        EXPECT_TRUE(isKind(ui_get_child_widget(parent, e.name), e.kind));
    }
}

TEST_P(PopupLayerLayoutsTest, TheConfirmWindowsButtonsAnswerInEitherPanel) {
    struct Case {
        const char* label;
        double price;
        const char* panel;  // whose confirm button is tapped; null: the close corner
        std::vector<std::string> ran;
    };
    // The price picks the panel: 20 shows the priced one and 0 the one-button one, so each
    // confirming row taps the button that is visible at its price.
    const Case cases[] = {
        {"priced, confirmed", 20, PopupLayer::kCostPanel, {"confirm"}},
        {"priceless, confirmed", 0, PopupLayer::kOneButtonPanel, {"confirm"}},
        {"priced, closed", 20, nullptr, {"cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ran.clear();
        popup->showConfirm("W100", c.price, record("confirm"), record("cancel"));
        engine::Widget* window = popup->getConfirmWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        engine::Widget* target = c.panel ? ui_get_child_widget(ui_get_child_widget(window, c.panel),
                                                               PopupLayer::kConfirmButton)
                                         : ui_get_child_widget(window, PopupLayer::kCloseButton);
        tapAndSettle(target);
        // Exactly one action per tap: the list would also differ if confirming ran the cancel
        // action as well, or if either ran twice.
        EXPECT_EQ(ran, c.ran);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_P(PopupLayerLayoutsTest, TheBackWindowStaysOnItsBodyAndClosesOnStayOrTheCorner) {
    // The second round opens the window again after the first has closed it, so it also shows that
    // a closed back window can come back with the right panel.
    for (const char* name : {PopupLayer::kStayButton, PopupLayer::kCloseButton}) {
        SCOPED_TRACE(name);
        popup->showBackWindow();
        engine::Widget* window = popup->getBackWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_TRUE(ui_get_child_widget(window, PopupLayer::kTwoButtonPanel)->isVisible());
        EXPECT_FALSE(ui_get_child_widget(window, PopupLayer::kOneButtonPanel)->isVisible());
        // The body is tapped first, while the window is open, to tell a tap inside it from one on
        // a closing widget. Done after the close it would prove nothing.
        tapAndSettle(ui_get_child_widget(window, PopupLayer::kBodyText));
        EXPECT_TRUE(window->isVisible());
        tapAndSettle(ui_get_child_widget(window, name));
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(popup->getMaskLayer()->isVisible());
    }
}

// Every test above runs once for each directory. The value is appended to the fixtures path, so
// the second one climbs three levels from there to reach the shipped assets.
INSTANTIATE_TEST_SUITE_P(Layouts, PopupLayerLayoutsTest, ::testing::Values("/popup", "/../../../assets"));

}  // namespace
