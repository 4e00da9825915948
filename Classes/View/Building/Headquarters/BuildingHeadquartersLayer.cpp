/*
 * Holds the tab bar and switches between two pages that fill the same area below it.
 * updateBuilding() records the building's id and opens the detail page; later tab taps look the
 * building up again by that id. Showing a page creates it if needed, hides the other one, passes
 * the building on and sets the brightness of both tabs. That brightness is also the only record of
 * which tab is active, and onClick() reads it back.
 */
#include "View/Building/Headquarters/BuildingHeadquartersLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "View/Building/Headquarters/BuildingHeadquartersDetailLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersOverviewLayer.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kTabBarLayout = "new/build_new_08_1";
constexpr float kTabBarHeight = 65;
constexpr float kBottomBorder = 150;

// Returns null for a missing child after logging it, so callers still have to check. The line is
// passed in so that the log names the lookup that failed and not this helper.
engine::Widget* required(engine::Widget* root, const char* name, int line) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) engine::Log::assertion(__FILE__, "init", line);
    return widget;
}

// A page in the screen's chain at its order, the size of the area under the tab bar.
template <typename Page>
void placePage(BuildingHeadquartersLayer* screen, Page* page, float width, float height, int order) {
    // The anchor at the lower left corner makes the page grow up and to the right from its
    // position. The one order value sets both drawing and touch priority, which keeps the page
    // drawn on top also the one ranked by the same number for taps. The screen's members hold
    // plain pointers, so it is addChild() that ties the page's life to the screen.
    page->setAnchorPoint(engine::Vec2(0, 0));
    page->setContentSize(engine::Size(width, height));
    page->setLocalZOrder(order);
    page->setTouchChainPriority(order);
    page->setVisible(true);
    page->setTouchChainEnabled(true);
    screen->addChild(page);
    screen->addTouchChainNode(page);
}

}  // namespace

// The constructor is protected; the shared helper can reach it because the class declares it a
// friend.
BuildingHeadquartersLayer* BuildingHeadquartersLayer::create() { return buildingChildLayerCreate<BuildingHeadquartersLayer>(); }

BuildingHeadquartersLayer::~BuildingHeadquartersLayer() = default;

bool BuildingHeadquartersLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    WidgetPoolList pool;
    addPoolWidget(this, &pool, tabBar, kTabBarLayout, engine::Vec2(0, getBuildingChildLayerHeight() - kTabBarHeight));
    if (tabBar != nullptr) {
        if (engine::Widget* hidden = required(tabBar, "Button_1", __LINE__)) hidden->setVisible(false);
        if (engine::Widget* hidden = required(tabBar, "Button_2", __LINE__)) hidden->setVisible(false);
        if (engine::Widget* panel = required(tabBar, "Panel_5", __LINE__)) panel->setVisible(true);
        // The cast gives null both for a missing child and for one that is not a button, which is
        // why the tabs are tested before each use.
        detailTab = dynamic_cast<engine::Button*>(required(tabBar, "Button_3", __LINE__));
        overviewTab = dynamic_cast<engine::Button*>(required(tabBar, "Button_4", __LINE__));
        if (detailTab != nullptr) game::ui::setButtonText(detailTab, "140500");
        if (overviewTab != nullptr) game::ui::setButtonText(overviewTab, "140501");
        if (detailTab != nullptr) detailTab->setVisible(true);
        if (overviewTab != nullptr) overviewTab->setVisible(true);
    }
    // The page ends where the tab bar begins. With a child layer height of 1000 the bar sits at
    // 935 and the page is 785 high; without a bar the same figure comes from the constants. It
    // must be set before a page is placed.
    pageHeight = (tabBar != nullptr ? tabBar->getPositionY() : getBuildingChildLayerHeight() - kTabBarHeight) -
                 kBottomBorder;
    return true;
}

// Creates the page on first use only. If creation fails the pointer stays null and the next
// showing tries again.
void BuildingHeadquartersLayer::initDetailLayer() {
    if (detailPage != nullptr) return;
    detailPage = BuildingHeadquartersDetailLayer::create();
    if (detailPage != nullptr) placePage(this, detailPage, visibleSize.width, pageHeight, kDetailOrder);
}

void BuildingHeadquartersLayer::initOverviewLayer() {
    if (overviewPage != nullptr) return;
    overviewPage = BuildingHeadquartersOverviewLayer::create();
    if (overviewPage != nullptr) placePage(this, overviewPage, visibleSize.width, pageHeight, kOverviewOrder);
}

void BuildingHeadquartersLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    buildingId = building->getId();
    showDetailLayer(building);
}

// Keeping an id instead of the building means that a tap works on the current data, and that
// nothing happens once the building is gone.
void BuildingHeadquartersLayer::showDetailLayer() {
    if (std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId)) {
        showDetailLayer(building);
    }
}

void BuildingHeadquartersLayer::showOverviewLayer() {
    if (std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId)) {
        showOverviewLayer(building);
    }
}

// The page must exist before it can be shown, so creation comes first. On the first opening
// overviewPage is still null when it is handed to showList(). updateDetail() is called at every
// showing, and the page itself decides whether a request is due.
void BuildingHeadquartersLayer::showDetailLayer(std::shared_ptr<Building> building) {
    initDetailLayer();
    screen_parts::showList(detailPage, true);
    screen_parts::showList(overviewPage, false);
    if (detailPage != nullptr) detailPage->updateDetail(building);
    if (detailTab != nullptr) detailTab->setBright(true);
    if (overviewTab != nullptr) overviewTab->setBright(false);
}

void BuildingHeadquartersLayer::showOverviewLayer(std::shared_ptr<Building> building) {
    initOverviewLayer();
    screen_parts::showList(overviewPage, true);
    screen_parts::showList(detailPage, false);
    if (overviewPage != nullptr) overviewPage->updateOverview(building);
    if (overviewTab != nullptr) overviewTab->setBright(true);
    if (detailTab != nullptr) detailTab->setBright(false);
}

// A tap on the tab that is already bright counts as handled but doesn't reload its page. The last
// line also takes taps on the bar between the buttons.
bool BuildingHeadquartersLayer::onClick(engine::Touch* touch) {
    if (detailTab != nullptr && ui_is_clicked(detailTab, touch)) {
        if (!detailTab->isBright()) showDetailLayer();
        return true;
    }
    if (overviewTab != nullptr && ui_is_clicked(overviewTab, touch)) {
        if (!overviewTab->isBright()) showOverviewLayer();
        return true;
    }
    return tabBar != nullptr && ui_is_clicked(tabBar, touch);
}
