#pragma once
// The player's quest state: the three lists of timed tasks (daily, alliance,
// VIP) keyed by task id, their next refresh time, the VIP box's refresh time
// and points, and the recommended quest of the quest panel. Each list is
// replaced whole by the server's; a list element without "id" is skipped.
// Failures while a list is stored are caught and logged ("QuestDataManager
// logic error %s", "QuestDataManager error %s"). Guarded by its recursive
// mutex; the engine's reset and the player's reset empty it.
//
// Use: QuestDataManager::getInstance()->getQuestsOfType(QuestDataManager::kDaily)

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include <vector>

#include "Data/Quest/DailyQuestData.h"
#include "Data/Quest/QuestData.h"
#include "base/Value.h"

class QuestDataManager {
public:
    // The kinds of timed-task list, as the server numbers them.
    enum Mission : int { kDaily = 0, kAlliance = 1, kVip = 2 };
    using DailyQuestMap = std::map<int, std::shared_ptr<DailyQuestData>>;

    // The process-wide store, made once on first call from any thread; null
    // only when it could not be allocated.
    static QuestDataManager* getInstance();

    QuestDataManager(const QuestDataManager&) = delete;
    QuestDataManager& operator=(const QuestDataManager&) = delete;

    void addDailyQuests(const engine::ValueVector& list);
    void addAllianceQuests(const engine::ValueVector& list);
    void addVIPQuests(const engine::ValueVector& list);
    // A copy of the list of the kind; empty for an unknown kind.
    DailyQuestMap getQuestsOfType(int kind) const;
    // The task of the id in any list; null when none holds it.
    std::shared_ptr<DailyQuestData> getDailyQuest(int id) const;

    // Milliseconds of the server clock.
    void setRefreshTime(long long refreshTime);
    long long getRefreshTime() const;
    void setVipBoxRefresh(long long refreshTime);
    long long getVipBoxRefresh() const;
    void setVipBoxCurrentPoints(int points);
    int getVipBoxCurrentPoints() const;

    void addRecommendQuest(const engine::ValueMap& quest);
    // Empty before the server recommends one.
    engine::ValueMap getRecommendQuest() const;

    // The main quests of a quest-list answer: "recommend" and "completed"
    // (lists) and "accepted" (a map of one list per category key); every list
    // is emptied first, a list or map of another kind counts as empty. A quest
    // without "id" ends the reading there, logged; the quests read stay.
    using QuestList = std::vector<std::shared_ptr<QuestData>>;
    void fromValueMap(const engine::ValueMap& answer);
    QuestList getRecommendQuests() const;
    // Completed quests by the descriptions' recommended order; the others by view order.
    QuestList getCompletedQuests() const;
    // The accepted quests of the categories 1 to 7 (always all seven keys).
    std::map<int, QuestList> getAcceptedQuestMaps() const;
    bool hasQuestData(int questId) const;
    // The first record of the id read by the last answer (recommended,
    // completed, then the categories in order); null when none.
    std::shared_ptr<QuestData> getQuestData(int questId) const;

    void resetAllData();

private:
    QuestDataManager() = default;
    static void initInstance();
    void replace(DailyQuestMap& target, const engine::ValueVector& list);

    mutable std::recursive_mutex mutex_;
    DailyQuestMap daily_;
    DailyQuestMap alliance_;
    DailyQuestMap vip_;
    long long refreshTime_ = 0;
    long long vipBoxRefresh_ = 0;
    int vipBoxPoints_ = 0;
    engine::ValueMap recommendQuest_;
    void addQuestDatas(QuestList& list, const engine::ValueVector& values);
    void emptyQuestLists();

    QuestList recommendQuests_;
    QuestList completedQuests_;
    std::map<int, QuestList> acceptedQuests_;
    std::map<int, std::shared_ptr<QuestData>> allQuests_;
};
