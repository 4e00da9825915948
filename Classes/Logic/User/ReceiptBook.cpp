#include "Logic/User/ReceiptBook.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/User/PendingPurchases.h"
#include "Logic/Notices.h"
#include "Logic/ResponseHandler.h"
#include "Logic/User/PurchaseWindows.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/DoublingHold.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Scheduler.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr const char* kMessageId = "message_id";
constexpr const char* kResendKey = "purchase_resend";

// A receipt whose sends keep ending with the connection before their answer
// waits longer each time before it goes again, so that a server that fails on
// it cannot hold the session in a reconnect loop: after the first loss it goes
// at the next login, after the next ones 30 s after its last sending, doubling
// up to 15 minutes. One that no certain answer decides on a live connection
// goes again on it at the same growing hold: no timer ends a receipt, it stays
// kept. The hold is elapsed time: measured on the steady reading, which a
// change of the device's clock does not move.
constexpr int64_t kFirstHoldMs = 30 * 1000;
constexpr int64_t kLongestHoldMs = 15 * 60 * 1000;

// The hold after the sends so far: 30 s after the first, doubling with each
// send up to 15 minutes.
int64_t unansweredHold(std::size_t sent) { return engine::doublingHold(kFirstHoldMs, kLongestHoldMs, sent); }

// After losses in a row: none after the first, then the same growing hold.
int64_t holdAfter(int lost) { return lost <= 1 ? 0 : unansweredHold(static_cast<std::size_t>(lost - 1)); }

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

// What had been sent on the connection the answer being read came on, at its
// dispatch; outside a dispatch's reading, now.
SentSoFar sentAtDispatch() {
    if (const std::shared_ptr<const SentSoFar> dispatched = AnswerCodeScope::sentAtDispatch()) return *dispatched;
    return SentRecord::sentSoFar(SentRecord::answerCodeOf("ps"));
}

bool namesSend(const ValueMap& answer) { return valuemap_contains_key(answer, kMessageId); }

int64_t messageIdOf(const ValueMap& answer) { return try_get_longlong_value(answer, kMessageId, 0); }

}  // namespace

ReceiptBook* ReceiptBook::getInstance() {
    return engine::process_instance::once<ReceiptBook>([] { return new (std::nothrow) ReceiptBook(); });
}

int ReceiptBook::numberOf(const std::string& purchase, bool orderless) {
    const auto found = numbers_.find(purchase);
    if (found != numbers_.end()) return found->second;
    const int number = static_cast<int>(purchases_.size());
    numbers_.emplace(purchase, number);
    purchases_.push_back(purchase);
    orderless_.push_back(orderless);
    return number;
}

// Kept, sent in this engine life, or remembered ended.
bool ReceiptBook::knows(const std::string& purchase) const {
    if (isKept(purchase) || numbers_.count(purchase) != 0 || ended_.count(purchase) != 0) return true;
    const engine::ValueVector kept = PendingPurchases::all();
    return std::any_of(kept.begin(), kept.end(), [&](const Value& receipt) {
        return receipt.getType() == Value::Type::MAP && PendingPurchases::purchaseOf(receipt.asValueMap()) == purchase;
    });
}

bool ReceiptBook::creditedBefore(const std::string& purchase) const {
    const auto ending = ended_.find(purchase);
    return ending != ended_.end() && ending->second == Ending::Credited;
}

bool ReceiptBook::anySent(const SentSoFar& sent) const {
    const auto found = connections_.find(sent.connection);
    return found != connections_.end() && found->second.first <= sent.lastKept;
}

int ReceiptBook::loneSender(const SentSoFar& sent) const {
    if (!anySent(sent)) return -1;
    const Connection& connection = connections_.at(sent.connection);
    return connection.broken == 0 || connection.broken > sent.lastKept ? connection.leader : -1;
}

