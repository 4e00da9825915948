#pragma once
// The HUD of the main scene (tag, local z-order and touch-chain priority
// 9010): it lies over the city and the maps for as long as the main scene
// lives. It holds the profile and resource block (layout
// "new/interface_new_01_1"), the queue panel hanging below it and the parts
// of the maps, status buttons and side widgets; it follows the scene's mode,
// the world map's full-screen switch and the building edit mode, and routes
// taps to its parts in a fixed order.
//
// Per-frame work counts frames from 0: the heavy refresh (profile, status
// panels, offers) on every tenth frame, the deep-link check on every
// fifteenth; the settings screen asked for at loading opens on frame 15.
//
// Made once by the main scene (create, then added as its child); widget
// pointers are borrowed from the HUD's own scene graph, and a part that was
// never made stays null and is skipped everywhere. GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "base/Value.h"
#include "View/TouchChainNodeLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Button;
class LoadingBar;
class Node;
class Text;
class Touch;
class Widget;
}  // namespace engine

class MainScene;
class MarchQueue;
class NewTutorialLayer;
class QuestDesc;
class ResourceMenuWidget;
class RewardContent;
class WorldMenuWidget;

class NewMenuLayer : public TouchChainNodeLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kTag = 9010;
    static constexpr const char* kProfileLayout = "new/interface_new_01_1";
    // Frames between two heavy refreshes and between two deep-link checks.
    static constexpr int kRefreshFrames = 10;
    static constexpr int kEnterCheckFrames = 15;
    // The frame on which the settings screen asked for at loading opens.
    static constexpr int kSettingsFrame = 15;
    // The pulses of the hero's points marker and of the VIP badge.
    static constexpr int kPointsPulseTag = 1001;
    static constexpr int kVipPulseTag = 1002;
    static constexpr int kProfileZOrder = 20;
    static constexpr int kQueuePanelZOrder = 10;
    // The world menu's place below the top of the layer.
    static constexpr float kWorldMenuDrop = 107;

    // Whether the new-user tutorial ran when the last HUD was made.
    static bool isNewUser;

    static NewMenuLayer* create();
    ~NewMenuLayer() override;

    bool init() override;
    void update(float dt) override;
    bool isWindowShowing() override { return false; }
    bool onClick(engine::Touch* touch) override;

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

    // ---- Tips, UI animations and tutorial hooks (NewMenuLayerTips.cpp).
    // The tips (city buff button, event panel, online prize and
    // first-purchase chests, casino and blog shortcuts) wait for the
    // tutorial's unlock cartoon "jiesuo" and then fly in.

    // The five animations of the HUD's widgets, cut from one shared sheet,
    // in the order they are registered.
    static const std::vector<std::string>& uiAnimationTable();
    // City animation records of this type are the HUD's decorations.
    static constexpr int kUIAnimationType = 100;
    static constexpr int kUIAnimationZOrder = 200;
    // The fly-in of the tips: its length, the line the status buttons come
    // in mirrored across, and its action's tag.
    static constexpr float kTipsFlyInSeconds = 0.3f;
    static constexpr float kTipsMirrorX = 640;
    static constexpr int kTipsFlyInTag = 1105;
    // The tutorial step keys the HUD answers itself.
    static constexpr const char* kGuideQueueFreeKey = "button_mianqueue_free";
    static constexpr const char* kGuideTipsKey = "button_main_tips";
    // Where the tutorial expects the tips button: a fixed screen point.
    static constexpr float kGuideTipsX = 1;
    static constexpr float kGuideTipsY = 147;

    // Registers the five animations, then builds the task panel, the side
    // widgets and, for a player who should see it, the help icon; nothing
    // after the first time.
    void showAnimation();
    bool hasShownAnimation() const { return animationShown; }
    const std::vector<std::string>& getUIAnimationNames() const { return uiAnimationNames; }
    // The decorations of the city animation table: the list is forgotten
    // (not removed) and built again from every record.
    void initUIAnimation();
    // One decoration; nothing unless the record is a HUD record with an
    // armature whose files exist, a movement and a position.
    void playUIAnimation(int animationId);
    const std::vector<engine::Node*>& getUIAnimations() const { return uiAnimations; }
    // Before the entrance every tip may show; after it only once the unlock
    // guide is done, in the city and outside building edit mode.
    bool canShowAllTips();
    // The same, asked for the city: before the entrance true in every mode.
    bool canShowVillageTips();
    // "guide_cartoon_play": the unlock cartoon shows the tips.
    void onGuideCartoonPlay(const engine::Notice& object);
    // "guide_has_finished": the city buff button, the event panel, the
    // alliance recommendation and the help icon.
    void onGuideHasFinished(const engine::Notice& object);
    // The tutorial's target on the HUD: the queue panel's free-finish button
    // for "button_mianqueue_free" (index 1), else the standard lookup.
    engine::Widget* getUIButton(int32_t* index) override;
    // For "button_main_tips" the button's box at the fixed point; else the
    // standard test.
    bool onGuideClick(engine::Touch* touch) override;
    // The button is visible, bright and the touch lies in its box placed
    // with its anchor at (1, 147).
    static bool isGuideTipsTouched(const engine::Widget* button, const engine::Touch* touch);

    // The deep-link check and the settings screen of the loading's end, on
    // every fifteenth frame.
    void showUIOnEnter();
    // Re-lays the HUD for the main scene's current mode.
    void switchSceneMode();
    // The mode the HUD was last laid out for; -1 before the first time.
    int getLaidOutMode() const { return laidOutMode; }
    // The world map's menus shown or hidden (its full-screen state); nothing
    // without the world menu.
    void showWorldMapAllMenu();
    void hideWorldMapAllMenu();
    // False only on the world map in its full-screen state.
    bool isShowWorldMapAllMenu();
    bool isAllMenuShown() const { return worldMapAllMenuShown; }

    bool isVillageMode();
    bool isWorldMapMode();
    bool isKingdomOrServerMapMode();
    MainScene* getMainScene();

    // The status panels and the task panel.
    void updateMainUI();
    void onMainUIUpdated(const engine::Notice& object);
    void onEnterBuildingEditMode(const engine::Notice& object);
    void onExitBuildingEditMode(const engine::Notice& object);
    bool isInBuildingEditMode() const { return inBuildingEditMode; }

    // ---- The profile and resource block.
    void initProfile();
    // Portrait, level, experience, power and VIP from the player's state;
    // nothing without the lord profile, the hero or the block.
    void updateInfo();
    void onUserUpdated(const engine::Notice& object);
    bool onProfileClicked(engine::Touch* touch);

    // ---- The queue panel.
    void initQueuePanel();
    bool onQueuePanelClicked(engine::Touch* touch);

    // ---- The world and server map parts.
    static constexpr const char* kCoordinatesLayout = "new/interface_new_05_1";
    static constexpr const char* kDistanceLayout = "new/world_map_32_1";
    static constexpr const char* kServerEnterLayout = "new/world_map_36_1";
    static constexpr int kWorldMenuZOrder = 500;
    // The coordinates box's fade-out.
    static constexpr int kCoordinateFadeTag = 1111;
    static constexpr float kCoordinateFadeSeconds = 2.0f;
    // The event type of the server map's event.
    static constexpr int kServerMapEventType = 3;
    void initWorldMenu();
    void initWorldDistanceWidget();
    bool onWorldMenuClicked(engine::Touch* touch);
    // The centre tile (x, y, server id); the flag is not used.
    void updateCoordinate(float x, float y, float serverId, bool moved);
    void showOrHideCoordinate(bool show);
    void adjustCoordinatePositionY(float y);
    void updateWorldDistanceWidget();
    bool onWorldDistanceWidgetClicked(engine::Touch* touch);
    void updateServerMapWidget(float dt);
    void onEnterServerMapShow(const engine::Notice& object);
    void onEnterServerMapHide(const engine::Notice& object);
    bool onEnterServerWidgetClicked(engine::Touch* touch);
    WorldMenuWidget* getWorldMenu() const { return worldMenu; }
    engine::Widget* getCoordinatesBox() const { return coordinatesBox; }
    engine::Widget* getWorldDistanceWidget() const { return worldDistanceWidget; }
    engine::Widget* getServerEventPanel() const { return serverEventPanel; }
    engine::Widget* getServerEnterWidget() const { return serverEnterWidget; }

    // ---- The kingdom map parts.
    static constexpr const char* kKingdomMenuLayout = "new/world_map_28_1";
    static constexpr const char* kKingdomWarLayout = "new/world_map_29_1";
    void initKingdomMenu();
    bool onPinExampleClicked(engine::Touch* touch);
    void togglePinType(int type, engine::Widget* row);
    void updateKingdomWarCountdown();
    engine::Widget* getKingdomMenu() const { return kingdomMenu; }
    engine::Widget* getKingdomWarPanel() const { return kingdomWarPanel; }

    // ---- The status buttons: city buff, march info, event panel, alarm and
    // alliance help (NewMenuLayerStatus.cpp).
    // The city buff button opens the city buff screen; the buff icons add
    // those of the kingdom titles the player holds on its world server; an
    // incoming march's alarm kind comes from the six march tests (none of
    // them: an attack).

    static constexpr const char* kStatusLayout = "new/interface_new_09_1";
    static constexpr const char* kEventLayout = "new/interface_new_08_1";
    static constexpr int kBuffIconTag = 555;
    static constexpr int kAlarmIconTag = 666;
    static constexpr int kWatchtowerType = 100300;
    // Alarm kinds.
    static constexpr uint8_t kAlarmAttack = 1;
    static constexpr uint8_t kAlarmScout = 2;
    static constexpr uint8_t kAlarmRallyAttack = 4;
    static constexpr uint8_t kAlarmReinforce = 8;
    static constexpr uint8_t kAlarmResourceHelp = 16;
    static constexpr uint8_t kAlarmRallyReinforce = 32;

    void initAds();
    bool onAdsClicked(engine::Touch* touch);
    void updateCityBuff();
    void updateEvent();
    void showEventPanel(engine::ValueVector list);
    void updateEventPanel(engine::ValueVector list, int index);
    void updateAllianceHelp();
    void updateAlarm();
    void updateMarchInfo();
    void onCallAllianceHelpUpdated(const engine::Notice& object);

    engine::Node* getCityBuffPanel() const { return cityBuffPanel; }
    engine::Node* getEventPanel() const { return eventPanel; }
    engine::Node* getAllianceHelpPanel() const { return allianceHelpPanel; }
    engine::Node* getAlarmPanel() const { return alarmPanel; }
    engine::Node* getMarchInfoPanel() const { return marchInfoPanel; }
    int getEventIndex() const { return eventIndex; }
    uint8_t getAlarmKinds() const { return alarmKinds; }
    const std::vector<std::string>& getAlarmIconNames() const { return alarmIconNames; }
    const std::map<std::string, std::string>& getShownBuffIcons() const { return shownBuffIcons; }
    int getUnlockGuideId() const { return unlockGuideId; }
    bool isUnlockGuideDone() const { return unlockGuideDone; }
    engine::Node* getGuideButton(const std::string& name) const;

    // ---- The task panel and the help icon (NewMenuLayerTask.cpp).
    struct RecommendQuest {
        int64_t id = 0;
        std::string tips;
    };

    static constexpr const char* kTaskLayout = "new/interface_new_03_1";
    static constexpr const char* kTaskArmature = "mission_guide";
    static constexpr int kTaskPulseTag = 1024;
    static constexpr int kTaskPanelZOrder = 100;
    static constexpr int kQuestWidgetZOrder = 40;

    void initTaskPanel();
    void updateTaskInfo();
    bool canShowTaskArmature();
    void initTaskHighlight();
    void initTaskArmature();
    bool onTaskPanelClicked(engine::Touch* touch);
    void onTaskPanelShowOrHide(const engine::Notice& object);
    void initQuestPanel();
    bool onMenuQuestClicked(engine::Touch* touch);
    engine::Node* getTaskPanel() const { return taskPanel; }
    engine::Node* getTaskArmature() const { return taskArmature; }
    engine::Node* getQuestWidget() const { return questWidget; }

    // ---- The side widgets (NewMenuLayerSide.cpp): chests, shortcuts, the
    // gift pack offer, the rating and join-alliance prompts and the notice
    // strip. Each set-up does nothing when its widget exists.
    static constexpr int kSideZOrder = 40;
    static constexpr int kSystemNoticeZOrder = 41;
    // The offer hangs this far below the top, the notice strip this far.
    static constexpr float kGiftBagDrop = 130;
    static constexpr float kSystemNoticeDrop = 270;
    // The prompts stand this far above the task panel's height.
    static constexpr float kPromptRise = 150;
    void initGiftBagWidget();
    void initSystemNoticeWidget();
    // Needs the task panel.
    void initOnlinePrizeGift();
    // Comes and goes with the first-purchase record; never in the new-user
    // tutorial.
    void initFirstPurchaseGift();
    void initCasinoWidget();
    void initBlogWidget();
    void initFacebookLikeWidget();
    void initRateWidget();
    // Needs the task panel.
    void initJoinAllianceWidget();
    void onFirstPurchaseStatusUpdated(const engine::Notice& object);
    void onFirstPurchaseRewardClaimed(const engine::Notice& object);
    // The offer widget shows the pushed pack, when it exists.
    void updateGiftBagWidget(int giftBagId);
    // Each false without its widget or while it is hidden.
    bool onOnlinePrizeGiftClicked(engine::Touch* touch);
    bool onCasinoWidgetClicked(engine::Touch* touch);
    bool onBlogWidgetClicked(engine::Touch* touch);
    bool onFacebookLikeWidgetClicked(engine::Touch* touch);
    bool onFirstPurchaseGiftClicked(engine::Touch* touch);
    // The gift bag, rating and join-alliance widgets, each only when visible.
    bool onVisibleSideWidgetsClicked(engine::Touch* touch);
    engine::Node* getOnlinePrizeWidget() const { return onlinePrizeWidget; }
    engine::Node* getGiftBagWidget() const { return giftBagWidget; }
    engine::Node* getRateWidget() const { return rateWidget; }
    engine::Node* getJoinAllianceWidget() const { return joinAllianceWidget; }
    engine::Node* getFirstPurchaseWidget() const { return firstPurchaseWidget; }
    engine::Node* getCasinoWidget() const { return casinoWidget; }
    engine::Node* getBlogWidget() const { return blogWidget; }
    engine::Node* getLikeWidget() const { return likeWidget; }
    engine::Node* getSystemNoticeWidget() const { return systemNoticeWidget; }

    // ---- Offers and prompts (NewMenuLayerOffers.cpp): the pushed pack's
    // offer and window, the rating and join-alliance prompts, the alliance
    // recommendation and the join-alliance reward. The tries run on every
    // tenth frame; each offer shows at most once per HUD life.
    static constexpr int kRecommendWindowZOrder = 9999;
    static constexpr float kRecommendWindowY = 150;
    // The recommendation is asked for this many seconds after the tutorial,
    // plus a whole number drawn from 0 to the spread.
    static constexpr int kRecommendDelaySeconds = 5;
    static constexpr int kRecommendDelaySpread = 10;
    static constexpr int kRecommendActionTag = 1200;
    void tryShowRichBag();
    void doShowRichBag(int giftBagId);
    void tryShowRichWindow();
    void tryShowRate();
    void tryShowJoinAlliance();
    void showAllianceRecommand();
    void onGiftBagPushed(const engine::Notice& object);
    void onGiftBagResourceDownloaded(const engine::Notice& object);
    void onGiftWindowResourceDownloaded(const engine::Notice& object);
    void onGetRecommendAllianceUpdated(const engine::Notice& object);
    void onAllianceInvitationUpdated(const engine::Notice& object);
    void onJoinAllianceRewardUpdated();
    void onShowJoinAllianceRewardEffect(const engine::Notice& object);
    void showJoinAllianceRewardEffect();
    bool onRecommendWindowClicked(engine::Touch* touch);
    bool isRichBagShown() const { return richBagShown; }
    bool isRichWindowShown() const { return richWindowShown; }
    bool isRichBagDownloading() const { return richBagDownloading; }
    bool isRichWindowDownloading() const { return richWindowDownloading; }
    const std::string& getRichBagDownloadId() const { return richBagDownloadId; }
    const std::string& getRichWindowDownloadId() const { return richWindowDownloadId; }
    bool isJoinAllianceRewardPending() const { return joinAllianceRewardPending; }
    engine::Node* getRecommendWindow() const { return recommendWindow; }

    int getFrameCounter() const { return frameCounter; }
    engine::Widget* getProfilePanel() const { return profilePanel; }
    engine::Button* getHeroPortraitButton() const { return heroPortraitButton; }
    ResourceMenuWidget* getCityResourceMenu() const { return cityResourceMenu; }
    engine::Node* getQueuePanel() const { return queuePanel; }

    // The names of the notifications the HUD observes, in registration order.
    static const std::vector<std::string>& observedNotifications();

