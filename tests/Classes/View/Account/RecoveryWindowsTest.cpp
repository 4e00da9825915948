// The forgotten password and pin code windows against the scripted account
// web server over real HTTP on loopback: the sealed parameter, the answers
// (accepted, refused, without status), a failing server and a time-out.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "AccountRequestStage.h"
#include "Constants/SessionConstants.h"
#include "Controller/AccountController.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "ScriptedHttpService.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/ForgetPinCodeWindow.h"
#include "2d/Sprite.h"
#include "net/HttpClient.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

// The fixture links the asynchronous windows to the checks. A test scripts the server with
// serve(), opens a window, taps a button, pumps framesUntil() until a counter fed by a
// notification moves, and then reads the payload kept beside that counter. GoogleTest builds a new
// fixture object for each test, so the server, counters and payloads start fresh.
class RecoveryWindowsTest : public AccountStage {
protected:
    void SetUp() override {
        AccountStage::SetUp();
        LocalDataManager::getInstance()->setServerType(0);
        count(UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, &feedbacks_, &feedback_);
        count(UI_SHOW_LOGIN_ERROR, &loginErrors_, &loginError_);
        count(UI_CLOSE_FORGET_PASSWORD_WINDOW, &closes_);
        // The process controller judges the password answers; the engine reset
        // between tests dropped its observers, so they are registered again.
        AccountController* account = AccountController::getInstance();
        // Removal comes before init() so that observers still registered are not doubled; with two
        // of them, one answer would be judged and reported twice.
        engine::NotificationCenter::getInstance().removeAllObservers(account);
        account->init();
    }
    void TearDown() override {
        // The server stops first, so that no request is being answered while the stage is taken
        // down.
        service_.stop();
        AccountStage::TearDown();
    }

    // Starts the scripted server with a JSON scenario and points the game at it. The ASSERT_
    // macros return from this helper alone, so after a failure here the calling test still runs
    // on, already marked as failed.
    void serve(const std::string& scenarioText) {
        host::HttpScenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(scenarioText, error)) << error;
        service_.setScenario(scenario);
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The number
        // is known only once start() has succeeded, which is why the balance port is set
        // afterwards.
        ASSERT_TRUE(service_.start(0)) << service_.lastError();
        LocalDataManager::getInstance()->setUserBalanceHttpPort(service_.port());
    }
    // Status 0 means accepted for both requests; the refusal tests answer 3 and 2 instead.
    static std::string accepting() {
        return R"({"account": {"forget_email_password": {"status": 0}, "forget_pin_code": {"status": 0}}})";
    }

    // Frames until the condition holds or the bound passes.
    bool framesUntil(const std::function<bool()>& condition, std::chrono::seconds bound = std::chrono::seconds(15)) {
        // The bound is real time on a clock that does not jump when the system time is changed.
        const auto deadline = std::chrono::steady_clock::now() + bound;
        // The condition is tested before the deadline, so one that already holds costs no frame,
        // and one met during the last pass still counts even if that pass overran the bound.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames();
            // The UI queue, drained as the game's scheduled pump does.
            MTNotificationQueue::getInstance()->doPostUINotifications();
            // The exchange goes over real sockets and needs real time; the pause keeps the loop
            // from spinning through frames meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // The parameter the server received, opened again.
    engine::ValueMap openedParameter(std::size_t index = 0) {
        // Held by value, so the iterator taken below stays valid even if the server records
        // another request.
        const auto requests = service_.requests();
        // A missing request or a missing "p" gives an empty map, which then fails the caller's
        // lookup of "email".
        if (index >= requests.size()) return {};
        auto it = requests[index].params.find("p");
        if (it == requests[index].params.end()) return {};
        // Undoes the sealing in reverse order: decrypt the text, parse it as JSON, take the object
        // as a map.
        return RapidJSONUtil::getValueFromJsonString(aes_decrypt(it->second)).asValueMap();
    }

    // An empty address leaves the text field untouched, which lets a test look at the window as it
    // first appears. The result can be null, so callers assert on it before use.
    ForgetPasswordWindow* passwordWindowWith(const std::string& email) {
        auto* window = add<ForgetPasswordWindow>();
        EXPECT_NE(window, nullptr);
        if (window != nullptr && !email.empty()) type(window->getEmailBox(), email);
        return window;
    }
    // The named button must exist below the root; the widget name test covers those asked for
    // here.
    static bool bright(engine::Widget* root, const char* button) {
        return ui_get_child_widget(root, button)->isBright();
    }

    host::ScriptedHttpService service_;
    int feedbacks_ = 0;
    engine::ValueMap feedback_;
    int loginErrors_ = 0;
    engine::ValueMap loginError_;
    int closes_ = 0;
};

