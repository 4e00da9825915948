// The quest store: the main quests of a quest-list answer by list and
// category with their order and the table by id, the recommended quest, the
// timed tasks by kind, the reset; the quest record's hint and resource names;
// the timed task's reward and times.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Config/LanguageConfig.h"
#include "Config/Quest/QuestDesc.h"
#include "Data/GameUser.h"
#include "Data/Quest/DailyQuestData.h"
#include "Data/Quest/QuestData.h"
#include "Data/Quest/QuestDataManager.h"
#include "LogCapture.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "platform/FileUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Quests 95501-95503 with view orders 3, 1, 2 and recommended orders 1, 3, 2;
// 95510-95516 for the hints, one per type view.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="quest_des">
    <row id="95501" type_view="4" name="q1" tips="tip_plain" order_recommended="1" order_view="3"/>
    <row id="95502" type_view="4" name="q2" tips="tip_plain" order_recommended="3" order_view="1"/>
    <row id="95503" type_view="4" name="q3" tips="tip_plain" order_recommended="2" order_view="2"/>
    <row id="95510" type_view="2" tips="tip_two"/>
    <row id="95511" type_view="2" tips="tip_one"/>
    <row id="95512" type_view="3" tips="tip_two"/>
    <row id="95513" type_view="3" tips="tip_two"/>
    <row id="95514" type_view="5" tips="tip_one"/>
    <row id="95515" type_view="6" tips="tip_one"/>
    <row id="95516" type_view="6" tips="tip_one"/>
    <row id="95517" type_view="4" tips="tip_plain"/>
    <row id="95518" type_view="2" tips="tip_one"/>
  </table>
  <table name="quest_detail">
    <row id="95510" type_quest="1" para1="1001|1002" para2="50"/>
    <row id="95511" type_quest="1" para1="none" para2="50"/>
    <row id="95512" type_quest="1" para1="4" para2="70"/>
    <row id="95513" type_quest="1" para1="6" para2="70"/>
    <row id="95514" type_quest="1" para2="9"/>
    <row id="95515" type_quest="22" para2="9"/>
    <row id="95516" type_quest="23" para2="9"/>
    <row id="95517" type_quest="1" para2="9"/>
  </table>
  <table name="arms_des">
    <row id="1002" name="arm_b"/>
  </table>
</database>)";

// The store, the tables, the texts and the user are shared by the whole process, so each test
// loads its own tables and texts and clears the store at both ends. The static helpers build the
// smallest quest record and reduce a list to its ids.
class QuestDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        emptyTablesAtTheEngineReset();
        // The tables must be on disk before loadConfig reads them. ASSERT stops the setup here,
        // since later checks on order and hints would mean nothing without these rows.
        ASSERT_TRUE(database.write(kDatabase));
        ConfigController::getInstance()->loadConfig();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "quest_store_test.properties";
        // The {0} and {1} marks are the places a hint fills in. The key 900405 is the one that
        // resource index 4 leads to, which is how "Gold" gets into a hint.
        ASSERT_TRUE(files.writeStringToFile("tip_plain=Plain\ntip_one=One {0}\ntip_two=Two {0} {1}\narm_b=Archer\n"
                                            "900405=Gold\n",
                                            path));
        LanguageConfig::getInstance()->loadPath(path);
        store()->resetAllData();
    }
    void TearDown() override {
        store()->resetAllData();
        emptyTablesAtTheEngineReset();
        // TearDown also runs after a failed assertion, so the manual clock of the timed-task test
        // cannot leak into the tests that follow.
        engine::Clock::useSystemClock();
        GameUser::getInstance()->setTimeDiff(0);
    }
    static QuestDataManager* store() { return QuestDataManager::getInstance(); }
    // "st" is the status under its wire name. Without a second argument it is 0, so a status of 1
    // shows which list a record came from.
    static Value quest(int id, int status = 0) { return Value(ValueMap{{"id", Value(id)}, {"st", Value(status)}}); }
    // Keeps the order of the list, so one comparison checks both the members and the sorting.
    static std::vector<int> ids(const QuestDataManager::QuestList& list) {
        std::vector<int> out;
        for (const auto& q : list) out.push_back(q->getId());
        return out;
    }

    TableDatabaseFile database;
};

}  // namespace

