// The account screens without hooks of their own: each reaches the running
// main scene's screens, openers and top bar, and a switch of account goes
// through a new loading scene.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "AccountStage.h"
#include "Data/GameUser.h"
#include "HeldLoad.h"
#include "View/Account/ConfirmPasswordWindow.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/MiniLoginWindow.h"
#include "View/Account/PinCodeFrequencyWindow.h"
#include "View/Account/PinCodeSettingWindow.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/TouchChainNode.h"
#include "2d/Scene.h"
#include "ui/Text.h"

namespace {

// Tags under which the main scene holds these screens. The tests compare them with topTag() and
// pass them to getChildByTag, so they must equal the values the screens are added with.
constexpr int kAccountCentreTag = 1640;
constexpr int kModifyEmailTag = 1650;
constexpr int kPinCodeTag = 1660;

class AccountSceneDefaultsTest : public account_test::Stage {
protected:
    void SetUp() override {
        // The base set-up installs its own search paths, so it has to run before the wider list is
        // set, or that list would be overwritten. The list adds the acc3 layouts to the ones the
        // base uses.
        Stage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/acc2/", std::string(KC_TEST_FIXTURES) + "/acc3/",
             std::string(KC_TEST_FIXTURES) + "/popup/", std::string(KC_TEST_FIXTURES) + "/alerts/",
             std::string(KC_TEST_FIXTURES) + "/hosted/"});
    }

    // Runs the button of the last alert, as a tap on it would.
    void pressLastAlert() {
        // The first frame lets an alert that was posted late arrive, and the last one lets the
        // action's own posts take effect. The recorded action is called directly, so no alert
        // window needs to be tapped. A failed assertion returns from this helper only, and the
        // calling test goes on.
        step();
        ASSERT_FALSE(alerts.empty());
        ASSERT_TRUE(static_cast<bool>(alerts.back().action));
        alerts.back().action();
        step();
    }
};

TEST_F(AccountSceneDefaultsTest, EachScreenOpensThroughTheSceneWithItsTitleOnTheTopBar) {
    struct Case {
        const char* what;
        std::function<void(MainScene*)> open;
        int tag;
        const char* titleKey;
    };
    const std::vector<Case> cases = {
        {"account centre", [](MainScene*) { JUXAccountLayer::openFromScene(); }, kAccountCentreTag, "202411"},
        {"e-mail change", [](MainScene* s) { s->showModifyEmailLayer(); }, kModifyEmailTag, "202657"},
        {"pin code", [](MainScene*) { JUXAccountPinCodeLayer::openFromScene(); }, kPinCodeTag, "202662"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the screens of the previous case, so the tag and title found below come from this
        // opener.
        scene->closeUILayers();
        step();
        c.open(scene);
        step();
        EXPECT_EQ(topTag(), c.tag);
        EXPECT_EQ(topTitleKey(), c.titleKey);
        EXPECT_TRUE(scene->getUIMenuTopLayer()->isVisible());
    }
}

TEST_F(AccountSceneDefaultsTest, TheAccountCentreRestoresItsTitleOnTheSecondFrame) {
    JUXAccountLayer::openFromScene();
    // Overwrites the title right after opening. The centre sets it again by itself within the next
    // frames, which is what the three steps wait for.
    UIMenuTopLayer::setUIMenu("other");
    ASSERT_EQ(topTitleKey(), "other");
    step(3);
    EXPECT_EQ(topTitleKey(), "202411");
}

TEST_F(AccountSceneDefaultsTest, TheAccountCentreOpensTheSceneScreensItLeadsTo) {
    // With an e-mail bound and no other account, the centre must settle on kEmailOnly, the state
    // expected below.
    LocalDataManager::getInstance()->setUserBindedEmail("a@b.c");
    ASSERT_TRUE(JUXAccountLayer::openFromScene());
    auto* centre = dynamic_cast<JUXAccountLayer*>(scene->getChildByTag(kAccountCentreTag));
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->getBindingState(), JUXAccountLayer::kEmailOnly);

    centre->doChangeEmail();
    step();
    EXPECT_EQ(topTag(), kModifyEmailTag);

    // The lock turned off: its alert's button brings the refreshed centre back.
    centre->onDeviceLockTurnOffOK(nullptr);
    pressLastAlert();
    EXPECT_EQ(topTag(), kAccountCentreTag);
}

