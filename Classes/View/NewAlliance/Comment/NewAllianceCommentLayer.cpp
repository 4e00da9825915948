/*
 * Fills and shows an alliance's comment board, and keeps one request for it out at a time. The
 * layer sends the request through boardWait; when the measured notice arrives it creates the list
 * on first need and hands it the alliance id, and the list copies the stored comments, sorts them
 * and reloads its table. Row heights come from text sizes already stored on the comments, so the
 * list must be filled only after measuring. Both layers register notice callbacks that capture
 * this, and drop them in their destructors.
 */
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceComment.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWidget.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableView.h"

namespace {

// The registered callbacks hold a raw pointer to their owner, so they must go before it does. The
// check comes first because a layer may be destroyed after the notification center at shutdown.
void removeObservers(void* owner) {
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(owner);
}

}  // namespace

// ---- the list ----

NewAllianceCommentTableViewLayer* NewAllianceCommentTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceCommentTableViewLayer());
}

NewAllianceCommentTableViewLayer::~NewAllianceCommentTableViewLayer() { removeObservers(this); }

// Borders and cell sizes are set before initTableView, which builds the table. The tip starts
// hidden because nothing is known about the comments until updateComment has run.
bool NewAllianceCommentTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kNominalRowHeight;
    initTableView();
    addEmptyTipWidget(this, &tipPool, emptyTip, kEmptyTipKey);
    if (emptyTip != nullptr) emptyTip->setVisible(false);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onAllianceCommentRefresh(object); },
        NewAllianceCommentWidget::kTranslationToggled);
    return true;
}

// Takes the comments of every stored page; the id does not filter them, it is only kept for the
// rows. The refresh passes the member allianceId itself, which is harmless because a string
// assigned to itself keeps its value.
void NewAllianceCommentTableViewLayer::updateComment(const std::string& id) {
    allianceId = id;
    // Swapping with an empty vector gives back the old storage as well as the references to the
    // old comments.
    std::vector<std::shared_ptr<AllianceComment>>().swap(comments);
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
        for (const auto& [page, pageComments] : data->getCommentPageData().getPages()) {
            for (const auto& comment : pageComments) {
                if (comment) comments.push_back(comment);
            }
        }
    }
    // The sort is stable, so comments with the same creation time keep the order the pages gave
    // them: times 5, 9, 5 become 9, then the first 5, then the second.
    std::stable_sort(comments.begin(), comments.end(),
                     [](const auto& a, const auto& b) { return a->getCreateTime() > b->getCreateTime(); });
    if (emptyTip != nullptr) emptyTip->setVisible(comments.empty());
    resetTableView();
}

// A switched translation changes the height of its row, so the whole table is reloaded. The offset
// is read before the reload and set again after it, since the reload may move the list.
void NewAllianceCommentTableViewLayer::onAllianceCommentRefresh(const engine::Notice& /*object*/) {
    if (tableView == nullptr) {
        updateComment(allianceId);
        return;
    }
    const engine::Vec2 offset = tableView->getContentOffset();
    updateComment(allianceId);
    tableView->setContentOffset(offset, false);
}

// Picks the same text the row will show, so that the height and the visible text agree. Only the
// height of the stored size counts here.
float NewAllianceCommentTableViewLayer::rowHeight(const AllianceComment& comment) {
    const bool translation = NewAllianceCommentWidget::showsTranslation(comment);
    return NewAllianceCommentWidget::getWidgetHeight(
        (translation ? comment.getTranslatedMessageSize() : comment.getMessageSize()).height);
}

// An index outside the list is logged and gets the nominal height of 40, so the table still
// receives a usable size.
engine::Size NewAllianceCommentTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= comments.size()) {
        ENGINE_ASSERT_LOG();
        return engine::Size(viewWidth, cellHeight);
    }
    return engine::Size(viewWidth, rowHeight(*comments[static_cast<std::size_t>(idx)]));
}

engine::Widget* NewAllianceCommentTableViewLayer::createItem(int32_t /*index*/) {
    return NewAllianceCommentWidget::create();
}

// Fills the row widget of a cell with the comment at idx. A row without a comment is hidden
// instead of keeping whatever it showed before, and the tag set here is what onClick uses to find
// the row again.
engine::TableCell* NewAllianceCommentTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* widget = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &widget);
    auto* row = dynamic_cast<NewAllianceCommentWidget*>(widget);
    std::shared_ptr<AllianceComment> comment;
    if (idx >= 0 && static_cast<std::size_t>(idx) < comments.size()) comment = comments[static_cast<std::size_t>(idx)];
    if (!comment) ENGINE_ASSERT_LOG();
    if (row != nullptr) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        row->setVisible(comment != nullptr);
        row->setTag(kItemTag);
        if (comment) {
            row->setDataIndex(comment->getId());
            row->updateAllianceComment(allianceId, comment);
        }
    }
    // The table is given an empty cell when none could be made.
    return cell != nullptr ? cell : engine::TableCell::create();
}

