// The loading scene: its start, the bar, the notices and their buttons, the
// account windows it hosts, the routing of taps and the hand-over.
#include "View/Loading/LoadingLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Plugin/Kivo/FakePlatformSDK.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "../../Plugin/RecordingSupportPlatform.h"
#include "AlertWindows.h"
#include "Constants/AccountConstants.h"
#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SessionConstants.h"
#include "Controller/AccountController.h"
#include "Controller/GameController.h"
#include "Controller/LoadingController.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/LoginRequest.h"
#include "LoadingStage.h"
#include "LogCapture.h"
#include "Plugin/HelpshiftPlatformSDK.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "View/Account/EmailNotValidWindow.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/ForgetPinCodeWindow.h"
#include "View/Account/LoginErrorWindow.h"
#include "View/Account/LoginJUXAccountWindow.h"
#include "View/Account/LoginMainWindow.h"
#include "View/Account/LoginPinCodeWindow.h"
#include "View/Main/PopupLayer.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "core/Clock.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "TransportStandIn.h"
#include "PlatformStandIn.h"

namespace {

using RecordingSupport = RecordingSupportPlatform;

class LoadingLayerTest : public LoadingStage {
protected:
    void SetUp() override {
        LoadingStage::SetUp();
        supportStandIn_.put(support.get());
        platformStandIn_.put(platform.get());
        layer = runLoadingScene();
        ASSERT_NE(layer, nullptr);
    }
    void TearDown() override {
        supportStandIn_.end();
        platformStandIn_.end();
        transportStandIn_.end();
        LoadingStage::TearDown();
    }

    // A missing widget and an invisible one both give "(hidden)". A wrong name or a hidden label
    // then shows up as a readable mismatch, with no null pointer followed.
    static std::string textOf(engine::Widget* root, const char* name) {
        auto* text = engine::seekWidgetByName<engine::Text>(root, name);
        return text != nullptr && text->isVisible() ? text->getString() : std::string("(hidden)");
    }
    static std::string titleOf(engine::Widget* root, const char* name) {
        auto* button = engine::seekWidgetByName<engine::Button>(root, name);
        return button != nullptr && button->isVisible() ? button->getTitleText() : std::string("(hidden)");
    }
    static engine::Widget* child(engine::Widget* root, const char* name) {
        return engine::seekWidgetByName(root, name);
    }
    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }

    std::shared_ptr<RecordingSupport> support = std::make_shared<RecordingSupport>();
    PlatformStandIn<HelpshiftPlatformSDK> supportStandIn_;
    std::shared_ptr<FakePlatformSDK> platform = std::make_shared<FakePlatformSDK>();
    PlatformStandIn<ZUBPlatformSDK> platformStandIn_;
    // Borrowed from the running scene. Once that scene is replaced and a frame has passed, the
    // pointer must not be followed, so tests that change scenes read the director from then on or
    // assign this anew.
    LoadingLayer* layer = nullptr;
    TransportStandIn transportStandIn_;
};

TEST_F(LoadingLayerTest, ItStartsTheSessionThenTheLoadAndFillsTheVisibleArea) {
    // Counts the one load begun by the scene that SetUp ran. The second scene built further down
    // is only inspected and never put on the director.
    EXPECT_EQ(loads(), 1);
    EXPECT_TRUE((LoadingController::getInstance()->getUpdateState() == LoadingController::MD5Download)) << "the file list is asked for";
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 1136));
    // The helper that runs the scene uses sceneAndLayer(), which leaves the layer at z-order 0.
    // scene() places its layer at kSceneZOrder instead, as the last check shows.
    EXPECT_EQ(layer->getLocalZOrder(), 0);
    engine::Scene* scene = LoadingLayer::scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(scene->getChildren().front()->getLocalZOrder(), LoadingLayer::kSceneZOrder);
}

