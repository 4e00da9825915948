// The checks before a building action and the stronghold level-up window.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "2d/Call.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Equipment/EquipmentForgeQueue.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/IQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Logic/Notices.h"
#include "View/Building/BuildingUpdateWindow.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"

namespace {

// The work runs after the scheduling function has returned, so callers must capture by value and
// never refer to their own locals.
void later(std::function<void()> fn) { engine::Director::getInstance().getScheduler().runOnGlThread(std::move(fn)); }

// An alert on the next pass; false, for the refusing check.
bool refuse(const char* title, const char* message) {
    // Both texts are captured as bare pointers. Pass string literals, as the checks here do: the
    // c_str() of a local string would dangle by the time the alert is shown.
    later([title, message] {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow(title, message, nullptr, "B100033");
        }
    });
    return false;
}

// The scene and its boost layer are looked up when the chooser opens, not when the confirmation
// was built, so a scene that has gone in between means nothing is shown. The layer is filled
// before it is made visible.
void showBoost(const std::shared_ptr<IQueue>& queue, int queueType, const char* titleKey) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    BoostLayer* boost = scene->getBoostLayer();
    if (boost == nullptr) return;
    boost->updateBoostLayer(queue, queueType, titleKey, false);
    scene->showBoostLayer();
}

// The confirm button opens the queue's speed-up chooser on the next pass.
engine::Call* boostOnConfirm(const std::shared_ptr<IQueue>& queue, int queueType, const char* titleKey) {
    // Two lambdas are nested on purpose: the outer one is the button's call, the inner one runs
    // from the scheduler once that call has returned. The captured shared_ptr keeps the queue
    // alive while the window waits for an answer. titleKey stays a bare pointer, so it must be a
    // literal.
    return engine::Call::create(
        [queue, queueType, titleKey] { later([queue, queueType, titleKey] { showBoost(queue, queueType, titleKey); }); });
}

}  // namespace

void BuildingController::init() {
    mainMenuTopHeight_ = 108;
    // The callback holds a bare this, so the controller has to live as long as the registration
    // does.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onBuildingUpdated(object); },
        notice::kBuildingUiStrongholdLevelup);
}

// The item id picks the questions to ask, and the first one that refuses ends the check, so one
// call schedules at most one alert. Types without a case of their own may be demolished.
bool BuildingController::checkIfCanDestoryBuilding(int buildingId) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> building = city != nullptr ? city->getBuilding(buildingId) : nullptr;
    // An id without a building is logged and answered with true, so true does not prove that the
    // building exists. Past this point city is known to be set, which is why the cases below use
    // it without a test.
    if (building == nullptr) {
        ENGINE_ASSERT_LOG();
        return true;
    }
    switch (building->getItemId()) {
        case 100100:
            if (busyQueuesCount(2) > 0) return refuse("W300000", "W300001");
            break;
        case 100400: {
            const int count = city->getBuildingCountByType(100400);
            // Another barracks can stand in for this one. With two barracks and busy training the
            // answer is true; with one it is a refusal. The same count guards the soldiers test
            // that follows, and busy training is reported ahead of soldiers.
            if (busyQueuesCount(3) > 0 && count == 1) return refuse("W300002", "W300003");
            if (BarrackData::getAllCount() > 0 && count == 1) return refuse("W300006", "W300007");
            break;
        }
        case 100800: {
            const int count = city->getBuildingCountByType(100800);
            if (busyQueuesCount(4) > 0 && count == 1) return refuse("W300010", "W300011");
            const std::shared_ptr<HospitalData> hospital = GameUser::getInstance()->getHospitalData();
            // The wounded are tested whatever the number of hospitals, unlike busy healing above:
            // with two hospitals, healing does not block the demolition but waiting wounded do.
            if (hospital != nullptr && hospital->hasInjuredSoldiers()) return refuse("W300008", "W300009");
            break;
        }
        case 101400:
            if (busyQueuesCount(6) > 0) return refuse("W300004", "W300005");
            break;
        default:
            break;
    }
    return true;
}

// Research and training keep a map of queues, so their count can pass 1. Healing and the forge
// have a single queue each and give 0 or 1. Null entries and absent managers count as not busy.
int BuildingController::busyQueuesCount(int kind) const {
    int count = 0;
    switch (kind) {
        case 2:
            if (BuildingDataManager* city = BuildingDataManager::getInstance()) {
                const auto queues = city->getResearchQueues();
                // The conditional takes the whole test before the question mark, so a null entry
                // adds 0 and isBusy is not called on it.
                for (const auto& entry : queues) count += entry.second != nullptr && entry.second->isBusy() ? 1 : 0;
            }
            return count;
        case 3:
            for (const auto& entry : GameUser::getInstance()->getTrainingQueues()) {
                count += entry.second != nullptr && entry.second->isBusy() ? 1 : 0;
            }
            return count;
        case 4: {
            const std::shared_ptr<HospitalQueue> queue = GameUser::getInstance()->getHospitalQueue();
            return queue != nullptr && queue->isBusy() ? 1 : 0;
        }
        case 6: {
            EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
            const auto queue = equipment != nullptr ? equipment->getEquipmentForgeQueue() : nullptr;
            return queue != nullptr && queue->isBusy() ? 1 : 0;
        }
        default:
            return 0;
    }
}

