// The answers about the alliance shop and the alliance statistics,
// dispatched under their codes: the stock with the loyalty points, the
// purchase history, the members' points, the starred items and an
// alliance's statistics replace what the store held and post in order; an
// answer without its key and a refusal change nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AllianceDispatchFixture.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceInventory.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceShopPurchaseHistory.h"
#include "Data/Alliance/AllianceStatistics.h"
#include "Data/Alliance/FavoriteAllianceItem.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Builds the "inventory" list of an answer from pairs of entry id and amount: {2, 3} becomes id 2,
// item_id 200, item_nums 3. Keeping id and item_id a factor of 100 apart shows which of the two a
// lookup or a map key goes by.
ValueVector stock(std::initializer_list<std::pair<int, int>> entries) {
    ValueVector list;
    for (const auto& e : entries) list.push_back(Value(ValueMap{{"id", e.first}, {"item_id", e.first * 100}, {"item_nums", e.second}}));
    return list;
}

// Builds a "favorite_item_list" with one subscriber per item. Called with no ids it gives an empty
// list, which still counts as a list; the refusal test relies on that, as an accepted empty list
// would clear the stars.
ValueVector favorites(std::initializer_list<int> itemIds) {
    ValueVector list;
    for (int id : itemIds) {
        list.push_back(Value(ValueMap{{"item_id", id}, {"subscribe_nickname", ValueVector{Value("Ana")}}}));
    }
    return list;
}

// The tests compare names() with whole sequences, so only a notice listed here can be missed or
// found too often. An expected empty sequence means that none of these was posted.
const std::vector<std::string> kWatched{
    "ui_alliance_shop_inventory_updated",     "ui_add_alliance_shop_inventory_ok",
    "ui_purchase_alliance_item_ok",           "ui_get_alliance_shop_purchase_history_ok",
    "ui_get_alliance_member_points_summary_ok", "ui_favorite_alliance_item_list_updated",
    "ui_subscribe_alliance_item_ok",          "ui_unsubscribe_alliance_item_ok",
    "ui_get_alliance_statistics_ok"};

class AllianceShopAnswersTest : public AllianceDispatchFixture {
protected:
    // The member record and the alliance share the id "a1". An alliance has to be in the store
    // before any test runs, because points() follows getAllianceData() without a null check.
    void SetUp() override {
        AllianceDispatchFixture::SetUp();
        AllianceDataManager* store = AllianceDataManager::getInstance();
        store->addMemberInfo({{"alliance_id", "a1"}, {"privilege", 3}});
        store->addAlianceData({{"id", "a1"}, {"name", "First"}});
        watch(kWatched);
    }
    static AllianceDataManager* store() { return AllianceDataManager::getInstance(); }
    static int points() { return store()->getAllianceData()->getLoyaltyPoints(); }
    // Copies the stock into a plain map of entry key to amount, so that it can be compared whole
    // and a copy taken inside a notice keeps its values when the store changes later. The key is
    // the entry's id, not its item_id: stock({{1, 5}}) reads back as {1, 5}, not {100, 5}.
    static std::map<int, int> stored() {
        std::map<int, int> out;
        for (const auto& e : *store()->getInventories()) out[e.first] = e.second->getItemNums();
        return out;
    }
    // The starred items are keyed by item_id, the only number favorites() gives them, so the set
    // compares directly with the ids passed there.
    static std::set<int> starred() {
        std::set<int> out;
        for (const auto& e : *store()->getFavoriteItems()) out.insert(e.first);
        return out;
    }
};

