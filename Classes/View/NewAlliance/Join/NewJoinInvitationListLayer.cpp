/*
 * Runs one server-paged table of alliance records, either the player's applications or the
 * invitations received, with the kind fixed by showInvitationList. A page request raises the mask
 * and starts the page wait; the matching notice brings updateData, which ends the wait and redraws
 * table, tip and pager from the page records in AllianceDataManager. Taps travel from onClick to a
 * row, whose callbacks open the alliance's profile or ask a confirmation that then starts one of
 * three row waits. The answer to a withdrawal or a refusal asks for the current page again, while
 * a join that made the player a member leads to the alliance home. init must come before
 * showInvitationList, since the table, the tip and the waits' shared endings are set up there.
 */
#include "View/NewAlliance/Join/NewJoinInvitationListLayer.h"

#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ObserverTable.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AllianceController.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMyApplicationData.h"
#include "Data/Alliance/AllianceMyInvitationData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Join/NewAllianceListBaseLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/NewJoinInvitationListItemWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

const char* const kEmptyTipKey = "135118";
const char* const kEmptyApplicationsKey = "136500";
const char* const kEmptyInvitationsKey = "136501";
const char* const kConfirmButton = "B100198";
const char* const kOtherButton = "B100199";

// The list keeps no page number of its own. The records, the totals and the current page live in
// the data manager, so a setCurrentPage through this reference is what the table, the pager and
// the reloads read next.
AllianceMyApplicationPageData& applicationPages() {
    return AllianceDataManager::getInstance()->getAllianceMyApplicationPageData();
}
AllianceMyInvitationPageData& invitationPages() {
    return AllianceDataManager::getInstance()->getAllianceMyInvitationPageData();
}

// A cached page with records becomes current without a request; false when
// the page is out of range (nothing to do) or must be asked for.
template <class Pages>
bool outOfRangeOrCached(Pages& pages, int page, bool* cached) {
    *cached = false;
    // Returns true with cached left false, so the callers neither ask nor redraw. With 45 records
    // at 20 a page there are 3 pages, so 0 to 2 pass while -1 and 3 stop here. With a total of 0
    // and a page size above 0 the count is 0, and even page 0 stops.
    if (page < 0 || page >= NewAllianceListBaseLayer::getMaxPage(pages.getTotalCount(), pages.getPerPageCount())) {
        return true;
    }
    // A page without records counts as not fetched yet, and the caller asks the server for it.
    if (pages.getPage(page).empty()) return false;
    pages.setCurrentPage(page);
    *cached = true;
    return true;
}

// Gives null for a null cell, for a cell without a tagged item and for an item of another class,
// so loops over the table can skip what is not a row.
NewJoinInvitationListItemWidget* rowIn(engine::TableCell* cell) {
    if (cell == nullptr) return nullptr;
    return dynamic_cast<NewJoinInvitationListItemWidget*>(cell->getChildByTag(TableViewLayer::kItemTag));
}

// The menu's height plus 140 for the two tab bars. A menu of 100 gives 240, and updateData makes
// that 277 when the tip strip shows. It is worked out at each call, so it follows the menu's
// present height.
float tabsTop() { return getUIResourceMenuHeight() + NewJoinInvitationListLayer::kTabsHeight; }

}  // namespace

NewJoinInvitationListLayer* NewJoinInvitationListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewJoinInvitationListLayer());
}

