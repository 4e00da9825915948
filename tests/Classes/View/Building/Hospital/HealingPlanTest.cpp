// The healing plan as a table of cases: the automatic choice from the stocks
// (in list order, whatever the hash order of the wounded), the totals, the
// count and the diamond price.

#include "View/Building/Hospital/HealingPlan.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../../Logic/Battle/TroopFixture.h"

namespace {

using healing_plan::Plan;
using healing_plan::Stocks;
using healing_plan::UnitCost;

// Costs by unit id; a unit outside the map has no table row.
healing_plan::CostOf costs(std::map<int, UnitCost> table) {
    // The table is captured by copy, because the parameter ends with this call while the returned
    // function is used later.
    return [table](int unitId) -> std::optional<UnitCost> {
        const auto found = table.find(unitId);
        if (found == table.end()) return std::nullopt;
        return found->second;
    };
}

// Puts the plan in order of unit id, so that a comparison and its failure message do not depend on
// the hash order.
std::map<int, int> sorted(const Plan& plan) { return std::map<int, int>(plan.begin(), plan.end()); }

// The wounded are a list of pairs, not a map, so a case can hand them over in an order that
// differs from the expected one.
struct AutoCase {
    const char* what;
    std::vector<std::pair<int, int>> wounded;
    Stocks stocks;
    std::map<int, UnitCost> table;
    std::map<int, int> expected;
};

}  // namespace

// The expected maps also name the kinds that get 0, so an entry left out of the plan fails as much
// as a wrong count.
TEST(HealingPlanTest, TheAutomaticChoiceSpendsTheStocksInListOrder) {
    // With 10 wood a unit, 1,000 wood heal 100: in the second case 1001 takes 60 and leaves 40 for
    // 1002.
    const UnitCost wood10{10, 0, 0, 0, 0, 30};
    // The keys named here fit the last digit x 10,000 plus the digits before it: 992 gives 20,099,
    // 1001 gives 10,100, and 1 and 100000 both give 10,000, hence the tie. In the case of the
    // scarcest resource 1,000 / 10 would allow 100 units but 90 / 3 only 30, and 1011 gets 1,000 /
    // 100 = 10.
    const std::vector<AutoCase> cases = {
        {"a resource at 0 that the kind needs gives it nothing",
         {{1001, 50}},
         {1000, 0, 0, 0, 0},
         {{1001, UnitCost{10, 5, 0, 0, 0, 30}}},
         {{1001, 0}}},
        {"the first kind in list order takes the wood first",
         {{1002, 80}, {1001, 60}},
         {1000, 0, 0, 0, 0},
         {{1001, wood10}, {1002, wood10}},
         {{1001, 60}, {1002, 40}}},
        {"the order is the list's, not the id's: 992 (key 20099) after 1001 (key 10100)",
         {{992, 80}, {1001, 60}},
         {1000, 0, 0, 0, 0},
         {{1001, wood10}, {992, wood10}},
         {{1001, 60}, {992, 40}}},
        {"equal keys go by the id",
         {{100000, 5}, {1, 5}},
         {50, 0, 0, 0, 0},
         {{1, wood10}, {100000, wood10}},
         {{1, 5}, {100000, 0}}},
        {"a kind with no healing cost gets every wounded unit",
         {{1001, 50}},
         {0, 0, 0, 0, 0},
         {{1001, UnitCost{0, 0, 0, 0, 0, 30}}},
         {{1001, 50}}},
        {"the scarcest resource limits and every needed one is spent",
         {{1001, 100}, {1011, 100}},
         {1000, 90, 1000, 1000, 1000},
         {{1001, UnitCost{10, 3, 0, 0, 0, 1}}, {1011, UnitCost{0, 0, 0, 0, 100, 1}}},
         {{1001, 30}, {1011, 10}}},
        {"a kind without a table row gets 0 and spends nothing",
         {{1001, 10}, {1002, 10}},
         {100, 0, 0, 0, 0},
         {{1002, wood10}},
         {{1001, 0}, {1002, 10}}},
        {"a negative stock pays for nothing, never a negative count",
         {{1001, 10}},
         {-500, 0, 0, 0, 0},
         {{1001, wood10}},
         {{1001, 0}}},
        {"a stock beyond 32 bits still stops at the wounded count",
         {{1001, 7}},
         {1e15, 0, 0, 0, 0},
         {{1001, UnitCost{0.001, 0, 0, 0, 0, 1}}},
         {{1001, 7}}},
        {"a fraction of a unit is not healed",
         {{1001, 10}},
         {29.9, 0, 0, 0, 0},
         {{1001, wood10}},
         {{1001, 2}}},
        {"nobody wounded gives an empty plan", {}, {1000, 0, 0, 0, 0}, {}, {}},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sorted(healing_plan::autoSelect(c.wounded, c.stocks, costs(c.table))), c.expected);
    }
}

