/*
 * Keeps a ring of nine map blocks, three by three, around the block under the screen centre. When
 * the centre enters a neighbouring block, layers still in range only change position, the others
 * are redrawn on the side that came into view, and data requests are withdrawn or entered to
 * match. The background is tiled on a grid of its own and recycles its sprites separately. The
 * batch nodes must be set before the first move, as the blocks draw into them. Subscriptions go
 * out only when the set of blocks differs from the recorded one, and taps are routed to the
 * kingdom city or the blocks.
 */
#include "View/World/Background/WorldMapCarmackLayer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "Constants/LoadingConstants.h"
#include "Constants/WorldConstants.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GlobalData.h"
#include "Data/World/TileData.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/World/Background/WorldMapCarmackAreaLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

namespace {

// A tile no kingdom has: the ring and the background start from it.
constexpr float kNoTile = 2147483648.0f;

struct Move {
    int32_t from;
    int32_t to;
};

// For each old position k (0 to 8, 4 unused) whose area now holds the
// centre: the cells whose areas stay (old -> new position) and the cells
// whose areas leave, handed to the positions that enter.
struct Recentring {
    std::vector<Move> keep;
    std::vector<Move> reuse;
};

// Positions run row by row, so p is 3 * row + column, with 4 in the middle. For k = 5 the centre
// went one column on: 1, 2, 4, 5, 7, 8 slide to 0, 1, 3, 4, 6, 7, and the dropped column 0, 3, 6
// is redrawn as 2, 5, 8. In every entry but the empty one for 4, the from values and the to values
// must each cover 0 to 8 once, or the ring would lose a block.
const Recentring& recentringFor(int32_t k) {
    static const Recentring tables[WorldMapCarmackLayer::kRingSize] = {
        {{{0, 4}, {1, 5}, {3, 7}, {4, 8}}, {{2, 2}, {5, 1}, {6, 6}, {7, 3}, {8, 0}}},
        {{{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}}, {{6, 0}, {7, 1}, {8, 2}}},
        {{{1, 3}, {2, 4}, {4, 6}, {5, 7}}, {{0, 0}, {3, 1}, {6, 2}, {7, 5}, {8, 8}}},
        {{{0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7}, {7, 8}}, {{2, 0}, {5, 3}, {8, 6}}},
        {{}, {}},
        {{{1, 0}, {2, 1}, {4, 3}, {5, 4}, {7, 6}, {8, 7}}, {{0, 2}, {3, 5}, {6, 8}}},
        {{{3, 1}, {4, 2}, {6, 4}, {7, 5}}, {{0, 0}, {1, 3}, {2, 6}, {5, 7}, {8, 8}}},
        {{{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}}, {{0, 6}, {1, 7}, {2, 8}}},
        {{{4, 0}, {5, 1}, {7, 3}, {8, 4}}, {{0, 8}, {1, 5}, {2, 2}, {3, 7}, {6, 6}}},
    };
    return tables[k];
}

// Every position redrawn in place: a jump, or a forced redraw.
const Recentring& redrawInPlace() {
    static const Recentring table{{}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}};
    return table;
}

// Column and row offsets, in areas, of each position.
constexpr int32_t kColumnOffset[WorldMapCarmackLayer::kRingSize] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
constexpr int32_t kRowOffset[WorldMapCarmackLayer::kRingSize] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};

bool testMode() {
    GlobalData* settings = GlobalData::getInstance();
    return settings != nullptr && settings->stringFromKey("production_mode") == "test";
}

// In the test mode a missing ring position is named; in any mode it is skipped.
bool holdsPosition(bool held, const char* condition) {
    if (!held && testMode()) ENGINE_CHECK(false, condition);
    return held;
}

// Exact float comparison works because 2147483648 is a power of two and is stored unrounded.
bool isNoTile(const WorldPoint& tile) { return tile.x == kNoTile && tile.y == kNoTile && tile.z == kNoTile; }

}  // namespace

