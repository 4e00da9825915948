#pragma once
// One of the player's buildings in the city view: its picture on its lot, its
// level badge, a tip sign over it, the builder's hammer and fence while a
// builder queue works on it, and its idle animation. It answers the city's
// pixel-exact hit tests, reports taps through its click callback and tells
// the move modes whether the building may move or swap.
//
// The building record is never kept: every operation looks it up again by id,
// so a sprite whose building has gone simply stops reacting. The hammer and
// the signs live in the city's overlay node (retained here, removed on exit);
// fence, idle animation and badge are children. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "2d/Sprite.h"

namespace engine {
class SkeletonNode;
class Touch;
}  // namespace engine

class Building;
class BuildingLevel;
class BuildingPositionSprite;
class BuildingQueue;

class BuildingSprite : public engine::Sprite {
public:
    using ClickCallback = std::function<void(BuildingSprite*)>;

    // Answers of getEditable.
    enum Editable { EditableYes = 0, EditableTypeFixed = 1, EditableBusy = 2, EditableNoRecord = 3 };
    // Answers of getSwappable.
    enum Swappable {
        SwappableYes = 0,
        SwappableSame = 1,
        SwappableTypeFixed = 2,
        SwappableBusy = 3,
        SwappableOtherSide = 4,
        SwappableNo = 5,
    };

    static constexpr int kOverlayZ = 1300000000;
    static constexpr int kBadgeZ = 20;
    static constexpr int kRefreshFrames = 10;
    static constexpr int kGraveType = 102800;
    static constexpr int kUnsetOffset = 2147483647;

    // Autoreleased; null when the building's lot is missing.
    static BuildingSprite* create(const std::shared_ptr<Building>& building, engine::Node* overlay, bool loaded);

    using engine::Sprite::init;
    bool init(const std::shared_ptr<Building>& building, engine::Node* overlay, bool loaded);
    ~BuildingSprite() override;

    int getBuildingID() const { return buildingId; }
    int getBuildingType() const { return buildingType; }
    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }

    void initLevel(const std::shared_ptr<Building>& building);
    void initBubble();
    void updateBubble();
    void initBubbleArmature();
    void updateBubbleArmature();
    void initHammer(const std::shared_ptr<Building>& building);
    void initFense(const std::shared_ptr<Building>& building);
    void showUpgradeArmature(const std::shared_ptr<Building>& building);
    void updateUpgradeArmature();
    void initBuildingArmature(const std::shared_ptr<Building>& building);
    void showBuildingArmature(const std::shared_ptr<Building>& building);
    void updateBuildingArmature();
    std::shared_ptr<BuildingQueue> getBuildingQueue(const std::shared_ptr<Building>& building) const;

    bool isClicked(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    bool onGuideClick(engine::Touch* touch);

    int getEditable() const;
    int getSwappable(const BuildingSprite* other) const;
    int getSwappable(const BuildingPositionSprite* lot) const;
    void enterEditMode();
    void exitEditMode();
    bool isInEditMode() const { return editMode; }

    void update(float dt) override;
    void onExit() override;
    void setColor(const engine::Color3B& color) override;

    // Overlays, for the city view and tests; null when none.
    engine::SkeletonNode* getHammer() const { return hammer; }
    engine::SkeletonNode* getFence() const { return fence; }
    engine::Sprite* getBubble() const { return bubble; }
    engine::SkeletonNode* getBubbleArmature() const { return bubbleArmature; }
    engine::SkeletonNode* getBuildingArmature() const { return buildingArmature; }
    BuildingLevel* getLevelBadge() const { return levelBadge; }

protected:
    BuildingSprite() = default;

    // Adds to the overlay node and keeps a reference until the sprite goes.
    void addOverlay(engine::Node* node, int z);
    template <typename Overlay>
    static void dropOverlay(Overlay*& node) {
        if (node == nullptr) return;
        node->removeFromParent();
        node->release();
        node = nullptr;
    }

    ClickCallback clickCallback;
    engine::SkeletonNode* hammer = nullptr;
    engine::SkeletonNode* fence = nullptr;
    engine::Sprite* bubble = nullptr;
    engine::SkeletonNode* bubbleArmature = nullptr;
    engine::SkeletonNode* buildingArmature = nullptr;
    BuildingLevel* levelBadge = nullptr;
    int32_t frameCounter = 0;
    int32_t buildingType = 0;
    int32_t buildingId = 0;
    engine::Node* overlayNode = nullptr;
    engine::Vec2 basePosition;
    bool editMode = false;
};

// Shared by the city's sprites.
namespace city_sprite {

inline constexpr const char* kCityTexture = "plist/city-image-0.pvr.ccz";
inline constexpr const char* kCitySheet = "plist/city-image-0.plist";
inline constexpr const char* kAnimationTexture = "plist/ui-animation-0.pvr.ccz";
inline constexpr const char* kAnimationSheet = "plist/ui-animation-0.plist";

inline engine::Vec2 plus(const engine::Vec2& a, const engine::Vec2& b) { return engine::Vec2(a.x + b.x, a.y + b.y); }
// "ui/new/<name>.csb".
std::string animationFile(const std::string& name);
// Registers the animation's files; true when the store then has its data.
bool registerAnimation(const std::string& name, const char* texture, const char* sheet);
// A skeletal animation of the name playing movement (its own blend and loop);
// null without data.
engine::SkeletonNode* makeAnimation(const std::string& name, const std::string& movement);
// The badge's place from "x;y" of the lot, when it gives two numbers.
bool badgeOffset(const std::string& positionSign, engine::Vec2& out);
// The building's level badge added to the host at its lot's place, at z; null
// for a locked lot or one without a place.
BuildingLevel* addLevelBadge(engine::Node* host, const Building& building, int z);

}  // namespace city_sprite
