#pragma once
// The rows of the paged alliance lists, for the screen and road tests.

#include <string>

#include "View/NewAlliance/Join/NewAllianceListBaseLayer.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace alliance_list {

// The row showing the alliance among the live cells of the list, or null.
inline NewAllianceListItemWidget* rowOf(NewAllianceListBaseLayer* list, const std::string& id) {
    engine::TableView* table = list != nullptr ? list->getTableView() : nullptr;
    if (table == nullptr) return nullptr;
    for (ssize_t i = 0; i < table->getCellCount(); ++i) {
        engine::TableCell* cell = table->cellAtIndex(i);
        auto* row = cell != nullptr ? dynamic_cast<NewAllianceListItemWidget*>(cell->getChildByTag(100)) : nullptr;
        if (row != nullptr && row->getAllianceId() == id) return row;
    }
    return nullptr;
}

}  // namespace alliance_list
