/*
 * Feeds record maps to an Item and checks what its getters give back. A negative count reads as 0,
 * and a record that lacks required keys throws and leaves the earlier values as they were.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Data/User/Item.h"
#include "LogCapture.h"
#include "base/Value.h"

TEST(ItemTest, ReadsTheStack) {
    Item item;
    item.fromValueMap({{"id", 31}, {"uid", 1234}, {"item_id", 200101}, {"item_nums", 0}});
    EXPECT_EQ(item.getId(), 31);
    EXPECT_EQ(item.getUID(), "1234");
    EXPECT_EQ(item.getItemId(), 200101);
    EXPECT_EQ(item.getCount(), 0);
}

TEST(ItemTest, ANegativeCountReadsAsAnEmptyStack) {
    Item item;
    item.fromValueMap({{"id", 31}, {"uid", "u"}, {"item_id", 200101}, {"item_nums", -4}});
    EXPECT_EQ(item.getCount(), 0);
}

TEST(ItemTest, IncompleteRecordIsLoggedAndRefusedWithoutChange) {
    Item item;
    item.fromValueMap({{"id", 31}, {"uid", "u"}, {"item_id", 200101}, {"item_nums", 4}});
    // Declared after the good read, so the two errors counted belong to the refused record alone.
    LogCapture log;
    EXPECT_THROW(item.fromValueMap({{"item_id", 9}, {"item_nums", 99}}), std::out_of_range);
    EXPECT_EQ(log.errorCount(), 2u);  // "id" and "uid"
    EXPECT_EQ(item.getItemId(), 200101);
    EXPECT_EQ(item.getCount(), 4);
}