TEST_F(AccountSceneDefaultsTest, TheDeviceLockAlertOfThePasswordWindowOpensTheAccountCentre) {
    ConfirmPasswordWindow* window = ConfirmPasswordWindow::create();
    ASSERT_NE(window, nullptr);
    // The window is created but given no parent, so this reference keeps it alive while frames are
    // stepped. It is released at the end of the test.
    window->retain();
    window->onDeviceLockConfirmOK(nullptr);
    step();
    EXPECT_NE(topTag(), kAccountCentreTag) << "the centre waits for the alert's button";
    pressLastAlert();
    EXPECT_EQ(topTag(), kAccountCentreTag);
    window->release();
}

TEST_F(AccountSceneDefaultsTest, ThePinCodeScreenClosesThroughTheScene) {
    JUXAccountPinCodeLayer::openFromScene();
    step();
    ASSERT_NE(scene->getChildByTag(kPinCodeTag), nullptr);
    JUXAccountPinCodeLayer::closeFromScene();
    // Leaves several frames for the close to finish before the scene is asked for the screen's
    // tag.
    step(4);
    EXPECT_EQ(scene->getChildByTag(kPinCodeTag), nullptr);
}

TEST_F(AccountSceneDefaultsTest, ANewLoadingSceneTakesThePlaceOfTheRunningSceneOnlyWhenAsked) {
    // The loads wait for their first answer.
    held_load::holdTheNetwork();
    // Made and dropped: the running scene stays.
    LoadingLayer::sceneReplacer();
    step();
    EXPECT_EQ(director().getRunningScene(), scene);

    std::function<void()> replace = LoadingLayer::sceneReplacer();
    ASSERT_TRUE(static_cast<bool>(replace));
    replace();
    step();
    engine::Scene* running = director().getRunningScene();
    // From here on the old scene is used just as an address to compare with, since the director
    // may have let go of it.
    ASSERT_NE(running, scene);
    bool holdsLoading = false;
    for (engine::Node* child : running->getChildren()) holdsLoading |= dynamic_cast<LoadingLayer*>(child) != nullptr;
    EXPECT_TRUE(holdsLoading);
}

// ---- The pin code screen on the running main scene.

class PinCodeSceneTest : public AccountSceneDefaultsTest {
protected:
    // Looks the screen up by tag on each call, so it turns null once the scene has removed the
    // screen. The closing tests rely on that instead of on a pointer they kept.
    JUXAccountPinCodeLayer* pinScreen() const {
        return dynamic_cast<JUXAccountPinCodeLayer*>(scene->getChildByTag(kPinCodeTag));
    }
    // Being a child of the scene is not enough: the screen must be visible and also be the one
    // topTag() reports.
    bool pinScreenShown() const {
        JUXAccountPinCodeLayer* screen = pinScreen();
        return screen != nullptr && screen->isVisible() && topTag() == kPinCodeTag;
    }
    JUXAccountPinCodeLayer* openPinScreen() {
        JUXAccountPinCodeLayer::openFromScene();
        step();
        // A failure here is recorded but does not stop the helper, so callers still have to check
        // the returned pointer.
        EXPECT_TRUE(pinScreenShown());
        return pinScreen();
    }
    std::string prompt(JUXAccountPinCodeLayer* screen) const {
        // The stage empties the language map, so the label's text is its key and can be compared
        // directly. The fallback text matches no key and makes an absent label easy to spot in the
        // failure output.
        engine::Text* text = ui_get_child_text(screen->getPinWidget(), JUXAccountPinCodeLayer::kLabelPin);
        return text != nullptr ? text->getString() : "(missing)";
    }
    // The expiry choice the popup host shows, or null.
    PinCodeFrequencyWindow* frequencyWindow() const {
        // find() also returns hidden windows, so visibility is checked here before the choice
        // counts as shown.
        auto* window = find<PinCodeFrequencyWindow>();
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    void typePins(JUXAccountPinCodeLayer* screen, std::initializer_list<const char*> pins) {
        // Each pin is a separate typing session that opens and closes the keyboard. The edit box
        // is fetched again for each one, so no pointer is carried from one step of the screen to
        // the next.
        for (const char* pin : pins) type(screen->getPinEditBox(), pin);
    }
};

TEST_F(PinCodeSceneTest, OpeningFromTheSceneRefreshesToTheCurrentPinEntry) {
    // A stored pin makes the screen open in kModify at step 0, asking for the current pin. After
    // the plain reset of the set-up it opens in kCreate instead, as a later test asserts.
    GameUser::getInstance()->setPinCode(77);
    JUXAccountPinCodeLayer* screen = openPinScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getMode(), JUXAccountPinCodeLayer::kModify);
    EXPECT_EQ(screen->getStep(), 0);
    EXPECT_EQ(prompt(screen), "202673");
    EXPECT_EQ(topTitleKey(), "202662");
}

