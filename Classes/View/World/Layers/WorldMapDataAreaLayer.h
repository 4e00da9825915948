#pragma once
// What stands on the tiles of the world map: cities, camps, resource fields
// and monsters with their name plates, badges, flags and shields. Elements
// are pooled and keyed by tile id; the visible tiles are redrawn nearest
// first under a per-frame budget.
//
// The layer keeps no game state: it mirrors the world store's tile records
// into sprites and labels placed in the containers the background layer
// hands it (the layer itself stays empty). Every element it tags carries its
// tile's signature in the node's data id, so a stale element is told from a
// current one. Elements no longer needed are hidden at (0, 0) in a
// first-in-first-out pool of their kind; monster nodes are removed instead.
//
// GL thread only.

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "2d/Layer.h"
#include "Data/World/WorldPoint.h"
#include "View/World/MapViewArea.h"
#include "base/Geometry.h"
#include "core/Notice.h"

namespace engine {
class Node;
class Sprite;
class Label;
class BitmapFontLabel;
class Widget;
}  // namespace engine
class TileData;
class WorldMapBackgroundLayer;

class WorldMapDataAreaLayer : public engine::Layer {
public:
    // Null when init fails.
    static WorldMapDataAreaLayer* create();
    ~WorldMapDataAreaLayer() override;
    // Observes the map, alliance and download notifications and schedules
    // updatePerSecond every second.
    bool init() override;

    void setDataSpriteBatchNode(engine::Node* node) { dataSpriteBatchNode = node; }
    void setDownloadSpriteBatchNode(engine::Node* node) { downloadSpriteBatchNode = node; }
    void setShieldSpriteBatchNode(engine::Node* node) { shieldSpriteBatchNode = node; }
    void setHigherSpriteBatchNode(engine::Node* node) { higherSpriteBatchNode = node; }
    void setLabelBatchNode(engine::Node* node) { labelBatchNode = node; }
    void setMonsterBatchNode(engine::Node* node) { monsterBatchNode = node; }
    void setMonsterWidgetBatchNode(engine::Node* node) { monsterWidgetBatchNode = node; }
    void setMonsterNameLabelBatchNode(engine::Node* node) { monsterNameLabelBatchNode = node; }
    void setBackgroundLayer(WorldMapBackgroundLayer* layer) { backgroundLayer = layer; }

    // True when the centre is at least one all-server tile from the last one
    // and the work was re-planned.
    bool screenCenterMoveTo(const WorldPoint& tile);
    // Work is pending.
    bool hasUpdateTask() const;
    // True when one step of the pending work ran this frame.
    bool updateTask();

    // Element containers keyed by tile id, and their pools.
    template <typename T>
    using ElementMap = std::unordered_map<int64_t, T*>;
    template <typename T>
    using ElementPool = std::deque<T*>;
    using TileQueue = std::deque<engine::Vec2>;

    // Work steps: each true when it did work.
    bool recycleMapData();
    bool refreshMapData();
    bool updateMapData();
    // Draws one tile; returns its cost against the frame's budget.
    int doUpdateMapData(const WorldPoint& tile);

    // Which marks a tile shows.
    bool canShowLabel(TileData& data);
    bool canShowLevel(TileData& data);
    bool canShowOccupy(TileData& data);
    bool canShowProtect(TileData& data);
    bool canShowCapture(TileData& data);
    bool canShowMonster(TileData& data);

    // Element builders; unless forced, an element that already carries the
    // tile's signature is left as it is.
    void initDataSprite(TileData& data, bool forced);
    void initDownloadSprite(TileData& data, bool forced);
    void initLabel(TileData& data, bool forced);
    void initLevel(TileData& data, bool forced);
    void initOccupy(TileData& data, bool forced);
    void initProtect(TileData& data, bool forced);
    void initCapture(TileData& data, bool forced);
    void doUpdateMonsterSpriteAndWidget(TileData& data, bool forced);

    // Once a second: the monsters' countdowns.
    void updatePerSecond(float dt);

    // The element templates over the maps and pools (instantiated for
    // sprites, labels, layout widgets and plain nodes).
    template <typename T>
    bool requireRecycle(ElementMap<T>& map, int64_t id);
    template <typename T>
    bool hasSameSignature(ElementMap<T>& map, int64_t id, TileData& data);
    template <typename T>
    void recycleSprites(ElementMap<T>& map, ElementPool<T>& pool);
    template <typename T>
    void recycleSprite(ElementMap<T>& map, ElementPool<T>& pool, int64_t id);
    template <typename T>
    void removeSprites(ElementMap<T>& map);
    template <typename T>
    void removeSprite(ElementMap<T>& map, int64_t id);

    // Read-only views for the view's dumps and tests.
    const MapViewArea& getContentArea() const { return contentArea; }
    const engine::Vec2& getScreenCenter() const { return screenCenter; }
    const TileQueue& getUpdateTasks() const { return updateTasks; }
    const TileQueue& getRefreshTasks() const { return refreshTasks; }
    const TileQueue& getRecycleTasks() const { return recycleTasks; }
    const TileQueue& getTileResourceWaits() const { return tileResourceWaits; }
    const ElementMap<engine::Sprite>& getDataSprites() const { return dataSprites; }
    const ElementMap<engine::Sprite>& getDownloadSprites() const { return downloadSprites; }
    const ElementMap<engine::Sprite>& getOccupySprites() const { return occupySprites; }
    const ElementMap<engine::Sprite>& getLabelBackgrounds() const { return labelBackgrounds; }
    const ElementMap<engine::Sprite>& getCaptureSprites() const { return captureSprites; }
    const ElementMap<engine::Sprite>& getLevelSprites() const { return levelSprites; }
    const ElementMap<engine::Sprite>& getProtectSprites() const { return protectSprites; }
    const ElementMap<engine::BitmapFontLabel>& getLabels() const { return labels; }

protected:
    WorldMapDataAreaLayer();

private:
    // Notification handlers.
    void onMapDataUpdated(const engine::Notice& object);
    void onMapTilesUpdated(const engine::Notice& object);
    void onMapTileUpdated(const engine::Notice& object);
    void onJoinOrLeaveLeague(const engine::Notice& object);
    void onLeaveLeague(const engine::Notice& object);
    void onTileResourceUpdated(const engine::Notice& object);
    void onMonsterWillPlayAttack(const engine::Notice& object);
    void onMonsterWillPlayDead(const engine::Notice& object);
    void onMonsterWillPlayIdle(const engine::Notice& object);
    void onMonsterDidPlayAttack(const engine::Notice& object);
    void onMonsterDidPlayDead(const engine::Notice& object);
    void onMonsterResourceUpdated(const engine::Notice& object);

