#pragma once
// The alliance shop's rack in one of three modes: members buy items with
// their own contribution, members with the stock function fill the
// alliance's stock with its loyalty points, and the others star the items
// they wish for. The screen hosts the rack table, the command panel of the
// tapped item and the window of who starred it. Its list, buy and stock
// requests each wait under a turning sprite; every wait ends on its answer,
// an error answer or 30 s on the server clock, after which the screen takes
// taps again and the command panel works again.
//
// Made by create() (null when init fails); the main scene owns it (tag 1200)
// and opens it with updateRack, then shows it. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "Constants/ui/widget_util.h"
#include "View/NewAlliance/Shop/AllianceShopMode.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Value.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
class Texture;
class Touch;
class Widget;
}  // namespace engine

class AsyncImageLoader;
class NewAllianceRackTabelViewLayer;
class NewAllianceShopCommandWidget;
class NewAllianceShopStaredMembersWindowWidget;

class NewAllianceRackLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1200;
    static constexpr const char* kFrameLayout = "new/general_4_1";
    static constexpr const char* kHeaderLayout = "new/league_main_01_shop01_1";
    static constexpr const char* kPanelLayout = "new/league_main_01_shop13_1";
    static constexpr float kHeaderHeight = 82;
    static constexpr float kCommandY = 150;

    static NewAllianceRackLayer* create();
    ~NewAllianceRackLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override;

    void updateRack(AllianceShopMode mode);
    void loadingResourceFinished(engine::Texture* texture);
    void initWidgets();
    void updateTopInfo();
    void itemOnClick(int itemId);
    void showShopCommand(int itemId);
    void hideShopCommand();
    void onStarClicked(int itemId);
    void showMembersWindow(int itemId);
    void hideMembersWindow();

    // The lists, the sections and the shop requests with their answers.
    void updateInventories();
    void updateFavoriteItems();
    void updateItems();
    void onBuyItemsClicked(engine::Widget* button, int itemId, int count);
    void onStockItemsClicked(engine::Widget* button, int itemId, int count);
    void onStarItemClicked(engine::Widget* button, int itemId, bool starred);
    void onInventoriesUpdated(const engine::Notice& object);
    void onFavoriteItemsUpdated(const engine::Notice& object);
    void onSubscribeItemSuccess(const engine::Notice& object);
    void onUnsubscribeItemSuccess(const engine::Notice& object);
    void onMemberInfoUpdated(const engine::Notice& object);
    void onAllianceDataUpdated(const engine::Notice& object);
    void onPurchaseSuccess(const engine::Notice& object);
    void onStockSuccess(const engine::Notice& object);
    // (found, item id, count) of a purchase or stock answer.
    static std::tuple<bool, int, int> get_item_id_and_nums(const engine::ValueMap* values);
    // The title key of an item tab; "" for a tab outside 0 to 4.
    static std::string get_shop_tab_title(int tab);

    AllianceShopMode getShopMode() const { return shopMode; }
    NewAllianceRackTabelViewLayer* getTableView() const { return tableView; }
    NewAllianceShopCommandWidget* getCommandWidget() const { return commandWidget; }
    NewAllianceShopStaredMembersWindowWidget* getMembersWindow() const { return membersWindow; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }
    engine::Widget* getInfoButton() const { return infoButton; }
    engine::Widget* getPanelWidget() const { return panelWidget; }
    engine::Sprite* getInventorySpinner() const { return inventoryWait.getSpinner(); }
    engine::Sprite* getFavoriteSpinner() const { return favoriteWait.getSpinner(); }
    engine::Sprite* getPurchaseSpinner() const { return purchaseWait.getSpinner(); }
    engine::Sprite* getStockSpinner() const { return stockWait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    bool isInventoryWaiting() const { return inventoryWait.isWaiting(); }
    bool isFavoriteWaiting() const { return favoriteWait.isWaiting(); }
    bool isPurchaseWaiting() const { return purchaseWait.isWaiting(); }
    bool isStockWaiting() const { return stockWait.isWaiting(); }
    const std::shared_ptr<AsyncImageLoader>& getAtlasLoader() const { return atlasLoader; }

protected:
    NewAllianceRackLayer() = default;

private:
    // A list's request under the mask; a command's with the command panel disabled.
    void startListWait(RequestWait& wait, const std::function<void()>& send);
    void startCommandWait(RequestWait& wait, engine::Widget* button, const std::function<void()>& send);

    NewAllianceRackTabelViewLayer* tableView = nullptr;
    NewAllianceShopCommandWidget* commandWidget = nullptr;
    NewAllianceShopStaredMembersWindowWidget* membersWindow = nullptr;
    engine::Widget* headerWidget = nullptr;
    engine::Widget* infoButton = nullptr;
    engine::Widget* panelWidget = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    AllianceShopMode shopMode = ALLIANCE_SHOP_MODE_PURCHASE;
    std::shared_ptr<AsyncImageLoader> atlasLoader;
    bool isWidgetsInited = false;
    engine::Widget* screenFrameWidget = nullptr;
    // The two lists, each under the turning frame in the screen's middle.
    RequestWait inventoryWait{RequestWait::Spinner::Centred};
    RequestWait favoriteWait{RequestWait::Spinner::Centred};
    // Purchase and stocking, each under a turning frame at half scale on the
    // button's parent.
    RequestWait purchaseWait{RequestWait::Spinner::Halved};
    RequestWait stockWait{RequestWait::Spinner::Halved};
    WidgetPoolList pool;
};
