// The player's requests on quests, profiles, skills, the hero, purchases, the
// online prize and tutorial, the gold store, comment walls, the blacklist
// list, gifts and settings, and the store's purchase results.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SdkConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/PendingPurchases.h"
#include "Data/User/UserDataManager.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/Notices.h"
#include "Logic/ResponseHandler.h"
#include "Logic/User/ReceiptReadings.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/Validator/LearnSkillPointValidator.h"
#include "Logic/User/Validator/ModifyHeadValidator.h"
#include "Logic/User/Validator/ResetSkillPointValidator.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/ProcessInstance.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"

namespace {

using engine::Value;
using engine::ValueMap;

ModifyHeadValidator portraitCheck(int head, bool useItem, int headsCount, int itemId) {
    ModifyHeadValidator validator;
    validator.setHead(head);
    validator.setHeadsCount(headsCount);
    validator.setItemId(itemId);
    validator.setUseItem(useItem);
    return validator;
}

ValueMap subscription(int type, const std::string& ownerId) {
    return {{"subscribe_type", Value(type)}, {"subscribe_uid", ownerId}};
}

const ValueMap* asMap(const engine::Notice& object) { return object.map(); }

bool hasKeys(const ValueMap& map, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!valuemap_contains_key(map, key)) return false;
    }
    return true;
}

constexpr const char* kPurchaseResults[] = {GOOGLE_PLAY_PAYMENT_OK, GOOGLE_PLAY_PAYMENT_ERROR, "apple_payment_ok",
                                            "apple_payment_error"};
constexpr const char* kMessageId = "message_id";
constexpr const char* kResendKey = "purchase_resend";

// A receipt whose sends keep ending with the connection before their answer
// waits longer each time before it goes again, so that a server that fails on
// it cannot hold the session in a reconnect loop: after the first loss it goes
// at the next login, after the next ones 30 s after its last sending, doubling
// up to 15 minutes. One whose sends are not all answered on a live
// connection, as every reading of the answers proves, goes again on it at the
// same growing hold: no timer ends a receipt, it stays kept. The hold is
// elapsed time: measured on the steady reading, which a change of the
// device's clock does not move.
constexpr int64_t kFirstHoldMs = 30 * 1000;
constexpr int64_t kLongestHoldMs = 15 * 60 * 1000;

// A kept receipt's sends on this engine life.
struct Sends {
    std::vector<uint64_t> orders;  // its sends since its last loss (SentRequest orders)
    uint64_t connection = 0;       // the connection they went on (SentRecord::connection)
    int lost = 0;                  // sends in a row that the connection ended unanswered
    int64_t sentMs = 0;            // the last sending, steady
    int64_t dueMs = 0;             // when it may go again after a loss, steady
};

// How a receipt ended on this engine life: a credit after its refusal is the
// server's last word and shows; one after its credit is a repeat.
enum class Ending { Refused, Credited };

// A receipt every reading proves refused: its window waits for the end of the
// frame whose answers proved it, so that its credit read in the same frame
// shows alone.
struct Verdict {
    std::string purchase;
    std::shared_ptr<const ValueMap> refusal;  // the receipt's last refusal
};

// The receipts' own book, GL thread: the holds of the kept receipts by
// purchase (PendingPurchases::purchaseOf); the "ps" sends of the latest
// connections with the answers placed on them (ReceiptReadings), each send
// noted with its receipt's number and its "message_id"; how the receipts
// ended. Past kMaxNotes noted sends the notes of ended receipts' sends go,
// oldest first (their sends stay, of no known receipt); a kept receipt's stay.
// It starts afresh with the engine.
struct ReceiptSends {
    static constexpr std::size_t kMaxNotes = 512;
    static constexpr std::size_t kConnectionsKept = 4;
    static constexpr std::size_t kMaxEnded = 512;
    std::map<std::string, Sends> byPurchase;
    std::map<uint64_t, ReceiptReadings> byConnection;
    std::map<std::string, int> numbers;  // a receipt's number in the readings
    std::vector<std::string> purchases;  // by number
    std::vector<bool> orderless;         // by number: its order is empty
    std::size_t notes = 0;
    // The receipt of each send's "message_id" on any connection, bounded as the notes.
    std::map<int64_t, int> messages;
    std::map<std::string, Ending> ended;
    std::deque<std::string> endedInTurn;
    std::map<std::string, std::shared_ptr<const ValueMap>> lastRefusal;  // of kept receipts
    std::vector<Verdict> due;
    int frameHook = 0;
    int64_t lastMessageId = 0;
};

