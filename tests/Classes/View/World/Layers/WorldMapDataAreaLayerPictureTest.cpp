// A small area of the map drawn by the tile content layer: cities with plates,
// level badges, a shield and a capture badge, gathered and free fields and a
// camp. The dump and the picture go to pictures/ for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "ContentStage.h"

namespace {

class WorldMapDataAreaLayerPictureTest : public ContentStage {};

TEST_F(WorldMapDataAreaLayerPictureTest, ASmallAreaWithCitiesFieldsAndACamp) {
    auto own = city(100, 200, 9, "me", "Ann");
    own["is_guard"] = 1;
    auto ally = city(101, 203, 4, "u2", "Bob");
    ally["occupied_alliance"] = "ally";
    ally["kingdom_titles"] = engine::ValueVector{engine::Value(engine::ValueMap{{"kingdom_title", 1}}),
                                                 engine::Value(engine::ValueMap{{"kingdom_title", 2}})};
    ally["has_capture"] = true;
    auto other = city(99, 195, 21, "u3", "Cid");
    other["has_capture"] = true;
    other["bounty"] = 100.0;
    store({own, ally, other,
           tile(101, 197, 4, {{"level", 3}, {"resource_tile_id", 1}, {"occupied", "me"}}),
           tile(99, 205, 4, {{"level", 2}, {"resource_tile_id", 1}, {"occupied", "u7"}}),
           tile(100, 208, 4, {{"level", 1}, {"resource_tile_id", 1}}),
           tile(100, 192, TileData::Camp, {{"occupied", "u2"}})});

    // The map's content sits under one node that puts the tile (100, 200) mid-screen.
    engine::ColorLayer* ground = engine::ColorLayer::create(engine::Color4B(70, 110, 60, 255), 640, 1136);
    scene->addChild(ground, -1);
    engine::Node* map = engine::Node::create();
    map->setName("map");
    scene->addChild(map);
    const engine::Vec2 centre = MapViewArea::getViewPos(at(100, 200));
    map->setPosition(engine::Vec2(320 - centre.x, 568 - centre.y));
    for (int i = 0; i < 8; ++i) {
        containers[i]->retain();
        containers[i]->removeFromParentAndCleanup(false);
        map->addChild(containers[i], i);
        containers[i]->release();
    }
    centreOn(100, 200);
    step(0.1f);

    const std::string dump = scene->dump();
    for (const char* part : {"map_city_02.png", "map_city_03.png", "map_city_06.png", "map_encamp.png",
                             "tile_wood.png", "occupy_05.png", "occupy_03.png", "map_city_a_0.png",
                             "icon_title_1.png", "icon_title_2.png", "world_hero_cap_icon.png",
                             "world_hero_bounty.png", "worldmap_lv_09.png", "\"Ann\"", "\"Bob\"", "\"Cid\""}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/world_map_content_area.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/world_map_content_area.png");
    ASSERT_TRUE(picture.written) << picture.error;
    EXPECT_GT(picture.nodesDrawn, 20u);
}

}  // namespace
