// The name of a map member: short ones inline, long ones in the open arena of
// the map that holds them or on the heap; every copy and move owns its text.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "base/ValueArena.h"
#include "base/ValueKey.h"

namespace {

using engine::Value;
using engine::ValueArena;
using engine::ValueKey;
using engine::ValueMap;

// Texts of every length the short copy and the inline form tell apart, a NUL
// among the characters included.
std::vector<std::string> namesOfEveryLength() {
    std::vector<std::string> names;
    for (std::size_t n : {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 21, 22, 23, 24, 40, 300}) {
        std::string name;
        for (std::size_t i = 0; i < n; ++i) name += static_cast<char>('a' + (i * 7) % 26);
        names.push_back(name);
    }
    names.push_back(std::string("with\0nul", 8));
    names.push_back(std::string("a long name with a\0nul past the inline form", 44));
    return names;
}

TEST(ValueKeyTest, ReadsLikeItsTextAtEveryLength) {
    for (const std::string& name : namesOfEveryLength()) {
        SCOPED_TRACE(name.size());
        // Read from the middle of a larger text: the key copies just its own characters.
        const std::string around = "<<" + name + ">>";
        const ValueKey key(std::string_view(around).substr(2, name.size()));
        EXPECT_EQ(key.size(), name.size());
        EXPECT_EQ(key.empty(), name.empty());
        EXPECT_EQ(std::string(key), name);
        EXPECT_EQ(std::string_view(key), name);
        EXPECT_EQ(key.c_str()[name.size()], '\0');
        EXPECT_EQ(std::memcmp(key.data(), name.data(), name.size()), 0);
        EXPECT_TRUE(key == name);
        EXPECT_TRUE(name == key);
        EXPECT_FALSE(key != std::string_view(name));
        EXPECT_TRUE(key != name + "x");
        EXPECT_EQ(key + "!", name + "!");
        EXPECT_EQ("!" + key, "!" + name);
        std::ostringstream out;
        out << key;
        EXPECT_EQ(out.str(), name);
    }
}

TEST(ValueKeyTest, CopiesAndMovesOwnTheirText) {
    for (const std::string& name : namesOfEveryLength()) {
        SCOPED_TRACE(name.size());
        auto original = std::make_unique<ValueKey>(std::string_view(name));
        const ValueKey copy = *original;
        ValueKey moved = std::move(*original);
        original.reset();
        EXPECT_EQ(copy, name);
        EXPECT_EQ(moved, name);
        ValueKey assigned("x");
        assigned = copy;
        EXPECT_EQ(assigned, name);
        assigned = std::move(moved);
        EXPECT_EQ(assigned, name);
        const ValueKey& same = assigned;
        assigned = same;
        EXPECT_EQ(assigned, name);
    }
}

TEST(ValueKeyTest, OrdersAsItsText) {
    const std::vector<std::string> names = namesOfEveryLength();
    std::map<ValueKey, int> byKey;
    std::map<std::string, int> byText;
    for (std::size_t i = 0; i < names.size(); ++i) {
        byKey.emplace(names[i], static_cast<int>(i));
        byText.emplace(names[i], static_cast<int>(i));
    }
    ASSERT_EQ(byKey.size(), byText.size());
    auto text = byText.begin();
    for (const auto& [key, index] : byKey) {
        EXPECT_EQ(key, text->first);
        EXPECT_EQ(index, text->second);
        ++text;
    }
    EXPECT_LT(ValueKey("abc"), std::string_view("abd"));
    EXPECT_GT(ValueKey("b").compare("a"), 0);
    EXPECT_EQ(ValueKey("json/a.json").find("json/"), 0u);
    EXPECT_EQ(ValueKey("json/a.json").substr(5), "a.json");
}

// The names a map makes itself (operator[], try_emplace, insert_or_assign, a
// parse's members) lie in its open arena; the map's copy, a key copied out of
// it and a map made after the arena was sealed own theirs, and all of them
// outlive the arena (the sanitizer build sees any text read after its end).
TEST(ValueKeyTest, LongNamesOfAMapInItsArenaOutliveIt) {
    const std::string longName = "a member name well past the inline form";
    ValueArena* arena = ValueArena::create(256);
    ValueMap copy;
    ValueKey copiedOut;
    ValueMap afterSeal;
    {
        ValueMap map(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
        map[longName + " 1"] = Value(1);
        map.try_emplace(longName + " 2", Value(2));
        map.insert_or_assign(longName + " 3", Value(3));
        map.emplace(longName + " 4", Value(4));
        Value fifth(5);
        const std::string fifthName = longName + " 5";
        map.putEach(1, [&](std::size_t) {
            return ValueMap::Incoming{fifthName,
                                      &fifth};
        });
        ASSERT_EQ(map.size(), 5u);
        copy = map;
        copiedOut = map.find(longName + " 5")->first;
        arena->seal();
        afterSeal = std::move(map);
        afterSeal[longName + " 6"] = Value(6);
        afterSeal.erase(longName + " 1");
    }
    arena->release();
    EXPECT_EQ(copiedOut, longName + " 5");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(copy.at(longName + " " + std::to_string(i)).asInt(), i);
    // The moved map holds the arena until it ends.
    EXPECT_EQ(afterSeal.size(), 5u);
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(afterSeal.at(longName + " " + std::to_string(i)).asInt(), i);
}

}  // namespace
