/*
 * Shows one picture of the kingdom and converts between world tiles and picture positions, to
 * place pins and to turn taps into a jump to the world map. updateKingdomMap starts the sheet load
 * and the member list request; showKingdomMap does nothing until the sheet is in, and the load's
 * callback calls it again. The pins are rebuilt as a whole when the map is shown, a member list
 * arrives or a pin kind is toggled. Pin positions and the open position are both picture
 * coordinates, so either can go straight to gotoMap.
 */
#include "View/KingdomMap/KingdomMapLayer.h"

#include <cmath>
#include <new>

#include "2d/Call.h"
#include "2d/ScaleTo.h"
#include "2d/Sequence.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/ZoomScrollView.h"

namespace {

// The kingdom between its corners (0, 1023) and (511, 0) on the picture.
constexpr float kLeft = 65;
constexpr float kBottom = 82;
constexpr float kRight = 1050;
constexpr float kTop = 1580;
constexpr float kMaxX = 511;
constexpr float kMaxY = 1023;
// The kingdom city's rectangle on the picture, edges included, and its tile.
constexpr float kCityLeft = 516;
constexpr float kCityRight = 611;
constexpr float kCityBottom = 783;
constexpr float kCityTop = 857;
constexpr int kCityTileX = 256;
constexpr int kCityTileY = 512;
// The layer shrinks from this scale when the map opens and grows to it when the map leaves for the
// world map.
constexpr float kZoomedScale = 5.0f;
constexpr float kZoomSeconds = 0.2f;

constexpr const char* kMapFrame = "world_map.png";
constexpr const char* kLeaderFrame = "world_map_new_052.png";
constexpr const char* kMyCityFrame = "world_map_new_053.png";
constexpr const char* kMemberFrame = "world_map_new_054.png";
constexpr const char* kStarFrame = "world_map_new_056.png";
constexpr const char* kOtherBookmarkFrame = "world_map_new_057.png";
constexpr const char* kKillFrame = "world_map_new_058.png";

// Members and bookmarks lower and further right draw on top.
int placeZOrder(int x, int y) { return y * 1000 + x + KingdomMapLayer::kMapZOrder; }

// Types other than Kill and Star share the last frame.
const char* bookmarkFrame(int type) {
    if (type == TileMapBookmark::Kill) return kKillFrame;
    if (type == TileMapBookmark::Star) return kStarFrame;
    return kOtherBookmarkFrame;
}

}  // namespace

KingdomMapLayer* KingdomMapLayer::create() { return engine::initAutoreleased(new (std::nothrow) KingdomMapLayer()); }

// Takes back the two observers init added, whose callbacks capture this layer, unless the
// notification center is gone already. The picture and the pins are plain pointers to children of
// the map view, so they need no release here.
KingdomMapLayer::~KingdomMapLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        centre.removeObserver(this, AllianceManager::kMemberListOk);
        centre.removeObserver(this, UI_PIN_TYPE_TOGGLED);
    }
}

// The map has no per-frame work, and as the base is not called, its update does not run either.
void KingdomMapLayer::update(float) {}

bool KingdomMapLayer::init() {
    if (!ZoomScrollLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceMemberListUpdated(object); },
        AllianceManager::kMemberListOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onPinTypeToggled(object); }, UI_PIN_TYPE_TOGGLED);
    contentSize = engine::Size(kContentWidth, kContentHeight);
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomMargin;
    // Equal limits leave the base no range to zoom in. The opening and leaving zooms scale the
    // whole layer by actions instead.
    minScale = 1.0f;
    maxScale = 1.0f;
    initZoomScrollLayer();
    changeScaleTo(1.0f, false);
    initSwitchMaps();
    return true;
}

void KingdomMapLayer::updateKingdomMap() {
    // Made on the first call and kept, so later switches to this map start no second load.
    if (!sheetLoader) {
        sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                         [this](engine::Texture* texture) { onResourceLoaded(texture); });
    }
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    // The answer arrives as kMemberListOk and rebuilds the pins. The map does not wait for it and
    // first shows the members known so far.
    if (AllianceDataManager::isMember()) {
        if (AllianceManager* manager = AllianceManager::getInstance()) {
            manager->doGetAllianceMemberList(alliances->getAllianceId());
        }
    }
    showKingdomMap();
}

