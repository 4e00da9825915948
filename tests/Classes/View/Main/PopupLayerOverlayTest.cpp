/*
 * Exercises the parts of PopupLayer that cover the game: the overlay of an automatic retry or
 * reconnect, the reconnect window that follows when these expire, and the back window that asks
 * whether to leave. The tests post app and back-key notifications, tap at design points and step a
 * clock, then read the result from the scene, the window stack and the shared mask. Calls to the
 * host show up as log lines, which the tests capture. Singletons such as GameUser and the
 * notification centre outlive a test, so whatever a test puts there is taken out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "../../Config/Tutorial/TutorialSteps.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/AppConstants.h"
#include "Data/Hero/General.h"
#include "Constants/ui/ui.h"
#include "LogCapture.h"
#include "Plugin/HelpshiftPlatformSDK.h"
#include "Plugin/HelpshiftSDK.h"
#include "PopupStage.h"
#include "platform/FileUtils.h"
#include "View/Window/NetworkReconnectWindow.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Main/PopupLayer.h"
#include "View/TouchChainNodeLayer.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"
#include "PlatformStandIn.h"

namespace {

using popup_test::PopupStage;
using popup_test::TestWindow;

// Keeps the tags of each conversation request and drops FAQ requests, so a count of one proves
// that the conversation entry was used.
class RecordingSupport : public HelpshiftPlatformSDK {
public:
    void showConversation(const std::vector<std::string>& tags) override { conversations.push_back(tags); }
    void showFAQs(const std::vector<std::string>&) override {}
    std::vector<std::vector<std::string>> conversations;
};

// A screen of the main scene that counts the taps it gets.
class ScreenLayer : public TouchChainNodeLayer {
public:
    static ScreenLayer* create() {
        // The nothrow form gives null instead of throwing. A layer that fails init is deleted here
        // because it has not been handed to the autorelease pool yet.
        auto* layer = new (std::nothrow) ScreenLayer();
        if (layer == nullptr || !layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        // Spans the 640 by 1136 design area, so a tap that misses the screen was stopped by
        // something above it, not by the screen's bounds.
        layer->setContentSize(engine::Size(640, 1136));
        return layer;
    }
    bool onClick(engine::Touch*) override {
        ++taps;
        // True marks the tap as consumed.
        return true;
    }
    int taps = 0;
};

class PopupLayerOverlayTest : public PopupStage {
protected:
    void SetUp() override {
        PopupStage::SetUp();
        // Replaces the search paths with two folders. The second is needed to build the reconnect
        // window; a test below leaves it out to make that build fail.
        engine::FileUtils::getInstance().setSearchPaths({fixtures(), fixtures() + "/reconnect"});
    }
    // One number serves as touch priority, z-order and tag, which is why tests look a screen up
    // with getChildByTag(2000). The scene gets the screen twice: as a child to be shown and as a
    // chain node to be tapped.
    ScreenLayer* openScreen(int priority) {
        ScreenLayer* screen = ScreenLayer::create();
        screen->setTouchChainPriority(priority);
        scene->addChild(screen, priority, priority);
        scene->addTouchChainNode(screen);
        return screen;
    }
    engine::Widget* overlay() const { return popup->getAutoRetryProgressWidget(); }
    // The widget is null until the first retry or reconnect builds it, and hidden afterwards, so
    // both states count as not shown.
    bool overlayShown() const { return overlay() != nullptr && overlay()->isVisible(); }
    // Needs a built overlay, so call it after a retry or reconnect was announced.
    float progress() const { return ui_get_child_loadingbar(overlay(), PopupLayer::kAutoRetryBar)->getPercent(); }
    engine::Widget* back() const { return popup->getBackWindow(); }
    bool backShown() const { return back() != nullptr && back()->isVisible(); }
    engine::Widget* backChild(const char* name) const { return ui_get_child_widget(back(), name); }
};

TEST_F(PopupLayerOverlayTest, ARetryCoversTheGameClosingWindowsAndScreensAndFillsItsBarWithTheClock) {
    ScreenLayer* screen = openScreen(2000);
    popup->showWindow(TestWindow::create("w"));
    post("app_will_auto_retry");
    ASSERT_TRUE(overlayShown());
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_EQ(scene->getChildByTag(2000), nullptr);
    EXPECT_EQ(overlay()->getParent(), popup);
    EXPECT_EQ(overlay()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // 0.7 of 1136 puts the centre at about y 795, above the middle of the screen.
    EXPECT_EQ(overlay()->getPosition(), engine::Vec2(320, 0.7f * 1136));
    // One step above the mask at 9998 and one below the first stacked window at 10000.
    EXPECT_EQ(overlay()->getLocalZOrder(), 9999);
    EXPECT_FLOAT_EQ(overlay()->getGlobalZOrder(), 9999);
    EXPECT_EQ(ui_get_child_text(overlay(), PopupLayer::kAutoRetryText)->getString(), "Connecting...");
    EXPECT_FLOAT_EQ(progress(), 0);
    EXPECT_TRUE(popup->getMaskLayer()->isVisible());
    // With the windows closed, the mask has its default 175 and not the opacity of a window.
    EXPECT_EQ(popup->getMaskLayer()->getOpacity(), 175);
    EXPECT_TRUE(popup->isWindowShowing());
    (void)screen;

    // 6.5 percent a second of the stepped clock, held at 100.
    step(0.5f, 4);
    // Four steps of 0.5 s make 2 s, and 2 times 6.5 gives 13.
    EXPECT_NEAR(progress(), 13.0f, 0.01f);
    // A second announcement keeps the progress.
    post("app_will_auto_retry");
    EXPECT_NEAR(progress(), 13.0f, 0.01f);
    // Together with the first 2 s this makes 22 s, which would be 143 percent without the limit.
    step(1.0f, 20);
    EXPECT_FLOAT_EQ(progress(), 100.0f);
}

TEST_F(PopupLayerOverlayTest, ARetryOnTheWorldMapClosesTheScreensAndBringsTheCityBack) {
    scene->switchToWorldMode();
    step();
    // Without this check the test could pass with the scene having been in City mode all along.
    ASSERT_EQ(scene->getSceneMode(), MainScene::World);
    openScreen(2000);
    openScreen(2002);
    post("app_will_auto_retry");
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
}

TEST_F(PopupLayerOverlayTest, AReconnectShowsTheSameOverlayFromAnEmptyBar) {
    post("app_will_auto_retry");
    // Three seconds fill the bar to 19.5 percent, so the zero below shows a real reset. A repeated
    // announcement while the overlay shows keeps the progress; one after it was hidden starts
    // over.
    step(1.0f, 3);
    post("app_did_auto_retry");
    EXPECT_FALSE(overlayShown());
    post("app_will_auto_reconnect");
    ASSERT_TRUE(overlayShown());
    EXPECT_FLOAT_EQ(progress(), 0);
    EXPECT_EQ(ui_get_child_text(overlay(), PopupLayer::kAutoRetryText)->getString(), "Connecting...");
    post("app_did_auto_reconnect");
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(popup->getMaskLayer()->isVisible());
}

TEST_F(PopupLayerOverlayTest, ASucceededRetryOnlyHidesTheOverlayAndTheMask) {
    post("app_will_auto_retry");
    // Opened after the announcement, since the announcement itself closes what is open. The window
    // and the screen must both outlast the success.
    TestWindow* window = TestWindow::create("after");
    popup->showWindow(window);
    ScreenLayer* screen = openScreen(2002);
    post("app_did_auto_retry");
    EXPECT_FALSE(overlayShown());
    // The mask goes although a window is still on the stack.
    EXPECT_FALSE(popup->getMaskLayer()->isVisible());
    EXPECT_EQ(popup->getWindows().size(), 1u);
    EXPECT_EQ(scene->getChildByTag(2002), screen);
    // Without an overlay built, the success changes nothing.
    step();
}

TEST_F(PopupLayerOverlayTest, ASucceededRetryInTheNewUserTutorialClearsTheGameAndRestartsIt) {
    // The step at the retry names 999 to resume at.
    ASSERT_TRUE(tutorial_steps::load({{{"id", "999"}}, {{"id", "1000"}, {"key", "999"}}}));
    auto general = std::make_shared<General>();
    // Level 1 is what puts the user in the new user tutorial here, as the assertion below
    // confirms.
    general->setLevel(1);
    GameUser::getInstance()->setGeneral(general);
    ASSERT_TRUE(NewTutorialConfig::isInNewUserTutorial());
    // Step 1000 carries the key 999, so the restart is expected at 999 and not at the step that
    // was playing.
    tutorial_steps::play(1000);
    ASSERT_EQ(tutorial_steps::playing(), 1000);
    post("app_will_auto_retry");
    popup->showWindow(TestWindow::create("after"));
    openScreen(2002);
    LogCapture log;
    post("app_did_auto_retry");
    EXPECT_FALSE(overlayShown());
    // Outside this tutorial a success leaves windows and screens alone; here both are cleared
    // before the tutorial resumes.
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_EQ(scene->getChildByTag(2002), nullptr);
    ASSERT_NE(TutorialUIManager::getInstance()->getNewTutorialConfig(), nullptr);
    EXPECT_EQ(TutorialUIManager::getInstance()->getNewTutorialConfig()->getId(), 999);
    GameUser::getInstance()->setGeneral(nullptr);
}

TEST_F(PopupLayerOverlayTest, WhileTheOverlayShowsEveryTapIsConsumed) {
    ScreenLayer* screen = openScreen(2000);
    tap(320, 300);
    // Proves that the point reaches a screen while no overlay shows, without which the zero below
    // would mean little.
    EXPECT_EQ(screen->taps, 1);
    post("app_will_auto_retry");
    // The screen was closed by the retry; a new one opens below the overlay.
    ScreenLayer* below = openScreen(2004);
    tap(320, 300);
    // The first tap lands well below the overlay's centre, this one on it, so the whole area is
    // shown to be blocked and not just the widget.
    tap(320, 795);
    EXPECT_EQ(below->taps, 0);
    post("app_did_auto_retry");
    tap(320, 300);
    EXPECT_EQ(below->taps, 1);
}

TEST_F(PopupLayerOverlayTest, AGivenUpRetryLeavesOnlyTheReconnectWindowCentredOnTheStack) {
    LogCapture log;
    for (const char* expired : {"app_auto_retry_expired", "app_auto_reconnect_expired"}) {
        SCOPED_TRACE(expired);
        post("app_will_auto_retry");
        // Opened while the overlay shows, this window has to be closed by the expiry. On the
        // second pass, the announcement above has already closed the reconnect window of the
        // first.
        popup->showWindow(TestWindow::create("late"));
        post(expired);
        EXPECT_FALSE(overlayShown());
        ASSERT_EQ(popup->getWindows().size(), 1u);
        // The size alone would also fit the "late" window; the cast tells the two apart.
        auto* window = dynamic_cast<NetworkReconnectWindow*>(popup->getWindows().front());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(window->getPosition(), engine::Vec2(320, 568));
        EXPECT_TRUE(popup->getMaskLayer()->isVisible());
        // Back to a window's opacity: the mask follows the top of the stack again instead of the
        // overlay's 175.
        EXPECT_EQ(popup->getMaskLayer()->getOpacity(), 127);
    }
    EXPECT_TRUE(log.contains("jni: no method: closeKeyboard"));
}

TEST_F(PopupLayerOverlayTest, AReconnectWindowThatCannotBeBuiltLeavesTheStackEmpty) {
    // Without the reconnect folder the window's layout is not found. The expiry still has to close
    // the "late" window and hide overlay and mask.
    engine::FileUtils::getInstance().setSearchPaths({fixtures()});
    LogCapture log;
    post("app_will_auto_retry");
    popup->showWindow(TestWindow::create("late"));
    post("app_auto_retry_expired");
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_FALSE(popup->getMaskLayer()->isVisible());
}

TEST_F(PopupLayerOverlayTest, TheReconnectWindowReloadsOpensSupportOrQuitsThroughTheHost) {
    auto support = std::make_shared<RecordingSupport>();
    // Works on a raw pointer, so the shared pointer above must stay alive until end() is called.
    PlatformStandIn<HelpshiftPlatformSDK> useSupport(support.get());
    int reloads = 0;
    engine::NotificationCenter::getInstance().addObserver(
        &reloads, [&reloads](const engine::Notice&) { ++reloads; }, UI_RELOAD_GAME_EVENT);

    post("app_will_auto_retry");
    post("app_auto_retry_expired");
    ASSERT_EQ(popup->getWindows().size(), 1u);
    auto* window = dynamic_cast<NetworkReconnectWindow*>(popup->getWindows().front());
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    // Taps reach the window through the scene's chain and never close it.
    tapOn(ui_get_child_widget(root, "Button_8"));
    EXPECT_EQ(reloads, 1);
    tapOn(ui_get_child_widget(root, "Button_7"));
    EXPECT_EQ(support->conversations.size(), 1u);
    // The same point closes the back window in a later test; this window has to stay.
    tap(320, 100);
    EXPECT_EQ(popup->getWindows().size(), 1u);

    LogCapture log;
    tapOn(ui_get_child_widget(root, "Button_4"));
    step(0.1f, 5);
    EXPECT_TRUE(log.contains("jni: no method: exitGame"));
    EXPECT_EQ(popup->getWindows().size(), 1u);

    // The observer is keyed by the address of a local and captures it by reference, so it must be
    // gone before the function returns.
    engine::NotificationCenter::getInstance().removeAllObservers(&reloads);
    useSupport.end();
}

TEST_F(PopupLayerOverlayTest, TheBackKeyClosesTheTopScreenOrAsksToLeave) {
    ScreenLayer* first = openScreen(2000);
    ScreenLayer* second = openScreen(2002);
    popup->showWindow(TestWindow::create("over the screen"));
    post("ui_back_pressed");
    EXPECT_EQ(scene->getChildByTag(2002), nullptr);
    EXPECT_EQ(scene->getChildByTag(2000), first);
    // One press takes the top screen and the windows over it together; the screen below waits for
    // the next press.
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_FALSE(backShown());
    (void)second;

    post("ui_back_pressed");
    EXPECT_EQ(scene->getChildByTag(2000), nullptr);
    EXPECT_FALSE(backShown());

    post("ui_back_pressed");
    // The question appears once no screen is left to close.
    ASSERT_TRUE(backShown());
    EXPECT_TRUE(popup->getMaskLayer()->isVisible());
    EXPECT_TRUE(popup->isWindowShowing());
    EXPECT_EQ(back()->getLocalZOrder(), 9999);
    EXPECT_EQ(back()->getPosition(), engine::Vec2(320, 568));
    EXPECT_FALSE(backChild(PopupLayer::kOneButtonPanel)->isVisible());
    EXPECT_TRUE(backChild(PopupLayer::kTwoButtonPanel)->isVisible());
    EXPECT_EQ(ui_get_child_text(back(), PopupLayer::kTitleText)->getString(), "Leave the game");
    EXPECT_EQ(ui_get_child_text(back(), PopupLayer::kBodyText)->getString(), "Do you want to leave the game?");
    EXPECT_EQ(ui_get_child_button(back(), PopupLayer::kLeaveButton)->getTitleText(), "OK");
    EXPECT_EQ(ui_get_child_button(back(), PopupLayer::kStayButton)->getTitleText(), "Cancel");

    // Again while it shows: nothing changes.
    engine::Widget* shownBefore = back();
    post("ui_back_pressed");
    // The same pointer shows that the window was not built anew.
    EXPECT_EQ(back(), shownBefore);
    EXPECT_TRUE(backShown());
}

TEST_F(PopupLayerOverlayTest, TheBackKeyDoesNothingDuringAForcedTutorialStep) {
    openScreen(2000);
    ASSERT_TRUE(tutorial_steps::load({{{"id", "7"}, {"force", "1"}}}));
    tutorial_steps::play(7);
    // Confirms that "force" set to 1 makes step 7 an enforced one, the condition that blocks the
    // key.
    ASSERT_TRUE(NewTutorialConfig::isInEnforcedTutorial());
    post("ui_back_pressed");
    EXPECT_NE(scene->getChildByTag(2000), nullptr);
    EXPECT_FALSE(backShown());
}

TEST_F(PopupLayerOverlayTest, BackWindowTapsStayOrCloseByWhereTheyLand) {
    struct Case {
        const char* label;
        const char* child;  // null: outside the window
        bool staysOpen;
    };
    const Case cases[] = {
        {"outside", nullptr, false},
        {"the close corner", PopupLayer::kCloseButton, false},
        {"the stay button", PopupLayer::kStayButton, false},
        {"the body text", PopupLayer::kBodyText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        popup->showBackWindow();
        ASSERT_TRUE(backShown());
        if (c.child != nullptr) {
            tapOn(backChild(c.child));
        } else {
            tap(320, 100);
        }
        EXPECT_EQ(backShown(), c.staysOpen);
        EXPECT_EQ(popup->getMaskLayer()->isVisible(), c.staysOpen);
        // Closes a window left open by the body text case, so a case added after it would start
        // from a closed one.
        if (c.staysOpen) tap(320, 100);
    }
}

TEST_F(PopupLayerOverlayTest, LeavingFadesTheSceneAndThenAsksTheHostToEndTheGame) {
    LogCapture log;
    popup->showBackWindow();
    tapOn(backChild(PopupLayer::kLeaveButton));
    EXPECT_TRUE(backShown());
    EXPECT_GT(scene->getNumberOfRunningActions(), 0u);
    step(0.1f);
    // After 0.1 s the fade is still under way and the host must not have been asked yet. Four more
    // steps bring the total to 0.5 s, by which time the scene is transparent and the request is
    // out.
    EXPECT_FALSE(log.contains("jni: no method: exitGame"));
    step(0.1f, 4);
    EXPECT_EQ(scene->getOpacity(), 0);
    EXPECT_TRUE(log.contains("jni: no method: exitGame"));
}

}  // namespace
