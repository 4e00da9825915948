/*
 * Answers lookups of city records by id and clears the building ids kept on the plots. Getters for
 * plots, shapes and animations hand both layouts' maps and the answer of isAlpha to one shared
 * template, so the layout is chosen in a single place. Descriptions have just one map, and a
 * lookup that misses it builds the record from the raw config table.
 */
#include "Config/Building/BuildingConfigManager.h"

#include <new>
#include <utility>

#include "core/ProcessInstance.h"

namespace {
const std::string& alphaBackground() {
    // getCityBackgroundImage returns a reference, so the text needs a string that outlives the
    // call; this one is built on first use.
    static const std::string format(BuildingConfigManager::CITY_BACKGROUND_ALPHA);
    return format;
}

const std::string& betaBackground() {
    static const std::string format(BuildingConfigManager::CITY_BACKGROUND_BETA);
    return format;
}

// Writes into the shared records themselves, so a caller that holds a plot sees its building id
// turn 0 as well.
void freePlots(BuildingPositionMap& plots) {
    for (auto& entry : plots) {
        if (entry.second) entry.second->setBuildingId(0);
    }
}
}  // namespace

BuildingConfigManager* BuildingConfigManager::getInstance() {
    return engine::process_instance::once<BuildingConfigManager>(
        [] { return new (std::nothrow) BuildingConfigManager(); }, &BuildingConfigManager::resetWithEngine);
}

bool BuildingConfigManager::init() { return true; }

void BuildingConfigManager::loadBuildingPositions() {
    loadConfigs<BuildingPosition>(BuildingPosition::TABLE_NAME, alphaPositions_);
}

void BuildingConfigManager::loadBuildingShapeDescs() {
    loadConfigs<BuildingShapeDesc>(BuildingShapeDesc::TABLE_NAME, alphaShapes_);
}

void BuildingConfigManager::loadCityAnimationConfigs() {
    loadConfigs<CityAnimationConfig>(CityAnimationConfig::TABLE_NAME, alphaAnimations_);
}

void BuildingConfigManager::loadBuildingDescs() { loadConfigs<BuildingDesc>(BuildingDesc::TABLE_NAME, buildingDescs_); }

std::shared_ptr<BuildingDesc> BuildingConfigManager::getBuildingDesc(int buildingType) {
    auto found = buildingDescs_.find(buildingType);
    if (found != buildingDescs_.end()) return found->second;

    ConfigController* controller = ConfigController::getInstance();
    const ConfigController::ConfigDataPtr table =
        controller ? controller->getConfigDataMap(BuildingDesc::TABLE_NAME) : nullptr;
    if (!table) return nullptr;
    const auto row = table->find(engine::Value(buildingType).asString());
    if (row == table->end()) return nullptr;

    auto desc = std::make_shared<BuildingDesc>();
    // fromValueMap also scans the building level table, so that table has to be loaded by now: the
    // record is kept, and so is the level range it finds here.
    desc->fromValueMap(row->second.asValueMap());
    // The key is the id read from the row, not the requested type, hence the second lookup.
    // std::move is only a cast here, so getId still reads a live record.
    buildingDescs_.emplace(desc->getId(), std::move(desc));
    found = buildingDescs_.find(buildingType);
    return found != buildingDescs_.end() ? found->second : nullptr;
}

std::shared_ptr<BuildingPosition> BuildingConfigManager::getBuildingPosition(int plotId) const {
    return getAlphaBetaConfig(alphaPositions_, betaPositions_, plotId, isAlpha());
}

const BuildingPositionMap& BuildingConfigManager::getBuildingPositions() const {
    return getAlphaBetaConfigs(alphaPositions_, betaPositions_, isAlpha());
}

std::shared_ptr<BuildingShapeDesc> BuildingConfigManager::getBuildingShapeDesc(int shapeId) const {
    return getAlphaBetaConfig(alphaShapes_, betaShapes_, shapeId, isAlpha());
}

const BuildingShapeDescMap& BuildingConfigManager::getBuildingShapeDescs() const {
    return getAlphaBetaConfigs(alphaShapes_, betaShapes_, isAlpha());
}

std::shared_ptr<CityAnimationConfig> BuildingConfigManager::getCityAnimationConfig(int animationId) const {
    return getAlphaBetaConfig(alphaAnimations_, betaAnimations_, animationId, isAlpha());
}

const CityAnimationConfigMap& BuildingConfigManager::getCityAnimationConfigs() const {
    return getAlphaBetaConfigs(alphaAnimations_, betaAnimations_, isAlpha());
}

// Returning false here would send lookups to the beta maps, which no loader fills. isBeta is a
// constant of its own and has to change together with this one.
bool BuildingConfigManager::isAlpha() const { return true; }

bool BuildingConfigManager::isBeta() const { return false; }

const std::string& BuildingConfigManager::getCityBackgroundImage() const {
    return isAlpha() ? alphaBackground() : betaBackground();
}

bool BuildingConfigManager::canShowFence(const Building& /*building*/) const { return isAlpha(); }

void BuildingConfigManager::resetBuildingPositions() {
    freePlots(alphaPositions_);
    freePlots(betaPositions_);
}

void BuildingConfigManager::resetAllData() { freePlots(alphaPositions_); }

// Descriptions come back on demand through getBuildingDesc, but plots, shapes and animations stay
// absent until their loaders run again. A record still held by a caller lives on, though no longer
// found by id.
void BuildingConfigManager::resetWithEngine() {
    buildingDescs_.clear();
    alphaPositions_.clear();
    betaPositions_.clear();
    alphaShapes_.clear();
    alphaAnimations_.clear();
    betaShapes_.clear();
    betaAnimations_.clear();
}
