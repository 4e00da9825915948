// The mail, chat, quest and event steps of the walk: the mail's categories,
// the inbox paged with its cursor, a mail written to a contact, a battle, a
// scout and a gather report read, the system box's rewards collected and
// mails deleted; a chat message sent, a reply pushed, its map link followed;
// the quest list and a daily task's reward; an event's screens and its rank
// rewards.
#include "SceneSession.h"
#include "SceneSessionPopups.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Chat/ChatDataManager.h"
#include "Data/Chat/MessageData.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailData.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Data/Quest/DailyQuestData.h"
#include "Data/Quest/QuestDataManager.h"
#include "View/Chat/ChatCommandWidget.h"
#include "View/Chat/ChatLayer.h"
#include "View/Chat/ChatTableViewLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventHistoryLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Event/NewEventPersonalChallengeLayer.h"
#include "View/Event/NewEventRewardInfoWindow.h"
#include "View/Event/NewEventRewardScrollLayer.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailAddLordTableCellWidget.h"
#include "View/Mail/Inbox/MailAddLordTableViewLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailOverviewTableViewBaseLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/NewMailListLayer.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Task/TaskEntranceLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Task/TickTaskListLayer.h"
#include "View/Widget/Mail/MailOverviewCommandWidget.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Widget/Task/TaskTableWidget.h"
#include "View/World/WorldMapLayer.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using scene_session::shownOnPopup;
using scene_session::typeOnTheHost;

// The address of the director's own view, fetched anew on each call and owned by the director, so
// callers use it at once and never delete it.
engine::GlView* view() { return engine::Director::getInstance().getGlView(); }
MailDataManager* mails() { return MailDataManager::getInstance(); }

// dynamic_cast gives null both when the scene has no child with this tag and when the child is of
// another type, so one null test covers both. The scene itself must not be null. Callers ask again
// on each poll of a wait, since a screen can come or go between frames.
template <typename Screen>
Screen* screenAt(MainScene* scene, int tag) {
    return dynamic_cast<Screen*>(scene->getChildByTag(tag));
}

// The contact the mail goes to, what it says, and the chat's line.
constexpr const char* kContact = "Kim";
// Compared character for character with what the subject box holds after typing, so a box that
// drops or changes a character makes "mail-compose" fail.
constexpr const char* kSubject = "Iron for the wall";
constexpr const char* kBody = "Could you spare some iron? I will send wood in return.";
// Long enough that a box keeping another field's short limit would cut it.
constexpr const char* kChatLine =
    "Riders at the ford, who can help? Three columns ride north along the river road; bring spears to the old mill.";
// The reply the server pushes after the chat line, and the tile it names.
constexpr const char* kReplyStart = "Meet me at";
// The tile chatLinkToTheMap expects at the centre of the map. It has to agree with the tile that
// the pushed reply links to, because the test there is on these two numbers and not on the reply's
// text.
constexpr int kReplyX = 258;
constexpr int kReplyY = 498;
// The sample's reports: a battle, a scout; the system box's rewards.
constexpr int kBattleReport = 212;
// Both report ids are looked for in the same list, the one of kMailTypeBattleReport; the steps
// that open them differ by id alone.
constexpr int kScoutReport = 207;
// The inbox mails ticked and deleted.
constexpr int kDeleted[] = {106, 107};
// The daily task whose time runs out after the login.
constexpr int kDoneTask = 501;
// How long the daily step waits for the running task's last seconds.
constexpr float kTaskSeconds = 30;
// The running score event.
constexpr int kEventType = 1;
// The band at the top and the bottom of the screen where the bars lie over a list.
constexpr float kListBand = 200;
// The bottom bar with its chat preview, and the title bar.
constexpr float kBottomBar = 190;
// Used by inView together with kBottomBar. These two limits are narrower than kListBand, so a row
// can be in view for the mail and task lists while clearOfTheBars would still refuse it.
constexpr float kTitleBar = 95;