// observeKind registers this object for its notices. They are dropped here, so a notice posted
// later finds no handler on a destroyed list.
NewJoinInvitationListLayer::~NewJoinInvitationListLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool NewJoinInvitationListLayer::init() {
    if (!TableViewLayer::init()) return false;
    // The borders and the cell size are in place before initTableView runs. Only the top border
    // changes later, in updateData, when the tip strip comes or goes.
    topBorder = tabsTop();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kCellHeight;
    initTableView();
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    dimMask = screen_parts::addMask(this, engine::Size(visible.width, visible.height), kMaskZOrder);
    addEmptyTipWidget(this, &pool, emptyTip, kEmptyTipKey);
    // Shown once a page has come and holds nothing.
    if (emptyTip != nullptr) emptyTip->setVisible(false);
    // These two general error notices are given to all four waits, whatever the kind. The notices
    // that belong to one kind follow in observeKind, once the kind is known.
    for (RequestWait* wait : {&pageWait_, &cancelWait_, &joinWait_, &refuseWait_}) {
        wait->endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    }
    // The mask is lowered here and not in updateData, because a page wait can also end by a
    // refusal or a time-out, and the mask must not stay up then.
    pageWait_.setOnEnd([this](RequestWait::End) {
        if (dimMask != nullptr) dimMask->setVisible(false);
    });
    cancelWait_.setTurning(false);
    refuseWait_.setTurning(false);
    return true;
}

// Reads showType, so the kind must be set first. The first list given to endOn stays empty where
// the observed method itself calls answered(). The join differs: its method runs on kMainReopen,
// so its wait needs its own success notice.
void NewJoinInvitationListLayer::observeKind() {
    if (showType == MY_APPLICATIONS) {
        observe_member(this, notice::kUiGetAllianceApplicanntBySelf, &NewJoinInvitationListLayer::updateData);
        observe_member(this, notice::kUiCancelApplyJoinAllianceOk, &NewJoinInvitationListLayer::cancelMyApplication);
        pageWait_.endOn({}, {notice::kUiGetAllianceApplicanntBySelfError});
        cancelWait_.endOn({}, {notice::kUiCancelApplyJoinAllianceError});
        return;
    }
    observe_member(this, notice::kUiGetAllianceApplicantByBeInvitation, &NewJoinInvitationListLayer::updateData);
    observe_member(this, AllianceController::kMainReopen, &NewJoinInvitationListLayer::joinAllianceUpdated);
    observe_member(this, notice::kUiRefuseAllianceInvite, &NewJoinInvitationListLayer::refuseInvitationUpdated);
    pageWait_.endOn({}, {notice::kUiGetAllianceApplicantByBeInvitationError});
    // The join's answer or refusal ends its wait; the move home waits for
    // the joined message's button.
    joinWait_.endOn({notice::kUiJoinAllianceOk}, {notice::kUiJoinAllianceError});
    refuseWait_.endOn({}, {notice::kUiRefuseAllianceInviteError});
}

// The kind is stored first because observeKind and updateData choose by it. Page 0 is asked for
// through the init methods, which skip the cache, so opening the list brings fresh records even
// when page 0 is already held. The tip's text is set now, but its visibility waits for the answer.
void NewJoinInvitationListLayer::showInvitationList(ENJILLShowType type) {
    showType = type;
    observeKind();
    if (showType == MY_APPLICATIONS) {
        initMyApplicationData(0);
        setEmptyTipText(emptyTip, kEmptyApplicationsKey);
    } else {
        initInvitationData(0);
        setEmptyTipText(emptyTip, kEmptyInvitationsKey);
    }
}

void NewJoinInvitationListLayer::requestPage(const std::function<void()>& send) {
    // One page at a time: an ask while a page is out sends nothing. Answers
    // come in the order of their requests, so the page out was asked after
    // the action whose answer asks again, and shows its effect.
    if (pageWait_.isWaiting()) return;
    // The mask goes up before the wait starts, so the end handler set in init finds it raised
    // however soon the wait ends.
    if (dimMask != nullptr) dimMask->setVisible(true);
    pageWait_.start(this, send);
}

// Asks the server even when the page is cached. The withdrawal's answer relies on this, since the
// cached page still holds the withdrawn application.
void NewJoinInvitationListLayer::initMyApplicationData(int page) {
    requestPage([page] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceMyApplication(page);
    });
}

void NewJoinInvitationListLayer::initInvitationData(int page) {
    requestPage([page] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceMyInvitation(page);
    });
}

