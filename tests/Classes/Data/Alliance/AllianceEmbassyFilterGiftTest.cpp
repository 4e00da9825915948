// The embassy, recommended-alliance filter and alliance gift records read from
// their wire and stored forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Config/Reward/RewardContent.h"
#include "Data/Alliance/AllianceEmbassyData.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Data/Alliance/AllianceGiftData.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Turns the soldiers into sorted pairs, so the comparison does not depend on the order in which
// the record lists them.
std::vector<std::pair<int, int>> soldiers(const AllianceEmbassyData& embassy) {
    std::vector<std::pair<int, int>> out;
    for (const auto& soldier : embassy.getSoldiers()) out.emplace_back(soldier.armId, soldier.count);
    std::sort(out.begin(), out.end());
    return out;
}

// The soldiers arrive as a map from troop id to count, with the ids as text keys. A reading
// replaces the whole list, and a value of another shape counts as no soldiers.
TEST(AllianceEmbassyDataTest, TheCountsAndTheSoldiersByTroopType) {
    struct Case {
        const char* name;
        ValueMap map;
        int reinforcement;
        int maximum;
        std::vector<std::pair<int, int>> soldiers;
    };
    // A key must be a whole number that fits an int. Of the five keys in the skipping case, "x"
    // and the empty one are no numbers, "12a" has a trailing letter, and 99999999999 is above
    // 2,147,483,647. Only "1003" remains, and its count "7" is converted from text.
    const std::vector<Case> cases = {
        {"two troop types",
         {{"reinforcement", 70}, {"reinforcement_max", 200}, {"soldiers", ValueMap{{"1001", 50}, {"1002", 20}}}},
         70, 200, {{1001, 50}, {1002, 20}}},
        {"no soldiers empties the list", {{"reinforcement", 5}}, 5, 0, {}},
        {"soldiers as a list", {{"soldiers", ValueVector{Value(1001), Value(5)}}}, 0, 0, {}},
        {"soldiers as a text", {{"soldiers", "1001:5"}}, 0, 0, {}},
        {"keys that are no troop id are skipped",
         {{"soldiers", ValueMap{{"x", 3}, {"", 4}, {"12a", 5}, {"99999999999", 6}, {"1003", "7"}}}},
         0, 0, {{1003, 7}}},
        {"an empty map", {}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceEmbassyData embassy;
        // Read first, so that 1 and the troop 2001 are there to be overwritten. Without it, a
        // reading that skips missing keys would pass unnoticed.
        embassy.fromValueMap({{"reinforcement", 1}, {"soldiers", ValueMap{{"2001", 9}}}});
        embassy.fromValueMap(c.map);
        EXPECT_EQ(embassy.getReinforcement(), c.reinforcement);
        EXPECT_EQ(embassy.getReinforcementMax(), c.maximum);
        EXPECT_EQ(soldiers(embassy), c.soldiers);
    }
}

// The filter is saved and loaded again by the game, so what toValueMap writes has to be what
// fromValueMap understands. The second object proves this without sharing state with the first.
TEST(AllianceFilterDataTest, TheStoredMapReadsBackUnchanged) {
    const std::vector<std::pair<ValueMap, std::pair<int, int>>> cases = {
        {{{"language", 2}, {"preference", 1}}, {2, 1}},
        {{}, {0, 0}},
        {{{"language", "1"}, {"preference", ValueVector{}}}, {1, 0}},
    };
    for (const auto& [stored, expected] : cases) {
        AllianceFilterData filter;
        filter.fromValueMap(stored);
        EXPECT_EQ(filter.getLanuageFilter(), expected.first);
        EXPECT_EQ(filter.getPreferenceFilter(), expected.second);
        AllianceFilterData again;
        again.fromValueMap(filter.toValueMap());
        EXPECT_EQ(again.getLanuageFilter(), filter.getLanuageFilter());
        EXPECT_EQ(again.getPreferenceFilter(), filter.getPreferenceFilter());
        // Both keys are written even when the choices are 0, as in the case of the empty map.
        EXPECT_EQ(filter.toValueMap().size(), 2u);
    }
}

TEST(AllianceFilterDataTest, TheLanguageCodeOfEachChoice) {
    // Asked from the configuration and not written out, so the test holds whatever language the
    // machine uses.
    const std::string own = LanguageConfig::getInstance()->getUserLanguage();
    // Choice 0 follows the player's language and 2 is a fixed code. Choice 1 gives an empty text,
    // and so do 7 and -1, which lie outside the handled choices, so a stored number out of range
    // does no harm.
    const std::vector<std::pair<int, std::string>> cases = {{0, own}, {1, ""}, {2, "en"}, {7, ""}, {-1, ""}};
    for (const auto& [choice, code] : cases) {
        SCOPED_TRACE(choice);
        EXPECT_EQ(AllianceFilterData::getAllianceLanguageFilterString(static_cast<AllianceLanguageFilter>(choice)), code);
    }
}

// The starting status of -1 tells a gift whose status was never sent from one sent as 0.
TEST(AllianceGiftDataTest, ANewGiftHasNoStatusAndAReadFillsEveryField) {
    AllianceGiftData gift;
    EXPECT_EQ(gift.getStatus(), -1);
    EXPECT_EQ(gift.getRewardContent(), nullptr);
    gift.fromValueMap({{"id", 5}, {"gift_id", 300}, {"gift_type", 2}, {"expire_time", 1700000000}, {"status", 1},
                       {"gift_content", "{\"a\":1}"}, {"reward_content", ValueMap{{"gold", 500}}}});
    EXPECT_EQ(gift.getId(), 5);
    EXPECT_EQ(gift.getGiftId(), 300);
    EXPECT_EQ(gift.getGiftType(), 2);
    // The wire value is multiplied by 1000: 1,700,000,000 becomes 1,700,000,000,000, which needs
    // 64 bits.
    EXPECT_EQ(gift.getExpireTime(), int64_t{1'700'000'000'000});
    EXPECT_EQ(gift.getStatus(), 1);
    // The gift content is kept as the text that was sent, while the reward map is parsed into an
    // object of its own.
    EXPECT_EQ(gift.getGiftContent(), "{\"a\":1}");
    ASSERT_NE(gift.getRewardContent(), nullptr);
    EXPECT_EQ(gift.getRewardContent()->getGold(), 500);
}

// The status is the exception to the full reading: when not sent, it keeps its value. The expire
// time goes back to 0 and the reward to null.
TEST(AllianceGiftDataTest, ARereadKeepsAnUnsentStatusAndDropsAnEmptyReward) {
    struct Case {
        const char* name;
        ValueMap map;
        int status;
        bool reward;
        int64_t expire;
    };
    // Multiplying the largest or smallest 64-bit number by 1000 would overflow, which is undefined
    // for signed numbers in C++, so the result has to stop at the limit of the same sign.
    const std::vector<Case> cases = {
        {"no status keeps 1, no reward drops it", {{"id", 5}}, 1, false, 0},
        {"an empty reward map drops it", {{"reward_content", ValueMap{}}}, 1, false, 0},
        {"a reward text drops it", {{"reward_content", "gold"}}, 1, false, 0},
        {"a new status", {{"status", 3}, {"expire_time", 2}}, 3, false, 2000},
        {"an expire time beyond the range saturates",
         {{"expire_time", std::numeric_limits<int64_t>::max()}}, 1, false, std::numeric_limits<int64_t>::max()},
        {"a negative one saturates too",
         {{"expire_time", std::numeric_limits<int64_t>::min()}}, 1, false, std::numeric_limits<int64_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceGiftData gift;
        // Gives the gift a status of 1, an expire time of 9000 and a reward, so a row shows for
        // each of them whether the second reading kept, replaced or dropped it.
        gift.fromValueMap({{"id", 5}, {"status", 1}, {"expire_time", 9}, {"reward_content", ValueMap{{"gold", 1}}}});
        gift.fromValueMap(c.map);
        EXPECT_EQ(gift.getStatus(), c.status);
        EXPECT_EQ(gift.getRewardContent() != nullptr, c.reward);
        EXPECT_EQ(gift.getExpireTime(), c.expire);
    }
    // With no earlier status to keep, a reading without one leaves the -1 of a new gift.
    AllianceGiftData fresh;
    fresh.fromValueMap({{"id", 1}});
    EXPECT_EQ(fresh.getStatus(), -1);
}

}  // namespace