// Widgets are looked up by string, so a name that no longer matches the layout would show up only
// at run time. Each name is therefore fetched through the getter for its kind, and a null result
// fails the test.
TEST_F(RecoveryWindowsTest, EveryWidgetNameResolvesToItsKind) {
    auto* password = add<ForgetPasswordWindow>();
    auto* pin = add<ForgetPinCodeWindow>();
    ASSERT_TRUE(password && pin);
    for (const char* name : {"Label_3", "Label_3_0"}) {
        EXPECT_NE(ui_get_child_text(password->getRootWidget(), name), nullptr);
    }
    for (const char* name : {"Button_6", "Button_6_0"}) {
        EXPECT_NE(ui_get_child_button(password->getRootWidget(), name), nullptr);
    }
    EXPECT_NE(ui_get_child_textfield(password->getRootWidget(), "TextField_10"), nullptr);
    for (const char* name : {"Label_table", "Label_1", "Label_2", "Label_email"}) {
        EXPECT_NE(ui_get_child_text(pin->getRootWidget(), name), nullptr);
    }
    for (const char* name : {"Button_yes", "Button_no", "Button_close"}) {
        EXPECT_NE(ui_get_child_button(pin->getRootWidget(), name), nullptr);
    }
}

TEST_F(RecoveryWindowsTest, TheParameterIsSealedJsonAndTheUrlCarriesItEncoded) {
    // Quote and backslash are the two printable characters JSON must escape: a"b\c becomes a\"b\\c
    // inside the raw literal.
    EXPECT_EQ(account_recovery::parameterJson("a\"b\\c@d.e", "en"), R"({"email":"a\"b\\c@d.e","language":"en"})");
    const engine::Value parsed = RapidJSONUtil::getValueFromJsonString(account_recovery::parameterJson("a\"b\\c\n", "fr"));
    // The type is asserted first because the next line reads the value as a map.
    ASSERT_EQ(parsed.getType(), engine::Value::Type::MAP);
    EXPECT_EQ(parsed.asValueMap().at("email").asString(), "a\"b\\c\n");

    // Each value as the JSON writer writes it: a part that is no UTF-8 (a lone
    // 0xC0) as U+FFFD, control characters escaped, the email first.
    struct Case {
        const char* what;
        std::string email;
        std::string language;
        std::string json;
    };
    // The single byte 0xC0 turns into the three bytes EF BF BD, the UTF-8 form of U+FFFD. In the
    // last case the literal is split after \x01 because a hex escape takes in all hex digits that
    // follow: "\x01b" would be the one character 0x1B.
    const std::vector<Case> cases = {
        {"a lone 0xC0 in the email", "lord\xC0@castle.cd", "en",
         "{\"email\":\"lord\xEF\xBF\xBD@castle.cd\",\"language\":\"en\"}"},
        {"a lone 0xC0 in the language", "lord@castle.cd", "\xC0",
         "{\"email\":\"lord@castle.cd\",\"language\":\"\xEF\xBF\xBD\"}"},
        {"a control character", std::string("a\x01" "b"), "", R"({"email":"a\u0001b","language":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string json = account_recovery::parameterJson(c.email, c.language);
        EXPECT_EQ(json, c.json);
        rapidjson::Document strict;
        // RapidJSON does not check the encoding by default; with this flag, a stray byte left in a
        // string becomes a parse error.
        strict.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str(), json.size());
        ASSERT_FALSE(strict.HasParseError()) << json;
        ASSERT_TRUE(strict.IsObject());
        ASSERT_EQ(strict.MemberCount(), 2u);
        // RapidJSON keeps members in document order, so the first two positions show the order in
        // which they were written.
        EXPECT_STREQ(strict.MemberBegin()->name.GetString(), "email");
        EXPECT_STREQ((strict.MemberBegin() + 1)->name.GetString(), "language");
    }

    // No server runs in this test; a fixed port 0 just makes the URL prefix predictable.
    LocalDataManager::getInstance()->setUserBalanceHttpPort(0);
    const std::string url = account_recovery::requestUrl(account_recovery::kPasswordUrl, "lord@castle.cd");
    const std::string prefix = "http://127.0.0.1:0/JUXWebServer/ForgetEmailPassword?p=";
    // Asserted rather than expected, because the substr() below relies on the prefix being there.
    ASSERT_EQ(url.compare(0, prefix.size(), prefix), 0) << url;
    const std::string encoded = url.substr(prefix.size());
    // These three Base64 characters have meanings of their own in a query; a bare plus, for
    // instance, is commonly read as a space.
    EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos) << encoded;
    // Every mark of the Base64 text goes percent-encoded.
    const std::string sealed = aes_encrypt(account_recovery::parameterJson("lord@castle.cd", ""));
    EXPECT_EQ(encoded, VUVIVO::url_encode(sealed));
}

