/*
 * Drives a vertical table from a layer in the touch chain: a subclass supplies the cell sizes and
 * rows, and initTableView creates the table, fits it between the two borders and reloads it. As
 * the table asks for cells, cellWithItem records the row of each index in visibleItems and
 * tableCellWillRecycle takes it out again, so that tap lookups can go through that map. A release
 * is offered as a tap only after the scroll gate, the moving test and the table's bounds have let
 * it through.
 */
#include "View/TableViewLayer.h"

#include "View/MainScene.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainOwner.h"
#include "View/UIManager.h"
#include "View/TouchChainTap.h"
#include "View/ViewConstants.h"
#include "Constants/ui/ui.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "ui/Widget.h"

namespace {

const char* const kStatusKey = "table_view_status";

}  // namespace

// cellWidth and cellHeight stay 0 here: unless they are set before initTableView runs,
// checkProperties logs them.
TableViewLayer::TableViewLayer() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    viewWidth = size.width;
    viewHeight = size.height;
    actualHeight = size.height;
    touchChainEnabled = true;
}

// The table holds this layer as data source and delegate: it must not call
// back once the layer is gone.
TableViewLayer::~TableViewLayer() {
    if (tableView != nullptr) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    tableView = nullptr;
    itemTemplate = nullptr;
}

TouchChainOwner* TableViewLayer::getOwner() { return dynamic_cast<TouchChainOwner*>(getParent()); }

float TableViewLayer::getActualHeight() { return actualHeight; }

engine::Size TableViewLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(cellWidth, cellHeight);
}

// No work here: taps are handled in touchesEnded, not through the table's cell callbacks.
void TableViewLayer::tableCellTouched(engine::TableView*, engine::TableCell*) {}
void TableViewLayer::tableCellHighlight(engine::TableView*, engine::TableCell*) {}
void TableViewLayer::tableCellUnhighlight(engine::TableView*, engine::TableCell*) {}

void TableViewLayer::tableCellWillRecycle(engine::TableView*, engine::TableCell* cell) {
    if (cell == nullptr) return;
    engine::Node* item = cell->getChildByTag(kItemTag);
    if (item == nullptr) return;
    // Matched by widget, since the cell is not asked for its index. The erase invalidates the
    // iterator, hence the return straight after it.
    for (auto it = visibleItems.begin(); it != visibleItems.end(); ++it) {
        if (it->second == item) {
            visibleItems.erase(it);
            return;
        }
    }
}

void TableViewLayer::setTopBorder(int32_t value) {
    const float border = static_cast<float>(value);
    if (border == topBorder) return;
    topBorder = border;
    initTableView();
}

void TableViewLayer::setBottomBorder(int32_t value) {
    const float border = static_cast<float>(value);
    if (border == bottomBorder) return;
    bottomBorder = border;
    initTableView();
}

int32_t TableViewLayer::getOnClickEffect() { return UI_CLICK_SOUND_ID; }

void TableViewLayer::updateTableViewStatus(float) {
    if (tableView == nullptr) return;
    // The registered main scene, whichever scene runs.
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Written anew at each tick, so a value set elsewhere lasts only until the next one.
    tableView->setTouchEnabled(!scene->isChildWindowShowing());
}

