/*
 * Searches for players or alliances by typed text and blocks the ones found, with one list per tab
 * and one search box shared by both. The screen checks the text and passes it to the visible list,
 * which sends the request, waits for the notice and then reads the results from the data managers.
 * The lists reach back to the screen through their parent node for the tip, the field and the
 * search button, so they must be attached to it, and the search box built, before they are shown.
 * Searching and blocking have separate waits, so one does not hold up the other.
 */
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistSearchLayer.h"

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/UserSearchResult.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistItemWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TableCell.h"

using namespace alliance_blacklist;

namespace {

// Has to list the same names that init() registers, because the destructor removes observers by
// this table and their callbacks hold a raw pointer to the list.
constexpr const char* kObserved[] = {SearchUserByNickNameHandler::kOk,
                                     SearchUserByNickNameHandler::kError,
                                     notice::kUiGetAllianceSearchListOk,
                                     notice::kUiGetAllianceListError,
                                     notice::kUiAddAllianceBlackListByUserOk,
                                     notice::kUiAddAllianceBlackListByUserError,
                                     notice::kUiAddAllianceBlackListByAllianceOk,
                                     notice::kUiAddAllianceBlackListByAllianceError};
// Compared with std::string::size() after trimming, so it counts bytes and not characters.
constexpr std::size_t kShortestSearch = 3;

// Returns a vector of its own, whose shared pointers keep the records alive while a caller reads
// them. Without a mail manager it is empty, which callers treat as nothing found.
std::vector<std::shared_ptr<UserSearchResult>> foundUsers() {
    MailDataManager* mail = MailDataManager::getInstance();
    return mail != nullptr ? mail->getUserSearchResults() : std::vector<std::shared_ptr<UserSearchResult>>();
}

const AllianceSearchPageData::RecordList& foundAlliances() {
    return AllianceDataManager::getInstance()->getSearchPageData().getPage(0);
}

engine::Size visibleSizeNow() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

// The block answer's "success" reads true.
bool tookEffect(const engine::ValueMap* answer) {
    // A missing map, a missing key and a false value all count as no effect. A true result
    // therefore also tells the caller that answer is not null.
    if (answer == nullptr) return false;
    const auto success = answer->find("success");
    return success != answer->end() && success->second.asBool();
}

// For the log line only. The switch has no default, so a value outside the four falls through to
// "unknown".
const char* eventName(engine::TextField::EventType event) {
    switch (event) {
        case engine::TextField::EventType::AttachWithIme:
            return "attach with ime";
        case engine::TextField::EventType::DetachWithIme:
            return "detach with ime";
        case engine::TextField::EventType::InsertText:
            return "insert text";
        case engine::TextField::EventType::DeleteBackward:
            return "delete backward";
    }
    return "unknown";
}

}  // namespace

// ---- list ----

AllianceBlacklistSearchTableViewLayer* AllianceBlacklistSearchTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceBlacklistSearchTableViewLayer());
}

AllianceBlacklistSearchTableViewLayer::~AllianceBlacklistSearchTableViewLayer() {
    // The lists can outlive the centre at shutdown, and there is then nothing to unregister from.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) centre.removeObserver(this, name);
}

bool AllianceBlacklistSearchTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // The table starts with the room for the tip, as no search has been made yet; the reset
    // methods later choose between kTipExtra and kRowsExtra.
    setUpTable(getUIResourceMenuHeight() + kTabBarOffset + kTipExtra);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserListUpdate(object); }, SearchUserByNickNameHandler::kOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBlockUserUpdate(object); },
        notice::kUiAddAllianceBlackListByUserOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceListUpdate(object); },
        notice::kUiGetAllianceSearchListOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBlockAllianceUpdate(object); },
        notice::kUiAddAllianceBlackListByAllianceOk);
    centre.addObserver(
        this, [this](const engine::Notice&) { onSearchFailed(kUsers); }, SearchUserByNickNameHandler::kError);
    centre.addObserver(
        this, [this](const engine::Notice&) { onSearchFailed(kAlliances); }, notice::kUiGetAllianceListError);
    centre.addObserver(
        this, [this](const engine::Notice&) { onBlockFailed(kUsers); }, notice::kUiAddAllianceBlackListByUserError);
    centre.addObserver(
        this, [this](const engine::Notice&) { onBlockFailed(kAlliances); },
        notice::kUiAddAllianceBlackListByAllianceError);
    // Runs for every kind of end, answered or not, because search() dims the button each time and
    // a new search may follow a good answer as well.
    searching.setOnEnd([this](RequestWait::End) {
        // The results shown stay; the search button takes a new search.
        if (engine::Button* button = searchButton()) button->setBright(true);
    });
    blocking.setOnEnd([this](RequestWait::End end) {
        // A block that did not take leaves the row's button ready for another tap.
        engine::Button* button = std::exchange(blockingButton, nullptr);
        // After a block that took effect the button stays dim, so the row shows that there is
        // nothing left to do.
        if (end != RequestWait::End::Answered && button != nullptr) button->setBright(true);
    });
    return true;
}

