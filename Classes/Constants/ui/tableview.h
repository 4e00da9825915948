#pragma once
// The row functions of the table views whose cells hold one row widget
// (tag 100) drawn from a vector of row values. The widget type provides
// create(), the static getWidgetHeight(row), updateWidget(row) and
// onClick(touch). GL thread only.

#include <cstddef>
#include <vector>

#include "Config/MapUtils.h"
#include "base/Geometry.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace engine {
class Touch;
}

namespace game {
namespace ui {
namespace tableview {

inline constexpr int kItemTag = 100;
inline constexpr int kItemZOrder = 500;
inline constexpr float kRowWidth = 640;

template <typename Info>
ssize_t numberOfCellsInTableView(const std::vector<Info>& rows) {
    return static_cast<ssize_t>(rows.size());
}

// The row's width 640 and its widget's height; an empty size past the rows.
template <typename Widget, typename Info>
engine::Size tableCellSizeForIndex(const std::vector<Info>& rows, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return engine::Size();
    return engine::Size(kRowWidth, Widget::getWidgetHeight(rows[static_cast<std::size_t>(idx)]));
}

// A recycled cell with its widget, or a new cell with a new widget, drawn
// with a copy of the row. Past the rows an empty cell keeps the table whole.
template <typename Widget, typename Info>
engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx, const std::vector<Info>& rows) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return engine::TableCell::create();
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    Widget* widget = nullptr;
    if (cell != nullptr) {
        widget = dynamic_cast<Widget*>(cell->getChildByTag(kItemTag));
    } else {
        cell = engine::TableCell::create();
        if (cell == nullptr) return nullptr;
    }
    if (widget == nullptr) {
        widget = Widget::create();
        if (widget == nullptr) return cell;
        cell->addChild(widget, kItemZOrder, kItemTag);
    }
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setPosition(engine::Vec2(0, 0));
    widget->setLocalZOrder(kItemZOrder);
    widget->setVisible(true);
    widget->setTag(kItemTag);
    Info copy = rows[static_cast<std::size_t>(idx)];
    widget->updateWidget(copy);
    return cell;
}

// Each live cell's widget is asked in turn; the first that takes the tap ends the search.
template <typename Widget>
bool onClick(engine::TableView* table, engine::Touch* touch) {
    if (table == nullptr) return false;
    for (ssize_t i = 0; i < table->getCellCount(); ++i) {
        engine::TableCell* cell = table->cellAtIndex(i);
        auto* widget = cell != nullptr ? dynamic_cast<Widget*>(cell->getChildByTag(kItemTag)) : nullptr;
        if (widget != nullptr && widget->onClick(touch)) return true;
    }
    return false;
}

}  // namespace tableview
}  // namespace ui
}  // namespace game
