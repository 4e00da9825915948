// The city view's frame: construction, the node tree and background, the zoom
// limits and start position, the per-frame update, the observers, the camera
// and the tutorial and idle-guide hooks.
#include "View/Main/VillageLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "2d/ParallaxNode.h"
#include "2d/ParticleSystem.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/Quest/QuestDetail.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/GlobalData.h"
#include "Logic/Building/BuildingConstants.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/BuildingShapeSprite.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/VillageScrollView.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/World/WorldMapLayer.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace city_depth {

// Draw order from a place on the map: the lower an object stands, the further in front it is
// drawn, and x only breaks near ties, one point of y weighing as much as 100 points of x. Half the
// height is taken off, so a taller object goes further back. With base 0, x 100, y 200 and height
// 100: 9900 * 100 + (9800 - 50) * 10000 = 98490000.
int of(double base, double x, double y, double height) {
    const double depth = std::trunc(base + (10000.0 - x) * 100.0 + ((10000.0 - y) - height / 2.0) * 10000.0);
    // Only a NaN differs from itself. It has to be caught here, as neither the clamp below nor a
    // cast to int handles it.
    if (!(depth == depth)) return 0;
    const double lo = static_cast<double>(std::numeric_limits<int>::min());
    const double hi = static_cast<double>(std::numeric_limits<int>::max());
    // Clamped before the cast, because a double outside int's range has no defined int value.
    return static_cast<int>(std::max(lo, std::min(depth, hi)));
}

}  // namespace city_depth

namespace {

// One setting switches on both the mountain backdrop in initBackground and the cloud in
// initParticles.
constexpr const char* kCityMountain = "city_moutain";
constexpr const char* kStartWindowPos = "default_city_window_pos";
constexpr const char* kCloudFile = "ui/new/cloud1.plist";
constexpr int kBackgroundZ = 10;
constexpr int kCloudZ = 20;
// The upper left corner of the first view, below the top menu; init turns it into a centre point.
const engine::Vec2 kStartPoint(386, 1704);
const engine::Vec2 kCloudPlace(3500, 2000);

// The observers of the layer, each with its handler.
const char* const kObserved[] = {
    BUILDING_UPDATED,
    UI_BUILDING_QUEUES_UPDATED,
    notice::kGuideCameraPosition,
    notice::kGuideCameraBuilding,
    notice::kGuideCameraBuildingPosition,
    notice::kUiEnterBuildingEditMode,
    notice::kUiExitBuildingEditMode,
    BUILDING_UI_EXCHANGE_POSITION_OK,
    APP_DID_ENTER_FOREGROUND,
    APP_WILL_AUTO_RETRY,
    UI_IDLE_GUIDE_USER_TOUCH_EVENT,
};

// Size of the map, anchored and placed at its lower left corner, so that children of the different
// layers share the map's coordinates.
engine::Node* makeLayerNode(const engine::Size& size) {
    engine::Node* node = engine::Node::create();
    if (node == nullptr) return nullptr;
    node->setContentSize(size);
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(0, 0);
    return node;
}

const engine::ValueMap* asMap(const engine::Notice& object) { return object.map(); }

bool holds(const engine::ValueMap& map, const char* key) { return map.find(key) != map.end(); }

// The idle guide is switched on by the global setting.
bool isNewIdleGuide() { return GlobalData::getInstance()->booleanFromKey("new_idle_guide"); }

// For a go-to step whose text's second piece is "para1": the type named by
// the go-to quest's para1, when that quest is known.
int replacedByQuest(const NewTutorialConfig& step, const std::string& text, int type) {
    // Falls back to the given type at each doubt: the step is no go-to step, the text has no
    // second piece "para1", or the quest is unknown. Only then is the number in the step's text
    // the final one.
    if (!step.isGoTo()) return type;
    const std::vector<std::string> pieces = getStringVectorFromRegex(text);
    if (pieces.size() < 2 || pieces[1] != "para1") return type;
    const int questId = TutorialUIManager::getInstance()->getGoToQuestId();
    QuestDetail* detail = ConfigManager::getInstance()->getQuestDetail(questId);
    if (detail == nullptr) return type;
    return engine::Value(detail->getPara1()).asInt();
}

// The first of the ids (from position first on) whose lot exists and is
// free; the given lot otherwise.
int firstFreeLot(const std::vector<int>& ids, std::size_t first, int fallback) {
    // Callers pass first = 1 because position 0 holds the kind of target. For {1, 5, 6}, lot 5 is
    // tried, then 6; if both are built on, the fallback is returned.
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    for (std::size_t i = first; i < ids.size(); ++i) {
        const std::shared_ptr<BuildingPosition> lot = tables->getBuildingPosition(ids[i]);
        if (lot != nullptr && !lot->hasBuilding()) return ids[i];
    }
    return fallback;
}

}  // namespace