int NewJoinInvitationListLayer::getMaxPage(int totalCount, int perPageCount) {
    return NewAllianceListBaseLayer::getMaxPage(totalCount, perPageCount);
}

// Three outcomes: a page out of range does nothing, a page without cached records is requested and
// drawn later by updateData, and a cached one has just become current and is drawn at once.
void NewJoinInvitationListLayer::sendMyApplicationData(int page) {
    bool cached = false;
    if (!outOfRangeOrCached(applicationPages(), page, &cached)) {
        initMyApplicationData(page);
    } else if (cached) {
        resetTableView();
        refreshShowPageNum();
    }
}

// The same three outcomes as for the applications, on the invitations' page data.
void NewJoinInvitationListLayer::sendInvitationData(int page) {
    bool cached = false;
    if (!outOfRangeOrCached(invitationPages(), page, &cached)) {
        initInvitationData(page);
    } else if (cached) {
        resetTableView();
        refreshShowPageNum();
    }
}

// While a page loads even a cached page is not turned to, so the current page stays put until the
// answer comes. An unset kind does nothing.
void NewJoinInvitationListLayer::refreshPageData(int page) {
    if (isPageLoading()) return;
    if (showType == MY_APPLICATIONS) {
        sendMyApplicationData(page);
    } else if (showType == MY_INVITATIONS) {
        sendInvitationData(page);
    }
}

// An unset kind also gets the invitations' data here, whereas numberOfCellsInTableView reports 0
// rows for it.
const PageScrollDataSource& NewJoinInvitationListLayer::pageSource() const {
    if (showType == MY_APPLICATIONS) return applicationPages();
    return invitationPages();
}

void NewJoinInvitationListLayer::refreshFirstPage() { refreshPageData(0); }

// On the first page this asks for 0 - 1 = -1, which the range check drops, so the button needs no
// check of its own.
void NewJoinInvitationListLayer::refreshBeforePage() {
    const PageScrollDataSource& pages = pageSource();
    refreshPageData(pages.getCurrentPage() - 1);
}

// On the last of 3 pages this asks for 2 + 1 = 3, which is out of range and dropped.
void NewJoinInvitationListLayer::refreshAfterPage() {
    const PageScrollDataSource& pages = pageSource();
    refreshPageData(pages.getCurrentPage() + 1);
}

void NewJoinInvitationListLayer::refreshEndPage() {
    const PageScrollDataSource& pages = pageSource();
    const int perPage = pages.getPerPageCount();
    // With 45 records at 20 a page the last page is 3 - 1 = 2. A page size of 0 leads to page 0,
    // and a total of 0 gives 0 - 1 = -1, which the range check drops.
    refreshPageData(perPage == 0 ? 0 : getMaxPage(pages.getTotalCount(), perPage) - 1);
}

void NewJoinInvitationListLayer::refreshShowPageNum() {
    NewJoinInvitationLayer* parent = getInvitationLayer();
    NewAllianceDownPageWidget* pager = parent != nullptr ? parent->getDownBarPageWidget() : nullptr;
    if (pager == nullptr) return;
    const PageScrollDataSource& pages = pageSource();
    // An empty list shows 0 of 0; without this case it would show page 1 of 1.
    if (pages.getTotalCount() == 0) {
        pager->setPageNum(0, 0);
        return;
    }
    const int shown = pages.getCurrentPage() + 1;
    const int count = getMaxPage(pages.getTotalCount(), pages.getPerPageCount());
    // Pages count from 0 in the data and from 1 on the pager. The count is never shown below the
    // page itself: on page index 2 with only 40 records left at 20 a page, the pager shows 3 of 3
    // and not 3 of 2.
    pager->setPageNum(shown, count > shown ? count : shown);
}

NewJoinInvitationLayer* NewJoinInvitationListLayer::getInvitationLayer() const {
    NewJoinInvitationLayer* parent = getParentLayer<NewJoinInvitationLayer>();
    // Only a list attached to a parent of another kind is logged. One not added yet gets null
    // quietly, and its callers skip the pager and the tip strip.
    if (parent == nullptr && getParent() != nullptr) ENGINE_ASSERT_LOG();
    return parent;
}