ReceiptSends* receiptSends() {
    return engine::process_instance::once<ReceiptSends>([] { return new (std::nothrow) ReceiptSends(); });
}

int numberOf(ReceiptSends& record, const ValueMap& receipt) {
    const std::string purchase = PendingPurchases::purchaseOf(receipt);
    const auto found = record.numbers.find(purchase);
    if (found != record.numbers.end()) return found->second;
    const int number = static_cast<int>(record.purchases.size());
    record.numbers.emplace(purchase, number);
    record.purchases.push_back(purchase);
    record.orderless.push_back(PendingPurchases::orderOf(receipt).empty());
    return number;
}

// The sends of that connection; a new one pushes out the oldest past kConnectionsKept.
ReceiptReadings& readingsOf(ReceiptSends& record, uint64_t connection) {
    record.byConnection.try_emplace(connection);
    while (record.byConnection.size() > ReceiptSends::kConnectionsKept) {
        record.notes -= record.byConnection.begin()->second.noted();
        record.byConnection.erase(record.byConnection.begin());
    }
    return record.byConnection.at(connection);
}

ReceiptReadings* knownReadings(ReceiptSends& record, uint64_t connection) {
    const auto found = record.byConnection.find(connection);
    return found != record.byConnection.end() ? &found->second : nullptr;
}

void noteSend(ReceiptSends& record, uint64_t connection, uint64_t order, int number, int64_t messageId) {
    readingsOf(record, connection).addSend(order, number, messageId);
    record.messages[messageId] = number;
    const auto ended = [&record](int receipt) {
        return record.byPurchase.count(record.purchases[static_cast<std::size_t>(receipt)]) == 0;
    };
    for (auto it = record.messages.begin();
         record.messages.size() > ReceiptSends::kMaxNotes && it != record.messages.end();) {
        it = ended(it->second) ? record.messages.erase(it) : std::next(it);
    }
    if (++record.notes <= ReceiptSends::kMaxNotes) return;
    for (auto& entry : record.byConnection) {
        record.notes -= entry.second.dropNotes(record.notes, ReceiptSends::kMaxNotes, ended);
    }
}

// Ends the kept receipt of that purchase: it goes no more. True when one was kept.
bool endReceipt(ReceiptSends& record, const std::string& purchase, Ending how) {
    record.byPurchase.erase(purchase);
    record.lastRefusal.erase(purchase);
    if (!PendingPurchases::end(purchase)) return false;
    if (record.ended.insert_or_assign(purchase, how).second) record.endedInTurn.push_back(purchase);
    while (record.endedInTurn.size() > ReceiptSends::kMaxEnded) {
        record.ended.erase(record.endedInTurn.front());
        record.endedInTurn.pop_front();
    }
    return true;
}

// The hold after the sends so far: 30 s after the first, doubling with each
// send up to 15 minutes. While a receipt has sends on this connection
// (awaiting, or refused without its verdict), it goes again on it after this
// hold of its sends.
int64_t unansweredHold(std::size_t sent) {
    int64_t hold = kFirstHoldMs;
    for (std::size_t n = 1; n < sent && hold < kLongestHoldMs; ++n) hold *= 2;
    return std::min(hold, kLongestHoldMs);
}

// After losses in a row: none after the first, then the same growing hold.
int64_t holdAfter(int lost) { return lost <= 1 ? 0 : unansweredHold(static_cast<std::size_t>(lost - 1)); }

// When it may go again: with sends on this connection, at their hold, whether
// or not their answers came yet; else at its hold after a loss.
int64_t dueOf(const Sends& sends) {
    return sends.orders.empty() ? sends.dueMs : sends.sentMs + unansweredHold(sends.orders.size());
}

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

