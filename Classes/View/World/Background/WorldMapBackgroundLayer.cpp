/*
 * Builds the scrolling world map and keeps what it draws in step with where the player is looking.
 * The scroll view holds one container the size of the whole map; the container holds three
 * sub-layers and the plain nodes they draw through, created when first needed. A jump or timed
 * move shifts the scroll view, then the refresh methods turn the view centre into a tile and pass
 * it to the sub-layers. The per-frame update repeats this while the view moves and once more after
 * it stops, doing at most a little work per frame. Refreshes share an inited flag and a minimum
 * interval, with a separate clock for areas, data and animations. Notifications about marches,
 * city moves and building changes enter through the handlers at the end.
 */
#include "View/World/Background/WorldMapBackgroundLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/UIManager.h"
#include "View/World/Background/MapScrollView.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "View/World/MapViewArea.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "View/RequestWait.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace {

// The three sub-layers' z-orders in the container.
constexpr int kCarmackLayerZ = 201;
constexpr int kDataAreaLayerZ = 300;
constexpr int kAnimationLayerZ = 700;
// Orders the container among the scroll view's children, so it is not on the same scale as the
// three values above, which order nodes inside the container.
constexpr int kBatchNodeContainerZ = 500;

// The spinner turns once a second.
constexpr float kSpinnerStepSeconds = 0.05f;
// 1 / 0.05 gives 20 steps a second, and 20 steps of 18 degrees make the full 360. Change the two
// values together to keep the speed.
constexpr float kSpinnerStepDegrees = 18;
constexpr float kNormalSpinnerY = 180;
constexpr float kAllScreenSpinnerY = 50;
constexpr float kSpinnerX = 50;
constexpr float kNormalCoordinateY = 150;
constexpr float kAllScreenCoordinateY = 20;

// Zoom limits: the visible width over this, and 1.5 times it.
constexpr double kZoomBaseWidth = 768.0;
// With a visible width of 1536 the base zoom is 1536 / 768 = 2, so the limits are 2 and 3.
constexpr double kMaxZoomFactor = 1.5;
constexpr float kZoomOvershootBelow = 0.1f;
constexpr float kZoomOvershootAbove = 0.15f;

// The player's city as a tile; false without one.
bool homeTile(WorldPoint& out) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (!city) return false;
    // z carries the server id, so a WorldPoint names a tile across all servers. On a false return
    // out is left untouched, and callers must not read it.
    out = WorldPoint{static_cast<float>(city->getX()), static_cast<float>(city->getY()),
                     static_cast<float>(user->getWorldServerId())};
    return true;
}

// Compares by floor rather than by a cast to int, which would put -0.5 and 0.5 on the same tile.
// The server in z has to match too.
bool sameFlooredTile(const WorldPoint& a, const WorldPoint& b) {
    return std::floor(a.x) == std::floor(b.x) && std::floor(a.y) == std::floor(b.y) &&
           std::floor(a.z) == std::floor(b.z);
}

}  // namespace

WorldMapBackgroundLayer* WorldMapBackgroundLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapBackgroundLayer());
}

WorldMapBackgroundLayer::~WorldMapBackgroundLayer() {
    // At shutdown the notification centre may be destroyed before this layer, and there is then
    // nothing left to unregister from.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The observers capture this, so one left registered would call into a destroyed layer. The
    // list has to match the names registered in init.
    for (const char* name :
         {WorldManager::kMarchOk, notice::kWorldMoveCityOk, BUILDING_UPDATED, UI_MAIN_SCENE_SWITCH_END_EVENT}) {
        center.removeObserver(this, name);
    }
}