void NewJoinInvitationListLayer::updateData(const engine::Notice& /*object*/) {
    // A page notice that arrives while this list waits for none is ignored, so the table is not
    // redrawn for it.
    if (!isPageLoading()) return;
    pageWait_.answered();
    // Counted from the data's current page, so the page data must already hold the answer when the
    // notice is posted.
    const ssize_t count = numberOfCellsInTableView(tableView);
    NewJoinInvitationLayer* parent = getInvitationLayer();
    // The strip belongs to the parent and serves both lists, so it is hidden first for either
    // kind; only an empty applications list brings it back below.
    if (parent != nullptr) parent->showTip(false);
    if (emptyTip != nullptr) {
        emptyTip->setVisible(count <= 0);
        setEmptyTipText(emptyTip, showType == MY_APPLICATIONS ? kEmptyApplicationsKey : kEmptyInvitationsKey);
        game::ui::setVisible(emptyTip, "Label_4", true);
    }
    if (showType == MY_APPLICATIONS) {
        if (parent != nullptr && count <= 0) parent->showTip(true);
        // An empty applications list starts 37 lower to leave room for the strip, and one with
        // rows goes back under the tabs. The border is set before the table is reset below, so the
        // redraw uses it.
        setTopBorder(static_cast<int32_t>(tabsTop() + (count > 0 ? 0 : kTipHeight)));
    }
    resetTableView();
    refreshShowPageNum();
}

// Counts the records of the current page, not the total: with 45 records at 20 a page, page 2 has
// 5 rows. The table argument is unused, so the other methods here can call this freely.
ssize_t NewJoinInvitationListLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    switch (showType) {
        case MY_APPLICATIONS: {
            const AllianceMyApplicationPageData& pages = applicationPages();
            return static_cast<ssize_t>(pages.getPage(pages.getCurrentPage()).size());
        }
        case MY_INVITATIONS: {
            const AllianceMyInvitationPageData& pages = invitationPages();
            return static_cast<ssize_t>(pages.getPage(pages.getCurrentPage()).size());
        }
        default: return 0;
    }
}

// The row is disabled as a widget because its taps come by another way: onClick of this list
// passes them to the row's own onClick.
engine::Widget* NewJoinInvitationListLayer::createItem(int32_t /*index*/) {
    NewJoinInvitationListItemWidget* row = NewJoinInvitationListItemWidget::create();
    if (row != nullptr) row->setEnabled(false);
    return row;
}

engine::TableCell* NewJoinInvitationListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const ssize_t count = numberOfCellsInTableView(table);
    // Checked against the page's present size, because the index goes straight into the records
    // below. With 5 records, index 5 would read past the end; it gets a blank cell and a log
    // entry.
    if (idx < 0 || idx >= count) {
        ENGINE_ASSERT_LOG();
        return engine::TableCell::create();
    }
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    auto* row = dynamic_cast<NewJoinInvitationListItemWidget*>(item);
    if (row == nullptr) return cell;
    row->setEnabled(false);
    const std::size_t at = static_cast<std::size_t>(idx);
    if (showType == MY_APPLICATIONS) {
        updateItem(row, applicationPages().getPage(applicationPages().getCurrentPage())[at].get());
    } else {
        updateItem(row, invitationPages().getPage(invitationPages().getCurrentPage())[at].get());
    }
    return cell;
}

// The callbacks not used by this kind are cleared, so a row filled earlier as an invitation cannot
// still accept or refuse.
void NewJoinInvitationListLayer::updateItem(NewJoinInvitationListItemWidget* row,
                                            AllianceMyApplicationData* application) {
    if (row == nullptr) return;
    row->updateUI(application);
    row->setViewCallback([this](NewJoinInvitationListItemWidget* r, const std::string& id) { viewAlliance(r, id); });
    row->setCancelCallback([this](NewJoinInvitationListItemWidget* r, const std::string& id) { cancelRequest(r, id); });
    row->setAcceptCallback(nullptr);
    row->setRefuseCallback(nullptr);
}

