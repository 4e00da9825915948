// The GL-thread response base: status dispatch and its notifications, the
// server clock, the latency reports and the heartbeat notice.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Data/Queue/QueueTime.h"
#include "LogCapture.h"
#include "Logic/AnswerHandler.h"
#include "Logic/ErrorAnswer.h"
#include "Plugin/ExtensionHandler.h"
#include "ResponseTestSupport.h"
#include "Waiting.h"

namespace {

using engine::Value;
using engine::ValueMap;

class ResponseHandlerTest : public ResponseFixture {};

// One response status and what the journal must hold after the frame, before the UI queue is
// delivered.
struct StatusCase {
    const char* label;
    std::optional<Value> status;  // absent: no "response_status" key
    std::vector<std::string> steps;
    // The status onError receives, compared only when the first step is "error".
    int errorStatus;
};

// Each case passes three stages: handle() alone runs nothing of the handler, the next frame brings
// the call and its notification, and delivering the UI queue adds the heartbeat. A missing status
// counts as success but a 0 that is present does not, so the key's presence matters and not only
// its number. Statuses such as 404, or a text that is no number, reach onError without a
// notification.
TEST_F(ResponseHandlerTest, StatusDecidesTheCallAndTheNotificationOnTheGlThread) {
    const std::vector<StatusCase> cases = {
        {"absent", std::nullopt, {"success"}, 0},
        {"200", Value(200), {"success"}, 0},
        {"200 as text", Value("200"), {"success"}, 0},
        {"300", Value(300), {"error", USER_DATA_ERROR}, 300},
        {"400", Value(400), {"error", LOGIC_ERROR_MESSAGE}, 400},
        {"500", Value(500), {"error", LOGIC_ERROR_MESSAGE}, 500},
        {"0 present", Value(0), {"error"}, 0},
        {"404", Value(404), {"error"}, 404},
        {"not a number", Value("bad"), {"error"}, 0},
    };
    auto handler = std::make_shared<GlThreadHandler>(journal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        // The label makes each response different, so an entry left from another case would fail
        // the comparison of the params.
        ValueMap params{{"payload", Value(c.label)}};
        // For the absent case the key is left out altogether, not set to an empty value.
        if (c.status) params["response_status"] = *c.status;

        handler->handle(params);
        // Nothing of the handler runs before the GL thread's next frame.
        EXPECT_TRUE(journal.entries().empty());
        engine::Director::getInstance().step(0.0f);

        const auto entries = journal.entries();
        // Has to stop the test on a mismatch, because the first entry is read right after.
        ASSERT_EQ(journal.names(), c.steps);
        if (entries[0].what == "error") {
            EXPECT_EQ(entries[0].status, c.errorStatus);
        }
        for (const auto& e : entries) {
            // The handler and the notification observers get the whole response.
            EXPECT_EQ(e.params, params);
            // The test's own thread plays the GL thread, since it is the one that steps the
            // director.
            EXPECT_EQ(e.thread, std::this_thread::get_id());
        }
        // The heartbeat waits in the UI queue, not in the frame's work. Delivering it in every
        // case also keeps it from turning up in the next one.
        MTNotificationQueue::getInstance()->doPostUINotifications();
        EXPECT_EQ(journal.names().back(), APP_HEARTBEAT_UPDATED);
    }
}

// Delivering the UI queue before the frame reverses the usual order and shows that handle() itself
// queues the heartbeat, without waiting for the handler to run.
TEST_F(ResponseHandlerTest, HeartbeatIsPostedOnceAfterDispatchEvenWhenTheResponseIsDropped) {
    auto handler = std::make_shared<GlThreadHandler>(journal);
    handler->handle({{"response_status", Value(500)}});
    // Posted through the UI queue before onError has run on the GL thread.
    ASSERT_EQ(MTNotificationQueue::getInstance()->uiQueueSize(), 1u);
    MTNotificationQueue::getInstance()->doPostUINotifications();
    engine::Director::getInstance().step(0.0f);
    EXPECT_EQ(journal.names(), (std::vector<std::string>{APP_HEARTBEAT_UPDATED, "error", LOGIC_ERROR_MESSAGE}));

    // Without a running director the response is dropped; the heartbeat still goes out.
    journal.clear();
    engine::Director::getInstance().end();
    handler->handle({{"response_status", Value(200)}});
    // No function is queued, so the response is really dropped and not put off until a later
    // frame.
    EXPECT_EQ(engine::Director::getInstance().getScheduler().queuedFunctionCount(), 0u);
    MTNotificationQueue::getInstance()->doPostUINotifications();
    EXPECT_EQ(journal.names(), (std::vector<std::string>{APP_HEARTBEAT_UPDATED}));
}

struct ClockCase {
    const char* label;
    int64_t now;
    Value timestamp;
    int64_t server;
    // Server time minus client time: 750 - 500 = 250, and 1500 - 2000 = -500 when the client is
    // ahead.
    int64_t diff;
};

// Each stamp the first since the reset, so taken however far from the
// estimate it lies.
TEST_F(ResponseHandlerTest, TimestampMovesTheServerClockAndTheDifference) {
    const std::vector<ClockCase> cases = {
        {"decimal text", 500, Value("750"), 750, 250},
        {"64-bit number", 1700000000000, Value(static_cast<long long>(1700000000123)), 1700000000123, 123},
        {"client ahead", 2000, Value(1500), 1500, -500},
        {"text with tail", 0, Value("42ms"), 42, 42},
    };
    auto handler = std::make_shared<GlThreadHandler>(journal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without the reset a case's stamp would be judged against the time confirmed by the case
        // before, and could be held instead of taken.
        GameUser::getInstance()->resetAllData();
        engine::Clock::setMillis(c.now);
        LogCapture log;
        handler->handle({{"timestamp", c.timestamp}});
        EXPECT_EQ(GameUser::getInstance()->getServerTime(), c.server);
        EXPECT_EQ(GameUser::getInstance()->getTimeDiff(), c.diff);
        EXPECT_TRUE(log.contains("timestamp client " + std::to_string(c.now) + " server " +
                                 std::to_string(c.server) + " diff " + std::to_string(c.diff)));
    }
}

// Answers as the transport delivers them, with server times no clock can
// show: each is refused with a log line, the clock and every "now" taken from
// it stay, and the answer is still handled. The next sane time is taken.
TEST_F(ResponseHandlerTest, AServerTimeOutsideTheSaneRangeIsRefusedAndTheClockStays) {
    struct Case {
        const char* label;
        Value timestamp;
        // The log shows the stamp after its conversion to 64 bits, so values beyond that range
        // appear at its limit: 1e308 and the text of 2^64-1 both read 9223372036854775807. Text
        // without a number and NaN read 0.
        const char* server;  // as logged
    };
    const std::vector<Case> cases = {
        {"2^63-1", Value(std::numeric_limits<long long>::max()), "9223372036854775807"},
        {"-2^63", Value(std::numeric_limits<long long>::min()), "-9223372036854775808"},
        {"-4e18", Value(static_cast<long long>(-4000000000000000000LL)), "-4000000000000000000"},
        {"1e308", Value(1e308), "9223372036854775807"},
        {"2^64-1 as text", Value("18446744073709551615"), "9223372036854775807"},
        {"past the latest job end", Value(static_cast<long long>(kLatestQueueTimeMs + 1)), "1000000000000001"},
        {"the epoch", Value(0), "0"},
        {"no number", Value("soon"), "0"},
        {"NaN", Value(std::numeric_limits<double>::quiet_NaN()), "0"},
    };
    auto handler = std::make_shared<GlThreadHandler>(journal);
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    // Goes through the registry, as the transport's answers do, under a code of the test's own
    // that is removed at the end because the registry is shared.
    registry->addHandler("t_eclock", handler);
    engine::Clock::setMillis(1700000000000);
    // A sane first stamp sets the difference to 250, the value each refused stamp below must leave
    // in place.
    registry->handle({{"cmd", Value("t_eclock")}, {"params", Value(ValueMap{{"timestamp", Value(1700000000250LL)}})}});
    engine::Director::getInstance().step(0.0f);
    ASSERT_EQ(GameUser::getInstance()->getTimeDiff(), 250);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        LogCapture log;
        registry->handle({{"cmd", Value("t_eclock")}, {"params", Value(ValueMap{{"timestamp", c.timestamp}})}});
        engine::Director::getInstance().step(0.0f);
        EXPECT_EQ(GameUser::getInstance()->getServerTime(), 1700000000250);
        EXPECT_EQ(GameUser::getInstance()->getTimeDiff(), 250);
        // The client's 1700000000000 plus the kept 250; the seconds drop the fraction, so
        // 1700000000250 gives 1700000000.
        EXPECT_EQ(GameUser::correctedNow(), 1700000000250);
        EXPECT_EQ(GameUser::correctedNowSeconds(), 1700000000);
        EXPECT_TRUE(log.contains(std::string("timestamp client 1700000000000 server ") + c.server +
                                 " refused, the clock stays"));
        // Both a stamp taken and a stamp held log a difference, so its absence tells a refusal
        // from those two.
        EXPECT_FALSE(log.contains(" diff "));
        EXPECT_EQ(journal.names(), (std::vector<std::string>{"success"}));
    }
    // The latest sane time, far from the estimate: held, then taken when the next answer agrees.
    for (const int64_t diff : {int64_t{250}, kLatestQueueTimeMs - 1700000002000}) {
        // The two rounds send the same stamp one second apart. The first is held and the
        // difference stays 250; the second agrees with it and is taken, with the client clock by
        // then at 1700000002000. This also shows that kLatestQueueTimeMs itself is in range, while
        // one more is refused above.
        engine::Clock::advance(1000);
        registry->handle(
            {{"cmd", Value("t_eclock")}, {"params", Value(ValueMap{{"timestamp", Value(kLatestQueueTimeMs)}})}});
        EXPECT_EQ(GameUser::getInstance()->getTimeDiff(), diff);
    }
    registry->removeHandler("t_eclock");
}

