// The queue panel's frame: completion of due queues (once, with back-off
// after a refusal), notifications, edit mode and the pool of row widgets.
#include <gtest/gtest.h>

#include "QueuePanelStage.h"

namespace {

class QueuePanelFrameTest : public QueuePanelStage {};

constexpr int64_t kMinute = 60000;

TEST_F(QueuePanelFrameTest, AQueueThatEndsWhileShownIsCompletedOnceAnsweredAndLeaves) {
    addBuilding(3, 101800, 1, 2);
    addBuildingQueue(11, 3, 1, now() - kMinute, now() + 1000);
    addPanel();
    ASSERT_EQ(rowTypes(), (std::vector<int>{1}));
    engine::Widget* row = rowWidget(1, 11);
    ASSERT_NE(row, nullptr);
    row->retain();

    frames(30);  // half a second: not due yet
    EXPECT_TRUE(sent("bc").empty());
    frames(60);  // past the end: asked once, the row waits for the answer
    ASSERT_EQ(sent("bc").size(), 1u);
    EXPECT_EQ(sent("bc")[0].at("queueid").asInt(), 11);
    frames(120);
    EXPECT_EQ(sent("bc").size(), 1u);
    EXPECT_EQ(rowWidget(1, 11), row);
    EXPECT_EQ(errors_, 0);

    deliver("ebc", {{"building", engine::ValueMap{{"id", 3}, {"itemid", 101800}, {"level", 2}, {"status", 0},
                                                  {"pos", 3}, {"uid", "lord-1"}}},
                    {"queue", engine::ValueMap{{"id", 11}, {"status", 0}, {"building_id", 0}, {"type", 0},
                                               {"starttime", "0"}, {"endtime", "0"}}}});
    EXPECT_TRUE(panel_->getQueueInfos().empty());
    EXPECT_EQ(rowWidget(1, 11), nullptr);
    EXPECT_EQ(row->getParent(), nullptr);
    row->release();
    EXPECT_EQ(sent("bc").size(), 1u);
}

TEST_F(QueuePanelFrameTest, ARefusedCompletionShowsOneMessageAndIsAskedAgainAfterABackOffOrAChange) {
    // A building with no job in hand: the completion's check refuses it.
    std::shared_ptr<Building> farm = addBuilding(3, 101800, 1, 0);
    addBuildingQueue(11, 3, 1, now() - kMinute, now() - 1);
    addPanel();
    frames(60);
    EXPECT_EQ(errors_, 1);
    EXPECT_TRUE(sent("bc").empty());
    // The back-off passes several times over: the check runs silently.
    frames(60 * 10);
    EXPECT_EQ(errors_, 1);
    EXPECT_TRUE(sent("bc").empty());
    // The building's data changes: asked again at once, and it goes out.
    farm->setStatus(2);
    frames(1);
    EXPECT_EQ(sent("bc").size(), 1u);
    EXPECT_EQ(errors_, 1);
}

TEST_F(QueuePanelFrameTest, AServerRefusalIsNotAskedAgainEveryFrame) {
    addBuilding(3, 101800, 1, 2);
    addBuildingQueue(11, 3, 1, now() - kMinute, now() - 1);
    addPanel();
    frames(1);
    ASSERT_EQ(sent("bc").size(), 1u);
    // The answer takes its time; the finish waits meanwhile.
    frames(20);
    EXPECT_TRUE(city()->getBuildingQueue(11)->isPending());
    deliver("ebc", {{"response_status", 400}, {"queueid", 11}, {"error_code", 1203}});
    EXPECT_FALSE(city()->getBuildingQueue(11)->isPending());
    frames(60);  // within the first back-off of 2 s from the send
    EXPECT_EQ(sent("bc").size(), 1u);
    frames(60);
    EXPECT_EQ(sent("bc").size(), 2u);
}

// The back-off is elapsed time: a refusal stamped a minute ahead moves the
// game's clock, not the wait before the completion is asked again.
TEST_F(QueuePanelFrameTest, ARefusalStampedAheadDoesNotShortenTheBackOff) {
    addBuilding(3, 101800, 1, 2);
    addBuildingQueue(11, 3, 1, now() - kMinute, now() - 1);
    addPanel();
    frames(1);
    ASSERT_EQ(sent("bc").size(), 1u);
    const int64_t before = now();
    deliver("ebc", {{"response_status", 400},
                    {"queueid", 11},
                    {"error_code", 1203},
                    {"timestamp", std::to_string(before + kMinute)}});
    ASSERT_GE(now() - before, kMinute - 1000);  // the stamp was taken
    frames(60);  // within the first back-off of 2 s from the send
    EXPECT_EQ(sent("bc").size(), 1u);
    frames(60);
    EXPECT_EQ(sent("bc").size(), 2u);
}

TEST_F(QueuePanelFrameTest, AForgeFinishWaitsForItsAnswerAndARefusalIsAskedAgainAfterTheBackOff) {
    const std::shared_ptr<EquipmentForgeQueue> forge = setForgeQueue(31, 1, now() - kMinute, now() - 1);
    addPanel();
    frames(1);
    ASSERT_EQ(sent("efc").size(), 1u);
    // The forge keeps running on the client until the server answers.
    frames(20);
    EXPECT_TRUE(forge->isPending());
    EXPECT_EQ(forge->getStatus(), 1);
    deliver("eefc", {{"response_status", 400}, {"error_code", 1203}});
    EXPECT_FALSE(forge->isPending());
    EXPECT_EQ(forge->getStatus(), 1);
    frames(60);  // within the first back-off of 2 s from the send
    EXPECT_EQ(sent("efc").size(), 1u);
    frames(60);
    EXPECT_EQ(sent("efc").size(), 2u);
}

TEST_F(QueuePanelFrameTest, EveryKindIsCompletedOnceWithItsOwnRequest) {
    const int64_t taskEnd = now() + 1000;
    for (int kind : {QueueInfo::DailyTaskRow, QueueInfo::AllianceTaskRow, QueueInfo::VipTaskRow}) {
        setTimedTasks(kind, {{kind * 10, 1, taskEnd - kMinute, taskEnd}});
    }
    addResearchQueue(21, 20001, 1, now() - kMinute, now() + 500);
    setForgeQueue(31, 1, now() - kMinute, now() + 500);
    addTrainingQueue(41, 1, now() - kMinute, now() + 500);
    setHospitalQueue(51, 1, now() - kMinute, now() + 500);
    addTrapQueue(61, 1, now() - kMinute, now() + 500);
    addMarch(71, 1, now() - kMinute, now() + 500);
    addMarch(72, 19, now() - kMinute, now() + 500);  // a member's part of a rally attack
    addPanel();
    frames(60 * 3);
    const struct {
        const char* code;
        const char* key;
        int value;
    } cases[] = {{"rc", "queueid", 21}, {"efc", "queueid", 31}, {"stc", "queueid", 41},
                 {"src", "queueid", 51}, {"ttc", "queueid", 61}, {"mc", "queueid", 71}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(sent(c.code).size(), 1u);
        EXPECT_EQ(sent(c.code)[0].at(c.key).asInt(), c.value);
    }
    EXPECT_EQ(sent("rc")[0].at("techid").asInt(), 20001);
    std::vector<int> taskIds;
    for (const engine::ValueMap& task : sent("dqc")) taskIds.push_back(task.at("id").asInt());
    EXPECT_EQ(taskIds, (std::vector<int>{80, 90, 100}));
    EXPECT_EQ(errors_, 0);

    // A march already asked for is not asked again while it keeps its end;
    // a new march in the same slot is.
    std::shared_ptr<MarchQueue> march = user()->getMarchQueue(71);
    march->setEndTime(now() - 10);
    frames(10);
    EXPECT_EQ(sent("mc").size(), 2u);
    frames(10);
    EXPECT_EQ(sent("mc").size(), 2u);
}

TEST_F(QueuePanelFrameTest, ATaskEndedBeforeThePanelSawItIsNeverAskedFor) {
    setTimedTasks(QueueInfo::DailyTaskRow, {{9, 1, now() - kMinute, now() - 1000}});
    addPanel();
    frames(120);
    EXPECT_TRUE(sent("dqc").empty());
}

TEST_F(QueuePanelFrameTest, FreeFinishAnswerClearsOnlyAQueueTheStoreHolds) {
    addBuilding(3, 101800, 1, 1);
    addBuildingQueue(11, 3, 1, now() - kMinute, now() + 10 * kMinute);
    addPanel();
    engine::ValueMap unknown{{"queue", engine::ValueMap{{"id", 99}}}};
    engine::NotificationCenter::getInstance().postNotification("building_ui_free_ok", &unknown);
    engine::ValueMap withoutQueue{{"building", engine::ValueMap{{"id", 3}}}};
    engine::NotificationCenter::getInstance().postNotification("building_ui_free_ok", &withoutQueue);
    engine::NotificationCenter::getInstance().postNotification("building_ui_free_ok", nullptr);
    EXPECT_EQ(city()->getBuildingQueue(11)->getStatus(), 1);
    EXPECT_EQ(rowTypes(), (std::vector<int>{1}));

    engine::ValueMap freed{{"queue", engine::ValueMap{{"id", 11}}}};
    engine::NotificationCenter::getInstance().postNotification("building_ui_free_ok", &freed);
    std::shared_ptr<BuildingQueue> queue = city()->getBuildingQueue(11);
    EXPECT_EQ(queue->getStatus(), 0);
    EXPECT_EQ(queue->getBuildingId(), 0);
    EXPECT_EQ(queue->getEndTime(), now());
    EXPECT_TRUE(panel_->getQueueInfos().empty());
}

TEST_F(QueuePanelFrameTest, EditModeHidesThePanelWhileQueuesStillCompleteAndEitherExitShowsIt) {
    addBuilding(3, 101800, 1, 1);
    addBuildingQueue(11, 3, 1, now() - kMinute, now() + 10 * kMinute);
    addTrainingQueue(41, 1, now() - kMinute, now() + 500);
    addPanel();
    frames();
    EXPECT_TRUE(panel_->isVisible());
    for (const char* exitName : {"ui_exit_building_edit_mode", "ui_did_exit_building_edit_mode"}) {
        SCOPED_TRACE(exitName);
        engine::NotificationCenter::getInstance().postNotification("ui_enter_building_edit_mode");
        frames(60);
        EXPECT_FALSE(panel_->isVisible());
        engine::NotificationCenter::getInstance().postNotification(exitName);
        frames();
        EXPECT_TRUE(panel_->isVisible());
    }
    EXPECT_EQ(sent("stc").size(), 1u);
}

TEST_F(QueuePanelFrameTest, RowWidgetsAreKeptWhileTheirRowExistsAndMadeAfreshWhenItComesBack) {
    addBuilding(3, 101800, 1, 1);
    std::shared_ptr<BuildingQueue> queue = addBuildingQueue(11, 3, 1, now() - kMinute, now() + 10 * kMinute);
    addPanel();
    engine::Widget* first = rowWidget(1, 11);
    ASSERT_NE(first, nullptr);
    first->retain();
    frames(10);
    EXPECT_EQ(rowWidget(1, 11), first);
    EXPECT_EQ(first->getTag(), 1);
    EXPECT_EQ(first->getDataIndex(), 11);

    queue->setStatus(0);
    queue->setEndTime(now() - 1);
    frames();
    EXPECT_EQ(rowWidget(1, 11), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);

    queue->setStatus(1);
    queue->setEndTime(now() + kMinute);
    frames();
    ASSERT_NE(rowWidget(1, 11), nullptr);
    EXPECT_NE(rowWidget(1, 11), first);
    first->release();
}

}  // namespace
