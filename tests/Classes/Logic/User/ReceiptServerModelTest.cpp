// Store receipts against a small model of the store's server, over generated
// sessions: purchases at random times, each credited at its k-th send or
// refused every time; refusals naming the order, the send's "message_id",
// both, or nothing; sends answered twice (refused while the server verifies
// and then credited, the same refusal twice, refused after the credit,
// credited twice); answers late, in bursts, or never; a purchase made between
// an answer's dispatch and the frame that reads it; the GL thread standing
// still while the network thread dispatches; reconnects and restarts; no
// main scene to show a window for a while (the loading after a restart, a
// reload), the windows of the answers read then held for the next; then a
// last login to a server that answers every send naming the order. The
// receipts' own code runs as in the game (the dispatch, the record of sends,
// the GL frame, the scheduler's holds). Every frame is judged by the receipts'
// rule, worked out here from what the model's server did and when (below,
// `judgeFrame`), and every session by what a player must have seen.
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
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <utility>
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
#include "LoosePopupLayer.h"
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
// receipt whose last send the connection took with no answer certainly of it
// waits nothing the first time, then the same growing hold from its last
// sending.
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

// The promises a session can break, as the run's summary counts them. Per
// frame, by the receipts' rule:
constexpr const char* kLeftOnOthers =
    "a receipt left the store with no credit of it read and fewer refusals certainly its own than its sends";
constexpr const char* kNotEnded =
    "a receipt whose refusals certainly its own were as many as its sends on the connection stayed kept "
    "or showed no error window then";
constexpr const char* kLoneNotShown =
    "a receipt with one send on a connection, refused there certainly, showed no error window at that refusal";
constexpr const char* kCreditUnshown =
    "a credit of a receipt kept or ended by its refusal did not end it with one success window then";
constexpr const char* kErrorWithItsCredit =
    "a receipt whose refusal and credit were read in one frame showed the error window";
constexpr const char* kWindowUndecided = "a window showed for a receipt that no answer read in that frame decided";
constexpr const char* kWindowOfNoReceipt = "a window of no receipt";
constexpr const char* kShownWithoutScene = "a window went out while no main scene could show it";
// Per session, as a player sees it:
constexpr const char* kErrorNotItsOwn = "a receipt showed the error window where the server refused none of its sends";
constexpr const char* kCreditedWindows =
    "a receipt the server credited showed no success window, or more than one, or a window after it";
constexpr const char* kRefusedSuccess = "a receipt never credited showed a success window";
constexpr const char* kRefusedErrors = "a receipt never credited showed more than one error window";
constexpr const char* kRefusedNoWindow = "a receipt never credited ended with no window";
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
    int64_t loadingMs = 0;  // a restart's: no main scene until this long after its login; 0: at once
};

struct Standstill {
    int64_t atMs = 0;
    int64_t forMs = 0;
};

// A reload: no main scene for a while, the connection kept.
struct Reload {
    int64_t atMs = 0;
    int64_t forMs = 0;
};

struct Plan {
    uint64_t seed = 0;
    std::vector<PlannedPurchase> purchases;
    std::vector<PlannedBreak> breaks;
    std::vector<Standstill> standstills;
    std::vector<Reload> reloads;
    int64_t lastLoginMs = 0;
    int neverPercent = 0;    // answers of the connections before the last that never come
    int orderPercent = 0;    // refusals naming the order; then
    int messagePercent = 0;  // naming the send's "message_id" (some the order too); the rest naming nothing
    int twicePercent = 0;    // answers given twice
    int betweenPercent = 0;  // dispatches followed by a purchase reported before the frame that reads them
    int againPercent = 0;    // of those, a purchase credited before that the store reports again
    int64_t burstMs = 0;     // answers due this close to the first are dispatched together
    int64_t frameMs = 2000;  // the longest frame while receipts are kept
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
    plan.twicePercent = random.percent(60) ? static_cast<int>(random.between(10, 50)) : 0;
    plan.betweenPercent = random.percent(60) ? static_cast<int>(random.between(20, 60)) : 0;
    plan.againPercent = random.percent(50) ? static_cast<int>(random.between(10, 50)) : 0;
    const int64_t bursts[] = {0, 500, 3 * kSecond, 10 * kSecond};
    plan.burstMs = bursts[random.between(0, 3)];
    // The loadings, from a stream of their own: the sessions above stay as they were.
    Random loadings(seed ^ 0x10adULL);
    for (PlannedBreak& cut : plan.breaks) {
        if (cut.kind == BreakKind::Restart && loadings.percent(60)) cut.loadingMs = loadings.between(500, 20 * kSecond);
    }
    const int reloads = static_cast<int>(loadings.between(0, 2));
    for (int n = 0; n < reloads; ++n) {
        Reload reload;
        const PlannedPurchase& after = plan.purchases[loadings.between(0, purchases - 1)];
        reload.atMs = loadings.percent(50) ? after.atMs + loadings.between(0, 3 * kSecond)
                                           : loadings.between(kSecond, plan.lastLoginMs);
        reload.forMs = loadings.between(2 * kSecond, 90 * kSecond);
        plan.reloads.push_back(reload);
    }
    std::sort(plan.reloads.begin(), plan.reloads.end(), [](const Reload& a, const Reload& b) { return a.atMs < b.atMs; });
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
    if (!plan.reloads.empty()) kinds.push_back("a reload");
    if (std::any_of(plan.breaks.begin(), plan.breaks.end(), [](const PlannedBreak& cut) { return cut.loadingMs > 0; })) {
        kinds.push_back("a restart's loading after its login");
    }
    if (plan.burstMs > 0) kinds.push_back("answers in bursts");
    if (plan.neverPercent > 0) kinds.push_back("answers never coming");
    const bool refusedEveryTime = std::any_of(plan.purchases.begin(), plan.purchases.end(),
                                              [](const PlannedPurchase& p) { return p.creditAt == 0; });
    if (refusedEveryTime) kinds.push_back("a receipt refused every time");
    return kinds;
}

