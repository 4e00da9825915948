#pragma once
// The resource shop: the items that supply the chosen city resources, owned
// ones to use and the others, below the stronghold's level, to buy and use
// at once. The offers are rebuilt when the item sheet has loaded and on
// every pushed item list.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>
#include <vector>

#include "Constants/ResourceType.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;

namespace engine {
class Widget;
}

class ResourceShopLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    static ResourceShopLayer* create();
    ~ResourceShopLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The resource kinds whose items the shop offers, in place of the last;
    // shown at the sheet's load or the next item push.
    void updateItems(const std::vector<ResourceType>& types);
    const std::vector<ResourceType>& getResourceTypes() const { return resourceTypes; }
    void loadingResourceFinished();
    void onItemListUpdated(const engine::Notice& object);
    void doUpdateItems();

    ItemTableViewLayer* getItemList() const { return itemList; }

protected:
    ResourceShopLayer() = default;

    std::vector<ResourceType> resourceTypes;

private:
    ItemTableViewLayer* itemList = nullptr;
    engine::Widget* rootWidget = nullptr;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
};
