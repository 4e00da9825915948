// The kingdom borders and the kingdom city of the ring of map areas.
//
// Borders: one sprite per step along every shown kingdom edge inside the
// ring, keyed by the step's all-server position relative to the ring's
// top-left area, so a shared edge of two shown kingdoms gets one sprite per
// step. Kingdom city: a sprite at tile (256, 512) of the screen centre's
// kingdom, the peace shield over it and a panel with the war state and the
// king's alliance, refreshed from the world store's kingdom record.

#include "View/World/Background/WorldMapCarmackLayer.h"

#include <memory>
#include <utility>

#include "2d/Sprite.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/World/Background/WorldMapCarmackAreaLayer.h"
#include "base/Log.h"
#include "base/Value.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Used along the up and down edges; the frame below is used along the left and right ones. The
// choice is made by BorderPass::vertical.
constexpr const char* kHorizontalBorderFrame = "border_l.png";
constexpr const char* kVerticalBorderFrame = "border_h.png";
constexpr const char* kKingdomCityFrame = "kingdomcity_1.png";
constexpr const char* kKingdomCityShieldFrame = "world_city_a_0.png";
constexpr const char* kKingdomCityImage = "plist/kingdom-city-0.pvr.ccz";
constexpr const char* kKingdomCitySheet = "plist/kingdom-city-0.plist";
constexpr const char* kKingdomCityLayout = "ui/new/world_map_30_1.csb";
// Names of children inside the panel's layout. They must match the layout exactly, since a name
// that is not found ends in the assertion of requiredChild.
constexpr const char* kStateLabel = "Label_font";
constexpr const char* kKingPanel = "Panel_king";
constexpr const char* kKingName = "Label_name";

constexpr float kKingdomCityX = 256;
constexpr float kKingdomCityY = 512;
constexpr float kLastColumn = 511;
constexpr float kLastRow = 1023;
// Depth bases: border sprites lie over the terrain (base 2000) of their batch.
constexpr int kBorderZBase = 1000000;
constexpr int kKingdomCityZBase = 2000;
// The city sprite stands 100 px above its tile; the panel 50 px below it.
constexpr float kKingdomCityLift = 100;
constexpr float kPanelGap = 50;
// Bucket count of the empty table that replaces a border map once its sprites have gone to the
// pool.
constexpr std::size_t kBorderBuckets = 10;

// How one edge pass walks its area and where it puts its sprites.
struct BorderPass {
    // Steps walk the rows of the area (left and right edges) or its columns.
    bool alongRows;
    // Steps beyond the area's span (up and down edges overlap the next area).
    int extraSteps;
    // All-server shift across the edge before the key and the position.
    float shiftX;
    float shiftY;
    // Picks the sprite map, pool and frame together, so a sprite taken from one pool never ends up
    // in the other kind's map.
    bool vertical;
    // Offsets in tile units, added after the key is formed and before the view position is
    // computed. They move the picture without changing which sprite a step gets.
    double offsetX;
    float offsetY;
};

// The table is indexed by the enum's value, so its rows must stay in the order of BorderDirection.
// It is static, which keeps the returned reference valid after the call.
const BorderPass& passOf(WorldMapCarmackLayer::BorderDirection direction) {
    static const BorderPass passes[] = {
        {true, 0, 0, 0, true, -0.35, 1},    // BORDER_LEFT
        {true, 0, 1, 0, true, -0.35, 1},    // BORDER_RIGHT
        {false, 2, 0, 0, false, 0, -0.5f},  // BORDER_UP
        {false, 2, 0, 1, false, 0, -0.5f},  // BORDER_DOWN
    };
    return passes[static_cast<int>(direction)];
}

