// The containers' arena: containers of one arena keep it alive, copies leave
// it, moves and swaps take it along, and a sealed arena never grows.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "base/ValueArena.h"

namespace {

using engine::Value;
using engine::ValueAllocator;
using engine::ValueArena;
using engine::ValueMap;
using engine::ValueVector;

// An open arena the test lets go of once its containers are made.
class ValueArenaTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (arena) arena->release();
    }
    ValueMap mapInArena() {
        return ValueMap(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
    }
    ValueArena* arena = ValueArena::create(256);
};

TEST_F(ValueArenaTest, ContainersKeepTheArenaAliveAfterItsMakerLetsGo) {
    ValueMap map = mapInArena();
    // Past the first block: the arena grows while open.
    for (int i = 0; i < 200; ++i) map.emplace("member " + std::to_string(i), Value(i));
    ValueVector vector{ValueVector::allocator_type(arena)};
    vector.assign(100, Value("a text longer than the short form"));
    const std::size_t reserved = arena->reserved();
    EXPECT_GT(reserved, 256u);
    arena->seal();
    arena->release();
    arena = nullptr;

    // The memory stays until the last container ends (the sanitizers see any misuse).
    ValueMap moved = std::move(map);
    EXPECT_EQ(moved.size(), 200u);
    EXPECT_EQ(moved.at("member 150").asInt(), 150);
    EXPECT_EQ(vector.back().asString(), "a text longer than the short form");
}

TEST_F(ValueArenaTest, CopiesLeaveTheArenaAndMovesTakeItAlong) {
    ValueMap map = mapInArena();
    map.emplace("a", Value(1));
    const ValueMap copy = map;
    EXPECT_EQ(copy.get_allocator().arena(), nullptr);
    EXPECT_EQ(copy, map);
    const Value inValue(map);
    EXPECT_EQ(inValue.asValueMap().get_allocator().arena(), nullptr);

    ValueMap moved = std::move(map);
    EXPECT_EQ(moved.get_allocator().arena(), arena);
    ValueMap assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.get_allocator().arena(), arena);
    ValueMap other{{"b", Value(2)}};
    std::swap(assigned, other);
    EXPECT_EQ(other.get_allocator().arena(), arena);
    EXPECT_EQ(other.at("a").asInt(), 1);
    EXPECT_EQ(assigned.get_allocator().arena(), nullptr);
    EXPECT_EQ(assigned.at("b").asInt(), 2);
}

TEST_F(ValueArenaTest, ASealedArenaNeverGrowsWhileItsContainersChange) {
    ValueMap map = mapInArena();
    for (int i = 0; i < 20; ++i) map.emplace("kept " + std::to_string(i), Value(i));
    arena->seal();
    const std::size_t reserved = arena->reserved();
    // A kept map that changes for long: the changes live on the heap and are
    // given back, the arena's first members stay where they are.
    const Value* first = &map.at("kept 0");
    for (int round = 0; round < 1000; ++round) {
        map.emplace("round " + std::to_string(round), Value(round));
        map.erase("round " + std::to_string(round));
    }
    map.erase("kept 1");
    EXPECT_EQ(arena->reserved(), reserved);
    EXPECT_EQ(&map.at("kept 0"), first);
    EXPECT_EQ(map.size(), 19u);
}

