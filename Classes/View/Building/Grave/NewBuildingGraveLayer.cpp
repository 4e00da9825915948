/*
 * Shows a player's grave records as two lists behind two tabs, drawn once the image sheet has
 * loaded and the building is known. updateBuilding sends the request, and its answer and the
 * sheet's arrival may come in either order; both end in refreshView, which does nothing until its
 * conditions hold. refreshView lays out the description and calls showTab, which fills the list
 * from PrisonDataManager. The tabs' bright flags are the only record of which list is selected.
 */
#include "View/Building/Grave/NewBuildingGraveLayer.h"

#include "2d/Sprite.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/StopWatch.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Grave/NewBuildingGraveTableViewLayer.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kTabsLayout = "new/death_new_01_1";
constexpr const char* kDescLayout = "new/build_new_03_1";
constexpr const char* kEmptyLayout = "new/font_new_01_1";
constexpr const char* kSheetImage = "plist/prison-0.pvr.ccz";
constexpr const char* kSheetList = "plist/prison-0.plist";
// Serves as both the list's drawing order and its touch priority, so what is drawn on top is also
// asked in that order.
constexpr int kListOrder = 400;
}  // namespace

NewBuildingGraveLayer* NewBuildingGraveLayer::create() { return buildingChildLayerCreate<NewBuildingGraveLayer>(); }

NewBuildingGraveLayer::~NewBuildingGraveLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

// Everything is created hidden and stays so until refreshView has something to show. The list is
// made before setTopBorder runs, because that call positions it along with the other widgets.
bool NewBuildingGraveLayer::init() {
    StopWatch watch("stopwatch: prison layer init");
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice&) { onGraveDataUpdated(); }, notice::kBuildingUiGraveDataUpdated);
    // Only the grave request's own refusal ends its wait.
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});

    WidgetPoolList pool;
    addPoolWidget(this, &pool, tabsWidget, kTabsLayout, engine::Vec2(0, 0));
    if (tabsWidget != nullptr) {
        tabsWidget->setVisible(false);
        executedTab = ui_get_child_button(tabsWidget, "Button_left");
        fallenTab = ui_get_child_button(tabsWidget, "Button_right");
        // A missing tab is logged but tolerated; later code checks each tab for null before using
        // it.
        if (executedTab == nullptr || fallenTab == nullptr) ENGINE_ASSERT_LOG();
        if (executedTab != nullptr) game::ui::setButtonText(executedTab, "141401");
        if (fallenTab != nullptr) game::ui::setButtonText(fallenTab, "141402");
    }
    addPoolWidget(this, &pool, descWidget, kDescLayout, engine::Vec2(0, 0));
    if (descWidget != nullptr) descWidget->setVisible(false);
    addPoolWidget(this, &pool, emptyWidget, kEmptyLayout, engine::Vec2(0, 0));
    if (emptyWidget != nullptr) emptyWidget->setVisible(false);
    initTableView();
    // initTableView leaves the list visible, so it is hidden again until showTab finds entries.
    if (list != nullptr) list->setVisible(false);
    // A first position from the child layer's height; an owner with its own top bar can call
    // setTopBorder again, as GraveLayer does.
    setTopBorder(visibleSize.height - getBuildingChildLayerHeight());
    // Cleared before the loader is made, so that a callback arriving at once would not have its
    // true overwritten.
    imagesLoaded = false;
    imageLoaders.push_back(std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                              [this](engine::Texture*) { onResourceLoaded(); }));
    return true;
}

// Makes the list just once; a further call returns at the guard. If creation fails, list stays
// null, which the other methods check.
void NewBuildingGraveLayer::initTableView() {
    if (list != nullptr) return;
    list = NewBuildingGraveTableViewLayer::create();
    if (list == nullptr) return;
    list->setAnchorPoint(engine::Vec2(0, 0));
    list->setPosition(engine::Vec2(0, 0));
    list->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    list->setLocalZOrder(kListOrder);
    list->setTouchChainPriority(kListOrder);
    list->setVisible(true);
    list->setTouchChainEnabled(true);
    addChild(list);
    addTouchChainNode(list);
    list->setVisible(true);
    list->onShow();
}

// An empty userId means the player's own grave. The request and the list lookup both go through
// here, so they address the same user.
std::string NewBuildingGraveLayer::getTargetUserId() const {
    return userId.empty() ? GameUser::getInstance()->getId() : userId;
}

// Stacks the widgets downward from the border. With a height of 1136 and a top of 100, the tabs go
// to y 956, the description to 911 and the empty notice to 811. The list gets a border of 225,
// which is again y 911, just where the tabs' strip ends.
void NewBuildingGraveLayer::setTopBorder(float top) {
    float y = visibleSize.height - top;
    y -= 80;
    if (tabsWidget != nullptr) tabsWidget->setPosition(engine::Vec2(tabsWidget->getPositionX(), y));
    y -= 45;
    if (descWidget != nullptr) descWidget->setPosition(engine::Vec2(descWidget->getPositionX(), y));
    y -= 100;
    if (emptyWidget != nullptr) emptyWidget->setPosition(engine::Vec2(emptyWidget->getPositionX(), y));
    if (list != nullptr) list->setTopBorder(static_cast<int32_t>(top + 45 + 80));
}