// The mirror of the applications' form: withdrawing is cleared, while accepting and refusing also
// carry the invitation's letter number, which the requests need beside the alliance id.
void NewJoinInvitationListLayer::updateItem(NewJoinInvitationListItemWidget* row,
                                            AllianceMyInvitationData* invitation) {
    if (row == nullptr) return;
    row->updateUI(invitation);
    row->setViewCallback([this](NewJoinInvitationListItemWidget* r, const std::string& id) { viewAlliance(r, id); });
    row->setCancelCallback(nullptr);
    row->setAcceptCallback([this](NewJoinInvitationListItemWidget* r, const std::string& id, int letter) {
        acceptInvitation(r, id, letter);
    });
    row->setRefuseCallback([this](NewJoinInvitationListItemWidget* r, const std::string& id, int letter) {
        refuseInvitation(r, id, letter);
    });
}

// Searches the rows the table holds now by alliance id. A record whose cell is null is passed
// over, so null does not mean that the alliance is missing from the page.
NewJoinInvitationListItemWidget* NewJoinInvitationListLayer::rowOf(const std::string& allianceId) const {
    if (tableView == nullptr) return nullptr;
    const ssize_t count = tableView->getCellCount();
    for (ssize_t i = 0; i < count; ++i) {
        NewJoinInvitationListItemWidget* row = rowIn(tableView->cellAtIndex(i));
        if (row != nullptr && row->getAllianceId() == allianceId) return row;
    }
    return nullptr;
}

bool NewJoinInvitationListLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr) return false;
    const ssize_t count = tableView->getCellCount();
    for (ssize_t i = 0; i < count; ++i) {
        NewJoinInvitationListItemWidget* row = rowIn(tableView->cellAtIndex(i));
        if (row != nullptr && row->onClick(touch)) return true;
    }
    return false;
}

void NewJoinInvitationListLayer::viewAlliance(NewJoinInvitationListItemWidget* /*row*/, const std::string& allianceId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The profile layer, when the scene has one, is given the alliance before it is brought up.
    if (AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer()) {
        profile->updateAllianceProfile(allianceId);
    }
    scene->showAllianceManageProfileLayer();
}

void NewJoinInvitationListLayer::confirm(const char* title, const char* message,
                                         std::function<void(NewJoinInvitationListLayer*)> action) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    // The window belongs to the window controller, so it can outlast this list. The guard ties the
    // action to the life token, which keeps the raw pointer handed to the action valid.
    windows->showConfirmWindow(title, message, engine::Call::create(life.guard([this, action] { action(this); })),
                               nullptr, kConfirmButton, kOtherButton, nullptr);
}

// The row only serves the checks and its applicant id here. The confirmation takes copies of the
// ids and no row pointer, because by the time the player answers, the row may show another
// alliance or be gone.
void NewJoinInvitationListLayer::cancelRequest(NewJoinInvitationListItemWidget* row, const std::string& allianceId) {
    if (row == nullptr || row->getInvitationTipUI() == nullptr || isCancelling()) return;
    const int rowApplicantId = row->getApplicantId();
    confirm("A200014", "A200015", [allianceId, rowApplicantId](NewJoinInvitationListLayer* list) {
        // Checked again because the first check was made at the tap, and another withdrawal can
        // have started before this confirmation was answered.
        if (list->isCancelling()) return;
        // The registry of pending applications knows the application; a row
        // read before it holds its own id.
        int applicantId = rowApplicantId;
        if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
            const auto& applicants = store->getMyApplicants();
            const auto found = applicants.find(allianceId);
            if (found != applicants.end()) applicantId = found->second.id;
        }
        // The registry's id wins over the row's: with 12 on the row and 57 in the registry, 57 is
        // sent, and without a registry entry 12 is. If the result is 0 or less, neither a wait nor
        // a request starts.
        if (applicantId <= 0) return;
        list->startRowWait(list->cancelWait_, allianceId, "Button_4", [applicantId] {
            if (AllianceManager* manager = AllianceManager::getInstance()) {
                manager->doCancelApplyJoinAlliance(applicantId);
            }
        });
    });
}

