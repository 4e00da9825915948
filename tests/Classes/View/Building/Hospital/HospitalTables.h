#pragma once
// The rule tables of the hospital tests: two hospital levels, the troop tests' prices (one
// diamond per started minute, 10 per started 1,000 of a resource lacking) and
// wounded kinds 1001 (heal 5 wood, 30 s), 1011 (heal 5 wood and 2 iron,
// 30 s), 992 (heal 20 gold, 60 s), 1021 (no healing cost, 10 s) and
// 2002 (heal 5 wood, 30 s), all described, and 1002 (heal 50 wood, 60 s)
// without a description.

namespace hospital_test {

inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="101700" type="101700" level="1" build="" wood="300" time="45" num="1" destroy_time="0" para1="50"/>
    <row id="100800" type="100800" level="1" build="" wood="200" time="30" num="1" destroy_time="60" power="300"/>
    <row id="100801" type="100800" level="2" build="" wood="600" time="180" num="1" destroy_time="120" power="600"/>
  </table>
  <table name="building_des">
    <row id="100800" name="N_HOSPITAL" icon="icon_hospital"/>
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
    <row id="1001" type="1" level="1" upkeep="4" wood="10" iron="10" food="1" time_train="60" heal_wood="5" time_heal="30"/>
    <row id="1002" type="1" level="2" wood="100" time_train="120" heal_wood="50" time_heal="60"/>
    <row id="1011" type="2" level="1" wood="10" time_train="60" heal_wood="5" heal_iron="2" time_heal="30"/>
    <row id="992" type="3" level="1" gold="10" time_train="60" heal_gold="20" time_heal="60"/>
    <row id="1021" type="4" level="1" wood="10" time_train="60" time_heal="10"/>
    <row id="2002" type="1" level="1" wood="10" time_train="60" heal_wood="5" time_heal="30"/>
  </table>
  <table name="arms_des">
    <row id="1001" name="n1001" icon="arm_1001"/>
    <row id="1011" name="n1011" icon="arm_1011"/>
    <row id="992" name="n992" icon="arm_992"/>
    <row id="1021" name="n1021" icon="arm_1021"/>
    <row id="2002" name="n2002" icon="arm_2002"/>
  </table>
</database>
)";

}  // namespace hospital_test
