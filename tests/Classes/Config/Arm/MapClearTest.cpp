#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/MapUtils.h"

TEST(MapClearTest, ClearEmptiesAListAndGivesItsStorageBack) {
    std::vector<int> numbers(1000, 7);
    game::map::clear(numbers);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(numbers.capacity(), 0u);

    std::vector<std::string> empty;
    empty.reserve(8);
    game::map::clear(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_GE(empty.capacity(), 8u);  // an empty list is left alone
}
