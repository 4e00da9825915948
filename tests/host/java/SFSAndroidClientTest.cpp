// The Android transport against the stand-in Java host and a bare loopback
// peer: what the Java side is asked, what goes on the wire, what comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HostControl.h"
#include "LoopbackPeer.h"
#include "RefusedPort.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSExtensionRequest.h"

namespace {

constexpr auto kWait = std::chrono::seconds(5);

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SFSAndroidClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostControl::reset();
        ASSERT_GT(peer_.port(), 0);
    }
    void TearDown() override {
        HostControl::reset();
        EXPECT_TRUE(HostControl::waitForNoConnectionThreads(kWait));
    }

    void connect() {
        client_->connect("127.0.0.1", peer_.port());
        ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_success", kWait)) << HostControl::posted();
        ASSERT_TRUE(client_->isConnected());
        // The client may see the connection before the peer has accepted it.
        ASSERT_TRUE(peer_.waitForAccepted(++connects_, kWait));
    }

    // Connected, and the peer's answer accepted the login.
    void connectAndLogIn() {
        ASSERT_NO_FATAL_FAILURE(connect());
        client_->login("hero", "pw", "kingdom", engine::ValueMap());
        ASSERT_TRUE(peer_.send("{\"type\":\"login_ok\",\"params\":{}}"));
        ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_login_success", kWait)) << HostControl::posted();
    }

    SFSAndroidClient* client_ = SFSAndroidClient::getInstance();
    LoopbackPeer peer_;
    std::size_t connects_ = 0;
};

}  // namespace

TEST_F(SFSAndroidClientTest, ConnectWhileConnectedDoesNotCallJavaConnect) {
    connect();
    HostControl::clearRecords();
    client_->connect("127.0.0.1", peer_.port());
    EXPECT_EQ(HostControl::calls(), "isConnected()");
    EXPECT_EQ(client_->getIp(), "127.0.0.1");
    EXPECT_EQ(client_->getPort(), peer_.port());
}

TEST_F(SFSAndroidClientTest, SendPassesCommandAndParametersAsJson) {
    connect();
    client_->send(SFSExtensionRequest("gral", engine::ValueMap()));
    client_->send(SFSExtensionRequest("gan", engine::ValueMap{{"page", engine::Value(2)}}));
    EXPECT_TRUE(contains(HostControl::calls(), "send(gral,{})")) << HostControl::calls();
    EXPECT_TRUE(contains(HostControl::calls(), "send(gan,{\"page\":2})")) << HostControl::calls();
    ASSERT_TRUE(peer_.waitForLines(2, kWait));
    EXPECT_EQ(peer_.lines(), (std::vector<std::string>{"{\"type\":\"request\",\"cmd\":\"gral\",\"params\":{}}",
                                                       "{\"type\":\"request\",\"cmd\":\"gan\",\"params\":{\"page\":2}}"}));
}

TEST_F(SFSAndroidClientTest, LoginStateAndZoneFollowTheServerAnswers) {
    connect();
    client_->login("hero", "pw", "kingdom", engine::ValueMap{{"lang", engine::Value("fr")}});
    EXPECT_TRUE(contains(HostControl::calls(), "login(hero,pw,kingdom,{\"lang\":\"fr\"})")) << HostControl::calls();
    ASSERT_TRUE(peer_.waitForLines(1, kWait));
    EXPECT_EQ(peer_.lines()[0],
              "{\"type\":\"login\",\"user\":\"hero\",\"password\":\"pw\",\"zone\":\"kingdom\",\"params\":{\"lang\":\"fr\"}}");
    EXPECT_FALSE(client_->hasUser());

    ASSERT_TRUE(peer_.send("{\"type\":\"login_ok\",\"params\":{\"id\":12345678901234}}"));
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_login_success {\"id\":12345678901234}", kWait))
        << HostControl::posted();
    EXPECT_TRUE(client_->hasUser());
    EXPECT_TRUE(client_->hasUser("hero"));
    EXPECT_FALSE(client_->hasUser("other"));
    EXPECT_EQ(client_->getZone(), "kingdom");

    client_->logout();
    ASSERT_TRUE(peer_.waitForLines(2, kWait));
    EXPECT_EQ(peer_.lines()[1], "{\"type\":\"logout\"}");
    ASSERT_TRUE(peer_.send("{\"type\":\"logout_ok\"}"));
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_logout", kWait));
    EXPECT_FALSE(client_->hasUser());
}

