// The account controller's queries, Facebook flows and web-server answers on
// a running main scene: its windows are the window controller's alerts and
// confirmations and the common popup host's notices, its spinner waits on
// the scene's popup layer, Facebook is a stand-in host, the requests reach
// a recording game-server transport and an account switch runs a new
// loading scene whose load waits for its first answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../View/Account/AccountStage.h"
#include "Constants/AccountConstants.h"
#include "Constants/SessionConstants.h"
#include "Controller/AccountController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "FacebookStandIn.h"
#include "HeldLoad.h"
#include "Plugin/MTNotificationQueue.h"
#include "View/Account/EmailNotValidWindow.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Scene.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpResponse.h"

namespace {

using engine::Value;
using engine::ValueMap;

class AccountControllerTest : public account_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        network = held_load::holdTheNetwork();
        GameUser::getInstance()->setPinCode(GameUser::kNoPinCode);
        GameUser::getInstance()->setDeviceLock("");
        controller_ = AccountController::getInstance();
        ASSERT_NE(controller_, nullptr);
    }

    // The Facebook result, from the host's thread, handled on the next frame.
    void answerFacebook(FacebookLoginResult result, const ValueMap& data) {
        ASSERT_FALSE(facebook.calls().empty());
        EXPECT_EQ(facebook.calls().back(), "login");
        ASSERT_TRUE(facebook.answer(result, data));
        step();
    }

    // The key a button shows (the texts show their keys).
    static std::string buttonKey(engine::Button* button) {
        auto* slot = button != nullptr ? dynamic_cast<engine::Widget*>(button->getParent()) : nullptr;
        engine::Text* shown = slot != nullptr ? ui_get_child_text(slot, "Label") : nullptr;
        return shown != nullptr ? shown->getString() : "(none)";
    }
    // The confirmation in view as "title/text", or empty.
    std::string confirmation() const {
        CommonConfirmWindowWidget* window = confirmWindow();
        return window != nullptr ? textOf(window, "Label_Title") + "/" + textOf(window, "Label_text") : std::string();
    }
    bool spinnerWaits() const { return RequestingSprite::hasRequestingSprite(popup); }

    FacebookStandIn facebook;
    std::shared_ptr<held_load::HeldNetwork> network;
    AccountController* controller_ = nullptr;
};

TEST_F(AccountControllerTest, BindingsDecideGuestAndDeviceLock) {
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_TRUE(controller_->isGuestAccount());
    local->setUserBindedEmail("lord@castle.cd");
    EXPECT_TRUE(controller_->isBindJuxAccount());
    EXPECT_FALSE(controller_->isBindFacebook());
    EXPECT_FALSE(controller_->isGuestAccount());
    EXPECT_EQ(controller_->getBindingEmail(), "lord@castle.cd");
    EXPECT_FALSE(controller_->isDeviceLockOpen());
    GameUser::getInstance()->setDeviceLock("lock");
    EXPECT_TRUE(controller_->isDeviceLockOpen());

    local->clearUserAllBindInfo();
    local->setUserBindedFacebook("fb-1");
    EXPECT_FALSE(controller_->isGuestAccount());
    EXPECT_FALSE(controller_->isDeviceLockOpen());
}

TEST_F(AccountControllerTest, PinCodeIsSetOnlyWithinItsRange) {
    const std::pair<int, bool> cases[] = {{0, true}, {9999, true}, {1234, true}, {-1, false}, {10000, false}};
    for (const auto& c : cases) {
        GameUser::getInstance()->setPinCode(c.first);
        EXPECT_EQ(controller_->hasSettedPincode(), c.second) << c.first;
    }
}

TEST_F(AccountControllerTest, GuestFacebookLoginAsksFirstThenChecksTheAccountWithASpinner) {
    controller_->doLoginByFacebook();
    CommonConfirmWindowWidget* asked = confirmWindow();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(confirmation(), "A200138/A200139");
    EXPECT_EQ(buttonKey(asked->getRightButton()), "B100033");
    EXPECT_EQ(buttonKey(asked->getLeftButton()), "B100034");
    EXPECT_TRUE(facebook.calls().empty());
    tapOn(asked->getRightButton());
    EXPECT_EQ(facebook.calls(), (std::vector<std::string>{"logout", "login"}));
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-42")}});
    const auto checks = sentOf(CMD_CHECK_ACCOUNT);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].getParams().at("binding_type").asInt(), LoginRequest::LOGIN_TYPE_FACEBOOK);
    EXPECT_EQ(checks[0].getParams().at("binding_account").asString(), "fb-42");
    EXPECT_EQ(controller_->getFacebookUserId(), "fb-42");
    EXPECT_TRUE(spinnerWaits());
    // The answer takes the spinner away and comes back under the controller's
    // name: the controller asks to switch to the account found.
    post(UI_CHECK_ACCOUNT_OK);
    step();
    EXPECT_FALSE(spinnerWaits());
    EXPECT_EQ(confirmation(), "A200140/A200141");
}

