// The city's sprites on a small city of their own: badges and their places,
// tip signs, hammer and fence, the move modes' answers, the lots' taps and
// build checks, and the wall pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SkeletonNode.h"
#include "Data/Building/BuildingDataManager.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Data/Building/Building.h"
#include "SmallCity.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Main/BuildingLevel.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/BuildingShapeSprite.h"
#include "View/Main/BuildingSprite.h"
#include "core/Touch.h"

namespace {

using small_city::SmallCityStage;

class BuildingSpritesTest : public SmallCityStage {
protected:
    BuildingSprite* building(int id) const {
        const auto found = city->getBuildingSprites().find(id);
        return found != city->getBuildingSprites().end() ? found->second : nullptr;
    }
    BuildingPositionSprite* lot(int id) const { return city->getLotSprites().at(id); }
    // A touch on a map point of the city, in the sprite's own terms.
    engine::Touch* touchAt(const engine::Vec2& mapPoint) {
        const engine::Vec2 at = city->getCityNode()->convertToWorldSpace(mapPoint);
        auto* touch = new engine::Touch();
        touch->setTouchInfo(0, at, engine::Vec2(at.x, 1136 - at.y));
        touch->autorelease();
        return touch;
    }
};

TEST_F(BuildingSpritesTest, TheBadgeSitsWhereTheLotSaysAndOnlyOnOpenLotsWithTwoNumbers) {
    buildings({{1, 1, 100000, 5}, {2, 2, 100100, 1}, {3, 3, 100400, 1}, {5, 5, 101800, 1}, {4, 6, 101700, 2}});
    openScene();
    // "10;-5": 10 right of the centre line, 5 below the base.
    BuildingLevel* badge = building(2)->getLevelBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(50 + 10, -5));
    EXPECT_EQ(badge->getLocalZOrder(), 20);
    EXPECT_EQ(badge->getLevelSprite()->getSpriteFrameName(), "maincity_lv_01.png");
    // "7" alone gives no badge; a closed lot neither, and its building takes no tap.
    EXPECT_EQ(building(3)->getLevelBadge(), nullptr);
    ASSERT_NE(building(5), nullptr);
    EXPECT_EQ(building(5)->getLevelBadge(), nullptr);
    EXPECT_FALSE(building(5)->isClicked(touchAt(engine::Vec2(820, 120))));
    EXPECT_TRUE(building(2)->isClicked(touchAt(engine::Vec2(220, 320))));
    // The transparent band at the picture's left edge is no hit.
    EXPECT_FALSE(building(2)->isClicked(touchAt(engine::Vec2(152, 320))));
}

TEST_F(BuildingSpritesTest, TipSignsSitOverTheBuildingAndHideWhileItIsBuiltOrMoved) {
    buildings({{1, 1, 100000, 5}, {2, 2, 100100, 1}, {6, 7, 102800, 1}});
    // An idle research queue: the academy's sign shows.
    BuildingDataManager::getInstance()->addResearchQueues(engine::ValueVector{engine::Value(engine::ValueMap{
        {"id", engine::Value(31)}, {"uid", engine::Value("1")}, {"type", engine::Value(0)}, {"status", engine::Value(0)},
        {"starttime", engine::Value("0")}, {"endtime", engine::Value("0")}})});
    openScene();
    engine::Sprite* academySign = building(2)->getBubble();
    ASSERT_NE(academySign, nullptr);
    EXPECT_EQ(academySign->getParent(), city->getOverlayNode());
    EXPECT_EQ(academySign->getLocalZOrder(), 1300000000);
    EXPECT_EQ(academySign->getPosition(), engine::Vec2(200, 300 + 100 * 0.8f));
    EXPECT_EQ(academySign->isVisible(), BuildingDataManager::getInstance()->hasIdleResearchQueue());
    // The grave's sign at half its height; locked (stronghold below 15): shown.
    engine::Sprite* graveSign = building(6)->getBubble();
    ASSERT_NE(graveSign, nullptr);
    EXPECT_EQ(graveSign->getPosition(), engine::Vec2(1000, 300 + 60 * 0.5f));
    EXPECT_TRUE(graveSign->isVisible());
    // Edit mode hides the signs; leaving it brings them back.
    building(6)->enterEditMode();
    EXPECT_FALSE(graveSign->isVisible());
    building(6)->exitEditMode();
    EXPECT_TRUE(graveSign->isVisible());
    // Status 1 hides it, at the next refresh.
    BuildingDataManager::getInstance()->getBuilding(6)->setStatus(1);
    step(1.0f / 60, 10);
    EXPECT_FALSE(graveSign->isVisible());
    // The sign goes with its building's sprite.
    graveSign->retain();
    building(6)->removeFromParent();
    EXPECT_EQ(graveSign->getParent(), nullptr);
    graveSign->release();
}

