#include "Data/LocalDataManager.h"

#include <memory>
#include <new>

#include "Data/GameUser.h"
#include "Plugin/RapidJSONUtil.h"
#include "platform/UserStore.h"

namespace {
constexpr const char* kLastUserIdKey = "jux_user_id";

std::unique_ptr<LocalDataManager> g_instance;
std::once_flag g_once;
}  // namespace

LocalDataManager* LocalDataManager::getInstance() {
    std::call_once(g_once, &LocalDataManager::initInstance);
    return g_instance.get();
}

void LocalDataManager::initInstance() { g_instance.reset(new (std::nothrow) LocalDataManager()); }

std::string LocalDataManager::getUserId() const {
    if (const auto& user = GameUser::getInstance()) {
        std::string id = user->getId();
        if (!id.empty()) return id;
    }
    return engine::UserStore::getInstance().getStringForKey(kLastUserIdKey);
}

std::string LocalDataManager::getUserKey(const std::string& key) const { return getUserId() + key; }

engine::ValueMap LocalDataManager::getUserValueMap(const std::string& key) const {
    std::string userKey = getUserKey(key);
    if (userKey.empty()) return engine::ValueMap();
    std::string text = engine::UserStore::getInstance().getStringForKey(userKey);
    if (text.empty()) return engine::ValueMap();
    engine::Value value = RapidJSONUtil::getValueFromJsonString(text);
    if (value.getType() != engine::Value::Type::MAP) return engine::ValueMap();
    return value.asValueMap();
}

void LocalDataManager::setUserValueMap(const std::string& key, const engine::ValueMap& map) {
    std::string userKey = getUserKey(key);
    if (userKey.empty()) return;
    engine::UserStore& store = engine::UserStore::getInstance();
    store.setStringForKey(userKey, RapidJSONUtil::getJsonString(map));
    store.flush();
}
