/*
 * Picks the popup for a tapped tile or a march and keeps it as a tagged child of the layer. A tile
 * passes through initWindow's checks of border, kingdom and zone, then to the factory that chooses
 * a popup class from the tile's kind. The show methods share one order: close what is open,
 * create, add, then centre and tag, so later lookups by tag find the new popup. The reinforce
 * popup takes a longer path, where the tile is noted as pending, a wait is started, and notices
 * from the server end that wait. Its end callback opens the popup from the world store if the tile
 * is still the pending one.
 */
#include "View/World/Window/WorldWindowLayer.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/World/WorldManager.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "View/World/Window/WorldEmptyTileWindow.h"
#include "View/World/Window/WorldFriendCampWindow.h"
#include "View/World/Window/WorldMoveCityWindow.h"
#include "View/World/Window/WorldPlayerCityJoinAllianceWindow.h"
#include "View/World/Window/WorldPlayerCityWindow.h"
#include "View/World/Window/WorldPlayerCityWithTitleWindow.h"
#include "View/World/Window/WorldPlayerMarchWindow.h"
#include "View/World/Window/WorldReinforceWindow.h"
#include "View/World/Window/WorldResourceTileWindow.h"
#include "View/World/Window/WorldScoutWindow.h"
#include "View/World/Window/WorldSelfCityWindow.h"
#include "View/World/Window/WorldSelfMarchWindow.h"
#include "View/World/WorldMapLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/Widget.h"

namespace {

// The alert is dropped silently when there is no window controller.
void showAlert(const char* title, const char* message) {
    if (WindowController* windows = WindowController::getInstance())
        windows->showAlertWindow(title, message, nullptr, "B100033");
}

// A null node gives false, since dynamic_cast of null is null. hasWindow uses this to leave march
// popups out.
bool isMarchWindow(const engine::Node* node) {
    return dynamic_cast<const WorldSelfMarchWindow*>(node) != nullptr ||
           dynamic_cast<const WorldPlayerMarchWindow*>(node) != nullptr;
}

// A tiles answer names a tile when it carries the tile's record or reports
// the tile gone; a record without "server_id" lies in the player's kingdom.
bool answerNamesTile(const engine::ValueMap& answer, int64_t tileId) {
    // The fallback is static so that it outlives the loops below, whether the helper hands back a
    // reference or a copy.
    static const engine::ValueVector kNone;
    // Here a tile is named by a bare id. Maps and vectors are passed over before asInt64, so a
    // nested record is not read as a number.
    for (const engine::Value& point : try_get_value_vector(answer, "cross_map_points", kNone)) {
        if (point.getType() != engine::Value::Type::MAP && point.getType() != engine::Value::Type::VECTOR &&
            point.asInt64() == tileId)
            return true;
    }
    const GameUser* user = GameUser::getInstance();
    // Stands in for a missing "server_id"; it is 0 when there is no user.
    const int ownServer = user != nullptr ? user->getWorldServerId() : 0;
    for (const engine::Value& element : try_get_value_vector(answer, "map_data", kNone)) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& tile = element.asValueMap();
        const WorldPoint position{static_cast<float>(try_get_int_value(tile, "x", 0)),
                                  static_cast<float>(try_get_int_value(tile, "y", 0)),
                                  static_cast<float>(try_get_int_value(tile, "server_id", ownServer))};
        // The record carries coordinates, not an id, so the id is rebuilt for the comparison. For
        // a player of kingdom 3, a record with x 10 and y 20 and no "server_id" is compared as the
        // id of (10, 20, 3).
        if (TileData::generateId(position) == tileId) return true;
    }
    return false;
}

}  // namespace

// ---- The tile popups' factory.

