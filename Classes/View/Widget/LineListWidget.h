#pragma once
// A fixed-size list of reward lines of one record kind, each line as tall as
// the others: a line_table table over the whole widget, one line widget per
// cell made by createItem and refilled by updateItem. Lines take no taps.
// GL thread only.

#include <cstddef>
#include <utility>
#include <vector>

#include "View/Widget/LineTable.h"
#include "View/Widget/UIWidget.h"
#include "ui/TableView.h"

template <typename Line>
class LineListWidget : public UIWidget, public engine::TableViewDataSource {
public:
    ~LineListWidget() override {
        if (tableView != nullptr) tableView->setDataSource(nullptr);
    }

    engine::Size tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) override {
        return engine::Size(getContentSize().width, lineHeight);
    }
    ssize_t numberOfCellsInTableView(engine::TableView* /*table*/) override {
        return static_cast<ssize_t>(lines.size());
    }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        return line_table::lineCell(table, 0, [this] { return createItem(); },
                                    [this, idx](engine::Widget* line) { updateItem(line, idx); });
    }
    virtual engine::Widget* createItem() = 0;
    virtual void updateItem(engine::Widget* line, ssize_t idx) = 0;

    engine::TableView* getTableView() const { return tableView; }

protected:
    LineListWidget() = default;

    bool initLines(const engine::Size& size, float height) {
        if (!UIWidget::init()) return false;
        lineHeight = height;
        setContentSize(size);
        setAnchorPoint(engine::Vec2(0, 0));
        tableView = line_table::addTable(this, this, size);
        return tableView != nullptr;
    }
    void setLines(std::vector<Line> replaced) {
        lines = std::move(replaced);
        if (tableView != nullptr) tableView->reloadData();
    }
    // The line of the index, or null outside the list.
    const Line* lineAt(ssize_t idx) const {
        return idx >= 0 && static_cast<std::size_t>(idx) < lines.size() ? &lines[static_cast<std::size_t>(idx)] : nullptr;
    }

    std::vector<Line> lines;

private:
    engine::TableView* tableView = nullptr;
    float lineHeight = 0;
};
