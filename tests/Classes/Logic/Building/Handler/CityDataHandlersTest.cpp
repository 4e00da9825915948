/*
 * Delivers server answers for the casino, hospital, watchtower and stronghold by their codes, then
 * checks which data changed and which notification was posted. Each test sets up a PostRecorder
 * for the names it cares about before delivering, so it counts only what its own answers cause.
 * Several tests send incomplete or malformed answers to fix what a handler keeps and what it
 * replaces. The last test checks the registered rows, their order and that they can be removed
 * again.
 */
#include <gtest/gtest.h>

#include "../BuildingDataTestSupport.h"
#include "Config/Casino/CasinoDesc.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceReinforceData.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Building/BattleDataManager.h"
#include "Data/Building/CasinoData.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "Logic/Building/Handler/GetStrongholdInfoHandler.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

GameUser* user() { return GameUser::getInstance(); }

class CityDataHandlersTest : public BuildingDataHandlerFixture {
protected:
    // Casino data is static and outlives a test, so it is dropped both before and after; the tests
    // rely on finding none until an answer brings it.
    void SetUp() override {
        BuildingDataHandlerFixture::SetUp();
        CasinoData::resetCasinoData();
    }
    // The stronghold test writes into the shared alliance data, which is cleared here so that
    // later tests do not meet its reinforcements.
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        CasinoData::resetCasinoData();
        BuildingDataHandlerFixture::TearDown();
    }
};

// All five names are watched for each answer, so a notification posted under a wrong name or in
// addition to the right one is noticed too.
const std::vector<std::string> kCasinoNames{"ui_casino_event_update", "ui_casino_reward_update",
                                            "ui_casino_chest_choose_update", "ui_casino_chest_reward_update",
                                            "ui_casino_mode_change_update"};

