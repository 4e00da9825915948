/*
 * Relays between game code and the platform's transport: callers connect, log in and send here,
 * while the transport's events come back through observers, are logged and go out again as queued
 * notifications. A send is given an order number, noted in the thread's open scopes and kept in a
 * process-wide record under its answer code, and only then goes to the transport or into the batch
 * queue. The queue and its order list change together under one recursive mutex, the stored
 * address has a mutex of its own, and the sent record has a third. Where two are held at once, the
 * queue's is taken before the record's, and the record never calls back into the client. init must
 * run before the other operations have a transport to use and before events arrive.
 */
#include "Plugin/SFSClient.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>
#include <new>
#include <unordered_map>
#include <stdexcept>

#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/NetworkConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "Plugin/SFSPlatformClient.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"
#include "platform/PlatformSlot.h"

namespace {

constexpr const char* kOwner = "SFSClient";

// The platform's transport now; each operation reads it once.
SFSPlatformClient* transport() { return engine::PlatformSlot<SFSPlatformClient>::get(); }

// Loading-analytics step names of the connection.
constexpr const char* kEventConnect = "connect";
constexpr const char* kEventDisconnect = "disconnect";
constexpr const char* kEventLogout = "logout";
constexpr const char* kEventConnectOk = "connect_ok";
constexpr const char* kEventConnectLost = "connect_lost";
constexpr const char* kEventConnectError = "connect_error";
constexpr const char* kEventConnectRetry = "connect_retry";
constexpr const char* kEventConnectResume = "connect_resume";
constexpr const char* kEventLoginOk = "login_ok";
constexpr const char* kEventLoginError = "login_error";
constexpr const char* kEventUdpInit = "udp_init";
constexpr const char* kEventUdpError = "udp_error";
constexpr const char* kEventSocketError = "socket_error";

constexpr const char* kKeyIp = "ip";
constexpr const char* kKeyPort = "port";
constexpr const char* kKeyMessage = "message";
constexpr const char* kKeyReason = "reason";
constexpr const char* kKeyError = "error";
constexpr const char* kKeyErrorMessage = "errorMessage";

// The queue waits for this many requests or this long before a timer flush.
constexpr std::size_t kBatchWaitCount = 2;
constexpr int64_t kBatchWaitMillis = 2999;

using EventHandler = void (SFSClient::*)(const engine::Notice&);

// Pairs a transport event's name with the member function that handles it, so that init can
// register the handlers in one loop.
struct EventRegistration {
    const char* name;
    EventHandler handler;
};

// A new transport event needs a row here as well as a handler; init passes each row to the worker
// centre with this client as the target.
const EventRegistration kEventRegistrations[] = {
    {SFS_INTERNAL_CONNECT_SUCCESS, &SFSClient::onConnection},
    {SFS_INTERNAL_CONNECT_LOST, &SFSClient::onConnectionLost},
    {SFS_INTERNAL_CONNECT_ERROR, &SFSClient::onConnectionError},
    {SFS_INTERNAL_CONNECT_RETRY, &SFSClient::onConnectionRetry},
    {SFS_INTERNAL_CONNECT_RESUME, &SFSClient::onConnectionResume},
    {SFS_INTERNAL_LOGIN_SUCCESS, &SFSClient::onLogin},
    {SFS_INTERNAL_LOGIN_ERROR, &SFSClient::onLoginError},
    {SFS_INTERNAL_LOGOUT, &SFSClient::onLogout},
    {SFS_UDP_INIT, &SFSClient::onUDPInit},
    {SFS_UDP_INIT_ERROR, &SFSClient::onUDPInitError},
    {SFS_SOCKET_ERROR, &SFSClient::onSocketError},
};

// The reference points into the notice, or to a shared empty map when the notice carries none.
// Handlers can therefore look keys up without a null check, but must not hold the reference after
// the notice is gone.
const engine::ValueMap& payloadOf(const engine::Notice& object) {
    static const engine::ValueMap kEmpty;
    return object.map() != nullptr ? *object.map() : kEmpty;
}

}  // namespace

