/*
 * Turns one war's data into table rows and passes the row buttons on. updateWarDetail stores the
 * war id, raises the mask and sends the request; the answer's notice ends the wait and leads to
 * doUpdateWarDetail, which rebuilds slotCodes, openFlags and rowHeights together. The table
 * callbacks read these three lists by row index, so their lengths must stay equal. The war record
 * is looked up again by warId each time it is needed, not kept. A tap on a row changes only its
 * height and open flag, until the next rebuild collapses it again.
 */
#include "View/NewAlliance/War/AllianceWarDetailTableViewLayer.h"

#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/IQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceWarSlotWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

constexpr int kMaskZOrder = 9998;
constexpr int kEveryFrames = 10;
constexpr int kMarchQueueType = 5;
constexpr const char* kSlotLimitKey = "max_num_1";
constexpr int kSlotLimitPosition = 8;
constexpr const char* kBoostTitleKey = "201802";

// Gives null both when there is no data manager and when it has no war for the id, so callers need
// a single check.
std::shared_ptr<AllianceWarData> warOf(int warId) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    return alliance != nullptr ? alliance->getAllianceWarData(warId) : nullptr;
}

}  // namespace

AllianceWarDetailTableViewLayer* AllianceWarDetailTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceWarDetailTableViewLayer());
}

AllianceWarDetailTableViewLayer::~AllianceWarDetailTableViewLayer() {
    // The observer set up in init captures this, so it has to be gone before the object is.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    boostQueue.reset();
}

bool AllianceWarDetailTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& p) { onWarDetailUpdated(p); }, notice::kUiGetAllianceWarDetailOk);
    detailWait.setTurning(false);
    detailWait.endOn({}, {notice::kUiGetAllianceWarDetailError});
    // Takes no notice of how the wait ended: the mask comes down after an answer, an error or a
    // time-out alike, so the table cannot stay covered.
    detailWait.setOnEnd([this](RequestWait::End) {
        if (mask != nullptr) mask->setVisible(false);
    });
    // Borders and cell sizes are in place before initTableView runs; keep that order when adding
    // to init.
    topBorder = getUIResourceMenuHeight();
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = AllianceWarSlotWidget::getNormalHeight();
    initTableView();
    mask = screen_parts::addMask(this, engine::Size(viewWidth, viewHeight), kMaskZOrder);
    scheduleUpdate();
    return true;
}

// A call during a wait is dropped whole: the id and the border of that call are not remembered,
// and the war asked for first stays the current one.
void AllianceWarDetailTableViewLayer::updateWarDetail(int id, int top) {
    if (detailWait.isWaiting()) return;
    // Stored before the request goes out, because the answer handler builds the rows from this id.
    // The lambda below has its own copy of the id.
    warId = id;
    if (mask != nullptr) mask->setVisible(true);
    setTopBorder(top);
    detailWait.start(this, [id] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceWarDetail(id, 0);
    });
}

void AllianceWarDetailTableViewLayer::updateWarDetail() { doUpdateWarDetail(); }

// The payload is not read. The notice only says that the data manager's records are ready, and the
// rebuild takes them from there.
void AllianceWarDetailTableViewLayer::onWarDetailUpdated(const engine::Notice& /*payload*/) {
    detailWait.answered();
    doUpdateWarDetail();
}

