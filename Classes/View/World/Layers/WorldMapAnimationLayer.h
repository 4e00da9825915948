#pragma once
// The layer of the world map that shows what moves: every march whose line
// crosses the region around the screen centre walks along it as an animated
// sprite with a name label in its relation colour, fading in over its first
// second and out over its last; beside them the marches' footprint trails,
// fire and smoke over attacked cities, pushed battles and city moves.
//
// The background layer hands it three nodes to draw into (sprites, labels,
// trails), tells it the screen centre and lets it run one queued task a
// frame: marches that come into the region are created one per task, own
// marches first, then the others, then fire and smoke; a queued march that
// would not show (gone, done or outside the region) is dropped at no cost. Sprites, labels and
// trail pieces carry their march: tag = MapAnimationType, data index = queue
// id, data id = animation (footprint) sprite id, and a march sprite's name is
// the march's global id (the tap handling reads them).
//
// Use: layer = WorldMapAnimationLayer::create(); layer->setSpriteBatchNode(n);
// ...; layer->screenCenterMoveTo(tile); while (layer->updateTask()) {}
// GL thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "2d/Layer.h"
#include "Constants/ui/instanceof.h"
#include "Data/World/WorldPoint.h"
#include "View/World/MapViewArea.h"
#include "base/Geometry.h"
#include "base/Value.h"

class MarchQueue;
class WorldMapBackgroundLayer;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The relation of a drawn march to the player, stored as the tag of its
// sprite, label and trail pieces; any other tag belongs to no march.
enum MapAnimationType : int32_t {
    MY = 0,
    FRIEND = 1,
    OTHER = 2,
};

class WorldMapAnimationLayer : public engine::Layer {
public:
    // Null when init fails.
    static WorldMapAnimationLayer* create();
    ~WorldMapAnimationLayer() override;

    bool init() override;
    void update(float dt) override;

    void setSpriteBatchNode(engine::Node* node) { spriteBatchNode = node; }
    void setLabelBatchNode(engine::Node* node) { labelBatchNode = node; }
    void setFootprintBatchNode(engine::Node* node) { footprintBatchNode = node; }
    void setBackgroundLayer(WorldMapBackgroundLayer* layer) { backgroundLayer = layer; }
    engine::Node* getSpriteBatchNode() const { return spriteBatchNode; }
    engine::Node* getLabelBatchNode() const { return labelBatchNode; }
    engine::Node* getFootprintBatchNode() const { return footprintBatchNode; }
    WorldMapBackgroundLayer* getBackgroundLayer() const { return backgroundLayer; }

    // A new screen centre (a tile of a kingdom server): true when the region
    // moved by at least one all-server tile and its marches were queued.
    bool screenCenterMoveTo(const WorldPoint& tile);
    bool hasUpdateTask() const;
    // Runs one pending task, passing over the marches that would not show;
    // false when nothing was left to run.
    bool updateTask();

    // Animation sprite id -> march sprite.
    std::unordered_map<std::string, engine::Sprite*>& getMarchSprites() { return marchSprites; }
    const std::unordered_map<std::string, engine::Label*>& getMarchLabels() const { return marchLabels; }
    // Draws the player's march of that queue id even when its line misses
    // the region; nothing when the player has no such march.
    void forceShowMyAnimation(int queueId);
    // The player's march of that queue id has its sprite on the map.
    bool isForcedShown(int queueId) const;
    // The march sprite of the march with that global id, or null.
    engine::Node* getMarchSoldier(const std::string& globalId);

    // The region of interest and the queued work, for the frame's planning.
    const MapViewArea& getViewArea() const { return viewArea; }
    const engine::Vec2& getScreenCenterTile() const { return screenCenterTile; }
    const std::unordered_set<std::string>& getMyAnimationTasks() const { return myAnimationTasks; }
    const std::unordered_set<std::string>& getOtherAnimationTasks() const { return otherAnimationTasks; }
    const std::unordered_set<std::string>& getDelayedMyAnimations() const { return delayedMyAnimations; }
    const std::unordered_set<std::string>& getDelayedOtherAnimations() const { return delayedOtherAnimations; }
    const std::unordered_set<std::string>& getAnimationNames() const { return animationNames; }