// While open the containers and texts count their references without
// atomics; whoever lets go first, before or after the seal, on whichever
// thread after it, the arena ends with its last holder (the leak checker and
// the address checker see one too many or too few).
TEST_F(ValueArenaTest, ReferencesCountAlikeOnEveryThreadAndAcrossTheSeal) {
    Value kept;
    {
        ValueMap map = mapInArena();
        map.emplace("inner", Value(ValueVector(3, Value(1), ValueVector::allocator_type(arena))));
        kept = Value(std::move(map));
        // Made and ended while open.
        ValueVector gone(5, Value(2), ValueVector::allocator_type(arena));
    }
    // The maker lets go while open: the value's containers keep the arena.
    arena->release();
    arena = nullptr;
    EXPECT_EQ(kept.asValueMap().at("inner").asValueVector().size(), 3u);

    ValueArena* sealed = ValueArena::create(256);
    Value answer(ValueMap(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(sealed)));
    answer.asValueMap().emplace("n", Value(ValueVector(2, Value(3), ValueVector::allocator_type(sealed))));
    sealed->seal();
    sealed->release();
    // A copy of a sealed answer's part lives on the heap; the part still ends with its answer.
    const Value part = answer.asValueMap().at("n");
    answer.clear();
    EXPECT_EQ(part.asValueVector().size(), 2u);

    // Parts of one answer taken and ended on other threads, the maker's own
    // references gone first.
    ValueArena* shared = ValueArena::create(256);
    Value whole{ValueVector(ValueVector::allocator_type(shared))};
    for (int i = 0; i < 4; ++i) {
        ValueMap member(1, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(shared));
        member.emplace("t", Value::ofText("a text longer than inline", 25, shared));
        whole.asValueVector().push_back(Value(std::move(member)));
    }
    shared->seal();
    shared->release();
    std::vector<Value> parts;
    for (Value& v : whole.asValueVector()) parts.push_back(std::move(v));
    whole.clear();
    std::vector<std::thread> threads;
    for (Value& p : parts) {
        threads.emplace_back([taken = std::move(p)]() mutable {
            EXPECT_EQ(taken.asValueMap().at("t").asString(), "a text longer than inline");
            Value copy = taken;
            taken.clear();
            EXPECT_EQ(copy.asValueMap().at("t").asString(), "a text longer than inline");
        });
    }
    for (std::thread& t : threads) t.join();
}

// A tree ends with its arena's releases counted on its thread and given back
// at once. Whoever else holds the arena meanwhile still holds it: parts of
// the answer ending on other threads at the same moment, a part of another
// answer inside the tree, the maker while the arena is still open (the
// address, leak and thread checkers see a reference too many or too few).
TEST(ValueArenaGatheringTest, ATreeEndsWhileOthersHoldItsArena) {
    static const std::string kLong = "a text longer than the short form";
    const auto longText = [](ValueArena* arena) { return Value::ofText(kLong.data(), kLong.size(), arena); };
    // Maps, vectors and long texts, each holding the arena.
    const auto answerIn = [&](ValueArena* arena, int members) {
        Value answer(ValueMap(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena)));
        for (int i = 0; i < members; ++i) {
            ValueMap member(4, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
            member.emplace("text", longText(arena));
            ValueVector list{ValueVector::allocator_type(arena)};
            for (int j = 0; j < 3; ++j) list.push_back(longText(arena));
            member.emplace("list", Value(std::move(list)));
            answer.asValueMap().emplace("member " + std::to_string(i), Value(std::move(member)));
        }
        return answer;
    };
    const auto readsWhole = [](const Value& member) {
        return member.asValueMap().at("text").asString() == kLong &&
               member.asValueMap().at("list").asValueVector().at(2).asString() == kLong;
    };

    // Parts taken out and ended on other threads while the rest ends here.
    for (int round = 0; round < 20; ++round) {
        ValueArena* arena = ValueArena::create(256);
        Value answer = answerIn(arena, 12);
        arena->seal();
        arena->release();
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            Value part = std::move(answer.asValueMap().at("member " + std::to_string(t)));
            threads.emplace_back([&ready, &readsWhole, part = std::move(part)]() mutable {
                ++ready;
                while (ready.load() < 5) std::this_thread::yield();
                EXPECT_TRUE(readsWhole(part));
                part.clear();
            });
        }
        ++ready;
        while (ready.load() < 5) std::this_thread::yield();
        answer.clear();
        for (std::thread& t : threads) t.join();
    }

    // A part of another answer inside the tree: its own arena is not gathered
    // with this one, and each ends with its last holder.
    {
        ValueArena* first = ValueArena::create(256);
        ValueArena* second = ValueArena::create(256);
        Value answer = answerIn(first, 3);
        Value other = answerIn(second, 3);
        first->seal();
        first->release();
        second->seal();
        second->release();
        answer.asValueMap().emplace("other", std::move(other.asValueMap().at("member 1")));
        EXPECT_TRUE(readsWhole(answer.asValueMap().at("other")));
        answer.clear();
        EXPECT_TRUE(readsWhole(other.asValueMap().at("member 2")));
        other.clear();
    }

    // A tree ended while its arena is open: its counts of then are given back
    // to the open count, and the arena ends with its maker.
    {
        ValueArena* open = ValueArena::create(256);
        Value kept = answerIn(open, 2);
        answerIn(open, 5).clear();
        EXPECT_TRUE(readsWhole(kept.asValueMap().at("member 1")));
        open->seal();
        kept.clear();
        open->release();
    }
}

