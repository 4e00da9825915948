/*
 * Checks InviteConfig records stored from pushed rows in a static map keyed by id. A push replaces
 * the record of the same id, and the getters return null for an id that was not pushed.
 */
#include <gtest/gtest.h>

#include "Config/Invite/InviteConfig.h"

namespace {
// Each test starts on an engine reset, which empties what the server sent.
class InviteConfigTest : public ::testing::Test {};
}  // namespace

// An absent reward and an empty map both give null. What counts is whether the map has entries:
// reward_extra holds an item_array, so it gives an object even though that array is empty.
TEST_F(InviteConfigTest, RewardsAreNullWhenAbsentOrEmpty) {
    InviteConfig::addInviteConfig({{"id", 1}, {"lv", 3}, {"name", "n"}, {"description1", "d1"},
                                   {"description2", "d2"}, {"reward", engine::ValueMap{{"gold", 10}}}});
    InviteConfig::addInviteConfig({{"id", 2}, {"reward", engine::ValueMap{}},
                                   {"reward_extra", engine::ValueMap{{"item_array", engine::ValueVector{}}}}});
    const auto first = InviteConfig::getInviteConfig(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLevel(), 3);
    EXPECT_EQ(first->getDescription2(), "d2");
    ASSERT_NE(first->getRewardContent(), nullptr);
    EXPECT_EQ(first->getRewardContent()->getGold(), 10.0);
    EXPECT_EQ(first->getRewardContentExtra(), nullptr);
    const auto second = InviteConfig::getInviteConfig(2);
    EXPECT_EQ(second->getRewardContent(), nullptr);
    EXPECT_NE(second->getRewardContentExtra(), nullptr);
}

// The row without an id lands under 0 beside id 1, and the second push of id 1 adds no entry.
// Three pushes therefore leave two records.
TEST_F(InviteConfigTest, PushReplacesByIdAndMissingIdIsZero) {
    InviteConfig::addInviteConfig({{"id", 1}, {"name", "old"}});
    InviteConfig::addInviteConfig({{"id", 1}, {"name", "new"}});
    InviteConfig::addInviteConfig({{"name", "no id"}});
    EXPECT_EQ(InviteConfig::getInviteConfig(1)->getName(), "new");
    EXPECT_EQ(InviteConfig::getInviteConfig(0)->getName(), "no id");
    EXPECT_EQ(InviteConfig::getInviteConfig(3), nullptr);
    EXPECT_EQ(InviteConfig::getInviteConfigs().size(), 2u);
}
