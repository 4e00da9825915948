// The queue panel's rows: built from each store, in their order, with idle
// and locked slots and the timed task rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Queue/QueueTime.h"
#include "QueuePanelStage.h"
#include "Data/Effect/EffectDataManager.h"

namespace {

// Adds nothing to the stage; the tests get a suite name of their own and the stage's set-up and
// tear-down around each one.
class QueuePanelRowsTest : public QueuePanelStage {};

// In milliseconds, like the start and end times the store helpers take.
constexpr int64_t kMinute = 60000;

// Each running queue from 12 on starts a minute earlier than the one before it: 12 two minutes
// ago, research three, forge four, down to the daily task at nine. Later start first therefore
// gives types 1 to 8 in order. Queue 11 started ten minutes ago, the longest of all, and still
// leads because it can be finished free.
TEST_F(QueuePanelRowsTest, RowsComeFromEveryStoreFreeFinishesFirstThenTheLaterStart) {
    addBuilding(3, 101800, 1, 1);
    addBuilding(4, 101700, 1, 2, 6);
    // Ended but still running: listed, free finish.
    addBuildingQueue(11, 3, 1, now() - 10 * kMinute, now() - 1000);
    // Ten minutes left: speed-up.
    addBuildingQueue(12, 4, 1, now() - 2 * kMinute, now() + 10 * kMinute);
    // One minute is left here against ten for queue 12, yet 12 stays ahead: a short time left
    // doesn't lift a research row the way the free finish lifts building queue 11.
    addResearchQueue(21, 20000, 1, now() - 3 * kMinute, now() + kMinute);
    setForgeQueue(31, 1, now() - 4 * kMinute, now() + kMinute);
    addTrainingQueue(41, 1, now() - 5 * kMinute, now() + kMinute);
    // Ended training, trap, healing and marches leave from the first pass.
    addTrainingQueue(42, 1, now() - 5 * kMinute, now());
    setHospitalQueue(51, 1, now() - 6 * kMinute, now() + kMinute);
    addTrapQueue(61, 1, now() - 7 * kMinute, now() + kMinute);
    // Ended one millisecond ago, while training queue 42 ends exactly now. Neither gives a row, so
    // an end equal to the current time already counts as ended.
    addTrapQueue(62, 1, now() - 7 * kMinute, now() - 1);
    addMarch(71, 1, now() - 8 * kMinute, now() + kMinute);
    // This march and the three after it have a minute left, just like march 71, so only their type
    // can keep them out of the rows. March 76 has the listed type but has ended.
    addMarch(72, 13, now() - 8 * kMinute, now() + kMinute);  // camping
    addMarch(73, 5, now() - 8 * kMinute, now() + kMinute);   // gathering on a tile
    addMarch(74, 21, now() - 8 * kMinute, now() + kMinute);  // stationed reinforcement
    addMarch(75, 38, now() - 8 * kMinute, now() + kMinute);  // holding the kingdom city
    addMarch(76, 1, now() - 8 * kMinute, now() - 1);
    // Task 5 has status 0 and no times, task 6 is running. Only task 6 may give a row, and its id
    // and status are what the daily placeholder queue shows below.
    setTimedTasks(QueueInfo::DailyTaskRow, {{5, 0, 0, 0}, {6, 1, now() - 9 * kMinute, now() + kMinute}});
    addPanel();

    // Seventeen entries went into the stores and nine rows come out; the indexes used below follow
    // this order.
    EXPECT_EQ(rowTypes(), (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 7, 8}));
    const std::vector<QueueInfo>& rows = panel_->getQueueInfos();
    EXPECT_EQ(rows[0].queueId, 11);
    EXPECT_EQ(rows[0].colorType, QueueInfo::ColorFree);
    EXPECT_EQ(rows[0].buttonKey, "B100007");
    EXPECT_EQ(rows[1].colorType, QueueInfo::ColorSpeedup);
    EXPECT_EQ(rows[1].buttonKey, "B100002");
    // Upgrading (status 2): the level it goes to.
    EXPECT_EQ(rows[1].nameTexts, (std::vector<std::string>{"140400", "140403"}));
    EXPECT_EQ(rows[4].queueId, 41);
    EXPECT_EQ(rows[4].nameKey, "140404");
    EXPECT_EQ(rows[5].nameKey, "140406");
    // The hospital row's content is its whole length, not the time left: from six minutes ago to
    // one minute ahead is seven minutes, "420000".
    EXPECT_EQ(rows[5].contentKey, std::to_string(7 * kMinute));
    EXPECT_EQ(rows[7].queueId, 71);
    EXPECT_EQ(rows[8].queueId, 6);
    // The user id that the stage sets; a task row has no building or troops of its own to name.
    EXPECT_EQ(rows[8].contentKey, "lord-1");
    EXPECT_EQ(rows[8].nameTexts, (std::vector<std::string>{"140415", "140418"}));
    EXPECT_EQ(panel_->getDailyTaskQueue()->getStatus(), 1);
    EXPECT_EQ(panel_->getDailyTaskQueue()->getId(), 6);
}

