/*
 * Reads quest goals from configuration rows into records and can load the whole table into a
 * caller's map of plain pointers. The load fetches the table, then hands it to the shared
 * owned-record helper, which calls fromValueMap for each row and files the result by the id read
 * there.
 */
#include "Config/Quest/QuestDetail.h"

#include <memory>
#include <utility>

#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

int QuestDetail::getId() const { return id_; }
void QuestDetail::setId(int id) { id_ = id; }
int QuestDetail::getQuestId() const { return questId_; }
void QuestDetail::setQuestId(int questId) { questId_ = questId; }
int QuestDetail::getQuestIndex() const { return questIndex_; }
void QuestDetail::setQuestIndex(int questIndex) { questIndex_ = questIndex; }
int QuestDetail::getType() const { return type_; }
void QuestDetail::setType(int type) { type_ = type; }
std::string QuestDetail::getPara1() const { return para1_; }
void QuestDetail::setPara1(std::string para1) { para1_ = std::move(para1); }
std::string QuestDetail::getPara2() const { return para2_; }
void QuestDetail::setPara2(std::string para2) { para2_ = std::move(para2); }
int QuestDetail::getReward() const { return reward_; }
void QuestDetail::setReward(int reward) { reward_ = reward; }

// The id must be set here, since the helper asks for it right after this call to file the record.
// The kind is read from "type_quest", and both parameters stay text.
void QuestDetail::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setQuestId(try_get_int_value(row, "quest_id", 0));
    setQuestIndex(try_get_int_value(row, "quest_index", 0));
    setType(try_get_int_value(row, "type_quest", 0));
    setPara1(try_get_string_value(row, "para1", ""));
    setPara2(try_get_string_value(row, "para2", ""));
    setReward(try_get_int_value(row, "reward", 0));
}

void QuestDetail::loadQuestDetail(QuestDetailMap& map) {
    ConfigController* controller = ConfigController::getInstance();
    // A missing controller and a missing table both end as a null pointer, so one test covers
    // both.
    const ConfigController::ConfigDataPtr table = controller ? controller->getConfigDataMap(TABLE_NAME) : nullptr;
    if (table) loadQuestDetailFromTable(map, *table);
}

// The helper frees a record whose id is taken, so pointers already in the map stay valid across a
// repeated load.
void QuestDetail::loadQuestDetailFromTable(QuestDetailMap& map, const ConfigController::ConfigData& table) {
    game::config::loadOwnedRecordsFromTable<QuestDetail>(map, table);
}
