#pragma once
// The battle data of the session: the watchtower's alarm list. The list is
// handed out by shared pointer, so a holder never sees it freed under it; a
// reset installs a new empty list (fetch it again after one). GL thread:
// answers fill it and screens read it; the list handed out is read there alone.

#include <memory>
#include <mutex>

#include "Data/Building/SentryAlarmPageData.h"
#include "core/ProcessInstance.h"

class BattleDataManager {
public:
    // The process-wide store, made once on first call from any thread.
    static BattleDataManager* getInstance();

    BattleDataManager(const BattleDataManager&) = delete;
    BattleDataManager& operator=(const BattleDataManager&) = delete;

    // Never null.
    std::shared_ptr<SentryAlarmPageData> getSentryAlarmPageData() const;
    // A new empty alarm list.
    void resetAllData();

private:
    BattleDataManager() = default;
    friend class engine::process_instance::Steps;  // runs the private init
    void init();

    std::shared_ptr<SentryAlarmPageData> sentryAlarmPageData_;
    mutable std::recursive_mutex mutex_;
};
