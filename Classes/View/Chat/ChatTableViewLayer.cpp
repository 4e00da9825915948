/*
 * Builds the scrolling message list of one chat channel and answers taps on its rows.
 * updateMessages turns the channel's stored records into rows and their heights, sizes the table
 * to fit, and then either resets the table or holds its position; the table callbacks afterwards
 * read those rows and heights by index. A row widget remembers a message id and not the record, so
 * a tap looks the record up again and may find it gone. Taps go to the alliance profile screen or
 * to the parent ChatLayer's command menu. The tab bar's height in ChatLayer must be set before a
 * list is created, because init reads it for the top border.
 */
#include "View/Chat/ChatTableViewLayer.h"

#include <new>
#include <utility>

#include "Constants/DeviceConstants.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/GameUser.h"
#include "View/Chat/ChatLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"

namespace {

// Both sides must be zero: a size of 0 by 20 counts as measured.
bool unmeasured(const engine::Size& size) { return size.width == 0 && size.height == 0; }

// The size the row shows its text in: the translation's while it shows.
engine::Size shownSize(const MessageData& message) {
    return message.canShowTranslatedMessage() ? message.getTranslatedMessageSize() : message.getMessageSize();
}

// Messages that are not normal ones skip the size and blacklist tests, so a normal message alone
// can be held back by them. Without a user there is no blacklist to ask and the message is listed.
bool listed(const MessageData& message, GameUser* user) {
    if (message.isAllianceCard() && !isNewAllianceCard()) return false;
    if (!message.isNormalMessage()) return true;
    if (unmeasured(message.getMessageSize())) return false;
    // shownSize may pick the translation's size, so a translation still at zero keeps the row out
    // even when the original text is measured.
    if (message.hasTranslatedMessage() && unmeasured(message.getTranslatedMessageSize())) return false;
    return user == nullptr || !user->isInBlacklist(message.getUID());
}

}  // namespace

// ---- the row ----

ChatTableCellWidget* ChatTableCellWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) ChatTableCellWidget());
}

// A null record stores id 0.
void ChatTableCellWidget::setMessageData(std::shared_ptr<MessageData> record) {
    messageId = record ? record->getId() : 0;
}

// Looks the id up on each call, world messages first and alliance messages only when that finds
// nothing. Callers must handle null.
std::shared_ptr<MessageData> ChatTableCellWidget::getMessageData() {
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat == nullptr) return nullptr;
    if (std::shared_ptr<MessageData> world = chat->getWorldMessageData(messageId)) return world;
    return chat->getAllianceMessageData(messageId);
}

// ---- the list ----

ChatTableViewLayer* ChatTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ChatTableViewLayer());
}

// The observer added in init captures this, so it has to be gone before the object is.
ChatTableViewLayer::~ChatTableViewLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool ChatTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight() + ChatLayer::chatTabButtonHeight;
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kDefaultCellHeight;
    initTableView();
    // Index 0 sits at the bottom, which matches rows[0] being the newest message.
    if (tableView != nullptr) tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BottomUp);
    // Makes the first updateMessages reset the table whatever its other conditions say.
    jumpPending = true;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onKeyboardDidShow(object); }, UI_KEYBOARD_DID_SHOW);
    return true;
}

// Channel 0 reads the world messages, any other value the alliance ones. The map is ordered by
// ascending key, so walking it backwards starts at the highest key.
std::map<int64_t, std::shared_ptr<MessageData>> ChatTableViewLayer::channelMessages() const {
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat == nullptr) return {};
    return channel == 0 ? chat->getWorldMessageDatas() : chat->getAllianceMessageDatas();
}

