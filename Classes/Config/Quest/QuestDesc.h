#pragma once
// One quest's description, a row of the table "quest_des": its goal kind,
// texts, image, guide target and ordering. Rows are read one at a time, the
// first time a quest id is asked for, into a process-wide cache that only
// grows. GL thread only; no lock.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class QuestDesc;
using QuestDescMap = std::map<int, std::shared_ptr<QuestDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class QuestDesc final {
public:
    static constexpr const char* TABLE_NAME = "quest_des";
    // Goal kinds that choose how the quest's hint is built.
    static constexpr int TYPE_VIEW_BUILDING = 0;
    static constexpr int TYPE_VIEW_SCIENCE = 1;

    QuestDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getTypeView() const;
    virtual void setTypeView(int typeView);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getTips() const;
    virtual void setTips(std::string tips);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    // Not empty: the task panel opens the task guide for the quest.
    virtual std::string getGuideX() const;
    virtual void setGuideX(std::string guideX);
    virtual int getHasProgress() const;
    virtual void setHasProgress(int hasProgress);
    virtual int getRecommendedOrder() const;
    virtual void setRecommendedOrder(int recommendedOrder);
    virtual int getViewOrder() const;
    virtual void setViewOrder(int viewOrder);

    // Every field from its key; a missing key reads as 0 or "".
    void fromValueMap(RowView row);

    // The cached record of the id; else the row of the id read from
    // "quest_des" and cached. Null, and nothing cached, without the table or row.
    static std::shared_ptr<QuestDesc> getQuestDesc(int id);
    // Every row of the named table into the map; an id already held keeps its record.
    static void doLoadQuestDesc(QuestDescMap& map, const std::string& tableName);
    // The whole of "quest_des" into the cache.
    static void loadQuestDesc();

    static const QuestDescMap& getQuestDescs();

private:
    // The rows of a table already read, for doLoadQuestDesc.
    static void doLoadQuestDescFromTable(QuestDescMap& map, const ConfigController::ConfigData& table);
    friend class ConfigManager;
    // Empties the cache: the engine's reset, through the table manager.
    static void clearQuestDescs();

    int _id = 0;
    int _typeView = 0;
    std::string _icon;
    std::string _name;
    std::string _tips;
    std::string _description;
    std::string _guideX;
    int _hasProgress = 0;
    int _recommendedOrder = 0;
    int _viewOrder = 0;
};
