/*
 * Turns a mail list into table rows and carries out what is tapped in them. rowIds is the shared
 * state: updateMails or searchMail fills it, the table callbacks read it to size and fill cells,
 * and a LOAD_MORE marker at its end stands for the button that requests further mails. Rows report
 * taps through callbacks set in updateMailItem, which open a mail's screen, pass checks to the
 * parent screen, save or unsave, or start moreWait. A list notice during that wait ends it and
 * rebuilds the rows with the scroll position kept.
 */
#include "View/Mail/MailOverviewTableViewBaseLayer.h"

#include <initializer_list>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/widget_util.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/MailCommands.h"
#include "View/Mail/MailOverviewBaseLayer.h"
#include "View/Mail/MailReplyOverviewLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "View/MainScene.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"

namespace {

// None means that a tap opens no screen; onMailClicked still sends the read request and updates
// the row.
enum class Screen { None, Thread, Detail, Report, Invitation, Tutorial, Reward };

// Which screen shows a tapped mail of the box.
Screen screenFor(MailType type, int subType) {
    // Worked out before the switch because system and saved mails both use these groups. The same
    // subtype can lead elsewhere in another box: 23 gives Detail for alliance and saved mails but
    // None for system mails.
    const bool guide = mail_screens::isIn({2, 27, 28, 29, 30}, subType);
    const bool reward = mail_screens::isIn({19, 20, 21, 22, 25, 26, 31, 32, 33, 34}, subType);
    switch (type) {
        case kMailTypeInbox: return Screen::Detail;
        case kMailTypeBattleReport: return Screen::Report;
        case kMailTypeAlliance:
            if (subType == 3) return Screen::Invitation;
            if (subType == 5 || subType == 6) return Screen::Report;
            if (subType == 23) return Screen::Detail;
            return Screen::None;
        case kMailTypeSystem:
            if (guide) return Screen::Tutorial;
            if (reward) return Screen::Reward;
            return Screen::None;
        case kMailTypeOfficial: return Screen::Reward;
        case kMailTypeSaved:
            if (guide) return Screen::Tutorial;
            if (reward || subType == 13) return Screen::Reward;
            // A saved player mail reads as it did in the inbox.
            if (subType == 23 || subType == 1) return Screen::Detail;
            // The saved box mixes mails of several kinds, so the subtype alone has to decide. This
            // range does not overlap the groups tested above, so the order of the tests does not
            // change the result.
            if (subType >= 3 && subType <= 12) return Screen::Report;
            return Screen::None;
        default: return Screen::None;
    }
}

}  // namespace

MailOverviewTableViewBaseLayer::~MailOverviewTableViewBaseLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool MailOverviewTableViewBaseLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice&) { onMailListUpdated(); }, mail_notice::kListUpdated);
    center.addObserver(
        this, [this](const engine::Notice&) { updateMails(); }, mail_notice::kNewMailPushed);
    // Only the refusal of this table's own page request ends its wait.
    moreWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    // The sizes and borders are set before initTableView lays the table out; resetTableSize keeps
    // the same order when the borders change.
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kCellHeight;
    initTableView();
    if (tableView != nullptr) tableView->setBounceable(true);
    scheduleUpdate();
    return true;
}

// Rebuilds rowIds from the stored list, which also drops the result of a search. A null list
// leaves the current rows as they are.
void MailOverviewTableViewBaseLayer::updateMails() {
    const std::shared_ptr<MailListData> list = getMailListData();
    if (list == nullptr) return;
    rowIds = list->getMailIds();
    // The marker is added while the server has more mails than are loaded: 20 ids of a total of 45
    // give 21 rows, the last one the button. At 45 of 45 there is none.
    if (static_cast<int>(rowIds.size()) < list->getNumTotalMails()) rowIds.push_back(MailOverviewItemWidget::LOAD_MORE);
    resetTableView();
    scheduleUpdate();
}

