/*
 * Drives a paged table of alliances whose rows open a profile, join, apply or withdraw. A tap in
 * onClick goes through sendRequest, which notes the row's alliance and starts requestWait_; the
 * notices set up in init end that wait, and its end handler refills the rows. A join finishes in
 * two steps: its own answer ends the wait, and kMainReopen then moves the player home. Pages have
 * a separate wait, so loading one does not block the row buttons. Cells are reused while
 * scrolling, so the spinner follows the alliance id and not the cell.
 */
#include "View/NewAlliance/Join/NewAllianceListBaseLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AllianceController.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

// The destructor unregisters by this list. A notice that init observes with this as its target
// must be named here too, because the callbacks capture this and must not outlive it.
const char* const kObserved[] = {
    AllianceController::kMainReopen,       notice::kUiApplyJoinAllianceOk,
    notice::kUiCancelApplyJoinAllianceOk,    notice::kUiJoinAllianceOk,
    notice::kUiJoinAllianceError,        notice::kUiApplyJoinAllianceError,
    notice::kUiCancelApplyJoinAllianceError, notice::kUiGetAllianceListError,
};

// Null for an empty id, for a missing store or for an alliance the store does not hold; callers
// take null as nothing to show or send.
std::shared_ptr<AllianceData> cachedAlliance(const std::string& id) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    return store != nullptr && !id.empty() ? store->getAllianceData(id) : nullptr;
}

// Null for a null cell and for a cell without a row under kItemTag, such as the blank one
// pageCellAtIndex returns for a bad index.
NewAllianceListItemWidget* rowOf(engine::TableCell* cell) {
    return cell != nullptr ? dynamic_cast<NewAllianceListItemWidget*>(cell->getChildByTag(TableViewLayer::kItemTag))
                           : nullptr;
}

}  // namespace

NewAllianceListBaseLayer::~NewAllianceListBaseLayer() {
    // During shutdown the centre can be destroyed before this list; there is then nothing to
    // unregister from.
    if (engine::NotificationCenter::isInstanceGone()) return;
    for (const char* name : kObserved) engine::NotificationCenter::getInstance().removeObserver(this, name);
}