// A receipt as "ps", with the time of day of this sending as its
// "message_id", one past the last when receipts go in one millisecond, so
// that each send has its own; true when it went. One that did not go out (no
// connection) awaits no answer and was not lost: the next login sends it.
// A send during which the connection ended went on none the book keeps.
bool sendPurchase(ReceiptSends& record, const ValueMap& receipt) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return false;
    ValueMap params = receipt;
    const int64_t messageId = std::max<int64_t>(client_timestamp(), record.lastMessageId + 1);
    record.lastMessageId = messageId;
    params.insert_or_assign(kMessageId, Value(messageId));
    const SentRequestsScope went;
    const uint64_t connection = SentRecord::connection();
    client->send(SFSExtensionRequest("ps", params, false));
    const bool onOne = SentRecord::connection() == connection;
    bool sent = false;
    const std::string purchase = PendingPurchases::purchaseOf(receipt);
    for (const SentRequest& request : went.requests()) {
        if (request.command != "ps") continue;
        Sends& sends = record.byPurchase[purchase];
        sends.orders.push_back(request.order);
        sends.connection = connection;
        sends.sentMs = engine::Clock::steadyMillis();
        if (onOne) noteSend(record, connection, request.order, numberOf(record, receipt), messageId);
        sent = true;
    }
    return sent;
}

void sendPurchasesDueBy(ReceiptSends& record, int64_t now);

// Kept before it is sent: the store took the payment, and a request lost with
// the connection goes again after the next login, until the server answers.
// A new report of the store starts the purchase's count of lost sends anew;
// its sends still awaiting an answer stay its own.
void verifyPurchase(const ValueMap& receipt) {
    PendingPurchases::keep(receipt);
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return;
    // Kept again: how it ended before no longer tells.
    record->ended.erase(PendingPurchases::purchaseOf(receipt));
    Sends& sends = record->byPurchase[PendingPurchases::purchaseOf(receipt)];
    sends.lost = 0;
    sends.dueMs = 0;
    if (sendPurchase(*record, receipt)) sendPurchasesDueBy(*record, engine::Clock::steadyMillis());
}

void sendDuePurchases();

// Sends the kept receipts that are due: those not awaiting an answer at
// their hold after a loss, those awaiting one on this connection at their
// unanswered hold; the others wait for a timer at the earliest one's time.
// The record keeps only kept purchases.
void sendPurchasesDueBy(ReceiptSends& record, int64_t now) {
    const engine::ValueVector pending = PendingPurchases::all();
    std::map<std::string, Sends> kept;
    for (const Value& receipt : pending) {
        const std::string purchase = PendingPurchases::purchaseOf(receipt.asValueMap());
        kept[purchase] = record.byPurchase[purchase];
    }
    record.byPurchase.swap(kept);
    std::size_t sent = 0;
    std::size_t unanswered = 0;
    std::size_t held = 0;
    bool waits = false;
    int64_t next = 0;
    for (const Value& receipt : pending) {
        const std::string purchase = PendingPurchases::purchaseOf(receipt.asValueMap());
        const Sends& sends = record.byPurchase[purchase];
        const bool onThisConnection = !sends.orders.empty();
        if (dueOf(sends) <= now) {
            if (!sendPurchase(record, receipt.asValueMap())) continue;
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
    scheduler().unschedule(kResendKey, &record);
    if (waits) {
        if (held > 0) {
            engine::Log::info("UserManager store receipts whose sends were lost, held back: %zu, next in %lld s", held,
                              static_cast<long long>((next - now + 999) / 1000));
        }
        scheduler().scheduleOnce([](float) { sendDuePurchases(); }, &record,
                                 static_cast<float>(next - now) / 1000.0f, kResendKey);
    }
}

// Every reading of its connection's answers answers the receipt's last send.
bool lastSendAnswered(ReceiptSends& record, const Sends& sends) {
    ReceiptReadings* readings = knownReadings(record, sends.connection);
    if (readings == nullptr || sends.orders.empty()) return false;
    const std::size_t upTo = readings->sentBy(sends.orders.back());
    if (upTo == 0 || readings->orderOf(upTo - 1) != sends.orders.back()) return false;
    return !readings->unansweredInSomeReading()[upTo - 1];
}

// After each login, once the player state is filled: every kept receipt again,
// but a receipt sent on a connection that ended before its answer lost that
// send with it, and waits its time. A login on the same connection (a
// reload) loses nothing: what awaits its answer there still does.
void resendPendingPurchases() {
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return;
    const uint64_t connection = SentRecord::connection();
    for (auto& entry : record->byPurchase) {
        Sends& sends = entry.second;
        if (sends.orders.empty() || sends.connection == connection) continue;
        // It starts clean when every reading answers its last send (a refusal
        // not proven its verdict): it goes again at once; one lost waits its time.
        if (lastSendAnswered(*record, sends)) {
            sends.lost = 0;
            sends.dueMs = 0;
        } else {
            ++sends.lost;
            sends.dueMs = sends.sentMs + holdAfter(sends.lost);
        }
        sends.orders.clear();
    }
    sendPurchasesDueBy(*record, engine::Clock::steadyMillis());
}

// A held-back receipt's time came: sent while logged in; otherwise the next
// login sends it.
void sendDuePurchases() {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr || !client->isConnected() || !client->hasUser()) return;
    if (ReceiptSends* record = receiptSends()) sendPurchasesDueBy(*record, engine::Clock::steadyMillis());
}

// The frame's answers are read: the error windows of the receipts they proved
// refused, but those credited since.
void postDueVerdicts() {
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return;
    if (record->frameHook != 0) engine::Director::getInstance().removeFrameHook(record->frameHook);
    record->frameHook = 0;
    std::vector<Verdict> due;
    due.swap(record->due);
    for (const Verdict& verdict : due) {
        ValueMap object = verdict.refusal != nullptr ? *verdict.refusal : ValueMap();
        engine::NotificationCenter::getInstance().postNotification(notice::kUiExchangeError, &object);
    }
}

void verdictDue(ReceiptSends& record, const std::string& purchase) {
    const auto refusal = record.lastRefusal.find(purchase);
    record.due.push_back(Verdict{purchase, refusal != record.lastRefusal.end() ? refusal->second : nullptr});
    if (record.frameHook == 0) {
        record.frameHook = engine::Director::getInstance().addFrameHook([](float) { postDueVerdicts(); });
    }
}

}  // namespace

