#include "Data/Quest/QuestDataManager.h"

#include <new>

#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<QuestDataManager> g_instance;
std::once_flag g_once;
}  // namespace

QuestDataManager* QuestDataManager::getInstance() {
    std::call_once(g_once, &QuestDataManager::initInstance);
    return g_instance.get();
}

void QuestDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) QuestDataManager());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

void QuestDataManager::replace(DailyQuestMap& target, const engine::ValueVector& list) {
    run_locked("QuestDataManager", mutex_, [&] {
        DailyQuestMap fresh;
        forEachValueMapVector(list, [&fresh](const engine::ValueMap& record) {
            if (!valuemap_contains_key(record, "id")) return;
            auto task = std::make_shared<DailyQuestData>();
            task->fromValueMap(record);
            fresh[task->getId()] = task;
        });
        target.swap(fresh);
    });
}

void QuestDataManager::addDailyQuests(const engine::ValueVector& list) { replace(daily_, list); }
void QuestDataManager::addAllianceQuests(const engine::ValueVector& list) { replace(alliance_, list); }
void QuestDataManager::addVIPQuests(const engine::ValueVector& list) { replace(vip_, list); }

QuestDataManager::DailyQuestMap QuestDataManager::getQuestsOfType(int kind) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    switch (kind) {
        case kDaily: return daily_;
        case kAlliance: return alliance_;
        case kVip: return vip_;
        default: return {};
    }
}

std::shared_ptr<DailyQuestData> QuestDataManager::getDailyQuest(int id) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const DailyQuestMap* list : {&daily_, &alliance_, &vip_}) {
        if (auto it = list->find(id); it != list->end()) return it->second;
    }
    return nullptr;
}

void QuestDataManager::setRefreshTime(long long refreshTime) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    refreshTime_ = refreshTime;
}
long long QuestDataManager::getRefreshTime() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return refreshTime_;
}
void QuestDataManager::setVipBoxRefresh(long long refreshTime) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    vipBoxRefresh_ = refreshTime;
}
long long QuestDataManager::getVipBoxRefresh() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return vipBoxRefresh_;
}
void QuestDataManager::setVipBoxCurrentPoints(int points) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    vipBoxPoints_ = points;
}
int QuestDataManager::getVipBoxCurrentPoints() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return vipBoxPoints_;
}

void QuestDataManager::addRecommendQuest(const engine::ValueMap& quest) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    recommendQuest_ = quest;
}
engine::ValueMap QuestDataManager::getRecommendQuest() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return recommendQuest_;
}

void QuestDataManager::resetAllData() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    DailyQuestMap().swap(daily_);
    DailyQuestMap().swap(alliance_);
    DailyQuestMap().swap(vip_);
    refreshTime_ = 0;
    vipBoxRefresh_ = 0;
    vipBoxPoints_ = 0;
    engine::ValueMap().swap(recommendQuest_);
}
