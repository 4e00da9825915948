// The world map's battles on the whole road: the map answer brings a monster
// and another player's city, and the scripted game server's pushes that
// follow (a battle at a city, the player's battle with the monster, the other
// city's move) reach the march animation layer through their handlers, which
// plays the battles for their length, tells the monster to attack and to die,
// and shows the city's move. The test thread plays both the worker pump and
// the GL thread.
#include <gtest/gtest.h>

#include <string>

#include "2d/FrameAnimation.h"
#include "2d/FrameAnimationCache.h"
#include "2d/Scene.h"
#include "2d/SkeletonNode.h"
#include "2d/SpriteFrameCache.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/MapViewArea.h"
#include "core/Director.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

class WorldBattlesRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override {
        startCity("road-world-battles-1",
                  road::readFile(std::string(KC_TEST_FIXTURES) + "/../../../../assets/config/Database.xml"),
                  "world-battles");
        WorldDataManager::getInstance()->resetAllData();
        world = WorldManager::getInstance();
        ASSERT_NE(world, nullptr);
        world->start();
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("world_battles/world.json"))));
        ASSERT_EQ(GameUser::getInstance()->getWorldServerId(), 3);
        // What the world map's scene root loads and registers when it opens.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-animation-0.plist");
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-animation-1.plist");
        engine::FrameAnimation* move = engine::FrameAnimation::create();
        move->addSpriteFrameWithName("qiancheng_001.png");
        move->setDelayPerUnit(0.1f);
        engine::FrameAnimationCache::getInstance().addAnimation(move, WorldMapAnimationLayer::kCityMoveAnimation);

        stage = engine::Scene::create();
        engine::Director::getInstance().runWithScene(stage);
        layer = WorldMapAnimationLayer::create();
        ASSERT_NE(layer, nullptr);
        sprites = engine::Node::create();
        labels = engine::Node::create();
        footprints = engine::Node::create();
        for (engine::Node* node : {sprites, labels, footprints}) stage->addChild(node);
        stage->addChild(layer);
        layer->setSpriteBatchNode(sprites);
        layer->setLabelBatchNode(labels);
        layer->setFootprintBatchNode(footprints);
        layer->screenCenterMoveTo(tile(100, 200));
    }
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    static WorldPoint tile(float x, float y) { return WorldPoint{x, y, 3}; }

    WorldManager* world = nullptr;
    engine::Scene* stage = nullptr;
    WorldMapAnimationLayer* layer = nullptr;
    engine::Node* sprites = nullptr;
    engine::Node* labels = nullptr;
    engine::Node* footprints = nullptr;
};

}  // namespace

TEST_F(WorldBattlesRoadTest, PushedBattlesAndAnotherCitysMovePlayOnTheMap) {
    road::GlPosts posts({"world_map_data_update", "world_push_battle_animation", "world_other_move_city_ok",
                         "ui_monster_will_play_attack", "ui_monster_will_play_dead",
                         "ui_world_attack_city_animation_removed", "ui_world_attack_monster_animation_removed",
                         "world_map_tile_update"});
    world->doGetMapData(tile(100, 200));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("world_other_move_city_ok"); })) << HostControl::posted();
    EXPECT_EQ(posts.count("world_push_battle_animation"), 2);

    // The battle at the city, in the sample table's art.
    engine::Node* city = layer->getAttackCityAnimation("lord-8_5");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->getPosition(), MapViewArea::getViewPos(tile(101, 201)));
    auto* cityArt = dynamic_cast<engine::SkeletonNode*>(city->getChildren().front());
    ASSERT_NE(cityArt, nullptr);
    EXPECT_EQ(cityArt->getSkeletonName(), "battle_attack_m");

    // The player's battle with the monster: the monster attacks, the damage
    // figure waits to fall.
    const int64_t monster = TileData::generateId(tile(103, 199));
    ASSERT_TRUE(posts.has("ui_monster_will_play_attack"));
    EXPECT_EQ(posts.last("ui_monster_will_play_attack")->at("id").asInt64(), monster);
    engine::Node* fight = layer->getAttackMonsterAnimation("lord-7_2");
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(dynamic_cast<engine::SkeletonNode*>(fight->getChildren().front())->getSkeletonName(),
              "battle_monster_m");
    EXPECT_NE(labels->dump().find("-25.00%"), std::string::npos) << labels->dump();

    // Another player's city moved: two teleports, the old tile emptied.
    EXPECT_EQ(sprites->getChildrenCount(), 2u);
    EXPECT_EQ(WorldDataManager::getInstance()->getTileData(tile(100, 200)), nullptr);
    ASSERT_TRUE(posts.has("world_map_tile_update"));
    EXPECT_EQ(posts.last("world_map_tile_update")->at("tile_id").asInt64(), TileData::generateId(tile(100, 200)));
    std::printf("%s%s%s", layer->dump().c_str(), sprites->dump().c_str(), labels->dump().c_str());

    // The sample's "base_battle": 2 s over the monster, 5 s over the city.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_monster_will_play_dead"); })) << HostControl::posted();
    EXPECT_EQ(posts.last("ui_monster_will_play_dead")->at("id").asInt64(), monster);
    EXPECT_EQ(layer->getAttackMonsterAnimation("lord-7_2"), nullptr);
    EXPECT_NE(layer->getAttackCityAnimation("lord-8_5"), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_world_attack_city_animation_removed"); }))
        << HostControl::posted();
    EXPECT_EQ(posts.last("ui_world_attack_city_animation_removed")->at("id").asString(), "lord-8_5");
    EXPECT_EQ(layer->getAttackCityAnimation("lord-8_5"), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(sprites->getChildrenCount(), 0u);
}
