/*
 * Shows one player's comment wall as a scrolling table inside a screen with a write panel. The
 * screen starts and stops following walls and hands the player on to its table, which asks
 * UserManager for a page and waits. The answer reaches the table after UserCommentUIMananger has
 * measured the texts and posted kWallMeasured; the table then takes the ids from the user's
 * UserCommentList, turns the stored text sizes into row heights and rebuilds. Clicks go down to
 * the visible rows and come back through callbacks. The table's targetUid decides which wall its
 * rows and answers belong to.
 */
#include "View/Lord/UserComment/UserCommentLayer.h"

#include <iterator>
#include <new>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentUIMananger.h"
#include "View/Lord/UserComment/UserCommentWidget.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableView.h"

namespace {

// Both waits are given both names, since neither name tells whether a page or a delete was
// refused.
constexpr const char* kErrorNames[] = {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR};
// Serves as the list's touch priority and as its child order. The mask goes on the same parent
// with a far higher order, so it lies over the list.
constexpr int kListOrder = 400;
constexpr int kMaskOrder = 9998;
constexpr float kBelowMenu = 100;

// Null stands for no user, an empty id or a profile that is not held, so callers need a single
// test.
std::shared_ptr<LordInfo> lordOf(const std::string& id) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && !id.empty() ? user->getLordInfo(id) : nullptr;
}

std::shared_ptr<UserCommentList> wallOf(const std::string& id) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && !id.empty() ? user->getUserCommentList(id) : nullptr;
}

}  // namespace

// ---- The list

UserCommentTableViewLayer* UserCommentTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) UserCommentTableViewLayer());
}

// The observers added in init capture this, so they must go with the list. At exit the
// notification centre may already be gone, hence the variant that checks for it.
UserCommentTableViewLayer::~UserCommentTableViewLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool UserCommentTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Listens for the measured notice, not for the arrival of the page itself: row heights are
    // read from sizes stored on the records, and those are written just before this notice is
    // posted.
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserCommentListUpdated(object); },
        UserCommentUIMananger::kWallMeasured);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserCommentDeleted(object); }, notice::kUiDeleteUserCommentOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onSyncCommentAdded(object); }, notice::kUiSyncAddUserCommentOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onSyncCommentDeleted(object); },
        notice::kUiSyncDeleteUserCommentOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserCommentTranslateStatusChanged(object); },
        notice::kUiUserCommentTranslateStatusChanged);
    // A refused page or delete keeps the rows on show.
    for (RequestWait* wait : {&loadingWait, &deletingWait}) {
        // Only refusals are named here. A successful end comes from the handlers below, which call
        // answered() after checking that the notice concerns this list.
        wait->endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});
        wait->setOnEnd([this](RequestWait::End) { showMask(); });
    }
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    // Real row heights differ and come from tableCellSizeForIndex.
    cellHeight = 1;
    initTableView();
    scheduleUpdate();
    return true;
}

// The mask is a child of the screen, not of the list, so it cannot be made in init, when the list
// has no parent yet. It is made once and afterwards only shown or hidden.
void UserCommentTableViewLayer::tryAddMasking() {
    if (maskLayer != nullptr || getParent() == nullptr) return;
    const engine::Size size = screen_parts::screenSize();
    maskLayer = screen_parts::addMask(getParent(), engine::Size(size.width, size.height), kMaskOrder);
}

// Both waits share one mask, so its visibility is worked out from the two together: when a delete
// ends while a page is still awaited, the mask stays.
void UserCommentTableViewLayer::showMask() {
    if (maskLayer != nullptr) maskLayer->setVisible(loadingWait.isWaiting() || deletingWait.isWaiting());
}

int64_t UserCommentTableViewLayer::getLastCommentTime() const {
    const std::shared_ptr<UserCommentList> wall = wallOf(targetUid);
    return wall != nullptr ? wall->getLastCommentTime() : 0;
}

// Drops a repeated call for the wall already being loaded, but lets a call for another wall
// replace the running wait. For another wall the old ids and heights are cleared and the next
// answer counts as a first load.
void UserCommentTableViewLayer::updateComments(const std::string& userId) {
    const std::shared_ptr<LordInfo> lord = lordOf(userId);
    if (lord == nullptr) return;
    if (loadingWait.isWaiting() && userId == targetUid) return;
    // Another wall while a page waits: that wall is asked for and shown.
    if (userId != targetUid) {
        isFirstLoad = true;
        commentIds.clear();
        commentTextHeights.clear();
    }
    // Must come before getLastCommentTime below, which looks up the wall by targetUid; otherwise
    // the request would carry the time of the previous wall.
    targetUid = userId;
    loadingWait.cancel();
    tryAddMasking();
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    const int serverId = lord->getServerId();
    const int64_t lastTime = getLastCommentTime();
    // The lambda refers to userId without copying it, so it is valid only while this call lasts.
    loadingWait.start(getParent(), [&userId, serverId, lastTime] {
        if (UserManager* users = UserManager::getInstance()) users->doGetUserCommentList(userId, serverId, lastTime);
    });
}

