/*
 * Brings up the world map in stages and routes its taps. init starts asynchronous loads of the
 * map, data and animation sheets; each callback raises a counter, and afterResourceInited waits
 * until all three kinds are complete before the background shows its content. The background is
 * created when the map sheet arrives, so jumps and city moves requested earlier are stored and
 * replayed at the end of loading. A tap is offered to the popup host, then to the march sprites,
 * and is posted as a tile notice if neither takes it. Each frame also measures how long the player
 * has been idle and posts a notice after the configured time.
 */
#include "View/World/WorldMapLayer.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <unordered_map>

#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/FrameAnimation.h"
#include "2d/FrameAnimationCache.h"
#include "2d/Sequence.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/AudioController.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "View/MainScene.h"
#include "View/Window/TutorialWindowWidget.h"
#include "View/World/MapViewArea.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/ZoomScrollView.h"

namespace {

constexpr const char* kMapImage = "plist/world-0.pvr.ccz";
constexpr const char* kMapList = "plist/world-0.plist";
constexpr const char* kDataImage = "plist/world-data-0.pvr.ccz";
constexpr const char* kDataList = "plist/world-data-0.plist";
// The number is filled in by numbered(): sheet 2 is "plist/world-animation-2.pvr.ccz", and its
// list has the same number.
constexpr const char* kAnimationImage = "plist/world-animation-%d.pvr.ccz";
constexpr const char* kAnimationList = "plist/world-animation-%d.plist";
constexpr const char* kIdleGuideConfig = "max_num_2";
// The tag of the delayed opening of the tutorial popup.
constexpr int kTutorialActionTag = 7301;
constexpr float kTutorialDelaySeconds = 1.0f;
// March sprites carry their relation to the player as their tag.
constexpr int kMyMarch = 0;
constexpr int kFriendMarch = 1;
constexpr int kOtherMarch = 2;

// The format must hold exactly one int conversion: "world_fire_%03d.png" with 7 gives
// "world_fire_007.png". Names longer than 127 characters are cut off.
std::string numbered(const char* format, int n) {
    char name[128];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The build's switch of the new idle guide.
bool isNewIdleGuide() {
    // Without the global data the guide counts as off.
    const GlobalData* global = GlobalData::getInstance();
    return global != nullptr && global->booleanFromKey("new_idle_guide");
}

// k9 + k10 x the stronghold level, truncated; 0 (off) for a value out of the
// int range or not a number.
int idleSecondsOf(const DataConfig& config) {
    BuildingController* buildings = BuildingController::getInstance();
    // Level 0 without a building controller, which leaves the base value alone.
    const double level = buildings != nullptr ? buildings->getStrongholdLevel() : 0;
    // Indices count from zero, so 8 and 9 are k9 and k10. With 60 and 5 at level 3 the result is
    // 60 + 5 x 3 = 75 seconds.
    const double seconds = std::trunc(config.getValue(8) + config.getValue(9) * level);
    // Checked before the cast, because converting a double outside the int range is undefined
    // behaviour. Infinity and NaN are caught by isfinite.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 2147483647.0) return 0;
    return static_cast<int>(seconds);
}

// Exact comparison is enough here, because it checks for an untouched default point and not for a
// computed position.
bool sameTile(const WorldPoint& a, const WorldPoint& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The sheets of the process; found again when the engine starts afresh.
struct AnimationSheets {
    // Zero means not counted yet, so getAnimationCount looks again.
    int count = 0;
};

}  // namespace

const std::vector<WorldMapLayer::AnimationInfo>& WorldMapLayer::animationInfos() {
    // Each row gives first and last frame, seconds per frame, whether the original frame is
    // restored, the frame name pattern and the cache name. Frames 0 to 9 at 0.09259259 run about
    // 0.93 seconds; frames 1 to 14 at 0.07857143 run 1.1 seconds.
    static const std::vector<AnimationInfo> infos = {
        AnimationInfo(0, 9, 0.09259259f, true, "world_fire_%03d.png", "world_fire"),
        AnimationInfo(0, 9, 0.09259259f, true, "world_smoke_%03d.png", "world_smoke"),
        AnimationInfo(1, 14, 0.07857143f, true, "qiancheng_%03d.png", "world_city_move"),
    };
    return infos;
}

WorldMapLayer* WorldMapLayer::create() { return engine::initAutoreleased(new (std::nothrow) WorldMapLayer()); }

WorldMapLayer::WorldMapLayer() = default;

WorldMapLayer::~WorldMapLayer() {
    // At shutdown the notification centre may be destroyed before this layer, and it must not be
    // touched then.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        centre.removeObserver(this, UI_WORLD_SHOW_TILE_WINDOW);
        centre.removeObserver(this, UI_IDLE_GUIDE_USER_TOUCH_EVENT);
    }
    // The loaders' callbacks capture this layer, so it lets go of them while its other members
    // still exist.
    resourceLoaders.clear();
}

bool WorldMapLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // Set before the loads start, since the background layer copies this size when the map sheet
    // arrives.
    setContentSize(visibleSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onShowTileWindow(object); }, UI_WORLD_SHOW_TILE_WINDOW);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onIdleGuideUserTouchEvent(object); },
        UI_IDLE_GUIDE_USER_TOUCH_EVENT);
    initResource();
    // Zero keeps updateIdleGuide off when the switch is off or the configuration is missing.
    idleGuideSeconds = 0;
    if (isNewIdleGuide()) {
        ConfigManager* configs = ConfigManager::getInstance();
        const std::shared_ptr<DataConfig> config = configs != nullptr ? configs->getDataConfig(kIdleGuideConfig) : nullptr;
        if (config) idleGuideSeconds = idleSecondsOf(*config);
        // Idle time counts from here, so the guide waits a full period after the map is created.
        lastUserTouchTime = engine::Clock::steadyMillis();
    }
    // Has the engine call update every frame, which drives the idle guide.
    scheduleUpdate();
    return true;
}

