#pragma once
// The leaderboards on the shop stage with a table database of five
// categories: player rankings 1 (whole numbers), 2 (decimals) and 3 (time),
// alliance rankings 11 and 12, and the answers of "gfrl" and "grl" through
// their handlers.

#include <memory>
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../Recharge/ShopStage.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Data/Rank/RankDataManager.h"
#include "Logic/Rank/Handler/GetFirstRankingListHandler.h"
#include "Logic/Rank/Handler/GetRankingListHandler.h"

namespace rank_test {

using recharge_test::kNow;

inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="leaderboard_des">
    <row id="1" tab="0" type="1" value_type="0" name="770001" order="2"/>
    <row id="2" tab="0" type="2" value_type="1" name="770002" order="1"/>
    <row id="3" tab="0" type="3" value_type="2" name="770003" order="3"/>
    <row id="4" tab="1" type="11" value_type="0" name="770011" order="1"/>
    <row id="5" tab="1" type="12" value_type="0" name="770012" order="2"/>
  </table>
</database>)";

// One entry as the server sends it.
struct Entry {
    std::string uid;
    int rank;
    engine::Value point;
    std::string nickname;
    std::string tag = "";
    std::string alliance = "";
};

class RankStage : public recharge_test::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        // After the stage's search paths, so that the written tables are found.
        tables_ = std::make_unique<TableDatabaseFile>();
        ASSERT_TRUE(tables_->write(kDatabase));
        ConfigController::getInstance()->loadConfig();
        ConfigManager::getInstance()->loadConfig();
    }
    static engine::ValueMap record(const Entry& entry) {
        engine::ValueMap map{{"uid", entry.uid},
                             {"rank", entry.rank},
                             {"nickname", entry.nickname},
                             {"alliance_id", "a-" + entry.uid},
                             {"alliance_name", entry.alliance},
                             {"alliance_short_name", entry.tag}};
        map[entry.point.getType() == engine::Value::Type::DOUBLE ? "float_value" : "int_value"] = entry.point;
        return map;
    }
    // The first places of a tab: type and entry.
    static void firstPlaces(const std::vector<std::pair<int, Entry>>& list) {
        engine::ValueVector out;
        for (const auto& [type, entry] : list) {
            engine::ValueMap map = record(entry);
            map["type"] = type;
            out.push_back(engine::Value(map));
        }
        GetFirstRankingListHandler::getInstance()->handle({{"list", out}});
        frames(1);
    }
    static void ranking(int type, const std::vector<Entry>& list, int myRank) {
        engine::ValueVector out;
        for (const Entry& entry : list) out.push_back(engine::Value(record(entry)));
        GetRankingListHandler::getInstance()->handle({{"type", type}, {"list", out}, {"my_rank", myRank}});
        frames(1);
    }
    std::unique_ptr<TableDatabaseFile> tables_;
};

}  // namespace rank_test
