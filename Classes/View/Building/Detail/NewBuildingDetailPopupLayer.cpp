/*
 * Opens a detail window over a dark mask for a building type or a technology. The static show
 * calls check their ids, fetch the popup from the main scene and hand over to the matching window
 * method. That method opens the window through showWindow(), sets the title from the config record
 * and has the detail list refreshed. Window and list are made on first need and kept in members
 * for later calls, while closing goes back through the scene.
 */
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"

#include <memory>
#include <new>

#include "2d/ColorLayer.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Building/Detail/NewBuildingDetailScrollLayer.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kWindowLayout = "new/details_new_01_1";
constexpr int kWindowOrder = 9999;
constexpr int kListOrder = 400;
constexpr uint8_t kMaskAlpha = 175;

// The name as the window's title.
void setTitle(engine::Widget* window, const std::string& nameKey) {
    if (ui_get_child_text(window, "Label_text") == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setText(window, "Label_text", nameKey);
}
}  // namespace

NewBuildingDetailPopupLayer* NewBuildingDetailPopupLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingDetailPopupLayer());
}

NewBuildingDetailPopupLayer::~NewBuildingDetailPopupLayer() = default;

bool NewBuildingDetailPopupLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setContentSize(visibleSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setVisible(true);
    // The mask starts hidden and is turned on by showWindow(), so nothing darkens before a window
    // exists. Its order of 1 keeps it behind the window at 9999.
    mask = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kMaskAlpha), visibleSize.width, visibleSize.height);
    if (mask != nullptr) {
        mask->setAnchorPoint(engine::Vec2(0, 0));
        mask->setVisible(false);
        addChild(mask, 1);
    }
    UIMenuTopLayer::addUIMenuTopCopy();
    return true;
}

bool NewBuildingDetailPopupLayer::isWindowShowing() { return windowWidget != nullptr && windowWidget->isVisible(); }

// Without a visible window the tap is refused. A tap outside the window counts as handled, and one
// inside it but off the close button is returned unhandled.
bool NewBuildingDetailPopupLayer::onClick(engine::Touch* touch) {
    if (windowWidget == nullptr || !windowWidget->isVisible()) return false;
    if (!ui_is_clicked(windowWidget, touch)) return true;
    if (closeButton != nullptr && ui_button_is_clicked(closeButton, touch)) {
        closeLayer();
        return true;
    }
    return false;
}

// The popup is made visible and touchable here, before the caller fills it, so ids must be checked
// before this call or an empty popup would stay open.
NewBuildingDetailPopupLayer* NewBuildingDetailPopupLayer::getPopupLayer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    NewBuildingDetailPopupLayer* popup = scene->getNewBuildingDetailPopupLayer();
    if (popup == nullptr) return nullptr;
    scene->showNewBuildingDetailPopupLayer();
    popup->setVisible(true);
    popup->setTouchChainEnabled(true);
    return popup;
}

void NewBuildingDetailPopupLayer::showScienceDetailInfo(int technologyId) {
    if (technologyId <= 0) return;
    if (NewBuildingDetailPopupLayer* popup = getPopupLayer()) popup->showScienceDetailInfoWindow(technologyId);
}

void NewBuildingDetailPopupLayer::showBuildingDetailInfo(int buildingId, int buildingType) {
    if (buildingId <= 0 && buildingType <= 0) return;
    if (NewBuildingDetailPopupLayer* popup = getPopupLayer()) {
        popup->showBuildingDetailInfoWindow(buildingId, buildingType);
    }
}

void NewBuildingDetailPopupLayer::closeLayer() {
    if (MainScene* scene = mainScene()) scene->closeNewBuildingDetailPopupLayer();
}

// The layout is read once, but size, order, visibility and the close button are set again at each
// show. A failed read leaves the pointer null, and the next show tries again.
bool NewBuildingDetailPopupLayer::showWindow() {
    if (windowWidget == nullptr) {
        WidgetPoolList pool;
        addPoolWidget(this, &pool, windowWidget, kWindowLayout, engine::Vec2(0, 0));
    }
    if (windowWidget == nullptr) return false;
    windowWidget->setContentSize(visibleSize);
    windowWidget->setAnchorPoint(engine::Vec2(0, 0));
    windowWidget->setLocalZOrder(kWindowOrder);
    windowWidget->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
    closeButton = ui_get_child_button(windowWidget, "Button_close");
    return true;
}

// Needs a window, which it uses unchecked: call it only after showWindow() returned true. The list
// is only asked to refresh here; its rows appear some frames later.
void NewBuildingDetailPopupLayer::showDetailList(int id, int type, bool technology) {
    if (detailList == nullptr) {
        detailList = NewBuildingDetailScrollLayer::create();
        if (detailList == nullptr) return;
        detailList->setLocalZOrder(kListOrder);
        windowWidget->addChild(detailList);
    }
    detailList->refreshView(id, type, technology);
}

void NewBuildingDetailPopupLayer::showBuildingDetailInfoWindow(int buildingId, int buildingType) {
    // The request is stored before anything can fail, so the getters report it even when no window
    // opens or the type has no record.
    detailBuildingId = buildingId;
    detailBuildingType = buildingType;
    if (!showWindow()) return;
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (desc == nullptr) return;
    setTitle(windowWidget, desc->getName());
    showDetailList(buildingId, buildingType, false);
}

void NewBuildingDetailPopupLayer::showScienceDetailInfoWindow(int technologyId) {
    detailScienceId = technologyId;
    if (!showWindow()) return;
    // A technology without a record keeps its window without title or list.
    const ScienceDesc* desc = ConfigManager::getInstance()->getScienceDesc(technologyId);
    if (desc == nullptr) return;
    setTitle(windowWidget, desc->getName());
    // The technology id travels in the id argument with a type of 0; the flag tells the list how
    // to read it.
    showDetailList(technologyId, 0, true);
}
