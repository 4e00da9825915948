#pragma once
// The player's current effects and city buffs, exactly as the server reports
// them. Records are shared with callers and updated in place when the server
// sends them again; a whole list replaces the buffs or the effects. The maps
// are guarded for lookups, insertions and resets only: the getters of the live
// maps take no lock. GL thread: answers fill it and screens read it, so a live
// map is read there alone.

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectData.h"
#include "core/ProcessInstance.h"

class EffectDataManager : public engine::RefCounted {
public:
    using CityBuffDataMap = std::map<int, std::shared_ptr<CityBuffData>>;
    using EffectDataMap = std::map<int, std::shared_ptr<EffectData>>;
    using CityBuffDataHashMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    // The process-wide store, made once on first call from any thread; null
    // only when it could not be allocated.
    static EffectDataManager* getInstance();

    // The live map of buffs by buff id (no lock).
    CityBuffDataMap& getCityBuffDatas();
    // Null when no buff has the id.
    std::shared_ptr<CityBuffData> getCityBuffData(int buffId);
    // The buff of the type added or updated last; null when none.
    std::shared_ptr<CityBuffData> getCityBuffDataByType(int buffType);
    // Replaces all buffs by the list's value maps; the effects stay.
    void addCityBuffDatas(const engine::ValueVector& list);
    // Adds or updates the buff of the map's "id"; a map without "id" is ignored.
    void addCityBuffData(const engine::ValueMap& map);

    // Whether a buff of the type runs now on the server clock.
    bool hasStatus(int buffType);
    // Whether a buff of any of the types runs now.
    bool hasStatus(const std::vector<int>& buffTypes);
    // The same test on a caller's own map of buffs by type.
    bool hasStatus(const CityBuffDataHashMap& buffs, int buffType);

    // The live map of effects by effect id (no lock).
    EffectDataMap& getEffectDatas();
    // Null when the player has no effect of the id.
    std::shared_ptr<EffectData> getEffectData(int effectId);
    // Replaces all effects by the list's value maps; the buffs stay.
    void addEffectDatas(const engine::ValueVector& list);
    // Adds or updates the effect of the map's "effect_id"; a map without it is ignored.
    void addEffectData(const engine::ValueMap& map);
    // Whether the effect exists with a value or a percent above 0.
    bool hasEffectData(int effectId);

    // Empties the buffs by id, the buffs by type and the effects.
    void resetAllData();

private:
    EffectDataManager() = default;
    friend class engine::process_instance::Steps;  // runs the private init
    bool init();

    std::recursive_mutex mutex_;
    CityBuffDataMap cityBuffDatas_;
    std::map<int, std::shared_ptr<CityBuffData>> cityBuffDatasByType_;
    EffectDataMap effectDatas_;
};
