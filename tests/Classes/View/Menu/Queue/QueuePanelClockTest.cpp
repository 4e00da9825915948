// The queue panel when the device's date moves: the queues run on the
// server's clock, which the steady reading carries from the last stamped
// answer, so a date set a day forward finishes nothing early and a date set a
// day back finishes nothing late.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Data/ServerStamp.h"
#include "Data/Village.h"
#include "LogCapture.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/User/UserManager.h"
#include "QueuePanelStage.h"
#include "ui/Text.h"

namespace {

constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
const char* const kCompletions[] = {"bc", "rc", "stc", "src"};

class QueuePanelClockTest : public QueuePanelStage {
protected:
    // The server's clock at the stamped answer: ahead of the device's by 7 s.
    static constexpr int64_t kServer = kNow + 7000;

    void SetUp() override {
        QueuePanelStage::SetUp();
        // Its push "pmui" carries the server's time.
        UserManager::getInstance();
        stampedAt_ = engine::Clock::steadyMillis();
        deliver("pmui", {{"timestamp", std::to_string(kServer)}});
    }
    // The server's time by the steady time since its stamp.
    int64_t serverTime() const { return kServer + engine::Clock::steadyMillis() - stampedAt_; }

    // The countdown of each shown row.
    std::map<std::string, std::string> countdowns() const {
        std::map<std::string, std::string> shown;
        for (const auto& row : panel_->getQueueWidgets()) {
            engine::Text* time = ui_get_child_text(row.second, "Label_time1");
            if (time != nullptr && time->isVisible()) shown[row.first] = time->getString();
        }
        return shown;
    }
    // The device's date moved by the shift; no time passes.
    static void moveDate(int64_t shift) { engine::Clock::setMillis(client_timestamp() + shift); }

    // A building, a research, a training and a healing begun a minute ago and
    // ending at `end`, shown by the panel.
    struct FourQueues {
        std::shared_ptr<BuildingQueue> building;
        std::shared_ptr<ResearchQueue> research;
        std::shared_ptr<TrainingQueue> training;
        std::shared_ptr<HospitalQueue> healing;
        std::vector<int> statuses() const {
            return {building->getStatus(), research->getStatus(), training->getStatus(), healing->getStatus()};
        }
    };
    FourQueues showFourQueues(int64_t end) {
        FourQueues queues{addBuildingQueue(11, 3, 1, kServer - kMinute, end),
                          addResearchQueue(21, 20001, 1, kServer - kMinute, end),
                          addTrainingQueue(41, 1, kServer - kMinute, end),
                          setHospitalQueue(51, 1, kServer - kMinute, end)};
        addPanel();
        frames(6);
        return queues;
    }
    // None of the four finished or asked to finish; their rows count down.
    void expectFourRunning(const FourQueues& queues) const {
        for (const char* code : kCompletions) EXPECT_TRUE(sent(code).empty()) << code;
        EXPECT_EQ(queues.statuses(), std::vector<int>(4, 1));
        EXPECT_EQ(countdowns().size(), 4u);
    }

