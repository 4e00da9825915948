/*
 * Requests the event scores of the player's alliance members and lists them in a table.
 * updateAllianceMember remembers the event type and sends the request behind a spinner; the answer
 * arrives as a notice, on which refreshUI creates the table if needed and has it reload. The
 * scores themselves stay in EventDataManager: the table reads them through membersOf each time it
 * needs a count or a cell. Each row keeps a copy of its member, which it passes to the info dialog
 * when its button is tapped.
 */
#include "Logic/Notices.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Event/NewEventAllianceMemberLayer.h"

#include <new>

#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ResourceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Event/EventManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/Widget.h"

namespace {

// The type value that selects the kingdom event's list, notice and request; other values take the
// alliance event's.
constexpr int kKingdomEvent = 3;

}  // namespace

// ---- Row

NewEventAllianceMemberTableWidget* NewEventAllianceMemberTableWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventAllianceMemberTableWidget());
}

NewEventAllianceMemberTableWidget::~NewEventAllianceMemberTableWidget() = default;

bool NewEventAllianceMemberTableWidget::init() {
    if (!UIWidget::init()) return false;
    // Full screen width and 80 high, the same height as kRowHeight, which the table uses for its
    // cells.
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, 80));
    scheduleUpdate();
    return true;
}

void NewEventAllianceMemberTableWidget::onExit() {
    // The layout widget is given back before the base class handles the exit.
    recycleWidget(&row);
    UIWidget::onExit();
}

// Swaps the row's layout widget for one from the cache. It runs on every updateCell, so a reused
// row gives its old widget back before taking another.
void NewEventAllianceMemberTableWidget::initItem() {
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, 80));
    if (row != nullptr) {
        // Made visible first, so a hidden widget does not go back to the cache hidden.
        row->setVisible(true);
        recycleWidget(&row);
    }
    addCacheWidget(this, row, kLayout, engine::Vec2(0, 0));
}

void NewEventAllianceMemberTableWidget::updateCell(const EventMemberScore& score) {
    // Copied because the caller's list is a temporary, while onClick needs the member later.
    member = score;
    setVisible(true);
    initItem();
    if (row == nullptr) return;
    // Names and scores show as written: a name is never read as a text key.
    game::ui::setRawText(row, "Label_3", member.nickname);
    game::ui::setRawText(row, "Label_4", toThousandSeparatorString(static_cast<long>(member.score)));
    game::ui::setImage(row, "Image_icon", ResourceController::getAlliancePrivilegeIcon(member.privilege));
}

bool NewEventAllianceMemberTableWidget::onClick(engine::Touch* touch) {
    // A row without a visible layout widget takes no taps, so they go on to the other rows.
    if (row == nullptr || !row->isVisible() || !ui_child_is_clicked(row, "Button_10", touch)) return false;
    NewEventAllianceMemberInfoDialog::show(member);
    return true;
}

// ---- Table

NewEventAllianceMemberTableViewLayer* NewEventAllianceMemberTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventAllianceMemberTableViewLayer());
}

NewEventAllianceMemberTableViewLayer::~NewEventAllianceMemberTableViewLayer() = default;

bool NewEventAllianceMemberTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // The borders and cell size have to be set before initTableView, which builds the table. The
    // top border leaves room for the resource menu and 52 more for the title bar.
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight() + 52;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = kRowHeight;
    initTableView();
    return true;
}

// Returns a copy of the stored list, or an empty one without a store, so a caller's list stays
// unchanged while it fills a cell.
std::vector<EventMemberScore> NewEventAllianceMemberTableViewLayer::membersOf(int type) {
    EventDataManager* store = EventDataManager::getInstance();
    if (store == nullptr) return {};
    return type == kKingdomEvent ? store->getKingdomEventMemberScores() : store->getEventMemberScores();
}

void NewEventAllianceMemberTableViewLayer::updateTableView(int type) {
    // Set before the reset, because the count and cell callbacks choose their list by it.
    eventType = type;
    resetTableView();
}

ssize_t NewEventAllianceMemberTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(membersOf(eventType).size());
}

engine::Size NewEventAllianceMemberTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(viewWidth, kRowHeight);
}

engine::Widget* NewEventAllianceMemberTableViewLayer::createItem(int32_t /*index*/) {
    return NewEventAllianceMemberTableWidget::create();
}

engine::TableCell* NewEventAllianceMemberTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const std::vector<EventMemberScore> members = membersOf(eventType);
    NewEventAllianceMemberTableWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, members.size(), &row);
    // The list is indexed only when rowCell has supplied a row; it is given the current size
    // because the list is read anew for each cell.
    if (row != nullptr) row->updateCell(members[static_cast<std::size_t>(idx)]);
    return cell;
}