// The rows run in order on one store, and each starts from what the row before it left. Row two
// keeps the 900 points of row one, and the last four rows expect the {2, 7} and 850 of the
// purchase in row three. Moving or removing a row therefore changes what the later ones must
// expect.
TEST_F(AllianceShopAnswersTest, EachStockAnswerReplacesPointsAndStockBeforeItsNotices) {
    struct Case {
        const char* code;
        ValueMap answer;
        std::map<int, int> stock;
        int points;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"egasi", {{"inventory", stock({{1, 5}, {2, 3}})}, {"points", 900}}, {{1, 5}, {2, 3}}, 900,
         {"ui_alliance_shop_inventory_updated"}},
        // No "points": the stored points stay; entry 1 left the stock.
        {"ealsi", {{"inventory", stock({{2, 8}, {4, 1}})}}, {{2, 8}, {4, 1}}, 900,
         {"ui_alliance_shop_inventory_updated", "ui_add_alliance_shop_inventory_ok"}},
        {"epuai", {{"inventory", stock({{2, 7}})}, {"points", 850}}, {{2, 7}}, 850,
         {"ui_alliance_shop_inventory_updated", "ui_purchase_alliance_item_ok"}},
        // Without "inventory" nothing, not even the purchase notice.
        {"epuai", {{"points", 10}}, {{2, 7}}, 850, {}},
        {"ealsi", {{"points", 10}}, {{2, 7}}, 850, {}},
        {"egasi", {{"points", 10}}, {{2, 7}}, 850, {}},
        // A stock that is no list is no stock: nothing is emptied.
        {"egasi", {{"inventory", "broken"}, {"points", 10}}, {{2, 7}}, 850, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        // Filled from inside the notice, as checking the store after answer() returns could not
        // tell whether the stock was replaced before or after the post.
        std::map<int, int> atFirstNotice;
        // No row expects -1 points, so a notice that did not come cannot pass for one that saw the
        // right value.
        int pointsAtFirstNotice = -1;
        // Only the address matters: it identifies this observer, so that removing it leaves the
        // fixture's own observers in place.
        int probe = 0;
        engine::NotificationCenter::getInstance().addObserver(
            &probe,
            [&](const engine::Notice&) {
                atFirstNotice = stored();
                pointsAtFirstNotice = points();
            },
            "ui_alliance_shop_inventory_updated");
        answer(c.code, c.answer);
        // The observer holds references to locals of this pass of the loop, so it has to go before
        // they do; left registered, the next stock notice would write to dead variables.
        engine::NotificationCenter::getInstance().removeAllObservers(&probe);
        EXPECT_EQ(names(), c.posted);
        EXPECT_EQ(stored(), c.stock);
        EXPECT_EQ(points(), c.points);
        // In a row without notices the probe did not run, so the map is still empty and the points
        // are still -1; the checks below hold only for a row that posted.
        if (c.posted.empty()) continue;
        EXPECT_EQ(atFirstNotice, c.stock);
        EXPECT_EQ(pointsAtFirstNotice, c.points);
        // The stock notice comes bare, while the notice specific to the answer, where there is
        // one, carries the whole answer.
        EXPECT_FALSE(posts[0].hasObject);
        if (c.posted.size() > 1) {
            EXPECT_EQ(posts[1].object, c.answer);
        }
    }
    // After the last row only entry 2 is left, stored with item_id 200, so the lookup has to go by
    // the item and not by the entry's id.
    EXPECT_EQ(store()->getInventoryByItemId(200)->getId(), 2);
}

// The second history answer has one entry after a first one with two: a size of 1 and item 9 at
// the front show replacement, where appending would give 3 entries with item 7 first.
TEST_F(AllianceShopAnswersTest, TheHistoryAndThePointsSummaryAreReplacedWhole) {
    answer("egasph", {{"history", ValueVector{Value(ValueMap{{"item_id", 7}, {"item_nums", 2}, {"nickname", "Ana"}}),
                                              Value(ValueMap{{"item_id", 8}, {"item_nums", 1}, {"nickname", "Bo"}})}}});
    answer("egasph", {{"history", ValueVector{Value(ValueMap{{"item_id", 9}, {"item_nums", 4}, {"nickname", "Cy"}})}}});
    answer("egamps", {{"points_summary", ValueVector{Value(ValueMap{{"uid", "u2"}, {"nickname", "Ana"}})}}});
    // Without their lists nothing.
    answer("egasph", {{"page", 1}});
    answer("egamps", {{"page", 1}});
    // Five answers were sent and three names are expected, so the two that carry only "page"
    // posted nothing. The checks below then also show that they did not empty the lists.
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_get_alliance_shop_purchase_history_ok",
                                                  "ui_get_alliance_shop_purchase_history_ok",
                                                  "ui_get_alliance_member_points_summary_ok"}));
    for (const SeenAnswerPost& p : posts) EXPECT_FALSE(p.hasObject) << p.name;
    const auto history = store()->getPurchaseHistories();
    // A fatal check, because the lines below read the entry at index 0.
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->at(0)->getItemId(), 9);
    EXPECT_EQ(history->at(0)->getNickname(), "Cy");
    ASSERT_EQ(store()->getMemberContributions()->size(), 1u);
}

