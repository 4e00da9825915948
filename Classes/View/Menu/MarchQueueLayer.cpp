/*
 * Draws the player's marches as a scrolling list that needs widgets for little more than the rows
 * on screen. A refresh runs from the request through the update notice to doUpdateMarchQueues,
 * which refills listed, sets the scroll height from it and places the rows, in that order, as the
 * later steps read what the earlier ones set. rows maps queue ids to attached widgets, while
 * spareRows holds detached ones that the layer keeps alive with its own reference. update places
 * rows again when scrolling changes the range in view. Button taps return through callbacks with a
 * queue id, and the march is looked up afresh.
 */
#include "View/Menu/MarchQueueLayer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/Menu/MarchQueueItemWidget.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

// The shared pointer keeps the march alive for as long as the caller holds it, even if a refresh
// drops it from the player's data. Null without a player, so callers test it.
std::shared_ptr<MarchQueue> findMarch(int queueId) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getMarchQueue(queueId) : nullptr;
}

void onNextTurn(std::function<void()> fn) {
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(fn));
}

void closeWindowNextTurn() {
    // Captures nothing and asks for the scene when it runs, so it does no harm if the scene has
    // gone by then.
    onNextTurn([] {
        if (MainScene* scene = mainScene()) scene->closeMarchQueueLayer();
    });
}

}  // namespace

MarchQueueLayer* MarchQueueLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MarchQueueLayer());
}

MarchQueueLayer::~MarchQueueLayer() {
    engine::NotificationCenter::getInstance().removeObserver(this, UI_MARCH_QUEUES_UPDATED);
    // The rows are the content node's children: they go with it.
    rows.clear();
    // Spare widgets have no parent, so the reference taken when they were detached is the one to
    // give back here.
    for (MarchQueueItemWidget* row : spareRows) row->release();
    spareRows.clear();
}

bool MarchQueueLayer::init() {
    if (!ScrollLayer::init()) return false;

    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    resize();

    UIMenuTopLayer::addUIMenu("141601", true, false);

    createWidget(background, kBackgroundLayout, engine::Vec2(0, 0));
    if (background != nullptr) {
        background->setContentSize(engine::Size(viewWidth, viewHeight));
        background->setLocalZOrder(1);
        addChild(background);
    }
    mask = screen_parts::addMask(this, engine::Size(viewWidth, viewHeight), kMaskZOrder, kMaskOpacity);
    // The observer captures this, so the destructor has to remove it under the same notice name.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onMarchQueueUpdated(object); }, UI_MARCH_QUEUES_UPDATED);
    // Without the schedule, update would not run and rows scrolled into view would stay without
    // widgets.
    scheduleUpdate();
    return true;
}

void MarchQueueLayer::waitForMarchQueues(const std::function<void()>& send) {
    RequestingSprite::addRequestingSprite(this, UI_MARCH_QUEUES_UPDATED, "", WorldManager::kMarchQueuesError,
                                          "", "", mask, send);
}

void MarchQueueLayer::updateMarchQueues() {
    waitForMarchQueues([] {
        if (WorldManager* world = WorldManager::getInstance()) world->doGetMarchQueues();
    });
}

void MarchQueueLayer::sendConfirmed(const std::function<void()>& send) {
    // The player's confirmed order goes also while a list is awaited; its
    // answer's list then ends that wait.
    if (RequestingSprite::hasRequestingSprite(this)) {
        send();
    } else {
        waitForMarchQueues(send);
    }
}

void MarchQueueLayer::onMarchQueueUpdated(const engine::Notice& /*object*/) { doUpdateMarchQueues(); }

void MarchQueueLayer::doInitMarchQueues() {
    listed.clear();
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    for (const auto& entry : user->getMarchQueues()) {
        const MarchQueue* march = entry.second.get();
        // The end is exclusive: a march ending at 1000 is listed at 999 and left out at 1000. The
        // test is made while listing, so a march that ends later stays listed until the list is
        // next rebuilt.
        if (march != nullptr && march->isBusy() && now < march->getEndTime()) listed.push_back(entry.first);
    }
}

void MarchQueueLayer::doUpdateMarchQueues() {
    doInitMarchQueues();
    // The height counts all listed marches, not just those with widgets: three marches give the
    // borders plus 735.
    actualHeight = topBorder + bottomBorder + kRowHeight * static_cast<float>(listed.size());
    resize();
    placeRows(true);
}

