/*
 * Runs the screen on which a building is constructed or upgraded or a technology is researched.
 * Each entry point creates the shared command and detail widgets and stores a closure in
 * doUpdateFunc that redraws the screen for its target; notifications about items and resources run
 * that closure again. The detail layer is filled first and judges the requirements, and the
 * command widget then offers the normal or the instant command. Clicks come back through
 * callbacks, which send the request. Instant research waits for its answer before closing, while
 * construction, upgrade and normal research close the screens straight after sending.
 */
#include "View/Building/NewBuildingUpgradeLayer.h"

#include <cmath>
#include <memory>
#include <new>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Config/DataConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/ResearchQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/UserManager.h"
#include "View/Building/BuildingUpgradeDetailLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

// Item id of the one building type that can trigger the shield warning.
constexpr int kStrongholdType = 100000;

// The open screen, looked up when a confirmation answers: the screen may
// have closed while the window was up.
NewBuildingUpgradeLayer* openScreen() {
    // The dynamic_cast also yields null if the child under this tag is some other kind of layer.
    MainScene* scene = mainScene();
    return scene != nullptr ? dynamic_cast<NewBuildingUpgradeLayer*>(
                                  scene->getChildByTag(screen_tag::kNewBuildingUpgradeLayer))
                            : nullptr;
}

// Closes this screen first and then the one it was opened from, which the caller names as a
// MainScene method. The calling screen may no longer exist afterwards, so callers make this their
// last step.
void closeWith(void (MainScene::*closeBehind)()) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    scene->closeNewBuildingUpgradeLayer();
    (scene->*closeBehind)();
}

}  // namespace

NewBuildingUpgradeLayer* NewBuildingUpgradeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingUpgradeLayer());
}

NewBuildingUpgradeLayer::~NewBuildingUpgradeLayer() {
    // The observers hold lambdas that capture this, so they have to go before the object does; a
    // later notice would otherwise call into freed memory.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    doUpdateFunc = nullptr;
}

bool NewBuildingUpgradeLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    setContentSize(engine::Size(visibleSize.width, visibleSize.height));
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onItemListUpdated(o); }, PushItemListHandler::kPushed);
    center.addObserver(
        this, [this](const engine::Notice& o) { onResourceUpdated(o); }, UI_RESOURCE_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& o) { onResearchCompleted(o); }, notice::kUiResearchCompleteOk);
    center.addObserver(
        this, [this](const engine::Notice& o) { onResearchQueueUpdated(o); }, kResearchQueueUpdated);
    addScreenBackground(this, rootWidget, kRootLayout, engine::Size(visibleSize.width, visibleSize.height));
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height), kMaskZOrder);
    // Only the two error notices are registered here. Success arrives by another way:
    // onResearchCompleted calls answered() on the wait.
    instantWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // Both outcomes lift the mask first. An answered request closes the screen; any other end
    // keeps it open and redraws it, so the player sees the current state and can try again.
    instantWait.setOnEnd([this](RequestWait::End end) {
        if (maskLayer != nullptr) maskLayer->setVisible(false);
        if (end == RequestWait::End::Answered) {
            if (MainScene* scene = mainScene()) scene->closeNewBuildingUpgradeLayer();
            return;
        }
        // The closure is empty until one of the update methods has set it, and calling an empty
        // std::function throws.
        if (doUpdateFunc) doUpdateFunc();
    });
    return true;
}

// ---- What the screen shows.