// ---- The server's truth

enum class Naming { Order, MessageId, Both, Nothing };

// How the server answers one send twice.
enum class Twice { No, RefusedThenCredited, RefusedTwice, RefusedAfterItsCredit, CreditedTwice };

const char* twiceName(Twice form) {
    switch (form) {
        case Twice::RefusedThenCredited: return "a send refused while verified, then credited";
        case Twice::RefusedTwice: return "a send refused twice";
        case Twice::RefusedAfterItsCredit: return "a send refused after its credit";
        case Twice::CreditedTwice: return "a send credited twice";
        case Twice::No: break;
    }
    return "";
}

// One "ps" as the server took it.
struct ServerSend {
    std::string order;
    int64_t messageId = 0;
    int connection = 0;
    int life = 0;  // the engine life it went in
    int64_t atMs = 0;
    int index = 0;              // the order's sends taken so far, this one included
    uint64_t firstRefusal = 0;  // the number of the dispatch that first refused it; 0: none yet
};

struct PendingAnswer {
    std::size_t send = 0;
    bool credit = false;
    Naming naming = Naming::Nothing;
    ValueMap params;
    std::string text;
    Twice twice = Twice::No;
    bool second = false;  // the second answer of a send answered twice
};

// An answer the network thread dispatched, for the frame that reads it.
struct DispatchedAnswer {
    PendingAnswer answer;
    uint64_t number = 0;         // the session's dispatches, this one included
    std::size_t sentBefore = 0;  // the sends the server had taken by its dispatch
};

// How the receipts' rule had a receipt end, on this engine life.
enum class Ending { Kept, Refused, Credited };

// What the rule knows of a receipt: how it ended, and on the connection of
// its last refusal the refusals certainly its own.
struct Judged {
    Ending ending = Ending::Kept;
    int connection = 0;
    int certain = 0;               // counting those naming one "message_id" once
    std::set<int64_t> messageIds;  // named by them
    std::set<int64_t> answered;    // its sends an answer certainly of them answered
};

// What the answers of one frame decide of a receipt.
struct Decided {
    bool credit = false;  // a credit of it: its success window, alone
    bool quiet = false;   // an answer certainly of it after its credit: nothing shows; reported
                          // again, it may leave the store
    bool must = false;    // its certain refusals as many as its sends, each refused: its error window
    bool may = false;     // as many, but a repeat among them while a send awaits, or it went again
                          // before their reading: it may end so, or stay
    int sends = 0;        // its sends on the connection, of the refusal that decided
    std::string why;
};

// What the player saw of a receipt, and when it left the store.
struct ReceiptSeen {
    std::vector<bool> windows;  // in order: true a success window, false an error window
    int64_t leftAtMs = -1;
    bool creditSinceError = false;  // a credit of it read since its last error window
};

// A window as it went out: of the receipt its object names; no order for an
// error window naming nothing.
struct ShownWindow {
    std::string order;
    bool ok = false;
};

// One frame's answers as the rule judges them, and what left the store then.
struct FrameOfAnswers {
    std::map<std::string, Decided> decided;
    std::vector<std::string> before;  // kept before the frame
    std::vector<std::string> left;
    std::set<std::string> creditsRead;
    std::string texts;
};