// ---- Quests

void UserManager::doGetQuestList() { send("gql", ValueMap()); }
void UserManager::doQuestClaimReward(int questId) { send("gcr", {{"quest_detail_id", Value(questId)}}); }

// ---- Profiles

void UserManager::doModifyUserHead(int head, bool useItem) {
    ModifyHeadValidator validator = portraitCheck(head, useItem, LordInfo::getHeadsCount(), user_answer::kLordHeadItem);
    if (!passes(validator)) return;
    send("muh", {{"head", Value(head)}, {"use_item", Value(useItem)}});
}

void UserManager::doModifyUserName(const std::string& nickname, bool useItem) {
    send("mun", {{"nickname", nickname}, {"use_item", Value(useItem)}});
}

void UserManager::doModifyUserHeadlines(const std::string& headlines) { send("muhl", {{"headlines", headlines}}); }

void UserManager::doModifyHeroHead(int head, bool useItem) {
    ModifyHeadValidator validator = portraitCheck(head, useItem, General::getHeadsCount(), user_answer::kHeroHeadItem);
    if (!passes(validator)) return;
    send("mhh", {{"hero_head", Value(head)}, {"use_item", Value(useItem)}});
}

void UserManager::doModifyHeroName(const std::string& name, bool useItem) {
    send("mhn", {{"hero_name", name}, {"use_item", Value(useItem)}});
}

void UserManager::doCheckUserName(const std::string& nickname) { send("cn", {{"nickname", nickname}}); }
void UserManager::doGetHeroInfo(const std::string& targetId) { send("ghi", {{"target_id", targetId}}); }

// ---- Skills

void UserManager::doLearnSkillPoint(int skillId) {
    LearnSkillPointValidator validator;
    validator.setSkillId(skillId);
    if (!passes(validator)) return;
    send("lsp", {{"skill_id", Value(skillId)}});
}

void UserManager::doResetSkillPoint(int resetType, bool useItem) {
    ResetSkillPointValidator validator;
    validator.setType(resetType);
    validator.setUseItem(useItem);
    if (!passes(validator)) return;
    send("rsp", {{"reset_type", Value(resetType)}, {"use_item", Value(useItem)}});
}

// ---- The hero

