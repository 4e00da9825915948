/*
 * Checks the two ways a QuestDesc gets from the quest_des table into the class's shared cache: one
 * row at its first lookup, or the whole table through loadQuestDesc. Both keep a record already
 * held, so a pointer handed out earlier stays the one the cache returns. The cache starts empty in
 * each test, and loadDatabase fills only the table store.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>

#include "Config/ConfigController.h"
#include "Config/Quest/QuestDesc.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"

namespace {

// Row 1001 gives a value for the keys the first test reads, while 1002 leaves most of them out to
// show the defaults.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="quest_des">
    <row id="1001" type_view="0" icon="quest_build" name="740001" tips="740002" description="740003" guidex="1" progress="1" order_recommended="2" order_view="3"/>
    <row id="1002" type_view="1" name="740011"/>
  </table>
</database>)";

class QuestDescTest : public ::testing::Test {
protected:
    // Emptied before the test as well as after, because the tests count cache entries and one of
    // them needs the table to be absent at its start.
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override { emptyTablesAtTheEngineReset(); }

    void loadDatabase() {
        // A failed ASSERT returns from this helper only; the calling test runs on and fails at its
        // own checks.
        ASSERT_TRUE(file.write(kDatabase));
        ConfigController::getInstance()->loadConfig();
    }

    TableDatabaseFile file;
};

}  // namespace

TEST_F(QuestDescTest, TheFirstLookupReadsTheRowAndLaterOnesUseTheCache) {
    loadDatabase();
    const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(1001);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getId(), 1001);
    EXPECT_EQ(desc->getTypeView(), 0);
    EXPECT_EQ(desc->getIcon(), "quest_build");
    EXPECT_EQ(desc->getName(), "740001");
    EXPECT_EQ(desc->getTips(), "740002");
    EXPECT_EQ(desc->getDescription(), "740003");
    EXPECT_EQ(desc->getGuideX(), "1");
    EXPECT_EQ(desc->getHasProgress(), 1);
    EXPECT_EQ(desc->getRecommendedOrder(), 2);
    EXPECT_EQ(desc->getViewOrder(), 3);
    // The table has two rows, but only the one asked for has been made into a record.
    EXPECT_EQ(QuestDesc::getQuestDescs().size(), 1u);
    EXPECT_EQ(QuestDesc::getQuestDesc(1001), desc);
    EXPECT_EQ(QuestDesc::getQuestDescs().size(), 1u);
}

TEST_F(QuestDescTest, AMissCachesNothing) {
    EXPECT_EQ(QuestDesc::getQuestDesc(1001), nullptr);  // no table at all
    loadDatabase();
    // The table is there now but has no such row; this kind of miss must not leave an empty entry
    // behind either.
    EXPECT_EQ(QuestDesc::getQuestDesc(4242), nullptr);
    EXPECT_TRUE(QuestDesc::getQuestDescs().empty());
    // The row missed before the table was read is found now.
    ASSERT_NE(QuestDesc::getQuestDesc(1001), nullptr);
}

TEST_F(QuestDescTest, MissingKeysReadAsZeroOrEmpty) {
    loadDatabase();
    const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(1002);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getTypeView(), 1);
    EXPECT_EQ(desc->getGuideX(), "");  // no task guide for this quest
    EXPECT_EQ(desc->getIcon(), "");
    EXPECT_EQ(desc->getHasProgress(), 0);
    EXPECT_EQ(desc->getViewOrder(), 0);
}

TEST_F(QuestDescTest, AWholeTableLoadKeepsRecordsAlreadyHeld) {
    // A local map, apart from the shared cache: doLoadQuestDesc fills whichever map it is given
    // from the table named.
    QuestDescMap map;
    auto held = std::make_shared<QuestDesc>();
    held->setId(1);
    held->setName("held");
    map.emplace(1, held);
    ASSERT_TRUE(
        readTableOfRows(QuestDesc::TABLE_NAME, {{{"id", "1"}, {"name", "row"}}, {{"id", "2"}, {"name", "two"}}}));
    QuestDesc::doLoadQuestDesc(map, QuestDesc::TABLE_NAME);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[1], held);
    EXPECT_EQ(map[1]->getName(), "held");
    EXPECT_EQ(map[2]->getName(), "two");

    // A name with no table behind it leaves the map as it was.
    QuestDesc::doLoadQuestDesc(map, "no_such_table");
    EXPECT_EQ(map.size(), 2u);
}

TEST_F(QuestDescTest, LoadQuestDescFillsTheCache) {
    loadDatabase();
    // Looked up first so that the whole-table load meets 1002 already held; the same pointer
    // afterwards shows it was not made anew.
    const std::shared_ptr<QuestDesc> first = QuestDesc::getQuestDesc(1002);
    QuestDesc::loadQuestDesc();
    EXPECT_EQ(QuestDesc::getQuestDescs().size(), 2u);
    EXPECT_EQ(QuestDesc::getQuestDesc(1002), first);
    ASSERT_NE(QuestDesc::getQuestDesc(1001), nullptr);
}