// One stamp far from the time last confirmed (the first since the reset, or
// one taken with a second agreeing) does not move the clock alone: it is held
// until the next stamped answer agrees with it, within a few seconds allowing
// for the steady time between them; one within the bound of the time
// confirmed drops it. The first stamp since the reset is taken at once, and
// only it (the answers with the player's whole state too:
// JoinZoneHandlerTest).
TEST_F(ResponseHandlerTest, AStampFarFromTheEstimateIsHeldUntilAnotherAgrees) {
    constexpr int64_t kMinute = 60 * 1000;
    constexpr int64_t kDay = 24 * 60 * kMinute;
    // Stamp and estimate are offsets from the server's true time at the moment of the answer,
    // after the advance. An offset that stays the same from step to step therefore means a clock
    // running at the right speed.
    struct Step {
        int64_t advance;  // steady time passing before the answer
        int64_t stamp;    // the answer's stamp from the server's true time
        bool taken;
        int64_t estimate;  // the estimate after it, from the true time
        // Forgets the confirmed time before the step, so that its stamp counts as a first one
        // again and is taken however far off it is.
        bool resetFirst = false;
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;
    };
    // Before its steps each case confirms offset 0. In the first, -1 minute is taken after +4
    // because both lie within five minutes of that 0. A stamp taken this way moves the estimate
    // but not the confirmed time, so the creeping one at 8 min - 10 s is held, 7:50 away from 0.
    // Only two agreeing stamps move the confirmed time: after 4 and 4 minutes, 8 is taken, being 4
    // away, and 13 is held, being 9 away.
    const std::vector<Case> cases = {
        {"within five minutes", {{0, 4 * kMinute, true, 4 * kMinute},
                                 {0, -kMinute, true, -kMinute},
                                 {0, 4 * kMinute, true, 4 * kMinute}}},
        {"a day ahead, then the right one", {{0, kDay, false, 0},
                                             {56, 0, true, 0},
                                             {1000, kDay, false, 0},
                                             {1000, 0, true, 0}}},
        {"a day ahead twice in a row", {{0, kDay, false, 0}, {10000, kDay, true, kDay}}},
        {"a day behind twice in a row", {{0, -kDay, false, 0}, {10000, -kDay, true, -kDay}}},
        {"agreeing with neither replaces the held one", {{0, kDay, false, 0},
                                                         {1000, 2 * kDay, false, 0},
                                                         {1000, kDay, false, 0},
                                                         {1000, kDay, true, kDay}}},
        // Ten minutes later the held stamp has run on ten minutes: its own value again agrees no more.
        {"the held one runs on the steady time", {{0, kDay, false, 0},
                                                  {10 * kMinute, kDay - 10 * kMinute, false, 0},
                                                  {10 * kMinute, kDay - 10 * kMinute, true,
                                                   kDay - 10 * kMinute}}},
        {"the first since the reset", {{0, kDay, false, 0},
                                       {1000, -kDay, true, -kDay, true}}},
        // Each stamp 4 minutes after the one before, 10 s apart: within the
        // bound of the one before, not of the time the reset gave.
        {"stamps creeping ahead", {{0, 4 * kMinute, true, 4 * kMinute},
                                   {10000, 8 * kMinute - 10000, false, 4 * kMinute},
                                   {10000, 12 * kMinute - 20000, false, 4 * kMinute},
                                   {10000, 16 * kMinute - 30000, false, 4 * kMinute}}},
        {"far stamps agree within a few seconds", {{0, kDay, false, 0},
                                                   {1000, kDay + 10000, false, 0},
                                                   {1000, kDay + 14000, true, kDay + 14000}}},
        // Handed on one straight after the other: one answer's.
        {"two stamps of one delivery", {{0, kDay, false, 0}, {0, kDay, false, 0}, {1000, kDay, true, kDay}}},
        // Two answers agreeing confirm the time: the bound runs from there.
        {"the bound from the time two agreed", {{0, 4 * kMinute, true, 4 * kMinute},
                                                {1000, 4 * kMinute, true, 4 * kMinute},
                                                {1000, 8 * kMinute, true, 8 * kMinute},
                                                {1000, 13 * kMinute, false, 8 * kMinute}}},
    };
    auto handler = std::make_shared<GlThreadHandler>(journal);
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler("t_eclock", handler);
    GameUser* user = GameUser::getInstance();
    // The server's true time runs on the steady reading.
    const int64_t origin = 1700000000000 - engine::Clock::steadyMillis();
    const auto truth = [&] { return origin + engine::Clock::steadyMillis(); };
    // No frame is run after an answer: the clock moves inside handle(), at delivery, and only the
    // handler's call waits for the GL thread.
    const auto answer = [&](int64_t stamp) {
        registry->handle({{"cmd", Value("t_eclock")}, {"params", Value(ValueMap{{"timestamp", Value(stamp)}})}});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        user->resetAllData();
        // The first stamp since the reset is taken at once and gives each case the same start, an
        // estimate equal to the true time.
        answer(truth());
        ASSERT_EQ(GameUser::correctedNow(), truth());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            if (step.resetFirst) user->resetAllData();
            engine::Clock::advance(step.advance);
            // Read after the advance, because the estimate runs on with the clock; a held stamp
            // must leave exactly this value.
            const int64_t before = GameUser::correctedNow();
            const int64_t stamp = truth() + step.stamp;
            // A stamp taken logs " diff " right after the server time, a stamp held logs " held,
            // diff ", so the text alone tells which way was chosen.
            const std::string logged = "timestamp client " + std::to_string(engine::Clock::nowMillis()) +
                                       " server " + std::to_string(stamp) + (step.taken ? " diff " : " held, diff ");
            LogCapture log;
            answer(stamp);
            EXPECT_TRUE(log.contains(logged)) << logged;
            EXPECT_EQ(GameUser::correctedNow(), step.taken ? stamp : before);
            // The check before it compares with the stamp or the former estimate; this one
            // compares with the table's own offset, so an error carried over from an earlier step
            // shows too.
            EXPECT_EQ(GameUser::correctedNow(), truth() + step.estimate);
        }
    }
    registry->removeHandler("t_eclock");
    // Runs all the calls queued by the cases in one frame.
    engine::Director::getInstance().step(0.0f);
    // Every answer is handled, its stamp taken or held.
    std::size_t answers = 0;
    // One opening answer for each case besides its steps.
    for (const Case& c : cases) answers += 1 + c.steps.size();
    EXPECT_EQ(journal.names(), std::vector<std::string>(answers, "success"));
}