VillageLayer* VillageLayer::create() { return engine::initAutoreleased(new (std::nothrow) VillageLayer()); }

VillageLayer::VillageLayer() = default;

VillageLayer::~VillageLayer() {
    engine::AudioEngine::getInstance().resumeAllEffects();
    // At shutdown the notification centre may already be gone, and asking for its instance then
    // must be avoided. The handlers capture this layer's bare pointer, so a name added in
    // registerObservers must also be added to kObserved, or its handler would outlive the layer.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
        for (const char* name : kObserved) center.removeObserver(this, name);
    }
    cityNode = nullptr;
}

MainScene* VillageLayer::getMainScene() { return getParentLayer<MainScene>(); }

// The order matters. The background tiles come first because they give contentSize, from which the
// zoom limits follow; the scroll view comes next, then the node tree that hangs in it, then the
// buildings. The camera is placed once the map stands, and the observers are registered after
// that, so no notice reaches a half-built city.
bool VillageLayer::init() {
    if (!ZoomScrollLayer::init()) return false;
    touchChainEnabled = true;
    BuildingController* controller = BuildingController::getInstance();
    topBorder = controller != nullptr ? static_cast<float>(controller->getMainMenuTopHeight()) : 0.0f;
    bottomBorder = kBottomMargin;
    initBackgroundSprite();
    // Without a map the ratios mean nothing: the least zoom stands.
    float least = kLeastMinScale;
    if (contentSize.width > 0 && contentSize.height > 0) {
        // The larger ratio wins, so the map fills the view both ways at the least zoom. A 640 by
        // 1136 view on a 4088 by 2044 map gives 0.157 and 0.556, so 0.556 is used unless
        // kLeastMinScale is greater.
        const float rw = viewWidth / contentSize.width;
        const float rh = viewHeight / contentSize.height;
        least = std::max(std::max(rw, rh), kLeastMinScale);
    }
    minScale = least;
    maxScale = 1.0f;
    initZoomScrollLayer();
    if (mapView != nullptr) {
        mapView->setZoomScale(minScale);
        mapView->setDelegate(this);
        mapView->setZoomOvershoot(0.1f, 0.2f);
        // The map starts without touch; update() switches it on in the first frame that allows
        // dragging.
        mapView->setTouchEnabled(false);
    }
    initBackground();
    initPosition();
    showBuildings();
    initCityAnimation();
    initParticles();
    // Turns the corner point into a centre: with a 640 by 1136 view and a top border of 100 this
    // is (386 + 320, 1704 - 568 - 100) = (706, 1036).
    centerMoveTo(engine::Vec2(kStartPoint.x + viewWidth / 2, kStartPoint.y - viewHeight / 2 - topBorder), false);
    const std::string start = GlobalData::getInstance()->stringFromKey(kStartWindowPos);
    if (!start.empty()) {
        const std::vector<int> numbers = getIntVectorFromString(start, ",");
        // The setting overrides the default start: "1000,900" centres the view there. With fewer
        // than two numbers the default stands, and numbers after the second are ignored.
        if (numbers.size() >= 2) {
            centerMoveTo(engine::Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1])), false);
        }
    }
    registerObservers();
    initGuide();
    scheduleUpdate();
    return true;
}

void VillageLayer::createScrollView() {
    mapView = VillageScrollView::create();
}