void TableViewLayer::initTableView() {
    checkProperties();
    // With a view height of 960 and borders of 100 above and 80 below, the table is 780 high and
    // starts at y = 80, so its top edge lies at 860.
    const engine::Size size(viewWidth, viewHeight - topBorder - bottomBorder);
    setContentSize(size);
    if (tableView == nullptr) {
        tableView = engine::TableView::create(this, size);
        // tableView stays null and no timer is started, so the next call tries to create the table
        // again.
        if (tableView == nullptr) {
            ENGINE_ASSERT_LOG();
            return;
        }
        addChild(tableView);
    }
    tableView->setViewSize(size);
    tableView->setDirection(engine::ZoomScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView->setLocalZOrder(400);
    tableView->setAnchorPoint(engine::Vec2(0, 0));
    tableView->setPosition(0, bottomBorder);
    tableView->setDelegate(this);
    tableView->reloadData();
    // Border changes run this method again; the flag keeps it to one timer until onExit clears it.
    if (!statusScheduled_) {
        schedule([this](float dt) { updateTableViewStatus(dt); }, kStatusInterval, kStatusKey);
        statusScheduled_ = true;
    }
}

void TableViewLayer::resetTableView() {
    if (tableView != nullptr) tableView->reloadData();
}

void TableViewLayer::resetTableViewAndHoldPosition() {
    if (tableView == nullptr) return;
    const engine::Vec2 offset = tableView->getContentOffset();
    const float oldHeight = tableView->getContentSize().height;
    resetTableView();
    const float newHeight = tableView->getContentSize().height;
    // The offset is that of the content's lower edge, so keeping the top still means shifting by
    // the change in height. From 1000 to 1200 high, an offset of -400 becomes -600, and the top
    // stays at 600.
    tableView->setContentOffset(engine::Vec2(offset.x, offset.y + (oldHeight - newHeight)), false);
}

void TableViewLayer::checkProperties() {
    const float values[] = {viewWidth, viewHeight, actualHeight, cellWidth, cellHeight};
    for (float value : values) {
        // The negated comparison catches NaN as well as zero and negative values.
        if (!(value > 0)) ::engine::Log::assertion(__FILE__, "checkProperties", __LINE__);
    }
}

engine::Widget* TableViewLayer::createItem(int32_t) {
    if (itemTemplate == nullptr) {
        ::engine::Log::assertion(__FILE__, "createItem", __LINE__);
        return nullptr;
    }
    return itemTemplate->clone();
}

engine::TableCell* TableViewLayer::cellWithItem(engine::TableView* table, ssize_t idx, engine::Widget** item) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell != nullptr) {
        // A reused row still shows what its earlier index put there; the caller has to fill it
        // again for idx.
        row = dynamic_cast<engine::Widget*>(cell->getChildByTag(kItemTag));
    } else {
        cell = engine::TableCell::create();
        if (cell == nullptr) return nullptr;
        cell->setLocalZOrder(500);
    }
    // Reached by a new cell and by a reused one without a row widget. If createItem gives null,
    // the bare cell is still returned and *item is null.
    if (row == nullptr) {
        row = createItem(static_cast<int32_t>(idx));
        if (row != nullptr) cell->addChild(row, 500, kItemTag);
    }
    if (row != nullptr) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(0, 0);
        row->setLocalZOrder(500);
        row->setVisible(true);
        row->setTouchEnabled(false);
        // Replaces any row already noted under this index, so an index has one widget at most.
        visibleItems[static_cast<int32_t>(idx)] = row;
    }
    if (item != nullptr) *item = row;
    return cell;
}

void TableViewLayer::onExit() {
    if (!visibleItems.empty()) visibleItems = std::unordered_map<int32_t, engine::Widget*>(10);
    // Stopping the timer and clearing the flag belong together: with the flag left set, a later
    // initTableView would not start the timer again.
    unschedule(kStatusKey);
    statusScheduled_ = false;
    TouchChainNode::onExit();
}

bool TableViewLayer::isMoving() { return tableView != nullptr && tableView->isMoving(); }

bool TableViewLayer::onClickWrapper(engine::Touch* touch) {
    return touch_chain::clickWithSound(*this, touch);
}

bool TableViewLayer::touchesBegan(const Touches&, engine::Event*) {
    checkProperties();
    return false;
}

bool TableViewLayer::touchesMoved(const Touches& touches, engine::Event*) {
    checkProperties();
    return scroll_tap::gateHolds(this, touchChainEnabled, touches) && isMoving();
}

bool TableViewLayer::touchesCancelled(const Touches& touches, engine::Event*) {
    checkProperties();
    return scroll_tap::gateHolds(this, touchChainEnabled, touches) && isMoving();
}

bool TableViewLayer::touchesEnded(const Touches& touches, engine::Event*) {
    checkProperties();
    if (!scroll_tap::gateHolds(this, touchChainEnabled, touches)) return false;
    // Tested before the bounds, so a release that ends a scroll is consumed even when the finger
    // has left the table.
    if (isMoving()) return true;
    engine::Touch* touch = touches.front();
    if (tableView == nullptr || !tableView->containsWorldPoint(touch->getLocation())) return false;
    return scroll_tap::handleTap(this, touch, [this, touch] { return onClickWrapper(touch); });
}

bool TableViewLayer::clickedVisibleRow(engine::Touch* touch, ssize_t* index) const {
    // The map has no row order, so if rows overlapped, whichever came first would win. *index is
    // written only on a hit.
    for (const auto& [at, row] : visibleItems) {
        if (row != nullptr && ui_is_clicked(row, touch)) {
            *index = at;
            return true;
        }
    }
    return false;
}