ssize_t NewAllianceCommentTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(comments.size());
}

// Asks the rows of the cells the table currently holds and stops at the first that handles the
// touch. A cell without a tagged row gives a null cast and is passed over.
bool NewAllianceCommentTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* row = dynamic_cast<NewAllianceCommentWidget*>(cell->getChildByTag(kItemTag));
        if (row != nullptr && row->onClick(touch)) return true;
    }
    return false;
}

// ---- the board ----

NewAllianceCommentLayer* NewAllianceCommentLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceCommentLayer());
}

NewAllianceCommentLayer::~NewAllianceCommentLayer() { removeObservers(this); }

// Builds the fixed parts of the board; the list itself waits for the first answer. The end handler
// is set here, before any request can start, because it is what hides the cover and sends the
// queued board.
bool NewAllianceCommentLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135008");
    addScreenBackground(this, background, kBackgroundLayout, visibleSize);
    addPoolWidget(this, &pool, bottomPanel, kPanelLayout, engine::Vec2(0, 150));
    writeButton = ui_get_child_button(bottomPanel, kWriteName);
    if (writeButton == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        writeButton->setTitleText(game::ui::getText("B100254"));
    }
    if (dimCover == nullptr) {
        dimCover = screen_parts::addMask(
            this, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()), kCoverZOrder);
    }
    if (dimCover != nullptr) {
        dimCover->setVisible(false);
        dimCover->setLocalZOrder(kCoverZOrder);
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCommentUpdated(object); }, kListMeasured);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCommentError(object); }, notice::kUiGetAllianceCommentListError);
    boardWait.setOnEnd([this](RequestWait::End) {
        if (dimCover != nullptr) dimCover->setVisible(false);
        // A board asked for while this one was out goes now.
        if (!queuedId.empty()) updateComment(std::exchange(queuedId, std::string()));
    });
    return true;
}

void NewAllianceCommentLayer::updateComment(std::string id) {
    // One board at a time: another one asked for meanwhile waits its turn,
    // the same one again sends nothing.
    if (boardWait.isWaiting()) {
        // With A out and B queued, asking for A again clears the queue, so A's answer is shown and
        // B is never requested.
        queuedId = id == allianceId ? std::string() : std::move(id);
        return;
    }
    allianceId = std::move(id);
    if (dimCover != nullptr) dimCover->setVisible(true);
    boardWait.start(this, [this] {
        // Reads the member because id has been moved from by now.
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceCommentList(allianceId, 0);
    });
}

// The test must precede answered(), which ends the wait and may already start the queued board
// under a new allianceId. With A out and B queued, A's answer is skipped and B is requested; a
// notice that comes while nothing is out still refills the list.
void NewAllianceCommentLayer::onCommentUpdated(const engine::Notice& /*object*/) {
    // The answer of a board the player has left for another is not shown.
    if (!boardWait.isWaiting() || queuedId.empty()) {
        initTableViewLayer();
        if (listLayer != nullptr) listLayer->updateComment(allianceId);
    }
    boardWait.answered();
}

// The list keeps what it showed; the end handler then runs as it does after an answer.
void NewAllianceCommentLayer::onCommentError(const engine::Notice& /*object*/) { boardWait.refused(); }

// Creates the list once; later answers reuse it. It is added both as a child, to be drawn, and to
// the touch chain, to let its rows receive clicks.
void NewAllianceCommentLayer::initTableViewLayer() {
    if (listLayer != nullptr) return;
    listLayer = NewAllianceCommentTableViewLayer::create();
    if (listLayer == nullptr) return;
    listLayer->setAnchorPoint(engine::Vec2(0, 0));
    listLayer->setPosition(engine::Vec2(0, 0));
    // With a visible height of 960 and a resource menu of 60, the list is 960 - 60 - 100 = 800
    // high.
    listLayer->setContentSize(
        engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - 100));
    listLayer->setLocalZOrder(kListZOrder);
    listLayer->setTouchChainPriority(kListZOrder);
    listLayer->setVisible(true);
    listLayer->setTouchChainEnabled(true);
    addChild(listLayer, kListZOrder);
    addTouchChainNode(listLayer);
    screen_parts::showList(listLayer, true);
}

// Returns false for a touch outside the write button, leaving it unhandled here. The editor opens
// for allianceId, the board last requested.
bool NewAllianceCommentLayer::onClick(engine::Touch* touch) {
    if (writeButton == nullptr || !ui_button_is_clicked(writeButton, touch)) return false;
    if (MainScene* scene = mainScene()) scene->showNewAllianceCommentWriteLayer(allianceId);
    return true;
}