// Sets the tiles side by side and derives the map's size from them: widths add up and the greatest
// height counts. Two tiles 2044 wide put the second at x = 2044 and make a map 4088 wide. A
// missing tile is skipped and leaves no gap; with none at all the size is 0 by 0, which init
// checks for.
void VillageLayer::initBackgroundSprite() {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::string pattern = tables != nullptr ? tables->getCityBackgroundImage() : std::string("city_%d.png");
    double width = 0;
    double height = 0;
    for (int i = 1; i <= 2; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, pattern.c_str(), i);
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        if (frame == nullptr) continue;
        engine::Sprite* tile = engine::Sprite::createWithSpriteFrame(frame);
        if (tile == nullptr) continue;
        tile->setLocalZOrder(kBackgroundZ);
        tile->setContentSize(frame->getRect().size);
        tile->setAnchorPoint(engine::Vec2(0, 0));
        tile->setPosition(static_cast<float>(width), 0);
        tile->setVisible(true);
        // The tile has no parent yet, so this reference keeps it alive until initBackground adds
        // it to cityNode and releases it.
        tile->retain();
        backgroundSprites[i] = tile;
        width += frame->getRect().size.width;
        height = std::max(height, static_cast<double>(frame->getRect().size.height));
    }
    contentSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
}

// Builds one of two trees. With the mountain setting, cityNode and mountainNode hang in a parallax
// node; otherwise cityNode hangs in the scroll view directly. From there on both are alike: the
// layers and tiles go into cityNode, while the overlay goes into the scroll view itself.
void VillageLayer::initBackground() {
    if (mapView == nullptr) return;
    if (GlobalData::getInstance()->booleanFromKey(kCityMountain)) {
        parallaxNode = engine::ParallaxNode::create();
        cityNode = makeLayerNode(contentSize);
        mountainNode = makeLayerNode(contentSize);
        if (parallaxNode != nullptr && cityNode != nullptr && mountainNode != nullptr) {
            parallaxNode->setContentSize(contentSize);
            parallaxNode->setAnchorPoint(engine::Vec2(0, 0));
            parallaxNode->setPosition(0, 0);
            mapView->addChild(parallaxNode, kBackgroundZ);
            parallaxNode->addChild(cityNode, 1, engine::Vec2(1, 1), engine::Vec2(0, 0));
            // Scrolling sideways by 100 points moves the city by 100 and the mountains by 50,
            // which makes them look far away. Upwards both move alike, so the mountains keep their
            // height behind the city.
            parallaxNode->addChild(mountainNode, -1, engine::Vec2(0.5f, 1), engine::Vec2(0, 0));
            for (const engine::Vec2& place : {engine::Vec2(0, 2044), engine::Vec2(2044, 2044)}) {
                engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName("city_3.png");
                if (strip == nullptr) continue;
                strip->setAnchorPoint(engine::Vec2(0, 1));
                strip->setPosition(place);
                mountainNode->addChild(strip, 0);
            }
        } else {
            // When one of the three nodes is missing, the mountains are given up. Clearing
            // parallaxNode makes the next condition build the plain tree instead.
            parallaxNode = nullptr;
            mountainNode = nullptr;
        }
    }
    if (cityNode == nullptr || parallaxNode == nullptr) {
        cityNode = makeLayerNode(contentSize);
        if (cityNode == nullptr) return;
        mapView->addChild(cityNode, kBackgroundZ);
    }
    groundLayer = makeLayerNode(contentSize);
    lotLayer = makeLayerNode(contentSize);
    buildingLayer = makeLayerNode(contentSize);
    skyLayer = makeLayerNode(contentSize);
    // Ground, lots, buildings and sky get 11 to 14, just above the tiles at 10. The depth is
    // counted on even for a layer that could not be made, so the others keep their places.
    int depth = 11;
    for (engine::Node* layer : {groundLayer, lotLayer, buildingLayer, skyLayer}) {
        if (layer != nullptr) cityNode->addChild(layer, depth);
        ++depth;
    }
    overlayNode = makeLayerNode(contentSize);
    if (overlayNode != nullptr) mapView->addChild(overlayNode, city_depth::kOverlay);
    for (auto& entry : backgroundSprites) {
        cityNode->addChild(entry.second, kBackgroundZ);
        // Gives back the reference taken in initBackgroundSprite; cityNode holds the tile from
        // here on.
        entry.second->release();
    }
}