// The two tiles of an edge an area may hold: on its first and on its far row
// (or column).
std::pair<WorldPoint, WorldPoint> borderCandidates(const MapViewArea& area,
                                                   WorldMapCarmackLayer::BorderDirection direction) {
    // Both tiles are only proposals: an area whose columns start at 8 still yields (0, lo.y) for
    // the left edge, and the callers' hasPoint test rejects it. The second tile takes its kingdom
    // from the far corner, so it need not name the same kingdom as the first.
    const WorldPoint& lo = area.getMinTile();
    const WorldPoint& hi = area.getMaxTile();
    switch (direction) {
        case WorldMapCarmackLayer::BORDER_LEFT:
            return {{0, lo.y, lo.z}, {0, hi.y, hi.z}};
        case WorldMapCarmackLayer::BORDER_RIGHT:
            return {{kLastColumn, lo.y, lo.z}, {kLastColumn, hi.y, hi.z}};
        case WorldMapCarmackLayer::BORDER_UP:
            return {{lo.x, 0, lo.z}, {hi.x, 0, hi.z}};
        case WorldMapCarmackLayer::BORDER_DOWN:
        default:
            return {{lo.x, kLastRow, lo.z}, {hi.x, kLastRow, hi.z}};
    }
}

// Recognises the "no edge here" result of getBorderVec3. The exact comparison of floats works
// because that result is a default point and not a computed one.
bool isZero(const WorldPoint& tile) { return tile.x == 0 && tile.y == 0 && tile.z == 0; }

WorldCrossServerController& kingdoms() { return *WorldCrossServerController::getInstance(); }

// Either corner is enough, so an area is only skipped when neither its first nor its last tile
// lies where borders are shown.
bool areaShowsBorder(const MapViewArea& area) {
    return kingdoms().canShowBorder(area.getMinTile()) || kingdoms().canShowBorder(area.getMaxTile());
}

// Hides a border sprite at the origin.
void park(engine::Sprite* sprite) {
    // The sprite stays a child of its batch, so it can be shown again without being created or
    // added anew. Whoever takes it next must set both position and visibility.
    sprite->setPosition(0, 0);
    sprite->setVisible(false);
}

// The named child below a root; a missing one is a fault of the layout.
engine::Widget* requiredChild(engine::Widget* root, const char* name, const char* function, int line) {
    // Function and line come from the call site, so the report points at the caller. Null is still
    // returned after the report, which is why the callers test the result.
    engine::Widget* child = game::ui::getWidget(root, name);
    if (child == nullptr) engine::Log::assertion(__FILE__, function, line);
    return child;
}

// A new sprite of a frame added to the parent; null (logged) when the frame
// is missing.
engine::Sprite* addFrameSprite(engine::Node* parent, const char* frame) {
    // The parent must exist, as it is used without a test: takeBorderSprite checks the terrain
    // batch first, and the city's container is made before its sprites.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) {
        engine::Log::error("WorldMapCarmackLayer: no frame %s", frame);
        return nullptr;
    }
    parent->addChild(sprite);
    return sprite;
}

// The kingdom's war record in the world store; null when none came yet.
std::shared_ptr<KingdomWarData> warOf(int serverId) {
    return WorldDataManager::getInstance()->getKingdomWarData(serverId);
}

}  // namespace

// Asks whether the area's border is shown before looking for edges, because the overload for a
// single direction tests position only and would also report the edge of a kingdom whose borders
// are hidden.
bool WorldMapCarmackLayer::hasBorders() {
    for (auto& entry : _areas) {
        MapViewArea& area = entry.second;
        if (!areaShowsBorder(area)) continue;
        for (BorderDirection direction : {BORDER_LEFT, BORDER_RIGHT, BORDER_UP, BORDER_DOWN}) {
            if (hasBorders(area, direction)) return true;
        }
    }
    return false;
}

bool WorldMapCarmackLayer::hasBorders(MapViewArea& area, BorderDirection direction) {
    const auto candidates = borderCandidates(area, direction);
    return area.hasPoint(candidates.first) || area.hasPoint(candidates.second);
}