WorldMapCarmackLayer* WorldMapCarmackLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapCarmackLayer());
}

WorldMapCarmackLayer::WorldMapCarmackLayer()
    : _areas(10),
      _layers(10),
      _horizontalBorderSprites(10),
      _verticalBorderSprites(10),
      _backgroundSprites(10),
      _subscribedAreas(10),
      _backgroundCenter{kNoTile, kNoTile, kNoTile},
      _screenCenter{kNoTile, kNoTile, kNoTile} {}

WorldMapCarmackLayer::~WorldMapCarmackLayer() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, UI_WORLD_TILE_CLICKED);
    centre.removeObserver(this, LOADING_USER_LOGIN_OK);
    centre.removeObserver(this, UI_SWITCH_TO_WORLD_END_EVENT);
}

bool WorldMapCarmackLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onTileClicked(object); }, UI_WORLD_TILE_CLICKED);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserLogin(object); }, LOADING_USER_LOGIN_OK);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMainSceneModeSwitched(object); }, UI_SWITCH_TO_WORLD_END_EVENT);
    scheduleUpdate();
    return true;
}

void WorldMapCarmackLayer::update(float /*dt*/) {
    // The count is read before it is raised, so the very first frame already refreshes the city.
    const int32_t frame = _frameCount++;
    if (frame % kKingdomCityRefreshFrames != 0) return;
    updateKingdomCityShield();
    updateKingdomCityStatus();
    updateKingdomCityAllianceFlag();
}

void WorldMapCarmackLayer::setBackgroundBatchNode(engine::Node* node) {
    if (node != nullptr) _backgroundBatchNode = node;
}

void WorldMapCarmackLayer::setSpriteBatchNode(engine::Node* node) {
    if (node == nullptr) return;
    _spriteBatchNode = node;
    // Existing layers get the node too, but sprites already created stay in the node they were
    // added to.
    for (auto& entry : _layers) entry.second->setSpriteBatchNode(node);
}

void WorldMapCarmackLayer::setDarkBatchNode(engine::Node* node) {
    if (node == nullptr) return;
    _darkBatchNode = node;
    for (auto& entry : _layers) entry.second->setDarkBatchNode(node);
}

// The background is checked on each call because its grid is independent of the ring; borders and
// city are redone only when showTiles reports a change, which is also the result.
bool WorldMapCarmackLayer::screenCenterMoveTo(const WorldPoint& tile, bool force) {
    _screenCenter = tile;
    showBackground(tile);
    if (!showTiles(tile, force)) return false;
    showBorders();
    showKingdomCity();
    return true;
}

// Steps whole blocks from the centre's minimum tile: with a minimum of (16, 32), position 5 gives
// (24, 32) and position 0 gives (8, 16). z stays the centre's, and position must be 0 to 8.
MapViewArea WorldMapCarmackLayer::getTargetMapViewArea(const MapViewArea& centre, int32_t position) {
    const WorldPoint& min = centre.getMinTile();
    const WorldPoint tile{min.x + static_cast<float>(kColumnOffset[position] * MapViewArea::kWidth),
                          min.y + static_cast<float>(kRowOffset[position] * MapViewArea::kHeight), min.z};
    return MapViewArea(tile);
}

void WorldMapCarmackLayer::initLayers(const WorldPoint& tile) {
    if (!_areas.empty() || !_layers.empty()) return;
    const MapViewArea centre(tile);
    for (int32_t p = 0; p < kRingSize; ++p) {
        const MapViewArea area = getTargetMapViewArea(centre, p);
        _areas.emplace(p, area);
        WorldMapCarmackAreaLayer* layer = WorldMapCarmackAreaLayer::create();
        if (layer == nullptr) continue;
        addChild(layer);
        _layers[p] = layer;
        // The nodes go in before moveTo, which neither draws nor records the area while the
        // terrain node is null.
        layer->setSpriteBatchNode(_spriteBatchNode);
        layer->setDarkBatchNode(_darkBatchNode);
        layer->moveTo(area, false);
    }
}