// Must run after initBackground, which makes cityNode. At 20 the cloud is drawn above the city's
// layers, which end at 14.
void VillageLayer::initParticles() {
    if (cityNode == nullptr || !GlobalData::getInstance()->booleanFromKey(kCityMountain)) return;
    cloudParticle = engine::ParticleSystem::create(kCloudFile);
    if (cloudParticle == nullptr) return;
    cloudParticle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cloudParticle->setPositionType(engine::ParticleSystem::PositionType::Relative);
    cloudParticle->setPosition(kCloudPlace);
    cityNode->addChild(cloudParticle, kCloudZ);
}

// Both building notices share one handler. The mode notices all end in changeMode, and kObserved
// must list the same names for the destructor.
void VillageLayer::registerObservers() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onBuildingUpdated(object); }, BUILDING_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& object) { onBuildingUpdated(object); }, UI_BUILDING_QUEUES_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& object) { onGuideCameraPosition(object); }, notice::kGuideCameraPosition);
    center.addObserver(
        this, [this](const engine::Notice& object) { onGuideCameraBuilding(object); }, notice::kGuideCameraBuilding);
    center.addObserver(
        this, [this](const engine::Notice& object) { onGuideCameraBuildingPosition(object); },
        notice::kGuideCameraBuildingPosition);
    center.addObserver(
        this, [this](const engine::Notice&) { changeMode(Edit); }, notice::kUiEnterBuildingEditMode);
    center.addObserver(
        this, [this](const engine::Notice&) { changeMode(Normal); }, notice::kUiExitBuildingEditMode);
    // A finished exchange of positions leads to edit mode, not back to normal mode.
    center.addObserver(
        this, [this](const engine::Notice&) { changeMode(Edit); }, BUILDING_UI_EXCHANGE_POSITION_OK);
    // Coming back to the foreground and the start of a connection retry both end edit mode.
    center.addObserver(
        this, [this](const engine::Notice&) { changeMode(Normal); }, APP_DID_ENTER_FOREGROUND);
    center.addObserver(
        this, [this](const engine::Notice&) { changeMode(Normal); }, APP_WILL_AUTO_RETRY);
    center.addObserver(
        this, [this](const engine::Notice& object) { onIdleGuideUserTouchEvent(object); },
        UI_IDLE_GUIDE_USER_TOUCH_EVENT);
}

// Dragging is allowed only outside an enforced tutorial and while no child window is showing. This
// is checked every frame, so no code that opens or closes a window has to tell the map.
void VillageLayer::update(float dt) {
    MainScene* scene = mainScene();
    if (scene != nullptr && mapView != nullptr) {
        const bool free = !NewTutorialConfig::isInEnforcedTutorial() && !scene->isChildWindowShowing();
        // Only a change is applied: switching off drops the touches under way.
        if (mapView->isTouchEnabled() != free) mapView->setTouchEnabled(free);
    }
    updateMovingAnimation(dt);
    updateEagleAnimation(dt);
    updateRandomMovingAnimation(dt);
    updateIdleGuide(dt);
}

// ---- Camera and guide hooks.

void VillageLayer::initGuide() {
    for (const auto& entry : NewTutorialConfig::getNewTutorialConfigs()) {
        if (entry.second != nullptr && entry.second->isCityLimit()) guideIds.push_back(entry.first);
    }
    std::sort(guideIds.begin(), guideIds.end());
    idleGuideSeconds = 0;
    if (!isNewIdleGuide()) return;
    const std::shared_ptr<DataConfig> record = ConfigManager::getInstance()->getDataConfig("max_num_2");
    if (record == nullptr) return;
    BuildingController* controller = BuildingController::getInstance();
    const double stronghold = controller != nullptr ? static_cast<double>(controller->getStrongholdLevel()) : 0.0;
    // The waiting time grows with the stronghold: with values 30 and 5 at level 4 it is 30 + 5 * 4
    // = 50 seconds.
    const double seconds = record->getValue(8) + record->getValue(9) * stronghold;
    // The range is tested before the cast, since a double too large for int can't be converted. A
    // result of zero or less, or one out of range, turns the guide off.
    idleGuideSeconds = seconds > 0 && seconds < 2147483647.0 ? static_cast<int>(seconds) : 0;
    lastActiveTime = engine::Clock::steadyMillis();
}

