// The map streamed on the whole road: the world manager's map-area, single-
// tile and subscription requests reach the scripted game server over the
// Android transport and the Java host with their codes and parameters (tile
// ids above 2^32 included); the server's answers and pushes, taken by the
// real handlers on the transport's thread or on the GL thread, fill the world
// data store and the player's marches and post their notices; the same
// requests refused change nothing. The test thread plays both the worker pump
// and the GL thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/World/MapArea.h"
#include "Logic/World/WorldManager.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class MapStreamRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-map-stream-1");
        WorldDataManager::getInstance()->resetAllData();
        world = WorldManager::getInstance();
        ASSERT_NE(world, nullptr);
        world->start();
    }
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
    }

    void logIn(const std::string& scenarioName) {
        ASSERT_NO_FATAL_FAILURE(
            startServer(server_, road::withJoinZoneAnswer(road::fixture("map_stream/" + scenarioName))));
        rememberEndpoint(server_, "kingdom");
        road::GlPosts login({"loading_user_login_ok"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok"); })) << HostControl::posted();
        ASSERT_EQ(GameUser::getInstance()->getWorldServerId(), 3);
    }

    static WorldPoint tile(float x, float y) { return WorldPoint{x, y, 3}; }
    static std::shared_ptr<TileData> storedTile(float x, float y) {
        return WorldDataManager::getInstance()->getTileData(TileData::generateId(tile(x, y)));
    }

    WorldManager* world = nullptr;
};

TEST_F(MapStreamRoadTest, TheMapAroundATileComesFromTheServerIntoTheStoreWithItsNotice) {
    ASSERT_NO_FATAL_FAILURE(logIn("map.json"));
    road::GlPosts posts({"world_map_data_update", "world_map_tiles_update"});

    world->doGetMapData(tile(100, 200));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("world_map_data_update"); })) << HostControl::posted();
    ASSERT_EQ(received("nlm").size(), 1u);
    const ValueVector areas = received("nlm")[0].at("cross_map_area").asValueVector();
    ASSERT_EQ(areas.size(), 9u);
    const engine::Vec2 centre = MapViewArea::getAllServerTileFromTile(tile(100, 200));
    const MapArea middle(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y), static_cast<int32_t>(centre.x),
                         static_cast<int32_t>(centre.y));
    EXPECT_EQ(road::sortedText(areas[4]), road::sortedText(Value(ValueVector{Value(middle.minX), Value(middle.minY),
                                                                             Value(middle.maxX), Value(middle.maxY)})));

    // The tiles and the other player's march are in the store; the notice
    // carries the whole answer.
    ASSERT_NE(storedTile(100, 200), nullptr);
    EXPECT_EQ(storedTile(100, 200)->getType(), 2);
    ASSERT_NE(storedTile(102, 200), nullptr);
    EXPECT_NE(WorldDataManager::getInstance()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("lord-8", 5)),
              nullptr);
    const ValueMap* notice = posts.last("world_map_data_update");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->at("map_data").asValueVector().size(), 2u);
    EXPECT_EQ(road::sortedText(notice->at("cross_map_area")), road::sortedText(Value(areas)));
    EXPECT_TRUE(world->isMapAreaRequested(MapViewArea(middle.minX, middle.minY)));

    // Single tiles by their ids, above 2^32, as the server received them.
    const std::vector<WorldPoint> tiles{tile(104, 200), tile(100, 200)};
    world->doGetMapTiles(tiles);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("world_map_tiles_update"); })) << HostControl::posted();
    ASSERT_EQ(received("nlbp").size(), 1u);
    const ValueVector ids = received("nlbp")[0].at("cross_map_points").asValueVector();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_GT(TileData::generateId(tiles[0]), int64_t{1} << 32);
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i].asInt64(), TileData::generateId(tiles[i])) << i;
    // The answer names both tiles and carries only the first: the second
    // left the store.
    ASSERT_NE(storedTile(104, 200), nullptr);
    EXPECT_EQ(storedTile(104, 200)->getType(), 10);
    EXPECT_EQ(storedTile(100, 200), nullptr);
    EXPECT_NE(storedTile(102, 200), nullptr);
}

