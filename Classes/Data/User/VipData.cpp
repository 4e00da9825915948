/*
 * Holds the player's VIP state and replaces it as a whole from a server record. The record's times
 * arrive in seconds and are stored in milliseconds. Reading a record also changes state outside
 * this class, because the free building time is passed on to GameUser; calling setBuildingFreeTime
 * alone does not do that.
 */
#include "Data/User/VipData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

namespace {
constexpr int64_t kMillisPerSecond = 1000;

// Widened to 64 bits before multiplying, since a present-day stamp overflows 32 bits: 1700000000
// seconds becomes 1700000000000. An absent key gives 0.
int64_t secondsToMillis(const engine::ValueMap& record, const char* key) {
    return static_cast<int64_t>(try_get_int_value(record, key, 0)) * kMillisPerSecond;
}
}  // namespace

VipData::~VipData() = default;

int VipData::getLevel() const { return level_; }
void VipData::setLevel(int level) { level_ = level; }
int VipData::getPoints() const { return points_; }
void VipData::setPoints(int points) { points_ = points; }
int VipData::getActive() const { return active_; }
void VipData::setActive(int active) { active_ = active; }
int VipData::getPromotion() const { return promotion_; }
void VipData::setPromotion(int promotion) { promotion_ = promotion; }
int VipData::getItem() const { return item_; }
void VipData::setItem(int item) { item_ = item; }
int64_t VipData::getStartTime() const { return startTime_; }
void VipData::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t VipData::getEndTime() const { return endTime_; }
void VipData::setEndTime(int64_t endTime) { endTime_ = endTime; }
int VipData::getLoginDays() const { return loginDays_; }
void VipData::setLoginDays(int loginDays) { loginDays_ = loginDays; }
int VipData::getNextLoginPoints() const { return nextLoginPoints_; }
void VipData::setNextLoginPoints(int nextLoginPoints) { nextLoginPoints_ = nextLoginPoints; }
int VipData::getBuildingFreeTime() const { return buildingFreeTime_; }
void VipData::setBuildingFreeTime(int buildingFreeTime) { buildingFreeTime_ = buildingFreeTime; }

void VipData::fromValueMap(const engine::ValueMap& record) {
    setLevel(try_get_level_value(record, "vip", 0));
    setPoints(try_get_int_value(record, "vip_points", 0));
    setActive(try_get_int_value(record, "vip_active", 0));
    // Once a record has been read, an absent time is 0 and no longer the initial -1, so -1 still
    // marks that no record has arrived.
    setStartTime(secondsToMillis(record, "starttime"));
    setEndTime(secondsToMillis(record, "endtime"));
    setLoginDays(try_get_int_value(record, "login_days", 0));
    setNextLoginPoints(try_get_int_value(record, "next_login_points", 0));
    // Has to be set before the hand-over below, which reads it back through the getter.
    setBuildingFreeTime(try_get_int_value(record, "building_free_time", 0));
    // The player's free building time follows every VIP update.
    if (GameUser* user = GameUser::getInstance()) user->setFreeTime(getBuildingFreeTime());
    setPromotion(try_get_int_value(record, "promotion", 0));
    setItem(try_get_int_value(record, "item", 0));
}
