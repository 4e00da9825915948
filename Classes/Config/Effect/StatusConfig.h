#pragma once
// One status of the table "status", the type of a running city buff: its
// duration, its stacking rule and the effects it gives. The class holds the
// table in id order.
// Any thread: the table is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "base/Value.h"

class StatusConfig;
using StatusConfigMap = std::map<int, std::shared_ptr<StatusConfig>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class StatusConfig final {
public:
    static constexpr const char* TABLE_NAME = "status";
    // The overlay value of a status whose second use adds up.
    static constexpr int kAccumulatedOverlay = 2;

    StatusConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual int getTime() const;
    virtual void setTime(int time);
    virtual int getOverlay() const;
    virtual void setOverlay(int overlay);
    virtual std::string getEffect() const;
    virtual void setEffect(const std::string& effect);
    // The first id tells what the status does.
    virtual std::vector<int> getEffectIds() const;
    virtual void setEffectIds(std::vector<int> effectIds);

    // Effect ids are the "|"-pieces of "effect"; an empty text gives the single id 0.
    void fromValueMap(RowView row);

    bool isAccumulatedStatus() const;
    // Whether applying this status would replace a city buff of the player that
    // still runs on the server clock: a running buff whose status shares this
    // one's first effect id. Never for a status that accumulates.
    bool canReplaceCityBuffStatus() const;

    // Fills the table from "status"; the first record of an id stays.
    static void loadStatusConfig();
    // A pushed record; a record already held under its id stays.
    static void addStatusConfig(const engine::ValueMap& row);
    static const StatusConfigMap& getStatusConfigs();
    // Null when the table lacks the id.
    static std::shared_ptr<StatusConfig> getStatusConfig(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearStatusConfigs();

    int _id = 0;
    int _type = 0;
    int _time = 0;
    int _overlay = 0;
    std::string _effect;
    std::vector<int> _effectIds;
};
