/*
 * Shows a long list with cells only for the rows in view. reloadData turns the data source's row
 * sizes into running totals in positions_, and the lookups between rows and container points work
 * from these. Whenever the container moves, layoutCells hands cells that left the view to recycle
 * and asks the data source for the missing ones, which may reuse a cell through dequeueCell. live_
 * and recycled_ each own one reference to every cell they hold, and touchedCell_ owns another.
 * layingOut_ keeps layouts and reloads from nesting.
 */
#include "ui/TableView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "core/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    table->setDataSource(dataSource);
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

TableView::TableView() = default;

TableView::~TableView() {
    for (auto& entry : live_) entry.second->release();
    for (TableCell* cell : recycled_) cell->release();
    if (touchedCell_) touchedCell_->release();
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ZoomScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(Direction::Vertical);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ZoomScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (loaded_) reloadData();
}

void TableView::setViewSize(const Size& size) {
    ZoomScrollView::setViewSize(size);
    if (loaded_) {
        // The visible rows depend on the view's size too, so cells are laid out here even if the
        // container stays where it is.
        updateContentSize();
        layoutCells();
    }
}

// ---- rows

void TableView::reloadData() {
    if (!ENGINE_CHECK(!layingOut_, "reloadData while the table lays out its cells")) return;
    layingOut_ = true;
    while (!live_.empty()) {
        TableCell* cell = live_.begin()->second;
        // The entry leaves live_ before recycle runs, since recycle can call the delegate and
        // takes over the entry's reference.
        live_.erase(live_.begin());
        recycle(cell);
    }
    ssize_t count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    if (count < 0) count = 0;
    // One more entry than rows: heights 40, 60 and 50 give 0, 40, 100, 150, so row i spans
    // positions_[i] to positions_[i + 1] and the last entry is the total.
    positions_.assign(static_cast<std::size_t>(count) + 1, 0.0);
    const bool vertical = isVerticalTable();
    for (ssize_t i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        float extent = vertical ? size.height : size.width;
        // Bad sizes count as 0, which keeps positions_ from decreasing, as the binary searches
        // require.
        if (!std::isfinite(extent) || extent < 0) extent = 0;
        positions_[static_cast<std::size_t>(i) + 1] = positions_[static_cast<std::size_t>(i)] + extent;
    }
    loaded_ = true;
    // Cleared before the container is placed below, because layoutCells returns at once while this
    // is set.
    layingOut_ = false;
    // The rows under a fling are gone.
    unscheduleDeaccelerateScrolling();
    updateContentSize();
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    Vec2 start = hi;  // the first row's edge at the view's near edge
    // Top-down rows begin at the container's upper edge, which is in view at the lowest y offset.
    if (vertical && fillOrder_ == VerticalFillOrder::TopDown) start = Vec2(hi.x, lo.y);
    setContentOffset(clampOffset(start, lo, hi));
}

TableCell* TableView::dequeueCell() {
    if (recycled_.empty()) return nullptr;
    TableCell* cell = recycled_.back();
    recycled_.pop_back();
    cell->autorelease();  // the recycled list's reference
    return cell;
}

TableCell* TableView::cellAtIndex(ssize_t idx) const {
    auto found = live_.find(idx);
    return found == live_.end() ? nullptr : found->second;
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    if (idx < 0 || idx >= getCellCount()) return Vec2();
    const auto i = static_cast<std::size_t>(idx);
    if (!isVerticalTable()) return Vec2(static_cast<float>(positions_[i]), 0);
    if (fillOrder_ == VerticalFillOrder::BottomUp) return Vec2(0, static_cast<float>(positions_[i]));
    // A cell is placed by its lower edge, with y pointing up. For heights 40, 60 and 50, row 0
    // sits at 150 - 40 = 110 and row 2 at 0.
    return Vec2(0, static_cast<float>(positions_.back() - positions_[i + 1]));
}

