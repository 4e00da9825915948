#include "Data/Equipment/EquipmentDataManager.h"

#include <new>

#include "core/Engine.h"

namespace {
std::unique_ptr<EquipmentDataManager> g_instance;
std::once_flag g_once;
}  // namespace

EquipmentDataManager::EquipmentDataManager() : forgeQueue_(std::make_shared<EquipmentForgeQueue>()) {}

EquipmentDataManager* EquipmentDataManager::getInstance() {
    std::call_once(g_once, &EquipmentDataManager::initInstance);
    return g_instance.get();
}

void EquipmentDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) EquipmentDataManager());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

std::shared_ptr<EquipmentForgeQueue> EquipmentDataManager::getEquipmentForgeQueue() const { return forgeQueue_; }

GameMaterialDataMap& EquipmentDataManager::getMaterialDatas() { return materialDatas_; }

void EquipmentDataManager::addMaterialData(std::shared_ptr<GameMaterialData> material) {
    if (!material) return;
    materialDatas_[material->getMaterialId()] = std::move(material);
}

void EquipmentDataManager::resetAllData() {
    forgeQueue_ = std::make_shared<EquipmentForgeQueue>();
    materialDatas_.clear();
}