bool NewAllianceListBaseLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onJoinUpdated(object); }, AllianceController::kMainReopen);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onJoinStatusUpdated(object); }, notice::kUiApplyJoinAllianceOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onJoinStatusUpdated(object); },
        notice::kUiCancelApplyJoinAllianceOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onJoinAnswered(object); }, notice::kUiJoinAllianceOk);
    // A refusal ends the wait only when it refuses the request its row sent:
    // of that command and, where it names one, of that alliance.
    requestWait_.endOn({}, {notice::kUiJoinAllianceError, notice::kUiApplyJoinAllianceError,
                            notice::kUiCancelApplyJoinAllianceError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // However it ended, the rows follow the applications again and the
    // waiting row's spinner goes.
    requestWait_.setOnEnd([this](RequestWait::End) {
        // Cleared before the rows are refilled, so followRequest can no longer match a row to the
        // request that has just ended.
        requestAllianceId_.clear();
        updateAllItems();
    });
    // A refused page ends the wait: paging works again.
    pageWait_.endOn({}, {notice::kUiGetAllianceListError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // The borders and the cell size are set before initTableView() is called; keep that order. The
    // top border is the resource menu's height plus 131.
    topBorder = getUIResourceMenuHeight() + 86 + 45;
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kCellHeight;
    initTableView();
    return true;
}

// Applications may have changed while the list was hidden, so the rows are refilled before the
// base class shows it.
void NewAllianceListBaseLayer::onShow() {
    updateAllItems();
    TableViewLayer::onShow();
}

// Refills the rows that exist now; an index without a cell or row is skipped. Passing true makes
// updateAlliance leave a spinner alone, since followRequest decides right afterwards where it
// belongs.
void NewAllianceListBaseLayer::updateAllItems() {
    if (tableView == nullptr) return;
    const ssize_t count = tableView->getCellCount();
    for (ssize_t i = 0; i < count; ++i) {
        if (NewAllianceListItemWidget* row = rowOf(tableView->cellAtIndex(i))) {
            row->updateAlliance(true);
            followRequest(row);
        }
    }
}

// Must run after the row has been given its alliance, because it compares the row's id. Example:
// the request is for A and its spinner sits on a cell that scrolling refills with B. The ids
// differ and that button hosts the spinner, so it is taken off; when A is filled into another
// cell, the spinner moves there.
void NewAllianceListBaseLayer::followRequest(NewAllianceListItemWidget* row) {
    if (row == nullptr || !requestWait_.isWaiting()) return;
    engine::Node* button = row->getJoinButton();
    if (button == nullptr) return;
    // The spinner is the asked alliance's, on whichever cell shows it now.
    if (row->getAllianceId() == requestAllianceId_) {
        requestWait_.moveSpinner(button);
    } else if (requestWait_.spinnerHost() == button) {
        requestWait_.moveSpinner(nullptr);
    }
}

void NewAllianceListBaseLayer::stopPageLoading() { pageWait_.answered(); }

// The cast to double keeps the fraction for ceil: 45 alliances at 20 a page give 2.25 and so 3
// pages, where an integer division would stop at 2. A total of 0 with a nonzero page size gives 0
// pages.
int NewAllianceListBaseLayer::getMaxPage(int totalCount, int pageSize) {
    if (pageSize == 0) return 1;
    return static_cast<int>(std::ceil(static_cast<double>(totalCount) / pageSize));
}

// The id is stored before start(), because a send that sends nothing ends the wait at once and the
// end handler clears the id; stored afterwards, it would outlive its request. Resetting
// joinAnswered_ keeps an earlier join's answer from being counted for this request.
template <typename Send>
void NewAllianceListBaseLayer::sendRequest(NewAllianceListItemWidget* row, Send send) {
    if (isRequestPending()) return;
    joinAnswered_ = false;
    requestAllianceId_ = row != nullptr ? row->getAllianceId() : std::string();
    // Nothing sent: the wait ends at once and takes the spinner away again.
    requestWait_.start(row != nullptr ? row->getJoinButton() : nullptr, send);
}

// The first row whose button is hit decides, and true means the tap is used up even when nothing
// could be sent. For Button_4 the order of the tests matters: an existing application is withdrawn
// first, then an open alliance is joined directly, and only what remains gets an application.
bool NewAllianceListBaseLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr) return false;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    AllianceManager* manager = AllianceManager::getInstance();
    const ssize_t count = tableView->getCellCount();
    for (ssize_t i = 0; i < count; ++i) {
        NewAllianceListItemWidget* row = rowOf(tableView->cellAtIndex(i));
        if (row == nullptr || row->getLayout() == nullptr) continue;
        engine::Widget* layout = row->getLayout();
        const std::string id = row->getAllianceId();
        if (ui_child_button_is_clicked(layout, "Button_3", touch)) {
            NewAllianceListItemWidget::openProfile(id);
            return true;
        }
        // A pending application dims the button and a tap on it withdraws:
        // the hit test takes a dimmed button too.
        if (!ui_child_is_clicked(layout, "Button_4", touch)) continue;
        if (store == nullptr || manager == nullptr) return true;
        // A local copy, so the iterator found in it does not depend on the store's own map. The
        // lambda below takes just the application's id, by value.
        const AllianceDataManager::ApplicantMap applicants = store->getMyApplicants();
        const auto applied = applicants.find(id);
        if (applied != applicants.end()) {
            const int applicantId = applied->second.id;
            // sendRequest would refuse a second request by itself, but by then withdrawPending_
            // would already be overwritten and the answer to the waiting request would be read as
            // the wrong kind. The two branches below test first for the same reason.
            if (isRequestPending()) return true;
            withdrawPending_ = true;
            sendRequest(row, [manager, applicantId] { manager->doCancelApplyJoinAlliance(applicantId); });
            return true;
        }
        const std::shared_ptr<AllianceData> alliance = cachedAlliance(id);
        if (alliance == nullptr) return true;
        if (alliance->getIsOpen() > 0) {
            if (isRequestPending()) return true;
            withdrawPending_ = false;
            sendRequest(row, [manager, id] { manager->doJoinAlliance(id, 0); });
            return true;
        }
        // The limit applies to new applications only; withdrawing and joining an open alliance
        // have been handled above.
        if (!AllianceController::mayApplyForMore()) return true;
        if (isRequestPending()) return true;
        // Kept apart from requestAllianceId_, which the end handler clears: onJoinStatusUpdated
        // needs the alliance's name after the wait has ended.
        appliedAllianceId = id;
        withdrawPending_ = false;
        sendRequest(row, [manager, id] { manager->doApplyJoinAlliance(id); });
        return true;
    }
    return false;
}

// Takes the notice only while this list waits for the "ja" command and the notice belongs to its
// request. The wait ends here, so joinAnswered_ has to carry the fact of the join over to
// onJoinUpdated.
void NewAllianceListBaseLayer::onJoinAnswered(const engine::Notice& object) {
    const std::vector<std::string>& awaited = requestWait_.awaited().commands();
    if (!requestWait_.isWaiting() || std::find(awaited.begin(), awaited.end(), "ja") == awaited.end()) return;
    if (!requestWait_.isOwn(object)) return;
    joinAnswered_ = true;
    requestWait_.answered();
}

// Works whether the announcement comes before or after the join's own answer: before it the wait
// is still running, after it joinAnswered_ is set. Without membership the notice is ignored and
// the flag stays for a later one. The join layer is closed last, and no member of this list is
// used after that.
void NewAllianceListBaseLayer::onJoinUpdated(const engine::Notice& /*object*/) {
    if (!(isRequestPending() || joinAnswered_) || !AllianceDataManager::isMember()) return;
    joinAnswered_ = false;
    requestWait_.answered();
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (NewAllianceLayer* home = scene->getNewAllianceLayer()) home->updateAllianceInfo();
    scene->showNewAllianceLayer();
    scene->closeNewJoinAllianceLayer();
}

// Serves both the accepted application and the accepted withdrawal; withdrawPending_ tells them
// apart and is read before it is reset. Notices of requests that are not this list's own are
// dropped.
void NewAllianceListBaseLayer::onJoinStatusUpdated(const engine::Notice& object) {
    if (!isRequestPending() || !requestWait_.isOwn(object)) return;
    const bool withdrawn = withdrawPending_;
    withdrawPending_ = false;
    requestWait_.answered();
    // A withdrawal announces nothing; the rows follow the applications again.
    const std::shared_ptr<AllianceData> alliance = withdrawn ? nullptr : cachedAlliance(appliedAllianceId);
    // Null after a withdrawal, and also when the store no longer holds the alliance; the rows are
    // refreshed either way.
    if (alliance != nullptr) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showRawAlertWindow(
                "W400002",
                game::ui::getText("W400003",
                                  std::vector<std::string>{NewAllianceListItemWidget::displayName(*alliance)}),
                nullptr, "B100033");
        }
    }
    updateAllItems();
    // The store's applications decide what the next tap on Button_4 does, so they are asked for
    // again.
    if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceMyApplication(0);
}

