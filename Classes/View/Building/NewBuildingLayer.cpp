/*
 * Runs the frame around a building: its header, its buttons and the child layer for its type.
 * updateBuilding is the way in for openings, taps and server notices; it stores the id and type,
 * refreshes the frame through updateBuildingUI and then makes or reuses the child layer. Two
 * timers keep it current: update moves the queue bar, while updatePerSecond redoes the whole frame
 * and with it the mode. onClick reads that mode to decide what the two buttons mean, and looks the
 * building and its queue up again by id before acting.
 */
#include "View/Building/NewBuildingLayer.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/AppseeSDK.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/Building/BuildingChildLayerFactory.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/GoldStoreLockedWindow.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = NewBuildingLayer::Names;

// Names the one-second timer so that it is scheduled separately from the per-frame update.
constexpr const char* kPerSecondKey = "NewBuildingLayer::updatePerSecond";

int64_t serverNow() { return GameUser::correctedNow(); }

// Gives null when there is no building store, so callers need just one check before using the
// result.
std::shared_ptr<Building> findBuilding(int id) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    return city != nullptr ? city->getBuilding(id) : nullptr;
}

// The title is written only when it changes, so an unchanged label is not laid out again.
void setTitle(engine::Button* button, const char* key) {
    if (button != nullptr && button->getTitleText() != game::ui::getText(key)) game::ui::setButtonText(button, key);
}

}  // namespace

NewBuildingLayer* NewBuildingLayer::create() {
    // The constructor sets every member: the storage is not cleared first.
    return engine::initAutoreleased(new (std::nothrow) NewBuildingLayer());
}

NewBuildingLayer::NewBuildingLayer()
    : frameWidget(nullptr),
      backgroundLayout(nullptr),
      deconstructWindow(nullptr),
      childLayer(nullptr),
      buildingId(0),
      buildingType(0),
      childLayerHeight(0),
      upgradeButton(nullptr),
      deconstructButton(nullptr),
      dimLayer(nullptr),
      mode(kIdle),
      frameCount(0) {}

// The observers registered in init capture this, so they have to go before the object does; a
// later notice would otherwise call into a destroyed layer.
NewBuildingLayer::~NewBuildingLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool NewBuildingLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    setContentSize(visibleSize);
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("building");
    // The title follows in updateBuilding.
    UIMenuTopLayer::addUIMenu("", true, false);

    createWidget(backgroundLayout, kBackgroundLayout, engine::Vec2(0, 0));
    if (backgroundLayout != nullptr) {
        backgroundLayout->setContentSize(getContentSize());
        addChild(backgroundLayout, 1);
    }

    const float frameY = getBuildingChildLayerHeight();
    addPoolWidget(this, &pool, frameWidget, kFrameLayout, engine::Vec2(0, frameY));
    // Registers the frame under the guide's name, so it can be found by that name rather than by
    // its place in the scene.
    if (frameWidget != nullptr) guideWidgets[kGuideName] = frameWidget;

    deconstructButton = ui_get_child_button(frameWidget, N::kDeconstructButton);
    upgradeButton = ui_get_child_button(frameWidget, N::kUpgradeButton);
    // A missing button is logged but does not stop the screen, which is why later code tests both
    // pointers before using them.
    if (deconstructButton == nullptr || upgradeButton == nullptr) ENGINE_ASSERT_LOG();
    if (deconstructButton != nullptr) game::ui::setButtonText(deconstructButton, "B100010");
    if (upgradeButton != nullptr) game::ui::setButtonText(upgradeButton, "B100006");

    // The child layer gets the space under the frame less the bottom strip: a frame at y 900
    // leaves 900 - 150 = 750. If the frame did not load, the position planned for it is used
    // instead.
    childLayerHeight = (frameWidget != nullptr ? frameWidget->getPositionY() : frameY) - kChildBottom;

    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // Both kinds of finished upgrade, immediate and timed, lead to the same full refresh.
    center.addObserver(
        this, [this](const engine::Notice& o) { onBuildingSuccess(o); }, BUILDING_UI_UPGRADE_IMMEDIATE_OK);
    center.addObserver(
        this, [this](const engine::Notice& o) { onBuildingSuccess(o); }, BUILDING_UI_UPGRADE_OK);
    center.addObserver(
        this, [this](const engine::Notice& o) { onCallHelpSuccess(o); }, AllianceManager::kCallHelpOk);
    center.addObserver(
        this, [this](const engine::Notice& o) { onBuildingQueueUpdated(o); }, UI_BUILDING_QUEUES_UPDATED);
    // Only the error of the help request itself gives the buttons back.
    helpWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // Runs when the wait ends, whatever the reason, and undoes the greying done in onClick, so the
    // buttons cannot stay dark after an error or a time-out.
    helpWait.setOnEnd([this](RequestWait::End) {
        if (deconstructButton != nullptr) deconstructButton->setBright(true);
        if (upgradeButton != nullptr) upgradeButton->setBright(true);
    });

    const engine::Size size = getContentSize();
    // The mask covers the whole screen at a depth one below kWindowZOrder, so a window at that
    // depth lies above it.
    dimLayer = screen_parts::addMask(this, engine::Size(size.width, size.height), kDimZOrder);

    scheduleUpdate();
    // The slow timer redoes the icon, level, buttons and mode; the frame timer touches just the
    // running queue.
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, kPerSecondKey);
    return true;
}

