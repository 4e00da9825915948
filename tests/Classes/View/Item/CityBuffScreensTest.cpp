// The city buff screen's rows by each buff's show rule and order, a tap to
// a buff's items, and the buff item list with its use and its buy-and-use,
// their answers, refusals and time-outs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/ItemController.h"
#include "ItemStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/Buff/CityBuffItemListLayer.h"
#include "View/Item/Buff/CityBuffLayer.h"
#include "View/RequestWait.h"
#include "core/Clock.h"

namespace item_test {
namespace {

class CityBuffScreensTest : public ItemStage {
protected:
    static void buff(int id, int show, int order, const std::string& items, const std::string& status) {
        CityBuffDesc::addCityBuffDesc({{"id", id},
                                       {"name", "buff_" + std::to_string(id)},
                                       {"show", show},
                                       {"order", order},
                                       {"content", items},
                                       {"status", status},
                                       {"tips", "tips_" + std::to_string(id)}});
    }
    static void running(int type, int64_t endSeconds) {
        EffectDataManager::getInstance()->addCityBuffData({{"id", type},
                                                           {"uid", "me"},
                                                           {"buff_type", type},
                                                           {"starttime", "1"},
                                                           {"endtime", std::to_string(endSeconds)}});
    }
    static int64_t nowSeconds() { return GameUser::correctedNow() / 1000; }
    CityBuffLayer* openScreen() {
        ItemController::getInstance()->openCityBuffLayer();
        post(UI_IMAGE_LOADED_EVENT);
        step();
        return opened<CityBuffLayer>();
    }
    // The items of buff 1, opened as its row opens them: 10 owned above its
    // sale level, 11 sold, 12 too high, 13 without a rule.
    CityBuffItemListLayer* openBuffItems() {
        stronghold(3);
        buff(1, 0, 0, "10|11|12|13", "");
        items({{10, 0, 0, 1, 0, 1, 0, 10, 1, 0, 9},
               {11, 0, 1, 1, 0, 1, 0, 10, 1, 0, 2},
               {12, 0, 2, 1, 0, 1, 0, 10, 1, 0, 5}});
        ItemDesc::addItemDesc({{"id", 13}});
        hold(10, 1);
        ItemController::getInstance()->openCityBuffItemListLayer(CityBuffDesc::getCityBuffDesc(1));
        step();
        return opened<CityBuffItemListLayer>();
    }
    static std::vector<std::string> rows(const CityBuffTableViewLayer* list) {
        std::vector<std::string> out;
        for (const auto& info : list->getRowInfos())
            out.push_back(std::to_string(info.cityBuffDescId) + (info.kind == 1 ? "t" : "p"));
        return out;
    }
};

TEST_F(CityBuffScreensTest, BuffsAreListedByTheirShowRuleInTheirOrder) {
    buff(1, 0, 5, "", "");           // always
    buff(2, 1, 1, "", "20|21");      // while running
    buff(3, 2, 2, "30|31", "");      // while an item is owned
    buff(4, 0, 3, "", "40");         // always, running
    buff(5, 3, 0, "", "");           // a kingdom title the player lacks
    buff(6, 7, 0, "", "");           // unknown rule
    items({{31}});
    CityBuffLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getListLayer(), nullptr);
    CityBuffTableViewLayer* list = screen->getListLayer();
    EXPECT_EQ(rows(list), (std::vector<std::string>{"4p", "1p"}));

    running(21, nowSeconds() + 600);
    running(40, nowSeconds() + 60);
    hold(31, 1);
    post("ui_city_buff_list_updated");
    EXPECT_EQ(rows(list), (std::vector<std::string>{"2t", "3p", "4t", "1p"}));
    EXPECT_EQ(list->getRowHeights().size(), 4u);

    // Once over, a buff that shows while running goes and one always shown turns plain.
    engine::Clock::advance(601 * 1000);
    post("ui_city_buff_list_updated");
    EXPECT_EQ(rows(list), (std::vector<std::string>{"3p", "4p", "1p"}));

