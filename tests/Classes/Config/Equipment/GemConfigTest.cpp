/*
 * Drives GemConfig through its three inputs: a direct read with fromValueMap, a table load and a
 * pushed row. The records sit in static storage shared by the tests, so the fixture empties the
 * tables around each one. A table test first supplies rows with readTableOfRows and then calls
 * loadGemConfig, which fills the records that getGemConfig looks up by id. The effects text is
 * parsed during the read itself, so the parsing cases need no table.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <utility>
#include <vector>

#include "../TableLoads.h"
#include "Config/Equipment/GemConfig.h"

namespace {
class GemConfigTest : public ::testing::Test {
protected:
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};

// Parses one effects text on a local record, so nothing is stored in the shared table. The effects
// are copied into pairs to let a test compare them with a literal list, order included.
std::vector<std::pair<int, float>> effectsOf(const std::string& text) {
    GemConfig gem;
    gem.fromValueMap({{"id", 1}, {"effects", text}});
    std::vector<std::pair<int, float>> effects;
    for (const GemEffect& effect : gem.getGemEffects()) effects.emplace_back(effect.effectId, effect.value);
    return effects;
}
}  // namespace

TEST_F(GemConfigTest, ReadsEveryField) {
    ASSERT_TRUE(readTableOfRows(GemConfig::TABLE_NAME, {{{"id", "60201"},
                                                         {"type", "2"},
                                                         {"color", "3"},
                                                         {"name", "n"},
                                                         {"description", "d"},
                                                         {"icon", "i"},
                                                         {"effects", "3010;5|3030;2.5"}}}));
    GemConfig::loadGemConfig();
    const auto gem = GemConfig::getGemConfig(60201);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getType(), 2);
    EXPECT_EQ(gem->getColor(), 3);
    EXPECT_EQ(gem->getName(), "n");
    EXPECT_EQ(gem->getDescription(), "d");
    EXPECT_EQ(gem->getIcon(), "i");
    EXPECT_EQ(gem->getEffects(), "3010;5|3030;2.5");
    EXPECT_EQ(gem->getGemEffects().size(), 2u);
    EXPECT_EQ(GemConfig::getGemConfig(60202), nullptr);
}

// For "2001.9;3;7" the id is cut to 2001 and the value is 3. Text that is no number reads as 0, so
// "abc;def" still gives an effect, with id 0 and value 0.
TEST_F(GemConfigTest, EffectsTextGivesPairsOfIdAndValue) {
    using Effects = std::vector<std::pair<int, float>>;
    const struct {
        const char* text;
        Effects effects;
    } cases[] = {
        {"2001;5.5|2002;10", {{2001, 5.5f}, {2002, 10.0f}}},
        {"2001;5.5|", {{2001, 5.5f}}},
        {"", {}},
        // The id is truncated; numbers after the second are ignored.
        {"2001.9;3;7", {{2001, 3.0f}}},
        {"-3.7;1", {{-3, 1.0f}}},
        // Pieces with fewer than two numbers add nothing.
        {"2001|2002;4", {{2002, 4.0f}}},
        {"abc;def", {{0, 0.0f}}},
        // An id no int can hold names no effect.
        {"1e20;5|2003;1", {{2003, 1.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(effectsOf(c.text), c.effects);
    }
}

TEST_F(GemConfigTest, ReadingAgainReplacesTheEffects) {
    GemConfig gem;
    gem.fromValueMap({{"effects", "1;1|2;2"}});
    gem.fromValueMap({{"effects", "3;3"}});
    ASSERT_EQ(gem.getGemEffects().size(), 1u);
    EXPECT_EQ(gem.getGemEffects()[0].effectId, 3);
    // A row without the key must clear both the raw text and the parsed list, not leave the effect
    // 3 from the read before.
    gem.fromValueMap({});
    EXPECT_TRUE(gem.getGemEffects().empty());
    EXPECT_EQ(gem.getEffects(), "");
}

// Loading inserts just the ids not yet held, so "a" wins over "b" and a second load cannot undo a
// push. A push overwrites.
TEST_F(GemConfigTest, LoadKeepsTheFirstRowOfAnIdAndAPushReplacesIt) {
    ASSERT_TRUE(readTableOfRows(GemConfig::TABLE_NAME, {{{"id", "9"}, {"name", "a"}}, {{"id", "9"}, {"name", "b"}}}));
    GemConfig::loadGemConfig();
    EXPECT_EQ(GemConfig::getGemConfig(9)->getName(), "a");

    GemConfig::addGemConfig({{"id", 9}, {"name", "pushed"}, {"effects", "2001;1"}});
    EXPECT_EQ(GemConfig::getGemConfig(9)->getName(), "pushed");
    EXPECT_EQ(GemConfig::getGemConfig(9)->getGemEffects().size(), 1u);
    EXPECT_EQ(GemConfig::getGemConfigs().size(), 1u);
    // A later load keeps the record held.
    GemConfig::loadGemConfig();
    EXPECT_EQ(GemConfig::getGemConfig(9)->getName(), "pushed");
}
