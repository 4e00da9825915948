// The whole network road: the game-server client, the Android transport, the
// Java host's TCP connection and the scripted server, with the worker pump run
// by the test thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <memory>
#include <mutex>
#include <string>

#include "Constants/NetworkConstants.h"
#include "HostControl.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "ScriptedGameServer.h"
#include "RoadTest.h"
#include "WorkerEvents.h"

namespace {

constexpr auto kWait = std::chrono::seconds(10);

// The server fills the placeholders from the login and the request, so the answers prove that the
// values made the whole trip. "gral" is answered under the name "egral", which is the name a
// handler has to register for; "silent" is accepted without a reply.
const char* const kScenario = R"({
  "login": {"answer": "ok", "params": {"user": "${user}", "zone": "${zone}"}},
  "commands": {
    "gral": {"reply": [{"cmd": "egral", "params": {"response_status": 200, "page": "${param.page}"}}]},
    "silent": {}
  }
})";

// Polls a condition that no one signals (a handler run on the host's thread).
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    // The steady clock is not moved by changes of the system time. The condition is tested before
    // the deadline, so it is checked at least once even with a timeout of zero.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Keeps the last answer as JSON and counts the calls. handle() runs on the host's thread while the
// test thread polls callCount(), so both take the mutex.
class CapturingHandler : public ResponseHandler {
public:
    void handle(const engine::ValueMap& params) override {
        std::lock_guard<std::mutex> lock(mutex);
        // The text is stored before the count goes up, under one lock. A test that has seen the
        // count reach 1 can therefore read json without locking, as long as no further answer is
        // due.
        json = RapidJSONUtil::getJsonString(params);
        ++calls;
    }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}
    int callCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }

    std::mutex mutex;
    std::string json;
    int calls = 0;
};

class EndToEndTest : public road::RoadTest {
protected:
    void SetUp() override { attachClient(); }

    void startServer(const std::string& scenarioText) { RoadTest::startServer(server_, scenarioText); }

    // Brings the client to the logged-in state, waiting for each event before the next step. The
    // caller creates the events object before this call and must have listed SFS_CONNECTION and
    // SFS_LOGIN_SUCCESS in it, or the waits run out.
    void connectAndLogIn(WorkerEvents& events) {
        client_->connect("127.0.0.1", server_.port());
        ASSERT_TRUE(events.waitFor(SFS_CONNECTION, kWait)) << HostControl::posted();
        client_->login("hero", "pw", "kingdom", engine::ValueMap());
        std::string payload;
        ASSERT_TRUE(events.waitFor(SFS_LOGIN_SUCCESS, kWait, &payload)) << HostControl::posted();
        // Both sides are parsed and compared as maps, so the order of the keys in the payload does
        // not matter.
        EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(payload).asValueMap(),
                  RapidJSONUtil::getValueFromJsonString(R"({"user":"hero","zone":"kingdom"})").asValueMap());
    }

};

}  // namespace

TEST_F(EndToEndTest, ZoneLoginThenARequestAndItsAnswerAtTheRegisteredHandler) {
    startServer(kScenario);
    WorkerEvents events({SFS_CONNECTION, SFS_LOGIN_SUCCESS});
    connectAndLogIn(events);
    EXPECT_TRUE(client_->hasUser("hero"));

    auto handler = std::make_shared<CapturingHandler>();
    // The handler is registered before the request is sent, so that even an immediate answer finds
    // it.
    ExtensionHandler::getInstance()->addHandler("egral", handler);
    client_->send(SFSExtensionRequest("gral", engine::ValueMap{{"page", engine::Value(3)}}));
    ASSERT_TRUE(eventually([&] { return handler->callCount() == 1; }, kWait));
    // The page comes back as the number 3, although the scenario writes its placeholder inside
    // quotes.
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(handler->json).asValueMap(),
              RapidJSONUtil::getValueFromJsonString(R"({"response_status":200,"page":3})").asValueMap());
    ASSERT_EQ(server_.requests().size(), 1u);
    EXPECT_EQ(server_.requests()[0].cmd, "gral");
    EXPECT_EQ(server_.requests()[0].params, R"({"page":3})");
    // The registry is a process-wide instance, so a handler left in it would still receive "egral"
    // in later tests.
    ExtensionHandler::getInstance()->removeHandler("egral");
}

