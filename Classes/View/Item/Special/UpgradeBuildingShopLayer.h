#pragma once
// The shop of the item an upgrade needs: asks for the player's item list
// with a spinner over a dimmed screen until its answer, its refusal or 30 s,
// then lists the item's bundles.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/Building/BuildingListWait.h"
#include "View/ScreenCreate.h"
#include "View/TouchChainMiddleLayer.h"

class MainScene;
class UpgradeBuildingShopItemsLayer;

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine

class UpgradeBuildingShopLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    static UpgradeBuildingShopLayer* create();
    ~UpgradeBuildingShopLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    // The item an upgrade needs and how many; ignored while a list request waits.
    void updateItems(int itemId, int count);
    void onItemListUpdated(void* object);
    MainScene* getMainScene() const;

    int getItemId() const { return itemId; }
    int getNeededCount() const { return neededCount; }
    UpgradeBuildingShopItemsLayer* getItemsLayer() const { return itemsLayer; }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    bool isWaiting() const { return wait.isWaiting(); }

protected:
    UpgradeBuildingShopLayer() = default;

    int itemId = screen_create::kNoneChosen;
    int neededCount = screen_create::kNoneChosen;

private:
    engine::Widget* rootWidget = nullptr;
    UpgradeBuildingShopItemsLayer* itemsLayer = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    BuildingListWait wait;
};
