/*
 * Lists a kingdom's titles and turns a tap on one into a grant for the kept target. updateTitles()
 * fills titleRows, from which the table view then takes its count and cells. A tap goes from
 * onClick() to chooseTitle() by title id, not by row place, and there the title's fields are
 * written into the target.
 */
#include <new>

#include "View/World/KingdomCity/WorldKingdomTitleTableViewLayer.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/KingdomCity/WorldKingdomCityTitleWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

WorldKingdomTitleTableViewLayer* WorldKingdomTitleTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomTitleTableViewLayer());
}

WorldKingdomTitleTableViewLayer::~WorldKingdomTitleTableViewLayer() = default;

bool WorldKingdomTitleTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight() + getRankNew03Height();
    bottomBorder = kBottomBorder;
    cellHeight = kCellHeight;
    cellWidth = viewHeight;
    initTableView();
    return true;
}

void WorldKingdomTitleTableViewLayer::updateTitles(KingdomCityTitleInfo record) {
    target = std::move(record);
    // When this fails the new target is already kept, while the rows and the scroll offset stay as
    // they were.
    if (!WorldKingdomCityTitleWidget::buildTitleRows(target.serverId, titleRows)) return;
    // The rows are the titles of the target's kingdom.
    for (KingdomCityTitleInfo& row : titleRows) row.serverId = target.serverId;
    resetTableViewAndHoldPosition();
}

engine::Widget* WorldKingdomTitleTableViewLayer::createItem(int32_t) { return WorldKingdomCityTitleWidget::create(); }

engine::TableCell* WorldKingdomTitleTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // With 3 rows the places 0 to 2 pass; a place beyond them is logged and gets no cell.
    if (idx < 0 || static_cast<size_t>(idx) >= titleRows.size()) {
        ::engine::Log::assertion(__FILE__, "tableCellAtIndex", __LINE__);
        return nullptr;
    }
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    // The row is written on each call, so an item that showed another title before takes this
    // one's data. The cast gives null when no title widget could be made, and the cell is then
    // returned unfilled.
    if (auto* row = dynamic_cast<WorldKingdomCityTitleWidget*>(item)) row->updateInfo(titleRows[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t WorldKingdomTitleTableViewLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(titleRows.size());
}

bool WorldKingdomTitleTableViewLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : getVisibleItems()) {
        engine::Widget* row = entry.second;
        // The data index is the title id that the widget carries. The first visible row under the
        // touch decides; a touch outside them returns false, so it counts as not handled.
        if (row != nullptr && ui_is_clicked(row, touch)) return chooseTitle(row->getDataIndex());
    }
    return false;
}

bool WorldKingdomTitleTableViewLayer::chooseTitle(int64_t titleId) {
    // Listed ids start at 1, so a row with id 0 swallows the tap and does nothing.
    if (titleId < 1) return true;
    for (const KingdomCityTitleInfo& row : titleRows) {
        if (row.titleId != titleId) continue;
        // Only the title's fields change; the target keeps its own user and kingdom. If it held
        // title 3 and title 5 is tapped, it becomes the same user with title 5, while the row
        // still names the present holder.
        target.titleId = row.titleId;
        target.titleOrder = row.titleOrder;
        target.titleIcon = row.titleIcon;
        target.titleName = row.titleName;
        target.titleDescription = row.titleDescription;
        MainScene* scene = mainScene();
        if (scene == nullptr) return true;
        scene->closeWorldKingdomTitleLayer();
        // Copies: the choice screen may go before the window reads them.
        const KingdomCityTitleInfo chosen = row;
        const KingdomCityTitleInfo receiver = target;
        if (WorldController* world = WorldController::getInstance()) world->showGrantTitleWindow(chosen, receiver);
        return true;
    }
    return true;
}
