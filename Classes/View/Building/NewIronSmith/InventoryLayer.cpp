/*
 * Runs the equipment inventory screen: a tab bar over two lists, of which changeTab shows one and
 * hides the other. updateInventory starts a fetch and raises the requesting flag; the data notice
 * lowers it, removes the waiting sprite and redraws the current tab. The lists are created when a
 * tab first needs them and then kept, and taps on their cells come back through callbacks that
 * open the equipment or the purchase screen.
 */
#include "View/Building/NewIronSmith/InventoryLayer.h"

#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/InventoryItemTableViewLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kTitle = "141902";
constexpr const char* kTabBarLayout = "new/forge_new_15_1";
constexpr const char* kWaitEnded = "ui_equipment_inventory_wait_ended";
constexpr const char* kEmptyTip = "141906";
constexpr int kBagZ = 400;
constexpr int kGridZ = 401;
constexpr float kTipOffset = 200;
constexpr float kRowHeight = 160;
constexpr int kPurchaseSlots = 4;

}  // namespace

InventoryLayer* InventoryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) InventoryLayer());
}

// The observers' lambdas capture this, so they must be gone before the object is.
InventoryLayer::~InventoryLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool InventoryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDataUpdated(o); }, notice::kUiEquipmentDataUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDecomposed(o); }, notice::kUiEquipmentDecomposedOk);
    center.addObserver(
        this, [this](const engine::Notice& o) { onWaitEnded(o); }, kWaitEnded);
    addUIMenu(kTitle);
    addScreenBackground(this, rootWidget, "new/general_4_1", visibleSize);
    addPoolWidget(this, &widgetPool, tabBar, kTabBarLayout,
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kTabBarHeight));
    for (int i = 1; i <= 6; ++i) {
        // Panel numbers run two ahead of the tabs: "Panel_1" is tab -1, the bag, and "Panel_6" is
        // tab 4. A panel absent from the layout gets no entry, so its tab cannot be tapped.
        if (engine::Widget* panel = ui_get_child_widget(tabBar, "Panel_" + std::to_string(i))) tabs[i - 2] = panel;
    }
    updateTabButtons();
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

engine::Widget* InventoryLayer::getTabPanel(InventoryTab tab) const {
    const auto found = tabs.find(tab);
    return found != tabs.end() ? found->second : nullptr;
}

void InventoryLayer::updateInventory() {
    if (requesting) return;
    // The flag takes the fetch's own answer: if that is false, the next call may try again.
    requesting = smithy_requests::fetchEquipmentData(this, dimLayer, kWaitEnded);
}

// Lets a new fetch start when the wait ends without a data notice; the lists keep what they show.
void InventoryLayer::onWaitEnded(const engine::Notice& /*object*/) { requesting = false; }

void InventoryLayer::onEquipmentDataUpdated(const engine::Notice& /*object*/) {
    // The notice is handled whoever caused it, but the sprite is removed only while a fetch of
    // this screen is pending.
    if (requesting) {
        requesting = false;
        RequestingSprite::removeRequestingSprite(this, dimLayer);
    }
    // The first data brings up the bag even if another tab was tapped before it came; later data
    // keeps the tab. Both calls are forced, because the tab may be the same while its records have
    // changed.
    if (firstUpdatePending) {
        firstUpdatePending = false;
        changeTab(kAllTab, true);
    } else {
        changeTab(currentTab, true);
    }
    updateTabButtons();
}

void InventoryLayer::onEquipmentDecomposed(const engine::Notice& object) {
    // A notice without a map or without the material's entry opens no popup.
    if (object.map() == nullptr) return;
    const auto* answer = object.map();
    const auto found = answer->find("decompose_material");
    if (found == answer->end()) return;
    IronSimithPopupLayer::showDecomposedMaterial(found->second.asInt());
}

void InventoryLayer::addList(TouchChainNode* list, int z, float height) {
    screen_parts::addList(this, list, engine::Size(visibleSize.width, height), z);
}