void KingdomMapLayer::onResourceLoaded(engine::Texture*) {
    // Set before the call, because showKingdomMap and updateMapPins both stop early without it.
    sheetLoaded = true;
    showKingdomMap();
}

void KingdomMapLayer::showKingdomMap() {
    if (!sheetLoaded) return;
    // goToWorldMapLayer leaves the layer at scale 5, so a map opened again has to be put back to
    // normal before it is laid out.
    setScale(1.0f);
    MainScene* scene = mainScene();
    // Looked up, not made: the world map's own sheets come with its mode.
    auto* world = scene != nullptr ? dynamic_cast<WorldMapLayer*>(scene->getChildByTag(WorldMapLayer::kTag)) : nullptr;
    WorldMapBackgroundLayer* background = world != nullptr ? world->getBackgroundLayer() : nullptr;
    // Without the world map's background the map opens where it was last
    // opened.
    if (ENGINE_CHECK(background != nullptr, "KingdomMapLayer: the world map has no background layer")) {
        // Kept as a member because goToWorldMapLayer without a tile returns to this place.
        openPosition = getKingdomMapPosition(background->getShowTileCenterPos());
    }
    initSwitchMaps();
    initKingdomMap();
    updateMapPins();
    centerMoveTo(openPosition, false);
    // Starts at five times the size and shrinks to normal in 0.2 s. The anchor sits in the middle
    // only for that time, so the zoom closes in on the middle of the view; the final call puts it
    // back to the corner.
    setScale(kZoomedScale);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    runAction(engine::Sequence::create(engine::ScaleTo::create(kZoomSeconds, 1.0f),
                                       engine::Call::create([this] { setAnchorPoint(engine::Vec2(0, 0)); })));
}

void KingdomMapLayer::initKingdomMap() {
    // The picture is made once; later openings change only the pins and the position.
    if (kingdomMap != nullptr || mapView == nullptr) return;
    kingdomMap = engine::Sprite::createWithSpriteFrameName(kMapFrame);
    if (kingdomMap == nullptr) {
        engine::Log::error("KingdomMapLayer: the sheet holds no frame %s", kMapFrame);
        // The pointer stays null, so taps do nothing and the next opening tries again.
        return;
    }
    // With the picture at the view's origin, picture positions equal map view positions. That is
    // why pins can be children of the view and still be placed by getKingdomMapPosition.
    kingdomMap->setAnchorPoint(engine::Vec2(0, 0));
    kingdomMap->setPosition(engine::Vec2(0, 0));
    mapView->addChild(kingdomMap, kMapZOrder);
}

void KingdomMapLayer::initSwitchMaps() {
    const std::pair<int, bool> defaults[] = {
        {MyCity, true}, {AllianceLeader, true}, {AllianceMember, true}, {Bookmark, false}};
    // emplace leaves an existing entry alone, so a kind the player has switched keeps its state
    // although this runs at every opening.
    for (const auto& [type, shown] : defaults) pinTypeShown.emplace(type, shown);
}

bool KingdomMapLayer::isPinTypeShown(int type) const {
    auto found = pinTypeShown.find(type);
    return found != pinTypeShown.end() && found->second;
}

// The sprites and their entries go together, since an entry left behind would point to a sprite
// that may be freed.
void KingdomMapLayer::clearPins() {
    for (auto& [id, pin] : pins) pin->removeFromParent();
    pins.clear();
}