// Works only while the list is a direct child of the screen. showTab() makes it one through
// placeList() before it calls the list, and a list without that parent logs an assertion and gets
// null.
AllianceBlacklistSearchLayer* AllianceBlacklistSearchTableViewLayer::getSearchLayer() const {
    auto* screen = dynamic_cast<AllianceBlacklistSearchLayer*>(getParent());
    if (screen == nullptr) ENGINE_ASSERT_LOG();
    return screen;
}

// Looked up at each use and null if the screen, the search box or the button is missing, so the
// callers test it.
engine::Button* AllianceBlacklistSearchTableViewLayer::searchButton() const {
    AllianceBlacklistSearchLayer* screen = getSearchLayer();
    engine::Widget* widget = screen != nullptr ? screen->getSearchWidget() : nullptr;
    return widget != nullptr ? ui_get_child_button(widget, AllianceBlacklistSearchLayer::N::kButton) : nullptr;
}

// Uses the count from this list's last reset and does not look at the results again: 0 rows shows
// the tip, 1 or more hides it.
void AllianceBlacklistSearchTableViewLayer::updateSearchTip() {
    AllianceBlacklistSearchLayer* screen = getSearchLayer();
    if (screen == nullptr) return;
    if (rowCount <= 0) {
        screen->showSearchTip();
    } else {
        screen->hideSearchTip();
    }
}

void AllianceBlacklistSearchTableViewLayer::showUserList() { start(kUsers); }

void AllianceBlacklistSearchTableViewLayer::showAllianceList() { start(kAlliances); }

// The tip is set before the mode test because both lists share one search box: on a switch back to
// a list already started, the tip must still change to suit that list. The rest runs on the first
// show only, so a later show keeps the list's rows and keyword.
void AllianceBlacklistSearchTableViewLayer::start(int32_t listMode) {
    updateSearchTip();
    if (mode == listMode) return;
    mode = listMode;
    // With no keyword, resetTableViewLayer() does not report an empty result before anything was
    // searched.
    keyword.clear();
    if (listMode == kUsers) {
        resetUserList();
    } else {
        resetAllianceList();
    }
}

void AllianceBlacklistSearchTableViewLayer::resetUserList() {
    const std::size_t found = foundUsers().size();
    AllianceBlacklistSearchLayer* screen = getSearchLayer();
    // Without the search field nothing is reset, and rowCount and the table stay as they were.
    // This is why the screen builds the search box before it shows a list.
    if (screen == nullptr || screen->getSearchTextField() == nullptr) return;
    if (found > 0) {
        screen->hideSearchTip();
    } else {
        screen->showSearchTip();
    }
    // The table's top border depends on what stands above it: the tip when nothing was found,
    // otherwise the rows' own spacing.
    const float extra = found > 0 ? kRowsExtra : kTipExtra;
    resetTableViewLayer(static_cast<int32_t>(found),
                        static_cast<int32_t>(getUIResourceMenuHeight() + kTabBarOffset + extra));
}

// Differs from resetUserList() in that the text in the field counts too. With 5 alliances still
// held and an empty field, the tip shows and its spacing is used, yet the table is given 5 rows;
// with text in the field, the same 5 hide the tip.
void AllianceBlacklistSearchTableViewLayer::resetAllianceList() {
    const std::size_t found = foundAlliances().size();
    AllianceBlacklistSearchLayer* screen = getSearchLayer();
    if (screen == nullptr || screen->getSearchTextField() == nullptr) return;
    // An empty search box keeps the tip, whatever an earlier search left.
    const bool tip = screen->getSearchTextField()->getString().empty() || found == 0;
    if (tip) {
        screen->showSearchTip();
    } else {
        screen->hideSearchTip();
    }
    resetTableViewLayer(static_cast<int32_t>(found),
                        static_cast<int32_t>(getUIResourceMenuHeight() + kTabBarOffset + (tip ? kTipExtra : kRowsExtra)));
}

