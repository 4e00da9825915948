#include "Data/Battle/TrapData.h"

#include <cstdint>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

TrapData::~TrapData() = default;

int TrapData::getTrapId() const { return trapId_; }
void TrapData::setTrapId(int trapId) { trapId_ = trapId; }
int TrapData::getTrapNums() const { return trapNums_; }
void TrapData::setTrapNums(int trapNums) { trapNums_ = trapNums; }
int TrapData::getUnlock() const { return unlock_; }
void TrapData::setUnlock(int unlock) { unlock_ = unlock; }

void TrapData::fromValueMap(const engine::ValueMap& record) {
    trapId_ = try_get_int_value(record, "trap_id", trapId_);
    trapNums_ = try_get_count_value(record, "trap_nums", trapNums_);
    unlock_ = try_get_int_value(record, "unlock", unlock_);
}

int TrapData::getAllCount() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return 0;
    int total = 0;
    for (const auto& entry : user->getTrapDatas()) {
        if (entry.second) total = num_to_int(int64_t{total} + entry.second->getTrapNums());
    }
    return total;
}
