// The timed quests' lists asked by the quest entrance and the timed task
// screen open over it together: one pace and one wait for both, the wait
// ended with the connection its request went on and the lists asked again at
// the next login, a login asking once on the back-off as it stands, and a
// time that lies ahead a second only keeping the back-off running. Taps and
// frames go through the engine, answers through the dispatch, the
// connection's events through the transport's queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Constants/NetworkConstants.h"
#include "Controller/TaskController.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "TaskStage.h"
#include "View/RequestWait.h"
#include "View/RetryBackoff.h"
#include "View/Task/DailyListRequests.h"
#include "View/Task/TaskEntranceLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Task/TickTaskListLayer.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class DailyListRequestsTest : public TaskStage {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int64_t kFarSeconds = 100000;

    static Value idleTask(int id) {
        return Value(ValueMap{{"id", Value(id)}, {"status", Value(0)}, {"quest_quality_id", Value(1)}});
    }
    static void timedLists(int idle, int64_t refreshSeconds) {
        ValueVector daily;
        for (int i = 0; i < idle; ++i) daily.push_back(idleTask(10 + i));
        receive("egdql", {{"daily", Value(daily)},
                          {"alliance", Value(ValueVector{})},
                          {"vip", Value(ValueVector{})},
                          {"daily_quest_refresh", Value(refreshSeconds)}});
    }
    TaskEntranceListLayer* entranceList() const {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* entrance = dynamic_cast<TaskEntranceLayer*>(child)) return entrance->getListLayer();
        }
        return nullptr;
    }
    std::string idleShown() const {
        engine::Widget* daily = entranceList()->getEntry(QuestDataManager::kDaily);
        return ui_get_child_text(daily, TaskEntranceListLayer::Names::kLeft)->getString();
    }
    // The entrance built, then its daily entry tapped: the timed task screen
    // opens over it, both showing lists whose time lies far ahead (the
    // opening's request left waiting when not `answered`).
    TickTaskLayer* openTogether(bool answered = true) {
        timedLists(2, kFarSeconds);
        TaskController::getInstance()->openTaskEntranceLayer();
        frames();
        sheetLoaded();
        receive("egql", questList({}, {}, {}));
        frames();
        if (entranceList() == nullptr) return nullptr;
        tapNode(entranceList()->getEntry(QuestDataManager::kDaily));
        auto* screen = dynamic_cast<TickTaskLayer*>(screenAt(TickTaskLayer::kTag));
        if (screen == nullptr) return nullptr;
        EXPECT_EQ(gdqlSent(), 1) << "the opening asks";
        if (!answered) return screen;
        timedLists(2, kFarSeconds);
        frames();
        return screen;
    }
    int gdqlSent() {
        const std::vector<std::string> sent = takeSent();
        return static_cast<int>(std::count(sent.begin(), sent.end(), "gdql"));
    }
    // Frames for that many seconds, each "gdql" answered at once with the
    // lists whose time `refreshSeconds` gives; the requests counted.
    template <typename Refresh>
    int asksIn(float seconds, Refresh refreshSeconds) {
        int asks = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            stagefixture::step(kFrame, 1);
            for (int i = gdqlSent(); i > 0; --i) {
                ++asks;
                timedLists(1, refreshSeconds());
            }
        }
        return asks;
    }
    // The transport's event as the host posts it, through the worker pump to the GL thread.
    static void transportEvent(const char* name) {
        MTNotificationQueue* queue = MTNotificationQueue::getInstance();
        queue->postNotification(name, {{"reason", Value("idle")}});
        queue->postNotifications();
        queue->postNotifications();
        queue->doPostUINotifications();
        frames(1);
    }
    void loseConnection() {
        transport.connected = false;
        transport.user = false;
        transportEvent(SFS_INTERNAL_CONNECT_LOST);
    }
    // A new connection and its login; the "gdql" sent before the login's answer counted.
    int login() {
        transport.connected = true;
        transport.user = true;
        transportEvent(SFS_INTERNAL_CONNECT_SUCCESS);
        EXPECT_NE(AccountManager::getInstance(), nullptr);
        const int beforeTheAnswer = gdqlSent();
        receive("ejzh", {{"user", Value(ValueMap{{"id", Value("lord-7")}, {"sid", Value(1)}})},
                         {"general", Value(ValueMap{{"target_id", Value("lord-7")}})},
                         {"village", Value(ValueMap{{"id", Value(88001)}})},
                         {"queue", Value(ValueMap{{"march_queue", Value(ValueVector{})}})}});
        return beforeTheAnswer;
    }
    // How many requests the back-off lets go in that span, asked at every frame while due.
    static int backOffAllows(float seconds) {
        RetryBackoff pace;
        int sends = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const int64_t at = frame * 1000 / 60;
            if (!pace.due(at)) continue;
            pace.sent(at);
            ++sends;
        }
        return sends;
    }
};

// Each screen stepped its own pace: 10 requests in 60 s, in pairs.
TEST_F(DailyListRequestsTest, TheEntranceAndTheTimedTaskScreenOpenTogetherAskAtOnePace) {
    TickTaskLayer* screen = openTogether();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(entranceList(), nullptr);
    timedLists(2, 500);
    EXPECT_EQ(asksIn(60, [] { return int64_t{500}; }), 5) << "at 0, 2, 6, 14 and 30 s";
    // An answer with a time ahead is shown on both.
    EXPECT_EQ(asksIn(32, [] { return kFarSeconds; }), 1);
    EXPECT_EQ(idleShown(), "1");
    EXPECT_EQ(screen->getListLayer()->getRowsInUse(), 1);
    EXPECT_EQ(asksIn(30, [] { return kFarSeconds; }), 0);
}

