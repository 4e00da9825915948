// The shipped layouts of the member screens hold every widget the screens
// look up, each of the kind the screen expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemberStage.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"

namespace member_test {
namespace {

// Loads each layout, finds the panel its names belong to, and checks that every name leads to a
// widget of the listed class. The table mirrors the lookups of the screens, so a widget renamed,
// removed or given another class in a layout shows up here by name. A screen that starts to look
// up another widget needs a new entry, as nothing ties the table to the screens' code.
enum class Kind { Text, Button, Image, Panel };

struct Named {
    const char* name;
    Kind kind;
};

// The dynamic_cast accepts classes derived from the expected one as well, which is enough for a
// screen that casts in the same way. A null widget matches no kind.
bool isKind(engine::Widget* widget, Kind kind) {
    switch (kind) {
        case Kind::Text: return dynamic_cast<engine::Text*>(widget) != nullptr;
        case Kind::Button: return dynamic_cast<engine::Button*>(widget) != nullptr;
        case Kind::Image: return dynamic_cast<engine::ImageView*>(widget) != nullptr;
        case Kind::Panel: return dynamic_cast<engine::Layout*>(widget) != nullptr;
    }
    // Each kind returns from the switch, so this is reached only by a value outside the
    // enumeration.
    return false;
}

class MemberLayoutsTest : public MemberStage {};

TEST_F(MemberLayoutsTest, EveryNamedWidgetIsThereAsItsKind) {
    using K = Kind;
    // The rows of the rank panels share these names. Only the first and the last of the four
    // panels are looked into; the two between them are checked just for being there.
    const std::vector<Named> rankRow = {{"Image_46", K::Image}, {"Image_47", K::Image}, {"Image_60", K::Image},
                                        {"Label_46", K::Text}};
    const struct {
        const char* layout;
        // Names repeat within one layout: "Label_1" and "Button_4" are under both "Panel_lv" and
        // "Panel_quit1". A search from the root could find the wrong one, so such names are looked
        // up from their own panel.
        const char* under;  // the panel the names are looked up in, or null for the root
        std::vector<Named> names;
    } cases[] = {
        {"new/league_main_06_leaguer_1", nullptr, {{"Image_3", K::Image}, {"Label_4", K::Text}}},
        {"new/league_main_03_Resource_help04_1",
         nullptr,
         {{"Label_9", K::Text},
          {"Label_10_0", K::Text},
          {"Image_8", K::Image},
          {"Image_9", K::Image},
          {"Label_10", K::Text},
          {"Button_8", K::Button}}},
        {"new/league_main_Popup_window_05_1", "Panel_bg", {{"Label_3", K::Text}, {"Button_4", K::Button}}},
        {"new/league_main_Popup_window_05_1",
         "Panel_t1",
         {{"Label_1", K::Text},
          {"Image_18", K::Image},
          {"Button_5", K::Button},
          {"Button_6", K::Button},
          {"Button_7", K::Button},
          {"Button_8", K::Button}}},
        {"new/league_main_Popup_window_07_1",
         nullptr,
         {{"Panel_lv", K::Panel},
          {"Panel_quit1", K::Panel},
          {"Panel_quit2", K::Panel},
          {"Button_5", K::Button},
          {"Button_6", K::Button}}},
        {"new/league_main_Popup_window_07_1",
         "Panel_lv",
         {{"Label_3", K::Text},
          {"Label_1", K::Text},
          {"Button_4", K::Button},
          {"Panel_lv1", K::Panel},
          {"Panel_lv2", K::Panel},
          {"Panel_lv3", K::Panel},
          {"Panel_lv4", K::Panel}}},
        {"new/league_main_Popup_window_07_1", "Panel_lv1", rankRow},
        {"new/league_main_Popup_window_07_1", "Panel_lv4", rankRow},
        {"new/league_main_Popup_window_07_1",
         "Panel_quit1",
         {{"Label_3", K::Text}, {"Label_1", K::Text}, {"Button_4", K::Button}}},
        {"new/league_main_09_administrate15_1", nullptr, {{"Image_3", K::Image}, {"Label_4", K::Text}}},
        {"new/league_new_league11_1",
         nullptr,
         {{"Label_8", K::Text},
          {"Label_9", K::Text},
          {"Panel_15", K::Panel},
          {"Panel_17", K::Panel},
          {"Panel_22", K::Panel},
          {"Image_7", K::Image},
          {"Label_28", K::Text},
          {"Label_10", K::Text},
          {"Label_11", K::Text},
          {"Image_16", K::Image}}},
        {"new/league_main_09_administrate03_1",
         nullptr,
         {{"Button_4", K::Button}, {"Panel_9", K::Panel}, {"Panel_10", K::Panel}, {"Panel_11", K::Panel}}},
        {"new/league_main_09_administrate03_1",
         "Panel_11",
         {{"Image_3", K::Image}, {"Label_7", K::Text}, {"Label_6", K::Text}}},
        {"new/league_main_09_administrate14_1",
         nullptr,
         {{"Label_5", K::Text}, {"Label_7", K::Text}, {"Label_6", K::Text}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + (c.under != nullptr ? std::string(" ") + c.under : ""));
        // Every case loads its layout anew, even one listed several times, so no case depends on
        // the one before it.
        engine::Widget* root = engine::LayoutReader::load(c.layout);
        ASSERT_NE(root, nullptr);
        engine::Widget* panel = c.under != nullptr ? ui_get_child_widget(root, c.under) : root;
        ASSERT_NE(panel, nullptr);
        for (const Named& named : c.names) {
            engine::Widget* widget = ui_get_child_widget(panel, named.name);
            // A missing widget ends the whole test here, not just its case, so later gaps show
            // only once this one is closed. A wrong kind is merely noted and the loop goes on. The
            // separate check also keeps the two apart, since isKind is false for both.
            ASSERT_NE(widget, nullptr) << named.name;
            EXPECT_TRUE(isKind(widget, named.kind)) << named.name;
        }
    }
}

}  // namespace
}  // namespace member_test
