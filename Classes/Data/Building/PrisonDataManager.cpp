/*
 * Keeps the prisoners and the grave lists in three hash maps behind one recursive lock. Server
 * answers come in through the add methods, which parse each record into a shared object and insert
 * it; lookups hand out shared pointers, so an object taken by a screen outlives its removal from
 * the map. Prisoners are keyed by capture uid, while the requests name them by capture id, so the
 * id methods walk the whole map. The killing and killed lists share one path, graveList and
 * storeGraveList, and differ only in the map passed in.
 */
#include "Data/Building/PrisonDataManager.h"

#include <new>
#include <utility>

#include "Config/MapUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"

namespace {
// These lists belong to the city data store, whose log lines they share.
constexpr const char* kOwner = "BuildingDataManager";
// The bucket count asked for at construction and again after each release, so an emptied map
// starts out like a new one.
constexpr std::size_t kBuckets = 10;

// Empties a hash map and gives its storage back; an empty one is left alone.
template <typename Map>
void releaseMap(Map& map) {
    if (map.empty()) return;
    // clear() may keep the bucket array; swapping with a fresh map hands the old storage to the
    // temporary, which frees it at the end of the statement.
    Map(kBuckets).swap(map);
}

// True for a key that is present, not null and neither a map nor a list, so that a default value
// cannot pass for one that was sent.
bool isScalar(const engine::ValueMap& map, const char* key) {
    const auto found = map.find(key);
    return found != map.end() && !found->second.isNull() && !found->second.isContainer();
}
}  // namespace

PrisonDataManager::PrisonDataManager()
    : prisonDatas_(kBuckets), killingHeroLists_(kBuckets), killedHeroLists_(kBuckets) {}

PrisonDataManager* PrisonDataManager::getInstance() {
    return engine::process_instance::once<PrisonDataManager>([] { return new (std::nothrow) PrisonDataManager(); },
                                                             &PrisonDataManager::resetAllData);
}

// The lock is taken anew for each map, so another thread can find the prison empty while grave
// lists remain.
void PrisonDataManager::resetAllData() {
    run_locked(kOwner, mutex_, [this] { releaseMap(prisonDatas_); });
    run_locked(kOwner, mutex_, [this] { releaseMap(killingHeroLists_); });
    run_locked(kOwner, mutex_, [this] { releaseMap(killedHeroLists_); });
}

// ---- Prison ----------------------------------------------------------------------

PrisonDataManager::PrisonDataMap& PrisonDataManager::getPrisonDatas() {
    // The lock covers only the taking of the reference and is free again on return. A loop over
    // the map must not call the methods that add or remove prisoners, since these can invalidate
    // its iterators.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return prisonDatas_;
}

std::shared_ptr<PrisonData> PrisonDataManager::getPrisonData(const std::string& captureUid) {
    std::shared_ptr<PrisonData> found;
    run_locked(kOwner, mutex_, [&] { found = game::map::getOrDefault(prisonDatas_, captureUid, nullptr); });
    return found;
}

// A linear walk, because the map is keyed by uid; null when no entry has the id.
std::shared_ptr<PrisonData> PrisonDataManager::getPrisonData(int captureId) {
    std::shared_ptr<PrisonData> found;
    run_locked(kOwner, mutex_, [&] {
        for (const auto& entry : prisonDatas_) {
            if (entry.second && entry.second->getId() == captureId) {
                found = entry.second;
                // Leaves the lambda only; the method then returns the match.
                return;
            }
        }
    });
    return found;
}

// The key is tested before the map is emptied, so an answer without the list keeps the current
// prisoners, while an empty list leaves none. Prisoners get new objects here; pointers taken
// earlier keep the old values.
void PrisonDataManager::addPrisonDatas(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, "capture_list")) return;
    run_locked(kOwner, mutex_, [this] { releaseMap(prisonDatas_); });
    forEachValueMapVector(answer, "capture_list", [this](const engine::ValueMap& record) { addPrisonData(record); });
}

