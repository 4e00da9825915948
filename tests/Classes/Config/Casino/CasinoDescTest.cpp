/*
 * Checks how casino events are read from server records and kept in a shared set. A record becomes
 * a CasinoDesc through fromValueMap, which also builds the optional chest with its content slots.
 * addCasinoDesc puts one record into the set under its id, while addCasinoDescs replaces the whole
 * set with the list of an answer. Resetting the engine empties the set, so tests that fill it do
 * not affect each other.
 */
#include <gtest/gtest.h>

#include <set>

#include "Config/Casino/CasinoDesc.h"
#include "Config/Reward/RewardContent.h"
#include "core/Engine.h"

namespace {
// The smallest record the set tests need: the id is the key, and the name tells two records of the
// same id apart.
engine::ValueMap casino(int id, const std::string& name = "") {
    return {{"id", engine::Value(id)}, {"name", engine::Value(name)}};
}

// Wraps the records under "casino_list", the key from which addCasinoDescs takes its list.
engine::ValueMap answer(engine::ValueVector list) { return {{"casino_list", engine::Value(std::move(list))}}; }

// Each test starts on a fresh engine, and so on an empty set.
class CasinoDescTest : public ::testing::Test {};
}  // namespace

TEST_F(CasinoDescTest, TheEventsLastUntilTheEngineStartsAfresh) {
    CasinoDesc::addCasinoDescs(answer({engine::Value(casino(1)), engine::Value(casino(2))}));
    ASSERT_EQ(CasinoDesc::getCasinoDescs().size(), 2u);
    // The set belongs to the engine's lifetime: after the reset both the list and the lookup by id
    // must come up empty.
    engine::Engine::reset();
    EXPECT_TRUE(CasinoDesc::getCasinoDescs().empty());
    EXPECT_EQ(CasinoDesc::getCasinoDesc(1), nullptr);
    // Made afresh, the set fills as before.
    CasinoDesc::addCasinoDesc(engine::ValueMap(casino(3)));
    EXPECT_EQ(CasinoDesc::getCasinoDescs().size(), 1u);
}

TEST_F(CasinoDescTest, ReadsEveryFieldOfAServerRecord) {
    CasinoDesc desc;
    // The values come in mixed kinds on purpose: a cost may be a double, a text or an int, and a
    // time may be a 64-bit number or text. The text "20" must read as 20.0.
    desc.fromValueMap({{"id", engine::Value(3)},
                       {"type", engine::Value(1)},
                       {"cost_basic", engine::Value(10.5)},
                       {"cost_advance", engine::Value("20")},
                       {"cost_senior", engine::Value(40)},
                       {"type_chip", engine::Value(2)},
                       {"group", engine::Value(4)},
                       {"order", engine::Value(5)},
                       {"ready_time", engine::Value(1700000000000LL)},
                       {"start_time", engine::Value("1700000060000")},
                       {"end_time", engine::Value(-5000000000LL)},
                       {"name", engine::Value("n")},
                       {"description", engine::Value("d")},
                       {"image", engine::Value("img")},
                       {"background_new", engine::Value("bg")},
                       {"json_basic_new", engine::Value("jb")},
                       {"json_advance_new", engine::Value("ja")},
                       {"json_senior_new", engine::Value("js")},
                       {"casino_background_pos", engine::Value("1.5;2")},
                       {"casino_armature_pos", engine::Value("3;4")},
                       {"status", engine::Value(1)},
                       {"model", engine::Value(2)},
                       {"times_max", engine::Value(10)},
                       {"times", engine::Value(7)}});
    EXPECT_EQ(desc.getId(), 3);
    EXPECT_EQ(desc.getType(), 1);
    EXPECT_DOUBLE_EQ(desc.getCostBasic(), 10.5);
    EXPECT_DOUBLE_EQ(desc.getCostAdvance(), 20.0);
    EXPECT_DOUBLE_EQ(desc.getCostSenior(), 40.0);
    EXPECT_EQ(desc.getTypeChip(), 2);
    EXPECT_EQ(desc.getGroup(), 4);
    EXPECT_EQ(desc.getOrder(), 5);
    // Millisecond times keep all 64 bits, sign included.
    EXPECT_EQ(desc.getReadyTime(), 1700000000000LL);
    // Sent as text, and far above the 32-bit limit of 2147483647, so parsing it through an int
    // would lose the value.
    EXPECT_EQ(desc.getStartTime(), 1700000060000LL);
    // Below the smallest 32-bit int, -2147483648, so both the sign and the upper bits must
    // survive.
    EXPECT_EQ(desc.getEndTime(), -5000000000LL);
    EXPECT_EQ(desc.getName(), "n");
    EXPECT_EQ(desc.getDescription(), "d");
    EXPECT_EQ(desc.getImage(), "img");
    EXPECT_EQ(desc.getBackground(), "bg");
    EXPECT_EQ(desc.getJsonBasic(), "jb");
    EXPECT_EQ(desc.getJsonAdvance(), "ja");
    EXPECT_EQ(desc.getJsonSenior(), "js");
    EXPECT_EQ(desc.getBackgroundPos(), "1.5;2");
    EXPECT_EQ(desc.getArmaturePos(), "3;4");
    EXPECT_EQ(desc.getStatus(), 1);
    EXPECT_EQ(desc.getModel(), 2);
    EXPECT_EQ(desc.getTimesMax(), 10);
    EXPECT_EQ(desc.getTimes(), 7);
    // The record has no "chest" key, which gives a null pointer rather than an empty chest.
    EXPECT_EQ(desc.getCasinoChest(), nullptr);
}

