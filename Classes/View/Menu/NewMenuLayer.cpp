/*
 * Builds the HUD, keeps it current and sends taps to its parts. Set-up registers the notice
 * handlers, builds the parts and does a first refresh; after that the per-frame update advances
 * one counter that paces both the deep-link check and the heavier refresh, while notices trigger
 * work in between. Scene mode, building edit mode and the world map's menu switch show or hide
 * parts through shared member pointers, which are null until a part is built. The scene mode is
 * read from the parent, so it is known only once the HUD hangs under a MainScene.
 */
#include "View/Menu/NewMenuLayer.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/WorldConstants.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "View/Notices.h"
#include <new>
#include <utility>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Plugin/NotificationSDK.h"
#include "View/MainScene.h"
#include "View/Menu/ResourceMenuWidget.h"
#include "View/Menu/WorldMenuWidget.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

// A multiple of both cadences, and where the counter starts again.
constexpr int32_t kFrameWrap = 30 * 60 * 60 * 24 * 365;
// The wrap is 946,080,000, below the 32-bit top of 2,147,483,647, so frame 946,079,999 is followed
// by frame 30. Both numbers divide by 10 and by 15; if a cadence changes, the wrap and this value
// must stay common multiples, and this one must stay above kSettingsFrame.
constexpr int32_t kFrameRestart = 30;

// The world menu's child whose visibility tells the full-screen state.
constexpr const char* kWorldMenuSwitch = "Button_26";

// A null node is the normal state of a part not built yet, so callers pass the members unchecked.
void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

}  // namespace

bool NewMenuLayer::isNewUser = false;

NewMenuLayer* NewMenuLayer::create() { return engine::initAutoreleased(new (std::nothrow) NewMenuLayer()); }

NewMenuLayer::NewMenuLayer() = default;

const std::vector<std::string>& NewMenuLayer::observedNotifications() {
    // A new notice needs an entry here and a branch in observe; with the entry alone it is
    // received and ignored.
    static const std::vector<std::string> names = {
        notice::kUiHeroInfoUpdated,
        notice::kUiGeneralLevelUpdated,
        notice::kUiMainUiUpdated,
        AllianceManager::kCallHelpOk,
        notice::kUiGetRecommendAlliance,
        UI_GET_ALLIANCE_INVITATION,
        notice::kUiGiftBagPushed,
        notice::kGuideCartoonPlay,
        notice::kGuideHasFinished,
        notice::kUiEnterBuildingEditMode,
        notice::kUiDidExitBuildingEditMode,
        notice::kUiFirstPurchaseStatusUpdated,
        notice::kUiFirstPurchaseRewardClaimed,
        notice::kUiGiftBagResourceDownloaded,
        notice::kUiGiftWindowResourceDownloaded,
        UI_ENTER_SERVER_MAP_SHOW,
        UI_ENTER_SERVER_MAP_HIDE,
        notice::kUiShowJoinAllianceRewardEffect,
        notice::kUiTaskPanelShowOrHide,
    };
    return names;
}

// Every name at once: the list of names may be gone at the exit.
NewMenuLayer::~NewMenuLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