    int64_t stampedAt_ = 0;
};

TEST_F(QueuePanelClockTest, AQueueAnHourAwayIsNeitherFinishedNorAskedForWhenTheDateMovesADay) {
    ASSERT_NEAR(now(), kServer, 100);
    addBuilding(3, 101800, 1, 2);
    const FourQueues queues = showFourQueues(kServer + kHour);
    ASSERT_EQ(countdowns().size(), 4u);
    for (const int64_t shift : {kDay, -2 * kDay, kDay}) {
        SCOPED_TRACE(shift);
        const std::map<std::string, std::string> before = countdowns();
        moveDate(shift);
        frames(1);
        EXPECT_EQ(countdowns(), before);
        frames(60 * 5);
        for (const char* code : kCompletions) EXPECT_TRUE(sent(code).empty()) << code;
        EXPECT_EQ(queues.statuses(), std::vector<int>(4, 1));
        EXPECT_EQ(countdowns().size(), 4u);
    }
    EXPECT_EQ(errors_, 0);
}

TEST_F(QueuePanelClockTest, ATrainingAndAHealingEndOnTheSteadyTimeAfterTheDateGoesADayBack) {
    addTrainingQueue(41, 1, kServer - kMinute, kServer + 30 * kMinute);
    setHospitalQueue(51, 1, kServer - kMinute, kServer + 40 * kMinute);
    addPanel();
    frames(2);
    moveDate(-kDay);
    const struct {
        const char* code;
        int64_t end;
    } cases[] = {{"stc", kServer + 30 * kMinute}, {"src", kServer + 40 * kMinute}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Time passes to two seconds before the end: not yet.
        engine::Clock::advance(c.end - serverTime() - 2000);
        frames(60);
        EXPECT_TRUE(sent(c.code).empty());
        frames(60 * 2);
        ASSERT_EQ(sent(c.code).size(), 1u);
        EXPECT_EQ(sent(c.code)[0].at("queueid").asInt(), c.code == std::string("stc") ? 41 : 51);
    }
    EXPECT_EQ(errors_, 0);
}

// One answer stamped a day ahead, put right by the next stamped answer: the
// stamp is held, so nothing is finished or asked for, and the countdowns and
// the food (the troops eating 100 an hour more than the farm gives) run on as
// without it.
TEST_F(QueuePanelClockTest, AStampADayAheadPutRightByTheNextMovesNoQueueAndNoFood) {
    addBuilding(3, 101800, 1, 0);  // a farm: 100 food an hour
    user()->addBarrackDatas(engine::ValueVector{engine::Value(engine::ValueMap{
        {"soldier_id", 1001}, {"soldier_nums", 50}, {"military_nums", 0}, {"unlock", 1}})});  // 200 an hour
    const std::shared_ptr<Village> village = user()->getVillage();
    village->fromValueMap({{"food", 500}});
    village->updateResource();
    const int64_t filledAt = serverTime();
    const int64_t end = kServer + kHour;
    const FourQueues queues = showFourQueues(end);
    // What the panel and the city show at the server's time now.
    const auto expectAsWithoutIt = [&] {
        const int64_t left = end - serverTime();
        const std::string countdown = getTimeDiffDeviationString(left / 1000 + (left % 1000 != 0 ? 1 : 0));
        const std::map<std::string, std::string> shown = countdowns();
        EXPECT_EQ(shown.size(), 4u);
        for (const auto& row : shown) EXPECT_EQ(row.second, countdown) << row.first;
        // The HUD reads the food as it goes.
        EXPECT_NEAR(village->getFood(), 500 - 100.0 * static_cast<double>(serverTime() - filledAt) / kHour, 1e-6);
    };
    expectAsWithoutIt();

    deliver("pmui", {{"timestamp", std::to_string(serverTime() + kDay)}});
    expectAsWithoutIt();
    frames(60 * 5);
    expectAsWithoutIt();
    deliver("pmui", {{"timestamp", std::to_string(serverTime())}});
    frames(60 * 5);
    expectAsWithoutIt();
    EXPECT_EQ(now(), serverTime());
    for (const char* code : kCompletions) EXPECT_TRUE(sent(code).empty()) << code;
    EXPECT_EQ(queues.statuses(), std::vector<int>(4, 1));
    EXPECT_EQ(errors_, 0);
}

// The answers of the player's whole state, a reload's and a login's (after a
// reconnect, which resets nothing), stamped a day ahead after the stamp taken
// since the reset: each is held as any other, so nothing is finished or asked
// for and the countdowns run on; the next right stamp drops it. Two of them in
// a row are a real change of the server's clock, and the clock follows.
TEST_F(QueuePanelClockTest, AnAnswerOfTheWholeStateStampedADayAheadIsHeldAsAnyOther) {
    AccountManager::getInstance();  // its "ejzh" and "ereload" answers carry the player's state
    const int64_t end = kServer + kHour;
    const FourQueues queues = showFourQueues(end);
    const auto expectCountdownsOf = [&](int64_t serverNow) {
        const int64_t left = end - serverNow;
        const std::string countdown = getTimeDiffDeviationString(left / 1000 + (left % 1000 != 0 ? 1 : 0));
        const std::map<std::string, std::string> shown = countdowns();
        EXPECT_EQ(shown.size(), 4u);
        for (const auto& row : shown) EXPECT_EQ(row.second, countdown) << row.first;
    };
    const auto answer = [&](const char* code, int64_t stamp) {
        deliver(code, {{"timestamp", std::to_string(stamp)},
                       {"user", engine::ValueMap{{"id", "lord-1"}}},
                       {"general", engine::ValueMap{{"target_id", "lord-1"}}},
                       {"village", engine::ValueMap{{"food", 400}}},
                       {"queue", engine::ValueMap{{"march_queue", engine::ValueVector{}}}}});
    };
    for (const char* code : {"ereload", "ejzh"}) {
        SCOPED_TRACE(code);
        LogCapture log;
        const int64_t stamp = serverTime() + kDay;
        answer(code, stamp);
        EXPECT_TRUE(log.contains(" server " + std::to_string(stamp) + " held, diff "));
        EXPECT_EQ(now(), serverTime());
        expectCountdownsOf(serverTime());
        frames(60 * 5);
        expectCountdownsOf(serverTime());
        deliver("pmui", {{"timestamp", std::to_string(serverTime())}});
        frames(60 * 5);
        expectCountdownsOf(serverTime());
        EXPECT_EQ(now(), serverTime());
        for (const char* completion : kCompletions) EXPECT_TRUE(sent(completion).empty()) << completion;
        EXPECT_EQ(queues.statuses(), std::vector<int>(4, 1));
    }
    EXPECT_EQ(errors_, 0);
    answer("ereload", serverTime() + kDay);
    engine::Clock::advance(1000);
    answer("ereload", serverTime() + kDay);
    EXPECT_EQ(now(), serverTime() + kDay);
}

// A server whose every answer is stamped 4 minutes after the one before, an
// answer each 4 s: each stamp is within the bound of the one before, but the
// estimate moves at most the bound from the time the login gave, carried by
// the steady reading, so the queues an hour away run on, none finished or
// asked for.
TEST_F(QueuePanelClockTest, StampsCreepingFourMinutesAnAnswerMoveTheEstimateTheBoundAtMost) {
    const int64_t end = kServer + kHour;
    const FourQueues queues = showFourQueues(end);
    int64_t stamp = serverTime();
    int64_t farthest = 0;
    for (int i = 0; i < 75; ++i) {
        SCOPED_TRACE(i);
        stamp += 4 * kMinute;
        deliver("pmui", {{"timestamp", std::to_string(stamp)}});
        farthest = std::max(farthest, now() - serverTime());
        frames(60 * 4 - 2);
    }
    // The last stamp lies five hours ahead; the estimate moved, not past the bound.
    EXPECT_GT(stamp - serverTime(), 4 * kHour);
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, server_stamp::kBoundMs);
    frames(60 * 5);
    expectFourRunning(queues);
    EXPECT_EQ(errors_, 0);
}

