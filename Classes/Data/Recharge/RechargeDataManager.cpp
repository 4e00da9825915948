#include "Data/Recharge/RechargeDataManager.h"

#include <exception>
#include <memory>
#include <new>
#include <stdexcept>

#include "base/Log.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<RechargeDataManager> g_instance;
std::once_flag g_once;
}  // namespace

RechargeDataManager* RechargeDataManager::getInstance() {
    std::call_once(g_once, &RechargeDataManager::initInstance);
    return g_instance.get();
}

void RechargeDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) RechargeDataManager());
    if (!g_instance) return;
    g_instance->init();
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->init();
    });
}

void RechargeDataManager::init() {
    giftBags_.clear();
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
    giftBags_.emplace(id, pack);
}

void RechargeDataManager::addGiftBagDatas(const engine::ValueVector& list) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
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
