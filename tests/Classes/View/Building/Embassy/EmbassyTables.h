#pragma once
// The rule tables of the embassy tests.

namespace embassy_test {

// The stronghold, the embassy and four troop types with names (5 has none).
inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="101100" type="101100" level="1" build="" time="30" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold"/>
    <row id="101100" name="N_EMBASSY" icon="icon_embassy" des_fuction="F_EMBASSY"/>
  </table>
  <table name="arms_des">
    <row id="1" name="ARM_1" icon="a1"/>
    <row id="2" name="ARM_2" icon="a2"/>
    <row id="3" name="ARM_3" icon="a3"/>
    <row id="4" name="ARM_4" icon="a4"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="7" building="101100" lock="1"/>
  </table>
</database>
)";

}  // namespace embassy_test
