// The sample world of the launcher's game server: its world answers carry
// the keys the client reads, each of the kind it reads it as, and nothing
// else (a misspelt key would be read as absent); the records and the store
// take them in; the sample city's tile is among the map tiles, with tiles of
// every kind around it within the march range of the sample tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/World/TMXConfig.h"
#include "Config/World/TileDesc.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "Data/World/WorldServerData.h"
#include "LineTemplate.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// How the client reads a key.
enum class Kind { Int, Long, Double, Bool, Text, TimeText, Map, List };
using Form = std::map<std::string, Kind>;

bool isWhole(const Value& v) { return v.isInteger(); }

// Judges the type a value has, without converting it, so a number written as text does not pass
// for an Int. Int is narrower than Long: 1717300000000 is a good Long but lies outside the 32-bit
// range. Double takes any number.
bool hasKind(const Value& v, Kind kind) {
    switch (kind) {
        case Kind::Int: return isWhole(v) && v.asInt64() >= INT32_MIN && v.asInt64() <= INT32_MAX;
        case Kind::Long: return isWhole(v);
        case Kind::Double: return v.isNumber();
        case Kind::Bool: return v.getType() == engine::ValueType::BOOLEAN;
        case Kind::Text: return v.getType() == engine::ValueType::STRING;
        case Kind::TimeText: {
            // The empty text needs a test of its own: the search for a character that is no digit
            // finds nothing in it either, and so it would pass as a time.
            if (v.getType() != engine::ValueType::STRING || v.asString().empty()) return false;
            return v.asString().find_first_not_of("0123456789") == std::string::npos;
        }
        case Kind::Map: return v.getType() == engine::ValueType::MAP;
        case Kind::List: return v.getType() == engine::ValueType::VECTOR;
    }
    // Reached only by a value that is none of the listed kinds.
    return false;
}

// Every key of the entry is one of the form, of its kind; the required keys
// are there.
void expectForm(const ValueMap& entry, const Form& form, const std::vector<std::string>& required,
                const std::string& what) {
    // First goes through what the entry holds, then through what it must hold. A key that is in
    // the form but not required may be missing without any failure.
    for (const auto& pair : entry) {
        const auto known = form.find(pair.first);
        if (known == form.end()) {
            ADD_FAILURE() << what << ": key \"" << pair.first << "\" is not read";
            // An unknown key has no kind to compare with, and known points past the end of the
            // form, so it must not be used further down.
            continue;
        }
        EXPECT_TRUE(hasKind(pair.second, known->second)) << what << ": key \"" << pair.first << "\" of another kind";
    }
    for (const std::string& key : required) EXPECT_EQ(entry.count(key), 1u) << what << ": no \"" << key << "\"";
}

// The keys an answer may carry besides its own content. It has to stay above kKingdomWar, which is
// built from it when the program starts, in the order the constants stand here.
const Form kAnswer = {{"response_status", Kind::Int}, {"timestamp", Kind::TimeText}};

// The first form is taken by value, so the shared constant stays as it is. insert leaves a key
// alone that is already there, so on a clash the first form's kind wins.
Form with(Form form, const Form& more) {
    form.insert(more.begin(), more.end());
    return form;
}

// Flags are not all alike: is_guard comes as a number, while is_open and has_capture must be real
// booleans. The nested maps and lists are only checked for their type here; expectTiles goes into
// kingdom_titles, kingdom_troops and monster_cfg with the forms below.
const Form kTile = {
    {"user_server_id", Kind::Int},    {"server_id", Kind::Int},        {"x", Kind::Int},
    {"y", Kind::Int},                 {"type", Kind::Int},             {"occupied", Kind::Text},
    {"occupied_name", Kind::Text},    {"occupied_alliance", Kind::Text}, {"alliance_short_name", Kind::Text},
    {"alliance_name", Kind::Text},    {"level", Kind::Int},            {"is_guard", Kind::Int},
    {"head", Kind::Int},              {"wild_value", Kind::Int},       {"wild_gather_time", Kind::Long},
    {"wild_gather_value", Kind::Double}, {"wild_gather_speed", Kind::Double}, {"reinforce", Kind::Int},
    {"reinforce_max", Kind::Int},     {"power", Kind::Long},           {"kills", Kind::Long},
    {"a_banner1", Kind::Int},         {"a_banner2", Kind::Int},        {"a_banner3", Kind::Int},
    {"be_attack_time", Kind::Long},   {"be_attack_status", Kind::Int}, {"resource_tile_id", Kind::Int},
    {"health", Kind::Int},            {"health_max", Kind::Int},       {"monster_id", Kind::Int},
    {"updatetime", Kind::Long},       {"research", Kind::Map},         {"attack_streak", Kind::Int},
    {"attack_buff_endtime", Kind::Long}, {"attack_effect", Kind::Int}, {"energy", Kind::Int},
    {"is_open", Kind::Bool},          {"has_capture", Kind::Bool},     {"tower_level", Kind::Int},
    {"bounty", Kind::Double},         {"hero_name", Kind::Text},       {"hero_level", Kind::Int},
    {"vip", Kind::Int},               {"vip_status", Kind::Int},       {"privilege", Kind::Int},
    {"kingdom_troops", Kind::List},   {"kingdom_title", Kind::Int},    {"kingdom_titles", Kind::List},
    {"monster_cfg", Kind::Map},       {"buff", Kind::List},
};
const Form kTileTitle = {{"kingdom_title", Kind::Int}, {"world_server_id", Kind::Int}};
const Form kTroop = {{"uid", Kind::Text}, {"hero_name", Kind::Text}};
const Form kMonster = {{"id", Kind::Int},   {"level_monster", Kind::Int}, {"name", Kind::Text},
                       {"icon", Kind::Text}, {"image", Kind::Text},       {"icon_reward", Kind::Text}};