// ---- Showing a building.

void NewBuildingLayer::updateBuilding(std::shared_ptr<Building> building, bool force) {
    if (building == nullptr) return;
    // Opened again or answered: the free button is live again.
    freeSentFor = 0;
    // The shown building keeps its screen; another one takes it over.
    if (!force && childLayer != nullptr && building->getId() == buildingId) return;
    // A child layer serves one building type: another type gets its own.
    if (childLayer != nullptr && building->getItemId() != buildingType) removeChildLayer();
    // Stored before the description is checked: later notices and timers look the building up by
    // this id even if the rest of this call is skipped.
    buildingId = building->getId();
    buildingType = building->getItemId();
    const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
    if (desc == nullptr) return;
    UIMenuTopLayer::setUIMenu(desc->getName());
    updateBuildingUI(building);
    // Makes a child only when none is left, so a refresh of the same type reuses the existing
    // layer and just fills it again below.
    initChildLayer(building);
    if (childLayer != nullptr) childLayer->updateBuilding(building);
}

void NewBuildingLayer::onBuildingClicked(std::shared_ptr<Building> building, const std::string& /*name*/) {
    // Passes force as false, so a tap on the building already shown leaves its child layer as it
    // is.
    if (building != nullptr) updateBuilding(std::move(building), false);
}

void NewBuildingLayer::updateBuildingUI(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
    const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
    if (desc == nullptr || config == nullptr) return;

    // Worked out anew from the queues on each refresh, and before updateBuildingQueue is called,
    // since that returns at once unless the mode is kUpgrading.
    mode = isUpgrading(building) ? kUpgrading : kIdle;
    game::ui::setVisible(frameWidget, N::kQueuePanel, mode == kUpgrading);
    if (upgradeButton != nullptr) {
        upgradeButton->setVisible(true);
        // The idle title comes first; during an upgrade updateBuildingQueue then replaces it with
        // the action that fits.
        setTitle(upgradeButton, "B100006");
    }
    updateBuildingQueue();

    game::ui::setImage(frameWidget, N::kIcon, desc->getIcon());
    const int level = building->getLevel();
    const int maxLevel = desc->getMaxLevel();
    game::ui::setRawText(frameWidget, N::kLevel, std::to_string(level) + "/" + std::to_string(maxLevel));
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(frameWidget, N::kLevelBar)) {
        bar->setVisible(true);
        // Level 7 of 20 fills 35 percent. Multiplying by 100.0 keeps the fraction, and a maximum
        // of 0 gives an empty bar instead of a division by zero.
        const double percent = maxLevel != 0 ? level * 100.0 / maxLevel : 0.0;
        bar->setPercent(static_cast<float>(percent));
    }
    if (deconstructButton != nullptr) {
        deconstructButton->setVisible(config->getDestroyTime() > 0);
        // Back from cancelling to deconstructing once no upgrade runs.
        if (mode == kIdle) setTitle(deconstructButton, "B100010");
    }

    const bool maxed = level == maxLevel;
    if (upgradeButton != nullptr) upgradeButton->setVisible(!maxed);
    // The notice and the upgrade button exclude each other: at the maximum level there is nothing
    // further to upgrade to.
    game::ui::setVisible(frameWidget, N::kMaxPanel, maxed);
    if (maxed) game::ui::setText(ui_get_child_widget(frameWidget, N::kMaxPanel), N::kMaxText, "140203");

    const std::shared_ptr<BuildingConfig> next = building->getNextConfig();
    // The clock marks a locked next level; without a next level it is hidden.
    game::ui::setVisible(frameWidget, N::kLockClock, next != nullptr && next->isLockForUpgrade());
}

