// The world map after an automatic reconnect or retry, with the view away
// from the player's city: the bookmarks and the areas of the view are asked
// for again, so the map the player looks at fills again without a move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Logic/World/WorldManager.h"
#include "PositionStage.h"
#include "View/MainScene.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/MapViewArea.h"
#include "core/NotificationCenter.h"

namespace world_map_test {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Checks what the client asks the server for after an automatic reconnect or retry, by reading the
// requests that the stage's transport records. A test moves the map to a tile far from the city,
// lets it settle, then posts the login and reconnect notifications by hand. Server answers go in
// through deliver, which hands them to ExtensionHandler as commands. The recorded requests are
// shared by the whole test, so the list is cleared just before the events whose requests are to be
// counted.
class WorldMapReconnectTest : public PositionStage {
protected:
    void SetUp() override {
        PositionStage::SetUp();
        controller = WorldController::getInstance();
        ASSERT_NE(controller, nullptr);
        // The engine's reset between tests drops the process-wide controller's observers.
        if (!engine::NotificationCenter::getInstance().hasObserver(controller, "app_did_auto_reconnect")) {
            // Registers the observers again. The check before it keeps a controller that still has
            // them from being registered twice, which could double the requests the tests count.
            controller->init();
        }
        if (scene->getSceneMode() != MainScene::World) scene->switchToWorldMode();
        ASSERT_EQ(scene->getSceneMode(), MainScene::World);
        ASSERT_NE(map()->getBackgroundLayer(), nullptr);
    }

    static ValueMap city(int x, int y) {
        return {{"x", Value(x)}, {"y", Value(y)}, {"server_id", Value(kOwnKingdom)}, {"type", Value(TileData::City)}, {"level", Value(2)},
                {"occupied", Value("lord-9")}, {"occupied_name", Value("Ann")}};
    }
    static void deliver(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle(ValueMap{{"cmd", Value(code)}, {"params", Value(params)}});
    }
    // Keeps the order in which the requests were sent, which the tests rely on, and returns
    // copies, so the result outlives a clear of the transport.
    std::vector<ValueMap> sent(const std::string& command) const {
        std::vector<ValueMap> out;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == command) out.push_back(request.getParams());
        }
        return out;
    }
    // The blocks the map asks for around a tile.
    ValueMap blocksAround(const WorldPoint& tile) {
        // This sends a real request and reads its parameters back. It stays in the transport's
        // list, so a test has to clear the list before it counts requests of its own.
        const std::size_t before = transport.sent().size();
        WorldManager::getInstance()->doGetMapData(tile);
        EXPECT_EQ(transport.sent().size(), before + 1);
        return transport.sent().back().getParams();
    }
    void settle() {
        // Thirty frames of 1/30 s, one second in all.
        for (int i = 0; i < 30; ++i) step(1.0f / 30);
    }

    WorldController* controller = nullptr;
};

TEST_F(WorldMapReconnectTest, AViewAwayFromTheCityIsAskedForAgainWithTheBookmarks) {
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    ASSERT_NE(village, nullptr);
    const WorldPoint home{static_cast<float>(village->getX()), static_cast<float>(village->getY()), kOwnKingdom};
    const WorldPoint away = at(300, 700);
    // The two tiles must lie in different areas; otherwise both requests would ask for the same
    // blocks and the comparison could not tell them apart.
    ASSERT_NE(MapViewArea(home).getId(), MapViewArea(away).getId());
    map()->goTo(away, false);
    settle();
    const ValueMap homeBlocks = blocksAround(home);
    const ValueMap awayBlocks = blocksAround(away);

    for (const char* event : {"app_did_auto_reconnect", "app_did_auto_retry"}) {
        SCOPED_TRACE(event);
        transport.clear();
        // The login notification goes first, then the event, in the order of a connection that has
        // come back.
        engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
        engine::NotificationCenter::getInstance().postNotification(event);
        const std::vector<ValueMap> asked = sent("nlm");
        ASSERT_EQ(asked.size(), 2u);
        // The order matters: the city's blocks are asked for first and those of the view last.
        EXPECT_EQ(asked[0], homeBlocks);
        EXPECT_EQ(asked[1], awayBlocks);
        EXPECT_EQ(sent("gumf").size(), 1u);
    }
}

TEST_F(WorldMapReconnectTest, TheTilesOfAViewAwayFromTheCityComeBackWithoutAMove) {
    const WorldPoint away = at(300, 700);
    map()->goTo(away, false);
    settle();
    const int64_t id = TileData::generateId(at(301, 701));
    ASSERT_FALSE(sent("nlm").empty());
    // The answer repeats the cross_map_area of the latest request, so it covers the blocks the
    // view has just asked for.
    deliver("enlm", {{"map_data", ValueVector{Value(city(301, 701))}}, {"cross_map_area", sent("nlm").back().at("cross_map_area")}});
    settle();
    ASSERT_NE(WorldDataManager::getInstance()->getTileData(id), nullptr);

    transport.clear();
    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    engine::NotificationCenter::getInstance().postNotification("app_did_auto_reconnect");
    // The reconnect empties the tile store. The tile found further down can therefore come only
    // from the new answer and is not left over from before.
    EXPECT_EQ(WorldDataManager::getInstance()->getTileData(id), nullptr);
    // The server answers what was asked for, the view's blocks last.
    const std::vector<ValueMap> asked = sent("nlm");
    ASSERT_EQ(asked.size(), 2u);
    deliver("enlm", {{"map_data", ValueVector{Value(city(301, 701))}}, {"cross_map_area", asked.back().at("cross_map_area")}});
    settle();
    EXPECT_NE(WorldDataManager::getInstance()->getTileData(id), nullptr);
    // A step within the view's area asks for nothing more: the table holds its blocks.
    transport.clear();
    // Moves from (300, 700) to (301, 700), one tile on. A request here would mean that the blocks
    // delivered after the reconnect were not taken as loaded.
    map()->getBackgroundLayer()->goTo(at(301, 700), false, false);
    settle();
    EXPECT_TRUE(sent("nlm").empty());
    EXPECT_NE(WorldDataManager::getInstance()->getTileData(id), nullptr);
}

}  // namespace
}  // namespace world_map_test
