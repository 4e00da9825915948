#pragma once
// The process-wide client of the game server. It owns no socket: the
// connection is the platform transport's, and connected, logged in and the
// current address are always asked of it. The client adds the checks common to
// every platform, a queue for batched requests, the address of the last
// connection attempt and the relay of the transport's events into the
// system's own notifications and loading-analytics events.
//
// The transport is the platform's (engine::PlatformSlot<SFSPlatformClient>),
// read afresh by every operation; init gives the Android one. Without one,
// every operation is a no-op, except connect, which reports the network as
// invalid.
//
// Safe from any thread: callers' threads connect, log in, send and query; the
// timer thread calls update(); the worker pump runs the event handlers; the
// host's network thread delivers responses.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class SFSExtensionRequest;
class SFSPlatformClient;

// One request handed to SFSClient::send that went out or was queued, with its
// place in the order of the process's requests (a connection's requests are
// answered in the order sent).
struct SentRequest {
    std::string command;
    engine::ValueMap params;
    uint64_t order = 0;
};

// What had been sent under one answer code by one moment: the connection it
// went on (a number that grows at each connection's end) and the order of the
// last send kept under the code by then, answered or not (0 for none). A send
// of that connection with that order or less went before the moment.
struct SentSoFar {
    uint64_t connection = 0;
    uint64_t lastKept = 0;
};

// While alive on a thread, collects the commands of the requests that thread
// hands to SFSClient::send and that go out or are queued (one dropped for want
// of a connection is not). Every open scope of the thread collects them.
class SentRequestsScope {
public:
    SentRequestsScope();
    ~SentRequestsScope();
    SentRequestsScope(const SentRequestsScope&) = delete;
    SentRequestsScope& operator=(const SentRequestsScope&) = delete;

    const std::vector<std::string>& commands() const { return commands_; }
    const std::vector<SentRequest>& requests() const { return requests_; }
    // Adds the request to every open scope of this thread; the request as noted.
    static SentRequest note(const std::string& command, const engine::ValueMap& params = engine::ValueMap());
    // The order the next request will take: a request sent later has this or more.
    static uint64_t nextOrder();

private:
    std::vector<std::string> commands_;
    std::vector<SentRequest> requests_;
    SentRequestsScope* outer_;
};

// What was sent on the connection and awaits its answer: each request's
// command, values and order, kept from its send until an answer or a refusal
// takes it or the connection ends (a request still queued then stays: it goes
// on the next). Kept under the code its answer comes by ("e" and the command,
// or the code a few commands are answered under); commands that await no
// answer are not kept. Bounded by code: past kMaxKept sends of one code the
// oldest of that code goes, logged. At each connection's end it logs what
// the connection took with it unanswered. Safe from any thread (sends keep on
// the caller's, the dispatch takes on the network thread): one lock guards it.
class SentRecord {
public:
    SentRecord() = delete;

    static constexpr std::size_t kMaxKept = 512;

    // The code an answer or a refusal of the command comes by; empty for a
    // command that awaits none.
    static std::string answerCodeOf(const std::string& command);
    // Keeps the request, unless its command awaits no answer.
    static void keep(const SentRequest& request);
    // The requests kept under the answer code, oldest first. With soFar, also
    // what had been sent under that code by then, read in the same instant.
    static std::vector<SentRequest> awaiting(const std::string& answerCode, SentSoFar* soFar = nullptr);
    // What had been sent under the code by now, on this connection.
    static SentSoFar sentSoFar(const std::string& answerCode);
    // Takes the request of that order out; true when it was kept.
    static bool take(uint64_t order);
    // The number of the connection sends go on now: it grows at each end.
    static uint64_t connection();
    // The request of that order is kept (sent on this connection, not answered).
    static bool isAwaiting(uint64_t order);
    // The order of the last request of the command sent, kept or not; 0 for none.
    static uint64_t lastSentOrder(const std::string& command);
    // The connection ended: all but the requests of these orders (queued, not
    // sent yet) go, the connection's number grows, and the log names the
    // commands and counts of those.
    static void connectionEnded(const std::vector<uint64_t>& stillQueued = {});
};

