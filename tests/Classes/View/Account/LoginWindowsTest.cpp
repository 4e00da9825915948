// The start-up sign-in windows as the loading scene drives them: the choice
// window's buttons and its Facebook sign-in (also when the result comes late,
// on another thread, or after the window is gone), and the e-mail sign-in
// typed in and stored as the only binding.

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "FacebookStandIn.h"
#include "LogCapture.h"
#include "LoginStage.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/LoginJUXAccountWindow.h"
#include "View/Account/LoginMainWindow.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Strings = std::vector<std::string>;

// Adds a Facebook host that answers when the test says so. A sign-in then has three separate
// moments to check: the tap, the answer on another thread, and the frame in which the window
// handles it.
class LoginWindowsTest : public login_test::Stage {
protected:
    LoginMainWindow* mainWindow() { return add<LoginMainWindow>(); }
    // How often the window asked the Facebook host for this ("login", "logout").
    long asked(const char* call) const {
        const Strings calls = facebook.calls();
        // The call name is compared by content, as std::string against the literal, not by
        // pointer.
        return std::count(calls.begin(), calls.end(), call);
    }
    // The host answers the latest login on its own thread.
    void answerFromHost(FacebookLoginResult result, const ValueMap& values) {
        // Safe to read after the join, which also means that the result has been handed over when
        // this returns. A step() is still needed before the window acts on it.
        bool answered = false;
        std::thread host([&] { answered = facebook.answer(result, values); });
        host.join();
        EXPECT_TRUE(answered);
    }

    // The sign-ins reach it through the process's Facebook object.
    FacebookStandIn facebook;
};

TEST_F(LoginWindowsTest, ChoiceButtonsPostTheirStepsOrOpenSupport) {
    LoginMainWindow* w = mainWindow();
    ASSERT_NE(w, nullptr);
    engine::Widget* r = w->getRootWidget();
    EXPECT_EQ(titleOf(r, "Button_1") + titleOf(r, "Button_2") + titleOf(r, "Button_3") + titleOf(r, "Button_4"),
              "B100222B100225B100223B100224");
    EXPECT_TRUE(w->onClicked(on(r, "Button_1")));
    EXPECT_TRUE(w->onClicked(on(r, "Button_3")));
    EXPECT_EQ(posts, (Strings{"ui_show_jux_login_window", "ui_show_login_error"}));
    // objects[1] belongs to the second post, the one from Button_3. Its 107 is the code for which
    // the error window asks its new-game question.
    EXPECT_EQ(objects[1], (ValueMap{{"error", Value(107)}}));
    EXPECT_TRUE(w->onClicked(on(r, "Button_4")));
    ASSERT_EQ(support->conversations.size(), 1u);
    EXPECT_EQ(support->conversations[0].front(), "login");
    EXPECT_FALSE(w->onClicked(nowhere()));
    EXPECT_TRUE(facebook.calls().empty());
}

TEST_F(LoginWindowsTest, FacebookSuccessBindsTheIdAndLogsInAgainOnce) {
    LocalDataManager* local = LocalDataManager::getInstance();
    // An older e-mail binding is planted so that its removal can be seen: after the success the
    // Facebook id is the only one of the two left.
    local->setUserBindedEmail("old@castle.cd");
    LoginMainWindow* w = mainWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->onClicked(on(w->getRootWidget(), "Button_2")));
    // One tap makes both calls, and the logout comes before the login.
    EXPECT_EQ(facebook.calls(), (Strings{"logout", "login"}));
    EXPECT_TRUE(w->isWaitingForFacebook());
    answerFromHost(FacebookLoginResult::Success, {{"user_id", Value("fb-77")}});
    EXPECT_TRUE(posts.empty());  // handled on the GL thread's next pass
    step();
    EXPECT_EQ(local->getUserBindedFacebook(), "fb-77");
    EXPECT_EQ(local->getUserBindedEmail(), "");
    EXPECT_EQ(local->getUserLastLoginType(), 4);
    // The order matters to the listeners: the windows are told to close before the login starts
    // again.
    EXPECT_EQ(posts, (Strings{"ui_notify_close_all", "ui_account_do_login"}));
    EXPECT_FALSE(w->isWaitingForFacebook());
    // A later result of the same login is dropped.
    answerFromHost(FacebookLoginResult::Success, {{"user_id", Value("fb-other")}});
    step();
    EXPECT_EQ(local->getUserBindedFacebook(), "fb-77");
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(LoginWindowsTest, FacebookCancelClearsTheBindingsAndASecondTapStartsAgain) {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->setUserBindedEmail("old@castle.cd");
    LoginMainWindow* w = mainWindow();
    ASSERT_NE(w, nullptr);
    w->onClicked(on(w->getRootWidget(), "Button_2"));
    answerFromHost(FacebookLoginResult::Cancel, {});
    step();
    // A cancel clears the old e-mail as well, although no new binding takes its place.
    EXPECT_EQ(local->getUserBindedEmail(), "");
    EXPECT_EQ(local->getUserLastLoginType(), 1);
    EXPECT_EQ(posts, Strings{"ui_show_login_window"});
    // Unlike a success, a cancel leaves the window waiting. The next answer is therefore not
    // dropped as late, and it is the missing user_id that stops it.
    EXPECT_TRUE(w->isWaitingForFacebook());
    // A success without an id does nothing.
    answerFromHost(FacebookLoginResult::Success, {});
    step();
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_TRUE(w->onClicked(on(w->getRootWidget(), "Button_2")));
    // The second tap is taken although the window still waits, and it repeats the whole pair: two
    // logouts and two logins.
    EXPECT_EQ(asked("login"), 2);
    EXPECT_EQ(asked("logout"), 2);
}

