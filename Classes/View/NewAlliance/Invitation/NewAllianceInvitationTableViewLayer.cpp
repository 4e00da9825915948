/*
 * Shows one of the screen's three lists in a table; the first show method called fixes listMode,
 * and the other modes are refused from then on. A request runs under a wait with a spinner, its
 * answer arrives as a notice, and the handler counts the records stored in the data managers and
 * redraws the table. Rows are drawn from those stored records and hand taps back through the
 * actions bound to them in tableCellAtIndex. Every instance observes all the notices, so each
 * handler checks listMode first. Accept, refuse and cancel each wait under their record id, so
 * several can be out at once and survive the recycling of rows.
 */
#include "View/NewAlliance/Invitation/NewAllianceInvitationTableViewLayer.h"

#include <memory>
#include <new>
#include <vector>

#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ObserverTable.h"
#include "Constants/ResponseConstants.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceApplicant.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceInvited.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationItemWidget.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

using List = NewAllianceInvitationTableViewLayer;

// Returns the list by value, so the records a caller is reading stay alive even if the stored
// results are emptied meanwhile. Empty without a manager.
std::vector<std::shared_ptr<UserSearchResult>> searchResults() {
    MailDataManager* mail = MailDataManager::getInstance();
    return mail != nullptr ? mail->getUserSearchResults() : std::vector<std::shared_ptr<UserSearchResult>>();
}

void resetSearchResults() {
    if (MailDataManager* mail = MailDataManager::getInstance()) mail->resetUserSearchResults();
}

// Empty when the manager or the player's member record is missing; the list requests then send
// nothing.
std::string ownAllianceId() {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> member = data != nullptr ? data->getMemberInfo() : nullptr;
    return member != nullptr ? member->getAllianceId() : std::string();
}

// Null without a screen, before the search bar is built, or when the layout lacks the button; only
// the last case is logged.
engine::Button* searchButton(NewAllianceInvitationLayer* screen) {
    engine::Widget* bar = screen != nullptr ? screen->getSearchWidget() : nullptr;
    engine::Button* button = bar != nullptr ? ui_get_child_button(bar, "Button_3") : nullptr;
    if (bar != nullptr && button == nullptr) ENGINE_ASSERT_LOG();
    return button;
}

void alert(const char* title, const char* message) {
    if (WindowController* windows = WindowController::getInstance())
        windows->showAlertWindow(title, message, nullptr, "B100033");
}

// Finds the row by the tag tableCellAtIndex gives it; null for a cell that holds no such row.
NewAllianceInvitationItemWidget* rowOf(engine::Node* cell) {
    return cell != nullptr ? dynamic_cast<NewAllianceInvitationItemWidget*>(cell->getChildByTag(TableViewLayer::kItemTag))
                           : nullptr;
}

}  // namespace

NewAllianceInvitationTableViewLayer* NewAllianceInvitationTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceInvitationTableViewLayer());
}

// Undoes the registrations made in init, so that no notice is delivered to a destroyed list.
NewAllianceInvitationTableViewLayer::~NewAllianceInvitationTableViewLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

float NewAllianceInvitationTableViewLayer::menuHeight() const { return getUIResourceMenuHeight(); }