void UserManager::doRecruitHero(int head) { send("rher", {{"head", Value(head)}}); }
void UserManager::doReviveHeroByCoin() { send("rhe", {{"purchase", Value(true)}}); }
void UserManager::doReviveHeroByLoyalty() { send("rhe", {{"purchase_by_contribution", Value(true)}}); }
void UserManager::doReviveHeroByItem() { send("rhe", ValueMap()); }
void UserManager::doBountyForCapture(double amount) { send("bfc", {{"add_bounty", Value(amount)}}); }
void UserManager::doGetReinforcementInfo(const std::string& targetUid) { send("gri", {{"target_uid", targetUid}}); }
void UserManager::doGetAllianceInvitationList() {}
void UserManager::doGetAllianceInvitedList() {}

// ---- Purchases

void UserManager::addPurchaseObservers() {
    // Once per name, also when init runs again. The login sends the receipts
    // the server has not answered yet.
    removePurchaseObservers();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { doGooglePlayPurchaseSuccess(object); }, kPurchaseResults[0]);
    centre.addObserver(
        this, [this](const engine::Notice& object) { doGooglePlayPurchaseError(object); }, kPurchaseResults[1]);
    centre.addObserver(
        this, [this](const engine::Notice& object) { doApplePurchaseSuccess(object); }, kPurchaseResults[2]);
    centre.addObserver(
        this, [this](const engine::Notice& object) { doApplePurchaseError(object); }, kPurchaseResults[3]);
    centre.addObserver(
        this, [](const engine::Notice&) { resendPendingPurchases(); }, LOADING_USER_LOGIN_OK);
}

void UserManager::resetWithEngine() { addPurchaseObservers(); }

namespace {

using Candidates = ReceiptReadings::Candidates;

// What had been sent on the connection the answer being read came on, at its
// dispatch; outside a dispatch's reading, now.
SentSoFar sentAtDispatch() {
    if (const std::shared_ptr<const SentSoFar> dispatched = AnswerCodeScope::sentAtDispatch()) return *dispatched;
    return SentRecord::sentSoFar(SentRecord::answerCodeOf("ps"));
}

// The answer being read: the sends of its connection, those made before its
// dispatch, the receipt it names (empty for none) and the sends it may answer.
struct ReceiptAnswer {
    ReceiptReadings* readings = nullptr;
    std::string purchase;
    Candidates candidates;
};

// The receipt a send of any connection carried that "message_id" for, while
// its note is kept; empty for none.
std::string purchaseOfMessage(const ReceiptSends& record, int64_t messageId) {
    const auto found = record.messages.find(messageId);
    return found != record.messages.end() ? record.purchases[static_cast<std::size_t>(found->second)] : std::string();
}

// An answer names a receipt by its order (or the signed data of a receipt of
// no order), or one send by its "message_id"; naming neither, any send made
// before its dispatch on its connection.
ReceiptAnswer readingOf(ReceiptSends& record, const ValueMap& answer) {
    const SentSoFar sent = sentAtDispatch();
    ReceiptAnswer reading;
    reading.readings = knownReadings(record, sent.connection);
    reading.purchase = PendingPurchases::purchaseOf(answer);
    Candidates& candidates = reading.candidates;
    candidates.sentBefore = reading.readings != nullptr ? reading.readings->sentBy(sent.lastKept) : 0;
    if (valuemap_contains_key(answer, kMessageId)) {
        const int64_t messageId = try_get_longlong_value(answer, kMessageId, 0);
        std::size_t send = 0;
        if (reading.readings != nullptr && reading.readings->sendOf(messageId, send)) {
            candidates.kind = Candidates::Kind::Send;
            candidates.send = send;
            if (reading.purchase.empty()) {
                reading.purchase = record.purchases[static_cast<std::size_t>(reading.readings->receiptOf(send))];
            }
            return reading;
        }
        const std::string elsewhere = purchaseOfMessage(record, messageId);
        if (!elsewhere.empty()) {
            candidates.kind = Candidates::Kind::None;
            if (reading.purchase.empty()) reading.purchase = elsewhere;
            return reading;
        }
        // A send whose note went could be the one it names.
        if (reading.purchase.empty()) {
            candidates.kind = Candidates::Kind::Unnoted;
            return reading;
        }
    }
    if (reading.purchase.empty()) return reading;
    const auto number = record.numbers.find(reading.purchase);
    const bool kept = record.byPurchase.count(reading.purchase) != 0;
    if (number == record.numbers.end()) {
        // Never sent in this engine life: a kept one has no send here, another
        // could be one whose notes went.
        candidates.kind = kept ? Candidates::Kind::None : Candidates::Kind::Unnoted;
        return reading;
    }
    candidates.kind = Candidates::Kind::Receipt;
    candidates.receipt = number->second;
    // An ended receipt's notes may have gone: its sends may be of no known receipt.
    candidates.unnotedToo = !kept;
    return reading;
}

// The kept receipts whose every send on the connection every reading answers:
// each ends with its window at the end of the frame. How many ended.
std::size_t endProvenRefused(ReceiptSends& record, const ReceiptReadings& readings) {
    const std::vector<bool> open = readings.unansweredInSomeReading();
    std::map<int, bool> allAnswered;
    for (std::size_t send = 0; send < readings.sendCount(); ++send) {
        const int receipt = readings.receiptOf(send);
        if (receipt == ReceiptReadings::kNoReceipt) continue;
        auto mine = allAnswered.emplace(receipt, true).first;
        if (open[send]) mine->second = false;
    }
    std::size_t ended = 0;
    for (const auto& [receipt, answered] : allAnswered) {
        if (!answered) continue;
        const std::string& purchase = record.purchases[static_cast<std::size_t>(receipt)];
        if (record.byPurchase.count(purchase) == 0) continue;
        verdictDue(record, purchase);
        if (endReceipt(record, purchase, Ending::Refused)) {
            ++ended;
        } else {
            record.due.pop_back();
        }
    }
    return ended;
}

// Naming no receipt, a credit is the receipt's of no order whose sends alone
// some reading leaves unanswered among those made before its dispatch.
std::string loneReceiptOfNoOrder(const ReceiptSends& record, const ReceiptAnswer& reading) {
    if (reading.readings == nullptr) return std::string();
    const std::vector<bool> open = reading.readings->unansweredInSomeReading();
    int lone = ReceiptReadings::kNoReceipt;
    for (std::size_t send = 0; send < reading.candidates.sentBefore && send < open.size(); ++send) {
        if (!open[send]) continue;
        const int receipt = reading.readings->receiptOf(send);
        if (receipt == ReceiptReadings::kNoReceipt || (lone != ReceiptReadings::kNoReceipt && receipt != lone)) {
            return std::string();
        }
        lone = receipt;
    }
    if (lone == ReceiptReadings::kNoReceipt || !record.orderless[static_cast<std::size_t>(lone)]) return std::string();
    return record.purchases[static_cast<std::size_t>(lone)];
}

// The book or the store knows the receipt: kept, or sent in this engine life.
bool knowsReceipt(const ReceiptSends& record, const std::string& purchase) {
    if (record.numbers.count(purchase) != 0 || record.ended.count(purchase) != 0) return true;
    const engine::ValueVector kept = PendingPurchases::all();
    return std::any_of(kept.begin(), kept.end(), [&](const Value& receipt) {
        return receipt.getType() == Value::Type::MAP && PendingPurchases::purchaseOf(receipt.asValueMap()) == purchase;
    });
}

}  // namespace