SFSClient* SFSClient::getInstance() {
    // Never deleted: the worker centre it unregisters from may already be gone
    // at exit. A fresh engine has no request waiting to be sent.
    return engine::process_instance::once<SFSClient>([] { return new (std::nothrow) SFSClient(); },
                                                     [](SFSClient& held) {
                                                         // Held across the whole reset, so that no flush sees
                                                         // the queue emptied while its order list still has
                                                         // entries. The record's own lock is then taken
                                                         // inside this one, the same nesting as when a flush
                                                         // finds the connection gone.
                                                         std::lock_guard<std::recursive_mutex> lock(held.mutex_);
                                                         held.queue_.clear();
                                                         held.queuedOrders_.clear();
                                                         held.firstQueuedTime_ = 0;
                                                         // Called with no orders because the queue has just
                                                         // been emptied: nothing kept may stay for a next
                                                         // connection.
                                                         SentRecord::connectionEnded();
                                                     });
}

SFSClient::SFSClient() = default;

SFSClient::~SFSClient() {
    if (ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance()) {
        centre->removeAllObservers(this);
    }
}

void SFSClient::init() {
    // Provided before the observers are added, so that a handler that runs at once already finds a
    // transport.
    engine::PlatformSlot<SFSPlatformClient>::provide(SFSAndroidClient::getInstance());
    if (ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance()) {
        for (const EventRegistration& registration : kEventRegistrations) {
            centre->addObserver(this, thread_notification_selector(registration.handler), registration.name);
        }
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    firstQueuedTime_ = 0;
}

// Connection.

void SFSClient::connect(const std::string& host, int port) {
    SFSPlatformClient* platform = transport();
    if (platform == nullptr || !platform->isNetworkReachable()) {
        post(SFS_NETWORK_INVALID);
        return;
    }
    // Without a live connection there is nothing to end, so the address is simply replaced and the
    // attempt started.
    if (!platform->isConnected()) {
        doConnect(host, port);
        return;
    }
    // A repeated connect to the same host and port leaves the connection and its kept sends
    // untouched. Callers waiting for the notification still get it, though no connect event is
    // logged.
    if (platform->getIp() == host && platform->getPort() == port) {
        post(SFS_CONNECTION);
        return;
    }
    // Comes before doConnect, which overwrites the stored address: the disconnect event is thus
    // logged with the old host and port, and the old connection's sends are cleared before the new
    // attempt.
    disconnect();
    doConnect(host, port);
}

void SFSClient::doConnect(const std::string& host, int port) {
    {
        // The block ends before checkHostAndSocket and logConnectionEvent, which lock this same
        // non-recursive mutex to read the address; holding it any longer would deadlock. Storing
        // first also lets handlers on another thread log the new address.
        std::lock_guard<std::mutex> lock(addressMutex_);
        host_ = host;
        port_ = port;
    }
    checkHostAndSocket();
    if (SFSPlatformClient* platform = transport()) {
        platform->connect(host, port);
    }
    logConnectionEvent(kEventConnect, "");
}

void SFSClient::disconnect() {
    SFSPlatformClient* platform = transport();
    if (platform == nullptr) {
        return;
    }
    platform->disconnect();
    // The transport may report the loss as well, and onConnection clears once more, so one
    // reconnect can raise the connection number several times. Compare that number for equality;
    // do not use it to count connections.
    forgetSent();
    logConnectionEvent(kEventDisconnect, "");
}

void SFSClient::login(const std::string& userName, const std::string& password, const std::string& zone,
                      const engine::ValueMap& params) {
    SFSPlatformClient* platform = transport();
    if (platform != nullptr && platform->isConnected()) {
        platform->login(userName, password, zone, params);
    }
}

void SFSClient::logout() {
    SFSPlatformClient* platform = transport();
    if (platform == nullptr || !platform->isConnected()) {
        return;
    }
    platform->logout();
    if (VUVIVO* sdk = VUVIVO::getInstance()) {
        // Logged directly and with no values, unlike onLogout, which logs the same event name with
        // the message and address once the transport reports the logout.
        sdk->logLoadingEvent(kEventLogout, engine::ValueMap());
    }
}

void SFSClient::logoutAndDisconnect() {
    // The order matters: logout does nothing once the transport is no longer connected.
    logout();
    disconnect();
}

// Sending.

bool SFSClient::isReady(SFSPlatformClient* platform) const {
    return platform != nullptr && platform->isConnected() && platform->hasUser();
}

namespace {
// Head of this thread's chain of open scopes, linked through outer_. Being per thread, it needs no
// lock, and a scope never sees another thread's sends.
thread_local SentRequestsScope* innermostSentScope = nullptr;
// Starts at 1 so that 0 is free to mean no send, as in lastSentOrder and SentSoFar.
std::atomic<uint64_t> requestOrder{1};

// Commands the server answers under a code of their own, not "e" and the command.
const std::unordered_map<std::string, std::string>& answeredUnder() {
    // A command may map to itself: "aumf" is answered under "aumf", where the general rule would
    // give "eaumf".
    static const std::unordered_map<std::string, std::string> codes = {
        {"gki", "pkwi"}, {"gvi", "pvi"}, {"aumf", "aumf"}, {"rumf", "rumf"}, {"uumf", "uumf"},
    };
    return codes;
}

// Commands that await no answer.
bool awaitsNoAnswer(const std::string& command) {
    // A command listed here gets an empty answer code, so keep records its last order but never
    // holds it as awaiting.
    static const char* const kNone[] = {"glog", "sai", "snp", "rb", "rf", "syncr", "setting"};
    return std::find(std::begin(kNone), std::end(kNone), command) != std::end(kNone);
}

// The state behind SentRecord. Its mutex guards the other fields, and the functions that take it
// are static, so it is shared by the whole process and not tied to a client object.
struct KeptSends {
    std::mutex mutex;
    // A code's entry stays once made, even when its deque has been emptied by answers or by the
    // connection's end.
    std::unordered_map<std::string, std::deque<SentRequest>> byCode;  // oldest first
    // Survives the connection's end, so an order found here may belong to an earlier connection.
    std::unordered_map<std::string, uint64_t> lastOrders;            // by command
    // Also outlives the connection. Orders only grow, so an old value is still lower than that of
    // any later send.
    std::unordered_map<std::string, uint64_t> lastKept;              // by code
    // Sends dropped for the bound on this connection, by command.
    std::map<std::string, std::size_t> dropped;
    uint64_t connection = 1;  // grows at each connection's end
};

// The caller must hold the record's mutex. That is what lets awaiting return its list and this
// snapshot as of one instant.
SentSoFar sentSoFarLocked(const KeptSends& sends, const std::string& answerCode) {
    SentSoFar soFar;
    soFar.connection = sends.connection;
    const auto last = sends.lastKept.find(answerCode);
    if (last != sends.lastKept.end()) soFar.lastKept = last->second;
    return soFar;
}

// "ps 1, mc 3": the commands and their counts, by command.
std::string countsText(const std::map<std::string, std::size_t>& counts) {
    std::string text;
    for (const auto& [command, count] : counts) {
        if (!text.empty()) text += ", ";
        text += command + " " + std::to_string(count);
    }
    return text.empty() ? std::string("none") : text;
}

// Never destroyed: the network thread and the answers' may still read it at the exit.
KeptSends& keptSends() {
    // Initialisation of a local static is thread-safe, so the first use may come from any thread.
    static auto* const sends = new KeptSends();
    return *sends;
}

}  // namespace

// Opening a scope pushes it on the thread's chain: the previous innermost becomes its outer one.
SentRequestsScope::SentRequestsScope() : outer_(innermostSentScope) { innermostSentScope = this; }

// Puts the outer scope back, which is right only if scopes close in reverse order on the thread
// that opened them. As local variables they do.
SentRequestsScope::~SentRequestsScope() { innermostSentScope = outer_; }

SentRequest SentRequestsScope::note(const std::string& command, const engine::ValueMap& params) {
    // The atomic increment gives each request its own number even when threads send together: with
    // the counter at 7, this request takes 7 and the next one 8.
    SentRequest request{command, params, requestOrder.fetch_add(1)};
    // Walks from the innermost scope outwards, so with two nested scopes both record the request.
    // With none open the loop does nothing and the request is still numbered.
    for (SentRequestsScope* scope = innermostSentScope; scope != nullptr; scope = scope->outer_) {
        scope->commands_.push_back(command);
        scope->requests_.push_back(request);
    }
    return request;
}

// Only reads the counter, so another thread may take the number first. Treat it as a lower bound
// for later sends, not as a reservation.
uint64_t SentRequestsScope::nextOrder() { return requestOrder.load(); }

// For example "ps" gives "eps", "gki" gives "pkwi" through the table, and "glog" gives an empty
// string. An empty command also gives an empty string, not a bare "e".
std::string SentRecord::answerCodeOf(const std::string& command) {
    if (command.empty() || awaitsNoAnswer(command)) return std::string();
    const auto found = answeredUnder().find(command);
    return found != answeredUnder().end() ? found->second : "e" + command;
}

void SentRecord::keep(const SentRequest& request) {
    KeptSends& sends = keptSends();
    std::string droppedCommand;
    {
        std::lock_guard<std::mutex> lock(sends.mutex);
        // Bounds the table by the number of different commands. Once 512 are known, a new one is
        // not added, while the known ones go on being updated.
        if (sends.lastOrders.size() < kMaxKept || sends.lastOrders.count(request.command) != 0) {
            sends.lastOrders[request.command] = request.order;
        }
        const std::string code = answerCodeOf(request.command);
        // Placed after the last order is stored, so lastSentOrder also covers commands that await
        // no answer.
        if (code.empty()) return;
        // Each code has its own bound: a burst of one command pushes out none of another's.
        std::deque<SentRequest>& kept = sends.byCode[code];
        kept.push_back(request);
        sends.lastKept[code] = request.order;
        // The 513th unanswered send under one code gets past this line and pushes out the oldest,
        // which brings the deque back to 512.
        if (kept.size() <= kMaxKept) return;
        const std::string command = kept.front().command;
        kept.pop_front();
        // Only the first drop of a connection is logged at once. Later ones are just counted, and
        // connectionEnded reports the totals, so a burst does not flood the log.
        if (sends.dropped.empty()) droppedCommand = command;
        ++sends.dropped[command];
    }
    // Logged after the record's lock is released, so that writing the log does not hold up other
    // senders or the answers.
    if (!droppedCommand.empty()) {
        engine::Log::info("%s keeps %zu sends awaiting one answer code: the oldest %s goes unanswered", kOwner,
                          kMaxKept, droppedCommand.c_str());
    }
}

std::vector<SentRequest> SentRecord::awaiting(const std::string& answerCode, SentSoFar* soFar) {
    KeptSends& sends = keptSends();
    std::lock_guard<std::mutex> lock(sends.mutex);
    // Filled before the lookup can return early, so the caller gets a valid snapshot even when
    // nothing is kept under the code.
    if (soFar != nullptr) *soFar = sentSoFarLocked(sends, answerCode);
    const auto found = sends.byCode.find(answerCode);
    if (found == sends.byCode.end()) return {};
    // A copy, which the caller can walk without the lock. The requests stay kept until take
    // removes them, and another thread may do so meanwhile.
    return std::vector<SentRequest>(found->second.begin(), found->second.end());
}

SentSoFar SentRecord::sentSoFar(const std::string& answerCode) {
    KeptSends& sends = keptSends();
    std::lock_guard<std::mutex> lock(sends.mutex);
    return sentSoFarLocked(sends, answerCode);
}

uint64_t SentRecord::connection() {
    KeptSends& sends = keptSends();
    std::lock_guard<std::mutex> lock(sends.mutex);
    return sends.connection;
}

// An order alone does not tell the code, so the deques are searched in turn; orders are unique, so
// the first match is the only one. A second take of the same order returns false, which lets just
// one of two competing callers claim a request.
bool SentRecord::take(uint64_t order) {
    KeptSends& sends = keptSends();
    std::lock_guard<std::mutex> lock(sends.mutex);
    for (auto& entry : sends.byCode) {
        std::deque<SentRequest>& kept = entry.second;
        const auto found =
            std::find_if(kept.begin(), kept.end(), [order](const SentRequest& request) { return request.order == order; });
        if (found == kept.end()) continue;
        kept.erase(found);
        return true;
    }
    return false;
}

bool SentRecord::isAwaiting(uint64_t order) {
    KeptSends& sends = keptSends();
    std::lock_guard<std::mutex> lock(sends.mutex);
    return std::any_of(sends.byCode.begin(), sends.byCode.end(), [order](const auto& entry) {
        return std::any_of(entry.second.begin(), entry.second.end(),
                           [order](const SentRequest& request) { return request.order == order; });
    });
}

uint64_t SentRecord::lastSentOrder(const std::string& command) {
    KeptSends& sends = keptSends();
    std::lock_guard<std::mutex> lock(sends.mutex);
    const auto found = sends.lastOrders.find(command);
    // 0 also comes back for a command that was sent but found the table already full.
    return found != sends.lastOrders.end() ? found->second : 0;
}

void SentRecord::connectionEnded(const std::vector<uint64_t>& stillQueued) {
    KeptSends& sends = keptSends();
    std::map<std::string, std::size_t> unanswered;
    std::map<std::string, std::size_t> dropped;
    {
        std::lock_guard<std::mutex> lock(sends.mutex);
        for (auto& entry : sends.byCode) {
            std::deque<SentRequest> queued;
            for (SentRequest& request : entry.second) {
                // With 4, 5 and 6 kept and only 6 still queued, 4 and 5 are counted as unanswered
                // and 6 is moved to the new deque. The walk keeps the order, so the oldest stays
                // in front.
                if (std::find(stillQueued.begin(), stillQueued.end(), request.order) != stillQueued.end()) {
                    queued.push_back(std::move(request));
                } else {
                    ++unanswered[request.command];
                }
            }
            entry.second.swap(queued);
        }
        // Takes the counts out and leaves the record's map empty, so the next connection's first
        // drop is logged again.
        dropped.swap(sends.dropped);
        // Raised under the same lock as the removal, so no reader can see the new number together
        // with the old connection's sends.
        ++sends.connection;
    }
    // What the connection took with it unanswered, so that a run shows any send left standing.
    engine::Log::info("%s connection ended, sends unanswered: %s", kOwner, countsText(unanswered).c_str());
    if (!dropped.empty()) {
        engine::Log::info("%s sends dropped unanswered for the bound: %s", kOwner, countsText(dropped).c_str());
    }
}

void SFSClient::forgetSent() {
    std::vector<uint64_t> queued;
    {
        // Held only for the copy when called on its own. When a flush reaches this through doSend,
        // the thread already owns the mutex, which is one reason it has to be recursive.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        queued.assign(queuedOrders_.begin(), queuedOrders_.end());
    }
    SentRecord::connectionEnded(queued);
}

void SFSClient::send(const SFSExtensionRequest& request) {
    // Checked before the request is noted, so a dropped one takes no order and appears neither in
    // the scopes nor in the record.
    if (!isReady(transport())) {
        return;
    }
    const SentRequest sent = SentRequestsScope::note(request.getCommand(), request.getParams());
    // Kept before the transport gets the request: the answer arrives on the network thread and
    // could otherwise look for a request not yet recorded.
    SentRecord::keep(sent);
    if (!request.getAsync()) {
        // The queued requests took lower orders, so they must leave first; answers are matched on
        // the rule that they come in the order sent.
        batchSend(true);
        doSend(request);
        return;
    }
    run_locked(kOwner, mutex_, [&] {
        queue_.push_back(std::make_shared<SFSExtensionRequest>(request.getCommand(), request.getParams()));
        // Pushed under the same lock as the request, so the two deques stay aligned front to
        // front. forgetSent uses these orders to tell queued requests from those already sent.
        queuedOrders_.push_back(sent.order);
        // The time is taken only when the queue goes from empty to one, so later requests do not
        // push the flush back.
        if (queue_.size() == 1) {
            firstQueuedTime_ = engine::Clock::steadyMillis();
        }
    });
}

void SFSClient::doSend(const SFSExtensionRequest& request) {
    SFSPlatformClient* platform = transport();
    if (platform == nullptr) {
        return;
    }
    // Asked again although send and batchSend have checked, because the connection can end on
    // another thread in between. The record is then cleared and listeners are told of the loss.
    if (!platform->isConnected() || !platform->hasUser()) {
        forgetSent();
        post(SFS_CONNECTION_LOST);
        return;
    }
    platform->send(request);
}

void SFSClient::batchSend(bool force) {
    // The queue first: an empty one (the usual case) asks the host nothing.
    {
        // Released again before the transport is asked, so the queue may have changed by the time
        // it is locked a second time; hence the second check for an empty queue below.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (queue_.empty()) return;
    }
    if (!isReady(transport())) {
        return;
    }
    run_locked(kOwner, mutex_, [&] {
        if (queue_.empty()) {
            return;
        }
        // An unforced flush waits only while both limits hold: 2 requests after 2999 ms still
        // wait, while a third request or an age of 3000 ms sends the whole queue.
        if (!force && queue_.size() <= kBatchWaitCount && engine::Clock::steadyMillis() - firstQueuedTime_ <= kBatchWaitMillis) {
            return;
        }
        while (!queue_.empty()) {
            // Removed only once sent: a failure leaves it at the front.
            std::shared_ptr<SFSExtensionRequest> front = queue_.front();
            // Runs with the queue's mutex held, so a request added by another thread meanwhile
            // waits and cannot slip into the middle of the batch.
            doSend(*front);
            queue_.pop_front();
            if (!queuedOrders_.empty()) queuedOrders_.pop_front();
        }
    });
}

void SFSClient::update() { batchSend(false); }

// Queries.

bool SFSClient::isConnected() const {
    SFSPlatformClient* platform = transport();
    return platform != nullptr && platform->isConnected();
}

bool SFSClient::hasUser() const {
    SFSPlatformClient* platform = transport();
    return isConnected() && platform->hasUser();
}

bool SFSClient::hasUser(const std::string& userName) const {
    SFSPlatformClient* platform = transport();
    return isConnected() && platform->hasUser(userName);
}

bool SFSClient::isNetworkAvailable() const {
    SFSPlatformClient* platform = transport();
    return platform != nullptr && platform->isNetworkReachable();
}

bool SFSClient::isNetworkAvailableViaWiFi() const {
    SFSPlatformClient* platform = transport();
    return platform != nullptr && platform->isNetworkReachableViaWiFi();
}

bool SFSClient::isNetworkAvailableViaWWAN() const {
    SFSPlatformClient* platform = transport();
    return platform != nullptr && platform->isNetworkReachableViaWWAN();
}

void SFSClient::killConnection() {
    if (SFSPlatformClient* platform = transport()) {
        platform->killConnection();
    }
}

bool SFSClient::isHostReachable(const std::string& host) const {
    SFSPlatformClient* platform = transport();
    return platform != nullptr && platform->isHostReachable(host);
}

bool SFSClient::isSocketReachable(const std::string& host, int port) const {
    SFSPlatformClient* platform = transport();
    return platform != nullptr && platform->isSocketReachable(host, port);
}

bool SFSClient::isHostReachable() const {
    const auto address = getStoredAddress();
    if (address.first.empty()) {
        return false;
    }
    return isHostReachable(address.first);
}

bool SFSClient::isSocketReachable() const {
    const auto address = getStoredAddress();
    // The port starts at 0 and is set by doConnect, so this also covers the time before the first
    // connect.
    if (address.first.empty() || address.second <= 0) {
        return false;
    }
    return isSocketReachable(address.first, address.second);
}

void SFSClient::reset() {
    if (SFSPlatformClient* platform = transport()) {
        platform->reset();
    }
}

std::pair<std::string, int> SFSClient::getStoredAddress() const {
    // Host and port are copied under one lock, so a reader never gets the host of one attempt with
    // the port of another.
    std::lock_guard<std::mutex> lock(addressMutex_);
    return {host_, port_};
}

// Notifications and analytics.

void SFSClient::post(const std::string& name, const engine::ValueMap& values) {
    // Events are handed to the notification queue and not delivered to listeners from here; with
    // no queue the notification is dropped.
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postNotification(name, values);
    }
}

