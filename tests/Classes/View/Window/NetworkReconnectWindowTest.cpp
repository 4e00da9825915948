// The reconnect window shown centred on the popup host: reload, support and
// quit, every tap swallowed, no tap closing it.
#include "View/Window/NetworkReconnectWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Plugin/RecordingSupportPlatform.h"
#include "Constants/AppConstants.h"
#include "Controller/WindowController.h"
#include "HostedWindowStage.h"
#include "LogCapture.h"
#include "Plugin/HelpshiftPlatformSDK.h"
#include "Plugin/HelpshiftSDK.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "PlatformStandIn.h"

namespace {

using RecordingSupport = RecordingSupportPlatform;

class NetworkReconnectWindowTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        supportStandIn_.put(support.get());
        window = NetworkReconnectWindow::create();
        // A failed assertion here skips the test body, so the tests use window without checking
        // it.
        ASSERT_NE(window, nullptr);
        WindowController::getInstance()->showWindowInMiddle(window);
        ASSERT_EQ(stack().size(), 1u);
        observe(UI_RELOAD_GAME_EVENT);
    }
    void TearDown() override {
        supportStandIn_.end();
        HostedWindowStage::TearDown();
    }

    engine::Widget* child(const char* name) { return ui_get_child_widget(window->getRootWidget(), name); }
    // A tap routed by the host; true when it was consumed.
    bool hostTap(const engine::Vec2& at) {
        engine::Touch touch;
        // A touch takes the point twice, the second time with y counted from the opposite edge of
        // the view.
        touch.setTouchInfo(0, at, engine::Vec2(at.x, popup_test::kViewHeight - at.y));
        return popup->onClick(&touch);
    }

    std::shared_ptr<RecordingSupport> support = std::make_shared<RecordingSupport>();
    PlatformStandIn<HelpshiftPlatformSDK> supportStandIn_;
    NetworkReconnectWindow* window = nullptr;
};

}  // namespace

TEST_F(NetworkReconnectWindowTest, ShowsItsTextsAndThreeButtonsCentred) {
    EXPECT_EQ(ui_get_child_text(window->getRootWidget(), "Label_1")->getString(), "Connection lost");
    EXPECT_EQ(ui_get_child_text(window->getRootWidget(), "Label_6")->getString(),
              "The connection to the server was lost.");
    EXPECT_EQ(ui_get_child_button(window->getRootWidget(), "Button_8")->getTitleText(), "Reload");
    EXPECT_EQ(ui_get_child_button(window->getRootWidget(), "Button_7")->getTitleText(), "Support");
    EXPECT_FALSE(child("Button_9")->isVisible());
    EXPECT_TRUE(child("Button_4")->isVisible());
    EXPECT_EQ(window->getContentSize(), window->getRootWidget()->getContentSize());
    // The middle of a 640 by 1136 view, chosen by showWindowInMiddle; the window has taken its
    // layout's size, so it is centred as a whole.
    EXPECT_EQ(window->getPosition(), engine::Vec2(320, 568));
    EXPECT_FLOAT_EQ(window->getMaskOpacity(), 127.5f);
}