void NewMenuLayer::observe() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    const std::vector<std::string>& names = observedNotifications();
    for (const std::string& name : names) {
        // The handlers that capture this hold a plain pointer and must not outlive the HUD, which
        // is why the destructor removes them.
        std::function<void(const engine::Notice&)> handler;
        if (name == notice::kUiHeroInfoUpdated || name == notice::kUiGeneralLevelUpdated) {
            handler = [this](const engine::Notice& object) { onUserUpdated(object); };
        } else if (name == notice::kUiMainUiUpdated) {
            handler = [this](const engine::Notice& object) { onMainUIUpdated(object); };
        } else if (name == notice::kUiEnterBuildingEditMode) {
            handler = [this](const engine::Notice& object) { onEnterBuildingEditMode(object); };
        } else if (name == notice::kUiDidExitBuildingEditMode) {
            handler = [this](const engine::Notice& object) { onExitBuildingEditMode(object); };
        } else if (name == UI_ENTER_SERVER_MAP_SHOW) {
            handler = [this](const engine::Notice& object) { onEnterServerMapShow(object); };
        } else if (name == UI_ENTER_SERVER_MAP_HIDE) {
            handler = [this](const engine::Notice& object) { onEnterServerMapHide(object); };
        } else if (name == AllianceManager::kCallHelpOk) {
            handler = [this](const engine::Notice& object) { onCallAllianceHelpUpdated(object); };
        } else if (name == notice::kUiTaskPanelShowOrHide) {
            handler = [this](const engine::Notice& object) { onTaskPanelShowOrHide(object); };
        } else if (name == notice::kUiFirstPurchaseStatusUpdated) {
            handler = [this](const engine::Notice& object) { onFirstPurchaseStatusUpdated(object); };
        } else if (name == notice::kUiFirstPurchaseRewardClaimed) {
            handler = [this](const engine::Notice& object) { onFirstPurchaseRewardClaimed(object); };
        } else if (name == notice::kGuideCartoonPlay) {
            handler = [this](const engine::Notice& object) { onGuideCartoonPlay(object); };
        } else if (name == notice::kGuideHasFinished) {
            handler = [this](const engine::Notice& object) { onGuideHasFinished(object); };
        } else if (name == notice::kUiGiftBagPushed) {
            handler = [this](const engine::Notice& object) { onGiftBagPushed(object); };
        } else if (name == notice::kUiGiftBagResourceDownloaded) {
            handler = [this](const engine::Notice& object) { onGiftBagResourceDownloaded(object); };
        } else if (name == notice::kUiGiftWindowResourceDownloaded) {
            handler = [this](const engine::Notice& object) { onGiftWindowResourceDownloaded(object); };
        } else if (name == notice::kUiGetRecommendAlliance) {
            handler = [this](const engine::Notice& object) { onGetRecommendAllianceUpdated(object); };
        } else if (name == UI_GET_ALLIANCE_INVITATION) {
            handler = [this](const engine::Notice& object) { onAllianceInvitationUpdated(object); };
        } else if (name == notice::kUiShowJoinAllianceRewardEffect) {
            handler = [this](const engine::Notice& object) { onShowJoinAllianceRewardEffect(object); };
        } else {
            // A name without a handler of its own is still observed, in its place.
            handler = [](const engine::Notice&) {};
        }
        center.addObserver(this, std::move(handler), name);
    }
}

bool NewMenuLayer::init() {
    // The base comes first: if it fails, nothing is observed or built.
    if (!TouchChainNodeLayer::init()) return false;
    isNewUser = NewTutorialConfig::isInNewUserTutorial();
    // Observing starts before the parts exist, so a handler has to cope with null parts.
    observe();
    setTouchChainEnabled(true);
    setRemoveableOnHide(false);
    frameCounter = 0;
    setContentSize(visibleSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));

    // The profile has to come before the queue panel, which hangs from the profile's y; the other
    // way round the panel would be placed from the top of the layer.
    initProfile();
    initWorldMenu();
    initKingdomMenu();
    initAds();
    initQueuePanel();
    initGiftBagWidget();
    initSystemNoticeWidget();
    initWorldDistanceWidget();
    initUIAnimation();

    // Fills the HUD at once instead of leaving it to the first frame. The HUD has no parent yet,
    // so getMainScene gives null during this pass.
    updateInfo();
    updateMainUI();

    scheduleUpdate();
    // Runs once a second on a timer of its own, apart from the frame counter.
    schedule([this](float dt) { updateServerMapWidget(dt); }, 1.0f, "server_map_widget");
    return true;
}

