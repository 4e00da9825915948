// The map's streaming requests: the table of blocks asked for, "nlm", "sma"
// and "nlbp".
#include <exception>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/LoadingConstants.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/TileData.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "View/World/MapViewArea.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace {
constexpr const char* kAreasKey = "cross_map_area";
constexpr const char* kPointsKey = "cross_map_points";

// An empty list sends no request, so a pass that found nothing new costs no traffic. The list is
// taken by value, so callers move theirs in and must not read it afterwards. Without a client the
// request is dropped and the caller is not told.
void send(const std::string& command, const char* key, engine::ValueVector list) {
    if (list.empty()) return;
    SFSClient* client = SFSClient::getInstance();
    if (client != nullptr) client->send(SFSExtensionRequest(command, {{key, engine::Value(std::move(list))}}, false));
}

engine::Value bounds(const MapArea& area) {
    return engine::Value(engine::ValueVector{engine::Value(area.minX), engine::Value(area.minY),
                                             engine::Value(area.maxX), engine::Value(area.maxY)});
}

// A coordinate that floorTileCoordinate refuses becomes 0, so the caller goes on with a defined
// position instead of stopping.
int32_t flooredOrZero(float value) {
    int32_t out = 0;
    return floorTileCoordinate(value, out) ? out : 0;
}

// Runs a change of the table, logging what it throws; the lock is released
// by the caller's guard either way.
template <typename Change>
void guarded(Change change) {
    // std::logic_error derives from std::exception, so its handler must stand first or the general
    // one would take both. Changes made before the throw stay: nothing is rolled back here.
    try {
        change();
    } catch (const std::logic_error& e) {
        engine::Log::error("WorldManager logic error %s", e.what());
    } catch (const std::exception& e) {
        engine::Log::error("WorldManager error %s", e.what());
    }
}
}  // namespace

void WorldManager::start() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Removing first keeps a single registration when start runs again; otherwise each login would
    // be handled twice.
    centre.removeObserver(this, LOADING_USER_LOGIN_OK);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserLogin(object); }, LOADING_USER_LOGIN_OK);
    observesLogin_ = true;
}

void WorldManager::onUserLogin(const engine::Notice& /*object*/) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (mapAreas.empty()) return;
    mapAreas.clear();
    // clear drops the entries; the swap then gives the old table's storage to the temporary, which
    // frees it at the end of the statement and leaves a newly built table.
    MapAreaMap(10).swap(mapAreas);
}

void WorldManager::doGetMapData(const WorldPoint& tile) {
    const int64_t start = engine::Clock::steadyMillis();
    const engine::Vec2 centre = MapViewArea::getAllServerTileFromTile(tile);
    const int32_t cx = flooredOrZero(centre.x);
    const int32_t cy = flooredOrZero(centre.y);
    engine::ValueVector list;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        guarded([&] {
            // Nine points, one block apart, with the centre in the middle: for cx = 0 the x values
            // are -kWidth, 0 and kWidth, each paired with three y values. Every area has equal
            // minimum and maximum corners, so what is sent names a point, not a span.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const int32_t x = cx + MapViewArea::kWidth * dx;
                    const int32_t y = cy + MapViewArea::kHeight * dy;
                    const MapArea area(x, y, x, y);
                    MapArea::addMapArea(mapAreas, area);
                    list.push_back(bounds(area));
                }
            }
            for (auto& entry : mapAreas) {
                entry.second.requested = true;
                entry.second.time = start;
            }
        });
    }
    // Sent after the scope above has closed, so the client is never called with the mutex held. If
    // the change threw halfway, the points listed before the throw still go out.
    send("nlm", kAreasKey, std::move(list));
}

void WorldManager::addMapAreaRequest(const MapViewArea& area) {
    if (!area.onGrid()) return;
    std::lock_guard<std::recursive_mutex> lock(mutex);
    guarded([&] {
        MapArea::addMapArea(mapAreas, MapArea(area.getMinX(), area.getMinY(), area.getMaxX(), area.getMaxY()));
    });
}

void WorldManager::removeMapAreaRequest(const MapViewArea& area) {
    if (!area.onGrid()) return;
    std::lock_guard<std::recursive_mutex> lock(mutex);
    guarded([&] {
        // The id is made from the minimum corner, the same key the other lookups use. A block
        // already marked as requested stays in the table, so only one still waiting for asyncSend
        // can be withdrawn.
        const auto found = mapAreas.find(MapArea::getMapAreaId(area.getMinX(), area.getMinY()));
        if (found != mapAreas.end() && !found->second.requested) mapAreas.erase(found);
    });
}

bool WorldManager::hasMapArea(const MapViewArea& area) const {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Only the minimum corner decides the match; the maximum corner is not compared. Unlike adding
    // and removing, this lookup does not ask onGrid first.
    return mapAreas.count(MapArea::getMapAreaId(area.getMinX(), area.getMinY())) > 0;
}

bool WorldManager::isMapAreaRequested(const MapViewArea& area) const {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const auto found = mapAreas.find(MapArea::getMapAreaId(area.getMinX(), area.getMinY()));
    return found != mapAreas.end() && found->second.requested;
}

void WorldManager::asyncSend() {
    const int64_t now = engine::Clock::steadyMillis();
    engine::ValueVector list;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        guarded([&] {
            for (auto& entry : mapAreas) {
                // The mark makes each entry go out once: a second pass over an unchanged table
                // collects nothing, and send then drops the empty list.
                if (entry.second.requested) continue;
                entry.second.requested = true;
                entry.second.time = now;
                list.push_back(bounds(entry.second));
            }
        });
    }
    // Sent whether or not the request reaches the server: an unanswered
    // block is asked for again once it expires and the view adds it anew.
    send("nlm", kAreasKey, std::move(list));
}

void WorldManager::doSubscribeMapAreas(const MapAreaMap& areas) {
    // Works on the caller's map alone, neither reading nor marking the member table, so no lock is
    // taken. Duplicates are judged by the id of the rebuilt block and not by the map's key; of two
    // entries with the same id the first one visited is sent.
    std::unordered_set<int64_t> seen;
    engine::ValueVector list;
    for (const auto& entry : areas) {
        const MapArea& given = entry.second;
        const MapArea block(given.minX, given.minY, given.maxX, given.maxY);
        if (!seen.insert(block.getMapAreaId()).second) continue;
        list.push_back(engine::Value(
            engine::ValueMap{{"minX", block.minX}, {"minY", block.minY}, {"maxX", block.maxX}, {"maxY", block.maxY}}));
    }
    send("sma", kAreasKey, std::move(list));
}

void WorldManager::doGetMapTiles(const std::vector<WorldPoint>& tiles) {
    // Ids keep the order of the given tiles and duplicates are sent as they come. No tiles means
    // no request.
    engine::ValueVector ids;
    ids.reserve(tiles.size());
    for (const WorldPoint& tile : tiles)
        ids.push_back(engine::Value(static_cast<long long>(TileData::generateId(tile))));
    send("nlbp", kPointsKey, std::move(ids));
}

WorldManager::MapAreaMap WorldManager::getMapAreas() const {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // The copy is made while the lock is held, so the caller can walk it without the mutex; later
    // changes of the table do not show in it.
    return mapAreas;
}
