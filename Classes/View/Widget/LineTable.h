#pragma once
// What the lists of reward lines share (pack contents, level-up rewards): a
// vertical table filled from the top over the whole host, and its cells,
// each holding one line widget (tag 100, z-order 500, anchored bottom-left)
// made once per cell and refilled when the cell is reused. Lines take no
// taps. GL thread only.

#include <functional>

#include "ui/TableView.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace line_table {

constexpr int kLineTag = 100;

// A table of the size at the host's origin, added to the host; null when it
// cannot be made.
engine::TableView* addTable(engine::Node* host, engine::TableViewDataSource* source, const engine::Size& size);
// The cell of the index: a reused cell's line refilled, or a new cell with a
// new line (none when make gives none). The line stands at x.
engine::TableCell* lineCell(engine::TableView* table, float x, const std::function<engine::Widget*()>& make,
                            const std::function<void(engine::Widget*)>& fill);

}  // namespace line_table