// Each row builds on the set the row before it left. A missing list and a list that is a string
// both keep {13}, whereas a real but empty list clears it to {}: the handlers have to tell "no
// list" from "a list of none".
TEST_F(AllianceShopAnswersTest, EveryFavouriteAnswerIsTheNewSetEvenWhenEmpty) {
    struct Case {
        const char* code;
        ValueMap answer;
        std::set<int> after;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"egfail", {{"favorite_item_list", favorites({11, 12})}}, {11, 12}, {"ui_favorite_alliance_item_list_updated"}},
        {"esfai", {{"favorite_item_list", favorites({11, 12, 13})}}, {11, 12, 13},
         {"ui_favorite_alliance_item_list_updated", "ui_subscribe_alliance_item_ok"}},
        {"eufai", {{"favorite_item_list", favorites({13})}}, {13},
         {"ui_favorite_alliance_item_list_updated", "ui_unsubscribe_alliance_item_ok"}},
        {"esfai", {{"item_id", 14}}, {13}, {}},
        {"egfail", {{"favorite_item_list", "broken"}}, {13}, {}},
        // Unstarring the last one leaves none and still posts both.
        {"eufai", {{"favorite_item_list", ValueVector{}}}, {},
         {"ui_favorite_alliance_item_list_updated", "ui_unsubscribe_alliance_item_ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        answer(c.code, c.answer);
        EXPECT_EQ(names(), c.posted);
        for (const SeenAnswerPost& p : posts) EXPECT_FALSE(p.hasObject) << p.name;
        EXPECT_EQ(starred(), c.after);
    }
}

// The second answer for "a1" replaces the first, so its kills are 150 and not the sum 270. Four
// notices against two stored records show that the answer without an id is announced but leaves no
// record.
TEST_F(AllianceShopAnswersTest, StatisticsAreKeptPerAllianceAndAlwaysAnnounced) {
    answer("egas", {{"alliance_id", "a1"}, {"statistics", ValueMap{{"kills", Value(120LL)}}}});
    answer("egas", {{"alliance_id", "a1"}, {"statistics", ValueMap{{"kills", Value(150LL)}}}});
    answer("egas", {{"alliance_id", "a2"}, {"statistics", ValueMap{{"kills", Value(7LL)}}}});
    // No alliance id: nothing stored, the notice all the same.
    answer("egas", {{"statistics", ValueMap{{"kills", Value(9LL)}}}});
    EXPECT_EQ(names(), std::vector<std::string>(4, "ui_get_alliance_statistics_ok"));
    EXPECT_EQ(store()->getStatisticsMap().size(), 2u);
    EXPECT_EQ(store()->getStatistics("a1")->getStatisticsData().kills, 150);
    EXPECT_EQ(store()->getStatistics("a2")->getStatisticsData().kills, 7);
    EXPECT_FALSE(store()->hasStatistics(""));
}

// Each row sends data that would change the store if it were accepted, so an unchanged store shows
// that a refused answer's content is not read.
TEST_F(AllianceShopAnswersTest, ARefusalChangesNothingAndPostsItsOwnErrorNotice) {
    struct Case {
        const char* code;
        const char* error;
        ValueMap answer;
    };
    const Case cases[] = {
        {"egasi", "ui_get_alliance_shop_inventory_error", {{"inventory", stock({{9, 9}})}, {"points", 1}}},
        {"ealsi", "ui_add_alliance_shop_inventory_error", {{"inventory", stock({{9, 9}})}, {"points", 1}}},
        {"epuai", "ui_purchase_alliance_item_error", {{"inventory", stock({{9, 9}})}, {"points", 1}}},
        {"egasph", "ui_get_alliance_shop_purchase_history_error", {{"history", ValueVector{Value(ValueMap{{"item_id", 3}})}}}},
        {"egamps", "ui_get_alliance_member_points_summary_error", {{"points_summary", ValueVector{Value(ValueMap{{"uid", "u3"}})}}}},
        {"egfail", "ui_get_favorite_alliance_item_list_error", {{"favorite_item_list", favorites({})}}},
        {"esfai", "ui_subscribe_alliance_item_error", {{"favorite_item_list", favorites({})}}},
        {"eufai", "ui_unsubscribe_alliance_item_error", {{"favorite_item_list", favorites({})}}},
        {"egas", "ui_get_alliance_statistics_error", {{"alliance_id", "a5"}}},
    };
    // The names are gathered from the table itself, so a new row has its error notice watched
    // without a second list to keep in step.
    std::vector<std::string> errors{"logic_error_message"};
    for (const Case& c : cases) errors.push_back(c.error);
    watch(errors);
    // Accepted answers first give the store known contents: entry 1 with amount 5, 40 points and
    // item 11 starred. The rows offer entry 9, 1 point and an empty star list, so any leak would
    // show.
    answer("egasi", {{"inventory", stock({{1, 5}})}, {"points", 40}});
    answer("egfail", {{"favorite_item_list", favorites({11})}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        ValueMap refused = c.answer;
        // This status turns the answer into a refusal. It is set on a copy, since the rows are
        // const.
        refused["response_status"] = 400;
        answer(c.code, refused);
        // The handler's own error notice comes before the general one, and the exact match fixes
        // both the order and the number.
        ASSERT_EQ(names(), (std::vector<std::string>{c.error, "logic_error_message"}));
        EXPECT_EQ(stored(), (std::map<int, int>{{1, 5}}));
        EXPECT_EQ(points(), 40);
        EXPECT_TRUE(store()->getPurchaseHistories()->empty());
        EXPECT_TRUE(store()->getMemberContributions()->empty());
        EXPECT_EQ(starred(), (std::set<int>{11}));
        EXPECT_FALSE(store()->hasStatistics("a5"));
    }
}

}  // namespace
