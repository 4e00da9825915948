#include <gtest/gtest.h>

#include <cstddef>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "base/ValueArena.h"

namespace {

using engine::IntKeyValueMap;
using engine::Value;
using engine::ValueArena;
using engine::ValueMap;

TEST(ValueMapTest, AMappedValueStaysWhereItIsWhileOthersGoIn) {
    ValueMap map;
    Value& first = map["first"];
    first = Value(7);
    IntKeyValueMap byId;
    Value& zero = byId[0];
    for (int i = 0; i < 5000; ++i) {
        map.emplace("m" + std::to_string(i), Value(i));
        byId.emplace(i + 1, Value(i));
    }
    EXPECT_GE(map.bucket_count(), map.size());
    EXPECT_EQ(&first, &map.at("first"));
    EXPECT_EQ(7, first.asInt());
    EXPECT_EQ(&zero, &byId.at(0));
    // Erasing others leaves it where it was too.
    for (int i = 0; i < 5000; i += 2) EXPECT_EQ(1u, map.erase("m" + std::to_string(i)));
    EXPECT_EQ(&first, &map.at("first"));
    EXPECT_EQ(2501u, map.size());
}

TEST(ValueMapTest, EveryMemberIsVisitedOnceAndErasingWhileWalkingKeepsTheRest) {
    IntKeyValueMap map;
    // Keys of one stride share their low bits.
    for (int i = 0; i < 3000; ++i) map[i * 1024] = Value(i);
    std::set<int> seen;
    for (const auto& [key, value] : map) {
        EXPECT_TRUE(seen.insert(key).second) << key;
        EXPECT_EQ(key / 1024, value.asInt());
    }
    EXPECT_EQ(3000u, seen.size());
    for (auto it = map.begin(); it != map.end();) {
        it = it->second.asInt() % 3 == 0 ? map.erase(it) : std::next(it);
    }
    EXPECT_EQ(2000u, map.size());
    std::size_t walked = 0;
    for (const auto& member : map) {
        EXPECT_NE(0, member.second.asInt() % 3);
        ++walked;
    }
    EXPECT_EQ(2000u, walked);
    map.erase(map.begin(), map.end());
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
}

TEST(ValueMapTest, LookupsOfEveryForm) {
    ValueMap map{{"short", Value(1)}, {"a name longer than any inline text", Value(2)}};
    map.emplace(std::string("with\0nul", 8), Value(3));
    const ValueMap& view = map;
    EXPECT_EQ(1, view.at("short").asInt());
    EXPECT_EQ(2, view.find(std::string("a name longer than any inline text"))->second.asInt());
    EXPECT_EQ(3, view.at(std::string_view("with\0nul", 8)).asInt());
    EXPECT_EQ(0u, view.count("with"));
    EXPECT_TRUE(view.contains("short"));
    EXPECT_EQ(view.end(), view.find(""));
    EXPECT_THROW(view.at("absent"), std::out_of_range);
    EXPECT_EQ(0u, map.erase("absent"));
    // The first of a name stays; insert_or_assign replaces.
    EXPECT_FALSE(map.emplace("short", Value(9)).second);
    EXPECT_FALSE(map.try_emplace("short", Value(9)).second);
    EXPECT_EQ(1, map["short"].asInt());
    EXPECT_FALSE(map.insert_or_assign("short", Value(5)).second);
    EXPECT_EQ(5, map["short"].asInt());
    EXPECT_EQ(3u, map.size());

    const ValueMap empty;
    EXPECT_EQ(empty.end(), empty.find("short"));
    EXPECT_EQ(empty.begin(), empty.end());
    ValueMap reserved;
    reserved.reserve(100);
    EXPECT_EQ(reserved.begin(), reserved.end());
    EXPECT_EQ(0u, reserved.erase("x"));
}

TEST(ValueMapTest, EqualWhateverTheOrderTheMembersWentIn) {
    ValueMap a, b;
    for (int i = 0; i < 200; ++i) a.emplace("k" + std::to_string(i), Value(i));
    for (int i = 199; i >= 0; --i) b.emplace("k" + std::to_string(i), Value(i));
    b.reserve(4096);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Value(a), Value(b));
    b["k7"] = Value(8);
    EXPECT_NE(a, b);
    b.erase("k7");
    EXPECT_NE(a, b);
    b.emplace("k7", Value(7));
    EXPECT_EQ(a, b);
}

