#pragma once
// The rule tables of the building screen tests: the stronghold (levels 1-3,
// upgrade rewards 10, 20 and 30, level 2 opens the farm, level 3 the
// barracks, the prison and a type without a description), the barracks
// (1-2), the prison (1-2), the wall (1-2, never taken down), the farm (1-2),
// a mill with a description only, and the burn-up item at 10.5 gems.

namespace building_test {

inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100" para1=""/>
    <row id="100001" type="100000" level="2" build="" wood="500" time="60" num="1" destroy_time="0" power="250" para1="101800"/>
    <row id="100002" type="100000" level="3" build="" wood="2000" time="600" num="1" destroy_time="0" power="600" para1="100400;101500;999999"/>
    <row id="100400" type="100400" level="1" build="" wood="200" time="30" num="2" destroy_time="90" power="1250"/>
    <row id="100401" type="100400" level="2" build="" wood="600" time="180" num="2" destroy_time="300" power="2500" dollar="50"/>
    <row id="101500" type="101500" level="1" build="" time="30" num="1" destroy_time="40" power="300"/>
    <row id="101501" type="101500" level="2" build="" time="30" num="1" destroy_time="80" power="600"/>
    <row id="101700" type="101700" level="1" build="" time="45" num="1" destroy_time="0" power="50"/>
    <row id="101701" type="101700" level="2" build="" time="240" num="1" destroy_time="0" power="120"/>
    <row id="101800" type="101800" level="1" build="" wood="50" time="5" num="3" destroy_time="3" power="20"/>
    <row id="101801" type="101800" level="2" build="" wood="150" time="30" num="3" destroy_time="15" power="40"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold" building="stronghold_img" upgrade_reward="10;20;30"/>
    <row id="100400" name="N_BARRACKS" icon="icon_barracks"/>
    <row id="101500" name="N_PRISON" icon="icon_prison"/>
    <row id="101700" name="N_WALL" icon="icon_wall"/>
    <row id="101800" name="N_FARM" icon="icon_farm"/>
    <row id="102000" name="N_MILL" icon="icon_mill"/>
  </table>
  <table name="item">
    <row id="10" type="5" icon="icon_item_10" price="1"/>
    <row id="20" type="5" icon="icon_item_20" price="1"/>
    <row id="30" type="5" icon="icon_item_30" price="1"/>
    <row id="1000030" type="5" icon="icon_burn" price="10.5"/>
  </table>
  <table name="data_config">
    <row id="shield_new" k1="259200" k2="6" k3="5"/>
  </table>
</database>
)";

}  // namespace building_test