bool WorldMapCarmackLayer::showTiles(const WorldPoint& tile, bool force) {
    const MapViewArea centre(tile);
    if (_areas.size() < static_cast<std::size_t>(kRingSize)) {
        initLayers(tile);
        return true;
    }
    if (_areas.size() > static_cast<std::size_t>(kRingSize)) return false;
    if (!force && _areas.at(CENTER).getId() == centre.getId()) return false;

    // Redrawing in place is the fallback, for a jump past all neighbours and for a forced redraw
    // with the same centre. Position 4 is left out of the search because its entry in
    // recentringFor is empty and would leave the ring without blocks.
    const Recentring* tables = &redrawInPlace();
    for (int32_t k : {0, 1, 2, 3, 5, 6, 7, 8}) {
        const auto held = _areas.find(k);
        if (held != _areas.end() && held->second.getId() == centre.getId()) {
            tables = &recentringFor(k);
            break;
        }
    }

    // Built beside the old maps because the moves overlap: for k = 0, 0 goes to 4 while 4 goes to
    // 8, and writing in place would overwrite a layer before it had moved.
    AreaMap newAreas(10);
    LayerMap newLayers(10);
    const auto heldBoth = [this](int32_t old) {
        return holdsPosition(_areas.count(old) > 0, "((_areas).find((it->first)) != (_areas).end())") &&
               holdsPosition(_layers.count(old) > 0, "((_layers).find((it->first)) != (_layers).end())");
    };
    for (const Move& move : tables->keep) {
        if (!heldBoth(move.from)) continue;
        // A kept layer already shows its block, just under another ring position, so it is redrawn
        // only when forced.
        if (force) _layers[move.from]->moveTo(getTargetMapViewArea(centre, move.to), true);
        newAreas.emplace(move.to, _areas.at(move.from));
        newLayers[move.to] = _layers[move.from];
    }
    for (const Move& move : tables->reuse) {
        if (!heldBoth(move.from)) continue;
        const MapViewArea target = getTargetMapViewArea(centre, move.to);
        _layers[move.from]->moveTo(target, force);
        newAreas.emplace(move.to, target);
        newLayers[move.to] = _layers[move.from];
    }

    WorldManager* world = WorldManager::getInstance();
    for (const auto& old : _areas) {
        if (!old.second.onGrid()) continue;
        // Compared by id over the whole new ring, as a block may stay under another position.
        // Areas off the grid are skipped above because they are not entered as requests below
        // either.
        const bool stays = std::any_of(newAreas.begin(), newAreas.end(),
                                       [&old](const auto& entry) { return entry.second.getId() == old.second.getId(); });
        if (!stays && world != nullptr) world->removeMapAreaRequest(old.second);
    }
    std::vector<int64_t> ids;
    for (const auto& entry : newAreas) {
        if (entry.second.onGrid()) ids.push_back(entry.second.getId());
    }
    // The swap precedes requestAreas, which walks _layers and has to see the new ring.
    _layers.swap(newLayers);
    _areas.swap(newAreas);
    if (testMode()) {
        ENGINE_CHECK(_areas.size() == 9, "_areas.size() == 9");
        ENGINE_CHECK(_layers.size() == 9, "_layers.size() == 9");
    }
    requestAreas(ids);
    return true;
}

// Enters the blocks one by one and sends once at the end. A layer is matched by the area it really
// shows, not by its position. The ids passed by showTiles include kept blocks, so a lapsed request
// of theirs is entered again.
void WorldMapCarmackLayer::requestAreas(const std::vector<int64_t>& ids) {
    WorldManager* world = WorldManager::getInstance();
    if (world == nullptr || ids.empty()) return;
    for (int64_t id : ids) {
        for (auto& entry : _layers) {
            WorldMapCarmackAreaLayer* layer = entry.second;
            const MapViewArea& area = layer->getMapViewArea();
            if (area.getId() != id) continue;
            // Entered first: a record whose 10 s ran out is dropped here, so
            // the area counts as asked for anew and waits for its answer.
            world->addMapAreaRequest(area);
            layer->setRequesting(!world->isMapAreaRequested(area));
        }
    }
    world->asyncSend();
}