TEST_F(ResponseHandlerTest, WithoutTimestampTheClockStaysAndTheResponseIsStillDispatched) {
    // Two odd values no answer here could produce, so that any write to the clock would show.
    GameUser::getInstance()->setServerTime(77);
    GameUser::getInstance()->setTimeDiff(-7);
    auto handler = std::make_shared<GlThreadHandler>(journal);
    LogCapture log;
    // The response has three of the four keys a request report needs; timestamp_start must not
    // stand in for the missing timestamp.
    handler->handle({{"cmd", Value("eabc")}, {"message_id", Value(1)}, {"timestamp_start", Value(2)}});
    engine::Director::getInstance().step(0.0f);
    EXPECT_EQ(GameUser::getInstance()->getServerTime(), 77);
    EXPECT_EQ(GameUser::getInstance()->getTimeDiff(), -7);
    EXPECT_TRUE(log.contains("timestamp client 1000000"));
    // The log line still gives the client's time but has no server part.
    EXPECT_FALSE(log.contains("server"));
    EXPECT_TRUE(VUVIVO::getInstance()->getRecentEvents().empty());
    EXPECT_EQ(journal.names(), (std::vector<std::string>{"success"}));
}

// The request left at 1000, the server worked from 1100 to 1150 and the answer is handled at 1300.
// That makes 300 in all (t5), 50 on the server (t6) and the remaining 250 on the network (t7).
TEST_F(ResponseHandlerTest, RequestReportSplitsTheTimeIntoServerAndNetworkShares) {
    engine::Clock::setMillis(1300);
    auto handler = std::make_shared<GlThreadHandler>(journal);
    handler->handle({{"cmd", Value("ejzh")},
                     {"message_id", Value(1000)},
                     {"timestamp_start", Value("1100")},
                     {"timestamp", Value(1150)}});

    const auto events = eventsNamed("request_performance");
    ASSERT_EQ(events.size(), 1u);
    const ValueMap& r = events[0].values;
    // The command and t1 to t7; a further key would fail here.
    EXPECT_EQ(r.size(), 8u);
    EXPECT_EQ(r.at("cmd"), Value("ejzh"));
    // t1 to t3 are the response's own values, unchanged.
    EXPECT_EQ(r.at("t1"), Value(1000));
    // Stays text in the report although its number is used for t6.
    EXPECT_EQ(r.at("t2"), Value("1100"));
    EXPECT_EQ(r.at("t3"), Value(1150));
    EXPECT_EQ(r.at("t4").asInt64(), 1300);
    EXPECT_EQ(r.at("t5").asInt64(), 300);
    EXPECT_EQ(r.at("t6").asInt64(), 50);
    EXPECT_EQ(r.at("t7").asInt64(), 250);
    // The type is checked as well as the value, because a millisecond time does not fit in 32
    // bits.
    EXPECT_EQ(r.at("t7").getType(), Value::Type::INT64);
    EXPECT_EQ(events[0].cause1, "");
    EXPECT_EQ(events[0].cause2, "");
    EXPECT_EQ(events[0].cause3, "");
    EXPECT_TRUE(eventsNamed("android_performance").empty());
}