WorldTileWindow* WorldTileWindow::getWorldTileWindow(TileData& tile) {
    // Monsters get no popup from this factory; initWindow sends them to CommonPopupLayer before it
    // comes here.
    if (tile.isMonster() || tile.isMonsterResource()) return nullptr;
    const bool cityOrCamp = tile.isCity() || tile.isCamp();
    WorldTileWindow* window = nullptr;
    // The order of the cases decides. Resource comes before ownership, so a resource tile that is
    // the player's own still gets the resource popup.
    if (tile.isResource()) {
        window = WorldResourceTileWindow::create();
    } else if (tile.isSelf()) {
        // An own tile that is neither city nor camp leaves the window null, and the caller then
        // shows nothing.
        if (cityOrCamp) window = WorldSelfCityWindow::create();
    } else if (tile.isCity() && WorldController::isKing(tile.getServerId())) {
        // Tested before canRecruitOrJoin, so where isKing holds for the tile's kingdom, a foreign
        // city gets the title variant even if its owner could be recruited.
        window = WorldPlayerCityWithTitleWindow::create();
    } else if (cityOrCamp && WorldController::canRecruitOrJoin(tile)) {
        window = WorldPlayerCityJoinAllianceWindow::create();
    } else if (tile.isFriend() && tile.isCamp()) {
        // Reached by a friend's camp that canRecruitOrJoin turned down. A friend's city falls
        // through to the general city popup below.
        window = WorldFriendCampWindow::create();
    } else if (cityOrCamp) {
        window = WorldPlayerCityWindow::create();
    }
    if (window == nullptr) return nullptr;
    // The popup is given its tile and filled here but has no parent yet; the caller has to add it
    // to a layer.
    window->setDataIndex(tile.getId());
    window->setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    window->showWindow(tile);
    return window;
}

// ---- The layer.

WorldWindowLayer* WorldWindowLayer::create() { return engine::initAutoreleased(new (std::nothrow) WorldWindowLayer()); }

WorldWindowLayer::WorldWindowLayer() = default;

WorldWindowLayer::~WorldWindowLayer() {
    WorldController* world = WorldController::getInstance();
    // A newer layer may have registered itself in its init already; clearing the pointer without
    // this comparison would take away that layer's host.
    if (world != nullptr && world->getWorldWindowLayer() == this) world->setWindowLayer(nullptr);
    // The observers' lambdas capture this layer's address, so they must not stay registered after
    // it is gone.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool WorldWindowLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    const engine::Size size = getContentSize();
    maskLayer_ = screen_parts::addMask(this, engine::Size(size.width, size.height), kMaskZOrder, kMaskOpacity);
    for (const auto& [id, step] : NewTutorialConfig::getNewTutorialConfigs()) {
        // Collects the ids of the tutorial steps for which isWorldLimit holds; null entries are
        // skipped.
        if (step && step->isWorldLimit()) guideIds.push_back(step->getId());
    }
    // The world controller opens its windows in the latest host.
    if (WorldController* world = WorldController::getInstance()) world->setWindowLayer(this);
    engine::NotificationCenter& notices = engine::NotificationCenter::getInstance();
    notices.addObserver(
        this, [this](const engine::Notice& object) { onMarchUpdated(object); }, UI_MARCH_QUEUES_UPDATED);
    notices.addObserver(
        this, [this](const engine::Notice& object) { onMarchStarted(object); }, WorldManager::kMarchOk);
    notices.addObserver(
        this, [this](const engine::Notice& object) { showReinforceWindowOnUpdated(object); },
        WorldManager::kMapTilesUpdate);
    // Both refusal notices lead to one handler. They carry no tile, so the waits themselves decide
    // whether a refusal is theirs.
    for (const char* refusal : {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE}) {
        notices.addObserver(
            this, [this](const engine::Notice& object) { onTileRefused(object); }, refusal);
    }
    return true;
}

// The ask shown to the player is found by the pending id and not by its place in the list. After
// asking for tiles A, B and A again the list is still A, B, and the latest ask is A, its first
// entry.
const WorldWindowLayer::TileAsk* WorldWindowLayer::latestAsk() const {
    if (pendingWindowKind_ != kPendingReinforce) return nullptr;
    for (const TileAsk& ask : tileAsks_) {
        // An ended wait stays in the list until the next showReinforceWindow clears it out, so a
        // match on the id alone is not enough.
        if (ask.tileId == pendingTileId_ && ask.wait.isWaiting()) return &ask;
    }
    return nullptr;
}

