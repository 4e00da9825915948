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
// up to 15 minutes. One whose send awaits its answer on a live connection goes
// again on it at the same growing hold. It stays kept. The hold is elapsed time: measured on the
// steady reading, which a change of the device's clock does not move.
constexpr int64_t kFirstHoldMs = 30 * 1000;
constexpr int64_t kLongestHoldMs = 15 * 60 * 1000;

// A kept receipt's sends on this engine life.
struct Sends {
    std::vector<uint64_t> orders;  // its sends since its last loss (SentRequest orders)
    int lost = 0;                  // sends in a row that the connection ended unanswered
    int64_t sentMs = 0;            // the last sending, steady
    int64_t dueMs = 0;             // when it may go again, steady
    // A refusal that may be its came but is not its verdict (a later send of
    // it awaits, or it could be another receipt's): it ends at its hold after
    // the first such refusal (steady), with that refusal's window, unless an
    // answer of its own comes first.
    bool refused = false;
    int64_t refusedMs = 0;
    ValueMap refusal;
    uint64_t answered = 0;  // the last of its sends such a refusal took: answered, not lost
};

// The record of the sends by purchase (PendingPurchases::purchaseOf), and the
// scheduler's target of the next held-back sending: both start afresh with
// the engine.
struct ReceiptSends {
    std::map<std::string, Sends> byPurchase;
};

// One of its sends went on this connection and awaits its answer.
bool awaitsAnswer(const Sends& sends) {
    return std::any_of(sends.orders.begin(), sends.orders.end(),
                       [](uint64_t order) { return SentRecord::isAwaiting(order); });
}

ReceiptSends* receiptSends() {
    return engine::process_instance::once<ReceiptSends>([] { return new (std::nothrow) ReceiptSends(); });
}

// Ends the kept receipt of that purchase: it goes no more. True when one was kept.
bool endReceipt(const std::string& purchase) {
    if (ReceiptSends* record = receiptSends()) record->byPurchase.erase(purchase);
    return PendingPurchases::end(purchase);
}

// The hold after the sends so far: 30 s after the first, doubling with each
// send up to 15 minutes. While a send of a receipt awaits its answer on this
// connection, it goes again on it after this hold of its sends.
int64_t unansweredHold(std::size_t sent) {
    int64_t hold = kFirstHoldMs;
    for (std::size_t n = 1; n < sent && hold < kLongestHoldMs; ++n) hold *= 2;
    return std::min(hold, kLongestHoldMs);
}

// After losses in a row: none after the first, then the same growing hold.
int64_t holdAfter(int lost) { return lost <= 1 ? 0 : unansweredHold(static_cast<std::size_t>(lost - 1)); }

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

