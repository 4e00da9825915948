#include "Data/Quest/QuestDataManager.h"

#include <algorithm>
#include <climits>
#include <new>
#include <stdexcept>

#include "Constants/GuardedStep.h"
#include "Config/Quest/QuestDesc.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"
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

namespace {
// The category keys of a quest-list answer, by category.
const std::map<int, const char*>& categoryKeys() {
    static const std::map<int, const char*> keys = {
        {QuestData::BUILDING, "building"}, {QuestData::RESEARCH, "research"}, {QuestData::TRAINING, "training"},
        {QuestData::RESOURCE, "resource"}, {QuestData::BATTLE, "battle"},     {QuestData::OTHERS, "others"},
        {QuestData::EQUIPMENT, "equipment"}};
    return keys;
}
}  // namespace

void QuestDataManager::addQuestDatas(QuestList& list, const engine::ValueVector& values) {
    for (const engine::Value& value : values) {
        static const engine::ValueMap none;
        const engine::ValueMap& record = value.getType() == engine::Value::Type::MAP ? value.asValueMap() : none;
        if (!valuemap_contains_key(record, "id")) {
            engine::Log::error("QuestDataManager::addQuestDatas: a quest without \"id\"");
            throw std::out_of_range("quest without id");
        }
        const int id = try_get_int_value(record, "id", 0);
        std::shared_ptr<QuestData> quest;
        for (const auto& held : list) {
            if (held->getId() == id) {
                quest = held;
                break;
            }
        }
        if (!quest) quest = std::make_shared<QuestData>();
        quest->fromValueMap(record);
        list.push_back(quest);
        allQuests_.emplace(quest->getId(), quest);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getViewOrder() < b->getViewOrder(); });
}

void QuestDataManager::emptyQuestLists() {
    QuestList().swap(recommendQuests_);
    QuestList().swap(completedQuests_);
    for (const auto& category : categoryKeys()) QuestList().swap(acceptedQuests_[category.first]);
    std::map<int, std::shared_ptr<QuestData>>().swap(allQuests_);
}

void QuestDataManager::fromValueMap(const engine::ValueMap& answer) {
    run_locked("QuestDataManager", mutex_, [&] {
        emptyQuestLists();
        static const engine::ValueVector noList;
        static const engine::ValueMap noMap;
        addQuestDatas(recommendQuests_, try_get_value_vector(answer, "recommend", noList));
        addQuestDatas(completedQuests_, try_get_value_vector(answer, "completed", noList));
        auto recommended = [](const std::shared_ptr<QuestData>& quest) {
            const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(quest->getId());
            // A quest without a description comes first.
            return desc ? desc->getRecommendedOrder() : INT_MIN;
        };
        std::stable_sort(completedQuests_.begin(), completedQuests_.end(),
                         [&](const auto& a, const auto& b) { return recommended(a) < recommended(b); });
        const engine::ValueMap& accepted = try_get_value_map(answer, "accepted", noMap);
        for (const auto& category : categoryKeys()) {
            if (!valuemap_contains_key(accepted, category.second)) continue;
            engine::Log::info("accepted quests %d", category.first);
            addQuestDatas(acceptedQuests_[category.first], try_get_value_vector(accepted, category.second, noList));
        }
    });
}

QuestDataManager::QuestList QuestDataManager::getRecommendQuests() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return recommendQuests_;
}

QuestDataManager::QuestList QuestDataManager::getCompletedQuests() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return completedQuests_;
}

std::map<int, QuestDataManager::QuestList> QuestDataManager::getAcceptedQuestMaps() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::map<int, QuestList> maps = acceptedQuests_;
    for (const auto& category : categoryKeys()) maps[category.first];
    return maps;
}

bool QuestDataManager::hasQuestData(int questId) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return allQuests_.count(questId) != 0;
}

std::shared_ptr<QuestData> QuestDataManager::getQuestData(int questId) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto it = allQuests_.find(questId);
    return it != allQuests_.end() ? it->second : nullptr;
}

void QuestDataManager::resetAllData() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    emptyQuestLists();
    DailyQuestMap().swap(daily_);
    DailyQuestMap().swap(alliance_);
    DailyQuestMap().swap(vip_);
    refreshTime_ = 0;
    vipBoxRefresh_ = 0;
    vipBoxPoints_ = 0;
    engine::ValueMap().swap(recommendQuest_);
}