engine::Sprite* WorldWindowLayer::getRequestingSprite() const {
    const TileAsk* ask = latestAsk();
    return ask != nullptr ? ask->wait.getSpinner() : nullptr;
}

bool WorldWindowLayer::isWaitingForTiles() const { return latestAsk() != nullptr; }

void WorldWindowLayer::onTileRefused(const engine::Notice& object) {
    // A refusal names no tile: the server answers in the order it was asked,
    // so it is the oldest request's.
    for (TileAsk& ask : tileAsks_) {
        // Stops at the first wait that takes the refusal, so one refusal ends at most one request.
        if (ask.wait.refusedBy(object)) return;
    }
}

// Runs as the end callback of a tile's wait. With A asked for and then B, the end of A returns at
// the check below, and B's end opens the popup.
void WorldWindowLayer::onTileAskEnded(int64_t tileId, RequestWait::End end) {
    // An earlier tile's end shows nothing: the player has asked for another.
    if (pendingWindowKind_ != kPendingReinforce || tileId != pendingTileId_) return;
    if (RequestWait::lost(end)) {
        engine::Log::info("WorldWindowLayer: no answer for tile %lld, the reinforce window is not opened",
                          static_cast<long long>(tileId));
    }
    // The pending tile is cleared before the popup opens, so from here on latestAsk finds nothing
    // and the layer no longer reports a wait.
    pendingWindowKind_ = 0;
    pendingTileId_ = 0;
    // May hide the whole layer; the popup opened next makes it visible again through showWindow,
    // so this has to come first.
    endTileWait();
    // A refused or lost request opens nothing. Even an answered one opens nothing when the store
    // does not hold the tile, for instance when the answer listed it among the bare ids.
    if (end == RequestWait::End::Answered) showTileWindow<WorldReinforceWindow>(tileId);
}

// Looks at the popup under kWindowTag alone; taps around the bookmark window are settled in
// onClick. Several touches beginning together go to the base class and do not close the popup.
bool WorldWindowLayer::touchesBegan(const Touches& touches, engine::Event* event) {
    engine::Node* window = getChildByTag(kWindowTag);
    if (touches.size() == 1 && touches[0] != nullptr && window != nullptr && window->isVisible()) {
        const engine::Vec2 point = window->convertToNodeSpaceAR(touches[0]->getLocation());
        const engine::Rect rect = ui_get_rect(window);
        // Points exactly on an edge count as inside.
        const bool inside = point.x >= rect.origin.x && point.x <= rect.origin.x + rect.size.width &&
                            point.y >= rect.origin.y && point.y <= rect.origin.y + rect.size.height;
        if (!inside) {
            hideAllWindows();
            return true;
        }
    }
    return TouchChainNodeLayer::touchesBegan(touches, event);
}

bool WorldWindowLayer::touchesMoved(const Touches& touches, engine::Event* event) {
    return TouchChainNodeLayer::touchesMoved(touches, event);
}

bool WorldWindowLayer::touchesEnded(const Touches& touches, engine::Event* event) {
    return TouchChainNodeLayer::touchesEnded(touches, event);
}

bool WorldWindowLayer::touchesCancelled(const Touches& touches, engine::Event* event) {
    return TouchChainNodeLayer::touchesCancelled(touches, event);
}

bool WorldWindowLayer::isWindowShowing() { return hasBookmarkWindow(); }

