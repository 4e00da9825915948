// The switch-account window as the popup host of the running main scene shows
// it: the check's answers, the confirmation that stores the account and
// starts a fresh load for it, and the link to the forgotten password.

#include <mutex>
#include <string>
#include <vector>

#include "AccountStage.h"
#include "Constants/AccountConstants.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/MiniLoginWindow.h"
#include "View/Loading/LoadingLayer.h"
#include "2d/Scene.h"
#include "base/Log.h"
#include "core/Touch.h"

namespace {

class MiniLoginWindowSceneTest : public account_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        previousSink_ = engine::Log::setSink([this](engine::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            logLines_.push_back(line);
        });
        LocalDataManager* local = LocalDataManager::getInstance();
        local->clearUserAllBindInfo();
        local->setUserBindedFacebook("fb-old");
        local->setUserLastLoginType(1);
    }
    void TearDown() override {
        for (engine::Touch* t : touches_) t->release();
        Stage::TearDown();
        engine::Log::setSink(previousSink_);
    }
    // The window the popup host shows, typed into.
    MiniLoginWindow* typed(const std::string& email, const std::string& password) {
        CommonPopupLayer::showMiniLogin();
        step();
        auto* window = find<MiniLoginWindow>();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        if (!email.empty()) type(window->getEmailBox(), email);
        if (!password.empty()) type(window->getPasswordBox(), password);
        return window;
    }
    // A touch on the middle of the named widget, or far from every widget.
    engine::Touch* touchOn(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        EXPECT_NE(widget, nullptr) << name;
        engine::Vec2 p(-1000, -1000);
        if (widget != nullptr) {
            const engine::Size size = widget->getContentSize();
            p = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        }
        auto* touch = new engine::Touch();
        touch->setTouchInfo(0, p, engine::Vec2(p.x, account_test::kViewHeight - p.y));
        touches_.push_back(touch);
        return touch;
    }
    bool submit(MiniLoginWindow* window) { return window->onClicked(touchOn(window->getRootWidget(), "Button_mail")); }
    std::string confirmTexts() {
        CommonConfirmWindowWidget* asked = confirmWindow();
        return asked != nullptr ? textOf(asked, "Label_Title") + "/" + textOf(asked, "Label_text") : "";
    }
    void confirmLast(bool yes) {
        CommonConfirmWindowWidget* asked = confirmWindow();
        ASSERT_NE(asked, nullptr);
        tapOn(yes ? static_cast<engine::Node*>(asked->getRightButton()) : asked->getLeftButton());
        step();
    }
    void expectNotLogged(const std::string& secret) {
        ASSERT_FALSE(secret.empty());
        std::lock_guard<std::mutex> lock(logMutex_);
        for (const std::string& line : logLines_) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    std::vector<engine::Touch*> touches_;
    engine::LogSink previousSink_;
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

TEST_F(MiniLoginWindowSceneTest, ConfirmingStoresTheAddressAndDigestAndRestartsTheGame) {
    const std::string password = "s3cr\xc3\xa9t";
    MiniLoginWindow* window = typed("other@castle.cd", password);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(submit(window));
    const auto checks = sentOf("checka");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].getParams(), (engine::ValueMap{{"binding_type", engine::Value(2)},
                                                     {"binding_account", engine::Value("other@castle.cd")}}));
    EXPECT_FALSE(ui_get_child_widget(window->getRootWidget(), "Button_mail")->isBright()) << "the spinner holds it";
    answer("echecka", {{"status", engine::Value(0)}});
    step(2);
    ASSERT_EQ(confirmTexts(), "A200140/A200141");
    const std::size_t before = transport.callNames().size();
    EXPECT_FALSE(loadingRuns());
    confirmLast(true);
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_EQ(local->getUserBindedEmail(), "other@castle.cd");
    EXPECT_EQ(local->getUserBindedEmailPassword(), md5_hex(password));
    EXPECT_EQ(local->getUserBindedFacebook(), "");
    EXPECT_EQ(local->getUserLastLoginType(), 2);
    const std::vector<std::string> calls = transport.callNames();
    ASSERT_GT(calls.size(), before);
    EXPECT_EQ(calls.back(), "disconnect") << "the old account's connection ends";
    step();
    EXPECT_TRUE(loadingRuns());
    expectNotLogged(password);
    expectNotLogged(md5_hex(password));
}

TEST_F(MiniLoginWindowSceneTest, CancellingStoresNothing) {
    MiniLoginWindow* window = typed("other@castle.cd", "pw");
    ASSERT_NE(window, nullptr);
    submit(window);
    answer("echecka", {{"status", engine::Value(0)}});
    step(2);
    ASSERT_EQ(confirmTexts(), "A200140/A200141");
    confirmLast(false);
    step();
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedEmail(), "");
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedFacebook(), "fb-old");
    EXPECT_EQ(LocalDataManager::getInstance()->getUserLastLoginType(), 1);
    EXPECT_FALSE(loadingRuns());
}

TEST_F(MiniLoginWindowSceneTest, RefusedChecksAlertOnlyForTheirStatuses) {
    const struct {
        int status;
        bool alert;
    } cases[] = {{1, true}, {3, true}, {2, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        alerts.clear();
        MiniLoginWindow* window = typed("other@castle.cd", "pw");
        ASSERT_NE(window, nullptr);
        submit(window);
        answer("echecka", {{"status", engine::Value(c.status)}});
        step(2);
        ASSERT_EQ(alerts.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(alerts[0].titleKey, "W300044");
            EXPECT_EQ(alerts[0].message, "W300045");
        }
        EXPECT_EQ(confirmWindow(), nullptr);
        EXPECT_TRUE(ui_get_child_widget(window->getRootWidget(), "Button_mail")->isBright());
    }
}

TEST_F(MiniLoginWindowSceneTest, TheLinkHidesTheWindowForTheForgottenPassword) {
    MiniLoginWindow* window = typed("", "");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->canBeClosed(touchOn(window->getRootWidget(), "Button_close")));
    EXPECT_TRUE(window->onClicked(touchOn(window->getRootWidget(), "Label_down")));
    EXPECT_FALSE(window->isVisible());
    step();
    EXPECT_EQ(hostKind(), CommonPopupLayer::kForgetPassword);
}

}  // namespace
