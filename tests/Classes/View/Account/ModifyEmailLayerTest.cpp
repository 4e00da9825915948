// The e-mail change screen typed into and tapped: the submit button follows
// the address, the check goes to the recorded game server as typed, and its
// answers open the password confirmation or an alert.

#include <string>
#include <vector>

#include "AccountStage.h"
#include "Constants/AccountConstants.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "core/Touch.h"

namespace {

using engine::Value;
using engine::ValueMap;

class ModifyEmailLayerTest : public account_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        screen = ModifyEmailLayer::create();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen, 1650, 1650);
        step();
    }
    void TearDown() override {
        for (engine::Touch* t : touches) t->release();
        Stage::TearDown();
    }
    bool submit() {
        engine::Widget* button = screen->getSubmitButton();
        const engine::Size size = button->getContentSize();
        const engine::Vec2 p = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        auto* touch = new engine::Touch();
        touch->setTouchInfo(0, p, engine::Vec2(p.x, account_test::kViewHeight - p.y));
        touches.push_back(touch);
        return screen->onClick(touch);
    }

    ModifyEmailLayer* screen = nullptr;
    std::vector<engine::Touch*> touches;
};

TEST_F(ModifyEmailLayerTest, TheSubmitButtonFollowsTheTypedAddress) {
    EXPECT_EQ(topTitleKey(), "202657");
    EXPECT_EQ(textOf(screen->getPanel(), "Label_text"), "202658");
    EXPECT_EQ(titleOf(screen->getPanel(), "Button_tijiao"), "B100226");
    engine::EditBox* box = screen->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getInputMode(), engine::EditBox::InputMode::EmailAddress);
    EXPECT_EQ(box->getPlaceholder(), "202622");
    EXPECT_FALSE(screen->getSubmitButton()->isBright());
    EXPECT_FALSE(submit());
    type(box, "n");
    EXPECT_TRUE(screen->getSubmitButton()->isBright());
    erase(box);
    EXPECT_FALSE(screen->getSubmitButton()->isBright());
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(ModifyEmailLayerTest, TheCheckCarriesTheAddressAsTypedOnceAndItsAcceptanceAsksThePassword) {
    type(screen->getEditBox(), " new@castle.cd ");
    EXPECT_TRUE(submit());
    EXPECT_FALSE(submit());  // greyed under the spinner
    const auto sent = sentOf(CMD_CHECK_BINDING_ACCOUNT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getParams().at("binding_type").asInt(), 2);
    EXPECT_EQ(sent[0].getParams().at("binding_account").asString(), " new@castle.cd ");
    answer(ANSWER_CHECK_BINDING_ACCOUNT, {{"status", Value(0)}});
    step();
    EXPECT_EQ(hostKind(), CommonPopupLayer::kConfirmPassword);
    EXPECT_TRUE(screen->getSubmitButton()->isBright());
}

TEST_F(ModifyEmailLayerTest, RefusalsShowTheirAlertAndKeepTheAddress) {
    const struct {
        int status;
        const char* alert;
    } cases[] = {{6, "W300050/W300051"}, {1, "W300048/W300049"}, {9, "W300048/W300049"}};
    type(screen->getEditBox(), "new@castle.cd");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        alerts.clear();
        ASSERT_TRUE(submit());
        answer(ANSWER_CHECK_BINDING_ACCOUNT, {{"status", Value(c.status)}});
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].titleKey + "/" + alerts[0].message, c.alert);
        EXPECT_EQ(screen->getEmail(), "new@castle.cd");
        EXPECT_TRUE(screen->getSubmitButton()->isBright());
    }
    EXPECT_NE(hostKind(), CommonPopupLayer::kConfirmPassword);
}

// The bottom bar's highlight it drops on leaving is seen on the bar's own stage
// (BottomTabsHookTest).
TEST_F(ModifyEmailLayerTest, LeavingTheSceneDisablesTheBox) {
    const float top = getUIResourceMenuHeight();
    EXPECT_EQ(screen->getPanel()->getPosition().y, account_test::kViewHeight - top - 320);
    screen->retain();
    screen->removeFromParent();
    EXPECT_FALSE(screen->getEditBox()->isEnabled());
    screen->release();
}

}  // namespace