// A receipt's sends for the holds: on which connection, how many there, the
// last one, and the connections in a row that took its last send with no
// answer certainly of it.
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
        windowHost_.drop();
        AnswerJournalFixture::TearDown();
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
        engine::Engine::reset();
        std::error_code ignored;
        if (!device_.empty()) std::filesystem::remove_all(device_, ignored);
    }

    // Plays the session; its failures, empty when it kept every promise.
    std::vector<Failure> play(const Plan& plan);
    // What the session played beyond its plan: each kind with its count.
    const std::map<std::string, int>& played() const { return played_; }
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
        windowHost_.drop();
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
        windowHost_.make();
        seenPosts_ = posts.size();
        // The receipts' book starts afresh: what it knew of ended receipts
        // goes. A credited purchase the store reported again and still kept
        // is now one it has never seen credited: its credit may show again.
        for (const auto& [order, judged] : judged_) {
            if (judged.ending == Ending::Credited && std::find(kept_.begin(), kept_.end(), order) != kept_.end()) {
                keptAgainOverALife_.insert(order);
            }
        }
        judged_.clear();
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
        ++connection_;
        note("login on connection %d", connection_);
        if (loading_ && loadingEndsMs_ < 0) loadingEndsMs_ = now() + loadingAfterLoginMs_;
        JoinZoneHandler::getInstance()->handle({{"user", ValueMap{{"id", kPlayer}, {"sid", 1}}},
                                                {"general", ValueMap{{"target_id", kPlayer}}},
                                                {"village", ValueMap{{"id", 88001}}},
                                                {"queue", ValueMap{{"march_queue", ValueVector{}}}}});
        frame(16);
    }
    // The connection ends: the answers on their way are lost with it. A kept
    // receipt's last send is lost with it unless an answer certainly of that
    // send came.
    void connectionEnds() {
        collectSends();
        if (!pending_.empty()) note("connection %d ends, %zu answers lost with it", connection_, pending_.size());
        else note("connection %d ends", connection_);
        pending_.clear();
        for (auto& [order, holds] : holds_) {
            if (holds.connection != connection_ || holds.sends == 0) continue;
            const ServerSend& last = sends_[holds.lastSend];
            holds.losses = judged_[order].answered.count(last.messageId) != 0 ? 0 : holds.losses + 1;
        }
        online(false);
        SFSClient::getInstance()->onConnectionLost(engine::Notice());
    }
    // No main scene for a while: the window controller has no popup layer, as
    // in a loading, until the time given (a negative time: a restart's
    // loading, which ends its while after the next login).
    void startLoading(int64_t untilMs) {
        note("no main scene: windows wait for one");
        windowHost_.drop();
        loading_ = true;
        loadingEndsMs_ = untilMs;
    }
    // A main scene runs again: what waited shows in the next frame, now and
    // then with an answer read in that frame too, whose window goes after.
    void endLoading() {
        note("a main scene runs");
        windowHost_.make();
        loading_ = false;
        loadingEndsMs_ = -1;
        if (!pending_.empty() && pending_.begin()->first - now() <= 5 * kSecond && random_.percent(50)) {
            engine::Clock::advance(std::max<int64_t>(0, pending_.begin()->first - now()));
            dispatchDue(now() + plan_->burstMs);
            ++played_["an answer read in the frame a main scene runs again"];
        }
        frame(16);
    }
    // The store reports a purchase paid: its receipt is kept and sent.
    void buy(const std::string& order) {
        note("the store reports %s paid", order.c_str());
        const std::string record =
            R"({"orderId":")" + order + R"(","productId":"gems_7","purchaseToken":"t-)" + order + R"("})";
        ValueMap result{{"msg", record}, {"sign", "signature-" + order}};
        engine::NotificationCenter::getInstance().postNotification("google_play_payment_ok", &result);
        collectSends();
        observe({});
    }
    // One GL frame of that length: the answers dispatched since the last are
    // read, then the timers due go.
    void frame(int64_t ms) {
        std::vector<DispatchedAnswer> read;
        read.swap(dispatched_);
        sentByReading_ = sends_.size();
        step(static_cast<float>(ms) / 1000.0f);
        collectSends();
        observe(read);
    }

    const PlannedPurchase* purchaseOf(const std::string& order) const;
    void reportAgain();
    void collectSends();
    void serverTakes(std::size_t index);
    void schedule(int64_t atMs, PendingAnswer answer);
    void refuse(const ServerSend& send, PendingAnswer& answer);
    void answerTwice(int64_t atMs, const ServerSend& send, PendingAnswer answer);
    void dispatchDue(int64_t untilMs);
    std::string orderOfWindow(const ValueMap& object) const;
    std::string certainlyOf(const DispatchedAnswer& dispatched) const;
    int sendsBefore(const std::string& order, int connection, std::size_t sentBefore) const;
    std::map<std::string, Decided> judgeFrame(const std::vector<DispatchedAnswer>& read);
    void observe(const std::vector<DispatchedAnswer>& read);
    std::vector<std::string> leftTheStore();
    static std::size_t heldBlock(const FrameOfAnswers& frame, const std::vector<ShownWindow>& windows,
                                 std::size_t from);
    void judgeShown(const FrameOfAnswers& frame, const std::vector<ShownWindow>& windows,
                    const std::set<std::string>& creditedSince);
    void judged(const std::string& order, const Decided& decided, bool wasKept, bool left, int successes, int errors,
                const std::string& read);
    void failOnce(const char* kind, const std::string& order, const std::string& what);
    void check(const Plan& plan);

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
    LoosePopupLayer windowHost_;
    std::string device_;  // the device's writable folder, kept across engine lives

    const Plan* plan_ = nullptr;
    Random random_{0};
    int64_t startMs_ = 0;
    int connection_ = 0;
    int life_ = 0;
    bool lastConnection_ = false;
    uint64_t dispatches_ = 0;
    std::size_t sentByReading_ = 0;  // the sends the server had taken when the last frame read its answers
    std::vector<ServerSend> sends_;
    std::map<std::string, int> taken_;  // sends the server took of each order
    std::map<std::string, bool> credited_;  // the server credited the order (its answer may have been lost)
    std::set<std::string> reportedAgain_;       // reported again by the store after its credit
    std::set<std::string> keptAgainOverALife_;  // and kept so into a new engine life
    std::multimap<int64_t, PendingAnswer> pending_;
    std::vector<DispatchedAnswer> dispatched_;  // not read yet
    std::map<std::string, Judged> judged_;
    std::map<std::string, ReceiptSeen> seen_;
    std::map<std::string, ReceiptHolds> holds_;
    std::string storedText_;
    std::vector<PlannedPurchase> extras_;  // bought beyond the plan, between a dispatch and its reading
    std::vector<std::string> kept_;
    std::size_t seenPosts_ = 0;
    bool loading_ = false;            // no main scene to show a window
    int64_t loadingEndsMs_ = -1;      // negative: a restart's loading before its login
    int64_t loadingAfterLoginMs_ = 0;
    std::vector<FrameOfAnswers> heldFrames_;  // judged while no main scene ran; their windows still to come
    std::set<std::pair<std::string, std::string>> failedOnce_;  // (kind, order)
    std::map<std::string, int> played_;
    std::vector<std::string> timeline_;
    std::vector<Failure> failures_;
};

