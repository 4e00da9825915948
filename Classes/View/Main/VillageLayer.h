#pragma once
// The player's city on screen (tag, local z-order and touch-chain priority 2
// of the main scene): one large map that the player drags and pinches, with
// the background, the building lots, the buildings and wall pieces in depth
// order, ambient animations and clouds. Taps open a building's screen or the
// construction list; the building move modes pick a building and exchange it
// with another or move it to an empty lot; the tutorial moves the camera and
// asks where lots and buildings stand; the idle guide hears when the player
// has left the city alone.
//
// Node pointers are borrowed from the scene graph. Building and wall sprites
// are rebuilt on every building or queue change; the picked building of the
// swap mode is held by its building id, so a rebuild never leaves a pointer
// to a freed sprite. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/MapUtils.h"
#include "View/ZoomScrollLayer.h"
#include "base/Geometry.h"
#include "core/Notice.h"

namespace engine {
class Node;
class ParallaxNode;
class ParticleSystem;
class SkeletonNode;
class Sprite;
class Touch;
}  // namespace engine

class Building;
class BuildingPositionSprite;
class BuildingShapeSprite;
class BuildingSprite;
class CityAnimationConfig;
class MainScene;
class ShaderShadeHighLight;

// The city's depth rule: what stands lower on the map is drawn in front, and
// of two at the same height the one more to the left. Computed in double
// precision and held inside 32 bits.
namespace city_depth {
inline constexpr double kLotBase = 1000000000.0;
inline constexpr double kInsideBase = 1100000000.0;
inline constexpr double kOutsideBase = 1200000000.0;
inline constexpr int kOverlay = 1300000000;
inline constexpr int kBird = 1700000000;
// base + (10000 - x) * 100 + ((10000 - y) - height / 2) * 10000, toward zero.
int of(double base, double x, double y, double height);
}  // namespace city_depth

class VillageLayer : public ZoomScrollLayer {
public:
    static constexpr int kTag = 2;
    static constexpr float kBottomMargin = 150;
    static constexpr float kTopStrip = 108;
    static constexpr float kLeastMinScale = 0.6f;
    static constexpr int kHighlightTag = 10000;
    static constexpr int kEagleTag = 11111;
    static constexpr int kRandomWalkerTag = 11112;
    static constexpr int kMoveItemId = 1000090;
    static constexpr int kWallType = 101700;
    static constexpr float kFlashSeconds = 0.3f;
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr int64_t kGuideDragMillis = 500;

    enum Mode : int32_t {
        Normal = 0,  // ordinary city
        Edit = 1,    // the move mode was asked for; passes on to Pick at once
        Pick = 2,    // waiting for the building to move
        Swap = 3,    // a building is picked; waiting for its target
    };

    static VillageLayer* create();

    ~VillageLayer() override;
    bool init() override;
    void update(float dt) override;
    bool onGuideClick(engine::Touch* touch) override;
    void onHide() override;
    void scrollViewDidScroll(engine::ZoomScrollView* view) override;
    void scrollViewDidZoom(engine::ZoomScrollView* view) override;
    bool onClick(engine::Touch* touch) override;
    void createScrollView() override;

    // The parent as the main scene; null (logged without a parent) otherwise.
    MainScene* getMainScene();

    // ---- Lots and buildings.
    void initPosition();
    void showBuildings();
    void onBuildingUpdated(const engine::Notice& object);
    void updateBuildings();
    void updateBuildingShapes();

    // ---- Taps and the move modes.
    void showBuilding(std::shared_ptr<Building> building);
    void showBuildingSprite(BuildingSprite* sprite);
    void showBuildingPositionSprite(BuildingPositionSprite* lot);
    void showBuildingShapeSprite(BuildingShapeSprite* piece);
    ShaderShadeHighLight* getHighLightEffect(engine::Sprite* sprite);
    bool hasEffect();
    bool canChangeToMode(Mode to) const;
    void changeMode(Mode to);
    void enterNormalMode();
    void enterEditMode();
    void enterSwapMode();
    void swapBuilding(int targetLotId);
    Mode getMode() const { return mode; }
    // The picked building's sprite, found again by its id; null when none.
    BuildingSprite* getSelectedBuildingSprite() const;
    int getSelectedBuildingId() const { return selectedBuildingId; }

    // ---- Camera and guide hooks.
    void changeToBestScale();
    void screenCenterMoveToByStep(const engine::Vec2& point, float seconds);
    void onGuideCameraPosition(const engine::Notice& object);
    void onGuideCameraBuildingPosition(const engine::Notice& object);
    void onGuideCameraBuilding(const engine::Notice& object);
    BuildingSprite* getHighestLevelBuildingSprite(int type);
    BuildingShapeSprite* getHighestLevelShapeSprite(int type);
    void getBuildingPositionInfo(engine::Vec2& point, engine::Size& size, int lotId);
    void getBuildingInfo(engine::Vec2& point, engine::Size& size, int type);
    void updateIdleGuide(float dt);
    void onIdleGuideUserTouchEvent(const engine::Notice& object);
    int getIdleGuideSeconds() const { return idleGuideSeconds; }