// The times must be text made of digits, although the march itself would also read a number.
// boost_info and attachment are text holding JSON, whereas boost_map is a real map.
const Form kMarch = {
    {"id", Kind::Int},           {"uid", Kind::Text},          {"identity", Kind::Int},
    {"startX", Kind::Int},       {"startY", Kind::Int},        {"from_server", Kind::Int},
    {"endX", Kind::Int},         {"endY", Kind::Int},          {"to_server", Kind::Int},
    {"march_type", Kind::Int},   {"march_content", Kind::Map}, {"process", Kind::Int},
    {"status", Kind::Int},       {"starttime", Kind::TimeText}, {"endtime", Kind::TimeText},
    {"aid", Kind::Text},         {"hero_name", Kind::Text},    {"nickname", Kind::Text},
    {"a_name", Kind::Text},      {"alliance_shortname", Kind::Text}, {"head", Kind::Int},
    {"level", Kind::Int},        {"warid", Kind::Int},         {"recall", Kind::Int},
    {"general", Kind::Int},      {"approximate_seed", Kind::Double}, {"position_param", Kind::Double},
    {"target_uid", Kind::Text},  {"target_map_type", Kind::Int}, {"attack_science", Kind::Map},
    {"boost_map", Kind::Map},    {"boost_info", Kind::Text},   {"attachment", Kind::Text},
};
// The id is a Long because it is the tile's id, which is a 64-bit number.
const Form kBookmark = {{"id", Kind::Long},       {"type", Kind::Int},     {"server_id", Kind::Int},
                        {"x", Kind::Int},         {"y", Kind::Int},        {"name", Kind::Text},
                        {"tileType", Kind::Int},  {"tileHead", Kind::Int}, {"createdAt", Kind::Long}};
// Unlike a march's times, starttime, endtime and next_starttime are plain numbers here.
const Form kKingdomWar = with(kAnswer, {
    {"kingdom_war_countdown", Kind::Int}, {"alliance_id", Kind::Text},      {"alliance_shortname", Kind::Text},
    {"alliance_name", Kind::Text},        {"kingdom_uid", Kind::Text},      {"kingdom_nickname", Kind::Text},
    {"kingdom_head", Kind::Int},          {"kingdom_headlines", Kind::Text}, {"kingdom_vip_status", Kind::Int},
    {"kingdom_vip", Kind::Int},           {"kingdom_server_id", Kind::Int}, {"kingdom_x", Kind::Int},
    {"kingdom_y", Kind::Int},             {"starttime", Kind::Long},        {"endtime", Kind::Long},
    {"status", Kind::Int},                {"banner1", Kind::Int},           {"banner2", Kind::Int},
    {"banner3", Kind::Int},               {"server_id", Kind::Int},         {"next_starttime", Kind::Long},
    {"kingdom_title_list", Kind::List},
});
// The grant time's key begins with a blank.
const Form kKingdomTitle = {{"uid", Kind::Text},         {"nickname", Kind::Text},     {"alliance_id", Kind::Text},
                            {"alliance_shortname", Kind::Text}, {"kingdom_title", Kind::Int}, {" datetime", Kind::Long}};
const Form kKingdomEntry = {
    {"id", Kind::Int},          {"name", Kind::Text},           {"kingdom_alliance_id", Kind::Text},
    {"kingdom_alliance_name", Kind::Text}, {"kingdom_alliance_shortname", Kind::Text}, {"kingdom_uid", Kind::Text},
    {"kingdom_nickname", Kind::Text}, {"activate_status", Kind::Int}, {"activate_time", Kind::Long},
    {"population", Kind::Int},  {"kingdom_status", Kind::Int},
};