// Only an ongoing join blocks this. A withdrawal or a refusal has its own wait and does not stand
// in the way.
void NewJoinInvitationListLayer::acceptInvitation(NewJoinInvitationListItemWidget* row, const std::string& allianceId,
                                                  int letterId) {
    if (row == nullptr || row->getInvitationTipUI() == nullptr || isJoining()) return;
    confirm("A200160", "A200161", [allianceId, letterId](NewJoinInvitationListLayer* list) {
        if (list->isJoining()) return;
        list->startRowWait(list->joinWait_, allianceId, "Button_4", [allianceId, letterId] {
            if (AllianceManager* manager = AllianceManager::getInstance()) {
                manager->doJoinAlliance(allianceId, letterId);
            }
        });
    });
}

// Works like accepting but on its own wait, with the sprite on the row's other button, Button_3.
void NewJoinInvitationListLayer::refuseInvitation(NewJoinInvitationListItemWidget* row, const std::string& allianceId,
                                                  int letterId) {
    if (row == nullptr || row->getInvitationTipUI() == nullptr || isRefusing()) return;
    confirm("A200158", "A200159", [allianceId, letterId](NewJoinInvitationListLayer* list) {
        if (list->isRefusing()) return;
        list->startRowWait(list->refuseWait_, allianceId, "Button_3", [allianceId, letterId] {
            if (AllianceManager* manager = AllianceManager::getInstance()) {
                manager->doRefuseAllianceInvite(allianceId, letterId);
            }
        });
    });
}

// The row is looked up anew, since the table may have been redrawn while the confirmation was
// open. If no row shows the alliance, the wait starts without a button and the request is still
// sent.
void NewJoinInvitationListLayer::startRowWait(RequestWait& wait, const std::string& allianceId, const char* buttonName,
                                              const std::function<void()>& send) {
    NewJoinInvitationListItemWidget* row = rowOf(allianceId);
    engine::Widget* panel = row != nullptr ? row->getInvitationTipUI() : nullptr;
    wait.start(panel != nullptr ? ui_get_child_button(panel, buttonName) : nullptr, send);
}

// Loads the current page again so the withdrawn application leaves the table. If a page is already
// loading, requestPage sends nothing more and that page's answer does the redraw.
void NewJoinInvitationListLayer::cancelMyApplication(const engine::Notice& /*object*/) {
    cancelWait_.answered();
    if (showType == MY_APPLICATIONS) initMyApplicationData(applicationPages().getCurrentPage());
}

// Runs on the main screen's reopening, not on the join's own success notice, which has its own
// place in joinWait_. The wait is ended here too, before the kind and membership checks can
// return.
void NewJoinInvitationListLayer::joinAllianceUpdated(const engine::Notice& /*object*/) {
    joinWait_.answered();
    if (showType != MY_INVITATIONS) return;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    MainScene* scene = mainScene();
    // Only a join that made the player a member leads home.
    if (!AllianceDataManager::isMember() || scene == nullptr) return;
    // The home layer, if it exists already, gets the new alliance data before it is shown. The
    // join screen closes last because this list sits inside it, and nothing of the list is used
    // after that.
    if (NewAllianceLayer* home = scene->getNewAllianceLayer()) home->updateAllianceInfo(store->getAllianceData());
    scene->showNewAllianceLayer();
    scene->closeNewJoinAllianceLayer();
}

// Asks the server for the current page again instead of turning to the cached one, which still
// holds the refused invitation.
void NewJoinInvitationListLayer::refuseInvitationUpdated(const engine::Notice& /*object*/) {
    refuseWait_.answered();
    if (showType == MY_INVITATIONS) initInvitationData(invitationPages().getCurrentPage());
}
