#pragma once
// One leaderboard category of the table "leaderboard_des": its tab, category
// number, how its values are shown, its name key and its place on the tab.
// Any thread: the map is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/ConfigController.h"
#include "base/Value.h"

enum RankTab : int32_t { RANK_TAB_0 = 0, RANK_TAB_1 = 1 };

class RankDesc;
using RankDescMap = std::unordered_map<int, RankDesc*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class RankDesc final {
public:
    static constexpr const char* TABLE_NAME = "leaderboard_des";

    enum ValueType : int32_t { VALUE_INTEGER = 0, VALUE_DECIMAL = 1, VALUE_TIME = 2 };

    RankDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual RankTab getTab() const;
    virtual void setTab(RankTab tab);
    virtual int getType() const;
    virtual void setType(int type);
    virtual ValueType getValueType() const;
    virtual void setValueType(ValueType valueType);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual int getOrder() const;
    virtual void setOrder(int order);

    void fromValueMap(RowView row);

    // Fills the map from the table "leaderboard_des"; the first record of an id stays.
    static void loadRankDesc(RankDescMap* map);

    // The categories of one tab, ascending by order.
    static std::vector<RankDesc*> getRankDescsOfTab(const RankDescMap& map, int tab);
    // The category whose type equals the argument, or null.
    static RankDesc* getRankDescByType(const RankDescMap& map, int type);

private:
    static void loadRankDescFromTable(RankDescMap* map, const ConfigController::ConfigData& table);
    int _id = 0;
    RankTab _tab = RANK_TAB_0;
    int _type = 0;
    ValueType _valueType = VALUE_INTEGER;
    std::string _name;
    int _order = 0;
};
