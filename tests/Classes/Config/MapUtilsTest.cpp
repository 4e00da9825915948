/*
 * Checks two lookup helpers that accept a std::string or a C string as key and work on ordered and
 * hashed maps alike. A lookup leaves the map as it was, and a null C string counts as an absent
 * key.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "Config/MapUtils.h"
#include "base/Value.h"

TEST(MapUtils, ContainsKeyByTextAndCString) {
    // The empty key is a real entry holding 0.0, so presence must be judged by the key, not by its
    // value.
    const std::map<std::string, double> values{{"speed", 1.5}, {"", 0.0}};
    const std::unordered_map<std::string, std::string> tips{{"tip_1", "hello"}};
    const engine::ValueMap valueMap{{"id", engine::Value()}};

    EXPECT_TRUE(game::map::containsKey(values, std::string("speed")));
    EXPECT_TRUE(game::map::containsKey(values, "speed"));
    EXPECT_TRUE(game::map::containsKey(values, ""));
    EXPECT_FALSE(game::map::containsKey(values, "slow"));
    EXPECT_TRUE(game::map::containsKey(tips, "tip_1"));
    EXPECT_FALSE(game::map::containsKey(tips, std::string("tip_2")));
    EXPECT_TRUE(game::map::containsKey(valueMap, std::string("id")));

    // Building a std::string from a null pointer is undefined, so the helper must catch it before
    // converting the key.
    const char* none = nullptr;
    EXPECT_FALSE(game::map::containsKey(values, none));
}

TEST(MapUtils, GetOrDefaultCopiesOrDefaultsWithoutChangingTheMap) {
    std::map<std::string, double> values{{"speed", 1.5}};
    EXPECT_DOUBLE_EQ(game::map::getOrDefault(values, "speed", 9.0), 1.5);
    EXPECT_DOUBLE_EQ(game::map::getOrDefault(values, std::string("slow"), 9.0), 9.0);
    // Looking up "slow" with operator[] would have inserted it and made the size 2.
    EXPECT_EQ(values.size(), 1u);

    std::unordered_map<std::string, std::string> tips{{"tip_1", "hello"}};
    std::string copy = game::map::getOrDefault(tips, "tip_1", std::string());
    copy += "!";
    EXPECT_EQ(tips.at("tip_1"), "hello");
    EXPECT_EQ(game::map::getOrDefault(tips, "tip_9", std::string("none")), "none");
    const char* none = nullptr;
    EXPECT_EQ(game::map::getOrDefault(tips, none, std::string("none")), "none");
    EXPECT_EQ(tips.size(), 1u);

    // Record tables answer an absent id with a null pointer.
    const auto record = std::make_shared<int>(4);
    const std::unordered_map<std::string, std::shared_ptr<int>> table{{"en", record}};
    // The default is a bare nullptr, so the result type has to come from the map's shared_ptr
    // values and not from the default's own type.
    EXPECT_EQ(game::map::getOrDefault(table, "en", nullptr), record);
    EXPECT_EQ(game::map::getOrDefault(table, std::string("fr"), nullptr), nullptr);
}
