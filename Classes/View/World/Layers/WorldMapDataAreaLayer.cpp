/*
 * Draws what stands on the map tiles in a window around the screen centre and keeps it current as
 * the centre moves and the data changes. A move plans the window's tiles anew in updateTasks,
 * while notifications append changed tiles to refreshTasks. updateTask then does at most one step
 * per call: recycling first, then refreshes, then the planned tiles. Each tile drawn is looked up
 * afresh in the world store, and every mark it should show is built while the others go back to
 * their pools. The maps from tile id to element are the shared state, and an element's signature
 * tells whether it still matches its tile.
 */
#include "View/World/Layers/WorldMapDataAreaLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "Constants/ObserverTable.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Notices.h"
#include "Logic/World/WorldManager.h"
#include "Controller/WorldController.h"
#include "Data/World/WorldDistance.h"
#include "View/Notices.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

// The content window reaches this many tiles from the centre on each axis.
constexpr float kContentReach = 18.0f;
// A refresh or update pass stops once the tiles it drew cost this much.
constexpr int kFrameBudget = 10;
// A recycle pass runs only after the window moved this far since the last.
constexpr float kRecycleDistance = 50.0f;

// A rectangle may have a negative width or height, so its bounds are taken from both corners:
// origin 10 with width -4 runs from 6 to 10.
float minX(const engine::Rect& r) { return std::min(r.origin.x, r.origin.x + r.size.width); }
float maxX(const engine::Rect& r) { return std::max(r.origin.x, r.origin.x + r.size.width); }
float minY(const engine::Rect& r) { return std::min(r.origin.y, r.origin.y + r.size.height); }
float maxY(const engine::Rect& r) { return std::max(r.origin.y, r.origin.y + r.size.height); }

// Points on the edge count as inside, in line with pushSortedPositions, which lists the bounds as
// well.
bool rectHolds(const engine::Rect& r, const engine::Vec2& p) {
    return p.x >= minX(r) && p.x <= maxX(r) && p.y >= minY(r) && p.y <= maxY(r);
}

// Edges included: rectangles that only touch intersect.
bool rectsMeet(const engine::Rect& a, const engine::Rect& b) {
    return minX(a) <= maxX(b) && minX(b) <= maxX(a) && minY(a) <= maxY(b) && minY(b) <= maxY(a);
}

const engine::ValueMap* payloadOf(const engine::Notice& object) { return object.map(); }

// The value under key when it is a vector; null otherwise.
const engine::ValueVector* vectorAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != engine::Value::Type::VECTOR) return nullptr;
    return &it->second.asValueVector();
}

}  // namespace

// The two areas start from a default point until the first accepted move sets the window. The 10
// given to each map is a starting bucket count, not a limit on its elements.
WorldMapDataAreaLayer::WorldMapDataAreaLayer()
    : contentArea(WorldPoint{}),
      recycledArea(WorldPoint{}),
      dataSprites(10),
      downloadSprites(10),
      occupySprites(10),
      labelBackgrounds(10),
      captureSprites(10),
      levelSprites(10),
      protectSprites(10),
      monsterNodes(10),
      labels(10),
      monsterNameLabels(10),
      monsterTimeLabels(10),
      monsterWidgets(10) {}

WorldMapDataAreaLayer* WorldMapDataAreaLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapDataAreaLayer());
}

