// The player's requests on the whole road: the player manager, the queue
// panel, the game-server client, the Android transport, the Java host's TCP
// connection and the scripted game server. A research is started, cancelled,
// started again and finished by the queue panel; an item is used on a busy
// builder; a daily timed task is started, finished by the panel and rewarded.
// The test thread plays the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../Classes/Data/Building/CityTables.h"
#include "2d/Layer.h"
#include "2d/Scene.h"
#include "Constants/CommonUtils.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/User/Item.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"

#include "RoadStage.h"

namespace {

using Posts = road::GlPosts;

// Sends requests through UserManager and checks each step from three sides: what the server
// received under the request's code, the state left in the game's data, and the notices gathered
// by Posts. pumpUntil() drives it all, and since its frames move the manual clock, a queue runs
// out by pumping and not by real waiting. The panel has to sit in the running scene, because the
// panel and not the test sends the requests that finish a research or a daily task. Each test
// therefore calls showPanel() first and sets up its Posts after the log-in.
class PlayerQueuesRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        // Game time moves by the frames pumped (20 ms each).
        engine::Clock::useManualClock(client_timestamp());
        startAccount("road-player-requests-1");
        // The tables are loaded before the managers are fetched and the log-in runs. They are held
        // in a member, so the object lasts for the whole test and not only for SetUp().
        ASSERT_TRUE(city_tables::load(tables_));
        // The result is not used: the call makes sure the manager exists before the log-in brings
        // data for it.
        BuildingManager::getInstance();
        ASSERT_NE(UserManager::getInstance(), nullptr);
        view_ = engine::GlView::create("player", 640, 960);
        // The design size equals the frame size, so one design unit is one frame pixel and nothing
        // is scaled.
        view_->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
        scene_ = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene_);
    }
    // The system clock comes back last, so the base class still tears down on game time, and later
    // tests in this process do not inherit a clock that moves only by frames.
    void TearDown() override {
        RoadStage::TearDown();
        engine::Clock::useSystemClock();
    }

    // Logs in on the fixture, then puts the panel up as the HUD does.
    void showPanel() {
        // The lambda holds once research queue 31 is in the store. The tests rely on that, as they
        // use research() without a null check.
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("player_road/player.json"), {}, [] { return research() != nullptr; }));
        engine::Layer* hud = engine::Layer::create();
        scene_->addChild(hud);
        panel_ = QueuePanelWidget::create();
        ASSERT_NE(panel_, nullptr);
        hud->addChild(panel_);
        panel_->setBaseHeight(900);
    }

    static UserManager& users() { return *UserManager::getInstance(); }
    // Looked up again at each call rather than kept, so a test sees the current entry even if an
    // answer replaces it.
    static std::shared_ptr<ResearchQueue> research() { return BuildingDataManager::getInstance()->getResearchQueue(31); }
    // Null until the daily list has arrived, and null again once the reward is claimed; the daily
    // test checks both.
    static std::shared_ptr<DailyQuestData> dailyTask() { return QuestDataManager::getInstance()->getDailyQuest(61); }

    // The parameters as the server reads them back (numbers of the wire's kind).
    static engine::ValueMap asSent(const engine::ValueMap& params) {
        return RapidJSONUtil::getValueFromJsonString(RapidJSONUtil::getJsonString(params)).asValueMap();
    }
    // The names of the queued info events delivered so far.
    static std::vector<std::string> infoNames(const Posts& posts) {
        std::vector<std::string> names;
        for (const auto& p : posts.posted) {
            // Other notices and events without a name are passed over. The order of delivery is
            // kept, so back() is the latest event.
            if (p.first == "ui_info_event" && p.second.count("name")) names.push_back(p.second.at("name").asString());
        }
        return names;
    }

    TableDatabaseFile tables_;
    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    QueuePanelWidget* panel_ = nullptr;
};

}  // namespace

TEST_F(PlayerQueuesRoadTest, AResearchIsStartedCancelledAndFinishedByTheQueuePanel) {
    // An ASSERT inside showPanel() only leaves that function; this wrapper makes the test stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(showPanel());
    Posts posts({"ui_research_queues_updated", "ui_tech_updated", "ui_info_event", "ui_error_message"});

    users().doResearch(20000, 31);
    // Status 1 means the server's answer has been applied and the queue is running; after the
    // cancel below it is 0 again.
    ASSERT_TRUE(pumpUntil([&] { return research()->getStatus() == 1; })) << HostControl::posted();
    ASSERT_EQ(received("r").size(), 1u);
    EXPECT_EQ(received("r")[0], asSent(engine::ValueMap{{"techid", 20000}, {"queueid", 31}}));
    EXPECT_EQ(research()->getTechId(), 20000);

    users().doCancelResearch(31);
    ASSERT_TRUE(pumpUntil([&] { return research()->getStatus() == 0; })) << HostControl::posted();
    EXPECT_EQ(received("cr")[0], asSent(engine::ValueMap{{"queueid", 31}}));
    // "rc" is the request that finishes a research. A cancelled one must not lead to it.
    EXPECT_TRUE(received("rc").empty());

    // Started again, it runs out two seconds later and the panel finishes it once.
    users().doResearch(20000, 31);
    // Both conditions count: the second "r" shows the request arrived, the status that its answer
    // was applied.
    ASSERT_TRUE(pumpUntil([&] { return received("r").size() == 2u && research()->getStatus() == 1; }))
        << HostControl::posted();
    // The test sends nothing here. The tech entry appears only after the panel has noticed the end
    // and its request was answered. Two seconds of game time are about 100 frames of 20 ms.
    ASSERT_TRUE(pumpUntil([&] { return GameUser::getInstance()->getTechData(20000) != nullptr; })) << HostControl::posted();
    EXPECT_EQ(GameUser::getInstance()->getTechData(20000)->getLevel(), 1);
    // The panel goes on running each frame after the end time, yet one finished research may send
    // only one request.
    ASSERT_EQ(received("rc").size(), 1u);
    EXPECT_EQ(received("rc")[0], asSent(engine::ValueMap{{"techid", 20000}, {"queueid", 31}}));
    EXPECT_TRUE(research()->isIdle());
    // The pending mark must be gone after the answer, or the queue would still count as waiting
    // for the server.
    EXPECT_FALSE(research()->isPending());
    // The info event is queued and can come later than the data change, so the test pumps again
    // before reading it.
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<std::string> names = infoNames(posts);
        return !names.empty() && names.back() == "ui_research_complete_ok";
    }));
    EXPECT_FALSE(posts.has("ui_error_message"));
}

