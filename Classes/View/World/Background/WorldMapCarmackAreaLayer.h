#pragma once
// The terrain of one block of the world map (8 x 16 all-server tiles): one
// terrain sprite per tile of the block, its picture from the world tile
// tables, and a dark overlay on each tile of another kingdom than the
// player's. The ring of blocks moves the layer from block to block; its
// sprites are kept and only re-pictured and re-placed. The sprites live in
// the ring's shared batch nodes, which own them.
//
// It also tracks whether the block's map data was asked for and has not come
// yet: an answer touching the block ends the wait, and so does the end of
// the request's lifetime (10 s), so that a lost answer does not keep the
// map waiting. A tap on one of its tiles flashes the tile and then asks for
// the tile's window ("ui_world_show_tile_window").
//
// GL thread only.

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "2d/Layer.h"
#include "Data/World/WorldPoint.h"
#include "View/World/MapViewArea.h"
#include "core/Notice.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class NoStrenchingSprite;

class WorldMapCarmackAreaLayer : public engine::Layer {
public:
    // Frames of the overlay of another kingdom's tile and of the tap flash.
    static constexpr const char* kDarkFrame = "black_001.png";
    static constexpr const char* kFlashFrame = "black_002.png";
    // Seconds of the flash's fade in and of its fade out.
    static constexpr float kFlashFadeSeconds = 0.3f;
    // Local z-order base of the layer node and of the tile sprites.
    static constexpr int kLayerZBase = 1000;
    static constexpr int kTileZBase = 2000;

    // Null when init fails.
    static WorldMapCarmackAreaLayer* create();
    ~WorldMapCarmackAreaLayer() override;

    bool init() override;

    // Draws the block: nothing without a terrain batch node; nothing for the
    // block already drawn unless forced.
    void moveTo(const MapViewArea& area, bool force);
    // Shows (tile of another kingdom) or hides the overlay of one cell.
    void showDarkArea(const WorldPoint& tile, int64_t key);

    // Null is ignored.
    void setSpriteBatchNode(engine::Node* node);
    void setDarkBatchNode(engine::Node* node);
    engine::Node* getSpriteBatchNode() const { return _spriteBatchNode; }
    engine::Node* getDarkBatchNode() const { return _darkBatchNode; }

    // Waiting for the block's map data; the wait lapses with the request.
    void setRequesting(bool requesting);
    bool isRequesting() const;

    const MapViewArea& getMapViewArea() const { return _mapViewArea; }
    bool hasArea() const { return _hasArea; }

    // Shows the frame on the tile's terrain sprite / the tile's own picture
    // again, when this block holds the tile's cell.
    void showReplaceTile(const WorldPoint& tile, const std::string& frameName);
    void showNormalTile(const WorldPoint& tile);

    void onMapDataUpdated(const engine::Notice& object);
    void onNormalTileClicked(const engine::Notice& object);

    // The "x", "y" and "server_id" of a tap's payload; false when one lacks.
    static bool readTappedTile(const engine::Notice& object, int& x, int& y, int& serverId);
    // Posts the notice with {"x", "y", "server_id"}.
    static void postTile(const char* name, int x, int y, int serverId);
    // Runs the tap flash on a sprite already placed: fade in, ask for the
    // tile's window, fade out, gone.
    static void flashThenShowWindow(engine::Sprite* flash, int x, int y, int serverId);

    // The cell key of column i and row j of the block.
    static int64_t cellKey(int32_t i, int32_t j);
    // A map coordinate floored / truncated toward zero; 0 for what no int
    // holds.
    static int32_t floorToInt(float value);
    static int32_t truncated(float value);

    const std::unordered_map<int64_t, engine::Sprite*>& getTileSprites() const { return _tileSprites; }
    const std::unordered_map<int64_t, NoStrenchingSprite*>& getDarkSprites() const { return _darkSprites; }
    const std::deque<NoStrenchingSprite*>& getDarkSpritePool() const { return _darkSpritePool; }

protected:
    WorldMapCarmackAreaLayer();

private:
    // The cell key of a tile this block holds; false when the tile lies
    // outside it (or on its far edge, whose cells belong to the neighbour).
    bool keyOfTile(const WorldPoint& tile, int64_t& key) const;
    // The terrain sprite of the tile's cell, or null.
    engine::Sprite* tileSpriteOf(const WorldPoint& tile) const;
    // Re-pictures, places and tags one cell's terrain sprite.
    void drawCell(int32_t i, int32_t j);
    // Hides the cell's overlay sprite, if it has one, into the pool.
    void releaseDarkSprite(int64_t key);

    MapViewArea _mapViewArea;
    std::unordered_map<int64_t, engine::Sprite*> _tileSprites;
    std::unordered_map<int64_t, NoStrenchingSprite*> _darkSprites;
    std::deque<NoStrenchingSprite*> _darkSpritePool;
    engine::Node* _spriteBatchNode = nullptr;
    engine::Node* _darkBatchNode = nullptr;
    bool _requesting = false;
    bool _hasArea = false;
    // Steady milliseconds (RequestWait::now) when the wait began.
    int64_t _requestTime = 0;
};