void NewBuildingUpgradeLayer::updateConstruction(int lot, int buildingType) {
    // An unknown building type leaves the screen without title, widgets or redraw closure.
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (!desc) return;
    addUIMenu(desc->getName());
    initCommand();
    initDetailLayer();
    // Captures plain ids and looks the description up on each run, so a redraw works from the
    // current config. The target is the building's lowest level, since nothing stands on the lot
    // yet.
    doUpdateFunc = [this, lot, buildingType] {
        const std::shared_ptr<BuildingDesc> d = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
        if (!d || commandWidget == nullptr || detailLayer == nullptr) return;
        const std::shared_ptr<BuildingConfig> first = BuildingConfig::getBuildingConfig(buildingType, d->getMinLevel());
        // Must come before the two requirement questions below, because the detail layer answers
        // them for the target it was last given.
        detailLayer->updateDetail(BUILDING_COMMAND_CONSTRUCT, first);
        commandWidget->setBuildingPositionId(lot);
        // Requirements met offers the normal command. Otherwise the instant command is offered,
        // with a flag saying whether the instant requirements hold.
        if (detailLayer->isFullFillUpgradeRequirements()) {
            commandWidget->updateCommand(BUILDING_COMMAND_CONSTRUCT, first);
        } else {
            commandWidget->updateInstantCommand(BUILDING_COMMAND_CONSTRUCT, first,
                                                detailLayer->isFullFillInstantUpgradeRequirements());
        }
        resetSize();
    };
    doUpdateFunc();
}

void NewBuildingUpgradeLayer::updateUpgrade(int buildingId) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> building = city != nullptr ? city->getBuilding(buildingId) : nullptr;
    const std::shared_ptr<BuildingDesc> desc = building ? building->getBuildingDesc() : nullptr;
    if (!desc) return;
    addUIMenu(desc->getName());
    initCommand();
    initDetailLayer();
    // The captured shared_ptr keeps the building object alive as long as the closure does. The
    // next level's config is fetched on every run, so a redraw after a level change aims at the
    // new next level.
    doUpdateFunc = [this, buildingId, building] {
        if (commandWidget == nullptr || detailLayer == nullptr) return;
        const std::shared_ptr<BuildingConfig> next = building->getNextConfig();
        detailLayer->updateDetail(BUILDING_COMMAND_UPGRADE, next);
        if (detailLayer->isFullFillUpgradeRequirements()) {
            commandWidget->updateCommand(BUILDING_COMMAND_UPGRADE, next);
        } else {
            commandWidget->updateInstantCommand(BUILDING_COMMAND_UPGRADE, next,
                                                detailLayer->isFullFillInstantUpgradeRequirements());
        }
        commandWidget->setBuildingDataId(buildingId);
        resetSize();
    };
    doUpdateFunc();
}

void NewBuildingUpgradeLayer::updateResearch(int id) {
    const ScienceDesc* desc = ConfigManager::getInstance()->getScienceDesc(id);
    if (desc == nullptr) return;
    // A non-zero techId marks this as a research screen; onResearchQueueUpdated relies on it.
    techId = id;
    addUIMenu(desc->getName());
    initCommand();
    initDetailLayer();
    updateResearchInfo(id);
}

// Kept apart from updateResearch so that queue changes can redraw the screen without adding the
// title menu again.
void NewBuildingUpgradeLayer::updateResearchInfo(int id) {
    doUpdateFunc = [this, id] {
        if (commandWidget == nullptr || detailLayer == nullptr) return;
        detailLayer->updateDetail(BUILDING_COMMAND_RESEARCH, id);
        BuildingDataManager* city = BuildingDataManager::getInstance();
        const std::shared_ptr<ResearchQueue> queue = city != nullptr ? city->getResearchQueueByTechId(id) : nullptr;
        // A running queue for this technology takes precedence over the requirements, which matter
        // only for starting. An idle or missing queue falls through to the normal or instant
        // command.
        if (queue && queue->isBusy()) {
            commandWidget->updateResearchQueue(id);
        } else if (detailLayer->isFullFillUpgradeRequirements()) {
            commandWidget->updateResearchCommand(id);
        } else {
            commandWidget->updateInstantResearchCommand(id, detailLayer->isFullFillInstantUpgradeRequirements());
        }
        resetSize();
    };
    doUpdateFunc();
}

void NewBuildingUpgradeLayer::updateResearchOnQueueFinished(int id) { updateResearchInfo(id); }

// ---- Notifications.

void NewBuildingUpgradeLayer::onItemListUpdated(const engine::Notice& /*object*/) { doUpdateFunc(); }

void NewBuildingUpgradeLayer::onResourceUpdated(const engine::Notice& /*object*/) { doUpdateFunc(); }

void NewBuildingUpgradeLayer::onResearchQueueUpdated(const engine::Notice& /*object*/) {
    // Construction and upgrade screens leave techId at 0 and ignore research queue changes.
    if (techId != 0) updateResearchInfo(techId);
}