TEST_F(LoadingLayerTest, TheBarFollowsTheLoadUntilTheNetworkIsNotReachable) {
    // While the file list is awaited the load fills its first tenth in a
    // tenth of a second; a frame of no time shows where it stands.
    LoadingController* loading = LoadingController::getInstance();
    auto frames = [this](float dt) {
        step(dt);
        step(0);
    };
    // The two short frames and the 0.016 s frame of SetUp add up to 0.096 s, just under the tenth
    // of a second this stretch takes. The bar can thus still grow between the first and the second
    // reading; longer frames could put both at 10 and break the comparison.
    frames(0.04f);
    const float first = layer->getLoadingBar()->getPercent();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 10);
    EXPECT_FLOAT_EQ(first, loading->getLoadingPercent());
    post(LOADING_NETWORK_ERROR);
    frames(0.04f);
    const float second = layer->getLoadingBar()->getPercent();
    EXPECT_GT(second, first) << "a network error does not stop the bar";
    EXPECT_FLOAT_EQ(second, loading->getLoadingPercent());
    post(LOADING_NETWORK_NOT_REACHABLE);
    // This frame carries the load past 0.1 s in total, so it reaches 10 and waits there for the
    // file list. The bar keeps the second reading, which proves that the layer stopped following
    // and not that the load stopped.
    frames(0.1f);
    EXPECT_TRUE(layer->isProgressStopped());
    EXPECT_FLOAT_EQ(loading->getLoadingPercent(), 10) << "the load went on";
    EXPECT_FLOAT_EQ(layer->getLoadingBar()->getPercent(), second);
}