void NewBuildingLayer::updateBuildingQueue() {
    if (mode != kUpgrading) return;
    // Looked up again on each call rather than kept, because an update from the server may have
    // replaced or removed the building or its queue since the last one.
    const std::shared_ptr<Building> building = findBuilding(buildingId);
    const std::shared_ptr<BuildingQueue> queue = getQueue(building);
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingDesc> desc =
        building != nullptr && tables != nullptr ? tables->getBuildingDesc(building->getItemId()) : nullptr;
    if (building == nullptr || queue == nullptr || desc == nullptr) return;

    // The upgrade ran out on the client's clock: the frame goes before the server's completion.
    if (serverNow() >= queue->getEndTime()) {
        // Nothing more is drawn after this, as the screen has been asked to go.
        closeSelf();
        return;
    }
    engine::Widget* panel = ui_get_child_widget(frameWidget, N::kQueuePanel);
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(panel, N::kQueueBar)) {
        bar->setPercent(queue->getCompletePercent());
    }
    // The text names the level being built, one above the present one: a building at level 7 is
    // announced with 8.
    const std::string text = game::ui::getText(
        "140202", std::vector<std::string>{toThousandSeparatorString(building->getLevel() + 1),
                                           game::ui::getText(desc->getName()),
                                           getTimestampDeviationString(queue->getEndTime(), true)});
    game::ui::setRawText(panel, N::kQueueText, game::ui::getText(text));

    if (deconstructButton != nullptr) {
        deconstructButton->setVisible(true);
        setTitle(deconstructButton, "B100034");
    }
    if (upgradeButton == nullptr) return;
    const char* caption = nullptr;
    // The first action that applies wins, in the order help, speed-up, free. onClick tests in the
    // same order; if the two differed, the caption would name one action and the tap would do
    // another.
    if (queue->canHelp()) {
        caption = "B100008";
    } else if (queue->canSpeedup()) {
        caption = "B100002";
    } else if (queue->canFree()) {
        caption = "B100007";
    }
    // When no action applies, the button keeps the title it already has.
    if (caption == nullptr) return;
    upgradeButton->setVisible(true);
    setTitle(upgradeButton, caption);
}

std::shared_ptr<BuildingQueue> NewBuildingLayer::getQueue(const std::shared_ptr<Building>& building) {
    if (building == nullptr) return nullptr;
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return nullptr;
    for (const auto& entry : city->getBuildingQueues()) {
        const std::shared_ptr<BuildingQueue>& queue = entry.second;
        // A matching id is not enough: a queue that is not busy is passed over, so it does not put
        // the screen into kUpgrading.
        if (queue != nullptr && queue->getBuildingId() == building->getId() && queue->isBusy()) return queue;
    }
    return nullptr;
}

// Shares getQueue's test, so the mode and the queue shown can never follow different rules.
bool NewBuildingLayer::isUpgrading(const std::shared_ptr<Building>& building) { return getQueue(building) != nullptr; }