ssize_t TableView::indexFromOffset(const Vec2& containerPoint) const {
    const ssize_t count = getCellCount();
    if (count == 0) return TableCell::kInvalidIndex;
    const double total = positions_.back();
    double along = containerPoint.x;
    if (isVerticalTable()) {
        along = fillOrder_ == VerticalFillOrder::BottomUp ? containerPoint.y : total - containerPoint.y;
    }
    // Written as a negation so that NaN is refused too. The total itself is already outside the
    // last row.
    if (!(along >= 0) || along >= total) return TableCell::kInvalidIndex;
    // The row is the last one starting at or before the point: with starts 0, 40 and 100, a point
    // at 40 belongs to row 1. Rows of zero extent are passed over.
    const auto row = std::upper_bound(positions_.begin(), positions_.end(), along) - positions_.begin() - 1;
    return std::min<ssize_t>(std::max<ssize_t>(row, 0), count - 1);
}

bool TableView::visibleRange(ssize_t& first, ssize_t& last) const {
    const ssize_t count = getCellCount();
    if (count == 0 || !container_) return false;
    const double total = positions_.back();
    const Vec2 offset = getContentOffset();
    const double zoom = getZoomScale();
    const Size& view = getViewSize();
    // Turns the view's edges into container coordinates, undoing the offset and then the zoom.
    double from = -offset.x / zoom;
    double to = (view.width - offset.x) / zoom;
    if (isVerticalTable()) {
        const double bottom = -offset.y / zoom;
        const double top = (view.height - offset.y) / zoom;
        // Top-down distances are measured from the container's upper edge, so the view's top
        // becomes the start of the range.
        from = fillOrder_ == VerticalFillOrder::BottomUp ? bottom : total - top;
        to = fillOrder_ == VerticalFillOrder::BottomUp ? top : total - bottom;
    }
    if (!(to > 0) || !(from < total)) return false;
    // A row counts when it overlaps the view; one that only touches its edge does not.
    const auto begin = positions_.begin();
    // With totals 0, 40, 100, 150, a view 100 high and offset -50 at zoom 1, top-down gives from =
    // 0 and to = 100, so rows 0 and 1 are visible.
    first = std::max<ssize_t>(std::upper_bound(begin, positions_.end(), from) - begin - 1, 0);
    last = std::min<ssize_t>(std::lower_bound(begin, positions_.end(), to) - begin - 1, count - 1);
    return first <= last;
}

void TableView::onContainerMoved() { layoutCells(); }

void TableView::layoutCells() {
    // Adding or removing cells and calling the data source or delegate may move the container
    // again; the flag stops that from re-entering while live_ is being changed.
    if (layingOut_ || !container_) return;
    ssize_t first = 0;
    ssize_t last = -1;
    const bool any = loaded_ && visibleRange(first, last);
    layingOut_ = true;
    for (auto it = live_.begin(); it != live_.end();) {
        TableCell* cell = it->second;
        // A cell that was moved to another parent is dropped even if its row is still visible.
        if (any && it->first >= first && it->first <= last && cell->getParent() == container_) {
            ++it;
            continue;
        }
        it = live_.erase(it);
        recycle(cell);
    }
    if (!any || !dataSource_) {
        layingOut_ = false;
        return;
    }
    for (ssize_t i = first; i <= last; ++i) {
        if (live_.count(i)) continue;
        TableCell* cell = dataSource_->tableCellAtIndex(this, i);
        // A refused row gets no entry in live_, so the next layout asks for it again.
        if (!ENGINE_CHECK(cell, "table data source gave no cell")) continue;
        if (!ENGINE_CHECK(!cell->getParent(), "table cell given for a row already has a parent")) continue;
        // This reference becomes the one live_ owns. It is taken before the recycled list's
        // reference is released below, so the cell cannot be destroyed in between.
        cell->retain();
        auto waiting = std::find(recycled_.begin(), recycled_.end(), cell);
        if (waiting != recycled_.end()) {  // given again without dequeueCell
            recycled_.erase(waiting);
            cell->release();
        }
        cell->setIdx(i);
        cell->setPosition(offsetFromIndex(i));
        container_->addChild(cell);
        live_[i] = cell;
    }
    layingOut_ = false;
    // The largest number of cells live at once sets how many recycle lets wait.
    mostLive_ = std::max(mostLive_, live_.size());
}