    // Where the march stands now, in view pixels, with an offset in tile
    // units added to both ends.
    engine::Vec2 getFixedPosition(const MarchQueue& q, const engine::Vec2& offset) const;
    // The march a sprite or label (trail piece) stands for, or null.
    static std::shared_ptr<MarchQueue> getMarchQueue(const engine::Node* node);
    static std::shared_ptr<MarchQueue> getMarchQueueByFootprint(const engine::Node* node);

    // The march art used in place of a table resource that would leave its
    // folder.
    static constexpr const char* kPlaceholderResource = "march_placeholder";
    static constexpr const char* kLabelFont = "fonts/Arial_Bold_Border.fnt";
    static constexpr int kMarchZOrder = 1002;
    // The label stands this many tiles above the sprite (55 view pixels).
    static constexpr float kLabelOffsetY = -0.859375f;
    // The region reaches this many tiles around the screen centre.
    static constexpr float kViewRadius = 18.0f;

protected:
    WorldMapAnimationLayer();

private:
    // ---- Task scheme ----
    void initMyAnimationTasks();
    void initOtherAnimationTasks();
    void addUpdateMyAnimationTask(const std::string& globalId);
    void addUpdateOtherAnimationTask(const std::string& globalId);
    void showMyAnimation(const std::string& globalId);
    void showOtherAnimation(const std::string& globalId);
    // Draws the first queued march that shows, dropping those before it that
    // would not; false when none did and the set is empty.
    bool drawNextMarch(std::unordered_set<std::string>& tasks, bool mine);
    // The march a queued global id stands for, or null.
    static std::shared_ptr<MarchQueue> myMarchOf(const std::string& globalId);
    static std::shared_ptr<MarchQueue> otherMarchOf(const std::string& globalId);
    void showMyMarchQueue();
    void showOtherMarchQueue();
    void showDelayedAnimation();

    // ---- Which marches are drawn, and how ----
    void showAnimation(MarchQueue& q, MapAnimationType type, bool force);
    // Busy, unfinished and, unless forced, crossing the region: showAnimation draws it.
    bool isDrawable(const MarchQueue& q, bool force) const;
    void showScout(MarchQueue& q, MapAnimationType type);
    void showGather(MarchQueue& q, MapAnimationType type);
    void showResourceHelp(MarchQueue& q, MapAnimationType type);
    void showSolider(MarchQueue& q, MapAnimationType type);
    void showMaleHero(MarchQueue& q, MapAnimationType type);
    void showFemaleHero(MarchQueue& q, MapAnimationType type);
    void showMaleHeroReleasing(MarchQueue& q, MapAnimationType type);
    void showFemaleHeroReleasing(MarchQueue& q, MapAnimationType type);
    // The hero of a monster attack (or its return), held back like a return
    // march but never recorded as delayed.
    void showMonsterHero(MarchQueue& q, MapAnimationType type, bool male);
    // True when the return march of an attack has only just started: the
    // battle at its target is still playing.
    bool isHeldBackAfterBattle(const MarchQueue& q, int configPosition) const;
    void addAnimationSprite(MarchQueue& q, MapAnimationType type,
                            std::unordered_map<std::string, engine::Sprite*>& sprites, bool withHeroName, bool male);
    void addAnimationLabel(MarchQueue& q, MapAnimationType type, bool withHeroName);
    // The first march art of the type and gender, with its animation built
    // and cached for the direction; empty when the table has none.
    std::string findMarchAnimation(int marchType, bool male, int dir);

    // ---- Per frame ----
    // Removes the nodes whose march is gone, changed, done or out of the
    // region; the others, with their marches, are kept for the next two.
    template <typename T>
    void removeAnimationSprite(std::unordered_map<std::string, T*>& map);
    void updateAnimationSpriteOpacity();
    void updateAnimationSpritePosition(bool labels);
    // In the label pass, the march of a label whose sprite the sprite pass
    // kept this frame; null otherwise.
    std::shared_ptr<MarchQueue> labelsMarch(bool label, const std::string& id, const engine::Node* node) const;
    void updateSolider();
    void updateLabel();

    // ---- Notifications ----
    void onMarchUpdated();
    void onMapDataAreaUpdated();