// Totals and count are separate sums with different rules: a kind without a table row adds to the
// count alone, and a negative entry lowers the totals but not the count.
TEST(HealingPlanTest, TotalsAndCountAddUpThePlan) {
    // For two of 1001 and one of 1002 this gives 2 x 5 + 50 = 60 wood and 2 x 30 + 60 = 120 s.
    const auto table = costs({{1001, UnitCost{5, 1, 2, 3, 4, 30}}, {1002, UnitCost{50, 0, 0, 0, 0, 60}}});
    struct Case {
        const char* what;
        Plan plan;
        healing_plan::Totals totals;
        int count;
    };
    const std::vector<Case> cases = {
        {"empty", {}, {}, 0},
        {"entries of 0 count toward nothing", {{1001, 0}, {1002, 0}}, {}, 0},
        {"two kinds", {{1001, 2}, {1002, 1}}, {60, 2, 4, 6, 8, 120}, 3},
        {"a kind without a row adds to the count only", {{1001, 1}, {4242, 5}}, {5, 1, 2, 3, 4, 30}, 6},
        {"a negative entry counts as nothing", {{1001, -3}}, {-15, -3, -6, -9, -12, -90}, 0},
        {"the count holds within 32 bits", {{1001, INT_MAX}, {1002, INT_MAX}}, {}, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const healing_plan::Totals sum = healing_plan::totals(c.plan, table);
        EXPECT_EQ(healing_plan::count(c.plan), c.count);
        // The case at the upper limit checks the count alone; its totals are not compared.
        if (c.count == INT_MAX) continue;
        EXPECT_DOUBLE_EQ(sum.wood, c.totals.wood);
        EXPECT_DOUBLE_EQ(sum.stone, c.totals.stone);
        EXPECT_DOUBLE_EQ(sum.iron, c.totals.iron);
        EXPECT_DOUBLE_EQ(sum.food, c.totals.food);
        EXPECT_DOUBLE_EQ(sum.gold, c.totals.gold);
        EXPECT_DOUBLE_EQ(sum.seconds, c.totals.seconds);
    }
}

// The unit table and the city of the troop tests: healing 1001 costs 5 wood
// and 30 s, 1002 50 wood and 60 s; one diamond per started minute, 10 per
// started 1,000 of a resource the city lacks.
class HealingPlanTableTest : public TroopFixture {};

// Uses the real table lookup instead of the cases' own costs, and prices plans against the stocks
// set here.
TEST_F(HealingPlanTableTest, TheTableCostsAndThePriceOfWhatTheCityLacks) {
    const std::optional<UnitCost> soldier = healing_plan::tableCost(1001);
    ASSERT_TRUE(soldier.has_value());
    EXPECT_DOUBLE_EQ(soldier->wood, 5);
    EXPECT_DOUBLE_EQ(soldier->seconds, 30);
    // A unit without a row gives no value at all, which differs from a kind whose healing costs
    // nothing.
    EXPECT_FALSE(healing_plan::tableCost(4242).has_value());

    // Has to come before the prices are asked: price takes only the totals, so what the city lacks
    // depends on these stocks.
    setResources(10000, 10000, 10000, 10000, 10000, 100);
    const healing_plan::Stocks stocks = healing_plan::cityStocks();
    EXPECT_DOUBLE_EQ(stocks.wood, 10000);
    EXPECT_DOUBLE_EQ(stocks.stone, 10000);

    struct Case {
        const char* what;
        Plan plan;
        int price;
    };
    // 200 of 1002 need exactly the 10,000 wood in stock and 200 minutes, so only time is paid. 210
    // need 10,500, and the missing 500 add 10 to the 210 for the minutes.
    const std::vector<Case> cases = {
        {"nothing to heal", {}, 0},
        {"time only: 30 s is one started minute", {{1001, 1}}, 1},
        {"two minutes", {{1001, 4}}, 2},
        {"wood the city has costs nothing, the time does", {{1002, 200}}, 200},
        {"wood it lacks: 500 short is one started 1,000", {{1002, 210}}, 210 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(healing_plan::price(healing_plan::totals(c.plan, &healing_plan::tableCost)), c.price);
    }
}