// Unlike hasBorders for one direction, this includes the visibility test, so doShowBorders can
// rely on one call. The returned tile fixes only the line of the edge (x for left and right, y for
// up and down) and the kingdom; the steps along it start from the area's first tile.
WorldPoint WorldMapCarmackLayer::getBorderVec3(MapViewArea& area, BorderDirection direction) {
    if (!areaShowsBorder(area)) return WorldPoint{};
    const auto candidates = borderCandidates(area, direction);
    if (area.hasPoint(candidates.first)) return candidates.first;
    if (area.hasPoint(candidates.second)) return candidates.second;
    return WorldPoint{};
}

engine::Sprite* WorldMapCarmackLayer::takeBorderSprite(SpriteMap& inUse, SpritePool& pool, int64_t key,
                                                       const char* frame) {
    // The map is searched before the pool so that a key met twice in one redraw gives the same
    // sprite. A pooled sprite leaves the pool here and is in neither container until the caller
    // stores it.
    const auto found = inUse.find(key);
    if (found != inUse.end()) return found->second;
    if (!pool.empty()) {
        engine::Sprite* sprite = pool.front();
        pool.pop_front();
        return sprite;
    }
    return _spriteBatchNode != nullptr ? addFrameSprite(_spriteBatchNode, frame) : nullptr;
}

engine::Sprite* WorldMapCarmackLayer::getBorderHorizontalSprite(int64_t key) {
    return takeBorderSprite(_horizontalBorderSprites, _horizontalBorderPool, key, kHorizontalBorderFrame);
}

engine::Sprite* WorldMapCarmackLayer::getBorderVerticalSprite(int64_t key) {
    return takeBorderSprite(_verticalBorderSprites, _verticalBorderPool, key, kVerticalBorderFrame);
}

void WorldMapCarmackLayer::showBorders() {
    if (_spriteBatchNode == nullptr) return;
    if (!hasBorders()) {
        poolBorderSprites(_horizontalBorderSprites, _horizontalBorderPool);
        poolBorderSprites(_verticalBorderSprites, _verticalBorderPool);
        return;
    }
    // Sprites are hidden but keep their keys, and the passes below show again those they reach. A
    // key not reached stays in the map, hidden, until a later redraw uses it or the ring has no
    // border left and all are pooled.
    for (auto& entry : _horizontalBorderSprites) park(entry.second);
    for (auto& entry : _verticalBorderSprites) park(entry.second);
    // Keys are counted from the top-left area, so without it no step can be given one.
    if (_areas.find(TOP_LEFT) == _areas.end()) return;
    bool (WorldMapCarmackLayer::*const passes[])(MapViewArea&) = {
        &WorldMapCarmackLayer::doShowLeftBorders, &WorldMapCarmackLayer::doShowRightBorders,
        &WorldMapCarmackLayer::doShowUpBorders, &WorldMapCarmackLayer::doShowDownBorders};
    for (const auto pass : passes) {
        // Walks the positions and not the unordered map, so the order is fixed: when two areas
        // produce the same key, the later position sets the sprite last on every redraw.
        for (int64_t position = TOP_LEFT; position <= BOTTOM_RIGHT; ++position) {
            const auto found = _areas.find(position);
            if (found != _areas.end()) (this->*pass)(found->second);
        }
    }
}

void WorldMapCarmackLayer::poolBorderSprites(SpriteMap& inUse, SpritePool& pool) {
    if (inUse.empty()) return;
    for (auto& entry : inUse) {
        park(entry.second);
        pool.push_back(entry.second);
    }
    // Swapping with a small new map drops the grown table along with its entries, whereas clear()
    // may keep the buckets. The sprites survive, as the map holds plain pointers and the pool has
    // them by now.
    SpriteMap(kBorderBuckets).swap(inUse);
}