    // ---- Footprints, battles, fire, smoke and city moves (their own files:
    // WorldMapAnimationLayerFootprints.cpp, WorldMapAnimationLayerBattles.cpp) ----
    void showFootprint(MarchQueue& q, MapAnimationType type);
    void updateFootprint();
    void refreshFootprint();
    // The same two passes over the trails of one march.
    void updateFootprintOf(const std::string& globalId);
    void refreshFootprintOf(const std::string& globalId);
    void onWorldShowFullFootprint(const engine::ValueMap* payload);
    void onWorldHideFullFootprint(const engine::ValueMap* payload);
    void initFireAnimationTasks();
    void initSmokeAnimationTasks();
    void showFireAnimation(int64_t tileId);
    void showSmokeAnimation(int64_t tileId);
    void updateFire();
    void updateSmoke();
    void updateCityMove();
    void onOtherMoveCityUpdated(const engine::ValueMap* payload);
    void onBattleAnimationPushed(const engine::ValueMap* payload);
    void onAttackCityAnimationRemoved(const engine::ValueMap* payload);
    void onAttackMonsterAnimationRemoved(const engine::ValueMap* payload);

    // A node held with one reference for as long as its entry lives.
    class RetainedNode {
    public:
        RetainedNode() = default;
        explicit RetainedNode(engine::Node* node);
        RetainedNode(const RetainedNode& other);
        RetainedNode& operator=(const RetainedNode& other);
        ~RetainedNode();
        engine::Node* get() const { return node_; }

    private:
        engine::Node* node_ = nullptr;
    };

    WorldMapBackgroundLayer* backgroundLayer = nullptr;
    engine::Vec2 screenCenterTile;
    MapViewArea viewArea;
    engine::Node* spriteBatchNode = nullptr;
    engine::Node* labelBatchNode = nullptr;
    engine::Node* footprintBatchNode = nullptr;
    std::unordered_map<std::string, engine::Sprite*> marchSprites;
    std::unordered_map<int64_t, engine::Sprite*> fireSprites;
    std::unordered_map<int64_t, engine::Sprite*> smokeSprites;
    std::unordered_map<std::string, engine::Label*> marchLabels;
    std::unordered_map<std::string, std::vector<engine::Node*>> footprintSprites;
    // The trails of each march (global id -> footprint sprite ids) and the
    // march of each trail, so that drawing one march's trail looks at its own.
    std::unordered_map<std::string, std::vector<std::string>> marchTrails;
    std::unordered_map<std::string, std::string> trailMarches;
    // A drawing of every march has yet to pass over all trails.
    bool trailPassPending = false;
    // The nodes the last removal pass kept, with their marches.
    std::vector<std::pair<engine::Node*, std::shared_ptr<MarchQueue>>> keptMarches;
    // The sprites this frame's sprite pass kept, by node, for the label pass.
    std::vector<std::pair<engine::Node*, std::shared_ptr<MarchQueue>>> keptSprites;
    std::map<std::string, RetainedNode> attackCityAnimations;
    std::map<std::string, RetainedNode> attackMonsterAnimations;
    std::unordered_set<std::string> myAnimationTasks;
    std::unordered_set<std::string> otherAnimationTasks;
    std::unordered_set<int64_t> fireAnimationTasks;
    std::unordered_set<int64_t> smokeAnimationTasks;
    std::unordered_set<std::string> delayedMyAnimations;
    std::unordered_set<std::string> delayedOtherAnimations;
    std::unordered_set<std::string> fullFootprintMarches;
    std::unordered_set<std::string> footprintsToRefresh;
    std::unordered_set<std::string> animationNames;
    std::unordered_set<std::string> armatureNames;

    // ---- Footprint trails, battles, fire, smoke and city moves ----
public:
    // Frame animations the scene root puts into the animation cache.
    static constexpr const char* kFireAnimation = "world_fire";
    static constexpr const char* kSmokeAnimation = "world_smoke";
    static constexpr const char* kCityMoveAnimation = "world_city_move";
    // The battle art shown in place of a table name that would leave its folder.
    static constexpr const char* kBattlePlaceholder = "battle_placeholder";
    // Trails: 15 view pixels high, scrolling at 20 x the march's speed rate;
    // another player's march of at least 8 tiles shows only its two ends,
    // 256 view pixels each.
    static constexpr float kFootprintHeight = 15;
    static constexpr float kFootprintSpeed = 20;
    static constexpr float kFullFootprintTiles = 8;
    static constexpr float kSlicedFootprintLength = 256;