// The messages of one answer, handed on one straight after the other as the
// network thread hands the lines of one read ("ereload" and "ppower" of one
// reload), are one stamp: both a day ahead, they are held, the countdowns run
// on and nothing is asked for. The server's clock really moved a day when the
// next answer agrees with them: the clock follows it, and the queues end.
TEST_F(QueuePanelClockTest, TwoMessagesOfOneAnswerADayAheadAreHeldAndTheNextAnswerAgreeingIsFollowed) {
    AccountManager::getInstance();  // "ereload"
    UserManager::getInstance();     // "ppower"
    const int64_t end = kServer + kHour;
    const FourQueues queues = showFourQueues(end);
    const auto oneAnswer = [](const std::vector<std::pair<std::string, engine::ValueMap>>& messages) {
        for (const auto& message : messages) {
            ExtensionHandler::getInstance()->handle(
                {{"cmd", engine::Value(message.first)}, {"params", engine::Value(message.second)}});
        }
        frames(2);
    };
    const auto reload = [&](int64_t stamp) {
        oneAnswer({{"ereload",
                    {{"timestamp", std::to_string(stamp)},
                     {"user", engine::ValueMap{{"id", "lord-1"}}},
                     {"general", engine::ValueMap{{"target_id", "lord-1"}}},
                     {"village", engine::ValueMap{{"food", 400}}},
                     {"queue", engine::ValueMap{{"march_queue", engine::ValueVector{}}}}}},
                   {"ppower", {{"timestamp", std::to_string(stamp)}, {"power", 5000}}}});
    };
    {
        LogCapture log;
        reload(serverTime() + kDay);
        const std::vector<std::string> lines = log.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.find(" held, diff ") != std::string::npos; }),
                  2);
    }
    EXPECT_EQ(now(), serverTime());
    frames(60 * 5);
    EXPECT_EQ(now(), serverTime());
    expectFourRunning(queues);
    EXPECT_EQ(errors_, 0);

    // The next answer a day ahead too, a second later.
    engine::Clock::advance(1000);
    reload(serverTime() + kDay);
    EXPECT_EQ(now(), serverTime() + kDay);
    frames(60 * 5);
    EXPECT_EQ(now(), serverTime() + kDay);
    for (const char* code : {"stc", "src"}) EXPECT_EQ(sent(code).size(), 1u) << code;
}

