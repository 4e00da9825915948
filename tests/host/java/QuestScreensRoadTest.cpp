// The quest, timed-task, VIP and event screens on the whole road: the quest
// list and a claim, the timed lists and a start, the VIP state, the event
// list and the members' event scores each travel to the scripted game server
// once, and every wait ends on the answer, on a refusal or after 30 s without
// one; an answer fills the stores the screens draw.
// The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/User/VipData.h"
#include "HostControl.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/MainScene.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Task/TickTaskListLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Widget/Task/TaskTableWidget.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// Builds the scripted server's answer for one request. params is spliced in unquoted, so it must
// itself be valid JSON; the refusal ignores it and sends status 400 under the same code, and no
// answer is an object without a reply list.
std::string answerOf(Answer answer, const std::string& code, const std::string& params) {
    switch (answer) {
        case Answer::Accepted:
            return R"({"reply": [{"cmd": ")" + code + R"(", "params": )" + params + "}]}";
        case Answer::Refused:
            return R"({"reply": [{"cmd": ")" + code + R"(", "params": {"response_status": 400, "response_c": 7}}]})";
        case Answer::Unanswered: return "{}";
    }
    // Reached only by a value outside the three enumerators, since each case above returns.
    return "{}";
}

// Quest 1001 is the one completed entry, so the claim test finds exactly one row to tap. Quest
// 1002 stands both in the recommended and the accepted list.
constexpr const char* kQuestList = R"({"response_status": 200,
 "recommend": [{"id": 1002, "st": 0, "claim": 0}],
 "completed": [{"id": 1001, "st": 1, "claim": 0, "reward_content": {"exp": 50, "food": 1200}}],
 "accepted": {"building": [{"id": 1002, "st": 0, "claim": 0}, {"id": 1003, "st": 0, "claim": 0}]}})";
// The answer to the claim: 1001 is gone from the completed list and the rest is unchanged, so an
// empty completed store shows that this answer was applied.
constexpr const char* kClaimed = R"({"response_status": 200,
 "recommend": [{"id": 1002, "st": 0, "claim": 0}], "completed": [],
 "accepted": {"building": [{"id": 1002, "st": 0, "claim": 0}, {"id": 1003, "st": 0, "claim": 0}]}})";
// Times in seconds of the server's clock (1700000000 is its now).
constexpr const char* kTimedLists = R"({"response_status": 200,
 "daily": [{"id": 31, "status": 0, "quest_quality_id": 2, "total_time": 3600, "reward": "{\"gold\":1500,\"wood\":2000}"},
           {"id": 32, "status": 2, "quest_quality_id": 1, "total_time": 600, "reward": "{\"exp\":20}"}],
 "alliance": [], "vip": [], "daily_quest_refresh": 1700086400})";
// Quest 31 now has status 1 and an end that fits its length: 1700000000 + 3600 = 1700003600.
constexpr const char* kStarted = R"({"response_status": 200,
 "daily": [{"id": 31, "status": 1, "quest_quality_id": 2, "total_time": 3600, "starttime": 1700000000,
            "endtime": 1700003600, "reward": "{\"gold\":1500}"},
           {"id": 32, "status": 2, "quest_quality_id": 1, "total_time": 600, "reward": "{\"exp\":20}"}],
 "alliance": [], "vip": [], "daily_quest_refresh": 1700086400})";
// The event's span holds the server's now: it began 10000 s before and ends 90000 s after.
constexpr const char* kEvents = R"({"response_status": 200,
 "event_info": [{"type": 0, "event_id": 10, "name": "Solo", "status": 2, "order": 1, "my_score": 5000000000,
   "starttime": 1699990000, "endtime": 1700090000, "target_score": [100, 200, 400]}],
 "coming_event_info": []})";
// The score of 5000000000 is above 4294967295, so a store that kept it in 32 bits would fail the
// check on the member scores.
constexpr const char* kMembers = R"({"response_status": 200, "alliance_member_score": [
 {"id": "lord-2", "nickname": "Astra", "score": 5000000000, "privilege": 5, "alliance_id": "a1"}]})";
constexpr const char* kVipInfo = R"({"response_status": 200, "vip": 3, "vip_points": 2500, "vip_active": 1,
 "starttime": 1699990000, "endtime": 1700090000, "login_days": 4, "next_login_points": 150})";

