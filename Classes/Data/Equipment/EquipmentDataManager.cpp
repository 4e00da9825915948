/*
 * Keeps the player's equipment pieces, materials, gems and forge queue, and works out from them
 * what can be forged. A record of a piece, material or gem goes through readRecord, which
 * refreshes the held object or makes one, and is then put into its map; pieces are indexed a
 * second time by kind. Whole lists empty their maps first and then take the same path record by
 * record. The recipe methods join the counts held here with the table rows of EquipmentConfig and
 * MaterialDesc.
 */
#include "Data/Equipment/EquipmentDataManager.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/MapUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "EquipmentDataManager";

// The held record under the key, or a new one, read from the map.
template <typename Record, typename Find>
std::shared_ptr<Record> readRecord(const engine::ValueMap& map, const char* key, Find find) {
    // The lookup and fromValueMap read the same key with the same default, so the object found is
    // the one the map describes. Updating it in place lets a screen that kept the pointer see the
    // new values.
    std::shared_ptr<Record> record = find(try_get_int_value(map, key, 0));
    if (!record) record = std::make_shared<Record>();
    record->fromValueMap(map);
    return record;
}
}  // namespace

EquipmentDataManager::EquipmentDataManager() { doInit(); }

EquipmentDataManager::~EquipmentDataManager() { doDestory(); }

EquipmentDataManager* EquipmentDataManager::getInstance() {
    // With nothrow, a failed allocation of the object gives null instead of an exception.
    return engine::process_instance::once<EquipmentDataManager>(
        [] { return new (std::nothrow) EquipmentDataManager(); }, &EquipmentDataManager::resetAllData);
}

// The constructor has already run doInit, so this step has nothing left to set up.
void EquipmentDataManager::init() {}

void EquipmentDataManager::resetAllData() {
    // Teardown and rebuild share one lock, so a locked lookup never meets the maps half reset.
    run_locked(kOwner, mutex_, [this] {
        doDestory();
        doInit();
    });
}

void EquipmentDataManager::doDestory() {
    forgeQueue_.reset();
    game::map::clear(equipmentDatas_);
    game::map::clear(equipmentDatasByType_);
    game::map::clear(materialDatas_);
    game::map::clear(gemDatas_);
}

void EquipmentDataManager::doInit() {
    // The queue is a new object, not a cleared one: whoever kept the former pointer goes on
    // reading a queue that later records no longer update.
    forgeQueue_ = std::make_shared<EquipmentForgeQueue>();
    equipmentDatas_ = EquipmentDataMap();
    equipmentDatasByType_.clear();
    materialDatas_ = GameMaterialDataMap();
    gemDatas_ = GemDataMap();
}

std::shared_ptr<EquipmentForgeQueue> EquipmentDataManager::getEquipmentForgeQueue() const { return forgeQueue_; }

void EquipmentDataManager::addEquipmentForgeQueue(const engine::ValueMap& record) {
    // The pointer is null from doDestory until doInit has run; a record coming in between is
    // dropped.
    if (std::shared_ptr<EquipmentForgeQueue> queue = getEquipmentForgeQueue()) queue->fromValueMap(record);
}

// ---- Pieces ------------------------------------------------------------------

EquipmentDataMap& EquipmentDataManager::getEquipmentDatas() { return equipmentDatas_; }

std::shared_ptr<EquipmentData> EquipmentDataManager::getEquipmentData(int id) {
    std::shared_ptr<EquipmentData> found;
    run_locked(kOwner, mutex_, [&] { found = game::map::getOrDefault(equipmentDatas_, id, nullptr); });
    return found;
}

std::shared_ptr<EquipmentDataMap> EquipmentDataManager::getEquipmentDatasByType(int equipmentId) {
    std::shared_ptr<EquipmentDataMap> found;
    // The result is the live inner map, not a copy: later records add to it and take from it while
    // the caller holds it. When a kind loses its last piece its map leaves the index, and a piece
    // that comes later starts a new map which the old pointer does not follow.
    run_locked(kOwner, mutex_, [&] { found = game::map::getOrDefault(equipmentDatasByType_, equipmentId, nullptr); });
    return found;
}

void EquipmentDataManager::addEquipmentDatas(const engine::ValueVector& records) {
    // Both indexes are emptied before the list is read, so addEquipmentData finds no old piece to
    // update and pieces missing from the list are gone. An id listed twice still gives one piece,
    // since the second record updates the first. An empty list leaves no pieces.
    run_locked(kOwner, mutex_, [this] {
        game::map::clear(equipmentDatas_);
        game::map::clear(equipmentDatasByType_);
    });
    forEachValueMapVector(records, [this](const engine::ValueMap& record) { addEquipmentData(record); });
}

void EquipmentDataManager::addEquipmentData(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "id")) return;
    std::shared_ptr<EquipmentData> piece =
        readRecord<EquipmentData>(record, "id", [this](int id) { return getEquipmentData(id); });
    const int id = piece->getId();
    const int kind = piece->getEquipmentId();
    run_locked(kOwner, mutex_, [&] {
        // emplace leaves an existing entry alone, which is enough here: a held id already points
        // to this same object.
        equipmentDatas_.emplace(id, piece);
        // A piece whose kind changed leaves its former kind, so that a kind
        // lists only the pieces that are of it now.
        for (auto it = equipmentDatasByType_.begin(); it != equipmentDatasByType_.end();) {
            // Example: piece 7 was of kind 100 and now comes as kind 200. The entry 7 under 100 is
            // this same object and is erased; the pointer test spares a different object that
            // happens to have the same id.
            if (it->first != kind && it->second) {
                const auto held = it->second->find(id);
                if (held != it->second->end() && held->second == piece) it->second->erase(held);
            }
            // Emptied kinds are dropped so that getEquipmentDatasByType gives null for them, not
            // an empty map. erase already returns the next position, so this branch must not step
            // on as well.
            if (it->second && it->second->empty()) {
                it = equipmentDatasByType_.erase(it);
            } else {
                ++it;
            }
        }
        // For a kind not yet listed, operator[] makes a null entry, and the reference lets the new
        // map be stored straight into it.
        std::shared_ptr<EquipmentDataMap>& pieces = equipmentDatasByType_[kind];
        if (!pieces) pieces = std::make_shared<EquipmentDataMap>();
        pieces->emplace(id, piece);
    });
}