std::size_t ReceiptBook::sentBefore(const Kept& kept, const SentSoFar& sent) {
    if (kept.connection != sent.connection) return 0;
    return static_cast<std::size_t>(std::count_if(kept.sends.begin(), kept.sends.end(),
                                                  [&](const Send& send) { return send.order <= sent.lastKept; }));
}

void ReceiptBook::noteSend(uint64_t connection, uint64_t order, int receipt, int64_t messageId) {
    auto [entry, added] = connections_.try_emplace(connection);
    Connection& sends = entry->second;
    if (added) {
        sends.first = order;
        sends.leader = receipt;
        while (connections_.size() > kConnectionsKept) connections_.erase(connections_.begin());
    } else if (sends.broken == 0 && receipt != sends.leader) {
        sends.broken = order;
    }
    messages_[messageId] = Note{receipt, connection, order};
    for (auto it = messages_.begin(); messages_.size() > kMaxNotes && it != messages_.end();) {
        it = isKept(purchaseOf(it->second.receipt)) ? std::next(it) : messages_.erase(it);
    }
}

// A receipt as "ps", with the time of day of this sending as its
// "message_id", one past the last when receipts go in one millisecond, so
// that each send has its own; true when it went. One that did not go out (no
// connection) awaits no answer and was not lost: the next login sends it.
// A send during which the connection ended went on none the book keeps.
bool ReceiptBook::send(const ValueMap& receipt) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return false;
    ValueMap params = receipt;
    const int64_t messageId = std::max<int64_t>(client_timestamp(), lastMessageId_ + 1);
    lastMessageId_ = messageId;
    params.insert_or_assign(kMessageId, Value(messageId));
    const SentRequestsScope went;
    const uint64_t connection = SentRecord::connection();
    client->send(SFSExtensionRequest("ps", params, false));
    const bool onOne = SentRecord::connection() == connection;
    bool sent = false;
    const std::string purchase = PendingPurchases::purchaseOf(receipt);
    for (const SentRequest& request : went.requests()) {
        if (request.command != "ps") continue;
        Kept& kept = kept_[purchase];
        moveTo(kept, connection);
        kept.sends.push_back(Send{request.order, messageId, false});
        kept.sentMs = engine::Clock::steadyMillis();
        if (onOne) {
            const int number = numberOf(purchase, PendingPurchases::orderOf(receipt).empty());
            noteSend(connection, request.order, number, messageId);
        }
        sent = true;
    }
    return sent;
}

void ReceiptBook::moveTo(Kept& kept, uint64_t connection) {
    if (kept.connection == connection) return;
    kept.connection = connection;
    if (kept.sends.empty()) return;
    if (kept.sends.back().answered) {
        kept.lost = 0;
        kept.dueMs = 0;
    } else {
        ++kept.lost;
        kept.dueMs = kept.sentMs + holdAfter(kept.lost);
    }
    kept.sends.clear();
    kept.refusedSends.clear();
    kept.otherRefusals = 0;
    kept.lastRefusal.reset();
}

// Kept before it is sent: the store took the payment, and a request lost with
// the connection goes again after the next login, until the server answers.
// A new report of the store starts the purchase's count of lost sends anew;
// its sends still awaiting an answer stay its own.
void ReceiptBook::verify(const ValueMap& receipt) {
    PendingPurchases::keep(receipt);
    const std::string purchase = PendingPurchases::purchaseOf(receipt);
    // Kept again: a refusal before no longer tells; a credit still does.
    if (!creditedBefore(purchase)) ended_.erase(purchase);
    Kept& kept = kept_[purchase];
    moveTo(kept, SentRecord::connection());
    kept.lost = 0;
    kept.dueMs = 0;
    if (send(receipt)) sendDueBy(engine::Clock::steadyMillis());
}

