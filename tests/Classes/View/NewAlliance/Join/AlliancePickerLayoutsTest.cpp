// The shipped layouts of the alliance language picker, flag editor and flag
// confirmation, and of the applications and invitations tab, hold every
// widget those screens name, each of the kind the screen uses it as.

#include <string>
#include <vector>

#include "AllianceJoinStage.h"
#include "Constants/ui/widget_util.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// Loads each layout by its path, looks its widgets up by name and tests the run-time type of what
// comes back. A table pairs the layouts with the names and kinds expected in them, and one loop
// works through it. Two further passes look inside the flag rows and the flag panels, where the
// same child names recur and a search from the root would not tell which row or panel had
// answered.
enum class Kind { Panel, Text, Image, Button };

// The name is the exact key handed to ui_get_child_widget, so a widget renamed in a layout must be
// renamed here too.
struct Named {
    const char* name;
    Kind kind;
};

// An empty widget list is still a check: the layout itself has to load, as with "new/general_4_1".
struct LayoutCase {
    const char* layout;
    std::vector<Named> widgets;
};

// A null widget gives false for each kind, since dynamic_cast of a null pointer is null, so a
// missing widget and one of the wrong type fail alike. Panel asks only for presence and accepts
// any widget type; the other kinds also accept classes derived from theirs.
bool isKind(engine::Widget* widget, Kind kind) {
    switch (kind) {
        case Kind::Panel:
            return widget != nullptr;
        case Kind::Text:
            return dynamic_cast<engine::Text*>(widget) != nullptr;
        case Kind::Image:
            return dynamic_cast<engine::ImageView*>(widget) != nullptr;
        case Kind::Button:
            return dynamic_cast<engine::Button*>(widget) != nullptr;
    }
    // Reached only with a value outside the four enumerators; it gives the function a result on
    // that path too.
    return false;
}

class AlliancePickerLayouts : public AllianceJoinStage {};

TEST_F(AlliancePickerLayouts, EveryNamedWidgetIsThereAsItsKind) {
    // Kept apart from the table because one list serves three rows: 3 rows of 7 names make 21
    // checks further down.
    const std::vector<Named> flagRow = {{"icon_1", Kind::Image},    {"icon_2", Kind::Image},
                                        {"icon_3", Kind::Image},    {"left", Kind::Button},
                                        {"right", Kind::Button},    {"element_1", Kind::Image},
                                        {"element_3", Kind::Image}};
    const LayoutCase cases[] = {
        {"new/general_4_1", {}},
        {"new/mission_new_06_1", {{"Panel_4", Kind::Panel}, {"Panel_5", Kind::Panel}, {"Button_3", Kind::Button}}},
        {"new/league_new_league09_1", {{"Label_4", Kind::Text}}},
        // The applications and invitations tab: tabs, tip strip, row buttons, row card, empty tip.
        {"new/league_new_league14_1",
         {{"Panel_2", Kind::Panel}, {"Panel_3", Kind::Panel}, {"Image_3", Kind::Image}, {"Image_4", Kind::Image},
          {"Image_5", Kind::Image}, {"Image_6", Kind::Image}, {"Label_12", Kind::Text}, {"Label_13", Kind::Text},
          {"Label_14", Kind::Text}, {"Label_15", Kind::Text}}},
        {"new/league_new_league12_1", {{"Label_3", Kind::Text}}},
        {"new/league_new_league08_1",
         {{"Button_2", Kind::Button}, {"Button_3", Kind::Button}, {"Button_4", Kind::Button}}},
        {"new/league_new_league06_1",
         {{"Label_21", Kind::Text}, {"Label_20", Kind::Text}, {"Label_23", Kind::Text}, {"Image_22", Kind::Image},
          {"Button_3", Kind::Button}, {"Button_4", Kind::Button}}},
        {"new/league_main_07_league_war05_1", {{"Label_4", Kind::Text}, {"Button_2", Kind::Button}}},
        {"new/league_new_league10_1",
         {{"Label_3", Kind::Text}, {"Image_2", Kind::Image}, {"Image_3", Kind::Image}, {"Image_4", Kind::Panel},
          {"Image_5", Kind::Image}}},
        {"new/alliance_flagdesign_1",
         {{"flag_shape", Kind::Image}, {"flag_color", Kind::Image}, {"flag_pattern", Kind::Image},
          {"Panel_element_1", Kind::Panel}, {"Panel_element_2", Kind::Panel}, {"Panel_element_3", Kind::Panel}}},
        {"new/league_main_09_administrate19_1",
         {{"Panel_1", Kind::Panel}, {"Label_1", Kind::Text}, {"Label_2", Kind::Text}, {"Label_3", Kind::Text},
          {"Label_4", Kind::Text}, {"Button_1", Kind::Button}, {"Button_2", Kind::Button}, {"Panel_2", Kind::Panel},
          {"Label_5", Kind::Text}, {"Button_3", Kind::Button}}},
    };
    for (const LayoutCase& c : cases) {
        // All layouts share one test, so the path is attached to a failure to tell which round it
        // came from.
        SCOPED_TRACE(c.layout);
        // Starts at null in each round, so the previous layout's pointer cannot satisfy the
        // assertion below.
        engine::Widget* root = nullptr;
        createWidget(root, c.layout, engine::Vec2(0, 0));
        // A layout that does not load ends the whole test here, while a widget that fails below is
        // only recorded and the loop goes on.
        ASSERT_NE(root, nullptr);
        for (const Named& named : c.widgets) {
            EXPECT_TRUE(isKind(ui_get_child_widget(root, named.name), named.kind)) << named.name;
        }
    }
    // Each flag row and each flag panel has its own children.
    engine::Widget* design = nullptr;
    createWidget(design, "new/alliance_flagdesign_1", engine::Vec2(0, 0));
    ASSERT_NE(design, nullptr);
    for (const char* row : {"Panel_element_1", "Panel_element_2", "Panel_element_3"}) {
        for (const Named& named : flagRow) {
            // The inner lookup finds the row and the outer one searches only within it, so an
            // "icon_1" in one row cannot stand in for a missing one in another.
            EXPECT_TRUE(isKind(ui_get_child_widget(ui_get_child_widget(design, row), named.name), named.kind))
                << row << " " << named.name;
        }
    }
    engine::Widget* page = nullptr;
    createWidget(page, "new/league_main_09_administrate19_1", engine::Vec2(0, 0));
    ASSERT_NE(page, nullptr);
    for (const char* panel : {"Panel_1", "Panel_2"}) {
        for (const char* image : {"Image_1", "Image_2", "Image_3"}) {
            EXPECT_TRUE(isKind(ui_get_child_widget(ui_get_child_widget(page, panel), image), Kind::Image))
                << panel << " " << image;
        }
    }
}

}  // namespace