void NewBuildingLayer::removeChildLayer() {
    // A cross cast: BuildingChildLayer and the touch node are separate bases of the same object,
    // so the scene's side of it has to be found at run time.
    auto* node = dynamic_cast<TouchChainNode*>(childLayer);
    // Cleared before the node is taken apart, so nothing called on the way sees a half-removed
    // child, and initChildLayer is free to make the next one.
    childLayer = nullptr;
    if (node == nullptr) return;
    // The chain finds its entry by priority, the kChildTag given in initChildLayer. It is read
    // while the node is still held by its parent.
    removeTouchChainNode(node->getTouchChainPriority());
    node->onHide();
    // Comes last because leaving the parent may release the last reference to the node.
    node->removeFromParent();
}

void NewBuildingLayer::initChildLayer(std::shared_ptr<Building> building) {
    if (childLayer != nullptr) return;
    BuildingChildLayer* made = BuildingChildLayerFactory::getBuildingChildLayer(building);
    // A type for which the factory makes no layer simply shows the frame alone.
    if (made == nullptr) return;
    auto* node = dynamic_cast<TouchChainNode*>(made);
    if (node == nullptr) {
        // Not a screen layer: nothing holds it, so it goes with the release pool.
        ENGINE_ASSERT_LOG();
        return;
    }
    // Stored only once the cast has succeeded, so a non-null childLayer is always a node that can
    // be put into the scene.
    childLayer = made;
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(engine::Vec2(0, 0));
    node->setContentSize(engine::Size(kDesignWidth, childLayerHeight));
    node->setLocalZOrder(kChildTag);
    // Must be set before addTouchChainNode, and must stay the same afterwards, since
    // removeChildLayer takes the node out by this priority.
    node->setTouchChainPriority(kChildTag);
    node->setTag(kChildTag);
    node->setVisible(true);
    node->setTouchChainEnabled(true);
    addChild(node, kChildTag, kChildTag);
    addTouchChainNode(node);
    screen_parts::showList(node, true);
}

// ---- Taps.

bool NewBuildingLayer::onClick(engine::Touch* touch) {
    // While the deconstruct window is open it takes all taps: one outside it or on its close
    // button hides it, the others go to its own handler. Returning true keeps the buttons
    // underneath from reacting as well.
    if (deconstructWindow != nullptr && deconstructWindow->isVisible()) {
        if (!ui_is_clicked(deconstructWindow, touch) ||
            ui_child_button_is_clicked(deconstructWindow, DeconstructNames::kClose, touch)) {
            hideDeconstructWindow();
        } else {
            onDeconstructWindowClicked(touch);
        }
        return true;
    }

    if (ui_child_button_is_clicked(frameWidget, N::kDeconstructButton, touch)) {
        // One button with two meanings: idle opens the deconstruct window, otherwise it asks
        // whether to cancel the upgrade.
        if (mode == kIdle) {
            showDeconstructWindow();
            return true;
        }
        const std::shared_ptr<BuildingQueue> queue = getQueue(findBuilding(buildingId));
        // The upgrade may have ended since the last refresh; the tap is then used up without
        // effect.
        if (queue == nullptr) return true;
        const int queueId = queue->getId();
        // Captures the queue's id and nothing of this layer, because the player may confirm after
        // the layer is gone.
        engine::Call* confirm = engine::Call::create([queueId] {
            BuildingDataManager* city = BuildingDataManager::getInstance();
            // Checked again at the moment of confirming: the queue may have disappeared while the
            // question was open.
            if (city == nullptr || city->getBuildingQueue(queueId) == nullptr) return;
            BuildingManager::getInstance()->doCancelUpgrade(queueId);
            closeSelf();
        });
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showConfirmWindow("A200082", "A200083", confirm, nullptr, "B100033", "B100034", nullptr);
        }
        return true;
    }

    if (ui_child_button_is_clicked(frameWidget, N::kUpgradeButton, touch)) {
        const std::shared_ptr<Building> building = findBuilding(buildingId);
        if (mode == kIdle) {
            if (building == nullptr) return true;
            const std::shared_ptr<BuildingConfig> next = building->getNextConfig();
            // A locked next level leads to the window explaining the lock, and the upgrade layer
            // is not opened.
            if (next != nullptr && next->isLockForUpgrade()) {
                GoldStoreLockedWindow* window = GoldStoreLockedWindow::create();
                if (window != nullptr) {
                    window->showWindow(next);
                    if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
                }
                return true;
            }
            MainScene* scene = mainScene();
            NewBuildingUpgradeLayer* upgrade = scene != nullptr ? scene->getNewBuildingUpgradeLayer() : nullptr;
            if (upgrade != nullptr) {
                // The upgrade layer is filled before it is shown, so it does not appear with the
                // contents of an earlier building.
                upgrade->updateUpgrade(buildingId);
                scene->showNewBuildingUpgradeLayer();
            }
            return true;
        }
        const std::shared_ptr<BuildingQueue> queue = getQueue(building);
        if (queue == nullptr) return true;
        if (queue->canHelp()) {
            // One help request at a time: further taps are swallowed until the wait has ended.
            if (helpWait.isWaiting()) return true;
            if (upgradeButton != nullptr) upgradeButton->setBright(false);
            if (deconstructButton != nullptr) deconstructButton->setBright(false);
            const int queueId = queue->getId();
            // The wait is tied to the upgrade button, and the request is handed over as an action
            // that carries a copy of the queue's id.
            helpWait.start(upgradeButton, [queueId] {
                AllianceManager::getInstance()->doCallAllianceHelp(AllianceManager::kHelpBuilding, queueId);
            });
        } else if (queue->canSpeedup()) {
            MainScene* scene = mainScene();
            BoostLayer* boost = scene != nullptr ? scene->getBoostLayer() : nullptr;
            if (boost != nullptr) {
                boost->updateBoostLayer(queue, BoostLayer::BUILDING, "201800", false);
                scene->showBoostLayer();
            }
        } else if (queue->canFree()) {
            // Compares ids rather than a plain flag, so a free finish for another queue is still
            // sent.
            if (freeSentFor == queue->getId()) return true;
            // Noted before the request goes out, so that a repeated tap already finds it set.
            freeSentFor = queue->getId();
            BuildingManager::getInstance()->doFree(queue->getId());
            // The screen closes without waiting for the answer to the free finish.
            closeSelf();
        }
        return true;
    }

    if (ui_child_is_clicked(frameWidget, N::kIconPanel, touch)) {
        NewBuildingDetailPopupLayer::showBuildingDetailInfo(buildingId, buildingType);
        return true;
    }
    // Tells the caller that the tap hit nothing here.
    return false;
}