TEST_F(RecoveryWindowsTest, AnAcceptedPasswordRecoveryClosesTheWindowAndIsReported) {
    serve(accepting());
    ForgetPasswordWindow* window = passwordWindowWith("");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(bright(window->getRootWidget(), "Button_6"));
    // onClicked() returns false here and also for the accepted tap further down, so the pending
    // flag is what tells the two apart.
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_6")));
    EXPECT_FALSE(window->isRequestPending());
    type(window->getEmailBox(), "lord@castle.cd");
    EXPECT_TRUE(bright(window->getRootWidget(), "Button_6"));

    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_6")));
    EXPECT_TRUE(window->isRequestPending());
    ASSERT_NE(window->getSpinner(), nullptr);
    EXPECT_FALSE(bright(window->getRootWidget(), "Button_6"));
    // A few frames let the spinner turn while the answer is awaited; its angle must have left 0
    // without passing 360.
    frames(13);
    EXPECT_GT(window->getSpinner() != nullptr ? window->getSpinner()->getRotation() : -1.0f, 0.0f);
    EXPECT_LE(window->getSpinner()->getRotation(), 360.0f);
    window->onClicked(tapOn(window->getRootWidget(), "Button_6"));  // ignored while waiting

    ASSERT_TRUE(framesUntil([&] { return feedbacks_ > 0; }));
    // The server's status 0 reaches the interface as 105, a refusal as 104.
    EXPECT_EQ(feedback_.at("status").asInt(), 105);
    EXPECT_EQ(feedback_.at("email").asString(), "lord@castle.cd");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isRequestPending());
    EXPECT_EQ(window->getSpinner(), nullptr);
    // One request despite two taps shows that the tap made while waiting sent nothing.
    EXPECT_EQ(service_.requestCount(host::ScriptedHttpService::kForgetEmailPasswordPath), 1u);
    const engine::ValueMap opened = openedParameter();
    EXPECT_EQ(opened.at("email").asString(), "lord@castle.cd");
    EXPECT_EQ(opened.at("language").asString(), VUVIVO::getInstance()->getLanguageCode());
    // These limits sit on the shared HTTP client, in seconds; the time-out test at the end of this
    // group depends on the 10.
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), 2);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 10);
    // The window keeps the typed address for its next showing.
    EXPECT_EQ(window->getEmail(), "lord@castle.cd");
    // The sealed parameter carries the player's address, so it must not turn up in the log.
    for (const auto& request : service_.requests()) expectNotLogged(request.params.find("p")->second);
}

