/*
 * Holds one builder's job and answers what the player may do with it now: finish it free, speed it
 * up or ask for help. These answers combine the pending flag, the status and the time left on the
 * corrected clock, so they can change without a new record. fromValueMap takes in the server
 * record and then updates the queue id kept by the buildings concerned.
 */
#include "Data/Queue/BuildingQueue.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "base/SaturatingMath.h"

namespace {
std::shared_ptr<Building> storedBuilding(int buildingId) {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    return store != nullptr ? store->getBuilding(buildingId) : nullptr;
}

// Negative once the job is overdue: end 10000 at time 12000 gives -2000, which canFree accepts.
int64_t remainingMillis(int64_t endTime) { return engine::saturatingSub(endTime, GameUser::correctedNow()); }

int64_t freeAllowanceMillis() {
    const GameUser* user = GameUser::getInstance();
    // Widened to 64 bits before multiplying, so a large number of seconds cannot overflow int; 300
    // becomes 300000. Without a user the allowance is 0, and a job is free only once its end is
    // reached.
    return user != nullptr ? int64_t{user->getFreeTime()} * 1000 : 0;
}
}  // namespace

BuildingQueue::~BuildingQueue() = default;

int BuildingQueue::getType() const { return type_; }
void BuildingQueue::setType(int type) { type_ = type; }
int BuildingQueue::getBuildingId() const { return buildingId_; }
void BuildingQueue::setBuildingId(int buildingId) { buildingId_ = buildingId; }
int BuildingQueue::getProcess() const { return process_; }
void BuildingQueue::setProcess(int process) { process_ = process; }
int64_t BuildingQueue::getExpireTime() const { return expireTime_; }
void BuildingQueue::setExpireTime(int64_t expireTime) { expireTime_ = expireTime; }
int BuildingQueue::getHelped() const { return helped_; }
void BuildingQueue::setHelped(int helped) { helped_ = helped; }

bool BuildingQueue::isPending() const { return pending_; }
void BuildingQueue::setPending(bool pending) { pending_ = pending; }

// Both conditions count: a job past its end but with a status other than 0 is still busy, and so
// is status 0 with the end still ahead.
bool BuildingQueue::isIdle() const { return !pending_ && status_ == 0 && endTime_ <= GameUser::correctedNow(); }
bool BuildingQueue::isBusy() const { return !isIdle(); }

bool BuildingQueue::isAvailable() const {
    return isTypeAvailable(type_, EFFECT_EXTRA_QUEUE);
}

bool BuildingQueue::isAvailableAndIdle() const { return isAvailable() && isIdle(); }

bool BuildingQueue::canFree() const {
    // A pending queue counts as busy, hence the separate test. With an allowance of 300000, a job
    // with 300000 left is free and one with 300001 needs a speed-up.
    return !pending_ && isBusy() && remainingMillis(endTime_) <= freeAllowanceMillis();
}

bool BuildingQueue::canSpeedup() const {
    return !pending_ && isBusy() && remainingMillis(endTime_) > freeAllowanceMillis();
}

bool BuildingQueue::canHelp() const {
    const GameUser* user = GameUser::getInstance();
    // helped_ starts at -1, so help is not offered until the server has sent "help_id" as 0.
    return !pending_ && user != nullptr && user->isInAlliance() && !canFree() && isBusy() && helped_ == 0;
}

void BuildingQueue::fromValueMap(const engine::ValueMap& record) {
    // Kept before the record overwrites it, to find the building the queue has left.
    const int oldBuildingId = buildingId_;
    pending_ = false;
    readJobRecord(record);
    type_ = try_get_int_value(record, "type", type_);
    buildingId_ = try_get_int_value(record, "building_id", buildingId_);
    process_ = try_get_int_value(record, "process", process_);
    expireTime_ = readTime(record, "expire_time", 1000, expireTime_);
    helped_ = try_get_int_value(record, "help_id", helped_);

    // The buildings learn which queue works on them; a link that ended is undone.
    if (oldBuildingId != buildingId_) {
        const std::shared_ptr<Building> left = storedBuilding(oldBuildingId);
        // Undone only while the building still names this queue; another queue may have taken it
        // over since.
        if (left && left->getQueueId() == id_) left->setQueueId(0);
    }
    if (const std::shared_ptr<Building> building = storedBuilding(buildingId_)) {
        if (status_ != 0) {
            building->setQueueId(id_);
        } else if (building->getQueueId() == id_) {
            building->setQueueId(0);
        }
    }
}

// Times go out in milliseconds, while fromValueMap takes seconds: reading this map back would
// multiply them by 1000 again.
engine::ValueMap BuildingQueue::toValueMap() const {
    return {{"id", id_},
            {"uid", uid_},
            {"type", type_},
            {"building_id", buildingId_},
            {"process", process_},
            {"status", status_},
            {"starttime", static_cast<long long>(startTime_)},
            {"endtime", static_cast<long long>(endTime_)},
            {"expire_time", static_cast<long long>(expireTime_)},
            {"help_id", helped_}};
}
