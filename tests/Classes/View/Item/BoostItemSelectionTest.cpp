// The speed-up items each queue kind offers, and their order.
#include <gtest/gtest.h>

#include <vector>

#include "ItemStage.h"
#include "View/Item/BoostItemSelection.h"

namespace item_test {
namespace {

class BoostItemSelectionTest : public ItemStage {};

TEST_F(BoostItemSelectionTest, AnItemFitsTheKindsOfItsViewTypeAndPara1) {
    // id, view type, para1
    items({{1, 0, 0, 1, 0, 1, 1, 10, 1}, {2, 0, 0, 1, 0, 1, 2, 10, 2}, {3, 0, 0, 1, 0, 1, 3, 10, 1},
           {4, 0, 0, 1, 0, 1, 4, 10, 1}, {5, 0, 0, 1, 0, 1, 5, 10, 1}, {6, 0, 0, 1, 0, 1, 6, 10, 1},
           {7, 0, 0, 1, 0, 1, 1, 10, 2}, {8, 0, 0, 1, 0, 1, 2, 10, 1}});
    struct Case {
        int kind;
        std::vector<int> fits;
    };
    const Case cases[] = {
        {1, {1, 3}}, {2, {1, 4}}, {3, {1, 5}}, {4, {1, 6}}, {5, {2}},
        {6, {1}},    {7, {1}},    {9, {1}},    {8, {}},     {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<int> fits;
        for (int id = 1; id <= 8; ++id)
            if (isQueueTypeValid(ItemDesc::getItemDesc(id), c.kind)) fits.push_back(id);
        EXPECT_EQ(fits, c.fits);
    }
    EXPECT_FALSE(isQueueTypeValid(nullptr, 1));
    ItemDesc::addItemDesc({{"id", 9}, {"view_type", 1}});  // no rule
    EXPECT_FALSE(isQueueTypeValid(ItemDesc::getItemDesc(9), 1));
}

TEST_F(BoostItemSelectionTest, OwnedOrSoldItemsComeByTimeThenBagOrder) {
    // id, tab, bag order, use, use all, type, para1, price, view type, para3
    items({{1, 0, 5, 1, 0, 1, 1, 10, 1, 300},
           {2, 0, 2, 1, 0, 1, 1, 10, 1, 300},
           {3, 0, 9, 1, 0, 1, 1, 10, 1, 60},
           {4, 0, 0, 1, 0, 1, 1, 0, 1, 10},     // owned, no price, not on sale
           {5, 0, 0, 1, 0, 1, 1, 10, 1, 20},    // not owned, not on sale
           {6, 0, 0, 1, 0, 1, 1, 0, 1, 30},     // on sale without a price
           {7, 0, 0, 1, 0, 1, 1, 10, 1, 40}});  // owned none
    onSale({1, 2, 3, 6, 7});
    hold(4, 1);
    hold(7, 0);
    EXPECT_EQ(boost_layer_get_shown_items(1), (std::vector<int>{4, 7, 3, 2, 1}));
    hold(7, 0);
    onSale({1, 2, 3, 6});
    EXPECT_EQ(boost_layer_get_shown_items(2), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_TRUE(boost_layer_get_shown_items(8).empty());
}

}  // namespace
}  // namespace item_test
