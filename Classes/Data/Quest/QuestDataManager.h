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

#include "Data/Quest/DailyQuestData.h"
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

    void resetAllData();

private:
    QuestDataManager() = default;
    static void initInstance();
    void replace(DailyQuestMap& target, const engine::ValueVector& list);
    // A field read or written under the mutex.
    template <typename T>
    T read(const T& field) const;
    template <typename T>
    void write(T& field, T value);

    mutable std::recursive_mutex mutex_;
    DailyQuestMap daily_;
    DailyQuestMap alliance_;
    DailyQuestMap vip_;
    long long refreshTime_ = 0;
    long long vipBoxRefresh_ = 0;
    int vipBoxPoints_ = 0;
    engine::ValueMap recommendQuest_;
};
