/*
 * Keeps the troop counts of one soldier kind and works out troop and upkeep totals, for that kind
 * or over all of the user's records. The static totals walk the records held by GameUser and give
 * 0 while there is no user; upkeep also needs the kind's row from ConfigManager. Sums are formed
 * in 64 bits and brought back to int by num_to_int.
 */
#include "Data/Battle/BarrackData.h"

#include <cstdint>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "base/Log.h"

BarrackData::~BarrackData() = default;

int BarrackData::getSoldierId() const { return soldierId_; }
void BarrackData::setSoldierId(int soldierId) { soldierId_ = soldierId; }
int BarrackData::getSoldierNums() const { return soldierNums_; }
void BarrackData::setSoldierNums(int soldierNums) { soldierNums_ = soldierNums; }
int BarrackData::getMilitaryNums() const { return militaryNums_; }
void BarrackData::setMilitaryNums(int militaryNums) { militaryNums_ = militaryNums; }
int BarrackData::getUnlock() const { return unlock_; }
void BarrackData::setUnlock(int unlock) { unlock_ = unlock; }

namespace {
// The table's upkeep of the kind; null without a row.
ArmConfig* armConfig(int soldierId) {
    ConfigManager* configs = ConfigManager::getInstance();
    return configs != nullptr ? configs->getArmConfig(soldierId) : nullptr;
}

// Widened before the addition, since two large int counts could overflow if added as int.
int64_t troopsOf(const BarrackData& record) { return int64_t{record.getSoldierNums()} + record.getMilitaryNums(); }
}  // namespace

void BarrackData::fromValueMap(const engine::ValueMap& record) {
    setSoldierId(try_get_int_value(record, "soldier_id", 0));
    setSoldierNums(try_get_count_value(record, "soldier_nums", 0));
    setMilitaryNums(try_get_count_value(record, "military_nums", 0));
    // A missing key means unlocked, unlike a freshly built record, whose field starts at 0.
    setUnlock(try_get_int_value(record, "unlock", 1));
}

// The keys written here are camel case, while fromValueMap reads the underscore forms, so this map
// is not input for it.
engine::ValueMap BarrackData::toValueMap() const {
    return {{"soldierId", soldierId_}, {"soldierNums", soldierNums_}, {"militaryNums", militaryNums_},
            {"unlock", unlock_}};
}

int BarrackData::getAllCount() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return 0;
    int total = 0;
    for (const auto& entry : user->getBarrackDatas()) {
        // Held to the int range after each record, not once at the end: a total of 2,147,483,000
        // plus 1,000 troops stays at 2,147,483,647. Empty pointers are passed over.
        if (entry.second) total = num_to_int(static_cast<long long>(total + troopsOf(*entry.second)));
    }
    return total;
}

// Leaves out the soldiers away in marches, which getAllCount includes.
int BarrackData::getAvailableCount() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return 0;
    int total = 0;
    for (const auto& entry : user->getBarrackDatas()) {
        if (entry.second) total = num_to_int(static_cast<long long>(int64_t{total} + entry.second->getSoldierNums()));
    }
    return total;
}

// With an upkeep of 2, 300 idle and 200 marching soldiers cost 1,000. A kind without a row gives 0
// without logging, whereas getAllUpkeep logs it.
int BarrackData::getTotalUnkeepOfThis() const {
    ArmConfig* config = armConfig(soldierId_);
    if (config == nullptr) return 0;
    return num_to_int(static_cast<long long>(int64_t{config->getUpkeep()} * troopsOf(*this)));
}

int BarrackData::getTotalOfThis() const { return num_to_int(static_cast<long long>(troopsOf(*this))); }

int BarrackData::getAllUpkeep() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return 0;
    int total = 0;
    for (const auto& entry : user->getBarrackDatas()) {
        if (!entry.second) continue;
        // Looked up by each record's own soldier id, as upkeep differs by kind and cannot be
        // applied to the summed troops.
        ArmConfig* config = armConfig(entry.second->getSoldierId());
        if (config == nullptr) {
            // Every kind the server sends has its troop row; this one adds nothing.
            ENGINE_ASSERT_LOG();
            continue;
        }
        int64_t soldiers = troopsOf(*entry.second);
        // Held at the int limits after each kind; no 64-bit step can overflow.
        total = num_to_int(total + int64_t{config->getUpkeep()} * soldiers);
    }
    return total;
}