NewAllianceSearchLayer* NewAllianceListBaseLayer::getSearchLayer() const {
    return dynamic_cast<NewAllianceSearchLayer*>(getParent());
}

// An index outside the current page gets a blank cell, not null. A reused cell keeps its row and
// only has it refilled; a cell without one gets a new row. If no row can be made, the cell is
// returned empty.
engine::TableCell* NewAllianceListBaseLayer::pageCellAtIndex(engine::TableView* table, ssize_t idx,
                                                             const AlliancePages& pages) {
    const AlliancePages::RecordList& alliances = pages.getPage(pages.getCurrentPage());
    if (idx < 0 || static_cast<std::size_t>(idx) >= alliances.size()) {
        ENGINE_ASSERT_LOG();
        return engine::TableCell::create();
    }
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    NewAllianceListItemWidget* row = rowOf(cell);
    if (cell == nullptr) cell = engine::TableCell::create();
    if (cell == nullptr) return nullptr;
    if (row == nullptr) {
        row = NewAllianceListItemWidget::create();
        if (row == nullptr) return cell;
        cell->addChild(row);
    }
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(0, 0);
    row->setLocalZOrder(500);
    row->setVisible(true);
    // rowOf finds the row by this tag; without it taps, refreshes and the spinner would miss the
    // row.
    row->setTag(kItemTag);
    visibleItems[static_cast<int32_t>(idx)] = row;
    // Filling comes first: it gives the row the id that followRequest compares.
    row->updateAlliance(alliances[static_cast<std::size_t>(idx)]);
    followRequest(row);
    return cell;
}

