/*
 * Keeps a list of war ids and draws a row for each, looking the war itself up again by id when it
 * is needed. updateWars fills the list from the alliance data, drops wars whose end has passed and
 * adds the closing row's id at the end. The frame update refreshes the countdowns of the visible
 * rows and calls updateWars again with the remembered side and button choice once it meets an
 * ended war. Taps travel from onClick through the rows to the callbacks set in updateWarItem.
 */
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"

#include <memory>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

constexpr int kWarHallType = 101300;
constexpr int kProgressEveryFrames = 10;

}  // namespace

AllianceWarListTableViewLayer* AllianceWarListTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceWarListTableViewLayer());
}

AllianceWarListTableViewLayer::~AllianceWarListTableViewLayer() = default;

bool AllianceWarListTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight() + 100;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = kCellHeight;
    initTableView();
    scheduleUpdate();
    return true;
}

void AllianceWarListTableViewLayer::updateWars(WarTag tag, bool moreInfo) {
    // Both arguments are kept, because updateWarsProgress repeats this call with them when a war
    // ends.
    warTag = tag;
    showMoreInfo = moreInfo;
    const AllianceDataManager::WarMap wars = AllianceDataManager::getInstance()->getAllianceWarDatas(tag);
    warIds.clear();
    const int64_t now = GameUser::correctedNow();
    for (const auto& entry : wars) {
        // A war ending exactly now is already left out. updateWarsProgress uses the same
        // comparison, so the war that made it rebuild is not put back and does not set off another
        // rebuild ten frames later.
        if (entry.second != nullptr && entry.second->getEndTime() > now) warIds.push_back(entry.second->getId());
    }
    // The closing row is added even when no war is left, so the list has at least one row after
    // this call: 3 running wars give 4 rows, none gives 1.
    warIds.push_back(AllianceWarItemWidget::MORE_INFO_ID);
    resetTableView();
}

void AllianceWarListTableViewLayer::setScrollEnabled(bool enabled) {
    // The table exists only after init, so an earlier call has no effect.
    if (tableView != nullptr) tableView->setTouchEnabled(enabled);
}

void AllianceWarListTableViewLayer::update(float /*delta*/) {
    const int64_t before = frameCount++;
    // The old count is tested, so the first frame refreshes at once and then each tenth one after
    // it.
    if (before % kProgressEveryFrames == 0) updateWarsProgress();
}

// Looks at the visible rows only. A war that ends while scrolled out of sight stays in warIds
// until its row is seen, another war triggers a rebuild, or updateWars is called from outside.
void AllianceWarListTableViewLayer::updateWarsProgress() {
    const int64_t now = GameUser::correctedNow();
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    for (const auto& entry : visibleItems) {
        auto* row = dynamic_cast<AllianceWarItemWidget*>(entry.second);
        if (row == nullptr) continue;
        const std::shared_ptr<AllianceWarData> war = alliance->getAllianceWarData(row->getWarId());
        // A row whose id has no war record is passed over and does not cause a rebuild.
        if (war == nullptr) continue;
        if (war->getEndTime() > now) {
            row->updateWarProgress();
            continue;
        }
        // The rows change under the loop: rebuild, tell the screen, stop.
        updateWars(warTag, showMoreInfo);
        // Posted after the rebuild, so an observer that reads getWarIds finds the ended war
        // already gone. The loop has to end here, as updateWars may have replaced the items it was
        // walking through.
        engine::NotificationCenter::getInstance().postNotification(kListRefresh, nullptr);
        return;
    }
}

bool AllianceWarListTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<AllianceWarItemWidget>(touch);
}

engine::Size AllianceWarListTableViewLayer::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    // Only the closing row has a height of its own, worked out from its index, that is, from the
    // number of wars above it. War rows take the common size from the base class.
    if (idx >= 0 && static_cast<std::size_t>(idx) < warIds.size() &&
        warIds[static_cast<std::size_t>(idx)] == AllianceWarItemWidget::MORE_INFO_ID) {
        return engine::Size(cellWidth,
                            AllianceWarItemWidget::getHeight(static_cast<int32_t>(idx), AllianceWarItemWidget::MORE_INFO_ID));
    }
    return TableViewLayer::tableCellSizeForIndex(table, idx);
}

engine::Widget* AllianceWarListTableViewLayer::createItem(int32_t /*index*/) { return AllianceWarItemWidget::create(); }

ssize_t AllianceWarListTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(warIds.size());
}

engine::TableCell* AllianceWarListTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &row);
    if (row != nullptr) {
        row->setEnabled(false);
        updateWarItem(row, static_cast<int32_t>(idx));
    }
    // The table gets a blank cell instead of null when none could be made.
    return cell != nullptr ? cell : engine::TableCell::create();
}

void AllianceWarListTableViewLayer::updateWarItem(engine::Widget* widget, int32_t index) {
    auto* row = dynamic_cast<AllianceWarItemWidget*>(widget);
    // The index is checked against warIds because the list can be shorter after a rebuild than the
    // one a row was last filled from.
    if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= warIds.size()) return;
    row->updateWarItem(index, warIds[static_cast<std::size_t>(index)], warTag, showMoreInfo);
    row->onWarItemClicked = [this](int32_t warId) { onWarItemClicked(warId); };
    if (showMoreInfo) {
        row->onMoreInfoClicked = [this] { onMoreInfoClicked(); };
    } else {
        // A reused row may still hold the handler of an earlier fill, so it is overwritten with
        // one that does nothing. The callback also stays callable this way, which an unset one
        // would not be.
        row->onMoreInfoClicked = [] {};
    }
}

void AllianceWarListTableViewLayer::onWarItemClicked(int32_t warId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The detail screen is given its war before it is shown.
    if (NewAllianceWarDetailLayer* detail = scene->getNewAllianceWarDetailLayer()) detail->updateWarDetail(warId);
    scene->showNewAllianceWarDetailLayer();
}

void AllianceWarListTableViewLayer::onMoreInfoClicked() {
    const std::shared_ptr<Building> hall = Building::getHighestLevelBuilding(kWarHallType);
    // Without such a building there are no details to open, and the tap has no effect.
    if (hall == nullptr) return;
    NewBuildingDetailPopupLayer::showBuildingDetailInfo(hall->getId(), hall->getItemId());
}