bool WorldMapCarmackLayer::doShowBorders(MapViewArea& area, BorderDirection direction) {
    const auto topLeft = _areas.find(TOP_LEFT);
    if (topLeft == _areas.end()) return false;
    const MapViewArea& ring = topLeft->second;
    const WorldPoint b = getBorderVec3(area, direction);
    if (isZero(b)) return false;
    const BorderPass& pass = passOf(direction);
    const WorldPoint& lo = area.getMinTile();
    // The loop below includes its upper bound. Rows 0 to 15 give a span of 15 and so 16 steps;
    // columns 0 to 7 give a span of 7, and with two extra steps 10 steps, reaching columns 8 and 9
    // of the next area.
    const int span = pass.alongRows ? area.getMaxY() - area.getMinY() : area.getMaxX() - area.getMinX();
    for (int i = 0; i <= span + pass.extraSteps; ++i) {
        const WorldPoint step = pass.alongRows ? WorldPoint{b.x, lo.y + static_cast<float>(i), b.z}
                                               : WorldPoint{lo.x + static_cast<float>(i), b.y, b.z};
        // Through the all-server grid, so a step beyond the edge lands in
        // the neighbouring kingdom.
        const WorldPoint t = MapViewArea::getTileFromAllServerTile(MapViewArea::getAllServerTileFromTile(step));
        // Tested before the shift, so the kingdom that owns the edge decides and not the neighbour
        // across it. Extra steps that ran into another kingdom are judged by that kingdom.
        if (!kingdoms().canShowBorder(t)) continue;
        engine::Vec2 all = MapViewArea::getAllServerTileFromTile(t);
        all.x += pass.shiftX;
        all.y += pass.shiftY;
        // For the right edge, column 511 plus 1 becomes column 0 of the neighbour, the same place
        // and key that the neighbour's own left edge produces. Both passes therefore set one
        // sprite to one position.
        WorldPoint p = (pass.shiftX != 0 || pass.shiftY != 0) ? MapViewArea::getTileFromAllServerTile(all) : t;
        // Counting from the ring's corner makes overlaps meet: the ninth step (i = 8) of an up
        // edge in the left area has x = 8, and so has the first step of the area beside it, which
        // starts 8 columns on. After a re-centring the same key stands for another place, so the
        // position is set anew on each redraw.
        const int64_t key = TileData::generateOldId(static_cast<int32_t>(all.x - static_cast<float>(ring.getMinX())),
                                                    static_cast<int32_t>(all.y - static_cast<float>(ring.getMinY())));
        SpriteMap& inUse = pass.vertical ? _verticalBorderSprites : _horizontalBorderSprites;
        engine::Sprite* sprite = pass.vertical ? getBorderVerticalSprite(key) : getBorderHorizontalSprite(key);
        if (sprite == nullptr) continue;
        // Does nothing when the key is already in use, as the sprite then came from this very
        // entry. Null was skipped above, so the map never holds one and park() can use its entries
        // untested.
        inUse.emplace(key, sprite);
        p.x = static_cast<float>(static_cast<double>(p.x) + pass.offsetX);
        p.y += pass.offsetY;
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
        sprite->setPosition(MapViewArea::getViewPos(p));
        sprite->setLocalZOrder(getWorldZOrder(kBorderZBase, p));
        sprite->setVisible(true);
    }
    return true;
}

bool WorldMapCarmackLayer::doShowLeftBorders(MapViewArea& area) { return doShowBorders(area, BORDER_LEFT); }
bool WorldMapCarmackLayer::doShowRightBorders(MapViewArea& area) { return doShowBorders(area, BORDER_RIGHT); }
bool WorldMapCarmackLayer::doShowUpBorders(MapViewArea& area) { return doShowBorders(area, BORDER_UP); }
bool WorldMapCarmackLayer::doShowDownBorders(MapViewArea& area) { return doShowBorders(area, BORDER_DOWN); }

