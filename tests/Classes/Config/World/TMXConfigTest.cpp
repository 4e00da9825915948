/*
 * Checks how a map tile is resolved. The tile's cell and the server's topology give an area, the
 * area's template and the tile key give an image id, and that id picks the tile's properties.
 * Topology and template files are read at the first lookup that needs them, and a TMXConfig
 * remembers what it found, misses included; a test therefore puts its files first and takes a new
 * config to see changed ones. Further tests feed the buffer readers damaged bytes, convert the
 * JSON sources and read back what the writers save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "Config/ConfigController.h"
#include "Config/World/TMXConfig.h"
#include "Config/World/TMXIds_generated.h"
#include "Controller/WorldCrossServerController.h"
#include "LogCapture.h"
#include "Plugin/RapidJSONUtil.h"
#include "platform/FileUtils.h"
#include "KingdomList.h"

using IdMap = TMXConfig::IdMap;
using IdMaps = TMXConfig::IdMaps;
using Bytes = std::vector<uint8_t>;

namespace {

// Server 5: area 2 everywhere, area 3 in the centre cell, the out-of-range
// area ids 0 and 21 in cells 1 and 2.
IdMap serverFiveTopology() {
    IdMap cells;
    for (int32_t cell = 0; cell < 27; ++cell) cells[cell] = 2;
    cells[13] = 3;
    // 0 and 21 lie just outside the valid area ids 1 to 20, one on each side.
    cells[1] = 0;
    cells[2] = 21;
    return cells;
}

// The keys belong to tiles used below: (0, 0) has x part (0 + 128) mod 256 = 128 and y part (0 +
// 64) mod 128 = 64, so 128 + 2000 x 64 = 128128. Key 0 is tile (128, 64), 126127 is (511, 1023)
// and 128129 is (1, 0).
const IdMap kAreaTwo = {{128128, 11}, {0, 12}, {126127, 13}, {128129, 14}};
// Holds a single key, so the other tiles of area 3 have no image id of their own.
const IdMap kAreaThree = {{128128, 31}};

// Tile files in "config/" of the writable folder, which is searched first.
class TMXConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        folder_ = files.getWritablePath();
        ASSERT_TRUE(files.createDirectory(folder_ + "config"));
        // The sources of the conversion go here, apart from the tile files in "config".
        ASSERT_TRUE(files.createDirectory(folder_ + "json"));
        files.addSearchPath(folder_, true);
        // Kingdom 5 counts as opened, so its war zone shows the areas of its topology.
        kingdom_list::list({{5, 1}});
    }
    // The kingdom list is shared by the whole program and must not carry over into other tests.
    void TearDown() override { kingdom_list::clear(); }

    // Writing a name again replaces the file, which is how a test changes the files under a config
    // that has read them.
    void put(const std::string& name, const Bytes& bytes) const {
        ASSERT_TRUE(engine::FileUtils::getInstance().writeDataToFile(
            std::vector<unsigned char>(bytes.begin(), bytes.end()), folder_ + "config/" + name));
    }
    // The path starts at the writable folder itself, without the "config/" that put adds.
    void putText(const std::string& path, const std::string& text) const {
        ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(text, folder_ + path));
    }
    // File 00 serves the servers 0 to 199, server 5 among them; the two templates are those of its
    // valid areas.
    void putServerFive() const {
        put("tmx_area_ids_00.fbb", TMXConfig::buildTMXAreaIdsBuffer({{5, serverFiveTopology()}}, 0));
        put("tmx_ids_02.fbb", TMXConfig::buildTMXIdsBuffer(2, kAreaTwo));
        put("tmx_ids_03.fbb", TMXConfig::buildTMXIdsBuffer(3, kAreaThree));
    }
    // The column "key", not "id", is matched with a tile's image id. Image id 1 is left out on
    // purpose of these rows, and 3 is the smallest key, which makes "map_sand" the fallback image.
    static void loadProperties(TMXConfig& config) {
        ASSERT_TRUE(readTableOfRows(
            TMXConfig::TABLE_NAME,
            {
                {{"id", "1"}, {"key", "3"}, {"name", "Sand"}, {"type", "space"}, {"icon", "map_sand"}},
                {{"id", "2"},
                 {"key", "11"},
                 {"name", "Grass"},
                 {"type", "space"},
                 {"replace", ""},
                 {"icon", "map_grass"}},
                {{"id", "3"},
                 {"key", "12"},
                 {"name", "Hill"},
                 {"type", "stop"},
                 {"replace", "map_hill_top"},
                 {"icon", "map_hill"}},
                {{"id", "4"}, {"key", "14"}, {"name", "Lake"}, {"type", "stop"}, {"icon", "map_lake"}},
                {{"id", "5"}, {"key", "31"}, {"name", "Ruins"}, {"type", "neutral"}, {"icon", "map_ruins"}},
            }));
        // Has to follow the read, since the properties are taken from the table the reader holds.
        config.loadTMXProperties();
    }

    std::string folder_;
};

// The byte offset of a vector's length field inside its buffer.
template <typename Vector>
std::size_t lengthOffset(const Bytes& buffer, const Vector* vector) {
    // A FlatBuffers vector pointer addresses its length field, with the entries behind it, so the
    // distance from the start of the buffer is the offset of that field. The vector must lie
    // inside this buffer.
    return static_cast<std::size_t>(reinterpret_cast<const uint8_t*>(vector) - buffer.data());
}

}  // namespace

// The rows fit a grid of three columns and nine rows shifted by half a cell: (x + 128) / 256 + 3 x
// ((y + 64) / 128). Tile (384, 576) gives 2 + 3 x 5 = 17, and its key is 0 because both remainders
// are 0. Off the map the cell and the key are both -1.
TEST(TMXConfigGeometry, CellAndTileKeyOfMapTilesAndDefaultsOffTheMap) {
    const struct {
        int32_t x, y, cell, key;
    } cases[] = {
        {0, 0, 0, 128128},       {256, 512, 13, 128128},  {255, 511, 13, 126127},
        {511, 1023, 26, 126127}, {128, 64, 4, 0},         {384, 576, 17, 0},
        {127, 63, 0, 254255},    {383, 575, 13, 254255},  {1, 0, 0, 128129},
        // Off the map: C++ division and remainder would give negative or
        // neighbouring cells here (or overflow).
        {-1, 0, -1, -1},         {0, -1, -1, -1},         {512, 0, -1, -1},
        {0, 1024, -1, -1},       {-200, -100, -1, -1},    {700, 10, -1, -1},
        {INT_MAX, INT_MIN, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMXConfig::cellIndex(c.x, c.y), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(TMXConfig::tileKey(c.x, c.y), c.key) << c.x << "," << c.y;
    }
}

// Each file covers 200 servers: 1234 / 200 gives file 6. The hundred files end with server 19999,
// and a number outside them gives -1.
TEST(TMXConfigGeometry, TopologyFileNumberOfAServer) {
    const struct {
        int32_t server, file;
    } cases[] = {{0, 0}, {5, 0}, {199, 0}, {200, 1}, {1234, 6}, {19999, 99}, {20000, -1}, {-1, -1}, {INT_MIN, -1}};
    for (const auto& c : cases) EXPECT_EQ(TMXConfig::areaIdFileNumber(c.server), c.file) << c.server;
}

// The layer has rows of 128 elements. Within a row the tile x grows by two, and odd rows start at
// x = 1, so x and y have the same parity: element 129 is row 1, second element, x = 3, key 2000 +
// 3 = 2003.
TEST(TMXConfigGeometry, EditorLayerElementTileKeys) {
    const struct {
        std::size_t index;
        int32_t key;
    } cases[] = {{0, 0}, {1, 2}, {127, 254}, {128, 2001}, {129, 2003}, {256, 4000}, {16383, 254255}};
    for (const auto& c : cases) EXPECT_EQ(TMXConfig::worldTileKey(c.index), c.key) << c.index;
}

TEST_F(TMXConfigTest, AreaAndImageIdsComeFromTheTileFiles) {
    putServerFive();
    TMXConfig config;
    // Tile (255, 511) lies in the centre cell, so area 3 is asked; its template lacks key 126127,
    // and the image falls back to 1 although area 2 has 13 under that key. The tile (-2, 0) is off
    // the map and gives 1 for both.
    const struct {
        int32_t x, y, area, image;
    } cases[] = {
        {0, 0, 2, 11}, {128, 64, 2, 12}, {255, 511, 3, 1}, {511, 1023, 2, 13},
        {256, 512, 3, 31}, {1, 0, 2, 14}, {384, 576, 2, 12}, {-2, 0, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(config.getTMXAreaId(5, c.x, c.y), c.area) << c.x << "," << c.y;
        EXPECT_EQ(config.getTMXImageId(5, c.x, c.y), c.image) << c.x << "," << c.y;
    }
    // The lookups above have filled both maps; the topology is kept as written, with its
    // out-of-range area ids.
    EXPECT_EQ(config.getServerAreaIds().at(5), serverFiveTopology());
    EXPECT_EQ(config.getAreaImageIds().at(2), kAreaTwo);
}

TEST_F(TMXConfigTest, ServersAreFoundInTheFileOfTheirNumber) {
    // Server 200 is given with area 7 for file 00 and with area 6 for file 01. Since 200 / 200 =
    // 1, only file 01 may answer for it.
    put("tmx_area_ids_00.fbb", TMXConfig::buildTMXAreaIdsBuffer({{199, {{0, 4}}}, {200, {{0, 7}}}}, 0));
    put("tmx_area_ids_01.fbb", TMXConfig::buildTMXAreaIdsBuffer({{200, {{0, 6}}}, {399, {{0, 8}}}}, 1));
    put("tmx_area_ids_06.fbb", TMXConfig::buildTMXAreaIdsBuffer({{1234, {{0, 9}}}}, 6));
    TMXConfig config;
    EXPECT_EQ(config.getTMXAreaId(199, 0, 0), 4);
    // File 00 holds only the servers of its number.
    EXPECT_EQ(config.getServerAreaIds().count(200), 0u);
    // Comes after the check above, because this lookup reads file 01 and adds server 200.
    EXPECT_EQ(config.getTMXAreaId(200, 0, 0), 6);
    EXPECT_EQ(config.getTMXAreaId(399, 0, 0), 8);
    EXPECT_EQ(config.getTMXAreaId(1234, 0, 0), 9);
}

TEST_F(TMXConfigTest, WarZoneOfAKingdomNotOpenedShowsTemplateOne) {
    putServerFive();
    // Both servers get the same topology, so any difference between them comes from the kingdom
    // list.
    put("tmx_area_ids_00.fbb", TMXConfig::buildTMXAreaIdsBuffer({{5, serverFiveTopology()}, {6, serverFiveTopology()}}, 0));
    kingdom_list::list({{6, 0}});
    TMXConfig config;
    EXPECT_EQ(config.getTMXAreaId(6, 256, 512), 1);
    // The first tile of cell 13: (128 + 128) / 256 = 1 and (448 + 64) / 128 = 4, so 1 + 3 x 4 =
    // 13. Its topology says area 3, but the war zone rule overrides it; one tile to the left is
    // cell 12, area 2.
    EXPECT_EQ(config.getTMXAreaId(6, 128, 448), 1);
    EXPECT_EQ(config.getTMXAreaId(6, 127, 448), 2);  // beside the war zone
    EXPECT_EQ(config.getTMXAreaId(5, 256, 512), 3);  // opened
}

TEST_F(TMXConfigTest, AreaIdsOutsideOneToTwentyGiveImageOneWithoutReadingATemplate) {
    putServerFive();
    // The two templates hold exactly the keys of the tiles asked for: (200, 10) gives 72 + 2000 x
    // 74 = 148072 and (400, 10) gives 16 + 148000 = 148016. Reading either file would thus show up
    // as image 50 or 51.
    put("tmx_ids_00.fbb", TMXConfig::buildTMXIdsBuffer(0, {{148072, 50}}));
    put("tmx_ids_21.fbb", TMXConfig::buildTMXIdsBuffer(21, {{148016, 51}}));
    TMXConfig config;
    EXPECT_EQ(config.getTMXAreaId(5, 200, 10), 0);
    EXPECT_EQ(config.getTMXImageId(5, 200, 10), 1);
    EXPECT_EQ(config.getTMXAreaId(5, 400, 10), 21);
    EXPECT_EQ(config.getTMXImageId(5, 400, 10), 1);
    // The templates were not even loaded, let alone used.
    EXPECT_TRUE(config.getAreaImageIds().empty());
}

TEST_F(TMXConfigTest, MissesAreRememberedAndNotReadAgain) {
    LogCapture log;
    TMXConfig config;
    EXPECT_EQ(config.getTMXAreaId(5, 0, 0), 1);
    EXPECT_TRUE(log.contains("TMXConfig: no tile-id file config/tmx_area_ids_00.fbb"));
    // A missing file, a server its file lacks, a template of another id.
    put("tmx_area_ids_00.fbb", TMXConfig::buildTMXAreaIdsBuffer({{5, serverFiveTopology()}}, 0));
    // The file is there by now, but this config tried it above and keeps the miss.
    EXPECT_EQ(config.getTMXAreaId(5, 0, 0), 1);
    EXPECT_EQ(config.getTMXAreaId(6, 0, 0), 1);

    // Starts with the topology file in place, so this config's misses are a server the file lacks
    // and a wrong template.
    TMXConfig second;
    // The name says area 2 while the content says area 4.
    put("tmx_ids_02.fbb", TMXConfig::buildTMXIdsBuffer(4, kAreaTwo));
    EXPECT_EQ(second.getTMXAreaId(5, 0, 0), 2);
    EXPECT_EQ(second.getTMXAreaId(7, 0, 0), 1);
    // Area 2 itself still has no template, so the tile falls back to image 1.
    EXPECT_EQ(second.getTMXImageId(5, 0, 0), 1);
    EXPECT_TRUE(log.contains("TMXConfig: tile-id file config/tmx_ids_02.fbb holds area 4"));
    // The template is kept under its own id.
    EXPECT_EQ(second.getAreaImageIds().at(4), kAreaTwo);

    put("tmx_area_ids_00.fbb", TMXConfig::buildTMXAreaIdsBuffer({{5, serverFiveTopology()}, {7, serverFiveTopology()}}, 0));
    put("tmx_ids_02.fbb", TMXConfig::buildTMXIdsBuffer(2, kAreaTwo));
    // Cleared so that the warnings of the first tries do not hide a new one.
    log.clear();
    EXPECT_EQ(second.getTMXAreaId(7, 0, 0), 1);
    EXPECT_EQ(second.getTMXImageId(5, 0, 0), 1);
    // The old answers come back without a new warning: both misses are served from memory although
    // the files are right by now.
    EXPECT_TRUE(log.lines().empty());

    // A fresh config reads the files as they are now.
    TMXConfig third;
    EXPECT_EQ(third.getTMXAreaId(7, 0, 0), 2);
    EXPECT_EQ(third.getTMXImageId(5, 0, 0), 11);
}

TEST_F(TMXConfigTest, DamagedTileFilesAreNotReadAndCountAsMissing) {
    const Bytes topology = TMXConfig::buildTMXAreaIdsBuffer({{5, serverFiveTopology()}}, 0);
    const Bytes areaTwo = TMXConfig::buildTMXIdsBuffer(2, kAreaTwo);
    Bytes longKeys = areaTwo;
    const std::size_t at = lengthOffset(areaTwo, Game::GetTMXIds(areaTwo.data())->keys());
    // The length is stored little-endian, so this is its top byte: 4 entries become 0x7f000004,
    // far more than the buffer can hold.
    longKeys[at + 3] = 0x7f;  // the keys vector claims two billion entries
    Bytes farRoot = areaTwo;
    // The buffer starts with the little-endian offset of its root table; its low bytes now give
    // 0xfff0 = 65520, well past the end of these few bytes.
    farRoot[0] = 0xf0;
    farRoot[1] = 0xff;
    const struct {
        const char* name;
        Bytes topology;
        Bytes areaTwo;
    } cases[] = {
        {"truncated", Bytes(topology.begin(), topology.begin() + topology.size() / 2),
         Bytes(areaTwo.begin(), areaTwo.begin() + areaTwo.size() - 8)},
        {"three bytes", Bytes(topology.begin(), topology.begin() + 3), Bytes(areaTwo.begin(), areaTwo.begin() + 3)},
        {"vector past the end", topology, longKeys},
        {"root past the end", Bytes(topology.size(), 0xff), farRoot},
        {"text", Bytes({'n', 'o', 't', ' ', 'a', ' ', 'b', 'u', 'f', 'f', 'e', 'r'}), Bytes(64, 0x01)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IdMaps into;
        int32_t id = -1;
        IdMap pairs;
        // Only "vector past the end" has an intact topology, which the reader would accept, so the
        // check is skipped for it.
        if (c.topology != topology) {
            EXPECT_FALSE(TMXConfig::readTMXAreaIdsBuffer(c.topology.data(), c.topology.size(), into));
            EXPECT_TRUE(into.empty());
        }
        EXPECT_FALSE(TMXConfig::readTMXIdsBuffer(c.areaTwo.data(), c.areaTwo.size(), id, pairs));
        // A refused buffer must not leave pairs behind from the part that could be read.
        EXPECT_TRUE(pairs.empty());

        // A new capture for each case, so a warning of the case before cannot satisfy the checks.
        LogCapture log;
        put("tmx_area_ids_00.fbb", c.topology);
        put("tmx_ids_02.fbb", c.areaTwo);
        TMXConfig config;
        const int32_t area = config.getTMXAreaId(5, 0, 0);
        EXPECT_EQ(config.getTMXImageId(5, 0, 0), 1);
        if (c.topology != topology) {
            EXPECT_EQ(area, 1);
            EXPECT_TRUE(log.contains("TMXConfig: damaged tile-id file config/tmx_area_ids_00.fbb, not read"));
            // With a damaged topology the area is 1, so the template of area 2 is not asked for
            // and no warning about it is expected.
            continue;
        }
        EXPECT_EQ(area, 2);
        EXPECT_TRUE(log.contains("TMXConfig: damaged tile-id file config/tmx_ids_02.fbb, not read"));
        // Repaired on disk, it stays unread for this config.
        put("tmx_ids_02.fbb", areaTwo);
        EXPECT_EQ(config.getTMXImageId(5, 0, 0), 1);
    }
}

TEST_F(TMXConfigTest, ReaderPairsTheShorterOfKeysAndValuesAndTheFirstOfAKeyWins) {
    flatbuffers::FlatBufferBuilder builder;
    // Four keys meet three values: 11 has no partner and is dropped, and the second 7 with 71
    // loses to the first with 70.
    const auto keys = builder.CreateVector(std::vector<int32_t>{7, 9, 7, 11});
    const auto values = builder.CreateVector(std::vector<int32_t>{70, 90, 71});
    Game::FinishTMXIdsBuffer(builder, Game::CreateTMXIds(builder, 3, keys, values));
    int32_t id = 0;
    IdMap pairs;
    ASSERT_TRUE(TMXConfig::readTMXIdsBuffer(builder.GetBufferPointer(), builder.GetSize(), id, pairs));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(pairs, (IdMap{{7, 70}, {9, 90}}));

    // Absent vectors and an id of 0 (not written) read as empty and 0.
    flatbuffers::FlatBufferBuilder bare;
    Game::FinishTMXIdsBuffer(bare, Game::CreateTMXIds(bare));
    // Starts at -1, so the 0 checked below has to come from the reader.
    id = -1;
    pairs.clear();
    ASSERT_TRUE(TMXConfig::readTMXIdsBuffer(bare.GetBufferPointer(), bare.GetSize(), id, pairs));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(pairs.empty());

    // Bytes at an odd address read the same.
    const Bytes buffer = TMXConfig::buildTMXIdsBuffer(2, kAreaTwo);
    // The buffer is copied one byte in, which puts its 32-bit fields at unaligned addresses.
    Bytes shifted(buffer.size() + 1);
    std::copy(buffer.begin(), buffer.end(), shifted.begin() + 1);
    pairs.clear();
    ASSERT_TRUE(TMXConfig::readTMXIdsBuffer(shifted.data() + 1, buffer.size(), id, pairs));
    EXPECT_EQ(pairs, kAreaTwo);
}

// Server 5 keeps its old area 9 against the 2 of the buffer, 6 is added, and 200 does not arrive
// because it belongs to file 01.
TEST_F(TMXConfigTest, TopologyReaderKeepsServersAlreadyHeld) {
    IdMaps into = {{5, {{0, 9}}}};
    const Bytes buffer = TMXConfig::buildTMXAreaIdsBuffer({{5, {{0, 2}}}, {6, {{0, 3}}}, {200, {{0, 4}}}}, 0);
    ASSERT_TRUE(TMXConfig::readTMXAreaIdsBuffer(buffer.data(), buffer.size(), into));
    EXPECT_EQ(into, (IdMaps{{5, {{0, 9}}}, {6, {{0, 3}}}}));
}

TEST_F(TMXConfigTest, TextLookupsOfATile) {
    putServerFive();
    TMXConfig config;
    // Before the properties are loaded every tile gives the defaults.
    EXPECT_EQ(config.getTMXImage(5, 0, 0), "map_plain_01.png");
    EXPECT_EQ(config.getTMXName(5, 0, 0), "Unknown");
    EXPECT_EQ(config.getTMXType(5, 0, 0), "space");
    EXPECT_EQ(config.getTMXReplace(5, 0, 0), "");
    EXPECT_EQ(config.getTMXIcon(5, 0, 0), "icon_world_space0");

    // The lookups above have already cached the topology and the template of area 2; the
    // properties must take effect on the same config all the same.
    loadProperties(config);
    // The first row runs the whole chain: tile (0, 0) of server 5 is in cell 0, area 2, key
    // 128128, image id 11, and the property with key 11 is Grass. The image is the icon's name
    // with ".png" added.
    const struct {
        int32_t server, x, y;
        const char *image, *name, *type, *replace, *icon;
    } cases[] = {
        {5, 0, 0, "map_grass.png", "Grass", "space", "", "map_grass"},
        {5, 128, 64, "map_hill.png", "Hill", "stop", "map_hill_top", "map_hill"},
        {5, 256, 512, "map_ruins.png", "Ruins", "neutral", "", "map_ruins"},
        // Invalid (x and y of different parity): no name, the fallback image
        // (smallest key), the type still from the coordinates.
        {5, 1, 0, "map_sand.png", "Unknown", "stop", "", "map_lake"},
        // Image id 1 has no property.
        {5, 200, 10, "map_sand.png", "Unknown", "space", "", "icon_world_space0"},
        // A kingdom outside the layout, and a tile off the map.
        {10, 0, 0, "map_sand.png", "Unknown", "space", "", "icon_world_space0"},
        {5, -2, 0, "map_sand.png", "Unknown", "space", "", "icon_world_space0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.server) + ":" + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(config.getTMXImage(c.server, c.x, c.y), c.image);
        EXPECT_EQ(config.getTMXName(c.server, c.x, c.y), c.name);
        EXPECT_EQ(config.getTMXType(c.server, c.x, c.y), c.type);
        EXPECT_EQ(config.getTMXReplace(c.server, c.x, c.y), c.replace);
        EXPECT_EQ(config.getTMXIcon(c.server, c.x, c.y), c.icon);
    }
}

TEST_F(TMXConfigTest, PropertiesLoadOnceFromTheTableDatabase) {
    TableDatabaseFile database;
    ASSERT_TRUE(database.write(
        "<database><table name=\"world_tile_properties\">"
        "<row id=\"a\" key=\"4\" name=\"Mountain\" type=\"stop\" replace=\"m_top\" icon=\"map_mountain\"/>"
        "<row id=\"b\" name=\"Keyless\"/>"
        "</table></database>"));
    TMXConfig config;
    // Finding no table must not count as having loaded, or the call after the read below would do
    // nothing.
    config.loadTMXConfig();  // the table is not loaded yet: nothing
    EXPECT_TRUE(config.getTileProperties().empty());

    ConfigController::getInstance()->loadConfig();
    config.loadTMXConfig();
    // The row ids "a" and "b" play no part: the properties are filed under "key", and the row
    // without one goes to 0.
    ASSERT_EQ(config.getTileProperties().size(), 2u);
    const TileProperty& mountain = config.getTileProperties().at(4);
    EXPECT_EQ(mountain.key, 4);
    EXPECT_EQ(mountain.name, "Mountain");
    EXPECT_EQ(mountain.type, "stop");
    EXPECT_EQ(mountain.replace, "m_top");
    EXPECT_EQ(mountain.icon, "map_mountain");
    const TileProperty& keyless = config.getTileProperties().at(0);
    EXPECT_EQ(keyless.name, "Keyless");
    EXPECT_EQ(keyless.type, "");
    EXPECT_EQ(keyless.icon, "");

    // A second load changes nothing.
    config.loadTMXProperties();
    EXPECT_EQ(config.getTileProperties().size(), 2u);
}

TEST_F(TMXConfigTest, ConversionReadsTheJsonSources) {
    // An array is read as areas by cell position. The name "abc" is no number and becomes server
    // 0, while server 9 is passed over because its value is an object.
    putText("json/world_topology.json",
            "{\"5\":[2,2,3],\"200\":[4],\"abc\":[6,7],\"9\":{\"x\":1}}");
    engine::ValueVector data;
    // A full layer of 128 x 128 elements, each holding its index plus 1, so an image id tells
    // which element it came from.
    for (int i = 0; i < 128 * 128; ++i) data.push_back(engine::Value(i + 1));
    engine::ValueMap layer{{"data", engine::Value(data)}};
    putText("json/world_tile_03.json",
            RapidJSONUtil::getJsonString(engine::ValueMap{{"layers", engine::Value(engine::ValueVector{engine::Value(layer)})}}));

    TMXConfig config;
    config.loadTMXAreaIds();
    EXPECT_EQ(config.getServerAreaIds(), (IdMaps{{5, {{0, 2}, {1, 2}, {2, 3}}}, {200, {{0, 4}}}, {0, {{0, 6}, {1, 7}}}}));
    putText("json/world_topology.json", "{\"8\":[1]}");
    // The topology is converted once per config: the replaced source with server 8 is not read.
    config.loadTMXAreaIds();
    EXPECT_EQ(config.getServerAreaIds().count(8), 0u);

    config.loadTMXIds(3);
    const IdMap& area = config.getAreaImageIds().at(3);
    EXPECT_EQ(area.size(), 16384u);
    EXPECT_EQ(area.at(0), 1);
    // Key 2003 is tile (3, 1), which is element 128 + 1 = 129 of the layer, so its value is 130.
    EXPECT_EQ(area.at(2003), 130);
    EXPECT_EQ(area.at(254255), 16384);

    // Missing and misshapen sources leave an empty template.
    const struct {
        int32_t areaId;
        const char* json;  // nullptr: no file
    } cases[] = {
        {1, nullptr},
        {2, "[1,2]"},
        {4, "{}"},
        {5, "{\"layers\":[]}"},
        {6, "{\"layers\":[{}]}"},
        {7, "{\"layers\":[{\"data\":5}]}"},
        {8, "{\"layers\":{\"data\":[1]}}"},
        {9, "{\"layers\":[[1]]}"},
    };
    for (const auto& c : cases) {
        if (c.json != nullptr) putText("json/world_tile_0" + std::to_string(c.areaId) + ".json", c.json);
        config.loadTMXIds(c.areaId);
        // The entry has to exist even when it is empty, because it marks the area as loaded.
        ASSERT_EQ(config.getAreaImageIds().count(c.areaId), 1u) << c.areaId;
        EXPECT_TRUE(config.getAreaImageIds().at(c.areaId).empty()) << c.areaId;
    }
    // An area once loaded is not read again.
    putText("json/world_tile_01.json", "{\"layers\":[{\"data\":[5]}]}");
    // Area 1 had no source the first time and keeps its empty template, though the source is valid
    // now.
    config.loadTMXIds(1);
    EXPECT_TRUE(config.getAreaImageIds().at(1).empty());
}

TEST_F(TMXConfigTest, WrittenFilesReadBackThroughTheLookups) {
    // The writers save into the writable folder; here that is the "config/"
    // folder the readers search.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string root = folder_ + "round/";
    ASSERT_TRUE(files.createDirectory(root + "config"));
    // The writers get the "config" folder itself, while the readers add "config/" to a searched
    // folder; with the root as search path both meet in the same files.
    files.setWritablePath(root + "config");
    // Replaces the whole list, so the folder of the fixture is no longer searched.
    files.setSearchPaths({root});

    // Even without servers all hundred files, 00 to 99, are written, each a valid empty topology.
    serializeTMXAreaIds({});
    for (int number = 0; number < 100; ++number) {
        char name[32];
        std::snprintf(name, sizeof(name), "config/tmx_area_ids_%02d.fbb", number);
        const std::vector<unsigned char> bytes = files.getDataFromFile(name);
        IdMaps into;
        ASSERT_TRUE(TMXConfig::readTMXAreaIdsBuffer(bytes.data(), bytes.size(), into)) << name;
        EXPECT_TRUE(into.empty()) << name;
    }

    // Writes over the empty files: server 5 goes to file 00 and server 1234 to file 06, since 1234
    // / 200 = 6.
    serializeTMXAreaIds({{5, serverFiveTopology()}, {1234, {{0, 3}}}});
    serializeTMXIds({{2, kAreaTwo}, {3, kAreaThree}});
    TMXConfig config;
    EXPECT_EQ(config.getTMXImageId(5, 0, 0), 11);
    EXPECT_EQ(config.getTMXImageId(5, 256, 512), 31);
    EXPECT_EQ(config.getTMXAreaId(1234, 0, 0), 3);
    // Goes through both kinds of written file: cell 0 of server 1234 is area 3, whose template has
    // 31 under key 128128, the key of tile (0, 0).
    EXPECT_EQ(config.getTMXImageId(1234, 0, 0), 31);
}
