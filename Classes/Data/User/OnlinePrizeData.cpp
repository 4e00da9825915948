/*
 * Keeps the online-time prize up to date from server records, turning wire seconds into the
 * milliseconds held. A read runs in stages, each ending early when its data is missing: first the
 * record's own fields, then the reward map, then the item taken out of that map.
 */
#include "Data/User/OnlinePrizeData.h"

#include <cstdint>
#include <cstdlib>

#include "Constants/ValueMapUtils.h"

namespace {
// Seconds on the wire, milliseconds held; a time past the 64-bit range is held at its edge.
int64_t secondsToMs(int64_t seconds) {
    // Integer division gives 9223372036854775, the largest count of seconds whose product with
    // 1000 still fits. Testing before multiplying matters, since signed overflow is undefined
    // behaviour.
    constexpr int64_t kLimit = INT64_MAX / 1000;
    if (seconds > kLimit) return kLimit * 1000;
    if (seconds < -kLimit) return -kLimit * 1000;
    return seconds * 1000;
}
}  // namespace

OnlinePrizeData::~OnlinePrizeData() = default;

int OnlinePrizeData::getId() const { return id_; }
void OnlinePrizeData::setId(int id) { id_ = id; }
int OnlinePrizeData::getPrizeId() const { return prizeId_; }
void OnlinePrizeData::setPrizeId(int prizeId) { prizeId_ = prizeId; }
int64_t OnlinePrizeData::getStartTime() const { return startTime_; }
void OnlinePrizeData::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t OnlinePrizeData::getEndTime() const { return endTime_; }
void OnlinePrizeData::setEndTime(int64_t endTime) { endTime_ = endTime; }
int OnlinePrizeData::getStatus() const { return status_; }
void OnlinePrizeData::setStatus(int status) { status_ = status; }
int OnlinePrizeData::getType() const { return type_; }
void OnlinePrizeData::setType(int type) { type_ = type; }
engine::ValueMap OnlinePrizeData::getRewardContent() const { return rewardContent_; }
void OnlinePrizeData::setRewardContent(const engine::ValueMap& reward) { rewardContent_ = reward; }
int OnlinePrizeData::getItemId() const { return itemId_; }
void OnlinePrizeData::setItemId(int itemId) { itemId_ = itemId; }
int OnlinePrizeData::getItemNum() const { return itemNum_; }
void OnlinePrizeData::setItemNum(int itemNum) { itemNum_ = itemNum; }

void OnlinePrizeData::fromValueMap(const engine::ValueMap& record) {
    // A record without an id is ignored whole, before any field is touched.
    if (!valuemap_contains_key(record, "id")) return;
    setId(try_get_int_value(record, "id", 0));
    setPrizeId(try_get_int_value(record, "prize_id", 0));
    setStartTime(secondsToMs(try_get_longlong_value(record, "starttime", 0)));
    setEndTime(secondsToMs(try_get_longlong_value(record, "endtime", 0)));
    // The default is -1 rather than 0, because 0 would read as a prize counting down.
    setStatus(try_get_int_value(record, "status", kNoStatus));
    setType(try_get_int_value(record, "type", 0));
    // The fields above are already replaced at this point; only the reward and its item stay as
    // they were.
    if (!valuemap_contains_key(record, "reward_content")) return;
    static const engine::ValueMap none;
    setRewardContent(try_get_value_map(record, "reward_content", none));
    // Looked up in the member just set, not in the record, so the reward must be stored first. The
    // reference may point into rewardContent_, which must not be reassigned while items is in use.
    const engine::ValueMap& items = try_get_value_map(rewardContent_, "item", none);
    if (items.empty()) return;
    const auto first = items.begin();
    // The item map is keyed by item id as text with the count as value: an entry "1001" with 5
    // gives item 1001, count 5. Only the first entry is taken.
    setItemId(std::atoi(first->first.c_str()));
    setItemNum(first->second.asInt());
}
