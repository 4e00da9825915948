#include "Data/Battle/TrainingQueue.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

TrainingQueue::~TrainingQueue() = default;

int TrainingQueue::getSoldierId() const { return soldierId_; }
void TrainingQueue::setSoldierId(int soldierId) { soldierId_ = soldierId; }
int TrainingQueue::getSoldierNums() const { return soldierNums_; }
void TrainingQueue::setSoldierNums(int soldierNums) { soldierNums_ = soldierNums; }
int TrainingQueue::getProcess() const { return process_; }
void TrainingQueue::setProcess(int process) { process_ = process; }
bool TrainingQueue::isBusy() const { return status_ == 1; }
bool TrainingQueue::canSpeedup() const { return isBusy(); }

engine::ValueMap TrainingQueue::toValueMap() const {
    return {{"id", id_},
            {"uid", uid_},
            {"soldier_id", soldierId_},
            {"soldier_nums", soldierNums_},
            {"process", process_},
            {"status", status_},
            {"start_time", timestamp_to_string(startTime_)},
            {"end_time", timestamp_to_string(endTime_)}};
}

void TrainingQueue::fromValueMap(const engine::ValueMap& record) {
    for (const char* key : {"id", "uid", "soldier_id", "soldier_nums", "process", "status"}) {
        if (!valuemap_contains_key(record, key)) ENGINE_ASSERT_LOG();
    }
    readJobRecord(record);
    soldierId_ = try_get_int_value(record, "soldier_id", soldierId_);
    soldierNums_ = try_get_count_value(record, "soldier_nums", soldierNums_);
    process_ = try_get_int_value(record, "process", process_);
}
