/*
 * Shows the blocked players and alliances on two tabs and takes entries off. The screen creates a
 * tab's list on its first show, places it and tells it which mode to take. That list asks
 * AllianceManager for page 0, waits for a notice, and then reads the records from
 * AllianceDataManager rather than from the notice. Each list listens for both kinds of notice, so
 * handlers compare the mode before they touch the rows. Two waits, one for the page and one for a
 * removal, decide whether the list may ask again and what is undone when a request fails.
 */
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistLayer.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceBlackList.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceUserBlackList.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistItemWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableCell.h"

using namespace alliance_blacklist;

namespace {

// The names that init() registers and the destructor takes off again. The two must match: a name
// registered but missing here would leave the centre with a callback on a deleted list.
constexpr const char* kObserved[] = {
    notice::kUiGetAllianceBlackListByUserOk,       notice::kUiGetAllianceBlackListByAllianceOk,
    notice::kUiRemoveAllianceBlackListByUserOk,    notice::kUiRemoveAllianceBlackListByAllianceOk,
    notice::kUiGetAllianceBlackListByUserError,    notice::kUiGetAllianceBlackListByAllianceError,
    notice::kUiRemoveAllianceBlackListByUserError, notice::kUiRemoveAllianceBlackListByAllianceError};

// Looked up again at each use, so the list holds no copy of the page that could fall behind the
// manager's.
const AllianceUserBlackListPageData::RecordList& blockedUsers() {
    return AllianceDataManager::getInstance()->getUserBlackListPageData().getPage(0);
}

const AllianceBlackListPageData::RecordList& blockedAlliances() {
    return AllianceDataManager::getInstance()->getAllianceBlackListPageData().getPage(0);
}

engine::Size visibleSizeNow() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

}  // namespace

// ---- list ----

AllianceBlacklistTableViewLayer* AllianceBlacklistTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceBlacklistTableViewLayer());
}

AllianceBlacklistTableViewLayer::~AllianceBlacklistTableViewLayer() {
    // The centre may already be gone when the list is deleted, as at shutdown, and there is then
    // nothing to take the observers off.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) centre.removeObserver(this, name);
}

bool AllianceBlacklistTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    setUpTable(getUIResourceMenuHeight() + kTabBarOffset);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserBlacklistUpdated(object); },
        notice::kUiGetAllianceBlackListByUserOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceBlacklistUpdated(object); },
        notice::kUiGetAllianceBlackListByAllianceOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserBlacklistRemoved(object); },
        notice::kUiRemoveAllianceBlackListByUserOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceBlacklistRemoved(object); },
        notice::kUiRemoveAllianceBlackListByAllianceOk);
    // The error handlers do not read the notice. This one gets the mode that the notice belongs to
    // instead, so that it can ignore a failure of the other list's page.
    centre.addObserver(
        this, [this](const engine::Notice&) { onBlacklistFailed(kUsers); }, notice::kUiGetAllianceBlackListByUserError);
    centre.addObserver(
        this, [this](const engine::Notice&) { onBlacklistFailed(kAlliances); },
        notice::kUiGetAllianceBlackListByAllianceError);
    centre.addObserver(
        this, [this](const engine::Notice&) { onRemoveFailed(); }, notice::kUiRemoveAllianceBlackListByUserError);
    centre.addObserver(
        this, [this](const engine::Notice&) { onRemoveFailed(); }, notice::kUiRemoveAllianceBlackListByAllianceError);
    loading.setOnEnd([this](RequestWait::End end) {
        // A page refused or never come: the next show of the tab asks again.
        if (end != RequestWait::End::Answered) mode = kNoMode;
    });
    removing.setTurning(false);
    removing.setOnEnd([this](RequestWait::End end) {
        // The row stays listed and its button takes a new tap.
        engine::Button* button = std::exchange(removingButton, nullptr);
        // A successful removal leaves the button dim here; the row brightens it itself in its
        // onExit().
        if (end != RequestWait::End::Answered && button != nullptr) button->setBright(true);
    });
    return true;
}

void AllianceBlacklistTableViewLayer::onExit() { AllianceBlacklistTableBase::onExit(); }

