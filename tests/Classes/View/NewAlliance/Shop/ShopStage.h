/*
 * Prepares the shared game data that the shop tests run on and turns short C++ lists into the
 * tables and server answers the shop code reads. SetUp builds the base stage first, then the
 * player, the alliance and an observer that collects notices in toasts. Tests add items with
 * items(), then pass stock or stars through the handlers with stocked() and starred(), which also
 * step the director so that results can be checked at once. Queued notices reach toasts after
 * deliverToasts().
 */
#pragma once
// The alliance shop on the comment stage: a few shop items in the item
// tables, the player "Lord" of alliance "a42" with a contribution, the
// alliance's loyalty points, the spinner frame, and a record of the toasts
// posted for the info bar.

#include <string>
#include "TableReset.h"
#include <vector>

#include "../Comment/CommentStage.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/Alliance/AllianceData.h"
#include "Logic/Alliance/Handler/AddAllianceShopInventoryHandler.h"
#include "Logic/Alliance/Handler/GetAllianceShopInventoryHandler.h"
#include "Logic/Alliance/Handler/GetFavoriteAllianceItemListHandler.h"
#include "Logic/Alliance/Handler/PurchaseAllianceItemHandler.h"
#include "Logic/Alliance/Handler/SubscribeFavoriteAllianceItemHandler.h"
#include "Logic/Alliance/Handler/UnsubscribeFavoriteAllianceItemHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "core/Notice.h"

namespace shop_test {

// The nickname SetUp gives to comment_test::kPlayer.
inline constexpr const char* kName = "Lord";

// One row for items(). The last three fields may be left out: {700, 100, 1} is item 700 at price
// 100 with stock flag 1, in tab 0, bag order 0, with a description.
struct Item {
    int id;
    double price;
    int stockFlag;
    int tab = 0;
    int bagOrder = 0;
    bool described = true;
};

class ShopStage : public comment_test::CommentStage {
protected:
    void SetUp() override {
        CommentStage::SetUp();
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        // Run here before any test data is added, and again at the start of TearDown while the
        // base stage is still up.
        emptyTablesAtTheEngineReset();
        GameUser::getInstance()->addLordInfo({{"target_id", comment_test::kPlayer}, {"nickname", kName}});
        data()->setAllianceId("a42");
        data()->addAlianceData({{"id", "a42"}, {"name", "Wolves"}, {"points", 900}});
        contribution(250);
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice& object) {
                // The notice only points to its map, so the map is copied to stay readable after
                // the post; notices without a map are not recorded.
                if (object.map() != nullptr) toasts.push_back(*object.map());
            },
            "ui_info_event");
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        CommentStage::TearDown();
    }

    // Adds to the tables without emptying them, so several calls in one test build on each other.
    static void items(const std::vector<Item>& list) {
        for (const Item& item : list) {
            ItemConfig::addItemConfig(
                {{"id", item.id}, {"price_alliance", item.price}, {"num_alliance", item.stockFlag}});
            // An item with described set to false gets a price and stock flag but no ItemDesc row,
            // for tests of items the description table does not know. Texts come from the id: 700
            // gives "name_700", "desc_700" and "icon_700".
            if (item.described) {
                ItemDesc::addItemDesc({{"id", item.id},
                                       {"name", "name_" + std::to_string(item.id)},
                                       {"description", "desc_" + std::to_string(item.id)},
                                       {"icon", "icon_" + std::to_string(item.id)},
                                       {"tab", item.tab},
                                       {"order_bag", item.bagOrder}});
            }
        }
    }
    // Follows the member pointer unchecked, as loyalty() does with the alliance pointer, so both
    // need the data that SetUp adds first.
    static void contribution(int value) { data()->getMemberInfo()->setContribution(value); }
    static void loyalty(int value) { data()->getAllianceData()->setLoyaltyPoints(value); }

    // Answers as the server sends them, through their handlers.
    static engine::ValueMap stockAnswer(const std::vector<std::pair<int, int>>& stock, int points = 900) {
        // Entry ids count from 1 in list order and are separate from item ids: {{700, 5}, {701,
        // 0}} gives entry 1 for item 700 with 5 pieces and entry 2 for item 701 with none.
        engine::ValueVector list;
        int entry = 1;
        for (const auto& [item, count] : stock) {
            list.push_back(engine::ValueMap{{"id", entry++}, {"item_id", item}, {"item_nums", count}});
        }
        return {{"inventory", list}, {"points", points}};
    }
    static engine::ValueMap favoriteAnswer(const std::vector<std::pair<int, std::vector<std::string>>>& stars) {
        engine::ValueVector list;
        for (const auto& [item, names] : stars) {
            // Names keep their order and duplicates. An item with no names still gets a record
            // with an empty list, which differs from an item left out of the answer.
            engine::ValueVector nicknames;
            for (const std::string& name : names) nicknames.push_back(engine::Value(name));
            list.push_back(engine::ValueMap{{"item_id", item}, {"subscribe_nickname", nicknames}});
        }
        return {{"favorite_item_list", list}};
    }
    // The default of 900 points equals what SetUp gives the alliance, so a test that only cares
    // about stock need not mention points.
    static void stocked(const std::vector<std::pair<int, int>>& stock, int points = 900) {
        GetAllianceShopInventoryHandler::getInstance()->handle(stockAnswer(stock, points));
        // A frame of zero length lets the engine do its per-frame work without moving time on.
        director().step(0.0f);
    }
    static void starred(const std::vector<std::pair<int, std::vector<std::string>>>& stars) {
        GetFavoriteAllianceItemListHandler::getInstance()->handle(favoriteAnswer(stars));
        director().step(0.0f);
    }
    static void deliverToasts() { MTNotificationQueue::getInstance()->doPostUINotifications(); }

    // Maps of the "ui_info_event" notices in the order they arrived.
    std::vector<engine::ValueMap> toasts;
};

inline const engine::ValueMap kRefusal{{"response_status", 400}, {"response_c", 3}};

}  // namespace shop_test