// The observers registered in init call members of this object, so they have to go with it.
WorldMapDataAreaLayer::~WorldMapDataAreaLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool WorldMapDataAreaLayer::init() {
    if (!engine::Layer::init()) return false;
    observe_member(this, WorldManager::kMapDataUpdate, &WorldMapDataAreaLayer::onMapDataUpdated);
    observe_member(this, WorldManager::kMapTilesUpdate, &WorldMapDataAreaLayer::onMapTilesUpdated);
    observe_member(this, notice::kWorldMapTileUpdate, &WorldMapDataAreaLayer::onMapTileUpdated);
    observe_member(this, notice::kUiJoinAllianceOk, &WorldMapDataAreaLayer::onJoinOrLeaveLeague);
    // Quitting has its own handler because its answer must first be checked for success; joining
    // and changed settings redraw the window at once.
    observe_member(this, notice::kUiQuitAllianceOk, &WorldMapDataAreaLayer::onLeaveLeague);
    observe_member(this, notice::kUiChangeAllianceSettingOk, &WorldMapDataAreaLayer::onJoinOrLeaveLeague);
    observe_member(this, notice::kUiTileResourceUpdated, &WorldMapDataAreaLayer::onTileResourceUpdated);
    observe_member(this, UI_MONSTER_WILL_PLAY_ATTACK, &WorldMapDataAreaLayer::onMonsterWillPlayAttack);
    observe_member(this, UI_MONSTER_WILL_PLAY_DEAD, &WorldMapDataAreaLayer::onMonsterWillPlayDead);
    observe_member(this, UI_MONSTER_WILL_PLAY_IDLE, &WorldMapDataAreaLayer::onMonsterWillPlayIdle);
    observe_member(this, UI_MONSTER_DID_PLAY_ATTACK, &WorldMapDataAreaLayer::onMonsterDidPlayAttack);
    observe_member(this, UI_MONSTER_DID_PLAY_DEAD, &WorldMapDataAreaLayer::onMonsterDidPlayDead);
    observe_member(this, notice::kUiMonsterResourceUpdated, &WorldMapDataAreaLayer::onMonsterResourceUpdated);
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, "world_map_data_area_per_second");
    return true;
}

// ---- driving -------------------------------------------------------------

bool WorldMapDataAreaLayer::screenCenterMoveTo(const WorldPoint& tile) {
    // Without the container nothing can be drawn. The centre is left as it was, so the same call
    // plans the work once the container is set.
    if (dataSpriteBatchNode == nullptr) return false;
    const engine::Vec2 c = MapViewArea::getAllServerTileFromTile(tile);
    // The distance is taken from the last accepted centre, so small moves add up: two steps of 0.6
    // in one direction make 1.2, and the second one plans anew.
    if (worldDistance(c, screenCenter) < 1.0f) return false;
    screenCenter = c;
    screenCenterTile = tile;
    contentArea = MapViewArea(WorldPoint{tile.x - kContentReach, tile.y - kContentReach, tile.z},
                              WorldPoint{tile.x + kContentReach, tile.y + kContentReach, tile.z});
    // One entry is enough, since recycleMapData reads only whether the queue is empty and not
    // which position it holds.
    recycleTasks.clear();
    recycleTasks.push_back(c);
    // The old plan is dropped because its order and its tiles belong to the former centre.
    // refreshTasks stays, and runTasks sorts out what now lies outside the window.
    updateTasks.clear();
    pushSortedPositions(updateTasks, contentArea.getTileRect(), c);
    return true;
}

bool WorldMapDataAreaLayer::hasUpdateTask() const {
    return !recycleTasks.empty() || !refreshTasks.empty() || !updateTasks.empty();
}

// The first step that returns true ends the call. Recycling leads so that freed elements are in
// the pools before new tiles are drawn, and changed tiles go before the rest of the window. A
// recycle request turned down for too short a move returns false, so drawing still happens in the
// same call.
bool WorldMapDataAreaLayer::updateTask() { return recycleMapData() || refreshMapData() || updateMapData(); }

void WorldMapDataAreaLayer::pushSortedPositions(TileQueue& queue, const engine::Rect& rect,
                                                const engine::Vec2& centre) {
    // Rounding inwards keeps the integer positions inside the rectangle: 1.5 to 4.2 gives 2, 3 and
    // 4. A range from 82 to 118 on both axes gives 37 by 37, or 1369 positions.
    const auto x0 = static_cast<int32_t>(std::ceil(minX(rect)));
    const auto x1 = static_cast<int32_t>(std::floor(maxX(rect)));
    const auto y0 = static_cast<int32_t>(std::ceil(minY(rect)));
    const auto y1 = static_cast<int32_t>(std::floor(maxY(rect)));
    std::vector<engine::Vec2> positions;
    // A rectangle with no integer position inside has an end below its start; cast to size_t, such
    // a count could become a huge reservation. The loops below simply do not run then.
    if (x1 >= x0 && y1 >= y0) {
        positions.reserve(static_cast<size_t>(x1 - x0 + 1) * static_cast<size_t>(y1 - y0 + 1));
    }
    for (int32_t i = x0; i <= x1; ++i) {
        for (int32_t j = y0; j <= y1; ++j) {
            positions.emplace_back(static_cast<float>(i), static_cast<float>(j));
        }
    }
    // Squared distances give the same order without a square root, and the stable sort keeps
    // positions at equal distance in the order of the loops.
    std::stable_sort(positions.begin(), positions.end(), [&](const engine::Vec2& a, const engine::Vec2& b) {
        return distanceSquared(a, centre) < distanceSquared(b, centre);
    });
    // Appends behind what is already queued; a caller that wants a fresh plan clears the queue
    // first.
    queue.insert(queue.end(), positions.begin(), positions.end());
}