bool WorldWindowLayer::onClick(engine::Touch* touch) {
    WorldMapLayer* map = getMapLayer();
    WorldMapBackgroundLayer* background = map != nullptr ? map->getBackgroundLayer() : nullptr;
    if (background == nullptr || touch == nullptr) return false;
    // While the map is moving or zooming the tap is not taken, even with a popup open.
    if (background->isMoving() || background->isScaling()) return false;
    if (hasBookmarkWindow()) {
        WorldBookmarkWindow* bookmark = getBookmarkWindow();
        // The close button is tried first; otherwise the bookmark window handles the tap and asks
        // to be closed by returning true.
        if (bookmark != nullptr && (ui_child_button_is_clicked(bookmark->getRootWidget(), "Button_close", touch) ||
                                    bookmark->onClick(touch)))
            hideAllWindows();
        return true;
    }
    // Null both when no popup is open and when the open one is not a WorldWindow; the tap is then
    // left to the map.
    auto* window = dynamic_cast<WorldWindow*>(getChildByTag(kWindowTag));
    if (window == nullptr || !window->isVisible()) return false;
    if (!ui_is_clicked(window, touch)) {
        hideAllWindows();
        return true;
    }
    // Checked before the close and action buttons. The coordinates are copied into a WorldPoint
    // first, because showBookmarkWindow removes this popup from the layer; the popup must not be
    // used after that call.
    if (window->onBookmarkClick(touch)) {
        showBookmarkWindow(WorldPoint{static_cast<float>(window->getX()), static_cast<float>(window->getY()),
                                      static_cast<float>(window->getServerId())});
        return true;
    }
    // onClick is not run when the close button took the tap. A true result from either clears the
    // layer afterwards, so an action that leaves a new popup here has to return false to keep it.
    if (window->onCloseClick(touch) || window->onClick(touch)) hideAllWindows();
    return true;
}

// Null while there is no main scene or the scene has no world map under that tag.
WorldMapLayer* WorldWindowLayer::getMapLayer() const {
    MainScene* scene = mainScene();
    return scene != nullptr ? dynamic_cast<WorldMapLayer*>(scene->getChildByTag(WorldMapLayer::kTag)) : nullptr;
}

// The show methods that open a popup here call this first, since two children with the same tag
// would make getChildByTag ambiguous. It removes one child per tag and relies on there being no
// more.
void WorldWindowLayer::hideAllWindows() {
    if (engine::Node* window = getChildByTag(kWindowTag)) window->removeFromParent();
    if (engine::Node* bookmark = getChildByTag(kBookmarkTag)) bookmark->removeFromParent();
    setVisible(false);
    // With the touch chain off, the hidden layer does not stand between touches and the map;
    // showWindow turns it on again.
    setTouchChainEnabled(false);
}

void WorldWindowLayer::initWindow(const std::shared_ptr<TileData>& tile, const WorldPoint& position) {
    // Stored before the checks, so it also tells of taps that open nothing.
    initWindowTile_ = position;
    if (TileData::TileInBoundryLine(position)) return;
    int32_t ix = 0;
    int32_t iy = 0;
    int32_t serverId = 0;
    // A coordinate that cannot be turned into an integer ends the tap without a popup.
    if (!floorTileCoordinate(position.x, ix) || !floorTileCoordinate(position.y, iy) ||
        !floorTileCoordinate(position.z, serverId))
        return;
    WorldCrossServerController* servers = WorldCrossServerController::getInstance();
    WorldController* world = WorldController::getInstance();
    if (servers == nullptr || world == nullptr || !servers->hasServer(serverId)) return;
    // Only a tile of another kingdom is tested for a closed server; a tile of the player's own
    // passes on.
    if (TileData::TileInOtherServer(position) && servers->isServerClosed(serverId)) {
        showAlert("901301", "901300");
        return;
    }
    // The whole city zone swallows the tap, but only its sprite part opens a window. That window
    // is asked for at the fixed point (256, 512), whichever sprite tile was tapped.
    if (WorldController::isInKingdomCityZone(ix, iy)) {
        if (WorldController::isInKingdomCitySpriteZone(ix, iy))
            world->showKingdomCityWindow(WorldPoint{256, 512, static_cast<float>(serverId)});
        return;
    }
    if (WorldController::isInForbiddenZone(position)) return;
    if (tile && !tile->isEmptyTile()) {
        // A loaded tile of type 1 opens nothing, not even the empty-tile popup.
        if (tile->getType() == 1) return;
        // Must come before showTileWindow, whose factory returns null for both monster kinds.
        if (tile->isMonster()) {
            CommonPopupLayer::showMonster(*tile);
        } else if (tile->isMonsterResource()) {
            CommonPopupLayer::showMonsterResource(*tile);
        } else {
            showTileWindow(*tile);
        }
        return;
    }
    // Reached for an empty tile and also for one with no record, so a tile that is not loaded yet
    // is handled as empty ground.
    if (!servers->canShowEmptyWindow(position)) {
        showAlert("W10000", "W40000");
    } else if (WorldController::isInWarZone(ix, iy)) {
        world->showWarZoneWindow(position);
    } else {
        showEmptyWindow(position);
    }
}