void WorldMapLayer::update(float dt) { updateIdleGuide(dt); }

// Null without a parent, which is also logged, and null when the parent is not a MainScene.
MainScene* WorldMapLayer::getMainScene() {
    if (getParent() == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    return dynamic_cast<MainScene*>(getParent());
}

// ---------------------------------------------------------------------------
// Sheets

void WorldMapLayer::initResource() {
    resourceLoaders.push_back(std::make_shared<AsyncImageLoader>(
        kMapImage, kMapList, [this](engine::Texture* texture) { loadingMapResourceFinished(texture); }));
    resourceLoaders.push_back(std::make_shared<AsyncImageLoader>(
        kDataImage, kDataList, [this](engine::Texture* texture) { loadingDataResourceFinished(texture); }));
    // One loader per sheet, all with the same callback, which counts them until the last has
    // arrived.
    const int count = getAnimationCount();
    for (int i = 0; i < count; ++i) {
        resourceLoaders.push_back(std::make_shared<AsyncImageLoader>(
            numbered(kAnimationImage, i), numbered(kAnimationList, i),
            [this](engine::Texture* texture) { loadingAnimationResourceFinished(texture); }));
    }
}

int WorldMapLayer::getAnimationCount() {
    AnimationSheets* const sheets =
        engine::process_instance::once<AnimationSheets>([] { return new AnimationSheets(); });
    // A found count is kept for the process and spares later calls the file checks;
    // afterResourceInited and the animation callback both ask for it.
    if (sheets->count > 0) return sheets->count;
    ThreadSafeFileUtils* const files = ThreadSafeFileUtils::getInstance();
    // Sheets are probed from 0 until the first missing list or the limit. With lists 0, 1 and 3
    // present the count is 2 and sheet 3 is not loaded, so numbering must have no gaps.
    int count = 0;
    while (files && count < kMaxAnimationSheets && files->isFileExist(numbered(kAnimationList, count))) ++count;
    sheets->count = count;
    return count;
}

void WorldMapLayer::loadingMapResourceFinished(engine::Texture*) {
    ++mapResourceCount;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kMapList, kMapImage);
    // Created once, on the first map sheet; a later call only adds frames and checks the loading
    // state again.
    if (backgroundLayer == nullptr) {
        WorldMapBackgroundLayer* layer = WorldMapBackgroundLayer::create();
        if (layer == nullptr) {
            // The member stays null in this case, and afterResourceInited then returns before it
            // uses the background.
            engine::Log::error("WorldMapLayer: the background layer could not be created");
        } else {
            backgroundLayer = layer;
            layer->setAnchorPoint(engine::Vec2(0, 0));
            layer->setPosition(engine::Vec2(0, 0));
            layer->setContentSize(getContentSize());
            layer->setLocalZOrder(1);
            layer->setTouchChainPriority(1);
            layer->setVisible(true);
            layer->setTouchChainEnabled(true);
            addChild(layer);
            // Added twice on purpose: as a child for drawing and as a touch chain node for input.
            addTouchChainNode(layer);
        }
    }
    afterResourceInited();
}