void KingdomMapLayer::addPin(int64_t tileId, const char* frame, int zOrder, int x, int y) {
    if (mapView == nullptr) return;
    engine::Sprite* pin = engine::Sprite::createWithSpriteFrameName(frame);
    if (pin == nullptr) return;
    // The middle of the frame's lower edge marks the tile, so the pin stands above its place.
    pin->setAnchorPoint(engine::Vec2(0.5f, 0));
    pin->setPosition(getKingdomMapPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
    // A tile holds one pin: a second one on it replaces the first.
    auto earlier = pins.find(tileId);
    if (earlier != pins.end()) earlier->second->removeFromParent();
    pins[tileId] = pin;
    mapView->addChild(pin, zOrder);
}

// Starts from nothing each time, so a moved city or a changed switch needs no tracking. Members
// come before bookmarks, because a bookmark gives way to a pin its tile already has.
void KingdomMapLayer::updateMapPins() {
    clearPins();
    // Nothing is drawn before the sheet is in.
    if (!sheetLoaded) return;
    GameUser* user = GameUser::getInstance();
    const int serverId = user->getWorldServerId();
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    if (AllianceDataManager::isMember()) {
        const std::shared_ptr<AllianceDataManager::MemberMap> members = alliances->getMembers(alliances->getAllianceId());
        const std::string myId = user->getId();
        // The conditional yields a temporary, so the loop runs over a copy of the members, or over
        // an empty map when there is no list.
        for (const auto& [memberId, member] : members ? *members : AllianceDataManager::MemberMap()) {
            // The picture covers one server, so members with a city elsewhere have no place on it.
            if (!member || member->getWorldServerId() != serverId) continue;
            const int x = member->getX();
            const int y = member->getY();
            const int64_t id = TileData::generateId(
                WorldPoint{static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId)});
            // Tested before the own id, so a player who leads the alliance gets the leader pin and
            // follows the leader switch, not the own-city one.
            if (member->isAllianceLeader()) {
                if (isPinTypeShown(AllianceLeader)) addPin(id, kLeaderFrame, kLeaderZOrder, x, y);
            } else if (member->getId() == myId) {
                if (isPinTypeShown(MyCity)) addPin(id, kMyCityFrame, kMyCityZOrder, x, y);
            } else if (isPinTypeShown(AllianceMember)) {
                // Within the kingdom this order reaches at most 1023 * 1000 + 511 + 400 = 1023911,
                // far below the fixed orders of the leader and the own city, which therefore stay
                // on top.
                addPin(id, kMemberFrame, placeZOrder(x, y), x, y);
            }
        }
    } else if (isPinTypeShown(MyCity)) {
        // Without an alliance there is no member entry for the player, so the city's place comes
        // from the village.
        if (const std::shared_ptr<Village> village = user->getVillage()) {
            const int x = village->getX();
            const int y = village->getY();
            addPin(TileData::generateId(
                       WorldPoint{static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId)}),
                   kMyCityFrame, kMyCityZOrder, x, y);
        }
    }
    if (!isPinTypeShown(Bookmark)) return;
    // Tiles that already have a pin are skipped.
    for (const auto& [tileId, bookmark] : WorldDataManager::getInstance()->getTileMapBookmarks()) {
        // Only pins actually drawn count: with the member kind switched off, a bookmark on a
        // member's tile does show.
        if (!bookmark || pins.count(tileId) != 0 || bookmark->getServerId() != serverId) continue;
        addPin(tileId, bookmarkFrame(bookmark->getType()), placeZOrder(bookmark->getX(), bookmark->getY()),
               bookmark->getX(), bookmark->getY());
    }
}

// Tile rows grow downwards and picture y grows upwards, so y is flipped: row 1023 lands at 82 and
// row 0 at 1580. Tile (256, 512) comes out near (558, 830), inside the city's rectangle.
engine::Vec2 KingdomMapLayer::getKingdomMapPosition(const engine::Vec2& tile) {
    return engine::Vec2(kLeft + tile.x / kMaxX * (kRight - kLeft), kBottom + (1 - tile.y / kMaxY) * (kTop - kBottom));
}

// The fraction is cut before y is flipped, so a row between two tiles goes to the larger one.
// Position (558, 830) gives x 255.76, cut to 255, and y 1023 - 510 = 513. Cutting goes towards
// zero, so x = 64, just left of the kingdom, gives -0.52 and still counts as column 0.
engine::Vec2 KingdomMapLayer::getMapPosition(const engine::Vec2& position) {
    return engine::Vec2(std::trunc((position.x - kLeft) * kMaxX / (kRight - kLeft)),
                        kMaxY - std::trunc((position.y - kBottom) * kMaxY / (kTop - kBottom)));
}

