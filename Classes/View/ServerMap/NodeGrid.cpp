/*
 * Shows the nodes whose boxes meet an area and hides the rest, without walking through them all on
 * each move. add files a node's index under each grid cell its box covers, and showOnly looks up
 * just the cells under the area. The pass number stamped on entries links the steps of one call:
 * it marks what was found, so that what was shown before and not found again can be hidden.
 */
#include "View/ServerMap/NodeGrid.h"

#include <algorithm>
#include <cmath>

#include "2d/Node.h"

// A size of zero, below zero, infinite or NaN gives the default cell, because cellOf divides by
// it.
NodeGrid::NodeGrid(float cellSize) : cell_(cellSize > 0 && std::isfinite(cellSize) ? cellSize : kDefaultCell) {}

NodeGrid::~NodeGrid() { clear(); }

void NodeGrid::clear() {
    // Gives back the reference that add took on each node.
    for (Entry& entry : entries_) entry.node->release();
    entries_.clear();
    cells_.clear();
    shown_.clear();
    minColumn_ = minRow_ = 0;
    // A maximum below the minimum marks the empty grid: add then takes the first box's cells as
    // the bounds, and showOnly counts no cells.
    maxColumn_ = maxRow_ = -1;
    fresh_ = true;
}

int NodeGrid::cellOf(float value) const {
    // Far-off or broken coordinates share the outermost cells.
    const double cell = std::floor(static_cast<double>(value) / cell_);
    // The negated test also catches NaN, and both limits keep the cast within int. With cells of
    // 100, -1 falls in cell -1 and 250 in cell 2.
    if (!(cell > -1e6)) return -1000000;
    if (!(cell < 1e6)) return 1000000;
    return static_cast<int>(cell);
}

int64_t NodeGrid::keyOf(int column, int row) {
    // The row goes through uint32_t so that a negative one doesn't spread its sign bits over the
    // column's half of the key.
    return (static_cast<int64_t>(column) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(row));
}

bool NodeGrid::meets(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}

void NodeGrid::add(engine::Node* node, const engine::Rect& box) {
    if (node == nullptr || !(box.size.width >= 0) || !(box.size.height >= 0)) return;
    node->retain();
    const auto index = static_cast<uint32_t>(entries_.size());
    entries_.push_back(Entry{node, box, 0});
    const int c0 = cellOf(box.origin.x);
    const int c1 = cellOf(box.origin.x + box.size.width);
    const int r0 = cellOf(box.origin.y);
    const int r1 = cellOf(box.origin.y + box.size.height);
    const bool first = maxColumn_ < minColumn_;
    minColumn_ = first ? c0 : std::min(minColumn_, c0);
    maxColumn_ = first ? c1 : std::max(maxColumn_, c1);
    minRow_ = first ? r0 : std::min(minRow_, r0);
    maxRow_ = first ? r1 : std::max(maxRow_, r1);
    for (int c = c0; c <= c1; ++c) {
        for (int r = r0; r <= r1; ++r) cells_[keyOf(c, r)].push_back(index);
    }
    fresh_ = true;
}

void NodeGrid::showAll(const engine::Rect& area) {
    shown_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        const bool in = meets(entry.box, area);
        if (entry.node->isVisible() != in) entry.node->setVisible(in);
        entry.pass = pass_;
        if (in) shown_.push_back(i);
    }
    fresh_ = false;
}

void NodeGrid::showOnly(const engine::Rect& area) {
    ++pass_;
    const int c0 = std::max(minColumn_, cellOf(area.origin.x));
    const int c1 = std::min(maxColumn_, cellOf(area.origin.x + area.size.width));
    const int r0 = std::max(minRow_, cellOf(area.origin.y));
    const int r1 = std::min(maxRow_, cellOf(area.origin.y + area.size.height));
    const int64_t cellsMet = c1 < c0 || r1 < r0 ? 0 : static_cast<int64_t>(c1 - c0 + 1) * (r1 - r0 + 1);
    // After a layout, or when the area covers most cells, one walk of them all.
    if (fresh_ || cellsMet > static_cast<int64_t>(cells_.size())) {
        showAll(area);
        return;
    }
    std::vector<uint32_t> now;
    now.reserve(shown_.size() + 8);
    for (int c = c0; c <= c1; ++c) {
        for (int r = r0; r <= r1; ++r) {
            const auto found = cells_.find(keyOf(c, r));
            if (found == cells_.end()) continue;
            for (uint32_t i : found->second) {
                Entry& entry = entries_[i];
                // A box across several cells turns up once in each; the stamp lets it into the new
                // list a single time.
                if (entry.pass == pass_ || !meets(entry.box, area)) continue;
                entry.pass = pass_;
                if (!entry.node->isVisible()) entry.node->setVisible(true);
                now.push_back(i);
            }
        }
    }
    // Only nodes shown by the last call can need hiding, as a fresh layout went through showAll,
    // which set them all.
    for (uint32_t i : shown_) {
        Entry& entry = entries_[i];
        if (entry.pass != pass_ && entry.node->isVisible()) entry.node->setVisible(false);
    }
    shown_.swap(now);
}