// Returns false when the base init, the scroll view or the container fails. The observers are
// registered before the later failure points, and the destructor removes them in those cases as
// well.
bool WorldMapBackgroundLayer::init() {
    if (!ZoomScrollLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onMarchStarted(object); }, WorldManager::kMarchOk);
    center.addObserver(
        this, [this](const engine::Notice& object) { onMoveCityUpdated(object); }, notice::kWorldMoveCityOk);
    center.addObserver(
        this, [this](const engine::Notice& object) { onStrongholdUpdated(object); }, BUILDING_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& object) { onMainSceneModeSwitched(object); },
        UI_MAIN_SCENE_SWITCH_END_EVENT);

    setTouchChainEnabled(true);
    setRemoveableOnHide(false);

    // 25344 x 256 and 50688 x 128 both give 6488064, so the map is a square in pixels. That is
    // below 2^24, so float holds the size exactly. Both counts are half those of the all-server
    // grid, so one of these cells spans two all-server tiles along each axis.
    tileSize = engine::Size(256, 128);
    mapSize = engine::Size(25344, 50688);
    tileWidth = 256;
    tileHeight = 128;
    mapWidth = 25344;
    mapHeight = 50688;
    mapPixelWidth = mapWidth * tileWidth;
    mapPixelHeight = mapHeight * tileHeight;
    contentSize = engine::Size(mapPixelWidth, mapPixelHeight);
    setContentSize(contentSize);

    // Sets the insets and the spinner position before the scroll view is set up; applyScreenMode
    // skips its scroll view part while mapView is null.
    showNormalScreen();

    const double base = viewWidth / kZoomBaseWidth;
    minScale = static_cast<float>(base);
    maxScale = static_cast<float>(base * kMaxZoomFactor);
    initZoomScrollLayer();
    if (mapView == nullptr) return false;

    mapView->setZoomScale(static_cast<float>(base));
    mapView->setDelegate(this);
    mapView->setZoomOvershoot(kZoomOvershootBelow, kZoomOvershootAbove);
    // Touch starts off. updateTouchSwitch, run from update, turns it on once the scene and the
    // window layer exist and nothing blocks the map.
    mapView->setTouchEnabled(false);

    batchNodeContainer = engine::Sprite::create();
    if (batchNodeContainer == nullptr) return false;
    batchNodeContainer->setContentSize(contentSize);
    batchNodeContainer->setAnchorPoint(engine::Vec2(0, 0));
    batchNodeContainer->setPosition(engine::Vec2(0, 0));
    mapView->addChild(batchNodeContainer, kBatchNodeContainerZ);

    // Only the position is set here; no refresh runs, so the sub-layers are not built yet. Without
    // a city the view stays at its initial offset.
    WorldPoint home;
    if (homeTile(home)) centerMoveToTileData(home, 0);

    scheduleUpdate();
    // Set last because initMapAreas and the three showMap methods return early until it is true,
    // which keeps them off a half-built layer.
    inited = true;
    return true;
}

bool WorldMapBackgroundLayer::onClick(engine::Touch*) { return false; }

// Supplies the scroll view as a MapScrollView, so offsets given to mapView are held to the tile
// grid. A failed create leaves mapView null, which init tests for.
void WorldMapBackgroundLayer::createScrollView() { mapView = MapScrollView::create(); }

MapScrollView* WorldMapBackgroundLayer::getMapScrollView() const { return dynamic_cast<MapScrollView*>(mapView); }

// The result is null when the layer has no parent or its parent is of another type, so callers
// have to check it.
WorldMapLayer* WorldMapBackgroundLayer::getMapLayer() {
    auto* map = dynamic_cast<WorldMapLayer*>(getParent());
    if (map == nullptr) ENGINE_ASSERT_LOG();
    return map;
}

// ---- Structure

engine::Node* WorldMapBackgroundLayer::makeNode(engine::Node*& field, int zOrder) {
    // Takes the member by reference and fills it on the first call; later calls return the same
    // node. If the container is missing or creation fails, the member stays null and the next call
    // tries again. The container owns the node through addChild, and the member is a plain pointer
    // to it.
    if (field != nullptr || batchNodeContainer == nullptr) return field;
    field = engine::Node::create();
    if (field == nullptr) return nullptr;
    initNode(field, zOrder);
    batchNodeContainer->addChild(field, zOrder);
    return field;
}