// The waits turn and end their spinners themselves.
void UserCommentTableViewLayer::update(float /*elapsed*/) {}

// Ends the page wait and rebuilds the rows. Without a running wait the notice is ignored.
void UserCommentTableViewLayer::onUserCommentListUpdated(const engine::Notice& object) {
    if (!loadingWait.isWaiting()) return;
    // A page of a wall this list no longer shows ends nothing.
    const auto* answer = object.map();
    // The current wall is the default value, so an answer without "target_uid" is accepted and
    // only one that names another player is turned away.
    if (answer != nullptr && try_get_string_value(*answer, "target_uid", targetUid) != targetUid) return;
    loadingWait.answered();
    if (isFirstLoad || tableView == nullptr) {
        isFirstLoad = false;
        doUpdateComments();
        return;
    }
    // Read before the rebuild, because doUpdateComments resets the table. Putting it back
    // afterwards applies to later pages; a first page keeps the position the reset gives it.
    const engine::Vec2 offset = tableView->getContentOffset();
    doUpdateComments();
    tableView->setContentOffset(offset, false);
}

// Answers a delete asked for from this list. Deletions pushed from elsewhere arrive in
// onSyncCommentDeleted, which rebuilds without touching the wait.
void UserCommentTableViewLayer::onUserCommentDeleted(const engine::Notice& /*object*/) {
    if (!deletingWait.isWaiting()) return;
    deletingWait.answered();
    doUpdateComments();
}

void UserCommentTableViewLayer::onSyncCommentAdded(const engine::Notice& /*object*/) { doUpdateComments(); }

void UserCommentTableViewLayer::onSyncCommentDeleted(const engine::Notice& /*object*/) { doUpdateComments(); }

void UserCommentTableViewLayer::onUserCommentTranslateStatusChanged(const engine::Notice& /*object*/) {
    doUpdateComments();
}

// Rebuilds from the stored wall and asks the server for nothing. The order matters: heights are
// computed from the new ids, and the table asks for counts and sizes during the reset, so both
// vectors must be ready by then. If the wall is not held, the present rows stay.
void UserCommentTableViewLayer::doUpdateComments() {
    const std::shared_ptr<UserCommentList> wall = wallOf(targetUid);
    if (wall == nullptr) return;
    commentIds = wall->getIds(kMaxRows);
    updateCommentTextHeights();
    resetTableViewAndHoldPosition();
}

void UserCommentTableViewLayer::updateCommentTextHeights() {
    const std::shared_ptr<UserCommentList> wall = wallOf(targetUid);
    if (wall == nullptr) return;
    commentTextHeights = user_comment::textHeights(*wall, commentIds);
}

// Relies on commentTextHeights running parallel to commentIds. An index outside it is logged and
// gets the smallest row height, so the table still has a usable size.
engine::Size UserCommentTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= commentTextHeights.size()) {
        ENGINE_ASSERT_LOG();
        return engine::Size(viewWidth, UserCommentWidget::kMinHeight);
    }
    return engine::Size(viewWidth, UserCommentWidget::getHeight(commentTextHeights[idx]));
}

ssize_t UserCommentTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(commentIds.size());
}

engine::Widget* UserCommentTableViewLayer::createItem(int32_t /*index*/) { return UserCommentWidget::create(); }

// The row is filled only if rowCell handed one back, and the id is read inside that same test.
engine::TableCell* UserCommentTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    UserCommentWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, commentIds.size(), &row);
    if (row != nullptr) updateCommentWidget(row, targetUid, commentIds[idx]);
    return cell;
}

// Table cells can be used again for another comment, so content and callbacks are set on each
// call. The row's onClick calls them without testing them, so they must be in place before a
// click. They hold a bare this and must not be called once the list is gone.
void UserCommentTableViewLayer::updateCommentWidget(UserCommentWidget* row, const std::string& userId, int commentId) {
    if (row == nullptr) return;
    row->updateComment(userId, commentId);
    row->onProfileClicked = [this](const std::string& id) { onProfileClicked(id); };
    row->onDeleteClicked = [this](int32_t id, int32_t server) { onDeleteClicked(id, server); };
    row->onReplyClicked = [this](const std::string& id, int32_t server) { onReplyClicked(id, server); };
}

