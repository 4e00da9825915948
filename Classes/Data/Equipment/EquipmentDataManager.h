#pragma once
// Stand-in for the player's equipment data: the forge queue and the owned
// materials, which the forging rules read. Filling them from the server comes
// with the city, hero and equipment data; every reset of the engine empties
// them.

#include <map>
#include <memory>
#include <mutex>

#include "Data/Equipment/EquipmentForgeQueue.h"
#include "Data/Equipment/GameMaterialData.h"

using GameMaterialDataMap = std::map<int, std::shared_ptr<GameMaterialData>>;

class EquipmentDataManager {
public:
    // The process-wide instance, made once on first call from any thread.
    static EquipmentDataManager* getInstance();

    EquipmentDataManager(const EquipmentDataManager&) = delete;
    EquipmentDataManager& operator=(const EquipmentDataManager&) = delete;

    // Made with the data; never null.
    std::shared_ptr<EquipmentForgeQueue> getEquipmentForgeQueue() const;
    // Material id to the owned stack (the held map).
    GameMaterialDataMap& getMaterialDatas();
    // Stores the stack under its material id, replacing any stack of that id.
    void addMaterialData(std::shared_ptr<GameMaterialData> material);

    // A new empty forge queue and no materials.
    void resetAllData();

private:
    EquipmentDataManager();
    static void initInstance();

    std::shared_ptr<EquipmentForgeQueue> forgeQueue_;
    GameMaterialDataMap materialDatas_;
};