TEST_F(LoadingLayerTest, EachStopOfTheLoadShowsItsNoticeWithItsTexts) {
    struct Case {
        const char* notification;
        // A pointer to the getter, not to the window, because it is called only after the notice
        // is posted and so returns the window as that notice left it.
        engine::Widget* (LoadingLayer::*window)() const;
        const char* title;
        const char* text;
        const char* button1;
        const char* button2;
    } cases[] = {
        {LOADING_NETWORK_ERROR, &LoadingLayer::getNetworkWindow, "Network error", "The kingdom cannot be reached.",
         "Help desk", "Retry"},
        {LOADING_SERVER_UNDER_MAINTAINCE, &LoadingLayer::getServerMaintainceWindow, "Maintenance",
         "The kingdom is under maintenance.", "Help desk", "Quit"},
        {LOADING_NETWORK_NOT_REACHABLE, &LoadingLayer::getNetworkNotReachableWindow, "No network",
         "Your device has no network.", "Quit", "Retry"},
        {LOADING_USER_BANNED, &LoadingLayer::getUserBannedWindow, "Banned", "Your account is banned.", "Help",
         "Restart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notification);
        // Sheets loaded by one case would still be in the frame cache for the next. Without this
        // reset the ban case, which comes last and expects no sheets, would fail because of the
        // cases before it.
        forgetUISheets();
        post(c.notification);
        engine::Widget* window = (layer->*c.window)();
        ASSERT_TRUE(shown(window));
        EXPECT_EQ(window->getLocalZOrder(), LoadingLayer::kWindowZOrder);
        // Half of the 640 x 1136 stage: with the anchor at the window's middle, (320, 568) centres
        // it whatever its size.
        EXPECT_EQ(window->getPosition(), engine::Vec2(320, 568));
        EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_TRUE(shown(child(window, "Panel_2button")));
        EXPECT_FALSE(shown(child(window, "Panel_1button")));
        EXPECT_EQ(textOf(window, "text_name"), c.title);
        EXPECT_EQ(textOf(window, "text_des"), c.text);
        EXPECT_EQ(titleOf(window, "Button_1"), c.button1);
        EXPECT_EQ(titleOf(window, "Button_2"), c.button2);
        // The ban shows without loading the UI sheets; the others load them first.
        EXPECT_EQ(uiSheetsLoaded(), std::string(c.notification) != LOADING_USER_BANNED);
    }
}

TEST_F(LoadingLayerTest, AnUpdateNoticeNeedsAnAddressAndKeepsTheFirstWhileShown) {
    engine::ValueMap none;
    // Neither a notice without a map nor one whose map lacks "url" may build the window. Both are
    // tried because a handler could cope with one and still trip over the other.
    post(LOADING_LOGIN_VERSION_ERROR);
    post(LOADING_LOGIN_VERSION_ERROR, &none);
    EXPECT_EQ(layer->getUpdateWindow(), nullptr);
    engine::ValueMap first{{"url", engine::Value("https://store.test/app")}};
    // Two notification names lead to the same window. The first address arrives under one and the
    // second under the other, so the check below also proves that the rule holds across both
    // names.
    post(NETWORK_UPDATE_CHECK_FAILED, &first);
    ASSERT_TRUE(shown(layer->getUpdateWindow()));
    EXPECT_EQ(textOf(layer->getUpdateWindow(), "text_name"), "Update");
    EXPECT_EQ(titleOf(layer->getUpdateWindow(), "Button_1"), "Update now");
    EXPECT_EQ(layer->getUpdateUrl(), "https://store.test/app");
    engine::ValueMap second{{"url", engine::Value("https://other.test/")}};
    post(LOADING_LOGIN_VERSION_ERROR, &second);
    EXPECT_EQ(layer->getUpdateUrl(), "https://store.test/app");
}

TEST_F(LoadingLayerTest, TheUpdateButtonOpensOnlyAnHttpOrHttpsAddress) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"https://store.test/app", true},  {"HTTP://store.test/app", true},
                 {"javascript:alert(1)", false},    {"file:///etc/passwd", false},
                 {"market://details?id=x", false},  {"", false},
                 {"https://", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A shown notice keeps its first address, so each case needs a fresh layer. On the old one
        // the second case would still hold the address of the first.
        layer = runLoadingScene();
        // Forgets the calls of earlier cases and of the scene's start, so that the last recorded
        // call can only come from this case.
        platform->clear();
        engine::ValueMap map{{"url", engine::Value(c.url)}};
        post(LOADING_LOGIN_VERSION_ERROR, &map);
        // Even the empty address shows the notice: it is enough that the key is there. Only a map
        // without the key leaves the window unbuilt.
        ASSERT_TRUE(shown(layer->getUpdateWindow()));
        // Capturing starts right before the tap, so a "refused" line must come from the button and
        // not from the notice being shown.
        LogCapture log;
        tap(layer, touchOn(child(layer->getUpdateWindow(), "Button_1")));
        const bool opened = !platform->calls().empty() && platform->calls().back() == std::string("openUrl(") + c.url + ")";
        EXPECT_EQ(opened, c.opened);
        // A refusal is logged for an address that is there but not accepted, such as
        // "javascript:alert(1)". The empty one opens nothing and logs nothing, hence the look at
        // its first character.
        EXPECT_EQ(log.contains("refused"), !c.opened && *c.url != '\0');
        EXPECT_TRUE(shown(layer->getUpdateWindow())) << "the notice stays";
    }
}

