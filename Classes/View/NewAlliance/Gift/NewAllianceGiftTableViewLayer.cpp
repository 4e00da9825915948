/*
 * Turns the stored gifts into table rows, keeps the rows on screen current and sends claims and
 * single clean-ups. updateGifts builds rows, a list of row kinds and gift ids, and the table
 * callbacks size and fill the cells from it. A tap goes from onClick to the row and comes back
 * through onGiftItemClicked, which looks the gift up by id. After a claim the table is redrawn
 * with the same rows; after a clean-up the gift screen rebuilds them.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Gift/NewAllianceGiftTableViewLayer.h"

#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceGiftData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"

namespace {

// Falls back to one shared empty list when there is no manager or no gift list, so callers can
// loop without null tests.
const AllianceDataManager::GiftList& giftList() {
    static const AllianceDataManager::GiftList none;
    AllianceDataManager* data = AllianceDataManager::getInstance();
    return data != nullptr && data->getAllianceGiftDatas() ? *data->getAllianceGiftDatas() : none;
}

}  // namespace

NewAllianceGiftTableViewLayer* NewAllianceGiftTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceGiftTableViewLayer());
}

NewAllianceGiftTableViewLayer::~NewAllianceGiftTableViewLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool NewAllianceGiftTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onGetGiftReward(object); }, notice::kUiAllianceGiftRewardOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onGiftListUpdated(object); }, notice::kUiCleanupAllianceGiftOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onGetGiftRewardError(object); },
        notice::kUiAllianceGiftRewardError);
    cleanUpWait.endOn({}, {notice::kUiCleanupAllianceGiftError});
    // The borders and sizes are set before initTableView, so the table is made with them.
    actualHeight = viewHeight;
    // Leaves room for the clean-up bar at first; the gift screen corrects this through
    // setTopBorder once it knows whether there are gifts.
    topBorder = getUIResourceMenuHeight() + 135 + 65;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = 104;
    initTableView();
    scheduleUpdate();
    return true;
}

// Gifts with status 0 come first and are all listed, even beyond kMaxRows. The others only fill
// what is left: were kMaxRows 50, 48 open gifts would leave room for two more. Gifts of unknown
// status are skipped.
void NewAllianceGiftTableViewLayer::updateGifts() {
    rows.clear();
    const AllianceDataManager::GiftList& gifts = giftList();
    for (const auto& [id, gift] : gifts) {
        if (gift && gift->getStatus() == 0) rows.push_back({0, gift->getId()});
    }
    if (numOfAvailableGifts() < kMaxRows) {
        for (const auto& [id, gift] : gifts) {
            if (static_cast<int>(rows.size()) > kMaxRows - 1) break;
            if (gift && gift->getStatus() != 0 && gift->getStatus() != AllianceGiftData::GiftStatusUnknown)
                rows.push_back({0, gift->getId()});
        }
    }
    // The closing description row is added even when there are no gifts and does not count towards
    // kMaxRows. It must stay last, because tableCellSizeForIndex gives the description height to
    // the last index.
    rows.push_back({1, 0});
    resetTableView();
}

// Counts in the store and not in rows, so the number is right even when rows is out of date.
int NewAllianceGiftTableViewLayer::numOfAvailableGifts() const {
    int count = 0;
    for (const auto& [id, gift] : giftList()) {
        if (gift && gift->getStatus() == 0) ++count;
    }
    return count;
}

// Redraws without rebuilding rows, so a gift just claimed keeps its place instead of moving down
// among the others, and the player's scroll position holds.
void NewAllianceGiftTableViewLayer::updateGiftsInPlace() {
    if (tableView == nullptr || tableView->getContainer() == nullptr) {
        resetTableView();
        return;
    }
    // Offset and height have to be read before reloadData, which may change both.
    const engine::Vec2 offset = tableView->getContentOffset();
    const float oldHeight = tableView->getContainer()->getContentSize().height;
    tableView->reloadData();
    const float newHeight = tableView->getContainer()->getContentSize().height;
    // The offset is measured from the bottom, so it takes up the change in height to hold the top
    // edge still. If the content shrinks from 1000 to 900, an offset of -300 becomes -200, and the
    // top stays at 700.
    tableView->setContentOffset(engine::Vec2(offset.x, offset.y + oldHeight - newHeight), false);
}

engine::Size NewAllianceGiftTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    const bool last = idx + 1 == static_cast<ssize_t>(rows.size());
    return engine::Size(viewWidth, last ? NewAllianceGiftWidget::kDescHeight : NewAllianceGiftWidget::kItemHeight);
}

ssize_t NewAllianceGiftTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Widget* NewAllianceGiftTableViewLayer::createItem(int32_t /*index*/) { return NewAllianceGiftWidget::create(); }