class SFSClient : public engine::RefCounted {
public:
    // The process instance, created and initialised once on first call from
    // any thread; it lives until the process ends.
    static SFSClient* getInstance();

    ~SFSClient() override;

    // Gives the Android transport as the platform's, registers the eleven
    // transport-event observers on the worker-thread centre and clears the
    // first-queued time.
    void init();

    // Posts "sfs_network_invalid" without a usable network, "sfs_connection" at
    // once when already connected to that host and port; else (after a
    // disconnect when connected elsewhere) stores the address, posts the host
    // and socket checks and asks the transport to connect.
    void connect(const std::string& host, int port);
    void disconnect();
    // Only while connected.
    void login(const std::string& userName, const std::string& password, const std::string& zone,
               const engine::ValueMap& params);
    void logout();
    void logoutAndDisconnect();

    // Dropped silently unless connected with a logged-in user. A request that
    // is not asynchronous flushes the queue first and goes at once; an
    // asynchronous one is queued as a fresh copy.
    void send(const SFSExtensionRequest& request);
    // Flushes the queue when forced, when it holds 3 or more requests or when
    // its oldest waited 3000 ms or more.
    void batchSend(bool force);
    // Timer tick: batchSend(false).
    void update();

    bool isConnected() const;
    bool hasUser() const;
    bool hasUser(const std::string& userName) const;
    bool isNetworkAvailable() const;
    bool isNetworkAvailableViaWiFi() const;
    bool isNetworkAvailableViaWWAN() const;
    void killConnection();
    bool isHostReachable(const std::string& host) const;
    bool isSocketReachable(const std::string& host, int port) const;
    // On the stored address; false before any connect (or with no port).
    bool isHostReachable() const;
    bool isSocketReachable() const;
    // Posts "loading_host_will_check" then "loading_socket_will_check" with
    // {"ip": stored host, "port": stored port}.
    void checkHostAndSocket();
    // Loading-analytics event with {"message", "ip", "port"}.
    void logConnectionEvent(const std::string& eventName, const std::string& message);
    void reset();

    // Entry of every server message as JSON text: anything but a JSON object
    // is dropped; the object goes to the response registry.
    void onExtensionResponse(const std::string& json);
    void onExtensionResponse(const engine::ValueMap& message);

    // Transport events; the object is the address of the payload value map,
    // or null.
    void onConnection(const engine::Notice& object);
    void onConnectionLost(const engine::Notice& object);
    void onConnectionError(const engine::Notice& object);
    void onConnectionRetry(const engine::Notice& object);
    void onConnectionResume(const engine::Notice& object);
    void onLogin(const engine::Notice& object);
    void onLoginError(const engine::Notice& object);
    void onLogout(const engine::Notice& object);
    void onUDPInit(const engine::Notice& object);
    void onUDPInitError(const engine::Notice& object);
    void onSocketError(const engine::Notice& object);

private:
    // Made by getInstance() alone: one for the process.
    SFSClient();

    void doConnect(const std::string& host, int port);
    void doSend(const SFSExtensionRequest& request);
    // Connected with a logged-in user.
    bool isReady(SFSPlatformClient* platformClient) const;
    // A copy of the stored host and port, taken under their lock.
    std::pair<std::string, int> getStoredAddress() const;
    void post(const std::string& name, const engine::ValueMap& values = engine::ValueMap());
    // The connection ended: what was sent on it awaits no answer any more.
    void forgetSent();

    // Guards the queue and the first-queued time; recursive because a flush
    // sends under it.
    mutable std::recursive_mutex mutex_;
    std::deque<std::shared_ptr<SFSExtensionRequest>> queue_;
    // The order each queued request took, front first.
    std::deque<uint64_t> queuedOrders_;
    // Steady ms: a change of the device's clock neither holds nor hastens the batch.
    int64_t firstQueuedTime_ = 0;
    // The address is written by connect on the caller's thread and read by the
    // event handlers on the pump's thread.
    mutable std::mutex addressMutex_;
    std::string host_;
    int port_ = 0;
};
