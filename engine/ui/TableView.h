#pragma once
// A scroll view of rows: a data source tells the row count, each row's size
// and the cell that shows a row; the table asks only for the rows in view,
// places their cells in its container (the container's children are exactly
// the live cells) and takes back the cells that scroll out of view for
// reuse through dequeueCell. Rows run top-down (row 0 at the top) or
// bottom-up (row 0 at the bottom); a horizontal table runs left to right.
//
// Row sizes and the count are read on reloadData only; scrolling costs the
// rows in view and a binary search, whatever the row count. GL thread only.

#include <map>
#include <sys/types.h>
#include <vector>

#include "ui/TableCell.h"
#include "ui/ZoomScrollView.h"

namespace engine {

class TableView;

// Not retained: it must outlive the table or be cleared first.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of one row; by default cellSizeForTable for every row.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* /*table*/) { return Size(); }
    // The cell showing the row: a reused one from dequeueCell or a new one.
    virtual TableCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

// Not retained: it must outlive the table or be cleared first.
class TableViewDelegate : public ZoomScrollViewDelegate {
public:
    // A tap released on the cell it began on, without a drag.
    virtual void tableCellTouched(TableView* /*table*/, TableCell* /*cell*/) {}
    // A finger is down on the cell, and it was lifted or moved away.
    virtual void tableCellHighlight(TableView* /*table*/, TableCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableCell* /*cell*/) {}
    // The cell leaves the view for reuse; it still shows its row.
    virtual void tableCellWillRecycle(TableView* /*table*/, TableCell* /*cell*/) {}
};

class TableView : public ZoomScrollView {
public:
    enum class VerticalFillOrder { TopDown = 0, BottomUp = 1 };

    // A vertical, top-down table of the given view size (null when the size is
    // not usable). Nothing is asked of the data source before reloadData.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);

    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // The table delegate also hears the scroll view's moves and zooms.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getTableViewDelegate() const { return tableDelegate_; }

    // A new order lays out the rows again once they have been loaded.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Recycles every live cell, asks the row count and sizes again, goes to
    // the first row (the top for top-down, the bottom for bottom-up) and asks
    // for the cells in view. Refused while the table recycles or asks for cells.
    void reloadData();
    // A recycled cell to show a row again, or null when none waits.
    TableCell* dequeueCell();
    // The live cell of a row, or null.
    TableCell* cellAtIndex(ssize_t idx) const;
    // The row count of the last reload.
    ssize_t getCellCount() const { return static_cast<ssize_t>(positions_.empty() ? 0 : positions_.size() - 1); }
    std::size_t getLiveCellCount() const { return live_.size(); }
    std::size_t getRecycledCellCount() const { return recycled_.size(); }
    // Where a row's cell stands in the container (its lower-left corner).
    Vec2 offsetFromIndex(ssize_t idx) const;
    // The row under a container point, or kInvalidIndex.
    ssize_t indexFromOffset(const Vec2& containerPoint) const;

    void setViewSize(const Size& size) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void cleanup() override;
    void describe(NodeDescription& out) const override;

protected:
    TableView();
    void onContainerMoved() override;
    void onTouchesDropped() override { unhighlightTouchedCell(); }

private:
    bool isVerticalTable() const { return getDirection() != Direction::Horizontal; }
    // The rows that meet the view, as [first, last]; false when none does.
    bool visibleRange(ssize_t& first, ssize_t& last) const;
    void layoutCells();
    void recycle(TableCell* cell);
    void updateContentSize();
    void setTouchedCell(TableCell* cell);
    void unhighlightTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    // positions_[i]: where row i starts along the rows, from the first row's
    // edge; positions_[count]: their whole length. Empty before a reload.
    std::vector<double> positions_;
    std::map<ssize_t, TableCell*> live_;  // row -> cell, retained
    std::vector<TableCell*> recycled_;    // retained, oldest first
    std::size_t mostLive_ = 0;            // the most cells live at once
    TableCell* touchedCell_ = nullptr;    // retained
    bool loaded_ = false;
    bool layingOut_ = false;  // recycling or asking for cells: no reload now
};

}  // namespace engine