// ---- work steps ----------------------------------------------------------

bool WorldMapDataAreaLayer::recycleMapData() {
    if (recycleTasks.empty()) return false;
    // The request is used up even when the move turns out too short, or hasUpdateTask would go on
    // reporting work.
    recycleTasks.clear();
    if (worldDistance(recycledArea.getCenterAllServerTile(), contentArea.getCenterAllServerTile()) < kRecycleDistance) {
        return false;
    }
    // Set only when a pass runs, so the distance keeps growing over several moves. Moves of 20 in
    // one direction give 20, 40 and 60, and the third one recycles.
    recycledArea = contentArea;
    recycleSprites(dataSprites, dataSpritePool);
    recycleSprites(downloadSprites, downloadSpritePool);
    recycleSprites(occupySprites, occupySpritePool);
    recycleSprites(levelSprites, levelSpritePool);
    recycleSprites(labelBackgrounds, labelBackgroundPool);
    recycleSprites(labels, labelPool);
    recycleSprites(captureSprites, captureSpritePool);
    recycleSprites(protectSprites, protectSpritePool);
    removeSprites(monsterNodes);
    recycleSprites(monsterWidgets, monsterWidgetPool);
    recycleSprites(monsterNameLabels, monsterNameLabelPool);
    recycleSprites(monsterTimeLabels, monsterTimeLabelPool);
    return true;
}

bool WorldMapDataAreaLayer::refreshMapData() { return runTasks(refreshTasks); }

bool WorldMapDataAreaLayer::updateMapData() { return runTasks(updateTasks); }

bool WorldMapDataAreaLayer::runTasks(TileQueue& tasks) {
    if (tasks.empty()) return false;
    int cost = 0;
    while (!tasks.empty()) {
        const engine::Vec2 p = tasks.front();
        tasks.pop_front();
        // The window may have moved since the position was queued. Such a tile is not drawn; it
        // asks for a recycle pass instead, as an old element may still stand there.
        if (!rectHolds(contentArea.getTileRect(), p)) {
            recycleTasks.push_back(p);
            continue;
        }
        const WorldPoint tile = MapViewArea::getTileFromAllServerTile(p);
        // Near the border of the map the window covers positions that are no tiles; they are
        // passed over at no cost.
        if (!MapViewArea::isPointValid(tile)) continue;
        cost += doUpdateMapData(tile);
        // The cost is checked after drawing, so the last tile may overshoot the budget. Two cities
        // that cost 6 each reach 12, and the pass ends after the second. Tiles of cost 0 do not
        // use up the budget, so one pass can cross many of them.
        if (cost >= kFrameBudget) return true;
    }
    // Also true when every position was skipped: the queue was worked off, and that counts as this
    // call's step.
    return true;
}

// Clears the tile without asking requireRecycle, since the caller already knows that nothing
// stands there. A new kind of element has to be added here, in recycleMapData and in
// doUpdateMapData, or it would outlive its tile.
void WorldMapDataAreaLayer::recycleTile(int64_t id) {
    recycleSprite(dataSprites, dataSpritePool, id);
    recycleSprite(downloadSprites, downloadSpritePool, id);
    recycleSprite(occupySprites, occupySpritePool, id);
    recycleSprite(levelSprites, levelSpritePool, id);
    recycleSprite(labelBackgrounds, labelBackgroundPool, id);
    recycleSprite(labels, labelPool, id);
    recycleSprite(captureSprites, captureSpritePool, id);
    recycleSprite(protectSprites, protectSpritePool, id);
    removeSprite(monsterNodes, id);
    recycleSprite(monsterWidgets, monsterWidgetPool, id);
    recycleSprite(monsterNameLabels, monsterNameLabelPool, id);
    recycleSprite(monsterTimeLabels, monsterTimeLabelPool, id);
}

