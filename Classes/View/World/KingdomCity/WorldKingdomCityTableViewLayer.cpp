/*
 * Lists a kingdom's titles as table rows and opens the profile of a tapped holder. updateTitles
 * has the title widget build the records and then reloads the table, which asks for the row count
 * and for each cell by index. The row widget carries its holder's user id, and onClick reads it
 * back from there rather than from titleRows.
 */
#include <new>

#include "View/World/KingdomCity/WorldKingdomCityTableViewLayer.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/KingdomCity/WorldKingdomCityTitleWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

WorldKingdomCityTableViewLayer* WorldKingdomCityTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityTableViewLayer());
}

WorldKingdomCityTableViewLayer::~WorldKingdomCityTableViewLayer() = default;

bool WorldKingdomCityTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // Leaves room for what the screen puts above the table: with a resource menu of 100 the border
    // is 510. kKingPanelHeight has to match the constant of the same name in
    // WorldKingdomCityLayer, or panel and table overlap or part.
    topBorder = getUIResourceMenuHeight() + kKingPanelHeight;
    bottomBorder = kBottomBorder;
    cellHeight = kCellHeight;
    cellWidth = viewHeight;
    initTableView();
    return true;
}

void WorldKingdomCityTableViewLayer::updateTitles(int32_t kingdom) {
    serverId = kingdom;
    // On false the old rows are untouched and the table is not reloaded, though serverId already
    // names the new kingdom.
    if (!WorldKingdomCityTitleWidget::buildTitleRows(serverId, titleRows)) return;
    resetTableViewAndHoldPosition();
}

// Makes a blank row; tableCellAtIndex fills it, since the same widget can serve another index
// later.
engine::Widget* WorldKingdomCityTableViewLayer::createItem(int32_t) { return WorldKingdomCityTitleWidget::create(); }

engine::TableCell* WorldKingdomCityTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The negative test comes first because a cast of -1 to size_t would give a huge number.
    if (idx < 0 || static_cast<size_t>(idx) >= titleRows.size()) {
        ::engine::Log::assertion(__FILE__, "tableCellAtIndex", __LINE__);
        return nullptr;
    }
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    if (auto* row = dynamic_cast<WorldKingdomCityTitleWidget*>(item)) {
        const KingdomCityTitleInfo& title = titleRows[static_cast<size_t>(idx)];
        // The row is marked with its title's id, not with its position in the table.
        row->setDataIndex(title.titleId);
        row->updateInfo(title);
    }
    return cell;
}

ssize_t WorldKingdomCityTableViewLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(titleRows.size());
}

bool WorldKingdomCityTableViewLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : getVisibleItems()) {
        engine::Widget* row = entry.second;
        if (row == nullptr || !ui_is_clicked(row, touch)) continue;
        const std::string holder = row->getTextDataId();
        // A vacant title still uses up the tap, but there is no profile to open.
        if (holder.empty()) return true;
        MainScene* scene = mainScene();
        NewLordInfoLayer* lord = scene != nullptr ? scene->getNewLordInfoLayer() : nullptr;
        if (lord != nullptr) {
            lord->updateLordInfo(holder);
            scene->showNewLordInfoLayer();
        }
        return true;
    }
    return false;
}