TEST_F(QuestDataManagerTest, AnAnswerFillsEachListInItsOrderAndTheTableKeepsTheFirstRecordOfAnId) {
    // The quest 95502 comes in three lists, with status 0, 1 and 0, to show which record the table
    // keeps. Id 1 has no description row, "others" names 95503 twice, and "unknown" is no
    // category.
    store()->fromValueMap({{"recommend", Value(ValueVector{quest(95502)})},
                           {"completed", Value(ValueVector{quest(95502, 1), quest(95501, 1), quest(95503, 1), quest(1)})},
                           {"accepted", Value(ValueMap{{"building", Value(ValueVector{quest(95501), quest(95502), quest(95503)})},
                                                       {"others", Value(ValueVector{quest(95503), quest(95503)})},
                                                       {"unknown", Value(ValueVector{quest(7)})}})}});

    EXPECT_EQ(ids(store()->getRecommendQuests()), std::vector<int>{95502});
    // By recommended order, the quest without a description first.
    EXPECT_EQ(ids(store()->getCompletedQuests()), (std::vector<int>{1, 95501, 95503, 95502}));
    const auto accepted = store()->getAcceptedQuestMaps();
    // The answer fills two categories, yet the map has all seven, so a caller may use at() for a
    // category that received nothing.
    ASSERT_EQ(accepted.size(), 7u);
    // By view order.
    EXPECT_EQ(ids(accepted.at(QuestData::BUILDING)), (std::vector<int>{95502, 95503, 95501}));
    EXPECT_EQ(ids(accepted.at(QuestData::OTHERS)), (std::vector<int>{95503, 95503}));
    // The pointers are compared, not the fields: both places share one record, and a change made
    // through one is seen through the other.
    EXPECT_EQ(accepted.at(QuestData::OTHERS)[0], accepted.at(QuestData::OTHERS)[1]) << "one record twice";
    EXPECT_TRUE(accepted.at(QuestData::RESEARCH).empty());
    EXPECT_FALSE(store()->hasQuestData(7)) << "keys other than the categories are ignored";

    // The table holds the record of the list read first.
    EXPECT_EQ(store()->getQuestData(95502), store()->getRecommendQuests()[0]);
    EXPECT_EQ(store()->getQuestData(95502)->getStatus(), 0);
    EXPECT_EQ(store()->getQuestData(1), store()->getCompletedQuests()[0]);
    // The first argument is the number of a category. Category 0 holds the quest, category 1
    // received nothing, and 9 is no category at all; the last two both answer null.
    EXPECT_EQ(store()->getAcceptedQuestData(0, 95503), accepted.at(QuestData::BUILDING)[1]);
    EXPECT_EQ(store()->getAcceptedQuestData(1, 95503), nullptr);
    EXPECT_EQ(store()->getAcceptedQuestData(9, 95503), nullptr);
    // This overload searches the list it is given and not the table, so it finds the completed
    // record with status 1.
    EXPECT_EQ(QuestDataManager::getQuestData(store()->getCompletedQuests(), 95503)->getStatus(), 1);

    // The next answer empties every list; a kept record keeps its values.
    const std::shared_ptr<QuestData> kept = store()->getQuestData(95501);
    // A value of the wrong type adds nothing, but the answer still counts as a new one: the old
    // lists and the table are emptied first, and the seven categories stay with empty lists.
    store()->fromValueMap({{"completed", Value("not a list")}});
    EXPECT_TRUE(store()->getRecommendQuests().empty());
    EXPECT_TRUE(store()->getCompletedQuests().empty());
    EXPECT_EQ(store()->getAcceptedQuestMaps().size(), 7u);
    EXPECT_TRUE(store()->getAcceptedQuestMaps().at(QuestData::BUILDING).empty());
    EXPECT_FALSE(store()->hasQuestData(95501));
    EXPECT_EQ(kept->getStatus(), 1);
}

TEST_F(QuestDataManagerTest, AQuestWithoutIdIsSkippedAndTheRestOfTheAnswerIsRead) {
    // The capture has to exist before the call whose messages it is to hold.
    LogCapture logs;
    // The record without an id stands between two good ones, so a reader that stopped at it would
    // lose 95501.
    store()->fromValueMap({{"completed", Value(ValueVector{quest(95502, 1), Value(ValueMap{{"st", Value(1)}}), quest(95501, 1)})},
                           {"accepted", Value(ValueMap{{"battle", Value(ValueVector{quest(95501), quest(95503)})}})}});
    EXPECT_EQ(ids(store()->getCompletedQuests()), (std::vector<int>{95501, 95502})) << "read on and sorted";
    // The accepted quests are read although the completed list before them had a faulty element.
    // The view orders 2 and 3 put 95503 first.
    EXPECT_EQ(ids(store()->getAcceptedQuestMaps().at(QuestData::BATTLE)), (std::vector<int>{95503, 95501}));
    EXPECT_TRUE(logs.contains("Classes/Data/Quest/QuestDataManager function:addQuestDatas"));
    EXPECT_TRUE(logs.contains("accepted quests 5"));
}