int WorldMapDataAreaLayer::doUpdateMapData(const WorldPoint& tile) {
    const int64_t id = TileData::generateId(tile);
    const std::shared_ptr<TileData> data = WorldDataManager::getInstance()->getTileData(id);
    if (data == nullptr || data->isEmptyTile()) {
        // A tile may have been occupied when last drawn, so its old elements go and its own
        // terrain comes back.
        recycleTile(id);
        showNormalTerrain(tile);
        return 0;
    }
    TileData& d = *data;
    // Building is forced throughout, so an element with an unchanged signature is redrawn as well.
    initDataSprite(d, true);
    const bool occupy = canShowOccupy(d);
    if (occupy) {
        initOccupy(d, true);
    } else {
        // A mark that no longer applies has to be taken away here, or a field that lost its
        // occupier would keep the old flag.
        recycleSprite(occupySprites, occupySpritePool, id);
    }
    const bool level = canShowLevel(d);
    if (level) {
        initLevel(d, true);
    } else {
        recycleSprite(levelSprites, levelSpritePool, id);
    }
    const bool label = canShowLabel(d);
    if (label) {
        initLabel(d, true);
    } else {
        recycleSprite(labelBackgrounds, labelBackgroundPool, id);
        recycleSprite(labels, labelPool, id);
    }
    const bool protect = canShowProtect(d);
    if (protect) {
        initProtect(d, true);
    } else {
        recycleSprite(protectSprites, protectSpritePool, id);
    }
    const bool capture = canShowCapture(d);
    if (capture) {
        initCapture(d, true);
    } else {
        recycleSprite(captureSprites, captureSpritePool, id);
    }
    const bool monster = canShowMonster(d);
    if (monster) {
        doUpdateMonsterSpriteAndWidget(d, true);
    } else {
        const WorldController* controller = WorldController::getInstance();
        const int32_t status = controller != nullptr ? controller->getTileAnimationStatus(id) : 0;
        // A monster whose death is still playing keeps its node.
        if (status == TileData::NoAnimation) {
            removeSprite(monsterNodes, id);
            recycleSprite(monsterWidgets, monsterWidgetPool, id);
            recycleSprite(monsterNameLabels, monsterNameLabelPool, id);
            recycleSprite(monsterTimeLabels, monsterTimeLabelPool, id);
        }
    }
    // Name plates and monsters weigh 5, the small marks 1; the tile's picture and the occupier's
    // flag are not counted. A city with plate, level and shield costs 5 + 1 + 1 = 7, so a second
    // one like it ends the pass at 14.
    return 5 * int(label) + int(level) + int(protect) + int(capture) + 5 * int(monster);
}

// ---- show rules ----------------------------------------------------------

bool WorldMapDataAreaLayer::canShowLabel(TileData& data) {
    // Both the occupier and the name are needed, so a city whose name is empty gets no plate.
    return data.getType() == TileData::City && !data.getOccupied().empty() && !data.getOccupiedName().empty();
}

bool WorldMapDataAreaLayer::canShowLevel(TileData& data) {
    const int32_t type = data.getType();
    // Camps, monsters and the kingdom city show no level mark whatever their level, and for the
    // other types a level of 0 or below hides it.
    return type != TileData::Camp && type != TileData::Monster && type != TileData::KingdomCity &&
           data.getLevel() > 0;
}

bool WorldMapDataAreaLayer::canShowOccupy(TileData& data) {
    return !data.getOccupied().empty() && (data.isResource() || data.isMonsterResource());
}

bool WorldMapDataAreaLayer::canShowProtect(TileData& data) { return data.getIsGuard() > 0; }

bool WorldMapDataAreaLayer::canShowCapture(TileData& data) {
    return !data.getKingdomTitles().empty() || data.getHasCapture();
}

// ---- element templates ---------------------------------------------------

template <typename T>
bool WorldMapDataAreaLayer::requireRecycle(ElementMap<T>& map, int64_t id) {
    auto it = map.find(id);
    if (it == map.end()) return false;
    // An entry without an element counts as due, though the two bulk passes skip such entries
    // before they ask.
    if (it->second == nullptr) return true;
    const std::shared_ptr<TileData> data = WorldDataManager::getInstance()->getTileData(id);
    // A tile that left the store or whose record changed makes the element outdated even inside
    // the window, so this is asked before the position.
    if (data == nullptr || it->second->getTextDataId() != data->getClientSignature()) return true;
    return !contentArea.hasPoint(TileData::getTileById(id));
}