// Goes up three folders from the fixtures folder to reach the assets.
std::string sourcePath(const std::string& relative) {
    return std::string(KC_TEST_FIXTURES) + "/../../../" + relative;
}

// A reply value with each "${param.NAME}" string that stands alone replaced
// by the request's parameter, and the clock's "${time_ms}" and "${time_s}" by
// the scenario clock's start, as the scripted server fills them in.
Value filled(const Value& value, const ValueMap& request, int64_t clockMs) {
    // Only text can hold a placeholder. Maps and lists are rebuilt further down with their
    // contents filled in, and any other value is returned as it came.
    if (value.getType() == engine::ValueType::STRING) {
        const std::string& text = value.asString();
        const std::string prefix = "${param.";
        // Finding the prefix at position 0 means the text starts with it, so it cannot be empty
        // and back() is allowed. A placeholder in the middle of other text is not replaced here.
        if (text.rfind(prefix, 0) == 0 && text.back() == '}') {
            // Cuts off the prefix and the closing brace. "${param.server_id}" has 18 characters,
            // of which the prefix takes 8, so 18 - 8 - 1 = 9 characters are left: "server_id".
            const auto found = request.find(text.substr(prefix.size(), text.size() - prefix.size() - 1));
            // The parameter itself is returned and not its text, so a number stays a number and a
            // list stays a list. A parameter that the request does not have gives an unset value.
            return found != request.end() ? found->second : Value();
        }
        // A clock placeholder, in contrast, may stand anywhere in the text, so the template code
        // fills it in within a small document of its own.
        if (text.find("${time_") != std::string::npos) {
            rapidjson::Document clocked;
            // The length is given and the text is copied into the document's own memory, so the
            // substitution does not touch the scenario.
            clocked.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), clocked.GetAllocator());
            host::LineTemplate::Context context;
            context.clockMs = clockMs;
            host::LineTemplate::substitute(clocked, context, clocked.GetAllocator());
            return Value(std::string(clocked.GetString(), clocked.GetStringLength()));
        }
        return value;
    }
    if (value.getType() == engine::ValueType::MAP) {
        ValueMap map;
        // The request and the clock are passed down, so placeholders are filled in at whatever
        // depth they stand. Keys are taken over unchanged.
        for (const auto& pair : value.asValueMap()) map[pair.first] = filled(pair.second, request, clockMs);
        return Value(map);
    }
    if (value.getType() == engine::ValueType::VECTOR) {
        ValueVector list;
        for (const Value& element : value.asValueVector()) list.push_back(filled(element, request, clockMs));
        return Value(list);
    }
    return value;
}

