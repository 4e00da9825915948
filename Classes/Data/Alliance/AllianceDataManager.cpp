#include "Data/Alliance/AllianceDataManager.h"

#include <memory>
#include <mutex>
#include <new>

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
    memberInfo_ = id.empty() ? nullptr : std::make_shared<AllianceMemberInfo>(id);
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

void AllianceDataManager::resetAllData() {
    setAllianceId(std::string());
    members_.clear();
}
