#pragma once
// A vertical table of equal rows built on demand: the table asks only for the
// rows in view and reuses the cells that scroll out of it. The row widget of a
// cell is its child with tag 100; visibleItems maps each row that has a cell
// to that widget. A release inside the table that does not end a scroll or a
// fling is a tap for the screen's onClick; one in the bands above or below
// never is. While a window of the main scene is open the table does not
// scroll under the finger.
//
// GL thread only.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "View/TouchChainNode.h"
#include "base/Log.h"
#include "ui/TableView.h"

class TouchChainOwner;

namespace engine {
class Widget;
}

class TableViewLayer : public TouchChainNode, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // The tag of a cell's row widget.
    static constexpr int kItemTag = 100;
    // Seconds between two checks of the main scene's windows.
    static constexpr float kStatusInterval = 1.0f / 30;

    ~TableViewLayer() override;

    virtual bool onClick(engine::Touch* touch) = 0;
    // The parent as a touch-chain owner, or null.
    virtual TouchChainOwner* getOwner();
    virtual float getActualHeight();
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;
    // The row widget of the cell leaves visibleItems.
    void tableCellWillRecycle(engine::TableView* table, engine::TableCell* cell) override;
    // A new value re-lays and reloads the table.
    virtual void setTopBorder(int32_t value);
    float getTopBorder() const { return topBorder; }
    virtual void setBottomBorder(int32_t value);
    virtual int32_t getOnClickEffect();
    virtual void updateTableViewStatus(float elapsed);
    virtual void initTableView();
    virtual void resetTableView();
    // Reloads and keeps the rows in view where they were.
    virtual void resetTableViewAndHoldPosition();
    // Only logs sizes that are not usable.
    virtual void checkProperties();
    // A clone of itemTemplate; null (logged) without one.
    virtual engine::Widget* createItem(int32_t index);

    void onExit() override;
    bool touchesBegan(const Touches& touches, engine::Event* event) override;
    bool touchesMoved(const Touches& touches, engine::Event* event) override;
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    bool touchesCancelled(const Touches& touches, engine::Event* event) override;
    bool isMoving() override;

    bool onClickWrapper(engine::Touch* touch);

    engine::TableView* getTableView() const { return tableView; }
    const std::unordered_map<int32_t, engine::Widget*>& getVisibleItems() const { return visibleItems; }

protected:
    TableViewLayer();

    // The cell pattern of the screens: a reused cell's row widget, or a new
    // cell with a new row from createItem; the row is placed, its own touch
    // handling off, and recorded in visibleItems. Null when no row was made.
    engine::TableCell* cellWithItem(engine::TableView* table, ssize_t idx, engine::Widget** item);
    // The index of the visible row the touch lands on; false when none.
    bool clickedVisibleRow(engine::Touch* touch, ssize_t* index) const;
    // The tap offered to each visible row of the kind in turn (its onClick)
    // until one takes it; false when none does.
    template <typename Row>
    bool clickVisibleRows(engine::Touch* touch) {
        for (const auto& entry : visibleItems) {
            auto* row = dynamic_cast<Row*>(entry.second);
            if (row != nullptr && row->onClick(touch)) return true;
        }
        return false;
    }
    // cellWithItem for a list of count rows of one kind: the row (null when it
    // is of another kind); an index outside the list logs and gives an empty cell.
    template <typename Row>
    engine::TableCell* rowCell(engine::TableView* table, ssize_t idx, std::size_t count, Row** row) {
        *row = nullptr;
        if (idx < 0 || static_cast<std::size_t>(idx) >= count) {
            engine::Log::assertion("TableViewLayer", __func__, __LINE__);
            return engine::TableCell::create();
        }
        engine::Widget* item = nullptr;
        engine::TableCell* cell = cellWithItem(table, idx, &item);
        *row = dynamic_cast<Row*>(item);
        return cell != nullptr ? cell : engine::TableCell::create();
    }

    engine::TableView* tableView = nullptr;
    float actualHeight = 0;
    float viewWidth = 0;
    float viewHeight = 0;
    float topBorder = 0;
    float bottomBorder = 0;
    float cellWidth = 0;
    float cellHeight = 0;
    std::unordered_map<int32_t, engine::Widget*> visibleItems{10};
    engine::Widget* itemTemplate = nullptr;

private:
    bool statusScheduled_ = false;
};
