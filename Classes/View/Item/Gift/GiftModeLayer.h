#pragma once
// The gifts the player sends to another player of his world server: the
// receiver's name over five category tabs and, per tab, the items the server
// offers as gifts for him, by bag order, each with its gift price, the
// receiver's wish-list mark and a send button. The tabs and list come once
// the receiver's favourites have answered and the item sheet has loaded.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;

namespace engine {
class TableCell;
class TableView;
class Widget;
}  // namespace engine

class GiftModeTableViewLayer : public TableViewLayer {
public:
    static GiftModeTableViewLayer* create();
    ~GiftModeTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    void updateShopItems(const std::string& receiverId, const std::string& receiverName, int category);
    const std::vector<int>& getItemIds() const { return itemIds; }

protected:
    GiftModeTableViewLayer() = default;

private:
    int category = 2147483647;
    std::string receiverId;
    std::vector<int> itemIds;
    std::string receiverName;
};

class GiftModeLayer : public TouchChainMiddleLayer {
public:
    using GiftModeCategory = int;
    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kTabLayout = "new/lords_new_26_1";
    static constexpr float kHeaderHeight = 160;

    static GiftModeLayer* create();
    ~GiftModeLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The player who receives the gifts; his favourites are asked for.
    void updateGiftMode(const std::string& receiverId, const std::string& receiverName);
    void onGiftFavoriteListUpdated(const engine::Notice& object);
    void loadingResourceFinished();
    void initTabWidget();
    void initShopLayer();
    void changeCategory(GiftModeCategory category);

    const std::string& getReceiverId() const { return receiverId; }
    const std::string& getReceiverName() const { return receiverName; }
    GiftModeTableViewLayer* getShopLayer() const { return shopLayer; }
    engine::Widget* getTabWidget() const { return tabWidget; }
    engine::Widget* getCategoryTab(GiftModeCategory which) const;
    GiftModeCategory getCategory() const { return currentCategory; }

protected:
    GiftModeLayer() = default;

    std::string receiverId;
    std::string receiverName;

private:
    GiftModeTableViewLayer* shopLayer = nullptr;
    engine::Widget* tabWidget = nullptr;
    engine::Widget* rootWidget = nullptr;
    GiftModeCategory currentCategory = 0;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    std::map<GiftModeCategory, engine::Widget*> categoryTabs;
};