template <typename T>
bool WorldMapDataAreaLayer::hasSameSignature(ElementMap<T>& map, int64_t id, TileData& data) {
    auto it = map.find(id);
    // A missing or null element matches nothing, which makes a builder that asks go on and build
    // it.
    return it != map.end() && it->second != nullptr && it->second->getTextDataId() == data.getClientSignature();
}

namespace {
// The element is hidden but not taken from its parent, so it can be shown again without being
// added anew. It joins the back of the pool; the caller still has to erase its map entry, or the
// element would be in use and free at once.
template <typename T>
void hideIntoPool(T* element, std::deque<T*>& pool) {
    element->setPosition(engine::Vec2(0, 0));
    element->setVisible(false);
    pool.push_back(element);
}
}  // namespace

template <typename T>
void WorldMapDataAreaLayer::recycleSprites(ElementMap<T>& map, ElementPool<T>& pool) {
    std::vector<int64_t> gone;
    for (auto& [id, element] : map) {
        if (element != nullptr && requireRecycle(map, id)) {
            hideIntoPool(element, pool);
            gone.push_back(id);
        }
    }
    // Erased after the loop, because erasing an entry during the walk would invalidate the
    // iterator that stands on it.
    for (int64_t id : gone) map.erase(id);
}

template <typename T>
void WorldMapDataAreaLayer::recycleSprite(ElementMap<T>& map, ElementPool<T>& pool, int64_t id) {
    auto it = map.find(id);
    if (it == map.end() || it->second == nullptr) return;
    // The element is read through the iterator, so it goes into the pool before the entry is
    // erased.
    hideIntoPool(it->second, pool);
    map.erase(it);
}

template <typename T>
void WorldMapDataAreaLayer::removeSprites(ElementMap<T>& map) {
    std::vector<int64_t> gone;
    for (auto& [id, node] : map) {
        if (node != nullptr && requireRecycle(map, id)) gone.push_back(id);
    }
    for (int64_t id : gone) removeSprite(map, id);
}

template <typename T>
void WorldMapDataAreaLayer::removeSprite(ElementMap<T>& map, int64_t id) {
    auto it = map.find(id);
    if (it == map.end() || it->second == nullptr) return;
    T* node = it->second;
    // The pointer is copied and the entry erased before the node leaves its parent, which may free
    // it; the map thus holds no pointer to a dead node.
    map.erase(it);
    node->removeFromParent();
}

// The templates are defined in this source file, so other source files can link only to the types
// instantiated here. An element of a new type needs its own line below.
#define KC_DATA_AREA_TEMPLATES(T)                                                                      \
    template bool WorldMapDataAreaLayer::requireRecycle<T>(ElementMap<T>&, int64_t);                  \
    template bool WorldMapDataAreaLayer::hasSameSignature<T>(ElementMap<T>&, int64_t, TileData&);     \
    template void WorldMapDataAreaLayer::recycleSprites<T>(ElementMap<T>&, ElementPool<T>&);          \
    template void WorldMapDataAreaLayer::recycleSprite<T>(ElementMap<T>&, ElementPool<T>&, int64_t);  \
    template void WorldMapDataAreaLayer::removeSprites<T>(ElementMap<T>&);                            \
    template void WorldMapDataAreaLayer::removeSprite<T>(ElementMap<T>&, int64_t);
KC_DATA_AREA_TEMPLATES(engine::Sprite)
KC_DATA_AREA_TEMPLATES(engine::Label)
KC_DATA_AREA_TEMPLATES(engine::BitmapFontLabel)
KC_DATA_AREA_TEMPLATES(engine::Widget)
KC_DATA_AREA_TEMPLATES(engine::Node)
#undef KC_DATA_AREA_TEMPLATES

// ---- notifications -------------------------------------------------------

