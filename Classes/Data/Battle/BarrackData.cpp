#include "Data/Battle/BarrackData.h"

#include <cstdint>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

BarrackData::~BarrackData() = default;

int BarrackData::getSoldierId() const { return soldierId_; }
void BarrackData::setSoldierId(int soldierId) { soldierId_ = soldierId; }
int BarrackData::getSoldierNums() const { return soldierNums_; }
void BarrackData::setSoldierNums(int soldierNums) { soldierNums_ = soldierNums; }
int BarrackData::getMilitaryNums() const { return militaryNums_; }
void BarrackData::setMilitaryNums(int militaryNums) { militaryNums_ = militaryNums; }
int BarrackData::getUnlock() const { return unlock_; }
void BarrackData::setUnlock(int unlock) { unlock_ = unlock; }

void BarrackData::fromValueMap(const engine::ValueMap& record) {
    soldierId_ = try_get_int_value(record, "soldier_id", soldierId_);
    soldierNums_ = try_get_count_value(record, "soldier_nums", soldierNums_);
    militaryNums_ = try_get_count_value(record, "military_nums", militaryNums_);
    unlock_ = try_get_int_value(record, "unlock", unlock_);
}

int BarrackData::getAllUpkeep() {
    GameUser* user = GameUser::getInstance();
    ConfigManager* configs = ConfigManager::getInstance();
    if (user == nullptr || configs == nullptr) return 0;
    int total = 0;
    for (const auto& entry : user->getBarrackDatas()) {
        if (!entry.second) continue;
        ArmConfig* config = configs->getArmConfig(entry.second->getSoldierId());
        if (config == nullptr) continue;
        int64_t soldiers = int64_t{entry.second->getSoldierNums()} + entry.second->getMilitaryNums();
        // Held at the int limits after each kind; no 64-bit step can overflow.
        total = num_to_int(total + int64_t{config->getUpkeep()} * soldiers);
    }
    return total;
}
