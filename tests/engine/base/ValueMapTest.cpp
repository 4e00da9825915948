#include <gtest/gtest.h>

#include <cstddef>

#include <functional>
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
                return ValueMap::Incoming{names[i],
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

// A map made in an open arena, filled at once with these names and values as
// a parse does (null: left out).
void putAll(ValueMap& map, const std::vector<std::string>& names, std::vector<Value>& values,
            const std::string& leftOut = std::string()) {
    map.putEach(names.size(), [&](std::size_t i) {
        return ValueMap::Incoming{names[i],
                                  names[i] == leftOut ? nullptr : &values[i]};
    });
}

// A text too long for a value's own form, on the heap.
Value longText(int i) { return Value("a text too long for the inline form, number " + std::to_string(i)); }

// A few members put in at once into an empty map, as most of a parse's
// objects are: the same map as one filled one by one (the later of two equal
// names wins, a member without a value is left out), found by every name and
// by none other, again after a clear, and after more members go in one by
// one and others are erased, in an open arena and on the heap. Names of one
// length, empty names and names too long for a length byte meet there.
TEST(ValueMapTest, AFewMembersPutInAtOnceKeepTheRulesOfMany) {
    const std::string tooLong(300, 'n');
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"eight of one length", {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"}},
        {"repeats of one length", {"k0", "k1", "k0", "k2", "k1", "k3", "k3", "k0"}},
        {"lengths past a byte", {tooLong + "a", "x", tooLong + "b", tooLong + "a", std::string(254, 'n')}},
        {"empty names", {"", "a", "", "ab", "left out"}},
        {"one", {"only"}},
        {"only left out", {"left out"}},
        {"nine", {"id", "item_id", "level", "pos", "state", "upgrade_start_time", "upgrade_end_time",
                  "request_soldier_nums", "help"}},
    };
    const auto valueOf = [](std::size_t i) {
        return i % 2 ? Value(static_cast<int>(i)) : longText(static_cast<int>(i));
    };
    for (const auto& [name, names] : cases) {
        for (const bool inArena : {true, false}) {
            SCOPED_TRACE(std::string(name) + (inArena ? ", in an arena" : ", on the heap"));
            ValueArena* arena = inArena ? ValueArena::create(256) : nullptr;
            {
                ValueMap expected;
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (names[i] != "left out") expected.insert_or_assign(names[i], valueOf(i));
                }
                const auto fill = [&](ValueMap& map) {
                    std::vector<Value> values;
                    for (std::size_t i = 0; i < names.size(); ++i) values.push_back(valueOf(i));
                    putAll(map, names, values, "left out");
                };
                Value holder = Value::emptyMap(names.size(), arena);
                ValueMap& map = holder.asValueMap();
                const ValueMap& read = map;
                for (int round = 0; round < 2; ++round) {
                    SCOPED_TRACE(round);
                    fill(map);
                    ASSERT_EQ(read.size(), expected.size());
                    EXPECT_EQ(read, expected);
                    EXPECT_EQ(expected, read);
                    std::size_t walked = 0;
                    for (const auto& [key, value] : read) {
                        EXPECT_EQ(expected.at(key), value) << key;
                        ++walked;
                    }
                    EXPECT_EQ(walked, expected.size());
                    for (const std::string& absent : {std::string("k8"), std::string("left out"), std::string("b"),
                                                      tooLong, tooLong + "c", std::string("onl")}) {
                        EXPECT_EQ(read.count(absent), expected.count(absent)) << absent;
                    }
                    EXPECT_EQ(ValueMap(read), expected);
                    if (round == 0) {
                        map.clear();
                        EXPECT_TRUE(read.empty());
                        EXPECT_EQ(read.begin(), read.end());
                        EXPECT_EQ(read.count(names[0]), 0u);
                    }
                }
                if (!expected.empty()) {
                    const std::string first = expected.begin()->first;
                    const Value* const kept = &read.at(first);
                    // More members one by one: every member stays where it was.
                    for (int i = 0; i < 20; ++i) {
                        map.emplace("added " + std::to_string(i), Value(i));
                        expected.emplace("added " + std::to_string(i), Value(i));
                    }
                    EXPECT_EQ(&read.at(first), kept);
                    EXPECT_EQ(read, expected);
                    EXPECT_EQ(map.erase(first), 1u);
                    expected.erase(first);
                    EXPECT_EQ(read, expected);
                }
            }
            if (arena) arena->release();
        }
    }
}