// The wait stood to its 30 s time-out: the next request went 25 s after the
// login, and the old lists showed until then.
TEST_F(DailyListRequestsTest, AListRequestLostWithTheConnectionGoesAgainAtTheNextLogin) {
    TickTaskLayer* screen = openTogether();
    ASSERT_NE(screen, nullptr);
    timedLists(2, 500);
    stagefixture::step(kFrame, 30);
    EXPECT_EQ(gdqlSent(), 1) << "one for both screens";
    stagefixture::step(kFrame, 2 * 60);
    EXPECT_EQ(gdqlSent(), 0) << "one at a time";
    // The connection ends before the answer; the steps find none to send on.
    loseConnection();
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    stagefixture::step(kFrame, 6 * 60);
    EXPECT_EQ(gdqlSent(), 0);
    // 8 s after the lost request: a new connection and its login.
    login();
    stagefixture::step(kFrame, 15);
    ASSERT_EQ(gdqlSent(), 1) << "at once after the login";
    timedLists(3, kFarSeconds);
    stagefixture::step(kFrame, TaskEntranceListLayer::kStepFrames);
    EXPECT_EQ(idleShown(), "3");
    EXPECT_EQ(screen->getListLayer()->getRowsInUse(), 3);
}

// A time ahead reset the timed task list's pace: a request every second, 601
// in 10 minutes.
TEST_F(DailyListRequestsTest, AnswersWhoseTimeLiesASecondAheadKeepTheBackOff) {
    ASSERT_NE(openTogether(), nullptr);
    ASSERT_NE(entranceList(), nullptr);
    timedLists(2, GameUser::correctedNowSeconds() + 1);
    const int asks = asksIn(600, [] { return GameUser::correctedNowSeconds() + 1; });
    const int allowed = backOffAllows(600);
    EXPECT_LE(asks, allowed);
    EXPECT_GE(asks, allowed - 1) << "the lists are still asked for";
}

// Each login started the back-off again: 3 requests a login, 180 in 10 minutes.
TEST_F(DailyListRequestsTest, LoginsEveryTenSecondsAskOnceEachOnTheBackOff) {
    ASSERT_NE(openTogether(), nullptr);
    timedLists(2, 500);
    constexpr int kLogins = 60;
    const auto past = [] { return int64_t{500}; };
    int asks = 0;
    int loginsAsked = 0;
    for (int i = 0; i < kLogins; ++i) {
        loseConnection();
        asks += login();
        const int first = asksIn(0.25f, past);
        if (first == 1) ++loginsAsked;
        asks += first + asksIn(9.75f - 3.0f / 60, past);
    }
    EXPECT_EQ(loginsAsked, kLogins) << "each login asks at its first step";
    EXPECT_LE(asks, backOffAllows(600) + kLogins);
}

struct ListLoginCase {
    const char* name;
    // The opening's request answered before the connection ends, else lost with it.
    bool answered;
    // Unanswered, its wait timed out before the connection ended.
    bool timedOut;
    bool past;
    int asks;
};
void PrintTo(const ListLoginCase& c, std::ostream* os) { *os << c.name; }
constexpr ListLoginCase kListLoginCases[] = {
    {"Past", true, false, true, 1},
    {"LostWhileAhead", false, false, false, 1},
    {"TimedOutWhileAhead", false, true, false, 1},
    {"AnsweredAndAhead", true, false, false, 0},
};

class DailyListRequestsLoginTest : public DailyListRequestsTest,
                                   public ::testing::WithParamInterface<ListLoginCase> {};

// A login asks when the lists' time is past or a request went without its
// answer (lost with the connection, or timed out before), once, whatever the
// back-off; the past lists' back-off goes on. A time-out while the time lies
// ahead asks nothing until the login.
TEST_P(DailyListRequestsLoginTest, ALoginAsksOnceForListsPastOrLost) {
    const ListLoginCase& c = GetParam();
    ASSERT_NE(openTogether(c.answered), nullptr);
    const int64_t refresh = c.past ? 500 : kFarSeconds;
    if (c.answered) timedLists(2, refresh);
    const auto kept = [refresh] { return refresh; };
    // The past lists asked at once (the next due 2 s after), 1 s before the connection ends.
    EXPECT_EQ(asksIn(1, kept), c.past ? 1 : 0);
    if (c.timedOut) {
        ASSERT_TRUE(DailyListRequests::getInstance()->isWaiting());
        EXPECT_EQ(asksIn(RequestWait::kTimeoutMs / 1000.0f + 5, kept), 0);
        ASSERT_FALSE(DailyListRequests::getInstance()->isWaiting());
    }
    loseConnection();
    EXPECT_EQ(login(), 0);
    EXPECT_EQ(asksIn(0.25f, kept), c.asks) << "at the first step";
    EXPECT_EQ(asksIn(3.5f, kept), 0) << "4 s after the login's";
    EXPECT_EQ(asksIn(1, kept), c.past ? 1 : 0);
    EXPECT_EQ(asksIn(30, kept), c.past ? 2 : 0) << "8 and 16 s after";
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyListRequestsLoginTest, ::testing::ValuesIn(kListLoginCases),
                         [](const ::testing::TestParamInfo<ListLoginCase>& info) { return std::string(info.param.name); });

}  // namespace