void AllianceBlacklistTableViewLayer::showUserBlacklist() { start(kUsers); }

void AllianceBlacklistTableViewLayer::showAllianceBlacklist() { start(kAlliances); }

// Runs a list's first load. mode is set before the request so that the answer's handler, which
// compares modes, accepts it, and rowCount goes to 0 so that the table has no rows until then. A
// wait that fails puts mode back to kNoMode: with mode 1, start(1) returns at once, but after a
// failure mode is 0 and start(1) asks again.
void AllianceBlacklistTableViewLayer::start(int32_t listMode) {
    if (mode == listMode || loading.isWaiting()) return;
    mode = listMode;
    rowCount = 0;
    resetTableView();
    loading.start(this, [listMode] {
        AllianceManager* manager = AllianceManager::getInstance();
        // Without a manager nothing is sent, and the wait runs out like one that was never
        // answered.
        if (manager == nullptr) return;
        if (listMode == kUsers) {
            manager->doGetUserBlackList(0);
        } else {
            manager->doGetAllianceBlackList(0);
        }
    });
}

// Ends the page wait as answered, which leaves mode set. It is also reached after a removal, with
// the new count: 0 rows shows the empty tip, 1 or more hides it.
void AllianceBlacklistTableViewLayer::resetTableViewLayer(int32_t rows) {
    loading.answered();
    rowCount = rows;
    if (emptyTip != nullptr) emptyTip->setVisible(rows < 1);
    resetTableView();
}

void AllianceBlacklistTableViewLayer::resetUserBlacklist() {
    resetTableViewLayer(static_cast<int32_t>(blockedUsers().size()));
}

void AllianceBlacklistTableViewLayer::resetAllianceBlacklist() {
    resetTableViewLayer(static_cast<int32_t>(blockedAlliances().size()));
}

// rowCell() supplies the cell and, through row, its widget. The index is checked against the page
// as it is now and not against rowCount, because the page may have become shorter since the count
// was taken. A cell past its end is returned without a new record.
engine::TableCell* AllianceBlacklistTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    AllianceBlacklistItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, index, &row);
    // The sign is tested before the cast below, as -1 would turn into a huge std::size_t.
    if (row == nullptr || index < 0) return cell;
    const auto at = static_cast<std::size_t>(index);
    if (mode == kUsers && at < blockedUsers().size() && blockedUsers()[at]) {
        row->updateBlacklist(*blockedUsers()[at]);
        // The callback works from the id stored on the tapped row and not from index, since
        // indexes shift when an entry above is removed.
        row->setClickCallback([this](AllianceBlacklistItemWidget* tapped) { removeUserBlacklist(tapped); });
    } else if (mode == kAlliances && at < blockedAlliances().size() && blockedAlliances()[at]) {
        row->updateBlacklist(*blockedAlliances()[at]);
        row->setClickCallback([this](AllianceBlacklistItemWidget* tapped) { removeAllianceBlacklist(tapped); });
    }
    return cell;
}

void AllianceBlacklistTableViewLayer::removeUserBlacklist(AllianceBlacklistItemWidget* row) { remove(kUsers, row); }

void AllianceBlacklistTableViewLayer::removeAllianceBlacklist(AllianceBlacklistItemWidget* row) {
    remove(kAlliances, row);
}

// Sends one removal and dims the row's button while it is under way. removingButton is set before
// the wait starts, so that the wait's end handler finds the button to brighten if the removal
// fails.
void AllianceBlacklistTableViewLayer::remove(int32_t listMode, AllianceBlacklistItemWidget* row) {
    if (mode != listMode || removing.isWaiting() || row == nullptr) return;
    engine::Button* button = row->getButton();
    removingButton = button;
    if (button != nullptr) button->setBright(false);
    // The id is copied out now, so the request does not depend on the row, which may hold another
    // record later.
    const auto entryId = static_cast<int32_t>(row->getDataIndex());
    removing.start(button, [listMode, entryId] {
        AllianceManager* manager = AllianceManager::getInstance();
        if (manager == nullptr) return;
        if (listMode == kUsers) {
            manager->doRemoveUserBlackList(entryId, 0);
        } else {
            manager->doRemoveAllianceBlackList(entryId, 0);
        }
    });
}

