/*
 * Forwards the troop screens' requests to the shared windows and the main scene. The calls that
 * need the scene, one of its layers or a controller look it up each time and quietly do nothing
 * when it is absent, so callers need no check of their own but get no sign that nothing opened.
 */
#include "View/Building/Barrack/TroopScreenWindows.h"

#include <utility>

#include "2d/Call.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/Queue/IQueue.h"
#include "View/Common/BoostLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/UIManager.h"
#include "core/Director.h"

namespace troop_screen {

void confirm(const std::string& titleKey, const std::string& message, std::function<void()> action) {
    // Without a window controller the action is dropped, not run unconfirmed.
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showConfirmWindow(titleKey, message, engine::Call::create(std::move(action)), nullptr, "B100033",
                                   "B100034", nullptr);
    }
}

void showBoost(std::shared_ptr<IQueue> queue, int queueType, const std::string& titleKey) {
    if (queue == nullptr) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (BoostLayer* boost = scene->getBoostLayer()) {
        // The layer is given its queue before it is shown, so it does not open on the previous
        // one.
        boost->updateBoostLayer(std::move(queue), queueType, titleKey, false);
        scene->showBoostLayer();
    }
}

void confirmInstant(const std::string& text, int gems, std::function<void()> action) {
    if (UIManager* ui = UIManager::getInstance()) {
        ui->showConfirm(text, gems, std::move(action), nullptr);
    }
}

void confirmSpeedup(const std::string& titleKey, const std::string& textKey, std::function<void()> action) {
    CommonPopupLayer::showSpeedupConfirm(titleKey, textKey, engine::Call::create(std::move(action)), nullptr);
}

void showResource(int resourceType) {
    MainScene* scene = mainScene();
    if (scene == nullptr || scene->getItemResourceLayer() == nullptr) return;
    // The items screen opens on the resource tapped.
    if (resourceType >= WOOD && resourceType <= STONE) {
        scene->getItemResourceLayer()->updateResource(static_cast<ResourceType>(resourceType));
    }
    scene->showItemResourceLayer();
}

void showResearch(int researchId) {
    if (BuildingController* buildings = BuildingController::getInstance()) {
        buildings->showTechResearchLayer(researchId);
    }
}

void setBottomMenuVisible(bool visible) {
    MainScene* scene = mainScene();
    if (scene == nullptr || scene->getMenuBottomLayer() == nullptr) return;
    scene->getMenuBottomLayer()->setVisible(visible);
}

// Lets a caller finish its current work, such as a touch handler, before the function runs.
// Whatever the function captures must still be valid by then.
void later(std::function<void()> fn) { engine::Director::getInstance().getScheduler().runOnGlThread(std::move(fn)); }

}  // namespace troop_screen
