/*
 * Checks the builder that turns world JSON sources into binary tile-id files, by running it in a
 * test folder and reading its output back through TMXConfig, the game's own reader. The tests go
 * from the JSON text handed to flatc, through whole builds and refused builds, to lookups in the
 * built sample world. The first ones work on files under dir_, while the last reads the asset
 * overlay and so needs that overlay built beforehand. Exit codes carry meaning throughout: 0 for a
 * build, 1 for refused sources or a flatc that cannot run, 2 for a bad command line.
 */
#include "TMXFileBuilder.h"

#include <gtest/gtest.h>

#include "ToolFolderTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Config/World/TMXConfig.h"
#include "Controller/WorldCrossServerController.h"
#include "platform/FileUtils.h"
#include "KingdomList.h"

namespace fs = std::filesystem;

namespace {

using tooltest::readAll;
using tooltest::writeAll;

class TMXFileBuilderTest : public tooltest::ToolFolderTest {
protected:
    TMXFileBuilderTest() : ToolFolderTest("tmx_builder") {}

    // Source names are taken relative to dir_ and output goes to dir_/out. The flatc parameter
    // exists so a case can pass a path that cannot be run.
    int run(std::vector<std::string> sources, const std::string& flatc = KC_FLATC) {
        std::vector<std::string> args = {"--flatc", flatc, "--schema-dir", KC_TMX_SCHEMA_DIR, "--out", (dir_ / "out").string()};
        for (const std::string& source : sources) args.push_back((dir_ / source).string());
        clearOutput();
        return TMXFileBuilder::run(args, out_, err_);
    }
    // The kingdom list is global state that outlives the fixture, so it is emptied here to keep
    // one test's kingdoms out of the next.
    void TearDown() override {
        kingdom_list::clear();
        ToolFolderTest::TearDown();
    }
};

}  // namespace

TEST_F(TMXFileBuilderTest, SchemaJsonIsOrderedSoBuildsRepeat) {
    // File 0 holds servers 0-199, so 205 is dropped. Servers and keys come out ascending whatever
    // the input order, and server 7 stays although it has no entries.
    EXPECT_EQ(TMXFileBuilder::topologyJson({{205, {{0, 1}}}, {5, {{1, 3}, {0, 2}}}, {7, {}}}, 0),
              "{\"ids\":[{\"id\":5,\"keys\":[0,1],\"values\":[2,3]},{\"id\":7,\"keys\":[],\"values\":[]}]}\n");
    // Each value must move with its key when the keys are sorted: 2003 keeps 9 and 0 keeps -1.
    EXPECT_EQ(TMXFileBuilder::templateJson(3, {{2003, 9}, {0, -1}}), "{\"id\":3,\"keys\":[0,2003],\"values\":[-1,9]}\n");
}

TEST_F(TMXFileBuilderTest, SourcesBecomeTileFilesTheGameReads) {
    writeAll(dir_ / "world_topology.json", "{\"1\":[1,2,3],\"250\":[4,5],\"199\":[]}");
    writeAll(dir_ / "world_tile_03.json", "{\"layers\":[{\"data\":[7,8,9]}],\"width\":128}");
    ASSERT_EQ(run({"world_topology.json", "world_tile_03.json"}), 0) << err_.str();

    const std::string first = readAll(dir_ / "out" / "tmx_area_ids_00.fbb");
    TMXConfig::IdMaps servers;
    ASSERT_TRUE(TMXConfig::readTMXAreaIdsBuffer(reinterpret_cast<const uint8_t*>(first.data()), first.size(), servers));
    // The file number is the server id divided by 200: 199 lands in file 00 and 250 in file 01.
    // List positions become the keys, counted from 0, and an empty list still gives its server an
    // empty map.
    EXPECT_EQ(servers, (TMXConfig::IdMaps{{1, {{0, 1}, {1, 2}, {2, 3}}}, {199, {}}}));
    const std::string second = readAll(dir_ / "out" / "tmx_area_ids_01.fbb");
    // Emptied so the comparison below covers the second file alone.
    servers.clear();
    ASSERT_TRUE(TMXConfig::readTMXAreaIdsBuffer(reinterpret_cast<const uint8_t*>(second.data()), second.size(), servers));
    EXPECT_EQ(servers, (TMXConfig::IdMaps{{250, {{0, 4}, {1, 5}}}}));

    const std::string area = readAll(dir_ / "out" / "tmx_ids_03.fbb");
    int32_t id = 0;
    TMXConfig::IdMap pairs;
    ASSERT_TRUE(TMXConfig::readTMXIdsBuffer(reinterpret_cast<const uint8_t*>(area.data()), area.size(), id, pairs));
    EXPECT_EQ(id, 3);
    // Unlike topology positions, neighbouring tiles in this row are two keys apart, so tiles 0, 1
    // and 2 get keys 0, 2 and 4.
    EXPECT_EQ(pairs, (TMXConfig::IdMap{{0, 7}, {2, 8}, {4, 9}}));
    // Only the tile-id files are left; a file number without servers gets none.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "out")) names.push_back(entry.path().filename().string());
    // Directory iteration has no guaranteed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"tmx_area_ids_00.fbb", "tmx_area_ids_01.fbb", "tmx_ids_03.fbb"}));

    // The same sources give the same bytes.
    ASSERT_EQ(run({"world_topology.json", "world_tile_03.json"}), 0) << err_.str();
    // The second run writes into the folder the first one filled, so this also covers building
    // over existing output.
    EXPECT_EQ(readAll(dir_ / "out" / "tmx_area_ids_00.fbb"), first);
    EXPECT_EQ(readAll(dir_ / "out" / "tmx_ids_03.fbb"), area);
}

