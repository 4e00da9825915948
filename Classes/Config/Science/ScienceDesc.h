#pragma once
// One research as a node of the research tree, a row of the table
// "science_des": its tab, grid place, texts and pictures, the award lines and
// information table of its detail view, and the connector lines that lead from
// it to the researches it unlocks. The research id is also the id of the
// research's level-1 row in "science". The table is read whole at start into a
// map owned by the table registry (ConfigManager::getScienceDesc).
// Any thread: the map is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigController.h"
#include "Config/TreeLine/TreeLineInfo.h"
#include "base/Value.h"

class ScienceDesc;
using ScienceDescMap = std::unordered_map<int, ScienceDesc*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class ScienceDesc final {
public:
    static constexpr const char* TABLE_NAME = "science_des";
    // A row without any of these cannot be placed in the tree.
    static constexpr const char* REQUIRED_KEYS[] = {"id", "tab", "name", "description", "icon", "position",
                                                    "value_type"};

    ScienceDesc();
    ScienceDesc(const ScienceDesc&) = delete;
    ScienceDesc& operator=(const ScienceDesc&) = delete;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getX() const;
    virtual void setX(int x);
    virtual int getY() const;
    virtual void setY(int y);
    virtual int getTab() const;
    virtual void setTab(int tab);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getIconBg() const;
    virtual void setIconBg(std::string iconBg);
    virtual std::string getPosition() const;
    virtual void setPosition(std::string position);
    virtual std::string getRelation() const;
    virtual void setRelation(std::string relation);
    virtual int getValueType() const;
    virtual void setValueType(int valueType);
    virtual std::string getInfUpgrade() const;
    virtual void setInfUpgrade(std::string infUpgrade);
    virtual std::string getInfMore() const;
    virtual void setInfMore(std::string infMore);
    // The record owns its table: the setter frees the table it replaces and
    // takes the new one; a null table is replaced by an empty one.
    virtual InfoTable* getInfoTable() const;
    virtual void setInfoTable(InfoTable* table);
    virtual const std::vector<TreeLineInfo>& getLines() const;
    virtual void setLines(std::vector<TreeLineInfo> lines);

    std::vector<AwardInfo>& getAwardInfos();

    // Fills the fields of one row that holds every required key: the grid
    // place from "position" ("column;row"; a missing row reads 0), the award
    // infos from "inf_upgrade" ("icon;key;value;...|...") and the information
    // table from "inf_more" ("title;cell;...|...").
    void fromValueMap(RowView row);

    // Reads the table "science_des" into the map (an absent table does
    // nothing), then builds the connector lines (see the table version).
    static void loadScienceDesc(ScienceDescMap& map);

private:
    // The same from rows given as record id to row. A row lacking a required
    // key is skipped with a log line; the first record of an id stays. Every
    // node with a relation ("target;direction|...") then holds one line from
    // itself to the targets that have a record, keyed by id "_" relation; a
    // second load replaces that line rather than adding another.
    static void loadScienceDescFromTable(ScienceDescMap& map, const ConfigController::ConfigData& table);
    static void buildLines(ScienceDescMap& map);

    int _id = 0;
    int _x = 0;
    int _y = 0;
    int _tab = 0;
    std::string _name;
    std::string _description;
    std::string _icon;
    std::string _iconBg;
    std::string _position;
    std::string _relation;
    int _valueType = 0;
    std::string _infUpgrade;
    std::string _infMore;
    std::unique_ptr<InfoTable> _infoTable;
    std::vector<TreeLineInfo> _lines;

    std::vector<AwardInfo> _awardInfos;
};
