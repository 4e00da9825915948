#pragma once
// The registrations of the prison, grave, casino, hospital, watchtower and
// stronghold answers and of the stronghold push "psl": each row gives its
// place in the building manager's one order of registrations, the code and
// the handler. The manager merges these rows with its own by row number,
// registers them at its creation and removes them in its destructor.
// Any thread: the rows are made afresh on each call; the dispatch registry guards its own table.

#include <memory>
#include <vector>

class ResponseHandler;

struct BuildingHandlerRow {
    int row;
    const char* code;
    std::shared_ptr<ResponseHandler> handler;
};

// Rows 9-16, 18 and 20-24, in row order.
std::vector<BuildingHandlerRow> buildingDataHandlerRows();
// Each row through ExtensionHandler::addHandler, in row order.
void registerBuildingDataHandlers();
// Each row's code through ExtensionHandler::removeHandler, in row order.
void removeBuildingDataHandlers();