void AllianceBlacklistTableViewLayer::onUserBlacklistUpdated(const engine::Notice& /*object*/) {
    if (mode == kUsers) resetUserBlacklist();
}

void AllianceBlacklistTableViewLayer::onAllianceBlacklistUpdated(const engine::Notice& /*object*/) {
    if (mode == kAlliances) resetAllianceBlacklist();
}

void AllianceBlacklistTableViewLayer::onUserBlacklistRemoved(const engine::Notice& object) {
    onRemoved(kUsers, object);
}

void AllianceBlacklistTableViewLayer::onAllianceBlacklistRemoved(const engine::Notice& object) {
    onRemoved(kAlliances, object);
}

// Ends the wait, names the removed entry in a window and redraws. No row is erased here: the count
// is taken again from page 0, so if three entries have become two there, size() gives 2 and the
// table is reset to 2 rows. An answer without a map or without the name opens no window and leaves
// the rows as they are.
void AllianceBlacklistTableViewLayer::onRemoved(int32_t listMode, const engine::Notice& object) {
    removing.answered();
    removingButton = nullptr;
    const auto* answer = object.map();
    if (mode != listMode || answer == nullptr) return;
    const bool users = listMode == kUsers;
    const auto name = answer->find(users ? "black_nickname" : "black_alliance_name");
    if (name == answer->end()) return;
    if (WindowController* windows = WindowController::getInstance()) {
        // The body is looked up and filled with the name here, so it goes to the window as
        // finished text, while the title goes as a key.
        windows->showRawAlertWindow(users ? "W400008" : "W400010",
                                 game::ui::getText(users ? "W400009" : "W400011",
                                                   std::vector<std::string>{name->second.asString()}),
                                 nullptr, "B100033");
    }
    if (users) {
        resetUserBlacklist();
    } else {
        resetAllianceBlacklist();
    }
}

void AllianceBlacklistTableViewLayer::onBlacklistFailed(int32_t ofMode) {
    // The refused page is asked again on the tab's next show.
    if (mode != ofMode) return;
    loading.refused();
}

void AllianceBlacklistTableViewLayer::onRemoveFailed() {
    // The button is brightened by the wait's end handler, not here.
    removing.refused();
}

// ---- screen ----

AllianceBlacklistLayer* AllianceBlacklistLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceBlacklistLayer());
}

bool AllianceBlacklistLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135080");
    buildFrame(this, &pool, rootLayout, tabBar);
    return true;
}

void AllianceBlacklistLayer::showUserBlacklist() { showTab(kUsersTab); }

void AllianceBlacklistLayer::showAllianceBlacklist() { showTab(kAlliancesTab); }

// Returns at once for the current tab, so a list whose page failed asks again only after a switch
// to the other tab and back.
void AllianceBlacklistLayer::showTab(int32_t tab) {
    if (currentTab == tab) return;
    currentTab = tab;
    const bool users = tab == kUsersTab;
    markTab(tabBar, users);
    // A reference to the member pointer, so the list created below is stored in userList or
    // allianceList and found there on later shows.
    AllianceBlacklistTableViewLayer*& list = users ? userList : allianceList;
    if (list == nullptr) {
        list = AllianceBlacklistTableViewLayer::create();
        placeList(this, list, visibleSizeNow().height - getUIResourceMenuHeight() - kTabBarOffset, users ? 102 : 101);
    }
    showList(list, users ? allianceList : userList);
    // If the list could not be created, the tab is still marked as current but there is nothing to
    // load.
    if (list == nullptr) return;
    if (users) {
        list->showUserBlacklist();
    } else {
        list->showAllianceBlacklist();
    }
}

// A tap on the current tab also counts as handled, although showTab() then does nothing.
bool AllianceBlacklistLayer::onClick(engine::Touch* touch) {
    if (tabBar == nullptr) return false;
    if (ui_child_is_clicked(tabBar, Tabs::kPlayers, touch)) {
        showUserBlacklist();
        return true;
    }
    if (ui_child_is_clicked(tabBar, Tabs::kAlliances, touch)) {
        showAllianceBlacklist();
        return true;
    }
    return false;
}