// Works from the scroll position alone, without touching a widget. For example, ten rows with 980
// points shown give inner 2450. At the top scrolled is 1470, so fromTop is 0 and rows 0 to 3 are
// in view; 100 points further down scrolled is 1370, fromTop is 100 and the range is 0 to 4.
void MarchQueueLayer::rowsInView(int& first, int& last) const {
    const int count = static_cast<int>(listed.size());
    first = 0;
    // An empty list leaves last below first, so the loops over the range do nothing.
    last = -1;
    if (count == 0) return;
    const float band = topBorder + bottomBorder;
    const float shown = viewHeight - band;
    // The rows stack down from the top of the scrolled area.
    const float inner = std::max(actualHeight, viewHeight) - band;
    const float scrolled = scrollView != nullptr ? -scrollView->getInnerContainerPosition().y : 0.0f;
    const float fromTop = inner - (scrolled + shown);
    // Pulling the list past its top makes fromTop negative, and the clamp keeps the first index
    // valid.
    first = std::max(0, static_cast<int>(std::floor(fromTop / kRowHeight)));
    // Rounding up and taking one off leaves out a row that merely touches the lower edge: 980 /
    // 245 is 4, so row 3 is the last.
    last = std::min(count - 1, static_cast<int>(std::ceil((inner - scrolled) / kRowHeight)) - 1);
}

MarchQueueItemWidget* MarchQueueLayer::takeRow() {
    if (!spareRows.empty()) {
        MarchQueueItemWidget* row = spareRows.back();
        spareRows.pop_back();
        // Attach first, release after: the spare list's reference must last until the parent holds
        // the widget.
        if (container != nullptr) container->addChild(row, kRowZOrder);
        row->release();
        return row;
    }
    MarchQueueItemWidget* row = MarchQueueItemWidget::create();
    if (row == nullptr) return nullptr;
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(engine::Vec2(0, 0));
    row->setVisible(false);
    if (container != nullptr) container->addChild(row, kRowZOrder);
    // The callbacks have to be set before the first updateMarchQueue, which copies them into the
    // buttons. They carry the id of the march shown, so a reused widget needs no new ones.
    row->fallbackCallback = [this](int id) { doFallback(id); };
    row->goToCallback = [this](int id) { doGoTo(id); };
    row->showBoostCallback = [this](int id) { doShowBoost(id); };
    row->goHomeCallback = [this](int id) { doGoHome(id); };
    row->cancelCallback = [this](int id) { doCancel(id); };
    return row;
}

void MarchQueueLayer::placeRows(bool redraw) {
    int first = 0;
    int last = -1;
    rowsInView(first, last);
    firstInView = first;
    lastInView = last;
    std::unordered_map<int, int> wanted;
    for (int index = first; index <= last; ++index) wanted.emplace(listed[static_cast<std::size_t>(index)], index);
    // The widgets of rows that left the view wait for those that came in.
    for (auto it = rows.begin(); it != rows.end();) {
        if (wanted.count(it->first) != 0) {
            ++it;
            continue;
        }
        if (MarchQueueItemWidget* row = it->second) {
            // Held off the list, its schedule kept, like a table's recycled cell.
            row->retain();
            row->removeFromParentAndCleanup(false);
            row->setVisible(false);
            row->setPosition(engine::Vec2(0, 0));
            spareRows.push_back(row);
        }
        it = rows.erase(it);
    }
    GameUser* user = GameUser::getInstance();
    const float top = viewHeight - topBorder - bottomBorder;
    for (int index = first; index <= last; ++index) {
        const int queueId = listed[static_cast<std::size_t>(index)];
        const std::shared_ptr<MarchQueue> march = user != nullptr ? user->getMarchQueue(queueId) : nullptr;
        // A listed march may have left the player's data since the list was built. Its place stays
        // empty, because the other rows take their position from their index.
        if (!march) continue;
        auto found = rows.find(queueId);
        const bool taken = found == rows.end();
        MarchQueueItemWidget* row = taken ? takeRow() : found->second;
        if (row == nullptr) continue;
        if (taken) rows[queueId] = row;
        // A widget just taken may still show another march, so it is drawn even when no redraw was
        // asked for.
        if (taken || redraw) row->updateMarchQueue(march.get());
        // Positions count down from the top of the visible band: with top at 980, row 0 lies at
        // 735 and row 4 at -245, reached by scrolling.
        row->setPosition(engine::Vec2(0, top - kRowHeight * static_cast<float>(index + 1)));
        row->setVisible(true);
    }
    // No more wait than a view could take in.
    while (spareRows.size() > rows.size() + 1) {
        spareRows.front()->release();
        spareRows.erase(spareRows.begin());
    }
}