// A known uid has its object refilled in place, so holders of the pointer see the new values, and
// the emplace at the end then changes nothing. A new uid gets a new object, filled before it
// enters the map.
void PrisonDataManager::addPrisonData(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "capture_uid")) return;
    std::shared_ptr<PrisonData> prisoner = getPrisonData(try_get_string_value(record, "capture_uid", ""));
    if (!prisoner) prisoner = std::make_shared<PrisonData>();
    prisoner->fromValueMap(record);
    run_locked(kOwner, mutex_, [&] { prisonDatas_.emplace(prisoner->getCaptureUid(), prisoner); });
}

void PrisonDataManager::executePrisoner(int captureId) { removePrisoner(captureId); }

void PrisonDataManager::releasePrisoner(int captureId) { removePrisoner(captureId); }

// The uid is copied during the walk and the entry erased after it, since erasing inside the range
// loop would invalidate its iterator. If several entries share the id, the last one met is
// removed.
void PrisonDataManager::removePrisoner(int captureId) {
    run_locked(kOwner, mutex_, [&] {
        std::string captureUid;
        bool matched = false;
        for (const auto& entry : prisonDatas_) {
            if (entry.second && entry.second->getId() == captureId) {
                captureUid = entry.second->getCaptureUid();
                matched = true;
            }
        }
        // The key of the match, also an empty uid, is the one to remove.
        if (matched) prisonDatas_.erase(captureUid);
    });
}

void PrisonDataManager::modifyPrisonerName(const engine::ValueMap& answer) {
    // Without this test a missing capture id would be read as 0 and could match a hero whose id is
    // 0.
    if (!isScalar(answer, "capture_id") || !isScalar(answer, "hero_name")) return;
    const std::shared_ptr<PrisonData> prisoner = getPrisonData(try_get_int_value(answer, "capture_id", 0));
    if (!prisoner) return;
    prisoner->setHeroName(try_get_string_value(answer, "hero_name", ""));
}

// ---- Grave -------------------------------------------------------------------------

std::shared_ptr<PrisonDataManager::GraveList> PrisonDataManager::graveList(GraveListMap& lists,
                                                                          const std::string& uid) {
    // Null means that no list was stored for the uid; a stored answer without graves gives an
    // empty list instead.
    std::shared_ptr<GraveList> found;
    run_locked(kOwner, mutex_, [&] { found = game::map::getOrDefault(lists, uid, nullptr); });
    return found;
}

std::shared_ptr<PrisonDataManager::GraveList> PrisonDataManager::getKillingHeroList(const std::string& uid) {
    return graveList(killingHeroLists_, uid);
}

std::shared_ptr<PrisonDataManager::GraveList> PrisonDataManager::getBekilledHeroList(const std::string& uid) {
    return graveList(killedHeroLists_, uid);
}

// The list is registered before its records are read, so even an empty answer leaves an entry. An
// existing list is cleared, not replaced, so a screen holding it sees the refill.
void PrisonDataManager::storeGraveList(GraveListMap& lists, const std::string& uid,
                                       const engine::ValueVector& records) {
    std::shared_ptr<GraveList> list = graveList(lists, uid);
    if (!list) {
        list = std::make_shared<GraveList>();
        run_locked(kOwner, mutex_, [&] { lists.emplace(uid, list); });
    } else {
        run_locked(kOwner, mutex_, [&] { list->clear(); });
    }
    forEachValueMapVector(records, [&](const engine::ValueMap& record) { addGraveData(list, record); });
}

void PrisonDataManager::addKillingHeroes(const std::string& uid, const engine::ValueVector& records) {
    storeGraveList(killingHeroLists_, uid, records);
}

void PrisonDataManager::addBekilledHeros(const std::string& uid, const engine::ValueVector& records) {
    storeGraveList(killedHeroLists_, uid, records);
}

// The record is parsed before the lock is taken, which then covers only the append. Each record
// becomes a new object, so a grave taken from the list earlier keeps its values.
void PrisonDataManager::addGraveData(const std::shared_ptr<GraveList>& list, const engine::ValueMap& record) {
    if (!list) return;
    auto grave = std::make_shared<GraveData>();
    grave->fromValueMap(record);
    run_locked(kOwner, mutex_, [&] { list->push_back(grave); });
}