// While a request is waiting, or without a building, nothing changes and nothing is sent. The id
// is stored because refreshView looks the building up again when it draws.
void NewBuildingGraveLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (wait.isWaiting() || building == nullptr) return;
    buildingId = building->getId();
    const std::string target = getTargetUserId();
    // The target is captured by value, so the request keeps its user even if userId changes before
    // it is sent.
    wait.start(this, [target] { BuildingManager::getInstance()->doGetGraveData(target); });
}

// The wait ends first, whatever refreshView then decides, so that a later updateBuilding can send
// again.
void NewBuildingGraveLayer::onGraveDataUpdated() {
    wait.answered();
    refreshView();
}

void NewBuildingGraveLayer::onResourceLoaded() {
    imagesLoaded = true;
    refreshView();
}

// Safe to call at any time and repeatedly: it returns until the sheet has loaded and the building
// is found, and otherwise redraws from current data.
void NewBuildingGraveLayer::refreshView() {
    if (!imagesLoaded) return;
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    if (building == nullptr) return;
    if (tabsWidget != nullptr) tabsWidget->setVisible(true);
    const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
    if (descWidget != nullptr) {
        descWidget->setVisible(true);
        // With the anchor at its top left, the description hangs down from the tabs' y and longer
        // text grows downward. This replaces the y that setTopBorder gave it.
        descWidget->setAnchorPoint(engine::Vec2(0, 1));
        if (tabsWidget != nullptr) descWidget->setPositionY(tabsWidget->getPositionY());
        if (engine::Text* text = ui_get_child_text(descWidget, "Label_3")) {
            // The width is fixed and the height left at 0, so the text wraps and its height
            // follows from its content.
            text->setTextAreaSize(engine::Size(visibleSize.width - 40, 0));
            text->ignoreContentAdaptWithSize(false);
            game::ui::setMultiLineText(text, desc != nullptr ? desc->getDescFunction() : std::string(), false, false);
            if (engine::Widget* backdrop = ui_get_child_widget(descWidget, "Image_2")) {
                // Has to follow the text, whose height is known only once it is set: a text 66
                // high gets a backdrop of 76.
                backdrop->setContentSize(
                    engine::Size(backdrop->getContentSize().width, text->getContentSize().height + 10));
            }
        }
    }
    // Reading the selection back from the tab keeps the player's choice across a refresh. Without
    // that tab the executed list is shown.
    const bool executed = executedTab == nullptr || executedTab->isBright();
    showTab(executed);
}

void NewBuildingGraveLayer::showExecuteLayer() { showTab(true); }
void NewBuildingGraveLayer::showBekilledLayer() { showTab(false); }

// The bright tab is the selected one, so both flags are set together and stay opposite.
void NewBuildingGraveLayer::showTab(bool executed) {
    if (executedTab != nullptr) executedTab->setBright(executed);
    if (fallenTab != nullptr) fallenTab->setBright(!executed);
    PrisonDataManager* store = PrisonDataManager::getInstance();
    const std::shared_ptr<PrisonDataManager::GraveList> shown =
        executed ? store->getKillingHeroList(getTargetUserId()) : store->getBekilledHeroList(getTargetUserId());
    // A null list, as when the store has nothing for this user, is treated like an empty one: the
    // list is hidden and a notice worded for the chosen tab takes its place.
    if (shown == nullptr || shown->empty()) {
        if (list != nullptr) list->setVisible(false);
        if (emptyWidget != nullptr) {
            emptyWidget->setVisible(true);
            if (ui_get_child_text(emptyWidget, "Label_2") != nullptr) {
                game::ui::setText(emptyWidget, "Label_2", executed ? "141400" : "141407");
            } else {
                ENGINE_ASSERT_LOG();
            }
        }
        return;
    }
    // The notice is hidden again here, since an earlier tab or refresh may have left it showing.
    if (emptyWidget != nullptr) emptyWidget->setVisible(false);
    if (list != nullptr) {
        list->setVisible(true);
        list->updateTableView(shown);
    }
}

// A tap on the tab already selected is used up without reloading the list, and taps outside both
// tabs return false.
bool NewBuildingGraveLayer::onClick(engine::Touch* touch) {
    if (executedTab != nullptr && ui_is_clicked(executedTab, touch)) {
        if (!executedTab->isBright()) showExecuteLayer();
        return true;
    }
    if (fallenTab != nullptr && ui_is_clicked(fallenTab, touch)) {
        if (!fallenTab->isBright()) showBekilledLayer();
        return true;
    }
    return false;
}
