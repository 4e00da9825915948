/*
 * Lists the blacklist entries and lets one release run at a time. updateTableView copies the
 * entries into items, and the rows are drawn from those, so the loading state survives when a row
 * is reused for another entry. A tap marks its item, dims the buttons and starts the wait; a
 * changed blacklist brings fresh items, while an error or time-out just clears the marks. The
 * spinner of the marked row is turned in update.
 */
#include <new>

#include "View/Setting/SettingBlacklistTableViewLayer.h"

#include "2d/Sprite.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/BlacklistData.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/shown_name.h"
#include "Logic/User/UserManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableCell.h"

namespace {

constexpr const char* kReleaseButton = "Button_c";
constexpr int kSpinnerTag = 100;

// Hidden on every row's button, shown on the one releasing.
void addRowSpinner(engine::Widget* button) {
    engine::Sprite* spinner = engine::Sprite::createWithSpriteFrameName(RequestWait::kFrame);
    // A row without a spinner still works, because users of rowSpinner check for null.
    if (spinner == nullptr) return;
    const engine::Size size = button->getContentSize();
    spinner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred through the middle anchor: on a button of 120 by 50 it stands at (60, 25).
    spinner->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    spinner->setScale(0.5f);
    spinner->setLocalZOrder(RequestWait::kSpinnerZOrder);
    spinner->setTag(kSpinnerTag);
    spinner->setVisible(false);
    button->addChild(spinner);
}

engine::Node* rowSpinner(engine::Widget* row) {
    engine::Widget* button = ui_get_child_widget(row, kReleaseButton);
    return button != nullptr ? button->getChildByTag(kSpinnerTag) : nullptr;
}

}  // namespace

SettingBlacklistTableViewLayer* SettingBlacklistTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingBlacklistTableViewLayer());
}

SettingBlacklistTableViewLayer::~SettingBlacklistTableViewLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool SettingBlacklistTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = kRowHeight;
    initTableView();
    // A refused or lost release gives the buttons back; its answer (the list
    // changed, also to empty) rebuilds the rows.
    release.endOn({UserManager::kBlacklistUpdated}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    release.setOnEnd([this](RequestWait::End end) {
        // With loading false the id is not compared with anything, so 0 merely fills the place.
        if (end != RequestWait::End::Answered) updateItemLoadingStatus(0, false);
    });
    // Needed for update to be called each frame; without it the spinner would stand still.
    scheduleUpdate();
    return true;
}

void SettingBlacklistTableViewLayer::updateTableView() {
    // The wait ends together with the old items. If it ran on, onClick would ignore taps on the
    // new rows.
    release.answered();
    items.clear();
    const GameUser::BlacklistDataMap entries = GameUser::getInstance()->getBlacklistDatas();
    for (const auto& [id, entry] : entries) {
        // Null entries are left out, so a row's index is its place in items, which can differ from
        // its place in the map.
        if (entry != nullptr) items.push_back(ItemInfo{false, true, entry});
    }
    resetTableViewAndHoldPosition();
}

ssize_t SettingBlacklistTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(items.size());
}

// The row is made blank and the index is not used. Its content comes from updateBacklistShowInfo,
// which also refills reused rows.
engine::Widget* SettingBlacklistTableViewLayer::createItem(int32_t /*index*/) {
    engine::Widget* row = nullptr;
    createWidget(row, kRowLayout, engine::Vec2(0, 0));
    if (row == nullptr) return nullptr;
    if (engine::Widget* button = ui_get_child_widget(row, kReleaseButton)) addRowSpinner(button);
    return row;
}

engine::TableCell* SettingBlacklistTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, items.size(), &row);
    if (row != nullptr) updateBacklistShowInfo(row, items[static_cast<std::size_t>(idx)]);
    return cell;
}

void SettingBlacklistTableViewLayer::updateBacklistShowInfo(engine::Widget* row, const ItemInfo& item) {
    if (row == nullptr || item.data == nullptr) return;
    const BlacklistData& entry = *item.data;
    game::ui::setImage(row, "Image_face", LordInfo::getLordIcon(entry.getHead()));
    const std::string shortName = entry.getAShortname();
    // A player's name is shown as written, never looked up.
    game::ui::setRawText(row, "Label_name",
                         withShortName(shortName, entry.getNickName()));
    game::ui::setRawText(row, "Label_number", toThousandSeparatorString(entry.getPower()));
    game::ui::setButtonText(row, kReleaseButton, "B100154");
    // This changes only the look of the button. Taps during a release are held off by the wait
    // test in onClick.
    if (engine::Widget* button = ui_get_child_widget(row, kReleaseButton)) button->setBright(item.enabled);
    if (engine::Node* spinner = rowSpinner(row)) spinner->setVisible(item.loading);
    // Stores the entry's id rather than the row's position. onClick does not read it and goes by
    // the index in visibleItems.
    row->setDataIndex(entry.getId());
}

// With items 7, 8 and 9, a call with 8 and true disables all three and marks 8 as loading; a call
// with false enables all and marks none. The table is then reset, since the rows take their state
// from items.
void SettingBlacklistTableViewLayer::updateItemLoadingStatus(int entryId, bool loading) {
    for (ItemInfo& item : items) {
        item.loading = false;
        item.enabled = !loading;
        if (loading && item.data != nullptr && item.data->getId() == entryId) item.loading = true;
    }
    resetTableViewAndHoldPosition();
}

bool SettingBlacklistTableViewLayer::onClick(engine::Touch* touch) {
    for (const auto& [index, row] : visibleItems) {
        // The index is checked against items before use, as the visible rows may still date from a
        // longer list.
        if (row == nullptr || !row->isVisible() || index < 0 || static_cast<std::size_t>(index) >= items.size()) continue;
        if (!ui_child_button_is_clicked(row, kReleaseButton, touch)) continue;
        const ItemInfo& item = items[static_cast<std::size_t>(index)];
        if (item.data == nullptr) return true;
        // Copied out because the request function captures it, while item refers into a vector
        // that a refresh clears.
        const int entryId = item.data->getId();
        // The tap counts as taken but sends nothing, so a second release cannot start before the
        // first has ended.
        if (release.isWaiting()) return true;
        // Marked before the request starts. If the wait ended at once, marking afterwards would
        // leave the buttons dimmed with nothing to restore them.
        updateItemLoadingStatus(entryId, true);
        release.start(nullptr, [entryId] {
            if (UserManager* users = UserManager::getInstance()) users->doDeleteBlacklistInfo({entryId});
        });
        return true;
    }
    return false;
}

void SettingBlacklistTableViewLayer::update(float /*seconds*/) {
    for (const auto& [index, row] : visibleItems) {
        // Rows are matched to items by index, so an index past the end is skipped before items is
        // read. Of the rest, only rows marked as loading are turned.
        if (index < 0 || static_cast<std::size_t>(index) >= items.size() || !items[index].loading) continue;
        engine::Node* spinner = rowSpinner(row);
        if (spinner != nullptr && spinner->isVisible()) RequestWait::turnSpinner(spinner);
    }
}
