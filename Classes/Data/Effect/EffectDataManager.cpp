/*
 * Keeps the player's buffs and effects and answers whether one is active now. Buffs sit in two
 * maps that share the same records: one by id, which holds them all, and one by type, which holds
 * the buff that stands for each type and serves the status checks. A list from the server empties
 * its store and is then added item by item, while a single item updates the held record in place,
 * so pointers given out earlier see the new values. One recursive mutex guards the look-ups and
 * changes of the maps, but not the fields of the records.
 */
#include "Data/Effect/EffectDataManager.h"

#include <new>
#include <utility>

#include "Config/MapUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "EffectDataManager";

}  // namespace

// The nothrow new yields null instead of throwing when memory runs out. resetAllData is handed
// over together with the factory.
EffectDataManager* EffectDataManager::getInstance() {
    return engine::process_instance::once<EffectDataManager>([] { return new (std::nothrow) EffectDataManager(); },
                                                             &EffectDataManager::resetAllData);
}

bool EffectDataManager::init() { return true; }

EffectDataManager::CityBuffDataMap& EffectDataManager::getCityBuffDatas() { return cityBuffDatas_; }

// Null for an unknown id. The shared pointer is copied under the lock, so the record outlives a
// later clear of the maps.
std::shared_ptr<CityBuffData> EffectDataManager::getCityBuffData(int buffId) {
    std::shared_ptr<CityBuffData> found;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    run_guarded(kOwner, [&] { found = game::map::getOrDefault(cityBuffDatas_, buffId, nullptr); });
    return found;
}

std::shared_ptr<CityBuffData> EffectDataManager::getCityBuffDataByType(int buffType) {
    std::shared_ptr<CityBuffData> found;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    run_guarded(kOwner, [&] { found = game::map::getOrDefault(cityBuffDatasByType_, buffType, nullptr); });
    return found;
}

// Both maps are emptied together, so the type map cannot keep a buff the id map has lost. Records
// still held by callers stay alive but get no further updates, because the items that follow
// create new ones. An id that comes twice in the list updates one record.
void EffectDataManager::addCityBuffDatas(const engine::ValueVector& list) {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        run_guarded(kOwner, [&] {
            game::map::clear(cityBuffDatas_);
            game::map::clear(cityBuffDatasByType_);
        });
    }
    forEachValueMapVector(list, [this](const engine::ValueMap& buff) { addCityBuffData(buff); });
}

void EffectDataManager::addCityBuffData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    std::shared_ptr<CityBuffData> buff = getCityBuffData(try_get_int_value(map, "id", 0));
    const bool known = buff != nullptr;
    if (!buff) buff = std::make_shared<CityBuffData>();
    // Has to be taken before fromValueMap overwrites the type, or the change could not be noticed
    // below.
    const int oldType = buff->getType();
    // Read outside the lock: a held record is updated in place.
    buff->fromValueMap(map);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    run_guarded(kOwner, [&] {
        // Does nothing for a known id: the map already holds this same record, updated above.
        cityBuffDatas_.emplace(buff->getId(), buff);
        // A buff that changed its type no longer stands for the old one; another
        // buff of that type (the lowest id) takes its place.
        if (known && oldType != buff->getType()) {
            const auto old = cityBuffDatasByType_.find(oldType);
            // Only the buff that stands for the old type gives up the place. With buffs 5 and 9 of
            // type 2 and 9 standing for it, 9 arriving as type 3 removes the entry for 2, puts 5
            // there, and is itself filed under 3 at the end. Had 5 stood for type 2, that entry
            // would stay.
            if (old != cityBuffDatasByType_.end() && old->second == buff) {
                cityBuffDatasByType_.erase(old);
                for (const auto& entry : cityBuffDatas_) {
                    if (entry.second && entry.second->getType() == oldType) {
                        cityBuffDatasByType_.emplace(oldType, entry.second);
                        break;
                    }
                }
            }
        }
        // The newest buff of a type is the one its type finds.
        cityBuffDatasByType_[buff->getType()] = buff;
    });
}

// The end is exclusive: with an end time of 90000 the buff is active at 89999 and over at 90000.
// The start time is not looked at.
bool EffectDataManager::hasStatus(int buffType) {
    const int64_t now = GameUser::correctedNow();
    const std::shared_ptr<CityBuffData> buff = getCityBuffDataByType(buffType);
    return buff && now < buff->getEndTime();
}

bool EffectDataManager::hasStatus(const std::vector<int>& buffTypes) {
    if (buffTypes.empty()) return false;
    // One reading of the clock serves the whole list, so all types are judged at the same moment.
    const int64_t now = GameUser::correctedNow();
    for (int buffType : buffTypes) {
        const std::shared_ptr<CityBuffData> buff = getCityBuffDataByType(buffType);
        if (buff && now < buff->getEndTime()) return true;
    }
    return false;
}

// Looks in the map passed in, not in this manager's stores, and therefore takes no lock.
bool EffectDataManager::hasStatus(const CityBuffDataHashMap& buffs, int buffType) {
    const auto it = buffs.find(buffType);
    if (it == buffs.end() || !it->second) return false;
    return GameUser::correctedNow() < it->second->getEndTime();
}

EffectDataManager::EffectDataMap& EffectDataManager::getEffectDatas() { return effectDatas_; }

std::shared_ptr<EffectData> EffectDataManager::getEffectData(int effectId) {
    std::shared_ptr<EffectData> found;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    run_guarded(kOwner, [&] { found = game::map::getOrDefault(effectDatas_, effectId, nullptr); });
    return found;
}

// Replaces the effects only; the buffs stay as they are.
void EffectDataManager::addEffectDatas(const engine::ValueVector& list) {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        run_guarded(kOwner, [&] { game::map::clear(effectDatas_); });
    }
    forEachValueMapVector(list, [this](const engine::ValueMap& effect) { addEffectData(effect); });
}

void EffectDataManager::addEffectData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "effect_id")) return;
    // The store's key is the map's effect id, whatever the record reads later.
    const int key = try_get_int_value(map, "effect_id", 0);
    std::shared_ptr<EffectData> effect = getEffectData(key);
    if (!effect) effect = std::make_shared<EffectData>();
    effect->fromValueMap(map);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Adds a new effect; for a known one the entry stays and already points to the record updated
    // above.
    run_guarded(kOwner, [&] { effectDatas_.emplace(key, effect); });
}

// A stored effect whose value and percentage are both 0 or less counts as absent.
bool EffectDataManager::hasEffectData(int effectId) {
    const std::shared_ptr<EffectData> effect = getEffectData(effectId);
    return effect && (effect->getEffectValue() > 0 || effect->getEffectPercent() > 0.0);
}

void EffectDataManager::resetAllData() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    run_guarded(kOwner, [&] {
        game::map::clear(cityBuffDatas_);
        game::map::clear(cityBuffDatasByType_);
        game::map::clear(effectDatas_);
    });
}
