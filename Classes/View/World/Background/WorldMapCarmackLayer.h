#pragma once
// The ring of nine map areas around the screen centre: terrain, the coarse
// background beneath it, kingdom borders and the kingdom city. It re-centres
// when the centre passes into another area, recycling the area layers that
// left, asks the server for the new areas and keeps the areas on screen
// subscribed.
//
// The ring is 3 x 3 areas of 8 x 16 all-server tiles, each drawn by one
// WorldMapCarmackAreaLayer; a step into a neighbouring area keeps the layers
// whose areas stay and hands the others to the areas that enter. Every
// re-centring enters all nine areas as wanted at the world manager, which
// sends (in one "nlm") only those not asked for in the last 10 s, and
// withdraws the areas that left before their request went out. While the
// map rests the ring's areas are subscribed ("sma") when their set changed,
// and again after a login or a switch to the world map.
//
// A tap ("ui_world_tile_clicked") goes on to the area layers as
// "ui_world_normal_tile_clicked", or, under the kingdom city, to its
// highlight.
//
// GL thread only. The sprites live in the batch nodes the background layer
// hands in, which own them; the maps and pools only refer to them.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "2d/Layer.h"
#include "Data/World/WorldPoint.h"
#include "Logic/World/MapArea.h"
#include "View/World/MapViewArea.h"
#include "core/Notice.h"

namespace engine {
class Node;
class Sprite;
class Texture;
class Widget;
}  // namespace engine
class AsyncImageLoader;
class WorldMapCarmackAreaLayer;

class WorldMapCarmackLayer : public engine::Layer {
public:
    // The cells of the ring, row by row from the top of the screen.
    enum CarmackPosition : int32_t {
        TOP_LEFT = 0,
        TOP = 1,
        TOP_RIGHT = 2,
        LEFT = 3,
        CENTER = 4,
        RIGHT = 5,
        BOTTOM_LEFT = 6,
        BOTTOM = 7,
        BOTTOM_RIGHT = 8,
    };
    static constexpr int32_t kRingSize = 9;

    // The coarse background's frame, one sprite per 4 x 8 all-server tiles.
    static constexpr const char* kBackgroundFrame = "map_bg_1.png";
    static constexpr int32_t kBackgroundColumns = 4;
    static constexpr int32_t kBackgroundRows = 8;
    // The kingdom city refreshes on every this many frames.
    static constexpr int32_t kKingdomCityRefreshFrames = 10;

    using AreaMap = std::unordered_map<int64_t, MapViewArea>;
    using LayerMap = std::unordered_map<int32_t, WorldMapCarmackAreaLayer*>;
    using SpriteMap = std::unordered_map<int64_t, engine::Sprite*>;
    using SpritePool = std::deque<engine::Sprite*>;

    // Null when init fails.
    static WorldMapCarmackLayer* create();
    ~WorldMapCarmackLayer() override;

    void update(float dt) override;
    bool init() override;

    // Null is ignored; the terrain and dark nodes go on to every area layer.
    void setBackgroundBatchNode(engine::Node* node);
    void setSpriteBatchNode(engine::Node* node);
    void setDarkBatchNode(engine::Node* node);

    // True when the ring changed.
    bool screenCenterMoveTo(const WorldPoint& tile, bool force);
    // The ring update: built, re-centred, or (false) left as it was.
    bool showTiles(const WorldPoint& tile, bool force);
    // The first build of the ring around the tile; no request goes out.
    void initLayers(const WorldPoint& tile);
    // The area at a position of the ring around a centre area.
    static MapViewArea getTargetMapViewArea(const MapViewArea& centre, int32_t position);
    // Map data of the ring is being fetched.
    bool isRequesting() const;
    void subscribeMapAreas();
    // The two sets differ in their keys (the stored areas are not compared).
    static bool isDifferentArea(const MapArea::Table& a, const MapArea::Table& b);

    // The coarse background around the tile.
    void showBackground(const WorldPoint& tile);
    // On to every area layer: the one holding the tile's cell re-pictures it.
    void showReplaceTile(const WorldPoint& tile, const std::string& frameName);
    void showNormalTile(const WorldPoint& tile);

    void onTileClicked(const engine::Notice& object);
    void onUserLogin(const engine::Notice& object);
    void onMainSceneModeSwitched(const engine::Notice& object);

    const AreaMap& getAreas() const { return _areas; }
    const LayerMap& getLayers() const { return _layers; }
    const SpriteMap& getBackgroundSprites() const { return _backgroundSprites; }
    const SpritePool& getBackgroundPool() const { return _backgroundPool; }
    const MapArea::Table& getSubscribedAreas() const { return _subscribedAreas; }
    const WorldPoint& getScreenCenter() const { return _screenCenter; }
    engine::Node* getBackgroundBatchNode() const { return _backgroundBatchNode; }
    engine::Node* getSpriteBatchNode() const { return _spriteBatchNode; }
    engine::Node* getDarkBatchNode() const { return _darkBatchNode; }

protected:
    WorldMapCarmackLayer();

private:
    // Empties a map, giving it a fresh table when it held entries.
    template <typename Map>
    static void forget(Map& map);
    // Enters the ring's areas as wanted and sends once.
    void requestAreas(const std::vector<int64_t>& ids);

