/*
 * Checks how QuestDetail::loadQuestDetail fills a caller's map from the quest_detail table, keyed
 * by the row's own id and not by quest_id, since several rows may belong to one quest. A load
 * without the table adds nothing, absent keys read as zero or empty text, and a record already in
 * the map is kept.
 */
#include <gtest/gtest.h>

#include "Config/ConfigController.h"
#include "Config/Quest/QuestDetail.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"

namespace {
class QuestDetailTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The map holds plain pointers, so the records the loads made, and those a test put in,
        // are deleted here.
        for (auto& entry : details) delete entry.second;
    }

    QuestDetailMap details;
};
}  // namespace

TEST_F(QuestDetailTest, ARowReadsEveryFieldAndMissingKeysGiveDefaults) {
    // The second row has only an id and para1. Its "food" beside the other row's "100400" shows
    // that the parameters are kept as text and not turned into numbers.
    ASSERT_TRUE(readTableOfRows(QuestDetail::TABLE_NAME, {{{"id", "1001"},
                                                           {"quest_id", "1001"},
                                                           {"quest_index", "2"},
                                                           {"type_quest", "1"},
                                                           {"para1", "100400"},
                                                           {"para2", "2"},
                                                           {"reward", "5"}},
                                                          {{"id", "1002"}, {"para1", "food"}}}));
    QuestDetail::loadQuestDetail(details);
    ASSERT_EQ(details.size(), 2u);
    const QuestDetail* full = details[1001];
    EXPECT_EQ(full->getQuestId(), 1001);
    EXPECT_EQ(full->getQuestIndex(), 2);
    EXPECT_EQ(full->getType(), 1);
    EXPECT_EQ(full->getPara1(), "100400");
    EXPECT_EQ(full->getPara2(), "2");
    EXPECT_EQ(full->getReward(), 5);

    const QuestDetail* sparse = details[1002];
    // The quest id is not filled in from the row's id 1002; without its own key it is 0.
    EXPECT_EQ(sparse->getQuestId(), 0);
    EXPECT_EQ(sparse->getType(), 0);
    EXPECT_EQ(sparse->getPara1(), "food");
    EXPECT_EQ(sparse->getPara2(), "");
    EXPECT_EQ(sparse->getReward(), 0);
}

TEST_F(QuestDetailTest, AnIdAlreadyHeldKeepsItsRecord) {
    auto* held = new QuestDetail();
    held->setId(1);
    held->setPara1("held");
    // Takes id 1 before the load, so the table's row for 1 finds it occupied and "row" never
    // shows.
    details.emplace(1, held);
    ASSERT_TRUE(readTableOfRows(QuestDetail::TABLE_NAME, {{{"id", "1"}, {"para1", "row"}}}));
    QuestDetail::loadQuestDetail(details);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[1], held);
    EXPECT_EQ(held->getPara1(), "held");
}

TEST_F(QuestDetailTest, TheWholeTableLoadReadsQuestDetail) {
    // Run before any table is read, to show that the load copes with its absence and leaves the
    // map usable for the next one.
    QuestDetail::loadQuestDetail(details);
    EXPECT_TRUE(details.empty());

    TableDatabaseFile file;
    ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="quest_detail">
    <row id="1" quest_id="1001" quest_index="1" type_quest="1" para1="100000" para2="2" reward="1"/>
    <row id="2" quest_id="1001" quest_index="2" type_quest="2" para1="101800"/>
  </table>
</database>)"));
    ConfigController::getInstance()->loadConfig();
    QuestDetail::loadQuestDetail(details);
    // Both rows name quest 1001 but have their own ids, so neither displaces the other.
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[2]->getPara1(), "101800");
    EXPECT_EQ(details[2]->getPara2(), "");
}
