#pragma once
// The reader of the deciphered table database, in place (the text ends with
// its NUL): each table element of the root is parsed a batch of rows at a
// time with the load's flags and pools, so the parse never holds the nodes
// of the whole database, and the text of the tables read goes back to the
// system as the read goes on.
// The table load's thread only; no shared state.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Config/ConfigController.h"

using TableList = std::vector<std::pair<std::string, ConfigController::ConfigDataPtr>>;

// The tables of the text in their order, those of a name held (or read
// before) left out. An XML error is thrown, and then no table is given.
TableList readTableDatabase(std::string& plain, const ConfigController::ConfigDataMap& held);
// The same parse, batch by batch, copying no row out; the rows read.
std::size_t parseTableDatabase(std::string& plain);
// The table of one table element's rows.
ConfigController::ConfigDataPtr tableOfRows(rapidxml::xml_node<char>* node);