void SFSClient::checkHostAndSocket() {
    const auto address = getStoredAddress();
    const engine::ValueMap payload{{kKeyIp, engine::Value(address.first)}, {kKeyPort, engine::Value(address.second)}};
    post(LOADING_HOST_WILL_CHECK, payload);
    post(LOADING_SOCKET_WILL_CHECK, payload);
}

void SFSClient::logConnectionEvent(const std::string& eventName, const std::string& message) {
    // This is the address of the last attempt, not one asked of the transport, so an event still
    // has an address to report after the connection has gone.
    const auto address = getStoredAddress();
    const engine::ValueMap values{{kKeyMessage, engine::Value(message)},
                                  {kKeyIp, engine::Value(address.first)},
                                  {kKeyPort, engine::Value(address.second)}};
    if (VUVIVO* sdk = VUVIVO::getInstance()) {
        sdk->logLoadingEvent(eventName, values);
    }
}

// Responses.

void SFSClient::onExtensionResponse(const std::string& json) {
    if (json.empty()) {
        return;
    }
    // Shared, so that the handler hands the answer to the GL thread as it is.
    auto decoded = std::make_shared<const engine::Value>(RapidJSONUtil::getValueFromJsonString(json));
    // Valid JSON whose top level is an array or a number also stops here, since the registry is
    // given a map.
    if (decoded->getType() != engine::Value::Type::MAP) {
        return;
    }
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) {
        registry->handleShared(std::move(decoded));
    }
}

