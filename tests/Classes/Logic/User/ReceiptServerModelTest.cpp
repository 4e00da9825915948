// Store receipts against a small model of the store's server, over generated
// sessions: purchases at random times, each credited at its k-th send or
// refused every time; refusals naming the order, the send's "message_id" or
// nothing; answers late, in bursts, or never; the GL thread standing still
// while the network thread dispatches; reconnects and restarts; then a last
// login to a server that answers every send naming the order. The receipts'
// own code runs as in the game (the dispatch, the record of sends, the GL
// frame, the scheduler's holds); each session is checked against what the
// model's server did, and what a player must have seen because of it.
//
// KC_RECEIPT_SESSIONS=<n> plays n sessions (seeds 1..n) in place of the CI
// count; KC_RECEIPT_SEED=<seed> plays that seed alone, with the engine's log
// and the session's events printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

#include "../../Plugin/RecordingPlatformClient.h"
#include "../AnswerJournalFixture.h"
#include "Data/GameUser.h"
#include "Data/User/PendingPurchases.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "TransportStandIn.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"

namespace receipt_server_model {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr const char* kPlayer = "p1";
constexpr const char* kStoreKey = "p1pending_purchases";
constexpr int64_t kToday = 1798761600000LL;
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
// Every receipt has ended this long after the last login.
constexpr int64_t kAllEndedAfter = 25 * kMinute;
// The sessions of a CI run.
constexpr int kDefaultSessions = 2000;
// A send's timing is read after the frame it went in: this much rounding.
constexpr int64_t kTimingSlackMs = 50;
// Timelines printed in full of the failing sessions, the others by their seed.
constexpr int kTimelinesPrinted = 3;

// The holds of the receipts' rule: on one connection 30 s after a receipt's
// first send, doubling with each send up to 15 minutes; after a new login, a
// receipt whose last send the connection took unanswered waits nothing the
// first time, then the same growing hold from its last sending.
int64_t holdAfterSends(int sends) {
    int64_t hold = 30 * kSecond;
    for (int n = 1; n < sends && hold < 15 * kMinute; ++n) hold *= 2;
    return std::min(hold, 15 * kMinute);
}
int64_t holdAfterLosses(int losses) { return losses <= 1 ? 0 : holdAfterSends(losses - 1); }

// splitmix64: the same sessions on every platform and library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x2545F4914F6CDD1DULL + 1) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int64_t between(int64_t low, int64_t high) {
        return low + static_cast<int64_t>(next() % static_cast<uint64_t>(high - low + 1));
    }
    bool percent(int64_t chance) { return between(0, 99) < chance; }

private:
    uint64_t state_;
};

std::string seconds(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(ms) / 1000.0);
    return text;
}

// The promises a session can break, as the run's summary counts them.
constexpr const char* kCreditedError = "a receipt the server credited showed the error window";
constexpr const char* kCreditedErrorLast = "a receipt the server credited showed the error window last";
constexpr const char* kCreditedErrorInOneFrame =
    "a receipt whose send's refusal and credit were read in one frame showed the error window";
constexpr const char* kCreditedWindows = "a receipt the server credited showed no success window, or more than one";
constexpr const char* kRefusedSuccess = "a receipt never credited showed a success window";
constexpr const char* kRefusedErrors = "a receipt never credited showed more than one error window";
constexpr const char* kRefusedNoWindow = "a receipt never credited ended with no window";
constexpr const char* kLeftEarly =
    "a receipt never credited left the store before the server refused every send of it on that connection";
constexpr const char* kNotShownWhenProven =
    "a receipt whose every send on its connection was refused naming it showed no error window then";
constexpr const char* kWindowOfNoReceipt = "a window of no receipt";
constexpr const char* kSentInItsHold = "a receipt went again within its hold";
constexpr const char* kSentAfterItEnded = "a receipt went again after it ended";
constexpr const char* kStillKept = "a receipt still kept 25 minutes after the last login";
constexpr const char* kModelFault = "the model itself went wrong: a fault of the test";

struct Failure {
    const char* kind;
    std::string what;
};

// ---- The session's plan, from its seed

struct PlannedPurchase {
    std::string order;
    int64_t atMs = 0;
    int creditAt = 0;  // the server credits its k-th send; 0: refuses every send
};

enum class BreakKind { Reconnect, Restart };

struct PlannedBreak {
    BreakKind kind = BreakKind::Reconnect;
    int64_t atMs = 0;
    int64_t offlineMs = 0;  // before the next login
};

struct Standstill {
    int64_t atMs = 0;
    int64_t forMs = 0;
};