// Only the middle block counts; a wait in one of the outer eight does not show here.
bool WorldMapCarmackLayer::isRequesting() const {
    const auto centre = _layers.find(CENTER);
    return centre != _layers.end() && centre->second->isRequesting();
}

template <typename Map>
void WorldMapCarmackLayer::forget(Map& map) {
    if (map.empty()) return;
    map.clear();
    Map(10).swap(map);
}

// Each block is represented by its minimum corner alone, given twice as a rectangle of one point.
// An unchanged set of corners sends nothing, so repeated calls cost only the comparison.
void WorldMapCarmackLayer::subscribeMapAreas() {
    MapArea::Table wanted(10);
    for (const auto& entry : _layers) {
        const MapViewArea& a = entry.second->getMapViewArea();
        const int64_t key = MapArea::getMapAreaId(a.getMinX(), a.getMinY());
        if (wanted.count(key) == 0) wanted.emplace(key, MapArea(a.getMinX(), a.getMinY(), a.getMinX(), a.getMinY()));
    }
    if (!isDifferentArea(wanted, _subscribedAreas)) return;
    forget(_subscribedAreas);
    for (const auto& entry : wanted) _subscribedAreas.emplace(entry.first, entry.second);
    WorldManager* world = WorldManager::getInstance();
    if (world != nullptr) world->doSubscribeMapAreas(wanted);
}

