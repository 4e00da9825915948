#pragma once
// The city's one reader of four rule tables: building descriptions (built on
// first lookup), plots, building shapes and decorative animations, each a map
// from id to shared record. Plots, shapes and animations exist for two city
// layouts, alpha and beta; the fixed switch isAlpha picks alpha, the layout
// the loaders fill, and also picks the background picture format and allows
// construction fences.
//
// The loaders run on the table-loading thread inside the registry's step
// lock; everything else runs on the GL thread and takes no lock. Records are
// never removed: a caller that keeps one keeps it alive.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Config/Animation/CityAnimationConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Config/ConfigController.h"
#include "Config/RecordTable.h"
#include "base/RefCounted.h"

class Building;

template <typename Config>
using ConfigMap = std::unordered_map<int, std::shared_ptr<Config>>;

using BuildingDescMap = ConfigMap<BuildingDesc>;
using BuildingPositionMap = ConfigMap<BuildingPosition>;
using BuildingShapeDescMap = ConfigMap<BuildingShapeDesc>;
using CityAnimationConfigMap = ConfigMap<CityAnimationConfig>;

// Every row of the table as a record under its own id; an id already present
// keeps its record. A missing table leaves the map as it was.
template <typename Config>
void loadConfigs(const ConfigController::ConfigData& table, ConfigMap<Config>& map) {
    game::config::loadRecordsFromTable<Config>(map, table);
}

template <typename Config>
void loadConfigs(const std::string& tableName, ConfigMap<Config>& map) {
    game::config::loadRecords<Config>(map, tableName.c_str());
}

// The record of the id in the chosen layout's map, or null; adds nothing.
template <typename Config>
std::shared_ptr<Config> getAlphaBetaConfig(const ConfigMap<Config>& alpha, const ConfigMap<Config>& beta, int id,
                                           bool isAlpha) {
    const ConfigMap<Config>& map = isAlpha ? alpha : beta;
    const auto found = map.find(id);
    return found != map.end() ? found->second : nullptr;
}

template <typename Config>
const ConfigMap<Config>& getAlphaBetaConfigs(const ConfigMap<Config>& alpha, const ConfigMap<Config>& beta,
                                             bool isAlpha) {
    return isAlpha ? alpha : beta;
}

class BuildingConfigManager : public engine::RefCounted {
public:
    static constexpr const char* CITY_BACKGROUND_ALPHA = "city_%d.png";
    static constexpr const char* CITY_BACKGROUND_BETA = "city_%d_b.png";

    // The process-wide manager, made once (thread-safe) and kept until exit.
    static BuildingConfigManager* getInstance();

    // Does nothing.
    bool init();

    // Loaders of the alpha layout and of the descriptions.
    void loadBuildingPositions();
    void loadBuildingShapeDescs();
    void loadCityAnimationConfigs();
    void loadBuildingDescs();

    // The description of the type: the one built before, else built from its
    // row of "building_des" and kept; null (and nothing kept) without a row.
    std::shared_ptr<BuildingDesc> getBuildingDesc(int buildingType);
    std::shared_ptr<BuildingPosition> getBuildingPosition(int plotId) const;
    const BuildingPositionMap& getBuildingPositions() const;
    std::shared_ptr<BuildingShapeDesc> getBuildingShapeDesc(int shapeId) const;
    const BuildingShapeDescMap& getBuildingShapeDescs() const;
    std::shared_ptr<CityAnimationConfig> getCityAnimationConfig(int animationId) const;
    const CityAnimationConfigMap& getCityAnimationConfigs() const;

    // Always true and false: the city has the alpha layout.
    bool isAlpha() const;
    bool isBeta() const;
    // The background picture format of the layout, with one number to fill.
    const std::string& getCityBackgroundImage() const;
    // Fences are drawn for every building of the alpha layout.
    bool canShowFence(const Building& building) const;

    // Frees every plot of both layouts (building id 0).
    void resetBuildingPositions();
    // Frees every plot of the alpha layout; the tables stay loaded.
    void resetAllData();

private:
    BuildingConfigManager() = default;
    // Engine reset: empties every map.
    void resetWithEngine();

    BuildingDescMap buildingDescs_;
    BuildingPositionMap alphaPositions_;
    BuildingPositionMap betaPositions_;
    BuildingShapeDescMap alphaShapes_;
    BuildingShapeDescMap betaShapes_;
    CityAnimationConfigMap alphaAnimations_;
    CityAnimationConfigMap betaAnimations_;
};
