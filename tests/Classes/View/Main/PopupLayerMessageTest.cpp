/*
 * Checks the popup layer's passing message window and the notifications that lead to it. A message
 * comes in through showInfo, showWarning or a posted notification; the layer fills in text and
 * icon and runs a flip, which the tests move along with step. The out-of-gems text branches off to
 * the confirm window or straight to the recharge, and the new-user tutorial drops messages before
 * either appears. A blocked player is announced in the alert list, and a confirmed address in the
 * common popup layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../Config/Tutorial/TutorialSteps.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/GlobalData.h"
#include "Data/Hero/General.h"
#include "Data/LocalDataManager.h"
#include "LogCapture.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "PopupStage.h"
#include "View/CommonPopupLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/UIManager.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using popup_test::PopupStage;

class PopupLayerMessageTest : public PopupStage {
protected:
    void SetUp() override {
        PopupStage::SetUp();
        // The icons are packaged, so no picture is fetched.
        engine::Texture* texture = engine::Texture::createWithSize("icons", 64, 64);
        // The names are registered with their suffix, while a caller passes only "icon_wood"; the
        // expected "frame:icon_wood.png" shows that the layer adds it.
        for (const char* name : {"icon_tip0.png", "gold_icon.png", "icon_wood.png"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 50, 50)), name);
        }
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        // The general and the global data are held outside the fixture, so both are reset here;
        // otherwise a tutorial or a test build set up by one test could reach the next.
        GameUser::getInstance()->setGeneral(nullptr);
        GlobalData::purge();
        PopupStage::TearDown();
    }
    // Loads the tutorial step and gives the player a level 1 general, then checks that the
    // tutorial really counts as running, so a broken set-up is reported here and not as a message
    // that was wrongly shown.
    static void startNewUserTutorial() {
        ASSERT_TRUE(tutorial_steps::loadNewUserStep());
        auto general = std::make_shared<General>();
        general->setLevel(1);
        GameUser::getInstance()->setGeneral(general);
        ASSERT_TRUE(NewTutorialConfig::isInNewUserTutorial());
    }

    engine::Widget* message() const { return popup->getMessageWindow(); }
    std::string messageText() const { return ui_get_child_text(message(), PopupLayer::kMessageText)->getString(); }
    std::string messageIcon() const {
        return ui_get_child_imageview(message(), PopupLayer::kMessageIcon)->getImage().describe();
    }
    // Visibility alone does not tell, because a message whose flip has ended stays visible
    // edge-on. Only running actions show that it is still in play.
    bool flipping() const { return message()->isVisible() && message()->getNumberOfRunningActions() > 0; }
    engine::Widget* confirm() const { return popup->getConfirmWindow(); }

    AlertList alerts;
};

TEST_F(PopupLayerMessageTest, TheMessageWindowIsBuiltWithTheLayerAndWaitsHidden) {
    // No message has been asked for yet, so a window found here was built during set-up.
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(message()->getPosition(), engine::Vec2(320, 81));
    EXPECT_FALSE(message()->isVisible());
    EXPECT_FALSE(message()->isEnabled());
    EXPECT_FALSE(message()->isTouchEnabled());
}

TEST_F(PopupLayerMessageTest, AMessageFlipsInHoldsAndFlipsOutAndTheNextOneStartsAfresh) {
    popup->showInfo("icon_wood", "W203008");
    EXPECT_TRUE(flipping());
    EXPECT_EQ(messageText(), "Purchase done");
    EXPECT_EQ(messageIcon(), "frame:icon_wood.png");
    // Two steps of 0.5 s put the first message 1.0 s into its time, still short of its end.
    step(0.5f, 2);
    EXPECT_TRUE(flipping());

    // The second replaces the first at once and is on screen 1.6 s from then.
    popup->showWarning("plain words");
    EXPECT_EQ(messageText(), "plain words");
    EXPECT_EQ(messageIcon(), "frame:icon_tip0.png");
    // 15 steps of 0.1 s make 1.5 s, just inside the 1.6 s, and the two further steps make 1.7 s,
    // just past it. Had the second message kept the first one's clock, 2.5 s would have gone by
    // here and the flip would be over.
    step(0.1f, 15);
    EXPECT_TRUE(flipping());
    step(0.1f, 2);
    EXPECT_FALSE(flipping());
    // It ends edge-on, still visible.
    EXPECT_TRUE(message()->isVisible());
    EXPECT_FLOAT_EQ(message()->getOrbitCamera().angleZ, 90);
}

TEST_F(PopupLayerMessageTest, ATapOnAFlippingMessageHidesItAndIsConsumed) {
    popup->showWarning("W203008");
    step();
    tapOn(message());
    EXPECT_FALSE(message()->isVisible());
    // Hiding is not enough: the flip has to be stopped too, or its actions would go on running on
    // a hidden window.
    EXPECT_EQ(message()->getNumberOfRunningActions(), 0u);

    // Once its flip has ended it takes no tap.
    popup->showWarning("W203008");
    // 2.0 s, well past the 1.6 s a message lasts.
    step(0.1f, 20);
    engine::Touch touch;
    const engine::Vec2 at = centreOf(message());
    // The second point is the same spot with its height counted from the opposite edge of the
    // view. onClick is called directly because its result tells whether the tap was taken.
    touch.setTouchInfo(0, at, engine::Vec2(at.x, popup_test::kViewHeight - at.y));
    EXPECT_FALSE(popup->onClick(&touch));
    EXPECT_TRUE(message()->isVisible());
}

TEST_F(PopupLayerMessageTest, TheOutOfGemsTextAsksToRechargeInsteadOfAMessage) {
    // This one text key is treated apart from the others: it leads to a question, even though it
    // came in as a plain warning.
    popup->showWarning("W203005");
    EXPECT_FALSE(message()->isVisible());
    ASSERT_NE(confirm(), nullptr);
    ASSERT_TRUE(confirm()->isVisible());
    EXPECT_EQ(ui_get_child_text(confirm(), PopupLayer::kBodyText)->getString(), "You need more gems.");
    engine::Widget* panel = ui_get_child_widget(confirm(), PopupLayer::kOneButtonPanel);
    // No price comes with the text, so the one-button panel is used and not the priced one.
    ASSERT_TRUE(panel->isVisible());
    engine::Button* button = ui_get_child_button(panel, PopupLayer::kConfirmButton);
    EXPECT_EQ(button->getTitleText(), "OK");
    tapOn(button);
    step(1.0f / 60, 2);
    EXPECT_EQ(scene->recharges, 1);

    // Never asking, the recharge screen opens at once.
    LocalDataManager::getInstance()->setDiamondCostAlert(0);
    popup->showWarning("W203005");
    EXPECT_FALSE(confirm()->isVisible());
    step(1.0f / 60, 2);
    // The count carries on from the tap above, so 2 means one more recharge, this time without a
    // window in between.
    EXPECT_EQ(scene->recharges, 2);
    EXPECT_EQ(static_cast<int>(LogController::getInstance()->getRechargeSource()), 3);
}

TEST_F(PopupLayerMessageTest, TheNewUserTutorialDropsEveryMessage) {
    startNewUserTutorial();
    popup->showWarning("W203008");
    // Sent as well because it takes the other route, to the confirm window, which has to be closed
    // off during the tutorial too.
    popup->showWarning("W203005");
    EXPECT_FALSE(message()->isVisible());
    // Either state will do: a confirm window that was never built, or one that is built but
    // hidden.
    EXPECT_TRUE(confirm() == nullptr || !confirm()->isVisible());
}

TEST_F(PopupLayerMessageTest, NotificationsBecomeMessagesByWhatTheirPayloadHolds) {
    struct Case {
        const char* label;
        const char* name;
        engine::ValueMap payload;
        // Tells a notification posted with no payload at all, a null pointer, from one whose
        // payload merely lacks a key.
        bool withPayload;
        const char* text;  // the message shown, or null for none
        const char* icon;
    };
    // An error message needs its icon, and without one nothing is shown. A finished exchange needs
    // a payload, though one without a reward still gives the message, while a failed exchange
    // shows its text with no payload at all.
    const std::vector<Case> cases = {
        {"error message", "ui_error_message", {{"icon", engine::Value("icon_wood")}, {"text", engine::Value("W203009")}},
         true, "Purchase failed", "frame:icon_wood.png"},
        {"error message without an icon", "ui_error_message", {{"text", engine::Value("W203009")}}, true, nullptr, nullptr},
        {"error message without a payload", "ui_error_message", {}, false, nullptr, nullptr},
        {"exchange done without a reward", "ui_exchange_ok", {{"other", engine::Value(1)}}, true, "Purchase done",
         "frame:gold_icon.png"},
        {"exchange done without a payload", "ui_exchange_ok", {}, false, nullptr, nullptr},
        {"exchange failed", "ui_exchange_error", {}, false, "Purchase failed", "frame:gold_icon.png"},
        {"logic error outside a test build", "logic_error_message", {{"error_message", engine::Value("boom")}}, true,
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A message from the row before would still be visible and would make a row that expects
        // none fail.
        message()->setVisible(false);
        engine::ValueMap payload = c.payload;
        post(c.name, c.withPayload ? &payload : nullptr);
        EXPECT_EQ(message()->isVisible(), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(messageText(), c.text);
            EXPECT_EQ(messageIcon(), c.icon);
        }
    }
}

TEST_F(PopupLayerMessageTest, ATestBuildShowsTheServersLogicErrors) {
    // The test build's directory comes first, so its files are found before the ordinary fixtures.
    // The purge must follow, because global data already read would keep the earlier mode.
    engine::FileUtils::getInstance().setSearchPaths({fixtures() + "/test_build", fixtures()});
    GlobalData::purge();
    ASSERT_EQ(GlobalData::getInstance()->stringFromKey("production_mode"), "test");
    engine::ValueMap payload{{"error_message", engine::Value("server said no")}};
    post("logic_error_message", &payload);
    EXPECT_TRUE(message()->isVisible());
    EXPECT_EQ(messageText(), "server said no");
    GlobalData::purge();
}

TEST_F(PopupLayerMessageTest, ABlockedPlayerIsNamedWithTheAllianceTagAndTheNameIsNeverLookedUp) {
    struct Case {
        engine::ValueMap payload;
        const char* message;
    };
    // The tag goes in brackets right before the name, and a tag that is empty or absent takes its
    // brackets with it. A nickname that is not text counts as empty, which leaves "(ABC)" standing
    // alone.
    const std::vector<Case> cases = {
        {{{"nickname", engine::Value("Bob")}, {"alliance_shortname", engine::Value("ABC")}}, "You blocked (ABC)Bob."},
        {{{"nickname", engine::Value("Bob")}, {"alliance_shortname", engine::Value("")}}, "You blocked Bob."},
        // A name that is a text key, or holds the argument separator, stays as typed.
        {{{"nickname", engine::Value("B100033|x")}}, "You blocked B100033|x."},
        {{{"nickname", engine::Value(engine::ValueMap{})}, {"alliance_shortname", engine::Value("ABC")}},
         "You blocked (ABC)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        alerts.clear();
        engine::ValueMap payload = c.payload;
        post("ui_add_blacklist", &payload);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].titleKey, "W600008");
        EXPECT_EQ(alerts[0].message, c.message);
        // Title and button are handed over as text keys, but the message is already put together.
        // That is why a player named "B100033|x" keeps that name, although B100033 is itself the
        // button's key.
        EXPECT_EQ(alerts[0].buttonKey, "B100033");
        EXPECT_TRUE(alerts[0].raw);
        EXPECT_FALSE(alerts[0].action);
    }
    alerts.clear();
    // Without a payload there is no name to report, so no alert is raised.
    post("ui_add_blacklist");
    EXPECT_TRUE(alerts.empty());
}

TEST_F(PopupLayerMessageTest, AConfirmedAddressOpensTheCommonHostsBindingWindow) {
    // The ordinary fixtures stay first in the list, and the hosted ones are added behind them for
    // the files of the common layer's window.
    engine::FileUtils::getInstance().setSearchPaths({fixtures(), std::string(KC_TEST_FIXTURES) + "/hosted"});
    post("ui_push_register_confirm_email");
    auto* common = dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->getWindowKind(), CommonPopupLayer::kBindEmailSuccess);
    EXPECT_TRUE(common->isWindowShowing());
}

}  // namespace