// Makes the client look as it does after the sample login: the player's id, kingdom and city come
// from the scenario and are not repeated here, so the tests follow when the sample changes. The
// world data store starts empty for each test.
class SampleWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenario = RapidJSONUtil::getValueFromJsonFile(sourcePath("assets/server/scenario.json"));
        // A fatal failure in SetUp keeps the test body from running. Without it, a file that could
        // not be read would end in a confusing error from the lookups below.
        ASSERT_EQ(scenario.getType(), engine::ValueType::MAP);
        const ValueMap& login = scenario.asValueMap().at("login").asValueMap();
        // The player and the village are taken from the parameters of the first reply to the
        // login.
        const ValueMap& join = login.at("reply").asValueVector().at(0).asValueMap().at("params").asValueMap();
        const ValueMap& user = join.at("user").asValueMap();
        const ValueMap& village = join.at("village").asValueMap();
        userId = user.at("id").asString();
        worldServerId = user.at("world_server_id").asInt();
        // The third coordinate of a world point is the kingdom, so the city is given together with
        // its server.
        city = WorldPoint{static_cast<float>(village.at("x").asInt()), static_cast<float>(village.at("y").asInt()),
                          static_cast<float>(worldServerId)};
        GameUser::getInstance()->setId(userId);
        GameUser::getInstance()->setWorldServerId(worldServerId);
        // The store is a singleton; records left by another test could make a lookup succeed that
        // the sample data does not support.
        WorldDataManager::getInstance()->resetAllData();
    }
    void TearDown() override { WorldDataManager::getInstance()->resetAllData(); }

    // The one reply of the command to a request with those parameters: its
    // code must be the expected one.
    ValueMap answer(const std::string& command, const std::string& code, const ValueMap& request = {}) {
        const ValueMap& commands = scenario.asValueMap().at("commands").asValueMap();
        const auto entry = commands.find(command);
        if (entry == commands.end()) {
            // Marks the test as failed and returns an empty map. A fatal assertion is not possible
            // in a function that returns a value, so callers go on with the empty answer.
            ADD_FAILURE() << "no \"" << command << "\" in the scenario";
            return {};
        }
        const ValueVector& reply = entry->second.asValueMap().at("reply").asValueVector();
        // A command with a second reply would have one that nobody checks, so exactly one is
        // expected.
        EXPECT_EQ(reply.size(), 1u) << command;
        const ValueMap& item = reply.at(0).asValueMap();
        EXPECT_EQ(item.at("cmd").asString(), code) << command;
        // The scenario's own start time takes the place of the real clock, so the times filled in
        // are the same on every run.
        const int64_t clockMs = scenario.asValueMap().at("clock").asValueMap().at("start_ms").asInt64();
        return filled(item.at("params"), request, clockMs).asValueMap();
    }

    // Returns the list itself and not a copy, so the map must outlive its use; that is why the
    // tests keep each answer in a variable. A missing list is a failure, but the loops over it
    // then simply find nothing.
    static const ValueVector& listOf(const ValueMap& map, const std::string& key) {
        // Static because a reference to it is returned, which must stay valid after the function
        // has ended.
        static const ValueVector kNone;
        const auto found = map.find(key);
        if (found == map.end() || found->second.getType() != engine::ValueType::VECTOR) {
            ADD_FAILURE() << "no list \"" << key << "\"";
            return kNone;
        }
        return found->second.asValueVector();
    }

    // The tiles of a map answer, each of the tile record's form.
    void expectTiles(const ValueVector& tiles, const std::string& what) {
        for (const Value& element : tiles) {
            // Inside a helper this ends only the helper; the test goes on with its next step.
            ASSERT_EQ(element.getType(), engine::ValueType::MAP) << what;
            const ValueMap& tile = element.asValueMap();
            // -1 marks a coordinate that is missing. Asking for it directly would throw before
            // expectForm could report the missing key.
            const std::string where = what + " tile " + std::to_string(tile.count("x") ? tile.at("x").asInt() : -1) +
                                      "," + std::to_string(tile.count("y") ? tile.at("y").asInt() : -1);
            expectForm(tile, kTile, {"x", "y", "server_id", "type"}, where);
            // The nested entries are optional, so each is looked into only when the tile has it.
            if (tile.count("kingdom_titles")) {
                for (const Value& t : tile.at("kingdom_titles").asValueVector()) {
                    expectForm(t.asValueMap(), kTileTitle, {"kingdom_title", "world_server_id"}, where);
                }
            }
            if (tile.count("kingdom_troops")) {
                for (const Value& t : tile.at("kingdom_troops").asValueVector()) {
                    expectForm(t.asValueMap(), kTroop, {"uid"}, where);
                }
            }
            if (tile.count("monster_cfg")) expectForm(tile.at("monster_cfg").asValueMap(), kMonster, {"id"}, where);
        }
    }

    void expectMarches(const ValueVector& marches, const std::string& what) {
        for (const Value& element : marches) {
            ASSERT_EQ(element.getType(), engine::ValueType::MAP) << what;
            // Only the id and the owner are required, since a MarchQueue gives the other fields a
            // default or leaves them as they were.
            expectForm(element.asValueMap(), kMarch, {"id", "uid"}, what + " march");
        }
    }

    // The whole scenario, which answer() searches for each command.
    Value scenario;
    std::string userId;
    int worldServerId = 0;
    // Kept with its kingdom as the third coordinate, so that it can be compared with tiles by id
    // and used for lookups in the store.
    WorldPoint city;
};

}  // namespace