    AreaMap _areas;
    LayerMap _layers;
    engine::Node* _backgroundBatchNode = nullptr;
    engine::Node* _spriteBatchNode = nullptr;
    engine::Node* _darkBatchNode = nullptr;
    SpriteMap _horizontalBorderSprites;
    SpriteMap _verticalBorderSprites;
    SpriteMap _backgroundSprites;
    SpritePool _horizontalBorderPool;
    SpritePool _verticalBorderPool;
    SpritePool _backgroundPool;
    engine::Node* _kingdomCityNode = nullptr;
    engine::Node* _kingdomCityUINode = nullptr;
    engine::Sprite* _kingdomCitySprite = nullptr;
    engine::Sprite* _kingdomCityShield = nullptr;
    engine::Widget* _kingdomCityWidget = nullptr;
    MapArea::Table _subscribedAreas;
    std::shared_ptr<AsyncImageLoader> _kingdomCityLoader;
    int32_t _frameCount = 0;
    WorldPoint _backgroundCenter;
    WorldPoint _screenCenter;
    bool _kingdomCityLoaded = false;

    // Kingdom borders and the kingdom city (WorldMapCarmackLayerKingdom.cpp).
public:
    // The kingdom edge a border runs along.
    enum BorderDirection : int32_t {
        BORDER_LEFT = 0,   // x = 0
        BORDER_RIGHT = 1,  // x = 511
        BORDER_UP = 2,     // y = 0
        BORDER_DOWN = 3,   // y = 1023
    };

    // Some area of the ring touches a kingdom edge that is shown.
    bool hasBorders();
    // The area holds a tile of that edge.
    bool hasBorders(MapViewArea& area, BorderDirection direction);
    // A tile of that edge inside the area, or (0, 0, 0).
    WorldPoint getBorderVec3(MapViewArea& area, BorderDirection direction);
    // The sprite for a border key: the one in use under it, else a pooled
    // one, else a new one in the terrain batch; the caller stores it.
    engine::Sprite* getBorderHorizontalSprite(int64_t key);
    engine::Sprite* getBorderVerticalSprite(int64_t key);
    // Redraws every border sprite of the ring; with no border in the ring
    // all of them go back to the pools.
    void showBorders();
    // One edge's border in one area; false when the area has none.
    bool doShowLeftBorders(MapViewArea& area);
    bool doShowRightBorders(MapViewArea& area);
    bool doShowUpBorders(MapViewArea& area);
    bool doShowDownBorders(MapViewArea& area);

    // Some area of the ring holds a shown kingdom's city tile (256, 512).
    bool hasKingdomCity();
    // Shows, refreshes or removes the kingdom city of the screen centre's
    // kingdom; the first time it only starts loading its sheet.
    void showKingdomCity();
    // The containers of the city (sprite, shield) and of its panel, made once
    // beside the terrain batch, above it.
    void initKindomCityBatchNode();
    void initKindomCityUINode();
    // Places the city sprite and its panel once the sheet is in.
    void doInitKingdomCity();
    void onKingdomCityResourceLoaded(engine::Texture* texture);
    // The shield, the war state's text and the king's flag from the kingdom's
    // war data in the world store; nothing changes without a record.
    void updateKingdomCityShield();
    void updateKingdomCityStatus();
    void updateKingdomCityAllianceFlag();
    // A tap on a tile under the kingdom city: its highlight, then the tile's
    // window.
    void showKingdomCityClicked(int x, int y, int serverId);

    const SpriteMap& getHorizontalBorderSprites() const { return _horizontalBorderSprites; }
    const SpriteMap& getVerticalBorderSprites() const { return _verticalBorderSprites; }
    const SpritePool& getHorizontalBorderPool() const { return _horizontalBorderPool; }
    const SpritePool& getVerticalBorderPool() const { return _verticalBorderPool; }
    engine::Node* getKingdomCityNode() const { return _kingdomCityNode; }
    engine::Node* getKingdomCityUINode() const { return _kingdomCityUINode; }
    engine::Sprite* getKingdomCitySprite() const { return _kingdomCitySprite; }
    engine::Sprite* getKingdomCityShield() const { return _kingdomCityShield; }
    engine::Widget* getKingdomCityWidget() const { return _kingdomCityWidget; }
    bool isKingdomCityLoaded() const { return _kingdomCityLoaded; }

private:
    engine::Sprite* takeBorderSprite(SpriteMap& inUse, SpritePool& pool, int64_t key, const char* frame);
    void poolBorderSprites(SpriteMap& inUse, SpritePool& pool);
    bool doShowBorders(MapViewArea& area, BorderDirection direction);
    void initKingdomCityContainer(engine::Node*& container);
    WorldPoint kingdomCityTile() const;
    int shownKingdom() const;
};