TEST_F(LoginWindowsTest, AFacebookResultAfterTheWindowIsGoneReachesNothing) {
    for (bool queuedFirst : {false, true}) {
        SCOPED_TRACE(queuedFirst);
        // Both passes share one fixture, so the calls and posts of the first are cleared before
        // the second.
        facebook.clear();
        posts.clear();
        LoginMainWindow* w = mainWindow();
        ASSERT_NE(w, nullptr);
        step();  // only the scene holds it now: removing it destroys it
        w->onClicked(on(w->getRootWidget(), "Button_2"));
        // The result may be queued for the GL thread before the window goes, or come after.
        if (queuedFirst) answerFromHost(FacebookLoginResult::Success, {{"user_id", Value("fb-late")}});
        // In the queued pass the result is already waiting when the window is destroyed here, and
        // the step below runs it. In the other pass the host calls back after the window is gone.
        // answerFromHost expects the answer to be delivered in both, so dropping it is up to the
        // receiving side.
        w->removeFromParent();
        step();
        if (!queuedFirst) answerFromHost(FacebookLoginResult::Success, {{"user_id", Value("fb-late")}});
        step(2);
        EXPECT_TRUE(posts.empty());
        EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedFacebook(), "");
    }
}

TEST_F(LoginWindowsTest, EmailSignInIsBrightOnlyWithBothFieldsAndStoresTheDigest) {
    // Set up before the window exists, so that lines logged while it is built are searched too.
    LogCapture log;
    LoginJUXAccountWindow* w = add<LoginJUXAccountWindow>();
    ASSERT_NE(w, nullptr);
    engine::Widget* r = w->getRootWidget();
    EXPECT_EQ(textOf(r, "Label_fp"), "202604");
    EXPECT_EQ(titleOf(r, "Button_enjoy") + titleOf(r, "Button_3"), "B100222B100245");
    EXPECT_EQ(w->getEmailBox()->getInputMode(), engine::EditBox::InputMode::EmailAddress);
    EXPECT_EQ(w->getPasswordBox()->getInputFlag(), engine::EditBox::InputFlag::Password);
    EXPECT_FALSE(w->getSignInButton()->isBright());
    EXPECT_TRUE(w->onClicked(on(r, "Button_enjoy")) == false || posts.empty());
    EXPECT_TRUE(posts.empty());
    type(w->getEmailBox(), "lord@castle.cd");
    // One filled field is not enough; the button turns bright after the password is typed as well.
    EXPECT_FALSE(w->getSignInButton()->isBright());
    type(w->getPasswordBox(), "kingdom-pass");
    ASSERT_TRUE(w->getSignInButton()->isBright());
    // Planted after the window was built, so the empty Facebook id checked below must come from
    // the sign-in itself.
    LocalDataManager::getInstance()->setUserBindedFacebook("fb-old");

    EXPECT_TRUE(w->onClicked(on(r, "Button_enjoy")));
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_EQ(local->getUserBindedEmail(), "lord@castle.cd");
    // The stored value must be the MD5 of the typed password and not the password. It is computed
    // here with the same helper the project has for it.
    const std::string digest = md5_hex(std::string("kingdom-pass"));
    EXPECT_EQ(local->getUserBindedEmailPassword(), digest);
    EXPECT_TRUE(local->isUserManualInputEmail());
    EXPECT_EQ(local->getUserBindedFacebook(), "");
    // The e-mail sign-in leaves 2 here, where a Facebook success leaves 4 and a cancel 1.
    EXPECT_EQ(local->getUserLastLoginType(), 2);
    EXPECT_EQ(posts, (Strings{"ui_notify_close_all", "ui_account_do_login"}));
    // Neither the password nor its digest may appear inside any captured line; the line itself is
    // printed when one does.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("kingdom-pass"), std::string::npos) << line;
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
    }
}

TEST_F(LoginWindowsTest, OnlySpacesMakeTheSignInBright) {
    LoginJUXAccountWindow* w = add<LoginJUXAccountWindow>();
    ASSERT_NE(w, nullptr);
    // A single space counts as filled, because the fields are not trimmed: getEmail hands back " "
    // unchanged.
    type(w->getEmailBox(), " ");
    type(w->getPasswordBox(), " ");
    EXPECT_TRUE(w->getSignInButton()->isBright());
    EXPECT_EQ(w->getEmail(), " ");
}

TEST_F(LoginWindowsTest, EmailSignInLinksAndLowerButtonsPostTheirSteps) {
    LoginJUXAccountWindow* w = add<LoginJUXAccountWindow>();
    ASSERT_NE(w, nullptr);
    engine::Widget* r = w->getRootWidget();
    // The forgotten-password link is a label, yet it takes taps through onClicked like the
    // buttons.
    EXPECT_TRUE(w->onClicked(on(r, "Label_fp")));
    EXPECT_TRUE(w->onClicked(on(r, "Button_1")));
    EXPECT_TRUE(w->onClicked(on(r, "Button_3")));
    EXPECT_EQ(posts, (Strings{"ui_show_forget_password_window", "ui_show_login_error", "ui_show_login_window"}));
    // The second post is Button_1's, with the same 107 that Button_3 sends from the choice window.
    EXPECT_EQ(objects[1], (ValueMap{{"error", Value(107)}}));
    // The numbering differs between the windows: here Button_2 opens support, while in the choice
    // window it starts the Facebook sign-in and Button_4 opens support.
    EXPECT_TRUE(w->onClicked(on(r, "Button_2")));
    ASSERT_EQ(support->conversations.size(), 1u);
    EXPECT_EQ(support->conversations[0].front(), "login");
    EXPECT_FALSE(w->onClicked(nowhere()));
}

}  // namespace
