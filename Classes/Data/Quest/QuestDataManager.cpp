#include "Data/Quest/QuestDataManager.h"

#include <new>
#include <utility>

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

template <typename T>
T QuestDataManager::read(const T& field) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return field;
}

template <typename T>
void QuestDataManager::write(T& field, T value) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    field = std::move(value);
}

void QuestDataManager::setRefreshTime(long long refreshTime) { write(refreshTime_, refreshTime); }
long long QuestDataManager::getRefreshTime() const { return read(refreshTime_); }
void QuestDataManager::setVipBoxRefresh(long long refreshTime) { write(vipBoxRefresh_, refreshTime); }
long long QuestDataManager::getVipBoxRefresh() const { return read(vipBoxRefresh_); }
void QuestDataManager::setVipBoxCurrentPoints(int points) { write(vipBoxPoints_, points); }
int QuestDataManager::getVipBoxCurrentPoints() const { return read(vipBoxPoints_); }
void QuestDataManager::addRecommendQuest(const engine::ValueMap& quest) { write(recommendQuest_, quest); }
engine::ValueMap QuestDataManager::getRecommendQuest() const { return read(recommendQuest_); }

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
