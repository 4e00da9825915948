#pragma once
// The bundles in which the item an upgrade needs is sold, one row each with
// its quantity, diamond price, the player's count and a buy button. A buy
// goes out without confirmation and waits, with a still spinner on its
// button, for the pushed item list, its refusal or its time-out; once the
// player owns the count the upgrade needs, the shop closes.
//
// Made by create() (null when init fails) and owned by the shop screen.
// GL thread only.

#include <cstdint>
#include <vector>

#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "View/Widget/ItemWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
}

class UpgradeBuildingShopItemsLayer : public ScrollLayer {
public:
    struct ShopItem {
        int quantity = 0;
        int price = 0;
        ItemWidget* widget = nullptr;
    };
    static UpgradeBuildingShopItemsLayer* create();
    ~UpgradeBuildingShopItemsLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateItems(int itemId, int requiredCount);
    void disableButtons();
    void onItemListUpdated(const engine::Notice& object);

    const std::vector<ShopItem>& getRows() const { return rows; }
    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }

protected:
    UpgradeBuildingShopItemsLayer() = default;

private:
    std::vector<ShopItem> rows;
    int itemId = 2147483647;
    int requiredCount = 2147483647;
    // The purchase under way; its spinner stands still on the buy button.
    RequestWait wait{RequestWait::Spinner::Halved};
};
