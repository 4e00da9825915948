#include "View/Building/Barrack/TroopUnlock.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrapData.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"

namespace troop_unlock {
namespace {

// The player's researched level, as the research answers left it.
int playerResearchLevel(int researchId) {
    const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(researchId);
    return tech != nullptr ? tech->getLevel() : 0;
}

ResearchLevel& researchLevel() {
    static ResearchLevel source = playerResearchLevel;
    return source;
}

// "id;level" into its two numbers; false for an empty or malformed text.
bool readRequirement(const std::string& text, int* id, int* level) {
    const size_t split = text.find(';');
    if (text.empty() || split == std::string::npos) return false;
    *id = std::atoi(text.substr(0, split).c_str());
    *level = std::atoi(text.substr(split + 1).c_str());
    return *id > 0;
}

const ArmConfig* config(int unitId) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getArmConfig(unitId) : nullptr;
}

}  // namespace

void setResearchLevelSource(ResearchLevel source) {
    researchLevel() = source ? std::move(source) : ResearchLevel(playerResearchLevel);
}

bool isTrainingBuildingOK(int unitId, int* requiredLevel) {
    if (requiredLevel != nullptr) *requiredLevel = 0;
    const ArmConfig* arm = config(unitId);
    int type = 0;
    int level = 0;
    if (arm == nullptr || !readRequirement(arm->getNeedBuilding(), &type, &level)) return true;
    if (requiredLevel != nullptr) *requiredLevel = level;
    int best = 0;
    for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) {
        if (entry.second && entry.second->getItemId() == type && entry.second->getLevel() > best) {
            best = entry.second->getLevel();
        }
    }
    return best >= level;
}

bool isTrainingResearchOK(int unitId, int* researchId) {
    if (researchId != nullptr) *researchId = 0;
    const ArmConfig* arm = config(unitId);
    int id = 0;
    int level = 0;
    if (arm == nullptr || !readRequirement(arm->getNeedScience(), &id, &level)) return true;
    if (researchId != nullptr) *researchId = id;
    return researchLevel()(id) >= level;
}

bool isSoldierUnlock(const BarrackData* record) {
    if (record == nullptr || record->getUnlock() <= 0) return false;
    return isTrainingBuildingOK(record->getSoldierId(), nullptr) && isTrainingResearchOK(record->getSoldierId(), nullptr);
}

bool isTrapUnlock(const TrapData* record) {
    if (record == nullptr || record->getUnlock() <= 0) return false;
    return isTrainingBuildingOK(record->getTrapId(), nullptr) && isTrainingResearchOK(record->getTrapId(), nullptr);
}

bool canPayOne(const ArmConfig* config) {
    std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    if (config == nullptr || village == nullptr) return false;
    return village->getWood() >= config->getWood() && village->getFood() >= config->getFood() &&
           village->getIron() >= config->getIron() && village->getGold() >= config->getGold() &&
           village->getStone() >= config->getStone();
}

int listKey(int unitId) { return (unitId % 10) * 10000 + unitId / 10; }

}  // namespace troop_unlock