// Frame 0 does both the deep-link check and the refresh, frame 10 only the refresh, frame 15 only
// the check, and frame 30 both again. showUIOnEnter must run before the counter is advanced, so
// that both decisions use the same frame number.
void NewMenuLayer::update(float) {
    showUIOnEnter();
    updateWorldDistanceWidget();
    const int32_t n = frameCounter;
    // Long before the counter would overflow it starts again at 30, keeping
    // both cadences and never meeting the settings frame again.
    frameCounter = n + 1 < kFrameWrap ? n + 1 : kFrameRestart;
    if (n % kRefreshFrames != 0) return;
    updateInfo();
    updateMainUI();
    updateKingdomWarCountdown();
    tryShowRichBag();
    tryShowRichWindow();
    tryShowRate();
    tryShowJoinAlliance();
    initFirstPurchaseGift();
}

void NewMenuLayer::showUIOnEnter() {
    const int32_t n = frameCounter;
    if (n % kEnterCheckFrames != 0) return;
    GameUser* user = GameUser::getInstance();
    // This tests for one exact frame: if the user or the scene is missing on it, this HUD does not
    // open the settings screen later. The request is cleared only after the screen was asked to
    // show, so without a scene it stays set.
    if (n == kSettingsFrame && user != nullptr && user->getOpenSettingLayerOnLoadingFinished()) {
        if (MainScene* scene = getMainScene()) {
            scene->setTouchChainEnabled(false);
            scene->showSettingLayer();
            scene->setTouchChainEnabled(true);
            user->setOpenSettingLayerOnLoadingFinished(false);
        }
        // Skips the deep link on this frame, so the two do not open screens together; the next
        // check comes on frame 30.
        return;
    }
    NotificationSDK* const sdk = NotificationSDK::getInstance();
    if (!sdk) return;
    const std::string action = sdk->getLatestAction();
    // The result is ignored, since an action without a table entry simply opens nothing.
    if (MainScene* scene = getMainScene()) runShortcutAction(action, scene);
}

void NewMenuLayer::updateMainUI() {
    // Each part skips itself while it is not built; the task panel refreshes
    // last.
    updateCityBuff();
    updateEvent();
    updateAllianceHelp();
    updateAlarm();
    updateMarchInfo();
    updateTaskInfo();
}

void NewMenuLayer::onMainUIUpdated(const engine::Notice&) {
    updateMainUI();
    // Only the notice adds this reward step; the refresh on every tenth frame calls updateMainUI
    // alone.
    onJoinAllianceRewardUpdated();
}

// Sets the visibility of the parts from the mode, then hangs the queue panel. Without a main scene
// nothing changes and laidOutMode keeps its old value.
void NewMenuLayer::switchSceneMode() {
    MainScene* scene = getMainScene();
    if (scene == nullptr) return;
    if (worldMenu != nullptr) worldMenu->switchSceneMode();
    const int mode = static_cast<int>(scene->getSceneMode());
    laidOutMode = mode;
    const bool city = mode == MainScene::City;
    const bool world = mode == MainScene::World;
    const bool kingdom = mode == MainScene::KingdomMap;
    const bool server = mode == MainScene::ServerMap;
    const bool tips = canShowVillageTips();

    setShown(profilePanel, city);
    setShown(worldMenu, !city);
    LocalDataManager* local = LocalDataManager::getInstance();
    // A missing LocalDataManager counts as the task guide being off, so the panel stays hidden
    // even in the city.
    setShown(taskPanel, city && local != nullptr && local->isTaskGuideOn());
    setShown(taskArmature, city);
    for (engine::Node* node : {giftBagWidget, joinAllianceWidget, questWidget}) setShown(node, city);
    // These five follow canShowVillageTips, not the mode alone: even in the city they stay hidden
    // from the entrance until the unlock guide is done.
    for (engine::Node* node : {eventPanel, onlinePrizeWidget, firstPurchaseWidget, casinoWidget, blogWidget}) {
        setShown(node, tips);
    }
    setShown(queuePanel, city || world);
    setShown(cityBuffPanel, city || world);
    setShown(kingdomMenu, kingdom);
    setShown(kingdomWarPanel, kingdom);
    if (coordinatesBox != nullptr) {
        coordinatesBox->setVisible(world);
        // Drops a fade still running on the box when the world map is left.
        if (!world) coordinatesBox->stopAllActions();
    }
    setShown(serverEventPanel, server);
    // Hidden whatever the mode, so a mode change never brings the server entry back by itself.
    setShown(serverEnterWidget, false);
    // These panels are only hidden here. On a return to the city or the world map this method does
    // not show them again; that is left to their own updates.
    if (kingdom || server) {
        for (engine::Node* node : {allianceHelpPanel, alarmPanel, marchInfoPanel}) setShown(node, false);
    }
    for (engine::Node* node : uiAnimations) setShown(node, city);

    if (queuePanel == nullptr) return;
    // The panel hangs from the block on top in each mode: the profile in the city, the world menu
    // on the world map. Without that block it uses the layer's top, or 107 below it on the world
    // map, so a layer 960 high gives 853.
    if (city) placeQueuePanel(profilePanel != nullptr ? profilePanel->getPositionY() : visibleSize.height);
    if (world) {
        placeQueuePanel(worldMenu != nullptr ? worldMenu->getPositionY() : visibleSize.height - kWorldMenuDrop);
    }
}

