// The account centre: what each binding state shows, and its flows driven by
// taps against the recorded game server: unbinding Facebook (also the only
// binding), the device lock off and on, the pin code and the device logout.

#include <string>
#include <vector>

#include "AccountStage.h"
#include "Constants/AccountConstants.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/TouchChainNode.h"
#include "2d/Scene.h"
#include "View/Widget/RequestingSprite.h"
#include "core/Touch.h"
#include "ui/ScrollView.h"

namespace {

using engine::Value;
using engine::ValueMap;
using N = JUXAccountLayer::Names;

// The scene finds its screens by these tags; the tests compare them with topTag to see which
// screen is in front.
constexpr int kAccountCentreTag = 1640;
constexpr int kModifyEmailTag = 1650;
constexpr int kPinCodeTag = 1660;

// Runs the centre inside the main scene, with taps handed straight to the layer so that their
// answers can be checked. Bindings, lock and pin code are set in the shared user data before the
// screen is opened or updated.
class JUXAccountLayerTest : public account_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
    }
    void TearDown() override {
        // Drops the references taken by new in click. They are kept until here so that a touch
        // outlives whatever a tap started.
        for (engine::Touch* t : touches) t->release();
        Stage::TearDown();
    }
    // The main scene's own account centre, opened as every opener does.
    JUXAccountLayer* open() {
        if (!JUXAccountLayer::openFromScene()) return nullptr;
        // The cast gives null if the tag holds another kind of screen. The step then lets the
        // opened layer run its first frame, which matters to tests that count frames.
        layer = dynamic_cast<JUXAccountLayer*>(scene->getChildByTag(kAccountCentreTag));
        step();
        return layer;
    }
    // The scene closes and drops its account centre.
    void closeCentre() {
        // Leaves through the scene and not by removing the node, so the scene's own bookkeeping is
        // part of the path.
        scene->closeJUXAccountLayer();
        step(4);
        EXPECT_EQ(scene->getChildByTag(kAccountCentreTag), nullptr);
        // The layer is gone by now; clearing the pointer keeps a later use from reaching freed
        // memory.
        layer = nullptr;
    }
    // The screen's tap on the middle of the panel's widget.
    bool click(const char* name) {
        // Looked up in the current panel at each call, so open must have succeeded first. The
        // result is the layer's own answer: true when the tap was taken, false for a grey or
        // hidden button.
        engine::Widget* widget = ui_get_child_widget(layer->getPanel(), name);
        EXPECT_NE(widget, nullptr) << name;
        if (widget == nullptr) return false;
        const engine::Size size = widget->getContentSize();
        // The middle in the widget's own coordinates, turned into world coordinates: a 100 by 40
        // widget gives (50, 20) before the conversion.
        const engine::Vec2 p = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        auto* touch = new engine::Touch();
        // The two points measure y from opposite edges, hence the subtraction: with a view height
        // of 1000, a world y of 300 becomes 700.
        touch->setTouchInfo(0, p, engine::Vec2(p.x, account_test::kViewHeight - p.y));
        touches.push_back(touch);
        return layer->onClick(touch);
    }
    // The right button is yes and the left is no. The assertion leaves only this helper, so the
    // calling test goes on and fails at its own next check.
    void confirmLast(bool yes) {
        CommonConfirmWindowWidget* asked = confirmWindow();
        ASSERT_NE(asked, nullptr);
        tapOn(yes ? static_cast<engine::Node*>(asked->getRightButton()) : asked->getLeftButton());
        step();
    }
    // Title and text joined by a slash, or an empty string when no question is open, so a missing
    // window fails the comparison instead of crashing.
    std::string confirmTexts() {
        CommonConfirmWindowWidget* asked = confirmWindow();
        return asked != nullptr ? textOf(asked, "Label_Title") + "/" + textOf(asked, "Label_text") : "";
    }
    // Changes only the stored data. An open screen shows the new state after updateUI, otherwise
    // at the next open. An empty string means not bound.
    static void bind(const std::string& email, const std::string& facebook) {
        LocalDataManager::getInstance()->setUserBindedEmail(email);
        LocalDataManager::getInstance()->setUserBindedFacebook(facebook);
    }

    // Borrowed from the scene, which may destroy it; null before open and after closeCentre.
    JUXAccountLayer* layer = nullptr;
    std::vector<engine::Touch*> touches;
};

