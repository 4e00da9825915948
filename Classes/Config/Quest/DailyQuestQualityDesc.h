#pragma once
// The look of one daily-quest quality, a row of the table
// "dailyquestquality_des": its image and name. The table is read whole at
// start into a map owned by the table registry
// (ConfigManager::getDailyQuestQualityDesc).
// Any thread: the map is filled once by the table load's thread, then read on the GL thread.

#include <map>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class DailyQuestQualityDesc;
using DailyQuestQualityDescMap = std::map<int, DailyQuestQualityDesc*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class DailyQuestQualityDesc final {
public:
    static constexpr const char* TABLE_NAME = "dailyquestquality_des";

    DailyQuestQualityDesc() = default;
    DailyQuestQualityDesc(const DailyQuestQualityDesc&) = delete;
    DailyQuestQualityDesc& operator=(const DailyQuestQualityDesc&) = delete;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getName() const;
    virtual void setName(std::string name);

    // Reads the table into the map; without the table nothing happens.
    static void loadDailyQuestQualityDesc(DailyQuestQualityDescMap& map);

private:
    // The same from rows given as record id to row; the first record of a
    // quality stays. Every row must hold "id", "icon" and "name": a row that
    // lacks one is skipped with a log line, and the other rows load.
    static void loadDailyQuestQualityDescFromTable(DailyQuestQualityDescMap& map,
                                                   const ConfigController::ConfigData& table);
    int _id = -1;
    std::string _icon;
    std::string _name;
};
