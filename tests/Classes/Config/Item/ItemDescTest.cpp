/*
 * Checks how a row of item attributes becomes an ItemDesc and how the static collection of these
 * records is filled, replaced and searched. The first two tests parse a row straight into a local
 * record. The others first put rows into the config store, through readTableOfRows or a written
 * database file and loadConfig, and then call loadItemDesc to build the records from it.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "Config/ConfigController.h"
#include "Config/Item/ItemDesc.h"

namespace {
class ItemDescTest : public ::testing::Test {
protected:
    // The records are static and outlive a test, so the exact counts below, such as 2 records
    // after a load, hold only if nothing is left from an earlier one.
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};
}  // namespace

TEST_F(ItemDescTest, RowWithoutAttributesReadsDefaults) {
    ItemDesc desc;
    desc.fromValueMap({});
    EXPECT_EQ(desc.getId(), 0);
    EXPECT_EQ(desc.getName(), "");
    EXPECT_EQ(desc.getDescription(), "");
    EXPECT_EQ(desc.getIcon(), "");
    EXPECT_EQ(desc.getIconNum(), "");
    EXPECT_EQ(desc.getIconBg(), "");
    EXPECT_EQ(desc.getTips(), "");
    EXPECT_EQ(desc.getTab(), 0);
    EXPECT_EQ(desc.getFirstTab(), 0);
    EXPECT_EQ(desc.getUse(), 0);
    EXPECT_EQ(desc.getUseAll(), 0);
    EXPECT_EQ(desc.getOrderBag(), 0);
    // An absent lv_sale does not read as 0 like the other numbers, because "0" is a real value
    // that the next test stores and reads back.
    EXPECT_EQ(desc.getSaleLevel(), 9999999);
    EXPECT_EQ(desc.getViewType(), 0);
}

TEST_F(ItemDescTest, EveryColumnIsRead) {
    ItemDesc desc;
    desc.fromValueMap({{"id", "200001"}, {"name", "610001"}, {"description", "610002"}, {"icon", "icon_speed_1"},
                       {"icon_num", "icon_num_1m"}, {"icon_bg", "icon_bg_1"}, {"tips", "610003"}, {"tab", "2"},
                       {"use", "1"}, {"useall", "1"}, {"order_bag", "15"}, {"lv_sale", "0"}, {"view_type", "14"}});
    EXPECT_EQ(desc.getId(), 200001);
    EXPECT_EQ(desc.getName(), "610001");
    EXPECT_EQ(desc.getDescription(), "610002");
    EXPECT_EQ(desc.getIcon(), "icon_speed_1");
    EXPECT_EQ(desc.getIconNum(), "icon_num_1m");
    EXPECT_EQ(desc.getIconBg(), "icon_bg_1");
    EXPECT_EQ(desc.getTips(), "610003");
    EXPECT_EQ(desc.getTab(), 2);
    // The row has no column for the first tab: it follows from tab, so "2" gives 2 for both.
    EXPECT_EQ(desc.getFirstTab(), 2);
    EXPECT_EQ(desc.getUse(), 1);
    EXPECT_EQ(desc.getUseAll(), 1);
    EXPECT_EQ(desc.getOrderBag(), 15);
    EXPECT_EQ(desc.getSaleLevel(), 0);
    EXPECT_EQ(desc.getViewType(), 14);
}

TEST_F(ItemDescTest, LoadingKeepsTheFirstRowOfAnIdInIdOrder) {
    // Id 30 comes twice and ahead of 4, so the row order differs from the order expected of the
    // records, which is ascending by id.
    ASSERT_TRUE(readTableOfRows(
        ItemDesc::TABLE_NAME,
        {{{"id", "30"}, {"name", "first"}}, {{"id", "4"}, {"name", "four"}}, {{"id", "30"}, {"name", "second"}}}));
    // A second load finds every id held.
    ItemDesc::loadItemDesc();
    ItemDesc::loadItemDesc();
    ASSERT_EQ(ItemDesc::getItemDescs().size(), 2u);
    EXPECT_EQ(ItemDesc::getItemDescs().begin()->first, 4);
    EXPECT_EQ(ItemDesc::getItemDesc(30)->getName(), "first");
    EXPECT_EQ(ItemDesc::getItemDesc(5), nullptr);
}

TEST_F(ItemDescTest, APushedRowReplacesTheWholeRecord) {
    ASSERT_TRUE(
        readTableOfRows(ItemDesc::TABLE_NAME,
                        {{{"id", "30"}, {"name", "old"}, {"icon", "old_icon"}, {"lv_sale", "5"}, {"view_type", "4"}}}));
    ItemDesc::loadItemDesc();
    // Unlike a repeated load, a push overwrites a held id. Columns it leaves out are not merged
    // from the old record: lv_sale goes from 5 to 9999999 and view_type from 4 to 0.
    ItemDesc::addItemDesc({{"id", "30"}, {"name", "new"}});
    const auto desc = ItemDesc::getItemDesc(30);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getName(), "new");
    EXPECT_EQ(desc->getIcon(), "");
    EXPECT_EQ(desc->getSaleLevel(), 9999999);
    EXPECT_EQ(desc->getViewType(), 0);
    // An id not yet held is added, taking the count from 1 to 2.
    ItemDesc::addItemDesc({{"id", "31"}});
    EXPECT_EQ(ItemDesc::getItemDescs().size(), 2u);
}

TEST_F(ItemDescTest, TheLoadReadsTheStoresTable) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write("<database><table name=\"item\">"
                           "<row id=\"1\" name=\"610001\" view_type=\"1\"/><row id=\"2\" lv_sale=\"3\"/>"
                           "</table></database>"));
    // The order matters: the file must exist before loadConfig reads it, and loadItemDesc only
    // sees what loadConfig has put into the store.
    ConfigController::getInstance()->loadConfig();
    ItemDesc::loadItemDesc();
    ASSERT_EQ(ItemDesc::getItemDescs().size(), 2u);
    EXPECT_EQ(ItemDesc::getItemDesc(1)->getViewType(), 1);
    EXPECT_EQ(ItemDesc::getItemDesc(2)->getSaleLevel(), 3);
}

TEST_F(ItemDescTest, WithoutTheTableNothingIsFound) {
    TableDatabaseFile file;
    // The database itself is well formed and merely lacks an item table, so the load leaves the
    // records empty and a lookup answers null.
    ASSERT_TRUE(file.write("<database><table name=\"building\"/></database>"));
    ConfigController::getInstance()->loadConfig();
    ItemDesc::loadItemDesc();
    EXPECT_TRUE(ItemDesc::getItemDescs().empty());
    EXPECT_EQ(ItemDesc::getItemDesc(1), nullptr);
}