UserManager::Settled UserManager::settlePurchase(const ValueMap& answer) {
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return Settled::NoSend;
    ReceiptAnswer reading = readingOf(*record, answer);
    if (reading.purchase.empty()) {
        reading.purchase = loneReceiptOfNoOrder(*record, reading);
        if (reading.purchase.empty()) return Settled::NoSend;
        reading.candidates.kind = Candidates::Kind::Receipt;
        reading.candidates.receipt = record->numbers.at(reading.purchase);
    }
    // A credit no reading can place is left out of them; it still ends its
    // receipt. A repeat of a credit (or one of a receipt the book does not
    // know) takes no send: a server may credit an order twice.
    const auto ending = record->ended.find(reading.purchase);
    const bool kept = record->byPurchase.count(reading.purchase) != 0;
    const bool refusedBefore = ending != record->ended.end() && ending->second == Ending::Refused;
    const bool placed = (kept || refusedBefore) && reading.readings != nullptr &&
                        reading.readings->place(reading.candidates);
    Settled settled = Settled::Repeat;
    if (endReceipt(*record, reading.purchase, Ending::Credited)) {
        settled = Settled::Ended;
    } else if (const auto ended = record->ended.find(reading.purchase);
               ended != record->ended.end() && ended->second == Ending::Refused) {
        // Its refusal was not the server's last word: the credit shows, and a
        // window of the refusal still due in this frame does not.
        ended->second = Ending::Credited;
        auto& due = record->due;
        due.erase(std::remove_if(due.begin(), due.end(),
                                 [&](const Verdict& verdict) { return verdict.purchase == reading.purchase; }),
                  due.end());
        settled = Settled::Ended;
    }
    if (placed) endProvenRefused(*record, *reading.readings);
    return settled;
}

