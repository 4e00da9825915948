#include "Logic/Account/LoginRequestHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "AccountNotifications.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "LogCapture.h"
#include "ScopedEnv.h"
#include "Logic/Account/LoginRequest.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr const char* kUid = "device-uid-1";
constexpr int64_t kNowMs = 1700000000123;  // login time "1700000000"
constexpr const char* kTestSalt = "ABCdefghijklmnopQRSTUVWXYZ01234567";

struct Login {
    std::string user;
    std::string password;
    std::string zone;
    ValueMap params;
};

// The transport, keeping every login with its parameters.
class LoginTransport : public RecordingPlatformClient {
public:
    void login(const std::string& userName, const std::string& password, const std::string& zone,
               const ValueMap& params) override {
        RecordingPlatformClient::login(userName, password, zone, params);
        logins.push_back(Login{userName, password, zone, params});
    }
    std::vector<std::string> connects() const {
        std::vector<std::string> result;
        for (const auto& name : callNames()) {
            if (name.rfind("connect ", 0) == 0) result.push_back(name.substr(8));
        }
        return result;
    }
    std::vector<Login> logins;
};

// Every notification a login refusal may post, in order, with its object.
class Posts : public AccountNotifications {
public:
    Posts()
        : AccountNotifications({"ui_loading_version_error", "ui_show_login_window", "ui_show_login_error",
                                "ui_show_pincode_input_window", "loading_server_under_maintaince",
                                "loading_user_banned"}) {}
};

LocalDataManager* local() { return LocalDataManager::getInstance(); }

void notify(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

void refuse(const std::string& message) {
    ValueMap error{{"errorMessage", Value(message)}, {"errorCode", Value(2)}};
    engine::NotificationCenter::getInstance().postNotification("sfs_login_error", &error);
}

std::shared_ptr<LoginRequest> request(LoginRequest::LoginType type = LoginRequest::LOGIN_TYPE_GUEST) {
    auto r = std::make_shared<LoginRequest>();
    r->setLoginType(type);
    return r;
}

class LoginRequestHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNowMs);
        useSettings("prod");
        DeviceUtil::getInstance()->setDeviceUID(kUid, false);
        transportStandIn_.put(&transport);
        local()->clearUserBalanceInfo();
        local()->clearSFSLastLoginInfo();
        local()->setUserTempPincode(-1);
        LoginRequestHandler::setRetryTimesResetter([this] { ++retryResets; });
        transport.clear();
    }
    void TearDown() override {
        flow.reset();
        LoginRequestHandler::setRetryTimesResetter(nullptr);
        transportStandIn_.end();
        engine::Clock::useSystemClock();
    }

    static void useSettings(const std::string& mode) {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/login/" + mode});
        GlobalData::purge();
    }

    LoginRequestHandler& makeFlow() {
        flow = std::shared_ptr<LoginRequestHandler>(new LoginRequestHandler(),
                                                    [](LoginRequestHandler* f) { f->release(); });
        return *flow;
    }

    // A flow that has connected to the first-login endpoint and sent its login.
    LoginRequestHandler& loggedInFlow(LoginRequest::LoginType type = LoginRequest::LOGIN_TYPE_GUEST) {
        LoginRequestHandler& f = makeFlow();
        f.handle(request(type));
        transport.connected = true;
        notify("sfs_connection");
        return f;
    }

    void tick(float seconds) { engine::Director::getInstance().step(seconds); }

    LoginTransport transport;
    std::shared_ptr<LoginRequestHandler> flow;
    int retryResets = 0;
    TransportStandIn transportStandIn_;
};

