#include "Data/User/PendingPurchases.h"

#include <exception>

#include "Data/LocalDataManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "platform/UserStore.h"

namespace {

constexpr const char* kKey = "pending_purchases";
constexpr const char* kOrderId = "order_id";
// The player store's mark of an enciphered value.
constexpr const char* kCipherMark = "aes1:";

std::string storeKey() {
    LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr ? local->getUserKey(kKey) : std::string(kKey);
}

// "" for a damaged value rather than a throw.
std::string decipher(const std::string& stored) {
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
    if (it == map.end() || it->second.isNull() || it->second.isContainer()) return std::string();
    return it->second.asString();
}

engine::ValueVector PendingPurchases::all() {
    const std::string text = decipher(engine::UserStore::getInstance().getStringForKey(storeKey()));
    if (text.empty()) return engine::ValueVector();
    const engine::Value receipts = RapidJSONUtil::getValueFromJsonString(text);
    if (receipts.getType() != engine::Value::Type::VECTOR) return engine::ValueVector();
    engine::ValueVector kept;
    for (const engine::Value& receipt : receipts.asValueVector()) {
        if (receipt.getType() == engine::Value::Type::MAP) kept.push_back(receipt);
    }
    return kept;
}

void PendingPurchases::keep(const engine::ValueMap& receipt) {
    engine::ValueVector receipts = all();
    const std::string order = orderOf(receipt);
    bool replaced = false;
    for (engine::Value& kept : receipts) {
        if (replaced || orderOf(kept.asValueMap()) != order) continue;
        kept = engine::Value(receipt);
        replaced = true;
    }
    if (!replaced) receipts.emplace_back(receipt);
    store(receipts);
}

bool PendingPurchases::settle(const engine::ValueMap& answer) {
    const std::string order = orderOf(answer);
    if (order.empty()) return false;
    engine::ValueVector receipts = all();
    const std::size_t before = receipts.size();
    for (auto it = receipts.begin(); it != receipts.end();) {
        it = orderOf(it->asValueMap()) == order ? receipts.erase(it) : it + 1;
    }
    if (receipts.size() == before) return false;
    store(receipts);
    return true;
}

void PendingPurchases::store(const engine::ValueVector& receipts) {
    engine::UserStore& userStore = engine::UserStore::getInstance();
    const std::string key = storeKey();
    if (receipts.empty()) {
        userStore.deleteValueForKey(key);
    } else {
        userStore.setStringForKey(key, kCipherMark + aes_encrypt(RapidJSONUtil::getJsonString(receipts)));
    }
    userStore.flush();
}
