/*
 * Shared steps for checking a new building: the position leads to a lot, the item id to a
 * description, and the description to its first level row. One chain asks just that the lot and
 * row exist, the other adds occupancy, count and builder. A failing step calls refuse with its
 * reason and yields null, so a validator receiving null returns false without refusing again.
 * Position and item id have to be set before either chain runs.
 */
#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"

namespace {
// A missing manager gives null, which callers treat like an unknown position.
std::shared_ptr<BuildingPosition> lotOf(int pos) {
    BuildingConfigManager* manager = BuildingConfigManager::getInstance();
    return manager != nullptr ? manager->getBuildingPosition(pos) : nullptr;
}
}  // namespace

int BuildingConstructionBaseValidator::getPos() const { return pos_; }
void BuildingConstructionBaseValidator::setPos(int pos) { pos_ = pos; }
int BuildingConstructionBaseValidator::getItemId() const { return itemId_; }
void BuildingConstructionBaseValidator::setItemId(int itemId) { itemId_ = itemId; }

std::shared_ptr<BuildingDesc> BuildingConstructionBaseValidator::findDesc() {
    BuildingConfigManager* manager = BuildingConfigManager::getInstance();
    std::shared_ptr<BuildingDesc> desc = manager != nullptr ? manager->getBuildingDesc(itemId_) : nullptr;
    if (!desc) refuse("building desc invalid");
    return desc;
}

// The first level row of the type.
std::shared_ptr<BuildingConfig> BuildingConstructionBaseValidator::findFirstRow(const BuildingDesc& desc) {
    // The first level is the description's own minimum, not a fixed 1.
    std::shared_ptr<BuildingConfig> row = BuildingConfig::getBuildingConfig(desc.getId(), desc.getMinLevel());
    if (!row) refuse("building config invalid");
    return row;
}

std::shared_ptr<BuildingConfig> BuildingConstructionBaseValidator::findFirstRowOnLot() {
    // The lot is tested for existence alone; its lock, its allowed types and a building on it are
    // not looked at.
    if (!lotOf(pos_)) {
        refuse("building position invalid");
        return nullptr;
    }
    const std::shared_ptr<BuildingDesc> desc = findDesc();
    return desc ? findFirstRow(*desc) : nullptr;
}

std::shared_ptr<BuildingConfig> BuildingConstructionBaseValidator::findFirstRowForNew(
    bool checkIdleQueue, std::shared_ptr<BuildingDesc>& desc) {
    const std::shared_ptr<BuildingPosition> lot = lotOf(pos_);
    // The lot's types as parsed numbers: a type is never found inside another's digits.
    if (!lot || !vector_contains(lot->getBuildings(), itemId_) || lot->getLock() == 0) {
        // An unknown lot, a type it does not take and a lock of 0 all share this reason.
        refuse("building position invalid");
        return nullptr;
    }
    BuildingDataManager* store = BuildingDataManager::getInstance();
    // With no store the lot counts as empty, and the count further down as 0.
    const std::shared_ptr<Building> standing = store != nullptr ? store->getBuilding(lot->getBuildingId()) : nullptr;
    // A building marked as gone does not block its lot.
    if (standing && standing->getStatus() != Building::STATUS_GONE) {
        refuse("building status invalid");
        return nullptr;
    }
    // Written only after the lot has passed, so the caller may rely on desc just when a row is
    // returned.
    desc = findDesc();
    if (!desc) return nullptr;
    std::shared_ptr<BuildingConfig> row = findFirstRow(*desc);
    if (!row) return nullptr;
    const int count = store != nullptr ? store->getBuildingCountByType(itemId_) : 0;
    // The count is taken without the new building: with a limit of 3, two standing pass and three
    // are refused.
    if (count >= row->getNum()) {
        refuse("building reach max");
        return nullptr;
    }
    // Asked last, so a reached limit is reported ahead of a lack of builders.
    if (checkIdleQueue && !hasIdleBuilder(durationOf(row->getActualTime()))) {
        refuse("building queue invalid");
        return nullptr;
    }
    return row;
}
