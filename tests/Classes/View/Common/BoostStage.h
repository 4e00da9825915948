#pragma once
// The building stage with the speed-up items of the sample tables: 200001
// (1 minute, 1 gem, 15 owned), 200002 (5 minutes, 4 gems, 2 owned), 200003
// (1 hour, 40 gems, none owned), and 200099, the 8-hour item's texts with no
// price (none owned). Their texts are the game's English ones. The chooser's
// list offers the owned speed-up items and those the item list's answer puts
// on sale. Builder 12 works 600 s more on the farm 6; the free time is 300 s.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../Building/BuildingStage.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/IQueue.h"
#include "Data/User/UserDataManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/BoostTableViewLayer.h"
#include "View/Common/BoostTableViewWidget.h"

namespace boost_test {

class Stage : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        // Item id, seconds, price, name and description keys, as the sample table has them.
        for (const auto& [id, seconds, price, name, description] :
             std::vector<std::tuple<int, int, double, const char*, const char*>>{
                 {200001, 60, 1, "610001", "610002"},
                 {200002, 300, 4, "610004", "610005"},
                 {200003, 3600, 40, "610007", "610008"},
                 {200099, 28800, 0, "610010", "610011"}}) {
            ItemConfig::addItemConfig({{"id", id}, {"type", 1}, {"para1", 1}, {"para3", seconds}, {"price", price}});
            ItemDesc::addItemDesc({{"id", id}, {"name", name}, {"description", description},
                                   {"icon", "icon_item_speedup"}, {"view_type", 1}});
        }
        own({{200001, 15}, {200002, 2}});
    }
    void TearDown() override {
        UserDataManager::getInstance()->addOnSaleItemIds({{"on_sale_ids", engine::ValueVector{}}});
        emptyTablesAtTheEngineReset();
        building_test::Stage::TearDown();
    }
    // The bag, whole: item id and count.
    static void own(std::initializer_list<std::pair<int, int>> stacks) {
        engine::ValueVector records;
        for (const auto& [itemId, count] : stacks) {
            records.push_back(engine::Value(
                engine::ValueMap{{"id", itemId}, {"uid", "u"}, {"item_id", itemId}, {"item_nums", count}}));
        }
        GameUser::getInstance()->addItems(records);
    }
    static engine::ValueMap itemList() {
        return {{"response_status", 200},
                {"item_list",
                 engine::ValueVector{
                     engine::Value(engine::ValueMap{{"id", 1}, {"uid", "u"}, {"item_id", 200001}, {"item_nums", 15}}),
                     engine::Value(engine::ValueMap{{"id", 2}, {"uid", "u"}, {"item_id", 200002}, {"item_nums", 2}})}}};
    }
    // The same with more stacks (item id, count) and the ids on sale.
    static engine::ValueMap itemList(std::initializer_list<std::pair<int, int>> more, std::vector<int> onSale) {
        engine::ValueMap answer = itemList();
        engine::ValueVector& stacks = answer["item_list"].asValueVector();
        for (const auto& [itemId, count] : more) {
            stacks.push_back(engine::Value(
                engine::ValueMap{{"id", itemId}, {"uid", "u"}, {"item_id", itemId}, {"item_nums", count}}));
        }
        engine::ValueVector ids;
        for (int id : onSale) ids.emplace_back(id);
        answer["on_sale_ids"] = ids;
        return answer;
    }
    std::shared_ptr<IQueue> builderQueue() const { return store()->getBuildingQueue(12); }

    // Opens the chooser as the openers do.
    BoostLayer* openChooser(std::shared_ptr<IQueue> queue, int kind, bool keepOpen = false) {
        BoostLayer* chooser = scene->getBoostLayer();
        EXPECT_NE(chooser, nullptr);
        if (chooser == nullptr) return nullptr;
        chooser->updateBoostLayer(std::move(queue), kind, "201800", keepOpen);
        scene->showBoostLayer();
        step();
        return chooser;
    }
    // The sheet loaded and the item list answered.
    BoostLayer* openListed(std::shared_ptr<IQueue> queue, int kind, bool keepOpen = false) {
        return openListed(std::move(queue), kind, itemList(), keepOpen);
    }
    BoostLayer* openListed(std::shared_ptr<IQueue> queue, int kind, const engine::ValueMap& items,
                           bool keepOpen = false) {
        BoostLayer* chooser = openChooser(std::move(queue), kind, keepOpen);
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        answer("egil", items);
        return chooser;
    }
    BoostLayer* chooser() const { return dynamic_cast<BoostLayer*>(scene->getChildByTag(1540)); }
    BoostTableViewWidget* row(int index) const {
        BoostLayer* shown = chooser();
        if (shown == nullptr || shown->getListLayer() == nullptr) return nullptr;
        const auto& rows = shown->getListLayer()->getVisibleItems();
        auto found = rows.find(index);
        return found != rows.end() ? dynamic_cast<BoostTableViewWidget*>(found->second) : nullptr;
    }
    static engine::Widget* button(BoostTableViewWidget* shown, const char* panel) {
        return ui_get_child_widget(ui_get_child_widget(shown->getRowWidget(), panel), "Button_9");
    }
    void tapButton(BoostTableViewWidget* shown, const char* panel) {
        ASSERT_NE(shown, nullptr);
        tapOn(ui_get_child_widget(shown->getRowWidget(), panel), "Button_9");
    }
};

}  // namespace boost_test