TEST_F(PinCodeSceneTest, TheSettingMenuOpensThePinScreenAtTheCurrentPin) {
    GameUser::getInstance()->setPinCode(4321);
    CommonPopupLayer::showPinCodeSetting();
    step();
    auto* menu = find<PinCodeSettingWindow>();
    ASSERT_NE(menu, nullptr);
    // The menu lies on the popup host, so the pin screen must not be there until Button_1 is
    // tapped.
    EXPECT_FALSE(pinScreenShown());
    tapOn(menu->getRootWidget(), "Button_1");
    step();
    ASSERT_TRUE(pinScreenShown());
    EXPECT_EQ(pinScreen()->getMode(), JUXAccountPinCodeLayer::kModify);
    EXPECT_EQ(pinScreen()->getStep(), 0);
}

TEST_F(PinCodeSceneTest, ACreatedPinIsFollowedByTheExpiryChoiceAboveTheScreen) {
    JUXAccountPinCodeLayer* screen = openPinScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getMode(), JUXAccountPinCodeLayer::kCreate);
    // The new pin is typed twice, once to enter and once to confirm, and a single spc request
    // follows. Pins are kept as numbers: "0042" ends up as 42 in GameUser, so leading zeros are
    // lost there.
    typePins(screen, {"0042", "0042"});
    ASSERT_EQ(sentOf("spc").size(), 1u);
    // answer() steps one frame itself. That frame handles the reply and stores the pin, and the
    // expiry choice must still be absent when it ends.
    answer("espc", {{"status", engine::Value(0)}});
    EXPECT_EQ(GameUser::getInstance()->getPinCode(), 42);
    EXPECT_EQ(frequencyWindow(), nullptr) << "the choice comes a frame later";
    step(2);
    EXPECT_NE(frequencyWindow(), nullptr);
    EXPECT_EQ(pinScreen(), screen) << "the screen stays beneath the choice";
}

TEST_F(PinCodeSceneTest, AModifiedPinsAlertClosesTheScreenAFrameAfterItsButton) {
    GameUser::getInstance()->setPinCode(42);
    JUXAccountPinCodeLayer* screen = openPinScreen();
    ASSERT_NE(screen, nullptr);
    // The first entry has to match the stored pin, 42 typed as "0042"; the other two are the new
    // pin and its confirmation. Three entries give one spc request.
    typePins(screen, {"0042", "9876", "9876"});
    ASSERT_EQ(sentOf("spc").size(), 1u);
    answer("espc", {{"status", engine::Value(0)}});
    step();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().titleKey, "W300086");
    ASSERT_TRUE(static_cast<bool>(alerts.back().action));
    EXPECT_TRUE(pinScreenShown()) << "open until the alert's button";
    alerts.back().action();
    step(4);
    EXPECT_EQ(pinScreen(), nullptr);
}

TEST_F(PinCodeSceneTest, AnAcceptedExpiryChoiceClosesThePinScreen) {
    ASSERT_NE(openPinScreen(), nullptr);
    // Opens the choice directly through the popup host, so this test does not depend on creating a
    // pin first.
    CommonPopupLayer::showPinCodeFrequency();
    step();
    PinCodeFrequencyWindow* choice = frequencyWindow();
    ASSERT_NE(choice, nullptr);
    // An expiry row is picked before the OK button is tapped, and the pair leads to one spet
    // request.
    tapOn(choice->getRootWidget(), "Panel_1");
    tapOn(choice->getRootWidget(), "Button_ok");
    ASSERT_EQ(sentOf("spet").size(), 1u);
    answer("espet", {{"status", engine::Value(0)}});
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().titleKey, "W300078");
    ASSERT_TRUE(static_cast<bool>(alerts.back().action));
    // Running the alert's action stands for the player's tap on its button. The pin screen beneath
    // is then closed by the scene within the next frames.
    alerts.back().action();
    step(4);
    EXPECT_EQ(pinScreen(), nullptr);
}

}  // namespace