// Zero anchor and position keep the node's origin on the container's, so a child placed at a map
// pixel appears at that pixel whichever node it hangs from.
void WorldMapBackgroundLayer::initNode(engine::Node* node, int zOrder) {
    if (node == nullptr) return;
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(engine::Vec2(0, 0));
    node->setContentSize(contentSize);
    node->setLocalZOrder(zOrder);
    node->setVisible(true);
}

// These nodes are siblings of the three sub-layers in one container, so all their numbers share
// one scale: background 10, sprites 100, data 300, shields 400, footprints 500, labels 600,
// animations 700, floating icons 800, dark 900. A new value has to be picked against the whole
// scale, including 201, 300 and 700 for the sub-layers themselves.
engine::Node* WorldMapBackgroundLayer::initBackgroundBatchNode() { return makeNode(backgroundBatchNode, 10); }
engine::Node* WorldMapBackgroundLayer::initSpriteBatchNode() { return makeNode(spriteBatchNode, 100); }
engine::Node* WorldMapBackgroundLayer::initDataSpriteBatchNode() { return makeNode(dataSpriteBatchNode, 300); }
engine::Node* WorldMapBackgroundLayer::initDownloadSpriteBatchNode() {
    return makeNode(downloadSpriteBatchNode, 300);
}
engine::Node* WorldMapBackgroundLayer::initShieldSpriteBatchNode() { return makeNode(shieldSpriteBatchNode, 400); }
engine::Node* WorldMapBackgroundLayer::initFloatIconSpriteBatchNode() {
    return makeNode(floatIconSpriteBatchNode, 800);
}
engine::Node* WorldMapBackgroundLayer::initLabelBatchNode() { return makeNode(labelBatchNode, 600); }
engine::Node* WorldMapBackgroundLayer::initMonsterBatchNode() { return makeNode(monsterBatchNode, 300); }
engine::Node* WorldMapBackgroundLayer::initMonsterWidgetBatchNode() {
    // 596 puts the widgets just under the name labels at 600 and above the monsters at 300.
    return makeNode(monsterWidgetBatchNode, 596);
}
engine::Node* WorldMapBackgroundLayer::initMonsterNameLabelBatchNode() {
    return makeNode(monsterNameLabelBatchNode, 600);
}
engine::Node* WorldMapBackgroundLayer::initAnimationSpriteBatchNode() {
    return makeNode(animationSpriteBatchNode, 700);
}
engine::Node* WorldMapBackgroundLayer::initAnimationLabelBatchNode() {
    return makeNode(animationLabelBatchNode, 700);
}
engine::Node* WorldMapBackgroundLayer::initFootprintBatchNode() { return makeNode(footprintBatchNode, 500); }
engine::Node* WorldMapBackgroundLayer::initDarkSpriteBatchNode() { return makeNode(darkSpriteBatchNode, 900); }

// Called on every showMapAreas that gets past its early returns. Each step returns at once when
// its layer exists, so repeated calls are cheap and a layer whose creation failed is tried again.
void WorldMapBackgroundLayer::initMapAreas() {
    if (!inited) return;
    initCarmackLayer();
    initDataAreaLayer();
    initAnimationLayer();
}

void WorldMapBackgroundLayer::initCarmackLayer() {
    if (carmackLayer != nullptr || batchNodeContainer == nullptr) return;
    carmackLayer = WorldMapCarmackLayer::create();
    if (carmackLayer == nullptr) return;
    initNode(carmackLayer, kCarmackLayerZ);
    batchNodeContainer->addChild(carmackLayer, kCarmackLayerZ);
    // The layer is handed sibling nodes to draw through. They are created by these calls, and a
    // setter receives null if its node could not be made.
    carmackLayer->setBackgroundBatchNode(initBackgroundBatchNode());
    carmackLayer->setSpriteBatchNode(initSpriteBatchNode());
    carmackLayer->setDarkBatchNode(initDarkSpriteBatchNode());
}