TEST_F(CasinoDescTest, EmptyRecordGivesDefaults) {
    CasinoDesc desc;
    desc.fromValueMap({});
    EXPECT_EQ(desc.getId(), 0);
    EXPECT_DOUBLE_EQ(desc.getCostBasic(), 0.0);
    EXPECT_EQ(desc.getEndTime(), 0);
    EXPECT_EQ(desc.getBackground(), "");
    EXPECT_EQ(desc.getJson(), "");
    EXPECT_EQ(desc.getCasinoChest(), nullptr);
}

TEST_F(CasinoDescTest, CostAndAnimationFollowTheMode) {
    // The model selects both values together: 0 is basic, 1 advance and 2 senior. Values outside
    // that range, here 3 and -1, fall back to basic, so model 3 costs 1.0 and uses "b".
    const struct {
        int model;
        double cost;
        const char* json;
    } cases[] = {{0, 1.0, "b"}, {1, 2.0, "a"}, {2, 3.0, "s"}, {3, 1.0, "b"}, {-1, 1.0, "b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        CasinoDesc desc;
        // Each mode has its own cost and its own text, so a mix-up between modes shows in the
        // result.
        desc.fromValueMap({{"model", engine::Value(c.model)},
                           {"cost_basic", engine::Value(1)},
                           {"cost_advance", engine::Value(2)},
                           {"cost_senior", engine::Value(3)},
                           {"json_basic_new", engine::Value("b")},
                           {"json_advance_new", engine::Value("a")},
                           {"json_senior_new", engine::Value("s")}});
        EXPECT_DOUBLE_EQ(desc.getCost(), c.cost);
        EXPECT_EQ(desc.getJson(), c.json);
    }
}

TEST_F(CasinoDescTest, ChestKeepsOnlyNonEmptyRecordSlotsInOrder) {
    // Five slots go in: a number, a full record, a text, an empty record and a record with only a
    // type. The three that are not records or are empty are dropped, leaving the second and the
    // fifth as contents 0 and 1.
    engine::ValueVector content;
    content.push_back(engine::Value(5));
    content.push_back(engine::Value(engine::ValueMap{{"type", engine::Value(1)},
                                                     {"reward_content", engine::Value(engine::ValueMap{{"wood", engine::Value(100)}})}}));
    content.push_back(engine::Value("text"));
    content.push_back(engine::Value(engine::ValueMap{}));
    content.push_back(engine::Value(engine::ValueMap{{"type", engine::Value(3)}}));
    CasinoDesc desc;
    desc.fromValueMap({{"id", engine::Value(1)},
                       {"chest", engine::Value(engine::ValueMap{{"status", engine::Value(1)},
                                                                {"times", engine::Value(4)},
                                                                {"content", engine::Value(content)}})}});
    const auto chest = desc.getCasinoChest();
    // Fatal, as are the size check and the reward check below, because the lines after them
    // dereference or index what they guard.
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getStatus(), 1);
    EXPECT_EQ(chest->getTimes(), 4);
    ASSERT_EQ(chest->getContents().size(), 2u);
    EXPECT_EQ(chest->getContents()[0]->getType(), CasinoChestContent::TYPE_HIGHLIGHTED);
    ASSERT_NE(chest->getContents()[0]->getRewardContent(), nullptr);
    EXPECT_DOUBLE_EQ(chest->getContents()[0]->getRewardContent()->getWood(), 100.0);
    // A slot without "reward_content" has no reward.
    EXPECT_EQ(chest->getContents()[1]->getType(), CasinoChestContent::TYPE_PLAIN);
    EXPECT_EQ(chest->getContents()[1]->getRewardContent(), nullptr);
}

