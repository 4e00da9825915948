#pragma once
// A list of one row widget kind, each row filled from its own record and as
// tall as that record asks (Row::getHeight), a tap handed to the visible rows
// in turn. Row gives Info, create(), getHeight(const Info&), updateInfo(const
// Info&) and onClick(Touch*). GL thread only.

#include <cstddef>
#include <vector>

#include "View/TableViewLayer.h"
#include "ui/TableCell.h"

template <typename Row>
class InfoRowsTableViewLayer : public TableViewLayer {
public:
    using Info = typename Row::Info;

    ssize_t numberOfCellsInTableView(engine::TableView* /*table*/) override {
        return static_cast<ssize_t>(rows.size());
    }
    engine::Size tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) override {
        if (idx < 0 || static_cast<std::size_t>(idx) >= heights.size()) return engine::Size(0, 0);
        return engine::Size(viewWidth, heights[static_cast<std::size_t>(idx)]);
    }
    engine::Widget* createItem(int32_t /*index*/) override { return Row::create(); }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        engine::Widget* row = nullptr;
        engine::TableCell* cell = rowCell(table, idx, rows.size(), &row);
        updateItem(row, idx);
        return cell;
    }
    void updateItem(engine::Widget* row, ssize_t idx) {
        auto* widget = dynamic_cast<Row*>(row);
        if (widget == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return;
        widget->updateInfo(rows[static_cast<std::size_t>(idx)]);
        rowFilled(widget);
    }
    bool onClick(engine::Touch* touch) override {
        for (const auto& [index, row] : visibleItems) {
            auto* widget = dynamic_cast<Row*>(row);
            if (widget != nullptr && widget->onClick(touch)) return true;
        }
        return false;
    }

    const std::vector<Info>& getRows() const { return rows; }

protected:
    // The list's init: between the borders, rows as wide as the view, each as
    // tall as its record asks.
    bool initRows(float top, float bottom) {
        if (!TableViewLayer::init()) return false;
        topBorder = top;
        bottomBorder = bottom;
        cellWidth = viewWidth;
        cellHeight = 1;
        initTableView();
        return true;
    }
    // Appends the records and shows the list again.
    void addRows(const std::vector<Info>& more) {
        for (const Info& info : more) {
            rows.push_back(info);
            heights.push_back(Row::getHeight(info));
        }
        resetTableView();
    }
    // A row just filled, for what a list hangs on its rows.
    virtual void rowFilled(Row* /*row*/) {}

private:
    std::vector<float> heights;
    std::vector<Info> rows;
};
