#pragma once
// The player's equipment inventory as the server last sent it: the pieces by
// id and by kind (equipment table id), the gems and materials by table id
// with their counts, the one forge queue, and the equipment ids released for
// forging. Records are updated in place when the server sends them again; a
// whole list makes new records. The maps are guarded for lookups, inserts and
// the emptying of a list only: the getters of the live maps take no lock.
// GL thread: answers fill it and screens read it, so a live map is read there alone.

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Data/Equipment/EquipmentData.h"
#include "Data/Equipment/EquipmentForgeQueue.h"
#include "Data/Equipment/GameMaterialData.h"
#include "Data/Equipment/GemData.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

using EquipmentDataMap = std::map<int, std::shared_ptr<EquipmentData>>;
using GameMaterialDataMap = std::map<int, std::shared_ptr<GameMaterialData>>;
using GemDataMap = std::map<int, std::shared_ptr<GemData>>;

// A material the player holds and how many.
struct AvailableMaterial {
    int materialId = 0;
    int materialNums = 0;
};

class EquipmentDataManager {
public:
    // The process-wide instance, made once on first call from any thread.
    static EquipmentDataManager* getInstance();

    EquipmentDataManager(const EquipmentDataManager&) = delete;
    EquipmentDataManager& operator=(const EquipmentDataManager&) = delete;
    ~EquipmentDataManager();

    // A new forge queue and empty maps; the released list stays.
    void resetAllData();
    void doDestory();
    void doInit();

    // Never null outside a reset; updated in place until the next reset.
    std::shared_ptr<EquipmentForgeQueue> getEquipmentForgeQueue() const;
    void addEquipmentForgeQueue(const engine::ValueMap& record);

    EquipmentDataMap& getEquipmentDatas();
    std::shared_ptr<EquipmentData> getEquipmentData(int id);
    // The pieces of one equipment id (record id -> piece); null when none.
    std::shared_ptr<EquipmentDataMap> getEquipmentDatasByType(int equipmentId);
    // Replaces all pieces by the list's maps.
    void addEquipmentDatas(const engine::ValueVector& records);
    // Adds or updates the piece of the map's "id"; a map without it is ignored.
    void addEquipmentData(const engine::ValueMap& record);

    const std::vector<int>& getReleasedEquipments() const;
    void setReleasedEquipments(const std::vector<int>& equipmentIds);

    GameMaterialDataMap& getMaterialDatas();
    std::shared_ptr<GameMaterialData> getMaterialData(int materialId);
    void addMaterialDatas(const engine::ValueVector& records);
    // Keyed by "material_id"; a map without it is ignored.
    void addMaterialData(const engine::ValueMap& record);

    GemDataMap& getGemDatas();
    std::shared_ptr<GemData> getGemData(int gemId);
    void addGemDatas(const engine::ValueVector& records);
    // Keyed by "gem_id"; a map without it is ignored.
    void addGemData(const engine::ValueMap& record);

    // The pieces owned of every material of the material type.
    int getMaterialsNum(int materialType);
    // Whether the materials owned cover the recipe of the equipment id; false
    // without its table row or when a needed type has no count.
    bool hasAllMaterials(int equipmentId);
    // Every material held, the highest colour first.
    std::vector<AvailableMaterial> getSortedAvailableMaterials();

private:
    EquipmentDataManager();
    friend class engine::process_instance::Steps;  // runs the private init
    void init();

    std::shared_ptr<EquipmentForgeQueue> forgeQueue_;
    EquipmentDataMap equipmentDatas_;
    std::map<int, std::shared_ptr<EquipmentDataMap>> equipmentDatasByType_;
    GameMaterialDataMap materialDatas_;
    GemDataMap gemDatas_;
    std::vector<int> releasedEquipments_;
    std::recursive_mutex mutex_;
};