// The stored bindings and the panel they must produce.
struct StateCase {
    const char* email;
    const char* facebook;
    int state;
    const char* label22;
    const char* label33;
    const char* button1;
    bool button1Bright;
    const char* button2;
    // Compared with the widget itself, because the unbind action moves between the two buttons
    // from state to state.
    const char* unbindButton;  // null: none
};

TEST_F(JUXAccountLayerTest, EachBindingStateDrawsItsPanel) {
    // Label_22 shows the address and Label_33 the Facebook state, with 202655 standing for none.
    // B100234 is the unbind title and moves: Facebook alone puts it on Button_2, both bindings put
    // it on Button_1, and an address alone has no unbind button, so Button_1 is grey.
    const StateCase cases[] = {
        {"lord@castle.cd", "", JUXAccountLayer::kEmailOnly, "lord@castle.cd", "202655", "B100230", false, "B100232",
         nullptr},
        {"", "fb-7", JUXAccountLayer::kFacebookOnly, "202655", "202656", "B100229", true, "B100234", "Button_2"},
        {"lord@castle.cd", "fb-7", JUXAccountLayer::kBoth, "lord@castle.cd", "202656", "B100234", true, "B100232",
         "Button_1"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.state);
        bind(c.email, c.facebook);
        ASSERT_NE(open(), nullptr);
        engine::Widget* p = layer->getPanel();
        EXPECT_EQ(layer->getBindingState(), c.state);
        EXPECT_EQ(textOf(p, "Label_1") + textOf(p, "Label_2") + textOf(p, "Label_3"), "202652202653202654");
        EXPECT_EQ(textOf(p, "Label_22"), c.label22);
        EXPECT_EQ(textOf(p, "Label_33"), c.label33);
        EXPECT_EQ(titleOf(p, "Button_1"), c.button1);
        EXPECT_EQ(bright(p, "Button_1"), c.button1Bright);
        EXPECT_EQ(titleOf(p, "Button_2"), c.button2);
        EXPECT_EQ(shown(p, "Image_f"), c.state == JUXAccountLayer::kFacebookOnly);
        EXPECT_EQ(titleOf(p, "Button_3") + titleOf(p, "Button_5") + titleOf(p, "Button_quit"), "B100235B100238B100239");
        EXPECT_EQ(layer->getUnbindButton(),
                  c.unbindButton != nullptr ? ui_get_child_widget(p, c.unbindButton) : nullptr);
        // Closed so that the next row's screen is built anew from its own bindings.
        closeCentre();
    }
}

TEST_F(JUXAccountLayerTest, TheLockButtonSaysOnOnlyWithALockValueAndABoundAddress) {
    // A lock value alone is not enough: without an address the button keeps the off title B100236,
    // and a tap only brings an alert.
    GameUser::getInstance()->setDeviceLock("lock-1");
    bind("", "fb-7");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(titleOf(layer->getPanel(), "Button_4"), "B100236");
    EXPECT_TRUE(click("Button_4"));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey + "/" + alerts[0].message, "W300072/W300073");
    bind("lord@castle.cd", "fb-7");
    // The data changed behind the open screen, so it has to be told to redraw before the title can
    // turn to B100237.
    layer->updateUI();
    EXPECT_EQ(titleOf(layer->getPanel(), "Button_4"), "B100237");
}