void NewBuildingUpgradeLayer::onResearchCompleted(const engine::Notice& /*object*/) { instantWait.answered(); }

bool NewBuildingUpgradeLayer::onClick(engine::Touch* touch) {
    // While a request is under way the click is swallowed as handled, so a second tap cannot send
    // the same request twice.
    if (isSelfRequesting() || RequestingSprite::hasRequestingSprite(this)) return true;
    return commandWidget != nullptr && commandWidget->onClick(touch);
}

// ---- Layout.

void NewBuildingUpgradeLayer::initCommand() {
    if (commandWidget == nullptr) {
        commandWidget = BuildingCommandWidget::create();
        if (commandWidget == nullptr) return;
        const float k = commandWidget->getContentSize().height;
        // Directly beneath the resource menu: with a visible height of 1136, a menu of 70 and a
        // widget of 200, y is 1136 - 70 - 200 = 866.
        commandWidget->setPosition(engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - k));
        commandWidget->setLocalZOrder(kCommandZOrder);
        addChild(commandWidget);
        // The callbacks capture this without owning it. The widget is a child of this screen, and
        // the ids it passes back are those set during the last redraw.
        commandWidget->onInstantConstructClicked = [this](int p, int t) { onInstantConstructClicked(p, t); };
        commandWidget->onConstructClicked = [this](int p, int t) { onConstructClicked(p, t); };
        commandWidget->onInstantUpgradeClicked = [this](int b) { onInstantUpgradeClicked(b); };
        commandWidget->onUpgradeClicked = [this](int b) { onUpgradeClicked(b); };
        commandWidget->onInstantResearchClicked = [this](int t) { onInstantResearchClicked(t); };
        commandWidget->onResearchClicked = [this](int t) { onResearchClicked(t); };
        commandWidget->onResearchCancelClicked = [this](int t) { onResearchCancelClicked(t); };
        commandWidget->onResearchBoostClicked = [this](int t) { onResearchBoostClicked(t); };
    }
    guideWidgets.emplace(kCommandWidgetName, commandWidget);
}

void NewBuildingUpgradeLayer::initDetailLayer() {
    // Without the command widget there is no height to lay out against, so no detail layer is
    // created either.
    if (commandWidget == nullptr) return;
    if (detailLayer != nullptr) return;
    detailLayer = BuildingUpgradeDetailLayer::create();
    if (detailLayer == nullptr) return;
    const float m = getUIResourceMenuHeight();
    const float k = commandWidget->getContentSize().height;
    detailLayer->setAnchorPoint(engine::Vec2(0, 0));
    detailLayer->setPosition(engine::Vec2(0, 0));
    // The detail layer takes what is left below the menu and the command widget, less the bottom
    // band. With the numbers 1136, 70 and 200 that is 866 minus kBottomBand.
    detailLayer->setContentSize(engine::Size(visibleSize.width, visibleSize.height - m - k - kBottomBand));
    detailLayer->setLocalZOrder(kDetailZOrder);
    detailLayer->setTouchChainPriority(kDetailZOrder);
    detailLayer->setVisible(true);
    detailLayer->setTouchChainEnabled(true);
    addChild(detailLayer);
    // Being a child only gets the layer drawn; this call adds it to the touch chain as well.
    addTouchChainNode(detailLayer);
}

// Runs at the end of every redraw because the command widget's height is read afresh: the normal,
// instant and queue commands need not be equally tall. Both widgets are then fitted to the new
// height.
void NewBuildingUpgradeLayer::resetSize() {
    if (commandWidget == nullptr) return;
    const float m = getUIResourceMenuHeight();
    const float k = commandWidget->getContentSize().height;
    commandWidget->setPosition(engine::Vec2(0, visibleSize.height - m - k));
    // Does nothing when the layer already exists; otherwise it gets a second chance to be created
    // here.
    initDetailLayer();
    if (detailLayer == nullptr) return;
    detailLayer->arrangeWidgets(static_cast<int>(m + k));
    detailLayer->setContentSize(engine::Size(visibleSize.width, visibleSize.height - m - k - kBottomBand));
}