TEST_F(AccountControllerTest, BoundAccountLogsInWithoutConfirmation) {
    LocalDataManager::getInstance()->setUserBindedEmail("lord@castle.cd");
    controller_->doLoginByFacebook();
    EXPECT_EQ(confirmWindow(), nullptr);
    EXPECT_EQ(facebook.calls(), (std::vector<std::string>{"logout", "login"}));
}

TEST_F(AccountControllerTest, CancelledOrIncompleteFacebookLoginSendsNothing) {
    const std::pair<FacebookLoginResult, ValueMap> cases[] = {
        {FacebookLoginResult::Cancel, ValueMap{{"user_id", Value("fb-1")}}},
        {FacebookLoginResult::Success, ValueMap{}},
    };
    for (const auto& c : cases) {
        facebook.clear();
        controller_->doBindFacebook();
        answerFacebook(c.first, c.second);
        EXPECT_EQ(facebook.calls(), (std::vector<std::string>{"logout", "login"}));
        EXPECT_TRUE(transport.sent().empty());
        EXPECT_FALSE(spinnerWaits());
        EXPECT_EQ(hostKind(), CommonPopupLayer::kNoWindow);
    }
}

TEST_F(AccountControllerTest, FacebookBindSendsAnEmptyPasswordAndNoSpinnerWithoutMainScene) {
    controller_->doBindFacebook();
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-7")}});
    auto binds = sentOf(CMD_BINDING_ACCOUNT);
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].getParams().at("binding_type").asInt(), LoginRequest::LOGIN_TYPE_FACEBOOK);
    EXPECT_EQ(binds[0].getParams().at("binding_account").asString(), "fb-7");
    EXPECT_EQ(binds[0].getParams().count("binding_password"), 0u) << "no password with Facebook";
    EXPECT_TRUE(spinnerWaits());

    // Without a main scene the request still goes, with nothing to wait on.
    director().replaceScene(engine::Scene::create());
    step(2);
    ASSERT_EQ(UIManager::getInstance()->getMainScene(), nullptr);
    controller_->doBindFacebook();
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-8")}});
    binds = sentOf(CMD_BINDING_ACCOUNT);
    ASSERT_EQ(binds.size(), 2u);
    EXPECT_EQ(binds[1].getParams().at("binding_account").asString(), "fb-8");
}

TEST_F(AccountControllerTest, FoundAccountSwitchesToTheIdOfTheAnswer) {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->setUserBindedEmail("old@castle.cd");
    controller_->doLoginByFacebook();
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-9")}});
    post(UI_CHECK_ACCOUNT_OK);
    step();
    CommonConfirmWindowWidget* asked = confirmWindow();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(confirmation(), "A200140/A200141");
    // A later login does not change the account that was found.
    controller_->doBindFacebook();
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-other")}});
    post(UI_BINDING_ACCOUNT_ERROR);  // refused without a status: nothing to show
    step();
    ASSERT_FALSE(spinnerWaits());

    // The new loading scene is made before the logout; its load waits.
    std::vector<std::string> callsAtLoad{"(no load)"};
    network->onFileList = [&] { callsAtLoad = held_load::withoutHostChecks(transport.callNames()); };
    transport.clear();
    tapOn(asked->getRightButton());
    EXPECT_EQ(held_load::loadsStarted(), 1);
    EXPECT_TRUE(callsAtLoad.empty()) << "made before the logout";
    EXPECT_EQ(held_load::withoutHostChecks(transport.callNames()),
              (std::vector<std::string>{"logout", "disconnect"}));
    EXPECT_EQ(local->getUserLastLoginType(), LoginRequest::LOGIN_TYPE_FACEBOOK);
    EXPECT_EQ(local->getUserBindedFacebook(), "fb-9");
    EXPECT_EQ(local->getUserBindedEmail(), "");
    step();
    EXPECT_TRUE(loadingRuns());
}

TEST_F(AccountControllerTest, AnswerErrorsShowTheirAlertsByStatus) {
    struct Case {
        const char* name;
        ValueMap answer;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, ValueMap{{"status", Value(1)}}, {"W300044/W300045/B100033"}},
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, ValueMap{{"status", Value(3)}}, {"W300050/W300051/B100033"}},
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, ValueMap{}, {}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, ValueMap{{"status", Value(55)}}, {"W300068/W300069/B100033"}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, ValueMap{{"status", Value(2)}}, {"W300064/W300065/B100033"}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, ValueMap{}, {}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK, ValueMap{}, {}},
    };
    for (const Case& c : cases) {
        alerts.clear();
        post(c.name, c.answer);
        EXPECT_EQ(alerts.texts(), c.alerts) << c.name;
        // Every alert has the one closing button and no action.
        for (const auto& shown : alerts.all()) EXPECT_FALSE(shown.action) << c.name;
    }
    EXPECT_EQ(hostKind(), CommonPopupLayer::kBindFacebookSuccess) << "the binding's notice";
    alerts.clear();
    post(ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR);
    EXPECT_TRUE(alerts.empty());
}