TEST_F(JUXAccountLayerTest, ItsGeometryTitleAndPanelPlaceFollowTheView) {
    // Does not use open, because that steps a frame and this test depends on counting frames from
    // the very start.
    ASSERT_TRUE(JUXAccountLayer::openFromScene());
    layer = dynamic_cast<JUXAccountLayer*>(scene->getChildByTag(kAccountCentreTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(topTitleKey(), "202411");
    // The second frame sets the title again, once.
    UIMenuTopLayer::setUIMenu("other");
    step(2);
    EXPECT_EQ(topTitleKey(), "202411");
    UIMenuTopLayer::setUIMenu("other");
    // Three more frames leave the foreign title alone, so the repeat happens once and not on every
    // frame.
    step(3);
    EXPECT_EQ(topTitleKey(), "other");
    // The height left between the top border and the 150 kept free at the bottom.
    const float view = account_test::kViewHeight - layer->getTopBorder() - 150;
    EXPECT_EQ(layer->getBottomBorder(), 150);
    EXPECT_EQ(layer->getScrollView()->getPosition(), engine::Vec2(0, 150));
    EXPECT_EQ(layer->getPanel()->getParent(), layer->getContainer());
    // The panel is placed from the top of that space: with 1000 free its y is 130, and with less
    // than 870 it goes negative and the panel reaches below the edge.
    EXPECT_EQ(layer->getPanel()->getPosition().y + 870, view);
}

TEST_F(JUXAccountLayerTest, UnbindingTheOnlyBindingLeavesThePanelShowingNoBinding) {
    bind("", "fb-7");
    ASSERT_NE(open(), nullptr);
    engine::Widget* unbind = layer->getUnbindButton();
    ASSERT_NE(unbind, nullptr);
    EXPECT_TRUE(click("Button_2"));
    EXPECT_FALSE(click("Button_2"));  // greyed under the spinner
    const auto sent = sentOf(CMD_UNBIND_ACCOUNT);
    ASSERT_EQ(sent.size(), 1u);
    // 4 is the Facebook binding; the answer below carries the same type.
    EXPECT_EQ(sent[0].getParams().at("binding_type").asInt(), 4);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(unbind));
    answer(ANSWER_UNBIND_ACCOUNT, {{"status", Value(0)}, {"binding_type", Value(4)}});
    // The stored binding is cleared as soon as the answer arrives, while the panel waits for the
    // player.
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedFacebook(), "");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey + "/" + alerts[0].message, "W300058/W300059");
    // The panel changes when the player taps the alert's button.
    EXPECT_EQ(layer->getBindingState(), JUXAccountLayer::kFacebookOnly);
    // Calling an empty function would throw, so its presence is asserted first.
    ASSERT_TRUE(alerts[0].action);
    alerts[0].action();
    engine::Widget* p = layer->getPanel();
    // Unbinding the last account leads to a state of its own, with both buttons hidden and both
    // labels showing none.
    EXPECT_EQ(layer->getBindingState(), JUXAccountLayer::kNoBinding);
    EXPECT_EQ(textOf(p, "Label_22"), "202655");
    EXPECT_EQ(textOf(p, "Label_33"), "202655");
    EXPECT_FALSE(shown(p, "Button_1"));
    EXPECT_FALSE(shown(p, "Button_2"));
    EXPECT_FALSE(click("Button_2"));
    // Still one: the tap on the hidden button must not have sent a second request.
    EXPECT_EQ(sentOf(CMD_UNBIND_ACCOUNT).size(), 1u);
}

TEST_F(JUXAccountLayerTest, AnAlertActionAfterTheScreenIsGoneDoesNothing) {
    bind("lord@castle.cd", "fb-7");
    ASSERT_NE(open(), nullptr);
    click("Button_1");
    answer(ANSWER_UNBIND_ACCOUNT, {{"status", Value(0)}, {"binding_type", Value(4)}});
    ASSERT_EQ(alerts.size(), 1u);
    // The alert outlives the screen, so its action is still callable after the layer has been
    // destroyed.
    closeCentre();
    alerts[0].action();  // must not reach the destroyed screen
}

