#pragma once
// The gem and material inventory: two tabs (gems, materials) over one grid of
// the owned stacks in the smithy's order, a tip for an empty tab; a tapped
// stack is marked and its information opens in the smithy popup, the grid
// frozen until that closes. Only the data this screen asked for refreshes it,
// always on the gem tab.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <map>
#include <vector>

#include "View/Building/NewIronSmith/GemMaterailItemWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "View/LifeToken.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}

class GemMaterialInventoryLayer : public TouchChainMiddleLayer {
public:
    enum InventoryTab { GEM = 0, MATERIAL = 1 };
    using Grid = ItemContainerTableViewLayer<GemMaterailItemWidget>;

    static GemMaterialInventoryLayer* create();
    ~GemMaterialInventoryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return requesting; }

    // Fetches the equipment data anew unless a fetch is on its way.
    void updateInventory();
    void onEquipmentDataUpdated(const engine::Notice& object);
    // Nothing for the current tab unless forced.
    void changeTab(InventoryTab tab, bool force);
    void updateTabButtons();
    std::vector<GemMaterailItemWidget::Info> getInfos() const;
    void onItemClicked(GemMaterailItemWidget* cell);

    static float getTabBarHeight() { return tabBarHeight; }
    Grid* getGrid() const { return grid; }
    engine::Widget* getTabBar() const { return tabBar; }
    engine::Widget* getTabPanel(InventoryTab tab) const;
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    InventoryTab getCurrentTab() const { return currentTab; }
    bool isWaitingForData() const { return requesting; }

protected:
    GemMaterialInventoryLayer() = default;

    void onWaitEnded(const engine::Notice& object);

    static float tabBarHeight;

    Grid* grid = nullptr;
    // The popup's close callback may run after this screen is gone.
    LifeToken life;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* tabBar = nullptr;
    std::map<InventoryTab, engine::Widget*> tabs;
    engine::ColorLayer* dimLayer = nullptr;
    InventoryTab currentTab = GEM;
    bool requesting = false;
    WidgetPoolList widgetPool;
};
