/*
 * Holds one deposit as the server last described it and derives its state from the stored status
 * and the server clock. Passing the end changes no field: a RUNNING deposit is simply reported as
 * finished from then on, until the next read brings a new status.
 */
#include "Data/User/GoldStoreDepositData.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

GoldStoreDepositData::~GoldStoreDepositData() = default;

std::string GoldStoreDepositData::getId() const { return id_; }
void GoldStoreDepositData::setId(std::string id) { id_ = std::move(id); }
int GoldStoreDepositData::getReceipt() const { return receipt_; }
void GoldStoreDepositData::setReceipt(int receipt) { receipt_ = receipt; }
double GoldStoreDepositData::getDiamond() const { return diamond_; }
void GoldStoreDepositData::setDiamond(double diamond) { diamond_ = diamond; }
int64_t GoldStoreDepositData::getStartTime() const { return startTime_; }
void GoldStoreDepositData::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t GoldStoreDepositData::getEndTime() const { return endTime_; }
void GoldStoreDepositData::setEndTime(int64_t endTime) { endTime_ = endTime; }
int GoldStoreDepositData::getStatus() const { return status_; }
void GoldStoreDepositData::setStatus(int status) { status_ = status; }

namespace {
// Server now in whole seconds: the difference is cut to seconds on its own,
// so a difference under a second never moves now.
int64_t serverSeconds() { return GameUser::correctedNowSeconds(); }
}  // namespace

bool GoldStoreDepositData::isIdle() const { return status_ == IDLE; }

bool GoldStoreDepositData::isProcessing() const {
    // The end is compared in whole seconds, the unit endTime_ is kept in; milliseconds here would
    // end a deposit at once.
    return status_ == RUNNING && serverSeconds() < endTime_;
}

bool GoldStoreDepositData::isFinished() const {
    // The exact complement of the test in isProcessing: with an end of 100, second 99 is
    // processing and second 100 finished. A status outside the enum answers false to all three
    // questions.
    return status_ == FINISHED || (status_ == RUNNING && serverSeconds() >= endTime_);
}

void GoldStoreDepositData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_string_value(record, "id", ""));
    setReceipt(try_get_int_value(record, "receipt", 0));
    setDiamond(try_get_amount_value(record, "diamond", 0));
    setStartTime(try_get_longlong_value(record, "starttime", 0));
    // Without "endtime" the end is 0, so a running deposit reads as finished.
    setEndTime(try_get_longlong_value(record, "endtime", 0));
    setStatus(try_get_int_value(record, "status", 0));
}
