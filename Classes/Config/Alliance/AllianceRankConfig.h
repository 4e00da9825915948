#pragma once
// Which alliance ranks (1 to 5, 5 the leader) may use one alliance function:
// one record of the table "rank", with the lowest allowed rank derived.
// Any thread: the table is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class AllianceRankConfig;
using AllianceRankConfigMap = std::map<int, std::shared_ptr<AllianceRankConfig>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class AllianceRankConfig final {
public:
    static constexpr const char* TABLE_NAME = "rank";

    AllianceRankConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual int getRank1() const;
    virtual void setRank1(int rank1);
    virtual int getRank2() const;
    virtual void setRank2(int rank2);
    virtual int getRank3() const;
    virtual void setRank3(int rank3);
    virtual int getRank4() const;
    virtual void setRank4(int rank4);
    virtual int getRank5() const;
    virtual void setRank5(int rank5);
    virtual int getRankMin() const;
    virtual void setRankMin(int rankMin);

    // Reads the keys, then derives the lowest rank whose flag is above 0.
    void fromValueMap(RowView row);

    // Fills the table from "rank"; the first record of an id stays.
    static void loadAllianceRankConfig();
    static const AllianceRankConfigMap& getAllianceRankConfigs();
    static std::shared_ptr<AllianceRankConfig> getAllianceRankConfig(int id);
    // The lowest rank allowed to use the function; 0 (every rank) without a record.
    static int getMinRank(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearAllianceRankConfigs();

    int _id = 0;
    std::string _name;
    int _rank1 = 0;
    int _rank2 = 0;
    int _rank3 = 0;
    int _rank4 = 0;
    int _rank5 = 0;
    int _rankMin = 0;
};