UserManager::Settled UserManager::refusePurchase(const ValueMap& refusal) {
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return Settled::NoSend;
    const ReceiptAnswer reading = readingOf(*record, refusal);
    if (reading.readings == nullptr || !reading.readings->place(reading.candidates)) {
        // No send of this connection it could answer: shown at once when it
        // names no receipt; one naming a receipt shows nothing.
        return reading.purchase.empty() || !knowsReceipt(*record, reading.purchase) ? Settled::NoSend
                                                                                     : Settled::Repeat;
    }
    // The last refusal of each kept receipt it could answer: the object of
    // its window when a reading proves it refused.
    const auto shared = std::make_shared<const ValueMap>(refusal);
    std::vector<bool> mine(record->purchases.size(), false);
    const ReceiptReadings& readings = *reading.readings;
    for (std::size_t send = 0; send < readings.sendCount(); ++send) {
        const int receipt = readings.receiptOf(send);
        if (receipt == ReceiptReadings::kNoReceipt || mine[static_cast<std::size_t>(receipt)]) continue;
        if (!ReceiptReadings::fits(reading.candidates, send, receipt)) continue;
        mine[static_cast<std::size_t>(receipt)] = true;
        const std::string& purchase = record->purchases[static_cast<std::size_t>(receipt)];
        if (record->byPurchase.count(purchase) != 0) record->lastRefusal[purchase] = shared;
    }
    const bool namedKept = !reading.purchase.empty() && record->byPurchase.count(reading.purchase) != 0;
    const std::size_t ended = endProvenRefused(*record, readings);
    if (!reading.purchase.empty() && !namedKept) return Settled::Repeat;
    if (ended > 0) return Settled::Ended;
    return reading.purchase.empty() ? Settled::Unclear : Settled::Held;
}

void UserManager::removePurchaseObservers() {
    // At exit the centre may be gone before the manager.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : kPurchaseResults) centre.removeObserver(this, name);
    centre.removeObserver(this, LOADING_USER_LOGIN_OK);
}

void UserManager::doGooglePlayPurchaseSuccess(const engine::Notice& object) {
    const ValueMap* result = asMap(object);
    if (result == nullptr || !hasKeys(*result, {"msg", "sign"})) return;
    const std::string purchase = result->at("msg").asString();
    const Value parsed = RapidJSONUtil::getValueFromJsonString(purchase);
    if (parsed.getType() != Value::Type::MAP) return;
    const ValueMap& record = parsed.asValueMap();
    if (!valuemap_contains_key(record, "orderId")) return;
    verifyPurchase({{"verify_channel", "googleplay_iab"},
                    {"order_id", record.at("orderId").asString()},
                    {"gp_iab_signeddata", purchase},
                    {"gp_iab_signature", result->at("sign").asString()}});
}

void UserManager::doGooglePlayPurchaseError(const engine::Notice& object) {
    const ValueMap* result = asMap(object);
    // The bridge always names the failure; without it there is nothing to show.
    if (result == nullptr || !valuemap_contains_key(*result, "msg")) return;
    Value parsed = RapidJSONUtil::getValueFromJsonString(result->at("msg").asString());
    if (parsed.getType() != Value::Type::MAP) return;
    ValueMap failure = parsed.asValueMap();
    engine::NotificationCenter::getInstance().postNotification(notice::kUiExchangeError, &failure);
}

void UserManager::doApplePurchaseSuccess(const engine::Notice& object) {
    const ValueMap* result = asMap(object);
    if (result == nullptr || !hasKeys(*result, {"order_id", "order_time", "signature", "receipt"})) return;
    // The store's pairs cross by name: the signed data is the signature text.
    verifyPurchase({{"verify_channel", "appstore_iab"},
                    {"order_id", result->at("order_id").asString()},
                    {"order_time", Value(static_cast<int64_t>(try_get_longlong_value(*result, "order_time", 0)))},
                    {"ios_iap_signeddata", result->at("signature").asString()},
                    {"ios_iap_signature", result->at("receipt").asString()}});
}