struct Plan {
    uint64_t seed = 0;
    std::vector<PlannedPurchase> purchases;
    std::vector<PlannedBreak> breaks;
    std::vector<Standstill> standstills;
    int64_t lastLoginMs = 0;
    int neverPercent = 0;         // answers of the connections before the last that never come
    int orderPercent = 0;         // refusals naming the order; then
    int messagePercent = 0;       // naming the send's "message_id"; the rest naming nothing
    bool refusalThenCredit = false;  // one send the server credits is refused first
    int secondCreditPercent = 0;  // credits answered a second time
    int64_t burstMs = 0;          // answers due this close to the first are dispatched together
    int64_t frameMs = 2000;       // the longest frame while receipts are kept
};

Plan planOf(uint64_t seed) {
    Random random(seed);
    Plan plan;
    plan.seed = seed;
    const int purchases = static_cast<int>(random.between(1, 6));
    const int64_t spread = random.percent(50) ? kMinute : 10 * kMinute;
    for (int n = 0; n < purchases; ++n) {
        PlannedPurchase purchase;
        purchase.order = "GPA." + std::to_string(n + 1);
        purchase.atMs = random.between(kSecond, spread);
        purchase.creditAt = random.percent(30) ? 0 : static_cast<int>(random.between(1, 4));
        plan.purchases.push_back(purchase);
    }
    std::sort(plan.purchases.begin(), plan.purchases.end(),
              [](const PlannedPurchase& a, const PlannedPurchase& b) { return a.atMs < b.atMs; });
    const int64_t lastPurchase = plan.purchases.back().atMs;
    // Breaks one after another, none while offline from the one before.
    int64_t free = random.between(0, 2 * kMinute);
    const int breaks = static_cast<int>(random.between(0, 3));
    for (int n = 0; n < breaks; ++n) {
        PlannedBreak cut;
        cut.kind = random.percent(30) ? BreakKind::Restart : BreakKind::Reconnect;
        cut.atMs = free + random.between(kSecond, 8 * kMinute);
        cut.offlineMs = random.percent(50) ? 0 : random.between(kSecond, kMinute);
        free = cut.atMs + cut.offlineMs + kSecond;
        plan.breaks.push_back(cut);
    }
    // The GL thread stands still now and then, half the times just after a
    // purchase, while its first answers may be on their way.
    const int standstills = static_cast<int>(random.between(0, 3));
    for (int n = 0; n < standstills; ++n) {
        Standstill stand;
        const PlannedPurchase& after = plan.purchases[random.between(0, purchases - 1)];
        stand.atMs = random.percent(50) ? after.atMs + random.between(0, 3 * kSecond)
                                        : random.between(kSecond, 15 * kMinute);
        stand.forMs = random.between(10 * kSecond, kMinute);
        plan.standstills.push_back(stand);
    }
    std::sort(plan.standstills.begin(), plan.standstills.end(),
              [](const Standstill& a, const Standstill& b) { return a.atMs < b.atMs; });
    int64_t still = 0;
    for (Standstill& stand : plan.standstills) {
        stand.atMs = std::max(stand.atMs, still);
        still = stand.atMs + stand.forMs + kSecond;
    }
    plan.lastLoginMs = std::max({lastPurchase, free, still}) + random.between(30 * kSecond, 15 * kMinute);
    plan.neverPercent = static_cast<int>(random.between(0, 25));
    plan.orderPercent = static_cast<int>(random.between(0, 100));
    plan.messagePercent = static_cast<int>(random.between(0, 100 - plan.orderPercent));
    plan.refusalThenCredit = random.percent(25);
    plan.secondCreditPercent = random.percent(30) ? 25 : 0;
    const int64_t bursts[] = {0, 500, 3 * kSecond, 10 * kSecond};
    plan.burstMs = bursts[random.between(0, 3)];
    return plan;
}

// What kind of session the plan makes, for the counts of a run.
std::vector<std::string> kindsOf(const Plan& plan) {
    std::vector<std::string> kinds;
    const std::size_t purchases = plan.purchases.size();
    kinds.push_back(std::to_string(purchases) + (purchases == 1 ? " purchase" : " purchases"));
    bool reconnect = false;
    bool restart = false;
    for (const PlannedBreak& cut : plan.breaks) (cut.kind == BreakKind::Restart ? restart : reconnect) = true;
    if (reconnect) kinds.push_back("a reconnect");
    if (restart) kinds.push_back("a restart");
    if (!plan.standstills.empty()) kinds.push_back("the GL thread standing still");
    if (plan.refusalThenCredit) kinds.push_back("a server refusing one send first that it credits");
    if (plan.secondCreditPercent > 0) kinds.push_back("second credits");
    if (plan.burstMs > 0) kinds.push_back("answers in bursts");
    if (plan.neverPercent > 0) kinds.push_back("answers never coming");
    const bool refusedEveryTime = std::any_of(plan.purchases.begin(), plan.purchases.end(),
                                              [](const PlannedPurchase& p) { return p.creditAt == 0; });
    if (refusedEveryTime) kinds.push_back("a receipt refused every time");
    return kinds;
}