void InventoryLayer::changeTab(InventoryTab tab, bool force) {
    if (!force && tab == currentTab) return;
    // The height left between the tab bar and the bottom border is cut to a whole number: 700.5
    // becomes 700. It is used when a list is created, and the list then keeps it.
    const float height = static_cast<float>(
        static_cast<int>(visibleSize.height - getUIResourceMenuHeight() - kTabBarHeight - item_grid::kBottomBorder));
    // Set before the lists are filled, because getPlaces() below reads currentTab.
    currentTab = tab;
    if (tab == kAllTab) {
        enableLayer(categoryGrid, false);
        if (bagList == nullptr) {
            bagList = InventoryItemTableViewLayer::create();
            if (bagList == nullptr) return;
            bagList->onEquipmentItemClicked = [this](EquipmentItemWidget* cell) { onEquipmentItemClicked(cell); };
            bagList->onUnlockSlotsClicked = [this] { onUnlockSlotsClicked(); };
            addList(bagList, kBagZ, height);
        }
        // The bag is rebuilt each time it is shown, since pieces may have changed while a category
        // was in front.
        bagList->updateEquipments();
        enableLayer(bagList, true);
        return;
    }
    // The bag may not exist yet at this point; enableLayer accepts null for that reason.
    enableLayer(bagList, false);
    if (categoryGrid == nullptr) {
        categoryGrid = Grid::create();
        if (categoryGrid == nullptr) return;
        categoryGrid->onItemClicked = [this](EquipmentItemWidget* cell) { onEquipmentItemClicked(cell); };
        addList(categoryGrid, kGridZ, height);
    }
    categoryGrid->setItemHeight(kRowHeight);
    categoryGrid->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + kTabBarHeight));
    const std::vector<EquipmentItemWidget::Info> infos = EquipmentItemWidget::getInfos(getPlaces());
    categoryGrid->updateItems(infos, false);
    // One grid serves the five categories, so the tip of an empty one has to be cleared when a
    // category with pieces follows.
    if (infos.empty()) {
        categoryGrid->setTip(kEmptyTip, kTipOffset);
    } else {
        categoryGrid->clearTip();
    }
    enableLayer(categoryGrid, true);
}

void InventoryLayer::showTab(InventoryTab tab) {
    // Not forced: a tap on the current tab leaves its list, and the scroll position with it,
    // alone.
    changeTab(tab, false);
    updateTabButtons();
}

// The five categories split the seven places without overlap: four hold one place each and the
// last holds the other three. An unknown tab gives no places and thus an empty list.
std::vector<EquipmentPos> InventoryLayer::getPlaces(InventoryTab tab) {
    switch (tab) {
        case kAllTab:
            return {EquipmentPos::POS_1, EquipmentPos::POS_2, EquipmentPos::POS_3, EquipmentPos::POS_4,
                    EquipmentPos::POS_5, EquipmentPos::POS_6, EquipmentPos::POS_7};
        case 0:
            return {EquipmentPos::POS_5};
        case 1:
            return {EquipmentPos::POS_1};
        case 2:
            return {EquipmentPos::POS_3};
        case 3:
            return {EquipmentPos::POS_6};
        case 4:
            return {EquipmentPos::POS_2, EquipmentPos::POS_4, EquipmentPos::POS_7};
        default:
            return {};
    }
}

std::vector<EquipmentPos> InventoryLayer::getPlaces() const { return getPlaces(currentTab); }

void InventoryLayer::updateTabButtons() {
    // The marks are cleared on every tab first, so at most the current one is left lit.
    for (const auto& entry : tabs) {
        engine::Widget* mark = ui_get_child_widget(entry.second, "Image_bt");
        if (UI_REQUIRE(mark)) mark->setVisible(false);
    }
    engine::Widget* current = getTabPanel(currentTab);
    if (engine::Widget* mark = ui_get_child_widget(current, "Image_bt")) mark->setVisible(true);
}

void InventoryLayer::enableLayer(InventoryItemTableViewLayer* list, bool enabled) {
    if (list == nullptr) return;
    // Touch and visibility change together, because both lists lie in the same area and the one
    // out of sight must not answer a drag.
    list->setScrollEnabled(enabled);
    list->setVisible(enabled);
}

void InventoryLayer::enableLayer(Grid* list, bool enabled) {
    if (list == nullptr) return;
    list->setScrollEnabled(enabled);
    list->setVisible(enabled);
}

// Handles the tab bar alone. Other touches return false, and taps on cells arrive through the
// callbacks set in changeTab.
bool InventoryLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : tabs) {
        if (!ui_is_clicked(entry.second, touch)) continue;
        showTab(entry.first);
        return true;
    }
    return false;
}

void InventoryLayer::onEquipmentItemClicked(EquipmentItemWidget* cell) {
    // The bag's empty slots are cells that can be tapped too; a record with id 0 stands for no
    // piece and opens nothing.
    if (cell == nullptr || cell->getInfo() == nullptr || cell->getInfo()->id == 0) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The piece is handed over before the screen is shown, so that it opens with that piece.
    if (EquipmentLayer* equipment = scene->getEquipmentLayer()) equipment->updateEquipment(cell->getInfo()->id);
    scene->showEquipmentLayer();
}

void InventoryLayer::onUnlockSlotsClicked() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer()) purchase->updatePurchaseItems(kPurchaseSlots);
    scene->showItemPurchaseLayer();
}