// ---- Answers.

void NewBuildingLayer::onBuildingSuccess(const engine::Notice& /*object*/) {
    // An upgrade notice may concern a screen that is hidden or has not shown a building yet;
    // neither has anything to refresh.
    if (!isVisible() || buildingId < 1) return;
    // Forced, because an unforced call returns early for the building already on screen and the
    // new level would not appear.
    if (const std::shared_ptr<Building> building = findBuilding(buildingId)) updateBuilding(building, true);
}

void NewBuildingLayer::onBuildingQueueUpdated(const engine::Notice& /*object*/) {
    // Queue changes are forced through in the same way, so the mode, the titles and the child
    // layer follow the start or end of an upgrade.
    if (const std::shared_ptr<Building> building = findBuilding(buildingId)) updateBuilding(building, true);
}

void NewBuildingLayer::onCallHelpSuccess(const engine::Notice& /*object*/) {
    // Whatever "flag" says, the wait is over: the buttons come back.
    helpWait.answered();
}

// ---- Timers.

void NewBuildingLayer::update(float /*dt*/) {
    const uint64_t before = frameCount++;
    // Runs on frames 0, 2, 4 and so on, which moves the bar smoothly at half the cost; outside an
    // upgrade the call returns at once.
    if (before % 2 == 0) updateBuildingQueue();
}

void NewBuildingLayer::updatePerSecond(float /*dt*/) {
    if (buildingId < 1) return;
    // Refreshes the frame but not the child layer, and picks up an upgrade that began or ended
    // without a notice within about a second.
    if (const std::shared_ptr<Building> building = findBuilding(buildingId)) updateBuildingUI(building);
}

void NewBuildingLayer::closeSelf() {
    // Static and resolved through the main scene, so a confirmation can call it even when this
    // layer no longer exists.
    if (MainScene* scene = mainScene()) scene->closeNewBuildingLayer();
}
