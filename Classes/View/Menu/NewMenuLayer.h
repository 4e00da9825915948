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
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainNodeLayer.h"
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
class ResourceMenuWidget;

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

    // The queue panel as the HUD drives it: by default the panel's own class
    // once it is built; without hooks the HUD has no queue panel.
    struct QueuePanelHooks {
        // A new panel (autoreleased), or null.
        std::function<engine::Node*()> create;
        // The y below which the panel hangs.
        std::function<void(engine::Node*, float)> setBaseHeight;
        // True when the panel took the tap.
        std::function<bool(engine::Node*, engine::Touch*)> onClick;
    };
    static QueuePanelHooks defaultQueuePanelHooks();
    // For HUDs made after the call.
    static void setQueuePanelHooks(QueuePanelHooks hooks);
    static const QueuePanelHooks& getQueuePanelHooks();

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

    // Starts the entrance animations; nothing after the first time.
    void showAnimation();
    bool hasShownAnimation() const { return animationShown; }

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
    void onMainUIUpdated(void* object);
    void onEnterBuildingEditMode(void* object);
    void onExitBuildingEditMode(void* object);
    bool isInBuildingEditMode() const { return inBuildingEditMode; }

    // ---- The profile and resource block.
    void initProfile();
    // Portrait, level, experience, power and VIP from the player's state;
    // nothing without the lord profile, the hero or the block.
    void updateInfo();
    void onUserUpdated(void* object);
    bool onProfileClicked(engine::Touch* touch);

    // ---- The queue panel.
    void initQueuePanel();
    bool onQueuePanelClicked(engine::Touch* touch);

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
    void observe();
    // The panel hangs from the y given.
    void placeQueuePanel(float top);
    bool canShowVillageTips();
    bool canShowAllTips();

    int32_t frameCounter = 0;
    int laidOutMode = -1;
    bool worldMapAllMenuShown = true;
    bool inBuildingEditMode = false;
    bool animationShown = false;
    // The unlock guide of the status buttons is done.
    bool unlockGuideDone = false;
    // The gift bag offer is shown.
    bool richBagShown = false;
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
    engine::Node* worldMenu = nullptr;
    engine::Node* coordinatesBox = nullptr;
    engine::Node* worldDistanceWidget = nullptr;
    engine::Node* serverEventPanel = nullptr;
    engine::Node* serverEnterWidget = nullptr;
    engine::Node* taskPanel = nullptr;
    engine::Node* taskArmature = nullptr;
    engine::Node* questWidget = nullptr;
    engine::Node* kingdomMenu = nullptr;
    engine::Node* kingdomWarPanel = nullptr;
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
};

// The deep-link actions the HUD opens a screen for; nothing for any other.
// Runs the action's entry with the scene; false when the table lacks it.
bool runShortcutAction(const std::string& action, MainScene* scene);