TEST_F(NetworkReconnectWindowTest, EveryTapIsSwallowedAndNoneClosesTheWindow) {
    // The middle of the screen and two points near opposite corners: the host consumes taps
    // wherever they land while this window is up.
    for (const engine::Vec2& at : {engine::Vec2(320, 568), engine::Vec2(20, 20), engine::Vec2(620, 1100)}) {
        EXPECT_TRUE(hostTap(at));
    }
    tapOn(child("Button_8"));
    tapOn(child("Button_7"));
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(NetworkReconnectWindowTest, ReloadPostsTheReloadEventWithoutAnObject) {
    tapOn(child("Button_8"));
    // observe() would have added "+object" had the notice carried one, so the plain name proves
    // that it did not.
    EXPECT_EQ(posted, std::vector<std::string>{"ui_reload_game_event"});
    EXPECT_TRUE(support->conversations.empty());
    EXPECT_FALSE(window->isQuitting());
}

TEST_F(NetworkReconnectWindowTest, SupportOpensAConversationTaggedLoginReconnectEachTime) {
    tapOn(child("Button_7"));
    tapOn(child("Button_7"));
    ASSERT_EQ(support->conversations.size(), 2u);
    for (const auto& tags : support->conversations) {
        // Further tags may follow; only the first two and their order are fixed.
        ASSERT_GE(tags.size(), 2u);
        EXPECT_EQ(tags[0], "login");
        EXPECT_EQ(tags[1], "reconnect");
    }
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(stack().size(), 1u);
}

TEST_F(NetworkReconnectWindowTest, QuitFadesTheWindowThenAsksTheHostToEndTheApp) {
    LogCapture log;
    tapOn(child("Button_4"));
    EXPECT_TRUE(window->isQuitting());
    // The edit box, then the keyboard, are closed at once; the exit waits.
    const std::vector<std::string> lines = log.lines();
    // The line count stands for "not found", and the second half of each condition below keeps the
    // first match only. The two comparisons after the loop then prove that both lines exist and
    // come in this order: a missing edit box line would leave editBox at the size, which cannot be
    // less than keyboard.
    std::size_t editBox = lines.size(), keyboard = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("closeEditText") != std::string::npos && editBox == lines.size()) editBox = i;
        if (lines[i].find("closeKeyboard") != std::string::npos && keyboard == lines.size()) keyboard = i;
    }
    EXPECT_LT(editBox, keyboard);
    EXPECT_LT(keyboard, lines.size());
    EXPECT_FALSE(log.contains("exitGame"));
    // A second tap during the fade asks nothing more.
    tapOn(child("Button_4"));
    // The fade is still running after 0.2 seconds and over by 0.5, and the exit is asked for only
    // at its end.
    step(0.1f, 2);
    EXPECT_FALSE(log.contains("exitGame"));
    EXPECT_LT(window->getOpacity(), 255);
    step(0.1f, 3);
    EXPECT_TRUE(log.contains("exitGame"));
    std::size_t exits = 0;
    for (const std::string& line : log.lines()) exits += line.find("exitGame") != std::string::npos;
    // Counted over the whole log, so a second exit started by the tap during the fade would show
    // up as 2.
    EXPECT_EQ(exits, 1u);
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_TRUE(posted.empty());
}

TEST_F(NetworkReconnectWindowTest, AHiddenLayoutQuitsNothingButStillSwallowsTheTap) {
    // The button's centre is read while the layout is still shown.
    const engine::Vec2 onQuit = centreOf(child("Button_4"));
    window->getRootWidget()->setVisible(false);
    EXPECT_TRUE(hostTap(onQuit));
    EXPECT_FALSE(window->isQuitting());
    // No running action means that no fade was started either.
    EXPECT_EQ(window->getNumberOfRunningActions(), 0u);
}

TEST_F(NetworkReconnectWindowTest, ATapOnTwoButtonsActsForTheFirstInOrderOnly) {
    // Support laid over reload: support comes first.
    child("Button_7")->setPosition(child("Button_8")->getPosition());
    // The tap hits support and reload alike; one conversation and no reload event show that only
    // support acted.
    tapOn(child("Button_8"));
    EXPECT_EQ(support->conversations.size(), 1u);
    EXPECT_TRUE(posted.empty());
    // Quit laid over support: quit comes first.
    child("Button_4")->setPosition(child("Button_7")->getPosition());
    tapOn(child("Button_7"));
    // Still the one conversation from before, so support did not act this time; together the two
    // taps give the order quit, support, reload.
    EXPECT_EQ(support->conversations.size(), 1u);
    EXPECT_TRUE(window->isQuitting());
}

TEST_F(NetworkReconnectWindowTest, AGreyedButtonIsNoHit) {
    static_cast<engine::Button*>(child("Button_8"))->setBright(false);
    tapOn(child("Button_8"));
    EXPECT_TRUE(posted.empty());
}

TEST_F(NetworkReconnectWindowTest, WithoutItsLayoutNoWindowIsMade) {
    // SetUp has already made its window with the full paths, so only the create call below misses
    // the layout.
    engine::FileUtils::getInstance().setSearchPaths({fixtures()});
    LogCapture log;
    EXPECT_EQ(NetworkReconnectWindow::create(), nullptr);
}