// Rebuilds the rows and keeps the same distance from the top. The offset counts from the bottom,
// so growth has to be subtracted: at offset -400, a content height going from 1000 to 1200 gives
// -400 - 200 = -600. Offset and height are read first because updateMails resets the table.
void MailOverviewTableViewBaseLayer::keepStable() {
    if (tableView == nullptr) {
        updateMails();
        return;
    }
    const engine::Vec2 offset = tableView->getContentOffset();
    const float before = tableView->getContentSize().height;
    updateMails();
    const float after = tableView->getContentSize().height;
    tableView->setContentOffset(engine::Vec2(offset.x, offset.y - (after - before)), false);
}

// The list may have changed while another screen was in front, so the rows are rebuilt, without
// losing the player's place.
void MailOverviewTableViewBaseLayer::onShow() {
    TableViewLayer::onShow();
    keepStable();
}

// Reaches only rows on screen; the others are filled from current data when the table asks for
// their cells.
void MailOverviewTableViewBaseLayer::updateAllItems() {
    for (const auto& entry : visibleItems) {
        if (auto* row = dynamic_cast<MailOverviewItemWidget*>(entry.second)) row->updateItem();
    }
}

// Stops at the first match. A mail whose row is off screen needs nothing here, as tableCellAtIndex
// fills its row later.
void MailOverviewTableViewBaseLayer::refreshShowMailUi(int mailId) {
    for (const auto& entry : visibleItems) {
        auto* row = dynamic_cast<MailOverviewItemWidget*>(entry.second);
        if (row != nullptr && row->getMailId() == mailId) {
            row->updateItem();
            return;
        }
    }
}

// Boxes change only on visible rows; rows made later take their state from the parent screen in
// updateMailItem. The bottom border then changes as well, to fit the command bar in edit mode.
void MailOverviewTableViewBaseLayer::showCheckBoxes(bool shown, bool animated, bool checked) {
    for (const auto& entry : visibleItems) {
        if (auto* row = dynamic_cast<MailOverviewItemWidget*>(entry.second)) row->showCheckBox(shown, animated, checked);
    }
    resetTableSize(shown);
}

void MailOverviewTableViewBaseLayer::resetTableSize(bool editing) {
    topBorder = getUIResourceMenuHeight();
    bottomBorder = editing ? kEditBottomBorder : kBottomBorder;
    initTableView();
}

// Leaves the marker out, because the callers use the result as real mail ids, for check-all and
// batch requests.
std::vector<int> MailOverviewTableViewBaseLayer::getMailIds() const {
    std::vector<int> ids;
    for (int id : rowIds) {
        if (id != MailOverviewItemWidget::LOAD_MORE) ids.push_back(id);
    }
    return ids;
}

// Accepts any index: a negative one or one past the end gives false, so callers need no range
// check of their own.
bool MailOverviewTableViewBaseLayer::isButtonItem(ssize_t idx) const {
    return idx >= 0 && static_cast<std::size_t>(idx) < rowIds.size() &&
           rowIds[static_cast<std::size_t>(idx)] == MailOverviewItemWidget::LOAD_MORE;
}

// Counts the load-more marker as a row, so the result can be one more than the number of mails.
ssize_t MailOverviewTableViewBaseLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rowIds.size());
}

engine::Size MailOverviewTableViewBaseLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (isButtonItem(idx)) return engine::Size(viewWidth, kMoreHeight);
    return engine::Size(cellWidth, cellHeight);
}

engine::Widget* MailOverviewTableViewBaseLayer::createItem(int32_t /*index*/) { return MailOverviewItemWidget::create(); }

engine::TableCell* MailOverviewTableViewBaseLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    MailOverviewItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, rowIds.size(), &row);
    // rowIds is indexed only when a row came back, so this relies on rowCell giving none for an
    // index beyond the count passed to it.
    if (row != nullptr) updateMailItem(row, rowIds[static_cast<std::size_t>(idx)]);
    return cell;
}