void AllianceWarDetailTableViewLayer::doUpdateWarDetail() {
    const std::shared_ptr<AllianceWarData> war = warOf(warId);
    // With no war record the earlier rows stay as they are, since nothing has been cleared yet.
    if (!war) return;
    slotCodes.clear();
    // Each row is one number: a march id, or one of the slot widget's special codes for a place
    // without a march to show. Places of an attack keep their order, so a row's index is also its
    // place's index in the war.
    if (war->getWarTag() == WAR_TAG_ATTACK) {
        for (const AllianceWarData::Slot& slot : war->getSlots()) {
            if (slot.state == 0) {
                slotCodes.push_back(AllianceWarSlotWidget::LOCKED_SLOT);
            } else if (slot.state == 1) {
                slotCodes.push_back(AllianceWarSlotWidget::UNLOCKED_SLOT);
            } else {
                const std::shared_ptr<AllianceWarDetail> march = get_war_detail_data_by_uid(slot.uid);
                // The place is taken but the march's details are not among those held, for example
                // before the answer has come; the row then shows as held.
                slotCodes.push_back(march ? march->getId() : AllianceWarSlotWidget::HELD_SLOT);
            }
        }
    } else {
        for (const std::shared_ptr<AllianceWarDetail>& march : get_all_war_detail_datas()) {
            if (march) slotCodes.push_back(march->getId());
        }
        // With a limit of 8 and 3 marches this adds 5 free rows. With 10 marches the count is -2
        // and the loop adds none, so it must test for above 0, not for unequal to 0.
        for (int i = getEmptySlotCount(); i > 0; --i) slotCodes.push_back(AllianceWarSlotWidget::EMPTY_SLOT);
    }
    // Both lists are refilled to the new row count in the same step as slotCodes; updateSlot and
    // onSlotClicked do nothing when the lengths they compare differ.
    openFlags.assign(slotCodes.size(), false);
    rowHeights.assign(slotCodes.size(), AllianceWarSlotWidget::getNormalHeight());
    // A speed-up changes the march's times, so the queue made by onBoostClicked is brought up to
    // date in place; whoever shares the pointer sees the new times. If the march is no longer
    // found, the old times remain.
    if (boostQueue) {
        if (const AllianceWarDetail* march = get_war_detail_data_by_queue_id(boostQueue->getId())) {
            boostQueue->setStartTime(march->getStartTime());
            boostQueue->setEndTime(march->getEndTime());
        }
    }
    resetTableView();
}

// Without the config entry the limit is 0, and a defence then lists its marches with no free rows
// after them.
int AllianceWarDetailTableViewLayer::getSlotCount() {
    ConfigManager* configs = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> limit = configs != nullptr ? configs->getDataConfig(kSlotLimitKey) : nullptr;
    return limit ? static_cast<int>(limit->getValue(kSlotLimitPosition)) : 0;
}

int AllianceWarDetailTableViewLayer::getEmptySlotCount() const {
    return getSlotCount() - static_cast<int>(get_all_war_detail_datas().size());
}

// Zero-based, and -1 when the war is unknown or has no locked place. Callers must test for the -1
// before using the result.
int AllianceWarDetailTableViewLayer::getFirstLockedSlotIndex() const {
    const std::shared_ptr<AllianceWarData> war = warOf(warId);
    if (!war) return -1;
    const std::vector<AllianceWarData::Slot>& slots = war->getSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].state == 0) return static_cast<int>(i);
    }
    return -1;
}

void AllianceWarDetailTableViewLayer::update(float /*delta*/) {
    // The count is read before it is raised, so the very first frame refreshes the rows, then
    // frames 10, 20 and so on.
    const int64_t c = frameCount++;
    if (c % kEveryFrames != 0) return;
    for (const auto& entry : visibleItems) {
        if (auto* row = dynamic_cast<AllianceWarSlotWidget*>(entry.second)) row->updateMarchProgress();
    }
}

bool AllianceWarDetailTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<AllianceWarSlotWidget>(touch);
}

engine::Size AllianceWarDetailTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    // The table still needs some size for an index outside the list, so it is logged and answered
    // with the collapsed height.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rowHeights.size()) {
        engine::Log::assertion(__FILE__, "tableCellSizeForIndex", __LINE__);
        return engine::Size(cellWidth, AllianceWarSlotWidget::getNormalHeight());
    }
    return engine::Size(cellWidth, rowHeights[static_cast<std::size_t>(idx)]);
}

engine::Widget* AllianceWarDetailTableViewLayer::createItem(int32_t /*index*/) {
    return AllianceWarSlotWidget::create();
}

ssize_t AllianceWarDetailTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(slotCodes.size());
}

