// The reconnect window's ways out reach the stand-in host's Java classes:
// quit closes the edit box and the keyboard, then, after the fade, asks the
// host to end the app; support opens a conversation tagged for the reconnect.
// The window reads the layout the game ships.
#include <gtest/gtest.h>

#include <string>

#include "Constants/ui/ui.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "SocialControl.h"
#include "StageFixture.h"
#include "View/Window/NetworkReconnectWindow.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"

namespace {

class ReconnectWindowHostTest : public StageTest {
protected:
    void SetUp() override {
        HostControl::reset();
        DeviceControl::reset();
        SocialControl::reset();
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../../assets"});
        StageTest::SetUp();
        window = NetworkReconnectWindow::create();
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
    }
    void TearDown() override {
        DeviceControl::reset();
        SocialControl::reset();
    }

    // The window's answer to a tap at the centre of its named button.
    bool tapButton(const char* name) {
        engine::Widget* button = ui_get_child_widget(window->getRootWidget(), name);
        EXPECT_NE(button, nullptr) << name;
        if (button == nullptr) return false;
        const engine::Size size = button->getContentSize();
        const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(0, at, engine::Vec2(at.x, 1136 - at.y));
        return window->onClickAndStay(&touch);
    }

    NetworkReconnectWindow* window = nullptr;
};

}  // namespace

TEST_F(ReconnectWindowHostTest, QuitReachesTheHostsExitCallAfterTheFade) {
    EXPECT_TRUE(tapButton("Button_4"));
    const std::string calls = DeviceControl::calls();
    const std::size_t editBox = calls.find("closeEditText()");
    const std::size_t keyboard = calls.find("closeKeyboard()");
    ASSERT_NE(editBox, std::string::npos) << calls;
    ASSERT_NE(keyboard, std::string::npos) << calls;
    EXPECT_LT(editBox, keyboard);
    EXPECT_EQ(DeviceControl::exitRequests(), 0);
    step(0.1f, 2);
    EXPECT_EQ(DeviceControl::exitRequests(), 0);
    step(0.1f, 3);
    EXPECT_EQ(DeviceControl::exitRequests(), 1);
}

TEST_F(ReconnectWindowHostTest, SupportOpensTheHostsConversationWithTheReconnectTags) {
    EXPECT_TRUE(tapButton("Button_7"));
    const std::string calls = SocialControl::calls();
    EXPECT_EQ(calls.rfind("showConversation(", 0), 0u) << calls;
    EXPECT_NE(calls.find("[\"login\",\"reconnect\""), std::string::npos) << calls;
    EXPECT_EQ(DeviceControl::exitRequests(), 0);
}
