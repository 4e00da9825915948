// Every widget name the building screen, its deconstruct window and the
// level-up windows look up resolves, in the layout the game ships, to the
// kind the screen expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "View/Building/NewBuildingLayer.h"
#include "platform/FileUtils.h"
#include "ui/LayoutReader.h"
#include "ui/Widget.h"

namespace {

// Selects the typed lookup that isKind uses, so a widget found under the right name but of another
// type still fails.
enum class Kind { Text, Button, Image, Panel, Bar };

// One expected widget. The parent narrows the search where a name occurs more than once in a
// layout, as in the two panels of the deconstruct window.
struct Entry {
    const char* parent;  // null: the root
    const char* name;
    Kind kind;
};

struct LayoutCase {
    const char* layout;
    std::vector<Entry> entries;
};

// Finds the parent by name first, then asks the getter of the wanted type for the child; a null
// from that getter means the name or the type does not match. The return after the switch is
// reached only by a value outside the enum.
bool isKind(engine::Widget* root, const Entry& e) {
    engine::Widget* parent = e.parent != nullptr ? ui_get_child_widget(root, e.parent) : root;
    switch (e.kind) {
        case Kind::Text: return ui_get_child_text(parent, e.name) != nullptr;
        case Kind::Button: return ui_get_child_button(parent, e.name) != nullptr;
        case Kind::Image: return ui_get_child_imageview(parent, e.name) != nullptr;
        case Kind::Panel: return ui_get_child_layout(parent, e.name) != nullptr;
        case Kind::Bar: return ui_get_child_loadingbar(parent, e.name) != nullptr;
    }
    return false;
}

// Builds the expectations by layout. The building screen and the deconstruct window use the name
// constants of NewBuildingLayer, so renaming one there is checked here too; the other windows'
// names are spelled out and must be kept in step by hand.
std::vector<LayoutCase> cases() {
    using N = NewBuildingLayer::Names;
    using D = NewBuildingLayer::DeconstructNames;
    // The price note is listed for the left panel only, so it stays outside the loop that treats
    // both panels alike.
    std::vector<Entry> deconstruct = {{nullptr, D::kClose, Kind::Button}, {nullptr, D::kTitle, Kind::Text},
                                      {D::kLeft, D::kPriceNote, Kind::Panel}};
    // Both panels use the same child names, so each child is looked up below its own panel. Each
    // pass adds 7 entries (the panel, five texts, a button), which with the 3 above makes 17.
    for (const char* panel : {D::kLeft, D::kRight}) {
        deconstruct.push_back({nullptr, panel, Kind::Panel});
        for (const char* text : {D::kName, D::kNumber, D::kDescription, D::kCaption, D::kValue}) {
            deconstruct.push_back({panel, text, Kind::Text});
        }
        deconstruct.push_back({panel, D::kButton, Kind::Button});
    }
    return {
        {NewBuildingLayer::kFrameLayout,
         {{nullptr, N::kDeconstructButton, Kind::Button},
          {nullptr, N::kUpgradeButton, Kind::Button},
          {nullptr, N::kIconPanel, Kind::Panel},
          {nullptr, N::kIcon, Kind::Image},
          {nullptr, N::kLockClock, Kind::Image},
          {nullptr, N::kLevel, Kind::Text},
          {nullptr, N::kLevelBar, Kind::Bar},
          {nullptr, N::kQueuePanel, Kind::Panel},
          {N::kQueuePanel, N::kQueueBar, Kind::Bar},
          {N::kQueuePanel, N::kQueueText, Kind::Text},
          {nullptr, N::kMaxPanel, Kind::Panel},
          {N::kMaxPanel, N::kMaxText, Kind::Text}}},
        {NewBuildingLayer::kDeconstructLayout, deconstruct},
        {"new/Popup_window_levelup1_1", {{nullptr, "Label_top", Kind::Text}, {nullptr, "Label_level", Kind::Text}}},
        {"new/Popup_window_levelup3_1",
         {{nullptr, "Label_top", Kind::Text}, {nullptr, "Image_icon", Kind::Image}, {nullptr, "Button_bt", Kind::Button}}},
        {"new/Popup_window_levelup2_1",
         {{nullptr, "Label_top", Kind::Text},
          {nullptr, "Panel_2", Kind::Panel},
          {nullptr, "Panel_3", Kind::Panel},
          {"Panel_3", "Image_icon", Kind::Image},
          {nullptr, "Panel_4", Kind::Panel},
          {nullptr, "Button_left", Kind::Button},
          {nullptr, "Button_right", Kind::Button}}},
        {"new/Popup_window_new_03_1",
         {{nullptr, "Image_14", Kind::Image},
          {nullptr, "Label_top", Kind::Text},
          {nullptr, "Label_10", Kind::Text},
          {nullptr, "Label_8", Kind::Text},
          {nullptr, "Button_close", Kind::Button}}},
        {"new/Popup_window_new_06_1",
         {{nullptr, "Panel_font1", Kind::Panel},
          {nullptr, "Panel_font2", Kind::Panel},
          {nullptr, "Panel_font3", Kind::Panel},
          {nullptr, "Panel_font4", Kind::Panel},
          {"Panel_font1", "Image_31", Kind::Image},
          {"Panel_font1", "Label_32", Kind::Text},
          {"Panel_font1", "Label_33", Kind::Text}}},
        {"new/coffers_new_5_1",
         {{nullptr, "Label_top", Kind::Text},
          {nullptr, "Label_text", Kind::Text},
          {nullptr, "Label_down", Kind::Text},
          {nullptr, "Button_down", Kind::Button},
          {nullptr, "Button_close", Kind::Button}}},
    };
}

}  // namespace

TEST(BuildingLayoutNames, EachNameResolvesToItsKindInTheShippedLayouts) {
    // Replaces the search paths with the assets folder, reached relative to the fixtures, so the
    // layouts read are the shipped ones and not test copies.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
    for (const LayoutCase& c : cases()) {
        SCOPED_TRACE(c.layout);
        engine::Widget* root = engine::LayoutReader::load(c.layout);
        // A layout that does not load ends the whole test, because its entries need a root. A
        // wrong name below only records a failure, so one run lists all the bad names of the
        // layouts it reaches.
        ASSERT_NE(root, nullptr);
        for (const Entry& e : c.entries) EXPECT_TRUE(isKind(root, e)) << (e.parent ? e.parent : "") << "/" << e.name;
    }
    // The left button of the deconstruct window is shown by the layout itself.
    engine::Widget* window = engine::LayoutReader::load(NewBuildingLayer::kDeconstructLayout);
    // No screen code has touched this freshly loaded window, so the visibility read here comes
    // from the layout alone.
    EXPECT_TRUE(ui_get_child_widget(ui_get_child_widget(window, "Panel_left"), "Button_l")->isVisible());
}
