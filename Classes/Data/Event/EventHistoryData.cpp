/*
 * Turns the record of one finished event into fields that screens read back through plain
 * accessors. fromValueMap is the entry for server data: scalars go first, then three sets of
 * result rows through readRows, then both rank reward lists through
 * EventRankRewardContent::readList. A scalar missing from the record falls back to 0 or empty
 * text, so reading a second record into the same object leaves no old scalar behind. The result
 * rows stay raw maps, and whoever shows them must interpret them.
 */
#include "Data/Event/EventHistoryData.h"

#include "Constants/ValueMapUtils.h"

namespace {
// A list key replaces the rows with copies of its map elements.
void readRows(const engine::ValueMap& record, const char* key, std::vector<engine::ValueMap>& into) {
    if (!isValueVector(record, key)) return;
    // Rows gather in a local list that is swapped in at the end, so a failure halfway leaves
    // `into` as it was. An empty list in the record empties it.
    std::vector<engine::ValueMap> rows;
    forEachValueMapVector(record, key, [&rows](const engine::ValueMap& row) { rows.push_back(row); });
    into.swap(rows);
}
}  // namespace

EventHistoryData::~EventHistoryData() = default;

int EventHistoryData::getId() const { return id_; }
void EventHistoryData::setId(int id) { id_ = id; }
int EventHistoryData::getEventId() const { return eventId_; }
void EventHistoryData::setEventId(int eventId) { eventId_ = eventId; }
int64_t EventHistoryData::getStartTime() const { return startTime_; }
void EventHistoryData::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t EventHistoryData::getEndTime() const { return endTime_; }
void EventHistoryData::setEndTime(int64_t endTime) { endTime_ = endTime; }
std::string EventHistoryData::getName() const { return name_; }
void EventHistoryData::setName(std::string name) { name_ = std::move(name); }
std::string EventHistoryData::getIcon() const { return icon_; }
void EventHistoryData::setIcon(std::string icon) { icon_ = std::move(icon); }
int EventHistoryData::getOrder() const { return order_; }
void EventHistoryData::setOrder(int order) { order_ = order; }
std::string EventHistoryData::getLevel() const { return level_; }
void EventHistoryData::setLevel(std::string level) { level_ = std::move(level); }

// These accessors hand out the members themselves, so a caller's change lands in the event. After
// a read that replaces a list the reference still works, but iterators and element pointers taken
// earlier do not.
EventRankRewardContents& EventHistoryData::getRankRewardContents() { return rankRewardContents_; }
EventRankRewardContents& EventHistoryData::getAllianceRankRewardContents() { return allianceRankRewardContents_; }
std::vector<engine::ValueMap>& EventHistoryData::getKingdomDatas() { return kingdomDatas_; }
std::vector<engine::ValueMap>& EventHistoryData::getAllianceDatas() { return allianceDatas_; }
std::vector<engine::ValueMap>& EventHistoryData::getRankDatas() { return rankDatas_; }

void EventHistoryData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    setEventId(try_get_int_value(record, "event_id", 0));
    // Stored unscaled, whereas EventInfoData multiplies the same keys by 1000, so times of the two
    // classes must not be compared directly.
    setStartTime(try_get_longlong_value(record, "starttime", 0));
    setEndTime(try_get_longlong_value(record, "endtime", 0));
    name_ = try_get_string_value(record, "name", "");
    icon_ = try_get_string_value(record, "icon", "");
    order_ = try_get_int_value(record, "order", 0);
    level_ = try_get_string_value(record, "lvl", "");
    readRows(record, "kingdom_rank_data", kingdomDatas_);
    readRows(record, "alliance_rank_data", allianceDatas_);
    readRows(record, "rank_data", rankDatas_);
    EventRankRewardContent::readList(record, "rank_reward_contents", rankRewardContents_);
    EventRankRewardContent::readList(record, "alliance_rank_reward_contents", allianceRankRewardContents_);
}