TEST_F(LoadingLayerTest, TheHelpDeskButtonsCarryTheirTags) {
    post(LOADING_NETWORK_ERROR);
    tap(layer, touchOn(child(layer->getNetworkWindow(), "Button_1")));
    // The notices share a centre and a z-order, so a notice that has been used is hidden before
    // the next button is tapped. Left visible, it could take the tap meant for the next one.
    layer->getNetworkWindow()->setVisible(false);
    post(LOADING_SERVER_UNDER_MAINTAINCE);
    tap(layer, touchOn(child(layer->getServerMaintainceWindow(), "Button_1")));
    post(LOADING_USER_BANNED);
    layer->getServerMaintainceWindow()->setVisible(false);
    tap(layer, touchOn(child(layer->getUserBannedWindow(), "Button_1")));
    // Stops the test here if a tap opened no conversation; the loop below indexes one conversation
    // for each expected entry.
    ASSERT_EQ(support->conversations.size(), 3u);
    const std::vector<std::vector<std::string>> expected = {
        {"login", "login error"}, {"login", "server maintaince"}, {"login", "banned"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Guards the begin() + 2 below. Only the first two entries are compared, so a conversation
        // may carry more after them.
        ASSERT_GE(support->conversations[i].size(), 2u);
        EXPECT_EQ(std::vector<std::string>(support->conversations[i].begin(), support->conversations[i].begin() + 2),
                  expected[i]);
    }
}

TEST_F(LoadingLayerTest, RetryAnnouncesTheReconnectionAndStartsANewLoadingScene) {
    std::vector<std::string> posted;
    // The observer writes to a local vector by reference, so it is removed before the test ends.
    // Removing it by the same key, this, leaves the observers of others alone.
    engine::NotificationCenter::getInstance().addObserver(
        this, [&posted](const engine::Notice&) { posted.push_back(APP_WILL_RECONNECT); }, APP_WILL_RECONNECT);
    post(LOADING_NETWORK_ERROR);
    engine::Scene* before = director().getRunningScene();
    tap(layer, touchOn(child(layer->getNetworkWindow(), "Button_2")));
    // The director changes scenes on the next frame. Before this step the running scene would
    // still be the old one, and after it the old layer is no longer touched.
    step(0.016f);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    EXPECT_EQ(posted.size(), 1u);
    engine::Scene* after = director().getRunningScene();
    ASSERT_NE(after, before);
    ASSERT_EQ(after->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<LoadingLayer*>(after->getChildren().front()), nullptr);
    // One load from SetUp and one from the scene that the retry started.
    EXPECT_EQ(loads(), 2);
}

TEST_F(LoadingLayerTest, QuitAsksTheHostToEndTheGame) {
    post(LOADING_SERVER_UNDER_MAINTAINCE);
    // The request to end the game is seen through its log line, so the test process goes on
    // running.
    LogCapture log;
    tap(layer, touchOn(child(layer->getServerMaintainceWindow(), "Button_2")));
    EXPECT_TRUE(log.contains("exitGame"));
}

TEST_F(LoadingLayerTest, OnlyTheMaintenanceNoticeKeepsATapFromTheWindowsBehindIt) {
    engine::ValueMap feedback{{"status", engine::Value(105)}, {"email", engine::Value("a@b.test")}};
    post(UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, &feedback);
    EmailNotValidWindow* notice = layer->getEmailNotValidWindow();
    ASSERT_TRUE(shown(notice));
    engine::Widget* close = child(notice->getRootWidget(), "Button_close");
    ASSERT_NE(close, nullptr);

    post(LOADING_SERVER_UNDER_MAINTAINCE);
    // One touch serves both taps below. The place stays the same, and what changes between them is
    // only which notice lies in front.
    engine::Touch* onClose = touchOn(close);
    // Makes sure the point lies on neither maintenance button. Otherwise the tap would press that
    // button, and a notice left open behind it would prove nothing about blocked taps.
    ASSERT_FALSE(engine::seekWidgetByName(layer->getServerMaintainceWindow(), "Button_1")->hitTest(onClose->getLocation()));
    ASSERT_FALSE(engine::seekWidgetByName(layer->getServerMaintainceWindow(), "Button_2")->hitTest(onClose->getLocation()));
    tap(layer, onClose);
    EXPECT_TRUE(shown(notice)) << "the maintenance notice took the tap";

    // The maintenance notice is hidden first, because while visible it would go on taking the tap
    // and hide how the ban notice behaves.
    layer->getServerMaintainceWindow()->setVisible(false);
    post(LOADING_USER_BANNED);
    tap(layer, onClose);
    EXPECT_FALSE(shown(notice)) << "past the ban notice to the e-mail notice";
}

TEST_F(LoadingLayerTest, ATapOfTwoTouchesAtOnceDoesNothing) {
    post(LOADING_SERVER_UNDER_MAINTAINCE);
    engine::Touch* onQuit = touchOn(child(layer->getServerMaintainceWindow(), "Button_2"));
    LogCapture log;
    // Calls the layer directly, as the tap helper sends one touch at a time. A single touch on
    // this button does ask for the exit, so the silence here comes from the number of touches.
    layer->onTouchesEnded({onQuit, onQuit}, nullptr);
    EXPECT_FALSE(log.contains("exitGame"));
}

TEST_F(LoadingLayerTest, TheHandOverToTheMainSceneHappensOnce) {
    post(LOADING_LOGIN_FINISHED_EVENT);
    // The layer is marked finished as soon as the notice is handled, while the main scene runs
    // only after the next frame.
    EXPECT_TRUE(layer->isFinished());
    step(0.016f);
    ASSERT_TRUE(mainSceneRuns());
    engine::Scene* main = director().getRunningScene();
    // Posts the same notice again once the main scene runs. Comparing scene pointers catches a
    // second hand-over even if it led to another main scene.
    post(LOADING_LOGIN_FINISHED_EVENT);
    step(0.016f);
    EXPECT_EQ(director().getRunningScene(), main) << "no second main scene";
    EXPECT_EQ(loads(), 1);
}

TEST_F(LoadingLayerTest, SignInWindowsReplaceOneAnotherOverTheLoginBackground) {
    post(LOADING_SHOW_LOGIN_WINDOW);
    ASSERT_NE(layer->getLoginMainWindow(), nullptr);
    LoginMainWindow* first = layer->getLoginMainWindow();
    EXPECT_EQ(first->getParent(), layer);
    EXPECT_EQ(first->getLocalZOrder(), LoadingLayer::kWindowZOrder);
    const engine::Size size = first->getContentSize();
    // The window is placed by its lower left corner, at half of the space left over: one 600 wide
    // would start at x = (640 - 600) / 2 = 20.
    EXPECT_EQ(first->getPosition(), engine::Vec2((640 - size.width) / 2, (1136 - size.height) / 2));
    ASSERT_NE(layer->getLoginBackground(), nullptr);
    EXPECT_EQ(layer->getLoginBackground()->getLocalZOrder(), LoadingLayer::kLoginBackgroundZOrder);
    // The two scales differ, 2 across and 1136 / 480, about 2.37, upwards: the picture is
    // stretched to fill the stage and does not keep its proportions.
    EXPECT_FLOAT_EQ(layer->getLoginBackground()->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(layer->getLoginBackground()->getScaleY(), 1136.0f / 480.0f);

    // Holds the window after the layer has let go of it, so its parent can still be read. It also
    // keeps the address in use, so the later check for a different window cannot fail because a
    // new one was built in the same place. The release at the end balances this.
    first->retain();
    post(UI_SHOW_JUX_LOGIN_WINDOW);
    EXPECT_EQ(layer->getLoginMainWindow(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "the main sign-in window is gone";
    ASSERT_NE(layer->getLoginJUXAccountWindow(), nullptr);
    post(LOADING_SHOW_LOGIN_WINDOW);
    EXPECT_EQ(layer->getLoginJUXAccountWindow(), nullptr);
    ASSERT_NE(layer->getLoginMainWindow(), nullptr);
    EXPECT_NE(layer->getLoginMainWindow(), first) << "going back builds a new one";
    first->release();
}

TEST_F(LoadingLayerTest, ThePinCodeWindowNeedsAnAddressAndSitsHigh) {
    post(LOADING_SHOW_PINCODE_WINDOW);
    engine::ValueMap none;
    post(LOADING_SHOW_PINCODE_WINDOW, &none);
    EXPECT_EQ(layer->getLoginPinCodeWindow(), nullptr);
    // Opens the main sign-in window first, so that the check below can show the pin code window
    // taking its place.
    post(LOADING_SHOW_LOGIN_WINDOW);
    engine::ValueMap map{{"email", engine::Value("a@b.test")}};
    post(LOADING_SHOW_PINCODE_WINDOW, &map);
    LoginPinCodeWindow* window = layer->getLoginPinCodeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(layer->getLoginMainWindow(), nullptr);
    const engine::Size size = window->getContentSize();
    EXPECT_FLOAT_EQ(window->getPosition().x, (640 - size.width) / 2);
    // Nine tenths of the free height lie below the window. One 636 high leaves 500 free and stands
    // at y = 450, with 50 above it.
    EXPECT_FLOAT_EQ(window->getPosition().y, (1136 - size.height) * 0.9f);
}

TEST_F(LoadingLayerTest, TheRecoveryFeedbackShowsTheEmailNoticeInItsKind) {
    // Status 105 gives kind 1 and 108 gives kind 2. The other two, 200 and 104, fall back to kind
    // 0, so a status without a kind of its own still shows the notice.
    struct Case {
        int status;
        int kind;
    } cases[] = {{105, 1}, {108, 2}, {200, 0}, {104, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        engine::ValueMap map{{"status", engine::Value(c.status)}, {"email", engine::Value("a@b.test")}};
        post(UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, &map);
        ASSERT_TRUE(shown(layer->getEmailNotValidWindow()));
        EXPECT_EQ(layer->getEmailNotValidWindow()->getMode(), c.kind);
        EXPECT_EQ(layer->getEmailNotValidWindow()->getLocalZOrder(), LoadingLayer::kTopWindowZOrder);
    }
    engine::ValueMap noEmail{{"status", engine::Value(105)}};
    EmailNotValidWindow* before = layer->getEmailNotValidWindow();
    // Hidden by hand, because the cases above left it visible. Only then does the check below tell
    // a notice that was ignored from one that showed the window again.
    before->setVisible(false);
    post(UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, &noEmail);
    EXPECT_FALSE(shown(before));
}

TEST_F(LoadingLayerTest, TheForgottenPasswordWindowLaysOverTheEmailSignInAndComesBackHidden) {
    post(UI_SHOW_JUX_LOGIN_WINDOW);
    LoginJUXAccountWindow* signIn = layer->getLoginJUXAccountWindow();
    ASSERT_NE(signIn, nullptr);
    post("ui_show_forget_password_window");
    ForgetPasswordWindow* forget = layer->getForgetPasswordWindow();
    ASSERT_TRUE(shown(forget));
    EXPECT_EQ(forget->getLocalZOrder(), LoadingLayer::kTopWindowZOrder);
    // Covered, the sign-in's e-mail box takes no tap meant for the window over it.
    EXPECT_FALSE(signIn->isEnabled());
    EXPECT_FALSE(signIn->getEmailBox()->isEnabled());
    post(UI_CLOSE_FORGET_PASSWORD_WINDOW);
    EXPECT_FALSE(shown(forget));
    // Closing hides the window but leaves it on the layer. The last lines of this test rely on
    // that when they expect the same pointer at the next showing.
    EXPECT_EQ(forget->getParent(), layer) << "kept for the next showing";
    EXPECT_TRUE(signIn->isEnabled());
    EXPECT_TRUE(signIn->getEmailBox()->isEnabled());
    // The window itself never takes touches: the scene hands it its taps.
    EXPECT_FALSE(signIn->isTouchEnabled());
    // An error window over it covers it too, until it is closed.
    engine::ValueMap error{{"error", engine::Value(106)}};
    post(UI_SHOW_LOGIN_ERROR, &error);
    EXPECT_FALSE(signIn->getEmailBox()->isEnabled());
    layer->getLoginErrorWindow()->hideSelf();
    // After the error window hides itself, the sign-in is checked one frame later. Closing the
    // forgotten password window, above, gives it back at once.
    step(0.016f);
    EXPECT_TRUE(signIn->getEmailBox()->isEnabled());
    post("ui_show_forget_password_window");
    EXPECT_EQ(layer->getForgetPasswordWindow(), forget);
}

TEST_F(LoadingLayerTest, TheErrorAndPinRecoveryWindowsNeedTheirKeys) {
    post(UI_SHOW_LOGIN_ERROR);
    post("ui_show_forget_pincode_window");
    EXPECT_EQ(layer->getLoginErrorWindow(), nullptr);
    EXPECT_EQ(layer->getForgetPinCodeWindow(), nullptr);
    engine::ValueMap error{{"error", engine::Value(106)}};
    post(UI_SHOW_LOGIN_ERROR, &error);
    ASSERT_TRUE(shown(layer->getLoginErrorWindow()));
    EXPECT_EQ(layer->getLoginErrorWindow()->getLocalZOrder(), LoadingLayer::kTopWindowZOrder);
    engine::ValueMap email{{"email", engine::Value("a@b.test")}};
    post("ui_show_forget_pincode_window", &email);
    ASSERT_TRUE(shown(layer->getForgetPinCodeWindow()));
    EXPECT_EQ(layer->getForgetPinCodeWindow()->getLocalZOrder(), LoadingLayer::kWindowZOrder);
}

TEST_F(LoadingLayerTest, TheForgottenPinWindowClosesByNoOrCloseWithoutSending) {
    engine::ValueMap email{{"email", engine::Value("a@b.test")}};
    // On the second pass the window was hidden by the first, so the post must also bring a closed
    // window back before the other button can be tried.
    for (const char* button : {ForgetPinCodeWindow::kButtonNo, ForgetPinCodeWindow::kButtonClose}) {
        SCOPED_TRACE(button);
        post("ui_show_forget_pincode_window", &email);
        ForgetPinCodeWindow* window = layer->getForgetPinCodeWindow();
        ASSERT_TRUE(shown(window));
        engine::Widget* hit = child(window->getRootWidget(), button);
        ASSERT_NE(hit, nullptr);
        tap(layer, touchOn(hit));
        EXPECT_FALSE(shown(window));
        EXPECT_FALSE(window->isRequestPending()) << "nothing was sent";
        EXPECT_EQ(window->getParent(), layer) << "kept for the next showing";
    }
    // A tap beside the buttons leaves it open.
    post("ui_show_forget_pincode_window", &email);
    ForgetPinCodeWindow* window = layer->getForgetPinCodeWindow();
    // The title stands for a point inside the window that belongs to no button.
    engine::Widget* title = child(window->getRootWidget(), ForgetPinCodeWindow::kLabelTitle);
    ASSERT_NE(title, nullptr);
    tap(layer, touchOn(title));
    EXPECT_TRUE(shown(window));
}

TEST_F(LoadingLayerTest, ClosingAllRemovesTheSignInWindowsAndOnlyTheNetworkNotice) {
    // Sets up two notices, a sign-in window and an error window together, so that one closing
    // notice can show which of them it takes away.
    post(LOADING_NETWORK_ERROR);
    post(LOADING_SERVER_UNDER_MAINTAINCE);
    engine::ValueMap map{{"email", engine::Value("a@b.test")}};
    post(LOADING_SHOW_PINCODE_WINDOW, &map);
    engine::ValueMap error{{"error", engine::Value(106)}};
    post(UI_SHOW_LOGIN_ERROR, &error);
    post(UI_NOTIFY_CLOSE_ALL);
    // What is closed is removed, and its getter gives null. The maintenance notice and the error
    // window are not merely kept but still visible.
    EXPECT_EQ(layer->getNetworkWindow(), nullptr);
    EXPECT_EQ(layer->getLoginPinCodeWindow(), nullptr);
    EXPECT_EQ(layer->getLoginBackground(), nullptr);
    EXPECT_TRUE(shown(layer->getServerMaintainceWindow()));
    EXPECT_TRUE(shown(layer->getLoginErrorWindow()));
}

TEST_F(LoadingLayerTest, ABanShowsItsTextOrTheTimeLeft) {
    // An end time of 0 stands for a ban without an end, which shows the plain text and no time.
    // The cast makes it a 64-bit value like the time in milliseconds used below.
    engine::ValueMap forever{{"endtime", engine::Value(static_cast<int64_t>(0))}};
    post(LOADING_USER_BANNED, &forever);
    EXPECT_EQ(textOf(layer->getUserBannedWindow(), "text_des"), "Your account is banned.");
    // Fixes the clock so that the time left does not depend on when the test runs.
    engine::Clock::useManualClock(1'700'000'000'000);
    // The ban ended 60000 ms ago, which leaves minus 60 seconds. The notice must show that as
    // 00:00:00 and not as a negative time.
    const int64_t past = engine::Clock::nowMillis() - 60000;
    engine::ValueMap ended{{"endtime", engine::Value(past)}};
    post(LOADING_USER_BANNED, &ended);
    EXPECT_EQ(textOf(layer->getUserBannedWindow(), "text_des"), "Your account is banned for 00:00:00");
}

TEST_F(LoadingLayerTest, ADestroyedLayerHearsNothingMore) {
    // From here on the layer pointer is stale, so the checks below look only at the director and
    // at the count of loads.
    director().replaceScene(engine::Scene::create());
    step(0.016f);
    step(0.016f);
    // The old layer is gone with its scene; these reach no observer of it.
    post(LOADING_NETWORK_ERROR);
    post(LOADING_LOGIN_FINISHED_EVENT);
    step(0.016f);
    EXPECT_FALSE(mainSceneRuns());
    EXPECT_EQ(loads(), 1);
}

}  // namespace

namespace {

TEST_F(LoadingLayerTest, TheLoadingControllersReloadAndTheRestartLeadToANewLoadingScene) {
    engine::NotificationCenter::getInstance().postNotification(UI_RELOAD_GAME_EVENT);
    step(0.016f);
    engine::Scene* reloaded = director().getRunningScene();
    ASSERT_EQ(reloaded->getChildren().size(), 1u);
    // Valid only until the restart below replaces this scene, which is why its z-order is read
    // first.
    auto* again = dynamic_cast<LoadingLayer*>(reloaded->getChildren().front());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getLocalZOrder(), 0) << "the reload's scene holds the layer at the default z";

    GameController::getInstance()->doRestartGame();
    step(0.016f);
    engine::Scene* restarted = director().getRunningScene();
    ASSERT_NE(restarted, reloaded);
    ASSERT_EQ(restarted->getChildren().size(), 1u);
    auto* fresh = dynamic_cast<LoadingLayer*>(restarted->getChildren().front());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getLocalZOrder(), LoadingLayer::kSceneZOrder);
    // One load each from SetUp, from the reload and from the restart.
    EXPECT_EQ(loads(), 3);
}

}  // namespace

namespace {

TEST_F(LoadingLayerTest, TheFacebookAccountSwitchBuildsANewLoadingSceneByDefault) {
    // The switch is confirmed on a popup host of its own; the game server
    // stands behind the process client.
    AlertWindows windows;
    windows.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    RecordingPlatformClient server;
    // With both flags set, the switch finds a connected client with a user, and it is expected to
    // log out before it disconnects.
    server.connected = true;
    server.user = true;
    // Declared after the server it points to, so it is destroyed first and never refers to a
    // client that is gone.
    TransportStandIn useServer(&server);
    engine::Scene* before = director().getRunningScene();
    // The server found the Facebook account: the controller asks to switch.
    AccountController::getInstance();
    // The controller is fetched just above only so that it exists. It has to be there before this
    // post to hear it.
    post(ACCOUNT_CONTROLLER_CHECK_ACCOUNT_OK);
    PopupLayer* host = AlertWindows::host();
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->getWindows().empty());
    auto* confirm = dynamic_cast<CommonConfirmWindowWidget*>(host->getWindows().back());
    ASSERT_NE(confirm, nullptr);
    // The click goes to the popup host and not to the loading layer, as the confirmation window
    // lives on that host.
    EXPECT_TRUE(host->onClick(touchOn(confirm->getRightButton())));
    EXPECT_EQ(held_load::withoutHostChecks(server.callNames()), (std::vector<std::string>{"logout", "disconnect"}));
    // The login type is already stored before the frame that brings in the new scene, so the new
    // loading scene can start from it.
    EXPECT_EQ(LocalDataManager::getInstance()->getUserLastLoginType(), LoginRequest::LOGIN_TYPE_FACEBOOK);
    step(0.016f);
    engine::Scene* after = director().getRunningScene();
    ASSERT_NE(after, before);
    ASSERT_EQ(after->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<LoadingLayer*>(after->getChildren().front()), nullptr);
    EXPECT_EQ(loads(), 2);
}

}  // namespace
