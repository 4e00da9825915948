#pragma once
// A rank table for a test: each function id with the lowest rank (1 to 5)
// that may use it, every rank above allowed too; 0 allows no rank. The table
// outlives the engine reset: clear it with AllianceRankConfig::clearAllianceRankConfigs.

#include <initializer_list>
#include <string>
#include <utility>

#include "Config/Alliance/AllianceRankConfig.h"
#include "Config/ConfigController.h"
#include "base/Value.h"

namespace alliance_ranks {

inline void load(std::initializer_list<std::pair<int, int>> lowestRanks) {
    ConfigController::ConfigData table;
    int row = 0;
    for (const auto& [functionId, lowest] : lowestRanks) {
        engine::ValueMap values{{"id", std::to_string(functionId)}, {"name", "rank"}};
        for (int rank = 1; rank <= 5; ++rank) {
            values["rank" + std::to_string(rank)] = lowest > 0 && rank >= lowest ? "1" : "0";
        }
        table.addRow(std::to_string(row++), engine::Value(values));
    }
    AllianceRankConfig::loadAllianceRankConfigFromTable(table);
}

}  // namespace alliance_ranks