// Of the 300 from 1000 to 1300 (t3), the platform took 1040 - 1010 = 30 (t4), which leaves 270
// outside it (t5). From the platform's end to the handling, 1300 - 1040 = 260 pass (t6).
TEST_F(ResponseHandlerTest, PlatformReportMeasuresTheTimeOutsideThePlatform) {
    engine::Clock::setMillis(1300);
    auto handler = std::make_shared<GlThreadHandler>(journal);
    handler->handle({{"cmd", Value("eabc")},
                     {"message_id", Value(1000)},
                     {"android_start", Value(1010)},
                     {"android_end", Value(1040)}});

    const auto events = eventsNamed("android_performance");
    ASSERT_EQ(events.size(), 1u);
    const ValueMap& r = events[0].values;
    EXPECT_EQ(r.size(), 7u);
    EXPECT_EQ(r.at("cmd"), Value("eabc"));
    EXPECT_EQ(r.at("t1"), Value(1010));
    EXPECT_EQ(r.at("t2"), Value(1040));
    EXPECT_EQ(r.at("t3").asInt64(), 300);
    EXPECT_EQ(r.at("t4").asInt64(), 30);
    EXPECT_EQ(r.at("t5").asInt64(), 270);
    EXPECT_EQ(r.at("t6").asInt64(), 260);
    EXPECT_EQ(events[0].cause1 + events[0].cause2 + events[0].cause3, "");
    EXPECT_TRUE(eventsNamed("request_performance").empty());
}