const PlannedPurchase* ReceiptServerModelTest::purchaseOf(const std::string& order) const {
    for (const std::vector<PlannedPurchase>* purchases : {&plan_->purchases, &extras_}) {
        for (const PlannedPurchase& purchase : *purchases) {
            if (purchase.order == order) return &purchase;
        }
    }
    return nullptr;
}

// Between an answer's dispatch and its reading, the store reports again a
// purchase credited in this engine life (its receipt kept and sent anew),
// once at most, not after the last login: the credit stands, whatever the
// server answers now.
void ReceiptServerModelTest::reportAgain() {
    if (plan_->againPercent == 0 || lastConnection_) return;
    std::vector<std::string> credited;
    for (const auto& [order, judged] : judged_) {
        if (judged.ending == Ending::Credited && std::find(kept_.begin(), kept_.end(), order) == kept_.end() &&
            reportedAgain_.count(order) == 0) {
            credited.push_back(order);
        }
    }
    if (credited.empty()) return;
    const std::string order = credited[static_cast<std::size_t>(random_.between(0, static_cast<int64_t>(credited.size()) - 1))];
    note("between the dispatch and the frame reading it, a purchase credited before:");
    ++played_["a credited purchase the store reported again, between an answer's dispatch and its reading"];
    reportedAgain_.insert(order);
    // Kept anew: its sends and holds start again.
    holds_[order] = ReceiptHolds{};
    seen_[order].leftAtMs = -1;
    buy(order);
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
            const bool sameConnection = holds.connection == connection_;
            const int64_t hold = sameConnection ? holdAfterSends(holds.sends) : holdAfterLosses(holds.losses);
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
    answer.credit = false;
    answer.params = {{"response_status", 500}};
    const int64_t roll = lastConnection_ ? 0 : random_.between(0, 99);
    const std::string which = send.order + "'s send " + std::to_string(send.index);
    if (roll < plan_->orderPercent) {
        answer.naming = Naming::Order;
        answer.params.emplace("order_id", send.order);
        answer.text = "refused naming " + send.order;
    } else if (roll < plan_->orderPercent + plan_->messagePercent) {
        answer.naming = random_.percent(30) ? Naming::Both : Naming::MessageId;
        answer.params.emplace("message_id", Value(send.messageId));
        if (answer.naming == Naming::Both) answer.params.emplace("order_id", send.order);
        answer.text = std::string("refused naming ") + (answer.naming == Naming::Both ? send.order + " and " : "") +
                      "the message_id of " + which;
    } else {
        answer.naming = Naming::Nothing;
        answer.text = "refused naming nothing (" + which + ")";
    }
}

// The server's answer to a send it took: a refusal before the receipt's
// credit is due, its credit at its k-th send, "already credited" after it;
// now and then given twice.
void ReceiptServerModelTest::serverTakes(std::size_t index) {
    const ServerSend send = sends_[index];
    const PlannedPurchase* purchase = purchaseOf(send.order);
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
    const int64_t at = send.atMs + random_.between(0, 200 * kSecond);
    PendingAnswer answer;
    answer.send = index;
    if (!credit) {
        refuse(send, answer);
    } else {
        credited_[send.order] = true;
        answer.credit = true;
        const bool already = send.index > purchase->creditAt;
        answer.params = {{"purchase_diamond", 500}};
        if (already) answer.params.emplace("already_credited", true);
        if (lastConnection_ || random_.percent(50)) {
            answer.naming = Naming::Order;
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
            answer.naming = Naming::MessageId;
            answer.params.emplace("message_id", Value(named->messageId));
            answer.text = std::string(already ? "already credited" : "credited") + " naming the message_id of " +
                          send.order + "'s send " + std::to_string(named->index);
        }
    }
    if (!lastConnection_ && random_.percent(plan_->twicePercent)) {
        answerTwice(at, send, answer);
        return;
    }
    schedule(at, answer);
}

// The send answered twice, the second answer up to 100 s after the first,
// or with it.
void ReceiptServerModelTest::answerTwice(int64_t atMs, const ServerSend& send, PendingAnswer answer) {
    const int64_t gaps[] = {0, kSecond, random_.between(kSecond, kMinute), kMinute, random_.between(0, 100 * kSecond)};
    const int64_t secondAt = atMs + gaps[random_.between(0, 4)];
    PendingAnswer first = answer;
    PendingAnswer second = answer;
    if (!answer.credit) {
        first.twice = Twice::RefusedTwice;
    } else {
        const Twice forms[] = {Twice::RefusedThenCredited, Twice::RefusedAfterItsCredit, Twice::CreditedTwice};
        first.twice = forms[random_.between(0, 2)];
        if (first.twice == Twice::RefusedThenCredited) refuse(send, first);
        if (first.twice == Twice::RefusedAfterItsCredit) refuse(send, second);
    }
    second.twice = first.twice;
    second.second = true;
    first.text += std::string(" (") + twiceName(first.twice) + ")";
    second.text += std::string(" (") + twiceName(second.twice) + ", its second answer)";
    schedule(atMs, first);
    schedule(secondAt, second);
}

void ReceiptServerModelTest::schedule(int64_t atMs, PendingAnswer answer) {
    note("  answer at %s: %s", seconds(atMs).c_str(), answer.text.c_str());
    pending_.emplace(atMs, std::move(answer));
}