// A receipt as "ps", with the time of day of this sending as its
// "message_id"; true when it went. One that did not go out (no connection)
// awaits no answer and was not lost: the next login sends it.
bool sendPurchase(ReceiptSends& record, const ValueMap& receipt) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return false;
    ValueMap params = receipt;
    params.insert_or_assign(kMessageId, Value(client_timestamp()));
    const SentRequestsScope went;
    client->send(SFSExtensionRequest("ps", params, false));
    bool sent = false;
    for (const SentRequest& request : went.requests()) {
        if (request.command != "ps") continue;
        Sends& sends = record.byPurchase[PendingPurchases::purchaseOf(receipt)];
        sends.orders.push_back(request.order);
        sends.sentMs = engine::Clock::steadyMillis();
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
    std::vector<std::pair<std::string, ValueMap>> refusedEnded;
    bool waits = false;
    int64_t next = 0;
    // When it may go again: at its hold after a loss, or while a send of it
    // awaits its answer on this connection, at its unanswered hold; refused,
    // when it ends, at that hold after the refusal.
    const auto dueOf = [](const Sends& sends) {
        const int64_t hold = unansweredHold(sends.orders.size());
        if (sends.refused) return std::max(sends.sentMs, sends.refusedMs) + hold;
        return awaitsAnswer(sends) ? sends.sentMs + hold : sends.dueMs;
    };
    for (const Value& receipt : pending) {
        const std::string purchase = PendingPurchases::purchaseOf(receipt.asValueMap());
        const Sends& sends = record.byPurchase[purchase];
        const bool awaiting = awaitsAnswer(sends);
        if (dueOf(sends) <= now) {
            // No answer of its own came: the refusal was its.
            if (sends.refused) {
                refusedEnded.emplace_back(purchase, sends.refusal);
                continue;
            }
            if (!sendPurchase(record, receipt.asValueMap())) continue;
            ++(awaiting ? unanswered : sent);
        } else if (!awaiting && !sends.refused) {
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
    for (const auto& ended : refusedEnded) endReceipt(ended.first);
    if (!refusedEnded.empty()) {
        engine::Log::info("UserManager store receipts refused, no answer of their own by their hold, ended: %zu",
                          refusedEnded.size());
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
    // Last: an observer may buy again.
    for (auto& ended : refusedEnded) {
        engine::NotificationCenter::getInstance().postNotification(notice::kUiExchangeError, &ended.second);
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
        if (sends.orders.empty() || awaitsAnswer(sends) || sends.orders.back() == sends.answered) continue;
        sends.orders.clear();
        ++sends.lost;
        sends.dueMs = sends.sentMs + holdAfter(sends.lost);
        // The refusal's verdict waited for the answer of a send now lost: the next connection asks again.
        sends.refused = false;
        sends.refusal.clear();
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

// A refusal that could be the receipt's: it ends at its hold after the first
// such refusal, unless an answer of its own comes first.
void holdVerdict(const std::string& purchase, const ValueMap& refusal, const SentRequest* taken) {
    ReceiptSends* record = receiptSends();
    if (record == nullptr) return;
    Sends& sends = record->byPurchase[purchase];
    if (!sends.refused) {
        sends.refused = true;
        sends.refusedMs = engine::Clock::steadyMillis();
        sends.refusal = refusal;
    }
    if (taken != nullptr && PendingPurchases::purchaseOf(taken->params) == purchase) {
        sends.answered = std::max(sends.answered, taken->order);
    }
}

// The receipt's own refusal ends it, unless a later send of it still awaits
// its answer: then it refused an earlier one, and the latest has its word.
UserManager::Settled verdictOf(const std::string& purchase, const ValueMap& refusal, const SentRequest* taken) {
    if (ReceiptSends* record = receiptSends()) {
        const auto found = record->byPurchase.find(purchase);
        if (found != record->byPurchase.end() && awaitsAnswer(found->second)) {
            holdVerdict(purchase, refusal, taken);
            return UserManager::Settled::Held;
        }
    }
    return endReceipt(purchase) ? UserManager::Settled::Ended : UserManager::Settled::Repeat;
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
    const engine::ValueVector kept = PendingPurchases::all();
    const std::string named = PendingPurchases::purchaseOf(refusal);
    if (!named.empty()) return isKept(kept, named) ? verdictOf(named, refusal, taken) : Settled::Repeat;
    // Naming none, it answers one of the sends awaiting, the one it took among
    // them: it is a receipt's only when they are all of that one receipt.
    std::vector<SentRequest> awaiting = SentRecord::awaiting(SentRecord::answerCodeOf("ps"));
    if (taken != nullptr) awaiting.push_back(*taken);
    std::vector<std::string> candidates;
    bool ofEnded = false;
    for (const SentRequest& request : awaiting) {
        if (request.command != "ps") continue;
        const std::string purchase = PendingPurchases::purchaseOf(request.params);
        if (!isKept(kept, purchase)) {
            ofEnded = true;
        } else if (std::find(candidates.begin(), candidates.end(), purchase) == candidates.end()) {
            candidates.push_back(purchase);
        }
    }
    if (candidates.empty()) return ofEnded ? Settled::Repeat : Settled::NoSend;
    if (candidates.size() == 1 && !ofEnded) return verdictOf(candidates.front(), refusal, taken);
    for (const std::string& purchase : candidates) holdVerdict(purchase, refusal, taken);
    return Settled::Unclear;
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
