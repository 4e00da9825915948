/*
 * Keeps the player's quests in memory and hands out copies of them. Server answers arrive as value
 * lists: replace builds the timed-task maps, while fromValueMap and addRecommendQuest pass main
 * quests through addQuestDatas, which fills one list and the table by id together. These stores
 * run under the one mutex, and the getters copy under it too, so a returned container is the
 * caller's own while the records inside stay shared with the store. init has to run before
 * fromValueMap, because without its category keys no accepted quests are read.
 */
#include "Data/Quest/QuestDataManager.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>
#include <stdexcept>
#include <unordered_map>

#include "Constants/GuardedStep.h"
#include "Config/Quest/QuestDesc.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"

QuestDataManager* QuestDataManager::getInstance() {
    // A fresh engine starts from a fresh store, the times a login keeps too.
    return engine::process_instance::once<QuestDataManager>([] { return new (std::nothrow) QuestDataManager(); },
                                                            [](QuestDataManager& held) {
                                                                held.resetAllData();
                                                                // resetAllData leaves these three values alone, so
                                                                // they are zeroed here one by one.
                                                                held.setRefreshTime(0);
                                                                held.setVipBoxRefresh(0);
                                                                held.setVipBoxCurrentPoints(0);
                                                            });
}

void QuestDataManager::init() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    categoryKeys_ = {{QuestData::BUILDING, "building"}, {QuestData::RESEARCH, "research"},
                     {QuestData::TRAINING, "training"}, {QuestData::RESOURCE, "resource"},
                     {QuestData::BATTLE, "battle"},     {QuestData::EQUIPMENT, "equipment"},
                     {QuestData::OTHERS, "others"}};
    // Indexing creates an empty list for a missing category and leaves a list already held as it
    // is, so a second call loses no quests.
    for (int category = 1; category <= static_cast<int>(categoryKeys_.size()); ++category) acceptedQuests_[category];
}

// The new map is built aside and swapped in at the end. If reading a record throws, the swap is
// not reached and the target keeps its former tasks.
void QuestDataManager::replace(DailyQuestMap& target, const engine::ValueVector& list) {
    run_locked("QuestDataManager", mutex_, [&] {
        DailyQuestMap fresh;
        forEachValueMapVector(list, [&fresh](const engine::ValueMap& record) {
            if (!valuemap_contains_key(record, "id")) return;
            std::shared_ptr<DailyQuestData>& task = fresh[try_get_int_value(record, "id", 0)];
            // The same id twice fills the one record again.
            if (!task) task = std::make_shared<DailyQuestData>();
            task->fromValueMap(record);
        });
        // The former tasks now sit in the local map and are released with it; a task that a caller
        // still holds lives on through its shared pointer.
        target.swap(fresh);
    });
}

void QuestDataManager::addDailyQuests(const engine::ValueVector& list) { replace(daily_, list); }
void QuestDataManager::addAllianceQuests(const engine::ValueVector& list) { replace(alliance_, list); }
void QuestDataManager::addVIPQuests(const engine::ValueVector& list) { replace(vip_, list); }

QuestDataManager::DailyQuestMap QuestDataManager::getDailyQuests() const { return read(daily_); }
QuestDataManager::DailyQuestMap QuestDataManager::getAllianceQuests() const { return read(alliance_); }
QuestDataManager::DailyQuestMap QuestDataManager::getVIPQuests() const { return read(vip_); }

QuestDataManager::DailyQuestMap QuestDataManager::getQuestsOfType(int kind) const {
    if (kind == kMain) engine::Log::assertion("Classes/Data/Quest/QuestDataManager", "getQuestsOfType", 292);
    switch (kind) {
        case kDaily: return getDailyQuests();
        case kAlliance: return getAllianceQuests();
        // Serves kVip as well as unknown kinds: 2 and 7 both get the VIP list, and 3 gets it after
        // the log entry above.
        default: return getVIPQuests();
    }
}

// The callers pass the member map by reference without locking; its content is first touched here,
// under the lock.
std::shared_ptr<DailyQuestData> QuestDataManager::find(const DailyQuestMap& map, int id) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto it = map.find(id);
    return it != map.end() ? it->second : nullptr;
}

std::shared_ptr<DailyQuestData> QuestDataManager::getDailyQuest(int id) const { return find(daily_, id); }
std::shared_ptr<DailyQuestData> QuestDataManager::getAllianceQuest(int id) const { return find(alliance_, id); }
std::shared_ptr<DailyQuestData> QuestDataManager::getVIPQuest(int id) const { return find(vip_, id); }

// The return value is copied before the lock is released. For the task maps this copies the
// pointers, not the tasks, so a later change to a task shows in copies handed out earlier.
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

// The quest is wrapped in a list of one so that it takes the same path as a whole answer. The old
// recommendations go first, so a quest without "id" leaves the list empty.
void QuestDataManager::addRecommendQuest(const engine::ValueMap& quest) {
    run_locked("QuestDataManager", mutex_, [&] {
        QuestList().swap(recommendQuests_);
        addQuestDatas(recommendQuests_, engine::ValueVector{engine::Value(quest)});
    });
}