// Both reports need cmd and message_id, so leaving out either stops both. The two timestamp keys
// belong to the request report alone and the two android keys to the platform report alone.
TEST_F(ResponseHandlerTest, EachReportNeedsAllFourOfItsKeys) {
    const ValueMap full{{"cmd", Value("e")},           {"message_id", Value(1)},  {"timestamp_start", Value(2)},
                        {"timestamp", Value(3)},       {"android_start", Value(4)}, {"android_end", Value(5)}};
    struct Case {
        const char* missing;
        bool request;
        bool platform;
    };
    const std::vector<Case> cases = {
        {"", true, true},
        {"cmd", false, false},
        {"message_id", false, false},
        {"timestamp_start", false, true},
        {"timestamp", false, true},
        {"android_start", true, false},
        {"android_end", true, false},
    };
    auto handler = std::make_shared<GlThreadHandler>(journal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // The events pile up over the cases, so they are cleared before each count.
        VUVIVO::getInstance()->clearRecentEvents();
        ValueMap params = full;
        // Erasing the empty name removes nothing, which makes the first case the complete response
        // that yields both reports.
        params.erase(c.missing);
        handler->handle(params);
        EXPECT_EQ(eventsNamed("request_performance").size(), c.request ? 1u : 0u);
        EXPECT_EQ(eventsNamed("android_performance").size(), c.platform ? 1u : 0u);
    }
}

