/*
 * Builds the vertical table that reward lists sit in and supplies its cells. Each cell carries one
 * line widget, found again by its tag, so scrolling refills existing lines instead of making new
 * ones; the caller decides through make and fill what a line is and shows.
 */
#include "View/Widget/LineTable.h"

#include "ui/TableCell.h"
#include "ui/Widget.h"

namespace line_table {

engine::TableView* addTable(engine::Node* host, engine::TableViewDataSource* source, const engine::Size& size) {
    engine::TableView* table = engine::TableView::create(source, size);
    if (table == nullptr || host == nullptr) return table;
    table->setDirection(engine::ZoomScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setAnchorPoint(engine::Vec2(0, 0));
    table->setPosition(engine::Vec2(0, 0));
    host->addChild(table);
    return table;
}

engine::TableCell* lineCell(engine::TableView* table, float x, const std::function<engine::Widget*()>& make,
                            const std::function<void(engine::Widget*)>& fill) {
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    engine::Widget* line = nullptr;
    if (cell != nullptr) {
        line = dynamic_cast<engine::Widget*>(cell->getChildByTag(kLineTag));
    } else {
        cell = engine::TableCell::create();
        cell->setLocalZOrder(500);
        line = make();
        if (line != nullptr) cell->addChild(line);
    }
    // New and reused lines both pass here, so position and tag are set on each fill. Without the
    // tag, getChildByTag would miss the line on reuse.
    if (line != nullptr) {
        line->setAnchorPoint(engine::Vec2(0, 0));
        line->setPosition(engine::Vec2(x, 0));
        line->setLocalZOrder(500);
        line->setTag(kLineTag);
        fill(line);
    }
    return cell;
}

}  // namespace line_table
