#pragma once
// A rank table for a test: each function id with the lowest rank (1 to 5)
// that may use it, every rank above allowed too; 0 allows no rank. The table
// is written as the database's "rank" table and read by the rank table's
// load; the reader keeps it until the engine reset, so a test loads it once.
// The records go at the engine's reset that ends every test, with the other
// tables (TableReset.h); a test that needs them gone sooner resets the engine.

#include <string>
#include <utility>
#include <vector>

#include "../Classes/Config/TableLoads.h"
#include "Config/Alliance/AllianceRankConfig.h"
#include "Config/ConfigController.h"
#include "TableReset.h"

namespace alliance_ranks {

inline void load(const std::vector<std::pair<int, int>>& lowestRanks) {
    emptyTablesAtTheEngineReset();
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    for (const auto& [functionId, lowest] : lowestRanks) {
        auto& row = rows.emplace_back();
        row = {{"id", std::to_string(functionId)}, {"name", "rank"}};
        for (int rank = 1; rank <= 5; ++rank) {
            row.emplace_back("rank" + std::to_string(rank), lowest > 0 && rank >= lowest ? "1" : "0");
        }
    }
    readTables({tableXml(AllianceRankConfig::TABLE_NAME, rows)});
    AllianceRankConfig::loadAllianceRankConfig();
}

}  // namespace alliance_ranks