    // A city its owner holds, attacked in the last ten minutes: burning
    // (status 2) or smoking (status 1).
    static bool canShowFireAnimation(const class TileData& t);
    static bool canShowSmokeAnimation(const class TileData& t);
    // The battle of a march at a city or tile, and at a monster with its
    // falling damage figure; one at a time per march.
    void playAttackAnimation(const std::string& globalId, int marchType, const WorldPoint& tile);
    void playAttackMonsterAnimation(const std::string& globalId, const WorldPoint& tile, double damagePercent,
                                    bool monsterDead, bool male);
    // Another player's city leaving one tile for another.
    void showMoveCity(const WorldPoint& from, const WorldPoint& to);

    // Footprint sprite id -> the one or two pieces of its trail.
    const std::unordered_map<std::string, std::vector<engine::Node*>>& getFootprintSprites() const {
        return footprintSprites;
    }
    const std::unordered_set<std::string>& getFullFootprintMarches() const { return fullFootprintMarches; }
    const std::unordered_set<std::string>& getFootprintsToRefresh() const { return footprintsToRefresh; }
    const std::unordered_map<int64_t, engine::Sprite*>& getFireSprites() const { return fireSprites; }
    const std::unordered_map<int64_t, engine::Sprite*>& getSmokeSprites() const { return smokeSprites; }
    const std::unordered_set<int64_t>& getFireAnimationTasks() const { return fireAnimationTasks; }
    const std::unordered_set<int64_t>& getSmokeAnimationTasks() const { return smokeAnimationTasks; }
    const std::unordered_set<std::string>& getArmatureNames() const { return armatureNames; }
    // The battle node playing for the march, or null.
    engine::Node* getAttackCityAnimation(const std::string& globalId) const;
    engine::Node* getAttackMonsterAnimation(const std::string& globalId) const;

private:
    bool canDrawFootprint(const MarchQueue& q) const;
    // A trail's pieces entered under the march's footprint sprite id; a
    // trail removed with its pieces.
    void addTrail(const MarchQueue& q, std::vector<engine::Node*> pieces);
    void removeTrail(const std::string& fid);
    // Removes the stale trails and hands their marches to the tasks that draw them again.
    void dropStaleTrails(const std::vector<std::string>& trails, const std::vector<std::string>& marches);
    // The trail stays: every piece's march is there, unchanged, under way
    // and crossing the region.
    bool keepsTrail(const std::string& fid, const std::vector<engine::Node*>& pieces) const;
    // The march of a trail waiting to be rebuilt, or null.
    std::shared_ptr<MarchQueue> trailToRefresh(const std::vector<engine::Node*>& pieces) const;
    void showMyFootprint(MarchQueue& q);
    void showFriendFootprint(MarchQueue& q);
    void showOtherFootprint(MarchQueue& q);
    void showFullFootprint(MarchQueue& q, MapAnimationType type);
    void showSlicedFootprint(MarchQueue& q, MapAnimationType type);
    // The march popup opened (full) or went: another player's march with a
    // trail gets it rebuilt in full or sliced.
    void switchFullFootprint(const engine::ValueMap* payload, bool full);
    // One trail piece of the march, added to the trail node; null without the
    // footprint picture.
    class WorldFootprintBatchSprite* addFootprintPiece(const MarchQueue& q, MapAnimationType type,
                                                       const engine::Vec2& from, const engine::Vec2& to);

    void addFireAnimationTask(const class TileData& t);
    void addSmokeAnimationTask(const class TileData& t);
    void initAttackedCityTasks(bool (*rule)(const class TileData&),
                               void (WorldMapAnimationLayer::*add)(const class TileData&));
    void showTileEffect(int64_t tileId, bool fire);
    void removeEndedTileEffects(std::unordered_map<int64_t, engine::Sprite*>& sprites,
                                bool (*rule)(const class TileData&));
    // The battle art of the march type loaded as a skeleton, or empty.
    std::string loadBattleArt(int marchType, bool male);
    engine::Node* makeBattleNode(const std::string& art, const std::string& globalId, const engine::Vec2& position);
    void announceMonsterBattleEnd(int64_t tileId, bool dead);
};