void WorldMapDataAreaLayer::onMapDataUpdated(const engine::Notice& object) {
    if (object.empty()) return;
    const engine::ValueMap& payload = *payloadOf(object);
    const engine::ValueVector* areas = vectorAt(payload, "cross_map_area");
    // The tile records must be present but are not read here; doUpdateMapData takes them from the
    // world store when the tile's turn comes.
    if (areas == nullptr || vectorAt(payload, "map_data") == nullptr) return;
    std::vector<engine::Vec2> positions;
    const engine::Rect& window = contentArea.getTileRect();
    for (const engine::Value& entry : *areas) {
        if (entry.getType() != engine::Value::Type::VECTOR) continue;
        const engine::ValueVector& bounds = entry.asValueVector();
        // An entry needs four numbers, the x and y of one corner and then of the other; shorter
        // ones are skipped and the rest still count.
        if (bounds.size() < 4) continue;
        const engine::Vec2 from(static_cast<float>(bounds[0].asInt()), static_cast<float>(bounds[1].asInt()));
        const engine::Vec2 to(static_cast<float>(bounds[2].asInt()), static_cast<float>(bounds[3].asInt()));
        const MapViewArea block(MapViewArea::getTileFromAllServerTile(from), MapViewArea::getTileFromAllServerTile(to));
        if (!rectsMeet(block.getTileRect(), window)) continue;
        // Only the part inside the window draws anything; clipping also keeps
        // a huge block from a bad answer from listing millions of positions.
        const engine::Rect& r = block.getTileRect();
        const float x0 = std::max(minX(r), minX(window));
        const float y0 = std::max(minY(r), minY(window));
        // The blocks that get here meet the window, so neither side turns negative. A block from
        // 100 to 140 against a window from 82 to 118 leaves 100 to 118, and one that only touches
        // the edge has width 0 and still lists that edge.
        const engine::Rect clipped(x0, y0, std::min(maxX(r), maxX(window)) - x0, std::min(maxY(r), maxY(window)) - y0);
        TileQueue blockPositions;
        pushSortedPositions(blockPositions, clipped, screenCenter);
        positions.insert(positions.end(), blockPositions.begin(), blockPositions.end());
    }
    if (positions.empty()) return;
    // Each block is sorted by itself, but joined blocks are not; this second sort puts the nearest
    // tiles first across the whole answer. A position in two overlapping blocks stays listed twice
    // and is drawn twice.
    std::stable_sort(positions.begin(), positions.end(), [&](const engine::Vec2& a, const engine::Vec2& b) {
        return distanceSquared(a, screenCenter) < distanceSquared(b, screenCenter);
    });
    refreshTasks.insert(refreshTasks.end(), positions.begin(), positions.end());
}

void WorldMapDataAreaLayer::onMapTilesUpdated(const engine::Notice& object) {
    if (object.empty()) return;
    const engine::ValueVector* points = vectorAt(*payloadOf(object), "cross_map_points");
    if (points == nullptr) return;
    for (const engine::Value& point : *points) {
        // Tiles outside the window are queued too; runTasks filters them when it reaches them.
        refreshTasks.push_back(TileData::getAllServerTileById(point.asInt64()));
    }
}

void WorldMapDataAreaLayer::onMapTileUpdated(const engine::Notice& object) {
    if (object.empty()) return;
    const engine::ValueMap& payload = *payloadOf(object);
    auto it = payload.find("tile_id");
    if (it == payload.end()) return;
    refreshTasks.push_back(TileData::getAllServerTileById(it->second.asInt64()));
}

void WorldMapDataAreaLayer::onJoinOrLeaveLeague(const engine::Notice&) {
    GameUser* user = GameUser::getInstance();
    if (user != nullptr) {
        if (const std::shared_ptr<Village> village = user->getVillage()) {
            // The player's own village tile is asked for separately, wherever it lies, while the
            // redraw below covers just the window and also runs without a user or a village.
            WorldManager::getInstance()->doGetMapTiles({WorldPoint{static_cast<float>(village->getX()),
                                                                   static_cast<float>(village->getY()),
                                                                   static_cast<float>(user->getWorldServerId())}});
        }
    }
    pushSortedPositions(refreshTasks, contentArea.getTileRect(), screenCenter);
}

void WorldMapDataAreaLayer::onLeaveLeague(const engine::Notice& object) {
    // A refused leave changes no colour.
    const auto* answer = object.map();
    // A missing payload or a missing "flag" counts as a refusal, because the default is false.
    if (answer == nullptr || !try_get_bool_value(*answer, "flag", false)) return;
    onJoinOrLeaveLeague(object);
}

void WorldMapDataAreaLayer::onTileResourceUpdated(const engine::Notice&) {
    // The notice does not say here which picture arrived, so every waiting tile is tried again.
    // The list is cleared after the copy, or the next download would queue the same tiles once
    // more.
    refreshTasks.insert(refreshTasks.end(), tileResourceWaits.begin(), tileResourceWaits.end());
    tileResourceWaits.clear();
}
