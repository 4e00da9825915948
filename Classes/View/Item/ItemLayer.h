#pragma once
// The item screen: the shop's items and the player's own.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class ItemLayer : public TouchChainMiddleLayer {
public:
    static ItemLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // What the list shows.
    enum ShopMode : int {
        SHOP_ITEMS = 1,  // the shop's items
        OWN_ITEMS = 2,   // the player's own items (the second tab)
    };

    // The opener's refresh, run on every opening.
    void updateItems();
    void changeShopMode(int mode);
    int getShopMode() const { return shopMode; }

protected:
    ItemLayer() = default;

    int shopMode = SHOP_ITEMS;
};
