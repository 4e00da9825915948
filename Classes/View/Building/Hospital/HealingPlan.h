#pragma once
// The hospital's healing plan: how many wounded of each unit kind the player
// means to heal next, the automatic choice of that plan from the stocks at
// hand, its totals and its diamond price. Plain functions over plain values,
// so the screen and its tests share one computation; the costs of a kind come
// through a lookup (the unit table's healing costs by default). GL thread
// (the default lookup and the price read the table and the player's city).
//
// The automatic choice visits the kinds in the hospital list's order
// (listKey ascending, then the unit id), never in a hash map's order, so one
// city state always gives one plan.

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace healing_plan {

// Unit id -> count; an entry may hold 0. The form the heal requests send.
using Plan = std::unordered_map<int, int>;

// The five village resources, in the order the plan spends them.
struct Stocks {
    double wood = 0;
    double stone = 0;
    double iron = 0;
    double food = 0;
    double gold = 0;
};

// What healing one unit of a kind costs: resources and seconds.
struct UnitCost {
    double wood = 0;
    double stone = 0;
    double iron = 0;
    double food = 0;
    double gold = 0;
    double seconds = 0;
};

// A plan's sums: resources and seconds, unrounded.
struct Totals {
    double wood = 0;
    double stone = 0;
    double iron = 0;
    double food = 0;
    double gold = 0;
    double seconds = 0;
};

// The cost of a kind; empty when the unit table has no row for it.
using CostOf = std::function<std::optional<UnitCost>(int unitId)>;

// The list order key of a unit id: (id mod 10) * 10000 + id div 10.
int listKey(int unitId);
// Orders unit ids by listKey, equal keys by the id.
bool listsBefore(int first, int second);

// The unit table's healing costs and the player's heal time of one unit.
std::optional<UnitCost> tableCost(int unitId);
// The city's current stocks; all 0 without a city record.
Stocks cityStocks();

// (unit id, wounded count) pairs sorted into list order.
std::vector<std::pair<int, int>> inListOrder(std::vector<std::pair<int, int>> wounded);

// The automatic plan: each kind in list order gets as many of its wounded
// as the working stocks still pay for (every resource it needs at a positive
// cost limits it), which are then spent. A kind that cannot be paid gets 0; a
// kind with no costs gets all its wounded; a kind without a table row gets 0
// and spends nothing. Negative stocks or counts count as 0.
Plan autoSelect(const std::vector<std::pair<int, int>>& wounded, Stocks stocks, const CostOf& costOf);

// Count times unit cost summed over the plan; a kind without a row adds nothing.
Totals totals(const Plan& plan, const CostOf& costOf);
// The sum of the plan's counts, negative entries as 0, held within 32 bits.
int count(const Plan& plan);
// The diamond price of the totals (only what the city lacks, plus the time),
// truncated toward zero.
int price(const Totals& totals);

}  // namespace healing_plan