// The stamps sit at both ends of the 64-bit range. 1000 minus the lowest value is too large and
// stays at the highest (t5), the lowest minus the highest stays at the lowest (t6), and t5 minus
// t6 is again too large and stays at the highest (t7).
TEST_F(ResponseHandlerTest, StampsAtTheLimitsSaturateInsteadOfOverflowing) {
    engine::Clock::setMillis(1000);
    // Read before the answer, as the estimate that the refused server time must leave unchanged.
    const int64_t server = GameUser::correctedNow();
    auto handler = std::make_shared<GlThreadHandler>(journal);
    const long long lowest = std::numeric_limits<long long>::min();
    handler->handle({{"cmd", Value("e")},
                     {"message_id", Value(lowest)},
                     {"timestamp_start", Value(std::numeric_limits<long long>::max())},
                     {"timestamp", Value(lowest)}});
    // A server time before the epoch is no clock: the server clock stays.
    EXPECT_EQ(GameUser::correctedNow(), server);
    const auto events = eventsNamed("request_performance");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values.at("t5").asInt64(), std::numeric_limits<long long>::max());
    EXPECT_EQ(events[0].values.at("t6").asInt64(), lowest);
    EXPECT_EQ(events[0].values.at("t7").asInt64(), std::numeric_limits<long long>::max());
}

// The handler is one object under two codes, so the number n tells which answer each call belongs
// to.
TEST_F(ResponseHandlerTest, OneHandlerUnderTwoCodesGetsBothAnswersInArrivalOrder) {
    auto handler = std::make_shared<GlThreadHandler>(journal);
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler("t_ejzh", handler);
    registry->addHandler("t_ereload", handler);
    registry->handle({{"cmd", Value("t_ejzh")}, {"params", Value(ValueMap{{"n", Value(1)}})}});
    registry->handle({{"cmd", Value("t_ereload")}, {"params", Value(ValueMap{{"n", Value(2)}})}});
    // The codes are removed before the frame, yet both answers still arrive: a queued answer no
    // longer depends on the registration.
    registry->removeHandler("t_ejzh");
    registry->removeHandler("t_ereload");

    engine::Director::getInstance().step(0.0f);
    const auto entries = journal.entries();
    ASSERT_EQ(journal.names(), (std::vector<std::string>{"success", "success"}));
    EXPECT_EQ(entries[0].params.at("n").asInt(), 1);
    EXPECT_EQ(entries[1].params.at("n").asInt(), 2);
}

// Answers come in on a second thread while this one runs frames, so the queues are filled and
// emptied at the same time. Every call and every notification must still happen here, on the
// test's thread, and the successes in the order sent.
TEST_F(ResponseHandlerTest, ResponsesDeliveredOnAnotherThreadRunOnTheGlThreadInOrder) {
    constexpr int kResponses = 50;
    auto handler = std::make_shared<GlThreadHandler>(journal);
    std::thread network([&] {
        for (int i = 0; i < kResponses; ++i) {
            handler->handle({{"n", Value(i)}, {"timestamp", Value(2000000 + i)}, {"response_status", Value(200)}});
        }
    });
    // The GL thread keeps running frames while the answers arrive.
    ASSERT_TRUE(waitFor([&] {
        runGlFrame();
        // Each answer leaves two entries, its success and its heartbeat, so 50 answers make 100.
        return journal.names().size() >= 2 * kResponses;
    }));
    network.join();
    // One more frame after the sender has ended brings in anything still queued, so that a surplus
    // entry is counted below.
    runGlFrame();

    int next = 0;
    int heartbeats = 0;
    for (const auto& e : journal.entries()) {
        EXPECT_EQ(e.thread, std::this_thread::get_id());
        // Heartbeats are only counted, because they travel through another queue and their place
        // among the successes is not fixed.
        if (e.what == APP_HEARTBEAT_UPDATED) {
            ++heartbeats;
            continue;
        }
        ASSERT_EQ(e.what, "success");
        // The sender numbered its answers from 0, so a lost, doubled or swapped one breaks the
        // count at that point.
        EXPECT_EQ(e.params.at("n").asInt(), next++);
    }
    EXPECT_EQ(next, kResponses);
    EXPECT_EQ(heartbeats, kResponses);
    // The stamps lie one millisecond apart, so each is near enough to be taken and the last one,
    // 2000049, remains.
    EXPECT_EQ(GameUser::getInstance()->getServerTime(), 2000000 + kResponses - 1);
}

