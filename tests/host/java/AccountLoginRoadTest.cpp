// The login on the whole road: the account manager's login flow, the
// game-server client, the Android transport, the Java host's TCP connection
// and scripted servers. The test thread plays both the worker pump and the
// GL thread (cross-thread queues, scheduler ticks).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Account/LoginRequestHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "ScriptedGameServer.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::Value;
using engine::ValueMap;

// One constant ties the tests together: the account starts under it, and it is expected back as
// the login's user name, as the "uuid" parameter and as input of the signature.
constexpr const char* kUid = "road-device-1";

std::string fixture(const std::string& name) { return road::fixture("account_login/" + name); }

using road::acceptingScenario;
using road::replaced;

// The root of the text has to be a JSON object, since the result is read as a map.
ValueMap parsed(const std::string& json) { return RapidJSONUtil::getValueFromJsonString(json).asValueMap(); }

// The length is checked first, so an empty text fails when 32 digits are wanted. Upper-case digits
// fail too: "0a" passes for length 2, "0A" does not.
bool isLowerHex(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

using road::GlPosts;

class AccountLoginRoadTest : public road::RoadTest {
protected:
    // As the loading controller does before every login.
    void SetUp() override { startAccount(kUid); }
    // This override names both servers, because balance_ belongs to this class and the base cannot
    // know it.
    void stopServers() override {
        server_.stop();
        balance_.stop();
    }

    // Keeps the login requests in the order the server received them. They are copied out, so the
    // returned list stays fixed while the server goes on receiving.
    static std::vector<host::ScriptedGameServer::Received> logins(const host::ScriptedGameServer& server) {
        std::vector<host::ScriptedGameServer::Received> result;
        for (const auto& r : server.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Login) result.push_back(r);
        }
        return result;
    }

    // The values are those of acceptingScenario(), so a test has to end its login on a server
    // playing that scenario. The ASSERT on the village leaves only this helper, not the calling
    // test; it is there to keep the lines after it from dereferencing null.
    static void expectFilledPlayerState() {
        GameUser* user = GameUser::getInstance();
        EXPECT_EQ(user->getId(), "lord-7");
        EXPECT_EQ(user->getGuide(), 4);
        EXPECT_EQ(user->getRegisterTime(), 1690000000);
        std::shared_ptr<Village> village = user->getVillage();
        ASSERT_TRUE(village);
        EXPECT_EQ(village->getId(), 101);
        EXPECT_EQ(village->getX(), 12);
        EXPECT_EQ(village->getY(), 34);
        EXPECT_DOUBLE_EQ(village->getDiamond(), 250);
        EXPECT_TRUE(AccountManager::getInstance()->isAccountLoaded());
        EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedEmail(), "lord@castle.cd");
    }

    // The target of the redirect. One test starts it; the others use server_ alone.
    host::ScriptedGameServer balance_;
};

}  // namespace

TEST_F(AccountLoginRoadTest, GuestLoginIsSignedAndItsAnswerFillsThePlayerState) {
    startServer(server_, acceptingScenario());
    // The login goes to the remembered endpoint, so this comes before doLogin(). The zone
    // "kingdom" is expected back in the request and in the stored last login.
    rememberEndpoint(server_, "kingdom");
    // With -1 stored, the request is expected to carry no "pin" entry, as checked below.
    LocalDataManager::getInstance()->setUserTempPincode(-1);
    // Made before the login begins, so that no notice posted on the way is missed.
    GlPosts posts({"sfs_login_success", "loading_user_login_ok"});

    AccountManager::getInstance()->doLogin();
    // The join-zone answer and the login verdict take separate roads: wait for both.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("loading_user_login_ok") && posts.has("sfs_login_success"); }))
        << HostControl::posted();
    expectFilledPlayerState();

    const auto received = logins(server_);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].user, kUid);
    EXPECT_EQ(received[0].password, "");
    EXPECT_EQ(received[0].zone, "kingdom");
    const ValueMap params = parsed(received[0].params);
    EXPECT_EQ(params.at("login_type").asInt(), 1);
    EXPECT_EQ(params.at("uuid").asString(), kUid);
    // A guest login (type 1) leaves out the account and its password. The type 2 login of the next
    // test has to carry both.
    EXPECT_EQ(params.count("binding_account"), 0u);
    EXPECT_EQ(params.count("password"), 0u);
    EXPECT_EQ(params.count("pin"), 0u);
    EXPECT_EQ(params.count("gcm_regid "), 1u);
    EXPECT_EQ(params.at("cv").asString(), "1.0.5");
    // The host's device information, as it reports it.
    EXPECT_EQ(params.at("appBuild").asString(), "1.0.5");
    EXPECT_EQ(params.at("device_info").asValueMap().at("os_build").asInt(), 28);
    // The signature covers this value, so it is read from the request itself instead of being
    // computed here.
    const std::string t = params.at("t").asString();
    EXPECT_FALSE(t.empty());
    const std::string s = params.at("s").asString();
    EXPECT_TRUE(isLowerHex(s, 32)) << s;
    // Recomputing the signature from the same uid, version and "t" must give the text that was
    // sent. A change to any of them on the way to the server would show here.
    EXPECT_EQ(s, LoginRequestHandler::loginSignature(kUid, 0, "1.0.5", t));

    // The endpoint of the login is kept for the next start.
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_EQ(local->getSFSLastLoginIp(), "127.0.0.1");
    EXPECT_EQ(local->getSFSLastLoginPort(), server_.port());
    EXPECT_EQ(local->getSFSLastLoginZone(), "kingdom");
    EXPECT_FALSE(local->isNewUser());
    EXPECT_TRUE(client_->hasUser(kUid));
}