TEST_F(JUXAccountLayerTest, PinCodeGoesToTheSettingWindowTheScreenOrTheNoAddressAlert) {
    // Opened without any binding, so the first tap meets the missing address before the pin code
    // matters.
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(click("Button_3"));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey + "/" + alerts[0].message, "W300074/W300075");
    // With an address but no pin code yet, the same button leads to the pin code screen.
    bind("lord@castle.cd", "");
    layer->updateUI();
    EXPECT_TRUE(click("Button_3"));
    step();
    EXPECT_EQ(topTag(), kPinCodeTag);
    ASSERT_NE(open(), nullptr);  // back to the centre
    // Once a pin code is set, the button opens the setting window instead of the screen.
    GameUser::getInstance()->setPinCode(42);
    EXPECT_TRUE(click("Button_3"));
    EXPECT_EQ(hostKind(), CommonPopupLayer::kPinCodeSetting);
    // The three paths only navigate; the server is not asked.
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(JUXAccountLayerTest, TurningTheLockOffAsksSendsAndClearsTheLockBeforeItsAlert) {
    bind("lord@castle.cd", "");
    GameUser::getInstance()->setDeviceLock("lock-1");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(click("Button_4"));
    EXPECT_EQ(confirmTexts(), "A200144/A200145");
    // Answering no must send nothing and leave the button usable, as the second round shows.
    confirmLast(false);
    EXPECT_TRUE(sentOf(CMD_DEVICE_LOCK_OFF).empty());
    EXPECT_TRUE(click("Button_4"));
    confirmLast(true);
    ASSERT_EQ(sentOf(CMD_DEVICE_LOCK_OFF).size(), 1u);
    // The spinner sits on the whole layer here, not on the tapped button as in the unbinding.
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(layer));
    // Handed to the handler directly and then stepped one frame at a time, so the moment the lock
    // is cleared can be caught before the alert is looked for.
    ExtensionHandler::getInstance()->handle(
        {{"cmd", Value(ANSWER_DEVICE_LOCK_OFF)}, {"params", Value(ValueMap{{"status", Value(0)}})}});
    // Stops as soon as the lock changes and gives up after five frames, so a missing change fails
    // the next check instead of hanging.
    for (int i = 0; i < 5 && GameUser::getInstance()->getDeviceLock() == "lock-1"; ++i) step();
    EXPECT_EQ(GameUser::getInstance()->getDeviceLock(), "");
    step(2);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey + "/" + alerts[0].message, "W300056/W300057");
    // Another screen in view: the alert's button brings the centre back.
    scene->showModifyEmailLayer();
    step();
    ASSERT_EQ(topTag(), kModifyEmailTag);
    // The action must work from wherever the player is by then, so it reopens the centre instead
    // of counting on it being in front.
    alerts[0].action();
    step();
    EXPECT_EQ(topTag(), kAccountCentreTag);
}

TEST_F(JUXAccountLayerTest, TurningTheLockOnAsksThenOpensThePasswordConfirmationNextPass) {
    bind("lord@castle.cd", "");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(click("Button_4"));
    EXPECT_EQ(confirmTexts(), "A200142/A200143");
    confirmLast(true);
    // The password window does not replace the question within the same tap; it needs further
    // frames to appear.
    step(2);
    EXPECT_EQ(hostKind(), CommonPopupLayer::kConfirmPassword);
    // Agreeing only leads to the password; no request goes out at this point.
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(JUXAccountLayerTest, DeviceLogoutEmptiesTheAccountAndStartsAFreshLoadAsAGuest) {
    bind("lord@castle.cd", "fb-7");
    // Starts at 2 so that the change to 1 after the logout can be seen.
    LocalDataManager::getInstance()->setUserLastLoginType(2);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(click("Button_quit"));
    EXPECT_EQ(confirmTexts(), "A200146/A200147");
    confirmLast(true);
    ASSERT_EQ(sentOf(CMD_DEVICE_LOGOUT).size(), 1u);
    // Here the spinner covers just the logout button.
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(layer->getLogoutButton()));
    answer(ANSWER_DEVICE_LOGOUT, {{"status", Value(0)}});
    step();
    LocalDataManager* local = LocalDataManager::getInstance();
    // Both bindings and the login type are reset before the load begins, so the fresh start cannot
    // pick up the old account.
    EXPECT_EQ(local->getUserBindedEmail(), "");
    EXPECT_EQ(local->getUserBindedFacebook(), "");
    EXPECT_EQ(local->getUserLastLoginType(), 1);
    // The load starts a frame after the data has been cleared, hence the second step.
    step();
    EXPECT_TRUE(loadingRuns());
}

TEST_F(JUXAccountLayerTest, OtherButtonsOpenTheirScreensAndWindows) {
    bind("lord@castle.cd", "");
    ASSERT_NE(open(), nullptr);
    // An address alone leaves nothing for Button_1 to do, so the tap is refused and no window
    // opens.
    EXPECT_FALSE(click("Button_1"));  // greyed in this state
    EXPECT_TRUE(click("Button_2"));
    step();
    EXPECT_EQ(topTag(), kModifyEmailTag);
    ASSERT_NE(open(), nullptr);  // back to the centre
    EXPECT_TRUE(click("Button_5"));
    EXPECT_EQ(hostKind(), CommonPopupLayer::kOperateInstructions);
    bind("", "fb-7");
    // With Facebook alone, the same Button_1 that was refused above becomes the way to create an
    // account.
    layer->updateUI();
    EXPECT_TRUE(click("Button_1"));
    EXPECT_EQ(hostKind(), CommonPopupLayer::kCreateJUXAccount);
}

}  // namespace
