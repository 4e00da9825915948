// The world controller's actions on the player's marches and its map
// navigation: speed-up, the march popup, recalls, following a march on the
// map, opening a rally's alliance war, going to a tile and links to tiles.
#include <functional>
#include <memory>

#include "Config/Item/ItemConfig.h"
#include "Controller/AllianceController.h"
#include "Controller/ItemController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/MarchQueue.h"
#include "Logic/World/WorldManager.h"
#include "View/Common/BoostLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "2d/Call.h"
#include "2d/ShapeNode.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

namespace {

// Separates the two navigation methods: goToAllianceWar accepts only marches for which this holds,
// and goToMap refuses exactly those, so at most one of them acts on a given march.
bool waitsInRally(const MarchQueue& march) { return march.isTeamRalliedByLeader() || march.isTeamRalliedByMember(); }

// The world map of the main scene, shown, after its screens are closed.
WorldMapLayer* showWorldMap(MainScene& scene) {
    scene.closeUILayers();
    scene.switchToWorldMode();
    // May be null even after the switch, so callers check the result before moving the map.
    return scene.getWorldMapLayer();
}

void recallByTile(const WorldPoint& tile) {
    if (WorldManager* world = WorldManager::getInstance()) world->doMarchRecall(tile);
}

void recallById(int queueId) {
    // Recalls by queue id where recallByTile recalls by position; doMarchRecall is overloaded on
    // the two.
    if (WorldManager* world = WorldManager::getInstance()) world->doMarchRecall(queueId);
}

// The recall's confirmation; yes runs the recall.
void confirmRecall(std::function<void()> recall) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    // The function is moved into the callback object because it has to outlive this call: the
    // window is answered later.
    windows->showConfirmWindow("A200110", "A200111", engine::Call::create(std::move(recall)), nullptr, "B100033",
                               "B100034", nullptr);
}

}  // namespace

void WorldController::showBoost(std::shared_ptr<MarchQueue> march) {
    MainScene* scene = mainScene();
    // The pointer is tested here because the call below moves it away; march must not be used
    // after that.
    if (scene == nullptr || !march) return;
    BoostLayer* chooser = scene->getBoostLayer();
    if (chooser == nullptr) return;
    // The layer gets its march before it is shown, so it does not come up with the content of an
    // earlier one.
    chooser->updateBoostLayer(std::move(march), BoostLayer::MARCH, "201802", false);
    scene->showBoostLayer();
}

void WorldController::showMarchWindow(int queueId) {
    // Without a window layer the request is dropped, not queued for later.
    if (windowLayer_ != nullptr) windowLayer_->showMarchWindow(queueId);
}

void WorldController::showMarchWindow(const MarchQueue& march) {
    if (windowLayer_ != nullptr) windowLayer_->showMarchWindow(march);
}

void WorldController::hideWindows() {
    MainScene* scene = mainScene();
    if (scene != nullptr) {
        // Through the host's own close, so a window opened later in the same
        // frame stays; no host is made only to be closed.
        if (auto* popups = dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag)))
            popups->closeWindows();
    }
    // Independent of the scene above: the map's own windows are hidden even when there is no main
    // scene or no popup host.
    if (windowLayer_ != nullptr) windowLayer_->hideAllWindows();
}

void WorldController::enterCity() {
    if (MainScene* scene = mainScene()) scene->switchToCityMode();
}

void WorldController::troopGoHome(const WorldPoint& tile) {
    // The tile is captured by value, since the caller's reference may be gone by the time the
    // player answers.
    confirmRecall([tile] { recallByTile(tile); });
}

void WorldController::troopGoHome(const MarchQueue& march) {
    // Only the id is kept. The march may end or be replaced while the window is open, and a
    // captured reference could then dangle.
    const int queueId = march.getId();
    confirmRecall([queueId] { recallById(queueId); });
}

// Skips the confirmation, so a caller that wants the player asked must use troopGoHome.
void WorldController::troopGoHomeDirectly(const WorldPoint& tile) { recallByTile(tile); }

// First of up to two questions: this one confirms the use of the item, and recallWithItem asks
// again with a price when the player has none.
void WorldController::showTroopFallback(const MarchQueue& march) {
    const int queueId = march.getId();
    const std::function<void()> recall = [queueId] { recallWithItem(queueId); };
    NewAlliancePopupLayer::showUseItemConfirm(kRecallItemId, recall);
}

