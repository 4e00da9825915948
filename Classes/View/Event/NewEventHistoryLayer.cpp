/*
 * Shows the past events of one type as a table of titles, texts and ranked entries. The view
 * requests the history and, on the answer notice, creates the table if needed and hands it the
 * type; the table flattens the stored records into a list of row descriptions, and each cell draws
 * one of them. The kind of a row ties the parts together: it sets the height the table reserves,
 * the layout the cell loads and, with the event type, the window a click opens. A new kind
 * therefore has to be added in all of these places.
 */
#include "View/Event/NewEventHistoryLayer.h"

#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/EventController.h"
#include "Controller/ResourceController.h"
#include "Data/Building/Building.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventHistoryData.h"
#include "Logic/Event/EventManager.h"
#include "2d/Sprite.h"
#include "Logic/Notices.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// The highest building of this type decides which records with a level range are listed.
constexpr int kStrongholdType = 100000;
// A click on a ranked row of this event opens the alliance window whatever the row's kind.
constexpr int kAllianceEvent = 1;
// This type alone gets kingdom rows and a heading above each group of entries.
constexpr int kKingdomEvent = 3;

// Key of the table's first row. An unlisted type yields an empty key, and the row is added all the
// same.
std::string descriptionKey(int type) {
    switch (type) {
        case 0: return "204600";
        case 1: return "204601";
        case 2: return "204602";
        case 3: return "204900";
        default: return "";
    }
}

}  // namespace

// ---- Row

NewEventHistoryTableViewWidget* NewEventHistoryTableViewWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventHistoryTableViewWidget());
}

NewEventHistoryTableViewWidget::~NewEventHistoryTableViewWidget() = default;

bool NewEventHistoryTableViewWidget::init() {
    if (!UIWidget::init()) return false;
    // A starting size; load() replaces it once the row's layout is known.
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, 85));
    return true;
}

void NewEventHistoryTableViewWidget::onExit() {
    recycleWidget(&desc);
    recycleWidget(&title);
    recycleWidget(&item);
    UIWidget::onExit();
}

std::string NewEventHistoryTableViewWidget::displayName(const engine::ValueMap& entry) {
    const std::string shortName = try_get_string_value(entry, "a_shortname", "");
    const std::string name = try_get_string_value(entry, "name", "");
    return withShortName(shortName, name);
}

// Leaves at most one of the three slots filled. onClick() tests the slots in turn, so a leftover
// one would answer for a row that is no longer shown.
void NewEventHistoryTableViewWidget::keepOnly(engine::Widget*& slot) {
    for (engine::Widget** other : {&desc, &title, &item}) {
        // Compares the addresses of the slots, not the widgets in them, so that two null slots are
        // still told apart.
        if (other != &slot) recycleWidget(other);
    }
}

// The cell may have shown another row before, so the other slots and this slot's own old widget
// are recycled before the new layout goes in. With rowSized the cell spans the visible width;
// otherwise it takes the layout's own size. If the layout does not load, the slot stays null and
// callers have to check it.
void NewEventHistoryTableViewWidget::load(engine::Widget*& slot, const char* layout, bool rowSized) {
    keepOnly(slot);
    recycleWidget(&slot);
    addWidget(this, slot, layout, engine::Vec2(0, 0));
    if (slot == nullptr) return;
    if (rowSized) {
        // The 80 is also the height tableCellSizeForIndex() gives a text row.
        setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, 80));
    } else {
        setContentSize(slot->getContentSize());
    }
    slot->setVisible(true);
}

void NewEventHistoryTableViewWidget::initDesc() { load(desc, "new/font_new_02_1", true); }
void NewEventHistoryTableViewWidget::initTitle() { load(title, "new/event_new_20_1", false); }
void NewEventHistoryTableViewWidget::initTitleWithText() { load(title, "new/event_new_06_1", false); }
void NewEventHistoryTableViewWidget::initItem() { load(item, "new/event_new_10_1", false); }
// Shares the item slot with the ordinary rows, so onClick() and the recycling cover kingdom rows
// without a case of their own.
void NewEventHistoryTableViewWidget::initKingdomItem() { load(item, "new/event_new_19_1", false); }

void NewEventHistoryTableViewWidget::updateCell(const HistoryItemInfo& row) {
    // Stored first, because the update methods below take no row and read info instead; onClick()
    // needs it later as well.
    info = row;
    switch (info.kind) {
        case HistoryItemInfo::kText: updateDesc(); break;
        case HistoryItemInfo::kTitle:
            // Empty data marks a record without any entries, and its title gets a layout with one
            // more line of text. tableCellSizeForIndex() makes the same test to choose 110 over
            // 55, so the two have to agree.
            if (info.data.empty()) {
                updateTitleWithText();
            } else {
                updateTitle();
            }
            break;
        case HistoryItemInfo::kAlliance:
        case HistoryItemInfo::kPlayer: updateItem(); break;
        case HistoryItemInfo::kKingdom: updateKingdomItem(); break;
        default: break;
    }
}