// Common end of both resets: stores the count, sets the empty message and the top border, and only
// then redraws, so that the table is laid out with the new values.
void AllianceBlacklistSearchTableViewLayer::resetTableViewLayer(int32_t rows, int32_t top) {
    rowCount = rows;
    // The message names the keyword, so it needs one: "abc" with 0 rows shows it, while an empty
    // keyword with 0 rows leaves just the search tip.
    const bool none = !keyword.empty() && rows < 1;
    if (emptyTip != nullptr) {
        emptyTip->setVisible(none);
        if (none) setEmptyTipText(emptyTip, game::ui::getText("135113", std::vector<std::string>{keyword}));
    }
    setTopBorder(top);
    resetTableView();
}

void AllianceBlacklistSearchTableViewLayer::showUserList(const std::string& text) { search(kUsers, text); }

void AllianceBlacklistSearchTableViewLayer::showAllianceList(const std::string& text) { search(kAlliances, text); }

// Sends one search at a time, and only for the mode that start() has set. The rows of the previous
// search stay until the answer comes, since nothing is reset here.
void AllianceBlacklistSearchTableViewLayer::search(int32_t listMode, const std::string& text) {
    AllianceBlacklistSearchLayer* screen = getSearchLayer();
    if (mode != listMode || searching.isWaiting() || screen == nullptr || screen->getSearchWidget() == nullptr) return;
    // Stored before the wait starts because the request below reads the member and not text. The
    // empty message uses it again when the answer arrives.
    keyword = text;
    engine::Button* button = searchButton();
    if (button != nullptr) button->setBright(false);
    searching.start(button, [this, listMode] {
        AllianceManager* manager = AllianceManager::getInstance();
        if (manager == nullptr) return;
        if (listMode == kUsers) {
            manager->doSearchUserForBlacklist(keyword);
        } else {
            manager->doGetAllianceListForBlacklist("en", 0, keyword);
        }
    });
}

// Takes a result notice only while this list waits for one. A notice raised by a search made
// elsewhere, or one that comes after the wait has ended, is dropped and the rows stay. The wait is
// ended before the reset, and its end handler brightens the search button.
void AllianceBlacklistSearchTableViewLayer::onUserListUpdate(const engine::Notice& /*object*/) {
    if (mode != kUsers || !searching.isWaiting() || getSearchLayer() == nullptr ||
        getSearchLayer()->getSearchWidget() == nullptr)
        return;
    searching.answered();
    resetUserList();
}

void AllianceBlacklistSearchTableViewLayer::onAllianceListUpdate(const engine::Notice& /*object*/) {
    if (mode != kAlliances || !searching.isWaiting() || getSearchLayer() == nullptr ||
        getSearchLayer()->getSearchWidget() == nullptr)
        return;
    searching.answered();
    resetAllianceList();
}

void AllianceBlacklistSearchTableViewLayer::onSearchFailed(int32_t ofMode) {
    // The results shown stay; the search button takes a new search.
    if (mode == ofMode) searching.refused();
}

// Fills a cell from the current results and gives its button the matching block action. An index
// past the results, or an empty record, returns the cell without a new record, because the results
// can change after the rows were counted.
engine::TableCell* AllianceBlacklistSearchTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    AllianceBlacklistItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, index, &row);
    if (row == nullptr || index < 0) return cell;
    const auto at = static_cast<std::size_t>(index);
    if (mode == kUsers) {
        // Held as a local so that the copied pointers last until updateBlacklist() has read the
        // record.
        const std::vector<std::shared_ptr<UserSearchResult>> users = foundUsers();
        if (at >= users.size() || !users[at]) return cell;
        row->updateBlacklist(*users[at]);
        row->setClickCallback([this](AllianceBlacklistItemWidget* tapped) { blockUser(tapped); });
    } else if (mode == kAlliances) {
        const AllianceSearchPageData::RecordList& alliances = foundAlliances();
        if (at >= alliances.size() || !alliances[at]) return cell;
        row->updateBlacklist(*alliances[at]);
        row->setClickCallback([this](AllianceBlacklistItemWidget* tapped) { blockAlliance(tapped); });
    }
    return cell;
}

void AllianceBlacklistSearchTableViewLayer::blockUser(AllianceBlacklistItemWidget* row) { block(kUsers, row); }

void AllianceBlacklistSearchTableViewLayer::blockAlliance(AllianceBlacklistItemWidget* row) { block(kAlliances, row); }

