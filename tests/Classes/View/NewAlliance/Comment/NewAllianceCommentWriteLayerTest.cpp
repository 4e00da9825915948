// The comment editor over the shipped panel: the byte counter, the draft kept
// across openings, the send through the alliance manager ("wac") with its
// turning sprite, and every end of the wait: success, refusal (alerts for 69
// and 61) and the 30 s time-out, after which the button sends again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "CommentStage.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"

namespace comment_test {
namespace {

// Drives comment write layers in a running scene: a test opens a layer, puts text in through the
// edit box callback, taps the send button, and ends the wait by posting a notification or by
// moving the clock. Results are read from the layer's state, from the "wac" requests in the
// recording transport and from the recorded alerts. The transport and the alerts pile up within a
// test, so a test that loops over sends clears both before it counts. The unsent text outlives the
// layer that took it, which ties one opening to the next.
class NewAllianceCommentWriteLayerTest : public CommentStage {
protected:
    void SetUp() override {
        CommentStage::SetUp();
        // Puts a frame into the shared cache under this name before a layer opens, so a lookup by
        // name finds a picture without a sheet being loaded.
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        CommentStage::TearDown();
    }
    NewAllianceCommentWriteLayer* open(const std::string& allianceId) {
        NewAllianceCommentWriteLayer* layer = NewAllianceCommentWriteLayer::create();
        EXPECT_NE(layer, nullptr);
        scene_->addChild(layer);
        layer->updateWrite(allianceId);
        return layer;
    }
    // Sets the box and then calls the text callback by hand with the same text, so box content and
    // counter agree without a real keyboard.
    static void type(NewAllianceCommentWriteLayer* layer, const std::string& text) {
        layer->getEditBox()->setText(text);
        layer->editBoxTextChanged(layer->getEditBox(), text);
    }
    static std::string counter(NewAllianceCommentWriteLayer* layer) {
        return ui_get_child_text(layer->getWritePanel(), "Label_3")->getString();
    }
    // Tells whether the layer consumed the tap, not whether a request went out: an empty text
    // gives true and sends nothing. Use sentComments() for the latter.
    static bool send(NewAllianceCommentWriteLayer* layer) {
        return tapOn(layer->getSendButton(), [layer](engine::Touch* t) { return layer->onClick(t); });
    }
    // Gives "alliance:content" in sending order. The content is copied unchanged, so the blank
    // after the colon in "a42: hi all " belongs to the text.
    std::vector<std::string> sentComments() {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() != "wac") continue;
            const engine::ValueMap& p = request.getParams();
            out.push_back(p.at("alliance_id").asString() + ":" + p.at("content").asString());
        }
        return out;
    }
    // Posts the refusal straight to the observers, past the response handler. The map lives on
    // this stack frame, so it has to be read during the post itself.
    static void refuse(int code) {
        engine::ValueMap answer{{"response_status", 400}, {"response_c", code}};
        engine::NotificationCenter::getInstance().postNotification("ui_write_alliance_comment_error", &answer);
    }
    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
};

