/*
 * Builds queue entries with fixed start and end times, attaches optional speed-up records, and
 * checks the totals, end times, removed time and percentage derived from them. Two small builders
 * supply the records, and the expected numbers sit in tables or next to the calls. The percentage
 * also depends on the engine clock and the player's server offset, which are process-wide, so each
 * test that computes it against a running time sets both first. Times are in milliseconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Queue/IQueue.h"
#include "core/Clock.h"

namespace {

// The second number of each content entry is the time that speed-up removed; the reduced time is
// the sum of these.
BoostInfo boost(int64_t start, int64_t end, std::vector<BoostInfo::Entry> content = {}) {
    BoostInfo info;
    info.setStartTime(start);
    info.setEndTime(end);
    info.setContent(std::move(content));
    return info;
}

// Leaving out the record attaches a default BoostInfo, which the derived times treat as having no
// record at all.
IQueue job(int64_t start, int64_t end, const BoostInfo& info = BoostInfo()) {
    IQueue queue;
    queue.setStartTime(start);
    queue.setEndTime(end);
    queue.setBoostInfo(info);
    return queue;
}

// The corrected client time is the engine clock plus the server offset.
void setCorrectedNow(int64_t clientMs, int64_t timeDiff) {
    engine::Clock::useManualClock(clientMs);
    GameUser::getInstance()->setTimeDiff(timeDiff);
}

}  // namespace

TEST(IQueueTest, NewEntryIsEmpty) {
    IQueue queue;
    EXPECT_EQ(queue.getId(), 0);
    EXPECT_EQ(queue.getUID(), "");
    EXPECT_EQ(queue.getStatus(), 0);
    EXPECT_EQ(queue.getStartTime(), 0);
    EXPECT_EQ(queue.getEndTime(), 0);
    EXPECT_EQ(queue.getBoostInfo(), BoostInfo());
    EXPECT_EQ(queue.getCompletePercent(), 0.0f);
}

TEST(IQueueTest, DerivedTimesFollowTheSpeedUpRecord) {
    // The actual times come from the queue's own start and end, the original ones from the record
    // when it is usable. With two speed-ups, 600,000 - 60,000 - 30,000 = 510,000. A record ending
    // before its start still supplies the original end (2000), but its total falls back to the
    // actual 4000. A negative record end counts as absent, so the original end falls back to 5000.
    // A job ending before it starts has a total of 0, not -4000.
    const struct {
        const char* name;
        IQueue queue;
        int64_t actualTotal, originalTotal, actualEnd, originalEnd, reduced;
    } cases[] = {
        {"no record", job(1000, 5000), 4000, 4000, 5000, 5000, 0},
        {"record without speed-ups", job(1000, 5000, boost(500, 9000)), 4000, 8500, 5000, 9000, 0},
        {"record ending before its start", job(1000, 5000, boost(9000, 2000)), 4000, 4000, 5000, 2000, 0},
        {"two speed-ups", job(0, 510000, boost(0, 600000, {{100, 60000}, {200, 30000}})), 510000, 600000, 510000,
         600000, 90000},
        {"end before start", job(5000, 1000), 0, 0, 1000, 1000, 0},
        {"negative record end", job(1000, 5000, boost(0, -1)), 4000, 4000, 5000, 5000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.queue.getActualTotalTime(), c.actualTotal);
        EXPECT_EQ(c.queue.getOriginalTotalTime(), c.originalTotal);
        EXPECT_EQ(c.queue.getActualEndTime(), c.actualEnd);
        EXPECT_EQ(c.queue.getOriginalEndTime(), c.originalEnd);
        EXPECT_EQ(c.queue.getReducedTime(), c.reduced);
    }
}

TEST(IQueueTest, PercentCountsRemovedTimeOnTheCorrectedClock) {
    // Original 600,000 ms from 1,000,000, one speed-up removed 120,000: the
    // actual end is 1,480,000, where the bar is full.
    IQueue queue = job(1000000, 1480000, boost(1000000, 1600000, {{1050000, 120000}}));
    // The client runs 30 s behind the server.
    const int64_t diff = 30000;
    // The percentage is (now - start + removed) / original total * 100. At 1,180,000 that is
    // (180,000 + 120,000) / 600,000 = 50; at 820,000 it is (-180,000 + 120,000) / 600,000 = -10.
    const struct {
        int64_t serverNow;
        float percent;
    } cases[] = {
        {1180000, 50.0f},    // the worked example
        {1240000, 60.000004f},  // single precision: 360,000 / 600,000 * 100
        {1480000, 100.0f},   // actual end
        {1780000, 150.0f},   // overdue: not clamped
        {880000, 0.0f},      // start minus the removed time
        {820000, -10.0f},    // before the start: negative
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverNow);
        // The offset is subtracted here because the corrected time adds it back, so the queue sees
        // exactly serverNow.
        setCorrectedNow(c.serverNow - diff, diff);
        // The comparison is exact, so the order of arithmetic matters: the ratio 0.6 is rounded to
        // a float before it is multiplied by 100, giving 60.000004. Multiplying first would give
        // exactly 60 and fail this row.
        EXPECT_EQ(queue.getCompletePercent(), c.percent);
    }
}

TEST(IQueueTest, PercentWithoutRecordIsElapsedOverActualTotal) {
    IQueue queue = job(10000, 20000);
    setCorrectedNow(12500, 0);
    // 2,500 of 10,000 ms have passed. With no record there is no removed time to add, and the
    // actual total is the divisor.
    EXPECT_EQ(queue.getCompletePercent(), 25.0f);
    // Every call reads the clock afresh.
    engine::Clock::advance(5000);
    // The clock now stands at 17,500, so 7,500 of 10,000 ms have passed.
    EXPECT_EQ(queue.getCompletePercent(), 75.0f);
}

TEST(IQueueTest, PercentIsZeroWhenNoTotalIsKnown) {
    setCorrectedNow(50000, 0);
    // A zero total must answer 0 instead of dividing by it.
    EXPECT_EQ(job(10000, 10000).getCompletePercent(), 0.0f);
    // Both the job and its record run backwards, so neither gives a total, and the 500 ms removed
    // must not produce a percentage by itself.
    EXPECT_EQ(job(10000, 5000, boost(9000, 3000, {{1, 500}})).getCompletePercent(), 0.0f);
}

TEST(IQueueTest, ExtremeTimesStayDefined) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    // The true difference max - min does not fit in 64 signed bits, and neither does the sum of
    // two removed times of max. Signed overflow is undefined in C++, so totals and sums have to
    // stop at max.
    IQueue queue = job(min, max, boost(min, max, {{0, max}, {0, max}}));
    EXPECT_EQ(queue.getActualTotalTime(), max);
    EXPECT_EQ(queue.getOriginalTotalTime(), max);
    EXPECT_EQ(queue.getReducedTime(), max);
    // Clock plus offset would overflow as well, so the corrected time needs the same care. Only
    // the sign of the result is checked, since its size has no meaning at these limits.
    setCorrectedNow(max, max);
    EXPECT_GT(queue.getCompletePercent(), 0.0f);
}

TEST(IQueueTest, AssignBoostInfoReplacesTheWholeRecord) {
    IQueue queue = job(0, 1000, boost(1, 2, {{5, 6}, {7, 8}, {9, 10}}));
    BoostInfo replacement = boost(100, 900, {{300, 50}});
    // Three entries are replaced by one, so any merging or leftover entry would make the
    // comparison below fail.
    queue.assignBoostInfo(replacement);
    EXPECT_EQ(queue.getBoostInfo(), replacement);
    queue.assignBoostInfo(BoostInfo());
    EXPECT_EQ(queue.getBoostInfo(), BoostInfo());
    // The removed time follows the record held now; nothing of the earlier 50 ms remains.
    EXPECT_EQ(queue.getReducedTime(), 0);
}
