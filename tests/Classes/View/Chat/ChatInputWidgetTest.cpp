// The chat input bar counts its text's bytes against the maximum, grows
// upward as the text wraps, rests on the keyboard while it is open and goes
// back to its start when it closes; a keyboard notice without a usable
// screen size leaves it where it is.

#include "View/Chat/ChatInputWidget.h"

#include <gtest/gtest.h>

#include <string>

#include "ChatStage.h"
#include "ui/EditBox.h"
#include "ui/Text.h"

namespace chat_test {
namespace {

// Runs the input bar inside the main scene with a maximum of 50 and a start position of (0, 10),
// the values the expected counters and positions rest on. Text goes in through type(), the
// keyboard is played by posted notices, and sent texts are gathered by the callback set in SetUp.
class ChatInputWidgetTest : public ChatStage {
protected:
    void SetUp() override {
        ChatStage::SetUp();
        bar = ChatInputWidget::create();
        ASSERT_NE(bar, nullptr);
        bar->sendCallback = [this](engine::Widget*, const std::string& text) { sentTexts.push_back(text); };
        bar->setMaxLength(50);
        bar->setBeginPosition(engine::Vec2(0, 10));
        scene->addChild(bar);
    }
    // Setting the box's text is followed by a direct call of the bar's change handler, which
    // stands in for the edit box reporting the typing.
    void type(const std::string& text) {
        bar->getEditBox()->setText(text);
        bar->editBoxTextChanged(bar->getEditBox(), text);
    }

    ChatInputWidget* bar = nullptr;
    std::vector<std::string> sentTexts;
};

TEST_F(ChatInputWidgetTest, TheCounterCountsBytesAgainstTheMaximum) {
    ASSERT_NE(bar->getCounter(), nullptr);
    EXPECT_EQ(bar->getCounter()->getString(), "0/50");
    type("hello");
    EXPECT_EQ(bar->getCounter()->getString(), "5/50");
    // Two letters of two UTF-8 bytes each, so the counter shows 4 and not 2.
    type("\xC3\xA9\xC3\xA9");
    EXPECT_EQ(bar->getCounter()->getString(), "4/50");
}

TEST_F(ChatInputWidgetTest, AWrappingTextGrowsTheBoxTheRootAndTheBarByTheSameAmount) {
    const engine::Size base = bar->getContentSize();
    const engine::Size box = bar->getEditBox()->getContentSize();
    const float boxY = bar->getEditBox()->getPositionY();
    type("short");
    EXPECT_EQ(bar->getContentSize(), base);
    EXPECT_EQ(bar->getEditBox()->getContentSize(), box);
    type(std::string(200, 'w'));
    const float extra = bar->getContentSize().height - base.height;
    // Needed for the checks below to mean anything: with no growth they would all hold at zero.
    EXPECT_GT(extra, 0);
    EXPECT_EQ(bar->getEditBox()->getContentSize().height, box.height + extra);
    EXPECT_EQ(bar->getEditBox()->getPositionY(), boxY + extra);
    EXPECT_EQ(bar->getRoot()->getContentSize().height, base.height + extra);
}

// 250 is the keyboard's 500 scaled by one half, from a screen 1280 wide to a view 640 wide; the
// start height of 10 is not added. Without the height or the screen width the bar stays at 10, yet
// it still counts the keyboard as open.
TEST_F(ChatInputWidgetTest, TheBarRestsOnTheKeyboardAndComesBackWhenItCloses) {
    struct Case {
        const char* name;
        ValueMap payload;
        float y;
    };
    const Case cases[] = {
        {"full notice", {{"height", Value(500.0)}, {"screen_height", Value(2272.0)}, {"screen_width", Value(1280.0)}}, 250},
        {"no height", {{"screen_height", Value(2272.0)}, {"screen_width", Value(1280.0)}}, 10},
        {"no screen width", {{"height", Value(500.0)}, {"screen_height", Value(2272.0)}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The notice takes a pointer to a payload it may change, and the cases are const, so each
        // one is copied.
        ValueMap payload = c.payload;
        engine::NotificationCenter::getInstance().postNotification("ui_keyboard_did_show", &payload);
        EXPECT_TRUE(bar->isIMEOpening());
        EXPECT_EQ(bar->getPositionY(), c.y);
        engine::NotificationCenter::getInstance().postNotification("ui_keyboard_did_hide");
        EXPECT_FALSE(bar->isIMEOpening());
        EXPECT_EQ(bar->getPosition(), engine::Vec2(0, 10));
    }
}

TEST_F(ChatInputWidgetTest, OnlyATapOnTheSendButtonSendsTheText) {
    stagefixture::Touches touches(kViewHeight);
    type("go");
    // This point lies off the send button: the bar refuses the touch and the callback is not run.
    EXPECT_FALSE(bar->onClick(touches.at(engine::Vec2(5, 700))));
    EXPECT_TRUE(sentTexts.empty());
    EXPECT_TRUE(bar->onClick(touches.onNode(bar->getSendButton())));
    EXPECT_EQ(sentTexts, std::vector<std::string>{"go"});
}

}  // namespace
}  // namespace chat_test