// ---- The server's truth

// One "ps" as the server took it.
struct ServerSend {
    std::string order;
    int64_t messageId = 0;
    int connection = 0;
    int life = 0;  // the engine life it went in
    int64_t atMs = 0;
    int index = 0;  // the order's sends taken so far, this one included
    int refusals = 0;  // dispatched to the client
    bool refusedNamingIt = false;  // by a refusal naming its order or its "message_id"
    bool credited = false;  // a credit of it dispatched to the client
};

struct PendingAnswer {
    std::size_t send = 0;
    bool credit = false;
    ValueMap params;
    std::string text;
    bool beforeItsCredit = false;  // the refusal of a send the server credits after it
    bool named = false;            // it names the receipt: its order or the send's "message_id"
};

// What the player saw of a receipt, and when it left the store.
struct ReceiptSeen {
    std::vector<bool> windows;  // in order: true a success window, false an error window
    int64_t leftAtMs = -1;
    bool leftRefusedEverySend = false;  // every send of this connection refused when it left
    bool provenUnshown = false;         // refused in every reading, and still kept
};

// A receipt's sends for the holds: on which connection, how many there, the
// last one, and the connections in a row that took its last send unanswered.
struct ReceiptHolds {
    int connection = 0;
    int sends = 0;
    int64_t lastSentMs = -1;
    std::size_t lastSend = 0;
    int losses = 0;
};

class ReceiptServerModelTest : public AnswerJournalFixture {
protected:
    void SetUp() override {
        AnswerJournalFixture::SetUp();
        transportStandIn_.put(&transport);
        // The device's own folder: the engine's reset removes a folder it made
        // itself. In memory where the system has it: the store syncs each write.
        std::error_code noMemory;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", noMemory)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "receipt-model-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        device_ = pattern;
    }
    void TearDown() override {
        AnswerJournalFixture::TearDown();
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
        engine::Engine::reset();
        std::error_code ignored;
        if (!device_.empty()) std::filesystem::remove_all(device_, ignored);
    }