void WorldMapLayer::loadingDataResourceFinished(engine::Texture*) {
    ++dataResourceCount;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kDataList, kDataImage);
    afterResourceInited();
}

void WorldMapLayer::loadingAnimationResourceFinished(engine::Texture*) {
    ++animationResourceCount;
    const int count = getAnimationCount();
    // With three sheets the first two callbacks only count, and the third registers the frames of
    // all of them.
    if (animationResourceCount < count) return;
    for (int i = 0; i < count; ++i) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(numbered(kAnimationList, i),
                                                                       numbered(kAnimationImage, i));
    }
    // Runs after the frames of every sheet are registered, because it looks them up by name.
    initAnimation();
    afterResourceInited();
}

void WorldMapLayer::afterResourceInited() {
    // Called as each kind finishes, in whatever order they arrive, and passes once the last is in.
    // If no animation sheet was found, the animation test holds from the start, as 0 is not less
    // than 0.
    if (mapResourceCount < 1 || dataResourceCount < 1 || animationResourceCount < getAnimationCount()) return;
    if (backgroundLayer == nullptr) return;
    backgroundLayer->showMapAreas(true);
    backgroundLayer->showMapDatas();
    backgroundLayer->showMapAnimations();
    if (hasPendingGoTo()) {
        // Copied and cleared before the call, so the jump is not replayed if this method runs
        // again.
        const WorldPoint tile = pendingGoToTile;
        pendingGoToTile = WorldPoint{kNoTile, kNoTile, kNoTile};
        // A city move that also waits keeps waiting.
        goTo(tile, false);
        return;
    }
    const WorldPoint none;
    // A default point means that no move waits. Both ends have to be set before the move is
    // replayed.
    if (!sameTile(pendingMoveCityFrom, none) && !sameTile(pendingMoveCityTo, none)) {
        const WorldPoint from = pendingMoveCityFrom;
        const WorldPoint to = pendingMoveCityTo;
        pendingMoveCityFrom = none;
        pendingMoveCityTo = none;
        showMoveCity(from, to);
    }
}

void WorldMapLayer::initAnimation() {
    // The animations go into a shared cache under fixed names, so one pass per layer is enough.
    if (animationInited) return;
    animationInited = true;
    for (const AnimationInfo& info : animationInfos()) {
        engine::FrameAnimation* animation = engine::FrameAnimation::create();
        if (animation == nullptr) continue;
        // Frames the sheets do not hold are left out.
        for (int n = info.firstFrame; n <= info.lastFrame; ++n) {
            animation->addSpriteFrameWithName(numbered(info.frameNameFormat.c_str(), n));
        }
        animation->setDelayPerUnit(info.delayPerUnit);
        animation->setRestoreOriginalFrame(info.restoreFrame);
        // Stored under its name, such as "world_fire", by which it can be fetched from the cache
        // without this layer.
        engine::FrameAnimationCache::getInstance().addAnimation(animation, info.animationName);
    }
}

// Pending unless all three coordinates are kNoTile; one matching coordinate alone does not cancel
// a jump.
bool WorldMapLayer::hasPendingGoTo() const {
    return !(pendingGoToTile.x == kNoTile && pendingGoToTile.y == kNoTile && pendingGoToTile.z == kNoTile);
}

// ---------------------------------------------------------------------------
// Forwards

void WorldMapLayer::updateWorldMap() {}

void WorldMapLayer::goTo(const WorldPoint& tile, bool animated) {
    // Remembered even when the jump itself has to wait for the background.
    target = tile;
    targetSet = true;
    if (backgroundLayer == nullptr) {
        // One jump is kept, so a later call replaces an earlier one. The animated flag is not
        // stored; the replay jumps without animation.
        pendingGoToTile = tile;
        return;
    }
    backgroundLayer->goTo(tile, animated, false);
    // Requested along with the move. A jump that waits for the background sends this request when
    // it is replayed.
    if (WorldManager* world = WorldManager::getInstance()) world->doGetMapData(tile);
}

void WorldMapLayer::goToHome(bool animated) {
    // Unlike goTo, a call made before the background exists is dropped and not kept for later.
    if (backgroundLayer != nullptr) backgroundLayer->goToHome(animated);
}

