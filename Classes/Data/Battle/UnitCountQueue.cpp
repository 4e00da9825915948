/*
 * Shares parsing and output between queues that make a number of one unit kind, the subclass
 * constructor supplying the two key names. fromValueMap passes the record to readJobRecord first,
 * then reads unit, count and process itself.
 */
#include "Data/Battle/UnitCountQueue.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

UnitCountQueue::~UnitCountQueue() = default;

int UnitCountQueue::getProcess() const { return process_; }
void UnitCountQueue::setProcess(int process) { process_ = process; }
bool UnitCountQueue::isBusy() const { return status_ == 1; }
bool UnitCountQueue::canSpeedup() const { return isBusy(); }

engine::ValueMap UnitCountQueue::toValueMap() const {
    return {{"id", id_},
            {"uid", uid_},
            {unitKey_, unitId_},
            {countKey_, unitNums_},
            {"process", process_},
            {"status", status_},
            {"start_time", timestamp_to_string(startTime_)},
            {"end_time", timestamp_to_string(endTime_)}};
}

void UnitCountQueue::fromValueMap(const engine::ValueMap& record) {
    for (const char* key : {"id", "uid", unitKey_, countKey_, "process", "status"}) {
        // Only logs: parsing goes on, so a partial record still updates the fields it carries.
        if (!valuemap_contains_key(record, key)) ENGINE_ASSERT_LOG();
    }
    readJobRecord(record);
    unitId_ = try_get_int_value(record, unitKey_, unitId_);
    unitNums_ = try_get_count_value(record, countKey_, unitNums_);
    process_ = try_get_int_value(record, "process", process_);
}