bool NewEventAllianceMemberTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        // A cell without a tagged item gives null here and is skipped; the first row to take the
        // touch ends the search.
        auto* row = dynamic_cast<NewEventAllianceMemberTableWidget*>(cell->getChildByTag(kItemTag));
        if (row != nullptr && row->onClick(touch)) return true;
    }
    return false;
}

// ---- Screen

NewEventAllianceMemberLayer* NewEventAllianceMemberLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventAllianceMemberLayer());
}

NewEventAllianceMemberLayer::~NewEventAllianceMemberLayer() {
    // The observers capture this, so a notice arriving after destruction would reach a dead object
    // if they stayed registered.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool NewEventAllianceMemberLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // One screen serves both event types, so it listens for both answers.
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onAllianceMemberDataUpdated(o); },
        notice::kUiGetAllianceActivityEventDetailOk);
    centre.addObserver(
        this, [this](const engine::Notice& o) { onAllianceMemberDataUpdated(o); },
        notice::kUiKingdomEventAllianceDetailUpdated);
    addUIMenu("204217");
    const engine::Size size = getContentSize();
    addPoolWidget(this, &pool, titleBar, "new/font_new_06_1",
                  engine::Vec2(0, size.height - getUIResourceMenuHeight() - 52));
    if (titleBar != nullptr) game::ui::setText(titleBar, "Label_name", "204500");
    // The frame sits 40 below the title bar's position, or 40 below the top when the bar is
    // missing.
    addPoolWidget(this, &pool, frame, "new/event_new_15_1",
                  engine::Vec2(0, (titleBar != nullptr ? titleBar->getPositionY() : size.height) - 40));
    if (engine::Widget* back = ui_get_child_widget(frame, "Image_bg")) {
        // The background gives up the menu's height and 250 more: with a height of 960 and a menu
        // of 100 it becomes 610.
        back->setContentSize(
            engine::Size(back->getContentSize().width, size.height - getUIResourceMenuHeight() - 150 - 100));
    }
    return true;
}

void NewEventAllianceMemberLayer::updateAllianceMember(int type) {
    // While a request is pending a new call is dropped whole, eventType included, so the answer is
    // still listed under the type it was asked for.
    if (RequestingSprite::hasRequestingSprite(this)) return;
    eventType = type;
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    // Captured by value below, so the request callback does not touch this screen. It is empty
    // without an AllianceDataManager.
    const std::string allianceId = alliance != nullptr ? alliance->getMyAllianceId() : std::string();
    const bool kingdom = type == kKingdomEvent;
    // The refusal ends the wait too, so the screen never keeps its spinner.
    RequestingSprite::addRequestingSprite(
        this, kingdom ? notice::kUiKingdomEventAllianceDetailUpdated : notice::kUiGetAllianceActivityEventDetailOk, "",
        LOGIC_ERROR_MESSAGE, "", "", nullptr, [kingdom, allianceId] {
            EventManager* events = EventManager::getInstance();
            if (events == nullptr) return;
            if (kingdom) {
                events->doGetKingdomMemberScores(allianceId);
            } else {
                events->doGetMemberScores(allianceId);
            }
        });
}

// The notice's content is not used; the table reads the scores from the store.
void NewEventAllianceMemberLayer::onAllianceMemberDataUpdated(const engine::Notice& /*object*/) { refreshUI(); }

void NewEventAllianceMemberLayer::refreshUI() {
    // The table is created only on the first answer; later answers reuse it and just reload its
    // rows.
    initTableView();
    if (table != nullptr) table->updateTableView(eventType);
}

void NewEventAllianceMemberLayer::initTableView() {
    if (table != nullptr) return;
    table = NewEventAllianceMemberTableViewLayer::create();
    if (table == nullptr) return;
    const engine::Size size = getContentSize();
    table->setAnchorPoint(engine::Vec2(0, 0));
    table->setPosition(engine::Vec2(0, 0));
    table->setContentSize(engine::Size(size.width, size.height - getUIResourceMenuHeight() - 52));
    table->setLocalZOrder(500);
    table->setTouchChainPriority(500);
    table->setVisible(true);
    table->setTouchChainEnabled(true);
    addChild(table);
    // Besides being a child, the table must join the touch chain, since this screen's own onClick
    // handles no taps and the rows are reached through the table's.
    addTouchChainNode(table);
    table->onShow();
}

bool NewEventAllianceMemberLayer::onClick(engine::Touch* /*touch*/) { return false; }