void WorldController::recallWithItem(int queueId) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kRecallItemId);
    if (!config) return;
    ItemController* items = ItemController::getInstance();
    // Ownership is looked up when the player confirms, not when the window opens, so an item
    // gained or spent in between is taken into account.
    if (items != nullptr && items->hasItem(kRecallItemId)) {
        recallById(queueId);
        return;
    }
    const int price = static_cast<int>(config->getPrice());
    // Checked before the purchase question, so the price is offered only to a player who can pay
    // it; otherwise the recall ends here.
    if (!hasEnoughCoins(price)) return;
    UIManager* ui = UIManager::getInstance();
    if (ui == nullptr) return;
    // The recall hangs on the yes callback; declining leaves the march as it is.
    ui->showConfirm(getBuyItemConfirmString(kRecallItemId), price, [queueId] { recallById(queueId); }, nullptr);
}

void WorldController::goToAllianceWar(const MarchQueue& march) {
    if (!waitsInRally(march)) return;
    // The map lives on this stack frame and is passed by address, so a listener must copy whatever
    // it wants to keep.
    engine::ValueMap detail{{"war_id", march.getWarId()}};
    engine::NotificationCenter::getInstance().postNotification(AllianceController::kWarDetailShow, &detail);
}

void WorldController::goToMap(const MarchQueue& march) {
    if (waitsInRally(march)) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    WorldMapLayer* map = showWorldMap(*scene);
    if (map == nullptr) return;
    // Such a march is shown by its destination alone, with no march window and no forced
    // animation.
    if (!canUpdateWindow(march)) {
        map->goTo(march.getEndVec3(), false);
        return;
    }
    WorldPoint start = march.getStartVec3();
    WorldPoint end = march.getEndVec3();
    // Has to precede the percentage and the conversion below, so that both work with the same two
    // ends.
    fixStartPosition(start, end, march);
    const float progress = march.getPositionPercent(start, end);
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    if (layout == nullptr) return;
    const engine::Vec2 from = layout->getAllServerTile(start);
    const engine::Vec2 to = layout->getAllServerTile(end);
    // Interpolates between the converted ends, not the raw tiles, and converts back for goTo. From
    // (100, 200) to (300, 600) with progress 0.25 gives (150, 300).
    const engine::Vec2 at(from.x + (to.x - from.x) * progress, from.y + (to.y - from.y) * progress);
    map->goTo(layout->getTile(at), false);

    WorldWindowLayer* windows = map->getWindowLayer();
    if (windows == nullptr) return;
    // Comes after the map has moved to the march; the animation is then forced by the march's id.
    windows->showMarchWindow(march);
    WorldMapBackgroundLayer* background = map->getBackgroundLayer();
    WorldMapAnimationLayer* animations = background != nullptr ? background->getAnimationLayer() : nullptr;
    if (animations != nullptr) animations->forceShowMyAnimation(march.getId());
}

void WorldController::goToTile(const WorldPoint& tile) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Closes the open screens as part of showing the map, so a link inside a popup leads to an
    // unobstructed tile.
    if (WorldMapLayer* map = showWorldMap(*scene)) map->goTo(tile, false);
}

void WorldController::addJumpHyperLink(engine::Text* text, const WorldPoint& tile) {
    if (text == nullptr) return;
    // The tag finds the underline of an earlier call, so linking the same text again reuses the
    // node instead of stacking a second line.
    auto* underline = dynamic_cast<engine::ShapeNode*>(text->getChildByTag(kHyperLinkUnderlineTag));
    if (underline == nullptr) {
        underline = engine::ShapeNode::create();
        if (underline == nullptr) return;
        underline->setTag(kHyperLinkUnderlineTag);
        text->addChild(underline);
    }
    // The old line is wiped first because the text, and with it the width, may have changed since
    // the last call.
    underline->clear();
    underline->drawLine(engine::Vec2(0, 0), engine::Vec2(text->getTextRenderInfo().width, 0),
                        engine::Color4F(1, 1, 1, 1));
    text->setEnabled(true);
    text->setTouchEnabled(true);
    // Copies the tile and looks the controller up at the click, so the listener holds no pointer
    // that could go stale while the text stays on screen.
    text->addClickEventListener([tile](engine::Widget*) {
        if (WorldController* world = WorldController::getInstance()) world->goToTile(tile);
    });
}
