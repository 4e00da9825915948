/*
 * Feeds a table view from one shared list of grave records. updateTableView() stores the list and
 * resets the table, and the callbacks below then read the row count and each row's record from
 * that same list. A null list counts as an empty table.
 */
#include <new>

#include "View/Building/Grave/NewBuildingGraveTableViewLayer.h"

#include "Constants/ui/widget_util.h"
#include "Data/Building/GraveData.h"
#include "View/Building/Grave/NewBuildingGraveTableWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

NewBuildingGraveTableViewLayer* NewBuildingGraveTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingGraveTableViewLayer());
}

NewBuildingGraveTableViewLayer::~NewBuildingGraveTableViewLayer() = default;

bool NewBuildingGraveTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    // The borders and cell sizes are set before initTableView(), so they are in place when it
    // runs.
    topBorder = getUIResourceMenuHeight() + 160 + 45 + 80;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = 100;
    initTableView();
    return true;
}

bool NewBuildingGraveTableViewLayer::onClick(engine::Touch* /*touch*/) { return false; }

engine::Size NewBuildingGraveTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(viewWidth, kCellHeight);
}

ssize_t NewBuildingGraveTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return list != nullptr ? static_cast<ssize_t>(list->size()) : 0;
}

engine::Widget* NewBuildingGraveTableViewLayer::createItem(int32_t /*index*/) {
    return NewBuildingGraveTableWidget::create();
}

engine::TableCell* NewBuildingGraveTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (list == nullptr) return nullptr;
    // The index is checked before it becomes an unsigned subscript, so a negative one is logged
    // and never reaches the list.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list->size()) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    // Each request refills the row from the record at idx, so a row widget that served another
    // index shows the right record.
    if (auto* row = dynamic_cast<NewBuildingGraveTableWidget*>(item)) row->updateCell((*list)[static_cast<std::size_t>(idx)]);
    return cell;
}

void NewBuildingGraveTableViewLayer::updateTableView(const std::shared_ptr<GraveList>& shown) {
    if (shown == nullptr) return;
    list = shown;
    resetTableView();
}
