#pragma once
// The item screen: the shop's items and the player's own, by bag tab. Two
// mode tabs switch shop and own items, five category tabs the bag tab; the
// list is the shared item list with its use flows. Each opening asks for the
// player's item list with a spinner over a dimmed screen until its answer,
// its refusal or its time-out. A random city move started from the list
// keeps the screen dimmed and deaf to taps until it succeeds (the screens
// close and the world map shows the move), is cancelled, its use of the move
// item is refused or it times out.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <map>
#include <memory>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class ItemTableViewLayer;
class RechargeBannerWidget;
class MainScene;

namespace engine {
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine

class ItemLayer : public TouchChainMiddleLayer {
public:
    enum ItemLayerMode : int { Shop = 1, MyItems = 2, SHOP_ITEMS = Shop, OWN_ITEMS = MyItems };
    using ItemCategory = int;

    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kTabLayout = "new/lords_new_13_1";
    static constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/item-citybuff-0.plist";
    static constexpr int kCategoryCount = 5;

    static ItemLayer* create();
    ~ItemLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void onExit() override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    // The opener's refresh, run on every opening.
    void updateItems();
    void changeShopMode(int mode);
    void changeCategory(ItemCategory category);
    void startRandomMoveCity();
    void initTabWidget();
    void initShopLayer();
    void loadingResourceFinished();
    MainScene* getMainScene() const;

    void onItemListUpdated(const engine::Notice& object);
    void onRandomMoveCityUpdated(const engine::Notice& object);
    void onWorldCityMoveCanceled(const engine::Notice& object);

    int getShopMode() const { return mode; }
    ItemCategory getCategory() const { return category; }
    ItemTableViewLayer* getItemTable() const { return itemTable; }
    engine::Widget* getTabWidget() const { return tabWidget; }
    RechargeBannerWidget* getBanner() const { return banner; }
    engine::Widget* getCategoryTab(ItemCategory which) const;
    engine::Widget* getShopTab() const { return shopTab; }
    engine::Widget* getMyItemsTab() const { return myItemsTab; }
    engine::Sprite* getListSpinner() const { return wait.getSpinner(); }
    engine::Sprite* getMoveSpinner() const { return moveWait.getSpinner(); }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    bool isListLoading() const { return wait.isWaiting(); }
    bool isRandomMoving() const { return moveWait.isWaiting(); }

protected:
    ItemLayer() = default;

private:
    ItemTableViewLayer* itemTable = nullptr;
    engine::Widget* tabWidget = nullptr;
    // The shop banner under the resource bar; null when none can be shown.
    RechargeBannerWidget* banner = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* shopTab = nullptr;
    engine::Widget* myItemsTab = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    int mode = Shop;
    ItemCategory category = 0;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    bool sheetLoaded = false;
    std::map<ItemCategory, engine::Widget*> categoryTabs;
    RequestWait wait{RequestWait::Spinner::Centred};
    // The random move: from the overlay through the player's confirmation to
    // the answer of the move item's use.
    RequestWait moveWait{RequestWait::Spinner::Centred};
};
