// The alliance news entry, the reinforcement of the player's city and the
// alliance shop's purchases read from their wire form: every field set on
// every reading, missing and wrongly typed keys taking the defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Alliance/AllianceNewsData.h"
#include "Data/Alliance/AllianceReinforceData.h"
#include "Data/Alliance/AllianceShopPurchaseHistory.h"
#include "Data/Battle/BarrackData.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(AllianceNewsDataTest, ParamsAndWhatIsReadInsideThem) {
    // The second parameter is a number on purpose: the list keeps its values as sent, and asString
    // turns it into "3" when the test reads it.
    const ValueVector locals{Value("Ann"), Value(3)};
    struct Case {
        const char* name;
        ValueMap entry;
        // The number of keys expected directly under "params", whatever their types. A
        // local_params of the wrong type still counts here, although it yields no local
        // parameters.
        std::size_t params;
        std::vector<std::string> locals;
        int titleId;
    };
    // Two levels can go wrong separately. If "params" is missing or no map, nothing is held and
    // the title id is 0. If only "local_params" is no list, the params map is kept and just the
    // local parameters are empty.
    const Case cases[] = {
        {"full", {{"params", ValueMap{{"local_params", locals}, {"kingdom_title_id", 4}}}}, 2, {"Ann", "3"}, 4},
        {"title id as text", {{"params", ValueMap{{"kingdom_title_id", "12"}}}}, 1, {}, 12},
        {"local params not a list", {{"params", ValueMap{{"local_params", "Ann"}}}}, 1, {}, 0},
        {"local params a map", {{"params", ValueMap{{"local_params", ValueMap{{"0", 1}}}}}}, 1, {}, 0},
        // What stands beside "params" at the top level is never read.
        {"params missing", {{"local_params", locals}, {"kingdom_title_id", 4}}, 0, {}, 0},
        {"params a list", {{"params", locals}, {"local_params", locals}}, 0, {}, 0},
        {"params a number", {{"params", 5}, {"kingdom_title_id", 4}}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceNewsData news;
        news.fromValueMap(c.entry);
        EXPECT_EQ(news.getParams().size(), c.params);
        std::vector<std::string> read;
        // The values are turned into text so that numbers and strings can be compared in one list.
        for (const Value& v : news.getLocalParams()) read.push_back(v.asString());
        EXPECT_EQ(read, c.locals);
        EXPECT_EQ(news.getKingdomTitleId(), c.titleId);
    }
}

TEST(AllianceNewsDataTest, EveryScalarIsSetOnEveryReading) {
    AllianceNewsData news;
    // The news id comes as text and must end as the number 7. The timestamp needs 64 bits.
    news.fromValueMap({{"id", 41},
                       {"news_id", "7"},
                       {"timestamp", Value(static_cast<long long>(1700000000123LL))},
                       {"params", ValueMap{{"local_params", ValueVector{Value(1)}}, {"kingdom_title_id", 2}}}});
    EXPECT_EQ(news.getId(), 41);
    EXPECT_EQ(news.getNewsId(), 7);
    EXPECT_EQ(news.getTimestamp(), 1700000000123LL);
    // A later reading without the keys clears what the first one set.
    news.fromValueMap({{"id", ValueMap{}}, {"timestamp", ValueVector{}}});
    // The id and the timestamp had containers as values, while the news id and the params were
    // missing altogether. Both kinds fall back to 0 or empty.
    EXPECT_EQ(news.getId(), 0);
    EXPECT_EQ(news.getNewsId(), 0);
    EXPECT_EQ(news.getTimestamp(), 0);
    EXPECT_TRUE(news.getParams().empty());
    EXPECT_TRUE(news.getLocalParams().empty());
    EXPECT_EQ(news.getKingdomTitleId(), 0);
}

// The argument comes from the very record that is being read, so the reading must not lose its
// input while it replaces the params it holds.
TEST(AllianceNewsDataTest, AnEntryReadFromItsOwnParamsKeepsWhatItRead) {
    AllianceNewsData news;
    // After this reading the title id is 3 and the params have two keys, one of them a nested
    // "params". The next call takes the nested map as the new params, which gives title id 9 and a
    // single key.
    news.fromValueMap({{"params", ValueMap{{"params", ValueMap{{"kingdom_title_id", 9}}}, {"kingdom_title_id", 3}}}});
    news.fromValueMap(news.getParams());
    EXPECT_EQ(news.getKingdomTitleId(), 9);
    EXPECT_EQ(news.getParams().size(), 1u);
}