// Takes over the live list's reference to the cell.
void TableView::recycle(TableCell* cell) {
    // Done first, so the delegate gets the unhighlight while the cell still has its index.
    if (cell == touchedCell_) unhighlightTouchedCell();
    if (cell->getParent() == container_ && tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    // Tested again because the delegate just called may have moved the cell.
    if (cell->getParent() != container_) {  // taken elsewhere: not ours to reuse
        cell->release();
        return;
    }
    container_->removeChild(cell, true);
    cell->reset();
    // The reference that came from live_ now belongs to this list.
    recycled_.push_back(cell);
    // No more wait than could ever be shown at once.
    while (recycled_.size() > std::max<std::size_t>(mostLive_, 1)) {
        // The front has waited longest, as dequeueCell takes from the back.
        recycled_.front()->release();
        recycled_.erase(recycled_.begin());
    }
}

void TableView::updateContentSize() {
    const float total = positions_.empty() ? 0.0f : static_cast<float>(positions_.back());
    const Size& view = getViewSize();
    // Across the scrolling direction the content is exactly as large as the view.
    setContentSize(isVerticalTable() ? Size(view.width, total) : Size(total, view.height));
}

// ---- touches

void TableView::setTouchedCell(TableCell* cell) {
    // Retaining before releasing keeps the cell alive when the same one is set again.
    if (cell) cell->retain();
    if (touchedCell_) touchedCell_->release();
    touchedCell_ = cell;
}

void TableView::unhighlightTouchedCell() {
    if (!touchedCell_) return;
    TableCell* cell = touchedCell_;
    cell->retain();
    // Cleared before the delegate is told, so a handler that reloads the table does not cause a
    // second unhighlight. The local retain keeps the cell alive through the call.
    setTouchedCell(nullptr);
    if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
    cell->release();
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ZoomScrollView::onTouchBegan(touch, event)) return false;
    // A row is pressed by a single finger only; a second one ends the press.
    if (touches_.size() != 1) {
        unhighlightTouchedCell();
        return true;
    }
    // Null when the point is beyond the rows or its row has no cell, and this then clears the
    // touched cell.
    TableCell* cell = cellAtIndex(indexFromOffset(container_->convertTouchToNodeSpace(touch)));
    setTouchedCell(cell);
    if (cell && tableDelegate_) tableDelegate_->tableCellHighlight(this, cell);
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ZoomScrollView::onTouchMoved(touch, event);
    if (touchedCell_ && (isTouchMoved() || touches_.size() != 1)) unhighlightTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    retain();  // a touched cell's handler may close the screen that holds the table
    // Read before the delegate and the base handler run, as either may change touches_.
    const bool onlyTouch = touches_.size() == 1 && touches_[0] == touch;
    if (touchedCell_ && onlyTouch && !isTouchMoved()) {
        TableCell* cell = touchedCell_;
        cell->retain();
        setTouchedCell(nullptr);
        const bool inside = containsWorldPoint(touch->getLocation());
        if (tableDelegate_) {
            tableDelegate_->tableCellUnhighlight(this, cell);
            // The unhighlight handler may have removed the cell, so its parent is checked before
            // the tap is reported. Lifting the finger outside the table only unhighlights.
            if (inside && cell->getParent() == container_) tableDelegate_->tableCellTouched(this, cell);
        }
        cell->release();
    } else if (onlyTouch) {
        unhighlightTouchedCell();
    }
    ZoomScrollView::onTouchEnded(touch, event);
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    if (touches_.size() == 1 && touches_[0] == touch) unhighlightTouchedCell();
    ZoomScrollView::onTouchCancelled(touch, event);
}

void TableView::cleanup() {
    ZoomScrollView::cleanup();
    // Drops the reference without telling the delegate.
    setTouchedCell(nullptr);
}

void TableView::describe(NodeDescription& out) const {
    ZoomScrollView::describe(out);
    out.fields.emplace_back("rows", std::to_string(getCellCount()));
    out.fields.emplace_back("order", fillOrder_ == VerticalFillOrder::TopDown ? "top-down" : "bottom-up");
}

}  // namespace engine
