#pragma once
// The player's quest state: the three lists of timed tasks (daily, alliance,
// VIP) keyed by task id, their next refresh time, the VIP box's refresh time
// and points, and the main quests: recommended, completed and accepted by
// category, with a table by id. Each list is
// replaced whole by the server's; a list element without "id" is skipped.
// Failures while a list is stored are caught and logged ("QuestDataManager
// logic error %s", "QuestDataManager error %s"). Guarded by its recursive
// mutex; the engine's reset and the player's reset empty it. GL thread: answers
// fill it and screens read it; a list handed out is read there alone.
//
// Use: QuestDataManager::getInstance()->getQuestsOfType(QuestDataManager::kDaily)

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Data/Quest/DailyQuestData.h"
#include "Data/Quest/QuestData.h"
#include "base/Value.h"

class QuestDataManager {
public:
    // The kinds of quest a quest screen stands for; the first three are the
    // timed-task lists, as the server numbers them. Main quests have no timed list.
    enum Mission : int { kDaily = 0, kAlliance = 1, kVip = 2, kMain = 3 };
    using DailyQuestMap = std::map<int, std::shared_ptr<DailyQuestData>>;
    using QuestList = std::vector<std::shared_ptr<QuestData>>;

    // The process-wide store, made once on first call from any thread; null
    // only when it could not be allocated.
    static QuestDataManager* getInstance();

    QuestDataManager(const QuestDataManager&) = delete;
    QuestDataManager& operator=(const QuestDataManager&) = delete;

    // Fills the category key table and the accepted quests' seven keys.
    void init();

    // Each replaces the timed tasks of its kind; an element without "id" is skipped.
    void addDailyQuests(const engine::ValueVector& list);
    void addAllianceQuests(const engine::ValueVector& list);
    void addVIPQuests(const engine::ValueVector& list);
    DailyQuestMap getDailyQuests() const;
    DailyQuestMap getAllianceQuests() const;
    DailyQuestMap getVIPQuests() const;
    // A copy of the list of the kind: daily, alliance, and VIP for any other
    // kind (the main kind is logged as wrong).
    DailyQuestMap getQuestsOfType(int kind) const;
    // The task of the id in its kind's list; null when the list lacks it.
    std::shared_ptr<DailyQuestData> getDailyQuest(int id) const;
    std::shared_ptr<DailyQuestData> getAllianceQuest(int id) const;
    std::shared_ptr<DailyQuestData> getVIPQuest(int id) const;

    // Milliseconds of the server clock.
    long long getRefreshTime() const;
    void setRefreshTime(long long refreshTime);
    long long getVipBoxRefresh() const;
    void setVipBoxRefresh(long long refreshTime);
    int getVipBoxCurrentPoints() const;
    void setVipBoxCurrentPoints(int points);

    // The main quests of a quest-list answer: "recommend" and "completed"
    // (lists) and "accepted" (a map of one list per category key); every list
    // is emptied first, a list or map of another kind counts as empty. A quest
    // without "id" is logged and skipped; the rest of the answer is read.
    void fromValueMap(const engine::ValueMap& answer);
    // The recommended quests become the one quest; the all-quests table keeps
    // a record it already holds under that id.
    void addRecommendQuest(const engine::ValueMap& quest);
    QuestList getRecommendQuests() const;
    // Completed quests by the descriptions' recommended order; the others by view order.
    QuestList getCompletedQuests() const;
    // The accepted quests of the categories 1 to 7 (always all seven keys).
    std::map<int, QuestList> getAcceptedQuestMaps() const;
    bool hasQuestData(int questId) const;
    // The first record of the id read by the last answer (recommended,
    // completed, then the categories in order); null when none.
    std::shared_ptr<QuestData> getQuestData(int questId) const;
    // The first record of the list with the id; null when none.
    static std::shared_ptr<QuestData> getQuestData(const QuestList& list, int questId);
    // The record of the id among the accepted quests of category index + 1
    // (the index counts from 0); null when the category or the quest is missing.
    std::shared_ptr<QuestData> getAcceptedQuestData(int categoryIndex, int questId) const;

    // Empties every quest container (the seven category keys stay); the
    // refresh times and the VIP box points are left as they are.
    void resetAllData();

private:
    QuestDataManager() = default;
    void replace(DailyQuestMap& target, const engine::ValueVector& list);
    std::shared_ptr<DailyQuestData> find(const DailyQuestMap& map, int id) const;
    // A field read or written under the mutex.
    template <typename T>
    T read(const T& field) const;
    template <typename T>
    void write(T& field, T value);
    void addQuestDatas(QuestList& list, const engine::ValueVector& values);
    void emptyQuestLists();

    mutable std::recursive_mutex mutex_;
    DailyQuestMap daily_;
    DailyQuestMap alliance_;
    DailyQuestMap vip_;
    long long refreshTime_ = 0;
    long long vipBoxRefresh_ = 0;
    int vipBoxPoints_ = 0;

    std::map<int, std::string> categoryKeys_;
    QuestList recommendQuests_;
    QuestList completedQuests_;
    std::map<int, QuestList> acceptedQuests_;
    std::map<int, std::shared_ptr<QuestData>> allQuests_;
};