    // The refresh and update passes over one queue.
    bool runTasks(TileQueue& tasks);
    // Every element of one tile back to its pool (monster nodes removed).
    void recycleTile(int64_t id);
    // Every integer position of the rectangle (bounds included), nearest to
    // the centre first, appended to the queue.
    static void pushSortedPositions(TileQueue& queue, const engine::Rect& rect, const engine::Vec2& centre);
    // The tile's picture could not be found: ask for its download and wait.
    void waitForTileImage(TileData& data, const std::string& name);
    // The terrain under the tile: its replacement picture, or its own again.
    void showReplaceTerrain(TileData& data);
    void showNormalTerrain(const WorldPoint& tile);

    WorldMapBackgroundLayer* backgroundLayer = nullptr;
    engine::Vec2 screenCenter;
    WorldPoint screenCenterTile;
    MapViewArea contentArea;
    MapViewArea recycledArea;

    engine::Node* dataSpriteBatchNode = nullptr;
    engine::Node* downloadSpriteBatchNode = nullptr;
    engine::Node* shieldSpriteBatchNode = nullptr;
    engine::Node* higherSpriteBatchNode = nullptr;
    engine::Node* labelBatchNode = nullptr;
    engine::Node* monsterBatchNode = nullptr;
    engine::Node* monsterWidgetBatchNode = nullptr;
    engine::Node* monsterNameLabelBatchNode = nullptr;

    ElementMap<engine::Sprite> dataSprites;
    ElementMap<engine::Sprite> downloadSprites;
    ElementMap<engine::Sprite> occupySprites;
    ElementMap<engine::Sprite> labelBackgrounds;
    ElementMap<engine::Sprite> captureSprites;
    ElementMap<engine::Sprite> levelSprites;
    ElementMap<engine::Sprite> protectSprites;
    ElementMap<engine::Node> monsterNodes;
    ElementPool<engine::Sprite> dataSpritePool;
    ElementPool<engine::Sprite> downloadSpritePool;
    ElementPool<engine::Sprite> occupySpritePool;
    ElementPool<engine::Sprite> labelBackgroundPool;
    ElementPool<engine::Sprite> captureSpritePool;
    ElementPool<engine::Sprite> levelSpritePool;
    ElementPool<engine::Sprite> protectSpritePool;

    TileQueue recycleTasks;
    TileQueue updateTasks;
    TileQueue refreshTasks;
    TileQueue monsterResourceWaits;
    // Animations whose download ended without their files: the placeholder
    // stays and they are not asked for again, or every failed download would
    // redraw its monsters and ask again without end.
    std::unordered_set<std::string> failedMonsterAnimations;
    TileQueue tileResourceWaits;

    ElementMap<engine::BitmapFontLabel> labels;
    ElementMap<engine::Label> monsterNameLabels;
    ElementMap<engine::BitmapFontLabel> monsterTimeLabels;
    ElementPool<engine::BitmapFontLabel> labelPool;
    ElementPool<engine::Label> monsterNameLabelPool;
    ElementPool<engine::BitmapFontLabel> monsterTimeLabelPool;
    ElementMap<engine::Widget> monsterWidgets;
    ElementPool<engine::Widget> monsterWidgetPool;

    // ---- Monsters on the map: the animation on the tile and its panel.
public:
    // The monster's node (tag the monster id) with its animation (tag
    // kMonsterAnimationTag, data id the animation's name) playing "idle".
    void initMonsterSprite(TileData& data, bool forced);
    // False without a node holding an animation; else restarts "idle" when
    // another movement plays.
    bool resetMonsterSprite(TileData& data, bool forced);
    // The panel "new/world_map_27_1" with its health bar, the name and the
    // countdown, the bar and the countdown fading into each other.
    void initMonsterWidget(TileData& data, bool forced);
    // Always true: the panel needs no reset.
    bool resetMonsterWidget(TileData& data, bool forced);
    // Plays the movement on the monster of the payload's "id" and sets the
    // tile's animation status (a TileData::AnimationStatus); a looping one
    // posts the done notification after the battle's length, one played
    // once when it completes.
    void doPlayMonsterAnimation(const engine::Notice& payload, const std::string& movement, int32_t status, bool loop,
                                const std::string& doneNotification);
    const TileQueue& getMonsterResourceWaits() const { return monsterResourceWaits; }

    static constexpr int kMonsterAnimationTag = 3333;
    // Stands on the tile while the monster's own animation downloads.
    static constexpr const char* kMonsterPlaceholder = "monster_0000";

private:
    // The animation to show for the monster description's image, registered
    // with the skeleton store: the image itself once downloaded, else the
    // placeholder (also for a name the server may not use as a file name);
    // "" for no image.
    std::string obtainMonsterAnimation(const std::string& image, const engine::Vec2& allServerTile);
};