// Filled at once with very many members, as a parse of a wide object does:
// the rules of a narrow fill hold, into an empty map or one holding members,
// with values that own storage or not (the leak checker sees any left behind
// at the end), and with names that all fall into the first few buckets, as a
// text made to crowd one part of them would have.
TEST(ValueMapTest, AWideFillKeepsTheRulesOfANarrowOne) {
    struct Case {
        const char* name;
        bool heldBefore;
        bool owning;
        bool crowded;
    };
    constexpr int kMembers = 40000;
    // The names of the members: spread, or in the first 1/64 of the 65,536
    // buckets the fill makes.
    const auto namesOf = [](bool crowded) {
        std::vector<std::string> names;
        for (int i = 0; static_cast<int>(names.size()) < kMembers; ++i) {
            std::string name = "m" + std::to_string(i);
            if (!crowded || (engine::ValueKeyHash::of(name.data(), name.size()) & 0xFFFF) < 1024) {
                names.push_back(std::move(name));
            }
        }
        return names;
    };
    for (const Case& c : {Case{"empty map, scalars", false, false, false},
                          Case{"empty map, owning values", false, true, false},
                          Case{"members held, scalars", true, false, false},
                          Case{"members held, owning values", true, true, false},
                          Case{"empty map, crowded names", false, true, true},
                          Case{"members held, crowded names", true, true, true}}) {
        SCOPED_TRACE(c.name);
        ValueArena* arena = ValueArena::create(4096);
        {
            ValueMap map(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
            std::vector<std::string> names = namesOf(c.crowded);
            const std::string first = names[0];
            const std::string seventh = names[7];
            const std::string last = names[kMembers - 1];
            Value* held = nullptr;
            if (c.heldBefore) {
                held = &map[seventh];
                *held = Value(-1);
                map["only before"] = longText(0);
            }
            std::vector<Value> values;
            const auto valueOf = [&](int i) { return c.owning && i % 3 == 0 ? longText(i) : Value(i); };
            const Value again = c.owning ? Value(ValueMap{{"again", Value(1)}}) : Value(-5);
            for (int i = 0; i < kMembers; ++i) values.push_back(valueOf(i));
            // Repeats of the first member, of the held one and of one far on,
            // a long name twice and a member left out.
            const std::string longName = "a member name past the inline form of a key";
            for (const auto& [name, value] : std::vector<std::pair<std::string, Value>>{
                     {first, again},
                     {longName, Value(1)},
                     {seventh, valueOf(69)},
                     {"left out", Value(1)},
                     {last, Value(-2)},
                     {longName, valueOf(3)}}) {
                names.push_back(name);
                values.push_back(value);
            }
            putAll(map, names, values, "left out");
            // Read as the answer's readers do, through a constant map: the
            // empty map's fill then ends without another hand-out.
            const ValueMap& read = map;
            const std::size_t before = c.heldBefore ? 1 : 0;
            ASSERT_EQ(read.size(), static_cast<std::size_t>(kMembers) + 1 + before);
            EXPECT_EQ(read.at(first), again);
            EXPECT_EQ(read.at(seventh), valueOf(69));
            EXPECT_EQ(read.at(last).asInt(), -2);
            EXPECT_EQ(read.at(longName), valueOf(3));
            EXPECT_EQ(read.count("left out"), 0u);
            for (int i = 1; i < kMembers - 1; ++i) {
                if (i != 7) { ASSERT_EQ(read.at(names[i]), valueOf(i)) << i; }
            }
            if (c.heldBefore) {
                EXPECT_EQ(&read.at(seventh), held);
                EXPECT_EQ(read.at("only before"), longText(0));
                // The map grows and shrinks one by one after.
                for (int i = 0; i < 100; ++i) map.emplace("added " + std::to_string(i), longText(i));
                for (int i = 0; i < kMembers; i += 2) ASSERT_EQ(map.erase(names[i]), 1u) << i;
                EXPECT_EQ(map.size(), static_cast<std::size_t>(kMembers / 2) + 1 + before + 100);
                EXPECT_EQ(read.at(last).asInt(), -2);
            }
        }
        arena->release();
    }
}

// A map filled in its arena with members that own nothing ends without a
// visit to each. Whatever hands a member out to be changed lets it take
// storage of its own, and the end must give that back; so must the end of a
// copy, whose nodes are on the heap (the leak checker sees any left behind).
TEST(ValueMapTest, AMemberChangedThroughAnyHandOutEndsWithItsMap) {
    const std::vector<std::pair<const char*, std::function<void(ValueMap&)>>> handOuts = {
        {"operator[]", [](ValueMap& map) { map["m1"] = longText(1); }},
        {"at", [](ValueMap& map) { map.at("m1") = longText(1); }},
        {"find", [](ValueMap& map) { map.find("m1")->second = longText(1); }},
        {"begin", [](ValueMap& map) { map.begin()->second = longText(1); }},
        {"a walk", [](ValueMap& map) {
             for (auto& member : map) member.second = longText(2);
         }},
        {"equal_range", [](ValueMap& map) { map.equal_range("m1").first->second = longText(1); }},
        {"try_emplace", [](ValueMap& map) { map.try_emplace("m1").first->second = longText(1); }},
        {"insert_or_assign", [](ValueMap& map) { map.insert_or_assign("m1", longText(1)); }},
        {"emplace", [](ValueMap& map) { map.emplace("new", longText(1)).first->second = longText(2); }},
        {"erase", [](ValueMap& map) {
             auto next = map.erase(map.find("m1"));
             if (next != map.end()) next->second = longText(1);
             map.emplace("m1", longText(1));
         }},
        {"a copy", [](ValueMap& map) {
             const ValueMap copy(std::as_const(map));
             EXPECT_EQ(copy, map);
         }},
        {"a copy assigned", [](ValueMap& map) {
             ValueMap copy;
             copy = std::as_const(map);
             EXPECT_EQ(copy, map);
         }},
        {"a move and back", [](ValueMap& map) {
             ValueMap taken(std::move(map));
             taken["m1"] = longText(1);
             map = std::move(taken);
         }},
        {"a swap", [](ValueMap& map) {
             ValueMap other{{"h", longText(3)}};
             map.swap(other);
             other["m1"] = longText(1);
             map.swap(other);
         }},
    };
    for (const int members : {3, 20000}) {
        for (const auto& [name, handOut] : handOuts) {
            SCOPED_TRACE(std::to_string(members) + " members, " + name);
            ValueArena* arena = ValueArena::create(4096);
            {
                Value holder = Value::emptyMap(static_cast<std::size_t>(members), arena);
                ValueMap& map = holder.asValueMap();
                std::vector<std::string> names;
                std::vector<Value> values;
                for (int i = 0; i < members; ++i) {
                    names.push_back("m" + std::to_string(i));
                    values.emplace_back(i);
                }
                putAll(map, names, values);
                arena->seal();
                handOut(map);
                EXPECT_EQ(map.size(), static_cast<std::size_t>(members) + (name == std::string("emplace") ? 1 : 0));
            }
            arena->release();
        }
    }
}

}  // namespace
