// The world map of a busy kingdom: thousands of marches in the map's store,
// few of them crossing the view. After a move of the view the marches in
// view are drawn one a frame and the tiles follow them; the marches far away
// hold nothing back.
#include <gtest/gtest.h>

#include <string>

#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "PositionStage.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace world_map_test {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int kInView = 50;
constexpr int kStored = 5000;

class WorldMapManyMarchesTest : public PositionStage {
protected:
    void SetUp() override {
        PositionStage::SetUp();
        if (scene->getSceneMode() != MainScene::World) scene->switchToWorldMode();
        ASSERT_NE(map()->getBackgroundLayer(), nullptr);
    }
    // A field without a description shows the placeholder picture.
    void writeSheets() override {
        PositionStage::writeSheets();
        writeSheet(folder, "world-data-0", {"city_1.png", "map_resource_0000.png"});
    }

    // Another player's march between two tiles of the kingdom.
    static ValueMap march(int id, int sx, int sy, int ex, int ey) {
        const int64_t now = GameUser::correctedNow();
        return {{"id", id},          {"uid", "lord-" + std::to_string(id)},
                {"status", 1},       {"march_type", 4},
                {"starttime", now - 60000}, {"endtime", now + 3600000},
                {"nickname", "Ann"}, {"from_server", kOwnKingdom},
                {"to_server", kOwnKingdom}, {"startX", sx},
                {"startY", sy},      {"endX", ex},
                {"endY", ey}};
    }
};

TEST_F(WorldMapManyMarchesTest, AfterAMoveTheTilesComeOnceTheMarchesInViewAreDrawn) {
    WorldMapBackgroundLayer* background = map()->getBackgroundLayer();
    const WorldPoint before = at(290, 690);
    const WorldPoint after = at(300, 700);
    background->goTo(before, false, false);
    step(1.0f / 60, 30);

    // 50 marches inside the view after the move, the others in a far corner.
    ValueVector marches;
    for (int i = 1; i <= kInView; ++i) marches.push_back(Value(march(i, 290 + i % 20, 690 + i % 10, 306, 712)));
    for (int i = kInView + 1; i <= kStored; ++i) {
        marches.push_back(Value(march(i, 20 + i % 60, 900 + i % 100, 24 + i % 60, 904 + i % 100)));
    }
    WorldDataManager::getInstance()->addMarchQueues(ValueMap{{"march_data", Value(marches)}});
    ValueMap field{{"x", 300}, {"y", 700}, {"server_id", kOwnKingdom}, {"type", 4}};
    WorldDataManager::getInstance()->addTileDatas(ValueMap{{"map_data", ValueVector{Value(field)}}});
    const int64_t centre = TileData::generateId(after);
    WorldMapDataAreaLayer* content = background->getDataAreaLayer();
    ASSERT_EQ(content->getDataSprites().count(centre), 0u);

    // Past the layers' 50 ms between two re-plans.
    engine::Clock::advanceMicros(100000);
    background->goTo(after, false, false);
    ASSERT_EQ(background->getAnimationLayer()->getOtherAnimationTasks().size(), static_cast<std::size_t>(kStored));
    int frames = 0;
    while (content->getDataSprites().count(centre) == 0 && frames < 6000) {
        step();
        ++frames;
    }
    // The marches in view still take a frame each, before the tiles.
    EXPECT_GE(frames, kInView);
    EXPECT_LE(frames, kInView + 1);
    EXPECT_FALSE(background->getAnimationLayer()->hasUpdateTask());
}

}  // namespace
}  // namespace world_map_test