TEST_F(PlayerQueuesRoadTest, AnItemUsedOnABusyBuilderShortensIt) {
    ASSERT_NO_FATAL_FAILURE(showPanel());
    Posts posts({"ui_item_list_updated", "ui_use_item_ok", "ui_building_queues_updated", "ui_info_event"});
    users().doGetItemList(-1);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_item_list_updated"); })) << HostControl::posted();
    ASSERT_NE(GameUser::getInstance()->getItem(200002), nullptr);
    EXPECT_EQ(GameUser::getInstance()->getItem(200002)->getCount(), 3);
    // Read before the item is used, so the check below needs only the difference and not the
    // fixture's absolute time.
    const int64_t endBefore = BuildingDataManager::getInstance()->getBuildingQueue(11)->getEndTime();

    users().doUseBoostItem(11, UserManager::QUEUE_TYPE_BUILDING, 200002, 1, "lord-7");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_building_queues_updated"); })) << HostControl::posted();
    // The target travels as a nested map under item_params, and QUEUE_TYPE_BUILDING goes out as
    // the number 1.
    const engine::ValueMap target{{"target_uid", "lord-7"}, {"queue_id", 11}, {"queue_type", 1}};
    ASSERT_EQ(received("ui").size(), 1u);
    EXPECT_EQ(received("ui")[0], asSent(engine::ValueMap{{"item_id", 200002}, {"item_nums", 1}, {"bag_flag", false},
                                                   {"item_params", target}}));
    EXPECT_TRUE(posts.has("ui_use_item_ok"));
    EXPECT_EQ(GameUser::getInstance()->getItem(200002)->getCount(), 2);
    // One item takes 300000 ms, five minutes, off the end time, while its count falls from 3 to 2.
    EXPECT_EQ(BuildingDataManager::getInstance()->getBuildingQueue(11)->getEndTime(), endBefore - 300000);
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<std::string> names = infoNames(posts);
        return !names.empty() && names.back() == "ui_use_item_ok";
    }));
}

TEST_F(PlayerQueuesRoadTest, ADailyTaskIsStartedFinishedByTheQueuePanelAndRewarded) {
    ASSERT_NO_FATAL_FAILURE(showPanel());
    Posts posts({"ui_tick_task_list_updated", "ui_tick_task_started", "ui_tick_task_completed",
                 "ui_tick_task_list_reward_claimed", "ui_info_event"});
    users().doGetDailyQuestList();
    ASSERT_TRUE(pumpUntil([&] { return dailyTask() != nullptr; })) << HostControl::posted();
    // The task's status goes from 0 (listed) to 1 (started) to 2 (done), and claiming the reward
    // then removes it.
    EXPECT_EQ(dailyTask()->getStatus(), 0);
    EXPECT_EQ(QuestDataManager::getInstance()->getRefreshTime(), 1700086400000LL);

    users().doStartDailyQuest(61);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_tick_task_started"); })) << HostControl::posted();
    EXPECT_EQ(received("sdq")[0], asSent(engine::ValueMap{{"id", 61}}));
    EXPECT_EQ(dailyTask()->getStatus(), 1);

    // Two seconds later the panel reports it done.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_tick_task_completed"); })) << HostControl::posted();
    // At least one request is needed before dqc[0] can be read; the count is a lower bound here,
    // unlike the exact one for a research.
    ASSERT_GE(received("dqc").size(), 1u) << "asked " << received("dqc").size() << " times";
    EXPECT_EQ(received("dqc")[0], asSent(engine::ValueMap{{"id", 61}}));
    EXPECT_EQ(dailyTask()->getStatus(), 2);
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<std::string> names = infoNames(posts);
        // Searched for anywhere in the list, since another event may have followed it; the other
        // checks look at the last name only.
        return std::find(names.begin(), names.end(), "ui_daily_task_complete") != names.end();
    }));

    users().doDailyQuestReward(61);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_tick_task_list_reward_claimed"); })) << HostControl::posted();
    EXPECT_EQ(received("dqr")[0], asSent(engine::ValueMap{{"id", 61}}));
    // A claimed task leaves the store, so the lookup gives null instead of a further status.
    EXPECT_EQ(dailyTask(), nullptr);
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<std::string> names = infoNames(posts);
        return !names.empty() && names.back() == "ui_tick_task_list_reward_claimed";
    }));
}
