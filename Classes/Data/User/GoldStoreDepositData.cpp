#include "Data/User/GoldStoreDepositData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

namespace {
// The server's time in seconds.
int64_t serverSeconds() { return GameUser::correctedNow() / 1000; }
}  // namespace

GoldStoreDepositData::~GoldStoreDepositData() = default;

bool GoldStoreDepositData::isIdle() const { return status_ == 0; }

bool GoldStoreDepositData::isProcessing() const { return status_ == 1 && serverSeconds() < endTime_; }

bool GoldStoreDepositData::isFinished() const { return status_ == 2 || (status_ == 1 && serverSeconds() >= endTime_); }

void GoldStoreDepositData::fromValueMap(const engine::ValueMap& record) {
    id_ = try_get_string_value(record, "id", "");
    receipt_ = try_get_int_value(record, "receipt", 0);
    diamond_ = try_get_double_value(record, "diamond", 0);
    startTime_ = try_get_longlong_value(record, "starttime", 0);
    endTime_ = try_get_longlong_value(record, "endtime", 0);
    status_ = try_get_int_value(record, "status", 0);
}
