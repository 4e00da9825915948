// The account controller's queries, Facebook flows and web-server answers,
// with its windows, spinner and Facebook bridge replaced by recorders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Constants/AccountConstants.h"
#include "Constants/SessionConstants.h"
#include "Controller/AccountController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpResponse.h"

namespace {

using engine::Value;
using engine::ValueMap;

class AccountControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalDataManager::getInstance()->clearUserAllBindInfo();
        GameUser::getInstance()->setPinCode(GameUser::kNoPinCode);
        GameUser::getInstance()->setDeviceLock("");
        controller_ = std::make_unique<AccountController>();
        controller_->init();
        AccountController::Hooks hooks;
        hooks.showAlert = [this](const std::string& title, const std::string& text,
                                 const AccountController::Action& done, const std::string& button) {
            windows_.push_back("alert " + title + " " + text);
            buttons_.push_back(button + (done ? " done" : ""));
        };
        hooks.showConfirm = [this](const std::string& title, const std::string& text,
                                   const AccountController::Action& action, const AccountController::Action& cancel,
                                   const std::string& button1, const std::string& button2,
                                   const AccountController::Action& close) {
            windows_.push_back("confirm " + title + " " + text);
            buttons_.push_back(button1 + " " + button2 + (cancel ? " cancel" : "") + (close ? " close" : ""));
            confirm_ = action;
        };
        hooks.showBindFacebookSuccess = [this] { windows_.push_back("bind success"); };
        hooks.showEmailNotValid = [this](const std::string& email, int mode) {
            windows_.push_back("email " + email + " " + std::to_string(mode));
        };
        hooks.addRequestingSprite = [this](const std::string& ok, const std::string& okRepost, const std::string&,
                                           const std::string&) {
            if (mainScene_) windows_.push_back("spinner " + ok + " " + okRepost);
        };
        hooks.facebookLogout = [this] { calls_.push_back("fb logout"); };
        hooks.facebookLogin = [this](FacebookLoginCallback callback) {
            calls_.push_back("fb login");
            facebook_ = std::move(callback);
        };
        hooks.checkAccount = [this](LoginRequest::LoginType type, const std::string& id) {
            calls_.push_back("checka " + std::to_string(type) + " " + id);
        };
        hooks.bind = [this](LoginRequest::LoginType type, const std::string& id, const std::string& password) {
            calls_.push_back("ba " + std::to_string(type) + " " + id + " [" + password + "]");
        };
        hooks.makeLoadingScene = [this] {
            calls_.push_back("loading scene");
            return std::function<void()>([this] { calls_.push_back("replace scene"); });
        };
        hooks.logoutAndDisconnect = [this] { calls_.push_back("logout"); };
        hooks.changeAccount = [this](int type) { calls_.push_back("change account " + std::to_string(type)); };
        controller_->setHooks(hooks);
    }
    void TearDown() override {
        controller_.reset();
        LocalDataManager::getInstance()->clearUserAllBindInfo();
    }

    // The Facebook result, from the bridge's thread, handled on the next frame.
    void answerFacebook(FacebookLoginResult result, const ValueMap& data) {
        ASSERT_TRUE(facebook_);
        facebook_(result, data);
        EXPECT_TRUE(calls_.back() == "fb login");
        engine::Director::getInstance().step(0.02f);
    }

    static void post(const char* name, ValueMap map) {
        engine::NotificationCenter::getInstance().postNotification(name, &map);
    }

    std::unique_ptr<AccountController> controller_;
    std::vector<std::string> windows_;
    // The button keys (and actions besides confirm) of each window shown.
    std::vector<std::string> buttons_;
    std::vector<std::string> calls_;
    std::function<void()> confirm_;
    FacebookLoginCallback facebook_;
    bool mainScene_ = true;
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
    EXPECT_EQ(windows_, std::vector<std::string>{"confirm A200138 A200139"});
    // Only the confirm button acts.
    EXPECT_EQ(buttons_, std::vector<std::string>{"B100033 B100034"});
    EXPECT_TRUE(calls_.empty());
    confirm_();
    EXPECT_EQ(calls_, (std::vector<std::string>{"fb logout", "fb login"}));
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-42")}});
    EXPECT_EQ(calls_.back(), "checka 4 fb-42");
    EXPECT_EQ(controller_->getFacebookUserId(), "fb-42");
    EXPECT_EQ(windows_.back(), "spinner ui_check_account_ok AccountControllerCheckAccountOK");
}

