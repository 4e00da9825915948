#pragma once
// Map tables for a test: the kingdoms' area topologies and each area's tile
// templates written as the shipped tile-id files under "config/" of the
// writable folder (put first on the search path), and the tile properties
// loaded into the table store's map table. A tile's key in its area is
// (x + 128) mod 256 + 2000 x ((y + 64) mod 128); a kingdom has 27 cells of
// 256 x 128 tiles, cell 13 holding its centre (256, 512).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/World/TMXConfig.h"
#include "platform/FileUtils.h"
#include "../TableLoads.h"

namespace map_tables {

// Every cell of a kingdom in one area, its centre cell in another.
inline TMXConfig::IdMap kingdom(int32_t area, int32_t centreArea) {
    TMXConfig::IdMap cells;
    for (int32_t cell = 0; cell < 27; ++cell) cells[cell] = area;
    cells[13] = centreArea;
    return cells;
}

// The topologies (server id -> cell -> area) and templates (area -> tile key
// -> property key) as files, then the properties (rows of the tile property
// table, read and loaded); false when a file could not be written or there
// is no map table.
inline bool load(const TMXConfig::IdMaps& topologies, const TMXConfig::IdMaps& templates,
                 std::initializer_list<engine::ValueMap> properties) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string folder = files.getWritablePath() + "config/";
    if (!files.createDirectory(folder)) return false;
    files.addSearchPath(files.getWritablePath(), true);
    const auto put = [&files, &folder](const std::string& name, const std::vector<uint8_t>& bytes) {
        return files.writeDataToFile(std::vector<unsigned char>(bytes.begin(), bytes.end()), folder + name);
    };
    if (!put("tmx_area_ids_00.fbb", TMXConfig::buildTMXAreaIdsBuffer(topologies, 0))) return false;
    for (const auto& area : templates) {
        const std::string number = (area.first < 10 ? "0" : "") + std::to_string(area.first);
        if (!put("tmx_ids_" + number + ".fbb", TMXConfig::buildTMXIdsBuffer(area.first, area.second))) return false;
    }
    TMXConfig* table = ConfigManager::getInstance()->getTMXConfig();
    if (table == nullptr || !readTableOfRows(TMXConfig::TABLE_NAME, properties)) return false;
    table->loadTMXProperties();
    return true;
}

}  // namespace map_tables
