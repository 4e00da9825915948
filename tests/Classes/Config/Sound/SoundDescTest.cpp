/*
 * Checks how sound rows become SoundDesc records and when a new effect may cut in on the last one.
 */
#include <gtest/gtest.h>

#include "Config/Sound/SoundDesc.h"
#include "../TableLoads.h"

TEST(SoundDescTest, LoadsFieldsAndKeepsTheFirstRecordOfAnId) {
    SoundDescMap sounds;
    // "04" is a row of its own in the table, and the id 4 of its record.
    ASSERT_TRUE(
        readTableOfRows(SoundDesc::TABLE_NAME,
                        {{{"id", "4"}, {"key", "k"}, {"res", "click"}, {"priority", "2"}, {"duration", "6000000000"}},
                         {{"key", "no_id"}},
                         {{"id", "04"}, {"res", "other"}}}));
    SoundDesc::loadSoundDesc(&sounds);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[4]->getResource(), "click");
    // The duration is above the 32-bit range, so it must be read and kept as a 64-bit number.
    EXPECT_EQ(sounds[4]->getDuration(), 6000000000);
    // A row without an id is not skipped but stored under 0.
    EXPECT_EQ(sounds[0]->getKey(), "no_id");
    EXPECT_EQ(sounds[0]->getDuration(), 0);
    SoundDesc::loadSoundDesc(&sounds);
    EXPECT_EQ(sounds[4]->getResource(), "click");
    for (auto& entry : sounds) delete entry.second;
}

// The last effect starts at 1000 and lasts 500. Priority 1 against 2 has to wait at 1100 but plays
// at 1500, the moment the duration is over. An equal priority plays at once, as does anything
// after an effect without a duration.
TEST(SoundDescTest, LowerPriorityWaitsForTheDurationOfTheLastEffect) {
    SoundDesc last;
    last.fromValueMap({{"priority", 2}, {"duration", 500}});
    SoundDesc noDuration;
    noDuration.fromValueMap({{"priority", 9}});
    const struct {
        int priority;
        const SoundDesc* last;
        int64_t now;
        bool plays;
    } cases[] = {
        {1, &last, 1100, false}, {2, &last, 1100, true},  {3, &last, 1100, true},
        {1, &last, 1500, true},  {1, &noDuration, 1000, true}, {1, nullptr, 1000, true},
    };
    for (const auto& c : cases) {
        SoundDesc next;
        next.setPriority(c.priority);
        EXPECT_EQ(next.mayInterrupt(c.last, 1000, c.now), c.plays) << c.priority << " at " << c.now;
    }
}