// Blocks the row's player or alliance, one at a time for each list. The button is dimmed and
// remembered before the wait starts, so the end handler can brighten that same button if the block
// does not take.
void AllianceBlacklistSearchTableViewLayer::block(int32_t listMode, AllianceBlacklistItemWidget* row) {
    if (mode != listMode || blocking.isWaiting() || row == nullptr) return;
    engine::Button* button = row->getButton();
    blockingButton = button;
    if (button != nullptr) button->setBright(false);
    // Found records are keyed by text id, unlike the blacklist's own rows, which use the entry id
    // in the data index.
    const std::string id = row->getTextDataId();
    // id is a local that the request holds by reference, so it is valid for the request only until
    // block() returns.
    blocking.start(button, [listMode, &id] {
        AllianceManager* manager = AllianceManager::getInstance();
        if (manager == nullptr) return;
        if (listMode == kUsers) {
            manager->doAddUserBlackList(id);
        } else {
            manager->doAddAllianceBlackList(id);
        }
    });
}

void AllianceBlacklistSearchTableViewLayer::onBlockUserUpdate(const engine::Notice& object) {
    onBlockAnswered(object, kUsers, "black_nickname", "W400004", "W400005");
}

void AllianceBlacklistSearchTableViewLayer::onBlockAllianceUpdate(const engine::Notice& object) {
    onBlockAnswered(object, kAlliances, "black_alliance_name", "W400006", "W400007");
}

// Shared by both kinds of block, which differ in the mode, the key of the name and the two texts.
// The mode is tested first, so an answer for the other tab's list does not end this one's wait.
void AllianceBlacklistSearchTableViewLayer::onBlockAnswered(const engine::Notice& object, int32_t ofMode,
                                                           const char* nameKey, const char* titleKey,
                                                           const char* textKey) {
    if (mode != ofMode) return;
    const auto* answer = object.map();
    // An Ok notice alone is not enough: without a true "success" the wait ends as refused, which
    // brightens the button for another tap.
    if (!tookEffect(answer)) {
        blocking.refused();
        return;
    }
    blocking.answered();
    const auto name = answer->find(nameKey);
    // Without a name the block still counts and the button stays dim; just the window is left out.
    if (name == answer->end()) return;
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showRawAlertWindow(titleKey,
                                    game::ui::getText(textKey, std::vector<std::string>{name->second.asString()}),
                                    nullptr, "B100033");
    }
}

void AllianceBlacklistSearchTableViewLayer::onBlockFailed(int32_t ofMode) {
    if (mode == ofMode) blocking.refused();
}

// ---- screen ----

AllianceBlacklistSearchLayer* AllianceBlacklistSearchLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceBlacklistSearchLayer());
}

// Clears the results of both kinds as the screen goes. start() counts whatever the managers hold,
// so results left behind would appear in the next search screen before any search was made.
AllianceBlacklistSearchLayer::~AllianceBlacklistSearchLayer() {
    if (AllianceDataManager* alliances = AllianceDataManager::getInstance()) alliances->resetSearchPageData();
    if (MailDataManager* mail = MailDataManager::getInstance()) mail->resetUserSearchResults();
}

bool AllianceBlacklistSearchLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135079");
    buildFrame(this, &pool, rootLayout, tabBar);
    return true;
}