// Only the keys decide. They are sorted first so that the tables' iteration order does not matter:
// 7, 3 and 3, 7 count as equal.
bool WorldMapCarmackLayer::isDifferentArea(const MapArea::Table& a, const MapArea::Table& b) {
    if (a.size() != b.size()) return true;
    const auto sortedKeys = [](const MapArea::Table& table) {
        std::vector<int64_t> keys;
        keys.reserve(table.size());
        for (const auto& entry : table) keys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    return sortedKeys(a) != sortedKeys(b);
}

// An empty record differs from any ring that has blocks, so the next subscribeMapAreas after a
// login sends the subscription again even if the ring has not moved.
void WorldMapCarmackLayer::onUserLogin(const engine::Notice& /*object*/) { forget(_subscribedAreas); }

void WorldMapCarmackLayer::onMainSceneModeSwitched(const engine::Notice& /*object*/) { forget(_subscribedAreas); }

// Works in three steps: keep the sprites still in range, collect the places without one, then fill
// those. Whatever is left over is hidden and pooled at the end.
void WorldMapCarmackLayer::showBackground(const WorldPoint& tile) {
    const engine::Vec2 c = MapViewArea::getAllServerTileFromTile(tile);
    const int32_t cx = WorldMapCarmackAreaLayer::floorToInt(c.x);
    const int32_t cy = WorldMapCarmackAreaLayer::floorToInt(c.y);
    // The centre no tile has maps to the grid's corner like a tile of a
    // kingdom missing from the layout: it must never count as built.
    if (!isNoTile(_backgroundCenter)) {
        const engine::Vec2 l = MapViewArea::getAllServerTileFromTile(_backgroundCenter);
        const int32_t lx = WorldMapCarmackAreaLayer::floorToInt(l.x);
        const int32_t ly = WorldMapCarmackAreaLayer::floorToInt(l.y);
        // x - x % n rounds down to the grid's step: were n 8, columns 17 and 23 would both give 16
        // and nothing would be rebuilt.
        if (lx - lx % kBackgroundColumns == cx - cx % kBackgroundColumns &&
            ly - ly % kBackgroundRows == cy - cy % kBackgroundRows)
            return;
    }
    _backgroundCenter = tile;

    SpriteMap kept(10);
    std::vector<WorldPoint> missing;
    for (int32_t i = cx - 8; i <= cx + 8; ++i) {
        // One sprite per grid cell, at the place with remainder 1. In C++ the remainder of a
        // negative number is never positive, so columns below 0 are passed over here.
        if (i % kBackgroundColumns != 1) continue;
        for (int32_t j = cy - 24; j <= cy + 24; ++j) {
            if (j % kBackgroundRows != 1) continue;
            const WorldPoint t =
                MapViewArea::getTileFromAllServerTile(engine::Vec2(static_cast<float>(i), static_cast<float>(j)));
            if (!MapViewArea::isPointValid(t)) continue;
            const int64_t id = TileData::generateId(t);
            const auto held = _backgroundSprites.find(id);
            if (held != _backgroundSprites.end()) {
                held->second->setVisible(true);
                kept[id] = held->second;
                // Taken out at once, so that what remains after the loops is just the sprites out
                // of range.
                _backgroundSprites.erase(held);
            } else {
                missing.push_back(t);
            }
        }
    }
    SpritePool leftovers;
    for (const auto& entry : _backgroundSprites) leftovers.push_back(entry.second);
    _backgroundSprites.clear();
    SpriteMap(10).swap(_backgroundSprites);

    for (const WorldPoint& t : missing) {
        const int64_t id = TileData::generateId(t);
        engine::Sprite* sprite = nullptr;
        // Sprites that just fell out of range are used before the pool, and creation comes last;
        // the first two sources are already children of a batch node.
        if (!leftovers.empty()) {
            sprite = leftovers.front();
            leftovers.pop_front();
        } else if (!_backgroundPool.empty()) {
            sprite = _backgroundPool.front();
            _backgroundPool.pop_front();
        } else if (_backgroundBatchNode != nullptr) {
            sprite = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame);
            if (sprite != nullptr) _backgroundBatchNode->addChild(sprite);
        }
        if (sprite == nullptr) {
            // Without the frame (or a node to hold it) the block stays bare.
            static bool named = false;
            if (!named) engine::Log::error("world map: no frame %s", kBackgroundFrame);
            named = true;
            continue;
        }
        // The picture hangs from its top-left corner, shifted off the tile: (9, 17) gives (7.5,
        // 16). The floor drops any fraction first.
        const WorldPoint corner{std::floor(t.x) - 1.5f, std::floor(t.y) - 1.0f, t.z};
        sprite->setAnchorPoint(engine::Vec2(0, 1));
        sprite->setPosition(MapViewArea::getViewPos(corner));
        sprite->setLocalZOrder(getWorldZOrder(WorldMapCarmackAreaLayer::kTileZBase, corner));
        sprite->setDataIndex(id);
        sprite->setVisible(true);
        kept[id] = sprite;
    }
    _backgroundSprites.swap(kept);
    for (engine::Sprite* sprite : leftovers) {
        sprite->setVisible(false);
        _backgroundPool.push_back(sprite);
    }
}

void WorldMapCarmackLayer::showReplaceTile(const WorldPoint& tile, const std::string& frameName) {
    for (auto& entry : _layers) entry.second->showReplaceTile(tile, frameName);
}

void WorldMapCarmackLayer::showNormalTile(const WorldPoint& tile) {
    for (auto& entry : _layers) entry.second->showNormalTile(tile);
}

// Outside the city's zone the tap is posted again as a normal tile click, which the block holding
// the tile answers with its flash; inside, it goes to showKingdomCityClicked instead. The zone is
// judged by x and y alone, whatever the server.
void WorldMapCarmackLayer::onTileClicked(const engine::Notice& object) {
    int x = 0;
    int y = 0;
    int serverId = 0;
    if (!WorldMapCarmackAreaLayer::readTappedTile(object, x, y, serverId)) return;
    if (!WorldController::isInKingdomCitySpriteZone(x, y)) {
        WorldMapCarmackAreaLayer::postTile(UI_WORLD_NORMAL_TILE_CLICKED, x, y, serverId);
        return;
    }
    showKingdomCityClicked(x, y, serverId);
}
