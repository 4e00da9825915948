/*
 * Turns server records into the state of the forge job and answers whether it runs, can be sped up
 * or waits for the answer to a finish. Busy follows the status alone, while speed-up and pending
 * also depend on GameUser::correctedNow. setPending(true) starts the wait; setPending(false), the
 * next record or the time bound ends it.
 */
#include "Data/Equipment/EquipmentForgeQueue.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"

EquipmentForgeQueue::~EquipmentForgeQueue() = default;

bool EquipmentForgeQueue::isBusy() const { return status_ == 1; }
bool EquipmentForgeQueue::canHelp() const { return false; }
int EquipmentForgeQueue::getProcess() const { return process_; }
void EquipmentForgeQueue::setProcess(int process) { process_ = process; }
int EquipmentForgeQueue::getEquipmentId() const { return equipmentId_; }
void EquipmentForgeQueue::setEquipmentId(int equipmentId) { equipmentId_ = equipmentId; }
int EquipmentForgeQueue::getEquipmentQuality() const { return equipmentQuality_; }
void EquipmentForgeQueue::setEquipmentQuality(int quality) { equipmentQuality_ = quality; }
int EquipmentForgeQueue::getHelped() const { return helped_; }
void EquipmentForgeQueue::setHelped(int helped) { helped_ = helped; }

// The end itself is excluded: a job still at status 1 whose end has come stays busy but can no
// longer be sped up.
bool EquipmentForgeQueue::canSpeedup() const { return isBusy() && GameUser::correctedNow() < getEndTime(); }

bool EquipmentForgeQueue::isPending() const {
    // Expiry is worked out on each call and does not clear pending_. Marked at 100000, the wait
    // holds at 129999 (29999 passed) and is over at 130000.
    return pending_ && engine::saturatingSub(GameUser::correctedNow(), pendingSince_) < kPendingBoundMs;
}

void EquipmentForgeQueue::setPending(bool pending) {
    // Marking an already pending queue again restarts the bound from now.
    pending_ = pending;
    pendingSince_ = pending ? GameUser::correctedNow() : 0;
}

void EquipmentForgeQueue::fromValueMap(const engine::ValueMap& record) {
    setPending(false);
    for (const char* key : {"id", "uid", "process", "status"}) {
        if (!valuemap_contains_key(record, key)) ENGINE_ASSERT_LOG();
    }
    if (valuemap_contains_key(record, "id")) setId(try_get_int_value(record, "id", 0));
    if (valuemap_contains_key(record, "uid")) setUID(try_get_string_value(record, "uid", ""));
    if (valuemap_contains_key(record, "process")) setProcess(try_get_int_value(record, "process", 0));
    if (valuemap_contains_key(record, "status")) setStatus(try_get_int_value(record, "status", 0));
    if (valuemap_contains_key(record, "equipment_id")) {
        setEquipmentId(try_get_int_value(record, "equipment_id", 0));
    }
    if (valuemap_contains_key(record, "equipment_quality")) {
        setEquipmentQuality(try_get_int_value(record, "equipment_quality", 0));
    }
    // The current time is handed in as the fallback, so an absent key keeps it. The factor 1000
    // brings the server's seconds to the milliseconds of the clock.
    setStartTime(readTime(record, "starttime", 1000, getStartTime()));
    setEndTime(readTime(record, "endtime", 1000, getEndTime()));
    if (valuemap_contains_key(record, "help_id")) setHelped(try_get_int_value(record, "help_id", 0));
    readBoostInfo(record);
}
