/*
 * Holds the record of one trap kind and, in its static methods, totals over the whole trap map
 * that GameUser keeps. The totals walk that map on each call and use no fields of a particular
 * object; without a user they are 0.
 */
#include "Data/Battle/TrapData.h"

#include <cstdint>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Data/GameUser.h"
#include "base/Log.h"

TrapData::~TrapData() = default;

int TrapData::getTrapId() const { return trapId_; }
void TrapData::setTrapId(int trapId) { trapId_ = trapId; }
int TrapData::getTrapNums() const { return trapNums_; }
void TrapData::setTrapNums(int trapNums) { trapNums_ = trapNums; }
int TrapData::getUnlock() const { return unlock_; }
void TrapData::setUnlock(int unlock) { unlock_ = unlock; }

void TrapData::fromValueMap(const engine::ValueMap& record) {
    setTrapId(try_get_int_value(record, "trap_id", 0));
    setTrapNums(try_get_count_value(record, "trap_nums", 0));
    // A default-constructed object has unlock 0, but one read from a record without "unlock" ends
    // up with 1.
    setUnlock(try_get_int_value(record, "unlock", 1));
}

engine::ValueMap TrapData::toValueMap() const {
    return {{"trapId", trapId_}, {"trapNums", trapNums_}, {"unlock", unlock_}};
}

int TrapData::getAvailableCount() { return getAllCount(); }

int TrapData::getAllUpkeep() {
    GameUser* user = GameUser::getInstance();
    ConfigManager* configs = ConfigManager::getInstance();
    if (user == nullptr || configs == nullptr) return 0;
    int total = 0;
    for (const auto& entry : user->getTrapDatas()) {
        if (!entry.second) continue;
        ArmConfig* config = configs->getArmConfig(entry.second->getTrapId());
        if (config == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        // The product is widened before multiplying: upkeep 3 times 1,000,000,000 traps is
        // 3,000,000,000, too big for an int. Clamping at each step lets the running total stay an
        // int.
        total = num_to_int(static_cast<long long>(total + int64_t{config->getUpkeep()} * entry.second->getTrapNums()));
    }
    return total;
}

int TrapData::getAllCount() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return 0;
    int total = 0;
    for (const auto& entry : user->getTrapDatas()) {
        // Widening total first keeps the addition itself from overflowing before num_to_int clamps
        // it.
        if (entry.second) total = num_to_int(int64_t{total} + entry.second->getTrapNums());
    }
    return total;
}