bool KingdomMapLayer::isInKingdomArea(engine::Touch* touch) {
    if (kingdomMap == nullptr || touch == nullptr) return false;
    // Taken in the picture's own coordinates, so the rectangle holds however far the map is
    // scrolled.
    const engine::Vec2 p = kingdomMap->convertTouchToNodeSpace(touch);
    return p.x >= kCityLeft && p.x <= kCityRight && p.y >= kCityBottom && p.y <= kCityTop;
}

// Tries the pins first, then the city's rectangle, then the bare tile under the finger.
bool KingdomMapLayer::onClick(engine::Touch* touch) {
    if (kingdomMap == nullptr || touch == nullptr) return false;
    // Of pins that overlap under the tap, the one drawn on top takes it.
    engine::Sprite* hit = nullptr;
    for (const auto& [id, pin] : pins) {
        if (!pin->isVisible() || !ui_rect_contains_touch(pin, touch)) continue;
        if (hit == nullptr || pin->getLocalZOrder() > hit->getLocalZOrder()) hit = pin;
    }
    if (hit != nullptr) {
        // A pin stands above its tile, so the jump uses the pin's position and not the finger's,
        // which would give a tile further up.
        gotoMap(hit->getPosition());
        return false;
    }
    if (isInKingdomArea(touch)) {
        // The rectangle spans many tiles; a tap anywhere in it leads to the city's one tile.
        goToWorldMapLayer(kCityTileX, kCityTileY);
    } else {
        gotoMap(kingdomMap->convertTouchToNodeSpace(touch));
    }
    return false;
}

void KingdomMapLayer::gotoMap(const engine::Vec2& position) {
    const engine::Vec2 tile = getMapPosition(position);
    // Casting a NaN or infinite value to int is undefined, so such values stop here.
    if (!std::isfinite(tile.x) || !std::isfinite(tile.y)) return;
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    // The picture has a margin around the kingdom, where a tap gives tiles past its edge: x = 1100
    // yields column 536.
    if (!TileData::TileDataXIsValid(x) || !TileData::TileDataYIsValid(y)) return;
    goToWorldMapLayer(x, y);
}

void KingdomMapLayer::goToWorldMapLayer() { gotoMap(openPosition); }

void KingdomMapLayer::goToWorldMapLayer(int x, int y) {
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(kZoomSeconds, kZoomedScale), engine::Call::create([this, x, y] {
            // Runs once the zoom has ended, after this function has returned, so x and y are
            // captured by value and the scene is looked up only now.
            setAnchorPoint(engine::Vec2(0, 0));
            MainScene* scene = mainScene();
            if (scene == nullptr) return;
            scene->switchToWorldMode();
            if (WorldMapLayer* world = scene->getWorldMapLayer()) {
                world->goTo(WorldPoint{static_cast<float>(x), static_cast<float>(y),
                                       static_cast<float>(GameUser::getInstance()->getWorldServerId())},
                            false);
            }
        })));
}

void KingdomMapLayer::moveToCenter() {
    // Later calls leave the place the player has scrolled to.
    if (centered) return;
    centerMoveTo(engine::Vec2(kContentWidth / 2, kContentHeight / 2), false);
    centered = true;
}

// A notice without a map or a type is ignored, and a missing isOn counts as off. An unknown type
// only adds an entry that updateMapPins does not ask for. A toggle before the sheet is in draws
// nothing but is remembered for the first drawing.
void KingdomMapLayer::onPinTypeToggled(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& payload = *object.map();
    if (!valuemap_contains_key(payload, "type")) return;
    pinTypeShown[try_get_int_value(payload, "type", 0)] = try_get_bool_value(payload, "isOn", false);
    updateMapPins();
}

void KingdomMapLayer::onAllianceMemberListUpdated(const engine::Notice&) { updateMapPins(); }