// ---- Construction.

void NewBuildingUpgradeLayer::onInstantConstructClicked(int lot, int buildingType) {
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    const std::shared_ptr<BuildingConfig> first =
        desc ? BuildingConfig::getBuildingConfig(buildingType, desc->getMinLevel()) : nullptr;
    if (!first) return;
    const int gems = static_cast<int>(ItemConfig::diamondsForResourceAndTime(*first));
    // Checked before the question is put, so a player short of gems never reaches the
    // confirmation.
    if (!hasEnoughCoins(gems)) return;
    // The closure holds ids and not this screen, because the screen may have closed by the time
    // the player confirms. closeWith finds the scene for itself.
    UIManager::getInstance()->showConfirm(getInstantQueueContent(gems, 1), gems, [lot, buildingType] {
        BuildingManager::getInstance()->doConstructImmediate(lot, buildingType);
        closeWith(&MainScene::closeBuildingConstructionListLayer);
    }, nullptr);
}

void NewBuildingUpgradeLayer::onConstructClicked(int lot, int buildingType) {
    // The normal path needs a free builder queue and costs no gems, so it goes ahead without a
    // confirmation. If the queue check fails, the screen stays open.
    if (!BuildingController::getInstance()->checkIfCanUseBuildingQueue()) return;
    BuildingManager::getInstance()->doConstruct(lot, buildingType);
    closeWith(&MainScene::closeBuildingConstructionListLayer);
}

// ---- Upgrade.

bool NewBuildingUpgradeLayer::needsShieldWarning(int buildingId) const {
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    const std::shared_ptr<DataConfig> shield = ConfigManager::getInstance()->getDataConfig("shield_new");
    if (!building || !shield || building->getItemId() != kStrongholdType) return false;
    return building->getLevel() == static_cast<int>(std::floor(shield->getValue(1) - 1));
}

void NewBuildingUpgradeLayer::showShieldWarning(const std::function<void()>& action) {
    WindowController::getInstance()->showConfirmWindow("A200036", "A100022", engine::Call::create(action), nullptr,
                                                       "B100033", "B100034", nullptr);
}

void NewBuildingUpgradeLayer::onInstantUpgradeClicked(int buildingId) {
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    // With the shield config missing, needsShieldWarning would answer false and the upgrade would
    // go ahead unwarned, so the click is dropped here instead.
    if (!building || !ConfigManager::getInstance()->getDataConfig("shield_new")) return;
    const std::shared_ptr<BuildingConfig> next = building->getNextConfig();
    // No next config means there is no further level to price or to build.
    if (!next) return;
    const std::function<void()> action = [buildingId] {
        BuildingManager::getInstance()->doUpgradeImmediate(buildingId);
        closeWith(&MainScene::closeNewBuildingLayer);
    };
    const int gems = static_cast<int>(ItemConfig::diamondsForResourceAndTime(*next));
    if (needsShieldWarning(buildingId)) {
        showShieldWarning(action);
    } else if (hasEnoughCoins(gems)) {
        UIManager::getInstance()->showConfirm(getInstantQueueContent(gems, 1), gems, action, nullptr);
    }
}

void NewBuildingUpgradeLayer::onUpgradeClicked(int buildingId) {
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    if (!building || !ConfigManager::getInstance()->getDataConfig("shield_new")) return;
    // The queue is checked before the warning, so the player is not asked about an upgrade that
    // could not start.
    if (!BuildingController::getInstance()->checkIfCanUseBuildingQueue()) return;
    const std::function<void()> action = [buildingId] {
        BuildingManager::getInstance()->doUpgrade(buildingId);
        closeWith(&MainScene::closeNewBuildingLayer);
    };
    // The same action runs in both cases; the warning only puts a question in front of it.
    if (needsShieldWarning(buildingId)) {
        showShieldWarning(action);
    } else {
        action();
    }
}

// ---- Research.

