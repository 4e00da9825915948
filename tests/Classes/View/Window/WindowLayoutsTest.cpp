// The window layouts the game ships and the test fixtures hold every name
// their windows look up, each of the kind the window expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"
#include "platform/FileUtils.h"

namespace {

// Checks two popup layouts, once from the shipped assets and once from the alert fixtures, so that
// the two sets cannot drift apart in the names and kinds listed here. Each test sets the search
// path and then runs the same two functions, which load a layout by its relative name and pass its
// root to expectNames. Where a name occurs more than once, the adaptive layout's check also pins
// which widget a lookup finds.
enum class Kind { Panel, Text, Button, Image };

struct Name {
    const char* name;
    Kind kind;
};

bool isKind(engine::Widget* widget, Kind kind) {
    switch (kind) {
        case Kind::Panel: return dynamic_cast<engine::Layout*>(widget) != nullptr;
        case Kind::Text: return dynamic_cast<engine::Text*>(widget) != nullptr;
        case Kind::Button: return dynamic_cast<engine::Button*>(widget) != nullptr;
        case Kind::Image: return dynamic_cast<engine::ImageView*>(widget) != nullptr;
    }
    return false;
}

void expectNames(engine::Widget* root, const std::vector<Name>& names) {
    ASSERT_NE(root, nullptr);
    for (const Name& n : names) {
        engine::Widget* widget = ui_get_child_widget(root, n.name);
        // Does not stop at a missing name, so one run reports every name the layout lacks.
        EXPECT_NE(widget, nullptr) << n.name;
        if (widget != nullptr) { EXPECT_TRUE(isKind(widget, n.kind)) << n.name; }
    }
}

// The widgets each slot panel must hold. The names repeat from slot to slot, so they are looked up
// from the slot and not from the root.
const std::vector<Name> kSlot = {{"Button_b", Kind::Button}, {"Button_r", Kind::Button}, {"Button_g", Kind::Button},
                                 {"icon_1", Kind::Image},    {"icon_2", Kind::Image},    {"Label", Kind::Text}};

void expectAdaptiveWindowLayout() {
    engine::Widget* root = engine::LayoutReader::load("new/Popup_window_new_10_1");
    expectNames(root, {{"Panel_up", Kind::Panel},
                       {"Label_text", Kind::Text},
                       {"Label_Title", Kind::Text},
                       {"Button_close", Kind::Button},
                       {"Image_left", Kind::Image},
                       {"Panel_down", Kind::Panel},
                       {"Panel_one", Kind::Panel},
                       {"Panel_two", Kind::Panel},
                       {"Panel_right", Kind::Panel},
                       {"Panel_left", Kind::Panel},
                       {"Panel_down_0", Kind::Panel}});
    // The assertion in expectNames returns from that function only, so a layout that failed to
    // load has to be caught again before the lookups below.
    if (root == nullptr) return;
    // Compares pointers: the lookup from the root must reach the very label inside the upper
    // panel, not another of that name.
    EXPECT_EQ(ui_get_child_text(ui_get_child_widget(root, "Panel_up"), "Label_text"),
              ui_get_child_text(root, "Label_text"));
    for (const char* slot : {"Panel_one", "Panel_right", "Panel_left"}) {
        SCOPED_TRACE(slot);
        expectNames(ui_get_child_widget(root, slot), kSlot);
    }
    // The one-button slot is found first below the buttons panel.
    engine::Widget* lower = ui_get_child_widget(root, "Panel_down");
    // Three slots hold a Button_b, so this depends on the order of the panels in the layout: if
    // another slot were found first, the pointers would differ.
    EXPECT_EQ(ui_get_child_widget(lower, "Button_b"),
              ui_get_child_widget(ui_get_child_widget(root, "Panel_one"), "Button_b"));
}

void expectReconnectLayout() {
    expectNames(engine::LayoutReader::load("new/Popup_window_new_05_1"),
                {{"Label_1", Kind::Text},
                 {"Label_6", Kind::Text},
                 {"Button_4", Kind::Button},
                 {"Button_7", Kind::Button},
                 {"Button_8", Kind::Button},
                 {"Button_9", Kind::Button}});
}

}  // namespace

TEST(WindowLayoutsTest, TheShippedLayoutsHoldEveryNameOfTheirWindows) {
    // The shipped assets lie three levels above the fixtures folder. The path is set in each test
    // because no fixture class does it.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets"});
    expectAdaptiveWindowLayout();
    expectReconnectLayout();
}

TEST(WindowLayoutsTest, TheFixtureLayoutsHoldEveryNameOfTheirWindows) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/alerts"});
    expectAdaptiveWindowLayout();
    expectReconnectLayout();
}