TEST_F(CityDataHandlersTest, CasinoAnswersRefreshTheirDataAndPostTheirNotification) {
    const ValueMap state{{"user_casino", ValueMap{{"chips", ValueMap{{"7", 3}}}, {"free_times", 1}}}};
    // The rows differ in small ways. Only ecre and eccr pass the answer along with their
    // notification. eccc carries the same user state as the others but must not read it, and takes
    // just its description. The ids 7, 8 and 9 are distinct, so a description left by an earlier
    // row cannot satisfy a later one.
    const struct {
        const char* code;
        ValueMap answer;
        const char* posted;
        bool withObject;
        bool readsState;
        int descId;  // a description the answer adds, 0 for none
    } cases[] = {
        {"egcin", [&] { ValueMap m = state; m["casino_list"] = ValueVector{Value(ValueMap{{"id", 7}})}; return m; }(),
         "ui_casino_event_update", false, true, 7},
        {"ecre", [&] { ValueMap m = state; m["casino_item"] = ValueMap{{"id", 8}}; return m; }(),
         "ui_casino_reward_update", true, true, 8},
        {"eccc", [&] { ValueMap m = state; m["casino_item"] = ValueMap{{"id", 9}}; return m; }(),
         "ui_casino_chest_choose_update", false, false, 9},
        {"eccr", state, "ui_casino_chest_reward_update", true, true, 0},
        {"eccm", state, "ui_casino_mode_change_update", false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Needed for eccc, which expects no casino data: without the reset it would find the state
        // read for the row before.
        CasinoData::resetCasinoData();
        PostRecorder seen(kCasinoNames);
        deliver(c.code, c.answer);
        ASSERT_EQ(seen.posts.size(), 1u);
        EXPECT_EQ(seen.posts[0].name, c.posted);
        EXPECT_EQ(seen.posts[0].hasObject, c.withObject);
        if (c.withObject) { EXPECT_EQ(seen.posts[0].object, c.answer); }
        EXPECT_EQ(CasinoData::getCasinoData() != nullptr, c.readsState);
        if (c.readsState) { EXPECT_EQ(CasinoData::getCasinoData()->getFreeTimes(), 1); }
        if (c.descId != 0) { EXPECT_NE(CasinoDesc::getCasinoDesc(c.descId), nullptr); }
    }
}

TEST_F(CityDataHandlersTest, ADrawWithoutItsItemStillReadsTheState) {
    deliver("ecre", {{"user_casino", ValueMap{{"free_times", 4}}}});
    ASSERT_NE(CasinoData::getCasinoData(), nullptr);
    EXPECT_EQ(CasinoData::getCasinoData()->getFreeTimes(), 4);
    EXPECT_TRUE(CasinoDesc::getCasinoDescs().empty());
}

TEST_F(CityDataHandlersTest, TheHospitalTakesItsQueueAndWounded) {
    PostRecorder seen({"ui_hospital_data_updated"});
    deliver("eop", {{"queue", ValueMap{{"queue_id", 3}, {"uid", "h"}, {"process", 0}, {"status", 1}}},
                    {"hospital", ValueMap{{"content", ValueMap{{"101", 5}}}}}});
    EXPECT_EQ(user()->getHospitalQueue()->getId(), 3);
    EXPECT_TRUE(user()->getHospitalQueue()->isBusy());
    EXPECT_EQ(seen.posts.size(), 1u);

    LogCapture log;
    // The answer has no hospital part. That is logged, but the queue is still taken and the
    // notification still goes out, so the count rises to 2.
    deliver("eop", {{"queue", ValueMap{{"queue_id", 4}, {"uid", "h"}, {"process", 0}, {"status", 0}}}});
    EXPECT_TRUE(log.contains("function:onSuccess"));
    EXPECT_EQ(user()->getHospitalQueue()->getId(), 4);
    EXPECT_EQ(seen.posts.size(), 2u);
}

TEST_F(CityDataHandlersTest, TheWatchtowerTakesItsAlarmPage) {
    PostRecorder seen({"ui_tower_data_updated"});
    deliver("eost", {{"page", 0}, {"item_count", 2},
                     {"list", ValueVector{Value(ValueMap{{"id", 1}}), Value(ValueMap{{"id", 2}})}}});
    const auto alarms = BattleDataManager::getInstance()->getSentryAlarmPageData();
    EXPECT_EQ(alarms->getMarchQueue().size(), 2u);
    EXPECT_EQ(alarms->getTotalCount(), 2);
    EXPECT_EQ(seen.posts.size(), 1u);
}

TEST_F(CityDataHandlersTest, TheStrongholdAnswerAppliesOnlyWhatItCarries) {
    // A soldier known beforehand makes visible whether an answer leaves the barracks alone or
    // replaces them.
    user()->addBarrackDatas({Value(ValueMap{{"soldier_id", 101}, {"soldier_nums", 5}})});
    const auto reinforcements = AllianceDataManager::getInstance()->getReinforceData();
    PostRecorder seen({"ui_get_stronghold_info_ok"});

    // The barracks are a string here, not a list, and are passed over without spoiling the embassy
    // part of the same answer: soldier 101 stays.
    deliver("egshi", {{"embassy", ValueMap{{"reinforcement", 3}, {"reinforcement_max", 9}}}, {"barracks", "not a list"}});
    // The one record of the city's reinforcements, updated in place.
    ASSERT_EQ(AllianceDataManager::getInstance()->getReinforceData(), reinforcements);
    EXPECT_EQ(reinforcements->getReinforcement(), 3);
    EXPECT_EQ(reinforcements->getReinforcementMax(), 9);
    EXPECT_NE(user()->getBarrackData(101), nullptr);

    // A proper list replaces the barracks as a whole and is not merged into them, so 101 is gone
    // although the answer does not mention it.
    deliver("egshi", {{"barracks", ValueVector{Value(ValueMap{{"soldier_id", 102}, {"soldier_nums", 1}})}}});
    EXPECT_EQ(user()->getBarrackData(101), nullptr);
    EXPECT_NE(user()->getBarrackData(102), nullptr);
    // Even an empty answer posts its notification, the third one, and leaves the reinforcements at
    // 3.
    deliver("egshi", {});
    EXPECT_EQ(seen.posts.size(), 3u);
    EXPECT_EQ(reinforcements->getReinforcement(), 3);
}

TEST_F(CityDataHandlersTest, TheLevelUpPushPostsItselfAndStoresNothing) {
    PostRecorder seen({"building_ui_stronghold_levelup"});
    // The power is larger than a 32-bit number can hold, so the object must reach the observers
    // without being narrowed.
    const ValueMap push{{"level", 12}, {"power", Value(123456789012LL)}};
    deliver("psl", push);
    ASSERT_EQ(seen.posts.size(), 1u);
    EXPECT_EQ(seen.posts[0].object, push);
}

TEST_F(CityDataHandlersTest, TheRowsRegisterEachCodeOnceInRowOrderAndAreRemoved) {
    const auto rows = buildingDataHandlerRows();
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        codes.push_back(rows[i].code);
        EXPECT_NE(rows[i].handler, nullptr);
        // Strictly rising row numbers rule out duplicates but allow gaps, which leaves room for
        // the manager's other answers to be placed between these.
        if (i > 0) { EXPECT_LT(rows[i - 1].row, rows[i].row); }
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"eost", "eop", "psl", "egcal", "erca", "eec", "emchn", "egci", "egshi",
                                               "egcin", "ecre", "eccc", "eccr", "eccm"}));
    // After the removal the same push that posted in the test above must have no effect.
    removeBuildingDataHandlers();
    PostRecorder seen({"building_ui_stronghold_levelup"});
    deliver("psl", {});
    EXPECT_TRUE(seen.posts.empty());
}

}  // namespace
