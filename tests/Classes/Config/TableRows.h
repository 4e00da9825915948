#pragma once
// Small row tables for the table classes' loads: each row is filed under its
// position ("0", "1", ...), so rows may repeat an "id" or lack one.

#include <initializer_list>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

inline ConfigController::ConfigData tableOfRows(std::initializer_list<engine::ValueMap> rows) {
    ConfigController::ConfigData table;
    int index = 0;
    for (const auto& row : rows) table.addRow(std::to_string(index++), engine::Value(row));
    return table;
}