TEST_F(QuestDataManagerTest, ARecommendedQuestReplacesTheRecommendedListButNotTheTablesRecord) {
    store()->fromValueMap({{"recommend", Value(ValueVector{quest(95501)})}});
    // Holding the first record makes it possible to tell it from the new one, which has the same
    // id.
    const std::shared_ptr<QuestData> older = store()->getQuestData(95501);
    store()->addRecommendQuest({{"id", Value(95501)}, {"st", Value(1)}, {"p", Value(3)}, {"p_max", Value(5)}});
    ASSERT_EQ(store()->getRecommendQuests().size(), 1u);
    // Two records of one quest now exist. The recommended list has the new one with progress 3 and
    // status 1, while a lookup by id still gives the old one, so code that needs the progress must
    // take it from the list.
    EXPECT_NE(store()->getRecommendQuests()[0], older);
    EXPECT_EQ(store()->getRecommendQuests()[0]->getCurrent(), 3);
    EXPECT_TRUE(store()->getRecommendQuests()[0]->isClaimable());
    EXPECT_EQ(store()->getQuestData(95501), older);
}

TEST_F(QuestDataManagerTest, TimedTasksAreReplacedByKindAndTheResetKeepsTheTimes) {
    auto task = [](int id) { return Value(ValueMap{{"id", Value(id)}, {"status", Value(1)}}); };
    // The element in the middle has no id and is left out, while the task after it is still read.
    store()->addDailyQuests({task(1), Value(ValueMap{{"status", Value(1)}}), task(2)});
    store()->addAllianceQuests({task(3)});
    store()->addVIPQuests({task(4)});
    store()->setRefreshTime(123000);
    EXPECT_EQ(store()->getDailyQuests().size(), 2u) << "the element without id is skipped";
    EXPECT_NE(store()->getDailyQuest(2), nullptr);
    // The kinds are kept apart: id 3 belongs to an alliance task and is not found among the daily
    // ones.
    EXPECT_EQ(store()->getDailyQuest(3), nullptr);
    EXPECT_NE(store()->getAllianceQuest(3), nullptr);
    EXPECT_NE(store()->getVIPQuest(4), nullptr);

    LogCapture logs;
    // The main kind has no map of timed tasks, so the call logs a message and answers with the VIP
    // map. Id 4 proves which map it is, since it was added to that kind alone.
    EXPECT_EQ(store()->getQuestsOfType(QuestDataManager::kMain).count(4), 1u) << "the main kind answers the VIP tasks";
    EXPECT_TRUE(logs.contains("function:getQuestsOfType"));

    // Adding tasks replaces the whole map of that kind and does not merge: task 1 is gone once
    // task 5 arrives.
    store()->addDailyQuests({task(5)});
    EXPECT_EQ(store()->getDailyQuests().count(1), 0u);
    EXPECT_EQ(store()->getAllianceQuests().size(), 1u) << "another kind keeps its tasks";

    store()->fromValueMap({{"recommend", Value(ValueVector{quest(95501)})}});
    // The reset clears the timed tasks, the quest lists and the table by id, but leaves the seven
    // empty categories and the refresh time.
    store()->resetAllData();
    EXPECT_TRUE(store()->getDailyQuests().empty());
    EXPECT_TRUE(store()->getVIPQuests().empty());
    EXPECT_TRUE(store()->getRecommendQuests().empty());
    EXPECT_FALSE(store()->hasQuestData(95501));
    EXPECT_EQ(store()->getAcceptedQuestMaps().size(), 7u);
    EXPECT_EQ(store()->getRefreshTime(), 123000);
}

