#pragma once
// The small rule tables of the troop logic tests: a wall level holding 50
// traps; prices of one diamond per started minute and 10 diamonds per started
// 1,000 of a resource; soldiers 1001 (wood 10, iron 10, food 1 a unit, 60 s;
// healing wood 5, 30 s) and 1002 (wood 100, 120 s; healing wood 50, 60 s);
// traps 5001 (wood 20, stone 10, 60 s) and 5002. Soldier 1001 has upkeep 4,
// power 4,000 and load 12; 1001 and 5001 have descriptions. Traps 5011 and 5012,
// which no fixture player owns, have rows and descriptions too. Research 5100
// is described on the research screen's tab 2. The engine reset
// of every test drops them again.

#include "../../Config/TableDatabaseFile.h"
#include "TableReset.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"

namespace troop_tables {

inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="101700" type="101700" level="1" build="" wood="300" time="45" num="1" destroy_time="0" para1="50"/>
  </table>
  <table name="item">
    <row id="200001" type="1" para1="1" para2="0" para3="60" price="1"/>
    <row id="210001" type="2" para1="100" para2="1000" price="10"/>
    <row id="210002" type="2" para1="101" para2="1000" price="10"/>
    <row id="210003" type="2" para1="102" para2="1000" price="10"/>
    <row id="210004" type="2" para1="103" para2="1000" price="10"/>
    <row id="210005" type="2" para1="110" para2="1000" price="10"/>
  </table>
  <table name="arms">
    <row id="1001" type="1" level="1" upkeep="4" power="4000" load="12" wood="10" iron="10" food="1" time_train="60" heal_wood="5" time_heal="30"/>
    <row id="1002" type="1" level="2" wood="100" time_train="120" heal_wood="50" time_heal="60"/>
    <row id="5001" type="5" level="1" wood="20" stone="10" time_train="60"/>
    <row id="5002" type="5" level="2" wood="40" time_train="120"/>
    <row id="5011" type="5" level="1" wood="20" time_train="60"/>
    <row id="5012" type="5" level="2" wood="20" time_train="60"/>
  </table>
  <table name="arms_des">
    <row id="1001" name="n1001" attack_up="2" defense_up="5" health_up="0" speed_up="1"/>
    <row id="5001" name="n5001" attack_up="1" defense_up="1" health_up="1" speed_up="0"/>
    <row id="5011" name="n5011"/>
    <row id="5012" name="n5012"/>
  </table>
  <table name="science_des">
    <row id="5100" tab="2" name="s5100" description="d5100" icon="i5100" position="1,1" value_type="0"/>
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

}  // namespace troop_tables