void WorldMapBackgroundLayer::initDataAreaLayer() {
    if (dataAreaLayer != nullptr || batchNodeContainer == nullptr) return;
    dataAreaLayer = WorldMapDataAreaLayer::create();
    if (dataAreaLayer == nullptr) return;
    initNode(dataAreaLayer, kDataAreaLayerZ);
    batchNodeContainer->addChild(dataAreaLayer, kDataAreaLayerZ);
    dataAreaLayer->setBackgroundLayer(this);
    dataAreaLayer->setDataSpriteBatchNode(initDataSpriteBatchNode());
    dataAreaLayer->setDownloadSpriteBatchNode(initDownloadSpriteBatchNode());
    dataAreaLayer->setShieldSpriteBatchNode(initShieldSpriteBatchNode());
    // The higher sprites go to the floating icon node at 800, above the data sprites at 300 and
    // the labels at 600.
    dataAreaLayer->setHigherSpriteBatchNode(initFloatIconSpriteBatchNode());
    dataAreaLayer->setLabelBatchNode(initLabelBatchNode());
    dataAreaLayer->setMonsterBatchNode(initMonsterBatchNode());
    dataAreaLayer->setMonsterWidgetBatchNode(initMonsterWidgetBatchNode());
    dataAreaLayer->setMonsterNameLabelBatchNode(initMonsterNameLabelBatchNode());
}

void WorldMapBackgroundLayer::initAnimationLayer() {
    if (animationLayer != nullptr || batchNodeContainer == nullptr) return;
    animationLayer = WorldMapAnimationLayer::create();
    if (animationLayer == nullptr) return;
    initNode(animationLayer, kAnimationLayerZ);
    batchNodeContainer->addChild(animationLayer, kAnimationLayerZ);
    animationLayer->setBackgroundLayer(this);
    animationLayer->setSpriteBatchNode(initAnimationSpriteBatchNode());
    animationLayer->setLabelBatchNode(initAnimationLabelBatchNode());
    // Footprints lie at 500, under the labels at 600, while this layer's sprites and labels lie at
    // 700 above both.
    animationLayer->setFootprintBatchNode(initFootprintBatchNode());
}

// ---- Positions and tiles

WorldPoint WorldMapBackgroundLayer::getTile(const engine::Vec2& viewPoint) {
    return MapViewArea::getTile(getRealPos(viewPoint));
}

WorldPoint WorldMapBackgroundLayer::getScreenCenterCoordinate() {
    return MapViewArea::getValidTile(getRealCenterPos());
}

engine::Vec2 WorldMapBackgroundLayer::getScreenCenterPos() { return getRealCenterPos(); }

