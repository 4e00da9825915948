// The city of the sample account as the player sees it: the map and its zoom
// limits, the node tree, every lot, building and wall piece in depth order
// (checked through the scene dump), and a picture of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "2d/ParallaxNode.h"
#include "2d/ParticleSystem.h"
#include "2d/ScenePicture.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/BuildingShapeSprite.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/VillageScrollView.h"
#include "VillageStage.h"
#include "ui/ZoomScrollView.h"

namespace {

using village_test::VillageStage;

TEST(CityDepthTest, LowerOnTheMapIsInFrontAndOfEqualHeightsTheLeftOne) {
    // A lot at (1000, 2000) whose sprite is 100 high, and buildings on it.
    EXPECT_EQ(city_depth::of(city_depth::kLotBase, 1000, 2000, 100), 1080400000);
    EXPECT_EQ(city_depth::of(city_depth::kInsideBase, 1000, 2000, 100), 1180400000);
    EXPECT_EQ(city_depth::of(city_depth::kOutsideBase, 1000, 2000, 100), 1280400000);
    EXPECT_GT(city_depth::of(city_depth::kInsideBase, 900, 500, 80), city_depth::of(city_depth::kInsideBase, 1100, 500, 80));
    // One point lower outweighs up to 99 points to the left.
    EXPECT_GT(city_depth::of(city_depth::kInsideBase, 1099, 400, 80), city_depth::of(city_depth::kInsideBase, 1000, 401, 80));
    // Far outside the map the depth is held inside 32 bits, never wrapped.
    EXPECT_EQ(city_depth::of(city_depth::kOutsideBase, -1e9, -1e9, 0), 2147483647);
}

class VillageLayerTest : public VillageStage {};

// The city without the mountain strip and with the default start.
class FlatVillageLayerTest : public VillageStage {
protected:
    void settings() override { village_test::writeSettings({{"city_moutain", "false"}}); }
};

TEST_F(FlatVillageLayerTest, WithoutTheMountainTheCityNodeSitsInTheScrollViewAndNoCloudsDrift) {
    EXPECT_EQ(city->getParallaxNode(), nullptr);
    EXPECT_EQ(city->getCloudParticle(), nullptr);
    EXPECT_EQ(city->getCityNode()->getParent(), city->getScrollView()->getContainer());
    // The default start: (386 + 320, 1704 - 568 - the HUD's top) centred.
    const engine::Vec2 centre = city->getRealCenterPos();
    EXPECT_NEAR(centre.x, 706, 0.5);
    EXPECT_NEAR(centre.y, 1704 - 568 - city->getTopMargin(), 0.5);
}

TEST_F(VillageLayerTest, TheSampleCityHasItsMapZoomLimitsAndLayers) {
    EXPECT_EQ(city->getTag(), 2);
    EXPECT_EQ(city->getLocalZOrder(), 2);
    EXPECT_EQ(city->getMapSize().width, 2400);
    EXPECT_EQ(city->getMapSize().height, 2048);
    // max(640 / 2400, 1136 / 2048, 0.6).
    EXPECT_FLOAT_EQ(city->getMinScale(), 0.6f);
    EXPECT_FLOAT_EQ(city->getMaxScale(), 1.0f);
    // The strip the HUD keeps for its top block, as the HUD stored it.
    EXPECT_FLOAT_EQ(city->getTopMargin(), BuildingController::getInstance()->getMainMenuTopHeight());
    EXPECT_GT(city->getTopMargin(), 0.0f);
    auto* view = dynamic_cast<VillageScrollView*>(city->getScrollView());
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.6f);
    EXPECT_EQ(view->getViewSize().height, 1136 - city->getTopMargin() - 150);
    EXPECT_EQ(view->getPosition().y, 150);
    EXPECT_FLOAT_EQ(view->getZoomOvershootBelow(), 0.1f);
    EXPECT_FLOAT_EQ(view->getZoomOvershootAbove(), 0.2f);
    // The sample's mountain strip: the city in a parallax node, clouds over it.
    ASSERT_NE(city->getParallaxNode(), nullptr);
    EXPECT_EQ(city->getParallaxNode()->getParent(), view->getContainer());
    ASSERT_NE(city->getCityNode(), nullptr);
    EXPECT_EQ(city->getCityNode()->getParent(), city->getParallaxNode());
    ASSERT_NE(city->getCloudParticle(), nullptr);
    EXPECT_EQ(city->getCloudParticle()->getParent(), city->getCityNode());
    EXPECT_EQ(city->getCloudParticle()->getLocalZOrder(), 20);
    // The sample's start: the map point (1200, 800) at the centre.
    EXPECT_NEAR(city->getRealCenterPos().x, 1200, 0.5);
    EXPECT_NEAR(city->getRealCenterPos().y, 800, 0.5);
    EXPECT_EQ(city->getGroundLayer()->getLocalZOrder(), 11);
    EXPECT_EQ(city->getLotLayer()->getLocalZOrder(), 12);
    EXPECT_EQ(city->getBuildingLayer()->getLocalZOrder(), 13);
    EXPECT_EQ(city->getSkyLayer()->getLocalZOrder(), 14);
    EXPECT_EQ(city->getOverlayNode()->getLocalZOrder(), 1300000000);
    EXPECT_EQ(city->getOverlayNode()->getParent(), view->getContainer());
    // The start position is inside the map's bounds.
    EXPECT_FALSE(view->getContentOffset().x > 0);
    EXPECT_FALSE(view->getContentOffset().y > 0);
}

TEST_F(VillageLayerTest, EveryLotBuildingAndWallPieceOfTheSampleStandsInDepthOrder) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    int lotsWithPicture = 0;
    for (const auto& entry : tables->getBuildingPositions()) {
        if (!entry.second->getIcon().empty()) ++lotsWithPicture;
    }
    EXPECT_EQ(static_cast<int>(city->getLotSprites().size()), lotsWithPicture);
    int standing = 0;
    for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) {
        const Building& building = *entry.second;
        if (building.getStatus() == -1 || building.getItemId() == Building::TYPE_WALL) continue;
        ++standing;
        SCOPED_TRACE(building.getId());
        ASSERT_EQ(city->getBuildingSprites().count(building.getId()), 1u);
        const BuildingSprite* sprite = city->getBuildingSprites().at(building.getId());
        EXPECT_EQ(sprite->getParent(), city->getBuildingLayer());
        const auto lot = tables->getBuildingPosition(building.getPos());
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(lot->getX(), lot->getY()));
    }
    EXPECT_EQ(static_cast<int>(city->getBuildingSprites().size()), standing);
    // The wall has no building sprite, only its piece.
    EXPECT_EQ(city->getShapeSprites().size(), 1u);

    // The dump lists the building layer's children in drawing order: each
    // stands lower on the map (or more to the left) than the one before it is
    // drawn behind.
    std::vector<int> depths;
    for (engine::Node* child : city->getBuildingLayer()->getChildren()) depths.push_back(child->getLocalZOrder());
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()));
    const std::string dump = scene->dump();
    const std::size_t farm = dump.find("images=[\"farm.png\"]");
    const std::size_t stronghold = dump.find("images=[\"stronghold.png\"]");
    ASSERT_NE(farm, std::string::npos) << dump;
    ASSERT_NE(stronghold, std::string::npos);
    // Outside lots lie lower on the map: their farms are drawn after the keep.
    EXPECT_LT(stronghold, dump.rfind("images=[\"farm.png\"]"));

    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/city_sample.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/city_sample.png");
    ASSERT_TRUE(picture.written) << picture.error;
    EXPECT_GT(picture.nodesDrawn, 60u);
}

}  // namespace