// Notes where the params that reach the GL thread live, and what they hold.
class AddressHandler : public ResponseHandler {
public:
    void onSuccess(const ValueMap& params) override {
        // The address is kept only for comparing; the map behind it may be gone once the call
        // returns, so the values are read from the copy in content.
        seen = &params;
        content = params;
    }
    void onError(int, const ValueMap&) override {}
    const ValueMap* seen = nullptr;
    ValueMap content;
};

// Hands on params of its own in place of the ones it got.
class RewritingHandler : public AddressHandler {
public:
    void handle(const ValueMap& params) override {
        // This map lives only until handle() returns, so the base has to copy it for the frame;
        // keeping its address would leave the queued call with a dead map.
        ValueMap mine = params;
        mine["rewritten"] = Value(true);
        ResponseHandler::handle(mine);
    }
};

TEST_F(ResponseHandlerTest, SharedMessageReachesTheGlThreadWithoutACopyAndLivesUntilThen) {
    auto handler = std::make_shared<AddressHandler>();
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler("t_eshared", handler);
    auto message = std::make_shared<const Value>(
        ValueMap{{"cmd", Value("t_eshared")}, {"params", Value(ValueMap{{"n", Value(7)}})}});
    // The address of the params inside the message itself, which the handler must see later if
    // nothing was copied.
    const ValueMap* params = &message->asValueMap().at("params").asValueMap();
    std::weak_ptr<const Value> watch = message;
    // Moving the pointer in leaves the test with only the weak one, so the message lives on only
    // if the queue holds it.
    registry->handleShared(std::move(message));
    registry->removeHandler("t_eshared");
    // The caller has let go; the queued hand-over keeps the message.
    EXPECT_FALSE(watch.expired());

    engine::Director::getInstance().step(0.0f);
    EXPECT_EQ(handler->seen, params);
    EXPECT_EQ(handler->content.at("n").asInt(), 7);
    // The hand-over releases the message once it has run, so it does not pile up after the frame.
    EXPECT_TRUE(watch.expired());
}

TEST_F(ResponseHandlerTest, ParamsOtherThanTheSharedMessagesAreCopiedWhole) {
    auto plain = std::make_shared<AddressHandler>();
    auto rewriting = std::make_shared<RewritingHandler>();
    {
        // A map of the caller's, gone before the frame.
        ValueMap params{{"n", Value(1)}};
        plain->handle(params);
    }
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler("t_erewrite", rewriting);
    auto message = std::make_shared<const Value>(
        ValueMap{{"cmd", Value("t_erewrite")}, {"params", Value(ValueMap{{"n", Value(2)}})}});
    const ValueMap* messageParams = &message->asValueMap().at("params").asValueMap();
    // Passed as a copy of the pointer: the test keeps the message alive, so its address cannot be
    // reused by another map and the comparison below means something.
    registry->handleShared(message);
    registry->removeHandler("t_erewrite");
    // Not a map: dropped without a call.
    registry->handleShared(std::make_shared<const Value>(Value(3)));
    registry->handleShared(nullptr);

    engine::Director::getInstance().step(0.0f);
    EXPECT_EQ(plain->content, (ValueMap{{"n", Value(1)}}));
    // The params came in while a shared message was being delivered, but they are not that
    // message's own, so they must be copied and not replaced by the originals.
    EXPECT_NE(rewriting->seen, messageParams);
    EXPECT_EQ(rewriting->content, (ValueMap{{"n", Value(2)}, {"rewritten", Value(true)}}));
}

}  // namespace

