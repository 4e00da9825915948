#pragma once
// One row of the table "quest_detail": a goal of a quest with its kind, two
// parameters and its reward. The table registry makes one on the first lookup
// of its id (ConfigManager::getQuestDetail) and keeps it for the whole
// process; loadQuestDetail reads the whole table into a map.
// GL thread only: records are read on lookup; no lock.

#include "Constants/RowTable.h"
#include <string>
#include <unordered_map>

#include "Config/ConfigController.h"
#include "base/Value.h"

class QuestDetail;
using QuestDetailMap = std::unordered_map<int, QuestDetail*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class QuestDetail final {
public:
    static constexpr const char* TABLE_NAME = "quest_detail";

    QuestDetail() = default;
    QuestDetail(const QuestDetail&) = delete;
    QuestDetail& operator=(const QuestDetail&) = delete;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getQuestId() const;
    virtual void setQuestId(int questId);
    virtual int getQuestIndex() const;
    virtual void setQuestIndex(int questIndex);
    virtual int getType() const;
    virtual void setType(int type);
    // For a building or research goal, the building type or research id.
    virtual std::string getPara1() const;
    virtual void setPara1(std::string para1);
    virtual std::string getPara2() const;
    virtual void setPara2(std::string para2);
    virtual int getReward() const;
    virtual void setReward(int reward);

    // Every field from its key; a missing key reads as 0 or "".
    void fromValueMap(RowView row);

    // Every row of "quest_detail" into the map, new records the map's owner
    // frees; an id already held keeps its record. Without the table nothing happens.
    static void loadQuestDetail(QuestDetailMap& map);

private:
    static void loadQuestDetailFromTable(QuestDetailMap& map, const ConfigController::ConfigData& table);
    int id_ = 0;
    int questId_ = 0;
    int questIndex_ = 0;
    int type_ = 0;
    std::string para1_;
    std::string para2_;
    int reward_ = 0;
};
