#pragma once
// The score events of the current login: the events running now and those
// announced (one per event type each), the history of finished events of one
// type at a time (types 0 to 3), and the member rankings of the alliance
// activity event and of the kingdom event. Each list adder replaces its whole part by
// installing new containers, so a caller holding an earlier map or history
// list keeps an unchanged snapshot. Lookups take no lock; the list adders and
// the reset take the store's lock. GL thread: answers fill it and screens
// read it, so a lookup without the lock is made there alone.

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Data/Event/EventHistoryData.h"
#include "Data/Event/EventInfoData.h"
#include "Data/Event/EventMemberScore.h"
#include "base/Value.h"

class EventDataManager {
public:
    using EventInfoDataMap = std::map<int, std::shared_ptr<EventInfoData>>;
    using EventHistoryList = std::vector<std::pair<int, std::shared_ptr<EventHistoryData>>>;
    using EventHistoryMap = std::map<int, std::shared_ptr<EventHistoryList>>;

    static constexpr int kHistoryTypeCount = 4;

    // The process-wide store, made once on first call from any thread.
    static EventDataManager* getInstance();

    EventDataManager(const EventDataManager&) = delete;
    EventDataManager& operator=(const EventDataManager&) = delete;
    ~EventDataManager();

    void init();
    void initData();
    void initEventHistoryData();
    void destroyData();
    void destroyEventHistoryData();
    // Back to the state of creation.
    void resetAllData();

    // Event type -> running event (the live map).
    std::shared_ptr<EventInfoDataMap> getEventInfoDatas() const;
    // The first running event, by ascending type, of the event id.
    std::shared_ptr<EventInfoData> getEventInfoData(int eventId) const;
    std::shared_ptr<EventInfoData> getEventInfoDataByType(int type) const;
    std::shared_ptr<EventInfoDataMap> getComingEventInfoDatas() const;
    std::shared_ptr<EventInfoData> getComingEventInfoDataByType(int type) const;
    // Replace the running or coming events with the list's map elements; an
    // element without "type" is skipped (logged), the others are read.
    void addEventInfoDatas(const engine::ValueVector& list);
    void addComingEventInfoDatas(const engine::ValueVector& list);
    void addEventInfoData(const engine::ValueMap& record);
    void addComingEventInfoData(const engine::ValueMap& record);

    // Null for a type outside 0 to 3.
    std::shared_ptr<EventHistoryList> getEventHistoryDatas(int type) const;
    std::shared_ptr<EventHistoryData> getEventHistoryData(int type, int historyId) const;
    // Empties the history of every type, then holds the list's records
    // (those with an "id") under the type; a type outside 0 to 3 keeps none.
    void addEventHistoryDatas(int type, const engine::ValueVector& list);
    void addEventHistoryData(int type, const engine::ValueMap& record);

    std::vector<EventMemberScore>& getEventMemberScores();
    void addEventMemberScores(const engine::ValueVector& list);
    std::vector<EventMemberScore>& getKingdomEventMemberScores();
    void addKingdomEventMemberScores(const engine::ValueVector& list);

private:
    EventDataManager() = default;
    void addEventTo(EventInfoDataMap& events, const engine::ValueMap& record);
    void replaceEvents(std::shared_ptr<EventInfoDataMap>& events, const engine::ValueVector& list);
    void replaceScores(std::vector<EventMemberScore>& scores, const engine::ValueVector& list);

    std::shared_ptr<EventInfoDataMap> eventInfoDatas_;
    std::shared_ptr<EventInfoDataMap> comingEventInfoDatas_;
    EventHistoryMap eventHistoryDatas_;
    std::vector<EventMemberScore> eventMemberScores_;
    std::vector<EventMemberScore> kingdomEventMemberScores_;
    mutable std::recursive_mutex mutex_;
};
