#pragma once
// The small rule tables of the player request tests, written and loaded:
// research 7000 (levels 1-2: wood 100, iron 50, food 10, gold 5, stone 7 at
// level 1; level 2 needs research 7100), research 7100 (one level, free),
// research 7200 (needs a farm of level 2), the items 300 (10 gems), 301
// (no price) and 302 (3 gems), and the wood item 400 that prices a missing
// wood at one gem.

#include "../../Config/TableDatabaseFile.h"
#include "TableReset.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"

namespace player_tables {

inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="science">
    <row id="7000" lv_science="1" lv_max="2" condition_science="" condition_building="" wood="100" iron="50" food="10" gold="5" stone="7" time="60"/>
    <row id="7001" lv_science="2" lv_max="2" condition_science="7100;1" condition_building="" wood="200" iron="0" food="0" gold="0" stone="0" time="120"/>
    <row id="7100" lv_science="1" lv_max="1" condition_science="" condition_building="" time="10"/>
    <row id="7200" lv_science="1" lv_max="1" condition_science="" condition_building="101800;2" time="10"/>
  </table>
  <table name="item">
    <row id="300" type="1" para1="0" para2="0" price="10"/>
    <row id="301" type="1" para1="0" para2="0" price="0"/>
    <row id="302" type="1" para1="0" para2="2" price="3"/>
    <row id="400" type="2" para1="100" para2="1" price="1"/>
  </table>
</database>
)";

inline bool load(TableDatabaseFile& file) {
    emptyTablesAtTheEngineReset();
    if (!file.write(kDatabase)) return false;
    ConfigManager::getInstance()->loadConfig();
    return true;
}

}  // namespace player_tables