    // A second update starts no second load: the finished load's rebuild of
    // the list does not run again, so a change not yet posted stays unseen.
    const size_t children = screen->getChildren().size();
    hold(31, 0);
    screen->updateCityBuff();
    step(1.0f / 60, 3);
    EXPECT_EQ(rows(list), (std::vector<std::string>{"3p", "4p", "1p"}));
    EXPECT_EQ(screen->getListLayer(), list);
    EXPECT_EQ(screen->getChildren().size(), children);
    post("ui_city_buff_list_updated");
    EXPECT_EQ(rows(list), (std::vector<std::string>{"4p", "1p"}));
}

TEST_F(CityBuffScreensTest, TheBuffsItemsAreUsedAndTheAnswerClosesTheList) {
    CityBuffItemListLayer* list = openBuffItems();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getItemTable(), nullptr);
    std::vector<std::string> shown;
    for (const auto& info : list->getItemTable()->getItemInfos())
        shown.push_back(std::to_string(info->itemId) + ":" + std::to_string(static_cast<int>(info->mode)));
    EXPECT_EQ(shown, (std::vector<std::string>{"10:2", "11:3"}));
    EXPECT_EQ(list->getEmptyTip(), nullptr);

    // Refused: the list stays with its buttons back.
    list->onUseClicked(list->getItemTable()->rowOf(10), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"ui"});
    EXPECT_TRUE(list->isUsing());
    refuse("ui");
    EXPECT_FALSE(list->isUsing());
    EXPECT_EQ(opened<CityBuffItemListLayer>(), list);

    // A use made elsewhere leaves it open; its own closes it.
    post("ui_use_item_ok");
    step();
    EXPECT_EQ(opened<CityBuffItemListLayer>(), list);
    list->onBuyAndUseClicked(list->getItemTable()->rowOf(11), 11);
    EXPECT_EQ(commands().back(), "bi");
    EXPECT_TRUE(list->isBuying());
    post("ui_buy_item_ok");
    step(1.0f / 60, 2);
    EXPECT_EQ(opened<CityBuffItemListLayer>(), nullptr);
}

// The use and the buy-and-use each end on their own request's refusal, not
// on the other's, and at their time-out with no answer; the list stays open
// and takes the next tap.
TEST_F(CityBuffScreensTest, AUseOrABuyAndUseEndsOnItsOwnRefusalOrItsTimeOut) {
    CityBuffItemListLayer* list = openBuffItems();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getItemTable(), nullptr);
    struct Case {
        const char* label;
        int item;
        bool buy;
        const char* command;
        const char* other;
    };
    const Case cases[] = {{"use", 10, false, "ui", "bi"}, {"buy and use", 11, true, "bi", "ui"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto start = [list, &c] {
            ItemWidget* row = list->getItemTable()->rowOf(c.item);
            if (c.buy) {
                list->onBuyAndUseClicked(row, c.item);
            } else {
                list->onUseClicked(row, c.item);
            }
        };
        const auto waiting = [list, &c] { return c.buy ? list->isBuying() : list->isUsing(); };
        const std::size_t before = transport.sent().size();
        start();
        ASSERT_EQ(transport.sent().size(), before + 1);
        EXPECT_EQ(commands().back(), c.command);
        ASSERT_TRUE(waiting());
        refuse(c.other);
        EXPECT_TRUE(waiting()) << "the other request's refusal";
        refuse(c.command);
        EXPECT_FALSE(waiting()) << "its own refusal";
        EXPECT_EQ(opened<CityBuffItemListLayer>(), list);

        start();
        ASSERT_TRUE(waiting());
        EXPECT_EQ(commands().back(), c.command);
        engine::Clock::advance(RequestWait::kTimeoutMs / 2);
        step();
        EXPECT_TRUE(waiting());
        engine::Clock::advance(RequestWait::kTimeoutMs / 2);
        step();
        EXPECT_FALSE(waiting()) << "its time-out";
        EXPECT_EQ(opened<CityBuffItemListLayer>(), list);
    }
}

TEST_F(CityBuffScreensTest, ABuffWithoutItemsShowsTheEmptyTip) {
    stronghold(1);
    buff(1, 0, 0, "12", "");
    items({{12, 0, 0, 1, 0, 1, 0, 10, 1, 0, 5}});
    ItemController::getInstance()->openCityBuffItemListLayer(CityBuffDesc::getCityBuffDesc(1));
    step();
    CityBuffItemListLayer* list = opened<CityBuffItemListLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->getEmptyTip(), nullptr);
    EXPECT_TRUE(list->getItemTable()->getItemInfos().empty());
}

}  // namespace
}  // namespace item_test
