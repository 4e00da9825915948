#pragma once
// The world map's zoomable, scrollable surface and the conductor of its
// per-frame work. It owns the map scroll view, puts one container into it
// and creates there the fourteen nodes the ring of map areas, the tile
// content layer and the march animation layer draw into (their z-orders
// decide what covers what), and each frame lets at most one of those layers
// do one heavy step. It also keeps the HUD's coordinate box in step with the
// view, jumps to tiles and home, turns a spinner while map data is fetched
// and answers four notifications. The scene root creates it once the map
// sheet has loaded.
//
// GL thread only.

#include <cstdint>

#include "Data/World/WorldPoint.h"
#include "View/ZoomScrollLayer.h"
#include "2d/Node.h"
#include "core/Notice.h"

class MainScene;
class MapScrollView;
class WorldMapAnimationLayer;
class WorldMapCarmackLayer;
class WorldMapDataAreaLayer;
class WorldMapLayer;

namespace engine {
class Sprite;
}

class WorldMapBackgroundLayer : public ZoomScrollLayer {
public:
    // Insets of the view in normal mode (the HUD's bands); 0 in all-screen.
    static constexpr float kNormalTopInset = 75;
    static constexpr float kNormalBottomInset = 150;
    // Least time (ms) between two accepted refreshes of one layer, on the
    // steady clock: a time of day set back must not stop the refreshes.
    static constexpr int64_t kRefreshMillis = 50;

    // Null when init fails.
    static WorldMapBackgroundLayer* create();

    ~WorldMapBackgroundLayer() override;
    void update(float dt) override;
    bool init() override;
    // Taps on the map are the scene root's.
    bool onClick(engine::Touch* touch) override;
    void createScrollView() override;

    // Creates the three sub-layers and their nodes once; nothing before init.
    void initMapAreas();
    void initNode(engine::Node* node, int zOrder);

    WorldMapCarmackLayer* getCarmackLayer() const { return carmackLayer; }
    WorldMapAnimationLayer* getAnimationLayer() const { return animationLayer; }
    WorldMapDataAreaLayer* getDataAreaLayer() const { return dataAreaLayer; }
    engine::Sprite* getBatchNodeContainer() const { return batchNodeContainer; }
    // The parent as the scene root; null (logged) without one.
    WorldMapLayer* getMapLayer();
    MapScrollView* getMapScrollView() const;

    // ---- Positions and tiles (view points from the view's bottom-left).
    WorldPoint getTile(const engine::Vec2& viewPoint);
    WorldPoint getScreenCenterCoordinate();
    engine::Vec2 getScreenCenterPos();
    engine::Vec2 getShowTileCenterPos() const { return engine::Vec2(lastCenterTile.x, lastCenterTile.y); }
    // The own city lies within the shown rectangle (bounds included); false
    // without a city.
    bool isHomeShowing();

    // ---- Moving the view.
    void centerMoveToTile(const WorldPoint& tile, float duration);
    void centerMoveToTileData(const WorldPoint& tile, float duration);
    // Always an immediate move: animated has no effect.
    void goTo(const WorldPoint& tile, bool animated, bool force);
    void goTo(const WorldPoint& tile, float duration, float scale);
    void goToHome(bool animated);
    void showMoveCity(const WorldPoint& from, const WorldPoint& to);
    void showAllScreen();
    void showNormalScreen();

    // ---- Refreshing: true when the driven layer re-planned for a new centre.
    bool showMapAreas(bool force);
    bool showMapDatas();
    bool showMapAnimations();
    void doShowCoordinate();
    void doHideCoordinate();
    void addRequestingSprite();
    void removeRequestingSprite();
    engine::Sprite* getRequestingSprite() const { return requestingSprite; }
    const engine::Vec2& getRequestingSpritePosition() const { return requestingSpritePosition; }
    int getFrameCount() const { return frameCount; }

    // ---- Notifications.
    void onMarchStarted(const engine::Notice& object);
    void onMoveCityUpdated(const engine::Notice& object);
    void onStrongholdUpdated(const engine::Notice& object);
    void onMainSceneModeSwitched(const engine::Notice& object);

protected:
    WorldMapBackgroundLayer() = default;

    void initCarmackLayer();
    void initDataAreaLayer();
    void initAnimationLayer();
    engine::Node* initBackgroundBatchNode();
    engine::Node* initSpriteBatchNode();
    engine::Node* initDataSpriteBatchNode();
    engine::Node* initDownloadSpriteBatchNode();
    engine::Node* initShieldSpriteBatchNode();
    engine::Node* initFloatIconSpriteBatchNode();
    engine::Node* initLabelBatchNode();
    engine::Node* initMonsterBatchNode();
    engine::Node* initMonsterWidgetBatchNode();
    engine::Node* initMonsterNameLabelBatchNode();
    engine::Node* initAnimationSpriteBatchNode();
    engine::Node* initAnimationLabelBatchNode();
    engine::Node* initFootprintBatchNode();
    engine::Node* initDarkSpriteBatchNode();

private:
    // A node of the stack, made once, set up and added with its z-order.
    engine::Node* makeNode(engine::Node*& field, int zOrder);
    // Sets the insets, the view, the spinner's place and the HUD's box for
    // one screen mode.
    void applyScreenMode(float top, float bottom, float spinnerY, float coordinateY);
    // Whether the view scrolls or zooms now.
    bool isViewMoving();
    // A sub-layer waits for map data or has work queued.
    bool anyRequesting();
    // The point at the view centre, held back against a swipe's step.
    engine::Vec2 refreshPoint();
    void updateTouchSwitch();

    engine::Size tileSize;
    engine::Size mapSize;
    float tileWidth = 0;
    float tileHeight = 0;
    float mapWidth = 0;
    float mapHeight = 0;
    float mapPixelWidth = 0;
    float mapPixelHeight = 0;
    engine::Sprite* batchNodeContainer = nullptr;
    WorldMapAnimationLayer* animationLayer = nullptr;
    bool inited = false;
    engine::Sprite* requestingSprite = nullptr;
    bool moved = false;
    engine::Node* backgroundBatchNode = nullptr;
    engine::Node* spriteBatchNode = nullptr;
    engine::Node* dataSpriteBatchNode = nullptr;
    engine::Node* downloadSpriteBatchNode = nullptr;
    engine::Node* shieldSpriteBatchNode = nullptr;
    engine::Node* floatIconSpriteBatchNode = nullptr;
    engine::Node* labelBatchNode = nullptr;
    engine::Node* monsterBatchNode = nullptr;
    engine::Node* monsterWidgetBatchNode = nullptr;
    engine::Node* monsterNameLabelBatchNode = nullptr;
    engine::Node* animationSpriteBatchNode = nullptr;
    engine::Node* animationLabelBatchNode = nullptr;
    engine::Node* footprintBatchNode = nullptr;
    engine::Node* darkSpriteBatchNode = nullptr;
    WorldMapCarmackLayer* carmackLayer = nullptr;
    WorldMapDataAreaLayer* dataAreaLayer = nullptr;
    engine::Vec2 requestingSpritePosition;
    // Steady milliseconds of the last accepted refresh of each layer.
    int64_t lastShowMapAreasTime = 0;
    int64_t lastShowMapDatasTime = 0;
    int64_t lastShowMapAnimationsTime = 0;
    WorldPoint lastCenterTile;
    int frameCount = 0;
};
