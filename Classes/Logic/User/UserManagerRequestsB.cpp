// The player's requests on quests, profiles, skills, the hero, purchases, the
// online prize and tutorial, the gold store, comment walls, the blacklist
// list, gifts and settings, and the store's purchase results.

#include <algorithm>
#include <cstdint>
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
// up to 15 minutes. One whose send awaits its answer on a live connection, or
// was refused without its verdict, goes again on it at the same growing hold:
// no timer ends a receipt, it stays kept. The hold is elapsed time: measured
// on the steady reading, which a change of the device's clock does not move.
constexpr int64_t kFirstHoldMs = 30 * 1000;
constexpr int64_t kLongestHoldMs = 15 * 60 * 1000;

// A kept receipt's sends on this engine life.
struct Sends {
    std::vector<uint64_t> orders;  // its sends since its last loss (SentRequest orders)
    int lost = 0;                  // sends in a row that the connection ended unanswered
    int64_t sentMs = 0;            // the last sending, steady
    int64_t dueMs = 0;             // when it may go again after a loss, steady
    uint64_t answered = 0;         // the last of its sends a refusal took: answered, not lost
};

// One "ps" as it went: whose, its "message_id", and when its hold ends (steady).
struct SendNote {
    std::string purchase;
    int64_t messageId = 0;
    int64_t holdEndsMs = 0;
};

// The receipts' own book, GL thread: the sends by purchase
// (PendingPurchases::purchaseOf) and a note of each "ps" by order, the latest
// kMaxNotes (also of receipts ended since, whose repeats a refusal may name).
// It starts afresh with the engine.
struct ReceiptSends {
    static constexpr std::size_t kMaxNotes = 512;
    std::map<std::string, Sends> byPurchase;
    std::map<uint64_t, SendNote> notes;
    int64_t lastMessageId = 0;
};

ReceiptSends* receiptSends() {
    return engine::process_instance::once<ReceiptSends>([] { return new (std::nothrow) ReceiptSends(); });
}

