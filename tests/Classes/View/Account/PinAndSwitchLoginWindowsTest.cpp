// The pin code login window of the loading scene and the switch-account
// window of the main scene, typed into and tapped as the player does.

#include <string>
#include <vector>

#include "AccountRequestStage.h"
#include "Constants/AccountConstants.h"
#include "Constants/AppConstants.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/LoginPinCodeWindow.h"
#include "View/Account/MiniLoginWindow.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

using LoginPinCodeWindowTest = AccountStage;

TEST_F(LoginPinCodeWindowTest, EveryWidgetNameResolvesToItsKind) {
    auto* window = add<LoginPinCodeWindow>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    ASSERT_NE(root, nullptr);
    for (const char* name : {"Label_table", "Label_text", "Label_f"}) EXPECT_NE(ui_get_child_text(root, name), nullptr);
    EXPECT_NE(ui_get_child_button(root, "Button_ok"), nullptr);
    EXPECT_NE(ui_get_child_textfield(root, "TextField_num"), nullptr);
    for (int i = 0; i < 4; ++i) {
        engine::Widget* panel = ui_get_child_widget(root, "Panel_number_" + std::to_string(i));
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(ui_get_child_imageview(panel, "Image_d"), nullptr);
    }
}

TEST_F(LoginPinCodeWindowTest, TheKeyboardOpensAtOnceAndFourDigitsRestartTheLogin) {
    auto* window = add<LoginPinCodeWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getPinEditBox(), nullptr);
    EXPECT_TRUE(window->getPinEditBox()->isEditing());
    int closeAll = 0;
    int relogin = 0;
    count(UI_NOTIFY_CLOSE_ALL, &closeAll);
    count(UI_PINCODE_DO_LOGIN, &relogin);

    for (char c : std::string("0x04")) ASSERT_TRUE(view_->typeText(std::string(1, c)));
    EXPECT_EQ(window->getPinEditBox()->getText(), "004");
    EXPECT_EQ(window->shownDots(), 3);
    EXPECT_EQ(LocalDataManager::getInstance()->getUserTempPincode(), -1);

    ASSERT_TRUE(view_->typeText("2"));
    EXPECT_EQ(window->getPin(), 42);
    EXPECT_EQ(LocalDataManager::getInstance()->getUserTempPincode(), 42);
    EXPECT_FALSE(window->getPinEditBox()->isVisible());
    EXPECT_FALSE(window->getPinEditBox()->isEditing());
    // The connection drops and the login restarts on the next frame only.
    EXPECT_EQ(closeAll, 0);
    const auto before = transport_.callNames();
    frames();
    EXPECT_EQ(closeAll, 1);
    EXPECT_EQ(relogin, 1);
    const auto after = transport_.callNames();
    ASSERT_GT(after.size(), before.size());
    EXPECT_EQ(after.back(), "disconnect");
    EXPECT_EQ(LocalDataManager::getInstance()->getUserTempPincode(), 42);
    expectNotLogged("0042");
}

TEST_F(LoginPinCodeWindowTest, TheForgottenPinButtonAsksForTheWindowWithTheAddress) {
    auto* window = add<LoginPinCodeWindow>();
    ASSERT_NE(window, nullptr);
    int asked = 0;
    engine::ValueMap object;
    count("ui_show_forget_pincode_window", &asked, &object);
    EXPECT_FALSE(window->onClicked(tapNowhere()));
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_ok")));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(object.at("email").asString(), "");
    window->setEmail("lord@castle.cd");
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_ok")));
    EXPECT_EQ(object.at("email").asString(), "lord@castle.cd");
}

// The window's own widgets and button; its flows on the running main scene
// are in MiniLoginWindowSceneTest.
class MiniLoginWindowTest : public AccountStage {
protected:
    MiniLoginWindow* typed(const std::string& email, const std::string& password) {
        auto* window = add<MiniLoginWindow>();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        if (!email.empty()) type(window->getEmailBox(), email);
        if (!password.empty()) type(window->getPasswordBox(), password);
        return window;
    }
    bool mailBright(MiniLoginWindow* window) {
        return ui_get_child_widget(window->getRootWidget(), "Button_mail")->isBright();
    }
};

TEST_F(MiniLoginWindowTest, EveryWidgetNameResolvesToItsKind) {
    auto* window = add<MiniLoginWindow>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    for (const char* name : {"Label_table", "Label_down", "Label_mail", "Label_password"}) {
        EXPECT_NE(ui_get_child_text(root, name), nullptr) << name;
    }
    for (const char* name : {"Panel_mail", "Panel_password"}) EXPECT_NE(ui_get_child_layout(root, name), nullptr);
    for (const char* name : {"Button_mail", "Button_close"}) EXPECT_NE(ui_get_child_button(root, name), nullptr);
    for (const char* name : {"TextField_mail", "TextField_password"}) {
        EXPECT_NE(ui_get_child_textfield(root, name), nullptr);
    }
    ASSERT_NE(window->getPasswordBox(), nullptr);
    EXPECT_EQ(window->getPasswordBox()->getInputFlag(), engine::EditBox::InputFlag::Password);
    EXPECT_EQ(window->getEmailBox()->getInputMode(), engine::EditBox::InputMode::EmailAddress);
}

TEST_F(MiniLoginWindowTest, TheButtonWaitsForBothTexts) {
    MiniLoginWindow* window = typed("other@castle.cd", "");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(mailBright(window));
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_mail")));
    EXPECT_TRUE(sent().empty());
    type(window->getPasswordBox(), "p");
    EXPECT_TRUE(mailBright(window));
}

}  // namespace