void VillageLayer::changeToBestScale() {
    if (mapView != nullptr) mapView->setZoomScale(minScale);
}

void VillageLayer::screenCenterMoveToByStep(const engine::Vec2& point, float seconds) {
    centerMoveToInDuration(point, seconds);
}

// The first number of the step's area picks the kind of target: 1 for a lot, 2 for a building
// type; others are not answered here. The tap is passed on to the sprite found, whose answer is
// returned. The zoom area must hold two numbers for the step to count, though their values are not
// used here.
bool VillageLayer::onGuideClick(engine::Touch* touch) {
    if (!isInGuide()) return false;
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (step == nullptr || !step->isCityLimit()) return false;
    const std::vector<int> ints = getIntVectorFromRegex(step->getArea());
    const std::vector<std::string> strings = getStringVectorFromRegex(step->getArea());
    const std::vector<float> floats = getFloatVectorFromRegex(step->getZoomArea());
    if (ints.empty() || strings.empty() || floats.size() < 2) return false;
    switch (ints[0]) {
        case 1: {
            if (ints.size() < 2) return false;
            // A single lot is taken as named. From several, the first free one is chosen, and the
            // first named one when none is free: {1, 5, 6} tries 5, then 6, then settles for 5.
            const int lotId = ints.size() > 2 ? firstFreeLot(ints, 1, ints[1]) : ints[1];
            const auto found = lotSprites.find(lotId);
            return found != lotSprites.end() && found->second->onGuideClick(touch);
        }
        case 2: {
            if (ints.size() < 2) return false;
            const int type = replacedByQuest(*step, step->getArea(), ints[1]);
            // A type may be drawn by either kind of sprite, so the shape sprite is asked when no
            // building sprite is found.
            if (BuildingSprite* sprite = getHighestLevelBuildingSprite(type)) return sprite->onGuideClick(touch);
            if (BuildingShapeSprite* piece = getHighestLevelShapeSprite(type)) return piece->onGuideClick(touch);
            return false;
        }
        default:
            return false;
    }
}

// A notice that lacks one of its four keys is ignored whole. The scale is a multiple of the least
// zoom: 1.5 with a minScale of 0.5 asks for 0.75, which is then clamped to the allowed range. A
// time of zero or less jumps there without animation.
void VillageLayer::onGuideCameraPosition(const engine::Notice& object) {
    const engine::ValueMap* map = asMap(object);
    if (map == nullptr || !holds(*map, "x") || !holds(*map, "y") || !holds(*map, "time") || !holds(*map, "scale")) {
        return;
    }
    const engine::Vec2 point(map->at("x").asFloat(), map->at("y").asFloat());
    const float time = map->at("time").asFloat();
    const float scale = getRealClampedScale(minScale * map->at("scale").asFloat());
    if (time <= 0) {
        centerMoveTo(point, false);
        changeScaleTo(scale, false);
    } else {
        centerMoveToAndChangeScaleInDuration(point, scale, time);
    }
}

void VillageLayer::onGuideCameraBuildingPosition(const engine::Notice& object) {
    const engine::ValueMap* map = asMap(object);
    if (map == nullptr || !holds(*map, "id") || !holds(*map, "time") || !holds(*map, "scale")) return;
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (step == nullptr || !step->isCamera()) return;
    const std::vector<int> camera = getIntVectorFromRegex(step->getCamera());
    if (camera.empty()) return;
    int lotId = map->at("id").asInt();
    // Picks the lot by the same rule as onGuideClick: with several named, the first free one,
    // otherwise the notice's own id.
    if (camera.size() > 2) lotId = firstFreeLot(camera, 1, lotId);
    const std::shared_ptr<BuildingPosition> lot = BuildingConfigManager::getInstance()->getBuildingPosition(lotId);
    const auto sprite = lotSprites.find(lotId);
    if (lot == nullptr || sprite == lotSprites.end()) return;
    // The lot's point lies at the foot of its sprite, so half the height is added to aim the
    // camera at the middle.
    const engine::Vec2 point(static_cast<float>(lot->getX()),
                             static_cast<float>(lot->getY()) + sprite->second->getContentSize().height / 2);
    centerMoveToAndChangeScaleInDuration(point, getRealClampedScale(minScale * map->at("scale").asFloat()),
                                         map->at("time").asFloat());
}