const std::vector<int>& EquipmentDataManager::getReleasedEquipments() const { return releasedEquipments_; }

void EquipmentDataManager::setReleasedEquipments(const std::vector<int>& equipmentIds) {
    releasedEquipments_ = equipmentIds;
}

// ---- Materials and gems ------------------------------------------------------

GameMaterialDataMap& EquipmentDataManager::getMaterialDatas() { return materialDatas_; }

std::shared_ptr<GameMaterialData> EquipmentDataManager::getMaterialData(int materialId) {
    std::shared_ptr<GameMaterialData> found;
    run_locked(kOwner, mutex_, [&] { found = game::map::getOrDefault(materialDatas_, materialId, nullptr); });
    return found;
}

void EquipmentDataManager::addMaterialDatas(const engine::ValueVector& records) {
    // A material absent from the list is gone afterwards instead of keeping its old count.
    run_locked(kOwner, mutex_, [this] { game::map::clear(materialDatas_); });
    forEachValueMapVector(records, [this](const engine::ValueMap& record) { addMaterialData(record); });
}

void EquipmentDataManager::addMaterialData(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "material_id")) return;
    std::shared_ptr<GameMaterialData> material =
        readRecord<GameMaterialData>(record, "material_id", [this](int id) { return getMaterialData(id); });
    run_locked(kOwner, mutex_, [&] { materialDatas_.emplace(material->getMaterialId(), material); });
}

GemDataMap& EquipmentDataManager::getGemDatas() { return gemDatas_; }

std::shared_ptr<GemData> EquipmentDataManager::getGemData(int gemId) {
    std::shared_ptr<GemData> found;
    run_locked(kOwner, mutex_, [&] { found = game::map::getOrDefault(gemDatas_, gemId, nullptr); });
    return found;
}

void EquipmentDataManager::addGemDatas(const engine::ValueVector& records) {
    run_locked(kOwner, mutex_, [this] { game::map::clear(gemDatas_); });
    forEachValueMapVector(records, [this](const engine::ValueMap& record) { addGemData(record); });
}

// A gem sent again keeps its object and its entry, and only the values inside change. A count of 0
// does not remove the gem from the map.
void EquipmentDataManager::addGemData(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "gem_id")) return;
    std::shared_ptr<GemData> gem = readRecord<GemData>(record, "gem_id", [this](int id) { return getGemData(id); });
    run_locked(kOwner, mutex_, [&] { gemDatas_.emplace(gem->getGemId(), gem); });
}

// ---- Recipes -------------------------------------------------------------------

int EquipmentDataManager::getMaterialsNum(int materialType) {
    // The copy shares the records but has its own entries, so the loop does not depend on the live
    // map staying unchanged.
    const GameMaterialDataMap materials = getMaterialDatas();
    int64_t total = 0;
    for (const auto& entry : materials) {
        if (!entry.second) continue;
        // A material without a table row has no type and is left out of the total, although
        // getSortedAvailableMaterials lists it.
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(entry.second->getMaterialId());
        if (!desc || desc->getType() != materialType) continue;
        total += entry.second->getMaterialNums();
    }
    // The sum runs in 64 bits: two materials of 2000000000 each make 4000000000, which is cut to
    // 2147483647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// A needed type is met when its total reaches the count, equality included. With types {1, 2},
// counts {5, 3} and 5 and 2 owned, type 1 passes and 3 > 2 then returns false. A recipe without
// types counts as covered. Nothing is taken from the store.
bool EquipmentDataManager::hasAllMaterials(int equipmentId) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(equipmentId);
    if (!config) return false;
    const std::vector<int> types = config->getMaterial();
    const std::vector<int> counts = config->getNum();
    if (types.size() != counts.size()) ENGINE_ASSERT_LOG();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // A needed type without a count is a broken recipe, not a free one.
        if (i >= counts.size()) return false;
        if (counts[i] > getMaterialsNum(types[i])) return false;
    }
    return true;
}

// The map yields ids in ascending order and the sort is stable, so equal colours stay in id order:
// ids 11, 12, 13 with colours 3, 5, 3 come out as 12, 11, 13. Materials held with a count of 0 are
// listed too.
std::vector<AvailableMaterial> EquipmentDataManager::getSortedAvailableMaterials() {
    std::vector<std::pair<AvailableMaterial, int>> withColour;
    for (const auto& entry : getMaterialDatas()) {
        if (!entry.second) continue;
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(entry.first);
        // Without a table row a material has no colour to order by: it goes last.
        withColour.push_back({AvailableMaterial{entry.first, entry.second->getMaterialNums()},
                              desc ? desc->getColor() : INT32_MIN});
    }
    std::stable_sort(withColour.begin(), withColour.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<AvailableMaterial> sorted;
    sorted.reserve(withColour.size());
    for (const auto& entry : withColour) sorted.push_back(entry.first);
    return sorted;
}
