/*
 * Keeps the running and coming events by type, one set of event histories and two lists of member
 * scores. A whole event list is read into a fresh map that takes the place of the old one, while a
 * single record updates or joins the current map. Histories are kept as lists per type and
 * searched by id; score lists are refilled in place. Writers run under mutex_, and the getters
 * hand out the live containers without it. init has to run before single events can be stored.
 */
#include "Data/Event/EventDataManager.h"

#include <new>
#include <utility>

#include "Config/MapUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "EventDataManager";

// A missing map and a type without an event both give null, so callers need only one test.
std::shared_ptr<EventInfoData> byType(const std::shared_ptr<EventDataManager::EventInfoDataMap>& events, int type) {
    return events ? game::map::getOrDefault(*events, type, nullptr) : nullptr;
}
}  // namespace

EventDataManager::~EventDataManager() = default;

EventDataManager* EventDataManager::getInstance() {
    return engine::process_instance::once<EventDataManager>([] { return new (std::nothrow) EventDataManager(); },
                                                            &EventDataManager::resetAllData);
}

void EventDataManager::init() { initData(); }

// Makes new maps instead of clearing the old ones, so a caller still holding a former map keeps
// its contents. The scores are left alone here; destroyData empties them.
void EventDataManager::initData() {
    eventInfoDatas_ = std::make_shared<EventInfoDataMap>();
    comingEventInfoDatas_ = std::make_shared<EventInfoDataMap>();
    initEventHistoryData();
}

void EventDataManager::initEventHistoryData() {
    // Types 0 to kHistoryTypeCount - 1 get an empty list, so a screen can tell "no entries" from a
    // type that does not exist, for which the getter gives null.
    for (int type = 0; type < kHistoryTypeCount; ++type) {
        eventHistoryDatas_[type] = std::make_shared<EventHistoryList>();
    }
}

void EventDataManager::destroyData() {
    eventInfoDatas_.reset();
    comingEventInfoDatas_.reset();
    destroyEventHistoryData();
    // The vectors are members that are emptied, not replaced, so the references given out by the
    // score getters still name them after a reset.
    game::map::clear(eventMemberScores_);
    game::map::clear(kingdomEventMemberScores_);
}

void EventDataManager::destroyEventHistoryData() { eventHistoryDatas_.clear(); }

void EventDataManager::resetAllData() {
    // destroyData leaves the event maps null; initData has to follow under the same lock so that
    // other locked writers do not find them missing.
    run_locked(kOwner, mutex_, [this] {
        destroyData();
        initData();
    });
}

// ---- Running and coming events ---------------------------------------------

std::shared_ptr<EventDataManager::EventInfoDataMap> EventDataManager::getEventInfoDatas() const {
    // The shared pointer keeps this map alive for its holder, but after the next whole list it is
    // the former map, so screens have to ask again to see new events.
    return eventInfoDatas_;
}

std::shared_ptr<EventInfoData> EventDataManager::getEventInfoData(int eventId) const {
    // The local copy keeps the map alive during the search. The maps are keyed by type, so finding
    // an event id means walking the entries; coming events are not searched.
    const std::shared_ptr<EventInfoDataMap> events = eventInfoDatas_;
    if (!events) return nullptr;
    for (const auto& entry : *events) {
        if (entry.second && entry.second->getEventId() == eventId) return entry.second;
    }
    return nullptr;
}

std::shared_ptr<EventInfoData> EventDataManager::getEventInfoDataByType(int type) const {
    return byType(eventInfoDatas_, type);
}

std::shared_ptr<EventDataManager::EventInfoDataMap> EventDataManager::getComingEventInfoDatas() const {
    return comingEventInfoDatas_;
}

std::shared_ptr<EventInfoData> EventDataManager::getComingEventInfoDataByType(int type) const {
    return byType(comingEventInfoDatas_, type);
}

// The type is the key, so a map holds one event per type. Records of types 3, 5 and 3 leave two
// entries: the third finds the event of the first and is read into that same object.
void EventDataManager::addEventTo(EventInfoDataMap& events, const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "type")) {
        // One broken element must not cost the player the events after it.
        engine::Log::error("EventDataManager: an event without \"type\" is skipped");
        ENGINE_ASSERT_LOG();
        return;
    }
    const int type = try_get_int_value(record, "type", 0);
    std::shared_ptr<EventInfoData> event = game::map::getOrDefault(events, type, nullptr);
    if (!event) event = std::make_shared<EventInfoData>();
    event->fromValueMap(record);
    events.emplace(type, event);
}