// Whether the node and every node above it show.
bool shown(engine::Node* node) {
    // The walk ends at the node without a parent, so one hidden ancestor is enough to return
    // false. A null argument skips the loop and returns true.
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The middle is worked out in the node's own space and then turned into world space. A node of 200
// by 80 gives the local point (100, 40), which the conversion then moves by the placing of the
// node and its parents.
engine::Vec2 middleOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Whether the node's middle lies between the bars.
bool clearOfTheBars(engine::Node* node) {
    // A missing node counts as not clear, so the scroll loops that use this test have to check for
    // null themselves or they would keep dragging for nothing.
    if (node == nullptr) return false;
    const float y = middleOf(node).y;
    // Both limits are strict and only the height is tested. On a screen 1000 high a middle at 201
    // or 799 passes, and one at 200 or 800 does not.
    return y > kListBand && y < engine::Director::getInstance().getVisibleSize().height - kListBand;
}

// Whether the node's middle lies in the shown part of the list's view and
// clear of the bottom bar and the title bar.
bool inView(engine::Node* node, engine::Node* area) {
    // Null for either node means not in view, which lets callers pass the result of a lookup
    // straight in, without a test of their own.
    if (node == nullptr || area == nullptr) return false;
    const engine::Vec2 at = middleOf(node);
    const engine::Size size = area->getContentSize();
    // The area's two opposite corners in world space, so that they can be compared with the node's
    // middle, which is in world space too. The list may be scaled or nested deep in its screen
    // without changing the test.
    const engine::Vec2 low = area->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = area->convertToWorldSpace(engine::Vec2(size.width, size.height));
    const float height = engine::Director::getInstance().getVisibleSize().height;
    // Each vertical limit is the tighter of the list's edge, drawn in by 10, and the bar's. For an
    // area from y 100 to 1000 on a screen 1136 high, the range is max(110, 190) = 190 to min(990,
    // 1041) = 990. A row outside it could exist and still have a bar or the list's edge over the
    // point that is tapped.
    return at.x > low.x && at.x < high.x && at.y > std::max(low.y + 10, kBottomBar) &&
           at.y < std::min(high.y - 10, height - kTitleBar);
}

// A finger drawn up the middle of the screen, as a player scrolls a list on.
void dragUp(SceneSession& walk, float distance) {
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
    // The stroke is centred on the screen: a distance of 250 on a height of 1000 runs from y 375
    // to y 625. A much longer stroke would begin on the bottom bar instead of the list.
    const float fromY = screen.height / 2 - distance / 2;
    view()->drag(view()->framePointFromDesign(engine::Vec2(screen.width / 2, fromY)),
                 view()->framePointFromDesign(engine::Vec2(screen.width / 2, fromY + distance)), 12, 1.0f / 60);
    // The list gets these frames to take up the scroll before a caller measures a row's place
    // again. Without them the next inView test could see the rows still moving, and a tap aimed at
    // one would miss.
    walk.frames(30);
}

// The mail screen's row of the category, drawn up between the bars; null
// when it does not come into view.
engine::Widget* categoryRow(SceneSession& walk, NewMailLayer* mail, int type) {
    // The list is used without a null test, so the mail screen has to come from openMail, which
    // returns a screen only when its list is there.
    NewMailListLayer* list = mail->getList();
    engine::Widget* row = list->getRow(static_cast<MailType>(type));
    // At most six strokes of 250, 1500 units of finger travel in all. The loop stops at once when
    // the category has no row, as no amount of scrolling would bring one.
    for (int i = 0; i < 6 && row != nullptr && !inView(row, list->getScrollView()); ++i) dragUp(walk, 250);
    // Tested once more, because the loop also ends when its strokes are used up. The last stroke
    // may have brought the row in, or may not.
    return inView(row, list->getScrollView()) ? row : nullptr;
}

// The list row of the mail among the live rows, or null.
MailOverviewItemWidget* mailRow(MailOverviewLayer* list, int mailId) {
    // A null list is accepted, and so is a list that has no table yet; both give null just as a
    // mail without a row does.
    MailOverviewTableViewBaseLayer* table = list != nullptr ? list->getTableViewLayer() : nullptr;
    if (table == nullptr) return nullptr;
    // Only the rows the table holds at the moment are searched. A mail that is in the data but
    // scrolled far out of the list gives null, so callers scroll and ask again. Passing
    // MailOverviewItemWidget::LOAD_MORE as the id finds the "more" row in the same way.
    for (const auto& entry : table->getVisibleItems()) {
        auto* row = dynamic_cast<MailOverviewItemWidget*>(entry.second);
        if (row != nullptr && row->getMailId() == mailId) return row;
    }
    return nullptr;
}

// Zero takes the plural: 0 gives "0 mails", 1 gives "1 mail", 2 gives "2 mails".
std::string countOf(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string mailTopics(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) {
        const std::shared_ptr<MailData> mail = mails()->getMailData_(id);
        // A mail no longer in the store is given by its number alone, so ids 106 and 107 with only
        // the first still held give 106 with its quoted topic, then a bare 107. Topics wanted in a
        // message about a deletion must therefore be read before it.
        text += (text.empty() ? "" : ", ") + std::to_string(id) + (mail != nullptr ? " \"" + mail->getTopic() + "\"" : "");
    }
    return text;
}

// The chat row whose message begins with the text, among the live rows.
ChatTableCellWidget* chatRow(ChatTableViewLayer* list, const std::string& start) {
    // The table and its container are both tested, since the chat may be asked for a row before
    // its list has been built.
    engine::TableView* table = list != nullptr ? list->getTableView() : nullptr;
    if (table == nullptr || table->getContainer() == nullptr) return nullptr;
    for (engine::Node* cell : table->getContainer()->getChildren()) {
        // The row widget sits inside the table's cell under a fixed tag. A cell without that
        // child, or with another kind of widget in it, leaves row null and is passed over.
        auto* row = dynamic_cast<ChatTableCellWidget*>(cell->getChildByTag(TableViewLayer::kItemTag));
        const std::shared_ptr<MessageData> message = row != nullptr ? row->getMessageData() : nullptr;
        // rfind with position 0 can match at the very start only, so this is a test for a prefix
        // and does not search the rest of a long message.
        if (message != nullptr && message->getMessage().rfind(start, 0) == 0) return row;
    }
    return nullptr;
}

// Compares whole messages in the list's data, where chatRow looks for a drawn row by its
// beginning. A true result says that the message arrived complete, not that it can be seen;
// chatSent checks the screen separately.
bool listHas(ChatTableViewLayer* list, const std::string& text) {
    if (list == nullptr) return false;
    for (const auto& row : list->getRows()) {
        if (row != nullptr && row->getMessage() == text) return true;
    }
    return false;
}

std::string rewardText(const engine::ValueMap& reward) {
    std::string text;
    // Each entry becomes its key and value, in the map's own order: an entry "wood" with 300 reads
    // "wood 300". An empty map gives "nothing", which keeps the sentence built around it readable.
    for (const auto& entry : reward) {
        text += (text.empty() ? "" : ", ") + entry.first + " " + entry.second.asString();
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace

// ---- Mail.

NewMailLayer* SceneSession::openMail() {
    // The mail button belongs to the bottom bar of the main screen, so whatever the previous step
    // left open is closed first. This also lets every mail step start without knowing how the one
    // before it ended.
    backToTheCity();
    if (MenuBottomLayer* bar = scene_->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
        tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_5", "Button_13");
    }
    // The condition below writes to this variable on each poll, so after the wait it holds what
    // the last poll found. On a timeout that can be null or a screen whose list is not built,
    // hence the second test in the return.
    NewMailLayer* mail = nullptr;
    waitFor(
        [&] {
            mail = screenAt<NewMailLayer>(scene_, screen_tag::kNewMailLayer);
            return mail != nullptr && mail->isVisible() && mail->getList() != nullptr;
        },
        kAnswerSeconds);
    return mail != nullptr && mail->getList() != nullptr ? mail : nullptr;
}

// Goes through openMail, so any open screen is left first. A non-null result has a table and no
// request under way, and callers rely on that when they use getTableViewLayer() without a test.
// Null covers a mail screen that did not open, a row that could not be reached and an answer that
// did not come; the screen is then left as it stands.
MailOverviewLayer* SceneSession::openMailList(int type) {
    NewMailLayer* mail = openMail();
    if (mail == nullptr) return nullptr;
    engine::Widget* row = categoryRow(*this, mail, type);
    // The row has to be in view before this tap, which categoryRow sees to. If the tap fails, the
    // function returns at once instead of spending kAnswerSeconds on a list nobody asked for.
    if (row == nullptr || !tapWidget(row, "", NewMailListLayer::Names::kTapArea)) return nullptr;
    MailOverviewLayer* list = nullptr;
    waitForPush(
        [&] {
            list = screenAt<MailOverviewLayer>(scene_, screen_tag::kMailOverviewLayer);
            // The screen can be visible before its mails are there, so being shown is not enough:
            // isWaiting() must have ended and the table must exist. Reading the rows earlier would
            // give an empty or partial list.
            return list != nullptr && list->isVisible() && !list->isWaiting() && list->getTableViewLayer() != nullptr;
        },
        kAnswerSeconds);
    frames(5);
    // The wait's own result is not used; the same conditions are tested again, so that a list
    // which timed out is returned as null.
    return list != nullptr && !list->isWaiting() && list->getTableViewLayer() != nullptr ? list : nullptr;
}

// Passes only when each listed category has a row on the mail screen. The screen is left open at
// the end, which does no harm to the next step because openMail starts by going back to the city.
bool SceneSession::mailCategories() {
    NewMailLayer* mail = openMail();
    if (mail == nullptr) return record("mail", false, "the mail screen did not open (on top: " + topName() + ")");
    frames(5);
    struct Category {
        MailType type;
        const char* name;
    };
    // The number of entries here and the 7 compared in the final record belong together: adding or
    // dropping a category means changing both. The names are used in the report's text alone.
    static const Category kCategories[] = {{kMailTypeInbox, "inbox"},       {kMailTypeBattleReport, "reports"},
                                           {kMailTypeAlliance, "alliance"}, {kMailTypeSystem, "system"},
                                           {kMailTypeOfficial, "official"}, {kMailTypeSaved, "saved"},
                                           {kMailTypeGatherReport, "gathering"}};
    std::string counts;
    int shown = 0;
    for (const Category& category : kCategories) {
        engine::Widget* row = mail->getList()->getRow(category.type);
        // A category without a row is not counted and its name is left out of the text, so the
        // missing one can be told from the message when the total falls short of 7.
        if (row == nullptr) continue;
        ++shown;
        counts += std::string(counts.empty() ? "" : ", ") + category.name + " " +
                  std::to_string(mails()->getMailCount(category.type));
    }
    return record("mail", shown == 7, "tapped \"mail\": " + std::to_string(shown) + " categories, unread " + counts);
}

// Records two results, "mail-inbox" for the first page and "mail-more" for the next one. The
// second needs the "more" row that the first looks for, so without it the step ends early.
bool SceneSession::mailPagedInbox() {
    MailOverviewLayer* inbox = openMailList(kMailTypeInbox);
    if (inbox == nullptr) return record("mail-inbox", false, "the inbox did not open (" + unanswered("glbnt") + ")");
    MailOverviewTableViewBaseLayer* table = inbox->getTableViewLayer();
    const std::shared_ptr<MailListData> list = mails()->getMailListData(kMailTypeInbox);
    // Counts the row ids, in which the "more" row has a place of its own. With 20 mails and that
    // row the value is 21, and the messages take one off to name the mails alone.
    const std::size_t firstRows = table->getRowIds().size();
    const bool more = std::find(table->getRowIds().begin(), table->getRowIds().end(),
                                MailOverviewItemWidget::LOAD_MORE) != table->getRowIds().end();
    // Read before the tap on "more", because the last mail id is read again after the new page to
    // name the oldest mail. Reading it later would report the new cursor as the one the request
    // was sent with.
    const int cursor = list != nullptr ? list->getLastMailId() : 0;
    bool ok = record("mail-inbox", more,
                     "tapped \"inbox\" (\"glbnt\"): " + countOf(firstRows - (more ? 1 : 0), "mail", "mails") + " of " +
                         std::to_string(list != nullptr ? list->getNumTotalMails() : 0) +
                         (more ? ", a \"more\" row at the end" : ", no \"more\" row"));
    // Without a "more" row there is nothing to page, so the step fails here. It also means that
    // firstRows is at least 1 from here on, and the unsigned firstRows - 1 further down cannot
    // wrap round.
    if (!more) {
        backToTheCity();
        return false;
    }
    // The list drawn up until its "more" row shows between the bars.
    MailOverviewItemWidget* moreRow = nullptr;
    for (int i = 0; i < 8; ++i) {
        // Looked up anew on each pass, since scrolling changes which rows the table holds. The row
        // is null until the list has been drawn far enough for the table to make it.
        moreRow = mailRow(inbox, MailOverviewItemWidget::LOAD_MORE);
        // The view inside the row is tested, not the row, because that view holds the part to be
        // tapped.
        if (moreRow != nullptr && inView(moreRow->getMoreView(), table->getTableView())) break;
        dragUp(*this, 300);
    }
    if (moreRow == nullptr || !inView(moreRow->getMoreView(), table->getTableView())) {
        ok &= record("mail-more", false, "the \"more\" row did not come into view");
        backToTheCity();
        return false;
    }
    tapWidget(moreRow->getMoreView(), "", MailOverviewItemWidget::Names::kMore);
    // Read straight after the tap, before any wait gives the answer time to arrive and end the
    // request. It only adds the words about the spinner to the message and does not decide whether
    // the step passes.
    const bool waited = table->isRequestingMore();
    // The end of the request is what is waited for; the size test asks that the mails already
    // shown are still listed. Whether the page brought anything is decided below, by comparing
    // with firstRows.
    const bool paged = waitForPush([&] { return !table->isRequestingMore() && table->getRowIds().size() > firstRows - 1; },
                                   kAnswerSeconds) &&
                       table->getRowIds().size() > firstRows - 1;
    frames(10);
    // The new rows drawn into view.
    dragUp(*this, 300);
    // Counted after the answer, with the "more" row included if it is still there. From 21 ids, a
    // page of 20 further mails with more to come gives 41, and the message says 40 mails; a last
    // page of 5 gives 25 ids and 25 mails, as the "more" row is gone.
    const std::size_t rows = table->getRowIds().size();
    const bool stillMore = std::find(table->getRowIds().begin(), table->getRowIds().end(),
                                     MailOverviewItemWidget::LOAD_MORE) != table->getRowIds().end();
    // Both parts are needed: the request must have ended in time and the list must have grown. A
    // request that ends without new rows fails here even though the wait was satisfied.
    ok &= record("mail-more", paged && rows > firstRows,
                 paged ? "tapped \"more\" (\"glbnt\" after mail " + std::to_string(cursor) + ")" +
                             (waited ? " under its spinner" : "") + ": " + countOf(rows - (stillMore ? 1 : 0), "mail", "mails") +
                             ", the oldest " + mailTopics({list->getLastMailId()}) +
                             (stillMore ? ", still a \"more\" row" : ", the whole inbox")
                       : unanswered("glbnt"));
    backToTheCity();
    return ok;
}

// Walks compose screen, recipient picker, contacts tab, tick, confirm, typing and send, each
// depending on the one before. "mail-compose" is recorded on the way for the filled form, while
// the returned result is that of "mail-written".
bool SceneSession::mailWritten() {
    NewMailLayer* mail = openMail();
    if (mail == nullptr) return record("mail-written", false, "the mail screen did not open");
    tapWidget(mail->getHeader(), "", NewMailLayer::Names::kWrite);
    MailWriteLayer* write = nullptr;
    waitFor(
        [&] {
            write = screenAt<MailWriteLayer>(scene_, screen_tag::kMailWriteLayer);
            return write != nullptr && write->isVisible() && write->getForm() != nullptr;
        },
        2);
    // Tests the form as well as the screen, because the wait can time out on a compose screen that
    // has not been built up. The form is where the picker's button is looked for next.
    if (write == nullptr || write->getForm() == nullptr) {
        backToTheCity();
        return record("mail-written", false, "the compose screen did not open (on top: " + topName() + ")");
    }
    // The picker's contacts tab, the contact ticked and confirmed.
    tapWidget(write->getForm(), "", MailWriteLayer::Names::kPick);
    MailAddLordLayer* picker = nullptr;
    waitFor(
        [&] {
            picker = screenAt<MailAddLordLayer>(scene_, screen_tag::kMailAddLordLayer);
            return picker != nullptr && picker->isVisible() && picker->getTabBar() != nullptr;
        },
        2);
    // Without the picker no recipient can be chosen, and a mail without one could not show the
    // exchange this step is for, so the step stops here.
    if (picker == nullptr) {
        backToTheCity();
        return record("mail-written", false, "the recipient picker did not open");
    }
    // The picker takes no tap while its members list waits for its answer.
    waitForPush([&] { return picker->getMembersList() == nullptr || !picker->getMembersList()->isRequesting(); },
                kAnswerSeconds);
    tapWidget(picker->getTabBar(), "", MailAddLordLayer::Names::kContactsTab);
    // Set inside the condition below and kept once found; the wait ends on the same poll, so the
    // pointer is never carried over from an older set of rows.
    MailAddLordTableCellWidget* contact = nullptr;
    MailAddLordTableViewLayer* contacts = nullptr;
    waitForPush(
        [&] {
            contacts = picker->getContactsList();
            // The list has to be past its request and on show. While the members tab is still in
            // front, the contacts' rows may exist without being where a tap would reach them.
            if (contacts == nullptr || contacts->isRequesting() || !contacts->isVisible()) return false;
            const auto& rows = contacts->getRows();
            for (const auto& entry : contacts->getVisibleItems()) {
                auto* row = dynamic_cast<MailAddLordTableCellWidget*>(entry.second);
                // A cell that is not a contact row gets -1, and the sign is tested before the cast
                // to an unsigned type, where -1 would turn into a huge index. The upper test
                // covers a row widget whose index lies past the end of the data.
                const int64_t index = row != nullptr ? row->getDataIndex() : -1;
                if (index >= 0 && static_cast<std::size_t>(index) < rows.size() &&
                    rows[static_cast<std::size_t>(index)].text.find(kContact) != std::string::npos) {
                    // The name is searched for as a part of the row's text, which may hold more
                    // than the name. If several rows contain it, the last one visited is used; the
                    // exact comparison follows later, when the form's recipient is checked against
                    // kContact.
                    contact = row;
                }
            }
            return contact != nullptr;
        },
        kAnswerSeconds);
    if (contact == nullptr) {
        // The reason is put together while the picker is still open, since it asks the contacts
        // list for its rows and state. Going back to the city first would close the screen these
        // belong to.
        const bool ok = record("mail-written", false,
                               std::string("the contacts show no ") + kContact + " (" +
                                   (contacts == nullptr ? std::string("no list")
                                                        : countOf(contacts->getRows().size(), "row", "rows") +
                                                              (contacts->isRequesting() ? ", waiting" : "") +
                                                              (contacts->isVisible() ? "" : ", hidden")) +
                                   ", " + unanswered("gcl") + ")");
        backToTheCity();
        return ok;
    }
    tapWidget(contact->getLordUi(), "", MailAddLordTableCellWidget::Names::kTickArea);
    // Counted before the confirm tap, which closes the picker and takes its selection with it.
    const std::size_t ticked = picker->getSelectLordIdVector().size();
    tapWidget(picker->getHeader(), "", MailAddLordLayer::Names::kConfirm);
    // The picker has to be gone before the form beneath is tapped; a tap on the subject box while
    // the picker still covers it would not reach the box.
    waitFor([&] { return screenAt<MailAddLordLayer>(scene_, screen_tag::kMailAddLordLayer) == nullptr; }, 2);
    // Taken from the compose form and not from the picker, so it shows that the choice was really
    // handed over on closing.
    const std::string recipient = write->getRecipientBox() != nullptr ? write->getRecipientBox()->getText() : "";
    say("picked " + countOf(ticked, "contact", "contacts") + " (\"gcl\"): the mail goes to \"" + recipient + "\"");
    // Subject and text typed on the keyboard.
    tapOn(write->getSubjectBox());
    // typeText names no box: the text goes to whichever one has the keyboard. Each tap on a box
    // must therefore come directly before its typing, or subject and body would end up in the
    // wrong place.
    view()->typeText(kSubject);
    tapOn(write->getBodyBox());
    view()->typeText(kBody);
    frames(2);
    // The form filled in, before it goes.
    record("mail-compose", recipient == kContact && write->getSubjectBox()->getText() == kSubject &&
                               write->getBodyBox()->getText() == kBody,
           "to \"" + recipient + "\", subject \"" + write->getSubjectBox()->getText() + "\", " +
               std::to_string(write->getBodyBox()->getText().size()) + " characters of text");
    tapWidget(write->getHeader(), "", MailWriteLayer::Names::kSend);
    // The compose screen stays up until the answer, so it can still be asked right after the tap.
    // As with the paging, the value only adds to the message.
    const bool waited = write->isSending();
    // The compose screen's disappearance is the sign of success. From here on the pointer write
    // may belong to a closed screen and must not be used again.
    const bool sent = waitForPush([&] { return screenAt<MailWriteLayer>(scene_, screen_tag::kMailWriteLayer) == nullptr; },
                                  kAnswerSeconds);
    frames(5);
    const bool ok = record("mail-written", sent,
                           sent ? std::string("tapped \"send\" (\"wl\")") + (waited ? " under the spinner" : "") +
                                      ": the compose screen closed on the answer; " + topName() + " shows"
                                : unanswered("wl"));
    backToTheCity();
    return ok;
}

// Shared by the battle and the scout step. The caller gives the name to record under, the list's
// category, the mail and the words for it, so another report can be opened without copying the
// walk.
bool SceneSession::mailReportOpened(const std::string& step, int type, int mailId, const std::string& what) {
    MailOverviewLayer* list = openMailList(type);
    if (list == nullptr) return record(step, false, "the reports' list did not open");
    MailOverviewItemWidget* row = nullptr;
    for (int i = 0; i < 6; ++i) {
        // The row is asked for again after each stroke, for the table holds rows only for the part
        // of the list near the view. Finding it is not enough: it must also be clear of the bars
        // before it is tapped.
        row = mailRow(list, mailId);
        if (row != nullptr && inView(row->getLetterView(), list->getTableViewLayer()->getTableView())) break;
        dragUp(*this, 250);
    }
    if (row == nullptr || !inView(row->getLetterView(), list->getTableViewLayer()->getTableView())) {
        backToTheCity();
        return record(step, false, "mail " + std::to_string(mailId) + " is not among the list's rows");
    }
    tapOn(row->getLetterView());
    NewMailReportLayer* report = nullptr;
    const bool shown = waitForPush(
        [&] {
            // The screen alone does not end the wait; its info layer has to exist too, because the
            // check below asks that layer which mail it shows.
            report = screenAt<NewMailReportLayer>(scene_, screen_tag::kNewMailReportLayer);
            return report != nullptr && report->isVisible() && report->getInfoLayer() != nullptr;
        },
        kAnswerSeconds);
    frames(10);
    // Fetched again by id after the report has opened, to see whether the mail is now marked as
    // viewed. That mark is mentioned in the message but does not decide the result.
    const std::shared_ptr<MailData> mail = mails()->getMailData_(mailId);
    // report is used only when shown is true, as the wait guarantees the report and its info layer
    // in that case. Comparing the id catches a report that opened for some other mail, which the
    // screen's tag could not tell apart.
    const bool ok = record(step, shown && report->getInfoLayer()->getMailId() == mailId,
                           shown ? "tapped " + what + " " + std::to_string(mailId) + ": its report (" + topName() +
                                       ")" + (mail != nullptr && mail->getViewed() == 1 ? ", marked read (\"lr\")" : "")
                                 : "the report did not open (on top: " + topName() + ")");
    backToTheCity();
    return ok;
}

// This category's row opens a page of reports directly and not a list of mails, so the step uses
// categoryRow itself instead of openMailList, which waits for a different screen.
bool SceneSession::mailGatherReport() {
    NewMailLayer* mail = openMail();
    if (mail == nullptr) return record("mail-gather-report", false, "the mail screen did not open");
    engine::Widget* row = categoryRow(*this, mail, kMailTypeGatherReport);
    if (row == nullptr) {
        backToTheCity();
        return record("mail-gather-report", false, "the gathering row did not come into view");
    }
    tapWidget(row, "", NewMailListLayer::Names::kTapArea);
    MailReportResourceGatherLayer* gather = nullptr;
    const bool shown = waitForPush(
        [&] {
            gather = screenAt<MailReportResourceGatherLayer>(scene_, screen_tag::kMailReportResourceGatherLayer);
            return gather != nullptr && gather->isVisible() && !gather->isWaiting() && gather->getInfoLayer() != nullptr;
        },
        kAnswerSeconds);
    frames(10);
    // Zero when the page did not come up, so the info layer is not touched in that case. An opened
    // page without any rows fails as well, through the reports > 0 test below.
    const std::size_t reports = shown ? gather->getInfoLayer()->getRows().size() : 0;
    const bool ok = record("mail-gather-report", shown && reports > 0,
                           shown ? "tapped \"gathering\": the gather page with " + countOf(reports, "row", "rows")
                                 : (gather == nullptr ? "the gather page did not open" : unanswered("glbnt")));
    backToTheCity();
    return ok;
}

// Ticks what can be reached without scrolling, collects it in one request and waits until the data
// says so for each ticked mail. At least one mail must take its tick for the step to go on.
bool SceneSession::mailAttachmentsCollected() {
    MailOverviewLayer* box = openMailList(kMailTypeSystem);
    if (box == nullptr) return record("mail-attachments", false, "the system box did not open");
    // Its edit mode, each mail with a reward still to collect ticked.
    tapWidget(box->getMainLayout(), "", MailOverviewBaseLayer::Names::kEdit);
    // Edit mode changes the rows, so they get time to settle before their places are measured and
    // they are tapped.
    frames(15);
    std::vector<int> ticked;
    const std::shared_ptr<MailListData> list = mails()->getMailListData(kMailTypeSystem);
    for (const std::shared_ptr<MailData>& mail : list != nullptr ? list->getMails() : MailListData::Mails()) {
        // Passes over mails that carry no reward and those whose reward has been taken, which a
        // non-zero getAttached() marks. The wait further down looks for that same change from
        // zero.
        if (mail == nullptr || mail->getAttachment().empty() || mail->getAttached() != 0) continue;
        MailOverviewItemWidget* row = mailRow(box, mail->getId());
        // The list is not scrolled here. A mail whose row is missing or lies under a bar is simply
        // left out, and the step works with the others.
        if (row == nullptr || !inView(row->getLetterView(), box->getTableViewLayer()->getTableView())) continue;
        tapOn(row->getLetterView());
        // Only a mail whose row shows its tick after the tap is waited for. Counting a tap that
        // did not take would make the wait below run out on a mail that was never part of the
        // request.
        if (row->isChecked()) ticked.push_back(mail->getId());
    }
    // Needed for the check below as well: its loop over no mails at all would be true at once, and
    // the step would report a success with nothing collected.
    if (ticked.empty()) {
        backToTheCity();
        return record("mail-attachments", false, "no mail with a reward to collect could be ticked");
    }
    MailOverviewCommandWidget* bar = box->getCommandBar();
    // The bar's current panel is looked up by the name the bar itself gives, so the button is
    // searched for within the panel in use.
    engine::Widget* panel = bar != nullptr ? ui_get_child_widget(bar->getLayout(), bar->getPanelName()) : nullptr;
    tapWidget(panel, "", "Image_11");
    // Each ticked mail is looked up again on every poll. One that is not collected yet, or is no
    // longer in the store, makes the answer false, so a partial result does not end the wait.
    const auto collected = [&] {
        for (int id : ticked) {
            const std::shared_ptr<MailData> mail = mails()->getMailData_(id);
            if (mail == nullptr || mail->getAttached() == 0) return false;
        }
        return true;
    };
    const bool done = waitForPush(collected, kAnswerSeconds);
    frames(10);
    const bool ok = record("mail-attachments", done,
                           done ? "ticked " + mailTopics(ticked) + " in the system box and tapped \"collect\" (\"lgara\"): " +
                                      "their rewards are collected"
                                : unanswered("lgara"));
    backToTheCity();
    return ok;
}

// Ticks the mails of kDeleted that are in view, deletes them after the confirmation and checks
// that both data and list have let them go. It changes the inbox for the rest of the session, and
// the reading of the inbox comes before it in the walk.
bool SceneSession::mailDeleted() {
    MailOverviewLayer* inbox = openMailList(kMailTypeInbox);
    if (inbox == nullptr) return record("mail-deleted", false, "the inbox did not open");
    tapWidget(inbox->getMainLayout(), "", MailOverviewBaseLayer::Names::kEdit);
    frames(15);
    std::vector<int> ticked;
    for (int id : kDeleted) {
        MailOverviewItemWidget* row = mailRow(inbox, id);
        if (row == nullptr || !inView(row->getLetterView(), inbox->getTableViewLayer()->getTableView())) continue;
        tapOn(row->getLetterView());
        // If just one of the two mails takes its tick, the step goes on with that one, and all
        // later checks and texts speak of the ticked mails alone.
        if (row->isChecked()) ticked.push_back(id);
    }
    if (ticked.empty()) {
        backToTheCity();
        return record("mail-deleted", false, "no inbox mail could be ticked");
    }
    // Built now because the topics come from the mails themselves; after the deletion mailTopics
    // could give nothing but the numbers.
    const std::string topics = mailTopics(ticked);
    // Fetches the list on each call instead of keeping it, so the counts before and after both
    // come from the store's current state. A missing list counts as 0.
    const auto held = [] {
        const std::shared_ptr<MailListData> list = mails()->getMailListData(kMailTypeInbox);
        return list != nullptr ? list->getMails().size() : 0;
    };
    const std::size_t before = held();
    MailOverviewCommandWidget* bar = inbox->getCommandBar();
    engine::Widget* panel = bar != nullptr ? ui_get_child_widget(bar->getLayout(), bar->getPanelName()) : nullptr;
    tapWidget(panel, "", "Image_Delete");
    // The tap on delete leads to a question first. Without this answer no deletion takes place and
    // the wait below would run its full time.
    confirmYes();
    const auto gone = [&] {
        for (int id : ticked) {
            // A mail counts as deleted when the store no longer has it and no row shows it. Asking
            // the store alone would pass while the list still draws the old row.
            if (mails()->getMailData_(id) != nullptr || mailRow(inbox, id) != nullptr) return false;
        }
        return true;
    };
    const bool deleted = waitForPush(gone, kAnswerSeconds);
    frames(10);
    const std::size_t after = held();
    // The two counts appear in the text only: with 40 mails held and both ticked ones deleted it
    // reads 38 of its 40. The result itself depends on the ticked mails being gone.
    const bool ok = record("mail-deleted", deleted,
                           deleted ? "ticked " + topics + " and tapped \"delete\" (\"ld\"), confirmed: the inbox holds " +
                                         std::to_string(after) + " of its " + std::to_string(before) + " mails"
                                   : unanswered("ld"));
    backToTheCity();
    return ok;
}

// ---- Chat.

bool SceneSession::chatSent() {
    backToTheCity();
    MenuBottomLayer* bar = scene_->getMenuBottomLayer();
    MenuBottomWidget* bottom = bar != nullptr ? bar->getBottomWidget() : nullptr;
    if (bottom == nullptr || bottom->getChatPageView() == nullptr) return record("chat", false, "no chat preview");
    tapOn(bottom->getChatPageView());
    ChatLayer* chat = nullptr;
    waitForPush(
        [&] {
            chat = screenAt<ChatLayer>(scene_, screen_tag::kChatLayer);
            return chat != nullptr && chat->isVisible() && chat->getWorldTab() != nullptr;
        },
        kAnswerSeconds);
    if (chat == nullptr || chat->getWorldTab() == nullptr) {
        return record("chat", false, "the chat did not open (on top: " + topName() + ")");
    }
    // The preview opens the channel it shows; the kingdom's is the world channel.
    // A tap the opening screen did not take is tapped again, as a player does.
    const int opened = chat->getChannel();
    if (opened != ChatLayer::WORLD) frames(10);
    for (int i = 0; i < 3 && chat->getChannel() != ChatLayer::WORLD; ++i) {
        tapOn(chat->getWorldTab());
        if (chat->getChannel() != ChatLayer::WORLD) frames(10);
    }
    waitFor(
        [&] {
            // The world channel's layer may not exist until its tab has been chosen, so it is
            // asked for on each poll. Besides being shown it must have rows, which means that its
            // messages have arrived.
            return chat->getChannel() == ChatLayer::WORLD && chat->peekWorldChannelLayer() != nullptr &&
                   chat->peekWorldChannelLayer()->isVisible() && !chat->peekWorldChannelLayer()->getRows().empty();
        },
        kAnswerSeconds);
    // Fetched after the wait, when the channel has had its chance to be made. The test that
    // follows needs the layer and the right channel but accepts an empty one.
    ChatTableViewLayer* world = chat->peekWorldChannelLayer();
    if (world == nullptr || chat->getChannel() != ChatLayer::WORLD) {
        return record("chat", false, "the kingdom channel did not show");
    }
    say(std::string("tapped the chat preview: the ") + (opened == ChatLayer::WORLD ? "" : "alliance channel, then the ") +
        "kingdom channel with " + countOf(world->getRows().size(), "message", "messages"));
    const bool typed = typeOnTheHost(kChatLine);
    frames(1);
    // Asked one frame after the typing, while the message may still be on its way. It serves the
    // wording of the message alone.
    const bool waited = chat->isPending();
    // If the host's box took no typing, the wait is skipped, as no echo could come. Otherwise both
    // signs are needed: nothing pending any more and a row equal to the whole line, so a shortened
    // echo does not count.
    const bool sent = typed && waitForPush([&] { return !chat->isPending() && listHas(world, kChatLine); }, kAnswerSeconds);
    frames(10);
    // The data has the full line by now, and this asks whether the drawn scene has it too. A label
    // that cuts or splits the text would pass the test before and fail here.
    if (sent && scene_->dump().find(kChatLine) == std::string::npos) {
        return record("chat-sent", false, "the echo is not shown whole");
    }
    return record("chat-sent", sent,
                  sent ? std::string("typed \"") + kChatLine + "\" and sent it (\"scm\")" +
                             (waited ? " under the spinner" : "") + ": the echo is the channel's newest line"
                       : (typed ? unanswered("scm") : std::string("the host's box took no typing")));
}

// Works on the chat that chatSent left open. When the chat is closed it fails at once and does not
// wait for a reply that could not be shown.
bool SceneSession::chatReplyReceived() {
    ChatLayer* chat = screenAt<ChatLayer>(scene_, screen_tag::kChatLayer);
    ChatTableViewLayer* world = chat != nullptr ? chat->peekWorldChannelLayer() : nullptr;
    if (world == nullptr) return record("chat-reply", false, "the chat is not open");
    std::string reply;
    const bool received = waitForPush(
        [&] {
            for (const auto& row : world->getRows()) {
                // The data is searched first, and the function then asks for a drawn row with the
                // same beginning. Until the list has made that row the wait goes on, so that the
                // map link step finds something to tap.
                if (row != nullptr && row->getMessage().rfind(kReplyStart, 0) == 0) {
                    // Stored before the drawn row is asked for, because the message below quotes
                    // it. It is a copy, so it stays valid when the list's rows change.
                    reply = row->getNickname() + ": " + row->getMessage();
                    return chatRow(world, kReplyStart) != nullptr;
                }
            }
            return false;
        },
        kPushSeconds);
    frames(10);
    return record("chat-reply", received,
                  received ? "the server pushed a reply: \"" + reply + "\"" : std::string("no reply came"));
}

// Needs the open chat and the reply's row from the two steps before. It ends in the city again,
// after a visit to the world map, and records the menu, the map and the return separately.
bool SceneSession::chatLinkToTheMap() {
    ChatLayer* chat = screenAt<ChatLayer>(scene_, screen_tag::kChatLayer);
    ChatTableCellWidget* row = chat != nullptr ? chatRow(chat->peekWorldChannelLayer(), kReplyStart) : nullptr;
    engine::Widget* look = row != nullptr ? row->getUserMessageWidget() : nullptr;
    // The bubble inside the row is what answers a tap with the menu. Each lookup passes a null on,
    // so a closed chat, a missing row and a missing bubble all end in the one test below.
    engine::Widget* bubble = look != nullptr ? ui_get_child_widget(look, "Image_4") : nullptr;
    if (bubble == nullptr) return record("chat-link", false, "the reply's bubble is not on the screen");
    // A tap above the open keyboard closes it first.
    for (int i = 0; i < 3 && (chat->getCommandWidget() == nullptr || !chat->getCommandWidget()->isVisible()); ++i) {
        // Noted before the tap so that it can be compared afterwards: a tap that only closed the
        // keyboard is reported as such, and the loop then taps again to open the menu.
        const bool keyboard = chat->isIMEOpening();
        tapOn(bubble);
        frames(2);
        if (keyboard && !chat->isIMEOpening()) say("tapped above the keyboard: it closed");
    }
    // Asked for again, since the menu may have been made during the loop and the loop may also
    // have ended with its three taps used up.
    ChatCommandWidget* menu = chat->getCommandWidget();
    engine::Button* toMap = nullptr;
    if (menu != nullptr && menu->isVisible()) {
        for (engine::Button* button : menu->getCommandButtons()) {
            // A button may exist while it or something above it is hidden, so visibility is tested
            // through all its parents. The first match is kept, and the command is told by the
            // button's data index, not by its position or label.
            if (toMap == nullptr && shown(button) && button->getDataIndex() == ChatCommandInfo::GoToWorldMap) {
                toMap = button;
            }
        }
    }
    if (toMap == nullptr) {
        const bool ok = record("chat-link", false,
                               menu != nullptr && menu->isVisible() ? "the reply's menu offers no way to the map"
                                                                    : std::string("the reply's menu did not open"));
        backToTheCity();
        return ok;
    }
    // The menu with its map command, over the chat.
    record("chat-menu", true, "tapped the reply: its menu offers " + countOf(menu->getCommands().size(), "command", "commands") +
                                  ", the map first");
    tapOn(toMap);
    // The scene's mode may change while screens still lie over the map. Waiting until no such
    // layer is left also shows that the chat has closed.
    waitForPush([this] { return scene_->getSceneMode() == MainScene::World && !scene_->hasUILayers(); }, kAnswerSeconds);
    waitForTheMap(10);
    frames(5);
    // A tutorial opened over the map would take the taps meant for the bottom bar below, so it is
    // closed before going on.
    closeTutorial();
    WorldMapLayer* world = scene_->getWorldMapLayer();
    const WorldPoint centre = world != nullptr ? world->getScreenCenterCoordinate() : WorldPoint{};
    // The coordinates are cut to whole tiles before comparing, so a centre at 258.4, 498.9 counts
    // as tile 258, 498.
    const bool there = static_cast<int>(centre.x) == kReplyX && static_cast<int>(centre.y) == kReplyY;
    bool ok = record("chat-link", scene_->getSceneMode() == MainScene::World && there,
                     "tapped \"go to the map\": the world map at (" + std::to_string(static_cast<int>(centre.x)) +
                         ", " + std::to_string(static_cast<int>(centre.y)) + "), the chat closed");
    backToTheCity();
    // After backToTheCity the scene can still be in its world mode, with just the open screens
    // gone. The bar's button is tapped only in that mode; in the city there is no need to change
    // over.
    if (MenuBottomLayer* bar = scene_->getMenuBottomLayer();
        scene_->getSceneMode() == MainScene::World && bar != nullptr && bar->getBottomWidget() != nullptr) {
        tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_4", "Button_13");
    }
    waitFor([this] { return scene_->getSceneMode() == MainScene::City; }, 3);
    frames(5);
    // Combined with the result of the map link, so the step passes only if the walk also got home.
    // The quest step after it starts from the city.
    ok &= record("chat-city-again", scene_->getSceneMode() == MainScene::City, "tapped \"city\": back in the city");
    return ok;
}

// ---- Quests.

bool SceneSession::questList() {
    backToTheCity();
    if (MenuBottomLayer* bar = scene_->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
        tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_5", "Button_10");
    }
    TaskEntranceLayer* entrance = nullptr;
    waitForPush(
        [&] {
            entrance = dynamic_cast<TaskEntranceLayer*>(topScreen());
            // The entry for the main quests is waited for as well, because it is what gets tapped
            // next and it may appear only after the answer.
            return entrance != nullptr && !entrance->isRequesting() && entrance->getListLayer() != nullptr &&
                   entrance->getListLayer()->getEntry(QuestDataManager::kMain) != nullptr;
        },
        kAnswerSeconds);
    if (entrance == nullptr || entrance->getListLayer() == nullptr) {
        return record("quests", false, "the quest entrance did not open (on top: " + topName() + ")");
    }
    frames(10);
    record("quests", true, "tapped \"quests\" (\"gql\"): the entrance to the main, daily, alliance and VIP quests");
    tapOn(entrance->getListLayer()->getEntry(QuestDataManager::kMain));
    TaskLayer* quests = nullptr;
    waitForPush(
        [&] {
            quests = screenAt<TaskLayer>(scene_, screen_tag::kTaskLayer);
            return quests != nullptr && quests->isVisible() && !quests->isLoading() && quests->getInfoLayer() != nullptr;
        },
        kAnswerSeconds);
    if (quests == nullptr || quests->getInfoLayer() == nullptr) {
        return record("quest-list", false, "the quest list did not open (on top: " + topName() + ")");
    }
    frames(10);
    // Both counts and the check after the claim read the store, not the widgets, so they follow
    // the data the answer brought.
    QuestDataManager* store = QuestDataManager::getInstance();
    const std::size_t completed = store->getCompletedQuests().size();
    std::size_t accepted = 0;
    // The accepted quests are held in groups, so the sizes are added up: groups of 3 and 4 give 7
    // under way.
    for (const auto& entry : store->getAcceptedQuestMaps()) accepted += entry.second.size();
    bool ok = record("quest-list", completed > 0,
                     "tapped the main quests: " + countOf(completed, "completed quest", "completed quests") + " to claim, " +
                         countOf(accepted, "quest", "quests") + " under way");
    TaskTableWidget* done = quests->getInfoLayer()->getRowWidget(0);
    // Stops before the first row is taken, since taking element 0 of an empty set of rows would be
    // undefined. ok is tested first, so the missing row is recorded only when the list itself
    // passed.
    if (done == nullptr || done->getRows().empty()) return ok && record("quest-claimed", false, "no completed quest row");
    tapWidget(done->getRows()[0], "", TaskTableWidget::Names::kClaim);
    // One claim is sent, and the wait asks for an empty set of completed quests, so the step
    // counts on there being a single one. With two of them the other would remain and the wait
    // would run out.
    const bool claimed = waitForPush([&] { return !done->isClaiming() && store->getCompletedQuests().empty(); },
                                     kAnswerSeconds);
    frames(10);
    ok &= record("quest-claimed", claimed,
                 claimed ? "tapped \"claim\" on the completed quest (\"gcr\"): none left to claim" : unanswered("gcr"));
    return ok;
}

// Continues from the screen that questList left open and cannot run by itself from the city. It
// waits for a task to end while the list is open, then claims its reward.
bool SceneSession::dailyTaskDoneAndClaimed() {
    // From the quest entrance, which the quest list's back key shows again.
    closeTop();
    auto* entrance = dynamic_cast<TaskEntranceLayer*>(topScreen());
    if (entrance == nullptr || entrance->getListLayer() == nullptr) {
        backToTheCity();
        return record("daily-task-done", false, "the quest entrance is not shown (on top: " + topName() + ")");
    }
    tapOn(entrance->getListLayer()->getEntry(QuestDataManager::kDaily));
    TickTaskLayer* tasks = nullptr;
    QuestDataManager* store = QuestDataManager::getInstance();
    // Gives -1 for a task the store does not have, which differs from the 2 waited for below. The
    // store can thus be asked before the list has come, and again after the task is gone.
    const auto status = [store](int id) {
        const std::shared_ptr<DailyQuestData> quest = store->getDailyQuest(id);
        return quest != nullptr ? quest->getStatus() : -1;
    };
    // The list comes ("gdql"); the running task's time is up, its completion reported ("dqc").
    const bool done = waitForPush(
        [&] {
            tasks = screenAt<TickTaskLayer>(scene_, screen_tag::kTickTaskLayer);
            // Takes in four things in order: the screen, its own request, its list's request and
            // the task's status. The status comes last because it changes only when the running
            // time is over, which is why this wait has kTaskSeconds and not the usual limit.
            return tasks != nullptr && tasks->isVisible() && !tasks->isWaiting() && tasks->getListLayer() != nullptr &&
                   !tasks->getListLayer()->isWaiting() && status(kDoneTask) == 2;
        },
        kTaskSeconds);
    frames(10);
    if (tasks == nullptr || tasks->getListLayer() == nullptr) {
        backToTheCity();
        return record("daily-task-done", false, "the daily tasks did not open (" + unanswered("gdql") + ")");
    }
    TickTaskListLayer* list = tasks->getListLayer();
    bool ok = record("daily-task-done", done,
                     done ? "tapped \"daily\" (\"gdql\"): task " + std::to_string(kDoneTask) +
                                "'s time ran out and its completion was reported (\"dqc\"); " +
                                countOf(static_cast<std::size_t>(list->getRowsInUse()), "task", "tasks") + " listed"
                          : "task " + std::to_string(kDoneTask) + " did not end (" + unanswered("dqc") + ")");
    // A task that has not ended has no reward to claim, so the second half is left out instead of
    // recording a failure that follows from the first.
    if (!done) {
        backToTheCity();
        return false;
    }
    engine::Widget* claim = nullptr;
    // Only the rows in use are gone through. The data index holds the task's number, so the row is
    // found wherever the list has placed it.
    for (int i = 0; i < list->getRowsInUse(); ++i) {
        engine::Widget* row = list->getRow(i);
        if (row == nullptr || row->getDataIndex() != kDoneTask) continue;
        // The button is nested in the row's content and is looked up in two stages. If either is
        // missing, claim stays null and the test below reports it.
        engine::Widget* content = ui_get_child_widget(row, TickTaskListLayer::Names::kRowContent);
        claim = content != nullptr ? ui_get_child_widget(content, TickTaskListLayer::Names::kClaim) : nullptr;
    }
    // The button can exist while it is hidden, and it can lie outside the list's shown part; a tap
    // would do nothing useful in both cases. The list is not scrolled here, so the task has to be
    // in view already.
    if (claim == nullptr || !claim->isVisible() || !inView(claim, list->getScrollView())) {
        backToTheCity();
        return record("daily-task-claimed", false, "task " + std::to_string(kDoneTask) + " shows no claim button");
    }
    // A copy made before the claim, for the task is removed from the store when its reward comes,
    // and the message still has to name what was given. The task exists here because the wait
    // above saw its status.
    const engine::ValueMap reward = store->getDailyQuest(kDoneTask)->getReward();
    tapOn(claim);
    const bool waited = RequestingSprite::hasRequestingSprite(claim) || list->isWaiting();
    // The task's removal from the store is the proof that the claim was accepted; the button or
    // the spinner going away would not show that.
    const bool claimed = waitForPush([&] { return store->getDailyQuest(kDoneTask) == nullptr; }, kAnswerSeconds);
    frames(10);
    ok &= record("daily-task-claimed", claimed,
                 claimed ? "tapped \"claim\" on task " + std::to_string(kDoneTask) + " (\"dqr\")" +
                               (waited ? " under the spinner" : "") + ": the reward (" + rewardText(reward) +
                               ") came and the task left the list"
                         : unanswered("dqr"));
    backToTheCity();
    return ok;
}

// ---- Events.

bool SceneSession::eventScreens() {
    backToTheCity();
    NewMenuLayer* hud = scene_->getMenuLayer();
    engine::Node* panel = hud != nullptr ? hud->getEventPanel() : nullptr;
    if (panel == nullptr || !panel->isVisible()) return record("events", false, "the HUD shows no event panel");
    tapOn(panel);
    NewEventEntranceLayer* entrance = nullptr;
    NewEventEntranceListView* events = nullptr;
    waitForPush(
        [&] {
            entrance = screenAt<NewEventEntranceLayer>(scene_, screen_tag::kNewEventEntranceLayer);
            events = entrance != nullptr ? entrance->getListView() : nullptr;
            // The spinner must be gone and at least one running event listed. The rows are used
            // directly after this, for the count and for finding the event to tap.
            return events != nullptr && !RequestingSprite::hasRequestingSprite(events) && !events->getRunningRows().empty();
        },
        kAnswerSeconds);
    if (events == nullptr || events->getRunningRows().empty()) {
        return record("events", false, "the event list did not fill (" + unanswered("gei") + ")");
    }
    frames(10);
    const std::shared_ptr<EventInfoData> running = EventDataManager::getInstance()->getEventInfoDataByType(kEventType);
    bool ok = record("events", running != nullptr,
                     "tapped the event panel (\"gei\"): " + countOf(events->getRunningRows().size(), "running event", "running events") +
                         ", " + countOf(events->getComingRows().size(), "announced one", "announced ones"));
    engine::Widget* row = nullptr;
    for (engine::Widget* each : events->getRunningRows()) {
        // A row's tag holds its event's type, which ties the row on the screen to the data fetched
        // for kEventType.
        if (each->getTag() == kEventType) row = each;
    }
    // Both are needed from here on: the row to open the event, the data to check what its screen
    // shows. The later lines use running without testing it again.
    if (row == nullptr || running == nullptr) return false;
    tapOn(row);
    NewEventLayer* event = nullptr;
    waitForPush(
        [&] {
            event = screenAt<NewEventLayer>(scene_, screen_tag::kNewEventLayer);
            // The rank rewards' part is waited for too, as it is checked and scrolled to below.
            // The test after the wait asks less, so a screen without that part goes on and is
            // recorded as a failed "event".
            return event != nullptr && event->isVisible() && event->getChallengeView() != nullptr &&
                   event->getChallengeView()->getRankRewardBody() != nullptr;
        },
        kAnswerSeconds);
    if (event == nullptr || event->getChallengeView() == nullptr) {
        return ok && record("event", false, "the event's screen did not open (on top: " + topName() + ")");
    }
    frames(10);
    NewEventPersonalChallengeLayer* challenge = event->getChallengeView();
    // The alliance event counts the alliance's score and rank; its overview
    // must show that score.
    const bool alliance = running->getType() == 1;
    // Score and place are chosen by the same condition, so that they belong together. Mixing the
    // alliance's score with the player's own rank would give a message that describes neither.
    const int64_t score = alliance ? running->getMyAllianceScore() : running->getMyScore();
    const int place = alliance ? running->getMyAllianceRank() : running->getMyRank();
    engine::Text* scoreText = challenge->getOverview() != nullptr
                                  ? ui_get_child_text(challenge->getOverview(), NewEventPersonalChallengeLayer::Names::kScore)
                                  : nullptr;
    const std::string shownScore = scoreText != nullptr ? scoreText->getString() : std::string();
    // The label is compared with the number formatted by the game's own function, so digits and
    // separators must both agree. A missing label gives an empty text, which does not match a
    // formatted number.
    ok &= record("event",
                 challenge->getRankRewardBody() != nullptr &&
                     shownScore == toThousandSeparatorString(static_cast<long long>(score)),
                 "tapped \"" + running->getName() + "\": " + (alliance ? "alliance score " : "score ") +
                     std::to_string(score) + " (shown \"" + shownScore + "\") of " +
                     countOf(running->getTargetScores().size(), "target", "targets") + ", " +
                     countOf(challenge->getStageRows().size(), "stage reward", "stage rewards") +
                     (alliance ? ", alliance rank " : ", rank ") + std::to_string(place));
    // The rank rewards drawn into view, their button tapped.
    engine::Widget* rankBody = challenge->getRankRewardBody();
    engine::Widget* button = rankBody != nullptr ? ui_get_child_widget(rankBody, "Button_down") : nullptr;
    // Up to eight strokes bring the button between the bars. The null test comes first and ends
    // the loop when there is no button, where clearOfTheBars would stay false and the list would
    // be drawn for nothing.
    for (int i = 0; i < 8 && button != nullptr && !clearOfTheBars(button); ++i) dragUp(*this, 250);
    NewEventRewardInfoWindow* window = nullptr;
    if (button != nullptr && clearOfTheBars(button)) {
        tapOn(button);
        // The window is assigned within the condition, so the poll that ends the wait also leaves
        // the pointer behind. It stays null when no such window opens within the time.
        waitFor([&] { return (window = shownOnPopup<NewEventRewardInfoWindow>(scene_)) != nullptr; }, 2);
        frames(10);
    }
    const std::size_t brackets =
        window != nullptr && window->getList() != nullptr ? window->getList()->getRows().size() : 0;
    // The rows must match the event's data in number and there must be at least one. Without the
    // second part, a window that did not open would pass for an event with no brackets, as 0
    // equals 0.
    ok &= record("event-rank-rewards", brackets == running->getRankRewardContents().size() && brackets > 0,
                 window != nullptr ? "tapped the rank rewards: the window lists " + countOf(brackets, "rank bracket", "rank brackets")
                                   : std::string("the rank rewards' window did not open"));
    // The window lies over the event's screen, so it is closed and seen to be gone before the
    // history tab is tapped. Otherwise the tap would land on the window.
    if (window != nullptr) {
        tapWidget(window->getRoot(), "", "Button_4");
        waitFor([this] { return shownOnPopup<NewEventRewardInfoWindow>(scene_) == nullptr; }, 2);
    }
    // The past events of the type, and a past rank's rewards.
    tapOn(event->getHistoryTab());
    NewEventHistoryLayer* history = nullptr;
    const bool listed = waitForPush(
        [&] {
            history = event->getHistoryView();
            // The history's own view is asked for on each poll, because it need not exist before
            // its tab is tapped. It has to hold rows as well, since one of them is opened next.
            return history != nullptr && history->isVisible() && !history->isWaiting() && history->getTable() != nullptr &&
                   !history->getTable()->getRows().empty();
        },
        kAnswerSeconds);
    frames(10);
    if (!listed) {
        ok &= record("event-history", false, unanswered("geh"));
        backToTheCity();
        return false;
    }
    NewEventHistoryTableViewWidget* placed = nullptr;
    for (const auto& entry : history->getTable()->getVisibleItems()) {
        auto* each = dynamic_cast<NewEventHistoryTableViewWidget*>(entry.second);
        // Of the rows on show, only a player's place with an item clear of the bars will do. The
        // first that fits is taken, and a row with index 0 or 1 replaces an earlier choice. With
        // players at rows 1 and 4, row 1 is used.
        if (each != nullptr && each->getInfo().kind == HistoryItemInfo::kPlayer && each->getItem() != nullptr &&
            clearOfTheBars(each->getItem()) && (placed == nullptr || entry.first < 2)) {
            placed = each;
        }
    }
    ok &= record("event-history", placed != nullptr,
                 "tapped \"history\" (\"geh\"): " + countOf(history->getTable()->getRows().size(), "row", "rows") +
                     " of past rankings");
    if (placed == nullptr) {
        backToTheCity();
        return false;
    }
    // Copied before the tap, so the message does not depend on the row still being there once the
    // window is open.
    const std::string name = NewEventHistoryTableViewWidget::displayName(placed->getInfo().data);
    tapOn(placed->getItem());
    // The pointer still refers to the window closed earlier. It is cleared so that nothing below
    // can use the old one, and the wait then fills it with the new window.
    window = nullptr;
    waitFor([&] { return (window = shownOnPopup<NewEventRewardInfoWindow>(scene_)) != nullptr; }, 2);
    frames(10);
    const std::size_t rows = window != nullptr && window->getList() != nullptr ? window->getList()->getRows().size() : 0;
    // Unlike the current rank rewards, the number of rows is not compared with any data here; a
    // window with at least one row is enough.
    ok &= record("event-past-rank-rewards", window != nullptr && rows > 0,
                 window != nullptr ? "tapped " + name + "'s place: the rewards of that rank (" +
                                         countOf(rows, "bracket", "brackets") + ")"
                                   : std::string("the past rank's rewards did not open"));
    if (window != nullptr) tapWidget(window->getRoot(), "", "Button_4");
    backToTheCity();
    return ok;
}

bool SceneSession::mailChatQuestsAndEvents() {
    // The roads start from the city, as a player at home.
    backToTheCity();
    // Going back closes screens but can leave the scene on the world map, so the bar's button is
    // used to change over, as at the end of the chat link step. A tutorial is closed first because
    // it could take that tap.
    if (scene_->getSceneMode() != MainScene::City) {
        closeTutorial();
        if (MenuBottomLayer* bar = scene_->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
            tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_4", "Button_13");
        }
        waitFor([this] { return scene_->getSceneMode() == MainScene::City; }, 3);
        frames(5);
    }
    // Each result is joined with &= and not with &&, so the later steps run even after one has
    // failed. The order matters: the chat steps share one open chat, the daily step starts from
    // what the quest step leaves open, and the deletion comes after the inbox has been read.
    bool ok = runStep("mail", &SceneSession::mailCategories);
    ok &= runStep("mail-inbox", &SceneSession::mailPagedInbox);
    ok &= runStep("mail-written", &SceneSession::mailWritten);
    // Wrapped in a lambda because mailReportOpened takes arguments, while the steps without any
    // are passed as plain member functions. The step's name is given twice, once to runStep and
    // once for the record.
    ok &= runStep("mail-battle-report", [this] {
        return mailReportOpened("mail-battle-report", kMailTypeBattleReport, kBattleReport, "the battle report");
    });
    ok &= runStep("mail-scout-report", [this] {
        return mailReportOpened("mail-scout-report", kMailTypeBattleReport, kScoutReport, "the scout report");
    });
    ok &= runStep("mail-gather-report", &SceneSession::mailGatherReport);
    ok &= runStep("mail-attachments", &SceneSession::mailAttachmentsCollected);
    ok &= runStep("mail-deleted", &SceneSession::mailDeleted);
    ok &= runStep("chat", &SceneSession::chatSent);
    ok &= runStep("chat-reply", &SceneSession::chatReplyReceived);
    ok &= runStep("chat-link", &SceneSession::chatLinkToTheMap);
    ok &= runStep("quests", &SceneSession::questList);
    ok &= runStep("daily-task-done", &SceneSession::dailyTaskDoneAndClaimed);
    ok &= runStep("events", &SceneSession::eventScreens);
    // The last step can return with an event screen still open, so the walk is brought back to the
    // city for whatever follows.
    backToTheCity();
    return ok;
}
