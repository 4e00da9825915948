#pragma once
// The resource shop.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <vector>

#include "Constants/ResourceType.h"
#include "View/TouchChainMiddleLayer.h"

class ResourceShopLayer : public TouchChainMiddleLayer {
public:
    static ResourceShopLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The resource kinds whose items the shop offers, in place of the last.
    void updateItems(const std::vector<ResourceType>& types) { resourceTypes = types; }
    const std::vector<ResourceType>& getResourceTypes() const { return resourceTypes; }

protected:
    ResourceShopLayer() = default;

    std::vector<ResourceType> resourceTypes;
};