// Each world request is answered under its answer's code, in the wire form
// the client reads.
TEST_F(SampleWorldTest, WorldAnswersHaveTheWireFormsTheClientReads) {
    // The first argument is the command sent and the second the code its answer must come under;
    // the two always differ.
    const ValueMap map = answer("nlm", "enlm");
    expectForm(map, with(kAnswer, {{"map_data", Kind::List}, {"march_data", Kind::List}}), {"map_data", "march_data"},
               "enlm");
    expectTiles(listOf(map, "map_data"), "enlm");
    expectMarches(listOf(map, "march_data"), "enlm");

    const int64_t cityId = TileData::generateId(city);
    // Asks for the city's tile by its id. The cast makes the value a 64-bit integer, since tile
    // ids do not have to fit into an int.
    const ValueMap tiles = answer("nlbp", "enlbp", {{"cross_map_points", ValueVector{Value(static_cast<long long>(cityId))}}});
    expectForm(tiles,
               with(kAnswer, {{"map_data", Kind::List}, {"march_data", Kind::List}, {"cross_map_points", Kind::List}}),
               {"map_data", "cross_map_points"}, "enlbp");
    expectTiles(listOf(tiles, "map_data"), "enlbp");
    // The form only allows march_data here, but looking the list up makes it required all the
    // same.
    expectMarches(listOf(tiles, "march_data"), "enlbp");
    // The asked-for tile ids come back, so the store renews exactly those.
    ASSERT_EQ(listOf(tiles, "cross_map_points").size(), 1u);
    EXPECT_EQ(listOf(tiles, "cross_map_points")[0].asInt64(), cityId);

    // This answer may hold nothing beyond the status and the timestamp.
    expectForm(answer("sma", "esma"), kAnswer, {"response_status"}, "esma");

    const ValueMap favourites = answer("gumf", "egumf");
    expectForm(favourites, with(kAnswer, {{"map_favorite", Kind::Map}}), {"map_favorite"}, "egumf");
    const ValueMap& favorite = favourites.at("map_favorite").asValueMap();
    // The bookmarks lie one level deeper than the lists of the other answers, so the map between
    // is checked as well and may hold nothing else.
    expectForm(favorite, {{"bookmarks", Kind::List}}, {"bookmarks"}, "map_favorite");
    // An empty list would let the loop below pass without having checked a single bookmark.
    EXPECT_FALSE(listOf(favorite, "bookmarks").empty());
    for (const Value& b : listOf(favorite, "bookmarks")) {
        expectForm(b.asValueMap(), kBookmark, {"x", "y", "server_id", "type"}, "bookmark");
    }

    // Kingdom information comes only as the push, for the kingdom asked for.
    const ValueMap kingdom = answer("gki", "pkwi", {{"server_id", worldServerId}});
    expectForm(kingdom, kKingdomWar, {"server_id", "status", "kingdom_uid"}, "pkwi");
    // The request's number comes back as a number, so the answer is about the kingdom asked for
    // and not a fixed one.
    EXPECT_EQ(kingdom.at("server_id").asInt(), worldServerId);
    for (const Value& t : listOf(kingdom, "kingdom_title_list")) {
        // The blank in front of "datetime" belongs to the key. Without it the entry would fail
        // twice: as an unknown key and as a missing one.
        expectForm(t.asValueMap(), kKingdomTitle, {"kingdom_title", "uid", " datetime"}, "kingdom title");
    }

    const ValueMap servers = answer("gsl", "egsl");
    expectForm(servers, with(kAnswer, {{"list", Kind::List}}), {"list"}, "egsl");
    for (const Value& entry : listOf(servers, "list")) {
        expectForm(entry.asValueMap(), kKingdomEntry, {"id", "activate_status"}, "kingdom list entry");
    }
}