// An answer sealed for its parse ends with its arena at once while it holds
// the arena alone, else part by part: whoever holds the arena besides, on
// another thread at the same moment, keeps it until it lets go (the address
// and leak checkers see an end too early, twice or never).
TEST(ValueArenaGatheringTest, AnAnswerEndsWithItsArenaWhileItAloneHoldsIt) {
    static const std::string kLong = "a text longer than the short form";
    for (int round = 0; round < 40; ++round) {
        ValueArena* arena = ValueArena::create(256);
        Value answer;
        {
            // What made the answer ends before the parse does.
            ValueMap map(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
            for (int i = 0; i < 8; ++i) {
                ValueVector list{ValueVector::allocator_type(arena)};
                for (int j = 0; j < 3; ++j) list.push_back(Value::ofText(kLong.data(), kLong.size(), arena));
                map.emplace("member " + std::to_string(i), Value(std::move(list)));
            }
            answer = Value(std::move(map));
        }
        answer.endParse(arena);
        const bool shared = round % 2 == 1;
        std::atomic<int> ready{0};
        std::thread other;
        if (shared) {
            // An allocator of a part, let go on another thread as the answer ends.
            auto allocator = std::as_const(answer).asValueMap().at("member 3").asValueVector().get_allocator();
            other = std::thread([&ready, allocator = std::move(allocator)]() mutable {
                ++ready;
                while (ready.load() < 2) std::this_thread::yield();
                EXPECT_TRUE(allocator.arena()->sealed());
                allocator = ValueAllocator<Value>();
            });
        } else {
            ++ready;
        }
        ++ready;
        while (ready.load() < 2) std::this_thread::yield();
        EXPECT_EQ(std::as_const(answer).asValueMap().at("member 7").asValueVector().at(2).asString(), kLong);
        answer.clear();
        if (other.joinable()) other.join();
    }
}

// A container object placed in the arena's blocks lasts whatever it hands
// away: after a move, move-assign or swap gives its allocator and members to
// a container of the heap that then ends, the object in the blocks is still
// good to fill, read and end.
TEST(ValueArenaHandOverTest, AContainerInTheBlocksOutlivesWhatItHandedAway) {
    const std::string longText = "a text longer than the short form";
    struct Case {
        const char* label;
        bool vector;
        std::function<void(Value& answer)> handAway;
    };
    const std::vector<Case> cases = {
        {"map swapped with one of the heap", false,
         [](Value& answer) {
             ValueMap taker{{"heap", Value(1)}};
             taker.swap(answer.asValueMap());
         }},
        {"map swapped by std::swap", false,
         [](Value& answer) {
             ValueMap taker;
             std::swap(taker, answer.asValueMap());
         }},
        {"map move-assigned from one of the heap", false,
         [](Value& answer) { answer.asValueMap() = ValueMap{{"heap", Value(1)}}; }},
        {"map moved out", false, [](Value& answer) { ValueMap taker = std::move(answer.asValueMap()); }},
        {"vector swapped with one of the heap", true,
         [](Value& answer) {
             ValueVector taker(2, Value(1));
             taker.swap(answer.asValueVector());
         }},
        {"vector move-assigned from one of the heap", true,
         [](Value& answer) { answer.asValueVector() = ValueVector(2, Value(1)); }},
        {"vector moved out", true, [](Value& answer) { ValueVector taker = std::move(answer.asValueVector()); }},
    };
    for (const bool forAnswer : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (forAnswer ? ", sealed for its answer" : ""));
            // One block for the whole answer, of a size no thread keeps for its next answer.
            ValueArena* arena = ValueArena::create(8192);
            Value answer;
            // Every part in the arena, as a parse makes it (a copy of a value would be the heap's).
            if (c.vector) {
                ValueVector vector{ValueVector::allocator_type(arena)};
                for (int i = 0; i < 3; ++i) vector.push_back(Value::ofText(longText.data(), longText.size(), arena));
                answer = Value(std::move(vector));
            } else {
                ValueMap map(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena));
                for (int i = 0; i < 20; ++i) {
                    map.emplace("member " + std::to_string(i), Value::ofText(longText.data(), longText.size(), arena));
                }
                answer = Value(std::move(map));
            }
            // The parse lets go: the answer alone holds the arena.
            if (forAnswer) {
                answer.endParse(arena);
            } else {
                arena->seal();
                arena->release();
            }

            c.handAway(answer);
            if (c.vector) {
                answer.asValueVector().push_back(Value(longText));
                EXPECT_EQ(answer.asValueVector().back().asString(), longText);
            } else {
                answer.asValueMap().emplace("after", Value(longText));
                EXPECT_EQ(answer.asValueMap().at("after").asString(), longText);
            }
            answer.clear();
        }
    }
}