TEST_F(LoginRequestHandlerTest, EndpointIsChosenByTheFirstRuleThatApplies) {
    struct Case {
        const char* label;
        const char* mode;
        int serverType;
        bool balance;
        int balancePort;
        bool lastLogin;
        const char* lastZone;
        const char* endpoint;
        const char* zone;
    };
    const Case cases[] = {
        {"balance server first", "prod", 0, true, 7000, true, "last_zone", "balance.example:7000", "balance_zone"},
        {"balance port 0 skips the record", "prod", 0, true, 0, true, "last_zone", "last.example:8000", "last_zone"},
        {"last login without balance", "test", 0, false, 0, true, "last_zone", "last.example:8000", "last_zone"},
        {"last login without zone skipped", "prod", 0, false, 0, true, "", "first.example:9001", "first_zone"},
        {"production servers", "prod", 0, false, 0, false, "", "first.example:9001", "first_zone"},
        {"test build on test servers", "test", 0, false, 0, false, "", "test.example:9002", "test_zone"},
        {"test build on production servers", "test", 1, false, 0, false, "", "first.example:9001", "first_zone"},
        {"any other mode", "other", 0, false, 0, false, "", "first.example:9001", "first_zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        useSettings(c.mode);
        local()->setServerType(c.serverType);  // also clears both stored endpoints
        if (c.balance) {
            local()->setUserBalanceIp("balance.example", "10.0.0.1", "::1");
            local()->setUserBalancePort(c.balancePort, 7001, 7002);
            local()->setUserBalanceZone("balance_zone");
        }
        if (c.lastLogin) {
            local()->setSFSLastLoginIp("last.example");
            local()->setSFSLastLoginPort(8000);
            local()->setSFSLastLoginZone(c.lastZone);
        }
        transport.clear();
        LoginRequestHandler& f = makeFlow();
        f.handle(request());
        EXPECT_EQ(transport.connects(), std::vector<std::string>{c.endpoint});
        EXPECT_EQ(f.getIP() + ":" + std::to_string(f.getPort()), c.endpoint);
        EXPECT_EQ(f.getZone(), c.zone);
        EXPECT_TRUE(transport.logins.empty()) << "the login waits for the connection";
    }
}

TEST_F(LoginRequestHandlerTest, BalanceServerAddressAndPortFollowTheRetryCount) {
    local()->setUserBalanceIp("host.example", "10.0.0.1", "::1");
    local()->setUserBalancePort(7000, 7001, 7002);
    local()->setUserBalanceZone("balance_zone");
    for (int retries : {4, 8}) {
        std::shared_ptr<LoginRequest> attempt = request();
        attempt->setRetryTimes(retries);
        makeFlow().handle(attempt);
    }
    EXPECT_EQ(transport.connects(), (std::vector<std::string>{"10.0.0.1:7001", "::1:7002"}));
}

TEST_F(LoginRequestHandlerTest, GuestLoginCarriesTheSignedParameters) {
    ScopedEnv salt("KC_LOGIN_SALT", kTestSalt);
    ScopedEnv zone("TZ", "UTC-8");
    local()->setNewUser(true);
    loggedInFlow();

    ASSERT_EQ(transport.logins.size(), 1u);
    const Login& login = transport.logins[0];
    EXPECT_EQ(login.user, kUid);
    EXPECT_EQ(login.password, "");
    EXPECT_EQ(login.zone, "first_zone");

    ValueMap deviceInfo;
    DeviceUtil::getInstance()->getDeviceInfo(&deviceInfo);
    const ValueMap expected{
        {"device_info", Value(deviceInfo)},
        {"login_type", Value(1)},
        {"gcm_regid ", Value("")},
        {"ios_device_token", Value("")},
        {"os", Value(0)},
        {"app_channel", Value(0)},
        {"l", Value(0)},
        {"language", Value(VUVIVO::getInstance()->getLanguageCode())},
        {"cv", Value("1.0.5")},
        {"appBuild", Value("")},
        {"appVersion", Value("")},
        {"time_zone", Value("GMT+8:00")},
        {"type", Value(0)},
        {"uuid", Value(kUid)},
        {"t", Value("1700000000")},
        // MD5 of uid, channel, version, salt characters 3 to 14 and the time.
        {"s", Value("68e6a5912aa7a29d75a6bcb17ba90ebf")},
        {"is_new", Value(true)},
        {"manual_input_email", Value(false)},
    };
    EXPECT_EQ(login.params, expected) << Value(login.params).getDescription();
}

TEST_F(LoginRequestHandlerTest, BindingAccountAndPasswordFollowTheLoginType) {
    local()->setUserBindedEmail("lord@castle.cd");
    local()->setUserBindedEmailPassword("5f4dcc3b5aa765d61d8327deb882cf99");
    local()->setUserBindedFacebook("fb-77");
    struct Case {
        LoginRequest::LoginType type;
        const char* account;  // null: absent
        const char* password;
    };
    const Case cases[] = {
        {LoginRequest::LOGIN_TYPE_GUEST, nullptr, nullptr},
        {LoginRequest::LOGIN_TYPE_EMAIL, "lord@castle.cd", "5f4dcc3b5aa765d61d8327deb882cf99"},
        {LoginRequest::LOGIN_TYPE_FACEBOOK, "fb-77", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        transport.logins.clear();
        transport.connected = false;
        loggedInFlow(c.type);
        ASSERT_EQ(transport.logins.size(), 1u);
        const ValueMap& params = transport.logins[0].params;
        EXPECT_EQ(params.at("login_type"), Value(static_cast<int>(c.type)));
        if (c.account != nullptr) {
            EXPECT_EQ(params.at("binding_account"), Value(c.account));
        } else {
            EXPECT_EQ(params.count("binding_account"), 0u);
        }
        if (c.password != nullptr) {
            EXPECT_EQ(params.at("password"), Value(c.password));
        } else {
            EXPECT_EQ(params.count("password"), 0u);
        }
    }
}

TEST_F(LoginRequestHandlerTest, PinIsSentOnlyWhenSet) {
    struct Case {
        int stored;
        bool sent;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{4321, true}}) {
        SCOPED_TRACE(c.stored);
        local()->setUserTempPincode(c.stored);
        transport.logins.clear();
        transport.connected = false;
        loggedInFlow();
        ASSERT_EQ(transport.logins.size(), 1u);
        const ValueMap& params = transport.logins[0].params;
        ASSERT_EQ(params.count("pin"), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(params.at("pin"), Value(c.stored));
        }
    }
}

TEST_F(LoginRequestHandlerTest, ManualInputEmailIsSentTrueOnce) {
    engine::UserStore::getInstance().setIntegerForKey("manual_input_email", 3);
    loggedInFlow();
    ASSERT_EQ(transport.logins.size(), 1u);
    EXPECT_EQ(transport.logins[0].params.at("manual_input_email"), Value(true));
    EXPECT_EQ(engine::UserStore::getInstance().getIntegerForKey("manual_input_email", -1), 0);

    notify("sfs_login_success");
    notify("sfs_connection");
    ASSERT_EQ(transport.logins.size(), 2u);
    EXPECT_EQ(transport.logins[1].params.at("manual_input_email"), Value(false));
}

TEST_F(LoginRequestHandlerTest, TimeZoneIsWholeStandardHoursWithTheSignWritten) {
    struct Case {
        const char* tz;
        const char* sent;
    };
    const Case cases[] = {
        {"UTC-8", "GMT+8:00"},   {"EST5EDT", "GMT-5:00"},    {"UTC0", "GMT+0:00"},
        {"AEST-10", "GMT+10:00"}, {"IST-5:30", "GMT+5:00"}, {"NST3:30", "GMT-3:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        ScopedEnv zone("TZ", c.tz);
        EXPECT_EQ(LoginRequestHandler::currentTimeZone(), c.sent);
    }
}

TEST_F(LoginRequestHandlerTest, SignatureUsesTheSaltSettingOnlyWhenValid) {
    std::string builtIn;
    {
        ScopedEnv unset("KC_LOGIN_SALT", nullptr);
        builtIn = LoginRequestHandler::loginSignature(kUid, 0, "1.0.5", "1700000000");
        EXPECT_EQ(LoginRequestHandler::loginSalt().size(), 34u);
    }
    {
        ScopedEnv salt("KC_LOGIN_SALT", kTestSalt);
        EXPECT_EQ(LoginRequestHandler::loginSignature(kUid, 0, "1.0.5", "1700000000"),
                  "68e6a5912aa7a29d75a6bcb17ba90ebf");
    }
    for (const char* bad : {"too-short", "ABCdefghijklmnopQRSTUVWXYZ012345678", "ABCdefghijklmnop\tRSTUVWXYZ01234567"}) {
        SCOPED_TRACE(bad);
        ScopedEnv salt("KC_LOGIN_SALT", bad);
        LogCapture log;
        EXPECT_EQ(LoginRequestHandler::loginSignature(kUid, 0, "1.0.5", "1700000000"), builtIn);
        EXPECT_EQ(log.errorCount(), 1u);
        EXPECT_FALSE(log.contains(bad));
    }
}

TEST_F(LoginRequestHandlerTest, LogLinesLeaveOutEverySecret) {
    local()->setUserBindedEmail("lord@castle.cd");
    local()->setUserBindedEmailPassword("5f4dcc3b5aa765d61d8327deb882cf99");
    local()->setUserTempPincode(987654);
    LogCapture log;
    loggedInFlow(LoginRequest::LOGIN_TYPE_EMAIL);
    ASSERT_EQ(transport.logins.size(), 1u);
    const ValueMap& params = transport.logins[0].params;

    EXPECT_TRUE(log.contains("login: get device uid: "));
    EXPECT_TRUE(log.contains("login {"));
    EXPECT_TRUE(log.contains("\"time_zone\""));
    for (const std::string& secret :
         {std::string(kUid), std::string("5f4dcc3b5aa765d61d8327deb882cf99"), std::string("987654"),
          params.at("s").asString()}) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(log.contains(secret));
    }
}

TEST_F(LoginRequestHandlerTest, LoggableParamsMaskDeviceIdentifiersToo) {
    const ValueMap params{{"uuid", Value("u")},
                          {"device_info", Value(ValueMap{{"android_id", Value("a1b2")}, {"os_build", Value(28)}})},
                          {"cv", Value("1.0.5")}};
    const std::string text = LoginRequestHandler::loggableParams(params);
    EXPECT_EQ(text.find("a1b2"), std::string::npos);
    EXPECT_NE(text.find("\"os_build\":28"), std::string::npos);
    EXPECT_NE(text.find("\"cv\":\"1.0.5\""), std::string::npos);
}

TEST_F(LoginRequestHandlerTest, LoggableMessagesMaskTheAccountsEmailAndPlatformIds) {
    // The pin-code window's map and a join answer's bound accounts.
    const ValueMap message{{"email", Value("me@example.com")},
                           {"user_platform", Value(ValueVector{Value(ValueMap{{"type", Value(2)},
                                                                              {"platform_id", Value("me@example.com")}})})}};
    const std::string text = LoginRequestHandler::loggableParams(message);
    EXPECT_EQ(text.find("me@example.com"), std::string::npos) << text;
    EXPECT_NE(text.find("\"type\":2"), std::string::npos) << text;
}

TEST_F(LoginRequestHandlerTest, OneLoginWhileOneIsOutstanding) {
    LoginRequestHandler& f = loggedInFlow();
    notify("sfs_connection");
    f.doLogin();
    EXPECT_EQ(transport.logins.size(), 1u);
    EXPECT_TRUE(f.isLoggingIn());

    // Idle again after the verdict: any connection logs in with the same request.
    notify("sfs_login_success");
    EXPECT_FALSE(f.isLoggingIn());
    notify("sfs_connection");
    EXPECT_EQ(transport.logins.size(), 2u);
}

TEST_F(LoginRequestHandlerTest, AFailedOrDroppedLoginLetsTheNextOneStart) {
    struct Case {
        const char* label;
        void (*end)(LoginTransport&);
    };
    const Case cases[] = {
        {"refusal without a known code", [](LoginTransport&) { refuse("42`whatever"); }},
        {"refusal without a message",
         [](LoginTransport&) {
             ValueMap empty;
             engine::NotificationCenter::getInstance().postNotification("sfs_login_error", &empty);
         }},
        {"connection lost before the answer", [](LoginTransport&) { notify("sfs_connection_lost"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        transport.logins.clear();
        transport.connected = false;
        LoginRequestHandler& f = loggedInFlow();
        ASSERT_TRUE(f.isLoggingIn());
        c.end(transport);
        EXPECT_FALSE(f.isLoggingIn());
        notify("sfs_connection");
        EXPECT_EQ(transport.logins.size(), 2u);
    }
}

TEST_F(LoginRequestHandlerTest, LoginWithoutAConnectionIsDroppedAndNotLeftOutstanding) {
    LoginRequestHandler& f = makeFlow();
    f.handle(request());
    // Not connected: the client drops the login.
    notify("sfs_connection");
    EXPECT_TRUE(transport.logins.empty());
    EXPECT_FALSE(f.isLoggingIn());
    transport.connected = true;
    notify("sfs_connection");
    EXPECT_EQ(transport.logins.size(), 1u);
}

TEST_F(LoginRequestHandlerTest, SuccessRecordsTheEndpointAndClearsPinAndNewUser) {
    local()->setUserTempPincode(55);
    local()->setNewUser(true);
    loggedInFlow();
    notify("sfs_login_success");
    EXPECT_EQ(local()->getSFSLastLoginIp(), "first.example");
    EXPECT_EQ(local()->getSFSLastLoginPort(), 9001);
    EXPECT_EQ(local()->getSFSLastLoginZone(), "first_zone");
    EXPECT_EQ(local()->getUserTempPincode(), -1);
    EXPECT_FALSE(local()->isNewUser());
}

TEST_F(LoginRequestHandlerTest, OnAnExistingConnectionTheLoginGoesAtOnceWithAnEmptyEndpoint) {
    local()->setSFSLastLoginIp("last.example");
    local()->setSFSLastLoginPort(8000);
    local()->setSFSLastLoginZone("last_zone");
    transport.connected = true;
    LoginRequestHandler& f = makeFlow();
    f.handle(request());
    EXPECT_TRUE(transport.connects().empty());
    ASSERT_EQ(transport.logins.size(), 1u);
    EXPECT_EQ(transport.logins[0].zone, "");

    notify("sfs_login_success");
    EXPECT_EQ(local()->getSFSLastLoginIp(), "");
    EXPECT_EQ(local()->getSFSLastLoginPort(), 0);
    EXPECT_EQ(local()->getSFSLastLoginZone(), "");
}

TEST_F(LoginRequestHandlerTest, EachRefusalCodeHasItsNotification) {
    using P = Posts::Posted;
    const P loginWindow{"ui_show_login_window", false, {}};
    struct Case {
        const char* message;
        std::vector<P> posts;
        bool clearsBindings;
        int pinAfter;
    };
    const Case cases[] = {
        {"1`http://update.example/app", {P{"ui_loading_version_error", true, {{"url", Value("http://update.example/app")}}}}, false, 12},
        {"1``x", {P{"ui_loading_version_error", true, {{"url", Value("x")}}}}, false, 12},
        {"`1`x`", {P{"ui_loading_version_error", true, {{"url", Value("x")}}}}, false, 12},
        {"1", {}, false, 12},
        {"6", {loginWindow, P{"ui_show_login_error", true, {{"error", Value(101)}}}}, true, 12},
        {"7`ignored", {loginWindow, P{"ui_show_login_error", true, {{"error", Value(102)}}}}, true, 12},
        {"15", {loginWindow, P{"ui_show_login_error", true, {{"error", Value(103)}}}}, true, 12},
        {"14", {loginWindow}, false, 12},
        {"16`lord@castle.cd", {P{"ui_show_pincode_input_window", true, {{"email", Value("lord@castle.cd")}}}}, false, -1},
        {"16", {P{"ui_show_pincode_input_window", true, {{"email", Value("")}}}}, false, -1},
        {"17", {P{"loading_server_under_maintaince", false, {}}}, false, 12},
        {"18`1700086400", {P{"loading_user_banned", true, {{"endtime", Value("1700086400")}}}}, false, 12},
        {"18", {P{"loading_user_banned", true, {{"endtime", Value("")}}}}, false, 12},
        {"99`x", {}, false, 12},
        {"10", {}, false, 12},
        {"", {}, false, 12},
        {"```", {}, false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        local()->setUserBindedEmail("lord@castle.cd");
        local()->setUserBindedFacebook("fb-77");
        local()->setUserTempPincode(12);
        transport.connected = false;
        LoginRequestHandler& f = loggedInFlow();
        Posts posts;
        LogCapture log;
        refuse(c.message);
        EXPECT_EQ(posts.posted, c.posts);
        EXPECT_FALSE(f.isLoggingIn());
        EXPECT_EQ(local()->getUserBindedEmail(), c.clearsBindings ? "" : "lord@castle.cd");
        EXPECT_EQ(local()->getUserBindedFacebook(), c.clearsBindings ? "" : "fb-77");
        EXPECT_EQ(local()->getUserTempPincode(), c.pinAfter);
        EXPECT_TRUE(log.contains("errorMessage " + std::string(c.message)));
        EXPECT_FALSE(f.isReconnectScheduled());
    }
}

TEST_F(LoginRequestHandlerTest, RefusalWithoutAnArgumentIsIgnored) {
    LoginRequestHandler& f = loggedInFlow();
    Posts posts;
    engine::NotificationCenter::getInstance().postNotification("sfs_login_error", nullptr);
    EXPECT_FALSE(f.isLoggingIn());
    EXPECT_TRUE(posts.posted.empty());
}

TEST_F(LoginRequestHandlerTest, BalanceRedirectStoresTheRecordAndReconnectsOnceHalfASecondLater) {
    local()->setNewUser(false);
    local()->setUserBalanceHttpPort(8080);
    LoginRequestHandler& f = loggedInFlow();
    notify("sfs_login_success");  // the last-login endpoint is now set
    notify("sfs_connection");
    ASSERT_EQ(transport.logins.size(), 2u);
    transport.clear();

    refuse("9`balance.example`7000`balance_zone`10.0.0.1`::1`7001`7002");
    EXPECT_FALSE(f.isLoggingIn());
    EXPECT_EQ(local()->getUserBalanceIp(0), "balance.example");
    EXPECT_EQ(local()->getUserBalanceIp(1), "10.0.0.1");
    EXPECT_EQ(local()->getUserBalanceIp(2), "::1");
    EXPECT_EQ(local()->getUserBalancePort(0), 7000);
    EXPECT_EQ(local()->getUserBalancePort(3), 7001);
    EXPECT_EQ(local()->getUserBalancePort(6), 7002);
    EXPECT_EQ(local()->getUserBalanceZone(), "balance_zone");
    EXPECT_EQ(local()->getUserBalanceHttpPort(), 0) << "the whole old record is cleared";
    EXPECT_EQ(local()->getSFSLastLoginIp(), "");
    EXPECT_EQ(local()->getSFSLastLoginPort(), 0);
    EXPECT_EQ(retryResets, 1);
    EXPECT_FALSE(local()->isNewUser());
    EXPECT_EQ(transport.callNames(), std::vector<std::string>{"disconnect"});
    EXPECT_TRUE(f.isReconnectScheduled());

    transport.connected = false;
    tick(0.4f);
    EXPECT_TRUE(transport.connects().empty());
    tick(0.1f);
    EXPECT_EQ(transport.connects(), std::vector<std::string>{"balance.example:7000"});
    EXPECT_EQ(f.getZone(), "balance_zone");
    EXPECT_FALSE(f.isReconnectScheduled());
    tick(0.5f);
    tick(5.f);
    EXPECT_EQ(transport.connects().size(), 1u);

    // The new connection logs in again with the same request, in the new zone.
    transport.connected = true;
    notify("sfs_connection");
    ASSERT_EQ(transport.logins.size(), 3u);
    EXPECT_EQ(transport.logins[2].zone, "balance_zone");
}

TEST_F(LoginRequestHandlerTest, BalanceRedirectNeedsSevenFieldsAfterTheCode) {
    local()->setSFSLastLoginIp("last.example");
    local()->setSFSLastLoginPort(8000);
    local()->setSFSLastLoginZone("last_zone");
    LoginRequestHandler& f = loggedInFlow();
    transport.clear();
    refuse("9`balance.example`7000`balance_zone`10.0.0.1`::1`7001");
    EXPECT_FALSE(f.isLoggingIn());
    EXPECT_FALSE(f.isReconnectScheduled());
    EXPECT_EQ(local()->getUserBalanceZone(), "");
    EXPECT_EQ(local()->getSFSLastLoginIp(), "last.example");
    EXPECT_TRUE(transport.callNames().empty());
    EXPECT_EQ(retryResets, 0);
}

TEST_F(LoginRequestHandlerTest, BalanceRedirectFieldsAreReadLikeAtoiAndMayMarkANewUser) {
    struct Case {
        const char* tail;
        bool newUser;
    };
    for (const Case& c : {Case{"", false}, Case{"`0", false}, Case{"`1", true}, Case{"`x", false}}) {
        SCOPED_TRACE(c.tail);
        local()->setNewUser(false);
        transport.connected = false;
        LoginRequestHandler& f = loggedInFlow();
        refuse(std::string("9`h`70x`z`a`b`junk`99999999999") + c.tail);
        EXPECT_TRUE(f.isReconnectScheduled());
        EXPECT_EQ(local()->getUserBalancePort(0), 70);
        EXPECT_EQ(local()->getUserBalancePort(3), 0);
        EXPECT_EQ(local()->getUserBalancePort(6), 2147483647);
        EXPECT_EQ(local()->isNewUser(), c.newUser);
    }
}

TEST_F(LoginRequestHandlerTest, ReleasedFlowStopsObservingAndCancelsItsReconnect) {
    loggedInFlow();
    refuse("9`balance.example`7000`balance_zone`10.0.0.1`::1`7001`7002");
    LoginRequestHandler* raw = flow.get();
    flow.reset();
    EXPECT_FALSE(engine::Director::getInstance().getScheduler().isScheduled("LoginRequestHandler::reconnect", raw));
    transport.clear();
    tick(1.f);
    notify("sfs_connection");
    EXPECT_TRUE(transport.callNames().empty());
}

}  // namespace
