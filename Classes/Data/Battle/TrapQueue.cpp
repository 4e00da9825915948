#include "Data/Battle/TrapQueue.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

TrapQueue::~TrapQueue() = default;

int TrapQueue::getTrapId() const { return trapId_; }
void TrapQueue::setTrapId(int trapId) { trapId_ = trapId; }
int TrapQueue::getTrapNums() const { return trapNums_; }
void TrapQueue::setTrapNums(int trapNums) { trapNums_ = trapNums; }
int TrapQueue::getProcess() const { return process_; }
void TrapQueue::setProcess(int process) { process_ = process; }
bool TrapQueue::isBusy() const { return status_ == 1; }
bool TrapQueue::canSpeedup() const { return isBusy(); }

engine::ValueMap TrapQueue::toValueMap() const {
    return {{"id", id_},
            {"uid", uid_},
            {"trap_id", trapId_},
            {"trap_nums", trapNums_},
            {"process", process_},
            {"status", status_},
            {"start_time", timestamp_to_string(startTime_)},
            {"end_time", timestamp_to_string(endTime_)}};
}

void TrapQueue::fromValueMap(const engine::ValueMap& record) {
    for (const char* key : {"id", "uid", "trap_id", "trap_nums", "process", "status"}) {
        if (!valuemap_contains_key(record, key)) ENGINE_ASSERT_LOG();
    }
    readJobRecord(record);
    trapId_ = try_get_int_value(record, "trap_id", trapId_);
    trapNums_ = try_get_count_value(record, "trap_nums", trapNums_);
    process_ = try_get_int_value(record, "process", process_);
}