// Takes no lock itself; both callers hold the mutex. It adds to whatever the list already holds,
// so a caller that wants a replacement empties the list beforehand.
void QuestDataManager::addQuestDatas(QuestList& list, const engine::ValueVector& values) {
    // The first record of each id in the list, as a walk from its front finds it.
    std::unordered_map<int, std::shared_ptr<QuestData>> firstOfId;
    // Room for the largest possible number of different ids, so the table does not rehash while it
    // fills.
    firstOfId.reserve(list.size() + values.size());
    for (const auto& quest : list) {
        // emplace leaves an id that is already present untouched, which is what keeps the first
        // record of each id.
        if (quest) firstOfId.emplace(quest->getId(), quest);
    }
    static const std::string kId = "id";
    for (const engine::Value& value : values) {
        static const engine::ValueMap none;
        // An element that is not a map is read as the empty map, so it fails the "id" test below
        // just like a map without that key.
        const engine::ValueMap& record = value.getType() == engine::Value::Type::MAP ? value.asValueMap() : none;
        // Skipped, so that one bad element costs neither the rest of the
        // answer nor the order of its list.
        const RowField id = RowView(record).field(kId);
        if (!id) {
            engine::Log::assertion("Classes/Data/Quest/QuestDataManager", "addQuestDatas", 188);
            continue;
        }
        // Indexing adds a null pointer for a new id, and the next line fills it. With the ids 5,
        // 7, 5 two records are made and the list gets three entries, the first and third being the
        // same object.
        std::shared_ptr<QuestData>& first = firstOfId[id.asInt()];
        if (!first) first = std::make_shared<QuestData>();
        QuestData& quest = *first;
        // Has to come before the quest is entered in the table, which uses the id the record
        // itself reports, and before the sort, which needs its view order.
        quest.fromValueMap(record);
        // A held id is appended again: the list holds its record once more.
        list.push_back(first);
        // Ids come mostly in ascending order: each goes in at the end.
        allQuests_.emplace_hint(allQuests_.end(), quest.getId(), first);
    }
    // The stable sort keeps quests of equal view order as they arrived: orders 3, 1, 3 become 1,
    // 3, 3 with the two 3s in their former sequence. A list already in order skips the sort.
    const auto byViewOrder = [](const auto& a, const auto& b) { return a->getViewOrder() < b->getViewOrder(); };
    if (!std::is_sorted(list.begin(), list.end(), byViewOrder)) std::stable_sort(list.begin(), list.end(), byViewOrder);
}

// Swapping with a temporary also gives back the memory, which clear() on a vector need not do. The
// caller holds the mutex.
void QuestDataManager::emptyQuestLists() {
    QuestList().swap(recommendQuests_);
    QuestList().swap(completedQuests_);
    // Only the lists are emptied; the category keys must stay, since fromValueMap skips a category
    // that has no key here.
    for (auto& category : acceptedQuests_) QuestList().swap(category.second);
    std::map<int, std::shared_ptr<QuestData>>().swap(allQuests_);
}

// The order of reading decides which record the table by id keeps: it does not overwrite an entry,
// so a quest both recommended and completed is found there as the recommended record. Unlike
// replace, this empties the lists first, so after a failure midway they hold just what was read
// until then.
void QuestDataManager::fromValueMap(const engine::ValueMap& answer) {
    run_locked("QuestDataManager", mutex_, [&] {
        emptyQuestLists();
        static const engine::ValueVector noList;
        static const engine::ValueMap noMap;
        addQuestDatas(recommendQuests_, try_get_value_vector(answer, "recommend", noList));
        addQuestDatas(completedQuests_, try_get_value_vector(answer, "completed", noList));
        // Example: recommended orders 20, none and 10 sort as none, 10, 20.
        auto recommended = [](const std::shared_ptr<QuestData>& quest) {
            const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(quest->getId());
            // A quest without a description comes first.
            return desc ? desc->getRecommendedOrder() : INT_MIN;
        };
        // addQuestDatas has just sorted this list by view order. As this sort is stable, quests
        // with the same recommended order remain in view order.
        std::stable_sort(completedQuests_.begin(), completedQuests_.end(),
                         [&](const auto& a, const auto& b) { return recommended(a) < recommended(b); });
        const engine::ValueMap& accepted = try_get_value_map(answer, "accepted", noMap);
        for (const auto& category : categoryKeys_) {
            // The count test comes before the indexing below, which would otherwise add a new
            // category key to the map.
            if (!acceptedQuests_.count(category.first) || !valuemap_contains_key(accepted, category.second)) continue;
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
    return acceptedQuests_;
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

// Takes no lock: the list must be the caller's own copy, or a member read while the mutex is held,
// as getAcceptedQuestData does. Null entries are passed over.
std::shared_ptr<QuestData> QuestDataManager::getQuestData(const QuestList& list, int questId) {
    for (const auto& quest : list) {
        if (quest && quest->getId() == questId) return quest;
    }
    return nullptr;
}

std::shared_ptr<QuestData> QuestDataManager::getAcceptedQuestData(int categoryIndex, int questId) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Index 0 stands for category 1, index 6 for category 7. find is used so that an unknown index
    // adds no key.
    const auto it = acceptedQuests_.find(categoryIndex + 1);
    return it != acceptedQuests_.end() ? getQuestData(it->second, questId) : nullptr;
}

// One lock spans the whole reset, so another thread cannot read the stores half emptied.
void QuestDataManager::resetAllData() {
    run_locked("QuestDataManager", mutex_, [&] {
        emptyQuestLists();
        DailyQuestMap().swap(daily_);
        DailyQuestMap().swap(alliance_);
        DailyQuestMap().swap(vip_);
    });
}