// Runs the screens against a server that treats the scripted requests alike: the parameter picks
// one kind of answer for the whole session. The claim and the start need a filled list first, so
// their tests go that far only when answers are accepted.
class QuestScreensRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        startAccount("road-quest-screens-1");
        openView("quest-screens-road");
        QuestDataManager::getInstance()->resetAllData();
        std::string scenario = road::fixture("quest_screens/session.json");
        const Answer answer = GetParam();
        // The marker is replaced together with its quotes, so an object takes the place of a
        // string and the scenario stays valid JSON.
        scenario = road::replaced(scenario, "\"@GQL@\"", answerOf(answer, "egql", kQuestList));
        scenario = road::replaced(scenario, "\"@GCR@\"", answerOf(answer, "egcr", kClaimed));
        scenario = road::replaced(scenario, "\"@GDQL@\"", answerOf(answer, "egdql", kTimedLists));
        scenario = road::replaced(scenario, "\"@SDQ@\"", answerOf(answer, "esdq", kStarted));
        // The VIP answer travels as pvi, not as the request's own code with an e in front like the
        // others here.
        scenario = road::replaced(scenario, "\"@GVI@\"", answerOf(answer, "pvi", kVipInfo));
        scenario = road::replaced(scenario, "\"@GEI@\"", answerOf(answer, "egei", kEvents));
        scenario = road::replaced(scenario, "\"@GAAED@\"", answerOf(answer, "egaaed", kMembers));
        // A fatal failure inside a helper only leaves that helper; the wrapper makes SetUp stop
        // too.
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(scenario)));
        // Shifts the game's time to the scenario's now, so that the fixed start and end times
        // above lie around it on whatever day the test runs.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        useShippedLayouts();
        // The manual clock starts at the current client time, which keeps the offset just set
        // valid. It comes after the login, which therefore runs on the system clock.
        engine::Clock::useManualClock(client_timestamp());
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    // googletest calls this even after a fatal failure in SetUp, so it can run before the manual
    // clock was ever set. The clock and the managers are shared by the whole process and would
    // carry over into the next test.
    void TearDown() override {
        engine::Clock::useSystemClock();
        QuestDataManager::getInstance()->resetAllData();
        EventDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // Plays the end of an image load by posting its event; both callers do so after they have
    // shown their screen.
    static void sheetLoaded() { engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT); }
    // Steps 1 s past the 30 s limit on the manual clock, so a time-out costs no real waiting.
    static void timeOut() { engine::Clock::advance(31000); }
};

TEST_P(QuestScreensRoadTest, TheQuestListAndAClaimEndTheirWaits) {
    TaskLayer* quests = scene->getTaskLayer();
    ASSERT_NE(quests, nullptr);
    quests->updateTask();
    scene->showTaskLayer();
    sheetLoaded();
    // A quick answer may end the loading before this condition is first looked at; the request
    // that reached the server then proves that the wait took place.
    ASSERT_TRUE(pumpUntil([&] { return quests->isLoading() || !received("gql").empty(); }));
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !quests->isLoading(); }, timeOut));
    EXPECT_EQ(quests->getSpinner(), nullptr);
    EXPECT_FALSE(quests->getDim()->isVisible());
    EXPECT_EQ(received("gql").size(), 1u);
    // SetUp emptied the store, so a refusal or a time-out must leave it empty.
    if (GetParam() != Answer::Accepted) {
        EXPECT_TRUE(QuestDataManager::getInstance()->getCompletedQuests().empty());
        return;
    }
    ASSERT_EQ(QuestDataManager::getInstance()->getCompletedQuests().size(), 1u);
    TaskTableWidget* completed = quests->getInfoLayer()->getRowWidget(0);
    ASSERT_NE(completed, nullptr);
    ASSERT_EQ(completed->getRows().size(), 1u);
    // The tap alone, before a frame can bring a quick answer in: the wait is on.
    tapOnly(completed->getRows()[0], TaskTableWidget::Names::kClaim);
    EXPECT_TRUE(completed->isClaiming());
    ASSERT_TRUE(pumpUntil([&] { return !completed->isClaiming(); })) << HostControl::posted();
    ASSERT_EQ(received("gcr").size(), 1u);
    // The claim must name the completed quest, 1001, and not the recommended 1002.
    EXPECT_EQ(received("gcr")[0].at("quest_detail_id").asInt(), 1001);
    EXPECT_TRUE(QuestDataManager::getInstance()->getCompletedQuests().empty());
}