TEST_F(MapStreamRoadTest, TheSubscriptionIsTakenAndThePushesOfTheBlocksAndMarchesReachTheirStores) {
    ASSERT_NO_FATAL_FAILURE(logIn("map.json"));
    road::GlPosts posts({"ui_world_map_march_queue_updated", "ui_march_queues_updated", "world_map_data_update",
                         "ui_march_ok", "ui_alliance_war_members_updated", "ui_info_event", "ui_sound_event"});

    const engine::Vec2 corner = MapViewArea::getAllServerTileFromTile(tile(100, 200));
    const MapViewArea view(corner);
    WorldManager::MapAreaMap blocks;
    for (int dx : {-8, 0, 8}) {
        const MapArea block(view.getMinX() + dx, view.getMinY(), view.getMinX() + dx, view.getMinY());
        blocks.emplace(block.getMapAreaId(), block);
    }
    world->doSubscribeMapAreas(blocks);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_sound_event") == 1; })) << HostControl::posted();
    ASSERT_EQ(received("sma").size(), 1u);
    const ValueVector subscribed = received("sma")[0].at("cross_map_area").asValueVector();
    ASSERT_EQ(subscribed.size(), 3u);
    for (const Value& block : subscribed) {
        const ValueMap& b = block.asValueMap();
        EXPECT_EQ(b.at("maxX").asInt() - b.at("minX").asInt(), 8);
        EXPECT_EQ(b.at("maxY").asInt() - b.at("minY").asInt(), 16);
        EXPECT_EQ(b.at("minY").asInt(), view.getMinY());
    }

    // Another player's march, the player's own march change, map data and
    // the player's new march, each where it belongs.
    EXPECT_NE(WorldDataManager::getInstance()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("lord-9", 6)),
              nullptr);
    ASSERT_NE(GameUser::getInstance()->getMarchQueue(2), nullptr);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(2)->getMarchType(), 5);
    EXPECT_EQ(WorldDataManager::getInstance()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("lord-7", 2)),
              nullptr);
    EXPECT_NE(storedTile(106, 200), nullptr);
    ASSERT_NE(GameUser::getInstance()->getMarchQueue(3), nullptr);
    EXPECT_TRUE(posts.has("ui_world_map_march_queue_updated"));
    EXPECT_TRUE(posts.has("world_map_data_update"));
    EXPECT_EQ(posts.count("ui_march_queues_updated"), 2);
    EXPECT_EQ(posts.count("ui_march_ok"), 1);
    EXPECT_EQ(posts.count("ui_alliance_war_members_updated"), 1);
    ASSERT_NE(posts.last("ui_sound_event"), nullptr);
    EXPECT_EQ(posts.last("ui_sound_event")->at("name").asString(), "ui_march_ok");

    // The new march completed: its answer brings it back.
    world->doMarchComplete(3);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_march_queues_updated") == 3; })) << HostControl::posted();
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_sound_event") == 2; })) << HostControl::posted();
    EXPECT_EQ(posts.last("ui_sound_event")->at("name").asString(), "ui_march_queues_updated");
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(3)->getMarchType(), 10);
}

TEST_F(MapStreamRoadTest, RefusedAnswersAndPushesChangeNeitherStoreAndReportTheirErrors) {
    ASSERT_NO_FATAL_FAILURE(logIn("refusals.json"));
    road::GlPosts posts({"world_map_data_update", "logic_error_message", "ui_march_error", "user_data_error",
                         "ui_march_queues_updated"});

    world->doGetMapData(tile(100, 200));
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 1; })) << HostControl::posted();
    EXPECT_EQ(received("nlm").size(), 1u);
    EXPECT_FALSE(posts.has("world_map_data_update"));
    EXPECT_EQ(storedTile(100, 200), nullptr);
    EXPECT_EQ(posts.last("logic_error_message")->at("answer_cmd").asString(), "enlm");

    const MapArea block(0, 0, 0, 0);
    world->doSubscribeMapAreas({{block.getMapAreaId(), block}});
    // The subscription's refusal, the refused march and the refused change.
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_march_error") == 2; })) << HostControl::posted();
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 4; })) << HostControl::posted();
    EXPECT_EQ(posts.last("ui_march_error")->at("id").asInt(), 2);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(3), nullptr);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(2), nullptr);

    // A completion of a march the player does not hold asks for a reload; one
    // without id is dropped.
    world->doMarchComplete(9);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("user_data_error"); })) << HostControl::posted();
    ASSERT_TRUE(pumpUntil([&] { return received("mc").size() == 1; }));
    // Both answers were handled once a later request's answer came.
    world->doMarchComplete(9);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("user_data_error") == 2; })) << HostControl::posted();
    EXPECT_FALSE(posts.has("ui_march_queues_updated"));
    EXPECT_TRUE(GameUser::getInstance()->getMarchQueues().empty());
}

}  // namespace