TEST_F(SFSAndroidClientTest, LoginErrorAndServerEventsArePostedWithTheirArguments) {
    connect();
    ASSERT_TRUE(peer_.send("{\"type\":\"login_error\",\"params\":{\"errorMessage\":\"bad\",\"errorCode\":2}}"));
    ASSERT_TRUE(peer_.send("{\"type\":\"event\",\"name\":\"sfs_socket_error\",\"args\":{\"errorMessage\":\"x\"}}"));
    ASSERT_TRUE(peer_.send("{\"type\":\"event\",\"name\":\"sfs_internal_connect_retry\"}"));
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_retry", kWait)) << HostControl::posted();
    const std::string posted = HostControl::posted();
    EXPECT_TRUE(contains(posted, "sfs_internal_login_error {\"errorMessage\":\"bad\",\"errorCode\":2}")) << posted;
    EXPECT_TRUE(contains(posted, "sfs_socket_error {\"errorMessage\":\"x\"}")) << posted;
    EXPECT_FALSE(client_->hasUser());
}

TEST_F(SFSAndroidClientTest, LossIsReportedButADisconnectIsQuiet) {
    connect();
    client_->killConnection();
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_lost {\"reason\":\"killed\"}", kWait))
        << HostControl::posted();
    EXPECT_FALSE(client_->isConnected());

    HostControl::clearRecords();
    connect();
    peer_.closeConnections();
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_lost", kWait)) << HostControl::posted();

    HostControl::clearRecords();
    connect();
    client_->disconnect();
    EXPECT_FALSE(client_->isConnected());
    ASSERT_TRUE(HostControl::waitForNoConnectionThreads(kWait));
    EXPECT_EQ(HostControl::posted(), "sfs_internal_connect_success");
    EXPECT_EQ(client_->getIp(), "");
    EXPECT_EQ(client_->getPort(), 0);
}

TEST_F(SFSAndroidClientTest, LostSessionComesBackByItselfWhenReconnectionIsOn) {
    HostControl::setReconnectionSeconds(5);
    ASSERT_NO_FATAL_FAILURE(connectAndLogIn());

    HostControl::clearRecords();
    peer_.closeConnections();
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_resume", kWait)) << HostControl::posted();
    ASSERT_TRUE(peer_.waitForAccepted(++connects_, kWait));
    EXPECT_EQ(HostControl::posted(), "sfs_internal_connect_retry\nsfs_internal_connect_resume");
    EXPECT_TRUE(client_->isConnected());
    // The server does not know the new connection: the game logs in again.
    EXPECT_FALSE(client_->hasUser());

    // Without a logged-in user a loss is only reported.
    HostControl::clearRecords();
    peer_.closeConnections();
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_lost", kWait)) << HostControl::posted();
    EXPECT_FALSE(contains(HostControl::posted(), "sfs_internal_connect_retry")) << HostControl::posted();
}

TEST_F(SFSAndroidClientTest, SessionThatCannotComeBackInTimeIsReportedLost) {
    HostControl::setReconnectionSeconds(1);
    auto server = std::make_unique<LoopbackPeer>();
    client_->connect("127.0.0.1", server->port());
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_success", kWait)) << HostControl::posted();
    ASSERT_TRUE(server->waitForAccepted(1, kWait));
    client_->login("hero", "pw", "kingdom", engine::ValueMap());
    ASSERT_TRUE(server->waitForLines(1, kWait));
    ASSERT_TRUE(server->send("{\"type\":\"login_ok\",\"params\":{}}"));
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_login_success", kWait)) << HostControl::posted();

    HostControl::clearRecords();
    server.reset();
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_retry", kWait)) << HostControl::posted();
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_lost {\"reason\":\"not back in time", kWait))
        << HostControl::posted();
    EXPECT_FALSE(contains(HostControl::posted(), "sfs_internal_connect_resume")) << HostControl::posted();
    EXPECT_FALSE(client_->isConnected());
}

