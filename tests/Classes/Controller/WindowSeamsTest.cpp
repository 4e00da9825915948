// The session controllers' alerts, confirmations and request spinner, with no
// seam set, now go to the main scene's popup host as the common windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "../View/Window/HostedWindowStage.h"
#include "FacebookStandIn.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Constants/AccountConstants.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/AccountController.h"
#include "Controller/ErrorController.h"
#include "Controller/GameController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GlobalData.h"
#include "Plugin/SFSClient.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

namespace {

class WindowSeamsTest : public HostedWindowStage {
protected:
    // The tests load GlobalData from search paths of their own, so it is dropped here and the next
    // test does not inherit it.
    void TearDown() override {
        GlobalData::purge();
        HostedWindowStage::TearDown();
    }

    // Null means either an empty stack or a top window of another class, so one null check covers
    // both.
    template <typename W>
    W* top() {
        return stack().empty() ? nullptr : dynamic_cast<W*>(stack().back());
    }
    // A missing child gives "(none)", so a comparison fails with a readable value. The window
    // itself must not be null.
    static std::string textOf(BaseAdaptiveWindowWidget* window, const char* name) {
        engine::Text* text = ui_get_child_text(window->getRootWidget(), name);
        return text != nullptr ? text->getString() : "(none)";
    }
    // Title, content and (first) button text of the top window.
    std::string topAlert() {
        auto* alert = top<CommonAlertWindowWidget>();
        if (alert == nullptr) return "(no alert)";
        // The button text is looked up inside Panel_one, as the plain name "Label" is searched for
        // there and not in the whole window.
        return textOf(alert, "Label_Title") + "|" + textOf(alert, "Label_text") + "|" +
               ui_get_child_text(ui_get_child_widget(alert->getRootWidget(), "Panel_one"), "Label")->getString();
    }
};

}  // namespace

TEST_F(WindowSeamsTest, ServerErrorsStackTheirAlertsWithTheErrorControllersTexts) {
    // The cases reach the controller only through the posted event, so its instance is fetched
    // before the first post.
    ASSERT_NE(ErrorController::getInstance(), nullptr);
    struct Case {
        int code;
        const char* shown;
    };
    // Code 99999 gets the general refusal with its number written into the text, while 43 gets a
    // title and text of its own.
    const Case cases[] = {
        {99999, "Error|Request refused (code 99999).|OK"},
        {43, "W10002|W30007|OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        engine::ValueMap error{{"response_c", engine::Value(c.code)}};
        post("user_data_error", &error);
        EXPECT_EQ(topAlert(), c.shown);
        // Closing the alert empties the stack, so the next case cannot read this one's window as
        // its own.
        tapChild(top<CommonAlertWindowWidget>(), "Button_close");
        EXPECT_TRUE(stack().empty());
    }
}

TEST_F(WindowSeamsTest, TheGameControllersAlertAndRestartConfirmationStack) {
    GameController& game = *GameController::getInstance();

    // The last path chooses the settings: with sdk/prod the restart ends in an alert, with
    // sdk/test in a confirmation.
    engine::FileUtils::getInstance().setSearchPaths(
        {alertFixtures(), fixtures(), std::string(KC_TEST_FIXTURES) + "/sdk/prod/"});
    // Purging comes after the path change and before restartGame, so that the settings are read
    // again from the new folder.
    GlobalData::purge();
    game.restartGame();
    EXPECT_EQ(topAlert(), "Not enough gems|W102000|OK");
    tapOn(top<CommonAlertWindowWidget>()->getOkButton());
    EXPECT_TRUE(stack().empty());

    engine::FileUtils::getInstance().setSearchPaths(
        {alertFixtures(), fixtures(), std::string(KC_TEST_FIXTURES) + "/sdk/test/"});
    GlobalData::purge();
    game.restartGame();
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(textOf(confirm, "Label_Title"), "Notice");
    EXPECT_EQ(textOf(confirm, "Label_text"), "Restart Game?");
    // The right button agrees: it closes the window and starts the single action counted on the
    // scene.
    tapOn(confirm->getRightButton());
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u) << "the main scene fades out";
    EXPECT_TRUE(stack().empty());
}