bool NewAllianceInvitationTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = static_cast<int>(menuHeight() + kTabBarHeight);
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kCellHeight;
    initTableView();
    addEmptyTipWidget(this, &pool, emptyTip, kEmptyTipKey);
    const struct {
        const char* name;
        void (List::*handler)(const engine::Notice&);
    } observed[] = {
        {SearchUserByNickNameHandler::kOk, &List::onSearchListUpdate},
        {notice::kUiPossibleInvitePlayersListUpdated, &List::onPossibleInvitePlayersListUpdated},
        {NewAllianceInvitationItemWidget::kProposedReset, &List::onPossibleInvitePlayersListReset},
        {notice::kUiInviteAllianceMemberOk, &List::onInviteUserUpdate},
        {notice::kUiGetAllianceApplicantListOk, &List::onAllianceApplicantListUpdate},
        // The list follows the decisions' answers themselves: a row recycled
        // while its decision waited is drawn from the answer all the same.
        {notice::kUiManageAllianceApplicantListOk, &List::onManageApplicantUpdated},
        {notice::kUiManageAllianceApplicantListError, &List::onManageApplicantUpdated},
        {notice::kUiGetAllianceInvitedListOk, &List::onAllianceInvitedListUpdate},
        {notice::kUiDeleteAllianceInviteOk, &List::onCancelInvitationUpdated},
        {notice::kUiDeleteAllianceInviteError, &List::onCancelInvitationUpdated},
    };
    observe_table(this, observed);
    // These waits are given only the failure notices. Success is reported by answered(), called
    // from the handlers or from resetTableViewLayer once the records are stored.
    listWait_.endOn({}, {notice::kUiGetAllianceApplicantListError, notice::kUiGetAllianceInvitedListError,
                         LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    searchWait_.endOn({}, {SearchUserByNickNameHandler::kError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    inviteWait_.endOn({}, {notice::kUiInviteAllianceMemberError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // A list that did not come shows what is stored, the empty tip when nothing.
    listWait_.setOnEnd([this](RequestWait::End end) {
        // resetTableViewLayer itself calls answered(), so without this return a normal answer
        // would start the reset again from inside the reset.
        if (end == RequestWait::End::Answered) return;
        if (listMode == kApplicantList) {
            resetApplicantList();
        } else if (listMode == kInvitedList) {
            resetInvitedList();
        } else {
            resetTableViewLayer(rowCount);
        }
    });
    searchWait_.setOnEnd([this](RequestWait::End) {
        // Every end takes this path, success or failure. The stored results were emptied when the
        // search began, so a failed search normally leaves no rows and the tip that names the
        // keyword.
        if (engine::Button* button = searchButton(getInvitationLayer())) button->setBright(true);
        resetSearchList();
    });
    // The rows are filled again: the invite buttons follow the records.
    inviteWait_.setOnEnd([this](RequestWait::End end) {
        if (end != RequestWait::End::Answered) resetTableView();
    });
    return true;
}

// The list must be a direct child of the screen. Null, with a log entry, when it has no parent or
// another kind of parent.
NewAllianceInvitationLayer* NewAllianceInvitationTableViewLayer::getInvitationLayer() const {
    auto* screen = dynamic_cast<NewAllianceInvitationLayer*>(getParent());
    if (screen == nullptr) ENGINE_ASSERT_LOG();
    return screen;
}

// Cells.

engine::Widget* NewAllianceInvitationTableViewLayer::createItem(int32_t /*index*/) {
    return NewAllianceInvitationItemWidget::create();
}

// An empty keyword marks proposed players as opposed to found ones. With 10 proposals, index 9 is
// the row with the refresh button. This has to match the rule by which the row shows that button,
// or the button and the cell height would land on different rows.
bool NewAllianceInvitationTableViewLayer::isLastProposedRow(ssize_t idx) const {
    return listMode == kSearchList && keyword.empty() && isNewJoinAllianceProcess() && idx == rowCount - 1;
}

engine::Size NewAllianceInvitationTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    return engine::Size(NewAllianceInvitationItemWidget::kWidth, isLastProposedRow(idx) ? kRefreshCellHeight : kCellHeight);
}

ssize_t NewAllianceInvitationTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) { return rowCount; }

engine::TableCell* NewAllianceInvitationTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    auto* row = dynamic_cast<NewAllianceInvitationItemWidget*>(item);
    if (row == nullptr) return nullptr;
    // rowOf looks the row up by this tag; without it onClick would find no rows.
    row->setTag(kItemTag);
    // A recycled row may still hold the actions of its earlier record, and a row left unfilled
    // below must not run them.
    row->clearActions();
    const auto index = static_cast<std::size_t>(idx);
    // A row past the stored records (the earlier rows of a search still
    // out) shows nothing and takes no action.
    bool filled = false;
    switch (listMode) {
        case kSearchList: {
            const auto results = searchResults();
            // The bounds check is needed because rowCount and the stored results can differ:
            // starting a search empties the results but leaves rowCount until the search ends.
            if (idx >= 0 && index < results.size()) {
                // rowCount is passed as the count so that the row and isLastProposedRow agree on
                // which one is last.
                row->updateItem(results[index], keyword, static_cast<int>(idx), rowCount);
                row->inviteAction = [this](NewAllianceInvitationItemWidget* tapped) { inviteUser(tapped); };
                filled = true;
            }
            break;
        }
        case kApplicantList: {
            AllianceDataManager* data = AllianceDataManager::getInstance();
            if (data == nullptr) break;
            // The same page that resetApplicantList counts, so indexes and row count refer to one
            // set of records.
            const auto& applicants = data->getApplicantPageData().getPage(0);
            if (idx >= 0 && index < applicants.size()) {
                row->updateItem(applicants[index]);
                row->acceptAction = [this](NewAllianceInvitationItemWidget* tapped) { acceptApplicant(tapped); };
                row->refuseAction = [this](NewAllianceInvitationItemWidget* tapped) { refuseApplicant(tapped); };
                filled = true;
            }
            break;
        }
        case kInvitedList: {
            AllianceDataManager* data = AllianceDataManager::getInstance();
            if (data == nullptr) break;
            const auto& invited = data->getInvitedPageData().getPage(0);
            if (idx >= 0 && index < invited.size()) {
                row->updateItem(invited[index]);
                row->cancelAction = [this](NewAllianceInvitationItemWidget* tapped) { cancelInvitation(tapped); };
                filled = true;
            }
            break;
        }
        default:
            filled = true;
            break;
    }
    // The cell still takes up its height; hiding the row also makes onClick pass over it and
    // followDecisions treat it as having no record.
    if (!filled) row->setVisible(false);
    // Comes after the fill, because it reads the row's visibility and the record id the fill has
    // just set.
    followDecisions(row);
    return cell;
}

// Asks the visible rows of the table's present cells in turn and stops at the first one hit; a hit
// on a row counts even where there is no button.
bool NewAllianceInvitationTableViewLayer::onClick(engine::Touch* touch) {
    engine::TableView* table = getTableView();
    engine::Node* container = table != nullptr ? table->getContainer() : nullptr;
    if (container == nullptr) return false;
    for (engine::Node* cell : container->getChildren()) {
        NewAllianceInvitationItemWidget* row = rowOf(cell);
        if (row != nullptr && row->isVisible() && row->onClick(touch)) return true;
    }
    return false;
}

// Counts, tips and borders.

void NewAllianceInvitationTableViewLayer::resetTableViewLayer(int count) {
    // Stored before resetTableView at the end, since the table asks for its number of cells
    // through rowCount.
    rowCount = count;
    // Any fill of the table ends the list's wait, whichever handler led here.
    listWait_.answered();
    if (emptyTip != nullptr) {
        if (listMode == kSearchList) {
            // With no keyword there was no search by name, so an empty list gets no "not found"
            // text here; the search bar's own tip, set in resetSearchList, serves instead.
            const bool shown = !keyword.empty() && count <= 0;
            emptyTip->setVisible(shown);
            if (shown) setEmptyTipText(emptyTip, game::ui::getText(kNoPlayerFoundKey, std::vector<std::string>{keyword}));
        } else {
            emptyTip->setVisible(count <= 0);
            setEmptyTipText(emptyTip, kEmptyTipKey);
        }
    }
    resetTableView();
}

// Redraws from the stored results, then fits the screen to them: with rows the tip is hidden,
// without rows it is shown, and the top border follows the bar's height in each case.
void NewAllianceInvitationTableViewLayer::resetSearchList() {
    const int count = static_cast<int>(searchResults().size());
    resetTableViewLayer(count);
    NewAllianceInvitationLayer* screen = getInvitationLayer();
    if (count > 0) {
        if (screen != nullptr) screen->hideSearchTip();
        setTopBorder(static_cast<int>(menuHeight() + kTabBarHeight + kSearchBarWithRows));
    } else {
        if (screen != nullptr) screen->showSearchTip();
        setTopBorder(static_cast<int>(menuHeight() + kTabBarHeight + kSearchBarWithTip));
    }
}

void NewAllianceInvitationTableViewLayer::resetApplicantList() {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    // Counts the stored page; without a manager the count is 0 and the empty tip shows.
    resetTableViewLayer(data != nullptr ? static_cast<int>(data->getApplicantPageData().getPage(0).size()) : 0);
}

void NewAllianceInvitationTableViewLayer::resetInvitedList() {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    resetTableViewLayer(data != nullptr ? static_cast<int>(data->getInvitedPageData().getPage(0).size()) : 0);
}

// Clears the rows but leaves the empty tip alone, so that a list still loading does not claim to
// be empty.
void NewAllianceInvitationTableViewLayer::initTableViewLayer() {
    rowCount = 0;
    resetTableView();
}

// Clears the old rows before sending, so a reload does not show outdated records while it waits.
// They come back through resetTableViewLayer, on the answer or on a failure.
void NewAllianceInvitationTableViewLayer::requestList(const std::function<void()>& send) {
    initTableViewLayer();
    listWait_.start(this, send);
}

// Requests.

void NewAllianceInvitationTableViewLayer::showSearchList() {
    // Coming back to the players' tab ends here, which keeps the keyword and the rows. A forced
    // reload has to set the mode to kNoList first.
    if (listMode == kSearchList) return;
    listMode = kSearchList;
    // Cleared before resetSearchList, or the empty list would show the "not found" tip for the
    // previous keyword.
    keyword.clear();
    resetSearchResults();
    resetSearchList();
    // Outside the new join process there are no proposals to fetch; the list stays empty with the
    // search tip until a keyword is entered.
    if (!isNewJoinAllianceProcess()) return;
    RequestingSprite::addRequestingSprite(this, notice::kUiPossibleInvitePlayersListUpdated, "",
                                          notice::kUiPossibleInvitePlayersListError, "", "", nullptr, [this] {
                                              resetSearchResults();
                                              if (AllianceManager* manager = AllianceManager::getInstance())
                                                  manager->doGetPossibleInvitePlayersList();
                                          });
}

void NewAllianceInvitationTableViewLayer::showSearchList(const std::string& searchKeyword) {
    // One search at a time; a keyword entered while one is out is dropped, not queued.
    if (listMode != kSearchList || isSearchRunning()) return;
    engine::Button* button = searchButton(getInvitationLayer());
    // Checked before anything changes, because the button both dims and carries the wait; without
    // it the old keyword and rows remain.
    if (button == nullptr) return;
    // Kept as a member because the request, the kind of each row and the "not found" tip all read
    // it later.
    keyword = searchKeyword;
    button->setBright(false);
    resetSearchResults();
    searchWait_.start(button, [this] {
        if (MailManager* mail = MailManager::getInstance()) mail->doSearchUserForInvitation(keyword);
    });
}

void NewAllianceInvitationTableViewLayer::showApplicantList() {
    // Unlike the search list, a list already in its own mode goes on and asks again, so each
    // return to the tab refreshes it. Only a load still running holds it back.
    if (listMode == kSearchList || listMode == kInvitedList || isListLoading()) return;
    listMode = kApplicantList;
    requestList([] {
        const std::string allianceId = ownAllianceId();
        if (allianceId.empty()) return;
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceApplicantList(allianceId, 0);
    });
}

void NewAllianceInvitationTableViewLayer::showInvitedList() {
    // Follows the same rule as the applicants: refused in another mode or while loading, otherwise
    // a fresh request.
    if (listMode == kSearchList || listMode == kApplicantList || isListLoading()) return;
    listMode = kInvitedList;
    requestList([] {
        const std::string allianceId = ownAllianceId();
        if (allianceId.empty()) return;
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceInvitedList(allianceId, 0);
    });
}

// Row actions.

void NewAllianceInvitationTableViewLayer::inviteUser(NewAllianceInvitationItemWidget* row) {
    // One invitation at a time for the whole list, not per row; taps on other rows are ignored
    // until it ends.
    if (row == nullptr || listMode != kSearchList || isInviteRunning()) return;
    engine::Button* button = row->getLayout() != nullptr ? ui_get_child_button(row->getLayout(), "Button_11") : nullptr;
    if (button == nullptr) return;
    button->setBright(false);
    const std::string target = row->getTextDataId();
    // The callback holds the local target by reference, so it relies on start() running it before
    // returning. The same goes for send in startDecision.
    inviteWait_.start(button, [&target] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doInviteAllianceMember(target);
    });
}

// Looks up the record, not the widget, so a record scrolled away and drawn in another row still
// counts as waiting. Ended decisions stay in the map, hence the check of the wait itself.
bool NewAllianceInvitationTableViewLayer::rowIsWaiting(NewAllianceInvitationItemWidget* row) const {
    const auto found = decisions_.find(static_cast<int>(row->getDataIndex()));
    return found != decisions_.end() && found->second->decisionWait.isWaiting();
}

// Keeps each spinner with its record when rows are reused. Say record 42 is waiting in row A, and
// A is refilled with record 57: the spinner's button is in A's layout but the ids differ, so it is
// taken off. When row B is filled with 42, it moves to B's button of the same name. The wait
// itself runs on throughout.
void NewAllianceInvitationTableViewLayer::followDecisions(NewAllianceInvitationItemWidget* row) {
    engine::Widget* layout = row != nullptr ? row->getLayout() : nullptr;
    if (layout == nullptr) return;
    // A hidden row may carry the id of an earlier record, so it is treated as 0, meaning no
    // record.
    const int entry = row->isVisible() ? static_cast<int>(row->getDataIndex()) : 0;
    for (auto& [id, decision] : decisions_) {
        RequestWait& wait = decision->decisionWait;
        if (!wait.isWaiting()) continue;
        engine::Node* button = ui_get_child_button(layout, decision->button.c_str());
        if (id == entry) {
            wait.moveSpinner(button);
        } else if (wait.spinnerHost() != nullptr && wait.spinnerHost()->getParent() == layout) {
            wait.moveSpinner(nullptr);
        }
    }
}

void NewAllianceInvitationTableViewLayer::startDecision(NewAllianceInvitationItemWidget* row, const char* buttonName,
                                                        const char* refusal, const std::function<void(int)>& send) {
    // While a record's decision is out, its other button is blocked too: after accept, a tap on
    // refuse does nothing.
    if (row == nullptr || row->getLayout() == nullptr || rowIsWaiting(row)) return;
    engine::Button* button = ui_get_child_button(row->getLayout(), buttonName);
    if (button == nullptr) return;
    const int id = static_cast<int>(row->getDataIndex());
    // Creates an empty slot on a record's first decision; later decisions on it reuse the same
    // object. Held by pointer, the wait keeps its address while the map grows.
    std::unique_ptr<Decision>& decision = decisions_[id];
    if (decision == nullptr) {
        decision = std::make_unique<Decision>();
        // Registered once per record. That is enough because accept and refuse share one refusal
        // notice, and a list with cancel buttons has no applicants.
        decision->decisionWait.endOn({}, {refusal, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
        // However it ended, the rows follow the stored page again.
        decision->decisionWait.setOnEnd([this](RequestWait::End) { resetTableView(); });
    }
    // Updated on each start, since a record's next decision may use the other button;
    // followDecisions finds the spinner's place by this name.
    decision->button = buttonName;
    decision->decisionWait.start(button, [&send, id] { send(id); });
}

// The decision of the answer's request ends.
void NewAllianceInvitationTableViewLayer::endDecision(const engine::Notice& object) {
    for (auto& [id, decision] : decisions_) {
        // Several decisions may be waiting, so isOwn picks the one whose request this answer
        // belongs to. An answer that matches none ends nothing.
        if (decision->decisionWait.isWaiting() && decision->decisionWait.isOwn(object)) {
            decision->decisionWait.answered();
            return;
        }
    }
}

void NewAllianceInvitationTableViewLayer::decideApplicant(NewAllianceInvitationItemWidget* row, bool approve) {
    if (listMode != kApplicantList) return;
    // Both choices use one path: true waits on "Button_12", false on "Button_13", and the same
    // flag goes into the request.
    startDecision(row, approve ? "Button_12" : "Button_13", notice::kUiManageAllianceApplicantListError,
                  [approve](int id) {
                      if (AllianceManager* manager = AllianceManager::getInstance())
                          manager->doManageAllianceApplicant(id, approve, 0);
                  });
}

void NewAllianceInvitationTableViewLayer::acceptApplicant(NewAllianceInvitationItemWidget* row) {
    decideApplicant(row, true);
}

void NewAllianceInvitationTableViewLayer::refuseApplicant(NewAllianceInvitationItemWidget* row) {
    decideApplicant(row, false);
}

void NewAllianceInvitationTableViewLayer::cancelInvitation(NewAllianceInvitationItemWidget* row) {
    if (listMode != kInvitedList) return;
    // The id handed to the request is the row's data index, which for an invited row is the
    // invitation's record id.
    startDecision(row, "Button_10", notice::kUiDeleteAllianceInviteError, [](int id) {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doDelAllianceInvited(id);
    });
}

// Answers.

void NewAllianceInvitationTableViewLayer::onSearchListUpdate(const engine::Notice& /*object*/) {
    if (listMode != kSearchList || !isSearchRunning() || searchButton(getInvitationLayer()) == nullptr) return;
    // Only ends the wait; its end callback lights the button again and fills the list, so success
    // and failure share one path.
    searchWait_.answered();
}

void NewAllianceInvitationTableViewLayer::onPossibleInvitePlayersListUpdated(const engine::Notice& /*object*/) {
    if (listMode == kSearchList) resetSearchList();
}

void NewAllianceInvitationTableViewLayer::onPossibleInvitePlayersListReset(const engine::Notice& /*object*/) {
    if (listMode != kSearchList) return;
    // Resetting the mode gets past the early return in showSearchList, which then clears the
    // keyword and fetches new proposals.
    listMode = kNoList;
    showSearchList();
}

void NewAllianceInvitationTableViewLayer::onInviteUserUpdate(const engine::Notice& object) {
    if (listMode != kSearchList || !isInviteRunning()) return;
    // Ended before the answer is read, so an answer without "success" still frees the list for the
    // next invitation, only without an alert.
    inviteWait_.answered();
    const auto* answer = object.map();
    if (answer == nullptr || !valuemap_contains_key(*answer, "success")) return;
    if (try_get_bool_value(*answer, "success", false)) {
        alert("W300088", "W300089");
    } else {
        alert("W300090", "W300091");
    }
}

void NewAllianceInvitationTableViewLayer::onAllianceApplicantListUpdate(const engine::Notice& /*object*/) {
    if (listMode == kApplicantList) resetApplicantList();
}

void NewAllianceInvitationTableViewLayer::onAllianceInvitedListUpdate(const engine::Notice& /*object*/) {
    if (listMode == kInvitedList) resetInvitedList();
}

void NewAllianceInvitationTableViewLayer::onManageApplicantUpdated(const engine::Notice& object) {
    if (listMode != kApplicantList) return;
    // A refusal ends its decision through the notice registered in startDecision, so only the
    // success is matched here. Either way the rows are then counted and drawn again from the
    // stored page.
    if (object.name() == notice::kUiManageAllianceApplicantListOk) endDecision(object);
    resetApplicantList();
}

void NewAllianceInvitationTableViewLayer::onCancelInvitationUpdated(const engine::Notice& object) {
    if (listMode != kInvitedList) return;
    if (object.name() == notice::kUiDeleteAllianceInviteOk) endDecision(object);
    // An answer without data or without "invited_id" names no record to remove, so the stored page
    // stays as it is.
    if (object.map() == nullptr) return;
    const auto* answer = object.map();
    if (!valuemap_contains_key(*answer, "invited_id")) return;
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getInvitedPageData().removeInvitedData(try_get_int_value(*answer, "invited_id", 0));
    // Runs after the removal, because the row count is taken from the stored page: with 5
    // invitations and one removed, 4 rows are drawn, and with the last one gone the empty tip
    // appears.
    resetInvitedList();
}