void NewMenuLayer::showWorldMapAllMenu() {
    if (worldMenu == nullptr) return;
    worldMenu->showAllMenu();
    setShown(queuePanel, true);
    setShown(cityBuffPanel, true);
    worldMapAllMenuShown = true;
}

// The mirror of showWorldMapAllMenu: a part handled in one must be handled in the other, or it
// would stay hidden or shown after a switch.
void NewMenuLayer::hideWorldMapAllMenu() {
    if (worldMenu == nullptr) return;
    worldMenu->hideAllMenu();
    setShown(queuePanel, false);
    setShown(cityBuffPanel, false);
    worldMapAllMenuShown = false;
}

bool NewMenuLayer::isShowWorldMapAllMenu() {
    MainScene* scene = getMainScene();
    // The full-screen state exists only on the world map, so another mode, or a HUD without a main
    // scene, counts as showing its menus.
    if (scene == nullptr || scene->getSceneMode() != MainScene::World) return true;
    if (worldMenu == nullptr || !worldMenu->isVisible()) return false;
    // Reads what the menu shows now, not worldMapAllMenuShown, which only remembers the last show
    // or hide call.
    engine::Widget* button = engine::seekWidgetByName(worldMenu, kWorldMenuSwitch);
    return button != nullptr && button->isVisible();
}

// Null when there is no parent or it is not a MainScene, so callers must test the result.
MainScene* NewMenuLayer::getMainScene() { return dynamic_cast<MainScene*>(getParent()); }

bool NewMenuLayer::isVillageMode() {
    MainScene* scene = getMainScene();
    return scene != nullptr && scene->getSceneMode() == MainScene::City;
}

bool NewMenuLayer::isWorldMapMode() {
    MainScene* scene = getMainScene();
    return scene != nullptr && scene->getSceneMode() == MainScene::World;
}

// Like the two tests above, false without a main scene; a false isVillageMode therefore does not
// prove that a map is shown.
bool NewMenuLayer::isKingdomOrServerMapMode() {
    MainScene* scene = getMainScene();
    if (scene == nullptr) return false;
    const MainScene::SceneMode mode = scene->getSceneMode();
    return mode == MainScene::KingdomMap || mode == MainScene::ServerMap;
}

void NewMenuLayer::onEnterBuildingEditMode(const engine::Notice&) {
    // Set first, so the refresh and the prompt tries below already see the edit mode.
    inBuildingEditMode = true;
    for (engine::Node* node : {cityBuffPanel, queuePanel, onlinePrizeWidget, firstPurchaseWidget, casinoWidget,
                               blogWidget, giftBagWidget, recommendWindow, questWidget, taskPanel}) {
        setShown(node, false);
    }
    updateMainUI();
    tryShowRate();
    tryShowJoinAlliance();
}

