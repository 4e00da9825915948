#pragma once
// A small city rule table set for the city data and building logic tests,
// written as the table database and loaded; the engine reset of every test
// drops it again. Types: stronghold 100000 (levels 1-3), barracks 100400
// (1-2), embassy 101100 (1), wall 101700 (1-2), farm 101800 (1-2, up to two
// farms; level 2 needs two of item 200001). Lots: 1 stronghold, 2 barracks
// or embassy, 3 and 4 farm, 5 a closed farm lot, 6 a lot for the types
// 1018001 and 101700 (whose text holds "101800"), 7 for 102000, a type with a
// description but no level row.

#include <string>
#include "TableReset.h"

#include "../../Config/TableDatabaseFile.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"

namespace city_tables {

inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" wood="0" food="0" time="0" num="1" destroy_time="0" para1="" para2="5000;1"/>
    <row id="100001" type="100000" level="2" build="101700;1" wood="500" food="500" iron="0" gold="0" stone="0" time="60" num="1" destroy_time="0" para2="5000;2"/>
    <row id="100002" type="100000" level="3" build="101700;2" wood="2000" food="2000" iron="200" gold="10" stone="100" time="600" num="1" destroy_time="0" para2="5001"/>
    <row id="100400" type="100400" level="1" build="100000;1" wood="200" food="100" time="30" num="1" destroy_time="15" para1="20"/>
    <row id="100401" type="100400" level="2" build="100000;2" wood="600" food="300" iron="50" time="180" num="1" destroy_time="90" para1="40"/>
    <row id="101100" type="101100" level="1" build="100000;1" wood="100" time="20" num="1" destroy_time="10" para1="300"/>
    <row id="101700" type="101700" level="1" build="100000;1" wood="300" stone="100" time="45" num="1" destroy_time="0" para1="50"/>
    <row id="101701" type="101700" level="2" build="100000;2" wood="900" iron="100" stone="300" time="240" num="1" destroy_time="0" para1="120"/>
    <row id="101800" type="101800" level="1" build="100000;1" wood="50" time="5" num="2" destroy_time="3" para1="100" para2="1000"/>
    <row id="101801" type="101800" level="2" build="100000;1" item="200001;2" wood="150" time="30" num="2" destroy_time="15" para1="200" para2="2500"/>
  </table>
  <table name="building_des">
    <row id="100000" name="n0"/>
    <row id="100400" name="n1"/>
    <row id="101100" name="n2"/>
    <row id="101700" name="n3"/>
    <row id="101800" name="n4"/>
    <row id="102000" name="n5"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="2" building="100400|101100" lock="1"/>
    <row id="3" building="101800" lock="1"/>
    <row id="4" building="101800" lock="1"/>
    <row id="5" building="101800" lock="0"/>
    <row id="6" building="1018001|101700" lock="1"/>
    <row id="7" building="102000" lock="1"/>
  </table>
  <table name="item">
    <row id="200001" type="1" para1="1" para2="0" para3="60" price="1"/>
    <row id="200002" type="1" para1="1" para2="0" para3="300" price="4"/>
  </table>
  <table name="arms">
    <row id="1001" type="1" level="1" upkeep="4"/>
    <row id="1002" type="1" level="2" upkeep="6"/>
    <row id="5001" type="5" level="1" upkeep="2"/>
    <row id="5002" type="5" level="2" upkeep="5"/>
  </table>
  <table name="science">
    <row id="20000" level="1" max_level="3"/>
    <row id="20001" level="2" max_level="3"/>
    <row id="20002" level="3" max_level="3"/>
  </table>
</database>
)";

// Writes and loads the tables; false when the database could not be written.
inline bool load(TableDatabaseFile& file) {
    emptyTablesAtTheEngineReset();
    if (!file.write(kDatabase)) return false;
    ConfigManager::getInstance()->loadConfig();
    return true;
}

}  // namespace city_tables
