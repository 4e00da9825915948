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

class MiniLoginWindowTest : public AccountStage {
protected:
    void SetUp() override {
        AccountStage::SetUp();
        MiniLoginWindow::Hooks hooks;
        hooks.showConfirm = [this](const std::string& title, const std::string& text, std::function<void()> confirm) {
            confirms_.push_back(title + "/" + text);
            confirm_ = std::move(confirm);
        };
        hooks.makeLoadingScene = [this]() -> std::function<void()> {
            steps_.push_back("make scene");
            return [this] { steps_.push_back("replace scene"); };
        };
        hooks.logoutAndDisconnect = [this] { steps_.push_back("logout"); };
        hooks.changeAccount = [this](int type) { steps_.push_back("change account " + std::to_string(type)); };
        hooks.showForgetPassword = [this] { steps_.push_back("forgot password"); };
        MiniLoginWindow::setHooks(hooks);
        LocalDataManager* local = LocalDataManager::getInstance();
        local->clearUserAllBindInfo();
        local->setUserBindedFacebook("fb-old");
    }
    void TearDown() override {
        MiniLoginWindow::setHooks({});
        AccountStage::TearDown();
    }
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

    std::vector<std::string> confirms_;
    std::function<void()> confirm_;
    std::vector<std::string> steps_;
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

TEST_F(MiniLoginWindowTest, ConfirmingStoresTheAddressAndDigestAndRestartsTheGame) {
    const std::string password = "s3cr\xc3\xa9t";
    MiniLoginWindow* window = typed("other@castle.cd", password);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_mail")));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].getCommand(), "checka");
    EXPECT_EQ(sent()[0].getParams(), (engine::ValueMap{{"binding_type", engine::Value(2)},
                                                      {"binding_account", engine::Value("other@castle.cd")}}));
    EXPECT_FALSE(mailBright(window));  // the spinner holds it

    deliver("echecka", {{"status", engine::Value(0)}});
    ASSERT_EQ(confirms_, (std::vector<std::string>{"A200140/A200141"}));
    EXPECT_TRUE(steps_.empty());
    ASSERT_TRUE(confirm_);
    confirm_();
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_EQ(local->getUserBindedEmail(), "other@castle.cd");
    EXPECT_EQ(local->getUserBindedEmailPassword(), md5_hex(password));
    EXPECT_EQ(local->getUserBindedFacebook(), "");
    EXPECT_EQ(steps_, (std::vector<std::string>{"make scene", "logout", "change account 2", "replace scene"}));
    expectNotLogged(password);
    expectNotLogged(md5_hex(password));
}

TEST_F(MiniLoginWindowTest, CancellingStoresNothing) {
    MiniLoginWindow* window = typed("other@castle.cd", "pw");
    ASSERT_NE(window, nullptr);
    window->onClicked(tapOn(window->getRootWidget(), "Button_mail"));
    deliver("echecka", {{"status", engine::Value(0)}});
    ASSERT_EQ(confirms_.size(), 1u);
    // The cancel button has no action: nothing is run, nothing stored.
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedEmail(), "");
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedFacebook(), "fb-old");
    EXPECT_TRUE(steps_.empty());
}

TEST_F(MiniLoginWindowTest, RefusedChecksAlertOnlyForTheirStatuses) {
    const struct {
        int status;
        bool alert;
    } cases[] = {{1, true}, {3, true}, {2, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        alerts_.clear();
        MiniLoginWindow* window = typed("other@castle.cd", "pw");
        ASSERT_NE(window, nullptr);
        window->onClicked(tapOn(window->getRootWidget(), "Button_mail"));
        deliver("echecka", {{"status", engine::Value(c.status)}});
        ASSERT_EQ(alerts_.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(alerts_[0].titleKey, "W300044");
            EXPECT_EQ(alerts_[0].message, "W300045");
        }
        EXPECT_TRUE(confirms_.empty());
        EXPECT_TRUE(mailBright(window));
        window->removeFromParent();
    }
}

TEST_F(MiniLoginWindowTest, TheLinkHidesTheWindowForTheForgottenPassword) {
    auto* window = add<MiniLoginWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->canBeClosed(tapOn(window->getRootWidget(), "Button_close")));
    EXPECT_FALSE(window->onClicked(tapNowhere()));
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Label_down")));
    EXPECT_EQ(steps_, (std::vector<std::string>{"forgot password"}));
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