void ChatTableViewLayer::updateMessages(int value, bool reset) {
    // Read before the rows change: a reader at the newest row stays with the newest.
    const bool readingNewest = showsNewestRow();
    channel = value;
    const auto messages = channelMessages();
    rowHeights.clear();
    rows.clear();
    GameUser* user = GameUser::getInstance();
    // The cap counts listed rows, not records looked at: if the two newest are filtered out, the
    // third becomes row 0 and the list can still fill up.
    for (auto it = messages.rbegin(); it != messages.rend() && rows.size() < kMaxRows; ++it) {
        if (it->second && listed(*it->second, user)) rows.push_back(it->second);
    }
    float total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MessageData& message = *rows[i];
        // Uses the same shownSize as tableCellAtIndex; if the two differed, a row would not fit
        // the height reserved for it.
        const float height =
            ChatTableCellWidget::getWidgetHeight(shownSize(message).height, message.canShowTranslatedMessage());
        rowHeights[static_cast<int>(i)] = height;
        total += height;
    }
    actualHeight = topBorder + total + bottomBorder;
    if (tableView != nullptr) {
        if (actualHeight < viewHeight) {
            // A short list hangs from the top border and does not bounce.
            tableView->setViewSize(engine::Size(viewWidth, total));
            // With a view of 1000, borders of 150 and 100 and rows totalling 300, actualHeight is
            // 550 and y is 1000 - 550 + 100 = 550. The table's top edge is then 850, exactly the
            // top border below the view's top.
            tableView->setPosition(engine::Vec2(0, viewHeight - actualHeight + bottomBorder));
            tableView->setTouchEnabled(false);
            tableView->setBounceable(false);
        } else {
            tableView->setViewSize(engine::Size(viewWidth, viewHeight - topBorder - bottomBorder));
            tableView->setPosition(engine::Vec2(0, bottomBorder));
            tableView->setTouchEnabled(true);
            tableView->setBounceable(true);
        }
    }
    if (jumpPending || reset || actualHeight < viewHeight || isBottom() || readingNewest) {
        resetTableView();
        jumpPending = false;
    } else {
        resetTableViewAndHoldPosition();
    }
}

// Rebuilds the same channel without forcing a reset, so changed records, sizes or blacklist
// entries take effect.
void ChatTableViewLayer::refresh() { updateMessages(channel, false); }

bool ChatTableViewLayer::isBottom() {
    if (rows.empty()) return true;
    const auto messages = channelMessages();
    if (messages.empty()) return true;
    const std::shared_ptr<MessageData>& newest = messages.rbegin()->second;
    const std::shared_ptr<MessageData>& last = rows.back();
    return newest && last && newest->getId() == last->getId() && newest->getUID() == last->getUID();
}

// With a view height of 600 and a newest row of 80, an offset of 0 passes both tests; an offset of
// -200 fails the first, as the content's bottom lies 200 below the view.
bool ChatTableViewLayer::showsNewestRow() const {
    if (tableView == nullptr || rows.empty()) return false;
    // Row 0 lies at the bottom of the content: it is wholly in view while the
    // content's bottom is not below the view's and the row's top not above it.
    constexpr float kSlack = 0.5f;
    const float bottom = tableView->getContentOffset().y;
    return bottom >= -kSlack && bottom + getRowHeight(0) <= tableView->getViewSize().height + kSlack;
}

// An index without a stored height gives 0.
float ChatTableViewLayer::getRowHeight(int row) const {
    const auto found = rowHeights.find(row);
    return found == rowHeights.end() ? 0 : found->second;
}

engine::Size ChatTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    return engine::Size(kRowWidth, getRowHeight(static_cast<int>(idx)));
}

ssize_t ChatTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

// Reuses a dequeued cell where there is one, else builds a cell with a row child. The child's tag
// is how this method, onClick and onTranslateClicked find the row again.
engine::TableCell* ChatTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) {
        ENGINE_ASSERT_LOG();
        return engine::TableCell::create();
    }
    const std::shared_ptr<MessageData>& message = rows[static_cast<std::size_t>(idx)];
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    ChatTableCellWidget* row = nullptr;
    if (cell == nullptr) {
        cell = engine::TableCell::create();
        if (cell == nullptr) return nullptr;
        cell->setLocalZOrder(500);
        row = ChatTableCellWidget::create();
        if (row != nullptr) {
            row->setAnchorPoint(engine::Vec2(0, 0));
            row->setPosition(engine::Vec2(0, 0));
            row->setLocalZOrder(500);
            row->setVisible(true);
            // The row takes no touches itself; onClick does its own hit test on it.
            row->setEnabled(false);
            row->setTouchEnabled(false);
            row->setTag(kItemTag);
            cell->addChild(row);
        }
    } else {
        row = dynamic_cast<ChatTableCellWidget*>(cell->getChildByTag(kItemTag));
        // A cell can lack a row, when creating the row failed or it is the blank one returned for
        // a bad index.
        if (row == nullptr) return cell;
    }
    if (row == nullptr) return cell;
    const engine::Size size = shownSize(*message);
    row->updateMessage(message, size.width, size.height);
    cell->setAnchorPoint(engine::Vec2(0, 0));
    // Read after updateMessage, so the cell gets the size of the row as filled for this message.
    cell->setContentSize(row->getContentSize());
    return cell;
}

