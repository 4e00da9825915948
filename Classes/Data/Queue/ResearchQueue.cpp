/*
 * Answers what a research queue may do right now by weighing the stored record against the
 * corrected server clock, so the same fields can give another answer a moment later. The checks
 * build on each other: pending feeds idle, idle feeds busy, and busy decides both speed-up and
 * help.
 */
#include "Data/Queue/ResearchQueue.h"

#include <algorithm>

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "base/SaturatingMath.h"

ResearchQueue::~ResearchQueue() = default;

int ResearchQueue::getType() const { return type_; }
void ResearchQueue::setType(int type) { type_ = type; }
int ResearchQueue::getTechId() const { return techId_; }
void ResearchQueue::setTechId(int techId) { techId_ = techId; }
int ResearchQueue::getProcess() const { return process_; }
void ResearchQueue::setProcess(int process) { process_ = process; }
int ResearchQueue::getHelped() const { return helped_; }
void ResearchQueue::setHelped(int helped) { helped_ = helped; }

bool ResearchQueue::isPending() const {
    // With a wait begun at 5,000, a clock of 34,999 is still pending and 35,000 is not. The zero
    // test comes first because 0 means no wait, not a start time.
    return pendingSince_ != 0 && engine::saturatingSub(GameUser::correctedNow(), pendingSince_) < kPendingMillis;
}

void ResearchQueue::setPending(bool pending) {
    // A clock at 0 still marks the wait.
    pendingSince_ = pending ? std::max<int64_t>(GameUser::correctedNow(), 1) : 0;
}

// An end time equal to now already counts as passed.
bool ResearchQueue::isIdle() const { return !isPending() && status_ == 0 && endTime_ <= GameUser::correctedNow(); }
bool ResearchQueue::isBusy() const { return !isIdle(); }

bool ResearchQueue::isAvailable() const {
    return isTypeAvailable(type_, EFFECT_EXTRA_QUEUE);
}

bool ResearchQueue::isAvailableAndIdle() const { return isAvailable() && isIdle(); }
bool ResearchQueue::canSpeedup() const { return isBusy(); }

bool ResearchQueue::canHelp() const {
    const GameUser* user = GameUser::getInstance();
    // The -1 a queue starts with also fails this test, so help is not offered until a record has
    // brought a "help_id" of 0.
    return user != nullptr && user->isInAlliance() && isBusy() && helped_ == 0;
}

void ResearchQueue::fromValueMap(const engine::ValueMap& record) {
    pendingSince_ = 0;
    readJobRecord(record);
    type_ = try_get_int_value(record, "type", type_);
    techId_ = try_get_int_value(record, "techid", techId_);
    process_ = try_get_int_value(record, "process", process_);
    helped_ = try_get_int_value(record, "help_id", helped_);
}