void VillageLayer::onGuideCameraBuilding(const engine::Notice& object) {
    const engine::ValueMap* map = asMap(object);
    if (map == nullptr || !holds(*map, "id") || !holds(*map, "time") || !holds(*map, "scale")) return;
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (step == nullptr || !step->isCamera()) return;
    const int type = replacedByQuest(*step, step->getCamera(), map->at("id").asInt());
    // (-1, -1) stands for "nothing found"; the camera stays put when neither lookup replaces it.
    engine::Vec2 target(-1, -1);
    if (BuildingSprite* sprite = getHighestLevelBuildingSprite(type)) {
        target = city_sprite::plus(sprite->getPosition(), engine::Vec2(0, sprite->getContentSize().height / 2));
    }
    // When the type has both kinds of sprite, the shape sprite's place replaces the building
    // sprite's.
    if (BuildingShapeSprite* piece = getHighestLevelShapeSprite(type)) {
        target = city_sprite::plus(piece->getPosition(), engine::Vec2(0, piece->getContentSize().height / 2));
    }
    if (target == engine::Vec2(-1, -1)) return;
    centerMoveToAndChangeScaleInDuration(target, getRealClampedScale(minScale * map->at("scale").asFloat()),
                                         map->at("time").asFloat());
}

// Goes by the player's highest-level building of the type. Null means that no such building exists
// or that it has no sprite of this kind.
BuildingSprite* VillageLayer::getHighestLevelBuildingSprite(int type) {
    const std::shared_ptr<Building> building = Building::getHighestLevelBuilding(type);
    if (building == nullptr) return nullptr;
    const auto found = buildingSprites.find(building->getId());
    return found != buildingSprites.end() ? found->second : nullptr;
}

// Finds the shape row that draws the highest-level building of the type. A row must name the same
// building item, have an icon for the level, and have that icon's name contain the row's building
// name. The first row that fits decides: if it has no sprite the result is null, and later rows
// are not tried.
BuildingShapeSprite* VillageLayer::getHighestLevelShapeSprite(int type) {
    const std::shared_ptr<Building> building = Building::getHighestLevelBuilding(type);
    if (building == nullptr) return nullptr;
    const BuildingShapeDescMap rows = BuildingConfigManager::getInstance()->getBuildingShapeDescs();
    for (const auto& entry : rows) {
        const std::shared_ptr<BuildingShapeDesc>& row = entry.second;
        if (row == nullptr || row->getBuildingItemId() != building->getItemId()) continue;
        // Levels count from 1 here: level 3 needs at least three icons. The check comes before
        // getIconInfo is asked for that level.
        if (row->getIcons().empty() || static_cast<int>(row->getIcons().size()) < building->getLevel()) continue;
        if (row->getIconInfo(building->getLevel()).name.find(row->getBuilding()) == std::string::npos) continue;
        const auto found = shapeSprites.find(row->getId());
        return found != shapeSprites.end() ? found->second : nullptr;
    }
    return nullptr;
}

// Reports where a lot's sprite appears at the current zoom: 200 by 100 at zoom 0.5 gives 100 by
// 50, and the point is the sprite's middle. For an unknown lot neither argument is written, so the
// caller should set them beforehand.
void VillageLayer::getBuildingPositionInfo(engine::Vec2& point, engine::Size& size, int lotId) {
    const std::shared_ptr<BuildingPosition> lot = BuildingConfigManager::getInstance()->getBuildingPosition(lotId);
    const auto sprite = lotSprites.find(lotId);
    if (lot == nullptr || sprite == lotSprites.end()) return;
    const float zoom = getRealScale();
    const engine::Size& own = sprite->second->getContentSize();
    size = engine::Size(own.width * zoom, own.height * zoom);
    point = getRealCenterOffset(
        engine::Vec2(static_cast<float>(lot->getX()), static_cast<float>(lot->getY()) + own.height / 2));
}