void UserManager::doApplePurchaseError(const engine::Notice& /*object*/) {
    ValueMap none;
    engine::NotificationCenter::getInstance().postNotification(notice::kUiExchangeError, &none);
}

void UserManager::doGetFirstPurchaseStatus() { send("fps", ValueMap()); }
void UserManager::doGetFirstPurchaseReward() { send("fpr", ValueMap()); }

// ---- Online prize and tutorial

void UserManager::doGetOnlinePrizeReward() { send("gopr", ValueMap()); }
void UserManager::doPrizeComplete() { send("opc", ValueMap()); }
void UserManager::doUpdateGuideStep(int step) { send("ugsu", {{"guide", Value(step)}}); }
void UserManager::doGetIdleGuide(int type) { send(kIdleGuideCode, {{"type", Value(type)}}); }

// ---- Gold store, rating, like

void UserManager::doGetBankInfo() { send("gbi", ValueMap()); }
void UserManager::doGoldStoreDeposit(int receipt, double diamond) {
    send("d", {{"receipt", Value(receipt)}, {"diamond", Value(diamond)}});
}
void UserManager::doGoldStoreDepositComplete() { send("dc", ValueMap()); }
void UserManager::doGoldStoreDepositCancel() { send("cd", ValueMap()); }
void UserManager::doRate() { send("ra", ValueMap()); }
void UserManager::doFacebookLike() { send("fl", ValueMap()); }

// ---- Comment walls

void UserManager::doGetUserCommentList(const std::string& ownerId, int serverId, int64_t lastCommentTime) {
    // The cursor is the oldest comment's time in milliseconds: 64 bits, never cut.
    send("gucl", {{"target_uid", ownerId},
                  {"target_server_id", Value(serverId)},
                  {"last_comment_time", Value(static_cast<long long>(lastCommentTime))}});
}

void UserManager::doGetUserCommentSession(const std::string& ownerId) { send("gucs", {{"target_uid", ownerId}}); }

void UserManager::doWriteUserComment(const std::string& ownerId, int serverId, const std::string& text) {
    send("wuc", {{"target_uid", ownerId}, {"target_server_id", Value(serverId)}, {"comment", text}});
}

void UserManager::doDeleteUserComment(const std::string& ownerId, int commentId, int commentServerId) {
    send("duc",
         {{"comment_id", Value(commentId)}, {"comment_uid", ownerId}, {"comment_server_id", Value(commentServerId)}});
}

void UserManager::doSubscribeUserComment(const std::string& ownerId) { send("suc", subscription(0, ownerId)); }
void UserManager::doUnsubscribeUserComment(const std::string& ownerId) { send("suc", subscription(1, ownerId)); }

// ---- Blacklist

void UserManager::doGetBlacklistInfo() { send("gb", ValueMap()); }

// ---- Gifts

void UserManager::doSendGift(const std::string& targetUid, int itemId) {
    send("sg", {{"target_uid", targetUid}, {"item_id", Value(itemId)}});
}
void UserManager::doAddGiftFavorite(int itemId) { send("agf", {{"item_id", Value(itemId)}}); }
void UserManager::doGetGiftFavoriteList(const std::string& targetUid) { send("ggfl", {{"target_uid", targetUid}}); }
void UserManager::doRemoveGiftFavorite(int itemId) { send("rgf", {{"item_id", Value(itemId)}}); }

// ---- Settings

void UserManager::doSetPush() {
    UserDataManager* users = UserDataManager::getInstance();
    const std::map<int, int> settings = users != nullptr ? users->getNotificationSettings() : std::map<int, int>();
    engine::ValueVector push;
    const int count = static_cast<int>(settings.size());
    for (int kind = 0; kind < count; ++kind) {
        const auto it = settings.find(kind);
        push.emplace_back(it != settings.end() ? it->second : 2);
    }
    send("setting", {{"push", Value(std::move(push))}});
}

void UserManager::doSetBlockWord(bool on) { send("setting", {{"block_word", Value(on ? 1 : 0)}}); }

void UserManager::doSetTranslateLanguage(const std::string& languageCode, int value) {
    send("setting", {{"translate", Value(ValueMap{{languageCode, Value(value)}})}});
}

void UserManager::doSetLanguage(const std::string& languageCode) { send("setting", {{"language", languageCode}}); }