void NewMenuLayer::onExitBuildingEditMode(const engine::Notice&) {
    // Cleared before canShowAllTips is asked, since after the entrance that answers false while
    // the edit mode lasts; cleared later, the four tips and the task panel would stay hidden.
    inBuildingEditMode = false;
    setShown(cityBuffPanel, true);
    setShown(queuePanel, true);
    const bool all = canShowAllTips();
    for (engine::Node* node : {onlinePrizeWidget, firstPurchaseWidget, casinoWidget, blogWidget}) setShown(node, all);
    // Comes back only if the pack offer was shown during this HUD's life; otherwise the widget,
    // built at set-up, stays hidden.
    setShown(giftBagWidget, richBagShown);
    setShown(recommendWindow, true);
    setShown(questWidget, true);
    LocalDataManager* local = LocalDataManager::getInstance();
    setShown(taskPanel, all && local != nullptr && local->isTaskGuideOn());
    updateMainUI();
    tryShowRate();
    tryShowJoinAlliance();
}

// ---- Queue panel.

void NewMenuLayer::initQueuePanel() {
    if (queuePanel != nullptr) return;
    queuePanel = QueuePanelWidget::create();
    if (queuePanel == nullptr) return;
    // placeQueuePanel relies on this bottom-left anchor when it subtracts the panel's height.
    queuePanel->setAnchorPoint(engine::Vec2(0, 0));
    queuePanel->setLocalZOrder(kQueuePanelZOrder);
    addChild(queuePanel);
    placeQueuePanel(profilePanel != nullptr ? profilePanel->getPositionY() : visibleSize.height);
}

void NewMenuLayer::placeQueuePanel(float top) {
    if (queuePanel == nullptr) return;
    if (auto* queues = dynamic_cast<QueuePanelWidget*>(queuePanel)) queues->setBaseHeight(top);
    // The y set is the lower edge: a top of 900 and a height of 120 give 780, so the upper edge
    // lies at 900.
    queuePanel->setPosition(engine::Vec2(0, top - queuePanel->getContentSize().height));
}

bool NewMenuLayer::onQueuePanelClicked(engine::Touch* touch) {
    // Casting a null panel gives null too, so one test covers a panel that is missing and one of
    // another type.
    auto* queues = dynamic_cast<QueuePanelWidget*>(queuePanel);
    return queues != nullptr && queues->onClick(touch);
}

// ---- Taps.

bool NewMenuLayer::onClick(engine::Touch* touch) {
    // The first part to take the tap ends the search, so where parts overlap the earlier one wins,
    // and moving a line changes who gets the tap. False means that no part took it.
    if (touch == nullptr) return false;
    // In the HUD's order: the alliance recommendation, the profile block, the
    // world menu, the queue panel, the status buttons, the side widgets, the
    // task panel, the kingdom pin legend, the quest widget, the distance
    // arrow, the server entry, then the visible gift bag, rating and
    // join-alliance widgets. Only the built parts are asked.
    if (onRecommendWindowClicked(touch)) return true;
    if (onProfileClicked(touch)) return true;
    if (onWorldMenuClicked(touch)) return true;
    if (onQueuePanelClicked(touch)) return true;
    if (onAdsClicked(touch)) return true;
    if (onOnlinePrizeGiftClicked(touch)) return true;
    if (onCasinoWidgetClicked(touch)) return true;
    if (onBlogWidgetClicked(touch)) return true;
    if (onFacebookLikeWidgetClicked(touch)) return true;
    if (onFirstPurchaseGiftClicked(touch)) return true;
    if (onTaskPanelClicked(touch)) return true;
    if (onPinExampleClicked(touch)) return true;
    if (onMenuQuestClicked(touch)) return true;
    if (onWorldDistanceWidgetClicked(touch)) return true;
    if (onEnterServerWidgetClicked(touch)) return true;
    return onVisibleSideWidgetsClicked(touch);
}