protected:
    NewMenuLayer();

private:
    // The tips fly in; 0.3 s later the unlock guide counts as done.
    void showAllTips();
    // Whether the tutorial manager counts the step as done.
    static bool isGuideStepDone(int stepId);
    // Run when the HUD shows its tips: 0.3 s later the unlock guide counts as
    // done and "guide_waiting_update" tells the tutorial ("command" "jiesuo").
    void completeUnlockGuide();
    void observe();
    // The panel hangs from the y given.
    void placeQueuePanel(float top);
    void writeKingLine();
    // Anchored bottom-left, disabled and not touch-enabled (the HUD decides
    // its taps), placed, shown as the tips allow and added.
    void addLeftSideWidget(engine::Widget* widget, float x, float y);

    int32_t frameCounter = 0;
    int laidOutMode = -1;
    bool worldMapAllMenuShown = true;
    bool inBuildingEditMode = false;
    // showAnimation has run; never false again.
    bool animationShown = false;
    std::vector<std::string> uiAnimationNames;
    // The unlock guide of the status buttons is done.
    bool unlockGuideDone = false;
    // The offers' state: shown once, and the download each one awaits.
    bool richBagShown = false;
    bool richWindowShown = false;
    bool richBagDownloading = false;
    bool richWindowDownloading = false;
    std::string richBagDownloadId;
    std::string richWindowDownloadId;
    // What was fetched once already: a second fetch that ends without the
    // files would only fail again, so the offer goes on without them.
    std::set<std::string> richBagFetchedAnimations;
    std::set<int> richWindowFetchedPacks;
    bool joinAllianceRewardPending = false;
    std::shared_ptr<RewardContent> joinAllianceReward;
    engine::Node* queuePanel = nullptr;

    // The profile and resource block.
    WidgetPoolList pool;
    engine::Widget* profilePanel = nullptr;
    engine::Text* levelText = nullptr;
    engine::LoadingBar* expBar = nullptr;
    engine::Button* heroPortraitButton = nullptr;
    ResourceMenuWidget* cityResourceMenu = nullptr;

    // Parts of the maps, panels and side widgets; null until their own work
    // makes them.
    WorldMenuWidget* worldMenu = nullptr;
    engine::Widget* coordinatesBox = nullptr;
    engine::Widget* worldDistanceWidget = nullptr;
    engine::Widget* serverEventPanel = nullptr;
    engine::Widget* serverEnterWidget = nullptr;
    engine::Node* taskPanel = nullptr;
    engine::Node* taskArmature = nullptr;
    engine::Node* questWidget = nullptr;
    engine::Widget* kingdomMenu = nullptr;
    engine::Widget* kingdomWarPanel = nullptr;
    engine::Node* cityBuffPanel = nullptr;
    engine::Node* eventPanel = nullptr;
    engine::Node* allianceHelpPanel = nullptr;
    engine::Node* alarmPanel = nullptr;
    engine::Node* marchInfoPanel = nullptr;
    engine::Node* onlinePrizeWidget = nullptr;
    engine::Node* giftBagWidget = nullptr;
    engine::Node* rateWidget = nullptr;
    engine::Node* joinAllianceWidget = nullptr;
    engine::Node* recommendWindow = nullptr;
    engine::Node* firstPurchaseWidget = nullptr;
    engine::Node* casinoWidget = nullptr;
    engine::Node* blogWidget = nullptr;
    engine::Node* likeWidget = nullptr;
    engine::Node* systemNoticeWidget = nullptr;
    std::vector<engine::Node*> uiAnimations;

    // The status buttons' state.
    engine::Button* cityBuffButton = nullptr;
    engine::Widget* alarmIcon = nullptr;
    int32_t unlockGuideId = 0;
    std::map<std::string, std::string> shownBuffIcons;
    std::vector<int32_t> shownBuffIds;
    int64_t lastEventUpdateTime = 0;
    int32_t eventIndex = 0;
    std::vector<std::string> alarmIconNames;
    uint8_t alarmKinds = 0;
    // The task panel's text; its data index holds the shown quest's id.
    engine::Text* taskText = nullptr;
    // Buttons the tutorial finds by name.
    std::map<std::string, engine::Node*> guideButtons;
};

// The deep-link actions the HUD opens a screen for; nothing for any other.
// Runs the action's entry with the scene; false when the table lacks it.
bool runShortcutAction(const std::string& action, MainScene* scene);