TEST_F(BuildingSpritesTest, AHammerAndFenceShowWhileTheBuilderWorksAndGoWithinTenFrames) {
    buildings({{1, 1, 100000, 5}, {2, 2, 100100, 1, 1}, {4, 6, 101700, 2}});
    queue(11, 2, true);
    openScene();
    BuildingSprite* academy = building(2);
    ASSERT_NE(academy, nullptr);
    ASSERT_NE(academy->getHammer(), nullptr);
    EXPECT_EQ(academy->getHammer()->getParent(), city->getOverlayNode());
    EXPECT_EQ(academy->getHammer()->getDataIndex(), 11);
    EXPECT_EQ(academy->getHammer()->getAnimator()->getCurrentMovementId(), "Animation1");
    ASSERT_NE(academy->getFence(), nullptr);
    EXPECT_EQ(academy->getFence()->getParent(), academy);
    EXPECT_EQ(academy->getFence()->getSkeletonName(), "fence_big");
    // The queue ends: hammer and fence go on a tenth frame.
    queue(11, 2, false);
    step(1.0f / 60, 10);
    EXPECT_EQ(academy->getHammer(), nullptr);
    EXPECT_EQ(academy->getFence(), nullptr);
}

TEST_F(BuildingSpritesTest, TheMoveModesAnswersFollowTypeQueueRecordAndSide) {
    buildings({{1, 1, 100000, 5}, {2, 2, 100100, 1}, {3, 3, 100400, 1}, {7, 4, 101800, 1}, {4, 6, 101700, 2}});
    queue(11, 3, true);
    openScene();
    EXPECT_EQ(building(2)->getEditable(), BuildingSprite::EditableYes);
    EXPECT_EQ(building(1)->getEditable(), BuildingSprite::EditableTypeFixed);
    EXPECT_EQ(building(3)->getEditable(), BuildingSprite::EditableBusy);
    struct Case {
        const char* label;
        int other;
        int answer;
    };
    for (const Case& c : {Case{"itself", 2, BuildingSprite::SwappableSame}, Case{"a fixed type", 1, BuildingSprite::SwappableTypeFixed},
                          Case{"a busy builder", 3, BuildingSprite::SwappableBusy},
                          Case{"across the wall", 7, BuildingSprite::SwappableOtherSide}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(building(2)->getSwappable(building(c.other)), c.answer);
    }
    EXPECT_EQ(building(2)->getSwappable(static_cast<BuildingSprite*>(nullptr)), BuildingSprite::SwappableNo);
    // Lots: an occupied one 5, across the wall 4, an empty one inside 0.
    EXPECT_EQ(building(2)->getSwappable(lot(3)), BuildingSprite::SwappableNo);
    EXPECT_EQ(building(2)->getSwappable(lot(5)), BuildingSprite::SwappableOtherSide);
    EXPECT_EQ(building(2)->getSwappable(lot(7)), BuildingSprite::SwappableYes);
    // A record that is gone answers 3 and 5.
    buildings({{1, 1, 100000, 5}, {3, 3, 100400, 1}});
    EXPECT_EQ(building(2)->getEditable(), BuildingSprite::EditableNoRecord);
    EXPECT_EQ(building(2)->getSwappable(lot(7)), BuildingSprite::SwappableNo);
}

TEST_F(BuildingSpritesTest, ALotWithoutRoomForItsTypesShowsItsAlertAndARemovedBuildingLeavesItHalfFree) {
    buildings({{1, 1, 100000, 5}, {2, 2, 100100, 1}, {3, 3, 100400, 1}, {6, 7, 102800, 1}, {4, 6, 101700, 2}});
    openScene();
    // Lot 2's types: the academy is at its limit of 1, the barracks below 2.
    EXPECT_TRUE(BuildingPositionSprite::canBuildBuildingOnPosition(BuildingConfigManager::getInstance()->getBuildingPosition(2)));
    // Lot 7: the grave at its limit, 999999 without a description.
    EXPECT_FALSE(BuildingPositionSprite::canBuildBuildingOnPosition(BuildingConfigManager::getInstance()->getBuildingPosition(7)));
    // Lot 8 names only a type without a description: its alert, and the tap is taken.
    std::vector<BuildingPositionSprite*> emptied;
    BuildingPositionSprite* eight = lot(8);
    eight->setEmptyLotCallback([&emptied](BuildingPositionSprite* tapped) { emptied.push_back(tapped); });
    EXPECT_TRUE(eight->onClicked(touchAt(engine::Vec2(1030, 630))));
    EXPECT_EQ(alerts, std::vector<std::string>{"A200036/W100002/B100033"});
    EXPECT_TRUE(emptied.empty());
    // A removed building: the tap takes the lot as free, a move onto it is refused.
    buildings({{1, 1, 100000, 5}, {2, 2, 100100, 1}, {3, 3, 100400, 1, -1}, {4, 6, 101700, 2}});
    BuildingPositionSprite* three = lot(3);
    three->setEmptyLotCallback([&emptied](BuildingPositionSprite* tapped) { emptied.push_back(tapped); });
    std::vector<int> occupied;
    three->setOccupiedLotCallback([&occupied](std::shared_ptr<Building> b) { occupied.push_back(b->getId()); });
    EXPECT_TRUE(three->onClicked(touchAt(engine::Vec2(830, 330))));
    EXPECT_EQ(emptied, std::vector<BuildingPositionSprite*>{three});
    EXPECT_TRUE(occupied.empty());
    EXPECT_FALSE(three->isEmpty());
    // The transparent band of the lot picture is no hit, and nothing else is tried.
    EXPECT_FALSE(three->onClicked(touchAt(engine::Vec2(742, 330))));
}

TEST_F(BuildingSpritesTest, OnlyTheMainWallPictureCarriesTheWallsBadgeHammerAndFence) {
    usualCity();
    BuildingDataManager::getInstance()->getBuilding(4)->setStatus(1);
    queue(12, 4, true);
    openScene();
    ASSERT_EQ(city->getShapeSprites().size(), 2u);
    BuildingShapeSprite* main = city->getShapeSprites().at(1);
    BuildingShapeSprite* tower = city->getShapeSprites().at(2);
    // Level 2: "building_101700_1" at (500, 210).
    EXPECT_EQ(main->getSpriteFrameName(), "building_101700_1.png");
    EXPECT_EQ(main->getPosition(), engine::Vec2(500, 210));
    ASSERT_NE(main->getLevelBadge(), nullptr);
    EXPECT_EQ(main->getLevelBadge()->getPosition(), engine::Vec2(150, 30));
    ASSERT_NE(main->getHammer(), nullptr);
    EXPECT_EQ(main->getHammer()->getParent(), city->getOverlayNode());
    ASSERT_NE(main->getFence(), nullptr);
    EXPECT_EQ(tower->getLevelBadge(), nullptr);
    EXPECT_EQ(tower->getHammer(), nullptr);
    // The wall has no building sprite, and depth follows the piece's place.
    EXPECT_EQ(building(4), nullptr);
    EXPECT_EQ(main->getLocalZOrder(), city_depth::of(city_depth::kOutsideBase, 500, 210, 90));
    // Any other type is ignored by the piece.
    const auto academy = BuildingDataManager::getInstance()->getBuilding(2);
    tower->showBuildingLevel(academy, "building_101700");
    EXPECT_EQ(tower->getLevelBadge(), nullptr);
    // The builder stops: both go within ten frames.
    queue(12, 4, false);
    step(1.0f / 60, 10);
    EXPECT_EQ(main->getHammer(), nullptr);
    EXPECT_EQ(main->getFence(), nullptr);
}

TEST_F(BuildingSpritesTest, WithoutAWallThePiecesShowLevelOneButTakeNoTaps) {
    buildings({{1, 1, 100000, 5}});
    openScene();
    // The city view makes no piece without a wall ...
    EXPECT_TRUE(city->getShapeSprites().empty());
    // ... and a piece made anyway shows level 1 and is never hit.
    BuildingShapeSprite* piece =
        BuildingShapeSprite::create(BuildingConfigManager::getInstance()->getBuildingShapeDesc(1), city->getOverlayNode());
    ASSERT_NE(piece, nullptr);
    city->getBuildingLayer()->addChild(piece);
    EXPECT_EQ(piece->getSpriteFrameName(), "building_101700.png");
    EXPECT_FALSE(piece->onGuideClick(touchAt(engine::Vec2(500, 240))));
}

TEST_F(BuildingSpritesTest, TappingOneWallPieceFlashesTheWholeWallAndOpensOneScreen) {
    usualCity();
    openScene();
    BuildingShapeSprite* main = city->getShapeSprites().at(1);
    BuildingShapeSprite* tower = city->getShapeSprites().at(2);
    city->showBuildingShapeSprite(main);
    EXPECT_NE(main->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    EXPECT_NE(tower->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    step(0.1f, 4);
    EXPECT_EQ(scene->getNewBuildingLayer()->getBuildingId(), 4);
    step(0.1f, 4);
    EXPECT_EQ(main->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    EXPECT_EQ(tower->getChildByTag(VillageLayer::kHighlightTag), nullptr);
}

TEST_F(BuildingSpritesTest, ARebuildMakesEveryBuildingAgainAndAnUpdateOutsideTheSceneChangesNothing) {
    usualCity();
    openScene();
    // Held while compared: a new sprite could otherwise take a freed one's address.
    BuildingSprite* before = building(2);
    ASSERT_NE(before, nullptr);
    before->retain();
    buildings({{1, 1, 100000, 5}, {2, 3, 100100, 1}, {3, 4, 101800, 1}, {4, 6, 101700, 2}});
    engine::NotificationCenter::getInstance().postNotification("building_updated");
    BuildingSprite* after = building(2);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "made again";
    EXPECT_EQ(before->getParent(), nullptr);
    before->release();
    EXPECT_EQ(after->getPosition(), engine::Vec2(800, 300));
    // Out of the scene: nothing.
    after->retain();
    city->retain();
    city->removeFromParentAndCleanup(false);
    engine::NotificationCenter::getInstance().postNotification("ui_building_queues_updated");
    EXPECT_EQ(building(2), after);
    EXPECT_NE(after->getParent(), nullptr);
    city->release();
    after->release();
}

}  // namespace