void WorldWindowLayer::showWindow(engine::Widget* window) {
    if (window == nullptr) return;
    setVisible(true);
    setTouchChainEnabled(true);
    const engine::Size size = getContentSize();
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Converted from the centre of the content size; showMarchWindow overrides this position
    // afterwards.
    window->setPosition(convertToNodeSpaceAR(engine::Vec2(size.width / 2, size.height / 2)));
    const float scale = getScale();
    // Undoes the layer's own scale so that the popup keeps its size: at a layer scale of 2 the
    // popup gets 0.5. A scale of 0 falls back to 1 to avoid the division.
    window->setScale(scale != 0 ? 1 / scale : 1);
    window->setLocalZOrder(kWindowZOrder);
    window->setVisible(true);
    // Given to every popup, the bookmark window included; showBookmarkWindow replaces it right
    // after.
    window->setTag(kWindowTag);
}

// Accepts null so that callers can pass a failed create or a factory without a popup straight in.
bool WorldWindowLayer::addAndShow(engine::Widget* window) {
    if (window == nullptr) return false;
    addChild(window);
    showWindow(window);
    return true;
}

// Filled before it is added, so it never shows an empty march.
template <typename Window>
bool WorldWindowLayer::addMarchWindow(const MarchQueue& march) {
    Window* window = Window::create();
    if (window == nullptr) return false;
    window->showWindow(march);
    return addAndShow(window);
}

bool WorldWindowLayer::showMarchWindow(const MarchQueue& march) {
    if (!march.isBusy()) return false;
    hideAllWindows();
    // Both windows take the same march record; ownership alone picks the class.
    const bool shown = march.isSelf() ? addMarchWindow<WorldSelfMarchWindow>(march)
                                      : addMarchWindow<WorldPlayerMarchWindow>(march);
    if (!shown) return false;
    // Below the screen's centre, clear of the march it follows.
    const engine::Size size = getContentSize();
    // A true result means showWindow has tagged the popup, so the lookup cannot be null. The
    // position is set last because showWindow centres it: on a layer of 1000 by 2000 the popup
    // moves from (500, 1000) to (500, 600).
    getChildByTag(kWindowTag)->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.3f));
    return true;
}

bool WorldWindowLayer::showMarchWindow(int queueId) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<MarchQueue> march = user != nullptr ? user->getMarchQueue(queueId) : nullptr;
    return march && showMarchWindow(*march);
}

bool WorldWindowLayer::showMarchWindow(const std::string& globalId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    // The map's store is asked first and the player's own queues serve as the fallback. The shared
    // pointer keeps the record alive while the popup is being filled.
    std::shared_ptr<MarchQueue> march = store != nullptr ? store->getMapMarchData(globalId) : nullptr;
    if (!march) {
        if (GameUser* user = GameUser::getInstance()) {
            for (const auto& [id, own] : user->getMarchQueues()) {
                if (own && own->getGlobalId() == globalId) march = own;
            }
        }
    }
    return march && showMarchWindow(*march);
}

// A kind without a popup still closes the open one and leaves the layer hidden, as addAndShow
// ignores null.
void WorldWindowLayer::showTileWindow(TileData& tile) {
    hideAllWindows();
    addAndShow(WorldTileWindow::getWorldTileWindow(tile));
}

void WorldWindowLayer::showCityWindow(const std::shared_ptr<TileData>& tile) {
    if (!tile) return;
    if (tile->isKingdomCity()) {
        if (WorldController* world = WorldController::getInstance())
            world->showKingdomCityWindow(WorldPoint{static_cast<float>(tile->getX()), static_cast<float>(tile->getY()),
                                                    static_cast<float>(tile->getServerId())});
        return;
    }
    showTileWindow(*tile);
}

