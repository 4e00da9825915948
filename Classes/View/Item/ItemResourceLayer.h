#pragma once
// The resource items: one tab per city resource with the city's amount of
// it, and under the tabs the items that add the selected resource, owned
// ones to use and the others, once the stronghold reaches their sale level,
// to buy and use at once. Each opening asks for the player's item list with
// a spinner over a dark overlay until its answer, its refusal or 30 s; later
// lists refill the tab keeping the rows in view.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <map>
#include <memory>
#include <vector>

#include "Constants/ResourceType.h"
#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;

namespace engine {
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine

class ItemResourceLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kTabLayout = "new/interface_new_07_1";
    static constexpr float kTabsHeight = 90;

    static ItemResourceLayer* create();
    ~ItemResourceLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    // Opens on the resource's tab; ignored while a list request waits.
    void updateResource(ResourceType type);
    void changeResourceTab(ResourceType type, bool keepPosition = false);
    void updateResourceButtons();
    std::vector<ItemTableViewLayer::ShopItem> getShopItems() const;
    void loadingResourceFinished();
    void onItemListUpdated(const engine::Notice& object);
    void onResourceUpdated(const engine::Notice& object);

    // The view type of the resource's items; 0 for no resource.
    static int viewTypeOf(ResourceType type);

    ResourceType getSelectedResourceTab() const { return currentResource; }
    ItemTableViewLayer* getTableLayer() const { return tableLayer; }
    engine::Widget* getTabBar() const { return tabBar; }
    engine::Widget* getResourceTab(ResourceType type) const;
    engine::Sprite* getLoadingSprite() const { return wait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    bool isWaiting() const { return wait.isWaiting(); }
    bool isResourceLoaded() const { return resourceLoaded; }

protected:
    ItemResourceLayer() = default;

private:
    ItemTableViewLayer* tableLayer = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* tabBar = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    std::map<ResourceType, engine::Widget*> resourceTabs;
    ResourceType currentResource = STONE;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    bool resourceLoaded = false;
    int frameCounter = 0;
    RequestWait wait{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
