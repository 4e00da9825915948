#pragma once
// Rows given as value maps for the table classes' loads: written as tables of
// the database and read by the table reader, as the table load reads them.
// The reader keeps a table it holds already: a table read once in a test
// keeps its rows until the engine reset.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Config/ConfigController.h"
#include "TableDatabaseFile.h"
#include "base/Value.h"

// The cells of value-map rows, each value as its text.
inline std::vector<std::vector<std::pair<std::string, std::string>>> cellsOfRows(
    std::initializer_list<engine::ValueMap> rows) {
    std::vector<std::vector<std::pair<std::string, std::string>>> cells;
    for (const engine::ValueMap& row : rows) {
        auto& into = cells.emplace_back();
        for (const auto& [name, value] : row) into.emplace_back(name.str(), value.asString());
    }
    return cells;
}

// Writes a database of the tables' XML and reads it; false when it could not be written.
inline bool readTables(std::initializer_list<std::string> tables) {
    std::string xml = "<database>";
    for (const std::string& table : tables) xml += table;
    if (!TableDatabaseFile().write(xml + "</database>")) return false;
    ConfigController::getInstance()->loadConfig();
    return true;
}

// One table of value-map rows, written and read.
inline bool readTableOfRows(const std::string& name, std::initializer_list<engine::ValueMap> rows) {
    return readTables({tableXml(name, cellsOfRows(rows))});
}