// Containers expect a moved-from allocator to equal the one it was moved into.
TEST_F(ValueArenaTest, AMovedFromAllocatorStillEqualsWhatItWasMovedInto) {
    ValueAllocator<Value> source(arena);
    const ValueAllocator<Value> moved(std::move(source));
    EXPECT_TRUE(source == moved);
    EXPECT_EQ(moved.arena(), arena);
    ValueAllocator<Value> assigned;
    ValueAllocator<Value> from(arena);
    assigned = std::move(from);
    EXPECT_TRUE(from == assigned);
    EXPECT_EQ(assigned.arena(), arena);
    // A moved-from vector then grows where its move does.
    ValueVector vector{ValueVector::allocator_type(arena)};
    vector.push_back(Value(1));
    const ValueVector taken(std::move(vector));
    EXPECT_TRUE(vector.get_allocator() == taken.get_allocator());
}

// Each thread keeps one small block for its next answer. Answers that end
// or begin at the thread's end, after the kept block was given back (in the
// destructor of a thread_local made before the thread's first answer), take
// and give back blocks of their own: nothing is kept past the thread, nothing
// is read that ended (the address and leak checkers watch).
TEST(ValueArenaThreadTest, AnswersEndAndBeginAtTheThreadsEnd) {
    auto smallAnswer = [] {
        ValueArena* arena = ValueArena::create(2048);
        Value answer(ValueMap(0, ValueMap::hasher(), ValueMap::key_equal(), ValueMap::allocator_type(arena)));
        answer.asValueMap().emplace("text", Value::ofText("a text longer than inline", 25, arena));
        arena->seal();
        arena->release();
        return answer;
    };
    struct Late {
        std::function<Value()> make;
        Value kept;
        ~Late() {
            kept.clear();
            for (int i = 0; i < 3; ++i) {
                Value answer = make();
                if (answer.asValueMap().at("text").asString() != "a text longer than inline") std::abort();
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        std::thread([&smallAnswer] {
            thread_local Late late;
            late.make = smallAnswer;
            late.kept = smallAnswer();
            // Answers of the thread's life: the last one's block is kept.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(smallAnswer().asValueMap().size(), 1u);
        }).join();
    }
}

TEST(ValueKeyHashTest, NamesOfEveryLengthSpreadOverTheBuckets) {
    // Names that differ in one character at each place, for the lengths of each path.
    for (std::size_t length : {1u, 2u, 3u, 4u, 7u, 8u, 15u, 16u, 17u, 33u}) {
        SCOPED_TRACE(length);
        const std::string base(length, 'k');
        const std::size_t h = engine::ValueKeyHash()(base);
        for (std::size_t at = 0; at < length; ++at) {
            std::string changed = base;
            changed[at] = 'q';
            EXPECT_NE(engine::ValueKeyHash()(changed), h) << at;
        }
    }
    EXPECT_NE(engine::ValueKeyHash()(std::string()), engine::ValueKeyHash()(std::string(1, '\0')));
}

}  // namespace
