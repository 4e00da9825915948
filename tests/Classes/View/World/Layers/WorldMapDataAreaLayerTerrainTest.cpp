// The terrain under drawn content: a tile whose terrain has a replacement
// picture shows it while its content stands there, and the terrain's own
// picture comes back when the tile empties. Driven through the background
// layer that owns both the ring and the content layer.
#include <gtest/gtest.h>

#include <string>

#include "../Background/RingStage.h"
#include "Data/World/TileData.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"

namespace {

// Follows one tile, the forest, through a full cycle of content arriving and leaving, and reads
// the terrain picture at each stage. The background layer builds both the terrain ring and the
// content layer, so a swap seen here has passed from one to the other. A stored city record
// changes nothing by itself: the content layer must be centred and its tasks run before the
// picture changes. Emptying works the same way, with the record reset first, then a notice, then
// more tasks.
class WorldMapDataAreaLayerTerrainTest : public ring_test::RingStage {
public:
    // The frame the terrain shows under the forest tile, "" when no area holds it.
    static std::string forestFrame(WorldMapCarmackLayer* terrain) {
        const WorldPoint forest = ring_test::own(ring_test::kForestX, ring_test::kForestY);
        const engine::Vec2 a = MapViewArea::getAllServerTileFromTile(forest);
        for (const auto& [position, area] : terrain->getLayers()) {
            const MapViewArea& bounds = terrain->getAreas().at(position);
            // Cells are keyed relative to their area's lowest corner, so the tile's all-server
            // position is shifted by the bounds first. The key is worked out even for areas that
            // do not hold the forest, so a match counts only together with hasPoint below.
            const int32_t key = WorldMapCarmackAreaLayer::cellKey(static_cast<int>(a.x) - bounds.getMinX(),
                                                                   static_cast<int>(a.y) - bounds.getMinY());
            auto it = area->getTileSprites().find(key);
            if (bounds.hasPoint(forest) && it != area->getTileSprites().end()) return it->second->getSpriteFrameName();
        }
        return "";
    }
};

TEST_F(WorldMapDataAreaLayerTerrainTest, ContentSwapsTheTerrainPictureUnderItsTileUntilTheTileEmpties) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-data-0.plist");
    WorldMapBackgroundLayer* background = WorldMapBackgroundLayer::create();
    ASSERT_NE(background, nullptr);
    scene->addChild(background);
    background->initMapAreas();
    WorldMapCarmackLayer* terrain = background->getCarmackLayer();
    WorldMapDataAreaLayer* content = background->getDataAreaLayer();
    ASSERT_NE(terrain, nullptr);
    ASSERT_NE(content, nullptr);
    const WorldPoint centre = ring_test::own(100, 200);
    terrain->screenCenterMoveTo(centre, true);
    // Taken before any city is stored, this fixes the starting picture that the last check must
    // return to.
    ASSERT_EQ(forestFrame(terrain), "map_forest_01.png");

    const WorldPoint forest = ring_test::own(ring_test::kForestX, ring_test::kForestY);
    engine::ValueMap city{{"x", ring_test::kForestX}, {"y", ring_test::kForestY}, {"server_id", ring_test::kOwn},
                          {"type", TileData::City}, {"level", 2}};
    WorldDataManager::getInstance()->addTileDatas(
        engine::ValueMap{{"map_data", engine::ValueVector{engine::Value(city)}}});
    ASSERT_TRUE(content->screenCenterMoveTo(centre));
    // The cap keeps the test from hanging if the queue never empties; the assertion after the loop
    // tells a finished queue from a spent cap.
    for (int i = 0; i < 5000 && content->hasUpdateTask(); ++i) content->updateTask();
    ASSERT_FALSE(content->hasUpdateTask());
    ASSERT_EQ(content->getDataSprites().count(TileData::generateId(forest)), 1u);
    EXPECT_EQ(forestFrame(terrain), "map_forest_01_top.png");

    // The record is emptied before the notice is posted, because the redraw that follows has to
    // find the tile empty to take its content away.
    WorldDataManager::getInstance()->resetTileData(forest);
    engine::ValueMap payload{{"tile_id", engine::Value(TileData::generateId(forest))}};
    engine::NotificationCenter::getInstance().postNotification("world_map_tile_update", &payload);
    for (int i = 0; i < 50 && content->hasUpdateTask(); ++i) content->updateTask();
    EXPECT_EQ(content->getDataSprites().count(TileData::generateId(forest)), 0u);
    EXPECT_EQ(forestFrame(terrain), "map_forest_01.png");
}

}  // namespace