// Uses the kingdom of each area's centre tile. The ring is only 24 columns by 48 rows, while the
// city lies 256 columns and more than 500 rows from the nearest edge, so a ring that holds the
// city does not reach into a second kingdom.
bool WorldMapCarmackLayer::hasKingdomCity() {
    for (auto& entry : _areas) {
        const MapViewArea& area = entry.second;
        const WorldPoint& center = area.getCenterTile();
        const WorldPoint city{kKingdomCityX, kKingdomCityY, center.z};
        if (kingdoms().canShowKingdomCity(center) && area.hasPoint(city)) return true;
    }
    return false;
}

// The z of a world point carries the kingdom, so the city's tile follows the screen centre from
// one kingdom to the next.
WorldPoint WorldMapCarmackLayer::kingdomCityTile() const {
    return WorldPoint{kKingdomCityX, kKingdomCityY, _screenCenter.z};
}

int WorldMapCarmackLayer::shownKingdom() const { return static_cast<int>(_screenCenter.z); }

// Meant to be called repeatedly. Without a city in the ring it takes the sprites down; the first
// call with one starts the loader and stops there; later calls place everything again and refresh
// it from the war record.
void WorldMapCarmackLayer::showKingdomCity() {
    if (!hasKingdomCity()) {
        // No container means the city was never built, so there is nothing to take down.
        if (_kingdomCityNode == nullptr) return;
        for (engine::Node* node : {static_cast<engine::Node*>(_kingdomCitySprite),
                                   static_cast<engine::Node*>(_kingdomCityShield),
                                   static_cast<engine::Node*>(_kingdomCityWidget)}) {
            if (node != nullptr) node->removeFromParent();
        }
        // The pointers do not own the nodes just removed, so they must be cleared at once. Null
        // also tells doInitKingdomCity to build the city again when it returns; the containers and
        // the loaded sheet are kept.
        _kingdomCitySprite = nullptr;
        _kingdomCityShield = nullptr;
        _kingdomCityWidget = nullptr;
        return;
    }
    if (!_kingdomCityLoader) {
        _kingdomCityLoader = std::make_shared<AsyncImageLoader>(
            kKingdomCityImage, kKingdomCitySheet,
            [this](engine::Texture* texture) { onKingdomCityResourceLoaded(texture); });
        WorldManager::getInstance()->doGetKingdomInfo(shownKingdom());
        return;
    }
    // Must come before doInitKingdomCity, which writes the new kingdom into the tag. Afterwards
    // the tag would already match and the request for the new kingdom's data would not go out.
    if (_kingdomCitySprite == nullptr || _kingdomCitySprite->getTag() != shownKingdom()) {
        WorldManager::getInstance()->doGetKingdomInfo(shownKingdom());
    }
    // Goes first because it places the sprite from which the shield takes its position, and
    // because it hides the label and the king's panel that the updates then fill.
    doInitKingdomCity();
    updateKingdomCityShield();
    updateKingdomCityStatus();
    updateKingdomCityAllianceFlag();
}

void WorldMapCarmackLayer::initKindomCityBatchNode() { initKingdomCityContainer(_kingdomCityNode); }

void WorldMapCarmackLayer::initKindomCityUINode() { initKingdomCityContainer(_kingdomCityUINode); }

void WorldMapCarmackLayer::initKingdomCityContainer(engine::Node*& container) {
    // Creates nothing while the terrain batch has no parent, and a second call leaves an existing
    // container alone, so this can run on every refresh.
    if (container != nullptr || _spriteBatchNode == nullptr || _spriteBatchNode->getParent() == nullptr) return;
    container = engine::Node::create();
    _spriteBatchNode->getParent()->addChild(container, _spriteBatchNode->getLocalZOrder());
    container->setAnchorPoint(engine::Vec2(0, 0));
    container->setPosition(0, 0);
    container->setContentSize(getContentSize());
    container->setVisible(true);
}