TEST_F(AccountLoginRoadTest, RefusedLoginClearsTheBindingsAndAsksForTheLoginWindow) {
    startServer(server_, fixture("refused_login.json"));
    rememberEndpoint(server_, "kingdom");
    LocalDataManager* local = LocalDataManager::getInstance();
    // The bindings and the login type are stored before doLogin(), which builds its request from
    // them.
    local->setUserBindedEmail("old@castle.cd");
    local->setUserBindedEmailPassword("5f933566e6a228758725650790720349");
    local->setUserLastLoginType(2);
    // The success notice is watched although it must not come: the whole list of names is compared
    // below, so an unexpected "loading_user_login_ok" would make the comparison fail.
    GlPosts posts({"ui_show_login_window", "ui_show_login_error", "loading_user_login_ok"});

    AccountManager::getInstance()->doLogin();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_show_login_error"); })) << HostControl::posted();
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_show_login_window", "ui_show_login_error"}));
    EXPECT_EQ(posts.posted[1].second, (ValueMap{{"error", Value(103)}}));

    // The e-mail login carried the stored account and its digest.
    const auto received = logins(server_);
    ASSERT_EQ(received.size(), 1u);
    const ValueMap params = parsed(received[0].params);
    EXPECT_EQ(params.at("login_type").asInt(), 2);
    EXPECT_EQ(params.at("binding_account").asString(), "old@castle.cd");
    EXPECT_EQ(params.at("password").asString(), "5f933566e6a228758725650790720349");

    EXPECT_EQ(local->getUserBindedEmail(), "");
    EXPECT_EQ(local->getUserBindedEmailPassword(), "");
    EXPECT_FALSE(AccountManager::getInstance()->isAccountLoaded());
    EXPECT_FALSE(client_->hasUser());
    // The attempt is over: the flow is free to log in on the next connection.
    ASSERT_TRUE(AccountManager::getInstance()->getLoginRequestHandler());
    EXPECT_FALSE(AccountManager::getInstance()->getLoginRequestHandler()->isLoggingIn());
}

TEST_F(AccountLoginRoadTest, BalanceRedirectLogsInOnTheSecondServer) {
    // The second server starts first because its port is written into the script of the first, in
    // place of "@BALANCE_PORT@".
    startServer(balance_, acceptingScenario());
    startServer(server_, replaced(fixture("redirect_login.json"), "@BALANCE_PORT@", std::to_string(balance_.port())));
    LocalDataManager* local = LocalDataManager::getInstance();
    // Starting from false makes the later check meaningful: "is_new" can be true at the second
    // server only if the redirect set it.
    local->setNewUser(false);
    rememberEndpoint(server_, "kingdom");
    GlPosts posts({"sfs_login_success", "loading_user_login_ok"});

    AccountManager::getInstance()->doLogin();
    // The join-zone answer and the login verdict take separate roads: wait for both.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("loading_user_login_ok") && posts.has("sfs_login_success"); }))
        << HostControl::posted();
    expectFilledPlayerState();

    // One login at each server shows that the redirect is followed once and the first server is
    // not asked again.
    ASSERT_EQ(logins(server_).size(), 1u);
    EXPECT_EQ(logins(server_)[0].zone, "kingdom");
    const auto atBalance = logins(balance_);
    ASSERT_EQ(atBalance.size(), 1u);
    EXPECT_EQ(atBalance[0].user, kUid);
    EXPECT_EQ(atBalance[0].zone, "balance_zone");
    // The redirect marked the player new before the second login.
    EXPECT_TRUE(parsed(atBalance[0].params).at("is_new").asBool());
    EXPECT_EQ(balance_.acceptedConnections(), 1u);

    EXPECT_EQ(local->getUserBalanceIp(0), "127.0.0.1");
    EXPECT_EQ(local->getUserBalancePort(0), balance_.port());
    EXPECT_EQ(local->getUserBalanceZone(), "balance_zone");
    // The endpoint kept for the next start moves from server_ to balance_, though
    // rememberEndpoint() had stored the first one.
    EXPECT_EQ(local->getSFSLastLoginPort(), balance_.port());
    EXPECT_EQ(local->getSFSLastLoginZone(), "balance_zone");
    // The flag has gone from false to true with the redirect and back to false once the second
    // login was accepted.
    EXPECT_FALSE(local->isNewUser());
}
