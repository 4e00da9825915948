/*
 * Reads a blacklist table through the cells it has at the moment, giving the row widgets and the
 * names they display. namesOf builds on rowsOf and picks the label to read by which part of the
 * row is visible. Nothing is kept between calls, so ask again after the table changes.
 */
#pragma once
// The blacklist rows a list shows: its live cells' rows in index order, and
// the name each shows (a player's or an alliance's).

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistItemWidget.h"
#include "View/TableViewLayer.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"

namespace blacklist_rows {

inline std::vector<AllianceBlacklistItemWidget*> rowsOf(TableViewLayer* list) {
    std::vector<AllianceBlacklistItemWidget*> rows;
    engine::TableView* table = list != nullptr ? list->getTableView() : nullptr;
    if (table == nullptr) return rows;
    for (ssize_t i = 0; i < table->getCellCount(); ++i) {
        engine::TableCell* cell = table->cellAtIndex(i);
        // The row is the cell's child with tag 100. Indexes without a cell and hidden rows are
        // skipped, so a position in the result may differ from the table's index.
        auto* row = cell != nullptr ? dynamic_cast<AllianceBlacklistItemWidget*>(cell->getChildByTag(100)) : nullptr;
        if (row != nullptr && row->isVisible()) rows.push_back(row);
    }
    return rows;
}

inline std::string textOf(engine::Widget* root, const std::string& name) {
    auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
    // The marker makes a comparison of names fail readably instead of crashing on a null label.
    return label != nullptr ? label->getString() : std::string("<missing>");
}

inline std::vector<std::string> namesOf(TableViewLayer* list) {
    std::vector<std::string> names;
    for (AllianceBlacklistItemWidget* row : rowsOf(list)) {
        engine::Widget* layout = row->getRowLayout();
        engine::Widget* player = ui_get_child_widget(layout, AllianceBlacklistItemWidget::N::kPlayer);
        names.push_back(player != nullptr && player->isVisible() ? textOf(layout, AllianceBlacklistItemWidget::N::kNickname)
                                                                 : textOf(layout, AllianceBlacklistItemWidget::N::kName));
    }
    return names;
}

}  // namespace blacklist_rows