// An hour asleep: no frame runs, and the steady reading counts the sleep, so
// the city has grown by the hour when the game wakes, the "reload" answer on
// waking agrees with the estimate and is taken and sets the amounts anew, and
// a training due half an hour into the sleep completes with one "stc".
TEST_F(QueuePanelClockTest, AfterAnHourAsleepTheReloadIsTakenAndATrainingDueInItCompletesOnce) {
    AccountManager::getInstance();  // its "ereload" answer carries the player's state
    addBuilding(3, 101800, 1, 0);   // a farm: 100 food an hour
    const std::shared_ptr<Village> village = user()->getVillage();
    village->fromValueMap({{"food", 500}});
    village->updateResource();
    addTrainingQueue(41, 1, kServer - kMinute, kServer + 30 * kMinute);
    addPanel();
    frames(2);
    const double before = village->getFood();
    engine::Clock::advance(kHour);
    EXPECT_NEAR(village->getFood(), before + 100, 1e-6);
    LogCapture log;
    const int64_t stamp = serverTime() + 150;
    deliver("ereload", {{"timestamp", std::to_string(stamp)},
                        {"user", engine::ValueMap{{"id", "lord-1"}}},
                        {"general", engine::ValueMap{{"target_id", "lord-1"}}},
                        {"village", engine::ValueMap{{"food", 400}}},
                        {"queue", engine::ValueMap{{"march_queue", engine::ValueVector{}}}}});
    EXPECT_TRUE(log.contains(" server " + std::to_string(stamp) + " diff "));
    EXPECT_EQ(now(), serverTime() + 150);
    // Set anew at its arrival, two frames ago.
    EXPECT_NEAR(village->getFood(), 400, 0.01);
    engine::Clock::advance(36000);
    EXPECT_NEAR(village->getFood(), 401, 0.01);
    frames(60 * 3);
    ASSERT_EQ(sent("stc").size(), 1u);
    EXPECT_EQ(sent("stc")[0].at("queueid").asInt(), 41);
    EXPECT_EQ(errors_, 0);
}

}  // namespace
