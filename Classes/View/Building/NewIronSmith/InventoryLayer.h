#pragma once
// The equipment inventory: six tabs over two lists. "All" is the bag (slot
// rows up to the bag limit, then locked rows that lead to buying slots); the
// other five list one equipment category each in the smithy's grid, with a
// tip when empty. A tapped piece opens the equipment screen; a decomposition
// shows the material it gave. Every equipment data update refreshes the
// current tab; the first one shows "all".
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <map>
#include <vector>

#include "Data/Hero/General.h"
#include "View/Building/NewIronSmith/EquipmentItemWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}
class InventoryItemTableViewLayer;

class InventoryLayer : public TouchChainMiddleLayer {
public:
    using Grid = ItemContainerTableViewLayer<EquipmentItemWidget>;
    // -1 the bag, 0 to 4 an equipment category.
    using InventoryTab = int;
    static constexpr InventoryTab kAllTab = -1;
    static constexpr float kTabBarHeight = 46;

    static InventoryLayer* create();
    ~InventoryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return requesting; }

    // Fetches the equipment data anew unless a fetch is on its way.
    void updateInventory();
    void onEquipmentDataUpdated(const engine::Notice& object);
    void onEquipmentDecomposed(const engine::Notice& object);
    // Nothing for the current tab unless forced.
    void changeTab(InventoryTab tab, bool force);
    // A tab chosen as by a tap on it.
    void showTab(InventoryTab tab);
    std::vector<EquipmentPos> getPlaces() const;
    static std::vector<EquipmentPos> getPlaces(InventoryTab tab);
    void updateTabButtons();
    static void enableLayer(InventoryItemTableViewLayer* list, bool enabled);
    static void enableLayer(Grid* list, bool enabled);
    void onEquipmentItemClicked(EquipmentItemWidget* cell);
    void onUnlockSlotsClicked();

    InventoryTab getCurrentTab() const { return currentTab; }
    bool isFirstUpdatePending() const { return firstUpdatePending; }
    bool isWaitingForData() const { return requesting; }
    InventoryItemTableViewLayer* getBagList() const { return bagList; }
    Grid* getCategoryGrid() const { return categoryGrid; }
    engine::Widget* getTabBar() const { return tabBar; }
    engine::Widget* getTabPanel(InventoryTab tab) const;
    engine::ColorLayer* getDimLayer() const { return dimLayer; }

protected:
    InventoryLayer() = default;

    void onWaitEnded(const engine::Notice& object);
    // Placed under the tab bar and chained, at the z-order and priority.
    void addList(TouchChainNode* list, int z, float height);

    InventoryItemTableViewLayer* bagList = nullptr;
    Grid* categoryGrid = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* tabBar = nullptr;
    std::map<InventoryTab, engine::Widget*> tabs;
    engine::ColorLayer* dimLayer = nullptr;
    InventoryTab currentTab = kAllTab;
    bool requesting = false;
    bool firstUpdatePending = true;
    WidgetPoolList widgetPool;
};