void WorldMapLayer::showAllScreen() {
    if (backgroundLayer != nullptr) backgroundLayer->showAllScreen();
}

void WorldMapLayer::showNormalScreen() {
    if (backgroundLayer != nullptr) backgroundLayer->showNormalScreen();
}

bool WorldMapLayer::isHomeShowing() { return backgroundLayer != nullptr && backgroundLayer->isHomeShowing(); }

WorldPoint WorldMapLayer::getScreenCenterCoordinate() {
    // Until the background exists the result is a default point, not a real position on the map.
    return backgroundLayer != nullptr ? backgroundLayer->getScreenCenterCoordinate() : WorldPoint();
}

engine::Vec2 WorldMapLayer::getScreenCenterPos() {
    return backgroundLayer != nullptr ? backgroundLayer->getScreenCenterPos() : engine::Vec2();
}

void WorldMapLayer::showMoveCity(const WorldPoint& from, const WorldPoint& to) {
    if (backgroundLayer == nullptr) {
        // Kept for afterResourceInited; a second call before loading ends overwrites the first.
        pendingMoveCityFrom = from;
        pendingMoveCityTo = to;
        return;
    }
    backgroundLayer->showMoveCity(from, to);
}

void WorldMapLayer::onShow() {
    TouchChainMiddleLayer::onShow();
    if (backgroundLayer != nullptr) backgroundLayer->setVisible(true);
    if (windowLayer != nullptr) windowLayer->setVisible(true);
}

void WorldMapLayer::onHide() {
    TouchChainMiddleLayer::onHide();
    if (backgroundLayer != nullptr) backgroundLayer->setVisible(false);
    if (windowLayer != nullptr) {
        windowLayer->setVisible(false);
        // Popups are removed and not just hidden, so the map comes back without the old one.
        windowLayer->hideAllWindows();
    }
}

void WorldMapLayer::showTutorialWindow() {
    LocalDataManager* local = LocalDataManager::getInstance();
    if (local == nullptr || !local->userShouldShowTutorialWindow()) return;
    // One opening at a time: a second switch within the delay adds none.
    if (getActionByTag(kTutorialActionTag) != nullptr) return;
    engine::Action* open = engine::Sequence::create(engine::Delay::create(kTutorialDelaySeconds), engine::Call::create([] {
        TutorialWindowWidget* window = TutorialWindowWidget::create();
        if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
        // The flag is cleared when the popup opens, not when it is scheduled. If the layer goes
        // away during the delay, the tutorial is still due next time.
        if (LocalDataManager* data = LocalDataManager::getInstance()) data->setUserShouldShowTutorialWindow(false);
    }));
    if (open == nullptr) return;
    // The check for a running opening above finds the action by this tag.
    open->setTag(kTutorialActionTag);
    runAction(open);
}

// ---------------------------------------------------------------------------
// Taps

bool WorldMapLayer::onClick(engine::Touch* touch) {
    if (windowLayer == nullptr || touch == nullptr) return false;
    // An open popup lies above the map, so it gets the tap before marches and tiles.
    if (windowLayer->onClick(touch)) return true;
    if (backgroundLayer == nullptr) return false;
    // A touch that is dragging or zooming the map is not a choice of a tile.
    if (backgroundLayer->isMoving() || backgroundLayer->isScaling()) return false;
    engine::ZoomScrollView* view = backgroundLayer->getScrollView();
    // The scroll view's own space takes its panning and zoom into account; without a view the raw
    // touch location is used.
    const engine::Vec2 inView = view != nullptr ? view->convertTouchToNodeSpaceAR(touch) : touch->getLocation();
    const WorldPoint tile = MapViewArea::getValidTile(backgroundLayer->getRealPos(inView));
    int32_t x = 0;
    int32_t y = 0;
    int32_t serverId = 0;
    // A tap that yields no usable tile is consumed, here and in the kingdom check below, without a
    // sound or a notice.
    if (!floorTileCoordinate(tile.x, x) || !floorTileCoordinate(tile.y, y) || !floorTileCoordinate(tile.z, serverId)) {
        return true;
    }
    WorldCrossServerController* kingdoms = WorldCrossServerController::getInstance();
    if (kingdoms == nullptr ||
        !kingdoms->isTileValid(static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId))) {
        return true;
    }
    // A march drawn over a tile wins, so neither the click sound nor the tile notice follows.
    if (openMarchUnder(touch)) return true;
    if (AudioController* audio = AudioController::getInstance()) audio->triggerClientAudioEffect(kTileClickSound);
    engine::ValueMap payload{{"x", engine::Value(x)}, {"y", engine::Value(y)}, {"server_id", engine::Value(serverId)}};
    engine::NotificationCenter::getInstance().postNotification(UI_WORLD_TILE_CLICKED, &payload);
    // False although the tile was announced: true is kept for taps that were used up here, so this
    // one can go on to other handlers.
    return false;
}

