/*
 * Checks which image a tile shows on the map and when a monster's tile counts as empty. Each case
 * builds a record from a value map through readTile; the image then depends on the tile type, on
 * the descriptions registered in SetUp and on the record's own monster. Emptiness also reads the
 * animation status that the shared WorldController keeps by tile id.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/World/TileDesc.h"
#include "Controller/WorldController.h"
#include "Data/World/TileData.h"
#include "TileRecords.h"
#include "base/Value.h"

namespace {
using engine::ValueMap;

constexpr int kIronField = 900;    // a resource field
constexpr int kWolfDen = 901;      // a monster resource
constexpr int kUndescribed = 555;  // no description

class TileDataMapImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The icon is registered without its extension: "res_iron" comes back as res_iron.png. The
        // static call adds to a table outside the fixture, which is why TearDown runs the table
        // reset after each test.
        TileDesc::addTileDesc({{"id", kIronField}, {"type", 2}, {"icon", "res_iron"}});
        TileDesc::addTileDesc({{"id", kWolfDen}, {"type", 1}, {"icon", "res_den"}});
    }
    void TearDown() override { emptyTablesAtTheEngineReset(); }

    static std::shared_ptr<TileData> tile(int type, ValueMap extra = {}) { return readTile(type, std::move(extra)); }
    static ValueMap monster() { return {{"id", 301}, {"name", "Ogre"}, {"image", "monster_ogre"}}; }
};

TEST_F(TileDataMapImageTest, TheMapImageByKindDescriptionAndMonster) {
    struct Case {
        const char* name;
        int type;
        ValueMap extra;
        const char* image;
    };
    // The cases show which input wins. A camp keeps its fixed image although its resource is
    // described, and a monster on a described monster resource shows res_den, not its own
    // monster_ogre. With no description of either sort, the types listed here fall back to
    // map_resource_0000.png.
    const std::vector<Case> cases = {
        {"camp", TileData::Camp, {{"resource_tile_id", kIronField}}, "map_encamp.png"},
        {"described field", TileData::Food, {{"resource_tile_id", kIronField}}, "res_iron.png"},
        {"undescribed field", TileData::Food, {{"resource_tile_id", kUndescribed}}, "map_resource_0000.png"},
        {"monster on a monster resource", TileData::Monster,
         {{"resource_tile_id", kWolfDen}, {"monster_cfg", monster()}}, "res_den.png"},
        {"monster", TileData::Monster, {{"monster_cfg", monster()}}, "monster_ogre.png"},
        {"monster without a description", TileData::Monster, {}, "map_resource_0000.png"},
        {"kingdom city", TileData::KingdomCity, {}, "map_resource_0000.png"},
        {"blocked", TileData::Blocked, {}, "map_resource_0000.png"},
        {"nothing", TileData::None, {}, "map_resource_0000.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tile(c.type, c.extra)->getIconPath(), c.image);
    }
}

TEST_F(TileDataMapImageTest, ACityShowsTheStrongholdImageTheControllerChooses) {
    for (const int level : {1, 9, 21}) {
        SCOPED_TRACE(level);
        const std::shared_ptr<TileData> city = tile(TileData::City, {{"level", level}, {"occupied", "u2"}});
        const std::string image = city->getIconPath();
        EXPECT_EQ(image, WorldController::getStrongholdImage(*city));
        // A backward search from position 0 can match only at the start, so the result 0 means
        // that the name begins with the prefix.
        EXPECT_EQ(image.rfind("map_city_", 0), 0u) << image;
    }
}

TEST_F(TileDataMapImageTest, ADeadMonstersTileIsEmptyOnceItsAnimationHasEnded) {
    WorldController* controller = WorldController::getInstance();
    ASSERT_NE(controller, nullptr);
    struct Case {
        const char* name;
        int type;
        int health;
        int status;  // -1: no entry
        bool empty;
    };
    // Statuses are kept by tile id in the shared controller. With x at 100, 102 and so on up to
    // 114, no case reads the status another one set.
    int nextX = 0;
    // True needs three things together: type Monster, health of 0 or less, and a status that is
    // NoAnimation or was not set. Type None gives false, so this is no general test for a blank
    // tile.
    const std::vector<Case> cases = {
        {"dead, no animation entry", TileData::Monster, 0, -1, true},
        {"dead, animation ended", TileData::Monster, 0, TileData::NoAnimation, true},
        {"dead, dying", TileData::Monster, 0, TileData::Dying, false},
        {"dead, idle", TileData::Monster, 0, TileData::Idle, false},
        {"below zero, animation ended", TileData::Monster, -5, TileData::NoAnimation, true},
        {"health left", TileData::Monster, 1, TileData::NoAnimation, false},
        {"a city without health", TileData::City, 0, TileData::NoAnimation, false},
        {"nothing on the tile", TileData::None, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tile of its own for each case; one without an entry is never set.
        const std::shared_ptr<TileData> t = tile(c.type, {{"health", c.health}, {"x", 100 + 2 * nextX++}});
        if (c.status >= 0) controller->setTileAnimationStatus(t->getId(), c.status);
        EXPECT_EQ(t->isEmptyTile(), c.empty);
    }
    // The death animation ending frees the tile.
    const std::shared_ptr<TileData> dying = tile(TileData::Monster, {{"health", 0}});
    controller->setTileAnimationStatus(dying->getId(), TileData::Dying);
    EXPECT_FALSE(dying->isEmptyTile());
    controller->setTileAnimationStatus(dying->getId(), TileData::NoAnimation);
    EXPECT_TRUE(dying->isEmptyTile());
}

}  // namespace
