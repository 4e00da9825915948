#include "View/Menu/MarchQueueLayer.h"

#include <set>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/Menu/MarchQueueItemWidget.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenCreate.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

std::shared_ptr<MarchQueue> findMarch(int queueId) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getMarchQueue(queueId) : nullptr;
}

void onNextTurn(std::function<void()> fn) {
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(fn));
}

void closeWindowNextTurn() {
    onNextTurn([] {
        UIManager* ui = UIManager::getInstance();
        if (MainScene* scene = ui != nullptr ? ui->getMainScene() : nullptr) scene->closeMarchQueueLayer();
    });
}

}  // namespace

MarchQueueLayer* MarchQueueLayer::create() {
    return screen_create::zeroFilled<MarchQueueLayer>([](void* storage) { return new (storage) MarchQueueLayer(); });
}

MarchQueueLayer::~MarchQueueLayer() {
    engine::NotificationCenter::getInstance().removeObserver(this, WorldManager::kMarchQueuesUpdated);
    // The rows are the content node's children: they go with it.
    rows.clear();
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
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onMarchQueueUpdated(object); }, WorldManager::kMarchQueuesUpdated);
    return true;
}

void MarchQueueLayer::waitForMarchQueues(const std::function<void()>& send) {
    RequestingSprite::addRequestingSprite(this, WorldManager::kMarchQueuesUpdated, "", WorldManager::kMarchQueuesError,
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
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const GameUser::MarchQueueMap marches = user->getMarchQueues();
    // The same busy marches keep their rows; a march that ended while
    // another started changes the ids, not their number.
    std::set<int> busy;
    for (const auto& entry : marches) {
        if (entry.second && entry.second->isBusy()) busy.insert(entry.first);
    }
    std::set<int> shown;
    for (const auto& row : rows) shown.insert(row.first);
    if (busy == shown) return;

    for (const auto& row : rows) {
        if (row.second != nullptr) row.second->removeFromParent();
    }
    rows.clear();
    for (const int queueId : busy) {
        MarchQueueItemWidget* row = MarchQueueItemWidget::create();
        if (row == nullptr) continue;
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(engine::Vec2(0, 0));
        row->setVisible(false);
        if (container != nullptr) container->addChild(row, kRowZOrder);
        rows[queueId] = row;
        row->fallbackCallback = [this](int id) { doFallback(id); };
        row->goToCallback = [this](int id) { doGoTo(id); };
        row->showBoostCallback = [this](int id) { doShowBoost(id); };
        row->goHomeCallback = [this](int id) { doGoHome(id); };
        row->cancelCallback = [this](int id) { doCancel(id); };
    }
}

void MarchQueueLayer::doUpdateMarchQueues() {
    doInitMarchQueues();
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const GameUser::MarchQueueMap marches = user->getMarchQueues();
    float y = viewHeight - topBorder - bottomBorder;
    int count = 0;
    const int64_t now = GameUser::correctedNow();
    for (const auto& entry : marches) {
        MarchQueue* march = entry.second.get();
        if (march == nullptr || !march->isBusy()) continue;
        const auto found = rows.find(entry.first);
        if (found == rows.end() || found->second == nullptr) continue;
        MarchQueueItemWidget* row = found->second;
        row->setPosition(engine::Vec2(0, 0));
        const bool shown = now < march->getEndTime();
        row->setVisible(shown);
        if (!shown) continue;
        row->updateMarchQueue(march);
        y -= kRowHeight;
        row->setPosition(engine::Vec2(0, y));
        ++count;
    }
    actualHeight = topBorder + bottomBorder + kRowHeight * static_cast<float>(count);
    resize();
}

bool MarchQueueLayer::onClick(engine::Touch* touch) {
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
        closeWindowNextTurn();
    });
    windows->showConfirmWindow("A200110", "A200111", confirm, nullptr, "B100033", "B100034", nullptr);
}

void MarchQueueLayer::doCancel(int queueId) {
    const std::shared_ptr<MarchQueue> march = findMarch(queueId);
    if (!march) return;
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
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