// Fills a new or reused row and sets its callbacks again. Without a parent screen it does nothing,
// since the edit mode and the check-all state come from there.
void MailOverviewTableViewBaseLayer::updateMailItem(MailOverviewItemWidget* row, int mailId) {
    MailOverviewBaseLayer* screen = row != nullptr ? getParentLayer<MailOverviewBaseLayer>() : nullptr;
    if (screen == nullptr) return;
    row->updateItem(getMailType(), mailId, replyId, !hasNextLevelTableViewLayer());
    // Not animated, because the row is only scrolling into view. isAllChecked is asked so that
    // rows appearing after a check-all show as checked too.
    row->showCheckBox(screen->getMode() == MailOverviewBaseLayer::EDIT, false,
                      screen->isAllChecked() || row->isChecked());
    row->onMailClicked = [this](MailOverviewItemWidget* tapped, int id) { onMailClicked(tapped, id); };
    row->onMailCheckBoxClicked = [this](int id, bool checked) { onMailCheckBoxClicked(id, checked); };
    row->onMailStarClicked = [this](int id, bool wasSaved) { onMailStarClicked(id, wasSaved); };
    row->onMoreButtonClicked = [this](engine::Widget* button) { onMoreButtonClicked(button); };
}

bool MailOverviewTableViewBaseLayer::onClick(engine::Touch* touch) {
    // A copy: a tap may rebuild the rows.
    const auto rows = visibleItems;
    for (const auto& entry : rows) {
        auto* row = dynamic_cast<MailOverviewItemWidget*>(entry.second);
        if (row != nullptr && row->onClick(touch)) return true;
    }
    return false;
}

// Opens the screen for a tapped mail, then marks it read. The screen is chosen by the mail's own
// type and subtype, while the type handed to that screen is the one of this list. A mail no longer
// in the list is ignored.
void MailOverviewTableViewBaseLayer::onMailClicked(MailOverviewItemWidget* row, int mailId) {
    const std::shared_ptr<MailListData> list = getMailListData();
    const std::shared_ptr<MailData> mail = list != nullptr ? list->getMailData(mailId) : nullptr;
    if (mail == nullptr) return;
    const MailDataPlace place = hasNextLevelTableViewLayer() ? kMailDataPlaceList : kMailDataPlaceThread;
    const MailType type = getMailType();
    MainScene* scene = mainScene();
    Screen screen = screenFor(mail->getType(), mail->getSubType());
    // An inbox mail with several messages opens its thread, but only from the box list. With 3
    // messages a tap there gives Thread; inside the thread hasNextLevelTableViewLayer is false, so
    // the tap gives Detail and does not open the same thread again.
    if (mail->getType() == kMailTypeInbox && mail->getMessageSize() >= 2 && hasNextLevelTableViewLayer()) {
        screen = Screen::Thread;
    }
    if (scene != nullptr) {
        switch (screen) {
            case Screen::Thread:
                // Each case fills its screen before showing it. The thread screen needs its type
                // and reply id before updateMails, which uses them to find or request its list.
                if (MailReplyOverviewLayer* thread = scene->getMailReplyOverviewLayer()) {
                    thread->setMailType(type);
                    thread->setReplyId(mail->getReplyId());
                    thread->updateMails();
                }
                scene->showMailReplyOverviewLayer();
                break;
            case Screen::Detail:
                if (MailDetailLayer* detail = scene->getMailDetailLayer()) detail->updateUi(mail, type, place);
                scene->showMailDetailLayer();
                break;
            case Screen::Report:
                if (NewMailReportLayer* report = scene->getNewMailReportLayer()) report->updateMail(mail, type, place);
                scene->showNewMailReportLayer();
                break;
            case Screen::Invitation:
                if (MailAllianceInvitationLayer* invitation = scene->getMailAllianceInvitationLayer()) {
                    invitation->updateUi(mail, type, place);
                }
                scene->showMailAllianceInvitationLayer();
                break;
            case Screen::Tutorial:
                if (MailTutorialLayer* notice = scene->getMailTutorialLayer()) notice->updateUi(mail, type, place);
                scene->showMailTutorialLayer();
                break;
            case Screen::Reward:
                if (MailSystemRewardLayer* reward = scene->getMailSystemRewardLayer()) reward->updateUi(mail, type, place);
                scene->showMailSystemRewardLayer();
                break;
            case Screen::None: break;
        }
    }
    // Outside the switch, so the request goes out even when no screen fits the mail or there is no
    // scene.
    if (MailManager* manager = MailManager::getInstance()) manager->doReadMail({mailId});
    if (!mail->isFolderShowing()) mail->setViewed(1);
    if (row != nullptr) row->updateItem(type, mailId, replyId, !hasNextLevelTableViewLayer());
}