void WorldMapCarmackLayer::doInitKingdomCity() {
    // The ring is checked again because the sheet may finish loading after the map has moved away
    // from the city.
    if (!_kingdomCityLoaded || !hasKingdomCity() || _spriteBatchNode == nullptr ||
        _spriteBatchNode->getParent() == nullptr) {
        return;
    }
    initKindomCityBatchNode();
    initKindomCityUINode();
    if (_kingdomCitySprite == nullptr) {
        _kingdomCitySprite = addFrameSprite(_kingdomCityNode, kKingdomCityFrame);
        if (_kingdomCitySprite == nullptr) return;
    } else if (_kingdomCitySprite->getTag() != shownKingdom() && _kingdomCityShield != nullptr) {
        // The shield told of the kingdom shown before; this one's war data
        // decides anew (none without its record).
        _kingdomCityShield->removeFromParent();
        _kingdomCityShield = nullptr;
    }
    const WorldPoint city = kingdomCityTile();
    _kingdomCitySprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Vec2 cityView = MapViewArea::getViewPos(city);
    _kingdomCitySprite->setPosition(cityView.x, cityView.y + kKingdomCityLift);
    _kingdomCitySprite->setLocalZOrder(getWorldZOrder(kKingdomCityZBase, city));
    // The tag records which kingdom the sprite was placed for. Both the shield's removal above and
    // the request in showKingdomCity compare against it.
    _kingdomCitySprite->setTag(shownKingdom());
    _kingdomCitySprite->setVisible(true);

    addPlainWidget(_kingdomCityUINode, _kingdomCityWidget, kKingdomCityLayout);
    if (_kingdomCityWidget == nullptr) return;
    const engine::Vec2 at = _kingdomCitySprite->getPosition();
    _kingdomCityWidget->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The sprite is anchored at its middle and the panel at its lower edge. With a sprite 300 px
    // high centred at y = 1100, the panel's lower edge goes to 1100 - (150 + 50) = 900.
    _kingdomCityWidget->setPosition(
        engine::Vec2(at.x, at.y - (_kingdomCitySprite->getContentSize().height * 0.5f + kPanelGap)));
    _kingdomCityWidget->setLocalZOrder(_kingdomCitySprite->getLocalZOrder() + 2);
    _kingdomCityWidget->setVisible(true);
    // Runs on each pass, so nothing of the kingdom shown before stays visible while the new one
    // has no war record.
    for (const char* name : {kStateLabel, kKingPanel}) {
        if (engine::Widget* child = requiredChild(_kingdomCityWidget, name, __func__, __LINE__)) {
            child->setVisible(false);
        }
    }
}

void WorldMapCarmackLayer::onKingdomCityResourceLoaded(engine::Texture* /*texture*/) {
    // Set first, since doInitKingdomCity returns at once without it. This path only places the
    // city and its panel; shield, status and flag follow with the next showKingdomCity.
    _kingdomCityLoaded = true;
    doInitKingdomCity();
}

void WorldMapCarmackLayer::updateKingdomCityShield() {
    if (_kingdomCityNode == nullptr) return;
    // Without a record the shield stays as it is. With one, peace creates or moves it and any
    // other state removes it, so repeated calls end in the same picture.
    const std::shared_ptr<KingdomWarData> war = warOf(shownKingdom());
    if (!war) return;
    if (war->isPeace()) {
        if (_kingdomCitySprite == nullptr) return;
        if (_kingdomCityShield == nullptr) {
            _kingdomCityShield = addFrameSprite(_kingdomCityNode, kKingdomCityShieldFrame);
        }
        if (_kingdomCityShield == nullptr) return;
        _kingdomCityShield->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _kingdomCityShield->setPosition(_kingdomCitySprite->getPosition());
        _kingdomCityShield->setLocalZOrder(_kingdomCitySprite->getLocalZOrder() + 1);
        _kingdomCityShield->setVisible(true);
        return;
    }
    if (_kingdomCityShield != nullptr) {
        _kingdomCityShield->removeFromParent();
        _kingdomCityShield = nullptr;
    }
}