// Relies on onClick having checked that both the background and the window layer exist.
bool WorldMapLayer::openMarchUnder(engine::Touch* touch) {
    WorldMapAnimationLayer* animations = backgroundLayer->getAnimationLayer();
    if (animations == nullptr) return false;
    // A copy: opening a popup may change the sprites.
    const auto sprites = animations->getMarchSprites();
    // The map is unordered, so among overlapping sprites the one that opens is not fixed. The loop
    // ends at the first march that does open.
    for (const auto& [id, sprite] : sprites) {
        if (sprite == nullptr || !sprite->isVisible()) continue;
        if (!ui_rect_contains_touch(sprite, touch)) continue;
        const int type = sprite->getTag();
        // Sprites with other tags are not marches the player can open.
        if (type != kMyMarch && type != kFriendMarch && type != kOtherMarch) continue;
        // An own march is looked up by the queue id in its data index. If that opens nothing, it
        // is tried by global id like the others.
        if (type == kMyMarch && windowLayer->showMarchWindow(static_cast<int>(sprite->getDataIndex()))) return true;
        if (windowLayer->showMarchWindow(sprite->getName())) return true;
    }
    return false;
}

void WorldMapLayer::onShowTileWindow(const engine::Notice& object) {
    if (object.map() == nullptr || windowLayer == nullptr) return;
    const auto& payload = *object.map();
    // All three coordinates are required; otherwise the defaults below would turn an incomplete
    // notice into a tap on tile 0.
    if (!valuemap_contains_key(payload, "x") || !valuemap_contains_key(payload, "y") ||
        !valuemap_contains_key(payload, "server_id")) {
        return;
    }
    const WorldPoint tile{static_cast<float>(try_get_int_value(payload, "x", 0)),
                          static_cast<float>(try_get_int_value(payload, "y", 0)),
                          static_cast<float>(try_get_int_value(payload, "server_id", 0))};
    // Null for a tile that is not loaded; initWindow accepts that and treats the tile as empty.
    const std::shared_ptr<TileData> data = WorldDataManager::getInstance()->getTileData(tile);
    windowLayer->initWindow(data, tile);
}

// ---------------------------------------------------------------------------
// Idle guide

void WorldMapLayer::updateIdleGuide(float) {
    if (idleGuideSeconds <= 0) return;
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) return;
    // Idle time on the steady clock: a time of day set back must not silence
    // the guide, nor one set forward call an active player idle.
    const int64_t now = engine::Clock::steadyMillis();
    // Each of these restarts the count, so idle time builds up only while the map is visible, at
    // rest, free of UI layers and outside the tutorial.
    if (NewTutorialConfig::isInNewUserTutorial() || isMoving() || isScaling() || !isVisible() || scene->hasUILayers()) {
        lastUserTouchTime = now;
        return;
    }
    // Widened to 64 bits before the multiplication, which would overflow an int above 2147483
    // seconds. With 75 seconds the notice goes out once more than 75000 milliseconds have passed.
    if (now - lastUserTouchTime > static_cast<int64_t>(idleGuideSeconds) * 1000) {
        // Restarts the count, so a player who stays idle gets the notice again after each further
        // period.
        lastUserTouchTime = now;
        engine::ValueMap payload{{"type", engine::Value(1)}};
        engine::NotificationCenter::getInstance().postNotification(kIdleGuideIdle, &payload);
    }
}

void WorldMapLayer::onIdleGuideUserTouchEvent(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& payload = *object.map();
    // A notice without a mode reads as -1 and is ignored.
    if (try_get_int_value(payload, "mode", -1) != MainScene::World) return;
    auto* scene = dynamic_cast<MainScene*>(getParent());
    // The scene's present mode must agree as well, so a touch notice that arrives after a switch
    // away from the world does not restart the count.
    if (scene == nullptr || scene->getSceneMode() != MainScene::World) return;
    lastUserTouchTime = engine::Clock::steadyMillis();
}
