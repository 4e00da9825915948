/*
 * Keeps unanswered store receipts as one enciphered JSON list in the per-user store. No copy stays
 * in memory: keep and end each load the list through all, change it and write it back whole
 * through store, so two changes must not interleave. Receipts are matched by the text of
 * purchaseOf, which a caller passes to end unchanged.
 */
#include "Data/User/PendingPurchases.h"

#include <algorithm>
#include <exception>

#include "Data/LocalDataManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "platform/UserStore.h"

namespace {

constexpr const char* kKey = "pending_purchases";
constexpr const char* kOrderId = "order_id";
// The store's signed purchase record, of either store's form.
constexpr const char* kSignedData[] = {"gp_iab_signeddata", "ios_iap_signeddata"};
// The player store's mark of an enciphered value.
constexpr const char* kCipherMark = "aes1:";

// Built anew on each call, so the entry follows the player key LocalDataManager gives at that
// moment.
std::string storeKey() {
    LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr ? local->getUserKey(kKey) : std::string(kKey);
}

// "" for a damaged value rather than a throw.
std::string decipher(const std::string& stored) {
    // A position of 0 makes rfind test the start of the text only. Text without the mark, an
    // absent entry included, counts as holding nothing.
    if (stored.rfind(kCipherMark, 0) != 0) return std::string();
    try {
        return aes_decrypt(stored.substr(std::char_traits<char>::length(kCipherMark)));
    } catch (const std::exception&) {
        return std::string();
    }
}

}  // namespace

std::string PendingPurchases::orderOf(const engine::ValueMap& map) {
    const auto it = map.find(kOrderId);
    // Null and container values name no order and are ruled out before the conversion; other
    // values are compared by their text.
    if (it == map.end() || it->second.isNull() || it->second.isContainer()) return std::string();
    return it->second.asString();
}

std::string PendingPurchases::purchaseOf(const engine::ValueMap& receipt) {
    const std::string order = orderOf(receipt);
    // Marked apart, so that no order's text reads as another's signed data.
    if (!order.empty()) return "order:" + order;
    // Reached only without an order. The first key holding a string decides, and the prefix is
    // part of the identity.
    for (const char* key : kSignedData) {
        const auto it = receipt.find(key);
        if (it != receipt.end() && it->second.getType() == engine::Value::Type::STRING) {
            return "signed:" + it->second.asString();
        }
    }
    return std::string();
}

engine::ValueVector PendingPurchases::all() {
    const std::string text = decipher(engine::UserStore::getInstance().getStringForKey(storeKey()));
    if (text.empty()) return engine::ValueVector();
    const engine::Value receipts = RapidJSONUtil::getValueFromJsonString(text);
    // Text that parses to something other than a list counts as no receipts.
    if (receipts.getType() != engine::Value::Type::VECTOR) return engine::ValueVector();
    engine::ValueVector kept;
    for (const engine::Value& receipt : receipts.asValueVector()) {
        // Entries that are not maps are dropped here, which is why keep and end can call
        // asValueMap on each receipt unchecked.
        if (receipt.getType() == engine::Value::Type::MAP) kept.push_back(receipt);
    }
    return kept;
}

void PendingPurchases::keep(const engine::ValueMap& receipt) {
    engine::ValueVector receipts = all();
    const std::string purchase = purchaseOf(receipt);
    bool replaced = false;
    for (engine::Value& kept : receipts) {
        // Only the first match is overwritten, in its own slot, so a receipt sent again keeps its
        // age in the oldest-first order.
        if (replaced || purchaseOf(kept.asValueMap()) != purchase) continue;
        kept = engine::Value(receipt);
        replaced = true;
    }
    if (!replaced) receipts.emplace_back(receipt);
    store(receipts);
}

bool PendingPurchases::end(const std::string& purchase) {
    engine::ValueVector receipts = all();
    const auto it = std::find_if(receipts.begin(), receipts.end(),
                                 [&](const engine::Value& kept) { return purchaseOf(kept.asValueMap()) == purchase; });
    // No match means nothing is written, so ending the same purchase twice is harmless: the second
    // call returns false.
    if (it == receipts.end()) return false;
    receipts.erase(it);
    store(receipts);
    return true;
}

void PendingPurchases::store(const engine::ValueVector& receipts) {
    engine::UserStore& userStore = engine::UserStore::getInstance();
    const std::string key = storeKey();
    // The last receipt's end removes the entry instead of storing an enciphered empty list.
    if (receipts.empty()) {
        userStore.deleteValueForKey(key);
    } else {
        // The mark must lead the text, as decipher treats anything else as empty.
        userStore.setStringForKey(key, kCipherMark + aes_encrypt(RapidJSONUtil::getJsonString(receipts)));
    }
    // A write that fails (a full disk) the store tries again until the file follows.
    userStore.flush();
}
