/*
 * Decides whether a soldier or trap order is unlocked, within its cap and payable. Unlock tests go
 * from GameUser to a single record, while the cost tests walk one table that pairs each unit cost
 * with the village stock paying for it. affordableByResources gives a floating maximum that may be
 * infinite, and boundedBy turns such a figure into a whole count no higher than the cap.
 */
#include "Logic/Battle/Validator/TroopChecks.h"

#include <cmath>
#include <limits>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrapData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "base/Log.h"

namespace troop_check {

namespace {

// Member pointers let resourcesShort and affordableByResources share one loop body. A resource
// added as a row is covered by both, so the test and the maximum cannot disagree on what counts.
struct Resource {
    double (ArmConfig::*cost)() const;
    double (Village::*stock)() const;
};

// The order the checks and the maximum walk the resources in.
constexpr Resource kResources[] = {
    {&ArmConfig::getWood, &Village::getWood},   {&ArmConfig::getIron, &Village::getIron},
    {&ArmConfig::getFood, &Village::getFood},   {&ArmConfig::getGold, &Village::getGold},
    {&ArmConfig::getStone, &Village::getStone},
};

}  // namespace

const ArmConfig* armConfig(int armId) {
    ConfigManager* tables = ConfigManager::getInstance();
    const ArmConfig* config = tables != nullptr ? tables->getArmConfig(armId) : nullptr;
    if (config == nullptr) ENGINE_ASSERT_LOG();
    return config;
}

std::shared_ptr<Village> village() {
    GameUser* user = GameUser::getInstance();
    std::shared_ptr<Village> found = user != nullptr ? user->getVillage() : nullptr;
    if (!found) ENGINE_ASSERT_LOG();
    return found;
}

bool soldierUnlocked(int soldierId) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<BarrackData> record = user != nullptr ? user->getBarrackData(soldierId) : nullptr;
    if (!record) {
        ENGINE_ASSERT_LOG();
        return false;
    }
    return record->getUnlock() != 0;
}

bool trapUnlocked(int trapId) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<TrapData> record = user != nullptr ? user->getTrapData(trapId) : nullptr;
    if (!record) {
        ENGINE_ASSERT_LOG();
        return false;
    }
    return record->getUnlock() != 0;
}

int soldierCap(const ArmConfig* config) { return config != nullptr ? config->getTrainingMax() : 0; }

int trapCap(const ArmConfig* config) { return config != nullptr ? config->getTrapTrainingMax() : 0; }

bool resourcesShort(const ArmConfig* config, int count) {
    const std::shared_ptr<Village> stock = village();
    // Without a config or village nothing can be compared, so the order counts as unpayable.
    if (config == nullptr || !stock) return true;
    for (const Resource& r : kResources) {
        // Stock equal to the cost is enough: at unit cost 50 and count 10, a stock of 500 passes
        // and 499 is short. The product is taken in double, so a large count cannot overflow an
        // int.
        if (((*stock).*r.stock)() < (config->*r.cost)() * static_cast<double>(count)) return true;
    }
    return false;
}

double affordableByResources(const ArmConfig* config) {
    const std::shared_ptr<Village> stock = village();
    if (config == nullptr || !stock) return 0.0;
    // Infinity is the neutral start for a minimum. If it survives the loop, boundedBy answers with
    // the cap.
    double least = std::numeric_limits<double>::infinity();
    for (const Resource& r : kResources) {
        const double cost = (config->*r.cost)();
        // A resource the unit does not cost sets no limit.
        if (!(cost > 0.0)) continue;
        // Whole units only: wood 1000 at cost 30 gives 33, iron 500 at cost 20 gives 25, so the
        // result is 25.
        least = std::min(least, std::floor(((*stock).*r.stock)() / cost));
    }
    return least;
}

double diamonds() {
    const std::shared_ptr<Village> stock = village();
    return stock ? stock->getDiamond() : 0.0;
}

double trainingPrice(const ArmConfig* config, int count) {
    return config != nullptr ? ItemConfig::diamondsForTraining(*config, count) : 0.0;
}

int affordableByDiamonds(const ArmConfig* config, int cap) {
    if (config == nullptr) return 0;
    // Counting down makes the first payable n the largest, without relying on the price growing
    // evenly with n. A cap of 0 or less skips the loop and gives 0.
    for (int n = cap; n >= 1; --n) {
        if (diamonds() >= trainingPrice(config, n)) return n;
    }
    return 0;
}

int boundedBy(double affordable, int cap) {
    // NaN compares false with everything, so without this test it would fall through and return
    // the full cap.
    if (std::isnan(affordable)) return 0;
    if (static_cast<double>(cap) > affordable) {
        // Below the cap, so within 32 bits once truncated (never below 0: stocks are not negative).
        return affordable < 0.0 ? 0 : static_cast<int>(affordable);
    }
    return cap;
}

}  // namespace troop_check