TEST_F(WindowSeamsTest, TheAccountControllersAlertsAndConfirmationStack) {
    AccountController& account = *AccountController::getInstance();
    engine::ValueMap notFound{{"status", engine::Value(1)}};
    account.onCheckAccountError(&notFound);
    ASSERT_NE(top<CommonAlertWindowWidget>(), nullptr);
    // Only the first five characters are compared, which leaves the rest of the title open.
    EXPECT_EQ(textOf(top<CommonAlertWindowWidget>(), "Label_Title").substr(0, 5), "W3000");
    tapChild(top<CommonAlertWindowWidget>(), "Button_close");

    account.onCheckAccountOK(nullptr);
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(textOf(confirm, "Label_Title"), "A200140");
    EXPECT_EQ(textOf(confirm, "Label_text"), "A200141");
    // Cancel only closes.
    tapOn(confirm->getLeftButton());
    EXPECT_TRUE(stack().empty());
}

// Three binds run one after another, and each must leave the layer without a spinner, or the next
// round's check would see the old one.
TEST_F(WindowSeamsTest, TheAccountBindWaitsOnThePopupLayerUntilTheAnswerAnErrorOrTheTimeOut) {
    AccountController& account = *AccountController::getInstance();
    // Facebook and the game server stand in for the hosts.
    FacebookStandIn facebook;
    RecordingPlatformClient server;
    server.connected = true;
    server.user = true;
    // Declared after the server it points to, so it is destroyed first.
    TransportStandIn useServer(&server);
    auto binds = [&server] {
        int count = 0;
        // Each comparison adds 1 or 0, which counts the bind commands among everything sent.
        for (const std::string& command : server.sentCommands()) count += command == CMD_BINDING_ACCOUNT;
        return count;
    };
    auto login = [&facebook](FacebookLoginResult result, const engine::ValueMap& values) {
        // This assertion leaves only the lambda, not the test that calls it.
        ASSERT_TRUE(facebook.answer(result, values));
    };
    observe(ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK);
    // The spinner's picture.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
        "33567.png");

    // Answered: the spinner goes with the answer, re-posted under the controller's name.
    account.doBindFacebook();
    login(FacebookLoginResult::Success, engine::ValueMap{{"user_id", engine::Value("fb-1")}});
    step();
    EXPECT_EQ(binds(), 1);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(popup));
    post(UI_BINDING_ACCOUNT_OK);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(popup));
    // The recorded names pile up over the rounds: one here, both in order after the refusal.
    EXPECT_EQ(posted, std::vector<std::string>{ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK});

    // Refused: the spinner goes with the error, re-posted under the controller's error name.
    observe(ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR);
    account.doBindFacebook();
    login(FacebookLoginResult::Success, engine::ValueMap{{"user_id", engine::Value("fb-1")}});
    step();
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(popup));
    post(UI_BINDING_ACCOUNT_ERROR);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(popup));
    EXPECT_EQ(posted, (std::vector<std::string>{ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK, ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR}));

    // Unanswered: the spinner gives up after its time-out and the layer is free again.
    account.doBindFacebook();
    login(FacebookLoginResult::Success, engine::ValueMap{{"user_id", engine::Value("fb-1")}});
    step();
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(popup));
    // Steps of one second each, two more than the time-out holds, so a time-out of 30000 ms would
    // take 32 steps.
    step(1.0f, static_cast<int>((RequestWait::kTimeoutMs / 1000)) + 2);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(popup));
    // The frame cache is shared by the whole program, so the picture added above is taken out
    // again.
    engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("33567.png");
}

// An empty alliance id stands for no alliance: the gate returns false and also stacks an alert
// with the reason.
TEST_F(WindowSeamsTest, AnAllianceGateStacksItsRefusal) {
    AllianceDataManager::getInstance()->setAllianceId("");
    EXPECT_FALSE(ui_can_use_alliance_function(true));
    EXPECT_EQ(topAlert(), "Not enough gems|100082|OK");
}
