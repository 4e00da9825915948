#pragma once
// One piece of the city wall (building type 101700), drawn at a fixed place of
// the city from one row of the building shape table. Only pieces whose
// picture is one of the six main wall pictures show the wall's level badge,
// hammer and fence; the others show their picture alone.
//
// Its tag and node data index hold the shape row's id. The hammer and fence
// live in the city's overlay node (retained here, removed on exit).
// GL thread only.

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
class BuildingShapeDesc;

class BuildingShapeSprite : public engine::Sprite {
public:
    using ClickCallback = std::function<void(BuildingShapeSprite*)>;

    static constexpr int kWallType = 101700;
    static constexpr int kOverlayZ = 1300000000;
    static constexpr int kRefreshFrames = 10;

    // One of the six main wall pictures.
    static bool isMainWallPicture(const std::string& name);

    // Autoreleased; null when the piece's picture frame is missing.
    static BuildingShapeSprite* create(const std::shared_ptr<BuildingShapeDesc>& shape, engine::Node* overlay);

    using engine::Sprite::init;
    bool init(const std::shared_ptr<BuildingShapeDesc>& shape, engine::Node* overlay);
    ~BuildingShapeSprite() override;

    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }

    void showBuildingLevel(const std::shared_ptr<Building>& building, const std::string& name);
    void showUpgradeArmature(const std::shared_ptr<Building>& building, const std::string& name);
    void showBuildingArmature(const std::shared_ptr<Building>& building, const std::string& name);
    void showBuildingFense(const std::shared_ptr<Building>& building, const std::string& name);
    void updateHammer();
    void updateFense();

    bool onClicked(engine::Touch* touch);
    bool onGuideClick(engine::Touch* touch);

    void update(float dt) override;
    void onExit() override;

    BuildingLevel* getLevelBadge() const { return levelBadge; }
    engine::SkeletonNode* getHammer() const { return hammer; }
    engine::SkeletonNode* getFence() const { return fence; }

protected:
    BuildingShapeSprite() = default;

    bool isClicked(engine::Touch* touch);
    bool acts(const std::shared_ptr<Building>& building, const std::string& name) const;
    void addOverlay(engine::Node* node, int z);
    template <typename Overlay>
    static void dropOverlay(Overlay*& node) {
        if (node == nullptr) return;
        node->removeFromParent();
        node->release();
        node = nullptr;
    }

    ClickCallback clickCallback;
    engine::Node* overlayNode = nullptr;
    BuildingLevel* levelBadge = nullptr;
    engine::SkeletonNode* hammer = nullptr;
    engine::SkeletonNode* fence = nullptr;
    int64_t frameCounter = 0;
};