void NewBuildingUpgradeLayer::onInstantResearchClicked(int id) {
    const ScienceInfoWrapper wrapper = BuildingController::getInstance()->getScienceInfoWrapper(id);
    // A technology without a next level has nothing to buy.
    if (wrapper.nextConfig == nullptr) return;
    const int gems = static_cast<int>(ItemConfig::diamondsForResourceAndTime(*wrapper.nextConfig));
    if (!hasEnoughCoins(gems)) return;
    UIManager::getInstance()->showConfirm(getInstantQueueContent(gems, 2), gems, [id] {
        // Unlike the building actions this one needs the screen itself, for its mask and its wait.
        // It is looked up again on confirmation, and if it has closed by then nothing is sent.
        if (NewBuildingUpgradeLayer* screen = openScreen()) screen->sendInstantResearch(id);
    }, nullptr);
}

void NewBuildingUpgradeLayer::sendInstantResearch(int id) {
    // One instant request at a time: a second confirmation during the wait is ignored.
    if (instantWait.isWaiting()) return;
    // The mask goes up before the wait starts. In the reverse order, a wait that ended inside
    // start would hide the mask first and then leave it showing.
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    // Refused before sending (its message is shown): nothing to wait for.
    instantWait.start(this, [id] { UserManager::getInstance()->doResearchImmediate(id); });
}

// Shared by cancelling research and asking the alliance for help. Both callers first make sure
// that no requesting sprite is present, and onClick ignores clicks while there is one, so requests
// do not overlap on this screen.
void NewBuildingUpgradeLayer::awaitResearchQueues(const char* answer, const std::function<void()>& send) {
    RequestingSprite::addRequestingSprite(this, answer, kResearchQueueUpdated, LOGIC_ERROR_MESSAGE,
                                          kResearchQueueUpdated, "", maskLayer, send);
}

void NewBuildingUpgradeLayer::onResearchClicked(int id) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<ResearchQueue> idle = city != nullptr ? city->getIdleResearchQueue() : nullptr;
    // Sends the id of an idle research queue, or 0 when there is none. The screens then close
    // without waiting for the answer.
    UserManager::getInstance()->doResearch(id, idle ? idle->getId() : 0);
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // From here on only the local scene pointer is used, because closing may destroy this screen.
    scene->closeNewBuildingUpgradeLayer();
    scene->closeBuildingResearchLayer();
    scene->closeNewBuildingLayer();
}

void NewBuildingUpgradeLayer::onResearchCancelClicked(int id) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<ResearchQueue> queue = city != nullptr ? city->getResearchQueueByTechId(id) : nullptr;
    if (!queue) return;
    // The id is copied out so that the confirmation depends neither on the queue object nor on
    // this screen.
    const int queueId = queue->getId();
    WindowController::getInstance()->showConfirmWindow(
        "A200086", "A200087", engine::Call::create([queueId] {
            NewBuildingUpgradeLayer* screen = openScreen();
            // Checked again at the moment of confirming: the screen may have closed, or another
            // request may have begun while the question was open.
            if (screen == nullptr || RequestingSprite::hasRequestingSprite(screen)) return;
            screen->awaitResearchQueues(notice::kUiResearchQueuesUpdated,
                                        [queueId] { UserManager::getInstance()->doCancelResearch(queueId); });
        }),
        nullptr, "B100033", "B100034", nullptr);
}

void NewBuildingUpgradeLayer::onResearchBoostClicked(int id) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<ResearchQueue> queue = city != nullptr ? city->getResearchQueueByTechId(id) : nullptr;
    if (!queue) return;
    // Help comes before speeding up: a queue that allows both asks the alliance first. A queue
    // that allows neither does nothing.
    if (queue->canHelp()) {
        if (RequestingSprite::hasRequestingSprite(this)) return;
        const int queueId = queue->getId();
        // The help answer carries no queue: the wait ends on the answer itself.
        awaitResearchQueues(AllianceManager::kCallHelpOk, [queueId] { AllianceManager::getInstance()->doCallAllianceHelp(2, queueId); });
    } else if (queue->canSpeedup()) {
        MainScene* scene = mainScene();
        BoostLayer* boost = scene != nullptr ? scene->getBoostLayer() : nullptr;
        if (boost == nullptr) return;
        // The boost layer is given its queue before it is shown, so it does not appear with an
        // earlier one.
        boost->updateBoostLayer(queue, 2, "201801", false);
        scene->showBoostLayer();
    }
}
