// The city move on the whole road: confirmed with the owned relocation item
// and then bought with gems, each reaching the scripted game server as "mm"
// with its purchase flag, whose answer moves the city; and the same server
// refusing a bought move, which leaves the city where it was. The test thread
// plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>

#include "2d/Scene.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "base/Value.h"
#include "core/Director.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::ValueMap;

constexpr int kOwned = WorldController::kMoveCityItem;
constexpr int kBought = WorldController::kMoveCityOtherKingdomItem;

class RelocationRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-relocation-1");
        openView("relocation-road");
        WorldDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in on the scenario (the city at (10, 20) of kingdom 1 with 800
    // gems); the player holds one own-kingdom relocation item, and both
    // items cost 500 gems.
    void logIn(const std::string& scenario) {
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("relocation/" + scenario), {}, [] {
            const auto village = GameUser::getInstance()->getVillage();
            return village != nullptr && village->getDiamond() == 800;
        }));
        stage = engine::Scene::create();
        engine::Director::getInstance().runWithScene(stage);
        engine::Director::getInstance().step(0.02f);
        for (int item : {kOwned, kBought}) {
            ItemConfig::addItemConfig({{"id", item}, {"price", 500}});
            ItemDesc::addItemDesc({{"id", item}, {"name", "move"}});
        }
        GameUser::getInstance()->addItem(
            ValueMap{{"id", kOwned}, {"uid", "lord-9"}, {"item_id", kOwned}, {"item_nums", 1}});
        ASSERT_NE(WorldController::getInstance(), nullptr);
    }
    static std::string cityAt() {
        const auto village = GameUser::getInstance()->getVillage();
        return std::to_string(village->getX()) + "," + std::to_string(village->getY()) + "," +
               std::to_string(GameUser::getInstance()->getWorldServerId());
    }

    static WorldController& controller() { return *WorldController::getInstance(); }
    engine::Scene* stage = nullptr;
};

}  // namespace

TEST_F(RelocationRoadTest, AMoveWithTheOwnedItemAndABoughtOneReachTheServerAndMoveTheCity) {
    ASSERT_NO_FATAL_FAILURE(logIn("moved.json"));
    road::GlPosts posts({"world_move_city_ok", "logic_error_message"});

    controller().confirmMoveCity(kOwned, WorldPoint{120, 240, 1});
    ASSERT_TRUE(pumpUntil([&] { return posts.count("world_move_city_ok") == 1; })) << HostControl::posted();
    ASSERT_EQ(received("mm").size(), 1u);
    EXPECT_EQ(
        road::sortedText(received("mm").at(0)),
        road::sortedText(ValueMap{{"x", 120}, {"y", 240}, {"server_id", 1}, {"itemid", kOwned}, {"purchase", false}}));
    EXPECT_EQ(cityAt(), "120,240,1");

    // Without the item, the gems cover it: the server is asked to sell it.
    controller().confirmMoveCity(kBought, WorldPoint{130.6f, 250.2f, 1});
    ASSERT_TRUE(pumpUntil([&] { return posts.count("world_move_city_ok") == 2; })) << HostControl::posted();
    ASSERT_EQ(received("mm").size(), 2u);
    EXPECT_EQ(
        road::sortedText(received("mm").at(1)),
        road::sortedText(ValueMap{{"x", 130}, {"y", 250}, {"server_id", 1}, {"itemid", kBought}, {"purchase", true}}));
    EXPECT_EQ(posts.last("world_move_city_ok")->at("item_id").asInt(), kBought);
    EXPECT_EQ(cityAt(), "130,250,1");
    EXPECT_EQ(posts.count("logic_error_message"), 0);
}

TEST_F(RelocationRoadTest, ARefusedMoveLeavesTheCityWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(logIn("refused.json"));
    road::GlPosts posts({"world_move_city_ok", "logic_error_message"});

    controller().confirmMoveCity(kBought, WorldPoint{120, 240, 1});
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 1; })) << HostControl::posted();
    ASSERT_EQ(received("mm").size(), 1u);
    EXPECT_EQ(received("mm").at(0).at("purchase").asBool(), true);
    EXPECT_EQ(posts.last("logic_error_message")->at("error_code").asInt(), 5012);
    EXPECT_EQ(posts.count("world_move_city_ok"), 0);
    EXPECT_EQ(cityAt(), "10,20,1");
}