void MarchQueueLayer::update(float /*dt*/) {
    int first = 0;
    int last = -1;
    rowsInView(first, last);
    // Scrolling within the same range needs no work, since the rows move with the content node
    // they belong to.
    if (first != firstInView || last != lastInView) placeRows(false);
}

bool MarchQueueLayer::onClick(engine::Touch* touch) {
    // True swallows the tap, so no second order can start from a row while an answer is awaited.
    if (RequestingSprite::hasRequestingSprite(this)) return true;
    if (mask != nullptr && mask->isVisible()) return true;
    for (const auto& entry : rows) {
        MarchQueueItemWidget* row = entry.second;
        if (row != nullptr && row->isVisible() && ui_is_clicked(row, touch)) return row->onClick(touch);
    }
    return false;
}

void MarchQueueLayer::doFallback(int queueId) {
    const std::shared_ptr<MarchQueue> march = findMarch(queueId);
    if (!march) return;
    if (WorldController* world = WorldController::getInstance()) world->showTroopFallback(*march);
}

void MarchQueueLayer::doGoTo(int queueId) {
    const std::shared_ptr<MarchQueue> march = findMarch(queueId);
    if (!march) return;
    if (march->isTeamRalliedByLeader() || march->isTeamRalliedByMember()) {
        // Runs after the tap has been dealt with, so it captures the id alone and looks the march
        // up again; one that ended meanwhile is dropped quietly.
        onNextTurn([queueId] {
            const std::shared_ptr<MarchQueue> again = findMarch(queueId);
            WorldController* world = WorldController::getInstance();
            if (again && world != nullptr) world->goToAllianceWar(*again);
        });
        return;
    }
    onNextTurn([queueId] {
        const std::shared_ptr<MarchQueue> again = findMarch(queueId);
        WorldController* world = WorldController::getInstance();
        if (again && world != nullptr) world->goToMap(*again);
    });
}

void MarchQueueLayer::doShowBoost(int queueId) {
    std::shared_ptr<MarchQueue> march = findMarch(queueId);
    if (!march) return;
    if (WorldController* world = WorldController::getInstance()) world->showBoost(std::move(march));
}

void MarchQueueLayer::doGoHome(int queueId) {
    if (!findMarch(queueId)) return;
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    // The dialog can outlive this layer, so this may be used only after the weak token proves it
    // still exists. The order itself needs just the queue id.
    engine::Call* confirm = engine::Call::create([this, alive = life.weak(), queueId] {
        const auto recall = [queueId] {
            if (WorldManager* world = WorldManager::getInstance()) world->doMarchRecall(queueId);
        };
        // A closed screen shows no spinner, the order goes all the same.
        if (alive.expired()) {
            recall();
        } else {
            sendConfirmed(recall);
        }
        // Put off a turn so that the layer is not closed while its own code is still running.
        closeWindowNextTurn();
    });
    windows->showConfirmWindow("A200110", "A200111", confirm, nullptr, "B100033", "B100034", nullptr);
}

void MarchQueueLayer::doCancel(int queueId) {
    const std::shared_ptr<MarchQueue> march = findMarch(queueId);
    if (!march) return;
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    // Holds the march itself rather than its id, so the rally can still be cancelled if a refresh
    // drops the march while the dialog is open.
    engine::Call* confirm = engine::Call::create([this, alive = life.weak(), march] {
        const auto cancel = [march] {
            if (WorldController* world = WorldController::getInstance()) world->cancelTeamRally(*march);
        };
        if (alive.expired()) {
            cancel();
        } else {
            sendConfirmed(cancel);
        }
        closeWindowNextTurn();
    });
    windows->showConfirmWindow("A200134", "A200135", confirm, nullptr, "B100033", "B100034", nullptr);
}