// Ends the kept receipt of that purchase: it goes no more. True when one was kept.
bool endReceipt(const std::string& purchase) {
    if (ReceiptSends* record = receiptSends()) record->byPurchase.erase(purchase);
    return PendingPurchases::end(purchase);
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
bool sendPurchase(ReceiptSends& record, const ValueMap& receipt) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return false;
    ValueMap params = receipt;
    const int64_t messageId = std::max<int64_t>(client_timestamp(), record.lastMessageId + 1);
    record.lastMessageId = messageId;
    params.insert_or_assign(kMessageId, Value(messageId));
    const SentRequestsScope went;
    client->send(SFSExtensionRequest("ps", params, false));
    bool sent = false;
    const std::string purchase = PendingPurchases::purchaseOf(receipt);
    for (const SentRequest& request : went.requests()) {
        if (request.command != "ps") continue;
        Sends& sends = record.byPurchase[purchase];
        sends.orders.push_back(request.order);
        sends.sentMs = engine::Clock::steadyMillis();
        record.notes[request.order] = SendNote{purchase, messageId, sends.sentMs + unansweredHold(sends.orders.size())};
        if (record.notes.size() > ReceiptSends::kMaxNotes) record.notes.erase(record.notes.begin());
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

// After each login, once the player state is filled: every kept receipt again,
// but a receipt sent on a connection that ended before its answer lost that
// send with it, and waits its time. A login on the same connection (a
// reload) loses nothing: what awaits its answer there still does.
void resendPendingPurchases() {
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return;
    for (auto& entry : record->byPurchase) {
        Sends& sends = entry.second;
        const bool awaiting = std::any_of(sends.orders.begin(), sends.orders.end(),
                                          [](uint64_t order) { return SentRecord::isAwaiting(order); });
        if (sends.orders.empty() || awaiting) continue;
        // It starts clean: its last send answered (a refusal not its verdict)
        // goes again at once, one lost waits its time.
        if (sends.orders.back() == sends.answered) {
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

// The "ps" the answer took at its dispatch (error_answer::matchSend).
bool purchaseSendOf(const ValueMap& answer, SentRequest& send) {
    return error_answer::answeredSend(SentRecord::answerCodeOf("ps"), answer, send) && send.command == "ps";
}

bool isKept(const engine::ValueVector& kept, const std::string& purchase) {
    return std::any_of(kept.begin(), kept.end(), [&](const Value& receipt) {
        return receipt.getType() == Value::Type::MAP && PendingPurchases::purchaseOf(receipt.asValueMap()) == purchase;
    });
}

// The "ps" sends that awaited their answers as the answer being read came
// (its own taken out), and the last "ps" sent by then; outside a dispatch's
// reading, those of now.
AwaitingSends sendsAtDispatch() {
    if (const std::shared_ptr<const AwaitingSends> dispatched = AnswerCodeScope::awaitingAtDispatch()) {
        return *dispatched;
    }
    return SentRecord::awaitingNow(SentRecord::answerCodeOf("ps"));
}

// The receipt whose one send carried the "message_id" the refusal names; empty for none.
std::string purchaseOfMessage(const ReceiptSends& record, const ValueMap& refusal) {
    if (!valuemap_contains_key(refusal, kMessageId)) return std::string();
    const int64_t messageId = try_get_longlong_value(refusal, kMessageId, 0);
    for (const auto& entry : record.notes) {
        if (entry.second.messageId == messageId) return entry.second.purchase;
    }
    return std::string();
}

// A send of the receipt made after that order (0: after the dispatch's last).
bool sentAfter(const ReceiptSends& record, const std::string& purchase, uint64_t order) {
    const auto found = record.byPurchase.find(purchase);
    if (found == record.byPurchase.end()) return false;
    return std::any_of(found->second.orders.begin(), found->second.orders.end(),
                       [order](uint64_t mine) { return mine > order; });
}

// Another send than the one taken that could be the refusal's: the
// receipt's own, however old; another receipt's, until its hold passed.
bool couldBeAnothers(const ReceiptSends& record, const std::string& purchase, const AwaitingSends& awaiting,
                     bool othersToo) {
    const int64_t now = engine::Clock::steadyMillis();
    return std::any_of(awaiting.sends.begin(), awaiting.sends.end(), [&](const SentRequest& request) {
        if (request.command != "ps") return false;
        if (PendingPurchases::purchaseOf(request.params) == purchase) return true;
        if (!othersToo) return false;
        const auto note = record.notes.find(request.order);
        return note == record.notes.end() || now < note->second.holdEndsMs;
    });
}

// The refusal is the kept receipt's verdict: naming it, no other send of it
// awaited at its dispatch or went after the one it took (or, taking none,
// after its dispatch); naming nothing, it took the receipt's latest send and
// no other send awaited that could be its.
bool isVerdict(const ReceiptSends& record, const std::string& purchase, bool named, const SentRequest* taken,
               const AwaitingSends& awaiting) {
    if (couldBeAnothers(record, purchase, awaiting, !named)) return false;
    return !sentAfter(record, purchase, taken != nullptr ? taken->order : awaiting.lastKept);
}

}  // namespace

UserManager::Settled UserManager::settlePurchase(const ValueMap& answer) {
    // The receipt it names, whichever of its sends it took; naming none, that
    // of the send it took (the one receipt of no order awaiting alone).
    SentRequest send;
    const bool took = purchaseSendOf(answer, send);
    std::string purchase = PendingPurchases::purchaseOf(answer);
    if (purchase.empty() && took) purchase = PendingPurchases::purchaseOf(send.params);
    if (purchase.empty()) return Settled::NoSend;
    return endReceipt(purchase) ? Settled::Ended : Settled::Repeat;
}

UserManager::Settled UserManager::refusePurchase(const ValueMap& refusal) {
    SentRequest send;
    const SentRequest* taken = purchaseSendOf(refusal, send) ? &send : nullptr;
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return Settled::NoSend;
    const std::string takenPurchase = taken != nullptr ? PendingPurchases::purchaseOf(taken->params) : std::string();
    // Its send was answered: not lost with a connection.
    const auto ofTaken = record->byPurchase.find(takenPurchase);
    if (taken != nullptr && ofTaken != record->byPurchase.end()) {
        ofTaken->second.answered = std::max(ofTaken->second.answered, taken->order);
    }
    std::string named = PendingPurchases::purchaseOf(refusal);
    if (named.empty()) named = purchaseOfMessage(*record, refusal);
    const engine::ValueVector kept = PendingPurchases::all();
    // Naming none, it is the receipt's whose send it took; taking none, no
    // kept receipt's send could be its.
    const std::string purchase = !named.empty() ? named : takenPurchase;
    if (purchase.empty()) return Settled::NoSend;
    if (!isKept(kept, purchase)) return Settled::Repeat;
    const SentRequest* own = takenPurchase == purchase ? taken : nullptr;
    if (!isVerdict(*record, purchase, !named.empty(), own, sendsAtDispatch())) {
        // Its later answers decide; it goes again at its hold.
        return !named.empty() ? Settled::Held : Settled::Unclear;
    }
    return endReceipt(purchase) ? Settled::Ended : Settled::Repeat;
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
