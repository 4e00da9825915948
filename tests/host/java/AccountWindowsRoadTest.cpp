// The account windows on the whole road, driven by taps and typed text: an
// account created and bound through the account choice and create-account
// windows, its confirmation push shown and drawn by the account centre, and
// a sign-in typed into the e-mail sign-in window and carried by the next
// login, all against the scripted game server over the Java host. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Config/LanguageConfig.h"
#include "Data/LocalDataManager.h"
#include "HostControl.h"
#include "LogCapture.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/AccountChooseWindow.h"
#include "View/Account/CreateJUXAccountWindow.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Account/LoginJUXAccountWindow.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "ui/EditBox.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::ValueMap;

// Kept as plain text so that the log check can search for it; the digests expected in the requests
// are computed from it.
constexpr const char* kPassword = "kingdom-pass";

class AccountWindowsRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-account-windows-1");
        useShippedLayouts();
        // The language strings sit in a singleton that outlives a test, so they are emptied before
        // the view opens.
        LanguageConfig::getInstance()->clearStringMap();
        openView("account-road");
    }
    // The test framework calls only the most derived TearDown, so the base's has to be called from
    // here.
    void TearDown() override {
        RoadTest::TearDown();
    }

    // A fatal failure in logInOn() leaves only this helper, so the tests wrap their call to
    // logIn() in the same macro to stop as well.
    void logIn(const std::string& scenario) { ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(scenario))); }
    // Looked up by tag on each call, so the result follows the scene as it changes. It is null
    // while no popup layer is attached.
    CommonPopupLayer* host() const {
        return dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    }
    // Gives 0 when there is no popup layer, which lets the pump loops ask for the kind before a
    // window is up.
    int hostKind() const { return host() != nullptr ? host()->getWindowKind() : 0; }
    template <typename W>
    W* window() const {
        // Searches the direct children of the popup layer and takes the first of type W or of a
        // class derived from it. Null means no popup layer or no such window in it.
        if (host() == nullptr) return nullptr;
        for (engine::Node* child : host()->getChildren()) {
            if (auto* w = dynamic_cast<W*>(child)) return w;
        }
        return nullptr;
    }
    void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        // The text goes to the view, not to the box, so the box must have the keyboard open before
        // typing. Closing it frees the view for the next box.
        box->openKeyboard();
        ASSERT_TRUE(view->typeText(text));
        box->closeKeyboard();
    }
    // Looks for the password in both forms, plain and as its digest, since the digest is what the
    // requests carry.
    static void expectNoSecret(const LogCapture& log) {
        const std::string digest = md5_hex(std::string(kPassword));
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
            EXPECT_EQ(line.find(digest), std::string::npos) << line;
        }
    }
};

}  // namespace

TEST_F(AccountWindowsRoadTest, AGuestCreatesAnAccountBindsItAndSeesItConfirmed) {
    // Set up before the login so that the lines logged from there on are covered by the check at
    // the end.
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(logIn(road::fixture("account_windows/bind_email.json")));
    ASSERT_NO_FATAL_FAILURE(openMainScene());

    CommonPopupLayer::showAccountChoose(AccountChooseWindow::Mode::Begin);
    AccountChooseWindow* choose = window<AccountChooseWindow>();
    ASSERT_NE(choose, nullptr);
    tapOnly(choose->getRootWidget(), "Button_new");
    ASSERT_EQ(choose->getMode(), AccountChooseWindow::Mode::CreateAccount);
    tapOnly(choose->getRootWidget(), "Button_b_one");
    CreateJUXAccountWindow* create = window<CreateJUXAccountWindow>();
    ASSERT_NE(create, nullptr);
    ASSERT_EQ(hostKind(), CommonPopupLayer::kCreateJUXAccount);
    type(create->getEmailBox(), "lord@castle.cd");
    type(create->getPasswordBox(), kPassword);
    type(create->getConfirmBox(), kPassword);
    // Read after all three boxes are filled, with the two password texts equal; the tap that
    // follows needs the button enabled.
    ASSERT_TRUE(create->getConfirmButton()->isBright());
    tapOnly(create->getRootWidget(), "Button_right");

    // The binding is accepted: the verify notice, then the confirmation push.
    ASSERT_TRUE(pumpUntil([&] { return hostKind() == CommonPopupLayer::kVerifyEmail; })) << HostControl::posted();
    // Read while the verify notice is up. Exactly one "ba" request may have been sent, and it
    // carries the digest in place of the typed password.
    const auto binds = received("ba");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].at("binding_type").asInt(), 2);
    EXPECT_EQ(binds[0].at("binding_account").asString(), "lord@castle.cd");
    EXPECT_EQ(binds[0].at("binding_password").asString(), md5_hex(std::string(kPassword)));
    // A second wait, because the success window follows the verify notice; swapping the two waits
    // would miss the first window.
    ASSERT_TRUE(pumpUntil([&] { return hostKind() == CommonPopupLayer::kBindEmailSuccess; })) << HostControl::posted();
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedEmail(), "lord@castle.cd");

    // The account centre draws the new binding.
    JUXAccountLayer* centre = JUXAccountLayer::create();
    ASSERT_NE(centre, nullptr);
    scene->addChild(centre, 1640, 1640);
    // Called by hand, so the binding state read next reflects the e-mail stored by the push.
    centre->updateUI();
    EXPECT_EQ(centre->getBindingState(), JUXAccountLayer::kEmailOnly);
    expectNoSecret(log);
}

TEST_F(AccountWindowsRoadTest, AnEmailSignInTypedAtStartIsCarriedByTheNextLogin) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(startServer(server_, road::acceptingScenario()));
    rememberEndpoint(server_, "kingdom");
    engine::Scene* loading = engine::Scene::create();
    engine::Director::getInstance().runWithScene(loading);
    LoginJUXAccountWindow* signIn = LoginJUXAccountWindow::create();
    ASSERT_NE(signIn, nullptr);
    // The window hangs directly in this scene and not in a popup layer, so window<W>() would not
    // find it and the pointer from create() is used instead.
    loading->addChild(signIn);
    road::GlPosts posts({"ui_notify_close_all", "ui_account_do_login", "loading_user_login_ok"});
    type(signIn->getEmailBox(), "lord@castle.cd");
    type(signIn->getPasswordBox(), kPassword);
    ASSERT_TRUE(signIn->getSignInButton()->isBright());
    // The loading scene hands the window its taps.
    engine::Widget* button = signIn->getSignInButton();
    const engine::Vec2 p = middleOf(button);
    engine::Touch touch;
    // The second point has its vertical axis turned over: a button 100 above the bottom edge is
    // passed as kHeight - 100.
    touch.setTouchInfo(0, p, engine::Vec2(p.x, kHeight - p.y));
    ASSERT_TRUE(signIn->onClicked(&touch));
    // The tap stores the sign-in and posts two notices, in this order. The login has not begun
    // here; it starts with the call below.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_notify_close_all", "ui_account_do_login"}));

    // What the loading controller does on "ui_account_do_login".
    AccountManager::getInstance()->doLogin();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("loading_user_login_ok"); })) << HostControl::posted();
    const std::vector<ValueMap> logins = receivedLogins();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].at("login_type").asInt(), 2);
    EXPECT_EQ(logins[0].at("binding_account").asString(), "lord@castle.cd");
    EXPECT_EQ(logins[0].at("password").asString(), md5_hex(std::string(kPassword)));
    expectNoSecret(log);
}