// Sends the kept receipts that are due: those not awaiting an answer at
// their hold after a loss, those with sends on this connection at the hold of
// their sends there; the others wait for a timer at the earliest one's time.
// The book keeps only kept purchases.
void ReceiptBook::sendDueBy(int64_t now) {
    const engine::ValueVector pending = PendingPurchases::all();
    std::map<std::string, Kept> kept;
    for (const Value& receipt : pending) {
        const std::string purchase = PendingPurchases::purchaseOf(receipt.asValueMap());
        kept[purchase] = std::move(kept_[purchase]);
    }
    kept_.swap(kept);
    const auto dueOf = [](const Kept& sends) {
        return sends.sends.empty() ? sends.dueMs : sends.sentMs + unansweredHold(sends.sends.size());
    };
    std::size_t sent = 0;
    std::size_t unanswered = 0;
    std::size_t held = 0;
    bool waits = false;
    int64_t next = 0;
    for (const Value& receipt : pending) {
        const std::string purchase = PendingPurchases::purchaseOf(receipt.asValueMap());
        const Kept& sends = kept_[purchase];
        const bool onThisConnection = !sends.sends.empty();
        if (dueOf(sends) <= now) {
            if (!send(receipt.asValueMap())) continue;
            ++(onThisConnection ? unanswered : sent);
        } else if (!onThisConnection) {
            ++held;
        }
        // Sent now, it awaits its answer until its next hold.
        const int64_t due = dueOf(sends);
        next = waits ? std::min(next, due) : due;
        waits = true;
    }
    // The counts only: a receipt carries the store's signature.
    if (sent > 0) engine::Log::info("UserManager store receipts not yet answered, sent again: %zu", sent);
    if (unanswered > 0) {
        engine::Log::info("UserManager store receipts unanswered on this connection, sent again: %zu", unanswered);
    }
    scheduler().unschedule(kResendKey, this);
    if (!waits) return;
    if (held > 0) {
        engine::Log::info("UserManager store receipts whose sends were lost, held back: %zu, next in %lld s", held,
                          static_cast<long long>((next - now + 999) / 1000));
    }
    scheduler().scheduleOnce([](float) {
        if (ReceiptBook* book = ReceiptBook::getInstance()) book->sendDue();
    }, this, static_cast<float>(next - now) / 1000.0f, kResendKey);
}

// After each login, once the player state is filled: every kept receipt
// again, but one whose last send went on a connection that ended before an
// answer certainly of it lost that send with it, and waits its time. A login
// on the same connection (a reload) loses nothing: what awaits its answer
// there still does.
void ReceiptBook::sendAfterLogin() {
    const uint64_t connection = SentRecord::connection();
    for (auto& entry : kept_) moveTo(entry.second, connection);
    sendDueBy(engine::Clock::steadyMillis());
}

// A held-back receipt's time came: sent while logged in; otherwise the next
// login sends it.
void ReceiptBook::sendDue() {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr || !client->isConnected() || !client->hasUser()) return;
    sendDueBy(engine::Clock::steadyMillis());
}

// Ends the kept receipt of that purchase: it goes no more. True when one was kept.
bool ReceiptBook::end(const std::string& purchase, Ending how) {
    kept_.erase(purchase);
    if (!PendingPurchases::end(purchase)) return false;
    if (ended_.insert_or_assign(purchase, how).second) endedInTurn_.push_back(purchase);
    while (endedInTurn_.size() > kMaxEnded) {
        ended_.erase(endedInTurn_.front());
        endedInTurn_.pop_front();
    }
    return true;
}

void ReceiptBook::verdictDue(const std::string& purchase, std::shared_ptr<const ValueMap> refusal) {
    due_.push_back(Verdict{purchase, std::move(refusal)});
    if (frameHook_ == 0) {
        frameHook_ = engine::Director::getInstance().addFrameHook([](float) {
            if (ReceiptBook* book = ReceiptBook::getInstance()) book->postDueVerdicts();
        });
    }
}