// Looks for a queue the player could speed up and offers the first suitable one in map order.
// Example: if the first busy queue names a building that is gone and the second names one that
// stands, the first is passed over and the second is offered.
bool BuildingController::checkIfCanUseBuildingQueue() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // Without a city manager there is nothing to test, and the answer is true.
    if (city == nullptr || city->hasIdleBuildingQueue()) return true;
    const auto queues = city->getBuildingQueues();
    for (const auto& entry : queues) {
        const std::shared_ptr<BuildingQueue>& queue = entry.second;
        if (queue == nullptr || !queue->isBusy()) continue;
        const std::shared_ptr<Building> building = city->getBuilding(queue->getBuildingId());
        // A queue that cannot be named to the player is skipped rather than refused. If that goes
        // for all busy queues, the loop runs out and the answer is true.
        if (building == nullptr) continue;
        const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
        if (desc == nullptr) continue;
        std::string title;
        std::string message;
        const int status = building->getStatus();
        // The name is turned into display text here because it is put into the message as an
        // argument; a key would appear there as it is.
        const std::string name = game::ui::getText(desc->getName());
        // The building's status picks the wording: 1 and 2 share one pair of texts, 3 has its own.
        if (status == 1 || status == 2) {
            title = game::ui::getText("A200118");
            message = ui_get_string_with_arg_1("A200119", name);
        } else if (status == 3) {
            title = game::ui::getText("A200120");
            message = ui_get_string_with_arg_1("A200121", name);
        }
        // The strings are copied and the queue is held by shared_ptr, since the locals and the
        // queue map are out of scope when this runs.
        later([title, message, queue] {
            WindowController* windows = WindowController::getInstance();
            if (windows == nullptr) return;
            windows->showConfirmWindow(title, message, boostOnConfirm(queue, BoostLayer::BUILDING, "201800"), nullptr,
                                       "B100033", "B100034", nullptr);
        });
        // Returning inside the loop keeps it to one confirmation per call, however many builders
        // are busy.
        return false;
    }
    return true;
}

// Unlike the builder check, this one opens its window within the call and hands over text keys
// instead of finished text.
bool BuildingController::checkIfCanUseForgeQueue() {
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    const std::shared_ptr<EquipmentForgeQueue> queue =
        equipment != nullptr ? equipment->getEquipmentForgeQueue() : nullptr;
    if (queue == nullptr || !queue->isBusy()) return true;
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showConfirmWindow("142208", "142209", boostOnConfirm(queue, BoostLayer::FORGE, "201806"), nullptr,
                                   "B100002", "B100034", nullptr);
    }
    // The answer is false even when there was no window controller to ask the player.
    return false;
}

// The ids do not follow the order of the resource types: 1 gives 102000 and 3 gives 101800. Treat
// 0 as "no such building".
int BuildingController::getBuildingItemId(int resourceType) {
    switch (resourceType) {
        case 1: return 102000;
        case 2: return 101900;
        case 3: return 101800;
        case 4: return 100900;
        case 5: return 102500;
        default: return 0;
    }
}

bool BuildingController::hasBuilding(int type) const {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return false;
    for (const auto& entry : city->getBuildings()) {
        // The type is compared with the item id, not with the map's key. A building of any level
        // or status counts.
        if (entry.second != nullptr && entry.second->getItemId() == type) return true;
    }
    return false;
}

std::shared_ptr<Building> BuildingController::getBuilding(int type, int level) const {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return nullptr;
    for (const auto& entry : city->getBuildings()) {
        const std::shared_ptr<Building>& building = entry.second;
        // The level must match exactly: asking for level 5 does not find a building at level 7.
        if (building != nullptr && building->getItemId() == type && building->getLevel() == level) return building;
    }
    return nullptr;
}

void BuildingController::onBuildingUpdated(const engine::Notice& object) {
    // The map test must come first, because the map is dereferenced below.
    if (object.map() == nullptr || NewTutorialConfig::isInEnforcedTutorial()) return;
    BuildingUpdateWindow* window = BuildingUpdateWindow::create();
    if (window == nullptr) return;
    // The window gets the push's values before it is handed to the window controller for display.
    window->showWindow(*object.map());
    if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
}