TEST(ValueMapTest, CopiesLiveOnTheHeapAndMovesAndSwapsTakeTheArena) {
    ValueArena* arena = ValueArena::create(256);
    {
        ValueMap inArena(4, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
        for (int i = 0; i < 100; ++i) inArena.emplace("m" + std::to_string(i), Value(i));
        const ValueMap copy(inArena);
        EXPECT_EQ(nullptr, copy.get_allocator().arena());
        EXPECT_EQ(inArena, copy);

        ValueMap moved(std::move(inArena));
        EXPECT_EQ(arena, moved.get_allocator().arena());
        EXPECT_TRUE(inArena.empty());
        EXPECT_EQ(inArena.begin(), inArena.end());
        inArena["again"] = Value(1);
        EXPECT_EQ(1u, inArena.size());

        // A copy assigned keeps the target's memory.
        ValueMap target(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
        target = copy;
        EXPECT_EQ(arena, target.get_allocator().arena());
        EXPECT_EQ(copy, target);

        ValueMap heap{{"h", Value(1)}};
        heap.swap(moved);
        EXPECT_EQ(arena, heap.get_allocator().arena());
        EXPECT_EQ(nullptr, moved.get_allocator().arena());
        EXPECT_EQ(1, moved.at("h").asInt());
        EXPECT_EQ(100u, heap.size());
    }
    arena->release();
}

// Members put in at once, as a parse does, into a map in an open arena and
// into one on the heap: the later of two equal names wins, one held already
// takes the new value where it is, a member without a value is left out.
TEST(ValueMapTest, MembersPutInAtOnceKeepTheRulesOfOneByOne) {
    for (const bool inArena : {true, false}) {
        SCOPED_TRACE(inArena);
        ValueArena* arena = inArena ? ValueArena::create(256) : nullptr;
        {
            ValueMap map(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
            Value& held = map["held"];
            held = Value(-1);
            const std::vector<std::string> names = {"a", "a member name past the inline form", "held", "a",
                                                    "left out", "b"};
            std::vector<Value> values;
            for (std::size_t i = 0; i < names.size(); ++i) values.emplace_back(static_cast<int>(i));
            map.putEach(names.size(), [&](std::size_t i) {
                return ValueMap::Incoming{names[i], engine::ValueKeyHash::of(names[i].data(), names[i].size()),
                                          names[i] == "left out" ? nullptr : &values[i]};
            });
            const ValueMap expected{{"a", Value(3)},
                                    {"a member name past the inline form", Value(1)},
                                    {"held", Value(2)},
                                    {"b", Value(5)}};
            EXPECT_EQ(map, expected);
            EXPECT_EQ(&held, &map.at("held"));
            EXPECT_EQ(held.asInt(), 2);
            // More go in one by one after, and the map still finds every member.
            for (int i = 0; i < 100; ++i) map.emplace("m" + std::to_string(i), Value(i));
            EXPECT_EQ(map.size(), 104u);
            EXPECT_EQ(map.at("a member name past the inline form").asInt(), 1);
            EXPECT_EQ(&held, &map.at("held"));
        }
        if (arena) arena->release();
    }
}

// A hash that throws at its given call: a copy of a map so made fails part-way.
struct FailingHash {
    static inline int callsLeft = -1;
    std::size_t operator()(std::string_view name) const {
        if (callsLeft >= 0 && callsLeft-- == 0) throw std::runtime_error("hash");
        return engine::ValueKeyHash::of(name.data(), name.size());
    }
};
using FailingMap = engine::ValueHashMap<std::string, FailingHash>;

// A copy that throws part-way ends what it made: the leak checker sees any
// member or bucket left behind, and the source stays whole.
TEST(ValueMapTest, ACopyThatThrowsPartWayLeavesNothingBehind) {
    FailingMap source;
    for (int i = 0; i < 40; ++i) {
        source.emplace("member " + std::to_string(i),
                       Value(engine::ValueVector(2, Value("a text longer than the short form"))));
    }
    for (int failAt : {0, 1, 20, 39}) {
        SCOPED_TRACE(failAt);
        FailingHash::callsLeft = failAt;
        EXPECT_THROW(FailingMap copy(source), std::runtime_error);
        FailingHash::callsLeft = failAt;
        EXPECT_THROW(FailingMap copy(source, FailingMap::allocator_type()), std::runtime_error);
        FailingMap assigned{{"kept", Value(1)}};
        FailingHash::callsLeft = failAt;
        EXPECT_THROW(assigned = source, std::runtime_error);
        FailingHash::callsLeft = -1;
        EXPECT_EQ(assigned.size(), 1u);
        EXPECT_EQ(assigned.at("kept").asInt(), 1);
    }
    FailingHash::callsLeft = -1;
    const FailingMap whole(source);
    EXPECT_EQ(whole.size(), 40u);
    EXPECT_EQ(source.size(), 40u);
}

TEST(ValueMapTest, AMapTakesAnotherThatLivesInsideItself) {
    Value holder;
    ValueMap& outer = holder.asValueMap();
    outer["inner"] = Value(ValueMap{{"leaf", Value(3)}});
    outer["other"] = Value(1);
    outer = outer["inner"].asValueMap();
    EXPECT_EQ(1u, outer.size());
    EXPECT_EQ(3, outer.at("leaf").asInt());

    outer["inner"] = Value(ValueMap{{"deeper", Value(4)}});
    outer = std::move(outer["inner"].asValueMap());
    EXPECT_EQ(1u, outer.size());
    EXPECT_EQ(4, outer.at("deeper").asInt());
}

}  // namespace