// The first row hit decides the result and ends the search. True means the tap was used up, false
// that it is left to others.
bool ChatTableViewLayer::onClick(engine::Touch* touch) {
    ChatLayer* chat = getChatLayer();
    if (chat != nullptr && chat->isIMEOpening()) return false;
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* row = dynamic_cast<ChatTableCellWidget*>(cell->getChildByTag(kItemTag));
        if (row == nullptr || !ui_is_clicked(row, touch)) continue;
        const std::shared_ptr<MessageData> message = row->getMessageData();
        // The record has left the store since the row was filled; the tap is swallowed.
        if (!message) return true;
        if (message->isAllianceCard()) {
            engine::Widget* card = row->getAllianceCardWidget();
            engine::ValueMap params;
            // A tap beside the card, or a card whose parameters cannot be read, is swallowed
            // without opening anything.
            if (card == nullptr || !ui_is_clicked(card, touch) ||
                !message_cell::cardParams(message->getLocalParams(), &params)) {
                return true;
            }
            const std::string id = try_get_string_value(params, "id", "");
            MainScene* scene = mainScene();
            AllianceManageProfileLayer* profile = scene != nullptr ? scene->getAllianceManageProfileLayer() : nullptr;
            // A non-null profile implies a non-null scene, which makes the scene call below valid.
            if (!id.empty() && profile != nullptr) {
                profile->updateAllianceProfile(id);
                scene->showAllianceManageProfileLayer();
            }
            return true;
        }
        // Only the Image_3 and Image_4 children open the command menu; a tap elsewhere on the row
        // ends in false.
        for (engine::Widget* look : {row->getUserMessageWidget(), row->getMyMessageWidget()}) {
            if (look == nullptr || !ui_is_clicked(look, touch)) continue;
            if (ui_child_is_clicked(look, "Image_3", touch) || ui_child_is_clicked(look, "Image_4", touch)) {
                if (chat != nullptr) chat->updateCommand(*message);
                return true;
            }
        }
        return false;
    }
    return false;
}

// Finds the row by message id and flips the flag on the stored record, not on the argument. If no
// row in the table shows that message, nothing changes.
void ChatTableViewLayer::onTranslateClicked(MessageData& message) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* row = dynamic_cast<ChatTableCellWidget*>(cell->getChildByTag(kItemTag));
        if (row == nullptr) continue;
        const std::shared_ptr<MessageData> shown = row->getMessageData();
        if (!shown || shown->getId() != message.getId()) continue;
        // The flag lives in the shared record, so a rebuilt row keeps it.
        shown->setShowTranslatedMessage(!shown->showTranslatedMessage());
        // The other text may need another height, so the rows are measured anew. This works on the
        // table whose children the loop is walking, hence the return straight after.
        refresh();
        return;
    }
}

// Resets the table over the existing rows; messages are not read again.
void ChatTableViewLayer::onKeyboardDidShow(const engine::Notice& /*object*/) { resetTableView(); }

// Null unless the list is a direct child of a ChatLayer.
ChatLayer* ChatTableViewLayer::getChatLayer() { return dynamic_cast<ChatLayer*>(getParent()); }

engine::Vec2 ChatTableViewLayer::getContentOffset() const {
    return tableView != nullptr ? tableView->getContentOffset() : engine::Vec2();
}

// False applies the offset at once, without a scroll animation.
void ChatTableViewLayer::setContentOffset(const engine::Vec2& offset) {
    if (tableView != nullptr) tableView->setContentOffset(offset, false);
}

engine::Size ChatTableViewLayer::getContainerSize() const {
    return tableView != nullptr && tableView->getContainer() != nullptr ? tableView->getContainer()->getContentSize()
                                                                        : engine::Size();
}