engine::TableCell* AllianceWarDetailTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // An index out of range is logged but not turned away here; updateSlot checks the range again
    // and leaves the row unfilled.
    if (idx < 0 || static_cast<std::size_t>(idx) >= slotCodes.size()) {
        engine::Log::assertion(__FILE__, "tableCellAtIndex", __LINE__);
    }
    engine::Widget* row = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &row);
    if (row != nullptr) {
        row->setEnabled(false);
        updateSlot(dynamic_cast<AllianceWarSlotWidget*>(row), static_cast<int>(idx));
    }
    // The table is handed a blank cell rather than null when no cell could be had.
    return cell != nullptr ? cell : engine::TableCell::create();
}

void AllianceWarDetailTableViewLayer::updateSlot(AllianceWarSlotWidget* widget, int i) {
    if (widget == nullptr || slotCodes.size() != openFlags.size() || i < 0 ||
        static_cast<std::size_t>(i) >= slotCodes.size()) {
        return;
    }
    const std::shared_ptr<AllianceWarData> war = warOf(warId);
    if (!war) return;
    const std::size_t at = static_cast<std::size_t>(i);
    widget->updateSlot(i, warId, slotCodes[at], openFlags[at], war->getType() == 3);
    // The callbacks are set on each fill, and none of them captures the row index. The handlers
    // that need a row get the widget itself and ask it, so a widget reused for another index still
    // reports the right one.
    widget->onJoinSlotClicked = [this] { onJoinSlotClicked(); };
    widget->onUnlockSlotClicked = [this](AllianceWarSlotWidget* row) { onUnlockSlotClicked(row); };
    widget->onBoostClicked = [this](int32_t marchId) { onBoostClicked(marchId); };
    widget->onSlotClicked = [this](bool open, AllianceWarSlotWidget* row) { onSlotClicked(open, row); };
}

void AllianceWarDetailTableViewLayer::onJoinSlotClicked() { WorldController::getInstance()->joinTeamRally(warId); }

// Whichever locked row was tapped, the first locked place is the one opened, so places are
// unlocked in order. The screen counts from 1: with places 0 to 2 open and 3 locked, it is asked
// for place 4.
void AllianceWarDetailTableViewLayer::onUnlockSlotClicked(AllianceWarSlotWidget* widget) {
    if (widget == nullptr) return;
    auto* screen = getParentLayer<NewAllianceWarDetailLayer>();
    if (screen == nullptr) return;
    const int index = getFirstLockedSlotIndex();
    if (index >= 0) screen->unlockSLot(index + 1);
}

void AllianceWarDetailTableViewLayer::onBoostClicked(int marchId) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const AllianceWarDetail* march = alliance != nullptr ? alliance->getWarDetailData(marchId) : nullptr;
    if (march == nullptr) return;
    // One queue object is made on the first use and refilled for later marches. It carries the
    // march's queue id, by which doUpdateWarDetail finds the march again.
    if (!boostQueue) boostQueue = std::make_shared<IQueue>();
    boostQueue->setId(march->getQueueId());
    boostQueue->setUID(march->getUserId());
    boostQueue->setStartTime(march->getStartTime());
    boostQueue->setEndTime(march->getEndTime());
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The layer gets its queue before it is shown.
    if (BoostLayer* boost = scene->getBoostLayer()) boost->updateBoostLayer(boostQueue, kMarchQueueType, kBoostTitleKey, false);
    scene->showBoostLayer();
}

void AllianceWarDetailTableViewLayer::onSlotClicked(bool open, AllianceWarSlotWidget* widget) {
    if (widget == nullptr || rowHeights.size() != openFlags.size()) return;
    const int i = widget->getSlotIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= rowHeights.size()) return;
    // The height is read from the widget, so the row must have taken its new size before it calls
    // this. tableCellSizeForIndex then returns the stored value when the table is laid out again,
    // and the scroll position is kept so that the tapped row does not jump away.
    rowHeights[static_cast<std::size_t>(i)] = widget->getContentSize().height;
    openFlags[static_cast<std::size_t>(i)] = open;
    resetTableViewAndHoldPosition();
}
