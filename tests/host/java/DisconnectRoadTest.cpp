// A close the game asks for right after a line, through the client, the
// Android transport, the Java host's TCP connection and a scripted server:
// the language change's "setting" and the logout of a server or account
// switch reach the server before the connection closes, also when the server
// is slow to read; a server that reads nothing holds the close only a while.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "HostControl.h"
#include "Logic/User/UserManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "RoadTest.h"
#include "ScriptedGameServer.h"

namespace {

using Received = host::ScriptedGameServer::Received;

constexpr auto kWait = std::chrono::seconds(20);
constexpr int kTries = 50;

// The server reads as fast as it can, or 16 bytes at a time with a pause before each read.
const char* const kReadings[] = {R"({"commands": {"setting": {}}})",
                                 R"({"commands": {"setting": {}}, "read": {"delay_ms": 2, "bytes": 16}})"};

class DisconnectRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        attachClient();
        ASSERT_NO_FATAL_FAILURE(startServer(server_, kReadings[0]));
    }

    static void useReading(host::ScriptedGameServer& server, const char* scenarioText) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(scenarioText, error)) << error;
        server.setScenario(scenario);
    }

    // A new connection; its id on the server.
    int connect() {
        HostControl::clearRecords();
        client_->connect("127.0.0.1", server_.port());
        EXPECT_TRUE(HostControl::waitForPosted("sfs_internal_connect_success", kWait)) << HostControl::posted();
        EXPECT_TRUE(server_.waitForConnections(connections_ + 1, kWait));
        return static_cast<int>(++connections_);
    }

    // A new connection, logged in; its id on the server.
    int logIn() {
        const int connection = connect();
        client_->login("hero", "pw", "kingdom", engine::ValueMap());
        EXPECT_TRUE(HostControl::waitForPosted("sfs_internal_login_success", kWait)) << HostControl::posted();
        // The transport's events, handed on so that they do not pile up over the tries.
        MTNotificationQueue::getInstance()->postNotifications();
        MTNotificationQueue::getInstance()->doPostUINotifications();
        return connection;
    }

    bool receivedOn(int connection, Received::Kind kind, const std::string& cmd) const {
        for (const Received& entry : server_.received()) {
            if (entry.connection == connection && entry.kind == kind && entry.cmd == cmd) return true;
        }
        return false;
    }

    // Try after try on each reading: a logged-in connection, then the line
    // and the close at once; once the server has closed the connection it
    // has received the line on it.
    void everyTryDelivers(const std::function<void()>& sendAndClose, Received::Kind kind, const std::string& cmd) {
        for (const char* reading : kReadings) {
            SCOPED_TRACE(reading);
            ASSERT_NO_FATAL_FAILURE(useReading(server_, reading));
            for (int attempt = 1; attempt <= kTries; ++attempt) {
                SCOPED_TRACE("try " + std::to_string(attempt));
                const int connection = logIn();
                ASSERT_FALSE(HasFailure());
                sendAndClose();
                // The client is done with the connection at once.
                ASSERT_FALSE(client_->isConnected());
                ASSERT_TRUE(server_.waitUntil([&] { return server_.openConnections() == 0; }, kWait));
                ASSERT_TRUE(receivedOn(connection, kind, cmd)) << HostControl::calls();
            }
        }
    }

    std::size_t connections_ = 0;
};

}  // namespace

TEST_F(DisconnectRoadTest, TheLanguageChangesSettingReachesTheServerBeforeTheClose) {
    UserManager* users = UserManager::getInstance();
    ASSERT_NE(users, nullptr);
    // The language row's order: the request, then the disconnect.
    everyTryDelivers(
        [&] {
            users->doSetLanguage("fr");
            client_->disconnect();
        },
        Received::Kind::Request, "setting");
    const std::vector<Received> settings = server_.requests();
    ASSERT_EQ(settings.size(), 2u * kTries);
    EXPECT_EQ(settings.back().params, R"({"language":"fr"})");
}

TEST_F(DisconnectRoadTest, TheLogoutOfASwitchReachesTheServerBeforeTheClose) {
    everyTryDelivers([&] { client_->logoutAndDisconnect(); }, Received::Kind::Logout, "");
}

TEST_F(DisconnectRoadTest, AServerThatReadsNothingHoldsTheCloseOnlyAWhile) {
    ASSERT_NO_FATAL_FAILURE(useReading(server_, R"({"read": {"delay_ms": 600000}})"));
    connect();
    ASSERT_FALSE(HasFailure());
    client_->logoutAndDisconnect();
    EXPECT_FALSE(client_->isConnected());
    // The transport gives up on the server's close and ends its connection by itself.
    EXPECT_TRUE(HostControl::waitForNoConnectionThreads(kWait));
    EXPECT_TRUE(server_.received().empty());
}
