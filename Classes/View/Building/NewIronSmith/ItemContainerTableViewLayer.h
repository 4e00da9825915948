#pragma once
// The smithy's grid of owned things (materials, gems, ingredients,
// equipment): a scrolling table of rows of four cells over any cell class W
// that offers a value record W::Info, create(), updateItem(Info*), getInfo()
// and a content size whose width is the step between columns.
//
// The grid owns the records; rows and cells hold pointers into them, and
// every replacement of the records reloads the table at once, so no pointer
// outlives its record. Rows and cells are made on demand and reused: a row
// hides the cells it does not need. A tap on a shown cell goes to
// onItemClicked; a handler that changed records in place asks, through
// setNeedResetTableView, for a reload that keeps the list where it is.
//
// GL thread only.

#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "View/TableViewLayer.h"
#include "View/Widget/UIWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"

namespace item_grid {

inline constexpr int kItemsPerRow = 4;
inline constexpr float kBottomBorder = 150;
inline constexpr const char* kTipLayout = "new/forge_new_17_1";

// Rows for n records: 0 for none, 1 for 1 to 4, 2 for 5 to 8.
inline int rowCount(std::size_t records) {
    return static_cast<int>(std::ceil(static_cast<double>(records) / kItemsPerRow));
}

}  // namespace item_grid

// One row of up to four cells side by side.
template <typename W>
class ItemsContainerWidget : public UIWidget {
public:
    using Info = typename W::Info;

    static ItemsContainerWidget* create() { return engine::initAutoreleased(new (std::nothrow) ItemsContainerWidget()); }

    bool init() override { return UIWidget::init(); }

    // Shows the records in order; cells past the last record stay hidden.
    void updateItems(const std::vector<Info*>& infos) {
        for (W* item : items) item->setVisible(false);
        for (std::size_t k = 0; k < infos.size(); ++k) {
            W* item = nullptr;
            if (k < items.size()) {
                item = items[k];
                item->updateItem(infos[k]);
            } else {
                item = W::create();
                if (item == nullptr) continue;
                addChild(item);
                item->updateItem(infos[k]);
                item->setPosition(engine::Vec2(static_cast<float>(items.size()) * item->getContentSize().width, 0));
                items.push_back(item);
            }
            item->setVisible(true);
        }
    }
    // Every cell draws its own record again.
    void updateItems() {
        for (W* item : items) item->updateItem(item->getInfo());
    }
    // The first shown cell under the touch goes to onItemClicked.
    bool onClick(engine::Touch* touch) {
        for (W* item : items) {
            if (ui_is_clicked(item, touch)) {
                onItemClicked(item);
                return true;
            }
        }
        return false;
    }

    const std::vector<W*>& getItems() const { return items; }

    std::function<void(W*)> onItemClicked = [](W*) {};

protected:
    ItemsContainerWidget() = default;

    std::vector<W*> items;
};

template <typename W>
class ItemContainerTableViewLayer : public TableViewLayer {
public:
    using Info = typename W::Info;
    using Row = ItemsContainerWidget<W>;

    static ItemContainerTableViewLayer* create() {
        return engine::initAutoreleased(new (std::nothrow) ItemContainerTableViewLayer());
    }

    bool init() override {
        if (!TableViewLayer::init()) return false;
        actualHeight = viewHeight;
        topBorder = getUIResourceMenuHeight();
        bottomBorder = item_grid::kBottomBorder;
        cellWidth = viewWidth;
        cellHeight = 1;
        initTableView();
        if (tableView != nullptr) addWidget(tableView->getContainer(), tipWidget, item_grid::kTipLayout, engine::Vec2(0, 0));
        clearTip();
        return true;
    }

    // Applies from the next reload.
    void setItemHeight(float height) { cellHeight = height; }
    void setScrollEnabled(bool enabled) {
        scrollEnabled = enabled;
        if (tableView != nullptr) tableView->setTouchEnabled(enabled);
    }
    bool isScrollEnabled() const { return scrollEnabled; }

    // Copies the records and reloads: in place, or from the first row.
    void updateItems(const std::vector<Info>& records, bool holdPosition) {
        infos = records;
        if (holdPosition) {
            resetTableViewAndHoldPosition();
        } else {
            resetTableView();
        }
    }
    // Every shown row draws its cells again from their records, no reload.
    void updateItems() {
        for (const auto& entry : visibleItems) {
            if (auto* row = dynamic_cast<Row*>(entry.second)) row->updateItems();
        }
    }

    std::vector<Info*> getInfos() {
        std::vector<Info*> all;
        all.reserve(infos.size());
        for (Info& info : infos) all.push_back(&info);
        return all;
    }
    std::vector<Info*> getInfos(int row) {
        std::vector<Info*> shown;
        if (row < 0) return shown;
        const std::size_t first = static_cast<std::size_t>(row) * item_grid::kItemsPerRow;
        for (std::size_t i = first; i < infos.size() && i < first + item_grid::kItemsPerRow; ++i) {
            shown.push_back(&infos[i]);
        }
        return shown;
    }
    const std::vector<Info>& getRecords() const { return infos; }

    void setNeedResetTableView() { needReset = true; }
    bool isNeedResetTableView() const { return needReset; }

    void setTip(const std::string& key, float offset) {
        engine::Text* text = ui_get_child_text(tipWidget, "Label_up");
        if (UI_REQUIRE(text)) {
            // A cleared tip is down, not an empty line.
            text->setVisible(!key.empty());
            game::ui::setTextIfDiffers(text, LanguageConfig::getInstance()->getString(key));
        }
        if (tipWidget != nullptr) tipWidget->setPositionY(-offset);
    }
    void clearTip() { setTip("", 0); }
    engine::Widget* getTipWidget() const { return tipWidget; }

    bool onClick(engine::Touch* touch) override {
        for (const auto& entry : visibleItems) {
            auto* row = dynamic_cast<Row*>(entry.second);
            if (row == nullptr || !row->onClick(touch)) continue;
            if (needReset) {
                needReset = false;
                resetTableViewAndHoldPosition();
            }
            return true;
        }
        return false;
    }

    engine::Widget* createItem(int32_t /*index*/) override { return Row::create(); }

    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        engine::Widget* item = nullptr;
        engine::TableCell* cell = cellWithItem(table, idx, &item);
        if (item != nullptr) {
            item->setEnabled(false);
            updateItemsContainer(dynamic_cast<Row*>(item), getInfos(static_cast<int>(idx)));
        }
        return cell;
    }
    ssize_t numberOfCellsInTableView(engine::TableView* /*table*/) override { return item_grid::rowCount(infos.size()); }

    void updateItemsContainer(Row* row, const std::vector<Info*>& shown) {
        if (row == nullptr) return;
        row->updateItems(shown);
        row->onItemClicked = onItemClicked;
    }

    // The table takes touches only while scrolling is on and no window is up.
    void updateTableViewStatus(float elapsed) override {
        TableViewLayer::updateTableViewStatus(elapsed);
        if (tableView != nullptr && !scrollEnabled) tableView->setTouchEnabled(false);
    }

    std::function<void(W*)> onItemClicked = [](W*) {};

protected:
    ItemContainerTableViewLayer() = default;

    std::vector<Info> infos;
    engine::Widget* tipWidget = nullptr;
    bool needReset = false;
    bool scrollEnabled = true;
};