void WorldWindowLayer::showEmptyWindow(const WorldPoint& tile) {
    hideAllWindows();
    WorldEmptyTileWindow* window = WorldEmptyTileWindow::create();
    // Filled after it has been added, unlike the march popups. A failed create makes addAndShow
    // return false, which also guards this call.
    if (addAndShow(window)) window->showWindow(tile);
}

void WorldWindowLayer::showMoveCityWindow(const WorldPoint& tile, int itemId) {
    hideAllWindows();
    WorldMoveCityWindow* window = WorldMoveCityWindow::create();
    if (addAndShow(window)) window->showWindow(tile, itemId);
}

// The tile is read after the open popups are removed, so the reference must not point into one of
// them.
void WorldWindowLayer::showBookmarkWindow(const WorldPoint& tile) {
    hideAllWindows();
    WorldBookmarkWindow* bookmark = WorldBookmarkWindow::create();
    if (!addAndShow(bookmark)) return;
    // Replaces the tag showWindow has just set. hasBookmarkWindow and onClick tell the bookmark
    // window apart by this tag.
    bookmark->setTag(kBookmarkTag);
    bookmark->showWindow(tile);
}

template <typename Window>
void WorldWindowLayer::showTileWindow(int64_t tileId) {
    // Runs before the store is asked, so a tile the store lacks still closes the open popup.
    hideAllWindows();
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    if (!tile) return;
    Window* window = Window::create();
    if (addAndShow(window)) window->showWindow(*tile);
}

// The template's body lives in this source file, so other sources can link against these two types
// alone; another popup type needs its own line here.
template void WorldWindowLayer::showTileWindow<WorldScoutWindow>(int64_t tileId);
template void WorldWindowLayer::showTileWindow<WorldReinforceWindow>(int64_t tileId);

void WorldWindowLayer::showScoutWindow(int64_t tileId) { showTileWindow<WorldScoutWindow>(tileId); }

void WorldWindowLayer::showReinforceWindow(int64_t tileId) {
    // Ended waits are cleared out at the next ask and not in their own end callback, where erasing
    // one would destroy the object that is still making the call.
    tileAsks_.remove_if([](const TileAsk& ask) { return !ask.wait.isWaiting(); });
    pendingWindowKind_ = kPendingReinforce;
    // Replaces the earlier pending tile; its request goes on but no longer opens a popup.
    pendingTileId_ = tileId;
    // The ask comes from a popup's action, after the host hid itself: the
    // spinner and mask are drawn only while the layer shows.
    setVisible(true);
    if (maskLayer_ != nullptr) {
        // The main scene sizes the layer after init.
        maskLayer_->setContentSize(getContentSize());
        maskLayer_->setVisible(true);
    }
    // The spinner is the latest tile's, every other hidden; a tile already
    // awaited is not asked for twice.
    bool asked = false;
    // Asking for A, B and A again sends two requests: the third call hides B's spinner, shows A's
    // and returns, with A pending again.
    for (TileAsk& ask : tileAsks_) {
        if (engine::Sprite* spinner = ask.wait.getSpinner()) spinner->setVisible(ask.tileId == tileId);
        asked |= ask.tileId == tileId;
    }
    if (asked) return;
    // A std::list keeps its elements in place, so adding an ask does not move waits that are
    // already running.
    TileAsk& ask = tileAsks_.emplace_back();
    ask.tileId = tileId;
    // Set before start, so that the wait has its callback from the first moment. The tile id is
    // captured by value, since the pending tile may be another one by then.
    ask.wait.setOnEnd([this, tileId](RequestWait::End end) { onTileAskEnded(tileId, end); });
    // The wait sends the request through this function. Without a world manager nothing is sent,
    // and no answer will come for the tile.
    ask.wait.start(this, [tileId] {
        if (WorldManager* manager = WorldManager::getInstance()) manager->doGetMapTiles({TileData::getTileById(tileId)});
    });
}

bool WorldWindowLayer::hasBookmarkWindow() const {
    const engine::Node* bookmark = getChildByTag(kBookmarkTag);
    return bookmark != nullptr && bookmark->isVisible();
}

WorldBookmarkWindow* WorldWindowLayer::getBookmarkWindow() const {
    return dynamic_cast<WorldBookmarkWindow*>(getChildByTag(kBookmarkTag));
}