void EventDataManager::replaceEvents(std::shared_ptr<EventInfoDataMap>& events, const engine::ValueVector& list) {
    run_locked(kOwner, mutex_, [&] {
        auto fresh = std::make_shared<EventInfoDataMap>();
        // Old events are looked up in the fresh map only, so nothing carries over from the former
        // list and its records stay as they were for whoever holds them. An empty list leaves an
        // empty map, not null.
        events = fresh;
        forEachValueMapVector(list, [&](const engine::ValueMap& record) { addEventTo(*fresh, record); });
    });
}

void EventDataManager::addEventInfoDatas(const engine::ValueVector& list) { replaceEvents(eventInfoDatas_, list); }

void EventDataManager::addComingEventInfoDatas(const engine::ValueVector& list) {
    replaceEvents(comingEventInfoDatas_, list);
}

void EventDataManager::addEventInfoData(const engine::ValueMap& record) {
    run_locked(kOwner, mutex_, [&] {
        // Before init, or between destroyData and initData, there is no map and the record is
        // dropped.
        if (eventInfoDatas_) addEventTo(*eventInfoDatas_, record);
    });
}

void EventDataManager::addComingEventInfoData(const engine::ValueMap& record) {
    run_locked(kOwner, mutex_, [&] {
        if (comingEventInfoDatas_) addEventTo(*comingEventInfoDatas_, record);
    });
}

// ---- History -----------------------------------------------------------------

std::shared_ptr<EventDataManager::EventHistoryList> EventDataManager::getEventHistoryDatas(int type) const {
    return game::map::getOrDefault(eventHistoryDatas_, type, nullptr);
}

std::shared_ptr<EventHistoryData> EventDataManager::getEventHistoryData(int type, int historyId) const {
    const std::shared_ptr<EventHistoryList> list = getEventHistoryDatas(type);
    if (!list) return nullptr;
    // The list keeps its entries in the order they were added, not sorted by id, so the search
    // goes through it one by one.
    for (const auto& entry : *list) {
        if (entry.first == historyId) return entry.second;
    }
    return nullptr;
}

void EventDataManager::addEventHistoryDatas(int type, const engine::ValueVector& list) {
    // addEventHistoryData takes the same mutex again inside this block, so mutex_ has to be one
    // that a thread can lock twice.
    run_locked(kOwner, mutex_, [&] {
        // The screens show one history at a time: a new one empties every type.
        destroyEventHistoryData();
        initEventHistoryData();
        forEachValueMapVector(list, [&](const engine::ValueMap& record) { addEventHistoryData(type, record); });
    });
}

void EventDataManager::addEventHistoryData(int type, const engine::ValueMap& record) {
    run_locked(kOwner, mutex_, [&] {
        if (!valuemap_contains_key(record, "id")) return;
        const int id = try_get_int_value(record, "id", 0);
        std::shared_ptr<EventHistoryData> history = getEventHistoryData(type, id);
        // A list, unlike a map, would accept the same id twice. Remembering whether the entry was
        // found keeps it single: ids 4, 9, 4 give two entries, with 4 still first and updated by
        // the last record.
        const bool known = history != nullptr;
        if (!known) history = std::make_shared<EventHistoryData>();
        history->fromValueMap(record);
        const std::shared_ptr<EventHistoryList> list = getEventHistoryDatas(type);
        // A type outside the prepared range has no list, so its record is read but not stored.
        if (list && !known) list->emplace_back(id, history);
    });
}

// ---- Member scores -------------------------------------------------------------

std::vector<EventMemberScore>& EventDataManager::getEventMemberScores() { return eventMemberScores_; }

std::vector<EventMemberScore>& EventDataManager::getKingdomEventMemberScores() { return kingdomEventMemberScores_; }

void EventDataManager::replaceScores(std::vector<EventMemberScore>& scores, const engine::ValueVector& list) {
    run_locked(kOwner, mutex_, [&] {
        // Clearing and refilling the same vector keeps references to it usable, but not references
        // or iterators to its old elements. Rows stay in the order of the list, and repeated
        // members are not merged.
        scores.clear();
        forEachValueMapVector(list, [&scores](const engine::ValueMap& row) {
            EventMemberScore score;
            score.fromValueMap(row);
            scores.push_back(std::move(score));
        });
    });
}

void EventDataManager::addEventMemberScores(const engine::ValueVector& list) {
    replaceScores(eventMemberScores_, list);
}

void EventDataManager::addKingdomEventMemberScores(const engine::ValueVector& list) {
    replaceScores(kingdomEventMemberScores_, list);
}
