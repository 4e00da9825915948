// The store's purchase results, observed by the user manager from its init
// and again at each engine reset: a receipt the store took goes to the
// receipts' book (ReceiptBook), which keeps and sends it and judges the
// answers of "ps"; a store error shows its window (PurchaseWindows).

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Constants/LoadingConstants.h"
#include "Constants/SdkConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/PurchaseWindows.h"
#include "Logic/User/ReceiptBook.h"
#include "Logic/User/UserManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"
#include "core/Notice.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;

const ValueMap* asMap(const engine::Notice& object) { return object.map(); }

bool hasKeys(const ValueMap& map, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!valuemap_contains_key(map, key)) return false;
    }
    return true;
}

constexpr const char* kPurchaseResults[] = {GOOGLE_PLAY_PAYMENT_OK, GOOGLE_PLAY_PAYMENT_ERROR, "apple_payment_ok",
                                            "apple_payment_error"};

// The store took the payment: the receipts' book keeps it and sends it.
void verify(const ValueMap& receipt) {
    if (ReceiptBook* book = ReceiptBook::getInstance()) book->verify(receipt);
}

}  // namespace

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
        this,
        [](const engine::Notice&) {
            if (ReceiptBook* book = ReceiptBook::getInstance()) book->sendAfterLogin();
        },
        LOADING_USER_LOGIN_OK);
}

void UserManager::resetWithEngine() { addPurchaseObservers(); }

UserManager::Settled UserManager::settlePurchase(const ValueMap& answer) {
    ReceiptBook* book = ReceiptBook::getInstance();
    return book != nullptr ? book->credit(answer) : Settled::NoSend;
}

UserManager::Settled UserManager::refusePurchase(const ValueMap& refusal) {
    ReceiptBook* book = ReceiptBook::getInstance();
    return book != nullptr ? book->refuse(refusal) : Settled::NoSend;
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
    verify({{"verify_channel", "googleplay_iab"},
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
    PurchaseWindows::show(notice::kUiExchangeError, parsed.asValueMap());
}

void UserManager::doApplePurchaseSuccess(const engine::Notice& object) {
    const ValueMap* result = asMap(object);
    if (result == nullptr || !hasKeys(*result, {"order_id", "order_time", "signature", "receipt"})) return;
    // The store's pairs cross by name: the signed data is the signature text.
    verify({{"verify_channel", "appstore_iab"},
            {"order_id", result->at("order_id").asString()},
            {"order_time", Value(static_cast<int64_t>(try_get_longlong_value(*result, "order_time", 0)))},
            {"ios_iap_signeddata", result->at("signature").asString()},
            {"ios_iap_signature", result->at("receipt").asString()}});
}

void UserManager::doApplePurchaseError(const engine::Notice& /*object*/) {
    PurchaseWindows::show(notice::kUiExchangeError, ValueMap());
}