// The frame's answers are read: the error windows of the receipts they
// ended, but those credited since.
void ReceiptBook::postDueVerdicts() {
    if (frameHook_ != 0) engine::Director::getInstance().removeFrameHook(frameHook_);
    frameHook_ = 0;
    std::vector<Verdict> due;
    due.swap(due_);
    for (const Verdict& verdict : due) {
        PurchaseWindows::show(notice::kUiExchangeError, verdict.refusal != nullptr ? *verdict.refusal : ValueMap());
    }
}

ReceiptBook::Settled ReceiptBook::credit(const ValueMap& answer) {
    std::string purchase = PendingPurchases::purchaseOf(answer);
    if (purchase.empty() && namesSend(answer)) {
        const auto note = messages_.find(messageIdOf(answer));
        if (note != messages_.end()) purchase = purchaseOf(note->second.receipt);
    }
    if (purchase.empty()) {
        const int lone = loneSender(sentAtDispatch());
        if (lone < 0 || !orderless_[static_cast<std::size_t>(lone)]) return Settled::NoSend;
        purchase = purchaseOf(lone);
    }
    // A server may credit an order twice: a receipt once credited opens
    // nothing more (one the store reported again ends quietly).
    if (creditedBefore(purchase)) {
        end(purchase, Ending::Credited);
        return Settled::Repeat;
    }
    if (end(purchase, Ending::Credited)) return Settled::Ended;
    const auto ending = ended_.find(purchase);
    if (ending == ended_.end()) return Settled::Repeat;
    // Its refusal was not the server's last word: the credit shows, and a
    // window of the refusal still due in this frame does not.
    ending->second = Ending::Credited;
    const auto itsOwn = [&](const Verdict& verdict) { return verdict.purchase == purchase; };
    due_.erase(std::remove_if(due_.begin(), due_.end(), itsOwn), due_.end());
    return Settled::Ended;
}

ReceiptBook::Settled ReceiptBook::refuse(const ValueMap& refusal) {
    const SentSoFar sent = sentAtDispatch();
    const std::string named = PendingPurchases::purchaseOf(refusal);
    std::string purchase;
    bool bySend = false;
    int64_t messageId = 0;
    if (namesSend(refusal)) {
        // Only a send of its own connection made before it: answers do not cross connections.
        messageId = messageIdOf(refusal);
        const auto note = messages_.find(messageId);
        if (note == messages_.end() || note->second.connection != sent.connection ||
            note->second.order > sent.lastKept) {
            return Settled::Repeat;
        }
        purchase = purchaseOf(note->second.receipt);
        if (!named.empty() && named != purchase) return Settled::Repeat;
        bySend = true;
    } else if (!named.empty()) {
        if (!knows(named)) return Settled::NoSend;
        purchase = named;
    } else {
        if (!anySent(sent)) return Settled::NoSend;
        const int lone = loneSender(sent);
        if (lone < 0) return Settled::Unclear;
        purchase = purchaseOf(lone);
    }
    const auto found = kept_.find(purchase);
    if (found == kept_.end()) return Settled::Repeat;
    // Credited before and reported by the store again: the credit stands.
    if (creditedBefore(purchase)) {
        end(purchase, Ending::Credited);
        return Settled::Repeat;
    }
    Kept& kept = found->second;
    const std::size_t before = sentBefore(kept, sent);
    if (before == 0) return Settled::Repeat;
    if (bySend) {
        kept.refusedSends.insert(messageId);
        for (Send& send : kept.sends) send.answered = send.answered || send.messageId == messageId;
    } else {
        ++kept.otherRefusals;
    }
    kept.lastRefusal = std::make_shared<const ValueMap>(refusal);
    if (kept.refusedSends.size() + kept.otherRefusals < before) return Settled::Held;
    std::shared_ptr<const ValueMap> last = kept.lastRefusal;
    if (!end(purchase, Ending::Refused)) return Settled::Repeat;
    verdictDue(purchase, std::move(last));
    return Settled::Ended;
}