// A status other than 0 still comes as feedback, not as a login error, and closes the window just
// as acceptance does.
TEST_F(RecoveryWindowsTest, ARefusedPasswordRecoveryIsReportedAsRefused) {
    serve(R"({"account": {"forget_email_password": {"status": 3}}})");
    ForgetPasswordWindow* window = passwordWindowWith("nobody@castle.cd");
    ASSERT_NE(window, nullptr);
    window->onClicked(tapOn(window->getRootWidget(), "Button_6"));
    ASSERT_TRUE(framesUntil([&] { return feedbacks_ > 0; }));
    EXPECT_EQ(feedback_.at("status").asInt(), 104);
    EXPECT_FALSE(window->isVisible());
}

// Both windows run against one server, one after the other, so the second half has to allow for
// what the first left in the alerts and counters.
TEST_F(RecoveryWindowsTest, AFailingServerIsALoginErrorForBothWindows) {
    serve(R"({"routes": {"/JUXWebServer/ForgetEmailPassword": {"status": 500},
                         "/JUXWebServer/ForgetPinCode": {"status": 503}}})");
    ForgetPasswordWindow* password = passwordWindowWith("lord@castle.cd");
    ASSERT_NE(password, nullptr);
    password->onClicked(tapOn(password->getRootWidget(), "Button_6"));
    ASSERT_TRUE(framesUntil([&] { return loginErrors_ > 0; }));
    EXPECT_EQ(loginError_.at("error").asInt(), 106);
    EXPECT_FALSE(password->isVisible());
    ASSERT_FALSE(alerts_.empty());
    EXPECT_EQ(alerts_.back().titleKey, "W300066");

    // Emptied so that the size check below counts the pin window's alert alone.
    alerts_.clear();
    auto* pin = add<ForgetPinCodeWindow>();
    ASSERT_NE(pin, nullptr);
    pin->setEmail("lord@castle.cd");
    EXPECT_TRUE(pin->onClicked(tapOn(pin->getRootWidget(), "Button_yes")));
    // The counter carries on from the password window; waiting for more than 0 would hold at once
    // and leave the old payload with 106 to be read.
    ASSERT_TRUE(framesUntil([&] { return loginErrors_ > 1; }));
    EXPECT_EQ(loginError_.at("error").asInt(), 109);
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0].titleKey, "W300066");
    EXPECT_EQ(alerts_[0].message, "W300067");
    EXPECT_FALSE(pin->isVisible());
    EXPECT_FALSE(pin->isRequestPending());
}

TEST_F(RecoveryWindowsTest, TheForgottenPinGoesToTheBoundAddressAndItsYesIsTold) {
    serve(accepting());
    // Login type and bound address are set before the window exists, because the label is checked
    // before setEmail() is called.
    LocalDataManager::getInstance()->setUserLastLoginType(2);
    LocalDataManager::getInstance()->setUserBindedEmail("bound@castle.cd");
    auto* window = add<ForgetPinCodeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui_get_child_text(window->getRootWidget(), "Label_email")->getString(),
              AccountController::getInstance()->getBindingEmail());
    // The label shows what getBindingEmail() returns, while the request carries the address handed
    // over here.
    window->setEmail("bound@castle.cd");
    EXPECT_TRUE(window->canBeClosed(tapOn(window->getRootWidget(), "Button_no")));
    EXPECT_TRUE(window->canBeClosed(tapOn(window->getRootWidget(), "Button_close")));
    EXPECT_FALSE(window->onClicked(tapNowhere()));
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_yes")));
    EXPECT_TRUE(window->isRequestPending());
    EXPECT_FALSE(bright(window->getRootWidget(), "Button_yes"));
    // The same tap returned true a moment ago; while a request is pending it is turned down.
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_yes")));

    ASSERT_TRUE(framesUntil([&] { return feedbacks_ > 0; }));
    EXPECT_EQ(feedback_.at("status").asInt(), 108);
    EXPECT_EQ(feedback_.at("email").asString(), "bound@castle.cd");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(service_.requestCount(host::ScriptedHttpService::kForgetPinCodePath), 1u);
    EXPECT_EQ(openedParameter().at("email").asString(), "bound@castle.cd");
}

