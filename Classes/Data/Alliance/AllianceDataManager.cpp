#include "Data/Alliance/AllianceDataManager.h"

#include <memory>
#include <mutex>
#include <new>

#include <stdexcept>

#include "Constants/ValueMapUtils.h"
#include "base/Log.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<AllianceDataManager> g_instance;
std::once_flag g_once;
}  // namespace

AllianceDataManager* AllianceDataManager::getInstance() {
    std::call_once(g_once, &AllianceDataManager::initInstance);
    return g_instance.get();
}

void AllianceDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) AllianceDataManager());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

void AllianceDataManager::setAllianceId(const std::string& id) {
    allianceId_ = id;
    memberInfo_ = id.empty() ? nullptr : std::make_shared<AllianceMemberInfo>();
    if (memberInfo_ != nullptr) memberInfo_->setAllianceId(id);
}

void AllianceDataManager::addMembers(const std::string& allianceId, const engine::ValueVector& list) {
    std::shared_ptr<MemberMap>& members = members_[allianceId];
    if (members == nullptr) members = std::make_shared<MemberMap>();
    members->clear();
    for (const engine::Value& element : list) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        auto member = std::make_shared<AllianceMember>();
        member->fromValueMap(element.asValueMap());
        (*members)[member->getId()] = member;
    }
}

std::shared_ptr<AllianceDataManager::MemberMap> AllianceDataManager::getMembers(const std::string& allianceId) {
    static const std::shared_ptr<MemberMap> empty = std::make_shared<MemberMap>();
    const auto it = members_.find(allianceId);
    if (it == members_.end() || it->second == nullptr) {
        empty->clear();
        return empty;
    }
    return it->second;
}

std::shared_ptr<AllianceMember> AllianceDataManager::getMember(const std::string& allianceId,
                                                               const std::string& userId) {
    const auto list = members_.find(allianceId);
    if (list == members_.end() || list->second == nullptr) return nullptr;
    const auto found = list->second->find(userId);
    return found != list->second->end() ? found->second : nullptr;
}

namespace {

// Runs a writer's step; a failure is logged and the changes made before it stay.
template <typename Step>
void guarded(Step step) {
    try {
        step();
    } catch (const std::logic_error& e) {
        ENGINE_LOG("AllianceDataManager logic error %s", e.what());
    } catch (const std::exception& e) {
        ENGINE_LOG("AllianceDataManager error %s", e.what());
    }
}

}  // namespace

void AllianceDataManager::addAllianceWarDatas(const engine::ValueVector& list) {
    {
        std::lock_guard<std::recursive_mutex> lock(dataMutex_);
        guarded([this] { wars_ = std::make_shared<WarMap>(); });
    }
    for (const engine::Value& element : list) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        addAllianceWarData(element.asValueMap());
    }
}

void AllianceDataManager::addAllianceWarData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    const int id = map.at("id").asInt();
    std::lock_guard<std::recursive_mutex> lock(dataMutex_);
    guarded([&] {
        std::shared_ptr<AllianceWarData>& war = (*wars_)[id];
        if (war == nullptr) war = std::make_shared<AllianceWarData>();
        war->fromValueMap(map);
    });
}

void AllianceDataManager::updateAllianceWarData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    const int id = map.at("id").asInt();
    std::lock_guard<std::recursive_mutex> lock(dataMutex_);
    guarded([&] {
        const auto it = wars_->find(id);
        if (it != wars_->end() && it->second != nullptr) it->second->fromValueMap(map);
    });
}

void AllianceDataManager::removeAllianceWarData(int warId) {
    std::lock_guard<std::recursive_mutex> lock(dataMutex_);
    guarded([&] { wars_->erase(warId); });
}

std::shared_ptr<AllianceDataManager::WarMap> AllianceDataManager::getAllianceWarDatas() const { return wars_; }

AllianceDataManager::WarMap AllianceDataManager::getAllianceWarDatas(WarTag tag) const {
    WarMap found(10);
    for (const auto& entry : *wars_) {
        if (entry.second != nullptr && entry.second->getWarTag() == tag) found.insert(entry);
    }
    return found;
}

std::shared_ptr<AllianceWarData> AllianceDataManager::getAllianceWarData(int warId) const {
    const auto it = wars_->find(warId);
    return it != wars_->end() ? it->second : nullptr;
}

void AllianceDataManager::resetAllData() {
    setAllianceId(std::string());
    members_.clear();
    std::lock_guard<std::recursive_mutex> lock(dataMutex_);
    wars_ = std::make_shared<WarMap>();
}
