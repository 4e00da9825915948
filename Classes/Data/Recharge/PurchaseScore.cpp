/*
 * Copies the total and weekly score figures from a reply and tests the weekly window against the
 * corrected server clock.
 */
#include "Data/Recharge/PurchaseScore.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

void PurchaseScore::fromValueMap(const engine::ValueMap& record) {
    score_ = try_get_int_value(record, "score", 0);
    scoreMax_ = try_get_int_value(record, "score_max", 0);
    scoreLevel_ = try_get_level_value(record, "score_level", 0);
    weekScore_ = try_get_int_value(record, "week_score", 0);
    weekScoreMax_ = try_get_int_value(record, "week_score_max", 0);
    weekScoreLevel_ = try_get_level_value(record, "week_score_level", 0);
    weekStartTime_ = try_get_longlong_value(record, "week_starttime", 0);
    weekEndTime_ = try_get_longlong_value(record, "week_endtime", 0);
}

bool PurchaseScore::isWeekend() const {
    const int64_t now = GameUser::correctedNow();
    // A window from 1,000 to 2,000 is open at 2,000 and closed at 2,001. With both times at their
    // default 0, it is closed at any clock value above 0.
    return weekStartTime_ <= now && now <= weekEndTime_;
}
