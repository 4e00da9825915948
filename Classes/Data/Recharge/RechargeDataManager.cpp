/*
 * Keeps the shop's packs in an ordered map of shared records. A list reply empties the map and
 * feeds its elements through the same path as a single pack, so both are read alike. Since the map
 * is emptied first, a list makes new records, while a single pack whose id is stored rewrites the
 * record others may hold.
 */
#include "Data/Recharge/RechargeDataManager.h"

#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "core/ProcessInstance.h"

RechargeDataManager* RechargeDataManager::getInstance() {
    return engine::process_instance::once<RechargeDataManager>([] { return new (std::nothrow) RechargeDataManager(); },
                                                               &RechargeDataManager::init);
}

void RechargeDataManager::init() {
    giftBags_.clear();
    // A new object, not a zeroed one: whoever holds the earlier score keeps its old figures.
    purchaseScore_ = std::make_shared<PurchaseScore>();
}

std::shared_ptr<GiftBagData> RechargeDataManager::getGiftBagData(int id) const {
    auto it = giftBags_.find(id);
    return it != giftBags_.end() ? it->second : nullptr;
}

void RechargeDataManager::addGiftBagData(const engine::ValueMap& record) {
    auto key = record.find("id");
    if (key == record.end()) return;
    const int id = key->second.asInt();
    std::shared_ptr<GiftBagData> pack = getGiftBagData(id);
    if (!pack) pack = std::make_shared<GiftBagData>();
    pack->fromValueMap(record);
    // Does nothing when the id is present, since the stored record was already updated through the
    // shared pointer. Coming after the read, it keeps a new pack whose reading throws out of the
    // map.
    giftBags_.emplace(id, pack);
}

void RechargeDataManager::addGiftBagDatas(const engine::ValueVector& list) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // std::logic_error derives from std::exception, so its handler must stay first or it would not
    // be reached.
    try {
        clearGiftBagDatas();
        for (const engine::Value& element : list) {
            if (element.getType() != engine::Value::Type::MAP) continue;
            addGiftBagData(element.asValueMap());
        }
    } catch (const std::logic_error& e) {
        engine::Log::info("RechargeDataManager logic error %s", e.what());
    } catch (const std::exception& e) {
        engine::Log::info("RechargeDataManager error %s", e.what());
    }
}