TEST_F(SFSAndroidClientTest, ConnectToAClosedPortReportsAnError) {
    const RefusedPort refused;
    const int closedPort = refused.port();
    ASSERT_GT(closedPort, 0);
    client_->connect("127.0.0.1", closedPort);
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_error {\"error\":", kWait)) << HostControl::posted();
    EXPECT_FALSE(client_->isConnected());
    EXPECT_FALSE(client_->isSocketReachable("127.0.0.1", closedPort));
    EXPECT_TRUE(client_->isSocketReachable("127.0.0.1", peer_.port()));
}

TEST_F(SFSAndroidClientTest, DeviceAnswersComeFromTheHostSettings) {
    struct Case {
        bool any, wifi, wwan;
    };
    for (const Case& c : std::vector<Case>{{true, true, false}, {true, false, true}, {false, false, false}}) {
        HostControl::setNetworkReachable(c.any, c.wifi, c.wwan);
        EXPECT_EQ(client_->isNetworkReachable(), c.any);
        EXPECT_EQ(client_->isNetworkReachableViaWiFi(), c.wifi);
        EXPECT_EQ(client_->isNetworkReachableViaWWAN(), c.wwan);
    }
    HostControl::setSocketReachable(0);
    EXPECT_FALSE(client_->isSocketReachable("127.0.0.1", peer_.port()));
    EXPECT_TRUE(client_->isHostReachable("127.0.0.1"));
    EXPECT_FALSE(client_->isHostReachable(""));
}

TEST_F(SFSAndroidClientTest, AnIncomingLineOverTheLimitEndsTheSessionWithItsReasonAndNoComeback) {
    HostControl::setReconnectionSeconds(5);
    ASSERT_NO_FATAL_FAILURE(connectAndLogIn());

    HostControl::clearRecords();
    // The transport drops the connection once the line passes 16 MiB; the rest may not go out.
    peer_.send(std::string(16u * 1024u * 1024u + 1u, 'x'));
    ASSERT_TRUE(HostControl::waitForPosted(
        "sfs_internal_connect_lost {\"reason\":\"line too long: more than 16777216 bytes\"}", kWait))
        << HostControl::posted();
    // The same server would send the same line again: the transport does not come back.
    EXPECT_FALSE(contains(HostControl::posted(), "sfs_internal_connect_retry")) << HostControl::posted();
    EXPECT_FALSE(client_->isConnected());
}

TEST_F(SFSAndroidClientTest, AnOutgoingLineOverTheLimitIsNotSentAndTheConnectionStays) {
    connect();
    const std::string huge(16u * 1024u * 1024u, 'y');
    client_->send(SFSExtensionRequest("chat", engine::ValueMap{{"text", engine::Value(huge)}}));
    client_->send(SFSExtensionRequest("gral", engine::ValueMap()));
    ASSERT_TRUE(peer_.waitForLines(1, kWait));
    EXPECT_EQ(peer_.lines(), std::vector<std::string>{"{\"type\":\"request\",\"cmd\":\"gral\",\"params\":{}}"});
    EXPECT_TRUE(client_->isConnected());

    // A login that cannot be sent fails at once, with the reason.
    client_->login("hero", huge, "kingdom", engine::ValueMap());
    ASSERT_TRUE(HostControl::waitForPosted(
        "sfs_internal_login_error {\"errorMessage\":\"line too long: more than 16777216 bytes\"}", kWait))
        << HostControl::posted();
    EXPECT_FALSE(client_->hasUser());
    EXPECT_TRUE(client_->isConnected());
    EXPECT_EQ(peer_.lines().size(), 1u);
}
