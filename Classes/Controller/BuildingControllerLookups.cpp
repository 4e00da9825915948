// The building controller's lookups for the research, headquarters and
// smithy screens: one technology's rows, the research screen on its tab,
// building names, the stronghold's map image and the forge stock in order.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Science/ScienceConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Equipment/GameMaterialData.h"
#include "Data/Equipment/GemData.h"
#include "Data/GameUser.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"

namespace {

// Image index -> the highest stronghold level that uses it, by index.
const std::map<int, int>& strongholdImageLevels() {
    // getStrongholdImage takes the first entry that fits, so the limits must rise along with the
    // index. A new image needs both a higher index and a higher limit.
    static const std::map<int, int> levels = {{1, 1}, {2, 4}, {3, 9}, {4, 14}, {5, 20}, {6, 21}};
    return levels;
}

// A total order for the forge lists: rows by type ascending, higher colour
// first, then id; entries without a row after every entry with one, by id.
template <typename Entry, typename Row>
std::vector<std::shared_ptr<Entry>> sortedStock(const std::map<int, std::shared_ptr<Entry>>& owned,
                                                int (Entry::*idOf)() const,
                                                std::shared_ptr<Row> (*rowOf)(int)) {
    // The row and id are fetched once per entry and kept here, so the many comparisons of the sort
    // do no table lookups.
    struct Keyed {
        std::shared_ptr<Entry> entry;
        std::shared_ptr<Row> row;
        int id;
    };
    std::vector<Keyed> keyed;
    for (const auto& item : owned) {
        // Null entries are dropped, so the result can be shorter than the owned map.
        if (item.second == nullptr) continue;
        // The raw pointer is taken because shared_ptr has no ->* operator for calling through a
        // member pointer.
        const int id = (item.second.get()->*idOf)();
        keyed.push_back({item.second, rowOf(id), id});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Settles the mixed case first: the entry with a row goes ahead. Below this line both rows
        // are set or both are null, which makes testing a.row alone enough.
        if ((a.row == nullptr) != (b.row == nullptr)) return b.row == nullptr;
        if (a.row != nullptr) {
            if (a.row->getType() != b.row->getType()) return a.row->getType() < b.row->getType();
            // Note the reversed sign for colour. Example as type/colour: 2/9, 1/2 and 1/5 come out
            // as 1/5, 1/2, 2/9.
            if (a.row->getColor() != b.row->getColor()) return a.row->getColor() > b.row->getColor();
        }
        // The id breaks ties because std::sort does not keep the order of equal entries; without
        // it the list could come out in a different order.
        return a.id < b.id;
    });
    std::vector<std::shared_ptr<Entry>> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& k : keyed) sorted.push_back(k.entry);
    return sorted;
}

}  // namespace

// Whether the player has a TechData record decides where the rows come from: the record itself, or
// the table by techId. The pointers in the result may be null, so callers must test them.
ScienceInfoWrapper BuildingController::getScienceInfoWrapper(int techId) const {
    ScienceInfoWrapper info;
    info.id = techId;
    ConfigManager* tables = ConfigManager::getInstance();
    info.desc = tables != nullptr ? tables->getScienceDesc(techId) : nullptr;
    info.techData = GameUser::getInstance()->getTechData(techId);
    if (info.techData != nullptr) {
        info.config = info.techData->getConfig();
        info.nextConfig = info.techData->getNextConfig();
        info.level = info.techData->getLevel();
    } else {
        info.config = tables != nullptr ? tables->getScienceConfig(techId) : nullptr;
        // Both pointers name the same row here, so equal rows do not mean the top level is
        // reached; the empty techData and level 0 mark a technology never researched.
        info.nextConfig = info.config;
        info.level = 0;
    }
    // The next row is asked first and the current one only when there is no next. With neither
    // row, maxLevel is 1 instead of the struct's default of 0.
    if (info.nextConfig != nullptr) {
        info.maxLevel = info.nextConfig->getMaxLevel();
    } else if (info.config != nullptr) {
        info.maxLevel = info.config->getMaxLevel();
    } else {
        info.maxLevel = 1;
    }
    return info;
}

void BuildingController::showTechResearchLayer(int techId) {
    ConfigManager* tables = ConfigManager::getInstance();
    const ScienceDesc* desc = tables != nullptr ? tables->getScienceDesc(techId) : nullptr;
    // Only an unknown technology is logged; a missing scene or layer ends the call silently.
    if (desc == nullptr) {
        engine::Log::info("BuildingController: no technology %d", techId);
        return;
    }
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    BuildingResearchLayer* research = scene->getBuildingResearchLayer();
    if (research == nullptr) return;
    // The tab is set before the layer is shown, so the screen opens on the right one.
    research->updateResearch(desc->getTab(), nullptr);
    scene->showBuildingResearchLayer();
}

// Gives the text key, which the caller still has to pass through getText to get a readable name.
// Each missing link in the chain leads to the empty string.
std::string BuildingController::getBuildingName(int buildingId) const {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> building = city != nullptr ? city->getBuilding(buildingId) : nullptr;
    const std::shared_ptr<BuildingDesc> desc = building != nullptr ? building->getBuildingDesc() : nullptr;
    return desc != nullptr ? desc->getName() : std::string();
}

// Takes the first image whose highest level reaches the given one. For level 12 the limits 1, 4
// and 9 are too low and 14 fits, so the result is "map_city_04". Level 0 fits the first entry.
std::string BuildingController::getStrongholdImage(int level) {
    // This start value is also the answer when no limit is high enough, as for level 22.
    int index = 1;
    for (const auto& [image, highest] : strongholdImageLevels()) {
        if (highest >= level) {
            index = image;
            break;
        }
    }
    char name[32];
    std::snprintf(name, sizeof(name), "map_city_%02d", index);
    return name;
}

std::vector<std::shared_ptr<GameMaterialData>> BuildingController::getSortedMaterialData() const {
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    if (equipment == nullptr) return {};
    // The local keeps the map available for the whole sort. The member and function pointers
    // passed next are what let one template serve both materials and gems.
    const GameMaterialDataMap owned = equipment->getMaterialDatas();
    return sortedStock(owned, &GameMaterialData::getMaterialId, &MaterialDesc::getMaterialDesc);
}

std::vector<std::shared_ptr<GemData>> BuildingController::getSortedGemData() const {
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    if (equipment == nullptr) return {};
    const GemDataMap owned = equipment->getGemDatas();
    // Gems follow the same order as materials, with GemConfig supplying type and colour.
    return sortedStock(owned, &GemData::getGemId, &GemConfig::getGemConfig);
}