bool WorldWindowLayer::hasWindow() const {
    if (hasBookmarkWindow()) return true;
    const engine::Node* window = getChildByTag(kWindowTag);
    if (window == nullptr || isMarchWindow(window)) return false;
    return window->isVisible();
}

void WorldWindowLayer::onMarchUpdated(const engine::Notice&) {}

void WorldWindowLayer::onMarchStarted(const engine::Notice&) {
    MainScene* scene = mainScene();
    // Marches sent from another scene mode open no popup.
    if (scene == nullptr || scene->getSceneMode() != MainScene::World) return;
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || !user->getVillage()) return;
    const int64_t now = GameUser::correctedNow();
    std::vector<std::shared_ptr<MarchQueue>> leaving;
    for (const auto& [id, march] : user->getMarchQueues()) {
        // Keeps marches that are busy, have not reached their end time, are still departing and
        // may show a window.
        if (march && march->isBusy() && march->getEndTime() > now && WorldController::isDepaturing(*march) &&
            WorldController::canShowWindow(*march))
            leaving.push_back(march);
    }
    // Also guards the dereference below, since max_element of an empty range returns its end.
    if (leaving.empty()) return;
    // The notice is not read for the march; the one that started last is taken as the one that
    // just left. With start times 100, 250 and 180 the second is shown.
    const auto latest = std::max_element(leaving.begin(), leaving.end(), [](const auto& a, const auto& b) {
        return a->getStartTime() < b->getStartTime();
    });
    showMarchWindow(**latest);
}

void WorldWindowLayer::showReinforceWindowOnUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    // An answer ends the waits of the tiles it names; another tiles answer
    // (the map's own loads) ends none.
    std::vector<RequestWait*> named;
    for (TileAsk& ask : tileAsks_) {
        // One answer can name several awaited tiles. All their waits end, but only the pending
        // tile's opens a popup.
        if (ask.wait.isWaiting() && answerNamesTile(*object.map(), ask.tileId)) named.push_back(&ask.wait);
    }
    // A second loop, because answered() leads to onTileAskEnded, which can open a popup; callbacks
    // are kept out of the walk over tileAsks_.
    for (RequestWait* wait : named) wait->answered();
}

void WorldWindowLayer::endTileWait() {
    if (maskLayer_ != nullptr) maskLayer_->setVisible(false);
    // The layer was made visible for the mask and spinner, so it hides again unless a popup is
    // open in it.
    if (getChildByTag(kWindowTag) == nullptr && getChildByTag(kBookmarkTag) == nullptr) setVisible(false);
}

engine::Widget* WorldWindowLayer::getWindow() const { return dynamic_cast<engine::Widget*>(getChildByTag(kWindowTag)); }

int WorldWindowLayer::getShownMarchId() const {
    const engine::Node* window = getChildByTag(kWindowTag);
    // A cast of null gives null, so having no popup ends in the same 0 as having one of another
    // kind.
    if (const auto* own = dynamic_cast<const WorldSelfMarchWindow*>(window)) return own->getMarchId();
    if (const auto* other = dynamic_cast<const WorldPlayerMarchWindow*>(window)) return other->getMarchId();
    return 0;
}

std::string WorldWindowLayer::getShownMarchGlobalId() const {
    const engine::Node* window = getChildByTag(kWindowTag);
    if (const auto* own = dynamic_cast<const WorldSelfMarchWindow*>(window)) return own->getGlobalId();
    if (const auto* other = dynamic_cast<const WorldPlayerMarchWindow*>(window)) return other->getGlobalId();
    return "";
}

WorldPoint WorldWindowLayer::getMoveCityTile() const {
    const auto* window = dynamic_cast<const WorldMoveCityWindow*>(getChildByTag(kWindowTag));
    // A default point when the open popup is of another kind or there is none.
    return window != nullptr ? window->getTile() : WorldPoint();
}

int WorldWindowLayer::getMoveCityItem() const {
    const auto* window = dynamic_cast<const WorldMoveCityWindow*>(getChildByTag(kWindowTag));
    return window != nullptr ? window->getItemId() : 0;
}