// Like getBuildingPositionInfo, but by building type. Both arguments stay untouched when no sprite
// is found, and with both kinds present the shape sprite's values remain, being written last.
void VillageLayer::getBuildingInfo(engine::Vec2& point, engine::Size& size, int type) {
    const float zoom = getRealScale();
    auto report = [&](engine::Sprite* sprite) {
        const engine::Size& own = sprite->getContentSize();
        size = engine::Size(own.width * zoom, own.height * zoom);
        point = getRealCenterOffset(city_sprite::plus(sprite->getPosition(), engine::Vec2(0, own.height / 2)));
    };
    if (BuildingSprite* sprite = getHighestLevelBuildingSprite(type)) report(sprite);
    if (BuildingShapeSprite* piece = getHighestLevelShapeSprite(type)) report(piece);
}

// During a go-to step in the city, a scroll finishes the step only if lastMoveTime is at most
// kGuideDragMillis old; other scrolling leaves the step waiting.
void VillageLayer::scrollViewDidScroll(engine::ZoomScrollView* view) {
    ZoomScrollLayer::scrollViewDidScroll(view);
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (step == nullptr || !step->isGoTo() || !step->isCityLimit()) return;
    if (engine::Clock::steadyMillis() - lastMoveTime <= kGuideDragMillis) {
        TutorialUIManager::getInstance()->finishTutorialGoTo();
    }
}

void VillageLayer::scrollViewDidZoom(engine::ZoomScrollView* view) {
    // The base marks a zoom step as a pinch; a program's zoom is not one.
    const int64_t before = lastZoomTime;
    // Read before the base runs, as is the old time above. Without two fingers on the map that
    // time is put back, or a zoom made by the guide's own camera would pass the check below and
    // finish the go-to step.
    const bool pinching = mapView != nullptr && mapView->getTouches().size() == 2;
    ZoomScrollLayer::scrollViewDidZoom(view);
    if (!pinching) lastZoomTime = before;
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (step == nullptr || !step->isGoTo() || !step->isCityLimit()) return;
    if (engine::Clock::steadyMillis() - lastZoomTime <= kGuideDragMillis) {
        TutorialUIManager::getInstance()->finishTutorialGoTo();
    }
}

// Anything that keeps the player busy (the tutorial, a moving or zooming map, a hidden city, an
// open screen) restarts the wait. After firing it starts over, so the notice comes again after
// each further quiet period.
void VillageLayer::updateIdleGuide(float) {
    if (idleGuideSeconds <= 0) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The quiet is time passed: a change of the device's clock neither silences the guide nor fires it early.
    const int64_t now = engine::Clock::steadyMillis();
    if (NewTutorialConfig::isInNewUserTutorial() || isMoving() || isScaling() || !isVisible() ||
        scene->hasUILayers()) {
        lastActiveTime = now;
        return;
    }
    // Widened before multiplying: in int, more than 2147483 seconds times 1000 would overflow.
    if (now - lastActiveTime > static_cast<int64_t>(idleGuideSeconds) * 1000) {
        lastActiveTime = now;
        // Lives only until this block ends, so an observer that needs the map later has to copy
        // it.
        engine::ValueMap payload{{"type", engine::Value(0)}};
        engine::NotificationCenter::getInstance().postNotification(WorldMapLayer::kIdleGuideIdle, &payload);
    }
}

// Only a touch event with mode 0, arriving while the scene shows the city, restarts the idle wait;
// touches in other scene modes do not count.
void VillageLayer::onIdleGuideUserTouchEvent(const engine::Notice& object) {
    const engine::ValueMap* map = asMap(object);
    if (map == nullptr || !holds(*map, "mode") || map->at("mode").asInt() != 0) return;
    MainScene* scene = mainScene();
    if (scene != nullptr && scene->getSceneMode() == MainScene::City) lastActiveTime = engine::Clock::steadyMillis();
}