// The map answer holds the sample city's own tile and tiles of every kind
// around it, on valid tiles of the city's kingdom, each once.
TEST_F(SampleWorldTest, TheSampleCityStandsAmongTilesOfEveryKind) {
    TableDatabaseFile tables;
    ASSERT_TRUE(tables.loadSample());
    // Comes after the tables have been loaded, because the tile descriptions looked up further
    // down belong to them.
    TileDesc::loadTileDesc();
    const ValueMap map = answer("nlm", "enlm");
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    // Serves twice: it finds a tile given two times, and later it lists the tiles that the store
    // must hold.
    std::set<int64_t> ids;
    std::set<int> kinds;
    bool cityFound = false;
    bool kingdomCityFound = false;
    for (const Value& element : listOf(map, "map_data")) {
        const ValueMap& tile = element.asValueMap();
        const WorldPoint at{static_cast<float>(tile.at("x").asInt()), static_cast<float>(tile.at("y").asInt()),
                            static_cast<float>(tile.at("server_id").asInt())};
        SCOPED_TRACE(std::to_string(tile.at("x").asInt()) + "," + std::to_string(tile.at("y").asInt()));
        EXPECT_TRUE(layout->isTileValid(at));
        EXPECT_EQ(tile.at("server_id").asInt(), worldServerId);
        // insert reports false when the id is already in the set. Two entries on the same x, y and
        // server give the same id, whatever else they hold.
        EXPECT_TRUE(ids.insert(TileData::generateId(at)).second) << "a tile given twice";
        const int kind = tile.at("type").asInt();
        kinds.insert(kind);
        // Comparing ids avoids comparing the floating-point coordinates one by one.
        if (TileData::generateId(at) == TileData::generateId(city)) {
            cityFound = true;
            EXPECT_EQ(kind, TileData::City);
            EXPECT_EQ(tile.at("occupied").asString(), userId);
        }
        if (kind == TileData::KingdomCity) {
            kingdomCityFound = true;
            // The position is fixed, because the war zone test below relies on 256, 512 as well.
            EXPECT_EQ(tile.at("x").asInt(), 256);
            EXPECT_EQ(tile.at("y").asInt(), 512);
            EXPECT_FALSE(tile.at("kingdom_troops").asValueVector().empty());
        }
        if (kind >= 4 && kind <= 9) {
            // Each field names a tile kind of the sample tables.
            const auto desc = TileDesc::getTileDesc(tile.at("resource_tile_id").asInt());
            ASSERT_NE(desc, nullptr);
            EXPECT_TRUE(desc->getType() == 0 || desc->getType() == 2 || desc->getType() == 1) << desc->getType();
        }
        if (kind == TileData::Monster) {
            // Fatal, because the next line would throw on a monster tile without its description.
            ASSERT_EQ(tile.count("monster_cfg"), 1u);
            // The tile names its monster twice, and the two ids must agree.
            EXPECT_EQ(tile.at("monster_cfg").asValueMap().at("id").asInt(), tile.at("monster_id").asInt());
        }
    }
    // The checks inside the loop run only when the tile turns up, so these flags make sure that it
    // did.
    EXPECT_TRUE(cityFound);
    EXPECT_TRUE(kingdomCityFound);
    // Asks for at least one tile of each kind from 1 to 11; further kinds would not fail.
    for (int kind = 1; kind <= 11; ++kind) EXPECT_EQ(kinds.count(kind), 1u) << "no tile of kind " << kind;

    // The store takes the tiles in as the client keeps them.
    WorldDataManager* store = WorldDataManager::getInstance();
    // Takes the whole answer and finds the tiles in it by itself, as it does for an answer from
    // the server.
    store->addTileDatas(map);
    const auto own = store->getTileData(city);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isCity());
    EXPECT_EQ(own->getOccupied(), userId);
    const auto kingdomCity = store->getTileData(WorldPoint{256, 512, static_cast<float>(worldServerId)});
    ASSERT_NE(kingdomCity, nullptr);
    EXPECT_TRUE(kingdomCity->isKingdomCity());
    EXPECT_FALSE(kingdomCity->getKingdomTroops().empty());
    int resources = 0;
    int monsterResources = 0;
    // Looks up every id met above, so a tile that the store dropped or filed under another id is
    // noticed.
    for (int64_t id : ids) {
        const auto record = store->getTileData(id);
        ASSERT_NE(record, nullptr) << id;
        resources += record->isResource() ? 1 : 0;
        monsterResources += record->isMonsterResource() ? 1 : 0;
        // Shows that the monster's description survived the way from the answer into the store's
        // record.
        if (record->getType() == TileData::Monster) { EXPECT_NE(record->getMonsterDesc(), nullptr); }
    }
    // Six is the number of kinds from 4 to 9, each of which was asked for above.
    EXPECT_GE(resources, 6);
    EXPECT_GE(monsterResources, 1);

    // Other players' marches on the map: none is the player's own, all under
    // way at the login's server time, between valid tiles.
    const int64_t loginTime = 1717300000000LL;
    const ValueVector& marches = listOf(map, "march_data");
    // Without this, an answer that held no marches would pass the loop unchecked.
    EXPECT_FALSE(marches.empty());
    for (const Value& element : marches) {
        MarchQueue march;
        // The march is read by the client's own code, so its times are checked as numbers although
        // the answer gives them as text.
        march.fromValueMap(element.asValueMap());
        SCOPED_TRACE(march.getId());
        EXPECT_NE(march.getUID(), userId);
        // Start and end lie strictly on either side of the login, so the march has neither just
        // begun nor already arrived.
        EXPECT_LT(march.getStartTime(), loginTime);
        EXPECT_GT(march.getEndTime(), loginTime);
        EXPECT_TRUE(layout->isTileValid(WorldPoint{static_cast<float>(march.getStartX()),
                                                   static_cast<float>(march.getStartY()), 1}));
        EXPECT_TRUE(layout->isTileValid(WorldPoint{static_cast<float>(march.getEndX()),
                                                   static_cast<float>(march.getEndY()), 1}));
    }
}

// Each monster of the map answers counts down on its tile to a change after
// the login's server time, the same in the block and the single-tile answer,
// so its countdown runs and a redrawn tile keeps it.
TEST_F(SampleWorldTest, MonstersCountDownToTheSameChangeAfterTheLogin) {
    const int64_t loginTime = 1717300000000LL;
    const ValueMap blocks = answer("nlm", "enlm");
    // No tile ids are asked for. That changes only the list sent back and not the tiles, which are
    // fixed in the scenario.
    const ValueMap single = answer("nlbp", "enlbp", {{"cross_map_points", ValueVector{}}});
    // The change time first seen for each tile id, filled from both answers.
    std::map<int64_t, int64_t> changes;
    int monsters = 0;
    // Pointers let one loop go over both answers without copying them.
    for (const ValueMap* map : {&blocks, &single}) {
        for (const Value& element : listOf(*map, "map_data")) {
            TileData tile;
            tile.fromValueMap(element.asValueMap());
            // Only the monsters count down, so all other tiles are skipped.
            if (tile.getType() != TileData::Monster) continue;
            SCOPED_TRACE(std::to_string(tile.getX()) + "," + std::to_string(tile.getY()));
            ++monsters;
            EXPECT_GT(tile.getMonsterUpdateTime(), loginTime);
            // A change the session lives to see, not a date years away.
            EXPECT_LE(tile.getMonsterUpdateTime() - loginTime, 24LL * 3600 * 1000);
            // emplace does not overwrite, so known.first points to the time seen first. The first
            // sighting is compared with itself and a second one on the same tile with the first.
            // If the two answers gave different times, the comparison below would fail.
            const auto known = changes.emplace(tile.getId(), tile.getMonsterUpdateTime());
            EXPECT_EQ(known.first->second, tile.getMonsterUpdateTime());
        }
    }
    // Counts the sightings in both answers together. With none at all, the checks above would
    // never have run.
    EXPECT_EQ(monsters, 2);
}

