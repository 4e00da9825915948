/*
 * Offers free functions that turn a march into display text and find its soldier on the map. They
 * hold no state: the map objects are reached from the main scene on each call, and any missing
 * link in that chain ends in null or in nothing being done. follow builds on marchSoldier and
 * backgroundLayer, while closeAll goes through the world controller instead.
 */
#include "View/World/Window/WorldMarchWindowSupport.h"

#include "2d/Node.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/WorldMapLayer.h"
#include "View/World/Window/WorldWindowLayer.h"

namespace world_march_window {

std::string ownerLine(const MarchQueue& march) {
    const std::string alliance = march.getAllianceShortName();
    return withShortName(alliance, march.getNickname());
}

WorldMapBackgroundLayer* backgroundLayer() {
    MainScene* scene = mainScene();
    WorldMapLayer* map = scene != nullptr ? scene->getWorldMapLayer() : nullptr;
    return map != nullptr ? map->getBackgroundLayer() : nullptr;
}

// Looked up by id each time, so a caller can keep the id alone and need not hold a sprite pointer
// between frames.
engine::Node* marchSoldier(const std::string& globalId) {
    WorldMapBackgroundLayer* background = backgroundLayer();
    WorldMapAnimationLayer* animations = background != nullptr ? background->getAnimationLayer() : nullptr;
    return animations != nullptr ? animations->getMarchSoldier(globalId) : nullptr;
}

std::vector<std::string> target(const MarchQueue& march) {
    // The order is what the text's placeholders receive: server 12, x 300, y 450 gives "12",
    // "300", "450".
    return {std::to_string(march.getEndServerId()), std::to_string(march.getEndX()), std::to_string(march.getEndY())};
}

int64_t now() {
    return GameUser::correctedNow();
}

std::string remainingTime(const MarchQueue& march) { return getTimestampDeviationString(march.getEndTime(), true); }

void follow(const std::string& globalId) {
    engine::Node* soldier = marchSoldier(globalId);
    WorldMapBackgroundLayer* background = backgroundLayer();
    if (soldier != nullptr && background != nullptr) background->centerMoveTo(soldier->getPosition(), false);
}

void closeAll(engine::Node* window) {
    // The window must not be null. Its frames and actions stop first and without condition, so it
    // no longer counts down even when there is no controller or layer to hide it.
    window->unscheduleUpdate();
    window->stopAllActions();
    WorldController* world = WorldController::getInstance();
    WorldWindowLayer* layer = world != nullptr ? world->getWorldWindowLayer() : nullptr;
    if (layer != nullptr) layer->hideAllWindows();
}

}  // namespace world_march_window