    // Plays the session; its failures, empty when it kept every promise.
    std::vector<Failure> play(const Plan& plan);
    bool answeredTwice() const { return answeredTwice_; }
    std::string timeline() const {
        std::string text;
        for (const std::string& line : timeline_) text += "    " + line + "\n";
        return text;
    }

private:
    int64_t now() const { return engine::Clock::steadyMillis() - startMs_; }
    void note(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char line[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        timeline_.push_back(seconds(now()) + "  " + line);
    }
    // A broken promise: its kind, for the run's summary, and what this session showed.
    void fail(const char* kind, const std::string& what) {
        failures_.push_back(Failure{kind, what});
        timeline_.push_back(seconds(now()) + "  FAILED: " + what);
    }

    // A new engine life: the process started again, the device's store read
    // afresh; the steady clock goes on.
    void newEngineLife() {
        const int64_t steady = engine::Clock::steadyMillis();
        AnswerJournalFixture::TearDown();
        transportStandIn_.end();
        engine::Engine::reset();
        engine::FileUtils::getInstance().setWritablePath(device_);
        AnswerJournalFixture::SetUp();
        engine::Clock::useSystemClock();
        engine::Clock::useManualClock(steady);
        transportStandIn_.put(&transport);
        online(false);
        ASSERT_NE(UserManager::getInstance(), nullptr);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId(kPlayer);
        watch({"ui_exchange_ok", "ui_exchange_error"});
        seenPosts_ = posts.size();
        ++life_;
    }
    void online(bool on) {
        transport.connected = on;
        transport.user = on;
    }
    // A new connection and its login answer, which fills the player state in
    // a GL frame. What the last connection left awaiting went with its end.
    void login() {
        collectSends();
        if (transport.connected) fail(kModelFault, "the model logged in on a live connection");
        online(true);
        readSince_ = true;
        ++connection_;
        note("login on connection %d", connection_);
        JoinZoneHandler::getInstance()->handle({{"user", ValueMap{{"id", kPlayer}, {"sid", 1}}},
                                                {"general", ValueMap{{"target_id", kPlayer}}},
                                                {"village", ValueMap{{"id", 88001}}},
                                                {"queue", ValueMap{{"march_queue", ValueVector{}}}}});
        frame(16);
    }
    // The connection ends: the answers on their way are lost with it.
    void connectionEnds() {
        collectSends();
        if (!pending_.empty()) note("connection %d ends, %zu answers lost with it", connection_, pending_.size());
        else note("connection %d ends", connection_);
        pending_.clear();
        for (auto& [order, holds] : holds_) {
            if (holds.connection != connection_ || holds.sends == 0) continue;
            const ServerSend& last = sends_[holds.lastSend];
            holds.losses = last.refusals > 0 || last.credited ? 0 : holds.losses + 1;
        }
        online(false);
        SFSClient::getInstance()->onConnectionLost(engine::Notice());
    }
    void buy(const PlannedPurchase& purchase) {
        note("the store reports %s paid", purchase.order.c_str());
        readSince_ = true;
        const std::string record = R"({"orderId":")" + purchase.order + R"(","productId":"gems_7","purchaseToken":"t-)" +
                                   purchase.order + R"("})";
        ValueMap result{{"msg", record}, {"sign", "signature-" + purchase.order}};
        engine::NotificationCenter::getInstance().postNotification("google_play_payment_ok", &result);
        collectSends();
        observe();
    }
    // One GL frame of that length: timers due go, answers dispatched are read.
    void frame(int64_t ms) {
        ++frames_;
        step(static_cast<float>(ms) / 1000.0f);
        collectSends();
        observe();
    }

    void collectSends();
    void serverTakes(std::size_t index);
    void schedule(int64_t atMs, PendingAnswer answer);
    void refuse(const ServerSend& send, PendingAnswer& answer);
    void dispatchDue(int64_t untilMs);
    void observe();
    std::string orderOfWindow(const ValueMap& object) const;
    void check(const Plan& plan);

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
    std::string device_;  // the device's writable folder, kept across engine lives

    const Plan* plan_ = nullptr;
    Random random_{0};
    int64_t startMs_ = 0;
    int connection_ = 0;
    int life_ = 0;
    bool lastConnection_ = false;
    bool refusalThenCreditPlayed_ = false;
    bool answeredTwice_ = false;  // the server answered one send twice: a refusal, then its credit
    std::size_t twiceSend_ = 0;   // that send
    uint64_t twiceRefusedRead_ = 0;  // the frames that read its refusal and its credit
    uint64_t twiceCreditRead_ = 0;
    uint64_t frames_ = 0;
    std::vector<ServerSend> sends_;
    std::map<std::string, int> taken_;  // sends the server took of each order
    std::map<std::string, bool> credited_;  // the server credited the order (its answer may have been lost)
    std::set<std::string> creditCame_;      // a credit of the order was dispatched
    std::multimap<int64_t, PendingAnswer> pending_;
    std::map<std::string, ReceiptSeen> seen_;
    std::map<std::string, ReceiptHolds> holds_;
    std::string storedText_;
    bool readSince_ = false;  // an answer dispatched, a purchase or a login since the last look
    std::vector<std::string> kept_;
    std::size_t seenPosts_ = 0;
    std::vector<std::string> timeline_;
    std::vector<Failure> failures_;
};

const PlannedPurchase* purchaseOf(const Plan& plan, const std::string& order) {
    for (const PlannedPurchase& purchase : plan.purchases) {
        if (purchase.order == order) return &purchase;
    }
    return nullptr;
}

void ReceiptServerModelTest::collectSends() {
    const std::vector<SFSExtensionRequest> sent = transport.sent();
    transport.clear();
    for (const SFSExtensionRequest& request : sent) {
        if (request.getCommand() != "ps") continue;
        ServerSend send;
        send.order = request.getParams().at("order_id").asString();
        send.messageId = request.getParams().at("message_id").asInt64();
        send.connection = connection_;
        send.life = life_;
        send.atMs = now();
        send.index = ++taken_[send.order];
        sends_.push_back(send);
        note("ps %s went (its send %d, message_id %" PRId64 ")", send.order.c_str(), send.index, send.messageId);
        // The holds.
        ReceiptHolds& holds = holds_[send.order];
        if (seen_[send.order].leftAtMs >= 0) fail(kSentAfterItEnded, send.order + " went again after it ended");
        if (holds.lastSentMs >= 0) {
            // After a login the hold counts the connections that took its last
            // send unanswered in every reading: the server's own answers are
            // one reading, unless it answered a send twice.
            const bool sameConnection = holds.connection == connection_;
            const int64_t hold = sameConnection ? holdAfterSends(holds.sends)
                                 : answeredTwice_ ? 0
                                                  : holdAfterLosses(holds.losses);
            if (send.atMs - holds.lastSentMs + kTimingSlackMs < hold) {
                fail(kSentInItsHold, send.order + " went " + seconds(send.atMs - holds.lastSentMs) + " after its send before, " +
                     (sameConnection ? "on the same connection" : "after a login") + ": its hold is " +
                     seconds(hold));
            }
            if (!sameConnection) holds.sends = 0;
        }
        holds.connection = connection_;
        ++holds.sends;
        holds.lastSentMs = send.atMs;
        holds.lastSend = sends_.size() - 1;
        serverTakes(sends_.size() - 1);
    }
}