void WorldMapCarmackLayer::updateKingdomCityStatus() {
    if (_kingdomCityWidget == nullptr) return;
    engine::Widget* label = requiredChild(_kingdomCityWidget, kStateLabel, __func__, __LINE__);
    if (label == nullptr) return;
    // Hidden before the record is looked up, so a kingdom without one does not keep an earlier
    // text on show.
    label->setVisible(false);
    const std::shared_ptr<KingdomWarData> war = warOf(shownKingdom());
    if (!war) return;
    // Status 0 has a text without a time. For 1, 2 and 3 the time string is built from the end
    // time on each call, so it is only as fresh as the last refresh.
    switch (static_cast<int>(war->getStatus())) {
        case 0:
            game::ui::setText(_kingdomCityWidget, kStateLabel, "301800");
            break;
        case 1:
        case 2:
            game::ui::setText(_kingdomCityWidget, kStateLabel, "301801",
                              {getTimestampDeviationString(war->getEndTime(), true)});
            break;
        case 3:
            game::ui::setText(_kingdomCityWidget, kStateLabel, "301802",
                              {getTimestampDeviationString(war->getEndTime(), true)});
            break;
        default:
            break;
    }
}

void WorldMapCarmackLayer::updateKingdomCityAllianceFlag() {
    if (_kingdomCityWidget == nullptr) return;
    engine::Widget* panel = requiredChild(_kingdomCityWidget, kKingPanel, __func__, __LINE__);
    if (panel == nullptr) return;
    panel->setVisible(false);
    const std::shared_ptr<KingdomWarData> war = warOf(shownKingdom());
    // All or nothing: a flag icon of 0, say, keeps the whole panel hidden even when the names are
    // known, so no half-filled panel appears.
    if (!war || war->getKingUserId().empty() || war->getKingUserNickname().empty() ||
        war->getKingAllianceId().empty() || war->getKingAllianceShortName().empty() ||
        war->getKingAllianceFlagShape() <= 0 || war->getKingAllianceFlagColor() <= 0 ||
        war->getKingAllianceFlagIcon() <= 0) {
        return;
    }
    panel->setVisible(true);
    engine::Widget* name = requiredChild(panel, kKingName, __func__, __LINE__);
    if (name != nullptr) {
        name->setVisible(true);
        // The alliance's short name and the king's nickname are shown as they are.
        game::ui::setRawText(panel, kKingName,
                             "(" + war->getKingAllianceShortName() + ")" + war->getKingUserNickname());
    }
    updateAllianceFlag(panel, "Image_flag1", war->getKingAllianceFlagShape(), "Image_flag2",
                       war->getKingAllianceFlagColor(), "Image_flag3", war->getKingAllianceFlagIcon());
}

void WorldMapCarmackLayer::showKingdomCityClicked(int x, int y, int serverId) {
    // With no city on the map the tap is dropped and no window opens.
    if (_kingdomCityNode == nullptr || _kingdomCityNode->getParent() == nullptr || _kingdomCitySprite == nullptr) {
        return;
    }
    engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(WorldMapCarmackAreaLayer::kFlashFrame);
    if (flash == nullptr) {
        // The highlight is optional but the window is not: without its frame the window is
        // requested directly instead of through flashThenShowWindow.
        WorldMapCarmackAreaLayer::postTile(UI_WORLD_SHOW_TILE_WINDOW, x, y, serverId);
        return;
    }
    flash->setScale(3.0f);
    flash->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Placed on the city's tile whichever of its tiles was tapped; the tapped x, y and server go
    // only to the window.
    flash->setPosition(MapViewArea::getViewPos(kingdomCityTile()));
    _kingdomCityNode->getParent()->addChild(flash, _kingdomCitySprite->getLocalZOrder());
    WorldMapCarmackAreaLayer::flashThenShowWindow(flash, x, y, serverId);
}