TEST(AllianceReinforceDataTest, SoldiersAboveZeroBecomeUnlockedKinds) {
    struct Case {
        const char* name;
        Value soldiers;
        std::map<int, int> expected;  // soldier id to count
    };
    // Only a count above zero makes an entry, so 0 and -3 drop out and 5 stays. A count that
    // cannot be read, such as "x" or a map, leaves no entry either, and a "soldiers" value that is
    // no map gives none at all.
    const Case cases[] = {
        {"counts 5, 0 and -3", Value(ValueMap{{"101", 5}, {"102", 0}, {"103", -3}}), {{101, 5}}},
        {"counts as text", Value(ValueMap{{"101", "7"}, {"205", "12"}}), {{101, 7}, {205, 12}}},
        {"count not a number", Value(ValueMap{{"101", ValueMap{}}, {"102", "x"}}), {}},
        {"soldiers a list", Value(ValueVector{Value(5), Value(6)}), {}},
        {"soldiers a number", Value(5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceReinforceData data;
        // Puts in a kind that no case expects. If a reading added to the soldiers instead of
        // replacing them, 999 would turn up in each comparison.
        data.fromValueMap({{"soldiers", ValueMap{{"999", 1}}}});
        data.fromValueMap({{"reinforcement", 3}, {"reinforcement_max", 10}, {"soldiers", c.soldiers}});
        EXPECT_EQ(data.getReinforcement(), 3);
        EXPECT_EQ(data.getReinforcementMax(), 10);
        // Copying id and count into a std::map makes the comparison independent of the order in
        // which the record holds its kinds.
        std::map<int, int> read;
        for (const auto& entry : data.getSoldiers()) {
            // The map key and the id inside the record must agree, as the same kind can be reached
            // through either.
            EXPECT_EQ(entry.first, entry.second->getSoldierId());
            EXPECT_EQ(entry.second->getUnlock(), 1);
            read[entry.first] = entry.second->getSoldierNums();
        }
        EXPECT_EQ(read, c.expected);
    }
}

TEST(AllianceReinforceDataTest, AnAnswerWithoutSoldiersEmptiesThemAndAMissingMaximumIsZero) {
    AllianceReinforceData data;
    data.fromValueMap({{"reinforcement", 2}, {"reinforcement_max", 8}, {"soldiers", ValueMap{{"101", 7}}}});
    ASSERT_EQ(data.getSoldiers().size(), 1u);
    // Only the current count is sent, as text. The soldier kind from before disappears although
    // "soldiers" is missing, and the maximum returns from 8 to 0 instead of being kept.
    data.fromValueMap({{"reinforcement", "4"}});
    EXPECT_TRUE(data.getSoldiers().empty());
    EXPECT_EQ(data.getReinforcement(), 4);
    EXPECT_EQ(data.getReinforcementMax(), 0);
}

TEST(AllianceShopPurchaseHistoryTest, FieldsFromTheirKeysWithDefaults) {
    struct Case {
        const char* name;
        ValueMap entry;
        int itemId, itemNums;
        int64_t updateTime;
        std::string nickname;
    };
    // A number sent as the name is kept as its text, 42 becoming "42". In the last row three
    // values are containers and the time is missing; the result equals that of an empty map.
    const Case cases[] = {
        {"full",
         {{"item_id", 3001}, {"item_nums", 2}, {"updatetime", Value(1700000000LL)}, {"nickname", "Ann"}},
         3001,
         2,
         1700000000LL,
         "Ann"},
        {"numbers as text and a number for the name",
         {{"item_id", "3002"}, {"item_nums", "5"}, {"updatetime", "1700000001"}, {"nickname", 42}},
         3002,
         5,
         1700000001LL,
         "42"},
        {"nothing", {}, 0, 0, 0, ""},
        {"containers", {{"item_id", ValueMap{}}, {"item_nums", ValueVector{}}, {"nickname", ValueMap{}}}, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceShopPurchaseHistory purchase;
        // Sets all four fields to something other than their defaults, so the empty map has
        // visible values to clear.
        purchase.fromValueMap({{"item_id", 1}, {"item_nums", 1}, {"updatetime", 1}, {"nickname", "old"}});
        purchase.fromValueMap(c.entry);
        EXPECT_EQ(purchase.getItemId(), c.itemId);
        EXPECT_EQ(purchase.getItemNums(), c.itemNums);
        EXPECT_EQ(purchase.getUpdateTime(), c.updateTime);
        EXPECT_EQ(purchase.getNickname(), c.nickname);
        EXPECT_TRUE(purchase.toValueMap().empty());
    }
}

}  // namespace
