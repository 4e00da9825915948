#pragma once
// The hospital's own part of the building screen (type 100800): the wounded
// kinds in list order, the healing plan with its costs (how many of each kind
// to heal next, chosen automatically from the stocks or per kind in the count
// chooser), the heal and instant-heal requests, and while an order runs its
// bar with time left, progress, speed-up, cancel and alliance help. An order
// whose time is up is collected ("src") under a spinner; a collection the
// queue panel already sent is only waited for. A running order shows its bar
// even when every wounded unit is in it. The automatic plan visits the kinds
// in list order (healing_plan), so one city state gives one plan; the count
// chooser confirms a kind's count with "ui_recover_soldiers_added".
//
// Every request waits under the one spinner of the running-order bar
// (TroopQueueBar) and greys the control that sent it until its end: the
// answer's data ("ui_hospital_data_updated"; for the help call
// "ui_call_alliance_help_ok"), a refusal while sending, an error answer, a
// collection given back ("ui_recover_queues_updated"), or the bar's time-out.
// Then the control is given back; a failed collection goes again only after
// the time-out. The queue is marked helped only when the help answer grants it.
//
// Made by the child-layer factory; the building screen owns it through the
// scene graph. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Building/Barrack/TroopQueueBar.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/Building/Hospital/HealingPlan.h"
#include "View/LifeToken.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class ColorLayer;
class Node;
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class AsyncImageLoader;
class BarrackData;
class HealingSelectLayer;

class NewBuildingHospitalLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static constexpr int kTypeId = 100800;
    static constexpr int kChooserTag = 99998;
    static constexpr int kChooserZOrder = 500;
    static constexpr int kMaskZOrder = 9998;
    static constexpr int kBarZOrder = 9999;
    static constexpr int kColumns = 4;
    static constexpr float kCellWidth = 152;
    static constexpr float kCellLeft = 20;
    static constexpr float kRowHeight = 240;
    static constexpr float kTitleHeight = 40;
    static constexpr float kInfoDrop = 120;      // the info panel's distance below the layer's top
    static constexpr float kQueueBarDrop = 60;   // the queue bar's
    static constexpr float kActionPanelY = 150;  // the action panel's bottom
    static constexpr float kListBottom = 248;    // the list's bottom border, above the action panel
    static constexpr float kNoteBelowBar = 200;  // the healing note under the queue bar
    static constexpr int kHelpQueueType = 4;     // the alliance's and the boost screen's healing kind

    // The layouts, and in each the widgets the screen finds by name.
    struct Layouts {
        static constexpr const char* kInfo = "new/build_new_17_1";         // capacity bar, plan totals
        static constexpr const char* kListTitle = "new/army_build_new_5_1";
        static constexpr const char* kQueueBar = "new/army_build_new_4_1";
        static constexpr const char* kActionPanel = "new/build_new_18_1";  // cost line, plan buttons
        static constexpr const char* kEmptyNote = "new/font_new_01_1";
        static constexpr const char* kHealingNote = "new/army_build_new_7_1";
        static constexpr const char* kCell = "new/army_build_new_3_1";
    };
    struct Names {
        // Info panel: "Panel_1" (capacity) and "Panel_zy" (plan totals).
        static constexpr const char* kCapacityPanel = "Panel_1";
        static constexpr const char* kCapacityBar = "ProgressBar_6";
        static constexpr const char* kCapacityText = "Label_font1";  // "900300": wounded / capacity
        static constexpr const char* kPlanCount = "Label_font2";
        static constexpr const char* kTotalsPanel = "Panel_zy";
        static constexpr const char* kTotalsTitle = "Label_font";  // "140801"
        static constexpr const char* kStoneTotal = "Label_01";
        static constexpr const char* kWoodTotal = "Label_02";
        static constexpr const char* kIronTotal = "Label_03";
        static constexpr const char* kFoodTotal = "Label_04";
        static constexpr const char* kGoldTotal = "Label_05";
        // Queue bar.
        static constexpr const char* kBarPanel = "Panel_1";
        static constexpr const char* kBarCount = "Label_10";  // "140408": number being healed
        static constexpr const char* kBarTime = "Label_11";
        static constexpr const char* kBarProgress = "ProgressBar_1";      // with speed-up
        static constexpr const char* kBarHelpProgress = "ProgressBar_2";  // with help
        static constexpr const char* kSpeedupButton = "Button_3";
        static constexpr const char* kSpeedupImage = "Image_16";
        static constexpr const char* kCancelButton = "Button_4";
        static constexpr const char* kHelpButton = "Button_5";
        // Action panel.
        static constexpr const char* kAutoSelectButton = "Button_1";
        static constexpr const char* kInstantHealButton = "Button_2";
        static constexpr const char* kHealButton = "Button_3";
        static constexpr const char* kFixedText1 = "Label_14";  // "B100015"
        static constexpr const char* kFixedText2 = "Label_15";  // "B100014"
        static constexpr const char* kPrice = "Label_16";
        static constexpr const char* kTime = "Label_17";
        // List title, notes and cells.
        static constexpr const char* kTitleCount = "Label_2";
        static constexpr const char* kTitleExtra = "Label_4";
        static constexpr const char* kTitleText = "Label_5";  // "F100800"
        static constexpr const char* kNoteText = "Label_2";
        static constexpr const char* kCellPanel = "Panel_10";
        static constexpr const char* kCellIcon = "Image_3";
        static constexpr const char* kCellName = "Label_4";
        static constexpr const char* kCellWounded = "Label_8";
        static constexpr const char* kCellShortage = "Image_6";
        static constexpr const char* kCellLock = "Image_9";
        static constexpr const char* kCellMarker = "Image_11";
        static constexpr const char* kCellPlanIcon = "Image_12";
        static constexpr const char* kCellPlanned = "Label_13";
    };

    // What the screen waits for; one wait at a time, under one spinner.
    enum class Waiting {
        None,          // nothing outstanding
        HospitalData,  // "op" on showing: nothing is drawn until the data come
        Completion,    // "src" of an order whose time is up
        Cancel,        // "csr" after the confirmation; the spinner turns on the cancel button
        Heal,          // "sr" with the plan; on the heal button
        InstantHeal,   // "sri" with the plan; on the instant-heal button
        Help,          // "cah" for the running order; on the help button
    };

    static NewBuildingHospitalLayer* create();
    // The factory's creator.
    static BuildingChildLayer* createChild();
    ~NewBuildingHospitalLayer() override;

    void onExit() override;
    void update(float seconds) override;
    bool init() override;
    void onShow() override;
    void onHide() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    void onSoldierDataUpdated();
    void onRecoverSoldierAdded();
    void tryLoadingPlist();
    void loadingResourceFinished(engine::Texture* texture);
    void updateViewKeepPlace();
    void refreshUI();
    void resetView();
    void refresh4Empty();
    void refresh4Injured();
    void refresh4Healing();
    void updateSoldierView();
    void initSoldierData();
    void highlightSoldierItem(int index);
    void unhighlightAll();
    void showHealingSelectLayer(std::shared_ptr<BarrackData> kind);
    void hideHealingSelectLayer();
    void refreshHealingSelectLayer();
    bool isSoldiersHealing() const;
    void updateProgressBar();

    // The healing plan.
    void autoSelectCuringSoldiers();
    void getTotalCostResource(double& wood, double& stone, double& iron, double& food, double& gold,
                              double& time) const;
    int getPlanCuringCount() const;
    void updateCostInfo();
    void updateInfoWidget();
    // The plan's diamond price, truncated.
    int getPlanPrice() const;
    // The heal button's request, and the instant heal's check and confirmation.
    void doHeal();
    void doInstantHeal();

    healing_plan::Plan& getCuringPlan() { return curingPlan; }
    engine::Widget* getInfoWidget() const { return infoWidget; }
    engine::Widget* getListTitleWidget() const { return listTitleWidget; }
    engine::Widget* getQueueBarWidget() const { return queueBarWidget; }
    engine::Widget* getActionPanelWidget() const { return actionPanelWidget; }
    engine::Widget* getEmptyNoteWidget() const { return emptyNoteWidget; }
    engine::Widget* getHealingNoteWidget() const { return healingNoteWidget; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    const std::vector<engine::Widget*>& getSoldierItems() const { return soldierItems; }
    const std::vector<std::shared_ptr<BarrackData>>& getInjuredSoldiers() const { return injuredSoldiers; }
    bool isLoadingPlist() const { return loadingPlist; }
    bool isWaitingResponse() const { return waitingResponse; }
    Waiting getWaiting() const { return waiting_; }
    engine::Sprite* getWaitingSprite() const { return bar_.spinner(); }
    HealingSelectLayer* getHealingSelectLayer() const;
    float getContentHeight() const { return actualHeight; }

protected:
    NewBuildingHospitalLayer() = default;

private:
    // The scroll area between the top border and kListBottom; L, its height.
    float layoutScrollArea();
    // The bar's part: the healing queue, its collection, cancel and help.
    TroopQueueBar::Setup barSetup();
    // Sends under the bar's wait with the spinner on the parent (this layer:
    // centred) and the control greyed; a refusal ends it at once.
    void sendWaiting(Waiting what, engine::Node* spinnerParent, const std::function<void()>& send);
    // The wait is over (however it ended): the control comes back, and the
    // view is redrawn unless the data that end it redraw it themselves.
    void finishWaiting(bool redraw);
    // The collection awaited was given back: its order is due, not collected and no longer marked.
    bool collectionGivenBack() const;
    // The plan buttons' brightness for the plan count and the wait.
    void updatePlanButtons(bool autoSelectBright);
    void onHelpAnswer(const engine::Notice& object);

    engine::Widget* infoWidget = nullptr;
    engine::Widget* listTitleWidget = nullptr;
    engine::Widget* queueBarWidget = nullptr;
    engine::Widget* actionPanelWidget = nullptr;
    engine::Widget* emptyNoteWidget = nullptr;
    engine::Widget* healingNoteWidget = nullptr;
    engine::Button* autoSelectButton = nullptr;
    engine::Button* instantHealButton = nullptr;
    engine::Button* healButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* speedupButton = nullptr;
    engine::Button* helpButton = nullptr;
    std::vector<engine::Widget*> soldierItems;
    std::vector<std::shared_ptr<BarrackData>> injuredSoldiers;
    // The kind of each row of soldierItems.
    std::vector<std::shared_ptr<BarrackData>> rowKinds_;
    bool loadingPlist = false;
    // A hospital-data, cancel or completion request is outstanding: no redraw.
    bool waitingResponse = false;
    engine::ColorLayer* maskLayer = nullptr;
    healing_plan::Plan curingPlan;
    std::shared_ptr<AsyncImageLoader> plistLoader;
    WidgetPoolList pool;

    Waiting waiting_ = Waiting::None;
    // The running order's bar; it keeps the screen's one wait and spinner.
    TroopQueueBar bar_{barSetup()};
    // Gone with the layer: a confirmation answered later finds no layer.
    LifeToken life_;
};
