/*
 * Checks how SFSClient turns calls and transport events into transport calls, analytics events and
 * notifications, and in which order. A recording transport is put in the platform slot in place of
 * the real one; a test then acts on the client, or posts a transport event to the notification
 * queue, and compares what was recorded. Notifications reach the recorder only once the queues are
 * pumped, so drain() must run before posted is read. Tests that depend on the batch wait run on a
 * manual clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Constants/AppConstants.h"
#include "Constants/NetworkConstants.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "Plugin/SFSExtensionRequest.h"
#include "LogCapture.h"
#include "RecordingPlatformClient.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

// The tests drive the process's client, which keeps its stored address and
// its queue from test to test: each starts with the queue flushed.

namespace {

using engine::ValueMap;
using Posted = std::pair<std::string, ValueMap>;

// Records, on the GL side, every notification the client posts.
class NotificationRecorder {
public:
    NotificationRecorder() {
        // A notification missing from this list goes unseen here, so a test that expects an exact
        // list of names, or none, speaks only for these.
        for (const char* name :
             {SFS_CONNECTION, SFS_CONNECTION_ERROR, SFS_CONNECTION_LOST, SFS_LOGIN_SUCCESS, SFS_LOGIN_ERROR,
              SFS_LOGOUT, SFS_NETWORK_INVALID, NETWORK_SFS_CONNECTION_OK, NETWORK_SFS_CONNECTION_LOST,
              NETWORK_SFS_CONNECTION_ERROR, NETWORK_SFS_CONNECTION_RETRY, NETWORK_SFS_CONNECTION_RESUME,
              LOADING_HOST_WILL_CHECK, LOADING_SOCKET_WILL_CHECK}) {
            const std::string n = name;
            // The lambda owns its copy of the name and copies the map, so a record stays valid
            // after the notice is gone. Registering under this lets the destructor remove the
            // whole set at once.
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, n](const engine::Notice& object) { posted.emplace_back(n, *object.map()); }, n);
        }
    }
    // The callbacks write to posted through this, so they have to be gone before the recorder is.
    ~NotificationRecorder() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& p : posted) result.push_back(p.first);
        return result;
    }

    // Names with their payloads in order of arrival, which lets a test compare order and content
    // in one expectation.
    std::vector<Posted> posted;
};

// Runs worker pump passes and GL drains until both queues are empty.
void drain() {
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    // A handler run in one pass may post again, as the client does when it relays a transport
    // event, so one pass may not be enough. The cap of 10 keeps handlers that go on posting from
    // hanging the test.
    for (int pass = 0; pass < 10 && queue->workerQueueSize() + queue->uiQueueSize() > 0; ++pass) {
        queue->postNotifications();
        queue->doPostUINotifications();
    }
}

std::vector<VUVIVO::LoggedEvent> events() { return VUVIVO::getInstance()->getRecentEvents(); }

// The step names alone, in the order logged; the client's events carry the step in cause1.
std::vector<std::string> eventSteps() {
    std::vector<std::string> steps;
    for (const auto& e : events()) steps.push_back(e.cause1);
    return steps;
}

class SFSClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, which uses client without checking it.
        ASSERT_NE(client, nullptr);
        transportStandIn_.put(&transport);
        transport.connected = false;
        transport.user = false;
        forget();
    }

    // Forgets what was recorded so far.
    void forget() {
        // Draining has to come first: the handlers it runs can log events, call the transport and
        // post to the recorder, and the three clears below would miss those if they ran earlier.
        drain();
        VUVIVO::getInstance()->clearRecentEvents();
        transport.clear();
        recorder.posted.clear();
    }

    // Leaves a stored address of host:port behind, then forgets.
    void connectOnce(const std::string& host, int port) {
        // Relies on the transport reporting a reachable network, its default; without one, connect
        // leaves the previously stored address in place.
        client->connect(host, port);
        forget();
    }

    // A request is accepted only with both a connection and a logged-in user, so tests that expect
    // sends set the two together.
    void setReady() {
        transport.connected = true;
        transport.user = true;
    }

    RecordingPlatformClient transport;
    NotificationRecorder recorder;
    // The instance shared by the process, not owned by the fixture.
    SFSClient* const client = SFSClient::getInstance();
    // Declared after transport so that it is destroyed first: the slot stops pointing at the
    // transport while that object still exists.
    TransportStandIn transportStandIn_;
};

// Without a stand-in the client drives the Android transport, whose calls go
// to the host's Java class (none runs here).
TEST(SFSClientInitTest, InitGivesTheAndroidTransportWhichTheClientDrives) {
    using Slot = engine::PlatformSlot<SFSPlatformClient>;
    SFSClient* client = SFSClient::getInstance();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(Slot::get(), SFSAndroidClient::getInstance());
    {
        LogCapture log;
        // With no Java class to call, the failed method lookup in the log is the proof that the
        // call went through the Android transport.
        client->disconnect();
        EXPECT_TRUE(log.contains("jni: no method java_disconnect")) << log.errorLines();
    }
    // A stand-in takes the transport's place; the Android transport is back
    // once it ends.
    {
        RecordingPlatformClient standIn;
        // Declared after standIn, so the slot is given back before the object it pointed to is
        // destroyed.
        TransportStandIn use(&standIn);
        client->disconnect();
        EXPECT_EQ(standIn.callNames(), std::vector<std::string>{"disconnect"});
    }
    EXPECT_EQ(Slot::get(), SFSAndroidClient::getInstance());
}

TEST_F(SFSClientTest, ConnectToTheConnectedAddressPostsConnectionAtOnce) {
    transport.connected = true;
    // Address and port both match the ones asked for below, so the client has nothing to reconnect
    // and only announces the connection.
    transport.ip = "10.0.0.1";
    transport.port = 9933;
    client->connect("10.0.0.1", 9933);
    drain();
    EXPECT_EQ(recorder.names(), std::vector<std::string>{SFS_CONNECTION});
    EXPECT_TRUE(transport.calls().empty());
    EXPECT_TRUE(events().empty());
}

TEST_F(SFSClientTest, ConnectToAnotherPortReconnectsInOrder) {
    // Gives the client an old address, so the "disconnect" event has port 9933 to report and can
    // be told apart from the "connect" event with 9934.
    connectOnce("10.0.0.1", 9933);
    transport.connected = true;
    transport.ip = "10.0.0.1";
    transport.port = 9933;

    client->connect("10.0.0.1", 9934);

    const auto calls = transport.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "disconnect");
    // Zero events before this call means the transport is disconnected first and the "disconnect"
    // event is logged afterwards.
    EXPECT_EQ(calls[0].eventsBefore, 0u);
    EXPECT_EQ(calls[0].queuedBefore, 0u);
    // The "disconnect" event and both checks went out before the transport connected.
    EXPECT_EQ(calls[1].what, "connect 10.0.0.1:9934");
    EXPECT_EQ(calls[1].eventsBefore, 1u);
    EXPECT_EQ(calls[1].queuedBefore, 2u);

    const auto logged = events();
    ASSERT_EQ(eventSteps(), (std::vector<std::string>{"disconnect", "connect"}));
    EXPECT_EQ(logged[0].values.at("port").asInt(), 9933);  // logged before the new address was stored
    EXPECT_EQ(logged[1].values.at("port").asInt(), 9934);
    EXPECT_EQ(logged[1].values.at("ip").asString(), "10.0.0.1");
    EXPECT_EQ(logged[1].values.at("message").asString(), "");

    drain();
    // Both checks carry the new address, although the transport still reports the old port.
    const ValueMap check{{"ip", "10.0.0.1"}, {"port", 9934}};
    EXPECT_EQ(recorder.posted,
              (std::vector<Posted>{{LOADING_HOST_WILL_CHECK, check}, {LOADING_SOCKET_WILL_CHECK, check}}));
}

TEST_F(SFSClientTest, ConnectWithoutNetworkPostsOnlyNetworkInvalid) {
    connectOnce("10.0.0.1", 9933);
    transport.networkReachable = false;
    client->connect("10.0.0.2", 80);
    drain();
    EXPECT_EQ(recorder.names(), std::vector<std::string>{SFS_NETWORK_INVALID});
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(transport.calls().empty());
    // The stored address kept its previous value.
    EXPECT_TRUE(client->isSocketReachable());
    EXPECT_EQ(transport.callNames(), std::vector<std::string>{"isSocketReachable 10.0.0.1:9933"});

    // No transport at all counts as no network.
    recorder.posted.clear();
    TransportStandIn none(nullptr);
    client->connect("10.0.0.1", 9933);
    drain();
    EXPECT_EQ(recorder.names(), std::vector<std::string>{SFS_NETWORK_INVALID});
}

TEST_F(SFSClientTest, StoredAddressQueriesNeedAPortBeforeAskingTheTransport) {
    connectOnce("10.0.0.1", 0);
    // The transport would answer true by default, so this false comes from the client itself; the
    // call list below, without isSocketReachable, confirms it was not asked. The host query needs
    // no port and goes through.
    EXPECT_FALSE(client->isSocketReachable());
    EXPECT_TRUE(client->isHostReachable());
    EXPECT_EQ(transport.callNames(), std::vector<std::string>{"isHostReachable 10.0.0.1"});
}

TEST_F(SFSClientTest, LoginOnlyWhileConnected) {
    client->login("lord", "secret", "zone1", ValueMap{{"k", 1}});
    drain();
    EXPECT_TRUE(transport.calls().empty());
    EXPECT_TRUE(recorder.posted.empty());

    transport.connected = true;
    client->login("lord", "secret", "zone1", ValueMap{{"k", 1}});
    // The last 1 is the number of login parameters, here the single entry "k".
    EXPECT_EQ(transport.callNames(), std::vector<std::string>{"login lord secret zone1 1"});
}

TEST_F(SFSClientTest, LocalLogoutLogsTheLoadingStepWithAnEmptyMap) {
    client->logout();  // not connected: nothing
    EXPECT_TRUE(transport.calls().empty());

    transport.connected = true;
    client->logoutAndDisconnect();
    EXPECT_EQ(transport.callNames(), (std::vector<std::string>{"logout", "disconnect"}));
    const auto logged = events();
    ASSERT_EQ(eventSteps(), (std::vector<std::string>{"logout", "disconnect"}));
    // A logout that the transport reports is logged with ip, port and message instead; only the
    // local one has no values.
    EXPECT_TRUE(logged[0].values.empty());
    EXPECT_EQ(logged[1].values.size(), 3u);
}

TEST_F(SFSClientTest, AsynchronousRequestsWaitForTheBatchRule) {
    engine::Clock::useManualClock(100000);
    setReady();
    SFSExtensionRequest a("a", ValueMap{{"n", 1}}, true);
    // The request was built at 100000 and is queued at 100100, so the time checked below tells the
    // two moments apart.
    engine::Clock::advance(100);
    client->send(a);
    client->send(SFSExtensionRequest("b", ValueMap(), true));

    // Two requests are too few to flush by count, which leaves the wait. At 103099 the queue is
    // 2999 ms old and stays; one more millisecond, at 103100, makes it 3000 and both go out.
    engine::Clock::advance(2999);
    client->update();
    EXPECT_TRUE(transport.sent().empty());

    engine::Clock::advance(1);
    client->update();
    const auto sent = transport.sent();
    ASSERT_EQ(transport.sentCommands(), (std::vector<std::string>{"a", "b"}));
    // The queued copy is fresh: not asynchronous, stamped when queued.
    EXPECT_FALSE(sent[0].getAsync());
    EXPECT_EQ(sent[0].getTime(), 100100);
    EXPECT_EQ(sent[0].getParams().at("n").asInt(), 1);

    // A third request flushes at the next tick, however young the queue.
    transport.clear();
    // Three requests reach the count limit, but queuing the third sends nothing by itself: the
    // flush happens in update(), with no time having passed.
    for (const char* command : {"c", "d", "e"}) client->send(SFSExtensionRequest(command, ValueMap(), true));
    EXPECT_TRUE(transport.sent().empty());
    client->update();
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"c", "d", "e"}));
}

TEST_F(SFSClientTest, TheBatchWaitIsTimePassedNotAChangeOfTheDevicesClock) {
    engine::Clock::useManualClock(100000);
    setReady();
    // One hour back and one day forward. A wait measured by the device's clock would hold the
    // batch far too long in the first case and flush it after only 1000 ms in the second.
    for (const int64_t shift : {int64_t{-3600} * 1000, int64_t{86400} * 1000}) {
        SCOPED_TRACE(shift);
        transport.clear();
        client->send(SFSExtensionRequest("a", ValueMap(), true));
        engine::Clock::advance(1000);
        // Moves the clock's reading without letting time pass, so the batch is still 1000 ms old
        // here and reaches 3000 ms only with the 2000 advanced below.
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        client->update();
        EXPECT_TRUE(transport.sent().empty());
        engine::Clock::advance(2000);
        client->update();
        EXPECT_EQ(transport.sentCommands(), std::vector<std::string>{"a"});
    }
}

TEST_F(SFSClientTest, DirectSendFlushesTheQueueFirst) {
    engine::Clock::useManualClock(100000);
    setReady();
    client->send(SFSExtensionRequest("a", ValueMap(), true));
    client->send(SFSExtensionRequest("b", ValueMap(), true));
    // Not asynchronous, so it goes out at once, but behind "a" and "b": requests reach the
    // transport in the order they were made.
    client->send(SFSExtensionRequest("c", ValueMap()));
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"a", "b", "c"}));
    // The flush emptied the queue, so this tick must not send "a" and "b" a second time.
    client->update();
    EXPECT_EQ(transport.sent().size(), 3u);
}

TEST_F(SFSClientTest, RequestsQueuedBeforeAnEngineResetAreNotSentAfterIt) {
    engine::Clock::useManualClock(100000);
    setReady();
    client->send(SFSExtensionRequest("a", ValueMap(), true));
    client->send(SFSExtensionRequest("b", ValueMap(), true));
    ASSERT_TRUE(transport.sent().empty());

    engine::Engine::reset();
    // Put in place again after the reset so that the sends below are recorded by this transport.
    transportStandIn_.put(&transport);

    // The same client object lives on, so the requests are gone because its queue was emptied, not
    // because a new client replaced it.
    EXPECT_EQ(SFSClient::getInstance(), client);
    // Forces a flush without regard to count or age; "a" and "b" would show up here if they had
    // survived.
    client->batchSend(true);
    client->send(SFSExtensionRequest("c", ValueMap()));
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"c"}));
}

TEST_F(SFSClientTest, RequestsWithoutConnectionOrUserAreDroppedSilently) {
    struct Case {
        bool connected;
        bool user;
    };
    // The three combinations in which a connection, a user or both are missing; each is tried with
    // a direct and an asynchronous request.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        transport.connected = c.connected;
        transport.user = c.user;
        client->send(SFSExtensionRequest("a", ValueMap()));
        client->send(SFSExtensionRequest("b", ValueMap(), true));
    }
    setReady();
    client->batchSend(true);  // nothing was queued either
    drain();
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_TRUE(recorder.posted.empty());
}

TEST_F(SFSClientTest, ConnectionGoneDuringAFlushDropsTheRestWithConnectionLost) {
    setReady();
    // The transport records "a" and then reports itself disconnected, so the loss is found between
    // two requests of the same flush.
    transport.dropOnSend = true;
    client->send(SFSExtensionRequest("a", ValueMap(), true));
    client->send(SFSExtensionRequest("b", ValueMap(), true));
    client->batchSend(true);
    drain();
    EXPECT_EQ(transport.sentCommands(), std::vector<std::string>{"a"});
    EXPECT_EQ(recorder.names(), std::vector<std::string>{SFS_CONNECTION_LOST});

    // "b" was dropped, not kept for later.
    transport.clear();
    setReady();
    transport.dropOnSend = false;
    client->batchSend(true);
    EXPECT_TRUE(transport.sent().empty());
}

// Throws on the sends of one command, as a broken transport might.
class ThrowingPlatformClient : public RecordingPlatformClient {
public:
    std::string throwOn;
    void send(const SFSExtensionRequest& request) override {
        // Throws before recording, so sentCommands() lists only requests that got through.
        if (request.getCommand() == throwOn) throw std::runtime_error("transport broke");
        RecordingPlatformClient::send(request);
    }
};

TEST_F(SFSClientTest, AFlushThatTheTransportBreaksKeepsTheRequestsNotSent) {
    ThrowingPlatformClient throwing;
    // The flags are set on this object because it, not the fixture's transport, answers the client
    // in this test.
    throwing.connected = true;
    throwing.user = true;
    throwing.throwOn = "b";
    TransportStandIn useThrowing(&throwing);
    // Three requests reach the count limit, so the update() below flushes without any wait.
    for (const char* command : {"a", "b", "c"}) client->send(SFSExtensionRequest(command, ValueMap(), true));
    {
        LogCapture log;
        // The exception must not escape: the client catches it, logs it and stops the flush at
        // "b".
        client->update();
        EXPECT_TRUE(log.contains("SFSClient error transport broke"));
    }
    EXPECT_EQ(throwing.sentCommands(), std::vector<std::string>{"a"});

    // The one being sent stays at the front, the rest behind it.
    throwing.throwOn.clear();
    // Resumes with "b" and "c"; "a" left the queue when it was sent, so it does not go out twice.
    client->batchSend(true);
    EXPECT_EQ(throwing.sentCommands(), (std::vector<std::string>{"a", "b", "c"}));
    client->batchSend(true);
    EXPECT_EQ(throwing.sent().size(), 3u);
}

TEST_F(SFSClientTest, TransportEventsAreRelayedWithTheirAnalytics) {
    connectOnce("10.0.0.1", 9933);
    struct Case {
        const char* incoming;
        ValueMap payload;
        std::vector<std::pair<std::string, std::string>> events;  // step, message
        std::vector<Posted> posted;
    };
    const ValueMap login{{"user", "lord"}, {"id", 7}};
    // Login payloads are passed on unchanged, while the reason of a loss or error goes only into
    // the event and the notifications carry empty maps. UDP and socket events are logged without a
    // notification from the recorder's list. A socket error with a text logs a second event that
    // has the text itself as its step.
    const std::vector<Case> cases = {
        {SFS_INTERNAL_CONNECT_SUCCESS, {}, {{"connect_ok", ""}},
         {{NETWORK_SFS_CONNECTION_OK, {}}, {SFS_CONNECTION, {}}}},
        {SFS_INTERNAL_CONNECT_LOST, {{"reason", "idle"}}, {{"connect_lost", "idle"}},
         {{NETWORK_SFS_CONNECTION_LOST, {}}, {SFS_CONNECTION_LOST, {}}}},
        {SFS_INTERNAL_CONNECT_LOST, {}, {{"connect_lost", ""}},
         {{NETWORK_SFS_CONNECTION_LOST, {}}, {SFS_CONNECTION_LOST, {}}}},
        {SFS_INTERNAL_CONNECT_ERROR, {{"error", "refused"}}, {{"connect_error", "refused"}},
         {{NETWORK_SFS_CONNECTION_ERROR, {}}, {SFS_CONNECTION_ERROR, {}}}},
        {SFS_INTERNAL_CONNECT_RETRY, {}, {{"connect_retry", ""}}, {{NETWORK_SFS_CONNECTION_RETRY, {}}}},
        {SFS_INTERNAL_CONNECT_RESUME, {}, {{"connect_resume", ""}}, {{NETWORK_SFS_CONNECTION_RESUME, {}}}},
        {SFS_INTERNAL_LOGIN_SUCCESS, login, {{"login_ok", ""}}, {{SFS_LOGIN_SUCCESS, login}}},
        {SFS_INTERNAL_LOGIN_ERROR, login, {{"login_error", ""}}, {{SFS_LOGIN_ERROR, login}}},
        {SFS_INTERNAL_LOGOUT, {}, {{"logout", ""}}, {{SFS_LOGOUT, {}}}},
        {SFS_UDP_INIT, {}, {{"udp_init", ""}}, {}},
        {SFS_UDP_INIT_ERROR, {}, {{"udp_error", ""}}, {}},
        {SFS_SOCKET_ERROR, {}, {{"socket_error", ""}}, {}},
        {SFS_SOCKET_ERROR, {{"errorMessage", "broken pipe"}}, {{"socket_error", ""}, {"broken pipe", ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.incoming);
        // Takes the same way as a real transport event: through the queue to the client's own
        // observer, which logs and posts in turn.
        MTNotificationQueue::getInstance()->postNotification(c.incoming, c.payload);
        drain();
        const auto logged = events();
        // Must be fatal, because the loop below indexes c.events by the number of logged events.
        ASSERT_EQ(logged.size(), c.events.size());
        for (std::size_t i = 0; i < logged.size(); ++i) {
            EXPECT_EQ(logged[i].cause1, c.events[i].first);
            EXPECT_EQ(logged[i].values.at("message").asString(), c.events[i].second);
            EXPECT_EQ(logged[i].values.at("ip").asString(), "10.0.0.1");
            EXPECT_EQ(logged[i].values.at("port").asInt(), 9933);
        }
        EXPECT_EQ(recorder.posted, c.posted);
        // Each row is compared with exactly what it caused, so nothing may carry over to the next.
        forget();
    }
}

TEST_F(SFSClientTest, ALossLogsItsReason) {
    LogCapture log;
    MTNotificationQueue::getInstance()->postNotification(SFS_INTERNAL_CONNECT_LOST,
                                                         ValueMap{{"reason", "line too long: more than 16777216 bytes"}});
    drain();
    EXPECT_TRUE(log.contains("SFSClient connection lost: line too long: more than 16777216 bytes"));
}

TEST_F(SFSClientTest, EventsWithoutPayload) {
    // The handlers are called directly to pass a null payload. A loss or an error is then ignored
    // altogether, with no event and no notification, whereas a login is still announced, with an
    // empty map.
    client->onConnectionLost(nullptr);
    client->onConnectionError(nullptr);
    drain();
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(recorder.posted.empty());

    client->onLogin(nullptr);
    drain();
    EXPECT_EQ(recorder.posted, (std::vector<Posted>{{SFS_LOGIN_SUCCESS, {}}}));
}

class RecordingHandler : public ResponseHandler {
public:
    virtual ~RecordingHandler() = default;
    // Overrides the entry point itself, so the parameters are recorded as they arrive, before any
    // split into success and error.
    void handle(const ValueMap& params) override { received.push_back(params); }
    void onSuccess(const ValueMap&) override {}
    void onError(int, const ValueMap&) override {}
    std::vector<ValueMap> received;
};

TEST_F(SFSClientTest, ResponsesReachTheRegistryOnlyAsJsonObjects) {
    auto handler = std::make_shared<RecordingHandler>();
    ExtensionHandler::getInstance()->addHandler("t_resp", handler);
    // Empty text, an array around a valid response, plain text and an object cut short. The array
    // and the cut object name the registered command, so a more lenient reader would reach the
    // handler.
    for (const char* text : {"", "[{\"cmd\":\"t_resp\",\"params\":{}}]", "not json", "{\"cmd\":\"t_resp\""}) {
        client->onExtensionResponse(std::string(text));
    }
    EXPECT_TRUE(handler->received.empty());

    client->onExtensionResponse(std::string(R"({"cmd":"t_resp","params":{"a":1}})"));
    // Removed before the fatal check below, which could otherwise end the test with the handler
    // still in the shared registry.
    ExtensionHandler::getInstance()->removeHandler("t_resp");
    ASSERT_EQ(handler->received.size(), 1u);
    EXPECT_EQ(handler->received[0].at("a").asInt(), 1);
}

TEST_F(SFSClientTest, EventHandlersNeverSeeAHalfWrittenAddress) {
    // connect writes the address on one thread while the pump's handlers read it.
    transport.networkReachable = true;
    constexpr int kRounds = 200;
    std::thread writer([this] {
        // Host and port are tied by the same number, so a mix of two addresses shows: port 1042 is
        // right only with "host42".
        for (int i = 0; i < kRounds; ++i) client->connect("host" + std::to_string(i), 1000 + i);
    });
    // Each retry event logs the stored address, read on this thread while the writer replaces it.
    for (int i = 0; i < kRounds; ++i) client->onConnectionRetry(nullptr);
    // The thread uses the client and the fixture's transport, so it has to end before the results
    // are read and the fixture is torn down.
    writer.join();
    for (const auto& e : events()) {
        const std::string ip = e.values.at("ip").asString();
        const int port = e.values.at("port").asInt();
        if (ip.empty()) {
            EXPECT_EQ(port, 0);
        } else {
            EXPECT_EQ(ip, "host" + std::to_string(port - 1000));
        }
    }
}

}  // namespace