TEST_F(QuestDataManagerTest, TheHintFollowsTheTypeViewOfTheDescription) {
    const struct {
        int id;
        // Row 95510 has type view 2 and the troops 1001 and 1002. Only 1002 is in the troop table,
        // where its name key arm_b leads to "Archer"; that fills {0}, para2 fills {1}, and the
        // result is "Two Archer 50". In row 95513 the unnamed resource leaves {0} empty, hence the
        // two spaces.
        std::string hint;
    } cases[] = {
        {95510, "Two Archer 50"},  // only the troop with a description, no trailing space
        {95511, "One 50"},         // no troop number: P2 alone
        {95512, "Two Gold 70"},    // resource index 4
        {95513, "Two  70"},        // index 6 has no name
        {95514, "One 9"},
        {95515, "One {0}"},        // type 22: the plain text
        {95516, "One 9"},
        {95517, "Plain"},
        {95518, ""},               // no detail row
        {95599, ""},               // no description
    };
    for (const auto& c : cases) {
        QuestData record;
        // The id alone is enough, because the hint is built from the description and detail rows
        // found under it. A missing row gives an empty text.
        record.setId(c.id);
        EXPECT_EQ(record.getTips(), c.hint) << c.id;
    }
    QuestData named;
    // The name and the view order come from the description row of 95501, not from the record that
    // was read.
    named.fromValueMap({{"id", Value(95501)}});
    EXPECT_EQ(named.getName(), "q1");
    EXPECT_EQ(named.getViewOrder(), 3);

    LogCapture logs;
    QuestData noId;
    // A record without an id is logged and leaves the quest unset, so it finds no description and
    // its name is empty.
    noId.fromValueMap({{"st", Value(1)}});
    EXPECT_TRUE(logs.contains("Classes/Data/Quest/QuestData function:fromValueMap line:42"));
    EXPECT_EQ(noId.getName(), "");
}

TEST_F(QuestDataManagerTest, ResourceIndicesNameTheirTextKeys) {
    // The two functions agree up to index 3 and part at 4. With gold, 4 is 900405 and 900400 moves
    // to 5; without it, 4 is 900400 and 5 has no key. An index must therefore go to the function
    // it was made for. Indices outside the range give an empty text.
    const struct {
        int index;
        const char* withGold;
        const char* without;
    } cases[] = {{0, "900401", "900401"}, {3, "900404", "900404"}, {4, "900405", "900400"},
                 {5, "900400", ""},       {6, "", ""},             {-1, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(QuestData::getResourceWithDiamondName(c.index), c.withGold) << c.index;
        EXPECT_EQ(QuestData::getResourceName(c.index), c.without) << c.index;
    }
}

TEST_F(QuestDataManagerTest, ATimedTaskReadsItsRewardTextAndTimes) {
    DailyQuestData task;
    // The start and end come in seconds and are kept in milliseconds, so 1700000000 becomes
    // 1700000000000. The reward is JSON inside a text and has to be parsed before its two keys can
    // be counted.
    task.fromValueMap({{"id", Value(8)}, {"starttime", Value(1700000000)}, {"endtime", Value(1700003600)},
                       {"reward", Value(R"({"gold":500,"itemid":1000070})")}, {"total_time", Value(3600)}});
    EXPECT_EQ(task.getStartTime(), 1700000000000LL);
    EXPECT_EQ(task.getActualTotalTime(), 3600000);
    ASSERT_EQ(task.getReward().size(), 2u);
    EXPECT_EQ(task.getReward().at("gold").asInt(), 500);

    DailyQuestData asMap;
    asMap.fromValueMap({{"id", Value(9)}, {"reward", Value(ValueMap{{"gold", Value(5)}})}});
    EXPECT_TRUE(asMap.getReward().empty()) << "a reward given as a map is not read";

    // Sped up: 600 s before speed-ups, 180 s taken off, 300 s run at server now.
    engine::Clock::useManualClock(1300000);
    DailyQuestData boosted;
    // The task's own times are in seconds, but those in "boost_map" are already milliseconds. The
    // original length is 1600000 - 1000000 = 600000, the removed time is 60000 + 120000 = 180000,
    // and the end at 1420 s is the original end less those 180 s.
    boosted.fromValueMap({{"id", Value(10)}, {"starttime", Value(1000)}, {"endtime", Value(1420)},
                          {"boost_map", Value(ValueMap{{"starttime", Value(1000000)}, {"endtime", Value(1600000)},
                                                       {"content", Value(ValueVector{Value(ValueMap{{"t", Value(1)}, {"s", Value(60000)}}),
                                                                                     Value(ValueMap{{"t", Value(2)}, {"s", Value(120000)}})})}})}});
    EXPECT_EQ(boosted.getOriginalTotalTime(), 600000);
    EXPECT_EQ(boosted.getReducedTime(), 180000);
    // The removed time counts as progress: 300000 run plus 180000 removed is 480000 of 600000,
    // which is 80 percent.
    EXPECT_FLOAT_EQ(boosted.getCompletePercent(), 80.0f);
}
