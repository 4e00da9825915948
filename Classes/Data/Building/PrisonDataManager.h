#pragma once
// The prison and grave part of the city data: the enemy heroes held in the
// player's prison (by capture uid), and for every player whose grave was
// asked for, the heroes that player has killed and that player's heroes that
// were killed. A grave list registered under a uid stays the same object:
// a later answer empties and refills it. The city data store's reset empties
// all three (resetAllData).
//
// The lookups, inserts, removals and list replacements take the store's
// recursive lock; getPrisonDatas hands out the live map. GL thread: answers
// fill it and screens read it, so the live map is read there alone.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data/Building/GraveData.h"
#include "Data/Building/PrisonData.h"
#include "base/Value.h"

class PrisonDataManager {
public:
    using PrisonDataMap = std::unordered_map<std::string, std::shared_ptr<PrisonData>>;
    using GraveList = std::vector<std::shared_ptr<GraveData>>;
    using GraveListMap = std::unordered_map<std::string, std::shared_ptr<GraveList>>;

    // The process-wide store, made once on first call from any thread.
    static PrisonDataManager* getInstance();

    PrisonDataManager(const PrisonDataManager&) = delete;
    PrisonDataManager& operator=(const PrisonDataManager&) = delete;

    // Empties the prison, then the killing and the killed hero lists.
    void resetAllData();

    PrisonDataMap& getPrisonDatas();
    std::shared_ptr<PrisonData> getPrisonData(const std::string& captureUid);
    // The first record, in the map's walk order, of the capture id.
    std::shared_ptr<PrisonData> getPrisonData(int captureId);
    // Replaces the prison with the answer's "capture_list"; nothing without it.
    void addPrisonDatas(const engine::ValueMap& answer);
    // Adds or updates the hero of the map's "capture_uid".
    void addPrisonData(const engine::ValueMap& record);
    void executePrisoner(int captureId);
    void releasePrisoner(int captureId);
    // Removes at most one hero of the capture id.
    void removePrisoner(int captureId);
    // Renames the hero of the answer's "capture_id" to its "hero_name".
    void modifyPrisonerName(const engine::ValueMap& answer);

    std::shared_ptr<GraveList> getKillingHeroList(const std::string& uid);
    std::shared_ptr<GraveList> getBekilledHeroList(const std::string& uid);
    void addKillingHeroes(const std::string& uid, const engine::ValueVector& records);
    void addBekilledHeros(const std::string& uid, const engine::ValueVector& records);
    void addGraveData(const std::shared_ptr<GraveList>& list, const engine::ValueMap& record);

private:
    PrisonDataManager();
    std::shared_ptr<GraveList> graveList(GraveListMap& lists, const std::string& uid);
    void storeGraveList(GraveListMap& lists, const std::string& uid, const engine::ValueVector& records);

    PrisonDataMap prisonDatas_;
    GraveListMap killingHeroLists_;
    GraveListMap killedHeroLists_;
    std::recursive_mutex mutex_;
};
