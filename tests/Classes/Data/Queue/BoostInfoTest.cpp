/*
 * Checks how a speed-up record is filled from a map of its own or from a job record that carries
 * it as a map or as JSON text. Most tests start from a record with the values 11, 22 and {33, 44},
 * so that a field left alone can be told from one that was read or reset. One shared map and the
 * list of pairs expected from it serve both ways of reading. Whole records are compared, so a
 * partial change shows up as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Queue/BoostInfo.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

BoostInfo filled() {
    BoostInfo info;
    info.setStartTime(11);
    info.setEndTime(22);
    info.setContent({{33, 44}});
    return info;
}

// All the times are milliseconds and are taken over without scaling. The pairs here and those in
// kSpeedUps are the same, so the two must be changed together.
ValueMap speedUpMap() {
    return {{"starttime", 1700000000000LL},
            {"endtime", 1700000600000LL},
            {"content", ValueVector{ValueMap{{"t", 1700000100000LL}, {"s", 60000}},
                                    ValueMap{{"t", 1700000200000LL}, {"s", 30000}}}}};
}

const std::vector<BoostInfo::Entry> kSpeedUps = {{1700000100000LL, 60000}, {1700000200000LL, 30000}};

}  // namespace

TEST(BoostInfoTest, ReadsTimesUnscaledAndPairsInOrder) {
    BoostInfo info = filled();
    info.fromValueMap(speedUpMap());
    EXPECT_EQ(info.getStartTime(), 1700000000000LL);
    EXPECT_EQ(info.getEndTime(), 1700000600000LL);
    EXPECT_EQ(info.getContent(), kSpeedUps);
}

TEST(BoostInfoTest, RecordMissingAKeyChangesNothing) {
    // All three keys are required. With any one of them gone the old record stays whole, so new
    // times are not mixed with old speed-ups.
    for (const char* key : {"starttime", "endtime", "content"}) {
        SCOPED_TRACE(key);
        ValueMap record = speedUpMap();
        record.erase(key);
        BoostInfo info = filled();
        info.fromValueMap(record);
        EXPECT_EQ(info, filled());
    }
}

TEST(BoostInfoTest, ElementsWithoutAPairAreSkipped) {
    ValueMap record = speedUpMap();
    // The elements are a lone "t", a number, a lone "s" and a full pair. Only the last one is
    // kept, as {3, 4}.
    record["content"] = ValueVector{ValueMap{{"t", 1}}, Value(5), ValueMap{{"s", 2}}, ValueMap{{"t", 3}, {"s", 4}}};
    BoostInfo info = filled();
    info.fromValueMap(record);
    EXPECT_EQ(info.getContent(), (std::vector<BoostInfo::Entry>{{3, 4}}));
    // "content" that is not a list empties the speed-ups.
    record["content"] = "x";
    info.fromValueMap(record);
    EXPECT_TRUE(info.getContent().empty());
}

TEST(BoostInfoTest, ResetEmptiesEverything) {
    BoostInfo info = filled();
    info.reset();
    EXPECT_EQ(info, BoostInfo());
    EXPECT_EQ(info.getEndTime(), 0);
    EXPECT_TRUE(info.getContent().empty());
}

TEST(BoostInfoTest, CopiesAreWholeAndIndependent) {
    BoostInfo original = filled();
    BoostInfo copy = original;
    // The copy has its own list of pairs, so changing it must not reach the original.
    copy.setContent({{1, 2}});
    EXPECT_EQ(original, filled());
    copy = original;
    EXPECT_EQ(copy, original);
}

TEST(BoostInfoTest, JobRecordPrefersTheMapOverTheText) {
    BoostInfo info = filled();
    // The text has an empty list and the map has two pairs, so finding the two pairs shows that
    // the map was used.
    EXPECT_TRUE(info.fromJobRecord(
        {{"boost_map", speedUpMap()}, {"boost_info", R"({"starttime":1,"endtime":2,"content":[]})"}}));
    EXPECT_EQ(info.getContent(), kSpeedUps);
}

TEST(BoostInfoTest, JobRecordTextIsParsedAsJson) {
    BoostInfo info = filled();
    EXPECT_TRUE(info.fromJobRecord(
        {{"boost_info",
          R"({"starttime":1700000000000,"endtime":1700000600000,)"
          R"("content":[{"t":1700000100000,"s":60000},{"t":1700000200000,"s":30000}]})"}}));
    EXPECT_EQ(info.getStartTime(), 1700000000000LL);
    EXPECT_EQ(info.getEndTime(), 1700000600000LL);
    EXPECT_EQ(info.getContent(), kSpeedUps);
}

TEST(BoostInfoTest, JobRecordWithUnusableTextKeepsTheRecord) {
    // None of these is a JSON object: an empty text, a list, broken JSON, a JSON null and a plain
    // number. Each is refused with false, and the old record stays.
    for (const Value& text : {Value(""), Value("[1,2]"), Value("{broken"), Value("null"), Value(7)}) {
        SCOPED_TRACE(text.getDescription());
        BoostInfo info = filled();
        EXPECT_FALSE(info.fromJobRecord({{"boost_info", text}}));
        EXPECT_EQ(info, filled());
    }
}

TEST(BoostInfoTest, JobRecordWithNeitherKeyResets) {
    BoostInfo info = filled();
    // A job with neither key has no speed-ups, which is a valid answer: the call returns true and
    // empties the record. False is kept for a text that cannot be used.
    EXPECT_TRUE(info.fromJobRecord({{"id", 3}}));
    EXPECT_EQ(info, BoostInfo());
}