void SFSClient::onExtensionResponse(const engine::ValueMap& message) {
    // For a message that is already a value map; it skips the JSON decoding and the type check of
    // the other overload.
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) {
        registry->handle(message);
    }
}

// Transport events.

void SFSClient::onConnection(const engine::Notice& object) {
    // A new connection: nothing sent before is answered on it.
    forgetSent();
    logConnectionEvent(kEventConnectOk, "");
    post(NETWORK_SFS_CONNECTION_OK);
    // The notification that connect also posts for an address already connected, so a listener to
    // this one hears both cases. The network one above is posted only for a connection the
    // transport reports.
    post(SFS_CONNECTION);
}

void SFSClient::onConnectionLost(const engine::Notice& object) {
    // Done before the check for an empty notice, so a loss reported without details still ends the
    // record, though nothing is then logged as an event or posted.
    forgetSent();
    if (object.empty()) {
        return;
    }
    const std::string reason = try_get_string_value(payloadOf(object), kKeyReason, "");
    engine::Log::info("SFSClient connection lost: %s", reason.c_str());
    logConnectionEvent(kEventConnectLost, reason);
    post(NETWORK_SFS_CONNECTION_LOST);
    post(SFS_CONNECTION_LOST);
}

void SFSClient::onConnectionError(const engine::Notice& object) {
    if (object.empty()) {
        return;
    }
    // The transport's error text becomes the event's message, or an empty one when the payload has
    // no such key. The kept sends are not touched here.
    logConnectionEvent(kEventConnectError, try_get_string_value(payloadOf(object), kKeyError, ""));
    post(NETWORK_SFS_CONNECTION_ERROR);
    post(SFS_CONNECTION_ERROR);
}