    // ---- Ambient animations.
    void initCityAnimation();
    void initStaticAnimation();
    void initMovingAnimation();
    void initEagleAnimation();
    void initStaticImage();
    void initRandomMovingAnimation();
    void initBuildingAnimation();
    void updateMovingAnimation(float dt);
    void updateEagleAnimation(float dt);
    void updateRandomMovingAnimation(float dt);
    void doUpdateRandomMovingAnimation(float dt);
    // The ambient choices draw from the engine's source of chance.

    // ---- Read-only views for the HUD, the tutorial and tests.
    engine::Node* getCityNode() const { return cityNode; }
    engine::Node* getOverlayNode() const { return overlayNode; }
    engine::Node* getGroundLayer() const { return groundLayer; }
    engine::Node* getLotLayer() const { return lotLayer; }
    engine::Node* getBuildingLayer() const { return buildingLayer; }
    engine::Node* getSkyLayer() const { return skyLayer; }
    engine::ParallaxNode* getParallaxNode() const { return parallaxNode; }
    engine::ParticleSystem* getCloudParticle() const { return cloudParticle; }
    const engine::Size& getMapSize() const { return contentSize; }
    float getMinScale() const { return minScale; }
    float getMaxScale() const { return maxScale; }
    float getTopMargin() const { return topBorder; }
    const std::unordered_map<int, BuildingPositionSprite*>& getLotSprites() const { return lotSprites; }
    const std::unordered_map<int, BuildingSprite*>& getBuildingSprites() const { return buildingSprites; }
    const std::unordered_map<int, BuildingShapeSprite*>& getShapeSprites() const { return shapeSprites; }
    const std::unordered_map<int, engine::SkeletonNode*>& getStaticAnimations() const { return staticAnimations; }
    const std::unordered_map<int, engine::SkeletonNode*>& getMovingAnimations() const { return movingAnimations; }
    const std::unordered_map<int, engine::SkeletonNode*>& getRandomAnimations() const { return randomAnimations; }
    const std::vector<int>& getActiveRandomIds() const { return activeRandomIds; }
    float getEagleInterval() const { return eagleInterval; }
    float getRandomInterval() const { return randomInterval; }

protected:
    VillageLayer();

    void initBackgroundSprite();
    void initBackground();
    void initParticles();
    void initGuide();
    void registerObservers();
    void flash(engine::Sprite* sprite, std::function<void(engine::Node*)> call);
    bool handlePick(engine::Touch* touch);
    bool handleSwap(engine::Touch* touch);
    bool handleNormal(engine::Touch* touch);
    void showEditAlert(const char* message);
    void sendExchange(int buildingId, int targetLotId);
    // A step of a walker along its path; false once it finished a random
    // walk (its node then gone).
    bool stepWalker(int id, float dt, bool random, std::unordered_map<int, engine::SkeletonNode*>& nodes,
                    std::unordered_map<int, engine::Vec2>& positions, std::unordered_map<int, int>& segments);
    // A skeletal animation of the record's first armature, or null.
    engine::SkeletonNode* loadAnimation(const std::shared_ptr<CityAnimationConfig>& record, bool testFileFirst);
    // The weighted draw of eagles and random walkers: the built node, or null.
    engine::SkeletonNode* chooseAnimation(const std::vector<int>& ids, float& timer, float& interval, int& chosenId);
    static bool isWalkable(const CityAnimationConfig& record);
    static int walkerDepth(const CityAnimationConfig& record, const engine::Vec2& position);
    bool isHighPerformance() const;

    engine::Node* cityNode = nullptr;
    engine::Node* mountainNode = nullptr;
    engine::Node* overlayNode = nullptr;
    engine::Node* groundLayer = nullptr;
    engine::Node* lotLayer = nullptr;
    engine::Node* buildingLayer = nullptr;
    engine::Node* skyLayer = nullptr;
    std::unordered_map<int, engine::Sprite*> backgroundSprites{10};
    std::unordered_map<int, BuildingPositionSprite*> lotSprites{10};
    std::unordered_map<int, BuildingSprite*> buildingSprites{10};
    std::unordered_map<int, BuildingShapeSprite*> shapeSprites{10};
    bool armaturesLoaded = false;
    std::vector<std::string> buildingArmatureFiles;

    bool cityAnimationsReady = false;
    std::vector<int> staticAnimationIds;
    std::vector<int> movingAnimationIds;
    std::vector<int> eagleAnimationIds;
    std::vector<int> imageAnimationIds;
    std::vector<int> randomAnimationIds;
    std::unordered_map<int, engine::SkeletonNode*> staticAnimations{10};
    std::unordered_map<int, engine::SkeletonNode*> movingAnimations{10};
    std::unordered_map<int, engine::Vec2> movingPositions{10};
    std::unordered_map<int, int> movingSegments{10};
    std::vector<int> activeRandomIds;
    std::unordered_map<int, engine::SkeletonNode*> randomAnimations{10};
    std::unordered_map<int, engine::Vec2> randomPositions{10};
    std::unordered_map<int, int> randomSegments{10};
    float eagleInterval = 0;
    float eagleTimer = 0;
    float randomInterval = 0;
    float randomTimer = 0;

    Mode mode = Normal;
    // The picked building, by id: its sprite is found again after a rebuild.
    int selectedBuildingId = 0;
    int64_t lastActiveTime = 0;
    int idleGuideSeconds = 0;
    engine::ParticleSystem* cloudParticle = nullptr;
    engine::ParallaxNode* parallaxNode = nullptr;
};
