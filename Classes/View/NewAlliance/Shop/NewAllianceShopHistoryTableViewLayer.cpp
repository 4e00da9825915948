/*
 * Runs the two alliance lists through one table. startRequest() empties the table and starts the
 * wait of the chosen list, the notices come back through endRequest(), and that takes the row
 * count from AllianceDataManager. No rows are copied: tableCellAtIndex() reads them from the
 * manager by index, so it checks the index again for each cell. isPurchaseList decides which list
 * is drawn and whose answers count, while rowCount and failed describe that list alone.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryTableViewLayer.h"

#include "Constants/CommonUtils.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryWidget.h"
#include "2d/Sprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"

namespace {

// A missing manager or a list not there yet counts as 0, so callers need no null test of their own
// before comparing an index with it.
std::size_t listSize(bool purchases) {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    if (data == nullptr) return 0;
    if (purchases) return data->getPurchaseHistories() ? data->getPurchaseHistories()->size() : 0;
    return data->getMemberContributions() ? data->getMemberContributions()->size() : 0;
}

}  // namespace

NewAllianceShopHistoryTableViewLayer* NewAllianceShopHistoryTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopHistoryTableViewLayer());
}

NewAllianceShopHistoryTableViewLayer::~NewAllianceShopHistoryTableViewLayer() {
    // The observers capture this, so they have to go before the object does.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool NewAllianceShopHistoryTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // The same sum, cut to a whole number, that the history layer later passes to setTopBorder().
    topBorder = static_cast<float>(static_cast<int32_t>(getUIResourceMenuHeight() + getLeagueMain01Shop09Height() + 85));
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = 32;
    initTableView();
    addEmptyTipWidget(this, &pool, emptyTipWidget, "135409");
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The notices' contents are ignored: they just signal that the manager's data is ready or that
    // the request failed.
    centre.addObserver(
        this, [this](const engine::Notice& object) { onPurchaseHistoryDataUpdated(object); },
        notice::kUiGetAllianceShopPurchaseHistoryOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMemberContributionDataUpdated(object); },
        notice::kUiGetAllianceMemberPointsSummaryOk);
    centre.addObserver(
        this, [this](const engine::Notice&) { endRequest(true, false); },
        notice::kUiGetAllianceShopPurchaseHistoryError);
    centre.addObserver(
        this, [this](const engine::Notice&) { endRequest(false, false); },
        notice::kUiGetAllianceMemberPointsSummaryError);
    for (const bool purchases : {false, true}) {
        // Each handler keeps its own copy of purchases but reads isPurchaseList when the wait
        // ends, so a failure is judged against the tab open at that moment. Setting failed is what
        // lets a tap on the same tab ask again.
        waitOf(purchases).setOnEnd([this, purchases](RequestWait::End end) {
            // The end of the list left shows nothing.
            if (end == RequestWait::End::Answered || purchases != isPurchaseList) return;
            failed = true;
            resetTableViewLayer(0);
            if (emptyTipWidget != nullptr) emptyTipWidget->setVisible(true);
        });
    }
    return true;
}

// The table is cleared and isPurchaseList set before the wait starts, so whatever ends it is
// matched with the right list. Going from contributions to purchases and back while the first
// request is still out sends no second one: its spinner is shown again and its answer fills the
// table.
void NewAllianceShopHistoryTableViewLayer::startRequest(bool purchases) {
    resetTableViewLayer(0);
    if (emptyTipWidget != nullptr) emptyTipWidget->setVisible(false);
    failed = false;
    isPurchaseList = purchases;
    // Only the list shown turns its spinner; a list still out is not asked twice.
    for (const bool list : {false, true}) {
        if (engine::Sprite* spinner = waitOf(list).getSpinner()) spinner->setVisible(list == purchases);
    }
    if (waitOf(purchases).isWaiting()) return;
    // Without a manager nothing is sent, and the wait is left to its time-out.
    waitOf(purchases).start(this, [purchases] {
        if (AllianceManager* manager = AllianceManager::getInstance()) {
            if (purchases) manager->doGetShopPurchaseHistory();
            else manager->doGetMemberPoints();
        }
    });
}

void NewAllianceShopHistoryTableViewLayer::initMemberContributionData() { startRequest(false); }

void NewAllianceShopHistoryTableViewLayer::initPurchaseHistoryData() { startRequest(true); }

void NewAllianceShopHistoryTableViewLayer::endRequest(bool purchases, bool answered) {
    if (!answered) {
        // The table is not touched here: the handler set in init() empties it and shows the tip
        // when the wait ends.
        waitOf(purchases).refused();
        return;
    }
    // The wait is closed before the test below, so a list that is not shown can be asked for again
    // later.
    waitOf(purchases).answered();
    // An answer of the other list belongs to a request the screen left.
    if (purchases != isPurchaseList) return;
    // This runs whether or not the wait was still open, so an answer arriving after the time-out
    // still fills the table and clears the failure.
    failed = false;
    const std::size_t count = listSize(purchases);
    resetTableViewLayer(static_cast<int>(count));
    // An empty answer is a success: the tip shows, but failed stays false and tapping the same tab
    // does not ask again.
    if (emptyTipWidget != nullptr) emptyTipWidget->setVisible(count == 0);
}

void NewAllianceShopHistoryTableViewLayer::onMemberContributionDataUpdated(const engine::Notice& /*object*/) {
    endRequest(false, true);
}

void NewAllianceShopHistoryTableViewLayer::onPurchaseHistoryDataUpdated(const engine::Notice& /*object*/) {
    endRequest(true, true);
}

void NewAllianceShopHistoryTableViewLayer::resetTableViewLayer(int count) {
    // The count must be stored first, because reloadData() makes the table ask for it.
    rowCount = count;
    if (tableView != nullptr) tableView->reloadData();
}

ssize_t NewAllianceShopHistoryTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) { return rowCount; }

engine::TableCell* NewAllianceShopHistoryTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    // The manager's list can be shorter than when rowCount was taken: with 10 rows counted and 7
    // left, indexes 7 to 9 get blank cells. As a null list has size 0, this test also protects the
    // dereferences below.
    if (idx < 0 || idx >= rowCount || static_cast<std::size_t>(idx) >= listSize(isPurchaseList) || data == nullptr) {
        return engine::TableCell::create();
    }
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    NewAllianceShopHistoryWidget* row = nullptr;
    if (cell != nullptr) {
        // A recycled cell may hold no row, for instance when creating one failed earlier; row is
        // then null and a new one is added below.
        row = dynamic_cast<NewAllianceShopHistoryWidget*>(cell->getChildByTag(kItemTag));
    } else {
        cell = engine::TableCell::create();
    }
    if (cell == nullptr) return engine::TableCell::create();
    if (row == nullptr) {
        row = NewAllianceShopHistoryWidget::create();
        if (row == nullptr) return cell;
        cell->addChild(row);
    }
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(engine::Vec2(0, 0));
    row->setLocalZOrder(500);
    row->setVisible(true);
    // The tag is how the next reuse finds this row; without it another row would be stacked in the
    // same cell.
    row->setTag(kItemTag);
    const auto at = static_cast<std::size_t>(idx);
    if (isPurchaseList) row->updatePurchaseHistory((*data->getPurchaseHistories())[at]);
    else row->updateMemberContribution((*data->getMemberContributions())[at]);
    return cell;
}

bool NewAllianceShopHistoryTableViewLayer::onClick(engine::Touch* /*touch*/) { return false; }