// The bookmarks, the kingdom's war state and the kingdom list go into the
// world data store as the client keeps them.
TEST_F(SampleWorldTest, BookmarksKingdomAndKingdomListReachTheStore) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const ValueMap favourites = answer("gumf", "egumf");
    // The store is handed the complete answer, with the bookmarks still nested in it.
    store->addTileMapBookmarks(favourites);
    const ValueVector& bookmarks = favourites.at("map_favorite").asValueMap().at("bookmarks").asValueVector();
    // Bookmarks are found by their tile's id, so two on the same tile would leave the store with
    // fewer than were sent.
    EXPECT_EQ(store->getTileMapBookmarks().size(), bookmarks.size());
    for (const Value& element : bookmarks) {
        const ValueMap& b = element.asValueMap();
        // The id given is the tile's own id in the kingdom layout.
        const int64_t id = TileData::generateId(WorldPoint{static_cast<float>(b.at("x").asInt()),
                                                           static_cast<float>(b.at("y").asInt()),
                                                           static_cast<float>(b.at("server_id").asInt())});
        EXPECT_EQ(b.at("id").asInt64(), id);
        const auto stored = store->getTileMapBookmark(id);
        // Fatal, because the record is used right after it.
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->getName(), b.at("name").asString());
        // A stored bookmark must have a real type; 0 is not accepted.
        EXPECT_NE(stored->getType(), 0);
    }

    // The request's server id decides which kingdom the answer is about, and the lookup below uses
    // the same one.
    store->addKingdomWarData(answer("gki", "pkwi", {{"server_id", worldServerId}}));
    const auto war = store->getKingdomWarData(worldServerId);
    ASSERT_NE(war, nullptr);
    EXPECT_TRUE(war->isPeace() || war->isWar());
    EXPECT_FALSE(war->getKingUserId().empty());
    // The sample player is not the king, so the king's id in the data has to belong to somebody
    // else.
    EXPECT_NE(war->getKingUserId(), userId);
    EXPECT_FALSE(war->getTitles().empty());

    store->addWorldServerData(answer("gsl", "egsl"));
    // Fatal, because the next line uses the record without a further check.
    ASSERT_NE(store->getWorldServerData(worldServerId), nullptr);
    EXPECT_TRUE(store->getWorldServerData(worldServerId)->isOpened());
    // Each of these turns true as soon as one kingdom fits and then stays so. The list must
    // therefore hold at least one closed and one enemy kingdom, which need not be the same.
    bool closed = false;
    bool enemy = false;
    for (const auto& entry : store->getWorldServerDatas()) {
        // A kingdom in the list that the layout does not know would have no place on the map.
        EXPECT_TRUE(WorldCrossServerController::getInstance()->getInfosByServerId().count(entry.first)) << entry.first;
        closed = closed || entry.second->isClosed();
        enemy = enemy || entry.second->isEnemy();
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(enemy);
}