TEST_F(NewAllianceCommentWriteLayerTest, TheCounterCountsBytes) {
    NewAllianceCommentWriteLayer* layer = open("a42");
    struct Case {
        const char* text;
        const char* shown;
    };
    // The last text is two UTF-8 sequences of three bytes each: 6 bytes, where a count of
    // characters would show 2.
    const Case cases[] = {{"", "0/150"}, {"hello", "5/150"}, {"\xe4\xbd\xa0\xe5\xa5\xbd", "6/150"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        type(layer, c.text);
        EXPECT_EQ(counter(layer), c.shown);
    }
    EXPECT_EQ(layer->getEditBox()->getMaxLength(), 150);
    EXPECT_EQ(ui_get_child_button(layer->getWritePanel(), "Button_4")->getTitleText(), "Send");
}

TEST_F(NewAllianceCommentWriteLayerTest, TheDraftIsKeptAcrossOpeningsForAnyAlliance) {
    NewAllianceCommentWriteLayer* first = open("a42");
    type(first, "hello");
    first->removeFromParent();
    // Another alliance id on purpose: the draft is stored neither in the layer nor per alliance.
    NewAllianceCommentWriteLayer* second = open("a9");
    EXPECT_EQ(second->getEditBox()->getText(), "hello");
    EXPECT_EQ(counter(second), "5/150");
}

TEST_F(NewAllianceCommentWriteLayerTest, ASendGoesThroughTheManagerOnceAndClearsTheDraft) {
    NewAllianceCommentWriteLayer* layer = open("a42");
    EXPECT_TRUE(send(layer)) << "an empty text is taken";
    EXPECT_TRUE(sentComments().empty());
    // The outer blanks check that the text is sent untrimmed.
    type(layer, " hi all ");
    EXPECT_TRUE(send(layer));
    EXPECT_TRUE(send(layer)) << "a second tap while sending is taken";
    // Three taps, one request: the empty text and the tap during the wait add nothing.
    EXPECT_EQ(sentComments(), (std::vector<std::string>{"a42: hi all "}));
    EXPECT_TRUE(layer->isSending());
    // The box keeps its text during the wait, although the stored draft is already gone, as the
    // last check shows.
    EXPECT_EQ(layer->getEditBox()->getText(), " hi all ");
    engine::Sprite* sprite = layer->getWaitingSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), layer->getSendButton());
    frames(1);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 30);
    // The sprite turns 30 degrees a frame: 1 + 12 frames make 13 x 30 = 390, which is stored as
    // 390 - 360 = 30.
    frames(12);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 30) << "390 turns back to 30";
    // The sent text is no draft: the next write screen starts empty.
    EXPECT_EQ(open("a42")->getEditBox()->getText(), "");
}

TEST_F(NewAllianceCommentWriteLayerTest, RefusalsEndTheWaitWithTheirAlerts) {
    struct Case {
        int code;
        std::vector<std::string> alerts;
    };
    // Code 300 stands for a refusal without its own alert: it must still end the wait, just
    // silently.
    const Case cases[] = {
        {69, {"W400012/W400013/B100033"}},
        {61, {"W400014/W400015/B100033"}},
        {300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        alerts.clear();
        transport_.clear();
        NewAllianceCommentWriteLayer* layer = open("a42");
        type(layer, "hello");
        ASSERT_TRUE(send(layer));
        refuse(c.code);
        EXPECT_FALSE(layer->isSending());
        EXPECT_EQ(layer->getWaitingSprite(), nullptr);
        EXPECT_EQ(alerts, c.alerts);
        // The screen stays with its text and sends again.
        EXPECT_TRUE(send(layer));
        // One request before the refusal and one after it; the count holds because the transport
        // was cleared for this case.
        EXPECT_EQ(sentComments().size(), 2u);
        // The second send is still unanswered here. The layer has to go before the next case posts
        // its refusal, which is broadcast and would reach this waiting layer too.
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(NewAllianceCommentWriteLayerTest, AnAnswerWhileNotSendingIsIgnored) {
    NewAllianceCommentWriteLayer* layer = open("a42");
    // Code 69 is one that raises an alert during a wait, so the empty record shows that the idle
    // layer dropped it.
    refuse(69);
    engine::NotificationCenter::getInstance().postNotification("ui_write_alliance_comment_ok");
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(layer->isSending());
}

TEST_F(NewAllianceCommentWriteLayerTest, TheWaitEndsOnTheAcceptedComment) {
    NewAllianceCommentWriteLayer* layer = open("a42");
    type(layer, "hello");
    ASSERT_TRUE(send(layer));
    engine::NotificationCenter::getInstance().postNotification("ui_write_alliance_comment_ok");
    // Checked with no frame in between: the wait ends inside the notification, not on a later
    // update.
    EXPECT_FALSE(layer->isSending());
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
}

TEST_F(NewAllianceCommentWriteLayerTest, WithoutAnAnswerTheWaitEndsAfterThirtySeconds) {
    NewAllianceCommentWriteLayer* layer = open("a42");
    type(layer, "hello");
    ASSERT_TRUE(send(layer));
    // Moving the clock runs no update by itself, so a frame follows each move. 29 s is short of
    // the limit; the next second reaches it.
    engine::Clock::advance(29 * 1000);
    frames(1);
    EXPECT_TRUE(layer->isSending());
    EXPECT_NE(layer->getWaitingSprite(), nullptr);
    engine::Clock::advance(1000);
    frames(1);
    EXPECT_FALSE(layer->isSending());
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
    EXPECT_TRUE(send(layer));
    EXPECT_EQ(sentComments().size(), 2u);
}

}  // namespace
}  // namespace comment_test
