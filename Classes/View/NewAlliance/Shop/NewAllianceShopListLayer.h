#pragma once
// The entries of the alliance shop screen, top down: buy in the shop, the
// stock (members whose rank grants function 1606) or wish list, and the
// history. A tap on an entry runs its action.
//
// Made by create() (null when init fails); a child of the shop screen. GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "View/NewAlliance/Shop/AllianceShopMode.h"
#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class NewAllianceShopListLayer : public ScrollLayer {
public:
    struct SNASLLShopInfo {
        engine::Widget** widget = nullptr;
        std::string icon;
        std::string text;
        std::function<void()> callback;
    };

    static constexpr const char* kRowLayout = "new/league_main_01_shop02_1";
    static constexpr float kBottomBorder = 150;
    static constexpr float kHeaderHeight = 82;
    // The rack's modes: every member buys, members star their wishes,
    // members with the stock function stock the shop.
    static constexpr AllianceShopMode kPurchaseMode = ALLIANCE_SHOP_MODE_PURCHASE;
    static constexpr AllianceShopMode kFavoriteMode = ALLIANCE_SHOP_MODE_FAVORITE;
    static constexpr AllianceShopMode kStockMode = ALLIANCE_SHOP_MODE_STOCK;
    // The rank function of stocking the shop.
    static constexpr int kStockFunction = 1606;

    static NewAllianceShopListLayer* create();
    NewAllianceShopListLayer() = default;
    ~NewAllianceShopListLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void initItems();

    // The rack's mode of the second entry for the player's membership.
    static AllianceShopMode itemEntryMode();
    static float getRowHeight() { return shop_list_row_height; }
    // Opens the rack in the mode.
    static void openRack(AllianceShopMode mode);

    const std::vector<SNASLLShopInfo>& getEntries() const { return entries; }
    engine::Widget* getBuyEntryWidget() const { return buyEntryWidget; }
    engine::Widget* getItemEntryWidget() const { return itemEntryWidget; }
    engine::Widget* getHistoryEntryWidget() const { return historyEntryWidget; }

private:
    std::vector<SNASLLShopInfo> entries;
    engine::Widget* buyEntryWidget = nullptr;
    engine::Widget* itemEntryWidget = nullptr;
    engine::Widget* historyEntryWidget = nullptr;
    static float shop_list_row_height;
};