// The network thread dispatches the answers due by then, one after another.
void ReceiptServerModelTest::dispatchDue(int64_t untilMs) {
    collectSends();
    while (!pending_.empty() && pending_.begin()->first <= untilMs) {
        PendingAnswer answer = std::move(pending_.begin()->second);
        pending_.erase(pending_.begin());
        ServerSend& send = sends_[answer.send];
        DispatchedAnswer dispatched{answer, ++dispatches_, sends_.size()};
        if (!answer.credit && send.firstRefusal == 0) send.firstRefusal = dispatched.number;
        if (answer.second) ++played_[twiceName(answer.twice)];
        note("dispatch: %s", answer.text.c_str());
        dispatched_.push_back(dispatched);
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

// ---- The receipts' rule, from the server's truth
//
// A refusal is certainly a receipt's when it names the receipt's order and
// no "message_id", or the "message_id" of one of its sends made on the
// connection before the refusal's dispatch, or nothing while no other
// receipt's "ps" went on the connection before its dispatch; a receipt ended
// by a credit takes none. A kept receipt ends with its error window at the
// end of the frame of the refusal that makes its refusals certainly its own
// (those naming one "message_id" once) as many as its sends on that
// connection before that dispatch; where a repeat made the count while one of
// those sends had no refusal yet, or where it went again between that
// dispatch and the frame reading it, it may end so or stay. A credit ends its
// receipt with its one success window, also after its error window (in the
// frame of that refusal, the success window alone); a receipt ended by a
// credit shows nothing more. Every other answer shows nothing, ends nothing.

// The receipt whose refusal this certainly is, by what it names and what
// went on its connection before its dispatch; empty for none.
std::string ReceiptServerModelTest::certainlyOf(const DispatchedAnswer& dispatched) const {
    const ServerSend& send = sends_[dispatched.answer.send];
    if (dispatched.answer.naming != Naming::Nothing) return send.order;
    for (std::size_t n = 0; n < dispatched.sentBefore; ++n) {
        if (sends_[n].connection == send.connection && sends_[n].order != send.order) return std::string();
    }
    return send.order;
}

int ReceiptServerModelTest::sendsBefore(const std::string& order, int connection, std::size_t sentBefore) const {
    int sent = 0;
    for (std::size_t n = 0; n < sentBefore; ++n) sent += sends_[n].order == order && sends_[n].connection == connection;
    return sent;
}

// What the answers read in one frame decide, in the order dispatched.
std::map<std::string, Decided> ReceiptServerModelTest::judgeFrame(const std::vector<DispatchedAnswer>& read) {
    std::map<std::string, Decided> decided;
    for (const DispatchedAnswer& dispatched : read) {
        const PendingAnswer& answer = dispatched.answer;
        const ServerSend& send = sends_[answer.send];
        if (answer.credit) {
            Judged& judged = judged_[send.order];
            seen_[send.order].creditSinceError = true;
            if (judged.ending == Ending::Credited) {
                decided[send.order].quiet = true;
                continue;
            }
            judged.ending = Ending::Credited;
            decided[send.order].credit = true;
            continue;
        }
        const std::string order = certainlyOf(dispatched);
        if (order.empty()) continue;
        Judged& judged = judged_[order];
        if (judged.ending == Ending::Credited) {
            decided[order].quiet = true;
            continue;
        }
        if (judged.connection != send.connection) judged = Judged{judged.ending, send.connection, 0, {}, judged.answered};
        const bool namesSend = answer.naming == Naming::MessageId || answer.naming == Naming::Both;
        if (!namesSend || judged.messageIds.insert(send.messageId).second) ++judged.certain;
        const int sends = sendsBefore(order, send.connection, dispatched.sentBefore);
        if (namesSend || sends == 1) judged.answered.insert(send.messageId);
        // Sends made between its dispatch and its reading.
        bool otherSince = false;
        bool mineSince = false;
        for (std::size_t n = dispatched.sentBefore; n < sentByReading_; ++n) {
            if (sends_[n].connection != send.connection) continue;
            (sends_[n].order == order ? mineSince : otherSince) = true;
        }
        if (judged.ending != Ending::Kept || judged.certain < sends) continue;
        if (answer.naming == Naming::Nothing && otherSince) {
            ++played_["a refusal naming nothing deciding its receipt, read after another receipt's send made since "
                      "its dispatch"];
        }
        // Every one of its sends there refused by then, or a repeat made the
        // count; or it went again before the refusal was read.
        bool each = !mineSince;
        for (std::size_t n = 0; n < dispatched.sentBefore; ++n) {
            const ServerSend& mine = sends_[n];
            if (mine.order != order || mine.connection != send.connection) continue;
            each = each && mine.firstRefusal != 0 && mine.firstRefusal <= dispatched.number;
        }
        Decided& verdict = decided[order];
        (each ? verdict.must : verdict.may) = true;
        verdict.sends = sends;
        verdict.why = std::to_string(judged.certain) + " refusals certainly its own, " + std::to_string(sends) +
                      " sends on connection " + std::to_string(send.connection) + ", the last: " + answer.text;
    }
    return decided;
}

void ReceiptServerModelTest::failOnce(const char* kind, const std::string& order, const std::string& what) {
    if (failedOnce_.emplace(kind, order).second) fail(kind, what);
}

// One receipt's frame against what its answers decided.
void ReceiptServerModelTest::judged(const std::string& order, const Decided& decided, bool wasKept, bool left,
                                    int successes, int errors, const std::string& read) {
    Judged& judged = judged_[order];
    const std::string at = " at " + seconds(now());
    if (decided.credit) {
        if (errors != 0) failOnce(kErrorWithItsCredit, order, order + " showed the error window in the frame of its credit");
        if (successes != 1 || (wasKept && !left)) {
            failOnce(kCreditUnshown, order, order + ": its credit read" + at + " showed " + std::to_string(successes) +
                                                " success windows" + (wasKept && !left ? ", and it stays kept" : ""));
        }
        return;
    }
    if (successes != 0) {
        failOnce(kWindowUndecided, order,
                 order + " showed a success window" + at +
                     (decided.quiet ? ": a credit read after its credit" : " with no credit of it read"));
    }
    if (decided.must || decided.may) {
        if (left && errors == 1) {
            if (!decided.must) ++played_["a refusal that may end its receipt (a repeat, or it went again before the reading): it ended"];
            // A frame judged once its held window came: a credit read since may have ended it already.
            if (judged.ending == Ending::Kept) judged.ending = Ending::Refused;
            return;
        }
        if (decided.may && !left && errors == 0) {
            ++played_["a refusal that may end its receipt (a repeat, or it went again before the reading): it stayed kept"];
            note("%s stays kept (%s)", order.c_str(), decided.why.c_str());
            return;
        }
        if (decided.must && wasKept) {
            const bool lone = decided.sends == 1;
            failOnce(lone ? kLoneNotShown : kNotEnded, order,
                     order + (left ? " left" : " stays kept") + " with " + std::to_string(errors) +
                         " error windows" + at + ": " + decided.why);
        }
    } else {
        if (left && !(decided.quiet && errors == 0)) {
            failOnce(kLeftOnOthers, order, order + " left the store" + at + " where no answer read decided it; read: " + read);
        }
        if (errors != 0 && !left) {
            failOnce(kWindowUndecided, order, order + " showed an error window" + at + " where no answer read decided it");
        }
    }
    // The model goes on from what the receipt did.
    if (left && judged.ending == Ending::Kept) judged.ending = Ending::Refused;
}

// What the player saw since the last look, against what the answers read
// decided: the windows, and the receipts that left the store. While no main
// scene runs none goes out: the frame is judged when they come, once one
// does, in the order their answers were read, before that frame's own.
void ReceiptServerModelTest::observe(const std::vector<DispatchedAnswer>& read) {
    FrameOfAnswers frame;
    frame.decided = judgeFrame(read);
    frame.before = kept_;
    for (const DispatchedAnswer& dispatched : read) {
        if (dispatched.answer.credit) frame.creditsRead.insert(sends_[dispatched.answer.send].order);
    }
    std::vector<ShownWindow> windows;
    for (; seenPosts_ < posts.size(); ++seenPosts_) {
        const SeenAnswerPost& post = posts[seenPosts_];
        if (post.name != "ui_exchange_ok" && post.name != "ui_exchange_error") continue;
        const bool ok = post.name == "ui_exchange_ok";
        const std::string order = orderOfWindow(post.object);
        if (order.empty() && ok) {
            fail(kWindowOfNoReceipt, "a success window of no receipt");
            continue;
        }
        windows.push_back(ShownWindow{order, ok});
    }
    frame.left = leftTheStore();
    frame.texts = read.empty() ? std::string("nothing") : std::string();
    for (const DispatchedAnswer& dispatched : read) {
        frame.texts += (frame.texts.empty() ? "" : "; ") + dispatched.answer.text;
    }
    if (loading_) {
        for (const ShownWindow& window : windows) {
            failOnce(kShownWithoutScene, window.order,
                     std::string(window.ok ? "a success" : "an error") + " window of " +
                         (window.order.empty() ? std::string("no receipt") : window.order) + " went out at " +
                         seconds(now()) + " with no main scene");
        }
        // The rule goes on from what the receipt did: one that left by its
        // refusal ended so, its window still to come.
        for (const std::string& order : frame.left) {
            Judged& judged = judged_[order];
            if (judged.ending == Ending::Kept) judged.ending = Ending::Refused;
        }
        heldFrames_.push_back(std::move(frame));
        return;
    }
    std::size_t from = 0;
    for (std::size_t n = 0; n < heldFrames_.size(); ++n) {
        // A credit read after an error window's frame came after that window.
        std::set<std::string> creditedSince = frame.creditsRead;
        for (std::size_t later = n + 1; later < heldFrames_.size(); ++later) {
            creditedSince.insert(heldFrames_[later].creditsRead.begin(), heldFrames_[later].creditsRead.end());
        }
        const std::size_t to = heldBlock(heldFrames_[n], windows, from);
        judgeShown(heldFrames_[n],
                   std::vector<ShownWindow>(windows.begin() + static_cast<std::ptrdiff_t>(from),
                                            windows.begin() + static_cast<std::ptrdiff_t>(to)),
                   creditedSince);
        from = to;
    }
    if (from > 0) played_["a window that waited for a main scene"] += static_cast<int>(from);
    heldFrames_.clear();
    judgeShown(frame, std::vector<ShownWindow>(windows.begin() + static_cast<std::ptrdiff_t>(from), windows.end()), {});
}

// The receipts whose entries left the player's store since the last look.
std::vector<std::string> ReceiptServerModelTest::leftTheStore() {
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
        seen_[order].leftAtMs = now();
        note("%s left the store", order.c_str());
    }
    return left;
}

// Where a held frame's windows end among those that went out from `from`:
// the run of the windows its answers show by the rule, a credit's success
// window and the error window of one that left by its refusal. A window
// missing or out of its turn ends the run, and the judging of the frames
// finds it.
std::size_t ReceiptServerModelTest::heldBlock(const FrameOfAnswers& frame, const std::vector<ShownWindow>& windows,
                                              std::size_t from) {
    std::map<std::string, bool> expected;  // the order, and whether a success window
    for (const auto& [order, decided] : frame.decided) {
        if (decided.credit) expected[order] = true;
    }
    for (const std::string& order : frame.left) {
        const auto decided = frame.decided.find(order);
        if (decided != frame.decided.end() && (decided->second.credit || decided->second.quiet)) continue;
        expected.emplace(order, false);
    }
    std::size_t at = from;
    for (; at < windows.size(); ++at) {
        const ShownWindow& window = windows[at];
        auto match = expected.end();
        if (window.order.empty()) {
            match = std::find_if(expected.begin(), expected.end(), [](const auto& one) { return !one.second; });
        } else {
            match = expected.find(window.order);
            if (match != expected.end() && match->second != window.ok) match = expected.end();
        }
        if (match == expected.end()) break;
        expected.erase(match);
    }
    return at;
}

// One frame's answers against the windows they showed.
void ReceiptServerModelTest::judgeShown(const FrameOfAnswers& frame, const std::vector<ShownWindow>& windows,
                                        const std::set<std::string>& creditedSince) {
    std::map<std::string, std::pair<int, int>> shown;  // successes, errors
    int unnamed = 0;
    for (const ShownWindow& window : windows) {
        if (window.order.empty()) {
            ++unnamed;
            continue;
        }
        ++(window.ok ? shown[window.order].first : shown[window.order].second);
        seen_[window.order].windows.push_back(window.ok);
        if (!window.ok) seen_[window.order].creditSinceError = creditedSince.count(window.order) != 0;
        note("%s window: %s", window.ok ? "success" : "error", window.order.c_str());
    }
    // An error window naming nothing is of a receipt that left with no window.
    for (const std::string& order : frame.left) {
        std::pair<int, int>& mine = shown[order];
        if (unnamed == 0 || mine.first != 0 || mine.second != 0) continue;
        ++mine.second;
        --unnamed;
        seen_[order].windows.push_back(false);
        seen_[order].creditSinceError = creditedSince.count(order) != 0;
        note("error window naming nothing: %s", order.c_str());
    }
    for (; unnamed > 0; --unnamed) fail(kWindowOfNoReceipt, "an error window of no receipt");
    std::set<std::string> orders(frame.left.begin(), frame.left.end());
    for (const auto& [order, verdict] : frame.decided) orders.insert(order);
    for (const auto& [order, count] : shown) orders.insert(order);
    for (const std::string& order : orders) {
        const auto verdict = frame.decided.find(order);
        const auto windowsOf = shown.find(order);
        const std::pair<int, int> count = windowsOf != shown.end() ? windowsOf->second : std::pair<int, int>{0, 0};
        if (count.second > 0) {
            const bool own = std::any_of(sends_.begin(), sends_.end(), [&](const ServerSend& send) {
                return send.order == order && send.firstRefusal != 0;
            });
            if (!own) failOnce(kErrorNotItsOwn, order, order + " showed the error window; the server refused none of its sends");
        }
        judged(order, verdict != frame.decided.end() ? verdict->second : Decided{},
               std::find(frame.before.begin(), frame.before.end(), order) != frame.before.end(),
               std::find(frame.left.begin(), frame.left.end(), order) != frame.left.end(), count.first, count.second,
               frame.texts);
    }
}

std::vector<Failure> ReceiptServerModelTest::play(const Plan& plan) {
    plan_ = &plan;
    random_ = Random(plan.seed ^ 0x5eedULL);
    connection_ = 0;
    lastConnection_ = false;
    dispatches_ = 0;
    sends_.clear();
    taken_.clear();
    credited_.clear();
    reportedAgain_.clear();
    keptAgainOverALife_.clear();
    pending_.clear();
    dispatched_.clear();
    seen_.clear();
    holds_.clear();
    storedText_.clear();
    kept_.clear();
    extras_.clear();
    failedOnce_.clear();
    loading_ = false;
    loadingEndsMs_ = -1;
    heldFrames_.clear();
    played_.clear();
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
    std::size_t nextReload = 0;
    int64_t loginDue = -1;
    int64_t endMs = -1;
    while (true) {
        const int64_t at = now();
        if (endMs >= 0 && at >= endMs && !loading_) break;
        // The next event, and a frame at least every frameMs while receipts are kept.
        int64_t next = endMs >= 0 ? endMs : plan.lastLoginMs;
        if (nextPurchase < plan.purchases.size()) next = std::min(next, plan.purchases[nextPurchase].atMs);
        if (nextBreak < plan.breaks.size()) next = std::min(next, plan.breaks[nextBreak].atMs);
        if (nextStandstill < plan.standstills.size()) next = std::min(next, plan.standstills[nextStandstill].atMs);
        if (nextReload < plan.reloads.size()) next = std::min(next, plan.reloads[nextReload].atMs);
        if (loading_ && loadingEndsMs_ >= 0) next = std::min(next, loadingEndsMs_);
        if (loginDue >= 0) next = std::min(next, loginDue);
        if (!pending_.empty()) next = std::min(next, pending_.begin()->first);
        if (!kept_.empty()) next = std::min(next, at + plan.frameMs);
        if (next > at) {
            frame(next - at);
            continue;
        }
        if (!pending_.empty() && pending_.begin()->first <= at) {
            const std::size_t from = dispatched_.size();
            dispatchDue(at + plan.burstMs);
            // Now and then the next purchase is reported, and sent, before the
            // frame reads them; the more where one of them is certainly a
            // receipt's for what went before it, naming nothing.
            const bool lone = std::any_of(dispatched_.begin() + static_cast<std::ptrdiff_t>(from), dispatched_.end(),
                                          [this](const DispatchedAnswer& dispatched) {
                                              return dispatched.answer.naming == Naming::Nothing &&
                                                     !dispatched.answer.credit && !certainlyOf(dispatched).empty();
                                          });
            const int chance = lone && plan.betweenPercent > 0 ? 100 : plan.betweenPercent;
            if (nextPurchase < plan.purchases.size() && transport.connected && random_.percent(chance)) {
                note("between the dispatch and the frame reading it:");
                ++played_["a purchase sent between an answer's dispatch and its reading"];
                buy(plan.purchases[nextPurchase++].order);
            } else if (transport.connected && lone && plan.betweenPercent > 0 && extras_.size() < 2) {
                // None left to buy: one more, beyond the plan.
                PlannedPurchase extra;
                extra.order = "GPA." + std::to_string(plan.purchases.size() + extras_.size() + 1);
                extra.creditAt = random_.percent(30) ? 0 : static_cast<int>(random_.between(1, 4));
                extras_.push_back(extra);
                note("between the dispatch and the frame reading it, a purchase beyond the plan:");
                ++played_["a purchase sent between an answer's dispatch and its reading"];
                ++played_["a purchase sent between an answer's dispatch and its reading, beyond the plan"];
                buy(extra.order);
            } else if (transport.connected && random_.percent(plan.againPercent)) {
                reportAgain();
            }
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
        if (loading_ && ((loadingEndsMs_ >= 0 && loadingEndsMs_ <= at) || (endMs >= 0 && at >= endMs))) {
            endLoading();
            continue;
        }
        if (nextReload < plan.reloads.size() && plan.reloads[nextReload].atMs <= at) {
            const Reload& reload = plan.reloads[nextReload++];
            if (!loading_) startLoading(at + reload.forMs);
            continue;
        }
        if (nextPurchase < plan.purchases.size() && plan.purchases[nextPurchase].atMs <= at) {
            buy(plan.purchases[nextPurchase++].order);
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
                // Closed in a loading, the game would lose what waited: outside the promise.
                if (loading_) endLoading();
                note("the game restarts");
                newEngineLife();
                holds_.clear();
                if (cut.loadingMs > 0) {
                    loadingAfterLoginMs_ = cut.loadingMs;
                    startLoading(-1);
                }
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
    observe({});
    check(plan);
    return failures_;
}

// What a player saw of each receipt over the session.
void ReceiptServerModelTest::check(const Plan& plan) {
    std::vector<PlannedPurchase> purchases = plan.purchases;
    purchases.insert(purchases.end(), extras_.begin(), extras_.end());
    for (const PlannedPurchase& purchase : purchases) {
        const std::string& order = purchase.order;
        const ReceiptSeen& seen = seen_[order];
        const auto count = [&](bool ok) { return std::count(seen.windows.begin(), seen.windows.end(), ok); };
        if (std::find(kept_.begin(), kept_.end(), order) != kept_.end()) {
            fail(kStillKept, order + " still kept " + seconds(kAllEndedAfter) + " after the last login");
        }
        if (credited_[order]) {
            // Its credit lost with the connection or the game closed after its
            // error window showed: that window is its last word. Kept again
            // into a new engine life, it may show its windows once more.
            const bool last = !seen.windows.empty() && seen.windows.back();
            const bool lostAfterItsError = !seen.windows.empty() && !last && !seen.creditSinceError;
            const long most = keptAgainOverALife_.count(order) != 0 ? 2 : 1;
            const bool successes = lostAfterItsError ? count(true) < most : count(true) >= 1 && count(true) <= most;
            if (!successes || count(false) > most || (!last && !lostAfterItsError)) {
                fail(kCreditedWindows, order + ", credited, showed " + std::to_string(count(true)) +
                                           " success windows and " + std::to_string(count(false)) + " error windows" +
                                           (count(true) > 0 && !last ? ", the error window last" : ""));
            }
            continue;
        }
        if (count(true) != 0) fail(kRefusedSuccess, order + ", never credited, showed a success window");
        if (count(false) > 1) {
            fail(kRefusedErrors, order + ", never credited, showed " + std::to_string(count(false)) + " error windows");
        }
        if (seen.leftAtMs >= 0 && count(false) == 0) fail(kRefusedNoWindow, order + ", never credited, ended with no window");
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
    std::map<std::string, std::pair<int, int>> kinds;  // sessions, and times in all
    std::map<std::string, std::vector<uint64_t>> broken;  // the seeds that broke each promise
    std::vector<uint64_t> failed;
    std::string report;
    for (const uint64_t seed : seeds) {
        const Plan plan = planOf(seed);
        for (const std::string& kind : kindsOf(plan)) ++kinds[kind].first;
        const std::vector<Failure> failures = play(plan);
        for (const auto& [kind, times] : played()) {
            ++kinds[kind].first;
            kinds[kind].second += times;
        }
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
    for (const auto& [kind, count] : kinds) {
        counts += "  " + kind + ": " + std::to_string(count.first);
        if (count.second > 0) counts += " (" + std::to_string(count.second) + " in all)";
        counts += "\n";
    }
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