// Every world rule finds the setting it reads in the sample tables, and the
// march range covers the sample world around the city.
TEST_F(SampleWorldTest, TheSampleTablesHoldEveryWorldSetting) {
    TableDatabaseFile tables;
    ASSERT_TRUE(tables.loadSample());
    ConfigManager* config = ConfigManager::getInstance();
    // A row of the settings table with the positions of the values needed from it, counted from 0.
    const struct {
        const char* row;
        std::vector<int> indexes;
    } settings[] = {
        {"march_speed", {0, 1, 2}},        {"march_distance", {0, 1, 2, 3, 4}}, {"world_speed", {1}},
        {"resource_weight", {0, 1, 2, 3, 4, 5}}, {"base_battle", {1, 2}},   {"shield_new", {2}},
    };
    for (const auto& s : settings) {
        const auto row = config->getDataConfig(s.row);
        ASSERT_NE(row, nullptr) << s.row;
        // A value of 0 counts as missing. The message counts from 1, so index 0 is reported as k1.
        for (int i : s.indexes) EXPECT_GT(row->getValue(i), 0.0) << s.row << " k" << i + 1;
    }
    const auto distance = config->getDataConfig("march_distance");
    // A slow-down factor above 1 slows marches in the war zone.
    EXPECT_GT(distance->getValue(4), 1.0);
    // The range is the third value times the square root of the fourth; with 10 and 4, for
    // example, it would be 10 * 2 = 20.
    const double range = distance->getValue(2) * std::sqrt(distance->getValue(3));
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    // Converts to coordinates that span all kingdoms, so that distances can also be taken between
    // tiles of different servers.
    const engine::Vec2 from = layout->getAllServerTile(city);
    const ValueMap map = answer("nlm", "enlm");
    for (const Value& element : listOf(map, "map_data")) {
        const ValueMap& tile = element.asValueMap();
        const engine::Vec2 to = layout->getAllServerTile(WorldPoint{static_cast<float>(tile.at("x").asInt()),
                                                                    static_cast<float>(tile.at("y").asInt()),
                                                                    static_cast<float>(tile.at("server_id").asInt())});
        // The straight distance from the city; a tile exactly at the limit is still within reach.
        EXPECT_LE(std::hypot(to.x - from.x, to.y - from.y), range);
    }
}

// On the sample world's map (assets/world, with the sample tables' terrain)
// no tile of the sample world is forbidden ground, and the kingdom city lies
// in the war zone while the sample city does not.
TEST_F(SampleWorldTest, TheSampleWorldStandsOnOpenGroundAroundTheWarZone) {
    TableDatabaseFile tables;
    ASSERT_TRUE(tables.loadSample());
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The terrain files are built into the writable folder first, and the terrain code is then
    // told to load.
    const std::string folder = files.getWritablePath() + "config/";
    // For each server, which area every cell of its map uses.
    TMXConfig::IdMaps topologies;
    ASSERT_TRUE(TMXConfig::readWorldTopology(
        RapidJSONUtil::getValueFromJsonFile(sourcePath("assets/world/world_topology.json")), topologies));
    // Fatal, because the areas of the player's kingdom are read from this entry below.
    ASSERT_EQ(topologies.count(worldServerId), 1u);
    // A failure to write ends only this helper and not the test, but the test is still marked as
    // failed. The bytes are copied because writeDataToFile is handed a vector of unsigned char.
    const auto save = [&files, &folder](const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(files.writeDataToFile(std::vector<unsigned char>(bytes.begin(), bytes.end()), folder + name));
    };
    save("tmx_area_ids_00.fbb", TMXConfig::buildTMXAreaIdsBuffer(topologies, 0));
    // Many cells can share an area. The set leaves each area once, so its file is built only once.
    std::set<int32_t> areas;
    for (const auto& cell : topologies.at(worldServerId)) areas.insert(cell.second);
    for (int32_t area : areas) {
        // Created anew for each area, so that the pairs of one area do not end up in the next
        // one's file.
        TMXConfig::IdMap pairs;
        char name[32];
        // The number is padded to two digits: area 7 gives "world_tile_07.json".
        std::snprintf(name, sizeof name, "world_tile_%02d.json", area);
        ASSERT_TRUE(TMXConfig::readWorldTile(
            RapidJSONUtil::getValueFromJsonFile(sourcePath(std::string("assets/world/") + name)), pairs))
            << name;
        // The buffer is used again for the output's name, which is possible only because the input
        // has been read by now.
        std::snprintf(name, sizeof name, "tmx_ids_%02d.fbb", area);
        save(name, TMXConfig::buildTMXIdsBuffer(area, pairs));
    }
    TMXConfig* terrain = ConfigManager::getInstance()->getTMXConfig();
    ASSERT_NE(terrain, nullptr);
    // Must come after the files above have been written, since this is the step that reads the
    // terrain in.
    terrain->loadTMXProperties();

    const ValueMap map = answer("nlm", "enlm");
    for (const Value& element : listOf(map, "map_data")) {
        const ValueMap& tile = element.asValueMap();
        const WorldPoint at{static_cast<float>(tile.at("x").asInt()), static_cast<float>(tile.at("y").asInt()),
                            static_cast<float>(tile.at("server_id").asInt())};
        SCOPED_TRACE(std::to_string(tile.at("x").asInt()) + "," + std::to_string(tile.at("y").asInt()));
        EXPECT_FALSE(WorldController::isInForbiddenZone(at));
    }
    // This is where the kingdom city stands in the map answer.
    EXPECT_TRUE(WorldController::isInWarZone(256, 512));
    // The counterpart to the line above: it fails if the terrain made the whole map a war zone.
    EXPECT_FALSE(WorldController::isInWarZone(static_cast<int32_t>(city.x), static_cast<int32_t>(city.y)));
}