void ReceiptServerModelTest::refuse(const ServerSend& send, PendingAnswer& answer) {
    answer.params = {{"response_status", 500}};
    const int64_t roll = lastConnection_ ? 0 : random_.between(0, 99);
    answer.named = roll < plan_->orderPercent + plan_->messagePercent;
    if (roll < plan_->orderPercent) {
        answer.params.emplace("order_id", send.order);
        answer.text = "refused naming " + send.order;
    } else if (answer.named) {
        answer.params.emplace("message_id", Value(send.messageId));
        answer.text = "refused naming the message_id of " + send.order + "'s send " + std::to_string(send.index);
    } else {
        answer.text = "refused naming nothing (" + send.order + "'s send " + std::to_string(send.index) + ")";
    }
}

// The server's answer to a send it took: a refusal before the receipt's
// credit is due, its credit at its k-th send, "already credited" after it.
void ReceiptServerModelTest::serverTakes(std::size_t index) {
    const ServerSend send = sends_[index];
    const PlannedPurchase* purchase = purchaseOf(*plan_, send.order);
    if (purchase == nullptr) {
        fail(kModelFault, "a receipt of no purchase went: " + send.order);
        return;
    }
    const bool credit = purchase->creditAt != 0 && send.index >= purchase->creditAt;
    if (!lastConnection_ && random_.percent(plan_->neverPercent)) {
        note("  the server will never answer it");
        if (credit) credited_[send.order] = true;
        return;
    }
    const int64_t delay = random_.between(0, 200 * kSecond);
    PendingAnswer answer;
    answer.send = index;
    answer.credit = credit;
    if (!credit) {
        refuse(send, answer);
        schedule(send.atMs + delay, answer);
        return;
    }
    credited_[send.order] = true;
    const bool already = send.index > purchase->creditAt;
    answer.params = {{"purchase_diamond", 500}};
    if (already) answer.params.emplace("already_credited", true);
    if (lastConnection_ || random_.percent(50)) {
        answer.params.emplace("order_id", send.order);
        answer.text = std::string(already ? "already credited" : "credited") + " naming " + send.order;
    } else {
        // "Already credited" may name the send it credited, of an earlier
        // connection: one the client still knows, in this engine life.
        const ServerSend* named = &send;
        for (const ServerSend& earlier : sends_) {
            if (!already || earlier.order != send.order || earlier.index != purchase->creditAt) continue;
            if (earlier.life == send.life && random_.percent(50)) named = &earlier;
        }
        answer.params.emplace("message_id", Value(named->messageId));
        answer.text = std::string(already ? "already credited" : "credited") + " naming the message_id of " +
                      send.order + "'s send " + std::to_string(named->index);
    }
    int64_t at = send.atMs + delay;
    if (plan_->refusalThenCredit && !refusalThenCreditPlayed_ && !already && !lastConnection_) {
        // Its verification pending, the server refuses it first.
        refusalThenCreditPlayed_ = true;
        PendingAnswer refusal;
        refusal.send = index;
        refuse(send, refusal);
        refusal.text += ", its credit to come";
        refusal.beforeItsCredit = true;
        twiceSend_ = index;
        schedule(at, refusal);
        const int64_t gaps[] = {0, kSecond, random_.between(kSecond, kMinute), kMinute};
        at += gaps[random_.between(0, 3)];
    }
    if (plan_->secondCreditPercent > 0 && !lastConnection_ && random_.percent(plan_->secondCreditPercent)) {
        PendingAnswer twice = answer;
        twice.text += ", a second time";
        schedule(at + random_.between(0, 100 * kSecond), twice);
    }
    schedule(at, answer);
}

void ReceiptServerModelTest::schedule(int64_t atMs, PendingAnswer answer) {
    note("  answer at %s: %s", seconds(atMs).c_str(), answer.text.c_str());
    pending_.emplace(atMs, std::move(answer));
}