class Feedback {
public:
    Feedback() {
        for (const char* name : {UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, UI_CLOSE_FORGET_PASSWORD_WINDOW,
                                 UI_SHOW_JUX_LOGIN_WINDOW, UI_SHOW_LOGIN_ERROR}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    posted.emplace_back(n, object.map() != nullptr ? *object.map() : ValueMap());
                },
                n);
        }
    }
    ~Feedback() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    std::vector<std::pair<std::string, ValueMap>> posted;
};

TEST_F(AccountControllerTest, ForgottenPasswordAnswerGivesFeedbackByStatus) {
    const std::pair<int, std::pair<int, int>> cases[] = {{0, {1, 105}}, {1, {0, 104}}, {2, {0, 104}}};
    for (const auto& c : cases) {
        Feedback feedback;
        controller_->setEmail("lord@castle.cd");
        post(UI_FORGET_EMAIL_CALLBACK_OK, ValueMap{{"status", Value(c.first)}});
        EXPECT_EQ(hostKind(), CommonPopupLayer::kEmailNotValid) << c.first;
        auto* notice = find<EmailNotValidWindow>();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->getMode(), c.second.first) << c.first;
        ASSERT_EQ(feedback.posted.size(), 2u);
        EXPECT_EQ(feedback.posted[0].second, (ValueMap{{"status", Value(c.second.second)},
                                                       {"email", Value("lord@castle.cd")}}));
        EXPECT_EQ(feedback.posted[1].first, UI_CLOSE_FORGET_PASSWORD_WINDOW);
        EXPECT_EQ(controller_->getEmail(), "");
    }
}

TEST_F(AccountControllerTest, ForgottenPasswordAnswerWithoutStatusChangesNothing) {
    Feedback feedback;
    controller_->setEmail("lord@castle.cd");
    post(UI_FORGET_EMAIL_CALLBACK_OK, ValueMap{{"other", Value(1)}});
    EXPECT_TRUE(feedback.posted.empty());
    EXPECT_EQ(hostKind(), CommonPopupLayer::kNoWindow);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(controller_->getEmail(), "lord@castle.cd");
}

TEST_F(AccountControllerTest, ForgottenPasswordErrorAlertsAndShowsTheLoginWindow) {
    Feedback feedback;
    controller_->setEmail("lord@castle.cd");
    post(UI_FORGET_EMAIL_CALLBACK_ERROR);
    EXPECT_EQ(alerts.texts(), std::vector<std::string>{"W300066/W300067/B100033"});
    ASSERT_EQ(feedback.posted.size(), 3u);
    EXPECT_EQ(feedback.posted[0].first, UI_SHOW_JUX_LOGIN_WINDOW);
    EXPECT_EQ(feedback.posted[1].second, (ValueMap{{"error", Value(106)}}));
    EXPECT_EQ(feedback.posted[2].first, UI_CLOSE_FORGET_PASSWORD_WINDOW);
    EXPECT_EQ(controller_->getEmail(), "");
}

TEST_F(AccountControllerTest, WebServerAnswersTravelThroughTheUiQueue) {
    struct Case {
        long code;
        std::string body;
        const char* expected;
        ValueMap map;
    };
    const Case cases[] = {
        {200, "{\"status\":0}", UI_FORGET_PIN_CODE_CALLBACK_OK, ValueMap{{"status", Value(0)}}},
        {200, "not json", UI_FORGET_PIN_CODE_CALLBACK_OK, ValueMap{}},
        {500, "{\"status\":0}", UI_FORGET_PIN_CODE_CALLBACK_ERROR, ValueMap{}},
    };
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, ValueMap>> got;
        for (const char* name : {UI_FORGET_PIN_CODE_CALLBACK_OK, UI_FORGET_PIN_CODE_CALLBACK_ERROR}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                &got, [&got, n](const engine::Notice& object) { got.emplace_back(n, *object.map()); }, n);
        }
        auto* response = new engine::HttpResponse(nullptr);
        response->setResponseCode(c.code);
        response->setResponseData(std::vector<char>(c.body.begin(), c.body.end()));
        onResetPinCodeConfirmed(nullptr, response);
        response->release();
        queue->doPostUINotifications();
        ASSERT_EQ(got.size(), 1u) << c.body;
        EXPECT_EQ(got[0].first, c.expected);
        ASSERT_EQ(got[0].second.size(), c.map.size());
        // JSON numbers come back as wider integers: compare by value.
        for (const auto& entry : c.map) EXPECT_EQ(got[0].second.at(entry.first).asInt(), entry.second.asInt());
        engine::NotificationCenter::getInstance().removeAllObservers(&got);
    }
    onEmailValidateComplete(nullptr, nullptr);
    EXPECT_EQ(queue->uiQueueSize(), 1u);
}

}  // namespace