TEST_F(RecoveryWindowsTest, APinRecoveryRefusedOrWithoutStatusIsNotTold) {
    // A refusal closes the window, whereas an answer without a status leaves it open; neither
    // sends feedback or a login error.
    const struct {
        const char* answer;
        bool staysOpen;
    } cases[] = {{R"({"status": 2})", false}, {R"({"other": 1})", true}};
    // The server is started once with an empty scenario, and each case then swaps in its own while
    // it runs.
    serve(R"({})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        host::HttpScenario scenario;
        std::string error;
        // For the first case the joined text is {"account": {"forget_pin_code": {"status": 2}}}.
        ASSERT_TRUE(scenario.loadText(std::string(R"({"account": {"forget_pin_code": )") + c.answer + "}}", error))
            << error;
        service_.setScenario(scenario);
        auto* window = add<ForgetPinCodeWindow>();
        ASSERT_NE(window, nullptr);
        window->setEmail("lord@castle.cd");
        // Recorded requests add up over the cases, so each one compares with the number before its
        // own tap.
        const std::size_t before = service_.requests().size();
        window->onClicked(tapOn(window->getRootWidget(), "Button_yes"));
        // No notification comes in these cases, so the end of the pending state is the signal to
        // wait for. The request count checked next shows that a request really went out.
        ASSERT_TRUE(framesUntil([&] { return !window->isRequestPending(); }));
        EXPECT_GT(service_.requests().size(), before);
        EXPECT_EQ(window->isVisible(), c.staysOpen);
        EXPECT_TRUE(bright(window->getRootWidget(), "Button_yes"));
        EXPECT_EQ(feedbacks_, 0);
        EXPECT_EQ(loginErrors_, 0);
        // Taken off the stage so that the next case starts without this window.
        window->removeFromParent();
    }
}

TEST_F(RecoveryWindowsTest, AnUnansweredRecoveryEndsAtTheReadTimeOut) {
    serve(R"({"routes": {"/JUXWebServer/ForgetPinCode": {"delay_ms": 30000}}})");
    auto* window = add<ForgetPinCodeWindow>();
    ASSERT_NE(window, nullptr);
    window->setEmail("lord@castle.cd");
    const auto start = std::chrono::steady_clock::now();
    window->onClicked(tapOn(window->getRootWidget(), "Button_yes"));
    // The 20 seconds lie between the client's 10 and the server's 30, with room for a slow machine
    // but none for waiting until the server answers.
    ASSERT_TRUE(framesUntil([&] { return loginErrors_ > 0; }, std::chrono::seconds(20)));
    // Bounded by the 10-second read time-out, not by the server's 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(loginError_.at("error").asInt(), 109);
    EXPECT_FALSE(window->isRequestPending());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace

namespace {

// The tap on yes returns true just as it does when a request goes out, so the return value proves
// nothing about sending.
TEST_F(RecoveryWindowsTest, AForgottenPinWithoutAddressSendsNothing) {
    serve(accepting());
    auto* window = add<ForgetPinCodeWindow>();
    ASSERT_NE(window, nullptr);
    window->setEmail("");
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_yes")));
    EXPECT_FALSE(window->isRequestPending());
    // The client's queue is checked as well, since the server's list could be empty merely because
    // a request had not arrived yet.
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingRequestCount(), 0u);
    EXPECT_TRUE(service_.requests().empty());
}

}  // namespace
