#pragma once
// One block of the map as the map requests and subscriptions name it: 8 x 16
// all-server tiles whose corner lies on multiples of 8 and 16, kept in the
// world manager's table while it is wanted or was sent in the last 10 s.
// Built aligned toward zero and clamped to the grid (0..50688 x 0..101376);
// at the far edges a block can be empty (minX == maxX or minY == maxY).
//
// A plain value, copied into the table. The table's operations run under the
// world manager's lock.
// Any thread: a plain value; the world manager's lock guards the table of them.

#include <cstdint>
#include <unordered_map>

class MapArea {
public:
    // The table of blocks by map-area id.
    using Table = std::unordered_map<int64_t, MapArea>;
    // How long a sent block counts as asked for, and a wanted one is kept.
    static constexpr int64_t kLifetimeMs = 10000;

    // The aligned, clamped block of the corners (x0, y0) and (x1, y1), made
    // now and not requested. The same point twice gives the block holding it.
    MapArea(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    // The tile id of the per-server tile holding the all-server point; 0 for
    // a point in a cell without a kingdom.
    static int64_t getMapAreaId(int32_t x, int32_t y);
    int64_t getMapAreaId() const { return getMapAreaId(minX, minY); }

    // Drops the records made or sent more than 10 s ago, then enters the
    // block as wanted unless its id is held: a requested record stays as it
    // is, and so does a wanted one (its time included).
    static void addMapArea(Table& table, const MapArea& area);

    int32_t minX;
    int32_t minY;
    int32_t maxX;
    int32_t maxY;
    // The engine's steady milliseconds when made, or when last sent.
    int64_t time;
    // False while only wanted; true once put into a map-data request.
    bool requested;
};
