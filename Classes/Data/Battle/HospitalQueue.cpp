/*
 * Keeps the state of the healing job: its times and status, the soldiers in it and whether
 * alliance help was asked. fromValueMap fills all of it from a server record, and the queries
 * derive from status_, helped_ and the soldier map without changing them.
 */
#include "Data/Battle/HospitalQueue.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Battle/BarrackData.h"
#include "Data/GameUser.h"

HospitalQueue::~HospitalQueue() = default;

int HospitalQueue::getProcess() const { return process_; }
void HospitalQueue::setProcess(int process) { process_ = process; }
int HospitalQueue::getHelped() const { return helped_; }
void HospitalQueue::setHelped(int helped) { helped_ = helped; }
bool HospitalQueue::isBusy() const { return status_ == 1; }

bool HospitalQueue::canHelp() const {
    const GameUser* user = GameUser::getInstance();
    // The initial -1 in helped_ fails this test too, so help is not offered until a "help_id" of 0
    // has been read or set.
    return user != nullptr && user->isInAlliance() && isBusy() && helped_ == 0;
}

bool HospitalQueue::canSpeedup() const { return isBusy(); }

engine::ValueMap HospitalQueue::toValueMap() const {
    return {{"id", id_},
            {"uid", uid_},
            {"process", process_},
            {"status", status_},
            {"start_time", timestamp_to_string(startTime_)},
            {"end_time", timestamp_to_string(endTime_)},
            {"help_id", helped_}};
}
// This is the live map, not a copy: fromValueMap clears and refills it, so iterators must not be
// kept across a refill.
const HospitalQueue::Soldiers& HospitalQueue::getHealingSoldiers() const { return healingSoldiers_; }

int HospitalQueue::getHealingTotal() const {
    int64_t total = 0;
    // No null test is needed, since fromValueMap, which alone fills the map, stores a newly made
    // record for each entry.
    for (const auto& entry : healingSoldiers_) total += entry.second->getSoldierNums();
    // Saturate rather than wrap on absurd counts.
    return num_to_int(total);
}

void HospitalQueue::fromValueMap(const engine::ValueMap& record) {
    // Checked before the first assignment, so an incomplete record cannot mix a new id with an old
    // status.
    for (const char* key : {"queue_id", "uid", "process", "status"}) {
        if (!valuemap_contains_key(record, key)) return;
    }
    id_ = record.at("queue_id").asInt();
    uid_ = record.at("uid").asString();
    process_ = record.at("process").asInt();
    status_ = record.at("status").asInt();
    // The factor 1000 turns seconds into the milliseconds kept here: 90 becomes 90000.
    startTime_ = readTime(record, "starttime", 1000, startTime_);
    endTime_ = readTime(record, "endtime", 1000, endTime_);
    // Leaving here also skips "help_id" and the speed-up data, even if the record has them.
    if (!valuemap_contains_key(record, "content")) return;
    healingSoldiers_.clear();
    // Healing keeps every listed kind, a count of 0 included.
    for (const auto& entry : record.at("content").asValueMap()) {
        auto soldier = std::make_shared<BarrackData>();
        soldier->setSoldierId(engine::Value(entry.first).asInt());
        soldier->setSoldierNums(value_as_count(entry.second));
        soldier->setUnlock(1);
        healingSoldiers_.emplace(soldier->getSoldierId(), soldier);
    }
    helped_ = try_get_int_value(record, "help_id", helped_);
    readBoostInfo(record);
}