void SFSClient::onConnectionRetry(const engine::Notice& object) {
    logConnectionEvent(kEventConnectRetry, "");
    post(NETWORK_SFS_CONNECTION_RETRY);
}

// Neither retry nor resume ends the sent record: kept requests go on awaiting their answers under
// the same connection number.
void SFSClient::onConnectionResume(const engine::Notice& object) {
    logConnectionEvent(kEventConnectResume, "");
    post(NETWORK_SFS_CONNECTION_RESUME);
}

void SFSClient::onLogin(const engine::Notice& object) {
    logConnectionEvent(kEventLoginOk, "");
    // The payload is passed on whole, so listeners can read the login's values; a notice without a
    // map gives them an empty one.
    post(SFS_LOGIN_SUCCESS, payloadOf(object));
}

void SFSClient::onLoginError(const engine::Notice& object) {
    logConnectionEvent(kEventLoginError, "");
    post(SFS_LOGIN_ERROR, payloadOf(object));
}

// Leaves the sent record alone, since a logout does not end the connection; the record is cleared
// when the connection itself ends.
void SFSClient::onLogout(const engine::Notice& object) {
    logConnectionEvent(kEventLogout, "");
    post(SFS_LOGOUT);
}

void SFSClient::onUDPInit(const engine::Notice& object) { logConnectionEvent(kEventUdpInit, ""); }

void SFSClient::onUDPInitError(const engine::Notice& object) { logConnectionEvent(kEventUdpError, ""); }

void SFSClient::onSocketError(const engine::Notice& object) {
    logConnectionEvent(kEventSocketError, "");
    const engine::ValueMap& payload = payloadOf(object);
    // With an "errorMessage" of "timeout", two events are logged: "socket_error" and then one
    // named "timeout". Without the key only the first is logged.
    if (valuemap_contains_key(payload, kKeyErrorMessage)) {
        logConnectionEvent(try_get_string_value(payload, kKeyErrorMessage, ""), "");
    }
}
