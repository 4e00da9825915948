/*
 * Holds the rule rows behind the figures the simple building screens are tested on, as one XML
 * text that the stage returns from its database hook. A building row is found by type and level,
 * its id being the type plus the level minus one, and building_des is keyed by the type alone.
 * Expected texts are worked out from these rows, so changing a number here means changing the
 * tests too: the farm's 13,000 is the sum of para2 in its two rows.
 */
#pragma once
// The rule tables of the simple building screens: the stronghold (1-2), two
// farm levels, a sawmill, a silver mine, the warehouse, the hero hall, the
// altar (1-2) with its info table, the trade hall and the war hall, the
// altar's buff 1320 of the types 501 and 502, and the burn-up item.

namespace simple_building_test {

// The raw string keeps the XML quotes unescaped and ends at the first closing parenthesis followed
// by a quote, so that pair must not occur inside. The XML declaration has to be the very first
// characters, which is why no line break follows the opening parenthesis. The warehouse row covers
// the cases its screen tells apart: "3;5000" is an amount to show, "5;0" is a zero, and the lone
// "4" has no amount at all. Being inline, the constant can be included by several test sources
// without duplicate definitions.
inline const char* const kSimpleDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100" para1=""/>
    <row id="100001" type="100000" level="2" build="" wood="500" time="60" num="1" destroy_time="0" power="250" para1=""/>
    <row id="101800" type="101800" level="1" build="" time="5" num="3" destroy_time="3" power="20" para1="100" para2="5000"/>
    <row id="101801" type="101800" level="2" build="" time="30" num="3" destroy_time="15" power="40" para1="200" para2="8000"/>
    <row id="102000" type="102000" level="1" build="" time="5" num="3" destroy_time="3" power="20" para1="1001" para2="1000"/>
    <row id="100900" type="100900" level="1" build="" time="5" num="3" destroy_time="3" power="20" para1="50" para2="2000"/>
    <row id="100200" type="100200" level="1" build="" time="5" num="1" destroy_time="3" power="20" para1="1;1000" para2="2;2500" para3="3;5000" para4="5;0" para_extra="4"/>
    <row id="101000" type="101000" level="1" build="" time="5" num="1" destroy_time="3" power="20" para1="10;25" para2="30"/>
    <row id="101600" type="101600" level="1" build="" time="5" num="1" destroy_time="3" power="20"/>
    <row id="101601" type="101600" level="2" build="" time="5" num="1" destroy_time="3" power="20"/>
    <row id="101200" type="101200" level="1" build="" time="5" num="1" destroy_time="3" power="20"/>
    <row id="101300" type="101300" level="1" build="" time="5" num="1" destroy_time="3" power="20"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold" upgrade_reward="10;20"/>
    <row id="101800" name="N_FARM" icon="icon_farm" des_fuction="F_FARM"/>
    <row id="102000" name="N_MILL" icon="icon_mill" des_fuction="F_MILL"/>
    <row id="100900" name="N_SILVER" icon="icon_silver" des_fuction="F_SILVER"/>
    <row id="100200" name="N_WAREHOUSE" icon="icon_warehouse" des_fuction="F_WAREHOUSE"/>
    <row id="101000" name="N_HEROHALL" icon="icon_herohall" des_fuction="F_HEROHALL"/>
    <row id="101600" name="N_ALTAR" icon="icon_altar" des_fuction="F_ALTAR" inf_more="H;0;a;b|A;1;10;15|B;0;100;200|C;2;x;y|D;1;5;6"/>
    <row id="101200" name="N_TRADE" icon="icon_trade" des_fuction="F_TRADE"/>
    <row id="101300" name="N_WAR" icon="icon_war" des_fuction="F_WAR"/>
  </table>
  <table name="citybuff_des">
    <row id="1320" name="ALTAR" status="501|502"/>
  </table>
  <table name="item">
    <row id="1000030" type="5" icon="icon_burn" price="10.5"/>
  </table>
</database>
)";

}  // namespace simple_building_test
