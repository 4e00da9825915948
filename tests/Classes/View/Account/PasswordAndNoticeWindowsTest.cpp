// The password confirmation and the two notices of the account, typed into
// and tapped as the player does.

#include <string>
#include <vector>

#include "AccountRequestStage.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/ConfirmPasswordWindow.h"
#include "View/Account/EmailNotValidWindow.h"
#include "View/Account/VerifyEmailWindow.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"
#include "core/Clock.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

std::string text(engine::Widget* root, const char* name) {
    engine::Text* label = ui_get_child_text(root, name);
    return label != nullptr ? label->getString() : "(missing)";
}

using NoticeWindowsTest = AccountStage;

TEST_F(NoticeWindowsTest, EveryWidgetNameResolvesToItsKind) {
    auto* verify = add<VerifyEmailWindow>();
    auto* notice = add<EmailNotValidWindow>();
    ASSERT_TRUE(verify && notice);
    for (const char* name : {"Label_table", "Label_text", "Label_mail"}) {
        EXPECT_NE(ui_get_child_text(verify->getRootWidget(), name), nullptr) << name;
    }
    for (const char* name : {"Button_yes", "Button_close"}) {
        EXPECT_NE(ui_get_child_button(verify->getRootWidget(), name), nullptr) << name;
    }
    for (const char* name : {"Label_table", "Label_text1", "Label_text2", "Label_email"}) {
        EXPECT_NE(ui_get_child_text(notice->getRootWidget(), name), nullptr) << name;
    }
    for (const char* name : {"Button_ok", "Button_close"}) {
        EXPECT_NE(ui_get_child_button(notice->getRootWidget(), name), nullptr) << name;
    }
}

TEST_F(NoticeWindowsTest, TheVerifyNoticeShowsTheLastAddressAndBothButtonsClose) {
    auto* window = add<VerifyEmailWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window->getRootWidget(), "Label_table"), "202626");
    EXPECT_EQ(text(window->getRootWidget(), "Label_text"), "202627");
    window->updateEmail("first@castle.cd");
    window->updateEmail("second@castle.cd");
    EXPECT_EQ(text(window->getRootWidget(), "Label_mail"), "second@castle.cd");
    EXPECT_TRUE(window->canBeClosed(tapOn(window->getRootWidget(), "Button_close")));
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_yes")));
    EXPECT_FALSE(window->canBeClosed(tapNowhere()));
    EXPECT_FALSE(window->onClicked(tapNowhere()));
}

TEST_F(NoticeWindowsTest, TheRecoveryNoticeHasTheTextsOfItsMode) {
    const struct {
        int mode;
        const char* title;
        const char* first;
        const char* second;
    } cases[] = {
        {0, "202606", "202608", "202607"},
        {1, "202609", "202610", "202611"},
        {2, "202677", "202678", "202679"},
    };
    auto* window = add<EmailNotValidWindow>();
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        window->updateEmail("me@castle.cd", c.mode);
        EXPECT_EQ(window->getMode(), c.mode);
        EXPECT_EQ(text(window->getRootWidget(), "Label_table"), c.title);
        EXPECT_EQ(text(window->getRootWidget(), "Label_text1"), c.first);
        EXPECT_EQ(text(window->getRootWidget(), "Label_text2"), c.second);
        EXPECT_EQ(text(window->getRootWidget(), "Label_email"), "me@castle.cd");
    }
    // Another mode changes only the address.
    window->updateEmail("other@castle.cd", 5);
    EXPECT_EQ(text(window->getRootWidget(), "Label_table"), "202677");
    EXPECT_EQ(text(window->getRootWidget(), "Label_email"), "other@castle.cd");
    EXPECT_FALSE(window->canBeClosed(tapOn(window->getRootWidget(), "Button_close")));
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_ok")));
    EXPECT_FALSE(window->isVisible());
}

class ConfirmPasswordWindowTest : public AccountStage {
protected:
    ConfirmPasswordWindow* typed(int purpose, const std::string& password) {
        auto* window = add<ConfirmPasswordWindow>();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        window->updateEmail("lord@castle.cd", purpose);
        if (!password.empty()) type(window->getPasswordBox(), password);
        return window;
    }
    static bool bright(ConfirmPasswordWindow* window) {
        return ui_get_child_widget(window->getRootWidget(), "Button_6")->isBright();
    }
    engine::Touch* confirm(ConfirmPasswordWindow* window) { return tapOn(window->getRootWidget(), "Button_6"); }
};

TEST_F(ConfirmPasswordWindowTest, EveryWidgetNameResolvesToItsKind) {
    auto* window = add<ConfirmPasswordWindow>();
    ASSERT_NE(window, nullptr);
    for (const char* name : {"Label_3", "Label_3_0"}) EXPECT_NE(ui_get_child_text(window->getRootWidget(), name), nullptr);
    for (const char* name : {"Button_6", "Button_6_0"}) {
        EXPECT_NE(ui_get_child_button(window->getRootWidget(), name), nullptr);
    }
    EXPECT_NE(ui_get_child_textfield(window->getRootWidget(), "TextField_10"), nullptr);
    ASSERT_NE(window->getPasswordBox(), nullptr);
    EXPECT_EQ(window->getPasswordBox()->getInputFlag(), engine::EditBox::InputFlag::Password);
}