TEST_F(ResponseHandlerTest, AnErrorNotificationNamesTheAnswerItComesFromAndKeepsTheRest) {
    auto glHandler = std::make_shared<GlThreadHandler>(journal);
    auto directHandler = std::make_shared<DirectHandler>(journal);
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler("t_ettc", glHandler);
    registry->addHandler("t_ectt", directHandler);
    const ValueMap refused{{"response_status", Value(400)}, {"response_c", Value(17)}, {"error_message", Value("x")}};
    // The same refusal with status 300, which leads to the other notification, USER_DATA_ERROR.
    ValueMap reload = refused;
    reload["response_status"] = Value(300);
    registry->handle({{"cmd", Value("t_ettc")}, {"params", Value(refused)}});
    registry->handle({{"cmd", Value("t_ectt")}, {"params", Value(reload)}});
    // The same response handed to a handler directly names no answer.
    glHandler->handle(refused);
    registry->removeHandler("t_ettc");
    registry->removeHandler("t_ectt");
    runGlFrame();

    std::vector<JournalEntry> notices;
    for (const JournalEntry& entry : journal.entries()) {
        // The journal also holds the handlers' calls and the heartbeats; only the two error
        // notifications matter here.
        if (entry.what == LOGIC_ERROR_MESSAGE || entry.what == USER_DATA_ERROR) notices.push_back(entry);
    }
    ASSERT_EQ(notices.size(), 3u);
    struct Expected {
        const char* name;
        // Null where the notification must not name an answer.
        const char* answer;
        int status;
    };
    // The direct handler's notice goes through the UI queue, after the frame's.
    const Expected expected[] = {{LOGIC_ERROR_MESSAGE, "t_ettc", 400},
                                 {LOGIC_ERROR_MESSAGE, nullptr, 400},
                                 {USER_DATA_ERROR, "t_ectt", 300}};
    for (size_t i = 0; i < notices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notices[i].what, expected[i].name);
        const ValueMap& object = notices[i].params;
        // What the error controller and the popup layer read stays as it came.
        EXPECT_EQ(object.at("response_c").asInt(), 17);
        EXPECT_EQ(object.at("error_message").asString(), "x");
        EXPECT_EQ(object.at("response_status").asInt(), expected[i].status);
        if (expected[i].answer == nullptr) {
            EXPECT_EQ(object.count(error_answer::kAnswerCodeKey), 0u);
            // An equal size shows that no key was added under another name either.
            EXPECT_EQ(object.size(), refused.size());
        } else {
            EXPECT_EQ(error_answer::answerCode(&object), expected[i].answer);
            // Exactly one key more than the response had: the answer's code.
            EXPECT_EQ(object.size(), refused.size() + 1);
        }
    }
}

namespace {

// A base with a road of its own in front of the common one.
class OwnRoadBase : public ResponseHandler {
public:
    // Notes its own passage before going on, so the journal tells whether a handler built on this
    // base really came through here.
    void handle(const ValueMap& params) override {
        heard.push_back("base");
        ResponseHandler::handle(params);
    }
    std::vector<std::string> heard;

protected:
    // Protected, so that this class can be created and destroyed only as part of a derived one.
    OwnRoadBase() = default;
    ~OwnRoadBase() = default;
};

class OwnRoadAnswer : public AnswerHandler<OwnRoadAnswer, OwnRoadBase> {
public:
    void onSuccess(const ValueMap&) override { heard.push_back("success"); }
    void onError(int, const ValueMap&) override { heard.push_back("error"); }

private:
    // The constructor is private, and the template that provides getInstance() needs access to it
    // to create the handler.
    friend class AnswerHandler<OwnRoadAnswer, OwnRoadBase>;
    OwnRoadAnswer() = default;
};

}  // namespace

TEST_F(ResponseHandlerTest, AnAnswerHandlerTakesTheRoadOfItsBase) {
    const std::shared_ptr<OwnRoadAnswer> handler = OwnRoadAnswer::getInstance();
    // The instance is shared and may have heard something before.
    handler->heard.clear();
    handler->handle({{"response_status", Value(200)}});
    runGlFrame();
    // "base" is noted at once in handle() and "success" only in the frame. Were the answer handler
    // to go straight to ResponseHandler, the first entry would be missing.
    EXPECT_EQ(handler->heard, (std::vector<std::string>{"base", "success"}));
}