// Builds the shared search box once; later calls return at the first test. It needs the tab bar,
// whose position it is placed from: a bar at y 800 puts the box at y 680.
void AllianceBlacklistSearchLayer::buildSearchWidget() {
    if (searchWidget != nullptr || tabBar == nullptr) return;
    addPoolWidget(this, &pool, searchWidget, kSearchLayout, engine::Vec2(0, tabBar->getPositionY() - 120));
    if (searchWidget == nullptr) return;
    searchWidget->setEnabled(true);
    searchWidget->setTouchEnabled(true);
    // Touches are not swallowed here or on the text field below, so they also go on to whatever
    // lies underneath.
    searchWidget->setSwallowTouches(false);
    game::ui::setButtonText(searchWidget, N::kButton, "B100064");
    // The screen hit-tests the button itself; a touchable button would keep the tap from it.
    if (engine::Button* button = ui_get_child_button(searchWidget, N::kButton)) button->setTouchEnabled(false);
    // The tip's heading has no text: it stays hidden so no empty line shows.
    game::ui::setRawText(searchWidget, N::kTipTitle, std::string());
    game::ui::setVisible(searchWidget, N::kTipTitle, false);
    game::ui::setVisible(searchWidget, N::kUnused, false);
    ui_set_text_with_arg_1(searchWidget, N::kTipText, "A200011", "");
    searchTextField = ui_get_child_textfield(searchWidget, N::kField);
    // The box stays in place without its field. Searches then read an empty text and end in the
    // alert, and the lists skip their resets.
    if (searchTextField == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    searchTextField->setEnabled(true);
    searchTextField->setTouchEnabled(true);
    searchTextField->setSwallowTouches(false);
    searchTextField->setVisible(true);
    searchTextField->setMaxLengthEnabled(true);
    searchTextField->setMaxLength(kMaxLength);
    searchTextField->setPlaceHolder("");
    searchTextField->setString("");
    searchTextField->addEventListener(
        [this](engine::Widget* sender, engine::TextField::EventType event) { onTextFieldEvent(sender, event); });
}

void AllianceBlacklistSearchLayer::showSearchTip() {
    if (searchWidget == nullptr) return;
    engine::Text* title = ui_get_child_text(searchWidget, N::kTipTitle);
    // The heading is shown only when it has text, while the tip's text below it is shown in any
    // case.
    if (title != nullptr) title->setVisible(!title->getString().empty());
    game::ui::setVisible(searchWidget, N::kTipText, true);
}

void AllianceBlacklistSearchLayer::hideSearchTip() {
    if (searchWidget == nullptr) return;
    game::ui::setVisible(searchWidget, N::kTipTitle, false);
    game::ui::setVisible(searchWidget, N::kTipText, false);
}

void AllianceBlacklistSearchLayer::showUserList() { showTab(kUsersTab); }

void AllianceBlacklistSearchLayer::showAllianceList() { showTab(kAlliancesTab); }

// Switches tabs, creating the list on a tab's first show. The order matters: the list is attached
// to the screen and the search box built before the list is shown, because its reset looks for
// both through its parent.
void AllianceBlacklistSearchLayer::showTab(int32_t tab) {
    if (currentTab == tab) return;
    currentTab = tab;
    const bool users = tab == kUsersTab;
    markTab(tabBar, users);
    // Refers to the member itself, so a list created here is kept for later shows.
    AllianceBlacklistSearchTableViewLayer*& list = users ? userList : allianceList;
    if (list == nullptr) {
        list = AllianceBlacklistSearchTableViewLayer::create();
        placeList(this, list, visibleSizeNow().height - getUIResourceMenuHeight() - kTabBarOffset - 120,
                  users ? 100 : 101);
    }
    showList(list, users ? allianceList : userList);
    // Called on every switch but builds only while there is no box, so a failed build is tried
    // again on the next switch.
    buildSearchWidget();
    if (searchWidget != nullptr) searchWidget->setVisible(true);
    if (list == nullptr) return;
    if (users) {
        list->showUserList();
    } else {
        list->showAllianceList();
    }
}

// Tests the tabs first and then the search button, and returns false if none of them was hit.
bool AllianceBlacklistSearchLayer::onClick(engine::Touch* touch) {
    if (tabBar != nullptr && ui_child_is_clicked(tabBar, alliance_blacklist::Tabs::kPlayers, touch)) {
        showUserList();
        return true;
    }
    if (tabBar != nullptr && ui_child_is_clicked(tabBar, alliance_blacklist::Tabs::kAlliances, touch)) {
        showAllianceList();
        return true;
    }
    if (searchWidget == nullptr || !searchWidget->isVisible() ||
        !ui_child_button_is_clicked(searchWidget, N::kButton, touch)) {
        return false;
    }
    std::string text = searchTextField != nullptr ? searchTextField->getString() : std::string();
    // Trimmed before the length test, so spaces do not count: " ab " becomes 2 bytes and is
    // refused with the alert, while " abc " becomes 3 and is sent without its spaces.
    string_trim(&text);
    if (text.size() < kShortestSearch) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200010", "A200011", nullptr, "B100033");
        }
        // The tap was on the button, so it counts as handled although no search was sent.
        return true;
    }
    // The visible list belongs to the current tab. If it is still waiting for an earlier answer,
    // its search() ignores this tap.
    if (userList != nullptr && userList->isVisible()) {
        userList->showUserList(text);
    } else if (allianceList != nullptr && allianceList->isVisible()) {
        allianceList->showAllianceList(text);
    }
    return true;
}

void AllianceBlacklistSearchLayer::onTextFieldEvent(engine::Widget* /*sender*/, engine::TextField::EventType event) {
    ENGINE_LOG("blacklist search field: %s", eventName(event));
    // Gaining input focus is the one event acted on; the others are just logged.
    if (event == engine::TextField::EventType::AttachWithIme) keyboard.attach();
}