TEST_F(TMXFileBuilderTest, BadSourcesOrAMissingFlatcRefuseTheBuildAndWriteNothing) {
    // Both sides of the 01-20 area range are tried. Server 20000 is the first id past the topology
    // limit, since 20000 / 200 = 100 and file numbers end at 99.
    const struct {
        const char* name;
        const char* json;  // nullptr: no such file
        const char* flatc;
        const char* message;
    } cases[] = {
        {"tiles.json", "{}", KC_FLATC, "neither world_topology.json nor world_tile_NN.json"},
        {"world_tile_21.json", "{\"layers\":[{\"data\":[1]}]}", KC_FLATC, "outside 01-20"},
        {"world_tile_00.json", "{\"layers\":[{\"data\":[1]}]}", KC_FLATC, "outside 01-20"},
        {"world_tile_02.json", "{\"layers\":[]}", KC_FLATC, "no \"layers\"[0].\"data\" array"},
        {"world_topology.json", "[1]", KC_FLATC, "not a non-empty object"},
        {"world_topology.json", "{\"20000\":[1]}", KC_FLATC, "outside topology files 00-99"},
        {"world_tile_04.json", nullptr, KC_FLATC, "cannot open"},
        {"world_tile_05.json", "{\"layers\":[{\"data\":[1]}]}", "/nonexistent/flatc", "cannot run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Output and source from earlier cases are removed, so the existence checks see this case
        // alone and the nullptr case really has no file.
        fs::remove_all(dir_ / "out");
        fs::remove(dir_ / c.name);
        if (c.json != nullptr) writeAll(dir_ / c.name, c.json);
        EXPECT_EQ(run({c.name}, c.flatc), 1);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        // Area 5 belongs to the case whose source is valid but whose flatc cannot run.
        EXPECT_FALSE(fs::exists(dir_ / "out" / "tmx_ids_05.fbb"));
        EXPECT_FALSE(fs::exists(dir_ / "out" / "tmx_area_ids_00.fbb"));
    }
    // One area from two folders.
    fs::create_directories(dir_ / "again");
    writeAll(dir_ / "world_tile_03.json", "{\"layers\":[{\"data\":[1]}]}");
    writeAll(dir_ / "again" / "world_tile_03.json", "{\"layers\":[{\"data\":[2]}]}");
    // The area number comes from the file name, not the folder, so these two collide. Neither is
    // written, not even the one given first.
    EXPECT_EQ(run({"world_tile_03.json", "again/world_tile_03.json"}), 1);
    EXPECT_NE(err_.str().find("area 3 given twice"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "out" / "tmx_ids_03.fbb"));

    // Command line errors return 2: here a missing --schema-dir, then no sources, then an unknown
    // option.
    EXPECT_EQ(TMXFileBuilder::run({"--flatc", KC_FLATC, "--out", "x", "a.json"}, out_, err_), 2);
    EXPECT_EQ(TMXFileBuilder::run({"--flatc", KC_FLATC, "--schema-dir", "s", "--out", "x"}, out_, err_), 2);
    EXPECT_EQ(TMXFileBuilder::run({"--bogus", "--flatc", KC_FLATC, "--schema-dir", "s", "--out", "x", "a.json"}, out_, err_), 2);
}

// The sample world the build puts into the asset overlay: kingdom 1, the
// player's city at (256, 500) in the centre cell (area 3).
TEST_F(TMXFileBuilderTest, SampleWorldAroundThePlayersCity) {
    // The search path and kingdom list are set before the first lookup, so the config finds the
    // overlay's files and kingdom 1.
    engine::FileUtils::getInstance().setSearchPaths({KC_ASSET_OVERLAY_DIR});
    kingdom_list::list({{1, 1}});
    TMXConfig config;
    const struct {
        int32_t x, y, area, image;
    } cases[] = {
        {256, 500, 3, 1},  // the player's city, in a clearing
        {254, 500, 3, 1},  {260, 500, 3, 2},  // grass around it
        {178, 488, 3, 5},  // the lake
        {256, 512, 3, 7},  // the kingdom city
        {256, 518, 3, 6},  // the war zone below it
        {0, 64, 2, 4},     // a mountain of the hills
        {160, 64, 1, 2},   // the plain's grass band
        {0, 0, 1, 1},      // beyond the rows the plain's source gives
    };
    for (const auto& c : cases) {
        // A lookup has two steps, checked separately: the position selects an area through the
        // topology, then a tile image inside that area. A failure thus shows which of the two
        // files is wrong.
        EXPECT_EQ(config.getTMXAreaId(1, c.x, c.y), c.area) << c.x << "," << c.y;
        EXPECT_EQ(config.getTMXImageId(1, c.x, c.y), c.image) << c.x << "," << c.y;
    }
    // Counts the topology entries of server 1, one per cell, not distinct areas: (0, 0) and (160,
    // 64) both resolve to area 1.
    ASSERT_EQ(config.getServerAreaIds().at(1).size(), 27u);
}