// Passes the check on to the parent screen, which keeps it in the command bar; the table holds no
// checked ids itself.
void MailOverviewTableViewBaseLayer::onMailCheckBoxClicked(int mailId, bool checked) {
    MailOverviewBaseLayer* screen = getParentLayer<MailOverviewBaseLayer>();
    if (screen == nullptr) return;
    if (checked) {
        screen->addCheckedMailId(mailId);
    } else {
        screen->removeCheckedMailId(mailId);
    }
}

// wasSaved is the state before the tap, so true means unsave. The store is changed right after the
// request, without waiting for an answer.
void MailOverviewTableViewBaseLayer::onMailStarClicked(int mailId, bool wasSaved) {
    const std::shared_ptr<MailListData> list = getMailListData();
    const std::shared_ptr<MailData> mail = list != nullptr ? list->getMailData(mailId) : nullptr;
    if (mail == nullptr) return;
    MailManager* manager = MailManager::getInstance();
    MailDataManager* store = MailDataManager::getInstance();
    if (wasSaved) {
        // A folder is saved or unsaved by its reply id, a single mail by its own id. The vector
        // type is written out because a bare {mailId} could select the overload taking a reply id,
        // and a mail id would then be used as one.
        if (mail->isFolder()) {
            manager->doCancelSaveMail(mail->getReplyId());
        } else {
            manager->doCancelSaveMail(std::vector<int>{mailId});
        }
        store->cancelSaveMail(mail);
        return;
    }
    if (mail->isFolder()) {
        manager->doSaveMail(mail->getReplyId());
    } else {
        manager->doSaveMail(std::vector<int>{mailId});
    }
    store->saveMail(mail);
}

void MailOverviewTableViewBaseLayer::onMoreButtonClicked(engine::Widget* button) {
    if (button == nullptr) return;
    // The wait is started on the tapped button, and the subclass's requestMoreMails sends the
    // request for its kind of list.
    moreWait.start(button, [this] { requestMoreMails(); });
}

void MailOverviewTableViewBaseLayer::onMailListUpdated() {
    // Notices outside a "more" wait are left to the parent screen, which handles the first page.
    // The wait ends before the rows are rebuilt, while the button it was started on is still in
    // place.
    if (!moreWait.isWaiting()) return;
    moreWait.answered();
    keepStable();
}

// The "more" wait turns and ends its spinner itself.
void MailOverviewTableViewBaseLayer::update(float /*seconds*/) {}

// Keeps the loaded mails whose owner name contains the text. Case counts: "ro" finds "Heron" but
// not "Rook". The result has no load-more row, and it lasts until the next updateMails.
void MailOverviewTableViewBaseLayer::searchMail(const std::string& text) {
    const std::shared_ptr<MailListData> list = getMailListData();
    if (list == nullptr) return;
    // One walk of the list's own records: a lookup by id per mail walks the
    // list again for each.
    std::vector<int> kept;
    for (const std::shared_ptr<MailData>& mail : list->getMails()) {
        if (mail != nullptr && mail->getOwnerName().find(text) != std::string::npos) kept.push_back(mail->getId());
    }
    rowIds = std::move(kept);
    resetTableView();
}

// The same test as in searchMail for a single mail; an id not in the list never matches.
bool MailOverviewTableViewBaseLayer::match(int mailId, const std::string& text) {
    const std::shared_ptr<MailListData> list = getMailListData();
    const std::shared_ptr<MailData> mail = list != nullptr ? list->getMailData(mailId) : nullptr;
    return mail != nullptr && mail->getOwnerName().find(text) != std::string::npos;
}