// The network thread dispatches the answers due by then, one after another.
void ReceiptServerModelTest::dispatchDue(int64_t untilMs) {
    while (!pending_.empty() && pending_.begin()->first <= untilMs) {
        PendingAnswer answer = std::move(pending_.begin()->second);
        pending_.erase(pending_.begin());
        ServerSend& send = sends_[answer.send];
        if (answer.credit) {
            send.credited = true;
            creditCame_.insert(send.order);
        } else {
            ++send.refusals;
            send.refusedNamingIt = send.refusedNamingIt || answer.named;
        }
        // Read in the next GL frame.
        if (answer.beforeItsCredit) {
            answeredTwice_ = true;
            twiceRefusedRead_ = frames_ + 1;
        } else if (answer.credit && answer.send == twiceSend_ && twiceCreditRead_ == 0) {
            twiceCreditRead_ = frames_ + 1;
        }
        note("dispatch: %s", answer.text.c_str());
        readSince_ = true;
        dispatch("eps", answer.params);
    }
}

std::string ReceiptServerModelTest::orderOfWindow(const ValueMap& object) const {
    const std::string order = PendingPurchases::orderOf(object);
    if (!order.empty()) return order;
    const auto id = object.find("message_id");
    if (id == object.end() || id->second.isContainer()) return std::string();
    for (auto send = sends_.rbegin(); send != sends_.rend(); ++send) {
        if (send->messageId == id->second.asInt64()) return send->order;
    }
    return std::string();
}

// What the player saw since the last look: the windows, and the receipts that
// left the store. A window naming no receipt is taken as that of a receipt
// that left the store meanwhile with no window naming it.
void ReceiptServerModelTest::observe() {
    // A frame that read no answer, after no purchase and no login, changes nothing a player sees.
    if (!readSince_ && seenPosts_ == posts.size()) return;
    readSince_ = false;
    std::vector<std::pair<bool, std::string>> windows;
    for (; seenPosts_ < posts.size(); ++seenPosts_) {
        const SeenAnswerPost& post = posts[seenPosts_];
        if (post.name != "ui_exchange_ok" && post.name != "ui_exchange_error") continue;
        windows.emplace_back(post.name == "ui_exchange_ok", orderOfWindow(post.object));
    }
    std::vector<std::string> left;
    const std::string stored = engine::UserStore::getInstance().getStringForKey(kStoreKey);
    if (stored != storedText_) {
        storedText_ = stored;
        std::vector<std::string> kept;
        for (const Value& receipt : PendingPurchases::all()) {
            kept.push_back(PendingPurchases::orderOf(receipt.asValueMap()));
        }
        for (const std::string& order : kept_) {
            if (std::find(kept.begin(), kept.end(), order) == kept.end()) left.push_back(order);
        }
        kept_ = kept;
    }
    for (const std::string& order : left) {
        ReceiptSeen& seen = seen_[order];
        seen.leftAtMs = now();
        bool sent = false;
        bool refused = true;
        for (const ServerSend& send : sends_) {
            if (send.order != order || send.connection != connection_) continue;
            sent = true;
            refused = refused && send.refusals > 0 && !send.credited;
        }
        seen.leftRefusedEverySend = sent && refused;
        note("%s left the store", order.c_str());
    }
    std::vector<std::string> unnamed = left;
    for (const auto& [ok, order] : windows) {
        unnamed.erase(std::remove(unnamed.begin(), unnamed.end(), order), unnamed.end());
    }
    for (const auto& [ok, named] : windows) {
        std::string order = named;
        if (order.empty() && !unnamed.empty()) {
            order = unnamed.front();
            unnamed.erase(unnamed.begin());
        }
        if (order.empty()) {
            // Where the server answered one send twice, its refusal may leave a
            // later one no send to answer, and that one shows at once.
            if (ok || !answeredTwice_) {
                fail(kWindowOfNoReceipt, std::string(ok ? "a success" : "an error") + " window of no receipt");
            } else {
                note("an error window of no receipt");
            }
            continue;
        }
        seen_[order].windows.push_back(ok);
        note("%s window: %s", ok ? "success" : "error", order.c_str());
    }
    // A receipt whose every send on this connection the server refused by
    // refusals naming it is refused in every reading: its window shows then.
    if (answeredTwice_) return;
    for (const std::string& order : kept_) {
        bool sent = false;
        bool refused = true;
        for (const ServerSend& send : sends_) {
            if (send.order != order || send.connection != connection_) continue;
            sent = true;
            refused = refused && send.refusedNamingIt;
        }
        ReceiptSeen& seen = seen_[order];
        if (!sent || !refused || seen.provenUnshown) continue;
        seen.provenUnshown = true;
        fail(kNotShownWhenProven, order + " stays kept, every send of it on this connection refused naming it");
    }
}

