// The account choice window on the common popup host: what each mode shows,
// where each tap leads, and that the switch-account login opens one
// scheduler pass after the tap.

#include <string>
#include <vector>

#include "AccountStage.h"
#include "View/Account/AccountChooseWindow.h"

namespace {

using Mode = AccountChooseWindow::Mode;

class AccountChooseWindowTest : public account_test::Stage {
protected:
    // Opens the window through the popup host, as the game's openers do, and runs one frame before
    // looking it up. The result is null when the host or the window did not appear, so callers
    // assert on it first.
    AccountChooseWindow* open(Mode mode) {
        CommonPopupLayer::showAccountChoose(mode);
        step();
        return window();
    }
    // Searches the host's children afresh on each call and does not filter by visibility. A window
    // that a tap has hidden is still returned, which lets the tests ask it for isVisible()
    // afterwards.
    AccountChooseWindow* window() const {
        if (host() == nullptr) return nullptr;
        for (engine::Node* child : host()->getChildren()) {
            if (auto* w = dynamic_cast<AccountChooseWindow*>(child)) return w;
        }
        return nullptr;
    }
    engine::Widget* root() const { return window() != nullptr ? window()->getRootWidget() : nullptr; }
};

// One row of expectations for a mode. The flags stand in the order of the checks below: the two
// panels, the three buttons of the choice, then one flag shared by Image_g and Image_f.
struct ModeCase {
    Mode mode;
    const char* prompt;
    bool choicePanel, createPanel, newButton, haveButton, blueButton, icons;
    const char* haveTitle;
};

TEST_F(AccountChooseWindowTest, EachModeShowsItsPanelsButtonsAndPrompt) {
    // Both modes use the choice panel and Button_have, but that button changes its title from
    // B100228 to B100225 and, as later tests show, also what it does.
    const ModeCase cases[] = {
        {Mode::Begin, "202613", true, false, true, true, false, false, "B100228"},
        {Mode::ExistAccount, "202639", true, false, false, true, true, true, "B100225"},
    };
    // The rows run on one stage without closing the window between them, so the second row also
    // proves that Button_new, shown by Begin, is hidden again.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ASSERT_NE(open(c.mode), nullptr);
        engine::Widget* r = root();
        EXPECT_EQ(textOf(r, "Label_table"), "202612");
        EXPECT_EQ(textOf(r, "Label_text"), c.prompt);
        EXPECT_EQ(shown(r, "Panel_tow"), c.choicePanel);
        EXPECT_EQ(shown(r, "Panel_one"), c.createPanel);
        EXPECT_EQ(shown(r, "Button_new"), c.newButton);
        EXPECT_EQ(shown(r, "Button_have"), c.haveButton);
        EXPECT_EQ(shown(r, "Button_blue"), c.blueButton);
        EXPECT_EQ(shown(r, "Image_g"), c.icons);
        EXPECT_EQ(shown(r, "Image_f"), c.icons);
        EXPECT_EQ(titleOf(r, "Button_have"), c.haveTitle);
    }
    // Opened straight in the create mode (the registration dialog): never Begin.
    ASSERT_NE(open(Mode::CreateAccount), nullptr);
    engine::Widget* r = root();
    EXPECT_EQ(window()->getMode(), Mode::CreateAccount);
    EXPECT_FALSE(shown(r, "Panel_tow"));
    EXPECT_TRUE(shown(r, "Panel_one"));
    EXPECT_FALSE(shown(r, "Button_y_one"));
    EXPECT_EQ(titleOf(r, "Button_b_one"), "B100229");
    EXPECT_TRUE(shown(r, "Image_gagale"));
}

TEST_F(AccountChooseWindowTest, BeginLeadsToCreateOrToExistingAndReopeningTakesTheOpenersMode) {
    ASSERT_NE(open(Mode::Begin), nullptr);
    // In Begin this button switches the mode in place: the window stays visible and no other popup
    // is opened.
    tapOn(root(), "Button_have");
    EXPECT_EQ(window()->getMode(), Mode::ExistAccount);
    EXPECT_TRUE(window()->isVisible());
    // Reopened by an opener: its mode, not the last one.
    ASSERT_NE(open(Mode::Begin), nullptr);
    EXPECT_EQ(window()->getMode(), Mode::Begin);
    EXPECT_TRUE(shown(root(), "Button_new"));
    tapOn(root(), "Button_new");
    EXPECT_EQ(window()->getMode(), Mode::CreateAccount);
    EXPECT_EQ(hostKind(), CommonPopupLayer::kAccountChoose);
}

TEST_F(AccountChooseWindowTest, InCreateModeOnlyTheCreateButtonActsAndOpensTheForm) {
    ASSERT_NE(open(Mode::CreateAccount), nullptr);
    engine::Widget* have = ui_get_child_widget(root(), "Button_have");
    // The tap lands on the middle of the button through the view, so this covers hit testing under
    // a hidden parent and not just the button's handler.
    tapOn(have);  // its panel is hidden
    EXPECT_EQ(window()->getMode(), Mode::CreateAccount);
    EXPECT_TRUE(window()->isVisible());
    tapOn(root(), "Button_b_one");
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(hostKind(), CommonPopupLayer::kCreateJUXAccount);
}

TEST_F(AccountChooseWindowTest, FacebookSignInOfTheExistingModeGoesToTheAccountController) {
    ASSERT_NE(open(Mode::ExistAccount), nullptr);
    // The stage clears all binding data in its set-up, so the player counts as a guest here and
    // the confirmation appears.
    tapOn(root(), "Button_have");
    // A guest is asked first, by the controller.
    CommonConfirmWindowWidget* asked = confirmWindow();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(textOf(asked, "Label_Title") + "/" + textOf(asked, "Label_text"), "A200138/A200139");
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(AccountChooseWindowTest, BoundPlayerGetsTheSwitchLoginOnePassAfterTheTap) {
    // A bound e-mail is what separates this player from the guest of the next test: the
    // confirmation is skipped and the login follows directly.
    LocalDataManager::getInstance()->setUserBindedEmail("lord@castle.cd");
    ASSERT_NE(open(Mode::ExistAccount), nullptr);
    tapOn(root(), "Button_blue");
    EXPECT_FALSE(window()->isVisible());
    // Checked before any further frame is stepped, so a login opened inside the tap itself would
    // fail here.
    EXPECT_NE(hostKind(), CommonPopupLayer::kMiniLogin);
    EXPECT_EQ(confirmWindow(), nullptr);
    step(2);
    EXPECT_EQ(hostKind(), CommonPopupLayer::kMiniLogin);
}

TEST_F(AccountChooseWindowTest, GuestConfirmsBeforeTheSwitchLoginAndCancelOpensNothing) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        ASSERT_NE(open(Mode::ExistAccount), nullptr);
        tapOn(root(), "Button_blue");
        EXPECT_FALSE(window()->isVisible());
        CommonConfirmWindowWidget* asked = confirmWindow();
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(textOf(asked, "Label_Title") + textOf(asked, "Label_text"), "A200138A200139");
        // The cast gives both branches the type engine::Node*, which picks the tapOn overload that
        // takes a node.
        tapOn(confirm ? static_cast<engine::Node*>(asked->getRightButton()) : asked->getLeftButton());
        step(3);
        // One comparison covers both rounds: after cancel the host must show something other than
        // the login, after confirm it must show the login.
        EXPECT_EQ(hostKind() == CommonPopupLayer::kMiniLogin, confirm);
    }
}

}  // namespace
