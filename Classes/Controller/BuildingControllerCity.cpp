// The building controller's lookups for the city view: pictures, builder
// queues, shape rows and tip signs of the player's buildings.
#include <memory>
#include <utility>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/User/GoldStoreDepositData.h"
#include "Data/User/UserDataManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"

namespace {

// These are item ids. The academy and hospital values also appear as plain numbers in
// checkIfCanDestoryBuilding, so keep the two in step.
constexpr int32_t kAcademy = 100100;
constexpr int32_t kHospital = 100800;
constexpr int32_t kPrison = 101500;
constexpr int32_t kGoldStore = 102900;

// Null means either no user manager or no deposit. The two callers read it differently:
// getBuildingTipAnimation treats it as idle, while canShowBuildingTipArmature hides the sign.
std::shared_ptr<GoldStoreDepositData> goldStoreDeposit() {
    UserDataManager* user = UserDataManager::getInstance();
    return user != nullptr ? user->getDepositData() : nullptr;
}

}  // namespace

// Walks the whole shape table on each call, because rows are matched by their item id field and
// not by key.
std::shared_ptr<BuildingShapeDesc> BuildingController::getBuildingShapeDesc(const Building& building) const {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    if (tables == nullptr) return nullptr;
    // The lowest row id of the type, so the answer does not hang on hash order.
    std::shared_ptr<BuildingShapeDesc> chosen;
    for (const auto& entry : tables->getBuildingShapeDescs()) {
        if (entry.second == nullptr || entry.second->getBuildingItemId() != building.getItemId()) continue;
        // Keeps the smaller id as it goes: rows 12, 7 and 9 give 7 in whatever order they come.
        if (chosen == nullptr || entry.second->getId() < chosen->getId()) chosen = entry.second;
    }
    return chosen;
}

std::string BuildingController::getBuildingImage(const Building& building, int level) {
    // A shape row without any picture shows the description's.
    BuildingController* self = getInstance();
    if (const std::shared_ptr<BuildingShapeDesc> shape = self != nullptr ? self->getBuildingShapeDesc(building) : nullptr) {
        const std::string& name = shape->getIconInfo(level).name;
        if (!name.empty()) return name;
    }
    const std::shared_ptr<BuildingDesc> desc = building.getBuildingDesc();
    return desc != nullptr ? desc->getBuilding() : std::string();
}

// Uses the building's own level and the same fallback from shape icon to description as the
// two-argument form.
std::string BuildingController::getBuildingImage(const Building& building) const {
    return getBuildingImage(building, building.getLevel());
}

std::string BuildingController::getBuildingImage(const std::shared_ptr<Building>& building) const {
    return building != nullptr ? getBuildingImage(*building) : std::string();
}

std::shared_ptr<BuildingQueue> BuildingController::getBuildingQueue(const Building& building) const {
    const int status = building.getStatus();
    // The status is tested before any queue is read, so a building in another status gets null
    // even if a queue still names it.
    if (status != 1 && status != 2 && status != 3 && status != 5) return nullptr;
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return nullptr;
    std::shared_ptr<BuildingQueue> found;
    for (const auto& entry : city->getBuildingQueues()) {
        const std::shared_ptr<BuildingQueue>& queue = entry.second;
        if (queue == nullptr || !queue->isAvailable() || !queue->isBusy()) continue;
        // There is no break, so a later match replaces an earlier one: if the second and fourth
        // queues both match, the fourth is returned.
        if (queue->getBuildingId() == building.getId()) found = queue;
    }
    return found;
}

std::shared_ptr<BuildingQueue> BuildingController::getBuildingQueue(const std::shared_ptr<Building>& building) const {
    return building != nullptr ? getBuildingQueue(*building) : nullptr;
}

// The types listed here must match those in canShowBuildingTip. A type added only there would be
// reported as showing while its frame name is empty.
std::string BuildingController::getBuildingTipImage(int32_t type) const {
    switch (type) {
        case kAcademy: return "sign_research.png";
        case kHospital: return "sign_injured.png";
        case kPrison: return "sign_capture.png";
        case kGraveItemId: return "sign_lock.png";
        default: return std::string();
    }
}

// The answer depends on the type and the player's state, so two hospitals show their sign
// together.
bool BuildingController::canShowBuildingTip(int32_t, int32_t type) const {
    switch (type) {
        case kAcademy: {
            BuildingDataManager* city = BuildingDataManager::getInstance();
            return city != nullptr && city->hasIdleResearchQueue();
        }
        case kHospital: return GameUser::getInstance()->hasInjuredSoldiers();
        case kPrison: return GameUser::getInstance()->hasCapturedGenerals();
        // The lock sign goes away at the unlock level: true at stronghold level 14, false at 15.
        case kGraveItemId: return !isGraveUnlock();
        default: return false;
    }
}

std::string BuildingController::getBuildingTipArmature(int32_t type) const {
    return type == kGoldStore ? "coffers_animation" : std::string();
}

// No deposit or an idle one gives "coffers1" and a finished one "coffers2". Any other state gives
// an empty name.
std::string BuildingController::getBuildingTipAnimation(int32_t type) const {
    if (type != kGoldStore) return std::string();
    const std::shared_ptr<GoldStoreDepositData> deposit = goldStoreDeposit();
    if (deposit == nullptr || deposit->isIdle()) return "coffers1";
    return deposit->isFinished() ? "coffers2" : std::string();
}

bool BuildingController::canShowBuildingTipArmature(int32_t type) const {
    if (type != kGoldStore) return false;
    const std::shared_ptr<GoldStoreDepositData> deposit = goldStoreDeposit();
    // Data must be present for the sign to show, so the "coffers1" chosen for a null deposit does
    // not by itself make it visible.
    return deposit != nullptr && !deposit->isProcessing();
}

// A type the player does not own yields null, which the other overload turns into doing nothing.
void BuildingController::showBuildingLayer(int32_t type) { showBuildingLayer(Building::getHighestLevelBuilding(type)); }

void BuildingController::showBuildingLayer(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    MainScene* scene = mainScene();
    // The scene takes over this pointer by move, so building must not be used after this line.
    if (scene != nullptr) scene->showNewBuildingLayer(std::move(building));
}