TEST_F(AccountControllerTest, BoundAccountLogsInWithoutConfirmation) {
    LocalDataManager::getInstance()->setUserBindedEmail("lord@castle.cd");
    controller_->doLoginByFacebook();
    EXPECT_TRUE(windows_.empty());
    EXPECT_EQ(calls_, (std::vector<std::string>{"fb logout", "fb login"}));
}

TEST_F(AccountControllerTest, CancelledOrIncompleteFacebookLoginSendsNothing) {
    const std::pair<FacebookLoginResult, ValueMap> cases[] = {
        {FacebookLoginResult::Cancel, ValueMap{{"user_id", Value("fb-1")}}},
        {FacebookLoginResult::Success, ValueMap{}},
    };
    for (const auto& c : cases) {
        calls_.clear();
        windows_.clear();
        controller_->doBindFacebook();
        answerFacebook(c.first, c.second);
        EXPECT_EQ(calls_, (std::vector<std::string>{"fb logout", "fb login"}));
        EXPECT_TRUE(windows_.empty());
    }
}

TEST_F(AccountControllerTest, FacebookBindSendsAnEmptyPasswordAndNoSpinnerWithoutMainScene) {
    mainScene_ = false;
    controller_->doBindFacebook();
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-7")}});
    EXPECT_EQ(calls_.back(), "ba 4 fb-7 []");
    EXPECT_TRUE(windows_.empty());
}

TEST_F(AccountControllerTest, FoundAccountSwitchesToTheIdOfTheAnswer) {
    LocalDataManager::getInstance()->setUserBindedEmail("old@castle.cd");
    controller_->doBindFacebook();
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-9")}});
    calls_.clear();
    post(ACCOUNT_CONTROLLER_CHECK_ACCOUNT_OK, ValueMap{});
    EXPECT_EQ(windows_.back(), "confirm A200140 A200141");
    // A later login does not change the account that was found.
    controller_->doBindFacebook();
    answerFacebook(FacebookLoginResult::Success, ValueMap{{"user_id", Value("fb-other")}});
    calls_.clear();
    confirm_();
    EXPECT_EQ(calls_, (std::vector<std::string>{"loading scene", "logout", "change account 4", "replace scene"}));
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_EQ(local->getUserBindedFacebook(), "fb-9");
    EXPECT_EQ(local->getUserBindedEmail(), "");
}

TEST_F(AccountControllerTest, AnswerErrorsShowTheirAlertsByStatus) {
    struct Case {
        const char* name;
        ValueMap answer;
        std::vector<std::string> windows;
    };
    const Case cases[] = {
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, ValueMap{{"status", Value(1)}}, {"alert W300044 W300045"}},
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, ValueMap{{"status", Value(3)}}, {"alert W300050 W300051"}},
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, ValueMap{}, {}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, ValueMap{{"status", Value(55)}}, {"alert W300068 W300069"}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, ValueMap{{"status", Value(2)}}, {"alert W300064 W300065"}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, ValueMap{}, {}},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK, ValueMap{}, {"bind success"}},
    };
    for (const Case& c : cases) {
        windows_.clear();
        buttons_.clear();
        post(c.name, c.answer);
        EXPECT_EQ(windows_, c.windows) << c.name;
        // Every alert has the one closing button and no action.
        for (const std::string& button : buttons_) EXPECT_EQ(button, "B100033") << c.name;
    }
    windows_.clear();
    engine::NotificationCenter::getInstance().postNotification(ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR);
    EXPECT_TRUE(windows_.empty());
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
        windows_.clear();
        controller_->setEmail("lord@castle.cd");
        post(UI_FORGET_EMAIL_CALLBACK_OK, ValueMap{{"status", Value(c.first)}});
        EXPECT_EQ(windows_, std::vector<std::string>{"email lord@castle.cd " + std::to_string(c.second.first)});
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
    EXPECT_TRUE(windows_.empty());
    EXPECT_EQ(controller_->getEmail(), "lord@castle.cd");
}

TEST_F(AccountControllerTest, ForgottenPasswordErrorAlertsAndShowsTheLoginWindow) {
    Feedback feedback;
    controller_->setEmail("lord@castle.cd");
    engine::NotificationCenter::getInstance().postNotification(UI_FORGET_EMAIL_CALLBACK_ERROR);
    EXPECT_EQ(windows_, std::vector<std::string>{"alert W300066 W300067"});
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
