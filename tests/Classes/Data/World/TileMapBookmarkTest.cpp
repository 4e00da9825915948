// The bookmark record: its read form with missing and wrongly typed keys, its
// written form (a creation time past 32 bits whole), the partial form that
// keeps what a map holds, and the icon of each kind.
#include "Data/World/TileMapBookmark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/World/TileData.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Expected values in the order the cases list them. The id has no place here because it follows
// from x, y and serverId; createdAt is 64-bit since some cases pass 32 bits.
struct Fields {
    int x, y, serverId, type;
    std::string name;
    int tileType, tileHead;
    int64_t createdAt;
};

struct ReadCase {
    const char* what;
    ValueMap map;
    Fields expected;
};

TEST(TileMapBookmarkTest, ReadsEachKeyWithItsDefaultForAnAbsentOneAndConvertsOtherKinds) {
    // Absent keys, nulls and containers read as 0 or as the empty text. Fractions are cut off,
    // 12.9 to 12, numeric texts convert even past 32 bits, as with 5000000000, and the number 42
    // becomes the name "42".
    const std::vector<ReadCase> cases = {
        {"every key",
         {{"x", 10}, {"y", 20}, {"server_id", 3}, {"type", 2}, {"name", "home"}, {"tileType", 10},
          {"tileHead", 7}, {"createdAt", 1700000000}},
         {10, 20, 3, 2, "home", 10, 7, 1700000000}},
        {"only the tile, a foreign id ignored",
         {{"x", 10}, {"y", 20}, {"server_id", 3}, {"id", 999}},
         {10, 20, 3, 0, "", 0, 0, 0}},
        {"nothing", {}, {0, 0, 0, 0, "", 0, 0, 0}},
        {"numbers as texts",
         {{"x", "12"}, {"y", "30"}, {"server_id", "5"}, {"type", "3"}, {"createdAt", "5000000000"}},
         {12, 30, 5, 3, "", 0, 0, 5000000000}},
        {"fractions and a number for the name",
         {{"x", 12.9}, {"y", 4.2}, {"server_id", 1}, {"name", 42}, {"createdAt", 1.5e9}},
         {12, 4, 1, 0, "42", 0, 0, 1500000000}},
        {"containers where numbers belong",
         {{"x", ValueMap{{"a", 1}}}, {"y", ValueVector{Value(4)}}, {"server_id", Value()}, {"tileHead", ValueMap{}}},
         {0, 0, 0, 0, "", 0, 0, 0}},
        {"a time past 32 bits", {{"createdAt", static_cast<long long>(1) << 33}}, {0, 0, 0, 0, "", 0, 0, 1LL << 33}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        TileMapBookmark bookmark;
        bookmark.fromValueMap(c.map);
        const Fields& e = c.expected;
        EXPECT_EQ(bookmark.getX(), e.x);
        EXPECT_EQ(bookmark.getY(), e.y);
        EXPECT_EQ(bookmark.getServerId(), e.serverId);
        // The map's id 999 must not show up here. Both sides rest on the same id rule, so this
        // proves that the id follows the tile, while the next test checks the number itself.
        EXPECT_EQ(bookmark.getId(), TileMapBookmark::tileIdOf(e.x, e.y, e.serverId));
        EXPECT_EQ(bookmark.getType(), e.type);
        EXPECT_EQ(bookmark.getName(), e.name);
        EXPECT_EQ(bookmark.getTileType(), e.tileType);
        EXPECT_EQ(bookmark.getTileHead(), e.tileHead);
        EXPECT_EQ(bookmark.getCreatedAt(), e.createdAt);
    }
}

TEST(TileMapBookmarkTest, TheIdIsTheTileIdOfTheTileInTheKingdomLayout) {
    TileMapBookmark bookmark;
    // Server 1 lies in the layout's centre cell, row 49 and column 49: its
    // id needs more than 32 bits.
    bookmark.fromValueMap({{"x", 256}, {"y", 512}, {"server_id", 1}, {"id", 5}});
    // Worked out: (50176 + 512) * 100000 + 25088 + 256 = 5068825344, and not the 5 from the map.
    // The LL suffix keeps the product in 64 bits.
    EXPECT_EQ(bookmark.getId(), (49LL * 1024 + 512) * 100000 + 49 * 512 + 256);
    EXPECT_EQ(bookmark.getId(), TileData::generateId(WorldPoint{256, 512, 1}));
    EXPECT_EQ(bookmark.toValueMap().at("id").asInt64(), bookmark.getId());
}

TEST(TileMapBookmarkTest, AReReadResetsWhatTheNewMapLacksAndKeepsTheSource) {
    TileMapBookmark bookmark;
    // The source is not part of the map form, so reading leaves it alone. The name and type given
    // by the first map do fall back to their defaults in the second read.
    bookmark.setSource(TileMapBookmark::SourceMail);
    bookmark.fromValueMap({{"x", 10}, {"y", 20}, {"server_id", 3}, {"name", "home"}, {"type", 2}});
    bookmark.fromValueMap({{"x", 11}, {"y", 21}, {"server_id", 3}});
    EXPECT_EQ(bookmark.getId(), TileMapBookmark::tileIdOf(11, 21, 3));
    EXPECT_EQ(bookmark.getName(), "");
    EXPECT_EQ(bookmark.getType(), TileMapBookmark::None);
    EXPECT_EQ(bookmark.getSource(), TileMapBookmark::SourceMail);
}

TileMapBookmark sample() {
    TileMapBookmark bookmark;
    bookmark.fromValueMap({{"x", 10}, {"y", 20}, {"server_id", 3}, {"type", 3}, {"name", "camp"}, {"tileType", 2},
                           {"tileHead", 9}});
    // Past 2038, in whole seconds.
    bookmark.setCreatedAt(5000000000LL);
    bookmark.setSource(TileMapBookmark::SourceAdd);
    return bookmark;
}

TEST(TileMapBookmarkTest, TheWrittenFormHoldsEveryFieldButTheSourceAndTheTimeWhole) {
    const TileMapBookmark bookmark = sample();
    const ValueMap map = bookmark.toValueMap();
    // Nine keys: the id and the eight fields that a read takes. The checks of the INT64 kind
    // matter because neither the id nor 5000000000 is sure to fit in 32 bits.
    EXPECT_EQ(map.size(), 9u);
    EXPECT_EQ(map.count("source"), 0u);
    EXPECT_EQ(map.at("id").getType(), Value::Type::INT64);
    EXPECT_EQ(map.at("id").asInt64(), bookmark.getId());
    EXPECT_EQ(map.at("createdAt").getType(), Value::Type::INT64);
    EXPECT_EQ(map.at("createdAt").asInt64(), 5000000000LL);
    EXPECT_EQ(map.at("type").asInt(), 3);
    EXPECT_EQ(map.at("server_id").asInt(), 3);
    EXPECT_EQ(map.at("x").asInt(), 10);
    EXPECT_EQ(map.at("y").asInt(), 20);
    EXPECT_EQ(map.at("name").asString(), "camp");
    EXPECT_EQ(map.at("tileType").asInt(), 2);
    EXPECT_EQ(map.at("tileHead").asInt(), 9);

    TileMapBookmark back;
    back.fromValueMap(map);
    EXPECT_EQ(back.getId(), bookmark.getId());
    EXPECT_EQ(back.getType(), bookmark.getType());
    EXPECT_EQ(back.getServerId(), 3);
    EXPECT_EQ(back.getX(), 10);
    EXPECT_EQ(back.getY(), 20);
    EXPECT_EQ(back.getName(), "camp");
    EXPECT_EQ(back.getTileType(), 2);
    EXPECT_EQ(back.getTileHead(), 9);
    EXPECT_EQ(back.getCreatedAt(), 5000000000LL);
    // The source is lost on the way: SourceAdd is not written, so whoever reads the record back
    // has to set it again.
    EXPECT_EQ(back.getSource(), TileMapBookmark::SourceNone);
}

TEST(TileMapBookmarkTest, ThePartialFormKeepsWhatTheMapHoldsAndLeavesTheTimeOut) {
    // The name is already present, so "camp" does not replace "mine". Seven keys join these two,
    // which makes the 9 below, and the unrelated key stays.
    ValueMap map{{"name", "mine"}, {"other", 1}};
    sample().getFavoriteInfo(map);
    EXPECT_EQ(map.size(), 9u);
    EXPECT_EQ(map.at("name").asString(), "mine");
    EXPECT_EQ(map.at("other").asInt(), 1);
    // This is the difference from toValueMap: a caller who needs the time has to add it to the
    // map.
    EXPECT_EQ(map.count("createdAt"), 0u);
    for (const char* key : {"id", "type", "server_id", "x", "y", "tileType", "tileHead"}) {
        EXPECT_EQ(map.count(key), 1u) << key;
    }
    EXPECT_EQ(map.at("tileHead").asInt(), 9);
}

TEST(TileMapBookmarkTest, EachKindHasItsIconAndEveryOtherCodeTheStar) {
    // Only codes 2 and 3 have an icon of their own. Codes such as 7 and -1 also get the star, so
    // an unexpected type still yields a name to draw.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "star_icon"}, {1, "star_icon"}, {2, "friend_icon"}, {3, "kill_icon"}, {7, "star_icon"}, {-1, "star_icon"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TileMapBookmark::getIcon(static_cast<TileMapBookmark::Type>(c.first)), c.second) << c.first;
        TileMapBookmark bookmark;
        bookmark.setType(static_cast<TileMapBookmark::Type>(c.first));
        // The record's own getter has to agree with the static lookup for the same type.
        EXPECT_EQ(bookmark.getBookmarkIcon(), c.second) << c.first;
    }
}

TEST(TileMapBookmarkTest, ANewRecordIsEmpty) {
    const TileMapBookmark bookmark;
    // Here 0 is the start value; the id is computed from a tile only when a map is read.
    EXPECT_EQ(bookmark.getId(), 0);
    EXPECT_EQ(bookmark.getType(), TileMapBookmark::None);
    EXPECT_EQ(bookmark.getName(), "");
    EXPECT_EQ(bookmark.getCreatedAt(), 0);
    EXPECT_EQ(bookmark.getSource(), TileMapBookmark::SourceNone);
}

}  // namespace
