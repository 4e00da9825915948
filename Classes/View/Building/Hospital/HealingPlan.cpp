/*
 * Works out how many wounded of each unit kind can be healed from the city's stocks, and what a
 * plan costs in resources, time and diamonds. The stocks and the wounded pairs feed autoSelect;
 * its plan goes to totals and count, and the totals go on to price. Nothing is kept between calls,
 * and unit costs come in through the CostOf lookup, so a caller can pass tableCost or a lookup of
 * its own.
 */
#include "View/Building/Hospital/HealingPlan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/Building/Barrack/TroopUnlock.h"

namespace healing_plan {
namespace {

// A double cut toward zero into [0, INT_MAX]; not-a-number gives 0.
int clampedCount(double value) {
    // Written as !(value > 0) because not-a-number fails the comparison and so also ends here.
    if (!(value > 0)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

// How many units the working stock pays for at the cost; INT_MAX when the
// resource is not needed.
int affordable(double stock, double cost) {
    // A cost of zero or less sets no limit, which also keeps zero out of the division below.
    if (!(cost > 0)) return INT_MAX;
    return clampedCount(std::trunc(stock / cost));
}

}  // namespace

int listKey(int unitId) { return troop_unlock::listKey(unitId); }

// Ties are real: ids 4 and 100003 both have the key 40000, and comparing the ids then puts 4
// first, so the order does not depend on the input.
bool listsBefore(int first, int second) {
    const int a = listKey(first);
    const int b = listKey(second);
    return a != b ? a < b : first < second;
}

std::optional<UnitCost> tableCost(int unitId) {
    ConfigManager* tables = ConfigManager::getInstance();
    const ArmConfig* config = tables != nullptr ? tables->getArmConfig(unitId) : nullptr;
    if (config == nullptr) return std::nullopt;
    return UnitCost{config->getHealWood(), config->getHealStone(), config->getHealIron(),
                    config->getHealFood(), config->getHealGold(),  config->getActualTimeHeal()};
}

Stocks cityStocks() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    if (village == nullptr) return {};
    return Stocks{village->getWood(), village->getStone(), village->getIron(), village->getFood(), village->getGold()};
}

std::vector<std::pair<int, int>> inListOrder(std::vector<std::pair<int, int>> wounded) {
    std::sort(wounded.begin(), wounded.end(),
              [](const auto& a, const auto& b) { return listsBefore(a.first, b.first); });
    return wounded;
}

// The stocks parameter is a working copy that shrinks from kind to kind. With 100 wood, a first
// kind of 30 wounded at 4 wood each gets 25 and leaves 0, so a later kind that needs wood gets 0.
Plan autoSelect(const std::vector<std::pair<int, int>>& wounded, Stocks stocks, const CostOf& costOf) {
    Plan plan;
    for (const auto& [unitId, woundedCount] : inListOrder(wounded)) {
        const std::optional<UnitCost> cost = costOf ? costOf(unitId) : std::nullopt;
        if (!cost) {
            plan[unitId] = 0;
            continue;
        }
        int n = INT_MAX;
        n = std::min(n, affordable(stocks.wood, cost->wood));
        n = std::min(n, affordable(stocks.stone, cost->stone));
        n = std::min(n, affordable(stocks.iron, cost->iron));
        n = std::min(n, affordable(stocks.food, cost->food));
        n = std::min(n, affordable(stocks.gold, cost->gold));
        // A negative wounded count becomes 0 here, so n is never negative and the spending below
        // cannot add to a stock.
        n = std::min(n, std::max(woundedCount, 0));
        // A resource the kind does not need is never touched.
        if (cost->wood > 0) stocks.wood -= n * cost->wood;
        if (cost->stone > 0) stocks.stone -= n * cost->stone;
        if (cost->iron > 0) stocks.iron -= n * cost->iron;
        if (cost->food > 0) stocks.food -= n * cost->food;
        if (cost->gold > 0) stocks.gold -= n * cost->gold;
        plan[unitId] = n;
    }
    return plan;
}

Totals totals(const Plan& plan, const CostOf& costOf) {
    Totals sum;
    for (const auto& [unitId, n] : plan) {
        const std::optional<UnitCost> cost = costOf ? costOf(unitId) : std::nullopt;
        if (!cost) continue;
        sum.wood += n * cost->wood;
        sum.stone += n * cost->stone;
        sum.iron += n * cost->iron;
        sum.food += n * cost->food;
        sum.gold += n * cost->gold;
        sum.seconds += n * cost->seconds;
    }
    return sum;
}

int count(const Plan& plan) {
    // Summed in 64 bits so that large counts cannot overflow before the cap is applied.
    int64_t sum = 0;
    for (const auto& entry : plan) sum += std::max(entry.second, 0);
    return static_cast<int>(std::min<int64_t>(sum, INT_MAX));
}

int price(const Totals& totals) {
    // The arguments run wood, iron, food, gold, stone, unlike the fields of Totals; all are
    // doubles, so a swap would still compile.
    return clampedCount(std::trunc(ItemConfig::diamondsForResourceAndTime(totals.wood, totals.iron, totals.food,
                                                                          totals.gold, totals.stone, totals.seconds)));
}

}  // namespace healing_plan