ssize_t NewAllianceListBaseLayer::pageCellCount(const AlliancePages& pages) {
    return static_cast<ssize_t>(pages.getPage(pages.getCurrentPage()).size());
}

// Does nothing while the list is not a child of the search screen. Pages count from 0 but are
// shown from 1: with 45 alliances at 20 a page, index 2 shows as 3 of 3. If the total lags behind,
// say 20 with index 1 shown, the count is raised from 1 to 2 so that the page never exceeds it.
void NewAllianceListBaseLayer::writePageNumbers(const AlliancePages& pages) {
    NewAllianceSearchLayer* search = getSearchLayer();
    NewAllianceDownPageWidget* pager = search != nullptr ? search->getDownBarPageWidget() : nullptr;
    if (pager == nullptr) return;
    if (pages.getTotalCount() == 0) {
        pager->setPageNum(0, 0);
        return;
    }
    const int shown = pages.getCurrentPage() + 1;
    int count = getMaxPage(pages.getTotalCount(), pages.getPerPageCount());
    if (count < shown) count = shown;
    pager->setPageNum(shown, count);
}

// A page without alliances counts as not cached, and false leaves the request to the caller. The
// current page is set before the table is reset, because the cell count and the rows are read from
// it.
bool NewAllianceListBaseLayer::showCachedPage(AlliancePages& pages, int page) {
    if (pages.getPage(page).empty()) return false;
    pages.setCurrentPage(page);
    resetTableView();
    refreshShowPageNum();
    return true;
}

// A null keyword asks for the plain list, while an empty one still goes out as a keyword. The
// lambda holds a reference to the local language and the caller's keyword pointer, so it may run
// only within this call and must not be stored.
void NewAllianceListBaseLayer::requestPage(int page, const std::string* keyword) {
    AllianceManager* manager = AllianceManager::getInstance();
    LanguageConfig* languages = LanguageConfig::getInstance();
    if (manager == nullptr) return;
    const std::string language = languages != nullptr ? languages->getUserLanguage() : std::string();
    pageWait_.start(this, [manager, &language, page, keyword] {
        if (keyword != nullptr) {
            manager->doGetAllianceList(language, page, *keyword);
        } else {
            manager->doGetAllianceList(language, page);
        }
    });
}

void NewAllianceListBaseLayer::refreshFirstPage() { refreshPageData(0); }
// The index is passed on unclamped: stepping back from page 0 hands -1 to refreshPageData.
void NewAllianceListBaseLayer::refreshBeforePage() { refreshPageData(getPages().getCurrentPage() - 1); }
void NewAllianceListBaseLayer::refreshAfterPage() { refreshPageData(getPages().getCurrentPage() + 1); }

// Turns the page count into an index from 0: 45 alliances at 20 a page make 3 pages, so index 2 is
// asked for.
void NewAllianceListBaseLayer::refreshEndPage() {
    const AlliancePages& pages = getPages();
    const int size = pages.getPerPageCount();
    refreshPageData(size == 0 ? 0 : getMaxPage(pages.getTotalCount(), size) - 1);
}

void NewAllianceListBaseLayer::refreshShowPageNum() { writePageNumbers(getPages()); }

engine::TableCell* NewAllianceListBaseLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    return pageCellAtIndex(table, idx, getPages());
}

ssize_t NewAllianceListBaseLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return pageCellCount(getPages());
}