TEST_F(EndToEndTest, TheServerDroppingTheConnectionGivesConnectionLost) {
    startServer(kScenario);
    WorkerEvents events({SFS_CONNECTION, SFS_LOGIN_SUCCESS, SFS_CONNECTION_LOST});
    connectAndLogIn(events);
    server_.dropConnections();
    ASSERT_TRUE(events.waitFor(SFS_CONNECTION_LOST, kWait)) << HostControl::posted();
    // A lost connection has to clear the login as well as the connection state, without a call to
    // disconnect().
    EXPECT_FALSE(client_->isConnected());
    EXPECT_FALSE(client_->hasUser());
}

TEST_F(EndToEndTest, AnUnansweredRequestHoldsNothingUp) {
    startServer(kScenario);
    WorkerEvents events({SFS_CONNECTION, SFS_LOGIN_SUCCESS});
    connectAndLogIn(events);
    auto handler = std::make_shared<CapturingHandler>();
    ExtensionHandler::getInstance()->addHandler("egral", handler);
    auto silent = std::make_shared<CapturingHandler>();
    ExtensionHandler::getInstance()->addHandler("esilent", silent);
    // The order is essential: the silent request goes first, so that the answer to the second one
    // shows the first has been passed.
    client_->send(SFSExtensionRequest("silent", engine::ValueMap()));
    client_->send(SFSExtensionRequest("gral", engine::ValueMap{{"page", engine::Value(1)}}));
    // The later request is answered, so the silent one had its turn and got nothing.
    ASSERT_TRUE(eventually([&] { return handler->callCount() == 1; }, kWait));
    EXPECT_EQ(silent->callCount(), 0);
    ExtensionHandler::getInstance()->removeHandler("egral");
    ExtensionHandler::getInstance()->removeHandler("esilent");
}

TEST_F(EndToEndTest, AServerThatNeverAnswersTheLoginLeavesNothingHanging) {
    startServer(R"({"login": {"answer": "none"}})");
    WorkerEvents events({SFS_CONNECTION, SFS_LOGIN_SUCCESS, SFS_LOGIN_ERROR, SFS_CONNECTION_LOST});
    client_->connect("127.0.0.1", server_.port());
    ASSERT_TRUE(events.waitFor(SFS_CONNECTION, kWait));
    client_->login("hero", "pw", "kingdom", engine::ValueMap());
    // Waiting for the server to have the login makes sure that the request is really pending when
    // hasUser() is checked and the client disconnects.
    ASSERT_TRUE(server_.waitForLogins(1, kWait));
    EXPECT_FALSE(client_->hasUser());
    // Not logged in: a request is dropped before the transport.
    client_->send(SFSExtensionRequest("gral", engine::ValueMap()));

    // The pending login must not hold up the close: disconnect() has to return within 2 seconds,
    // and the host's connection threads have to end as well.
    auto started = std::chrono::steady_clock::now();
    client_->disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_TRUE(HostControl::waitForNoConnectionThreads(kWait));
    // Checked after the connection has ended, when a request that had slipped through before the
    // login would have shown up on the server.
    EXPECT_TRUE(server_.requests().empty());
    // A close that the client asked for must not be reported as a lost connection, nor may the
    // unanswered login count as a success.
    for (const auto& entry : events.received()) {
        EXPECT_NE(entry.first, SFS_LOGIN_SUCCESS);
        EXPECT_NE(entry.first, SFS_CONNECTION_LOST);
    }
}