std::vector<Failure> ReceiptServerModelTest::play(const Plan& plan) {
    plan_ = &plan;
    random_ = Random(plan.seed ^ 0x5eedULL);
    connection_ = 0;
    lastConnection_ = false;
    refusalThenCreditPlayed_ = false;
    answeredTwice_ = false;
    twiceSend_ = 0;
    twiceRefusedRead_ = 0;
    twiceCreditRead_ = 0;
    sends_.clear();
    taken_.clear();
    credited_.clear();
    creditCame_.clear();
    pending_.clear();
    seen_.clear();
    holds_.clear();
    storedText_.clear();
    readSince_ = false;
    kept_.clear();
    timeline_.clear();
    failures_.clear();

    posts.clear();
    newEngineLife();
    engine::UserStore::getInstance().deleteValueForKey(kStoreKey);
    engine::UserStore::getInstance().flush();
    engine::Clock::useSystemClock();
    engine::Clock::useManualClock(kToday);
    startMs_ = engine::Clock::steadyMillis();
    transport.clear();
    login();

    std::size_t nextPurchase = 0;
    std::size_t nextBreak = 0;
    std::size_t nextStandstill = 0;
    int64_t loginDue = -1;
    int64_t endMs = -1;
    while (true) {
        const int64_t at = now();
        if (endMs >= 0 && at >= endMs) break;
        // The next event, and a frame at least every frameMs while receipts are kept.
        int64_t next = endMs >= 0 ? endMs : plan.lastLoginMs;
        if (nextPurchase < plan.purchases.size()) next = std::min(next, plan.purchases[nextPurchase].atMs);
        if (nextBreak < plan.breaks.size()) next = std::min(next, plan.breaks[nextBreak].atMs);
        if (nextStandstill < plan.standstills.size()) next = std::min(next, plan.standstills[nextStandstill].atMs);
        if (loginDue >= 0) next = std::min(next, loginDue);
        if (!pending_.empty()) next = std::min(next, pending_.begin()->first);
        if (!kept_.empty()) next = std::min(next, at + plan.frameMs);
        if (next > at) {
            frame(next - at);
            continue;
        }
        if (!pending_.empty() && pending_.begin()->first <= at) {
            dispatchDue(at + plan.burstMs);
            frame(16);
            continue;
        }
        if (nextStandstill < plan.standstills.size() && plan.standstills[nextStandstill].atMs <= at) {
            const Standstill& stand = plan.standstills[nextStandstill++];
            note("the GL thread stands still for %s", seconds(stand.forMs).c_str());
            const int64_t until = at + stand.forMs;
            while (!pending_.empty() && pending_.begin()->first <= until) {
                engine::Clock::advance(std::max<int64_t>(0, pending_.begin()->first - now()));
                dispatchDue(now() + plan.burstMs);
            }
            engine::Clock::advance(until - now());
            note("the GL thread runs again");
            frame(16);
            continue;
        }
        if (nextPurchase < plan.purchases.size() && plan.purchases[nextPurchase].atMs <= at) {
            buy(plan.purchases[nextPurchase++]);
            continue;
        }
        if (loginDue >= 0 && loginDue <= at) {
            loginDue = -1;
            login();
            continue;
        }
        if (nextBreak < plan.breaks.size() && plan.breaks[nextBreak].atMs <= at) {
            // A break that the GL thread's standstill held back may come while
            // offline from the one before: the connection ended already.
            const PlannedBreak& cut = plan.breaks[nextBreak++];
            if (transport.connected) connectionEnds();
            if (cut.kind == BreakKind::Restart) {
                note("the game restarts");
                newEngineLife();
                holds_.clear();
            }
            loginDue = -1;
            if (cut.offlineMs > 0) {
                note("offline for %s", seconds(cut.offlineMs).c_str());
                loginDue = at + cut.offlineMs;
            } else {
                login();
            }
            continue;
        }
        if (endMs < 0 && at >= plan.lastLoginMs) {
            loginDue = -1;
            if (transport.connected) connectionEnds();
            lastConnection_ = true;
            note("the last login: the server answers every send naming its order");
            login();
            endMs = now() + kAllEndedAfter;
            continue;
        }
        frame(16);
    }
    collectSends();
    observe();
    check(plan);
    return failures_;
}

