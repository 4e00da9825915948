/*
 * Drives the account manager through its public calls, with a recording transport in place of the
 * network. Outgoing requests are read back from the transport as command, parameters and async
 * flag. Answers travel the other way: deliver() hands them to the extension handler, runFrame()
 * lets the queued ones reach their handlers, and the test then reads the local store, the loaded
 * flag or the notifications posted. The manager and the local store are singletons that outlive a
 * single test, so the registration tests empty the stored e-mail before they check it.
 */
#include "Logic/Account/AccountManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "AccountNotifications.h"
#include "Constants/AccountConstants.h"
#include "Constants/NetworkConstants.h"
#include "Constants/ResponseConstants.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/Handler/RegisterHandler.h"
#include "Logic/Account/LoginRequest.h"
#include "Logic/Account/RegisterRequest.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;

// The transport, also keeping the parameters of every login.
class LoginRecordingClient : public RecordingPlatformClient {
public:
    void login(const std::string& userName, const std::string& password, const std::string& zone,
               const ValueMap& params) override {
        // The base records the call as usual; the copy of the parameters lets a test read the
        // login_type that was sent.
        RecordingPlatformClient::login(userName, password, zone, params);
        logins.push_back(params);
    }
    std::vector<ValueMap> logins;
};

AccountManager* manager() { return AccountManager::getInstance(); }
LocalDataManager* local() { return LocalDataManager::getInstance(); }

std::string deviceUid() { return DeviceUtil::getInstance()->getOrNewDeviceUID(); }

// One GL frame: queued answers reach their handlers.
void runFrame() { engine::Director::getInstance().step(0.f); }

// Answers as the server sends them, through the registry.
void deliver(const std::string& code, const ValueMap& params) {
    // Wraps the answer in the envelope of command code and parameters. Nothing has reached a
    // handler when this returns, so a test calls runFrame() before it looks at the effects.
    ExtensionHandler::getInstance()->handle({{"cmd", Value(code)}, {"params", Value(params)}});
}

// Starts each test connected and with a logged-in user, the state in which requests go out. A test
// clears one flag to get the other behaviour: without a user requests are dropped, without a
// connection a login attempt stays under way.
class AccountManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override { transportStandIn_.end(); }

    std::vector<std::string> sentCommands() const { return transport.sentCommands(); }

    LoginRecordingClient transport;
    TransportStandIn transportStandIn_;
};