engine::TableCell* NewAllianceGiftTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* widget = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &widget);
    auto* row = dynamic_cast<NewAllianceGiftWidget*>(widget);
    // An index outside rows is logged and its row is left unfilled, but a cell is still returned.
    const bool known = idx >= 0 && static_cast<std::size_t>(idx) < rows.size();
    if (!known) ENGINE_ASSERT_LOG();
    if (row != nullptr) {
        row->setClickCallback([this](engine::Widget* panel, engine::Touch* touch) { onGiftItemClicked(panel, touch); });
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        row->setVisible(true);
        // update and onClick find the row inside its cell by this tag.
        row->setTag(kItemTag);
        if (known) row->updateGift(rows[static_cast<std::size_t>(idx)]);
    }
    // The table is handed an empty cell rather than null.
    return cell != nullptr ? cell : engine::TableCell::create();
}

void NewAllianceGiftTableViewLayer::update(float /*seconds*/) {
    // Does its work on one call in ten, starting with the first, since scheduleUpdate has it
    // called every frame.
    if (frameCounter++ % 10 != 0) return;
    if (tableView == nullptr || tableView->getContainer() == nullptr) return;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* row = dynamic_cast<NewAllianceGiftWidget*>(cell->getChildByTag(kItemTag));
        if (row == nullptr || !row->hasItem()) continue;
        for (const auto& [id, gift] : giftList()) {
            // Matches by gift id and not by position, because the order of rows differs from that
            // of the store.
            if (gift && gift->getId() == row->getDataIndex()) row->updateItem(gift);
        }
    }
}

bool NewAllianceGiftTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* row = dynamic_cast<NewAllianceGiftWidget*>(cell->getChildByTag(kItemTag));
        if (row != nullptr && row->onClick(touch)) return true;
    }
    return false;
}

// The panel carries the gift's id as its data index. The gift is fetched anew because it may have
// left the store since the row was drawn; then the tap is not used.
bool NewAllianceGiftTableViewLayer::onGiftItemClicked(engine::Widget* panel, engine::Touch* touch) {
    if (panel == nullptr) return false;
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceGiftData> gift =
        data != nullptr ? data->getAllianceGiftData(static_cast<int32_t>(panel->getDataIndex())) : nullptr;
    if (!gift) return false;
    AllianceManager* manager = AllianceManager::getInstance();
    // The status decides which button counts: "Button_3" claims a gift at 0, "Button_4" removes
    // one at 1 or 2, and with any other status the tap is refused.
    const int32_t status = gift->getStatus();
    if (status == 0) {
        if (!ui_child_button_is_clicked(panel, "Button_3", touch)) return false;
        const int32_t id = gift->getId();
        claimWait.start(nullptr, [manager, id] {
            if (manager != nullptr) manager->doGetGiftReward(id);
        });
        return true;
    }
    if (status == 1 || status == 2) {
        if (!ui_child_button_is_clicked(panel, "Button_4", touch)) return false;
        const int32_t id = gift->getId();
        cleanUpWait.start(nullptr, [manager, id] {
            if (manager != nullptr) manager->doCleanUpGift(0, id);
        });
        return true;
    }
    return false;
}

// A claim may change the gift level and experience, so the parent screen is refreshed too. The
// cast gives null under any other parent, and that step is then left out.
void NewAllianceGiftTableViewLayer::onGetGiftReward(const engine::Notice& /*object*/) {
    if (!claimWait.isWaiting()) return;
    claimWait.answered();
    updateGiftsInPlace();
    if (auto* screen = dynamic_cast<NewAllianceGiftLayer*>(getParent())) screen->updateGiftInfo();
}

void NewAllianceGiftTableViewLayer::onGetGiftRewardError(const engine::Notice& /*object*/) { claimWait.refused(); }

// Just ends the wait. The rows are rebuilt by NewAllianceGiftLayer::onCleanUpGift, which observes
// the same notice.
void NewAllianceGiftTableViewLayer::onGiftListUpdated(const engine::Notice& /*object*/) { cleanUpWait.answered(); }
