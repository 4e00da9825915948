// Every widget name the account windows and screens look up resolves, in
// the layout the game ships and in the test layout, to the kind the screen
// expects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "View/Account/AccountChooseWindow.h"
#include "View/Account/CreateJUXAccountWindow.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Account/LoginErrorWindow.h"
#include "View/Account/LoginJUXAccountWindow.h"
#include "View/Account/LoginMainWindow.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/Account/OperateInstructionsScrollLayer.h"
#include "View/Account/OperateInstructionsWindow.h"
#include "platform/FileUtils.h"
#include "ui/LayoutReader.h"
#include "ui/Widget.h"

namespace {

// Each kind stands for one of the typed lookup helpers used in isKind, so a new kind needs a case
// there too.
enum class Kind { Text, Button, Image, Panel, Field };

// A widget to find, with the panel or button it is looked up under. The parent matters where a
// name repeats within a layout: C::kField is used under the e-mail, password and confirm panels,
// and a search from the root could not tell the three apart.
struct Entry {
    const char* parent;  // null: the root
    const char* name;
    Kind kind;
};

// A layout and the widgets expected in it. An empty list still checks that the layout loads, as
// for JUXAccountLayer::kBackgroundLayout.
struct LayoutCase {
    const char* layout;
    std::vector<Entry> entries;
};

// Tells whether the typed lookup for the entry's kind returns a widget. The name alone is not
// enough, since the screens use these same helpers and would get null for a widget they cannot use
// as that kind.
bool isKind(engine::Widget* root, const Entry& e) {
    // The parent is looked up by its own name from the root, even when it is itself nested, as
    // LJ::kEmailPanel is under LJ::kUpPanel. An entry therefore holds one parent name and not a
    // path.
    engine::Widget* parent = e.parent != nullptr ? ui_get_child_widget(root, e.parent) : root;
    switch (e.kind) {
        case Kind::Text: return ui_get_child_text(parent, e.name) != nullptr;
        case Kind::Button: return ui_get_child_button(parent, e.name) != nullptr;
        case Kind::Image: return ui_get_child_imageview(parent, e.name) != nullptr;
        case Kind::Panel: return ui_get_child_layout(parent, e.name) != nullptr;
        case Kind::Field: return ui_get_child_textfield(parent, e.name) != nullptr;
    }
    // Reached only for a value outside the enum, as each listed kind returns from the switch.
    return false;
}

// Builds the table from the name constants of the screens themselves, so a changed constant is
// checked against the layouts without an edit here. The two layouts new/register_new_3_1 and
// new/register_new_6_1 are listed with literal names instead, and those have to be kept in step by
// hand.
std::vector<LayoutCase> cases() {
    using A = AccountChooseWindow::Names;
    using C = CreateJUXAccountWindow::Names;
    using LM = LoginMainWindow::Names;
    using LJ = LoginJUXAccountWindow::Names;
    using E = LoginErrorWindow::Names;
    using J = JUXAccountLayer::Names;
    using M = ModifyEmailLayer::Names;
    using O = OperateInstructionsWindow::Names;
    using OS = OperateInstructionsScrollLayer::Names;
    // One-letter names for the kinds keep each entry of the table short enough to read as a row.
    const Kind T = Kind::Text, B = Kind::Button, I = Kind::Image, P = Kind::Panel, F = Kind::Field;
    return {
        {AccountChooseWindow::kLayout,
         {{nullptr, A::kPhoneImage, I}, {nullptr, A::kTitle, T}, {nullptr, A::kPrompt, T}, {nullptr, A::kCreatePanel, P},
          {A::kCreatePanel, A::kCreateIcon, I}, {A::kCreatePanel, A::kUnusedButton, B}, {A::kCreatePanel, A::kCreateButton, B},
          {nullptr, A::kChoicePanel, P}, {A::kChoicePanel, A::kEmailIcon, I}, {A::kChoicePanel, A::kFacebookIcon, I},
          {A::kChoicePanel, A::kNewButton, B}, {A::kChoicePanel, A::kHaveButton, B}, {A::kChoicePanel, A::kEmailButton, B},
          {nullptr, A::kCloseButton, B}}},
        {"new/register_new_3_1",
         {{nullptr, "Label_table", T}, {nullptr, "Label_text", T}, {nullptr, "Label_tip", T}, {nullptr, "Button_yes", B}}},
        {CreateJUXAccountWindow::kLayout,
         {{nullptr, C::kTitle, T}, {nullptr, C::kText, T}, {nullptr, C::kWarning, T}, {nullptr, C::kEmailPanel, P},
          {C::kEmailPanel, C::kEmailLabel, T}, {C::kEmailPanel, C::kField, F}, {nullptr, C::kPasswordPanel, P},
          {C::kPasswordPanel, C::kPasswordLabel, T}, {C::kPasswordPanel, C::kField, F}, {nullptr, C::kConfirmPanel, P},
          {C::kConfirmPanel, C::kPasswordLabel, T}, {C::kConfirmPanel, C::kField, F}, {nullptr, C::kCancelButton, B},
          {nullptr, C::kConfirmButton, B}, {nullptr, C::kCloseButton, B}}},
        {"new/register_new_6_1",
         {{nullptr, "Image_line", I}, {nullptr, "Image_01", I}, {nullptr, "Label_table", T}, {nullptr, "Label_text1", T},
          {nullptr, "Label_text2", T}, {nullptr, "Label_text3", T}, {nullptr, "Label_jux", T}, {nullptr, "Button_yes", B}}},
        {LoginMainWindow::kLayout,
         {{nullptr, LM::kLogo, I}, {nullptr, LM::kEmailButton, B}, {nullptr, LM::kFacebookButton, B},
          {nullptr, LM::kNewGameButton, B}, {nullptr, LM::kSupportButton, B}}},
        {LoginJUXAccountWindow::kLayout,
         {{nullptr, LJ::kLogo, I}, {nullptr, LJ::kUpPanel, P}, {LJ::kUpPanel, LJ::kForgotLink, T},
          {LJ::kUpPanel, LJ::kSignInButton, B}, {LJ::kUpPanel, LJ::kEmailPanel, P}, {LJ::kEmailPanel, LJ::kRowLabel, T},
          {LJ::kEmailPanel, LJ::kField, F}, {LJ::kUpPanel, LJ::kPasswordPanel, P}, {LJ::kPasswordPanel, LJ::kRowLabel, T},
          {LJ::kPasswordPanel, LJ::kField, F}, {nullptr, LJ::kDownPanel, P}, {LJ::kDownPanel, LJ::kNewGameButton, B},
          {LJ::kDownPanel, LJ::kSupportButton, B}, {LJ::kDownPanel, LJ::kBackButton, B}}},
        {LoginErrorWindow::kLayout,
         {{nullptr, E::kTitle, T}, {nullptr, E::kText, T}, {nullptr, E::kLeftButton, B}, {nullptr, E::kRightButton, B},
          {nullptr, E::kCentreButton, B}}},
        {JUXAccountLayer::kPanelLayout,
         {{nullptr, J::kLogo, I}, {nullptr, J::kNameTitle, T}, {nullptr, J::kName, T}, {nullptr, J::kEmailTitle, T},
          {nullptr, J::kEmail, T}, {nullptr, J::kFacebookTitle, T}, {nullptr, J::kFacebook, T}, {nullptr, J::kButton1, B},
          {nullptr, J::kButton2, B}, {nullptr, J::kPinButton, B}, {nullptr, J::kLockButton, B}, {nullptr, J::kHelpButton, B},
          {nullptr, J::kLogoutButton, B}, {J::kButton1, J::kIcon1, I}, {J::kButton2, J::kIcon2, I}}},
        {JUXAccountLayer::kBackgroundLayout, {}},
        {ModifyEmailLayer::kPanelLayout,
         {{nullptr, M::kText, T}, {nullptr, M::kField, F}, {nullptr, M::kSubmitButton, B}}},
        {OperateInstructionsWindow::kLayout, {{nullptr, O::kTitle, T}, {nullptr, O::kCloseButton, B}}},
        {OperateInstructionsScrollLayer::kItemLayout, {{nullptr, OS::kItemText, T}, {nullptr, OS::kItemNumber, T}}},
        {OperateInstructionsScrollLayer::kNoteLayout, {{nullptr, OS::kNoteText, T}}},
    };
}

TEST(AccountLayoutNamesTest, EachLookedUpNameHasTheExpectedKindInShippedAndTestLayouts) {
    // Both folders are relative to the fixtures: the first climbs three levels to reach the
    // shipped assets, the second is the test copy. Running the same table over both keeps the test
    // layouts from drifting away from the shipped ones.
    for (const char* folder : {"/../../../assets/", "/acc2/"}) {
        // Each round sets a single search path, so a layout absent from one folder is not quietly
        // taken from the other.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + folder});
        for (const LayoutCase& c : cases()) {
            SCOPED_TRACE(std::string(folder) + c.layout);
            engine::Widget* root = engine::LayoutReader::load(c.layout);
            // A layout that fails to load ends the whole test, because the lookups need a root.
            // Wrong names below are reported with EXPECT, so one run lists all of them for the
            // layouts it reaches.
            ASSERT_NE(root, nullptr);
            // The root has no parent to own it, so the test holds its own reference during the
            // lookups and gives it back after the last entry.
            root->retain();
            for (const Entry& e : c.entries) {
                EXPECT_TRUE(isKind(root, e)) << (e.parent != nullptr ? e.parent : "") << "/" << e.name;
            }
            root->release();
        }
    }
}

}  // namespace