bool WorldMapBackgroundLayer::isHomeShowing() {
    WorldPoint home;
    if (!homeTile(home) || mapView == nullptr) return false;
    const engine::Vec2 p = MapViewArea::getViewPos(home);
    const engine::Size& view = mapView->getViewSize();
    // Two opposite view corners are turned into map pixels and sorted with min and max, so the
    // test holds whichever way the map's axes run. Corners at y 900 and 400 give the range 400 to
    // 900, and a home at 600 is showing. Only the home's single point is tested, with the edges
    // counted in.
    const engine::Vec2 a = getRealPos(engine::Vec2(0, 0));
    const engine::Vec2 b = getRealPos(engine::Vec2(view.width, view.height));
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

// ---- Moving the view

void WorldMapBackgroundLayer::centerMoveToTile(const WorldPoint& tile, float duration) {
    const engine::Vec2 p = MapViewArea::getViewPos(tile);
    // A zero or negative duration means an immediate jump.
    if (duration > 0) {
        centerMoveToInDuration(p, duration);
        return;
    }
    // Stops a running fling first; its next step would otherwise carry the view away from the tile
    // just centred.
    if (mapView != nullptr) mapView->unscheduleDeaccelerateScrolling();
    centerMoveTo(p, false);
}

void WorldMapBackgroundLayer::centerMoveToTileData(const WorldPoint& tile, float duration) {
    centerMoveToTile(tile, duration);
}

// The unnamed flag is ignored, so this overload jumps at once. The move comes first because the
// refreshes read the new centre. force reaches only showMapAreas; data and animations stay bound
// to their refresh interval.
void WorldMapBackgroundLayer::goTo(const WorldPoint& tile, bool, bool force) {
    centerMoveToTileData(tile, 0);
    showMapAreas(force);
    showMapDatas();
    showMapAnimations();
    doShowCoordinate();
}

void WorldMapBackgroundLayer::goTo(const WorldPoint& tile, float duration, float scale) {
    // The zoom changes before the move because the scroll view validates an offset against the
    // zoom in force. With a positive duration the refreshes below run while the view is still near
    // its start, and update follows the rest of the way.
    changeScaleTo(scale, false);
    centerMoveToTileData(tile, duration);
    showMapAreas(false);
    showMapDatas();
    showMapAnimations();
    doShowCoordinate();
}

void WorldMapBackgroundLayer::goToHome(bool animated) {
    WorldPoint home;
    if (homeTile(home)) goTo(home, animated, false);
}

void WorldMapBackgroundLayer::showMoveCity(const WorldPoint&, const WorldPoint& to) {
    // Forced, so the areas are refreshed even if the centre tile is unchanged or the last refresh
    // was a moment ago.
    goTo(to, false, true);
    MainScene* scene = mainScene();
    NewMenuLayer* menu = scene != nullptr ? scene->getMenuLayer() : nullptr;
    // Replaces the coordinate that goTo has just shown. The last argument is the home flag, passed
    // as true because isHomeShowing tests the stored city, which onMoveCityUpdated treats as the
    // place moved from.
    if (menu != nullptr) menu->updateCoordinate(to.x, to.y, to.z, true);
}

void WorldMapBackgroundLayer::showNormalScreen() {
    applyScreenMode(kNormalTopInset, kNormalBottomInset, kNormalSpinnerY, kNormalCoordinateY);
}

void WorldMapBackgroundLayer::showAllScreen() {
    applyScreenMode(0, 0, kAllScreenSpinnerY, kAllScreenCoordinateY);
}

// The offset moves by the change of the bottom inset (-150 into normal,
// +150 into all-screen), so the map stays where it was on screen; asking for
// the mode already in force moves nothing.
void WorldMapBackgroundLayer::applyScreenMode(float top, float bottom, float spinnerY, float coordinateY) {
    // Has to be read before bottomBorder is overwritten, or the shift would be zero.
    const float shift = bottomBorder - bottom;
    topBorder = top;
    bottomBorder = bottom;
    if (mapView != nullptr) {
        // The new size goes in before the offset, since validating an offset depends on where the
        // view's corners fall.
        mapView->setViewSize(engine::Size(viewWidth, viewHeight - top - bottom));
        mapView->setAnchorPoint(engine::Vec2(0, 0));
        mapView->setPosition(0, bottom);
        const engine::Vec2 offset = mapView->getContentOffset();
        mapView->setContentOffset(engine::Vec2(offset.x, offset.y + shift), false);
    }
    // Stored as well as applied, so a spinner added later starts at the right height for the
    // current mode.
    requestingSpritePosition = engine::Vec2(kSpinnerX, spinnerY);
    if (requestingSprite != nullptr) requestingSprite->setPosition(requestingSpritePosition);
    MainScene* scene = mainScene();
    NewMenuLayer* menu = scene != nullptr ? scene->getMenuLayer() : nullptr;
    if (menu != nullptr) menu->adjustCoordinatePositionY(coordinateY);
}

// ---- Per frame

bool WorldMapBackgroundLayer::isViewMoving() { return isMoving() || isScaling(); }

// A sub-layer that does not exist yet counts as idle.
bool WorldMapBackgroundLayer::anyRequesting() {
    return (carmackLayer != nullptr && carmackLayer->isRequesting()) ||
           (dataAreaLayer != nullptr && dataAreaLayer->hasUpdateTask()) ||
           (animationLayer != nullptr && animationLayer->hasUpdateTask());
}

void WorldMapBackgroundLayer::updateTouchSwitch() {
    MainScene* scene = mainScene();
    WorldController* world = WorldController::getInstance();
    WorldWindowLayer* windows = world != nullptr ? world->getWorldWindowLayer() : nullptr;
    if (scene == nullptr || mapView == nullptr || windows == nullptr) return;
    // An ordinary world window does not block the map: with hasWindow true the last term is false.
    // A bookmark window, an enforced tutorial, or a scene child window with no world window open
    // does block it.
    const bool blocked = NewTutorialConfig::isInEnforcedTutorial() || windows->hasBookmarkWindow() ||
                         (!windows->hasWindow() && scene->isChildWindowShowing());
    mapView->setTouchEnabled(!blocked);
}

void WorldMapBackgroundLayer::update(float) {
    // Runs from 1 to 10000 and back to 1. As 10000 is a multiple of 5, the every-fifth-frame test
    // below keeps its rhythm across the wrap.
    frameCount = frameCount % 10000 + 1;
    updateTouchSwitch();
    // The sub-layers are built by showMapAreas, which update reaches only below this line. A call
    // from elsewhere, such as goTo, therefore has to build them before the per-frame work begins.
    if (carmackLayer == nullptr || dataAreaLayer == nullptr || animationLayer == nullptr) return;
    if (anyRequesting()) addRequestingSprite();
    if (isViewMoving()) {
        moved = true;
        doShowCoordinate();
    } else {
        doHideCoordinate();
    }
    // From here a step that returns true ends the frame, which spreads the work out. Areas come
    // first, then queued animation tasks, then queued data tasks.
    if (showMapAreas(false)) return;
    if (animationLayer->updateTask()) return;
    if (dataAreaLayer->updateTask()) return;
    // At 60 frames a second the steps below are reached at most 12 times a second.
    if (frameCount % 5 != 0) return;
    if (showMapAnimations()) return;
    if (showMapDatas()) return;
    // moved is set while the view moves and cleared here, so the final refresh runs once per
    // movement, on the first fifth frame that finds the view still and the earlier steps idle.
    if (!isViewMoving() && moved) {
        moved = false;
        // The refreshes above set their clocks this very frame; the settle
        // refresh at the final position must still reach the layers.
        const int64_t due = engine::Clock::steadyMillis() - kRefreshMillis;
        // The throttles skip only when the elapsed time is less than kRefreshMillis. Dating the
        // clocks back by exactly that much lets all three calls through.
        lastShowMapAreasTime = lastShowMapAnimationsTime = lastShowMapDatasTime = due;
        showMapAreas(false);
        showMapAnimations();
        showMapDatas();
        return;
    }
    // Reached only on a fifth frame with nothing else to do. The spinner is also removed only
    // here, so it stays up across the busy frames in between.
    carmackLayer->subscribeMapAreas();
    if (!anyRequesting()) removeRequestingSprite();
}

// ---- Refreshing

bool WorldMapBackgroundLayer::showMapAreas(bool force) {
    if (!inited || mapView == nullptr) return false;
    const int64_t now = engine::Clock::steadyMillis();
    if (!force && now - lastShowMapAreasTime < kRefreshMillis) return false;
    // Set before the tile comparison, so a call that finds the same centre tile still uses up the
    // interval.
    lastShowMapAreasTime = now;
    const engine::Size& view = mapView->getViewSize();
    const engine::Vec2 centre(view.width / 2, view.height / 2);
    const WorldPoint t = getTile(centre);
    // Moving within one tile changes neither the coordinate nor the areas. From x 10.2 to 10.9
    // stops here, while 10.9 to 11.1 goes on; force skips the test.
    if (!force && sameFlooredTile(t, lastCenterTile)) return false;
    lastCenterTile = t;
    MainScene* scene = mainScene();
    NewMenuLayer* menu = scene != nullptr ? scene->getMenuLayer() : nullptr;
    if (menu != nullptr) {
        const WorldPoint valid = MapViewArea::getValidTile(getRealPos(centre));
        menu->updateCoordinate(valid.x, valid.y, valid.z, isHomeShowing());
    }
    // Has to precede the call below, as it creates carmackLayer on the first pass.
    initMapAreas();
    return carmackLayer != nullptr && carmackLayer->screenCenterMoveTo(t, force);
}

// The view point whose tile is refreshed: the centre at rest, and during a scroll a point shifted
// against the scroll distance, towards the part of the map coming into view. With the centre at x
// 400, a distance of -30 and a zoom of 1.5, x becomes 400 + 20 = 420. Callers must have checked
// mapView.
engine::Vec2 WorldMapBackgroundLayer::refreshPoint() {
    const engine::Size& view = mapView->getViewSize();
    engine::Vec2 p(view.width / 2, view.height / 2);
    if (mapView->isMoving()) {
        const float zoom = mapView->getZoomScale();
        const engine::Vec2& d = mapView->getScrollDistance();
        if (zoom > 0) p = engine::Vec2(p.x - d.x / zoom, p.y - d.y / zoom);
    }
    return p;
}

// Unlike showMapAreas, this has no same-tile test, so the data layer is told the tile after each
// interval even if the view has not moved.
bool WorldMapBackgroundLayer::showMapDatas() {
    if (!inited || mapView == nullptr) return false;
    const int64_t now = engine::Clock::steadyMillis();
    if (now - lastShowMapDatasTime < kRefreshMillis) return false;
    lastShowMapDatasTime = now;
    const WorldPoint t = getTile(refreshPoint());
    return dataAreaLayer != nullptr && dataAreaLayer->screenCenterMoveTo(t);
}

bool WorldMapBackgroundLayer::showMapAnimations() {
    if (!inited || mapView == nullptr) return false;
    const int64_t now = engine::Clock::steadyMillis();
    if (now - lastShowMapAnimationsTime < kRefreshMillis) return false;
    // Separate from the data clock, so refreshing one does not delay the other.
    lastShowMapAnimationsTime = now;
    const WorldPoint t = getTile(refreshPoint());
    return animationLayer != nullptr && animationLayer->screenCenterMoveTo(t);
}

// The scene in world mode, not switching, with its HUD; null otherwise.
static NewMenuLayer* worldMenu(MainScene* scene) {
    if (scene == nullptr || scene->isSwitching() || scene->getSceneMode() != MainScene::World) return nullptr;
    return scene->getMenuLayer();
}

void WorldMapBackgroundLayer::doShowCoordinate() {
    NewMenuLayer* menu = worldMenu(mainScene());
    if (menu == nullptr || mapView == nullptr) return;
    const engine::Size& view = mapView->getViewSize();
    const WorldPoint t = getTile(engine::Vec2(view.width / 2, view.height / 2));
    GlobalData* global = GlobalData::getInstance();
    const bool testMode = global != nullptr && global->stringFromKey("production_mode") == "test";
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    // Outside test mode the coordinate shows only while the server under the view centre is open;
    // that server is the z of the centre tile.
    const bool open = layout != nullptr && layout->isServerOpened(static_cast<int>(t.z));
    menu->showOrHideCoordinate(testMode || open);
}

void WorldMapBackgroundLayer::doHideCoordinate() {
    // During a scene switch or outside world mode worldMenu gives null, and the coordinate is left
    // as it is.
    NewMenuLayer* menu = worldMenu(mainScene());
    if (menu != nullptr) menu->showOrHideCoordinate(false);
}

void WorldMapBackgroundLayer::addRequestingSprite() {
    // update calls this on each frame with a request pending, so a spinner already up is kept.
    if (requestingSprite != nullptr) return;
    engine::Sprite* sprite = RequestWait::createSpinner(true);
    if (sprite == nullptr) return;
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(requestingSpritePosition);
    sprite->setVisible(true);
    // Added to this layer rather than to the scroll view, so it stays put on screen while the map
    // moves.
    addChild(sprite, RequestWait::kSpinnerZOrder);
    RequestWait::turnForever(sprite, kSpinnerStepSeconds, kSpinnerStepDegrees);
    requestingSprite = sprite;
}

void WorldMapBackgroundLayer::removeRequestingSprite() {
    if (requestingSprite == nullptr) return;
    requestingSprite->removeFromParentAndCleanup(true);
    // The pointer has to be cleared: addRequestingSprite and applyScreenMode take a non-null value
    // for a live spinner.
    requestingSprite = nullptr;
}

// ---- Notifications

void WorldMapBackgroundLayer::onMarchStarted(const engine::Notice&) {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    std::vector<std::shared_ptr<MarchQueue>> outgoing;
    for (const auto& entry : user->getMarchQueues()) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        // Keeps marches that are busy, not yet ended, on their way out and allowed a window. The
        // notice's own content is not used.
        if (!march || !march->isBusy() || march->getEndTime() <= now) continue;
        if (!WorldController::isDepaturing(*march) || !WorldController::canShowWindow(*march)) continue;
        outgoing.push_back(march);
    }
    if (outgoing.empty()) return;
    // Latest start first: starts of 100, 300 and 200 put 300 in front. Equal starts keep the order
    // of the user's queue map.
    std::stable_sort(outgoing.begin(), outgoing.end(),
                     [](const std::shared_ptr<MarchQueue>& a, const std::shared_ptr<MarchQueue>& b) {
                         return a->getStartTime() > b->getStartTime();
                     });
    // Goes to where the march sets out, not to its target.
    goTo(outgoing.front()->getStartVec3(), false, false);
}