TEST_F(ConfirmPasswordWindowTest, EachPurposeHasItsTextsAndRequest) {
    const std::string password = "castle-key";
    const struct {
        int purpose;
        const char* title;
        const char* text;
        const char* command;
        engine::ValueMap params;
    } cases[] = {
        {0, "202659", "202660", "mpe",
         {{"platform_id", engine::Value("lord@castle.cd")}, {"password", engine::Value(md5_hex(password))}}},
        {1, "A200152", "A200153", "dlon",
         {{"email", engine::Value("lord@castle.cd")},
          {"password", engine::Value(md5_hex(password))},
          {"device_id", engine::Value(DeviceUtil::getInstance()->getOrNewDeviceUID())}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purpose);
        transport_.clear();
        ConfirmPasswordWindow* window = typed(-1, "");
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(bright(window));
        EXPECT_FALSE(window->onClicked(confirm(window)));  // dim: ignored
        window->updateEmail("lord@castle.cd", c.purpose);
        EXPECT_EQ(text(window->getRootWidget(), "Label_3"), c.title);
        EXPECT_EQ(text(window->getRootWidget(), "Label_3_0"), c.text);
        type(window->getPasswordBox(), password);
        EXPECT_TRUE(bright(window));
        EXPECT_FALSE(window->onClicked(confirm(window)));
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].getCommand(), c.command);
        EXPECT_EQ(sent()[0].getParams(), c.params);
        EXPECT_TRUE(window->isRequestPending());
        EXPECT_FALSE(bright(window));
        window->onClicked(confirm(window));  // a second tap while waiting is ignored
        EXPECT_EQ(sent().size(), 1u);
        window->removeFromParent();
    }
    expectNotLogged(password);
    expectNotLogged(md5_hex(password));
}

TEST_F(ConfirmPasswordWindowTest, AChangedAddressIsConfirmedAndTheWindowStays) {
    ConfirmPasswordWindow* window = typed(0, "pw");
    ASSERT_NE(window, nullptr);
    window->onClicked(confirm(window));
    deliver("empe", {{"status", engine::Value(0)}});
    frames();
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0].titleKey, "W300062");
    EXPECT_EQ(alerts_[0].message, "W300063");
    EXPECT_FALSE(window->isRequestPending());
    EXPECT_TRUE(bright(window));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getPasswordBox()->getText(), "pw");
}

TEST_F(ConfirmPasswordWindowTest, RefusalsAlertOnlyForAPositiveStatus) {
    const struct {
        int purpose;
        const char* answer;
        int status;
        const char* title;  // null: no alert
    } cases[] = {
        {0, "empe", 2, "W300060"}, {0, "empe", -1, nullptr},
        {1, "edlon", 5, "W300076"}, {1, "edlon", -3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::to_string(c.status));
        alerts_.clear();
        ConfirmPasswordWindow* window = typed(c.purpose, "pw");
        ASSERT_NE(window, nullptr);
        window->onClicked(confirm(window));
        deliver(c.answer, {{"status", engine::Value(c.status)}});
        frames();
        EXPECT_FALSE(window->isRequestPending());
        EXPECT_TRUE(bright(window));
        ASSERT_EQ(alerts_.size(), c.title != nullptr ? 1u : 0u);
        if (c.title != nullptr) { EXPECT_EQ(alerts_[0].titleKey, c.title); }
        window->removeFromParent();
    }
}

// The alert's button opening the account centre on the main scene is
// AccountSceneDefaultsTest's; here no main scene runs.
TEST_F(ConfirmPasswordWindowTest, TheLockIsThisDevicesBeforeItsAlertShows) {
    ConfirmPasswordWindow* window = typed(1, "pw");
    ASSERT_NE(window, nullptr);
    window->onClicked(confirm(window));
    deliver("edlon", {{"status", engine::Value(0)}});
    EXPECT_EQ(GameUser::getInstance()->getDeviceLock(), DeviceUtil::getInstance()->getOrNewDeviceUID());
    frames();
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0].titleKey, "W300054");
    ASSERT_TRUE(alerts_[0].action);
    // Without a main scene the button opens nothing and keeps the lock.
    alerts_[0].action();
    frames();
    EXPECT_EQ(GameUser::getInstance()->getDeviceLock(), DeviceUtil::getInstance()->getOrNewDeviceUID());
}

TEST_F(ConfirmPasswordWindowTest, AnErrorWithoutObjectChangesNothing) {
    ConfirmPasswordWindow* window = typed(0, "pw");
    ASSERT_NE(window, nullptr);
    window->onClicked(confirm(window));
    window->onChangeEmailConfirmError(nullptr);
    window->onDeviceLockConfirmError(nullptr);
    EXPECT_TRUE(window->isRequestPending());
}

TEST_F(ConfirmPasswordWindowTest, ATimedOutRequestLetsTheButtonBeUsedAgain) {
    ConfirmPasswordWindow* window = typed(1, "pw");
    ASSERT_NE(window, nullptr);
    window->onClicked(confirm(window));
    ASSERT_TRUE(window->isRequestPending());
    engine::Clock::advance(((RequestWait::kTimeoutMs / 1000) + 1) * 1000);
    frames();
    EXPECT_FALSE(window->isRequestPending());
    EXPECT_TRUE(bright(window));
    EXPECT_TRUE(alerts_.empty());
    transport_.clear();
    window->onClicked(confirm(window));
    EXPECT_EQ(sent().size(), 1u);
}

}  // namespace