TEST_F(AccountManagerTest, RequestsCarryTheirCodesAndParameters) {
    // The device's own UID, whatever the platform made of it (the process
    // device keeps it cached, so the test leaves it alone).
    const std::string uid = deviceUid();
    // The call is kept as a function and not made while the table is built, so that each one runs
    // after the transport has been cleared for its own row.
    struct Case {
        const char* label;
        std::function<void()> send;
        const char* command;
        ValueMap params;
    };
    // The login types travel as numbers: e-mail as 2, facebook as 4. An empty password leaves
    // binding_password out of the request altogether, as the facebook row shows. The new e-mail
    // address of the modify row goes out under platform_id.
    const std::vector<Case> cases = {
        {"logout", [] { manager()->doLogout(); }, "dl", {{"device_id", Value(uid)}}},
        {"reload", [] { manager()->doReload(); }, "reload", {}},
        {"bind e-mail",
         [] { manager()->doBind(LoginRequest::LOGIN_TYPE_EMAIL, "a@b.cd", "0123456789abcdef0123456789abcdef"); },
         "ba",
         {{"binding_type", Value(2)},
          {"binding_account", Value("a@b.cd")},
          {"binding_password", Value("0123456789abcdef0123456789abcdef")}}},
        {"bind facebook without password", [] { manager()->doBind(LoginRequest::LOGIN_TYPE_FACEBOOK, "fb-1", ""); },
         "ba",
         {{"binding_type", Value(4)}, {"binding_account", Value("fb-1")}}},
        {"unbind", [] { manager()->doUnbind(LoginRequest::LOGIN_TYPE_FACEBOOK); }, "uba", {{"binding_type", Value(4)}}},
        {"check binding", [] { manager()->doCheckBindingAccount(LoginRequest::LOGIN_TYPE_EMAIL, "a@b.cd"); }, "cba",
         {{"binding_type", Value(2)}, {"binding_account", Value("a@b.cd")}}},
        {"check account", [] { manager()->doCheckAccount(LoginRequest::LOGIN_TYPE_FACEBOOK, "fb-2"); }, "checka",
         {{"binding_type", Value(4)}, {"binding_account", Value("fb-2")}}},
        {"modify e-mail", [] { manager()->doModifyPlatformEmail("new@b.cd", "digest"); }, "mpe",
         {{"password", Value("digest")}, {"platform_id", Value("new@b.cd")}}},
        {"set pin", [] { manager()->doSetPinCode(1234, 5678); }, "spc",
         {{"old_pin_code", Value(1234)}, {"pin_code", Value(5678)}}},
        {"pin expiry", [] { manager()->doSetPinCodeExpireTime(3); }, "spet", {{"expire_time_type", Value(3)}}},
        {"lock on", [] { manager()->doDeviceLockOn("a@b.cd", "digest"); }, "dlon",
         {{"password", Value("digest")}, {"email", Value("a@b.cd")}, {"device_id", Value(uid)}}},
        {"lock off", [] { manager()->doDeviceLockOff(); }, "dloff", {{"device_id", Value(uid)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        transport.clear();
        c.send();
        const auto sent = transport.sent();
        // Stops the test here when nothing was sent, since the lines below read the first element.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].getCommand(), c.command);
        // Compares whole maps, so a surplus parameter fails as well as a missing or wrong one.
        EXPECT_EQ(sent[0].getParams(), c.params);
        EXPECT_FALSE(sent[0].getAsync());
    }
}

TEST_F(AccountManagerTest, RequestsAreDroppedWithoutALoggedInUser) {
    // The connection stays up, so the missing user alone accounts for the dropped requests.
    transport.user = false;
    manager()->doReload();
    manager()->doSetPinCode(1, 2);
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(AccountManagerTest, RegisterSendsTheDigestAndStoresNothingBeforeTheAnswer) {
    // Emptied first, so that a value left by an earlier test cannot be taken for one stored by
    // this request.
    local()->setUserBindedEmail("");
    local()->setUserBindedEmailPassword("");
    RegisterRequest("lord@castle.cd", "password").send();

    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getCommand(), "rfg");
    // The server's wire form: the MD5 digest of the typed password.
    EXPECT_EQ(sent[0].getParams(), (ValueMap{{"email", Value("lord@castle.cd")},
                                             {"password", Value("5f933566e6a228758725650790720349")}}));
    EXPECT_EQ(local()->getUserBindedEmail(), "");
    EXPECT_EQ(local()->getUserBindedEmailPassword(), "");
}

// Storing needs both a response_status of 200 and a status of 0. Status 4, an absent status, and a
// 0 that comes with response_status 500 each leave the store empty.
TEST_F(AccountManagerTest, RegistrationIsStoredOnlyWhenTheServerAccepts) {
    struct Case {
        const char* label;
        int responseStatus;
        ValueMap answer;
        bool stored;
    };
    const std::vector<Case> cases = {
        {"accepted", 200, {{"status", Value(0)}}, true},
        {"refused", 200, {{"status", Value(4)}}, false},
        {"no verdict", 200, {}, false},
        {"error response", 500, {{"status", Value(0)}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        local()->setUserBindedEmail("");
        local()->setUserBindedEmailPassword("");
        manager()->doRegister(RegisterRequest("lord@castle.cd", "password"));

        // The table's rows are const, so the response status is added to a copy.
        ValueMap answer = c.answer;
        answer["response_status"] = Value(c.responseStatus);
        deliver("erfg", answer);
        runFrame();

        EXPECT_EQ(local()->getUserBindedEmail(), c.stored ? "lord@castle.cd" : "");
        EXPECT_EQ(local()->getUserBindedEmailPassword(), c.stored ? "5f933566e6a228758725650790720349" : "");
        // A late second answer finds no registration to store.
        local()->setUserBindedEmail("");
        // Called directly with an accepting status, so only the lack of a pending registration can
        // keep the store empty. In the refused rows this also shows that a refusal drops the
        // registration.
        RegisterHandler::getInstance()->onSuccess({{"status", Value(0)}});
        EXPECT_EQ(local()->getUserBindedEmail(), "");
    }
}

TEST_F(AccountManagerTest, AnEngineResetForgetsTheAccountTheLoginFlowAndTheRegistrationUnderWay) {
    AccountManager* before = manager();
    manager()->setAccountLoaded(true);
    // Without a connection the login cannot finish, which leaves a request handler for the reset
    // to drop. The assertion below makes sure there was one.
    transport.connected = false;
    manager()->doLogin();
    ASSERT_NE(manager()->getLoginRequestHandler(), nullptr);
    transport.connected = true;
    manager()->doRegister(RegisterRequest("lord@castle.cd", "password"));

    engine::Engine::reset();
    // The transport is put in again after the reset, before the manager is used further.
    transportStandIn_.put(&transport);

    // The same manager, as a fresh process has it.
    EXPECT_EQ(manager(), before);
    EXPECT_FALSE(manager()->isAccountLoaded());
    EXPECT_EQ(manager()->getLoginRequestHandler(), nullptr);
    // The answer to the registration of the former engine life stores nothing.
    local()->setUserBindedEmail("");
    // The same status pair, 0 and 200, is stored in the accepted row of the test above; here the
    // reset between request and answer is what prevents it.
    deliver("erfg", {{"status", Value(0)}, {"response_status", Value(200)}});
    runFrame();
    EXPECT_EQ(local()->getUserBindedEmail(), "");
}

// A second start() must not add a second observer: two of them would send "reload" twice and the
// list compared here would hold two entries.
TEST_F(AccountManagerTest, UserDataErrorAsksForOneReloadEvenWhenStartedTwice) {
    manager()->start();
    manager()->start();
    engine::NotificationCenter::getInstance().postNotification(USER_DATA_ERROR);
    EXPECT_EQ(sentCommands(), std::vector<std::string>({"reload"}));
}

TEST_F(AccountManagerTest, AnAnswerWithStatus300LeadsToAReload) {
    manager()->start();
    AccountNotifications notes;
    // The status of 0 would mean success, but response_status 300 takes precedence and the answer
    // is treated as a user data error.
    deliver("echecka", {{"response_status", Value(300)}, {"status", Value(0)}});
    EXPECT_TRUE(transport.sent().empty());
    runFrame();
    // The handler reports nothing itself; the base's notice brings the reload.
    EXPECT_EQ(notes.names(), std::vector<std::string>({USER_DATA_ERROR}));
    EXPECT_EQ(sentCommands(), std::vector<std::string>({"reload"}));
}

// Also relies on no observer being left over from the tests that call start() on the same manager.
TEST_F(AccountManagerTest, WithoutStartNoReload) {
    engine::NotificationCenter::getInstance().postNotification(USER_DATA_ERROR);
    EXPECT_TRUE(transport.sent().empty());
}

// Apart from "prce", each code here is the request's command with an "e" in front, such as "ba"
// and "eba". The "edlon" row carries its status as the string "0", which counts as success like
// the number.
TEST_F(AccountManagerTest, EveryAccountAnswerCodeReachesItsHandler) {
    struct Case {
        const char* code;
        ValueMap answer;
        const char* posted;
    };
    const std::vector<Case> cases = {
        {"eba", {{"status", Value(3)}}, UI_BINDING_ACCOUNT_ERROR},
        {"ecba", {{"status", Value(0)}}, UI_CHECK_BINDING_ACCOUNT_OK},
        {"euba", {{"status", Value(0)}, {"binding_type", Value(2)}}, UI_UNBIND_ACCOUNT_OK},
        {"echecka", {{"status", Value(3)}}, UI_CHECK_ACCOUNT_ERROR},
        {"edl", {{"status", Value(0)}}, UI_DEVICE_LOGOUT},
        {"empe", {{"status", Value(0)}}, UI_MODIFY_EMAIL_OK},
        {"prce", {}, UI_PUSH_REGISTER_CONFIRM_EMAIL},
        {"espc", {{"status", Value(2)}}, UI_SET_PIN_CODE_ERROR},
        {"espet", {{"status", Value(1)}}, UI_SET_PIN_CODE_EXPIRE_ERROR},
        {"edlon", {{"status", Value("0")}}, UI_DEVICE_LOCK_TURN_ON_OK},
        {"edloff", {{"status", Value(1)}}, UI_DEVICE_LOCK_TURN_OFF_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Made anew for each row, so the names compared below are those of this answer alone.
        AccountNotifications notes;
        deliver(c.code, c.answer);
        EXPECT_TRUE(notes.posted.empty());
        runFrame();
        EXPECT_EQ(notes.names(), std::vector<std::string>({c.posted}));
    }
}

TEST_F(AccountManagerTest, JoinZoneAndReloadAnswersFillTheAccount) {
    // The four parts every join-zone answer has.
    const ValueMap answer{{"user", Value(ValueMap{{"id", Value("1000017")}, {"sid", Value(1)}})},
                          {"general", Value(ValueMap{{"target_id", Value("1000017")}, {"level", Value(4)}})},
                          {"village", Value(ValueMap{{"id", Value(88001)}, {"x", Value(256)}, {"y", Value(500)}})},
                          {"queue", Value(ValueMap{{"march_queue", Value(engine::ValueVector{})}})}};
    for (const char* code : {"ejzh", "ereload"}) {
        SCOPED_TRACE(code);
        // Cleared for each code, so that the second cannot pass on the flag set by the first.
        manager()->setAccountLoaded(false);
        deliver(code, answer);
        runFrame();
        EXPECT_TRUE(manager()->isAccountLoaded());
    }
}

// A plain doLogin() uses the stored type and falls back to 1 when there is none; the e-mail and
// facebook calls replace a stored 1 with 2 and 4. The stored and the sent type must agree.
TEST_F(AccountManagerTest, LoginTypesAreStoredAndSent) {
    struct Case {
        const char* label;
        int stored;  // 0: nothing stored
        std::function<void()> login;
        int expected;
    };
    const std::vector<Case> cases = {
        {"default guest", 0, [] { manager()->doLogin(); }, 1},
        {"stored facebook", 4, [] { manager()->doLogin(); }, 4},
        {"e-mail", 1, [] { manager()->doLoginByEmailPassword(); }, 2},
        {"facebook", 1, [] { manager()->doLoginByFacebook(); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine::reset();
        transportStandIn_.put(&transport);
        if (c.stored != 0) local()->setUserLastLoginType(c.stored);
        // Leaves only this row's login to be counted and read at index 0.
        transport.logins.clear();

        c.login();

        EXPECT_EQ(local()->getUserLastLoginType(), c.expected);
        ASSERT_EQ(transport.logins.size(), 1u);
        EXPECT_EQ(transport.logins[0].at("login_type"), Value(c.expected));
    }
}

TEST_F(AccountManagerTest, AFailedFacebookAttemptLeavesFacebookForTheNextLogin) {
    transport.connected = false;
    manager()->doLoginByFacebook();
    // The type is stored when the attempt is made, before any login has gone out; the later
    // doLogin() reads this 4.
    EXPECT_EQ(local()->getUserLastLoginType(), 4);
    transport.connected = true;
    manager()->doLogin();
    ASSERT_FALSE(transport.logins.empty());
    EXPECT_EQ(transport.logins.back().at("login_type"), Value(4));
}

TEST_F(AccountManagerTest, ANewAttemptReleasesTheFormerFlow) {
    transport.connected = false;
    manager()->doLogin();
    manager()->doLogin();
    ASSERT_NE(manager()->getLoginRequestHandler(), nullptr);

    // The connection of the attempts arrives: only the latest flow logs in.
    transport.connected = true;
    engine::NotificationCenter::getInstance().postNotification(SFS_CONNECTION);
    // If the first attempt's flow were still listening, the one notification would bring two
    // logins.
    EXPECT_EQ(transport.logins.size(), 1u);
}

}  // namespace