void ReceiptServerModelTest::check(const Plan& plan) {
    for (const PlannedPurchase& purchase : plan.purchases) {
        const std::string& order = purchase.order;
        const ReceiptSeen& seen = seen_[order];
        const auto count = [&](bool ok) { return std::count(seen.windows.begin(), seen.windows.end(), ok); };
        if (std::find(kept_.begin(), kept_.end(), order) != kept_.end()) {
            fail(kStillKept, order + " still kept " + seconds(kAllEndedAfter) + " after the last login");
        }
        if (credited_[order]) {
            // Where the server answered a send twice, a receipt its extra
            // refusal ended may never go again: only a credit that came shows.
            const bool shows = !answeredTwice_ || creditCame_.count(order) != 0;
            if (shows ? count(true) != 1 : count(true) > 1) {
                fail(kCreditedWindows, order + ", credited, showed " + std::to_string(count(true)) + " success windows");
            }
            if (!answeredTwice_ && count(false) != 0) {
                fail(kCreditedError, order + ", credited, showed the error window");
            }
            if (answeredTwice_ && shows && !seen.windows.empty() && !seen.windows.back()) {
                fail(kCreditedErrorLast, order + ", credited, showed the error window last");
            }
            // Its send's refusal and credit read in one frame: the credit alone shows.
            const bool oneFrame = answeredTwice_ && twiceRefusedRead_ == twiceCreditRead_ &&
                                  sends_[twiceSend_].order == order;
            if (oneFrame && count(false) != 0) {
                fail(kCreditedErrorInOneFrame,
                     order + ", credited, showed the error window: its send's refusal and credit read in one frame");
            }
            continue;
        }
        if (count(true) != 0) fail(kRefusedSuccess, order + ", never credited, showed a success window");
        if (count(false) > 1) {
            fail(kRefusedErrors, order + ", never credited, showed " + std::to_string(count(false)) + " error windows");
        }
        if (seen.leftAtMs >= 0 && count(false) == 0) fail(kRefusedNoWindow, order + ", never credited, ended with no window");
        if (seen.leftAtMs >= 0 && !seen.leftRefusedEverySend && !answeredTwice_) {
            fail(kLeftEarly, order + ", never credited, left the store at " + seconds(seen.leftAtMs) +
                 " before the server refused every send of it on that connection");
        }
    }
}

int sessionsToPlay() {
    const char* text = std::getenv("KC_RECEIPT_SESSIONS");
    if (text == nullptr || *text == '\0') return kDefaultSessions;
    return std::max(1, std::atoi(text));
}

TEST_F(ReceiptServerModelTest, EachReceiptShowsWhatTheServerGaveItOverGeneratedSessions) {
    const char* alone = std::getenv("KC_RECEIPT_SEED");
    std::vector<uint64_t> seeds;
    if (alone != nullptr && *alone != '\0') {
        seeds.push_back(std::strtoull(alone, nullptr, 10));
    } else {
        for (int seed = 1; seed <= sessionsToPlay(); ++seed) seeds.push_back(static_cast<uint64_t>(seed));
    }
    // The engine's lines of thousands of sessions say nothing: only a replayed seed shows them.
    const bool replay = seeds.size() == 1;
    const engine::LogSink previous =
        replay ? engine::LogSink() : engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    std::map<std::string, int> kinds;
    std::map<std::string, std::vector<uint64_t>> broken;  // the seeds that broke each promise
    std::vector<uint64_t> failed;
    std::string report;
    for (const uint64_t seed : seeds) {
        const Plan plan = planOf(seed);
        for (const std::string& kind : kindsOf(plan)) ++kinds[kind];
        const std::vector<Failure> failures = play(plan);
        if (answeredTwice()) ++kinds["a server refusing one send first that it credits: the refusal came"];
        if (failures.empty() && !replay) continue;
        std::string text = "seed " + std::to_string(seed) + ":";
        for (const Failure& failure : failures) {
            text += "\n  " + failure.what;
            std::vector<uint64_t>& of = broken[failure.kind];
            if (of.empty() || of.back() != seed) of.push_back(seed);
        }
        if (!failures.empty()) failed.push_back(seed);
        if (replay || failed.size() <= static_cast<std::size_t>(kTimelinesPrinted)) {
            text += "\n  its events:\n" + timeline();
        }
        report += text + "\n";
    }
    if (!replay) engine::Log::setSink(previous);
    std::string counts;
    for (const auto& [kind, count] : kinds) counts += "  " + kind + ": " + std::to_string(count) + "\n";
    std::printf("%zu sessions played, of them:\n%s", seeds.size(), counts.c_str());
    if (replay && failed.empty()) std::printf("%s", report.c_str());
    std::string summary;
    for (const auto& [kind, of] : broken) {
        summary += "  " + kind + ": " + std::to_string(of.size()) + " sessions, seeds";
        for (std::size_t n = 0; n < of.size() && n < 12; ++n) summary += " " + std::to_string(of[n]);
        summary += of.size() > 12 ? " ...\n" : "\n";
    }
    EXPECT_TRUE(failed.empty()) << failed.size() << " of " << seeds.size()
                                << " sessions failed (KC_RECEIPT_SEED=<seed> replays one):\n"
                                << summary << report;
}

}  // namespace receipt_server_model
