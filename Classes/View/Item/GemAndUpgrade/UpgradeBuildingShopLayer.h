#pragma once
// The shop of the item an upgrade needs: asks for the player's item list
// with a spinner over a dimmed screen until its answer, its refusal or 30 s,
// then lists the item's bundles.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/Item/ItemListWaitLayer.h"
#include "View/NoneChosen.h"

class MainScene;
class UpgradeBuildingShopItemsLayer;

class UpgradeBuildingShopLayer : public ItemListWaitLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    static UpgradeBuildingShopLayer* create();

    bool init() override;

    // The item an upgrade needs and how many; ignored while a list request waits.
    void updateItems(int itemId, int count);
    MainScene* getMainScene() const;

    int getItemId() const { return itemId; }
    int getNeededCount() const { return neededCount; }
    UpgradeBuildingShopItemsLayer* getItemsLayer() const { return itemsLayer; }

protected:
    UpgradeBuildingShopLayer() = default;
    void itemListReady() override;

    int itemId = screen_choice::kNoneChosen;
    int neededCount = screen_choice::kNoneChosen;

private:
    UpgradeBuildingShopItemsLayer* itemsLayer = nullptr;
};