void NewEventHistoryTableViewWidget::updateDesc() {
    if (info.kind != HistoryItemInfo::kText) return;
    initDesc();
    if (desc == nullptr) return;
    game::ui::setVisible(desc, "Panel_2", true);
    game::ui::setVisible(desc, "Panel_3", false);
    game::ui::setVisible(desc, "Image_bg", false);
    game::ui::setMultiLineText(ui_get_child_widget(desc, "Panel_2"), "Label_2", info.textKey, false, false);
    desc->setPositionY(24);
}

void NewEventHistoryTableViewWidget::updateTitle() {
    if (info.kind != HistoryItemInfo::kTitle) return;
    initTitle();
    doUpdateTitle(title);
}

void NewEventHistoryTableViewWidget::updateTitleWithText() {
    if (info.kind != HistoryItemInfo::kTitle) return;
    initTitleWithText();
    if (title == nullptr) return;
    game::ui::setVisible(title, "Panel_2", true);
    game::ui::setVisible(title, "Panel_3", false);
    engine::Widget* panel = ui_get_child_widget(title, "Panel_2");
    // In this layout the labels are looked up inside Panel_2, so the panel is passed on rather
    // than the title itself.
    doUpdateTitle(panel);
    game::ui::setText(panel, "Label_5", info.data.empty() ? "204610" : "");
}

void NewEventHistoryTableViewWidget::doUpdateTitle(engine::Widget* widget) {
    if (widget == nullptr) return;
    // The level is a range written as two numbers: "10|15" gives 10 and 15, which fill the two
    // arguments of the text. With fewer than two numbers the text is set without arguments.
    const std::vector<int> levels = getIntVectorFromString(info.level, "|");
    const auto withLevels = [&](const char* key) {
        if (levels.size() >= 2) {
            ui_set_text_with_arg_2(widget, "Label_3", key, std::to_string(levels[0]), std::to_string(levels[1]));
        } else {
            game::ui::setText(widget, "Label_3", key);
        }
    };
    switch (info.eventType) {
        case 0: withLevels("204603"); break;
        case 1: game::ui::setText(widget, "Label_3", "204604"); break;
        case 2: withLevels("204605"); break;
        // Other types, the kingdom event among them, keep Label_3 as the layout has it and get
        // just the dates.
        default: break;
    }
    ui_set_text_with_arg_2(widget, "Label_4", "204606", getTimeDateString_seconds(info.startTime),
                           getTimeDateString_seconds(info.endTime));
}

// Serves alliance and player rows alike, as both use the same layout and fields. A missing
// server_id or rank is read as 0.
void NewEventHistoryTableViewWidget::updateItem() {
    if (info.kind != HistoryItemInfo::kAlliance && info.kind != HistoryItemInfo::kPlayer) return;
    initItem();
    if (item == nullptr) return;
    // Player and alliance names show as written, never as text keys.
    game::ui::setRawText(item, "Label_1", displayName(info.data));
    ui_set_text_with_arg_1(item, "Label_2", "204607", std::to_string(try_get_int_value(info.data, "server_id", 0)));
    game::ui::setText(item, "Label_3", "204608");
    doUpdateKingdomRank(item, try_get_int_value(info.data, "rank", 0));
}

void NewEventHistoryTableViewWidget::updateKingdomItem() {
    if (info.kind != HistoryItemInfo::kKingdom) return;
    initKingdomItem();
    if (item == nullptr) return;
    ui_set_text_with_arg_1(item, "Label_1", "204903", std::to_string(try_get_int_value(info.data, "server_id", 0)));
    doUpdateKingdomRank(item, try_get_int_value(info.data, "rank", 0));
}

// Shows the rank either as a number or as a picture. Rank 5 writes "5" into Label_mc and hides
// Image_lv; rank 2 shows its icon and hides the number.
void NewEventHistoryTableViewWidget::doUpdateKingdomRank(engine::Widget* widget, int rank) {
    if (widget == nullptr) return;
    if (rank > 3) {
        game::ui::setRawText(widget, "Label_mc", std::to_string(rank));
        game::ui::setVisible(widget, "Image_lv", false);
    } else {
        game::ui::setImage(widget, "Image_lv", ResourceController::getEventRankIcon(rank));
        game::ui::setVisible(widget, "Image_lv", true);
        game::ui::setVisible(widget, "Label_mc", false);
    }
}