TEST_F(QueuePanelRowsTest, BuildingNameShowsTheLevelItGoesToAndRemovalHasItsOwnKey) {
    struct Case {
        int status;
        int level;
        const char* nameKey;
        const char* levelText;
    } cases[] = {{1, 1, "140400", "1"}, {2, 1, "140400", "2"}, {3, 2, "140402", "2"}};
    // Building 3 and queue 11 are entered again on each pass, so the cases differ only in the
    // building's status and level.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        addBuilding(3, 101800, c.level, c.status);
        std::shared_ptr<BuildingQueue> queue = addBuildingQueue(11, 3, 1, now(), now() + 3600000);
        // The row is asked for directly, so this panel needs no parent and no frames.
        QueuePanelWidget* panel = QueuePanelWidget::create();
        const QueueInfo row = panel->getQueueInfo(*queue);
        EXPECT_EQ(row.nameKey, c.nameKey);
        ASSERT_EQ(row.nameTexts.size(), 2u);
        EXPECT_EQ(row.nameTexts[0], c.nameKey);
        // The key's text is the key itself here: "140403" holds no placeholders.
        EXPECT_EQ(row.nameTexts[1], "140403");
        EXPECT_EQ(row.icon, "build_icon");
        // The content of a building row is the id of the building worked on, as text.
        EXPECT_EQ(row.contentKey, "3");
    }
    // A building without a description row: listed, with no name.
    addBuilding(5, 109999, 1, 1);
    std::shared_ptr<BuildingQueue> queue = addBuildingQueue(12, 5, 1, now(), now() + 3600000);
    const QueueInfo row = QueuePanelWidget::create()->getQueueInfo(*queue);
    // Without a description row there is no name to build, but the rest of the row is still filled
    // in: an hour left gives the speed-up colour.
    EXPECT_TRUE(row.nameKey.empty());
    EXPECT_TRUE(row.nameTexts.empty());
    EXPECT_EQ(row.colorType, QueueInfo::ColorSpeedup);
}