void WorldMapBackgroundLayer::onStrongholdUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& payload = *object.map();
    const auto building = payload.find("building");
    // The type is checked before asValueMap, because the payload may hold something other than a
    // map under this key.
    if (building == payload.end() || building->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& entry = building->second.asValueMap();
    const auto id = entry.find("id");
    if (id == entry.end()) return;
    BuildingDataManager* buildings = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> found = buildings != nullptr ? buildings->getBuilding(id->second.asInt()) : nullptr;
    // The notice is sent for building updates in general; only the stronghold leads to a new
    // request for the home tile.
    if (!found || found->getItemId() != Building::TYPE_STRONGHOLD) return;
    WorldPoint home;
    WorldManager* world = WorldManager::getInstance();
    if (!homeTile(home) || world == nullptr) return;
    world->doGetMapTiles({home});
}

void WorldMapBackgroundLayer::onMoveCityUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& payload = *object.map();
    const auto x = payload.find("x");
    const auto y = payload.find("y");
    if (x == payload.end() || y == payload.end()) return;
    WorldPoint from;
    if (!homeTile(from)) return;
    const auto server = payload.find("server_id");
    // Without a server id the city is taken to stay on its current server: x 12 and y 40 with a
    // home on server 3 give the tile 12, 40, 3.
    const float serverId = server != payload.end() ? server->second.asFloat() : from.z;
    showMoveCity(from, WorldPoint{x->second.asFloat(), y->second.asFloat(), serverId});
}

void WorldMapBackgroundLayer::onMainSceneModeSwitched(const engine::Notice&) {
    // A fling left over from before the switch would otherwise keep moving the map.
    if (mapView != nullptr) mapView->unscheduleDeaccelerateScrolling();
}