// Texts and titles take the click without any effect; a ranked row opens a reward window. False
// means the touch missed this cell, and the table goes on to the next one.
bool NewEventHistoryTableViewWidget::onClick(engine::Touch* touch) {
    if (desc != nullptr && ui_is_clicked(desc, touch)) return true;
    if (title != nullptr && ui_is_clicked(title, touch)) return true;
    if (item == nullptr || !ui_is_clicked(item, touch)) return false;
    const int rank = try_get_int_value(info.data, "rank", 0);
    const std::string name = displayName(info.data);
    EventController* events = EventController::getInstance();
    if (events == nullptr) return true;
    // In event type 3 an alliance row opens the alliance window, while kingdom and player rows
    // open the rank window. In type 1 every ranked row opens the alliance window, and in types 0
    // and 2 none does.
    const bool allianceWindow = (info.eventType == kKingdomEvent && info.kind == HistoryItemInfo::kAlliance) ||
                                info.eventType == kAllianceEvent;
    if (allianceWindow) {
        events->showAllianceRankRewardInfoWindow(info.historyId, info.eventType, info.kind, rank, name);
    } else {
        events->showRankRewardInfoWindow(info.historyId, info.eventType, rank, name);
    }
    return true;
}

// ---- Table

NewEventHistoryTableViewLayer* NewEventHistoryTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventHistoryTableViewLayer());
}

NewEventHistoryTableViewLayer::~NewEventHistoryTableViewLayer() = default;

bool NewEventHistoryTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight() + 80;
    bottomBorder = 150;
    cellWidth = viewWidth;
    // Not the height of a real row; tableCellSizeForIndex() gives that for each kind.
    cellHeight = 100;
    initTableView();
    return true;
}

// The order matters: initHistoryDatas() reads eventType, and the table is reset last so that it
// counts the new rows.
void NewEventHistoryTableViewLayer::updateTableView(int type) {
    eventType = type;
    initHistoryDatas();
    resetTableView();
}

// Starts over with the description row, then adds a title and the entries for each record. Without
// a store or a history the description is all that remains.
void NewEventHistoryTableViewLayer::initHistoryDatas() {
    rows.clear();
    HistoryItemInfo description;
    description.textKey = descriptionKey(eventType);
    rows.push_back(description);
    EventDataManager* store = EventDataManager::getInstance();
    const auto history = store != nullptr ? store->getEventHistoryDatas(eventType) : nullptr;
    if (history == nullptr) return;
    // When there is no such building, the level check below is skipped and records of all levels
    // are listed.
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(kStrongholdType);
    for (const auto& pair : *history) {
        const std::shared_ptr<EventHistoryData>& record = pair.second;
        if (record == nullptr) continue;
        const std::vector<int> levels = getIntVectorFromString(record->getLevel(), "|");
        // Leaves out records meant for other levels. With "10|15" a stronghold of 16 skips the
        // record, while 10 and 15 themselves still pass. A record whose level does not hold two
        // numbers is listed for everyone.
        if (stronghold != nullptr && levels.size() >= 2 &&
            (stronghold->getLevel() < levels[0] || stronghold->getLevel() > levels[1])) {
            continue;
        }
        const auto& ranks = record->getRankDatas();
        const auto& alliances = record->getAllianceDatas();
        const auto& kingdoms = record->getKingdomDatas();
        HistoryItemInfo titleRow;
        titleRow.kind = HistoryItemInfo::kTitle;
        titleRow.startTime = record->getStartTime();
        titleRow.endTime = record->getEndTime();
        titleRow.historyId = record->getId();
        titleRow.eventType = eventType;
        titleRow.level = record->getLevel();
        // The title displays nothing from this entry. It is there so that data is non-empty when
        // the record has entries, which selects the shorter title.
        if (!ranks.empty()) {
            titleRow.data = ranks.front();
        } else if (!alliances.empty()) {
            titleRow.data = alliances.front();
        } else if (!kingdoms.empty()) {
            titleRow.data = kingdoms.front();
        }
        rows.push_back(titleRow);
        // Every entry carries the record's id and the event type, because a click passes both on
        // to the reward window. The times are left out, as only titles show them.
        const auto rankRow = [&](int kind, const engine::ValueMap& entry) {
            HistoryItemInfo row;
            row.kind = kind;
            row.data = entry;
            row.historyId = record->getId();
            row.eventType = eventType;
            row.level = record->getLevel();
            rows.push_back(row);
        };
        const auto textRow = [&](const char* key) {
            // Sets no kind, and so relies on HistoryItemInfo starting out as a text row; the
            // description row above does the same.
            HistoryItemInfo row;
            row.textKey = key;
            rows.push_back(row);
        };
        // Groups the entries as kingdoms, alliances and players, each under its own heading, and
        // an empty group gets no heading. Two kingdoms, one alliance and three players make 1
        // title + 3 + 2 + 4 = 10 rows.
        if (eventType == kKingdomEvent) {
            if (!kingdoms.empty()) {
                textRow("204907");
                for (const auto& entry : kingdoms) rankRow(HistoryItemInfo::kKingdom, entry);
            }
            if (!alliances.empty()) {
                textRow("204908");
                for (const auto& entry : alliances) rankRow(HistoryItemInfo::kAlliance, entry);
            }
            // Adds just the heading; the entries follow from the loop after this block, which all
            // event types share.
            if (!ranks.empty()) textRow("204909");
        }
        for (const auto& entry : ranks) rankRow(HistoryItemInfo::kPlayer, entry);
    }
}