bool UserCommentTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<UserCommentWidget>(touch);
}

// The profile is loaded before its screen is shown.
void UserCommentTableViewLayer::onProfileClicked(const std::string& userId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (NewLordInfoLayer* profile = scene->getNewLordInfoLayer()) profile->updateLordInfo(userId);
    scene->showNewLordInfoLayer();
}

// One delete at a time: further clicks are ignored until the wait ends. The row stays in the table
// until the answer arrives, so a refused delete has nothing to put back.
void UserCommentTableViewLayer::onDeleteClicked(int32_t commentId, int32_t commentServerId) {
    if (deletingWait.isWaiting()) return;
    tryAddMasking();
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    const std::string uid = targetUid;
    deletingWait.start(getParent(), [&uid, commentId, commentServerId] {
        if (UserManager* users = UserManager::getInstance()) users->doDeleteUserComment(uid, commentId, commentServerId);
    });
}

void UserCommentTableViewLayer::onReplyClicked(const std::string& userId, int32_t serverId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (WriteUserCommentLayer* write = scene->getWriteUserCommentLayer()) write->updateComments(userId, serverId);
    scene->showWriteUserCommentLayer();
}

// ---- The screen

UserCommentLayer* UserCommentLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) UserCommentLayer());
}

// A missing write button is logged but does not fail init, as the wall can still be read. Clicks
// are tested against the whole write panel, not against this button.
bool UserCommentLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("160402");
    addScreenBackground(this, rootWidget, kBaseLayout, screen_parts::screenSize());
    addPoolWidget(this, &pool, writeWidget, kWriteLayout, engine::Vec2(0, kWriteY));
    writeButton = ui_get_child_button(writeWidget, "Button_3");
    if (writeButton != nullptr) {
        writeButton->setTitleText(game::ui::getText("B100132"));
    } else {
        ENGINE_ASSERT_LOG();
    }
    return true;
}

UserCommentLayer::~UserCommentLayer() {
    // At exit the player's manager may be gone before the screen.
    if (targetUid.empty() || engine::NotificationCenter::isInstanceGone()) return;
    if (UserManager* users = UserManager::getInstance()) users->doUnsubscribeUserComment(targetUid);
}

// Opening A, A again and then B asks for a page three times, but subscribes to A once, then
// unsubscribes from A and subscribes to B.
void UserCommentLayer::updateComments(const std::string& userId) {
    UserManager* users = UserManager::getInstance();
    // One wall followed at a time: the one left is let go first.
    if (users != nullptr && !targetUid.empty() && targetUid != userId) users->doUnsubscribeUserComment(targetUid);
    // Must be worked out before targetUid is overwritten, or each wall would look as if it were
    // followed already.
    const bool followed = targetUid == userId;
    targetUid = userId;
    // Made at the first opening and kept for later walls. It has to be a child of the screen
    // before its updateComments runs, because the mask and the spinners are put on its parent.
    if (tableViewLayer == nullptr) {
        tableViewLayer = UserCommentTableViewLayer::create();
        if (tableViewLayer != nullptr) {
            const engine::Size size = screen_parts::screenSize();
            tableViewLayer->setAnchorPoint(engine::Vec2(0, 0));
            tableViewLayer->setPosition(engine::Vec2(0, 0));
            // Leaves room for the menu and kBelowMenu: a screen 960 high with a menu of 80 gives a
            // list of 780.
            tableViewLayer->setContentSize(
                engine::Size(size.width, size.height - getUIResourceMenuHeight() - kBelowMenu));
            tableViewLayer->setTouchChainPriority(kListOrder);
            tableViewLayer->setVisible(true);
            tableViewLayer->setTouchChainEnabled(true);
            addChild(tableViewLayer, kListOrder);
            addTouchChainNode(tableViewLayer);
        }
    }
    if (tableViewLayer != nullptr) tableViewLayer->updateComments(userId);
    if (users != nullptr && !userId.empty() && !followed) users->doSubscribeUserComment(userId);
}

// A touch on the write panel counts as handled even when the profile or the main scene is absent
// and nothing opens; other touches are left to the rest of the chain.
bool UserCommentLayer::onClick(engine::Touch* touch) {
    if (writeWidget == nullptr || !ui_button_is_clicked(writeWidget, touch)) return false;
    const std::shared_ptr<LordInfo> lord = lordOf(targetUid);
    if (lord == nullptr) return true;
    MainScene* scene = mainScene();
    if (scene == nullptr) return true;
    if (WriteUserCommentLayer* write = scene->getWriteUserCommentLayer()) {
        write->updateComments(lord->getTargetId(), lord->getServerId());
    }
    scene->showWriteUserCommentLayer();
    return true;
}
