#pragma once
// The screen that opens for a tapped building: one frame for every type. The
// frame widget shows the building's icon, level and level bar, the upgrade
// and deconstruct buttons (or the max-level notice) and, while the building
// is upgraded, a queue bar with the time left, the one action that fits the
// running upgrade (alliance help, speed-up or free finish) and a cancel
// button. Below it sits the child layer of the building's type; above all,
// on request, the deconstruct window (burn up, or take down over time).
//
// The main scene owns it as the screen with tag 51 (showNewBuildingLayer
// creates it, calls updateBuilding(building, false) and shows it;
// closeNewBuildingLayer destroys it on the next pass), so each opening starts
// from a fresh frame. It keeps only the building's id and type and reads the
// building and its queue anew from the stores on each refresh. GL thread only.
//
// The alliance-help request waits with a spinner on the upgrade button and
// both buttons greyed; the wait ends on the answer ("flag" true or false), its
// own error answer or its time-out, and the buttons are bright again.
// Confirmations outlive the frame: their actions use only the kept ids and
// the static closeSelf.

#include <cstdint>
#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class Building;
class BuildingChildLayer;
class BuildingQueue;

class NewBuildingLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kFrameLayout = "new/build_new_01_1";
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kDeconstructLayout = "new/build_new_19_1";
    static constexpr const char* kGuideName = "upgrade_command1";
    static constexpr int kDimZOrder = 9998;
    static constexpr int kWindowZOrder = 9999;
    static constexpr int kChildTag = 400;
    static constexpr float kChildBottom = 150;
    static constexpr float kDesignWidth = 640;
    // The burn-up item and the prison, which asks twice.
    static constexpr int kBurnUpItemId = 1000030;
    static constexpr int kPrisonType = 101500;

    // Widgets of the frame layout.
    struct Names {
        static constexpr const char* kDeconstructButton = "Button_14";  // deconstruct, or cancel while upgrading
        static constexpr const char* kUpgradeButton = "Button_15";      // upgrade, or help / speed-up / free
        static constexpr const char* kIconPanel = "Panel_icon";         // opens the building's details
        static constexpr const char* kIcon = "Image_8";                 // the building's icon
        static constexpr const char* kLockClock = "Image_clock";        // the next level is locked for upgrade
        static constexpr const char* kLevel = "Label_lv";               // "level/max"
        static constexpr const char* kLevelBar = "ProgressBar_11";      // level / max level
        static constexpr const char* kQueuePanel = "Panel_ProgressBar2";  // the running upgrade
        static constexpr const char* kQueueBar = "ProgressBar_20";      // in kQueuePanel: its progress
        static constexpr const char* kQueueText = "Label_21";           // in kQueuePanel: "140202"
        static constexpr const char* kMaxPanel = "Panel_max";           // the max-level notice
        static constexpr const char* kMaxText = "Label_21";             // in kMaxPanel: "140203"
    };
    // Widgets of the deconstruct window layout; both panels hold the same inner names.
    struct DeconstructNames {
        static constexpr const char* kClose = "Button_close";
        static constexpr const char* kTitle = "Label_top";      // "140300"
        static constexpr const char* kLeft = "Panel_left";      // burn up
        static constexpr const char* kRight = "Panel_right";    // deconstruct over time
        static constexpr const char* kName = "Label_name";
        static constexpr const char* kNumber = "Label_number";
        static constexpr const char* kDescription = "Label_9";  // wrapped
        static constexpr const char* kPriceNote = "Panel_text";  // left only: no item owned
        static constexpr const char* kCaption = "Label_speed";
        static constexpr const char* kValue = "Label_s";        // gem price, or the time
        static constexpr const char* kButton = "Button_l";
    };

    // What the shown building is doing.
    enum Mode : int {
        kIdle = 0,       // no busy building queue
        kUpgrading = 1,  // a busy building queue works on it
    };

    static NewBuildingLayer* create();
    ~NewBuildingLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;
    void updatePerSecond(float dt);

    // Shows a building: nothing for an empty pointer, nor for an opening call
    // (force false) while the screen already holds a child layer.
    void updateBuilding(std::shared_ptr<Building> building, bool force);
    void onBuildingClicked(std::shared_ptr<Building> building, const std::string& name);
    void updateBuildingUI(std::shared_ptr<Building> building);
    void updateBuildingQueue();
    void initChildLayer(std::shared_ptr<Building> building);
    // Takes the child layer out of the touch chain and the scene graph.
    void removeChildLayer();

    // The first busy building queue (ascending id) working on the building.
    static std::shared_ptr<BuildingQueue> getQueue(const std::shared_ptr<Building>& building);
    static bool isUpgrading(const std::shared_ptr<Building>& building);

    void onBuildingSuccess(const engine::Notice& object);
    void onCallHelpSuccess(const engine::Notice& object);
    void onBuildingQueueUpdated(const engine::Notice& object);

    // Asks the main scene to close the frame on its next pass; nothing without one.
    static void closeSelf();

    // The deconstruct window.
    void initDeconstructWindow();
    void showDeconstructWindow();
    void hideDeconstructWindow();
    void onDeconstructWindowClicked(engine::Touch* touch);

    // Below 1 until a building was shown.
    int getBuildingId() const { return buildingId; }
    int getBuildingType() const { return buildingType; }
    int getMode() const { return mode; }
    bool isHelpPending() const { return helpWait.isWaiting(); }
    engine::Widget* getFrameWidget() const { return frameWidget; }
    engine::Widget* getDeconstructWindow() const { return deconstructWindow; }
    BuildingChildLayer* getChildLayer() const { return childLayer; }
    engine::Sprite* getHelpSpinner() const { return helpWait.getSpinner(); }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }

protected:
    NewBuildingLayer();

private:
    // The burn-up and deconstruct actions of the confirmations.
    static void burnUp(int id, int type);
    static void deconstruct(int id, int type);

    engine::Widget* frameWidget = nullptr;
    engine::Widget* backgroundLayout = nullptr;
    engine::Widget* deconstructWindow = nullptr;
    BuildingChildLayer* childLayer = nullptr;
    int buildingId = 0;
    int buildingType = 0;
    float childLayerHeight = 0;
    engine::Button* upgradeButton = nullptr;
    engine::Button* deconstructButton = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    int mode = 0;
    uint64_t frameCount = 0;
    // The alliance-help request, its spinner on the upgrade button.
    RequestWait helpWait{RequestWait::Spinner::Halved};
    // The builder queue whose free finish went out; 0 for none. The taps that
    // reach the closing screen in the same frame send nothing more.
    int freeSentFor = 0;
    WidgetPoolList pool;
};