TEST_P(QuestScreensRoadTest, TheTimedListsAndAStartEndTheirWaits) {
    TickTaskLayer* tasks = scene->getTickTaskLayer();
    ASSERT_NE(tasks, nullptr);
    tasks->fetchAndUpdate(QuestDataManager::kDaily);
    scene->showTickTaskLayer();
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !tasks->isWaiting(); }, timeOut));
    EXPECT_EQ(tasks->getSpinner(), nullptr);
    ASSERT_GE(received("gdql").size(), 1u);
    // Without an accepted list there is no row to start a quest from.
    if (GetParam() != Answer::Accepted) return;
    TickTaskListLayer* list = tasks->getListLayer();
    ASSERT_EQ(list->getRowsInUse(), 2);
    // The start button is looked up inside nested panels of row 1, and the request checked below
    // shows that this row belongs to quest 31.
    engine::Widget* idle = ui_get_child_widget(ui_get_child_widget(list->getRow(1), "Panel_3"), "Panel_12");
    tapOn(idle, TickTaskListLayer::Names::kStart);
    // The lists held no quest with status 1 until now, so a running quest can only come from the
    // answer to the start.
    ASSERT_TRUE(pumpUntil([&] { return list->getProcessingQuest() != nullptr; })) << HostControl::posted();
    ASSERT_EQ(received("sdq").size(), 1u);
    EXPECT_EQ(received("sdq")[0].at("id").asInt(), 31);
    EXPECT_TRUE(list->getProcessingBox()->isVisible());
}

TEST_P(QuestScreensRoadTest, TheVipScreenWaitsForTheVipState) {
    scene->showVipLayer();
    // The cast gives null both for a missing child and for one of another type, so the next check
    // covers both.
    auto* vip = dynamic_cast<VipLayer*>(scene->getChildByTag(VipLayer::kTag));
    ASSERT_NE(vip, nullptr);
    // The VIP state comes as a push, which names no request: a refused state
    // ends the wait at its time-out, as a missing one does.
    const Answer awaited = GetParam() == Answer::Accepted ? Answer::Accepted : Answer::Unanswered;
    ASSERT_NO_FATAL_FAILURE(endOfWait(awaited, [&] { return !RequestingSprite::hasRequestingSprite(vip); }, timeOut));
    EXPECT_EQ(received("gvi").size(), 1u);
    if (GetParam() == Answer::Accepted) {
        EXPECT_EQ(GameUser::getInstance()->getVipData()->getLevel(), 3);
        EXPECT_NE(vip->getTop(), nullptr);
    } else {
        EXPECT_EQ(vip->getTop(), nullptr);
    }
}

TEST_P(QuestScreensRoadTest, TheEventListAndTheMemberScoresEndTheirWaits) {
    scene->showNewEventEntranceLayer();
    auto* entrance = dynamic_cast<NewEventEntranceLayer*>(scene->getChildByTag(NewEventEntranceLayer::kTag));
    ASSERT_NE(entrance, nullptr);
    sheetLoaded();
    // The list view may not exist right after the sheet event, so frames are pumped until it does,
    // before its pointer is kept.
    ASSERT_TRUE(pumpUntil([&] { return entrance->getListView() != nullptr; }));
    NewEventEntranceListView* list = entrance->getListView();
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !RequestingSprite::hasRequestingSprite(list); },
                                      timeOut));
    EXPECT_EQ(received("gei").size(), 1u);
    // The accepted answer holds one event under event_info and no coming one, hence a single
    // running row.
    EXPECT_EQ(list->getRunningRows().size(), GetParam() == Answer::Accepted ? 1u : 0u);

    // The id has to be in place before the scores are asked for, because the request carries it,
    // as checked below.
    AllianceDataManager::getInstance()->setAllianceId("a1");
    NewEventAllianceMemberLayer* members = scene->getNewEventAllianceMemberLayer();
    ASSERT_NE(members, nullptr);
    members->updateAllianceMember(1);
    scene->showNewEventAllianceMemberLayer();
    // A second wait within the same test: with no answer the clock steps another 31 s, 62 s in
    // all.
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !RequestingSprite::hasRequestingSprite(members); },
                                      timeOut));
    ASSERT_EQ(received("gaaed").size(), 1u);
    EXPECT_EQ(received("gaaed")[0].at("alliance_id").asString(), "a1");
    if (GetParam() == Answer::Accepted) {
        ASSERT_NE(members->getTable(), nullptr);
        EXPECT_EQ(members->getTable()->numberOfCellsInTableView(nullptr), 1);
        EXPECT_EQ(EventDataManager::getInstance()->getEventMemberScores().at(0).score, 5000000000LL);
    } else {
        EXPECT_EQ(members->getTable(), nullptr);
    }
    AllianceDataManager::getInstance()->resetAllData();
}

// Three answers for four tests make twelve runs. googletest needs the generated names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, QuestScreensRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