// Types that share a name, button and icon are listed one by one, so that moving one of them to
// another group fails here. Type 99 stands for a type without a case of its own: it gets a general
// name and icon and an empty button key.
TEST_F(QueuePanelRowsTest, MarchRowsByState) {
    struct Case {
        int type;
        const char* nameKey;
        const char* buttonKey;
        const char* icon;
    } cases[] = {
        {7, "140411", "B100002", "recall_icon"},  {1, "140410", "B100002", "armies_icon"},
        {11, "140410", "B100002", "armies_icon"}, {22, "140410", "B100002", "armies_icon"},
        {18, "140410", "B100002", "armies_icon"}, {15, "140414", "B100090", "war_icon"},
        {16, "140414", "B100090", "war_icon"},    {99, "100238", "", "armies_icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Adding the type to 70 gives each case its own march id, from 71 for type 1 to 169 for
        // type 99, so no case meets the march of another.
        std::shared_ptr<MarchQueue> march = addMarch(70 + c.type, c.type, now(), now() + 60000);
        const QueueInfo row = QueuePanelWidget::create()->getQueueInfo(*march);
        EXPECT_EQ(row.nameKey, c.nameKey);
        EXPECT_EQ(row.buttonKey, c.buttonKey);
        EXPECT_EQ(row.icon, c.icon);
        // The colour is the same for all cases, even for type 99, which has no button.
        EXPECT_EQ(row.colorType, QueueInfo::ColorSpeedup);
    }
}

TEST_F(QueuePanelRowsTest, IdleSlotsOfferTheFirstIdleBuilderOrTheLockedOneAndNeedTheirBuilding) {
    addBuilding(1, 100000, 1, 0, 1);
    // Two builders are idle, but only the first is offered, so queue 12 must not show up in the
    // list.
    addBuildingQueue(11, 0, 0, 0, 0);
    addBuildingQueue(12, 0, 0, 0, 0);
    addTrainingQueue(41, 0, 0, 0);
    addResearchQueue(21, 0, 0, 0, 0);
    // Opens the gate of the second builder. It has no effect on the list while a builder is idle;
    // it matters once both are busy.
    FunctionDesc::addFunctionDesc({{"id", "second_build_queue"}, {"open", 1}});
    addPanel();
    // No academy, no barracks: only the first idle builder.
    ASSERT_EQ(panel_->getIdleQueueInfos().size(), 1u);
    EXPECT_EQ(panel_->getIdleQueueInfos()[0].queueId, 11);
    EXPECT_EQ(panel_->getIdleQueueInfos()[0].nameKey, "140422");
    // Idle slots are kept apart from the running rows, and they are enough to show the panel.
    EXPECT_TRUE(panel_->getQueueInfos().empty());
    EXPECT_TRUE(panel_->isVisible());

    // Both builders busy: the locked second builder, as its gate is open.
    city()->getBuildingQueue(11)->setStatus(1);
    city()->getBuildingQueue(11)->setEndTime(now() + 60000);
    city()->getBuildingQueue(12)->setStatus(1);
    city()->getBuildingQueue(12)->setEndTime(now() + 60000);
    addBuilding(2, 100400, 1, 0, 2);
    addBuilding(7, 100100, 1, 0, 7);
    // The queues and buildings were changed directly in the store, with no notification posted, so
    // the panel has to pick them up from a frame alone.
    frames();
    std::vector<int> types;
    for (const QueueInfo& info : panel_->getIdleQueueInfos()) types.push_back(info.type);
    // The locked builder (101) takes the idle builder's place at the front, followed by research
    // and training, whose buildings now stand.
    EXPECT_EQ(types, (std::vector<int>{101, 2, 4}));
    EXPECT_EQ(panel_->getIdleQueueInfos()[0].icon, "build_lock_icon");
    EXPECT_EQ(panel_->getIdleQueueInfos()[1].nameKey, "140423");
    EXPECT_EQ(panel_->getIdleQueueInfos()[2].nameKey, "140424");
}

// A building that counts the reads of its type: the work a walk over the
// store does for it.
class CountedBuilding : public Building {
public:
    // Counts a read and then answers as the base class does, so the panel sees an ordinary
    // building. The counter is mutable because this method is const.
    int getItemId() const override {
        ++reads;
        return Building::getItemId();
    }
    mutable int reads = 0;
};

TEST_F(QueuePanelRowsTest, FramesOverAHugeCityDoNoWorkForTheBuildingsTheyDoNotAskFor) {
    addBuildingQueue(11, 0, 0, 0, 0);
    addTrainingQueue(41, 0, 0, 0);
    addResearchQueue(21, 0, 0, 0, 0);
    // 20,000 farms, held by the store alone, and the academy and the barracks after them.
    std::vector<CountedBuilding*> farms;
    for (int id = 1000; id < 21000; ++id) {
        // Made by hand and put straight into the store's map, because addBuilding takes only a
        // record and could not be given this counting type.
        auto building = std::make_shared<CountedBuilding>();
        building->setId(id);
        building->setItemId(101800);
        building->setLevel(1);
        city()->getBuildings()[id] = building;
        // Plain pointers, valid only while the store keeps the farms; the test later erases the
        // barracks and no farm.
        farms.push_back(building.get());
    }
    // Ids above all the farms, so a search in id order would have to read 20,000 types before it
    // reached either building.
    addBuilding(30000, 100100, 1, 0, 7);
    addBuilding(30001, 100400, 1, 0, 2);
    addPanel();
    frames();
    auto reads = [&] {
        long total = 0;
        for (const CountedBuilding* farm : farms) total += farm->reads;
        return total;
    };
    // Reads made while the panel is added and first drawn are allowed. Only the ten frames after
    // this point must add none.
    const long afterFirstFrame = reads();
    frames(10);
    std::vector<int> types;
    for (const QueueInfo& info : panel_->getIdleQueueInfos()) types.push_back(info.type);
    EXPECT_EQ(types, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(reads() - afterFirstFrame, 0) << "ten frames walked the farms";

    // A new barracks is seen at once.
    city()->getBuildings().erase(30001);
    // The barracks was erased from the map itself, without a notice. The training slot must still
    // go, leaving the builder and research.
    frames();
    EXPECT_EQ(panel_->getIdleQueueInfos().size(), 2u);
    // The new barracks has another id, so a remembered id 30001 would not find it.
    addBuilding(30002, 100400, 1, 0, 2);
    frames();
    EXPECT_EQ(panel_->getIdleQueueInfos().size(), 3u);
}

// The tasks still have status 1 but ended a second ago, so it is the end time that rules them out.
// With no rows and no idle slots, the panel hides as well.
TEST_F(QueuePanelRowsTest, AnEndedTaskGivesNoRowAndItsPlaceholderStaysAtRest) {
    for (int kind : {QueueInfo::DailyTaskRow, QueueInfo::AllianceTaskRow, QueueInfo::VipTaskRow}) {
        setTimedTasks(kind, {{kind, 1, now() - 60000, now() - 1000}});
    }
    addPanel();
    EXPECT_TRUE(panel_->getQueueInfos().empty());
    EXPECT_EQ(panel_->getDailyTaskQueue()->getStatus(), 0);
    EXPECT_EQ(panel_->getAllianceTaskQueue()->getStatus(), 0);
    EXPECT_EQ(panel_->getVipTaskQueue()->getStatus(), 0);
    EXPECT_FALSE(panel_->isVisible());
}

TEST_F(QueuePanelRowsTest, TimesAtTheSixtyFourBitLimitsGiveDefinedRows) {
    const int64_t least = std::numeric_limits<int64_t>::min();
    const int64_t most = std::numeric_limits<int64_t>::max();
    // The length, most minus least, doesn't fit in 64 bits. The row must show the largest value
    // instead of a wrapped, negative one.
    setHospitalQueue(51, 1, least, most);
    // Times past the range, and a boost that took off the most there is.
    const engine::ValueMap boost{{"boost_map", engine::ValueMap{{"starttime", 0}, {"endtime", 0},
                                                               {"content", engine::ValueVector{engine::Value(
                                                                   engine::ValueMap{{"t", 0}, {"s", most}})}}}}};
    for (int kind : {QueueInfo::DailyTaskRow, QueueInfo::AllianceTaskRow, QueueInfo::VipTaskRow}) {
        // The helper divides by 1000 for the wire, so the end arrives as 9223372036854775 seconds.
        // Back in milliseconds that still fits in 64 bits but lies past the queues' range, which
        // is why the limit is expected below. The negative start becomes 0.
        setTimedTasks(kind, {{kind, 1, least, most}}, boost);
    }
    addPanel();
    frames(2);
    // Keyed by type, so the checks don't depend on how rows with such extreme times are sorted.
    std::map<int, QueueInfo> rows;
    for (const QueueInfo& info : panel_->getQueueInfos()) rows[info.type] = info;
    ASSERT_EQ(rows.count(QueueInfo::HospitalRow), 1u);
    EXPECT_EQ(rows[QueueInfo::HospitalRow].contentKey, std::to_string(most));
    // The quest data's times are held in the queues' range.
    ASSERT_EQ(rows.count(QueueInfo::DailyTaskRow), 1u);
    EXPECT_EQ(rows[QueueInfo::DailyTaskRow].startTime, 0);
    EXPECT_EQ(rows[QueueInfo::DailyTaskRow].endTime, kLatestQueueTimeMs);
    EXPECT_EQ(rows[QueueInfo::DailyTaskRow].reducedTime, kLatestQueueTimeMs);
    EXPECT_EQ(panel_->getDailyTaskQueue()->getEndTime(), kLatestQueueTimeMs);
}

}  // namespace