TEST_F(CasinoDescTest, EmptyOrMalformedChestGivesNoChest) {
    // An empty record, a text and a number: none of them may produce a chest object, so callers
    // need only test for null.
    const engine::Value chests[] = {engine::Value(engine::ValueMap{}), engine::Value("chest"), engine::Value(3)};
    for (const auto& chest : chests) {
        CasinoDesc desc;
        desc.fromValueMap({{"chest", chest}});
        EXPECT_EQ(desc.getCasinoChest(), nullptr);
    }
}

TEST_F(CasinoDescTest, AddReplacesTheRecordOfItsIdAndKeepsTheOthers) {
    CasinoDesc::addCasinoDesc(casino(1, "first"));
    CasinoDesc::addCasinoDesc(casino(2, "other"));
    // Holds the first record across the replacement. The second add must put a new object in the
    // set rather than overwrite this one, or the name read through held would change to "second".
    const auto held = CasinoDesc::getCasinoDesc(1);
    CasinoDesc::addCasinoDesc(casino(1, "second"));

    ASSERT_NE(CasinoDesc::getCasinoDesc(1), nullptr);
    EXPECT_EQ(CasinoDesc::getCasinoDesc(1)->getName(), "second");
    EXPECT_EQ(CasinoDesc::getCasinoDesc(2)->getName(), "other");
    // A record handed out before stays valid.
    EXPECT_EQ(held->getName(), "first");

    // A multiset keeps repeated ids, so an old record left beside its replacement would show up as
    // {1, 1, 2}. It also makes the check independent of the order of the list.
    std::multiset<int> ids;
    for (const auto& desc : CasinoDesc::getCasinoDescs()) ids.insert(desc->getId());
    EXPECT_EQ(ids, (std::multiset<int>{1, 2}));
    // An id that was never added gives null.
    EXPECT_EQ(CasinoDesc::getCasinoDesc(9), nullptr);
}

TEST_F(CasinoDescTest, AnswerReplacesTheWholeSet) {
    // Added first and absent from the answer, so it must be gone afterwards: the answer is not
    // merged into the set.
    CasinoDesc::addCasinoDesc(casino(7));
    // The "junk" entry between the two records is skipped, and it must not stop the second record
    // from being read.
    CasinoDesc::addCasinoDescs(answer({engine::Value(casino(1)), engine::Value("junk"), engine::Value(casino(2))}));
    EXPECT_EQ(CasinoDesc::getCasinoDesc(7), nullptr);
    EXPECT_NE(CasinoDesc::getCasinoDesc(1), nullptr);
    EXPECT_NE(CasinoDesc::getCasinoDesc(2), nullptr);
    EXPECT_EQ(CasinoDesc::getCasinoDescs().size(), 2u);
}

TEST_F(CasinoDescTest, AnswerWithoutOrWithEmptyListEmptiesTheSet) {
    // An empty list, no list at all and a value of the wrong kind all count as an answer without
    // events.
    const engine::ValueMap answers[] = {answer({}), {}, {{"casino_list", engine::Value("not a list")}}};
    for (const auto& params : answers) {
        // Refilled in each round, so that an empty set afterwards is the work of this answer and
        // not of the round before.
        CasinoDesc::addCasinoDesc(casino(1));
        CasinoDesc::addCasinoDescs(params);
        EXPECT_EQ(CasinoDesc::getCasinoDesc(1), nullptr);
        EXPECT_TRUE(CasinoDesc::getCasinoDescs().empty());
    }
}

TEST_F(CasinoDescTest, LoadWithoutTheTableAddsNothing) {
    // No table has been loaded in this test, so the load finds no rows and must leave the set
    // empty.
    CasinoDesc::loadCasinoDesc();
    EXPECT_TRUE(CasinoDesc::getCasinoDescs().empty());
}