ssize_t NewEventHistoryTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

// These heights have to fit the layouts that the cell loads for the same kind. An index outside
// the rows, or an unknown kind, gets 10.
engine::Size NewEventHistoryTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    float height = 10;
    if (idx >= 0 && static_cast<std::size_t>(idx) < rows.size()) {
        const HistoryItemInfo& row = rows[static_cast<std::size_t>(idx)];
        switch (row.kind) {
            case HistoryItemInfo::kText: height = 80; break;
            case HistoryItemInfo::kTitle: height = row.data.empty() ? 110 : 55; break;
            case HistoryItemInfo::kKingdom:
            case HistoryItemInfo::kAlliance:
            case HistoryItemInfo::kPlayer: height = 65; break;
            default: break;
        }
    }
    return engine::Size(viewWidth, height);
}

// The index is not needed: the widget starts out blank, and updateCell() gives it its content.
engine::Widget* NewEventHistoryTableViewLayer::createItem(int32_t /*index*/) {
    return NewEventHistoryTableViewWidget::create();
}

engine::TableCell* NewEventHistoryTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    NewEventHistoryTableViewWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, rows.size(), &row);
    // Indexing rows here relies on rowCell() handing back a row only for an idx below the size it
    // was given.
    if (row != nullptr) row->updateCell(rows[static_cast<std::size_t>(idx)]);
    return cell;
}

bool NewEventHistoryTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        // The cast also covers cells that hold no row widget under this tag: they give null and
        // are passed over.
        auto* row = dynamic_cast<NewEventHistoryTableViewWidget*>(cell->getChildByTag(kItemTag));
        if (row != nullptr && row->onClick(touch)) return true;
    }
    return false;
}

// ---- View

NewEventHistoryLayer* NewEventHistoryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventHistoryLayer());
}

// The observer from init() captures this and must not outlive the view.
NewEventHistoryLayer::~NewEventHistoryLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool NewEventHistoryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onEventHistoryUpdated(o); }, notice::kUiGetEventHistoryOk);
    // A refused history ends the wait, so the next showing asks again.
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    return true;
}

void NewEventHistoryLayer::updateHistoryLayer(int type) {
    // While an answer is pending, a new call is dropped together with its type. eventType thus
    // keeps naming the history that was asked for, which refreshView() then shows.
    if (wait.isWaiting()) return;
    eventType = type;
    // The type is captured by value, so the request does not read the view's members.
    wait.start(this, [type] {
        if (EventManager* events = EventManager::getInstance()) events->doGetEventHistory(type);
    });
}

void NewEventHistoryLayer::onEventHistoryUpdated(const engine::Notice& /*object*/) {
    // Ends the wait first, so that the next updateHistoryLayer() is let through again.
    wait.answered();
    refreshView();
}

void NewEventHistoryLayer::refreshView() {
    // The table is created on the first answer and reused afterwards; it can still be null here if
    // its creation failed.
    initTableView();
    if (table != nullptr) table->updateTableView(eventType);
}

void NewEventHistoryLayer::initTableView() {
    if (table != nullptr) return;
    table = NewEventHistoryTableViewLayer::create();
    if (table == nullptr) return;
    const auto size = engine::Director::getInstance().getVisibleSize();
    screen_parts::addList(this, table, engine::Size(size.width, size.height - getUIResourceMenuHeight()));
    table->onShow();
}

// Not claimed here, as the table passes touches on to its cells itself.
bool NewEventHistoryLayer::onClick(engine::Touch* /*touch*/) { return false; }
