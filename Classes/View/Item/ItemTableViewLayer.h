#pragma once
// The list of item rows that the item screens share: which items appear
// (shop items of a bag tab, the player's own, or a host's choice), in bag
// order, with the buy, use and buy-and-use handlers of every row and the
// flows behind them (renaming and portraits, the random city move, hero
// experience and energy, VIP points, choose-one chests, use-all, buying with
// the diamond confirmation, the use request).
//
// One action at a time: while a buy or use is under way (and for 20 ms
// after it) taps are ignored, and while a request waits every row's buttons
// are off. A wait ends on its answer, the refusal of that very request, or
// its time-out; a flow that hands over to another screen, is declined or
// refused by a check frees the list at once. The renaming and portrait
// screens' request for the item is waited on as a use of the list.
//
// Made by create() (null when init fails) and owned by its host screen.
// GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Controller/ItemController.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/Widget/ItemWidget.h"
#include "core/Notice.h"

class ItemConfig;
class ItemDesc;

namespace engine {
class TableCell;
class TableView;
class Touch;
}  // namespace engine

class ItemTableViewLayer : public TableViewLayer {
public:
    struct ShopItem {
        std::shared_ptr<ItemDesc> desc;
        ItemWidget::ButtonMode mode = ItemWidget::ButtonMode::None;
    };
    using Handler = std::function<void(ItemWidget*, int)>;
    using Predicate = std::function<std::pair<bool, ItemWidget::ButtonMode>(const std::shared_ptr<ItemDesc>&)>;

    static constexpr int kAllCategories = 2147483647;
    static constexpr int64_t kActionGapMs = 20;
    static constexpr int kStrongholdType = 100000;
    // Items with a route of their own.
    static constexpr int kLordHeadItem = 1000043;
    static constexpr int kLordNameItem = 1000042;
    static constexpr int kHeroHeadItem = 1000041;
    static constexpr int kHeroNameItem = 1000040;
    static constexpr int kRandomMoveItem = 1000010;
    // The newbie and epic relocation items: the world offers their move.
    static constexpr int kNewbieMoveItem = 1000012;
    static constexpr int kEpicMoveItem = 1000013;
    static constexpr int kPurchaseCloseItem = 1000100;

    static ItemTableViewLayer* create();
    ~ItemTableViewLayer() override;

    bool init() override;
    void update(float dt) override;
    bool onClick(engine::Touch* touch) override;
    bool getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    // ---- Filling.
    // The owned items of the bag tab with the flag, else its items on sale.
    void updateShopItems(int category, bool myItems);
    void updateShopItems(const std::vector<ShopItem>& entries, int topBorder, bool keepPosition);
    void updatePredicateItems(const Predicate& predicate, int topBorder);
    void updateItems(const std::vector<ShopItem>& entries, bool keepPosition);
    void updateItemsIf(const Predicate& predicate);
    // Refreshes every visible row from its record.
    void updateItems();
    void updateMyItems();
    void setFavoriteEnabled(bool enabled) { favoriteEnabled = enabled; }
    void setButtonsEnabled(bool enabled);
    void setBordersAndReset(float top, float bottom);
    void changeViewArea(int top);

    // ---- Flows.
    void initHandlers();
    void buyItem(ItemWidget* row, int itemId, bool useFlag);
    bool isTimeValid() const;
    void doUseItem(int itemId, int count);
    void doRefreshOnItemUsed();

    static bool isLevelUpChest(const std::shared_ptr<ItemConfig>& config);
    static bool isXpItem(const std::shared_ptr<ItemConfig>& config);
    static bool isEnergyItem(const std::shared_ptr<ItemConfig>& config);
    static bool isVipPointItem(const std::shared_ptr<ItemDesc>& desc);

    // ---- Notification handlers.
    void onItemUpdated(const engine::Notice& object);
    void onItemPushed(const engine::Notice& object);
    void onItemBuyOrUseUpdated(const engine::Notice& object);
    // A rename or portrait change ends the use it started.
    void onNameOrHeadModified(const engine::Notice& object);
    void onUseAllItemConfirmUseAll(const engine::Notice& object);
    void onUseAllItemConfirmUseOne(const engine::Notice& object);
    void onUseAllItemCancel(const engine::Notice& object);
    void onUseAllItemDoUseAll(const engine::Notice& object);
    void onUseAllItemDoUseOne(const engine::Notice& object);
    void onItemMultipleChoiceOK(const engine::Notice& object);

    Handler buyHandler;
    Handler useHandler;
    Handler buyAndUseHandler;

    const std::vector<std::shared_ptr<ItemWidget::ItemInfo>>& getItemInfos() const { return itemInfos; }
    int getCategory() const { return category; }
    bool isMyItemsMode() const { return myItemsMode; }
    bool isBusy() const { return busy; }
    bool isAwaitingBuyReply() const { return awaitingBuyReply; }
    bool isAwaitingUseReply() const { return awaitingUseReply; }
    int getUsingItemId() const { return usingItemId; }
    int getUseAllCount() const { return useAllCount; }
    // The visible row of the item, or null.
    ItemWidget* rowOf(int itemId) const;

protected:
    ItemTableViewLayer() = default;

private:
    void updateItem(ItemWidget* row, const std::shared_ptr<ItemWidget::ItemInfo>& info);
    bool isButtonsEnabled() const;
    bool guard() const;
    void clearLoading();
    void endAction();
    // Reloads keeping the rows in view.
    void reloadHoldingPosition(const std::function<void()>& rebuild);
    // The request a renaming or portrait route sends for the item, awaited as
    // a use: its answer, refusal or loss, or nothing sent, ends the use.
    void awaitRoute(int itemId, const std::function<void()>& send);
    // Marks the records of the item as under way.
    void markLoading(int itemId);
    // This list as the owner of the use flows it starts: their notices reach
    // only it, and none is posted after it is gone.
    ItemController::FlowOwner flowOwner();
    engine::Call* postCall(const char* name) { return ItemController::postCall(name, flowOwner()); }
    // The renaming, portrait and move routes; false for any other item.
    bool runRoute(int itemId);
    bool hasLoadingRecord() const;

    std::vector<std::shared_ptr<ItemWidget::ItemInfo>> itemInfos;
    int category = kAllCategories;
    bool awaitingBuyReply = false;
    bool awaitingUseReply = false;
    bool myItemsMode = false;
    bool buttonsEnabled = true;
    bool busy = false;
    int64_t lastActionTime = 0;
    bool favoriteEnabled = false;
    int usingItemId = 0;
    int useAllCount = 0;
    // The buy or use request under way; its refusal or loss ends it as its
    // answer would.
    RequestWait replyWait;
    LifeToken life;
};
